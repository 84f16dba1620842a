#include "app/Screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>

namespace {

QMap<int, QCursor>& registered()
{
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
    if (number > 0)
        registered().insert(number, cursor);
}

QCursor CursorOf(int number)
{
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
