/*
 * Turns one table line into a TMsgLine and maps button and kind names to their table indexes,
 * modal results and captions. The button table is indexed by TMsgButtonIndex, so its rows must
 * follow that enum's order. Its last row has no name and stands for biUnknown, so lookups by name
 * stop before it. ParseMsgLine reads each field through MsgLineField, then fills in defaults for
 * the buttons, the flag and the answer.
 */
#include "MsgLine.h"

#include "app/Dialogs.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"

using namespace rtl;

namespace {

struct ButtonDef {
    const char* name;
    const char* caption;
    int modalResult;
};

const ButtonDef kButtonTable[kMsgButtonCount] = {
    {"YES", "&Yes", mrYes},
    {"NO", "&No", mrNo},
    {"OK", "OK", mrOk},
    {"CANCEL", "Cancel", mrCancel},
    {"ABORT", "&Abort", mrAbort},
    {"RETRY", "&Retry", mrRetry},
    {"IGNORE", "&Ignore", mrIgnore},
    {"ALL", "&All", mrAll},
    {"NOTOALL", "N&o to All", mrNoToAll},
    {"YESTOALL", "Yes to &All", mrYesToAll},
    {"HELP", "&Help", mrNone},
    {nullptr, "Unknown", mrNone},
};

const char* const kKindNames[kiNumber] = {nullptr, "APPLICATION", "ASTERISK", "ERROR", "EXCLAMATION", "HAND",
    "INFORMATION", "QUESTION", "WARNING", "WINLOGO"};

} // namespace

QString MsgLineField(const QString& line, const QString& separator, int n)
{
    QString result;
    QString rest = line;
    // Each pass keeps the text before the next separator and drops it along with the separator.
    // For "A||B" and n = 2, the first pass keeps "A" and leaves "B", and the second pass keeps
    // "B". Past the last field the rest is empty, so the result is empty. With an empty separator
    // the whole line is field 1.
    for (int i = 0; i < n; ++i) {
        qsizetype p = separator.isEmpty() ? -1 : rest.indexOf(separator);
        if (p < 0)
            p = rest.size();
        result = rest.left(p);
        rest.remove(0, p + separator.size());
    }
    return Trim(result);
}

TMsgKindIndex MsgKindIndex(const QString& name, int& number)
{
    const QString s = UpperCase(Trim(name));
    if (s.isEmpty())
        return kiNone;
    // Names are tried before digits, and only ASCII digits count, so a sign such as "-5" gives
    // kiNone.
    for (int k = kiApplication; k <= kiWinLogo; ++k)
        if (s == QLatin1String(kKindNames[k]))
            return static_cast<TMsgKindIndex>(k);
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return kiNone;
    number = StrToInt(s); // a run of digits too long for an integer raises the conversion error
    return kiNumber;
}

TMsgButtonIndex MsgButtonIndex(const QString& name)
{
    const QString s = UpperCase(Trim(name));
    if (s.isEmpty())
        return biUnknown;
    for (int b = biYes; b < biUnknown; ++b)
        if (s == QLatin1String(kButtonTable[b].name))
            return static_cast<TMsgButtonIndex>(b);
    return biUnknown;
}

int MsgButtonModalResult(int buttonIndex)
{
    if (buttonIndex < biYes || buttonIndex > biUnknown)
        return mrNone;
    return kButtonTable[buttonIndex].modalResult;
}

QString MsgButtonNameOfResult(int modalResult)
{
    if (modalResult == mrNone)
        return QString();
    // HELP and unknown give mrNone, which the early return excludes; otherwise the first row with
    // the result wins.
    for (int b = biYes; b < biUnknown; ++b)
        if (kButtonTable[b].modalResult == modalResult)
            return QString::fromLatin1(kButtonTable[b].name);
    return QString();
}

QString MsgButtonDefaultCaption(TMsgButtonIndex buttonIndex)
{
    return QString::fromLatin1(kButtonTable[buttonIndex].caption);
}

QStringList SplitMsgLines(const QString& s)
{
    TStringList list;
    list.SetText(s);
    return list.Lines();
}

TMsgLine ParseMsgLine(const QString& line)
{
    const auto field = [&line](TMsgField n) { return MsgLineField(line, kMsgFieldSeparator, n); };
    TMsgLine m;
    m.ID = field(mfIdentifier);
    m.Text = field(mfText);
    m.Text = StringReplaceAll(m.Text, QStringLiteral("%0D"), QStringLiteral("\r"));
    m.Text = StringReplaceAll(m.Text, QStringLiteral("%0A"), QStringLiteral("\n"));
    m.Caption = field(mfCaption);
    QString buttons = field(mfButtons);
    if (buttons.isEmpty())
        buttons = QStringLiteral("OK");
    // Turning "+" into CR LF lets SplitMsgLines cut there: "YES+NO" gives "YES" and "NO". A
    // trailing "+" adds no name, but "YES++NO" keeps an empty one.
    m.ButtonNames = SplitMsgLines(StringReplaceAll(buttons, QStringLiteral("+"), QStringLiteral("\r\n")));
    m.Flag = field(mfAgainFlag);
    // Only the first letter is checked, so "Yes" is kept as written.
    if (m.Flag.isEmpty() || (m.Flag[0] != kFlagNever[0] && m.Flag[0] != kFlagAsk[0] && m.Flag[0] != kFlagSkip[0]))
        m.Flag = kFlagNever;
    m.Kind = field(mfKind);
    m.Answer = field(mfAnswer);
    if (m.Answer.isEmpty())
        m.Answer = MsgLineField(buttons, QStringLiteral("+"), 1);
    return m;
}
