#include "MsgArray.h"

#include "Application.h"
#include "Dialogs.h"
#include "MsgDialog.h"
#include "StockIcons.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextLayout>

#include <memory>

namespace {

const QString kSeparator = QStringLiteral("||");

struct ButtonDef {
    const char* name;
    const char* caption;
    int modalResult;
};

// By button index; index 11 stands for any other name.
const ButtonDef kButtonTable[12] = {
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
constexpr int kHelpButton = 10;
constexpr int kUnknownButton = 11;

// By kind index 1..9.
const char* const kKindNames[10] = {nullptr, "APPLICATION", "ASTERISK", "ERROR", "EXCLAMATION", "HAND", "INFORMATION",
    "QUESTION", "WARNING", "WINLOGO"};
constexpr int kNumberKind = 10;

const TStockIcon kKindIcons[10]
    = {TStockIcon::None, TStockIcon::Application, TStockIcon::Information, TStockIcon::Error, TStockIcon::Warning,
        TStockIcon::Error, TStockIcon::Information, TStockIcon::Question, TStockIcon::Warning, TStockIcon::WinLogo};

// Splits text at every line break (CR LF, CR or LF) as a string list's text does: a break at
// the very end makes no extra line.
QStringList splitLines(const QString& s)
{
    TStringList list;
    list.SetText(s);
    return list.Lines();
}

// The fields of a table line, padded with empty strings to eight.
QStringList splitFields(const QString& line)
{
    QStringList fields = splitLines(StringReplaceAll(line, kSeparator, QStringLiteral("\r\n")));
    while (fields.size() < 8)
        fields << QString();
    return fields;
}

QString normalisedFlag(const QString& s)
{
    if (s == u"N")
        return QStringLiteral("N");
    if (s == u"Y")
        return QStringLiteral("Y");
    return QStringLiteral("D");
}

// The label shows "&" as the prefix of an underlined access key, which is hidden until the
// keyboard is used: what a person reads is the text without single "&", and "&&" as "&".
QString withoutPrefixes(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == u'&') {
            if (i + 1 < s.size() && s[i + 1] == u'&') {
                r += u'&';
                ++i;
            }
            continue;
        }
        r += s[i];
    }
    return r;
}

QString captionText(const QString& caption)
{
    return withoutPrefixes(caption);
}

// What a person is told the icon means; the kind's own name (HAND, ASTERISK) is the table's
// vocabulary, not something to read out.
QString iconMeaning(TStockIcon icon)
{
    switch (icon) {
    case TStockIcon::None: break;
    case TStockIcon::Application: return QStringLiteral("Application");
    case TStockIcon::Information: return QStringLiteral("Information");
    case TStockIcon::Warning: return QStringLiteral("Warning");
    case TStockIcon::Error: return QStringLiteral("Error");
    case TStockIcon::Question: return QStringLiteral("Question");
    case TStockIcon::WinLogo: return QStringLiteral("System logo");
    }
    return QString();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Dialog metrics

TMsgDialogMetrics MsgDialogMetrics(int cx, int cy)
{
    return {MulDiv(8, cx, 4), MulDiv(6, cy, 8), MulDiv(50, cx, 4), MulDiv(14, cy, 8), MulDiv(4, cx, 4)};
}

QSize AverageCharSize(const QFont& font)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics fm(font);
    return QSize(fm.horizontalAdvance(letters) / 52, fm.height());
}

int MaxMsgDialogWidth(int availableWidth)
{
    return availableWidth * 2 / 3;
}

TMsgTextLayout LayoutMessageText(const QString& text, const QFont& font, int maxWidth)
{
    const QFontMetrics fm(font);
    const auto advance
        = [&fm](const QString& line) { return fm.horizontalAdvance(line.isEmpty() ? QStringLiteral(" ") : line); };
    TMsgTextLayout r;
    QStringList lines = splitLines(text);
    if (lines.isEmpty())
        lines << QStringLiteral(" ");
    for (const QString& line : lines) {
        if (maxWidth <= 0 || advance(line) <= maxWidth) {
            r.Lines << line;
            continue;
        }
        // The breaks the painter itself would choose, so what is measured is what is shown;
        // the blanks at a break are dropped, as a wrapping label drops them.
        r.Wrapped = true;
        QTextLayout layout(line, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine tl = layout.createLine(); tl.isValid(); tl = layout.createLine()) {
            tl.setLineWidth(maxWidth);
            QString piece = line.mid(tl.textStart(), tl.textLength());
            qsizetype end = piece.size();
            while (end > 0 && piece[end - 1].isSpace())
                --end;
            piece.truncate(end);
            r.Lines << piece;
        }
        layout.endLayout();
    }
    for (const QString& line : r.Lines)
        r.Width = std::max(r.Width, advance(line));
    // A wrapped line's advance, rounded, can pass the limit by a pixel it never paints.
    if (r.Wrapped)
        r.Width = std::min(r.Width, maxWidth);
    r.Height = static_cast<int>(r.Lines.size()) * fm.height();
    return r;
}

TMsgDialog::TMsgDialog(TMsgArray* owner, int index)
    : QDialog(nullptr)
    , FOwner(owner)
    , FTag(index)
{
    // A title bar with a close box only; the size is fixed once laid out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("MsgArrayDialog"));
}

void TMsgDialog::done(int result)
{
    // Every way out passes the close query, which raises OnClose.
    FOwner->DialogCloseQuery(FTag);
    QDialog::done(result);
}

void TMsgDialog::reject()
{
    // The close box: cancel.
    done(mrCancel);
}

void TMsgDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FOwner->DialogShow(FTag);
}

void TMsgDialog::keyPressEvent(QKeyEvent* event)
{
    // No button is the cancel button, so Escape does nothing; but a dialog none of whose
    // button names was known has no button at all, and there Escape is the keyboard's close
    // box (cancel), so no one is kept in it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (findChildren<QPushButton*>().isEmpty())
            reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// The table

TMsgArray::TMsgArray(QObject* owner)
    : QObject(owner)
    , FMessagesArray(new TStringList)
    , FMessagesText(new TStringList)
    , FMessagesCaption(new TStringList)
    , FDontShowAgainText(new TStringList)
    , FButtonCaptions(new TStringList)
{
    AgainCheckCaption = QStringLiteral("Do not ask me again");
    InformationCaption = QStringLiteral("Information");
    WarningCaption = QStringLiteral("Warning");
    ErrorCaption = QStringLiteral("Error");
    QuestionCaption = QStringLiteral("Question");
    for (const ButtonDef& b : kButtonTable)
        FButtonCaptions->Add(QString::fromLatin1(b.caption));
    SplitMessages();
    for (TStringList* list : {FMessagesArray, FMessagesText, FMessagesCaption, FDontShowAgainText})
        list->SetOnChange([this](TStringList* sender) { ListChanged(sender); });
}

TMsgArray::~TMsgArray()
{
    for (TStringList* list : {FMessagesArray, FMessagesText, FMessagesCaption, FDontShowAgainText})
        list->SetOnChange(nullptr);
    delete FMessagesCaption;
    delete FMessagesText;
    delete FMessagesArray;
    delete FDontShowAgainText;
    delete FButtonCaptions;
}

void TMsgArray::SetList(int index, const QStringList& value)
{
    TStringList* lists[] = {FMessagesArray, FMessagesText, FMessagesCaption, FDontShowAgainText, FButtonCaptions};
    if (index < 0 || index > 4)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    lists[index]->Assign(value);
    if (index == liMessagesArray)
        SplitMessages();
    else if (index <= liDontShowAgainText)
        JoinMessages();
}

QString TMsgArray::GetField(const QString& line, const QString& separator, int n)
{
    QString result;
    QString rest = line;
    for (int i = 0; i < n; ++i) {
        int p = separator.isEmpty() ? -1 : rest.indexOf(separator);
        if (p < 0)
            p = rest.size();
        result = rest.left(p);
        rest.remove(0, p + separator.size());
    }
    return Trim(result);
}

void TMsgArray::SplitMessages()
{
    TStringList* columns[] = {FMessagesText, FMessagesCaption, FDontShowAgainText};
    for (TStringList* c : columns) {
        c->BeginUpdate();
        c->Clear();
    }
    try {
        for (const QString& line : FMessagesArray->Lines()) {
            const QStringList fields = splitFields(line);
            FMessagesText->Add(fields[1]);
            FMessagesCaption->Add(fields[2]);
            FDontShowAgainText->Add(normalisedFlag(fields[4]));
        }
    } catch (...) {
        for (TStringList* c : columns)
            c->EndUpdate();
        throw;
    }
    for (TStringList* c : columns)
        c->EndUpdate();
}

void TMsgArray::JoinMessages()
{
    FMessagesArray->BeginUpdate();
    try {
        for (int i = 0; i < FMessagesArray->Count(); ++i) {
            QStringList fields = splitFields(FMessagesArray->Strings(i));
            if (i < FMessagesText->Count())
                fields[1] = FMessagesText->Strings(i);
            if (i < FMessagesCaption->Count())
                fields[2] = FMessagesCaption->Strings(i);
            if (i < FDontShowAgainText->Count())
                fields[4] = normalisedFlag(FDontShowAgainText->Strings(i));
            QString line;
            for (int f = 0; f < 7; ++f)
                line += fields[f] + kSeparator;
            FMessagesArray->Put(i, line);
        }
    } catch (...) {
        FMessagesArray->EndUpdate();
        throw;
    }
    FMessagesArray->EndUpdate();
}

void TMsgArray::ListChanged(TStringList* sender)
{
    if (FUpdating)
        return;
    FUpdating = true;
    try {
        if (sender == FMessagesArray)
            SplitMessages();
        else
            JoinMessages();
    } catch (...) {
        FUpdating = false;
        throw;
    }
    FUpdating = false;
}

int TMsgArray::KindIndex(const QString& name, int& number)
{
    const QString s = UpperCase(Trim(name));
    if (s.isEmpty())
        return 0;
    for (int k = 1; k <= 9; ++k)
        if (s == QLatin1String(kKindNames[k]))
            return k;
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return 0;
    number = StrToInt(s); // a run of digits too long for an integer raises the conversion error
    return kNumberKind;
}

int TMsgArray::ButtonIndex(const QString& name)
{
    const QString s = UpperCase(Trim(name));
    if (s.isEmpty())
        return kUnknownButton;
    for (int b = 0; b < kUnknownButton; ++b)
        if (s == QLatin1String(kButtonTable[b].name))
            return b;
    return kUnknownButton;
}

int TMsgArray::ButtonModalResult(int buttonIndex)
{
    if (buttonIndex < 0 || buttonIndex > kUnknownButton)
        return mrNone;
    return kButtonTable[buttonIndex].modalResult;
}

void TMsgArray::SetAllAgainFlags(bool value)
{
    const QString letter = value ? QStringLiteral("Y") : QStringLiteral("N");
    bool replaced = false;
    FDontShowAgainText->BeginUpdate();
    try {
        for (int i = 0; i < FDontShowAgainText->Count(); ++i) {
            const QString current = normalisedFlag(FDontShowAgainText->Strings(i));
            if (current != u"D" && current != letter) {
                FDontShowAgainText->Put(i, letter);
                replaced = true;
            }
        }
    } catch (...) {
        FDontShowAgainText->EndUpdate();
        throw;
    }
    FDontShowAgainText->EndUpdate();
    if (replaced)
        JoinMessages();
}

int TMsgArray::IndexOfID(const QString& id) const
{
    for (int i = 0; i < FMessagesArray->Count(); ++i)
        if (GetField(FMessagesArray->Strings(i), kSeparator, 1) == id)
            return i;
    return -1;
}

void TMsgArray::CheckIndex(int index) const
{
    if (index < 0 || index >= FMessagesArray->Count())
        throw EMsgArrayError(Format(QStringLiteral("Invalid message index [%d]"), {index}));
}

QString TMsgArray::MessageIDAt(int index) const
{
    if (index >= 0 && index < FMessagesArray->Count())
        return GetField(FMessagesArray->Strings(index), kSeparator, 1);
    return QString();
}

void TMsgArray::RaiseEvent(const TMessageEvent& event, int index)
{
    if (event)
        event(this, index, MessageIDAt(index));
}

void TMsgArray::DialogShow(int index)
{
    RaiseEvent(OnShow, index);
}

void TMsgArray::DialogCloseQuery(int index)
{
    RaiseEvent(OnClose, index);
}

void TMsgArray::HelpClick(int index)
{
    RaiseEvent(OnHelp, index);
}

// ---------------------------------------------------------------------------------------------
// Showing a message

int TMsgArray::ShowByIndex(int index, bool forceShow)
{
    return ShowByIndexFmt(index, {}, forceShow);
}

int TMsgArray::ShowByID(const QString& id, bool forceShow)
{
    return ShowByIndexFmt(IndexOfID(id), {}, forceShow);
}

int TMsgArray::ShowByIDFmt(const QString& id, const TFormatArgs& args, bool forceShow)
{
    return ShowByIndexFmt(IndexOfID(id), args, forceShow);
}

int TMsgArray::ShowByIndexFmt(int index, const TFormatArgs& args, bool forceShow)
{
    CheckIndex(index);

    const QString line = FMessagesArray->Strings(index);
    const QString id = GetField(line, kSeparator, 1);
    QString text = GetField(line, kSeparator, 2);
    const QString caption = GetField(line, kSeparator, 3);
    QString buttons = GetField(line, kSeparator, 4);
    if (buttons.isEmpty())
        buttons = QStringLiteral("OK");
    QString flag = GetField(line, kSeparator, 5);
    const QString kind = GetField(line, kSeparator, 6);
    QString answer = GetField(line, kSeparator, 7);
    if (answer.isEmpty())
        answer = GetField(buttons, QStringLiteral("+"), 1);

    text = StringReplaceAll(text, QStringLiteral("%0D"), QStringLiteral("\r"));
    text = StringReplaceAll(text, QStringLiteral("%0A"), QStringLiteral("\n"));
    if (!args.empty())
        text = Format(text, args);

    if (flag.isEmpty() || (flag[0] != u'D' && flag[0] != u'N' && flag[0] != u'Y'))
        flag = QStringLiteral("D");

    if (flag == u"Y" && !forceShow)
        return ButtonModalResult(ButtonIndex(answer));

    TMsgDialog dialog(this, index);
    const QFont font = dialog.font();
    const QSize avg = AverageCharSize(font);
    const TMsgDialogMetrics m = MsgDialogMetrics(avg.width(), avg.height());
    const QFontMetrics fm(font);

    int number = 0;
    const int k = KindIndex(kind, number);
    QString title = caption;
    if (title.isEmpty()) {
        switch (k) {
        case 1: title = Application() ? Application()->Title() : QGuiApplication::applicationDisplayName(); break;
        case 2:
        case 6: title = InformationCaption; break;
        case 3:
        case 5: title = ErrorCaption; break;
        case 4:
        case 8: title = WarningCaption; break;
        case 7: title = QuestionCaption; break;
        default: break;
        }
    }
    dialog.setWindowTitle(title);
    dialog.setAccessibleName(title);

    // The icon comes first: the room it takes decides how wide the text may grow.
    int IW = 0;
    int IH = 0;
    int iconRight = 0;
    if (k != 0) {
        auto* icon = new QLabel(&dialog);
        icon->setObjectName(QStringLiteral("imgIcon"));
        icon->setAttribute(Qt::WA_TranslucentBackground);
        if (k < kNumberKind) {
            const QPixmap pm = StockIconPixmap(kKindIcons[k]);
            icon->setPixmap(pm);
            const QSize natural = pm.deviceIndependentSize().toSize();
            IW = natural.width();
            IH = natural.height();
            icon->setAccessibleName(iconMeaning(kKindIcons[k]));
        }
        icon->setGeometry(m.HM, m.VM, IW, IH);
        iconRight = IW + m.HM;
    }

    // The text keeps its natural size (one line per line break) unless that would make the
    // dialog wider than two thirds of the screen; only then are its long lines wrapped.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const int maxTextWidth = screen ? MaxMsgDialogWidth(area.width()) - 2 * m.HM - iconRight : 0;
    const QString shown = withoutPrefixes(text);
    const TMsgTextLayout textLayout = LayoutMessageText(shown, font, maxTextWidth);
    const int LW = textLayout.Width;
    const int LH = textLayout.Height;
    const bool checkVisible = flag != u"D";

    // A text taller than the screen would push the check box and the buttons off it: the text
    // then shows as many whole lines as leave room for the rest, and scrolls.
    int shownLH = LH;
    int scrollBarWidth = 0;
    if (screen) {
        const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const int rest = m.VM + (checkVisible ? m.VM + kCheckBoxHeight : 0) + m.VM + m.BH + m.VM;
        const int room = area.height() - titleBar - rest;
        if (LH > room) {
            shownLH = std::max(1, room / fm.height()) * fm.height();
            scrollBarWidth = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        }
    }
    const int iconLabelTop = k != 0 ? m.VM + IH / 2 - shownLH : 0;

    QStringList names = splitLines(StringReplaceAll(buttons, QStringLiteral("+"), QStringLiteral("\r\n")));
    const int N = static_cast<int>(names.size());
    const int rowWidth = N * m.BW + (N - 1) * m.BS;

    int clientWidth = LW + scrollBarWidth + 2 * m.HM + iconRight;
    if (clientWidth < rowWidth + 2 * m.HM)
        clientWidth = rowWidth + 2 * m.HM;

    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("lblMessage"));
    label->setTextFormat(Qt::PlainText);
    // Sized to the laid-out lines, so no line ever needs wrapping by the label; letting it
    // wrap would only risk breaking a line on rounding of fractional glyph advances.
    label->setWordWrap(false);
    const QString display = QString(shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    label->setText(textLayout.Wrapped ? textLayout.Lines.join(u'\n') : display);
    label->setAccessibleName(display); // read as written, not as wrapped
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    const int labelLeft = iconRight + m.HM;
    const int labelTop = iconLabelTop > 0 ? iconLabelTop : m.VM;
    if (scrollBarWidth == 0) {
        label->setParent(&dialog);
        label->setGeometry(labelLeft, labelTop, LW, LH);
    } else {
        auto* scroller = new QScrollArea(&dialog);
        scroller->setObjectName(QStringLiteral("sbxMessage"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroller->setBackgroundRole(QPalette::Window);
        label->resize(LW, LH);
        scroller->setWidget(label);
        scroller->setGeometry(labelLeft, labelTop, LW + scrollBarWidth, shownLH);
    }

    auto* check = new QCheckBox(AgainCheckCaption, &dialog);
    check->setObjectName(QStringLiteral("chkAgain"));
    check->setAccessibleName(captionText(AgainCheckCaption));
    check->setVisible(checkVisible);
    check->setChecked(flag == u"Y");
    // The caption's width and two margins leave room for the box itself in every style we
    // know; the style's own need wins where it is larger.
    const int checkWidth = std::max(fm.horizontalAdvance(AgainCheckCaption) + 2 * m.HM, check->sizeHint().width());
    const int checkTop = checkVisible ? labelTop + shownLH + m.VM : labelTop + shownLH - kCheckBoxHeight;
    check->setGeometry(labelLeft, checkTop, checkWidth, kCheckBoxHeight);
    // A short text leaves the client narrower than the check box's caption: widen it so the
    // caption is read whole, with the same margin on the right as on the left.
    if (checkVisible && clientWidth < labelLeft + checkWidth + m.HM)
        clientWidth = labelLeft + checkWidth + m.HM;

    int buttonTop = checkTop + kCheckBoxHeight + m.VM;
    if (k != 0)
        buttonTop = std::max(buttonTop, m.VM + IH + m.VM);
    const int clientHeight = buttonTop + m.BH + m.VM;
    dialog.setFixedSize(clientWidth, clientHeight);

    QPushButton* first = nullptr;
    for (int i = 0; i < N; ++i) {
        const int b = ButtonIndex(names[i]);
        if (b == kUnknownButton)
            continue; // leaves a gap in the row
        const QString bcaption = FButtonCaptions->Count() > b ? FButtonCaptions->Strings(b) : QStringLiteral("OK");
        auto* button = new QPushButton(bcaption, &dialog);
        button->setObjectName(QStringLiteral("btn") + UpperCase(Trim(names[i])));
        button->setAccessibleName(captionText(bcaption));
        button->setProperty("Tag", index);
        const int result = ButtonModalResult(b);
        if (b == kHelpButton) {
            connect(button, &QPushButton::clicked, this, [this, index] { HelpClick(index); });
        } else if (result != mrNone) {
            QDialog* d = &dialog;
            connect(button, &QPushButton::clicked, d, [d, result] { d->done(result); });
        }
        button->setGeometry((clientWidth - rowWidth) / 2 + i * (m.BW + m.BS), buttonTop, m.BW, m.BH);
        if (!first) {
            first = button;
            button->setDefault(true);
            button->setFocus();
        }
        if (OnButtonCreate)
            OnButtonCreate(this, index, id, button);
    }

    // Centred on the screen the program runs on, and kept inside it: where the dialog is
    // larger than the screen, its top left corner (the title bar) stays reachable.
    if (screen) {
        QPoint pos = area.center() - QPoint(clientWidth / 2, clientHeight / 2);
        pos.setX(std::max(area.left(), std::min(pos.x(), area.right() + 1 - clientWidth)));
        pos.setY(std::max(area.top(), std::min(pos.y(), area.bottom() + 1 - clientHeight)));
        dialog.move(pos);
    }

    const int result = Dialogs().ExecModal(dialog);

    if (result != mrNone && checkVisible) {
        const QString newFlag = check->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
        while (FDontShowAgainText->Count() <= index)
            FDontShowAgainText->Add(QString());
        if (FDontShowAgainText->Strings(index) != newFlag)
            FDontShowAgainText->Put(index, newFlag);
    }
    return result;
}

void TMsgArray::SetStoredProperty(const QString& name, const QVariant& value)
{
    if (name == u"MessagesArray.Strings")
        SetMessagesArray(value.toStringList());
    else if (name == u"MessagesText.Strings")
        SetMessagesText(value.toStringList());
    else if (name == u"MessagesCaption.Strings")
        SetMessagesCaption(value.toStringList());
    else if (name == u"DontShowAgainText.Strings")
        SetDontShowAgainText(value.toStringList());
    else if (name == u"ButtonCaptions.Strings")
        SetButtonCaptions(value.toStringList());
    else if (name == u"AgainCheckCaption")
        AgainCheckCaption = value.toString();
    else if (name == u"InformationCaption")
        InformationCaption = value.toString();
    else if (name == u"WarningCaption")
        WarningCaption = value.toString();
    else if (name == u"ErrorCaption")
        ErrorCaption = value.toString();
    else if (name == u"Left" || name == u"Top")
        ; // a non-visual component's place on the designer's form
    else
        throw EConvertError(QStringLiteral("Property %1 does not exist").arg(name));
}
