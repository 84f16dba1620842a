/*
 * Only when SUITE_BENCH_EXIT is page-filled, installs an application-wide event filter that
 * watches paint events on picture cells. The filter ends the process once every cell numbered 1 to
 * the form's PageSize has been painted while holding a display copy.
 */
#include "BenchExit.h"

#include "Viewmain.h"
#include "pictures/Image.h"

#include <QCoreApplication>
#include <QEvent>

#include <unistd.h>

namespace {

class TPageFilledExit : public QObject {
public:
    explicit TPageFilledExit(TViewForm& form)
        : QObject(&form)
        , FForm(form)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* cell = qobject_cast<TImage*>(watched);
        if (!cell || !cell->Picture().HasDisplayCopy())
            return false;
        const int n = cell->property("Tag").toInt();
        if (n >= 1 && n <= FForm.PageSize)
            FPainted |= 1u << n;
        for (int c = 1; c <= FForm.PageSize; ++c)
            if ((FPainted & (1u << c)) == 0)
                return false;
        _exit(0); // straight out: the figure is the time to here, not the tear-down's
    }

private:
    TViewForm& FForm;
    quint32 FPainted = 0;
};

} // namespace

void WatchForBenchExit(TViewForm& form)
{
    if (qgetenv("SUITE_BENCH_EXIT") == "page-filled")
        qApp->installEventFilter(new TPageFilledExit(form));
}
