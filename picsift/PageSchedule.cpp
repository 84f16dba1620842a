#include "PageSchedule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QString earlyKey(const QString& path, const QSize& box)
{
    return QString::number(box.width()) + u'x' + QString::number(box.height()) + u'/' + path;
}

// The early decodes' own threads: fewer than the processors, so the window being built meanwhile
// keeps a processor of its own. They run at the priority of the thread that starts them (a new
// thread takes its creator's): the user waits for these pictures as much as for the window, and
// a decode that a busy machine puts behind everything else keeps the page from being complete.
QThreadPool& earlyPool()
{
    static QThreadPool pool;
    static const bool sized = (pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 2)), true);
    Q_UNUSED(sized);
    return pool;
}

} // namespace

TEarlyDecodes::TEarlyDecodes()
    : FBatch(std::make_shared<TDecodeBatch>())
{
}

bool TEarlyDecodes::SafeBeforeApplication(const QString& path)
{
    return GraphicKindForFile(path) == TGraphicKind::gkJPEG;
}

void TEarlyDecodes::Start(const QStringList& paths, const QSize& box)
{
    const bool applicationExists = QCoreApplication::instance() != nullptr;
    // The largest files first: they take longest, and the page waits for its slowest picture.
    std::vector<std::pair<qint64, QString>> bySize;
    for (const QString& path : paths) {
        if (FDecodes.contains(earlyKey(path, box)))
            continue;
        if (!applicationExists && !SafeBeforeApplication(path)) {
            FWaiting << path;
            FWaitingBox = box;
            continue;
        }
        bySize.emplace_back(QFileInfo(path).size(), path);
    }
    std::stable_sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : bySize)
        Add(entry.second, box, QtConcurrent::run(&earlyPool(), [batch = FBatch, path = entry.second, box] {
            return batch->Load(path, box);
        }));
}

void TEarlyDecodes::StartWaiting()
{
    Q_ASSERT(QCoreApplication::instance());
    const QStringList waiting = std::exchange(FWaiting, {});
    if (!waiting.isEmpty())
        Start(waiting, FWaitingBox);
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
    FCells.clear();
    FFilled = 0;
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
    FFilled = 0;
    FPlanned = false;
    ++FGeneration;
}

void TPageSchedule::EndPage()
{
    FCells.clear();
    FFilled = 0;
    FPlanned = false;
}
