/*
 * Keeps program-wide screen state in file-local globals: a registry of numbered custom cursors,
 * the current screen cursor, and optional test hooks for beeps and pointer access, each falling
 * back to Qt when unset. The screen cursor maps onto Qt's override-cursor stack, holding at most
 * one entry there, and THourGlass saves and restores it around a scope. FitOnScreen does the
 * placement arithmetic, and PlaceOnScreen applies it with the frame that WindowFrameMargins
 * reports.
 */
#include "app/Screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QMap<int, QCursor>& registered()
{
    // Built on first use, so a registration made from another file's static initialiser does not
    // depend on initialisation order.
    static QMap<int, QCursor> cursors;
    return cursors;
}

int gScreenCursor = crDefault;
std::function<void(TBeepKind)> gBeepHook;
std::function<QPoint()> gGetPointer;
std::function<void(const QPoint&)> gSetPointer;

} // namespace

void RegisterCursor(int number, const QCursor& cursor)
{
    // Zero and the negative stock numbers are ignored, so stock cursors cannot be overridden;
    // registering a number again replaces its cursor.
    if (number > 0)
        registered().insert(number, cursor);
}

QCursor CursorOf(int number)
{
    // Stock numbers are answered before the registry; crDefault and any unregistered number come
    // out as the arrow.
    switch (number) {
    case crArrow: return QCursor(Qt::ArrowCursor);
    case crHourGlass: return QCursor(Qt::WaitCursor);
    default: break;
    }
    const auto it = registered().constFind(number);
    return it != registered().constEnd() ? *it : QCursor(Qt::ArrowCursor);
}

void SetScreenCursor(int number)
{
    if (number == gScreenCursor)
        return;
    // The previous override is popped before a new one is pushed, so this code never keeps more
    // than one entry on Qt's stack; crDefault pushes nothing.
    if (gScreenCursor != crDefault)
        QGuiApplication::restoreOverrideCursor();
    gScreenCursor = number;
    if (number != crDefault)
        QGuiApplication::setOverrideCursor(CursorOf(number));
}

int ScreenCursor()
{
    return gScreenCursor;
}

THourGlass::THourGlass()
    : FSaved(ScreenCursor())
{
    SetScreenCursor(crHourGlass);
}

THourGlass::~THourGlass()
{
    // Nesting works: an inner THourGlass saves crHourGlass and restores it on destruction, which
    // SetScreenCursor treats as no change.
    SetScreenCursor(FSaved);
}

void MessageBeep(TBeepKind kind)
{
    if (gBeepHook)
        gBeepHook(kind);
    else
        QApplication::beep();
}

void SetBeepHook(std::function<void(TBeepKind)> hook)
{
    gBeepHook = std::move(hook);
}

QPoint PointerPos()
{
    return gGetPointer ? gGetPointer() : QCursor::pos();
}

void SetPointerPos(const QPoint& pos)
{
    if (gSetPointer)
        gSetPointer(pos);
    else
        QCursor::setPos(pos);
}

void SetPointerHooks(std::function<QPoint()> get, std::function<void(const QPoint&)> set)
{
    gGetPointer = std::move(get);
    gSetPointer = std::move(set);
}

QSize ScreenSize()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(1024, 768);
}

QRect FitOnScreen(const QSize& client, const QMargins& frame, const QRect& available, const QSize& minimum)
{
    const int roomWidth = available.width() - frame.left() - frame.right();
    const int roomHeight = available.height() - frame.top() - frame.bottom();
    // Example: a 1200 x 900 client with a 32-pixel title frame on a 1024 x 768 area has 1024 x 736
    // of room, which becomes its size; the 1024 x 768 outer rectangle then centres at the origin.
    const QSize size(std::max(std::min(client.width(), roomWidth), minimum.width()),
        std::max(std::min(client.height(), roomHeight), minimum.height()));
    QRect outer(QPoint(0, 0), size.grownBy(frame));
    outer.moveCenter(available.center());
    // A window larger than the area even at its minimum keeps its title bar on screen.
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    return outer.marginsRemoved(frame);
}

QMargins WindowFrameMargins(const QWidget* window)
{
    // Before the first show the window manager has not framed the window yet: a title bar of
    // the usual desktops' height is allowed for, nothing at the sides.
    constexpr int kTitleAllowance = 32;
    if (!window->isVisible())
        return QMargins(0, kTitleAllowance, 0, 0);
    // geometry is the client area and frameGeometry includes the frame, so the edge differences
    // give the frame widths.
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom());
}

void PlaceOnScreen(QWidget* window)
{
    // A hidden window may not be on any screen yet, so the primary screen is used instead.
    const QScreen* screen = window->isVisible() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = WindowFrameMargins(window);
    const QRect place = FitOnScreen(window->size(), frame, screen->availableGeometry(), window->minimumSize());
    window->resize(place.size());
    // A window's position is its frame's.
    window->move(place.topLeft() - QPoint(frame.left(), frame.top()));
}
