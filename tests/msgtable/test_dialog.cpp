// The message dialog, driven through its real widgets on the offscreen platform.
#include "DemoMessages.h"
#include "DialogDouble.h"
#include "MsgArray.h"
#include "MsgDialog.h"
#include "PrintQtValues.h"
#include "app/Application.h"
#include "app/StockIcons.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rtl;

namespace {

QPushButton* button(QDialog& d, const char* name)
{
    return d.findChild<QPushButton*>(QString::fromLatin1(name));
}

QCheckBox* checkBox(QDialog& d)
{
    return d.findChild<QCheckBox*>("chkAgain");
}

void click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
}

TMsgDialogMetrics metricsOf(const QDialog& d)
{
    const QSize avg = AverageCharSize(d.font());
    return MsgDialogMetrics(avg.width(), avg.height());
}

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A sentence repeated to n characters: wider than any screen at any usual font size.
QString longText(int n)
{
    QString s;
    while (s.size() < n)
        s += QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    return s.left(n).trimmed();
}

TEST(MsgDialog, MetricsForAnAverageCharacterOfSixByThirteen)
{
    const TMsgDialogMetrics m = MsgDialogMetrics(6, 13);
    EXPECT_EQ(m.HM, 12);
    EXPECT_EQ(m.VM, 10);
    EXPECT_EQ(m.BW, 75);
    EXPECT_EQ(m.BH, 23);
    EXPECT_EQ(m.BS, 6);
    const int row = 3 * m.BW + 2 * m.BS;
    EXPECT_EQ(row, 237);
    EXPECT_EQ(row + 2 * m.HM, 261);
}

TEST(MsgDialog, ThreeButtonsAreCentredInARowLaidOutFromTheFont)
{
    // With a font whose average character is 6 x 13, the row is 237 pixels and the client at
    // least 261 wide; other fonts give their own values by the same rules.
    QFont font = QApplication::font();
    for (int px = 8; px <= 14; ++px) {
        QFont f = font;
        f.setPixelSize(px);
        if (AverageCharSize(f) == QSize(6, 13)) {
            font = f;
            break;
        }
    }
    const QFont saved = QApplication::font();
    QApplication::setFont(font);
    const QSize avg = AverageCharSize(font);
    const TMsgDialogMetrics m = MsgDialogMetrics(avg.width(), avg.height());

    TMsgArray a;
    a.SetMessagesArray({"Q||Hi||T||YES+NO+HELP||N||WARNING||"});
    DialogDouble dialogs;
    dialogs.onModal([&](QDialog& d) {
        const int row = 3 * m.BW + 2 * m.BS;
        EXPECT_GE(d.width(), row + 2 * m.HM);
        QPushButton* yes = button(d, "btnYES");
        QPushButton* no = button(d, "btnNO");
        QPushButton* help = button(d, "btnHELP");
        ASSERT_TRUE(yes && no && help);
        EXPECT_EQ(yes->geometry(), QRect((d.width() - row) / 2, yes->y(), m.BW, m.BH));
        EXPECT_EQ(no->x() - yes->x(), m.BW + m.BS);
        EXPECT_EQ(help->x() - no->x(), m.BW + m.BS);
        EXPECT_EQ(d.height(), yes->y() + m.BH + m.VM);
        // The check box sits VM below the text, the row VM below the check box.
        QLabel* text = d.findChild<QLabel*>("lblMessage");
        EXPECT_EQ(checkBox(d)->y(), text->y() + text->height() + m.VM);
        EXPECT_EQ(yes->y(), checkBox(d)->y() + kCheckBoxHeight + m.VM);
        EXPECT_EQ(yes->text(), "&Yes");
        EXPECT_EQ(help->text(), "&Help");
        click(no);
    });
    EXPECT_EQ(a.ShowByIndex(0), mrNo);
    QApplication::setFont(saved);
    if (avg != QSize(6, 13))
        GTEST_SKIP() << "no font size here gives a 6 x 13 average character; checked with " << avg.width() << " x "
                     << avg.height();
}

TEST(MsgDialog, UnknownButtonNameLeavesAGapInTheRow)
{
    TMsgArray a;
    a.SetMessagesArray({"G||Gap||T||OK+FOO+CANCEL||D||||"});
    DialogDouble dialogs;
    dialogs.onModal([&](QDialog& d) {
        const QSize avg = AverageCharSize(d.font());
        const TMsgDialogMetrics m = MsgDialogMetrics(avg.width(), avg.height());
        const int row = 3 * m.BW + 2 * m.BS;
        EXPECT_EQ(d.findChildren<QPushButton*>().size(), 2);
        QPushButton* ok = button(d, "btnOK");
        QPushButton* cancel = button(d, "btnCANCEL");
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->x(), (d.width() - row) / 2);
        EXPECT_EQ(cancel->x(), ok->x() + 2 * (m.BW + m.BS));
        click(cancel);
    });
    EXPECT_EQ(a.ShowByIndex(0), mrCancel);
}

TEST(MsgDialog, DemoMessagesShowTheirTitleIconTextAndButtons)
{
    TMsgArray a;
    a.SetMessagesArray(kDemoLines);
    DialogDouble dialogs;
    dialogs.onModal([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Hello!");
        EXPECT_NE(d.findChild<QLabel*>("imgIcon"), nullptr);
        EXPECT_EQ(
            d.findChild<QLabel*>("lblMessage")->text(), "Welcome!\nThis is test of multi strings message dialog.");
        EXPECT_FALSE(checkBox(d)->isVisible());
        EXPECT_EQ(d.findChildren<QPushButton*>().size(), 1);
        QPushButton* ok = button(d, "btnOK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->accessibleName(), "OK");
        click(ok);
    });
    dialogs.onModal([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Hello 2!");
        EXPECT_EQ(d.findChild<QLabel*>("lblMessage")->text(), "Ok. This message 2 nd dialog with check box.");
        EXPECT_TRUE(checkBox(d)->isVisible());
        EXPECT_FALSE(checkBox(d)->isChecked());
        EXPECT_EQ(checkBox(d)->text(), "Do not ask me again");
        EXPECT_EQ(checkBox(d)->accessibleName(), "Do not ask me again");
        click(button(d, "btnOK"));
    });
    dialogs.onModal([&](QDialog& d) {
        EXPECT_EQ(d.findChild<QLabel*>("lblMessage")->text(), "Ok. This message %d nd dialog with check box.");
        click(button(d, "btnOK"));
    });
    EXPECT_EQ(a.ShowByID("MSG_TEST1"), mrOk);
    EXPECT_EQ(a.ShowByIDFmt("MSG_TEST2", {2}), mrOk);
    EXPECT_EQ(a.ShowByID("MSG_TEST2"), mrOk); // no arguments: the text is not formatted
    EXPECT_EQ(dialogs.modalTitles.size(), 3u);
}

// Whether the dialog had to be widened for its check box, and every figure it keeps when not.
TEST(MsgDialog, ClientIsWideEnoughForTheCheckBoxCaption)
{
    const struct {
        const char* line;
        bool widened; // a short text: the check box alone decides the width
    } rows[] = {
        {"M||Sure?||T||OK||N||||", true}, {"M||Sure?||T||OK||Y||||", true}, // forced below: the box shows ticked
        {"M||Sure?||T||YES+NO||N||QUESTION||", true},
        {"M||Sure?||T||OK||D||||", false}, // no check box: the row decides, as before
        {"M||Sure?||T||OK||D||QUESTION||", false},
        {"M||Ok. This message 2 nd dialog with check box, and then some more.||T||OK||N||WARNING||", false},
        {"M||Sure?||T||OK+CANCEL+ABORT+RETRY+IGNORE||N||||", false}, // the row is wider than the box
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        TMsgArray a;
        a.MessagesArray().Add(QString::fromLatin1(r.line));
        DialogDouble dialogs;
        dialogs.onModal([&](QDialog& d) {
            const TMsgDialogMetrics m = metricsOf(d);
            const QFontMetrics fm(d.font());
            QLabel* text = d.findChild<QLabel*>("lblMessage");
            QCheckBox* check = checkBox(d);
            const auto buttons = d.findChildren<QPushButton*>();
            const int n = static_cast<int>(TMsgArray::GetField(a.MessagesArray().Strings(0), "||", 4).count('+')) + 1;
            const int row = n * m.BW + (n - 1) * m.BS;
            const int iconRight = d.findChild<QLabel*>("imgIcon") ? kStockIconSize + m.HM : 0;
            const int byText = fm.horizontalAdvance(text->text()) + 2 * m.HM + iconRight;
            if (r.widened) {
                // The caption is read whole and the box keeps HM from the right edge.
                EXPECT_GE(check->width(), check->sizeHint().width());
                EXPECT_EQ(check->geometry().right() + 1 + m.HM, d.width());
                EXPECT_GT(d.width(), std::max(byText, row + 2 * m.HM));
            } else {
                EXPECT_EQ(d.width(), std::max(byText, row + 2 * m.HM));
                if (check->isVisible()) {
                    EXPECT_LE(check->geometry().right() + 1 + m.HM, d.width());
                }
            }
            // The row stays centred in whatever width the client has.
            EXPECT_EQ(buttons.front()->x(), (d.width() - row) / 2);
            EXPECT_EQ(check->x(), text->x());
            click(buttons.front());
        });
        a.ShowByIndex(0, true);
        EXPECT_EQ(dialogs.modalTitles.size(), 1u);
    }
}

TEST(MsgDialog, IconIsNamedForWhatItMeans)
{
    const struct {
        const char* kind;
        const char* name;
    } rows[] = {{"ERROR", "Error"}, {"HAND", "Error"}, {"WARNING", "Warning"}, {"EXCLAMATION", "Warning"},
        {"INFORMATION", "Information"}, {"ASTERISK", "Information"}, {"QUESTION", "Question"},
        {"APPLICATION", "Application"}, {"WINLOGO", "System logo"}, {"7", ""}};
    for (const auto& r : rows) {
        TMsgArray a;
        a.SetMessagesArray({QString("K||Text||T||OK||D||%1||").arg(r.kind)});
        DialogDouble dialogs;
        dialogs.onModal([&](QDialog& d) {
            QLabel* icon = d.findChild<QLabel*>("imgIcon");
            ASSERT_NE(icon, nullptr) << r.kind;
            EXPECT_EQ(icon->accessibleName(), r.name) << r.kind;
            click(button(d, "btnOK"));
        });
        a.ShowByIndex(0);
    }
}

TEST(MsgDialog, TextLayoutWrapsOnlyLinesWiderThanTheLimit)
{
    const QFont font = QApplication::font();
    const QFontMetrics fm(font);
    const QString sentence = longText(240);
    const QString word = QString(300, u'x');
    const int limit = 40 * AverageCharSize(font).width();
    const struct {
        QString text;
        int maxWidth;
        bool wrapped;
    } rows[] = {
        {"Welcome!\r\nThis is test of multi strings message dialog.", limit, false},
        {"One line\r", limit, false}, // a break at the very end makes no extra line
        {"", limit, false}, {sentence, 0, false}, // no limit: the natural size, however wide
        {sentence, limit, true}, {"Short\r" + sentence + "\nEnd", limit, true},
        {word, limit, true}, // one word wider than the limit breaks inside the word
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text.left(30).toStdString());
        const TMsgTextLayout t = LayoutMessageText(r.text, font, r.maxWidth);
        EXPECT_EQ(t.Wrapped, r.wrapped);
        EXPECT_EQ(t.Height, t.Lines.size() * fm.height());
        int widest = 0;
        for (const QString& line : t.Lines)
            widest = std::max(widest, fm.horizontalAdvance(line.isEmpty() ? QStringLiteral(" ") : line));
        if (!r.wrapped) {
            // Exactly the text's own lines and natural extent.
            QStringList own = r.text.isEmpty() ? QStringList {" "} : r.text.split(QRegularExpression("\r\n|\r|\n"));
            if (own.size() > 1 && own.back().isEmpty())
                own.removeLast();
            EXPECT_EQ(t.Lines, own);
            EXPECT_EQ(t.Width, widest);
            continue;
        }
        EXPECT_LE(t.Width, r.maxWidth);
        EXPECT_GE(widest, t.Width);
        EXPECT_LE(widest, r.maxWidth + 1); // a rounded advance, never a whole glyph more
        // Nothing is lost: the lines put back together give the text (blanks at breaks aside).
        QString joined = t.Lines.join(u' ');
        QString expected = QString(r.text).replace(u'\r', u' ').replace(u'\n', u' ');
        if (r.text == word) {
            joined = t.Lines.join(QString());
            EXPECT_GT(t.Lines.size(), 1);
        }
        EXPECT_EQ(joined, expected);
    }
    // A text that wraps keeps its own line breaks as breaks.
    const TMsgTextLayout t = LayoutMessageText("Short\r" + sentence + "\nEnd", font, limit);
    EXPECT_EQ(t.Lines.front(), "Short");
    EXPECT_EQ(t.Lines.back(), "End");
}

// The lines QTextLayout gives the whole line at once, blanks at the breaks dropped: what the
// dialog showed before wrapping went in pieces.
QStringList wrappedWhole(const QString& line, const QFont& font, int maxWidth)
{
    QStringList lines;
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine tl = layout.createLine(); tl.isValid(); tl = layout.createLine()) {
        tl.setLineWidth(maxWidth);
        lines << line.mid(tl.textStart(), tl.textLength());
        while (!lines.back().isEmpty() && lines.back().back().isSpace())
            lines.back().chop(1);
    }
    layout.endLayout();
    return lines;
}

TEST(MsgDialog, LongLinesWrapInPiecesOfAFewLinesAsTheyWrapWhole)
{
    const QFont font = QApplication::font();
    const QFontMetrics fm(font);
    const int limit = 40 * AverageCharSize(font).width();
    QString letters;
    while (letters.size() < 300000)
        letters += QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    letters.truncate(300000);
    const struct {
        const char* what;
        QString text;
        QString joiner; // what the lines lost at their breaks
    } rows[] = {
        {"one word", letters, ""},
        {"words", longText(300000), " "},
        {"narrow letters", QString(300000, u'i'), ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const TMsgTextLayout t = LayoutMessageText(r.text, font, limit);
        ASSERT_TRUE(t.Wrapped);
        ASSERT_GT(t.Lines.size(), 100);
        // The line breaker is given a few lines' worth at a time, each character a few times at
        // most: its work grows with the text, not with the square of a word's length.
        qsizetype longest = 0;
        for (const QString& line : t.Lines)
            longest = std::max(longest, line.size());
        EXPECT_LE(t.MostCharsAtOnce, 16 * longest + 256);
        EXPECT_LE(t.CharsLaidOut, 3 * r.text.size());
        // Nothing lost, and every line within the width.
        EXPECT_TRUE(t.Lines.join(r.joiner) == r.text);
        int widest = 0;
        for (const QString& line : t.Lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        EXPECT_LE(widest, limit + 1);
    }

    // An ordinary long text, many pieces long, breaks where it broke laid out whole.
    QString text;
    for (int i = 0; i < 40; ++i)
        text += longText(97 + 13 * i) + ' ' + QString(25 + 11 * i, QChar(u'a' + i % 26)) + ' ';
    text += QStringLiteral("Ende.");
    for (const int width : {limit / 3, limit, 2 * limit}) {
        SCOPED_TRACE(width);
        const TMsgTextLayout t = LayoutMessageText(text, font, width);
        EXPECT_GT(t.MostCharsAtOnce, 0);
        EXPECT_LT(t.MostCharsAtOnce, text.size());
        EXPECT_EQ(t.Lines, wrappedWhole(text, font, width));
    }
}

TEST(MsgDialog, TextLongerThanADialogShowsIsCutWithAnEllipsisAndReadSo)
{
    QString letters;
    while (letters.size() < 200000)
        letters += QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    letters.truncate(200000);
    QStringList manyLines;
    for (int i = 0; manyLines.size() < 40000; ++i)
        manyLines << "Line " + QString::number(i);
    const struct {
        const char* what;
        QString field; // as the table line holds it
        QString text; // as written, line breaks as CR
        bool whole;
    } rows[] = {
        {"one word", letters, letters, false},
        {"words", longText(200000), longText(200000), false},
        {"many lines", manyLines.join("%0D"), manyLines.join('\r'), false},
        {"a long real message", longText(20000), longText(20000), true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        TMsgArray a;
        a.MessagesArray().Add("L||" + r.field + "||Long||OK||N||WARNING||");
        DialogDouble dialogs;
        dialogs.onModal([&](QDialog& d) {
            const QString written = QString(r.text).replace(u'\r', u'\n');
            QLabel* label = d.findChild<QLabel*>("lblMessage");
            ASSERT_NE(label, nullptr);
            const QString read = label->accessibleName();
            QString shown = label->text();
            if (r.whole) {
                EXPECT_TRUE(read == written);
                EXPECT_FALSE(shown.endsWith(u'\u2026'));
            } else {
                // Tens of thousands of characters, then the ellipsis, on the label and for a
                // screen reader alike.
                EXPECT_GE(read.size(), 20000);
                EXPECT_LE(read.size(), 100000);
                EXPECT_TRUE(read.endsWith(u'\u2026')) << read.right(20).toStdString();
                EXPECT_TRUE(written.startsWith(read.chopped(1)));
                EXPECT_TRUE(shown.endsWith(u'\u2026')) << shown.right(20).toStdString();
                if (r.text == letters) {
                    EXPECT_TRUE(shown.remove(u'\n') == read); // a word only breaks, it loses nothing
                }
            }
            // Scrolled through, the rest of the dialog on the screen.
            EXPECT_NE(d.findChild<QScrollArea*>("sbxMessage"), nullptr);
            EXPECT_TRUE(availableArea().contains(QRect(d.pos(), d.size())));
            click(button(d, "btnOK"));
        });
        EXPECT_EQ(a.ShowByIndex(0), mrOk);
    }
}

TEST(MsgDialog, CutTextEndsWhereACharacterBegins)
{
    const qsizetype n = kMaxMsgTextShown;
    const QString plain(n + 10, u'a');
    EXPECT_EQ(MsgTextShown(plain.left(n)), plain.left(n)); // up to the bound: whole
    EXPECT_EQ(MsgTextShown(plain.left(n + 1)), plain.left(n) + kMsgTextCutMark);
    EXPECT_EQ(kMsgTextCutMark, QString(u'\u2026'));
    // A pair of surrogates (an emoji) or a letter with its marks across the bound goes whole.
    const QString emoji = QString(n - 1, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + "tail";
    EXPECT_EQ(MsgTextShown(emoji), QString(n - 1, u'a') + kMsgTextCutMark);
    const QString accented = QString(n - 2, u'a') + QString::fromUtf8("e\xCC\x81\xCC\x81") + "tail";
    EXPECT_EQ(MsgTextShown(accented), QString(n - 2, u'a') + kMsgTextCutMark);
    // One letter with more marks than the bound: cut inside it, as it cannot be shown whole.
    const QString piled = "e" + QString(n + 5, u'\u0301');
    const QString cut = MsgTextShown(piled);
    EXPECT_EQ(cut.size(), n + 1);
    EXPECT_TRUE(cut.endsWith(kMsgTextCutMark));
}

TEST(MsgDialog, LongTextWrapsAtTwoThirdsOfTheScreenAndStaysOnIt)
{
    const QRect area = availableArea();
    for (const char* kind : {"", "WARNING"}) {
        SCOPED_TRACE(kind);
        TMsgArray a;
        a.MessagesArray().Add(QString("L||%1||Long||YES+NO||N||%2||").arg(longText(240), kind));
        DialogDouble dialogs;
        dialogs.onModal([&](QDialog& d) {
            const TMsgDialogMetrics m = metricsOf(d);
            const QFontMetrics fm(d.font());
            QLabel* text = d.findChild<QLabel*>("lblMessage");
            const QStringList lines = text->text().split(u'\n');
            EXPECT_GT(lines.size(), 1);
            EXPECT_LE(d.width(), MaxMsgDialogWidth(area.width()));
            EXPECT_EQ(text->height(), lines.size() * fm.height());
            for (const QString& line : lines)
                EXPECT_LE(fm.horizontalAdvance(line), text->width() + 1) << line.toStdString();
            EXPECT_EQ(text->accessibleName(), longText(240)); // read as one text
            EXPECT_EQ(text->geometry().right() + 1 + m.HM, d.width());
            // Everything below the text follows its grown height.
            EXPECT_EQ(checkBox(d)->y(), text->geometry().bottom() + 1 + m.VM);
            QPushButton* yes = button(d, "btnYES");
            EXPECT_EQ(yes->y(), checkBox(d)->y() + kCheckBoxHeight + m.VM);
            EXPECT_EQ(d.height(), yes->y() + m.BH + m.VM);
            EXPECT_TRUE(area.contains(QRect(d.pos(), d.size()))) << d.x() << "," << d.y();
            click(yes);
        });
        EXPECT_EQ(a.ShowByIndex(0), mrYes);
    }
}

TEST(MsgDialog, TextTallerThanTheScreenScrollsAndTheDialogStaysOnIt)
{
    const QRect area = availableArea();
    for (const char* flag : {"D", "N"}) {
        SCOPED_TRACE(flag);
        QStringList text;
        for (int i = 0; i < area.height() / 8; ++i) // more lines than fit, at any font of 8 pixels or more
            text << "Line " + QString::number(i);
        TMsgArray a;
        a.MessagesArray().Add("T||" + text.join("%0D") + "||Tall||OK||" + flag + "||WARNING||");
        DialogDouble dialogs;
        dialogs.onModal([&](QDialog& d) {
            const TMsgDialogMetrics m = metricsOf(d);
            const QFontMetrics fm(d.font());
            QLabel* label = d.findChild<QLabel*>("lblMessage");
            auto* scroller = d.findChild<QScrollArea*>("sbxMessage");
            ASSERT_NE(scroller, nullptr);
            // The whole text is there to scroll through, in whole lines.
            EXPECT_EQ(label->height(), text.size() * fm.height());
            EXPECT_EQ(scroller->viewport()->height() % fm.height(), 0);
            EXPECT_LT(scroller->height(), label->height());
            EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
            // The rest of the dialog follows what is shown, and all of it is on the screen
            // with room for a title bar.
            const int titleBar = d.style()->pixelMetric(QStyle::PM_TitleBarHeight);
            QPushButton* ok = button(d, "btnOK");
            EXPECT_EQ(d.height(), ok->y() + m.BH + m.VM);
            EXPECT_LE(d.height() + titleBar, area.height());
            EXPECT_TRUE(area.contains(QRect(d.pos(), d.size())));
            EXPECT_GE(d.width(), label->width() + scroller->verticalScrollBar()->width() + 2 * m.HM);
            if (checkBox(d)->isVisible()) {
                EXPECT_EQ(checkBox(d)->y(), scroller->geometry().bottom() + 1 + m.VM);
            }
            click(ok);
        });
        EXPECT_EQ(a.ShowByIndex(0), mrOk);
    }
}

TEST(MsgDialog, FirstButtonIsDefaultAndHasTheFocusAndEnterPressesIt)
{
    TMsgArray a;
    a.SetMessagesArray(kDemoLines);
    DialogDouble dialogs;
    dialogs.onModal([&](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QPushButton* yes = button(d, "btnYES");
        EXPECT_TRUE(yes->isDefault());
        EXPECT_FALSE(button(d, "btnNO")->isDefault());
        EXPECT_TRUE(yes->hasFocus());
        QTest::keyClick(&d, Qt::Key_Escape); // no cancel button: Escape does nothing
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(a.ShowByIndex(2), mrYes);
}

TEST(MsgDialog, DialogWithoutAnyButtonClosesWithEscapeAsWithTheCloseBox)
{
    for (const char* names : {"FOO", "FOO+BAR", " + "}) {
        SCOPED_TRACE(names);
        TMsgArray a;
        a.SetMessagesArray({QString("M||Text||T||%1||N||||").arg(names)});
        std::vector<int> closes;
        a.OnClose = [&](QObject*, int idx, const QString&) { closes.push_back(idx); };
        DialogDouble dialogs;
        dialogs.onModal([&](QDialog& d) {
            EXPECT_TRUE(d.findChildren<QPushButton*>().isEmpty());
            click(checkBox(d));
            QTest::keyClick(&d, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(a.ShowByIndex(0), mrCancel);
        EXPECT_EQ(closes, std::vector<int> {0});
        // Escape takes the question back, the ticked box with it: asked again next time.
        EXPECT_EQ(a.DontShowAgainText().Strings(0), "N");
    }
}

TEST(MsgDialog, HelpRaisesOnHelpAndKeepsTheDialogOpenCloseBoxGivesCancel)
{
    TMsgArray a;
    a.SetMessagesArray(kDemoLines);
    std::vector<std::pair<int, QString>> helps, shows, closes;
    QObject* sender = nullptr;
    a.OnHelp = [&](QObject* s, int idx, const QString& id) {
        sender = s;
        helps.push_back({idx, id});
    };
    a.OnShow = [&](QObject*, int idx, const QString& id) { shows.push_back({idx, id}); };
    a.OnClose = [&](QObject*, int idx, const QString& id) { closes.push_back({idx, id}); };
    std::vector<QString> created;
    a.OnButtonCreate = [&](QObject*, int, const QString& id, QPushButton* b) {
        created.push_back(b->text());
        EXPECT_EQ(id, "MSG_TEST3");
    };
    DialogDouble dialogs;
    dialogs.onModal([&](QDialog& d) {
        click(button(d, "btnHELP"));
        EXPECT_TRUE(d.isVisible());
        click(button(d, "btnHELP"));
        EXPECT_TRUE(closes.empty());
        click(checkBox(d));
        d.close(); // the title bar's close box
    });
    EXPECT_EQ(a.ShowByIndex(2), mrCancel);
    EXPECT_EQ(sender, &a);
    EXPECT_EQ(helps, (std::vector<std::pair<int, QString>> {{2, "MSG_TEST3"}, {2, "MSG_TEST3"}}));
    EXPECT_EQ(shows, (std::vector<std::pair<int, QString>> {{2, "MSG_TEST3"}}));
    EXPECT_EQ(closes, (std::vector<std::pair<int, QString>> {{2, "MSG_TEST3"}}));
    EXPECT_EQ(created, (std::vector<QString> {"&Yes", "&No", "&Help"}));
    // The close box answers nothing: the ticked box is not stored.
    EXPECT_EQ(a.DontShowAgainText().Strings(2), "N");
}

// The dialog on its own, without a table: what it is given is what it shows, and it tells what
// happens to it and what the user answered.
TEST(MsgDialog, StandaloneDialogReportsWhatHappensAndTheAnswer)
{
    TMsgLine message = ParseMsgLine("Q||Go on?||T||YES+NO+HELP||N||QUESTION||");
    TMsgDialogContent content;
    content.Title = "Asked";
    content.Kind = kiQuestion;
    content.CheckCaption = "Never again";
    for (TMsgButtonIndex b : {biYes, biNo, biHelp})
        content.Buttons.push_back(
            {b, MsgButtonNameOfResult(MsgButtonModalResult(b)), MsgButtonDefaultCaption(b), MsgButtonModalResult(b)});
    content.Buttons[2].Name = "HELP";

    TMsgDialog d(7);
    std::vector<QString> events;
    QObject::connect(&d, &TMsgDialog::Shown, [&](int i) { events.push_back(QString("shown %1").arg(i)); });
    QObject::connect(&d, &TMsgDialog::Closing, [&](int i) { events.push_back(QString("closing %1").arg(i)); });
    QObject::connect(&d, &TMsgDialog::HelpClicked, [&](int i) { events.push_back(QString("help %1").arg(i)); });
    QObject::connect(&d, &TMsgDialog::ButtonCreated, [&](int i, const QString& id, QPushButton* b) {
        events.push_back(QString("button %1 %2 %3").arg(i).arg(id, b->objectName()));
    });
    d.Build(message, content);
    EXPECT_EQ(d.windowTitle(), "Asked");
    EXPECT_EQ(checkBox(d)->text(), "Never again");
    d.show();
    click(button(d, "btnHELP"));
    click(checkBox(d));
    click(button(d, "btnNO"));
    EXPECT_EQ(d.result(), mrNo);
    EXPECT_EQ(events,
        (std::vector<QString> {
            "button 7 Q btnYES", "button 7 Q btnNO", "button 7 Q btnHELP", "shown 7", "help 7", "closing 7"}));
    const TMsgDialogAnswer answer = d.Answer(d.result());
    EXPECT_EQ(answer.Button, "NO");
    EXPECT_TRUE(answer.Ticked);
    EXPECT_EQ(d.Answer(mrNone).Button, "") << "no button of the table closed it";

    // A check box the message does not show is never reported ticked.
    TMsgDialog never(0);
    message.Flag = kFlagNever;
    never.Build(message, content);
    checkBox(never)->setChecked(true);
    EXPECT_FALSE(never.Answer(mrYes).Ticked);
}

// The again flag, row by row: flag before, force, tick the box?, result, dialog shown?, flag after.
TEST(MsgDialog, AgainFlagTable)
{
    const struct {
        const char* flag;
        bool force;
        bool tick; // toggle the box when shown
        bool shown;
        bool boxVisible;
        bool boxTicked;
        const char* after; // field 5 of the table line after the call
    } rows[] = {
        {"D", false, false, true, false, false, "D"}, {"", false, false, true, false, false, "D"},
        {"Q", false, false, true, false, false, "D"}, {"N", false, false, true, true, false, "N"},
        {"N", false, true, true, true, false, "Y"}, {"Y", false, false, false, false, false, "Y"},
        {"Y", true, false, true, true, true, "Y"}, {"Y", true, true, true, true, true, "N"},
        {"Yes", false, false, true, true, false, "N"}, // shown like N; the table wrote D for it
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string("flag ") + r.flag + (r.force ? " forced" : "") + (r.tick ? " ticked" : ""));
        TMsgArray a;
        // Editing the table in place keeps the line as written (only the columns follow), so
        // the raw flag reaches the dialog.
        a.MessagesArray().Add("M||Text||T||YES+NO||" + QString::fromLatin1(r.flag) + "||||NO");
        DialogDouble dialogs;
        bool wasShown = false;
        dialogs.onModal([&](QDialog& d) {
            wasShown = true;
            EXPECT_EQ(checkBox(d)->isVisible(), r.boxVisible);
            EXPECT_EQ(checkBox(d)->isChecked(), r.boxTicked);
            if (r.tick)
                click(checkBox(d));
            click(button(d, "btnYES"));
        });
        const int result = a.ShowByIndex(0, r.force);
        EXPECT_EQ(wasShown, r.shown);
        EXPECT_EQ(result, r.shown ? mrYes : mrNo); // not shown: the answer NO
        if (r.boxVisible) {
            EXPECT_EQ(a.DontShowAgainText().Strings(0), r.after);
            EXPECT_EQ(TMsgArray::GetField(a.MessagesArray().Strings(0), "||", 5), r.after);
        }
    }
}

TEST(MsgDialog, SkippedMessageReturnsTheButtonTheUserPressedWithTheBoxTicked)
{
    TMsgArray a;
    a.SetMessagesArray(kDemoLines);
    DialogDouble dialogs;
    dialogs.onModal([&](QDialog& d) {
        click(checkBox(d));
        click(button(d, "btnNO"));
    });
    EXPECT_EQ(a.ShowByIndex(2), mrNo);
    EXPECT_EQ(a.DontShowAgainText().Strings(2), "Y");
    EXPECT_EQ(a.MessagesArray().Strings(2),
        "MSG_TEST3||Ok. Are you see 2 messages boxes before?||Hello 3!||YES+NO+HELP||Y||WARNING||NO||");
    EXPECT_EQ(a.ShowByIndex(2), mrNo);
    EXPECT_EQ(a.ShowByID("MSG_TEST3"), mrNo);
    EXPECT_EQ(dialogs.modalTitles.size(), 1u);
}

// "Do not ask me again" keeps the button pressed with the box ticked; Cancel and the close box
// answer nothing and store nothing, so the message is asked again.
TEST(MsgDialog, TickedBoxKeepsThePressedButtonAndCancelKeepsNothing)
{
    enum Way { Press, CloseBox };
    const struct {
        const char* flag; // "Y" rows are shown by force, the box ticked
        bool toggle; // click the box before answering
        Way way;
        const char* button; // pressed, for Press
        int result;
        const char* flagAfter;
        const char* answerAfter; // field 7
        int next; // the next request, not forced: the stored answer's result, or -1 for a dialog
    } rows[] = {
        {"N", true, Press, "btnNO", mrNo, "Y", "NO", mrNo},
        {"N", true, Press, "btnYES", mrYes, "Y", "YES", mrYes},
        {"N", true, Press, "btnCANCEL", mrCancel, "N", "", -1},
        {"N", true, CloseBox, nullptr, mrCancel, "N", "", -1},
        {"N", false, Press, "btnNO", mrNo, "N", "", -1},
        {"Y", false, Press, "btnNO", mrNo, "Y", "NO", mrNo},
        {"Y", true, Press, "btnNO", mrNo, "N", "", -1},
        {"Y", true, Press, "btnCANCEL", mrCancel, "Y", "", mrYes},
        {"Y", true, CloseBox, nullptr, mrCancel, "Y", "", mrYes},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(
            std::string("flag ") + r.flag + (r.toggle ? " toggled, " : ", ") + (r.button ? r.button : "close box"));
        TMsgArray a;
        a.SetMessagesArray({QString("OVERWRITE||Overwrite?||T||YES+NO+CANCEL||%1||QUESTION||").arg(r.flag)});
        DialogDouble dialogs;
        dialogs.onModal([&](QDialog& d) {
            if (r.toggle)
                click(checkBox(d));
            if (r.way == Press)
                click(button(d, r.button));
            else
                d.close();
        });
        EXPECT_EQ(a.ShowByIndex(0, QString(r.flag) == "Y"), r.result);
        EXPECT_EQ(a.DontShowAgainText().Strings(0), r.flagAfter);
        // Still seven fields, each followed by the separator.
        EXPECT_EQ(a.MessagesArray().Strings(0),
            QString("OVERWRITE||Overwrite?||T||YES+NO+CANCEL||%1||QUESTION||%2||").arg(r.flagAfter, r.answerAfter));
        const int next = a.ShowByIndex(0); // a dialog left unanswered closes by its close box
        EXPECT_EQ(next, r.next == -1 ? mrCancel : r.next);
        EXPECT_EQ(dialogs.modalTitles.size(), r.next == -1 ? 2u : 1u);
    }
}

TEST(MsgDialog, BadIndexAndFormatMismatchShowNothingAndChangeNothing)
{
    TMsgArray a;
    a.SetMessagesArray(kDemoLines);
    DialogDouble dialogs;
    const QStringList before = a.MessagesArray().Lines();
    for (int bad : {-1, 5, 100}) {
        try {
            a.ShowByIndex(bad);
            ADD_FAILURE() << bad;
        } catch (const EMsgArrayError& e) {
            EXPECT_EQ(e.Message(), QString("Invalid message index [%1]").arg(bad));
        }
    }
    try {
        a.ShowByID("NO_SUCH_ID");
        ADD_FAILURE();
    } catch (const EMsgArrayError& e) {
        EXPECT_EQ(e.Message(), "Invalid message index [-1]");
    }
    EXPECT_THROW(a.ShowByIDFmt("MSG_TEST2", {"two"}), EConvertError);
    EXPECT_THROW(a.ShowByIDFmt("MSG_TEST2", {2.5}, true), EConvertError);
    EXPECT_TRUE(dialogs.modalTitles.empty());
    EXPECT_EQ(a.MessagesArray().Lines(), before);
}

TEST(MsgDialog, DefaultTitlesComeFromTheKind)
{
    const struct {
        const char* kind;
        const char* title;
        bool icon;
    } rows[] = {{"QUESTION", "Question", true}, {"APPLICATION", "Suite Test Title", true}, {"", "", false},
        {"ERROR", "Error", true}, {"hand", "Error", true}, {"ASTERISK", "Information", true},
        {"EXCLAMATION", "Warning", true}, {"WINLOGO", "", true}, {"12", "", true}, {"STOP", "", false}};
    const QString savedTitle = Application()->Title();
    Application()->SetTitle("Suite Test Title");
    for (const auto& r : rows) {
        TMsgArray a;
        a.SetMessagesArray({QString("K||Text||||OK||D||%1||").arg(r.kind)});
        DialogDouble dialogs;
        dialogs.onModal([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), r.title) << r.kind;
            EXPECT_EQ(d.findChild<QLabel*>("imgIcon") != nullptr, r.icon) << r.kind;
            click(button(d, "btnOK"));
        });
        a.ShowByIndex(0);
    }
    Application()->SetTitle(savedTitle);
}

TEST(MsgDialog, NumberKindLeavesRoomButShowsNoIcon)
{
    TMsgArray a;
    a.SetMessagesArray({"K||Text||T||OK||D||7||"});
    DialogDouble dialogs;
    dialogs.onModal([&](QDialog& d) {
        const QSize avg = AverageCharSize(d.font());
        const TMsgDialogMetrics m = MsgDialogMetrics(avg.width(), avg.height());
        QLabel* icon = d.findChild<QLabel*>("imgIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->pixmap().isNull());
        EXPECT_EQ(icon->size(), QSize(0, 0));
        EXPECT_EQ(d.findChild<QLabel*>("lblMessage")->x(), 2 * m.HM); // IconRight (0 + HM) + HM
        click(button(d, "btnOK"));
    });
    a.ShowByIndex(0);
}

TEST(MsgDialog, FlagBeyondAShortenedColumnPadsItWithEntriesThatJoinAsD)
{
    TMsgArray a;
    a.SetMessagesArray({"A||a||||OK||N||", "B||b||||OK||N||", "C||c||||OK||N||"});
    // Shortening the column rewrites only the lines it still covers.
    a.DontShowAgainText().Delete(2);
    a.DontShowAgainText().Delete(1);
    ASSERT_EQ(a.DontShowAgainText().Count(), 1);
    ASSERT_EQ(TMsgArray::GetField(a.MessagesArray().Strings(2), "||", 5), "N");
    DialogDouble dialogs;
    dialogs.onModal([&](QDialog& d) {
        click(checkBox(d));
        click(button(d, "btnOK"));
    });
    EXPECT_EQ(a.ShowByIndex(2), mrOk);
    EXPECT_EQ(a.DontShowAgainText().Lines(), QStringList({"N", "", "Y"}));
    EXPECT_EQ(TMsgArray::GetField(a.MessagesArray().Strings(1), "||", 5), "D");
    EXPECT_EQ(TMsgArray::GetField(a.MessagesArray().Strings(2), "||", 5), "Y");
}

TEST(MsgDialog, RealModalLoopReturnsTheButtonsResult)
{
    TMsgArray a;
    a.SetMessagesArray(kDemoLines);
    QTimer::singleShot(0, [] {
        QDialog* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        click(button(*d, "btnNO"));
    });
    EXPECT_EQ(a.ShowByIndex(2), mrNo);
}

// The whole round through the real modal loop: a ticked box with the close box keeps nothing,
// a ticked box with "No" keeps "No".
TEST(MsgDialog, RealModalLoopKeepsTheTickedAnswer)
{
    TMsgArray a;
    a.SetMessagesArray(kDemoLines);
    int shown = 0;
    const auto answer = [&](const char* name) {
        QTimer::singleShot(0, [&shown, name] {
            QDialog* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ++shown;
            click(checkBox(*d));
            if (name)
                click(button(*d, name));
            else
                d->close();
        });
    };
    answer(nullptr);
    EXPECT_EQ(a.ShowByIndex(2), mrCancel);
    EXPECT_EQ(a.DontShowAgainText().Strings(2), "N");
    answer("btnNO");
    EXPECT_EQ(a.ShowByIndex(2), mrNo);
    EXPECT_EQ(shown, 2);
    // Not shown again; were it shown, this closes it, and the count tells.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&shown] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            ++shown;
            d->close();
        }
    });
    guard.start(0);
    EXPECT_EQ(a.ShowByIndex(2), mrNo);
    EXPECT_EQ(shown, 2);
}

} // namespace
