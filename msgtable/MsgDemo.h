#pragma once
// The demo window of the message table: three buttons that run the three test messages again
// and set or clear every "Do not ask me again" flag. Its design (controls, the message table)
// is a stored form resource, loaded through the components' own property setters.

#include <QWidget>

#include <functional>
#include <map>

class QPushButton;
class TMsgArray;
struct TStoredObject;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Loads the stored design, then runs the creation event: the three test messages appear
    // before the window is shown.
    explicit TForm1(QWidget* parent = nullptr);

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
