#include "MsgDialog.h"

#include "MsgArray.h"
#include "app/Dialogs.h"
#include "app/StockIcons.h"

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

namespace {

// By kind index; a number kind has room for an icon but no picture.
const TStockIcon kKindIcons[kiNumber + 1] = {TStockIcon::None, TStockIcon::Application, TStockIcon::Information,
    TStockIcon::Error, TStockIcon::Warning, TStockIcon::Error, TStockIcon::Information, TStockIcon::Question,
    TStockIcon::Warning, TStockIcon::WinLogo, TStockIcon::None};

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

QSize AverageCharSize(const QFont& font)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics fm(font);
    return QSize(fm.horizontalAdvance(letters) / 52, fm.height());
}

TMsgTextLayout LayoutMessageText(const QString& text, const QFont& font, int maxWidth)
{
    const QFontMetrics fm(font);
    const auto advance
        = [&fm](const QString& line) { return fm.horizontalAdvance(line.isEmpty() ? QStringLiteral(" ") : line); };
    TMsgTextLayout r;
    QStringList lines = SplitMsgLines(text);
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

void TMsgDialog::Build(const TMsgLine& message, const TMsgDialogContent& content)
{
    setWindowTitle(content.Title);
    setAccessibleName(content.Title);

    std::optional<QSize> iconSize;
    QLabel* icon = nullptr;
    if (content.Kind != kiNone) {
        icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("imgIcon"));
        icon->setAttribute(Qt::WA_TranslucentBackground);
        iconSize = QSize(0, 0);
        const TStockIcon kind = kKindIcons[content.Kind];
        if (kind != TStockIcon::None) {
            const QPixmap pm = StockIconPixmap(kind);
            icon->setPixmap(pm);
            iconSize = pm.deviceIndependentSize().toSize();
            icon->setAccessibleName(iconMeaning(kind));
        }
    }

    const QFont textFont = font();
    const QFontMetrics fm(textFont);
    TMsgDialogFigures figures;
    figures.AverageChar = AverageCharSize(textFont);
    figures.CheckCaptionWidth = fm.horizontalAdvance(content.CheckCaption);
    {
        // Measured on a stand-in: the real check box comes after the text, so that it follows
        // the text in the tab order and for a screen reader.
        const QCheckBox probe(content.CheckCaption, this);
        figures.CheckBoxWidth = probe.sizeHint().width();
    }
    figures.TitleBarHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    figures.ScrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QScreen* screen = QGuiApplication::primaryScreen();
    const std::optional<QRect> area = screen ? std::optional<QRect>(screen->availableGeometry()) : std::nullopt;
    const QString shown = withoutPrefixes(message.Text);
    const TMsgDialogLayout layout = LayoutMsgDialog(
        message, iconSize, figures, area, [&](int maxWidth) { return LayoutMessageText(shown, textFont, maxWidth); });

    if (icon)
        icon->setGeometry(layout.Icon);

    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("lblMessage"));
    label->setTextFormat(Qt::PlainText);
    // Sized to the laid-out lines, so no line ever needs wrapping by the label; letting it
    // wrap would only risk breaking a line on rounding of fractional glyph advances.
    label->setWordWrap(false);
    const QString display = QString(shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    label->setText(layout.Text.Wrapped ? layout.Text.Lines.join(u'\n') : display);
    label->setAccessibleName(display); // read as written, not as wrapped
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    if (!layout.Scrolls) {
        label->setParent(this);
        label->setGeometry(layout.Label);
    } else {
        auto* scroller = new QScrollArea(this);
        scroller->setObjectName(QStringLiteral("sbxMessage"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroller->setBackgroundRole(QPalette::Window);
        label->resize(layout.Label.size());
        scroller->setWidget(label);
        scroller->setGeometry(layout.TextView);
    }

    FCheck = new QCheckBox(content.CheckCaption, this);
    FCheck->setObjectName(QStringLiteral("chkAgain"));
    FCheck->setAccessibleName(withoutPrefixes(content.CheckCaption));
    FCheck->setVisible(message.CheckVisible());
    FCheck->setChecked(message.CheckTicked());
    FCheck->setGeometry(layout.CheckBox);
    setFixedSize(layout.Client);

    bool first = true;
    for (size_t i = 0; i < content.Buttons.size() && i < layout.Buttons.size(); ++i) {
        const TMsgButtonEntry& entry = content.Buttons[i];
        if (entry.Index == biUnknown)
            continue; // leaves a gap in the row
        auto* button = new QPushButton(entry.Caption, this);
        button->setObjectName(QStringLiteral("btn") + UpperCase(Trim(entry.Name)));
        button->setAccessibleName(withoutPrefixes(entry.Caption));
        button->setProperty("Tag", FTag);
        if (entry.Index == biHelp) {
            connect(button, &QPushButton::clicked, this, [this] { FOwner->HelpClick(FTag); });
        } else if (entry.ModalResult != mrNone) {
            connect(button, &QPushButton::clicked, this, [this, result = entry.ModalResult] { done(result); });
        }
        button->setGeometry(layout.Buttons[i]);
        if (first) {
            first = false;
            button->setDefault(true);
            button->setFocus();
        }
        FOwner->ButtonCreated(FTag, message.ID, button);
    }

    if (layout.Position)
        move(*layout.Position);
}

bool TMsgDialog::AgainChecked() const
{
    return FCheck && FCheck->isChecked();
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
