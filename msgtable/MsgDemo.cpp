/*
 * Builds the demo window by making its buttons and message table in code, then applying a stored
 * form to them by name. The stored form supplies the window's properties, each child's properties,
 * and the handler names for OnClick and OnCreate, which HandlerByName maps to member functions.
 * The OnCreate handler runs last, after every child has loaded, so the message table is filled
 * before FormCreate shows messages from it. RunMsgDemo creates this window, shows it and runs the
 * event loop.
 */
#include "MsgDemo.h"

#include "MsgArray.h"
#include "app/Application.h"
#include "app/FormReader.h"
#include "rtl/SysUtils.h"

#include <QPushButton>

using namespace rtl;

TForm1::TForm1(QWidget* parent, const QString& storedForm)
    : QWidget(parent)
{
    Q_INIT_RESOURCE(msgdemo); // the resource lives in a static library
    setObjectName(QStringLiteral("Form1"));
    // Fixed controls, in tab order; their places and captions come from the stored form.
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // The message table is matched by its class name in the stored form, not by this object name.
    MsgArray1 = new TMsgArray(this);
    MsgArray1->setObjectName(QStringLiteral("MsgArray1"));

    // Nothing has an event loop around it yet: what escapes here would end the program.
    try {
        LoadStoredForm(ReadStoredForm(storedForm));
    } catch (...) {
        // Without an application object, the error propagates to whoever constructed the form.
        if (!Application())
            throw;
        Application()->HandleException();
    }
}

std::function<void()> TForm1::HandlerByName(const QString& name)
{
    if (name == u"FormCreate")
        return [this] { FormCreate(); };
    if (name == u"Button2Click")
        return [this] { Button2Click(); };
    if (name == u"Button3Click")
        return [this] { Button3Click(); };
    // An unknown handler name throws, and the constructor's catch reports it.
    throw EConvertError(QStringLiteral("Method %1 not found").arg(name));
}

void TForm1::LoadStoredForm(const TStoredObject& form)
{
    std::function<void()> onCreate;
    for (const auto& [name, value] : form.Properties) {
        if (name == u"OnCreate")
            onCreate = HandlerByName(value.toString());
        else
            ApplyStoredControlProperty(this, name, value);
    }
    // Controls are laid out at fixed places; the window keeps its designed client size.
    setFixedSize(size());

    for (const TStoredObject& child : form.Children) {
        if (child.ClassName == u"TMsgArray") {
            for (const auto& [name, value] : child.Properties)
                MsgArray1->SetStoredProperty(name, value);
            continue;
        }
        // Only direct children are searched, and only buttons; any other class named in the form
        // throws.
        auto* button = findChild<QPushButton*>(child.Name, Qt::FindDirectChildrenOnly);
        if (!button)
            throw EConvertError(QStringLiteral("Control %1 not found").arg(child.Name));
        for (const auto& [name, value] : child.Properties) {
            if (name == u"OnClick") {
                connect(button, &QPushButton::clicked, this, HandlerByName(value.toString()));
            } else if (!ApplyStoredControlProperty(button, name, value)) {
                throw EConvertError(QStringLiteral("Property %1.%2 does not exist").arg(child.Name, name));
            }
        }
    }
    if (onCreate)
        onCreate();
}

void TForm1::FormCreate()
{
    MsgArray1->ShowByID(QStringLiteral("MSG_TEST1"), false);
    // The argument 2 fills the Format specifier in MSG_TEST2's text; a mismatch throws
    // EConvertError, which the constructor reports.
    MsgArray1->ShowByIDFmt(QStringLiteral("MSG_TEST2"), {2}, false);
    // Index 2 is the table's third line, whatever its identifier.
    MsgArray1->ShowByIndex(2, false);
}

void TForm1::Button2Click()
{
    MsgArray1->SetAllAgainFlags(false);
    // The flags are cleared first, so MSG_RESET itself is asked again rather than answered from a
    // stored flag.
    MsgArray1->ShowByID(QStringLiteral("MSG_RESET"), false);
}

void TForm1::Button3Click()
{
    MsgArray1->SetAllAgainFlags(true);
    MsgArray1->ShowByID(QStringLiteral("MSG_SET"), false);
}

int RunMsgDemo(TApplication& app, const QString& storedForm)
{
    // The form lives on the stack until exec returns, so it outlives every dialog shown from its
    // events.
    TForm1 form(nullptr, storedForm); // its creation shows the three test messages
    form.show();
    return app.exec();
}
