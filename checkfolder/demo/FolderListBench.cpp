#include "FolderListBench.h"

#include "TestVelCheckFolder10.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

// A posted event that carries the moment it was posted.
class TPing : public QEvent {
public:
    static QEvent::Type Kind()
    {
        static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kind;
    }
    explicit TPing(qint64 postedNs)
        : QEvent(Kind())
        , PostedNs(postedNs)
    {
    }
    const qint64 PostedNs;
};

class TFolderListBench : public QObject {
public:
    explicit TFolderListBench(TForm1& form)
        : QObject(&form)
        , FForm(form)
    {
        FClock.start();
        // Cancel FolderList is enabled just before the walk starts and disabled when it ends.
        connect(form.mnuCancelList, &QAction::enabledChanged, this, [this](bool enabled) {
            if (enabled && !FRunning) {
                FRunning = true;
                FStartNs = FClock.nsecsElapsed();
                FLastPingNs = FStartNs;
                Ping();
            } else if (!enabled && FRunning) {
                FWalkNs = FClock.nsecsElapsed() - FStartNs;
            }
        });
        form.installEventFilter(this);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != TPing::Kind())
            return QObject::event(event);
        // From one ping's answer to the next one's: a ping is always either queued or due on
        // its timer, so any stretch the thread spends away from its events shows here.
        const qint64 now = FClock.nsecsElapsed();
        if (now - FLastPingNs > FLongestWaitNs) {
            FLongestWaitNs = now - FLastPingNs;
            FLongestWaitAtNs = FLastPingNs - FStartNs;
        }
        FLastPingNs = now;
        ++FPings;
        // The next one a little later, so the pings do not keep the thread busy themselves.
        QTimer::singleShot(2, this, [this] { Ping(); });
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &FForm || event->type() != QEvent::UpdateRequest || !FRunning || FInPaint)
            return false;
        // The window's repaint: every widget it paints and the flush to the screen, timed here.
        const qint64 start = FClock.nsecsElapsed();
        FInPaint = true;
        QCoreApplication::sendEvent(&FForm, event);
        FInPaint = false;
        const qint64 now = FClock.nsecsElapsed();
        if (now - start > FLongestPaintNs) {
            FLongestPaintNs = now - start;
            FLongestPaintAtNs = start - FStartNs;
        }
        ++FPaints;
        if (FWalkNs >= 0 && FForm.PanelText(1).startsWith(QLatin1String(" SUM = "))) {
            std::printf("folder-list: filled_ms=%.1f walk_ms=%.1f rows=%d longest_wait_ms=%.1f "
                        "longest_paint_ms=%.1f pings=%d paints=%d longest_wait_at_ms=%.1f longest_paint_at_ms=%.1f\n",
                (now - FStartNs) / 1e6, FWalkNs / 1e6,
                FForm.findChild<QAbstractItemView*>(QStringLiteral("FolderListBox"))->model()->rowCount(),
                FLongestWaitNs / 1e6, FLongestPaintNs / 1e6, FPings, FPaints, FLongestWaitAtNs / 1e6,
                FLongestPaintAtNs / 1e6);
            std::fflush(stdout);
            _exit(0); // straight out: the figure is the time to here, not the tear-down's
        }
        return true;
    }

private:
    void Ping() { QCoreApplication::postEvent(this, new TPing(FClock.nsecsElapsed())); }

    TForm1& FForm;
    QElapsedTimer FClock;
    bool FRunning = false;
    bool FInPaint = false;
    qint64 FStartNs = 0;
    qint64 FWalkNs = -1;
    qint64 FLastPingNs = 0;
    qint64 FLongestWaitNs = 0;
    qint64 FLongestWaitAtNs = 0;
    qint64 FLongestPaintAtNs = 0;
    qint64 FLongestPaintNs = 0;
    int FPings = 0;
    int FPaints = 0;
};

} // namespace

void WatchForFolderListBench(TForm1& form)
{
    if (qgetenv("SUITE_BENCH_EXIT") == "folder-list")
        new TFolderListBench(form);
}
