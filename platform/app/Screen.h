#pragma once
// The screen as the programs use it: the screen cursor (default, hourglass and custom cursors
// registered by number), the mouse pointer's position, beeps, and the screen's size. Tests
// install hooks to observe beeps and pointer moves without a real display.

#include <QCursor>
#include <QPoint>
#include <QSize>

#include <functional>

// Cursor numbers as the class library numbers them; custom cursors take positive numbers.
enum TCursor : int {
    crDefault = 0,
    crArrow = -2,
    crHourGlass = -11,
};

// Registers a custom cursor under a number (crDefault and the stock ones cannot be replaced).
void RegisterCursor(int number, const QCursor& cursor);
// The cursor of a number: a registered custom one, or the stock one for the standard numbers
// (crDefault for an unknown number).
QCursor CursorOf(int number);

// The screen cursor: shown over every window of the program while it is not crDefault (the
// hourglass during a long operation). Setting crDefault gives every control its own again.
void SetScreenCursor(int number);
int ScreenCursor();

// While alive, the screen cursor is the hourglass; the previous cursor comes back afterwards.
class THourGlass {
public:
    THourGlass();
    ~THourGlass();
    THourGlass(const THourGlass&) = delete;
    THourGlass& operator=(const THourGlass&) = delete;

private:
    int FSaved;
};

enum class TBeepKind { Default, Asterisk, Exclamation, Hand, Question };

// The system's beep of that kind.
void MessageBeep(TBeepKind kind = TBeepKind::Default);
// Replaces the beep (nullptr restores the system's); for tests.
void SetBeepHook(std::function<void(TBeepKind)> hook);

// The mouse pointer's position on the screen, and moving it there.
QPoint PointerPos();
void SetPointerPos(const QPoint& pos);
// Replaces reading and moving the pointer (nullptr restores the real ones); for tests, since a
// virtual screen may have no pointer to move.
void SetPointerHooks(std::function<QPoint()> get, std::function<void(const QPoint&)> set);

// Size of the primary screen in pixels.
QSize ScreenSize();
