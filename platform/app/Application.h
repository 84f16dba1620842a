#pragma once
// TApplication: the application object of every program. It carries the title that message
// boxes and dialogs use, processes pending events on request, and is the default error report:
// a failure that escapes an event handler is caught here and shown in a message box with the
// failure's own text, and the program carries on.

#include <QApplication>
#include <QString>

#include <exception>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    // Application() is the one instance; nullptr before it is made.
    static TApplication* Instance();

    QString Title() const { return FTitle; }
    void SetTitle(const QString& title);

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
    QString FTitle;
};

// The application object, as the class library's global Application.
TApplication* Application();
