#include "app/Application.h"

#include "app/Dialogs.h"
#include "rtl/Allocator.h"
#include "rtl/SysUtils.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QSettings>
#include <QToolTip>

#include <unistd.h>

using namespace rtl;

namespace {

TApplication* gApplication = nullptr;

// The application's style with the pause before a hint taken from the application object. Widgets
// with a style sheet ask it through their sheet's style, so they follow too.
class THintStyle final : public QProxyStyle {
public:
    explicit THintStyle(const QString& baseKey)
        : QProxyStyle(baseKey)
    {
    }

    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay && gApplication && gApplication->HintPause() > 0)
            return gApplication->HintPause();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

namespace {

// For the start-up benchmarks only (bench/README.md): with SUITE_BENCH_EXIT=first-paint the
// process ends at the first paint of a window, straight out, so its run time is the time to a
// window on screen and not the tear-down's. Unset, nothing is installed.
class TFirstPaintExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            _exit(0);
        return false;
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    gApplication = this;
    TuneAllocator(); // before the decoding threads start
    FTitle = applicationName();
    // The programs keep no settings, but Qt's file dialog reads and writes the user's
    // QtProject.conf on its own. The user's settings of every format are looked for in a folder
    // that cannot exist, so nothing is read from or written to it.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
    if (qgetenv("SUITE_BENCH_EXIT") == "first-paint")
        installEventFilter(new TFirstPaintExit(this));
    // Now, while there is no widget yet: installed later, every widget is polished again.
    InstallHintStyle();
}

TApplication* TApplication::Instance()
{
    return gApplication;
}

TApplication* Application()
{
    return gApplication;
}

void TApplication::SetTitle(const QString& title)
{
    FTitle = title;
}

void TApplication::SetHintPause(int milliseconds)
{
    FHintPause = milliseconds;
    InstallHintStyle();
}

void TApplication::SetHintHidePause(int milliseconds)
{
    FHintHidePause = milliseconds;
}

void TApplication::InstallHintStyle()
{
    if (FHintStyleInstalled)
        return;
    FHintStyleInstalled = true;
    setStyle(new THintStyle(style()->name()));
}

bool TApplication::ShowHint(QObject* receiver, QHelpEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return QApplication::notify(receiver, event);
    // An item view asks its items for the hint of its viewport, without a duration of its own:
    // the hint of the item under the pointer is shown here, and goes when the pointer leaves the
    // item, as the view has it.
    auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
    if (view && view->viewport() == widget && view->toolTipDuration() <= 0) {
        const QModelIndex index = view->indexAt(event->pos());
        const QString text = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
        if (text.isEmpty())
            return QApplication::notify(receiver, event); // the view hides a hint it showed
        const QRect r = view->visualRect(index);
        QToolTip::showText(
            event->globalPos(), text, view, QRect(widget->mapToGlobal(r.topLeft()), r.size()), FHintHidePause);
        event->accept();
        return true;
    }
    // Any other widget shows its tooltip for its duration: ours while it has none of its own.
    if (widget->toolTipDuration() > 0)
        return QApplication::notify(receiver, event);
    struct Restore {
        QPointer<QWidget> widget;
        int duration;
        ~Restore()
        {
            if (widget)
                widget->setToolTipDuration(duration);
        }
    } restore {widget, widget->toolTipDuration()};
    widget->setToolTipDuration(FHintHidePause);
    return QApplication::notify(receiver, event);
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::ShowException(const std::exception& e)
{
    QString text;
    if (auto* ex = dynamic_cast<const Exception*>(&e))
        text = ex->Message();
    else
        text = QString::fromUtf8(e.what());
    Dialogs().MessageBox(text, FTitle, TMsgDlgType::mtError);
}

void TApplication::HandleException()
{
    try {
        throw;
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(Exception(QStringLiteral("Unknown failure")));
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        if (event->type() == QEvent::ToolTip && FHintHidePause > 0)
            return ShowHint(receiver, static_cast<QHelpEvent*>(event));
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(Exception(QStringLiteral("Unknown failure")));
    }
    return false;
}
