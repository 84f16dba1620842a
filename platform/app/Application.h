#pragma once
// TApplication: the application object of every program. It carries the title that message
// boxes and dialogs use, processes pending events on request, and is the default error report:
// a failure that escapes an event handler is caught here and shown in a message box with the
// failure's own text, and the program carries on. It also keeps the hints' timing: how long the
// pointer rests before a hint (tooltip) shows, and how long the hint then stays.

#include <QApplication>
#include <QString>

#include <exception>

class QHelpEvent;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    // Application() is the one instance; nullptr before it is made.
    static TApplication* Instance();

    QString Title() const { return FTitle; }
    void SetTitle(const QString& title);

    // The hints' timing in milliseconds; 0 or less leaves the toolkit's own (about 0.7 s before,
    // 10 s shown). They apply to every hint of the program: a widget's tooltip, an item's in a
    // list or tree. A widget with a duration of its own (setToolTipDuration) keeps that.
    int HintPause() const { return FHintPause; }
    void SetHintPause(int milliseconds);
    int HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int milliseconds);

    // Handles every pending event, then returns.
    static void ProcessMessages();

    // The default error report: a message box, caption Title(), error icon, one OK button,
    // showing the failure's own text. Public so operations can report what they catch alike.
    void ShowException(const std::exception& e);
    // The default error report for the failure being handled; call it inside a catch block.
    // For work that runs before the event loop does (making the first window, its creation
    // handler), where notify() is not there to catch what escapes.
    void HandleException();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void InstallHintStyle();
    // Delivers a hint request so that the hint shown stays HintHidePause(): the toolkit shows a
    // hint for its own time unless the widget has a duration, and an item view's for its own.
    bool ShowHint(QObject* receiver, QHelpEvent* event);

    QString FTitle;
    int FHintPause = 0;
    int FHintHidePause = 0;
    bool FHintStyleInstalled = false;
};

// The program's one application object, for code that has no window to ask.
TApplication* Application();
