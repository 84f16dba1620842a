#pragma once
// The demo window of the message table: three buttons that run the three test messages again
// and set or clear every "Do not ask me again" flag. Its design (controls, the message table)
// is a stored form resource, loaded through the components' own property setters.

#include <QString>
#include <QWidget>

#include <functional>
#include <map>

class QPushButton;
class TApplication;
class TMsgArray;
struct TStoredObject;

// The window's design, as built into the program.
inline const QString kMsgDemoStoredForm = QStringLiteral(":/msgdemo/MsgDemo.dfm");

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Loads the stored design (a file or resource), then runs the creation event: the three
    // test messages appear before the window is shown. A failure in either goes to the default
    // error report and the window is made all the same, with what had loaded: the program
    // carries on, as it does after a failure in any later event.
    explicit TForm1(QWidget* parent = nullptr, const QString& storedForm = kMsgDemoStoredForm);

    TMsgArray* MsgArray1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

    void FormCreate();
    void Button2Click();
    void Button3Click();

private:
    void LoadStoredForm(const TStoredObject& form);
    std::function<void()> HandlerByName(const QString& name);
};

// The program: makes the window from storedForm, shows it and runs the event loop until it
// closes; returns the loop's exit code.
int RunMsgDemo(TApplication& app, const QString& storedForm = kMsgDemoStoredForm);
