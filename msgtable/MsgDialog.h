#pragma once
// The message dialog of TMsgArray: a plain dialog window built for one showing, laid out from
// the average character size of its font (MsgDialogLayout.h) and destroyed afterwards. It runs
// on the GUI thread, inside the showing that made it. It is given everything it shows (the
// parsed message and TMsgDialogContent), tells what happens to it by its signals, and once
// closed gives back the user's answer (Answer): it knows nothing of the table it came from.

#include "MsgDialogLayout.h"
#include "MsgLine.h"

#include <QDialog>
#include <QFont>
#include <QSize>
#include <QString>

#include <vector>

class QCheckBox;
class QPushButton;

// Width of the 52 letters A..Z a..z divided by 52 (remainder dropped), and the font's height.
QSize AverageCharSize(const QFont& font);

// The most characters of a message's text a dialog shows: far more than any message a person
// reads (a dozen pages of text, which the dialog scrolls through), few enough that the label
// lays it out and paints it without a pause.
constexpr qsizetype kMaxMsgTextShown = 32768;
// What ends a text cut to that length.
inline const QString kMsgTextCutMark = QStringLiteral("\u2026");

// The text a dialog shows of a message's text: all of it up to kMaxMsgTextShown characters; a
// longer one cut there, where a character begins (never inside a surrogate pair or a cluster of
// combining marks), and ended with "…", so a person (and a screen reader) can tell that more was
// written than is shown.
QString MsgTextShown(const QString& text);

// The message text laid out in a font: lines break at every line break (CR LF, CR or LF; one at
// the very end makes no extra line); a line wider than maxWidth is wrapped at word boundaries,
// and inside a word that alone is wider, in time that grows in step with the text's length.
// With maxWidth <= 0, or when every line fits, the lines are exactly the text's own, so a text
// that fits keeps the extent it always had. An empty text measures as one blank.
TMsgTextLayout LayoutMessageText(const QString& text, const QFont& font, int maxWidth);

// One place in the row of buttons, as the button table resolves its name.
struct TMsgButtonEntry {
    TMsgButtonIndex Index = biUnknown; // biUnknown: no button, its place stays empty
    QString Name; // the name as written in the buttons field
    QString Caption;
    int ModalResult = 0; // 0: the button does not close the dialog
};

// What one showing puts in the dialog besides the parsed message's text and flag.
struct TMsgDialogContent {
    QString Title;
    TMsgKindIndex Kind = kiNone; // decides the icon and the room for it
    QString CheckCaption;
    std::vector<TMsgButtonEntry> Buttons; // one per name of the buttons field, in its order
};

// What the user answered: the button that closed the dialog and the check box.
struct TMsgDialogAnswer {
    QString Button; // "YES", "NO", "OK", ...; empty when no button of the table closed it
    bool Ticked = false; // "Do not ask me again" ticked (and shown)
};

class TMsgDialog : public QDialog {
    Q_OBJECT
public:
    // index: the message's position in its table; the dialog's signals and its buttons carry it.
    explicit TMsgDialog(int index);

    // Makes and places every control. The first button made is the default one and has the
    // focus; ButtonCreated is emitted for each button once it is placed.
    void Build(const TMsgLine& message, const TMsgDialogContent& content);

    int Tag() const { return FTag; }
    // Whether "Do not ask me again" is ticked.
    bool AgainChecked() const;
    // The answer of a showing that ended with result (the modal result it returned).
    TMsgDialogAnswer Answer(int result) const;

    void done(int result) override;
    void reject() override;

signals:
    // The dialog is being shown.
    void Shown(int index);
    // The dialog is closing, by any way out; it cannot be refused.
    void Closing(int index);
    // The Help button was pressed; the dialog stays open.
    void HelpClicked(int index);
    // A button was made and placed; a receiver connected directly may change it. id is the
    // message's identifier.
    void ButtonCreated(int index, const QString& id, QPushButton* button);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int FTag;
    QCheckBox* FCheck = nullptr;
};
