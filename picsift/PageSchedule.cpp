#include "PageSchedule.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QString earlyKey(const QString& path, const QSize& box)
{
    return QString::number(box.width()) + u'x' + QString::number(box.height()) + u'/' + path;
}

} // namespace

TEarlyDecodes::TEarlyDecodes()
    : FBatch(std::make_shared<TDecodeBatch>())
{
}

void TEarlyDecodes::Start(const QStringList& paths, const QSize& box)
{
    for (const QString& path : paths)
        Add(path, box, QtConcurrent::run([batch = FBatch, path, box] { return batch->Load(path, box); }));
}

void TEarlyDecodes::Add(const QString& path, const QSize& box, QFuture<TThumbnailResult> decode)
{
    FDecodes.insert(earlyKey(path, box), std::move(decode));
}

QFuture<TThumbnailResult> TEarlyDecodes::Take(const QString& path, const QSize& box)
{
    return FDecodes.take(earlyKey(path, box));
}

void TPageSchedule::Begin()
{
    FBatch = FEarly ? FEarly->Batch() : std::make_shared<TDecodeBatch>();
}

void TPageSchedule::Add(TPlannedCell cell, const QString& path, const QSize& box)
{
    if (cell.Picture) {
        if (FEarly)
            cell.Decode = FEarly->Take(path, box);
        if (!cell.Decode.isValid())
            cell.Decode = QtConcurrent::run([batch = FBatch, path, box] { return batch->Load(path, box); });
        cell.Decoding = true;
    }
    FCells.append(cell);
}

void TPageSchedule::EndPlanning()
{
    FPlanned = true;
    FEarly.reset(); // decodes nobody took run out on the page's batch, given up with it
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
