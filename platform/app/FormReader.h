#pragma once
// Reads a stored form: the text form of a window's design-time properties ("object Name: TClass
// ... end" blocks with "Property = value" lines). Windows that
// keep their design in such a resource load it through their components' own property setters,
// in the stored order.
//
// Values: integers and floats, strings ('quoted', '' for a quote, #13 character codes, joined
// with +), identifiers (True, clBtnFace, FormCreate), string lists "( 'a' 'b' )" and sets
// "[a, b]". The setters receive them as QVariant: qlonglong, double, QString (strings and
// identifiers alike), QStringList (string lists and sets).

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QWidget;

struct TStoredObject {
    QString Name;
    QString ClassName;
    QList<QPair<QString, QVariant>> Properties; // in stored order
    QList<TStoredObject> Children; // in stored order
};

// Parses the text; raises EReadError (an Exception) with the line number on malformed input.
TStoredObject ParseStoredForm(const QString& text);
// Reads and parses a file or Qt resource (":/...").
TStoredObject ReadStoredForm(const QString& path);

// Applies the common properties of a control (Left, Top, Width, Height, Caption, Hint,
// Visible, Enabled, TabOrder, Font.Name, Font.Height, Font.Style, Color). Returns false for
// a property it does not know. For a top-level window Width and Height are its outer size.
bool ApplyStoredControlProperty(QWidget* control, const QString& name, const QVariant& value);
