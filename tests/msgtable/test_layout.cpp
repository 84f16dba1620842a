// The message dialog's layout from fixed font figures, without any widget: an average character
// of 6 x 13 (HM 12, VM 10, BW 75, BH 23, BS 6) and a text that is 6 pixels a character.
#include "MsgDialogLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Rectangles, sizes and points as text in failures.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << " x " << s.height();
}

inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

namespace {

// Each character of the measured text is this many pixels wide, and this is also the width of the
// average character in the figures.
constexpr int kCharWidth = 6;
constexpr int kLineHeight = 13;

TMsgDialogFigures fixedFigures()
{
    TMsgDialogFigures f;
    f.AverageChar = QSize(kCharWidth, kLineHeight);
    // Caption of 19 characters at 6 pixels each gives a width of 114.
    f.CheckCaptionWidth = 19 * kCharWidth; // "Do not ask me again"
    f.CheckBoxWidth = 140;
    f.TitleBarHeight = 20;
    f.ScrollBarWidth = 15;
    return f;
}

// The text in the fixed font: a line wider than the limit breaks every whole number of
// characters that fits.
TMsgTextMeasure fixedFont(const QString& text)
{
    // The returned measure wraps each line separately at maxWidth; a maxWidth of zero or less
    // leaves every line whole. For example, at 30 a 7-character line fits 5 characters, giving
    // lines of 5 and 2, Width 30 and Height 26.
    return [text](int maxWidth) {
        TMsgTextLayout t;
        for (QString line : SplitMsgLines(text)) {
            const qsizetype fits = maxWidth / kCharWidth;
            while (maxWidth > 0 && line.size() > fits) {
                t.Wrapped = true;
                t.Lines << line.left(fits);
                line.remove(0, fits);
            }
            t.Lines << line;
        }
        // The width is that of the longest line after wrapping, not of the unwrapped text.
        for (const QString& line : t.Lines)
            t.Width = std::max(t.Width, static_cast<int>(line.size()) * kCharWidth);
        t.Height = static_cast<int>(t.Lines.size()) * kLineHeight;
        return t;
    };
}

// Joins n copies of line with "%0D"; the scrolling row expects 50 text lines from lines(50, "L").
QString lines(int n, const QString& line)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << line;
    return l.join(QStringLiteral("%0D"));
}

TEST(MsgDialogLayout, Table)
{
    const QRect screen(0, 0, 1200, 900); // the text may take 800 - 2 HM - the icon's room
    const QSize icon(32, 32);
    // Each row gives the expected client size and rectangles. In the second row, the text limit is
    // 800 - 24 - 44 = 732. That fits 122 characters per line, so 300 characters become 122 + 122 +
    // 56 characters on 3 lines, a height of 39.
    const struct {
        const char* name;
        QString line;
        std::optional<QSize> icon;
        std::optional<QRect> screen;
        QSize client;
        QRect label;
        // With text of one line of "Sure?" (30 pixels) and a 140 pixel check box, the client is 12
        // + 140 + 12 = 164 wide. The 75 pixel button then sits at (164 - 75) / 2 = 44.
        QRect textView; // empty: the label itself, no scrolling
        QRect check;
        std::vector<QRect> buttons;
        std::optional<QPoint> position;
        int textLines;
    } rows[] = {
        {"short text with check box: the box decides the width", "M||Sure?||T||OK||N||||", {}, screen, {164, 93},
            {12, 10, 30, 13}, {}, {12, 33, 140, 17}, {{44, 60, 75, 23}}, QPoint(517, 403), 1},
        {"long text wraps within two thirds of the screen, beside the icon",
            "L||" + QString(300, u'x') + "||T||YES+NO||D||WARNING||", icon, screen, {800, 92}, {56, 10, 732, 39}, {},
            {56, 32, 140, 17}, {{322, 59, 75, 23}, {403, 59, 75, 23}}, QPoint(199, 403), 3},
        {"three buttons under an icon: the row decides the width, text and icon middle align",
            "Q||Hi||T||YES+NO+HELP||N||WARNING||", icon, screen, {261, 96}, {56, 13, 12, 13}, {}, {56, 36, 140, 17},
            {{12, 63, 75, 23}, {93, 63, 75, 23}, {174, 63, 75, 23}}, QPoint(469, 401), 1},
        {"no name makes a button: the row keeps their places", "M||Text||T||FOO+BAR||N||||", {}, screen, {180, 93},
            {12, 10, 24, 13}, {}, {12, 33, 140, 17}, {{12, 60, 75, 23}, {93, 60, 75, 23}}, QPoint(509, 403), 1},
        {"a number kind leaves room for an icon of no size", "K||Text||T||OK||D||7||", QSize(0, 0), screen, {99, 66},
            {24, 10, 24, 13}, {}, {24, 6, 140, 17}, {{12, 33, 75, 23}}, QPoint(550, 416), 1},
        {"text taller than the screen scrolls in whole lines; the dialog stays on the screen",
            "T||" + lines(50, "L") + "||T||OK||N||||", {}, QRect(0, 0, 1200, 400), {164, 379}, {12, 10, 6, 650},
            {12, 10, 21, 299}, {12, 319, 140, 17}, {{44, 346, 75, 23}}, QPoint(517, 10), 50},
        {"no screen: the text never wraps and the dialog is not placed", "L||" + QString(300, u'x') + "||T||OK||D||||",
            {}, {}, {1824, 66}, {12, 10, 1800, 13}, {}, {12, 6, 140, 17}, {{874, 33, 75, 23}}, {}, 1},
        {"wider than a small screen: the title bar's corner stays on it",
            "M||Hi||T||OK+CANCEL+ABORT+RETRY+IGNORE||D||||", {}, QRect(100, 50, 300, 200), {423, 66}, {12, 10, 12, 13},
            {}, {12, 6, 140, 17},
            {{12, 33, 75, 23}, {93, 33, 75, 23}, {174, 33, 75, 23}, {255, 33, 75, 23}, {336, 33, 75, 23}},
            QPoint(100, 116), 1},
    };
    // SCOPED_TRACE tags each failure with the row's name, because every row runs in the same test.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const TMsgLine message = ParseMsgLine(r.line);
        // The measure is built from the parsed text, not from the raw line, so field separators
        // never reach it.
        const TMsgDialogLayout l = LayoutMsgDialog(message, r.icon, fixedFigures(), r.screen, fixedFont(message.Text));
        EXPECT_EQ(l.Client, r.client);
        // Any given icon size counts as an icon, including QSize(0, 0).
        EXPECT_EQ(l.HasIcon, r.icon.has_value());
        if (r.icon) {
            // An icon sits at the horizontal and vertical margins, 12 and 10.
            EXPECT_EQ(l.Icon, QRect(QPoint(12, 10), *r.icon));
        }
        EXPECT_EQ(l.Label, r.label);
        EXPECT_EQ(l.Scrolls, !r.textView.isEmpty());
        // Without scrolling, the text view must match the label exactly.
        EXPECT_EQ(l.TextView, r.textView.isEmpty() ? r.label : r.textView);
        EXPECT_EQ(l.Text.Lines.size(), r.textLines);
        EXPECT_EQ(l.CheckVisible, message.CheckVisible());
        EXPECT_EQ(l.CheckBox, r.check);
        EXPECT_EQ(l.Buttons, r.buttons);
        EXPECT_EQ(l.Position, r.position);
        if (r.screen) {
            // On the screen, with room for the title bar above the client.
            EXPECT_LE(l.Client.height() + fixedFigures().TitleBarHeight, r.screen->height());
            // Containment is only checked when the dialog fits the screen's width. The
            // small-screen row is 423 wide on a 300 wide screen, so only its height is checked.
            if (l.Client.width() <= r.screen->width()) {
                EXPECT_TRUE(r.screen->contains(QRect(*l.Position, l.Client)));
            }
        }
    }
}

// A message laid out with no button names at all has no row places, and nothing is widened
// for one.
TEST(MsgDialogLayout, NoButtonNamesMakeNoRow)
{
    TMsgLine message = ParseMsgLine("M||Hi||T||OK||D||||");
    // The names are cleared after parsing, since the parsed line still names OK.
    message.ButtonNames.clear();
    const TMsgDialogLayout l = LayoutMsgDialog(message, {}, fixedFigures(), {}, fixedFont("Hi"));
    EXPECT_TRUE(l.Buttons.empty());
    // The width is the 12 pixels of "Hi" plus the horizontal margin on each side, with nothing
    // added for a button row.
    EXPECT_EQ(l.Client.width(), 12 + 2 * 12);
}

} // namespace
