#pragma once
// The screen as the programs use it: the screen cursor (default, hourglass and custom cursors
// registered by number), the mouse pointer's position, beeps, and the screen's size. Tests
// install hooks to observe beeps and pointer moves without a real display.

#include <QCursor>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// Cursor numbers: fixed negative numbers for the stock cursors, which callers keep and compare;
// a program's own cursors take positive numbers.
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

// Where a window goes on a screen: its client size shrunk, where the frame would not fit the
// available area, to what the area leaves (never below minimum), and the window centred there,
// its frame inside the area wherever the size allows. Returns the client rectangle.
QRect FitOnScreen(const QSize& client, const QMargins& frame, const QRect& available, const QSize& minimum = {});

// The frame a window manager adds to a top-level window: the real one once the window is
// shown, else room for a title bar, so a window placed before its first show still fits.
QMargins WindowFrameMargins(const QWidget* window);

// Shrinks a top-level window to the available area of its screen (the primary one before it is
// shown) where it is larger, and centres it there.
void PlaceOnScreen(QWidget* window);
