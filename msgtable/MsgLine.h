#pragma once
// One line of the message table and its vocabulary, apart from any widget: the fields, the
// button and kind tables, and the parse that turns a line into what a showing needs. TMsgArray
// reads its table through these; tests call them directly.

#include <QString>
#include <QStringList>

// The field separator of a table line; no field can hold it.
inline const QString kMsgFieldSeparator = QStringLiteral("||");

// Field numbers of a table line, counted from 1 as MsgLineField takes them.
enum TMsgField : int {
    mfIdentifier = 1,
    mfText = 2,
    mfCaption = 3,
    mfButtons = 4,
    mfAgainFlag = 5,
    mfKind = 6,
    mfAnswer = 7,
};
// A line written by the component holds this many fields, each followed by the separator.
constexpr int kMsgFieldsWritten = mfAnswer;

// The again flag's letters: never ask (no check box), ask (check box shown), and asked not to
// be asked again (the message is skipped).
inline const QString kFlagNever = QStringLiteral("D");
inline const QString kFlagAsk = QStringLiteral("N");
inline const QString kFlagSkip = QStringLiteral("Y");

// Button indexes, in the order of ButtonCaptions. biUnknown stands for any other name.
enum TMsgButtonIndex : int {
    biYes,
    biNo,
    biOk,
    biCancel,
    biAbort,
    biRetry,
    biIgnore,
    biAll,
    biNoToAll,
    biYesToAll,
    biHelp,
    biUnknown,
};
constexpr int kMsgButtonCount = biUnknown + 1;

// Kind indexes: no kind, the nine named kinds, and a number (room for an icon, no picture).
enum TMsgKindIndex : int {
    kiNone,
    kiApplication,
    kiAsterisk,
    kiError,
    kiExclamation,
    kiHand,
    kiInformation,
    kiQuestion,
    kiWarning,
    kiWinLogo,
    kiNumber,
};

// Field n (from 1) of a line split at separator, trimmed of blanks and control characters;
// empty for n < 1 or beyond the last field.
QString MsgLineField(const QString& line, const QString& separator, int n);

// The kind table: by name (trimmed, any case); a run of digits sets number and gives kiNumber
// (one too long for an integer raises EConvertError); anything else kiNone.
TMsgKindIndex MsgKindIndex(const QString& name, int& number);
// The button table: by name (trimmed, any case); empty or unknown gives biUnknown.
TMsgButtonIndex MsgButtonIndex(const QString& name);
// The modal result a button closes the dialog with: 0 for HELP (it does not close) and unknown.
int MsgButtonModalResult(int buttonIndex);
// The name of the button that closes the dialog with a modal result ("YES" for mrYes, ...);
// empty for a result no button gives.
QString MsgButtonNameOfResult(int modalResult);
// A button's caption before a program changes ButtonCaptions ("&Yes", ... "Unknown").
QString MsgButtonDefaultCaption(TMsgButtonIndex buttonIndex);

// A table line as a showing reads it.
struct TMsgLine {
    QString ID; // field 1
    QString Text; // field 2, "%0D" and "%0A" turned into CR and LF; not yet formatted
    QString Caption; // field 3; empty takes the kind's title
    QStringList ButtonNames; // field 4 ("OK" when empty) split at "+", untrimmed; unknown names count
    QString Flag; // field 5; kFlagNever when empty or not starting with D, N or Y
    QString Kind; // field 6, as written
    QString Answer; // field 7, or the first of the button names

    // A flag that starts with N or Y but is longer ("Yes") is shown like "N".
    bool CheckVisible() const { return Flag != kFlagNever; }
    bool CheckTicked() const { return Flag == kFlagSkip; }
};

TMsgLine ParseMsgLine(const QString& line);

// Splits at every line break (CR LF, CR or LF) as a string list's text does: a break at the
// very end makes no extra line.
QStringList SplitMsgLines(const QString& s);
