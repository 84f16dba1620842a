#include "MsgDialog.h"

#include "app/Dialogs.h"
#include "app/StockIcons.h"
#include "rtl/SysUtils.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

using namespace rtl;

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

QString MsgTextShown(const QString& text)
{
    if (text.size() <= kMaxMsgTextShown)
        return text;
    // Cut where a character (a grapheme cluster) begins; what decides that lies just around
    // the cut, so only a little of the text is looked at, however long it is.
    const QString head = text.left(kMaxMsgTextShown + 1);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, head);
    clusters.setPosition(kMaxMsgTextShown);
    qsizetype cut = kMaxMsgTextShown;
    if (!clusters.isAtBoundary()) {
        const qsizetype previous = clusters.toPreviousBoundary();
        cut = previous > 0 ? previous : kMaxMsgTextShown;
        // one cluster longer than the whole bound: cut it, but never between two surrogates
        if (previous <= 0 && text[cut - 1].isHighSurrogate())
            --cut;
    }
    return text.left(cut) + kMsgTextCutMark;
}

namespace {

// The lines QTextLayout breaks one text line into at a width, blanks at the breaks dropped (as a
// wrapping label drops them). Laid out whole, a word wider than the width costs QTextLayout a
// pass over the rest of the word for every line it breaks off: time that grows with the square
// of the word's length. So the text goes to it a window of a few lines at a time, and a window's
// lines are taken up to its last two: where a line ends depends on the text up to where it
// overflowed, which the line after it holds, and that one lies whole before the window's last
// line, away from its end (where break opportunities and glyph shapes can differ from the whole
// text's). The line after those taken starts the next window. A window ends after a blank where
// it can, and never inside a character; one too short to yield three lines (narrow glyphs, a
// long run of blanks) is doubled until it does or reaches the end, so every character is laid
// out a bounded number of times.
void wrapLine(const QString& line, const QFont& font, int maxWidth, int charWidth, TMsgTextLayout& r)
{
    const qsizetype length = line.size();
    const qsizetype least = 6 * (qsizetype(maxWidth) / std::max(1, charWidth) + 1) + 64;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    std::vector<std::pair<int, int>> found;
    qsizetype start = 0;
    qsizetype window = least;
    while (start < length) {
        qsizetype end = length;
        if (window < length - start) {
            end = start + window;
            const qsizetype blankFrom = end - window / 8;
            qsizetype blank = end;
            while (blank > blankFrom && !line[blank - 1].isSpace())
                --blank;
            if (blank > blankFrom)
                end = blank;
            else
                while (end > start + 1 && (line[end].isLowSurrogate() || line[end].isMark()))
                    --end;
        }
        const bool toTheEnd = end == length;
        const QString part = start == 0 && toTheEnd ? line : line.mid(start, end - start);
        r.CharsLaidOut += part.size();
        r.MostCharsAtOnce = std::max(r.MostCharsAtOnce, part.size());
        QTextLayout layout(part, font);
        layout.setTextOption(option);
        layout.beginLayout();
        found.clear();
        for (QTextLine tl = layout.createLine(); tl.isValid(); tl = layout.createLine()) {
            tl.setLineWidth(maxWidth);
            found.emplace_back(tl.textStart(), tl.textLength());
        }
        layout.endLayout();
        const size_t taken = toTheEnd ? found.size() : found.size() > 2 ? found.size() - 2 : 0;
        if (taken == 0 || found[taken - 1].first + found[taken - 1].second == 0) {
            window *= 2;
            continue;
        }
        for (size_t i = 0; i < taken; ++i) {
            qsizetype last = found[i].first + found[i].second;
            while (last > found[i].first && part[last - 1].isSpace())
                --last;
            r.Lines << part.mid(found[i].first, last - found[i].first);
        }
        start += found[taken - 1].first + found[taken - 1].second;
        window = least;
    }
}

// A line's advance, measured in pieces once it is long: the font metrics count in 26.6 fixed
// point, which runs over past 33 million pixels (a few million characters), and measuring
// stops once it passes `enough`. A line of at most one piece is measured exactly as a whole.
int lineAdvance(const QFontMetrics& fm, const QString& line, int64_t enough = INT_MAX)
{
    if (line.isEmpty())
        return fm.horizontalAdvance(QStringLiteral(" "));
    constexpr qsizetype piece = 4096;
    if (line.size() <= piece)
        return fm.horizontalAdvance(line);
    int64_t sum = 0;
    for (qsizetype at = 0; at < line.size() && sum <= enough;) {
        qsizetype n = std::min(piece, line.size() - at);
        if (at + n < line.size() && line[at + n - 1].isHighSurrogate())
            --n;
        sum += fm.horizontalAdvance(QStringView(line).mid(at, n).toString());
        at += n;
    }
    return int(std::min<int64_t>(sum, INT_MAX));
}

} // namespace

TMsgTextLayout LayoutMessageText(const QString& text, const QFont& font, int maxWidth)
{
    const QFontMetrics fm(font);
    const auto advance = [&fm](const QString& line, int64_t enough = INT_MAX) { return lineAdvance(fm, line, enough); };
    TMsgTextLayout r;
    QStringList lines = SplitMsgLines(text);
    if (lines.isEmpty())
        lines << QStringLiteral(" ");
    for (const QString& line : lines) {
        if (maxWidth <= 0 || advance(line, maxWidth) <= maxWidth) {
            r.Lines << line;
            continue;
        }
        // The breaks the painter itself would choose, so what is measured is what is shown.
        r.Wrapped = true;
        wrapLine(line, font, maxWidth, fm.averageCharWidth(), r);
    }
    for (const QString& line : r.Lines)
        r.Width = std::max(r.Width, advance(line));
    // A wrapped line's advance, rounded, can pass the limit by a pixel it never paints.
    if (r.Wrapped)
        r.Width = std::min(r.Width, maxWidth);
    r.Height = static_cast<int>(r.Lines.size()) * fm.height();
    return r;
}

TMsgDialog::TMsgDialog(int index)
    : QDialog(nullptr)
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
    // Each character shown takes at most two of the text ("&&"), so twice the most shown, and
    // one more, is all of a long text that the prefixes are taken out of.
    const QString shown = MsgTextShown(withoutPrefixes(message.Text.left(2 * kMaxMsgTextShown + 2)));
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
            connect(button, &QPushButton::clicked, this, [this] { emit HelpClicked(FTag); });
        } else if (entry.ModalResult != mrNone) {
            connect(button, &QPushButton::clicked, this, [this, result = entry.ModalResult] { done(result); });
        }
        button->setGeometry(layout.Buttons[i]);
        if (first) {
            first = false;
            button->setDefault(true);
            button->setFocus();
        }
        emit ButtonCreated(FTag, message.ID, button);
    }

    if (layout.Position)
        move(*layout.Position);
}

bool TMsgDialog::AgainChecked() const
{
    return FCheck && FCheck->isChecked();
}

TMsgDialogAnswer TMsgDialog::Answer(int result) const
{
    return {MsgButtonNameOfResult(result), FCheck && !FCheck->isHidden() && FCheck->isChecked()};
}

void TMsgDialog::done(int result)
{
    // Every way out passes the close query, which raises OnClose.
    emit Closing(FTag);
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
    emit Shown(FTag);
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
