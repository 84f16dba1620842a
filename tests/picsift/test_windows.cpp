// picsift's panels and small windows as a user meets them: the slide show panel's keys, the
// folder list after a folder is refused, the page size chosen through the accessibility bus, the
// hints' timing, the help text, the goodbye's face and the printer panel's caption.
#include "FileAccessGuard.h"
#include "PrintFixture.h"
#include "ViewFixture.h"
#include "rtl/FileNames.h"

#include "Fonts.h"
#include "Full.h"
#include "GoodBye.h"
#include "Help.h"
#include "PrintQtValues.h"
#include "app/Application.h"
#include "folders/DirectoryListBox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

using namespace rtl;

namespace {

// A main window shown and active, so keys reach the control with the focus.
struct ShownView {
    explicit ShownView(const Sandbox& box)
        : v(box)
        , f(*v.form)
    {
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    ViewFixture v;
    TViewForm& f;
};

TEST(SlidePanelKeys, ReturnPressesOKAndEscapeCancelWhereverTheFocusIs)
{
    Sandbox box;
    for (const char* n : {"a.jpg", "b.jpg"})
        MakePicture(box, n, 16, 16);
    box.mkdir("sub");
    ShownView s(box);
    TViewForm& f = s.f;
    int shows = 0;
    const QString folder = f.DirectoryListBox1->Directory();

    QWidget* const targets[] = {f.pnlSlide->btnSOK, f.pnlSlide->edtShowTime, f.pnlSlide->chkSubs, f.rdgCount->Button(2),
        f.FileListBox1, f.DirectoryListBox1};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->objectName().toStdString());
        f.activateWindow(); // back from the full-screen window
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.btnSlideClick();
        target->setFocus();
        ASSERT_TRUE(target->hasFocus());
        s.v.dialogs.onModal([&](QDialog& d) {
            ++shows;
            static_cast<TFullForm&>(d).ShowTimer->stop();
        });
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(shows, 1);
        EXPECT_FALSE(f.pnlSlide->isVisibleTo(&f));
        shows = 0;

        f.btnSlideClick();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(f.pnlSlide->isVisibleTo(&f));
        EXPECT_EQ(shows, 0);
        s.v.dialogs.handlers.clear();
    }
    // The keys went to the panel, not to the controls: no folder was entered, no line chosen.
    EXPECT_EQ(f.DirectoryListBox1->Directory(), folder);
    EXPECT_TRUE(s.v.dialogs.boxes.empty());

    // The focused Cancel button takes Return for itself, as a focused button does.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.btnSlideClick();
    f.pnlSlide->btnSCancel->setFocus();
    QTest::keyClick(f.pnlSlide->btnSCancel, Qt::Key_Enter);
    EXPECT_FALSE(f.pnlSlide->isVisibleTo(&f));
    EXPECT_EQ(shows, 0);

    // With the panel closed the keys are the controls' own again: Return enters a folder.
    const int sub = f.DirectoryListBox1->count() - 1;
    ASSERT_EQ(f.DirectoryListBox1->item(sub)->text(), "sub");
    f.DirectoryListBox1->setCurrentRow(sub);
    f.DirectoryListBox1->setFocus();
    QTest::keyClick(f.DirectoryListBox1, Qt::Key_Return);
    EXPECT_EQ(f.DirectoryListBox1->Directory(), folder + "/sub");
    EXPECT_EQ(shows, 0);
}

TEST(SlidePanelKeys, ReturnInAnEmptyFolderReportsNoImages)
{
    Sandbox box;
    ShownView s(box);
    s.f.btnSlideClick();
    s.f.pnlSlide->edtShowTime->setFocus();
    QTest::keyClick(s.f.pnlSlide->edtShowTime, Qt::Key_Return);
    ASSERT_EQ(s.v.dialogs.boxes.size(), 1u);
    EXPECT_EQ(s.v.dialogs.boxes[0].text, "No Images found for SlideShow.");
    EXPECT_FALSE(s.f.pnlSlide->isVisibleTo(&s.f));
}

TEST(FolderList, ARefusedFolderLeavesTheHighlightOnTheCurrentFolder)
{
    Sandbox box;
    MakePicture(box, "a.jpg", 16, 16);
    box.mkdir("locked");
    MakePicture(box, "locked/inside.jpg", 16, 16);
    const QByteArray locked = EncodeFileName(box.file("locked"));
    ASSERT_EQ(::chmod(locked.constData(), 0), 0);
    struct Unlock {
        QByteArray path;
        ~Unlock() { ::chmod(path.constData(), 0700); }
    } unlock {locked};
    FileAccessGuard noOverride;
    if (DIR* d = ::opendir(locked.constData())) {
        ::closedir(d);
        GTEST_SKIP() << "this user enters folders whatever their mode";
    }

    ShownView s(box);
    TDirectoryListBox* folders = s.f.DirectoryListBox1;
    const QString folder = folders->Directory();
    const int current = folders->CurrentFolderIndex();
    const int refused = folders->count() - 1;
    ASSERT_EQ(folders->item(refused)->text(), "locked");

    struct Way {
        const char* name;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"double-click",
            [&] {
                const QPoint at = folders->visualItemRect(folders->item(refused)).center();
                QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
            }},
        {"Return",
            [&] {
                folders->setCurrentRow(refused);
                folders->setFocus();
                QTest::keyClick(folders, Qt::Key_Return);
            }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        s.v.dialogs.boxes.clear();
        way.open();
        ASSERT_EQ(s.v.dialogs.boxes.size(), 1u);
        EXPECT_EQ(s.v.dialogs.boxes[0].text, "Cannot open the folder " + box.file("locked") + ": Permission denied");
        // The highlight is back on the folder whose files the list shows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return folders->currentRow() == current; }, 2000));
        EXPECT_TRUE(folders->item(current)->isSelected());
        EXPECT_FALSE(folders->item(refused)->isSelected());
        EXPECT_EQ(folders->Directory(), folder);
        EXPECT_EQ(s.f.FileListBox1->Items(), QStringList {"a.jpg"});
    }
}

TEST(PageSize, ChosenThroughTheAccessibilityBus)
{
    Sandbox box;
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        MakePicture(box, n, 16, 16);
    ShownView s(box);
    QAccessibleInterface* four = QAccessible::queryAccessibleInterface(s.f.rdgCount->Button(1));
    ASSERT_NE(four, nullptr);
    ASSERT_EQ(four->text(QAccessible::Name), "4");
    four->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    WaitForPage(s.f);
    EXPECT_EQ(s.f.rdgCount->ItemIndex(), 1);
    EXPECT_EQ(s.f.PageSize, 4);
    EXPECT_EQ(s.f.edtCount->text(), "4");
    EXPECT_TRUE(s.f.Cell(4)->isVisibleTo(&s.f));
    EXPECT_FALSE(s.f.Cell(5)->isVisibleTo(&s.f));
}

TEST(Hints, TheMainWindowSetsTheApplicationsTiming)
{
    Sandbox box;
    ViewFixture v(box);
    EXPECT_EQ(Application()->HintPause(), 400);
    EXPECT_EQ(Application()->HintHidePause(), 5000);
    EXPECT_EQ(v.form->btnFirst->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, v.form->btnFirst), 400);
    Application()->SetHintPause(0);
    Application()->SetHintHidePause(0);
}

TEST(HelpWindow, LinesWrapAtTheEdgeUnderAVerticalBarOnly)
{
    THelpForm h;
    h.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));
    QPlainTextEdit* memo = h.Memo1;
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
    EXPECT_GT(memo->verticalScrollBar()->maximum(), 0); // more text than the window shows
    // The widest line is wider than the memo: it takes two lines on the screen.
    const QStringList lines = THelpForm::HelpLines();
    const QFontMetrics metrics(memo->font());
    int widest = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (metrics.horizontalAdvance(lines[i]) > metrics.horizontalAdvance(lines[widest]))
            widest = i;
    const qreal room = memo->viewport()->width() - 2 * memo->document()->documentMargin();
    ASSERT_GT(metrics.horizontalAdvance(lines[widest]), room);
    const QTextBlock block = memo->document()->findBlockByNumber(widest);
    ASSERT_EQ(block.text(), lines[widest]);
    EXPECT_GE(block.layout()->lineCount(), 2);
    EXPECT_EQ(memo->toPlainText(), lines.join('\n')); // wrapping adds no line to the text
}

TEST(GoodbyeWindow, TheHeaviestSansFaceFillsTheWindow)
{
    TGBForm gb;
    const QFont font = gb.lblGB->font();
    const QFontInfo shown(font);
    // A face that is installed, not a name left to the font configuration to replace.
    EXPECT_TRUE(shown.exactMatch()) << font.family().toStdString();
    EXPECT_EQ(shown.pixelSize(), 37);
    // No installed sans face is heavier than the one shown.
    const QStringList sans = SansSerifFamilies();
    ASSERT_FALSE(sans.isEmpty());
    EXPECT_TRUE(sans.contains(font.family())) << font.family().toStdString();
    for (const QString& family : sans)
        for (const QString& style : QFontDatabase::styles(family))
            EXPECT_LE(QFontDatabase::weight(family, style), shown.weight())
                << family.toStdString() << " " << style.toStdString();
    EXPECT_GE(shown.weight(), int(QFont::Bold));
    // As designed, the word spans most of the window: Arial Black's "Goodbye" at 37 pixels is
    // about three quarters of its 240. Of equally heavy faces, the one that fills it most.
    const int width = QFontMetrics(font).horizontalAdvance(gb.lblGB->text());
    EXPECT_GE(width, 240 * 6 / 10) << width;
    EXPECT_LE(width, 240 - 8) << width;
    for (const QFont& other : HeaviestSansFonts(37)) {
        const int w = QFontMetrics(other).horizontalAdvance(gb.lblGB->text());
        EXPECT_TRUE(w <= width || w > 240 - 8) << other.family().toStdString() << " " << w;
    }
}

TEST(PrinterPanel, ItsCaptionIsLightOnTheBlackWindow)
{
    Sandbox box;
    Sandbox out;
    MakePicture(box, "a.bmp", 40, 30);
    PdfPrinters printers({PdfPrinter("Office", out.file("office.pdf"))});
    ViewFixture v(box);
    for (bool fit : {true, false}) {
        TFullForm full(v.form->Catalogue(), v.form->CellPictures());
        full.ScreenWidth = 1024;
        full.ScreenHeight = 768;
        full.CurrentIndex = 0;
        full.LastIndex = 0;
        full.PrintMode = true;
        full.FitToPage = fit;
        SetPointerHooks([] { return QPoint(); }, [](const QPoint&) {});
        full.FormActivate();
        SetPointerHooks(nullptr, nullptr);
        EXPECT_EQ(full.lblPrint->text(), fit ? "Print to fit in page" : "Print As Is");

        // Drawn as it stands in the panel: over the panel's black.
        const QImage shot = full.pnlPrinter->grab(full.lblPrint->geometry()).toImage();
        int light = 0;
        int dark = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const int grey = qGray(shot.pixel(x, y));
                light += grey >= 200;
                dark += grey <= 40;
            }
        EXPECT_GT(light, 40) << "text pixels";
        EXPECT_GT(dark, shot.width() * shot.height() / 2) << "background pixels";
    }
}

} // namespace
