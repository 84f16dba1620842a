#include "PageSchedule.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

void TPageSchedule::Begin()
{
    FBatch = std::make_shared<TDecodeBatch>();
}

void TPageSchedule::Add(TPlannedCell cell, const QString& path, const QSize& box)
{
    if (cell.Picture) {
        cell.Decode = QtConcurrent::run([batch = FBatch, path, box] { return batch->Load(path, box); });
        cell.Decoding = true;
    }
    FCells.append(cell);
}

void TPageSchedule::Abandon()
{
    if (FBatch)
        FBatch->Cancel();
    FCells.clear();
    FPlanned = false;
    ++FGeneration;
}

bool TPageSchedule::Wait(const QFuture<TThumbnailResult>& decode, int generation) const
{
    if (!decode.isFinished()) {
        QFutureWatcher<TThumbnailResult> watcher;
        watcher.setFuture(decode); // its end is an event, which wakes the loop below
        while (!decode.isFinished() && generation == FGeneration)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return generation == FGeneration;
}
