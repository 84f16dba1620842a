// The main window's catalogue, pages and cells, driven through the real window offscreen.
#include "ViewFixture.h"

#include "PrintQtValues.h"
#include "app/RadioGroup.h"
#include "folders/DirectoryListBox.h"
#include "folders/FileListBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSemaphore>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <optional>

namespace {

// A click, and the page it asked for filled.
void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    if (const auto* form = qobject_cast<const TViewForm*>(w->window()))
        WaitForPage(*form);
}

TEST(ViewForm, StartsOnceWithNineCellsAndAllGraphics)
{
    Sandbox box;
    MakePicture(box, "b.jpg", 40, 30, Qt::red);
    MakePicture(box, "C.JPG", 40, 30, Qt::green);
    MakePicture(box, "a.jpeg", 40, 30, Qt::blue);
    box.write("d.emf", "not shown");
    box.write("E.wmf", "not shown");
    box.write("notes.txt", "not listed");
    box.write(".hidden.jpg", "not listed");
    box.write("broken.bmp", "BM but not a bitmap"); // loaded once: one message box
    ViewFixture v(box);
    TViewForm& f = *v.form;

    EXPECT_EQ(f.windowTitle(), " Lumenfind");
    EXPECT_EQ(f.size(), QSize(782, 549));
    EXPECT_EQ(f.PageSize, 9);
    EXPECT_EQ(f.rdgType->ItemIndex(), 0);
    EXPECT_EQ(f.FileListBox1->Mask(), "*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf");
    EXPECT_EQ(f.PicList.Total, 6);
    EXPECT_EQ(f.edtImageCount->text(), "6");
    EXPECT_EQ(f.edtCount->text(), "6");
    // Name order ignoring case; the metafiles' and the broken file's cells stay empty.
    EXPECT_EQ(v.hints(), QStringList({"a.jpeg", "b.jpg", "", "C.JPG", "", "", "", "", ""}));
    ASSERT_EQ(v.dialogs.boxes.size(), 1u);
    EXPECT_EQ(v.dialogs.boxes[0].text, "Invalid Image : broken.bmp");
    EXPECT_EQ(v.dialogs.boxes[0].caption, "Error");
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(f.Cell(n)->isVisibleTo(&f), n <= 9) << n;
    EXPECT_EQ(f.Cell(2)->Picture().Width(), 40);
    EXPECT_EQ(f.Cell(2)->Picture().Height(), 30);
    EXPECT_TRUE(f.Cell(3)->Picture().Empty());
    for (QToolButton* b : {f.btnFirst, f.btnUp, f.btnDown, f.btnLast})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(f.edtImageCount->accessibleName(), "Total Image Files");
    EXPECT_EQ(f.edtCount->accessibleName(), "Last");
    EXPECT_EQ(f.btnFirst->accessibleName(), "First Image");
}

TEST(ViewForm, NavigationButtonsAndKeysPageThroughTheCatalogue)
{
    Sandbox box;
    for (int i = 0; i < 20; ++i)
        MakePicture(box, QString("f%1.bmp").arg(i, 2, 10, QChar('0')), 4, 4);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    ASSERT_EQ(f.PicList.Total, 20);
    EXPECT_EQ(f.PicList.Next, 9);
    EXPECT_TRUE(f.btnDown->isEnabled());
    EXPECT_FALSE(f.btnUp->isEnabled());

    click(f.btnDown);
    EXPECT_EQ(f.PicList.Next, 18);
    click(f.btnDown);
    EXPECT_EQ(f.PicList.Next, 20);
    EXPECT_EQ(f.PicList.Shown, 2);
    EXPECT_EQ(f.edtCount->text(), "20");
    EXPECT_FALSE(f.btnDown->isEnabled());
    EXPECT_FALSE(f.btnLast->isEnabled());
    EXPECT_TRUE(f.btnUp->isEnabled());

    // Page Down at the end beeps though its button is disabled; the key reaches the window
    // from whichever control has the focus.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.rdgCount->Button(2)->setFocus();
    QTest::keyClick(f.rdgCount->Button(2), Qt::Key_PageDown);
    EXPECT_EQ(v.beeps, 1);
    EXPECT_EQ(f.PicList.Next, 20);

    QTest::keyClick(f.rdgCount->Button(2), Qt::Key_PageUp); // 20 - (9 + 2)
    v.settle();
    EXPECT_EQ(f.PicList.Next, 18);
    EXPECT_EQ(f.edtCount->text(), "18");
    click(f.btnUp); // 18 - (9 + 9)
    EXPECT_EQ(f.PicList.Next, 9);
    click(f.btnLast); // starts at 11
    EXPECT_EQ(f.PicList.Next, 20);
    EXPECT_EQ(v.hints().first(), "f11.bmp");
    click(f.btnFirst);
    EXPECT_EQ(f.PicList.Next, 9);
    EXPECT_EQ(v.hints().first(), "f00.bmp");
    click(f.btnUp); // disabled: nothing
    f.MoveClick(f.btnUp); // the rule itself beeps at the start
    EXPECT_EQ(v.beeps, 2);
    EXPECT_TRUE(v.dialogs.boxes.empty());
}

TEST(ViewForm, DoubleClickStartsThePageAtTheLine)
{
    Sandbox box;
    for (int i = 0; i < 12; ++i)
        MakePicture(box, QString("f%1.bmp").arg(i, 2, 10, QChar('0')), 4, 4);
    ViewFixture v(box);
    TViewForm& f = *v.form;

    // Page size 4: a double-click on index 3 shows 3..6; previous then starts at 0.
    v.setPageSize(1);
    ASSERT_EQ(f.PageSize, 4);
    f.FileListBox1->SetItemIndex(3); // the single click reloads from the first page
    EXPECT_EQ(f.PicList.Next, 4);
    f.FileListBox1DblClick(f.FileListBox1);
    v.settle();
    EXPECT_EQ(f.PicList.Next, 7);
    EXPECT_EQ(v.hints().first(), "f03.bmp");
    click(f.btnUp);
    EXPECT_EQ(f.PicList.Next, 4);
    EXPECT_EQ(v.hints().first(), "f00.bmp");

    // Page size 9: index 10 shows two lines; previous goes to 0 (12 is not above 16).
    v.setPageSize(2);
    f.FileListBox1->SetItemIndex(10);
    f.FileListBox1DblClick(f.FileListBox1);
    v.settle();
    EXPECT_EQ(f.PicList.Next, 12);
    EXPECT_EQ(f.PicList.Shown, 2);
    click(f.btnUp);
    EXPECT_EQ(v.hints().first(), "f00.bmp");
}

TEST(ViewForm, LastWithTwentyFiveCells)
{
    Sandbox box;
    for (int i = 0; i < 25; ++i)
        MakePicture(box, QString("f%1.bmp").arg(i, 2, 10, QChar('0')), 4, 4);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    v.setPageSize(4);
    ASSERT_EQ(f.PicList.Next, 25);
    f.MoveClick(f.btnLast); // everything fits: nothing, no sound
    EXPECT_EQ(v.beeps, 0);
    EXPECT_EQ(f.PicList.Next, 25);

    MakePicture(box, "f25.bmp", 4, 4);
    f.FileListBox1->Update(); // re-read: 26 lines
    ASSERT_EQ(f.PicList.Total, 26);
    f.MoveClick(f.btnLast);
    v.settle();
    EXPECT_EQ(v.hints().first(), "f01.bmp");
    EXPECT_EQ(v.hints().last(), "f25.bmp");
}

TEST(ViewForm, AnEmptyCatalogueShowsNothingAndOffersNoWayOn)
{
    Sandbox box;
    const QString empty = box.mkdir("empty");
    for (int i = 0; i < 12; ++i)
        MakePicture(box, QString("gone/p%1.jpg").arg(i, 2, 10, QChar('0')), 8, 8);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    auto expectEmpty = [&](const char* how) {
        EXPECT_EQ(f.PicList.Total, 0) << how;
        EXPECT_EQ(f.edtImageCount->text(), "0") << how;
        EXPECT_EQ(f.edtCount->text(), "0") << how; // "Last" never beyond "Total"
        EXPECT_EQ(v.hints(), QStringList(9, QString())) << how;
        for (QToolButton* b : {f.btnFirst, f.btnUp, f.btnDown, f.btnLast})
            EXPECT_FALSE(b->isEnabled()) << how << " " << b->objectName().toStdString();
    };
    auto secondPage = [&] {
        f.DirectoryListBox1->SetDirectory(box.file("gone"));
        f.MoveClick(f.btnDown);
        v.settle();
        ASSERT_EQ(f.edtCount->text(), "12");
        ASSERT_TRUE(f.btnFirst->isEnabled());
    };

    secondPage();
    f.DirectoryListBox1->SetDirectory(empty);
    expectEmpty("an empty folder");

    // The folder shown is deleted, then the file type changes: the list reads nothing.
    secondPage();
    ASSERT_TRUE(QDir(box.file("gone")).removeRecursively());
    v.setType(1);
    expectEmpty("the folder deleted");
    f.MoveClick(f.btnDown); // nothing to page through: a beep, no error
    f.MoveClick(f.btnFirst);
    expectEmpty("after paging");
    EXPECT_EQ(v.beeps, 1);
    EXPECT_TRUE(v.dialogs.boxes.empty());
}

TEST(ViewForm, FileTypeChoosesTheMask)
{
    Sandbox box;
    MakePicture(box, "a.jpg", 10, 10);
    MakePicture(box, "b.jpeg", 10, 10);
    MakePicture(box, "c.bmp", 10, 10);
    MakePicture(box, "d.ico", 16, 16);
    box.write("e.wmf", "x");
    ViewFixture v(box);
    const struct {
        int item;
        int total;
        const char* first;
    } rows[] = {{1, 2, "a.jpg"}, {2, 1, "c.bmp"}, {3, 1, "d.ico"}, {0, 5, "a.jpg"}};
    for (const auto& r : rows) {
        v.setType(r.item);
        EXPECT_EQ(v.form->PicList.Total, r.total) << r.item;
        EXPECT_EQ(v.hints().first(), r.first) << r.item;
    }
}

// The room a line edit gives its text: the style's contents rectangle less Qt's margin of 2
// pixels at each side and a pixel for the cursor, without which the text scrolls.
int textRoom(const QLineEdit* e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
    return e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - 2 * 2 - 1;
}

// The columns from the first to the last that hold ink (dark pixels), or -1 with none.
int inkWidth(const QImage& image)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? -1 : last - first + 1;
}

// What a person reads in a counter: the ink of its number as drawn in the box, against the
// same number drawn alone in the same font. A scrolled or clipped number shows less.
void expectReadsWhole(QLineEdit* e)
{
    SCOPED_TRACE(e->objectName().toStdString() + " " + e->text().toStdString());
    const QFontMetrics fm(e->font());
    EXPECT_LE(fm.horizontalAdvance(e->text()), textRoom(e));
    QImage alone(fm.horizontalAdvance(e->text()) + 20, e->height() * 2, QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter p(&alone);
    p.setFont(e->font());
    p.setPen(Qt::black);
    p.drawText(10, fm.ascent() + 2, e->text());
    p.end();
    // The frame is left out: only the inside of the box, where the text is.
    const QImage inBox = e->grab(e->rect().adjusted(2, 2, -2, -2)).toImage();
    EXPECT_EQ(inkWidth(inBox), inkWidth(alone));
}

TEST(ViewForm, CountersReadWholeUpToTheLargestCount)
{
    Sandbox box;
    MakePicture(box, "a.jpg", 40, 30);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QRect designedTotal(88, 92, 37, 16);
    const QRect designedLast(162, 92, 37, 16);
    const QFont designedFont = f.edtImageCount->font();
    ASSERT_EQ(f.edtImageCount->geometry(), designedTotal);
    ASSERT_EQ(f.edtCount->geometry(), designedLast);

    const struct {
        int total;
        int last;
        bool designed; // the designed places and font
    } rows[] = {
        {1, 1, true}, {9999, 9999, true}, {99999, 9, false}, {200000, 9, false}, {200000, 200000, false},
        {10000000, 10000000, false}, {2147483647, 2147483647, false}, {1, 1, true}, // and back
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.total) + " / " + std::to_string(r.last));
        f.ShowCount(f.edtImageCount, r.total);
        f.ShowCount(f.edtCount, r.last);
        EXPECT_EQ(f.edtImageCount->text(), QString::number(r.total));
        expectReadsWhole(f.edtImageCount);
        expectReadsWhole(f.edtCount);
        if (r.designed) {
            EXPECT_EQ(f.edtImageCount->geometry(), designedTotal);
            EXPECT_EQ(f.edtCount->geometry(), designedLast);
            EXPECT_EQ(f.lblLast->x(), 138);
            EXPECT_EQ(f.edtImageCount->font(), designedFont);
        }
        // The row in order, none covering another, all inside the panel.
        EXPECT_LT(f.lblTotImage->geometry().right(), f.edtImageCount->x());
        EXPECT_LT(f.edtImageCount->geometry().right(), f.lblLast->x());
        EXPECT_LT(f.lblLast->geometry().right(), f.edtCount->x());
        EXPECT_LT(f.edtCount->geometry().right(), f.pnlImageControl->width());
        EXPECT_EQ(f.edtCount->font(), f.edtImageCount->font());
        EXPECT_GE(f.edtImageCount->height(), designedTotal.height());
        if (r.total <= 10000000) {
            // Ten million still has the designed height of its digits, only narrower.
            EXPECT_EQ(QFontInfo(f.edtImageCount->font()).pixelSize(), QFontInfo(designedFont).pixelSize());
        }
    }
}

TEST(ViewForm, CellsFollowThePageSizeOnTheDesignedPanel)
{
    Sandbox box;
    ViewFixture v(box);
    TViewForm& f = *v.form;
    ASSERT_EQ(f.pnlImage->size(), QSize(572, 519));
    const struct {
        int item;
        QRect first;
        QRect last;
    } rows[] = {
        {1, {6, 6, 277, 250}, {289, 262, 277, 250}},
        {2, {6, 6, 183, 165}, {384, 348, 183, 165}},
        {3, {6, 6, 136, 122}, {432, 390, 136, 122}},
        {4, {6, 6, 107, 97}, {458, 418, 107, 97}},
    };
    for (const auto& r : rows) {
        v.setPageSize(r.item);
        EXPECT_EQ(f.Cell(1)->geometry(), r.first) << r.item;
        EXPECT_EQ(f.Cell(f.PageSize)->geometry(), r.last) << r.item;
    }
    EXPECT_EQ(f.DirectoryListBox1->height(), 259);
    EXPECT_EQ(f.pnlImageControl->y(), 282);
    EXPECT_EQ(f.FileListBox1->height(), 125);
    EXPECT_EQ(f.pnlSearch->height(), f.pnlFile->height());
}

TEST(ViewForm, StretchOnlyWhenThePictureCoversTheCell)
{
    Sandbox box;
    MakePicture(box, "1-icon.ico", 32, 32);
    MakePicture(box, "2-photo.bmp", 3000, 2000);
    MakePicture(box, "3-wide.bmp", 5000, 100);
    MakePicture(box, "4-exact.bmp", 183, 165);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    ASSERT_EQ(v.hints().mid(0, 4), QStringList({"1-icon.ico", "2-photo.bmp", "3-wide.bmp", "4-exact.bmp"}));
    EXPECT_FALSE(f.Cell(1)->Stretch());
    EXPECT_TRUE(f.Cell(1)->Center());
    EXPECT_TRUE(f.Cell(2)->Stretch());
    EXPECT_FALSE(f.Cell(3)->Stretch());
    EXPECT_TRUE(f.Cell(4)->Stretch());
    EXPECT_EQ(f.Cell(3)->Picture().Width(), 5000); // the natural size, not the display copy's
    EXPECT_EQ(f.Cell(2)->DestRect(), f.Cell(2)->rect());
    // Natural size, centred: cut evenly at both sides.
    EXPECT_EQ(f.Cell(3)->DestRect(), QRect((183 - 5000) / 2, (165 - 100) / 2, 5000, 100));
}

TEST(ViewForm, SingleCellFitsThePictureToThePanel)
{
    // Factor 0 (overflowing by 30 pixels or less) leaves alignment and stretch as they were:
    // here the fill-parent alignment that the single-cell layout gave Image1 while no picture
    // was selected (with stretch off), so the picture is drawn at natural size, centred.
    const struct {
        int w, h;
        bool client;
        bool stretch;
        QRect place;
    } rows[] = {
        {400, 300, true, false, {}},
        {800, 1000, false, true, {78, 0, 415, 519}},
        {500, 540, true, false, {}},
        {600, 549, true, false, {}},
    };
    for (const auto& r : rows) {
        Sandbox box;
        MakePicture(box, "only.bmp", r.w, r.h);
        ViewFixture v(box);
        TViewForm& f = *v.form;
        v.setPageSize(0);
        ASSERT_EQ(f.PageSize, 1);
        TImage* c = f.Cell(1);
        ASSERT_EQ(c->Hint(), "only.bmp");
        EXPECT_EQ(c->Align() == TAlign::alClient, r.client) << r.w << "x" << r.h;
        EXPECT_EQ(c->Stretch(), r.stretch) << r.w << "x" << r.h;
        if (r.client) {
            EXPECT_EQ(c->geometry(), f.pnlImage->rect());
        } else {
            EXPECT_EQ(c->geometry(), r.place) << r.w << "x" << r.h;
        }

        // Back to 25 cells: Image1 takes its grid place again.
        v.setPageSize(4);
        EXPECT_EQ(c->Align(), TAlign::alNone);
        EXPECT_EQ(c->geometry(), QRect(6, 6, 107, 97));
    }
}

TEST(ViewForm, LoadingIndicatorShowsWhileAJpegDecodes)
{
    Sandbox box;
    MakePicture(box, "a.jpg", 64, 48);
    MakePicture(box, "b.bmp", 64, 48);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    std::vector<bool> seen;
    // Watch the indicator through its own visibility changes during a page.
    struct Watcher : QObject {
        std::vector<bool>* seen;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::ShowToParent)
                seen->push_back(true);
            if (e->type() == QEvent::HideToParent)
                seen->push_back(false);
            return false;
        }
    } w;
    w.seen = &seen;
    f.btnStop->installEventFilter(&w);
    f.LoadDirectory();
    v.settle();
    EXPECT_EQ(seen, (std::vector<bool> {true, false})); // once, for the one JPEG
    EXPECT_FALSE(f.btnStop->isVisibleTo(&f));
    EXPECT_EQ(f.btnStop->text(), "Loading ");
}

TEST(ViewForm, AKeyWhileAPageFillsWaitsForTheEventLoopAndReplacesThePage)
{
    Sandbox box;
    for (int i = 0; i < 18; ++i)
        MakePicture(box, QString("p%1.jpg").arg(i, 2, 10, QChar('0')), 800, 600);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    // Every thread of the pool held, so a page's decodes wait in its queue.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    QSemaphore started, release;
    for (int i = 0; i < threads; ++i)
        pool->start([&] {
            started.release();
            release.acquire();
        });
    started.acquire(threads);
    // Page Down is pressed once the event loop runs again; then the pool goes on. A window
    // that handled events while it built the page would take the key inside LoadDirectory.
    bool inLoad = false;
    std::optional<bool> keyInLoad;
    std::shared_ptr<const TDecodeBatch> replaced;
    QTimer::singleShot(0, &f, [&] {
        keyInLoad = inLoad;
        replaced = f.PageDecodes();
        QTest::keyClick(&f, Qt::Key_PageDown);
    });
    QTimer::singleShot(0, &f, [&] { release.release(threads); });
    inLoad = true;
    f.LoadDirectory();
    inLoad = false;
    EXPECT_FALSE(keyInLoad.has_value()) << "no event is handled while the page is planned";
    EXPECT_TRUE(f.PageFilling());
    EXPECT_EQ(v.hints(), QStringList(9, QString())) << "the cells wait for their decodes";

    WaitFor([&] { return replaced && !f.PageFilling(); }, 20000);
    EXPECT_EQ(keyInLoad, std::optional<bool>(false));
    EXPECT_EQ(v.hints(),
        QStringList(
            {"p09.jpg", "p10.jpg", "p11.jpg", "p12.jpg", "p13.jpg", "p14.jpg", "p15.jpg", "p16.jpg", "p17.jpg"}));
    EXPECT_EQ(f.edtCount->text(), "18");
    EXPECT_FALSE(f.btnDown->isEnabled());
    EXPECT_TRUE(v.dialogs.boxes.empty());
    ASSERT_TRUE(replaced);
    pool->waitForDone();
    EXPECT_EQ(replaced->Abandoned(), 9); // none of the first page's decodes ran
    EXPECT_EQ(replaced->Finished(), 0);
    EXPECT_EQ(f.PageDecodes()->Finished(), 9);
}

TEST(ViewForm, NoDirectoryAndAVanishedFolder)
{
    Sandbox box;
    const QString sub = box.mkdir("gone");
    MakePicture(box, "gone/a.jpg", 10, 10);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    f.DirectoryListBox1->SetDirectory(sub);
    ASSERT_EQ(f.PicList.Total, 1);
    QDir(sub).removeRecursively();
    f.FileListBox1->Update(); // the folder has vanished: an empty catalogue, no crash
    EXPECT_EQ(f.PicList.Total, 0);
    EXPECT_TRUE(v.dialogs.boxes.empty());
}

} // namespace

namespace {

TEST(ViewForm, StartedInAFolderThatNoLongerExistsSaysNoDirectory)
{
    Sandbox box;
    const QString gone = box.mkdir("gone");
    CurrentDirGuard cwd;
    ASSERT_TRUE(QDir::setCurrent(gone));
    ASSERT_TRUE(QDir(gone).removeRecursively());
    DialogDouble dialogs;
    TViewForm f;
    if (!f.DirectoryListBox1->Directory().isEmpty())
        GTEST_SKIP() << "the folder list still names a current folder: "
                     << f.DirectoryListBox1->Directory().toStdString();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "No directory");
    EXPECT_EQ(dialogs.boxes[0].caption, "Information");
    EXPECT_EQ(f.PicList.Total, 0);
}

} // namespace
