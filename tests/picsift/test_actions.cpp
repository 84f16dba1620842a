// Selecting a picture: the facts gathered, the details panel, the picture menu, the clipboard,
// and the help, about and goodbye windows.
#include "ViewFixture.h"

#include "FlatJpeg.h"
#include "Manifest.h"
#include "PhotoFixtures.h"

#include "About.h"
#include "Full.h"
#include "GoodBye.h"
#include "Help.h"
#include "PrintQtValues.h"
#include "app/CommandLine.h"
#include "pictures/JpegCodec.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace rtl;

namespace {

using Row = TManifestRow;

// Builds a regular expression from the prefix with its special characters escaped, so
// "jpeg/progressive" is matched as plain text, and then appends ".*" to accept anything after it.
// ManifestRowsIn does the matching against the manifest.
std::vector<Row> ManifestRows(const QString& folderPrefix)
{
    return ManifestRowsIn(QRegularExpression::escape(folderPrefix) + ".*");
}

// Clicks a cell as the user does (the picture menu opens), then closes the menu.
void select(TViewForm& f, int cell)
{
    f.AllImageClick(f.Cell(cell));
    // The menu is hidden at once so that a later selection or check does not find it still open.
    // Tests that check the menu itself click the cell with QTest instead.
    f.pumPicture->hide();
}

// Links every manifest bitmap outside bmp/bad into the sandbox, then walks every page and selects
// each cell that shows a picture. For each one it compares the gathered facts with the manifest's
// header fields. A header of 12, 40, 108 or 124 bytes is read; any other size gives the error box
// and leaves the earlier picture's width and height in place.
TEST(Actions, BitmapDetailsComeFromTheFileHeader)
{
    SKIP_WITHOUT_TESTDATA();
    Sandbox box;
    std::vector<Row> rows = ManifestRows("bmp/");
    ASSERT_FALSE(rows.empty());
    std::vector<Row> listed;
    for (const Row& r : rows) {
        if (r.f.value("folder") == "bmp/bad")
            continue;
        // The zero-padded number keeps name order equal to push order. For example, the eighth
        // kept row becomes "007.bmp", so listed[index] follows the cells page by page.
        const QString name = QString("%1.bmp").arg(listed.size(), 3, 10, QChar('0'));
        // These are symbolic links to the test data, so no bitmap is copied.
        ASSERT_TRUE(QFile::link(TestDataDir() + "/" + r.f.value("relpath"), box.file(name)));
        listed.push_back(r);
    }
    ViewFixture v(box);
    TViewForm& f = *v.form;
    // Changing the count refills the page; setPageSize waits until every cell is filled before any
    // hint is read.
    v.setPageSize(4);
    int checked = 0, unknown = 0;
    // The index runs across pages and also advances for refused cells, because each listed file
    // still takes a cell even when that cell shows nothing.
    size_t index = 0;
    for (;;) {
        // PicList.Shown is the number of cells on this page that hold files.
        for (int n = 1; n <= f.PicList.Shown; ++n, ++index) {
            if (f.Cell(n)->Hint().isEmpty())
                continue; // refused: its cell shows nothing
            const Row& r = listed[index];
            SCOPED_TRACE(r.f.value("relpath").toStdString());
            // Cleared for each picture so that the box checks below count only this selection.
            v.dialogs.boxes.clear();
            // A snapshot of the previous facts, so the test can show that an unreadable header
            // leaves the width and height unchanged.
            const TImageInfo before = f.ImageInfo;
            select(f, n);
            EXPECT_EQ(f.ImageInfo.FileName, f.Cell(n)->Hint());
            EXPECT_EQ(f.ImageInfo.Ext, ".bmp");
            EXPECT_EQ(f.ImageInfo.Size, r.num("file_size"));
            const int header = r.num("bmp_hdr_size");
            // These are the standard BMP info header sizes: OS/2 core (12), then 40, 108 and 124
            // for the later Windows headers.
            if (header == 12 || header == 40 || header == 108 || header == 124) {
                ++checked;
                EXPECT_TRUE(v.dialogs.boxes.empty());
                EXPECT_EQ(f.ImageInfo.Width, r.num("bmp_width"));
                EXPECT_EQ(f.ImageInfo.Height, r.num("bmp_height"));
                // For the 12-byte header, bit count, planes and resolution are expected to stay 0.
                // Monochrome is still checked against the manifest's bit count on the next lines.
                EXPECT_EQ(f.ImageInfo.BitCount, header == 12 ? 0 : r.num("bmp_bitcount"));
                EXPECT_EQ(f.ImageInfo.Planes, header == 12 ? 0 : r.num("bmp_planes"));
                EXPECT_EQ(f.ImageInfo.XPelsPerMeter, header == 12 ? 0 : r.num("bmp_xppm"));
                EXPECT_EQ(f.ImageInfo.Monochrome, r.num("bmp_bitcount") == 1);
                // Opens the details panel, which must show its bitmap part and not its JPEG part.
                f.mniDetailsClick();
                // For example, a BitCount of 8 must show as "8-bit".
                EXPECT_EQ(f.pnlDetail->edtDBitCount->text(), QString::number(f.ImageInfo.BitCount) + "-bit");
                EXPECT_EQ(f.pnlDetail->chkDMono->isChecked(), f.ImageInfo.Monochrome);
                EXPECT_TRUE(f.pnlDetail->pnlBitMap->isVisibleTo(&f));
                EXPECT_FALSE(f.pnlDetail->pnlJPeg->isVisibleTo(&f));
            } else {
                ++unknown;
                // Exactly one message box is expected for each unreadable header.
                ASSERT_EQ(v.dialogs.boxes.size(), 1u);
                EXPECT_EQ(v.dialogs.boxes[0].text, "Unkown Bitmap");
                EXPECT_EQ(v.dialogs.boxes[0].caption, "Error");
                EXPECT_EQ(f.ImageInfo.Width, before.Width);
                EXPECT_EQ(f.ImageInfo.Height, before.Height);
            }
        }
        // A disabled down button means the last page has been reached. Otherwise MoveClick pages
        // down, and settle waits for the new page's cells before the next pass.
        if (!f.btnDown->isEnabled())
            break;
        f.MoveClick(f.btnDown);
        v.settle();
    }
    // These are lower bounds, so the test fails if paging stops early and only a few headers get
    // checked.
    EXPECT_GT(checked, 20);
    EXPECT_GE(unknown, 2);
}

// The names sort as a, b, c, so cells 1 to 3 hold a baseline JPEG, a progressive JPEG from the
// test data, and an icon; cells 4 and 5 are empty.
TEST(Actions, JpegDetailsIconsAndEmptyCells)
{
    SKIP_WITHOUT_TESTDATA();
    Sandbox box;
    MakePicture(box, "a-base.jpg", 120, 80);
    QFile::copy(TestDataDir() + "/jpeg/progressive/"
            + ManifestRows("jpeg/progressive").front().f.value("relpath").section('/', -1),
        box.file("b-prog.jpeg"));
    MakePicture(box, "c-icon.ico", 32, 32);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    ASSERT_EQ(f.Cell(2)->Hint(), "b-prog.jpeg");

    select(f, 1);
    EXPECT_EQ(f.ImageInfo.Width, 120);
    EXPECT_EQ(f.ImageInfo.Height, 80);
    EXPECT_FALSE(f.ImageInfo.Progressive);
    f.mniDetailsClick();
    EXPECT_EQ(f.pnlDetail->edtDName->text(), "a-base.jpg");
    EXPECT_EQ(f.pnlDetail->edtDWidth->text(), "120");
    EXPECT_EQ(f.pnlDetail->edtDHeight->text(), "80");
    EXPECT_EQ(f.pnlDetail->edtDSize->text(), QString::number(QFileInfo(box.file("a-base.jpg")).size()));
    // The date is compared with DateToStr of the gathered date, so the check does not depend on
    // any one date format.
    EXPECT_EQ(f.pnlDetail->edtDDate->text(), DateToStr(f.ImageInfo.Date));
    EXPECT_FALSE(f.pnlDetail->edtDDate->text().isEmpty());
    EXPECT_TRUE(f.pnlDetail->pnlJPeg->isVisibleTo(&f));
    EXPECT_FALSE(f.pnlDetail->chkDPEncode->isChecked());

    select(f, 2); // ".jpeg" keeps its own extension and shows the same details
    EXPECT_EQ(f.ImageInfo.Ext, ".jpeg");
    EXPECT_TRUE(f.ImageInfo.Progressive);
    EXPECT_FALSE(f.pnlDetail->isVisibleTo(&f)); // a click on a cell hides the details
    f.mniDetailsClick();
    EXPECT_TRUE(f.pnlDetail->chkDPEncode->isChecked());
    // Kept so the icon's selection below can be shown to leave these values unchanged.
    const int w = f.ImageInfo.Width, h = f.ImageInfo.Height;

    select(f, 3); // an icon: size and date, but the width and height of the picture before
    EXPECT_EQ(f.ImageInfo.Ext, ".ico");
    EXPECT_EQ(f.ImageInfo.Width, w);
    EXPECT_EQ(f.ImageInfo.Height, h);
    // Neither print entry is enabled for an icon.
    EXPECT_FALSE(f.mniPrint->isEnabled());
    EXPECT_FALSE(f.mniPrintFullPage->isEnabled());
    f.mniDetailsClick();
    EXPECT_FALSE(f.pnlDetail->pnlJPeg->isVisibleTo(&f));
    EXPECT_FALSE(f.pnlDetail->pnlBitMap->isVisibleTo(&f));

    select(f, 5); // an empty cell: selected, the menu opens with the print items on
    EXPECT_EQ(f.PicList.Selected, 5);
    EXPECT_EQ(f.ImageInfo.FileName, "");
    EXPECT_TRUE(f.mniPrint->isEnabled());
    // The details of an empty cell show an empty name; btnDetailOKClick then closes the panel.
    f.mniDetailsClick();
    EXPECT_EQ(f.pnlDetail->edtDName->text(), "");
    f.btnDetailOKClick();
    EXPECT_FALSE(f.pnlDetail->isVisibleTo(&f));
    EXPECT_TRUE(v.dialogs.boxes.empty());
}

// 12000 x 9000 is 108 million pixels. The page must take it without an "Invalid Image" box, and
// the details must show its stored size.
TEST(Actions, APhotoAbove100MegapixelsShowsWithItsOwnSize)
{
    Sandbox box;
    WriteFlatJpeg(box.file("big.jpg"), {12000, 9000});
    ViewFixture v(box);
    TViewForm& f = *v.form;
    EXPECT_TRUE(v.dialogs.boxes.empty()); // not "Invalid Image : big.jpg"
    ASSERT_EQ(f.Cell(1)->Hint(), "big.jpg");
    select(f, 1);
    f.mniDetailsClick();
    EXPECT_EQ(f.pnlDetail->edtDWidth->text(), "12000");
    EXPECT_EQ(f.pnlDetail->edtDHeight->text(), "9000");
}

// EXIF orientation 6 means the stored 120 x 80 pixels are displayed turned a quarter, so the
// cell's picture is 80 x 120 while the details keep 120 x 80.
TEST(Actions, APhotoTakenSidewaysShowsUprightAndItsDetailsKeepTheStoredSize)
{
    Sandbox box;
    QImage stored(120, 80, QImage::Format_RGB32);
    stored.fill(Qt::darkGreen);
    box.write("phone.jpg", JpegWithMetadata(JpegEncode(stored, 90, false), ExifOrientationBlock(6, true), {}));
    ViewFixture v(box);
    TViewForm& f = *v.form;
    ASSERT_EQ(f.Cell(1)->Hint(), "phone.jpg");
    select(f, 1);
    EXPECT_EQ(f.Cell(1)->Picture().Width(), 80); // the fit rule sees the upright picture
    EXPECT_EQ(f.Cell(1)->Picture().Height(), 120);
    f.mniDetailsClick();
    EXPECT_EQ(f.pnlDetail->edtDWidth->text(), "120");
    EXPECT_EQ(f.pnlDetail->edtDHeight->text(), "80");
}

// 12000 x 12000 is 144 million pixels. The cell still shows a reduced copy, but the clipboard
// needs the full pixels, and that load is refused with a message naming the size.
TEST(Actions, FullPixelsAboveTheBudgetCannotBeLoadedAndSayWhy)
{
    Sandbox box;
    WriteFlatJpeg(box.file("huge.jpg"), {12000, 12000});
    ViewFixture v(box);
    TViewForm& f = *v.form;
    ASSERT_EQ(f.Cell(1)->Hint(), "huge.jpg"); // its cell shows a copy
    EXPECT_TRUE(v.dialogs.boxes.empty());
    select(f, 1);
    f.mniCopytoClipboardClick();
    ASSERT_EQ(v.dialogs.boxes.size(), 1u);
    EXPECT_THAT(v.dialogs.boxes[0].text.toStdString(),
        ::testing::StartsWith("Cannot load image : huge.jpg\nThe picture of 12000 x 12000 pixels"));
    EXPECT_EQ(v.dialogs.boxes[0].kind, TMsgDlgType::mtError);
}

TEST(Actions, AFileDeletedAfterItsPageWasBuiltIsAFailedRead)
{
    Sandbox box;
    MakePicture(box, "a.jpg", 120, 80);
    MakePicture(box, "b.jpg", 64, 48);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    // The window is shown and exposed so that QTest's mouse click reaches the cell as a real click
    // would.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    select(f, 1);
    // A's size is kept to show that the failed read of b.jpg leaves ImageInfo with a's facts.
    const qint64 sizeOfA = f.ImageInfo.Size;
    // The file is removed after the page was built, so cell 2 still holds its hint and the click
    // tries to read a missing file.
    ASSERT_TRUE(QFile::remove(box.file("b.jpg")));
    v.dialogs.boxes.clear();
    QTest::mouseClick(f.Cell(2), Qt::LeftButton);
    // The default error report, as for any file that cannot be read; no menu, so no details
    // of b.jpg with a's size.
    ASSERT_EQ(v.dialogs.boxes.size(), 1u);
    EXPECT_THAT(v.dialogs.boxes[0].text.toStdString(), ::testing::StartsWith("Cannot open file \""));
    EXPECT_THAT(v.dialogs.boxes[0].text.toStdString(), ::testing::EndsWith("b.jpg\". No such file or directory"));
    EXPECT_EQ(v.dialogs.boxes[0].kind, TMsgDlgType::mtError);
    EXPECT_FALSE(f.pumPicture->isVisible());
    EXPECT_EQ(f.ImageInfo.Size, sizeOfA);
}

TEST(Actions, AClickOpensThePictureMenuWithItsItemsAndTags)
{
    Sandbox box;
    MakePicture(box, "a.jpg", 40, 30);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.Cell(1), Qt::LeftButton);
    EXPECT_TRUE(f.pumPicture->isVisible());
    EXPECT_EQ(f.PicList.Selected, 1);
    QStringList captions;
    QList<int> tags;
    for (QAction* a : f.pumPicture->actions()) {
        captions << a->text();
        tags << a->property("Tag").toInt();
    }
    // The empty caption is the separator's text.
    EXPECT_EQ(captions,
        QStringList({"Show In Screen", "Show Full Size", "Details", "Print As Is", "Print Full Page",
            "Copy to Clipboard", "Save to File", "Copy to", "", "Exit"}));
    EXPECT_EQ(tags, QList<int>({1, 2, 3, 4, 5, 6, 7, 0, 0, 9}));
    f.mniExit->trigger(); // only closes the menu
    f.pumPicture->hide();
    // Neither the click nor Exit may open a message box or a modal window.
    EXPECT_TRUE(v.dialogs.boxes.empty());
    EXPECT_TRUE(v.dialogs.modalTitles.empty());
}

TEST(Actions, ABitmapShorterThanItsHeaderGoesToTheDefaultErrorReport)
{
    Sandbox box;
    // A valid OS/2 bitmap of one pixel: 14 + 12 header bytes, a 4-byte row: 30 bytes in all.
    QByteArray bmp("BM", 2);
    // Little-endian writers: le32(30) appends the bytes 1e 00 00 00, and le16(24) appends 18 00.
    auto le32 = [&bmp](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp.append(char(v >> (8 * i)));
    };
    auto le16 = [&bmp](quint16 v) {
        bmp.append(char(v));
        bmp.append(char(v >> 8));
    };
    le32(30);
    le16(0);
    le16(0);
    // 26 is the offset of the pixel data: 14 file-header bytes plus 12 info-header bytes.
    le32(26); // file header
    le32(12);
    le16(1);
    le16(1);
    le16(1);
    le16(24); // OS/2 info header: 1 x 1, 24 bit
    // Three bytes of colour plus one padding byte round the row up to a multiple of four.
    bmp.append("\x10\x20\xff\x00", 4); // one pixel and row padding
    box.write("tiny.bmp", bmp);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    // If the picture library refuses the bitmap, the cell has no hint and there is nothing to
    // click.
    if (f.Cell(1)->Hint().isEmpty())
        GTEST_SKIP() << "the picture library refuses this bitmap, so no cell shows it";
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    v.dialogs.boxes.clear();
    QTest::mouseClick(f.Cell(1), Qt::LeftButton);
    ASSERT_EQ(v.dialogs.boxes.size(), 1u);
    EXPECT_EQ(v.dialogs.boxes[0].text, "Stream read error");
    EXPECT_EQ(v.dialogs.boxes[0].kind, TMsgDlgType::mtError);
    EXPECT_FALSE(f.pumPicture->isVisible());
    EXPECT_EQ(f.ImageInfo.Size, 30); // the size and date were read before the header
}

TEST(Actions, ClipboardTakesTheFullSizePictureButNoIcon)
{
    Sandbox box;
    // The yellow diagonal drawn by MakePicture crosses x = 450 at about y = 350, so pixel (450,
    // 100) keeps the fill colour magenta.
    MakePicture(box, "a.bmp", 900, 700, Qt::magenta);
    MakePicture(box, "b.ico", 32, 32);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    select(f, 1);
    f.mniCopytoClipboardClick();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(900, 700));
    EXPECT_EQ(QColor(copied.pixel(450, 100)), QColor(Qt::magenta));
    select(f, 2);
    // Cell 2 is the icon, and copying it throws.
    EXPECT_THROW(f.mniCopytoClipboardClick(), Exception);
    // Cell 3 is empty, because only two files exist; copying it throws too.
    select(f, 3);
    EXPECT_THROW(f.mniCopytoClipboardClick(), Exception);
}

TEST(Actions, HelpAboutAndGoodbye)
{
    const QStringList help = THelpForm::HelpLines();
    EXPECT_EQ(help.first(), "");
    EXPECT_EQ(help[1], " Select a drive with the drive combo box.");
    EXPECT_EQ(help.last(), " are display on the image page.");
    EXPECT_EQ(help.count(""), 22); // the first line and one between each of 22 paragraphs
    EXPECT_TRUE(help.contains(" Veiw image in full the screen, if larger than the screen it is"));

    THelpForm h;
    EXPECT_EQ(h.windowTitle(), " Lumenfind Help");
    EXPECT_EQ(h.size(), QSize(395, 550));
    // The memo holds the help lines joined by newlines, including the empty ones.
    EXPECT_EQ(h.Memo1->toPlainText(), help.join('\n'));

    TAboutForm a;
    // FormActivate gives the short height; btnUser extends the window to show the agreement.
    a.FormActivate();
    EXPECT_EQ(a.height(), 265);
    a.btnUser->click();
    EXPECT_EQ(a.height(), 440);
    EXPECT_EQ(a.lblName->text(), "Lumenfind?");
    EXPECT_EQ(a.lblVersion->text(), "Version 1.10");
    // The label must match SuiteVersion, which is what --version prints.
    EXPECT_EQ(a.lblVersion->text(), "Version " + SuiteVersion()) << "as --version says";
    EXPECT_EQ(TAboutForm::AgreementLines().first(), "");
    EXPECT_EQ(TAboutForm::AgreementLines().last(), "");
    EXPECT_TRUE(TAboutForm::AgreementLines().contains(" of any kind, loss of data, loss of profits, business "));

    // Shown at once, and gone by itself after its time.
    QElapsedTimer t;
    t.start();
    QPointer<TGBForm> shown = TGBForm::ShowGoodbye(nullptr, 300);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    // The QPointer becomes null once the goodbye window has been deleted, so this waits for it to
    // go away by itself.
    WaitFor([&] { return shown.isNull(); });
    EXPECT_TRUE(shown.isNull());
    EXPECT_GE(t.elapsed(), 300);
    TGBForm gb;
    EXPECT_EQ(gb.size(), QSize(240, 79));
    EXPECT_EQ(gb.lblGB->text(), "Goodbye");
    // The mask cuts the window's shape: the corner pixel is outside it and the centre is inside.
    EXPECT_FALSE(gb.mask().isEmpty());
    EXPECT_FALSE(gb.mask().contains(QPoint(0, 0))); // rounded corners
    EXPECT_TRUE(gb.mask().contains(QPoint(120, 40)));
}

TEST(Actions, FullScreenFromTheMenuPutsThePointerBackOverTheWindow)
{
    Sandbox box;
    MakePicture(box, "a.jpg", 40, 30);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    QPoint pointer;
    // The hooks replace reading and moving the pointer, so the window's move lands in the local
    // variable.
    SetPointerHooks([&] { return pointer; }, [&](const QPoint& p) { pointer = p; });
    select(f, 1);
    // Escape closes the full-screen window as soon as it opens modally.
    v.dialogs.onModal([&](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    f.mniFullScreenClick(f.mniFullScreen);
    SetPointerHooks(nullptr, nullptr);
    ASSERT_EQ(v.dialogs.modalTitles.size(), 1u);
    const QRect frame = f.frameGeometry();
    // The pointer goes to the centre of the frame. For example, a frame at (100, 50) of 800 x 600
    // gives (500, 350).
    EXPECT_EQ(pointer, frame.topLeft() + QPoint(frame.width() / 2, frame.height() / 2));

    // Nothing selected: nothing opens.
    f.PicList.Selected = 0;
    f.mniFullScreenClick(f.mniFullScreen);
    // Still 1: no second modal window was opened.
    EXPECT_EQ(v.dialogs.modalTitles.size(), 1u);
}

} // namespace

namespace {

TEST(Actions, CopyToCopiesTheFileWhereverTheUserChooses)
{
    Sandbox box;
    const QString source = MakePicture(box, "holiday.jpg", 30, 20);
    const QString target = box.mkdir("copies");
    // An older file is already at the target, so the copy has to replace it.
    box.write("copies/taken.jpg", "older file");
    ViewFixture v(box);
    TViewForm& f = *v.form;
    select(f, 1);
    const QString before = QDir::currentPath();

    // Folder mode: the bare name is proposed; an existing file is replaced (the dialog asked).
    v.dialogs.onFileDialog([&](TFileDialogRequest& r) {
        QDir::setCurrent(target); // a dialog may move the current folder
        r.FileName = target + "/taken.jpg";
        return true;
    });
    f.mniCopytoClick();
    ASSERT_EQ(v.dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(v.dialogs.fileRequests[0].FileName, "holiday.jpg");
    EXPECT_EQ(v.dialogs.fileRequests[0].DefaultExt, ".jpg");
    EXPECT_TRUE(v.dialogs.fileRequests[0].OverwritePrompt);
    QFile copied(target + "/taken.jpg");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    QFile original(source);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), original.readAll());
    // Whatever folder the dialog moved to, the current folder is restored afterwards.
    EXPECT_EQ(QDir::currentPath(), before);

    // A copy that cannot be written says so and leaves nothing half done.
    v.dialogs.queueFileName(box.file("no/such/folder/x.jpg"));
    f.mniCopytoClick();
    ASSERT_EQ(v.dialogs.boxes.size(), 1u);
    EXPECT_EQ(v.dialogs.boxes[0].text,
        IncludeTrailingPathDelimiter(box.path()) + "holiday.jpg not saved.\nNo such file or directory");
    EXPECT_EQ(v.dialogs.boxes[0].kind, TMsgDlgType::mtError);

    // Cancelled: nothing happens.
    v.dialogs.queueFileCancel();
    f.mniCopytoClick();
    // Still one box: a cancelled dialog reports nothing.
    EXPECT_EQ(v.dialogs.boxes.size(), 1u);

    // Search mode: the found line is the source, its name without the path is proposed.
    f.btnSearchClick();
    f.pnlSearch->edtSearch->setText("holi");
    f.btnFSearchClick(f.pnlSearch->btnFSearch);
    WaitForSearch(f);
    select(f, 1);
    // In search mode the file name carries the full path of the found line.
    ASSERT_EQ(f.ImageInfo.FileName, IncludeTrailingPathDelimiter(box.path()) + "holiday.jpg");
    v.dialogs.queueFileName(target + "/found.jpg");
    f.mniCopytoClick();
    EXPECT_EQ(v.dialogs.fileRequests.back().FileName, "holiday.jpg");
    EXPECT_TRUE(QFile::exists(target + "/found.jpg"));
}

// The picture chosen as its own copy, by any path to it: refused with a message, and the file
// stays as it was, in folder and in search mode.
TEST(Actions, CopyToRefusesToCopyThePictureOntoItself)
{
    Sandbox box;
    const QString source = MakePicture(box, "holiday.jpg", 30, 20);
    box.mkdir("sub");
    // The hard link shares the source's inode, so it is the same file under another name.
    ASSERT_EQ(
        ::link(QFile::encodeName(source).constData(), QFile::encodeName(box.file("sub/hard.jpg")).constData()), 0);
    ASSERT_TRUE(QFile::link(source, box.file("sub/soft.jpg")));
    // A link to the sandbox folder itself, so sub/here/holiday.jpg reaches the source through a
    // linked folder.
    ASSERT_TRUE(QFile::link(box.path(), box.file("sub/here")));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Returns 0 if stat fails, so a vanished source shows up as a changed inode.
    const auto inode = [&source] {
        struct stat st { };
        return ::stat(QFile::encodeName(source).constData(), &st) == 0 ? st.st_ino : 0;
    };
    const ino_t before = inode();
    ViewFixture v(box);
    TViewForm& f = *v.form;
    // The folder's listing is taken before any copy, so the test can show that no temporary or
    // partial file is left behind.
    const QStringList entries = QDir(box.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    // Six spellings of the same file: the plain path, one with "./", one with "..", one through
    // the linked folder, the hard link and the symbolic link.
    const QString spellings[] = {source, box.file("./holiday.jpg"), box.file("sub/../holiday.jpg"),
        box.file("sub/here/holiday.jpg"), box.file("sub/hard.jpg"), box.file("sub/soft.jpg")};
    // The first pass runs in folder mode; the second enters search mode once and stays in it for
    // every spelling.
    for (bool search : {false, true}) {
        if (search) {
            f.btnSearchClick();
            f.pnlSearch->edtSearch->setText("holi");
            f.btnFSearchClick(f.pnlSearch->btnFSearch);
            WaitForSearch(f);
        }
        for (const QString& spelling : spellings) {
            SCOPED_TRACE((search ? "search " : "folder ") + spelling.toStdString());
            v.dialogs.boxes.clear();
            select(f, 1);
            v.dialogs.queueFileName(spelling);
            f.mniCopytoClick();
            ASSERT_EQ(v.dialogs.boxes.size(), 1u);
            EXPECT_EQ(v.dialogs.boxes[0].text,
                IncludeTrailingPathDelimiter(box.path())
                    + "holiday.jpg not saved.\nThe target is the source file itself.");
            EXPECT_EQ(v.dialogs.boxes[0].kind, TMsgDlgType::mtError);
            EXPECT_EQ(inode(), before);
            QFile now(source);
            ASSERT_TRUE(now.open(QIODevice::ReadOnly));
            EXPECT_EQ(now.readAll(), bytes);
            EXPECT_EQ(QDir(box.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries);
        }
    }
}

} // namespace

namespace {

// The slide show set-up panel: what the show runs over, and when it does not start.
TEST(SlideShowSetUp, ChoosesTheListAndTheSeconds)
{
    Sandbox box;
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        MakePicture(box, n, 16, 16);
    // This file sits only in a sub-folder, so the folder list has five pictures and only a search
    // over sub-folders finds it.
    MakePicture(box, "sub/cat-deep.jpg", 16, 16);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    select(f, 3); // the last picture selected: c.jpg

    struct Seen {
        int seconds, current, last;
        bool subfolders;
    };
    std::vector<Seen> shows;
    // Records the show's settings when its window opens modally, then stops its timer so that the
    // show does not advance.
    auto capture = [&](QDialog& d) {
        auto& full = static_cast<TFullForm&>(d);
        shows.push_back({full.SlideSeconds, full.CurrentIndex, full.LastIndex, full.IncludeSubfolders});
        full.ShowTimer->stop();
    };

    // Folder mode, box cleared: the file list, from the selected picture, 5 seconds.
    f.btnSlideClick();
    EXPECT_TRUE(f.pnlSlide->isVisibleTo(&f));
    EXPECT_EQ(f.pnlSlide->edtShowTime->text(), "5");
    EXPECT_TRUE(f.pnlSlide->chkSubs->isVisibleTo(&f));
    v.dialogs.onModal(capture);
    f.btnSOKClick(f.pnlSlide->btnSOK);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].seconds, 5);
    // Zero-based positions: 2 is c.jpg, the selected picture, and 4 is e.jpg, the last in the
    // list.
    EXPECT_EQ(shows[0].current, 2);
    EXPECT_EQ(shows[0].last, 4);
    EXPECT_FALSE(shows[0].subfolders);
    EXPECT_FALSE(f.pnlSlide->isVisibleTo(&f));

    // Typed below the arrows' range: taken as it is.
    f.btnSlideClick();
    f.pnlSlide->edtShowTime->setText("2");
    v.dialogs.onModal(capture);
    f.btnSOKClick(f.pnlSlide->btnSOK);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[1].seconds, 2);

    // Not a number: the conversion error, the panel stays, no show.
    f.btnSlideClick();
    f.pnlSlide->edtShowTime->setText("abc");
    // The panel's OK rethrows the conversion error and leaves the panel up.
    EXPECT_THROW(f.btnSOKClick(f.pnlSlide->btnSOK), EConvertError);
    EXPECT_TRUE(f.pnlSlide->isVisibleTo(&f));
    EXPECT_EQ(shows.size(), 2u);

    // With sub-folders: the search with its last settings, over the found list from its start.
    f.pnlSlide->edtShowTime->setText("3");
    f.pnlSearch->edtSearch->setText("cat");
    f.pnlSlide->chkSubs->setChecked(true);
    v.dialogs.onModal(capture);
    f.btnSOKClick(f.pnlSlide->btnSOK);
    // The search runs first, under "Searching for Images", which covers the panel's buttons.
    EXPECT_TRUE(f.pnlSlide->pnlWait->isVisibleTo(&f));
    // Pressing OK again, and Cancel, while the search runs leaves the panel up and starts no
    // second show; the count of three shows is checked below.
    f.btnSOKClick(f.pnlSlide->btnSOK);
    f.btnSOKClick(f.pnlSlide->btnSCancel);
    EXPECT_TRUE(f.pnlSlide->isVisibleTo(&f));
    WaitForSearch(f);
    EXPECT_FALSE(f.pnlSlide->pnlWait->isVisibleTo(&f));
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_TRUE(shows[2].subfolders);
    // The search found one picture, so the show both starts and ends at index 0.
    EXPECT_EQ(shows[2].current, 0);
    EXPECT_EQ(shows[2].last, 0);
    EXPECT_EQ(f.pnlSearch->lbxFileSearch->model()->index(0, 0).data().toString(),
        IncludeTrailingPathDelimiter(box.path()) + "sub/cat-deep.jpg");
    // After the show, the window is back in folder mode with the folder's five pictures.
    EXPECT_FALSE(f.InSearch);
    EXPECT_EQ(f.PicList.Total, 5); // the folder's catalogue again

    // With sub-folders and nothing to find: no show, and the message.
    f.btnSlideClick();
    f.pnlSearch->edtSearch->setText("zebra");
    f.pnlSlide->chkSubs->setChecked(true);
    f.btnSOKClick(f.pnlSlide->btnSOK);
    WaitForSearch(f);
    // No new show was started: the count is still 3.
    EXPECT_EQ(shows.size(), 3u);
    ASSERT_FALSE(v.dialogs.boxes.empty());
    EXPECT_EQ(v.dialogs.boxes.back().text, "No Images found for SlideShow.");
    EXPECT_FALSE(f.pnlSlide->isVisibleTo(&f));

    // In search mode the box is not offered.
    f.btnSearchClick();
    f.btnSlideClick();
    EXPECT_FALSE(f.pnlSlide->chkSubs->isVisibleTo(&f));
}

} // namespace
