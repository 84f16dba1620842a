// The save window, opened from the main window's "Save to File" entries over a folder the test
// makes, with the file dialog and message boxes answered by the double. Every written file is
// read back: bit depth from the bitmap header, progressive frame and quality from the JPEG
// markers, pixels by decoding it again.
#include "ViewFixture.h"

#include "../pictures/PictureTestUtil.h"
#include "FileAccessGuard.h"
#include "FullDisk.h"
#include "PictureFileFacts.h"
#include "PrintQtValues.h"
#include "Save.h"
#include "app/FileDialogs.h"
#include "pictures/Bitmap.h"
#include "pictures/JPEGImage.h"
#include "rtl/FileNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace rtl;

namespace {

// A click, and the page it asked for filled.
void click(QWidget* w)
{
    // Clicks the middle of the widget; only when its window is the main window does it then wait
    // for the page that click asked for, since the save window's buttons fill no page.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    if (const auto* form = qobject_cast<const TViewForm*>(w->window()))
        WaitForPage(*form);
}

// Picks a pixel format the way a user does with the keyboard (each step raises the change
// event, as a choice in the list does).
void choose(QComboBox* combo, int index)
{
    // Keys go to the focused widget, so the combo takes focus before any key is sent.
    combo->setFocus();
    // Home goes to index 0 from whatever the page opened at, so index presses of Down reach the
    // wanted item, each step raising the change event on the way.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    // A failed ASSERT here only leaves this helper; the calling test goes on with whatever the
    // combo shows.
    ASSERT_EQ(combo->currentIndex(), index);
}

void typeQuality(QLineEdit* edit, const QString& text)
{
    // Selecting everything and deleting it empties the field, so the typed text replaces the old
    // quality instead of joining it; an empty text leaves the field empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QImage Decoded(const QString& path)
{
    // Reads the file back through the program's own picture loader and returns its pixels as a
    // QImage.
    TPicture picture;
    picture.LoadFromFile(path);
    return picture.ToImage();
}

// The main window over the test's folder; opens the save window for a cell.
class Save : public ::testing::Test {
protected:
    // Called after the test makes its pictures, so the main window lists them when it opens.
    void start() { v = std::make_unique<ViewFixture>(box); }

    // Selects cell n as a click does, then runs "As Bitmap" or "As Jpeg"; drive plays the
    // user while the save window is open (it is closed afterwards if still open).
    void saveFrom(int cell, bool asJpeg, const std::function<void(TSaveForm&)>& drive)
    {
        // The selection is set and then loaded as a click on the cell does; the save window opens
        // for whatever is selected, and SelectImage also fills the main window's facts about it.
        v->form->PicList.Selected = cell;
        v->form->SelectImage();
        // Each save starts with no recorded boxes, so its checks count only its own messages.
        v->dialogs.boxes.clear();
        // The handler runs while the save window is shown modally; an ASSERT failing inside it
        // leaves only the lambda.
        v->dialogs.onModal([&](QDialog& d) {
            auto* form = qobject_cast<TSaveForm*>(&d);
            ASSERT_NE(form, nullptr);
            // Waits until the window is active so the keyboard and mouse events drive sends reach
            // it.
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
            drive(*form);
        });
        (asJpeg ? v->form->mniAsJpeg : v->form->mniAsBitmap)->trigger();
    }

    Sandbox box;
    Sandbox out; // where files are saved
    std::unique_ptr<ViewFixture> v;
};

TEST_F(Save, WindowLayoutNamesAndPages)
{
    MakePicture(box, "a.bmp", 50, 40);
    start();
    saveFrom(1, false, [](TSaveForm& f) {
        EXPECT_EQ(f.size(), QSize(662, 383));
        // The tab bar is hidden: the menu entry that opened the window picks the page, as the JPEG
        // tests find JpegTab current.
        EXPECT_FALSE(f.pgcImage->tabBar()->isVisible());
        EXPECT_EQ(f.pgcImage->geometry(), QRect(0, 0, 662, 383));
        EXPECT_EQ(f.pgcImage->tabText(0), "Save as Bitmap");
        EXPECT_EQ(f.pgcImage->tabText(1), " Save as Jpeg");
        EXPECT_EQ(f.pgcImage->currentWidget(), f.BitTab);
        EXPECT_EQ(f.imgBit->geometry(), QRect(0, 0, 370, 370));
        EXPECT_EQ(f.bvlBit->geometry(), QRect(381, 1, 162, 93));
        EXPECT_EQ(f.cbxBit->geometry().topLeft(), QPoint(461, 41));
        EXPECT_EQ(f.cbxBit->width(), 70);
        EXPECT_EQ(f.chkMono->pos(), QPoint(390, 71));
        EXPECT_EQ(f.chkMono->layoutDirection(), Qt::RightToLeft); // caption left of the box
        EXPECT_EQ(f.btnBSAccept->geometry(), QRect(556, 8, 86, 30));
        EXPECT_EQ(f.btnBSCancel->geometry(), QRect(556, 40, 86, 30));
        QStringList items;
        for (int i = 0; i < f.cbxBit->count(); ++i)
            items << f.cbxBit->itemText(i);
        // Nine formats from Device to Custom; the indexes choose() takes elsewhere in this file
        // count in this order, so 1 is 1-bit, 3 is 8-bit and 5 is 16-bit.
        EXPECT_EQ(items,
            QStringList({"Device", "1-bit", "4-bit", "8-bit", "15-bit", "16-bit", "24-bit", "32-bit", "Custom"}));
        EXPECT_EQ(f.lblBSProperties->text(), "Change Properties");
        EXPECT_TRUE(f.lblBSProperties->font().bold());
        EXPECT_EQ(f.lblBSProperties->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_EQ(f.btnBSAccept->text(), "&Save");
        EXPECT_EQ(f.btnBSCancel->text(), "&Return");

        EXPECT_EQ(f.BitTab->geometry(), QRect(0, 0, 662, 383));
        EXPECT_EQ(f.JpegTab->geometry(), QRect(0, 0, 662, 383));
        EXPECT_EQ(f.imgJPeg->geometry(), QRect(0, 0, 370, 383));
        EXPECT_EQ(f.bvlJpeg->geometry(), QRect(381, 1, 159, 104));
        EXPECT_EQ(f.edtCompress->geometry().topLeft(), QPoint(502, 42));
        EXPECT_EQ(f.edtCompress->width(), 31);
        EXPECT_EQ(f.chkPEncode->pos(), QPoint(393, 74));
        // The progressive box is left out of the tab order.
        EXPECT_FALSE(f.chkPEncode->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(f.btnJSAccept->geometry(), QRect(555, 8, 86, 30));
        EXPECT_EQ(f.btnJSCancel->geometry(), QRect(555, 40, 86, 30));

        // Every control has its designed name and a name a person reads.
        for (const char* name : {"pgcImage", "BitTab", "imgBit", "bvlBit", "lblBSProperties", "lblBSPF", "cbxBit",
                 "chkMono", "btnBSAccept", "btnBSCancel", "JpegTab", "imgJPeg", "bvlJpeg", "lblJSProperties", "lblComp",
                 "edtCompress", "chkPEncode", "btnJSAccept", "btnJSCancel"}) {
            // Looked up by object name, the name each control was designed with.
            auto* w = f.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
        }
        // The save dialog is a child of the window under its designed name.
        EXPECT_NE(f.findChild<TSaveDialog*>("SaveDialog1"), nullptr);
        EXPECT_EQ(f.cbxBit->accessibleName(), "Pixel Format");
        EXPECT_EQ(f.edtCompress->accessibleName(), "Compression Quality");
        EXPECT_EQ(f.btnJSAccept->accessibleName(), "Save");
        click(f.btnBSCancel);
    });
    EXPECT_EQ(v->dialogs.modalTitles, std::vector<QString>({"Save"})); // the designed caption until activated
    // Return asks for no file.
    EXPECT_TRUE(v->dialogs.fileRequests.empty());
}

TEST_F(Save, A24BitBitmapSourceAndTheMonochromeTie)
{
    MakePicture(box, "photo.bmp", 64, 48);
    start();
    // The window opens for the picture in cell 1, and its file name is what the save dialog
    // suggests from.
    ASSERT_EQ(v->form->Cell(1)->Hint(), "photo.bmp");
    const QString target = out.file("photo.bmp");
    // The double answers the next file dialog with this path, as if the user had typed it.
    v->dialogs.queueFileName(target);
    bool wasOpen = false;
    saveFrom(1, false, [&](TSaveForm& f) {
        EXPECT_EQ(f.windowTitle(), " Save image as Bitmap");
        EXPECT_EQ(f.pgcImage->currentWidget(), f.BitTab);
        // The page opens at the source's own depth, 24-bit for this picture.
        EXPECT_EQ(f.cbxBit->currentText(), "24-bit");
        EXPECT_FALSE(f.chkMono->isChecked());
        // 1-bit ticks the monochrome box and 8-bit clears it again; the tie works both ways.
        choose(f.cbxBit, 1);
        EXPECT_TRUE(f.chkMono->isChecked());
        choose(f.cbxBit, 3);
        EXPECT_FALSE(f.chkMono->isChecked());
        click(f.btnBSAccept);
        // Set from whether the window is hidden once Save has returned.
        wasOpen = !f.isVisible();
    });
    EXPECT_TRUE(wasOpen) << "the window closes after saving";
    EXPECT_TRUE(v->dialogs.boxes.empty());
    ASSERT_EQ(v->dialogs.fileRequests.size(), 1u);
    const TFileDialogRequest& asked = v->dialogs.fileRequests[0];
    // The suggestion is the stem alone; the extension comes from DefaultExt.
    EXPECT_EQ(asked.FileName, "photo");
    EXPECT_EQ(asked.DefaultExt, ".bmp");
    EXPECT_EQ(asked.Filter, GraphicFilter(TGraphicKind::gkBitmap));
    EXPECT_TRUE(asked.OverwritePrompt);
    const QByteArray written = ReadFileBytes(target);
    // The file has 8 bits a pixel, the last format chosen, not the source's 24.
    EXPECT_EQ(BmpBitCount(written), 8);
    const QImage back = Decoded(target);
    EXPECT_EQ(back.size(), QSize(64, 48));
    // Below 4 per channel on average: close enough for the colours an 8-bit palette keeps.
    EXPECT_LT(MeanDifference(back, QImage(box.file("photo.bmp"))), 4.0);
}

TEST_F(Save, EachUsablePixelFormatWritesItsBitDepth)
{
    // A test image saved as a bitmap, so every format's loss is measured against known pixels.
    const QImage source = MakeTestImage(40, 30);
    ASSERT_TRUE(source.save(box.file("grad.bmp"), "BMP"));
    start();
    struct Case {
        int index;
        int bits;
        double tolerance; // mean difference per channel to the source
    } cases[] = {{1, 1, 160}, {2, 4, 60}, {3, 8, 20}, {5, 16, 5}, {6, 24, 0.01}, {7, 32, 0.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        const QString target = out.file(QString("grad-%1.bmp").arg(c.bits));
        v->dialogs.queueFileName(target);
        saveFrom(1, false, [&](TSaveForm& f) {
            choose(f.cbxBit, c.index);
            // Monochrome follows the format: ticked for 1-bit alone.
            EXPECT_EQ(f.chkMono->isChecked(), c.bits == 1);
            click(f.btnBSAccept);
        });
        EXPECT_TRUE(v->dialogs.boxes.empty());
        // The bit count is read from the written bitmap header.
        EXPECT_EQ(BmpBitCount(ReadFileBytes(target)), c.bits);
        const QImage back = Decoded(target);
        ASSERT_EQ(back.size(), source.size());
        EXPECT_LT(MeanDifference(back, source), c.tolerance);
    }
}

TEST_F(Save, RefusedPixelFormatsKeepTheWindowOpenAndResetThePage)
{
    MakePicture(box, "a.bmp", 20, 20);
    start();
    // Device, 15-bit and Custom, the three indexes missing from the table above.
    for (int index : {0, 4, 8}) {
        SCOPED_TRACE(index);
        saveFrom(1, false, [&](TSaveForm& f) {
            choose(f.cbxBit, index);
            click(f.btnBSAccept);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.cbxBit->currentText(), "24-bit"); // set up again when the box closed
            click(f.btnBSCancel);
        });
        // One box for each refused format, because saveFrom clears them first.
        ASSERT_EQ(v->dialogs.boxes.size(), 1u);
        EXPECT_EQ(v->dialogs.boxes[0].text, "Cannot use that Pixel format.");
        EXPECT_EQ(v->dialogs.boxes[0].kind, TMsgDlgType::mtInformation);
        EXPECT_EQ(v->dialogs.boxes[0].caption, "Information");
    }
    EXPECT_TRUE(v->dialogs.fileRequests.empty());
    // Nothing reached the disk for any of them.
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST_F(Save, MonochromeOnlyWithOneBit)
{
    // A 1-bit source opens with "1-bit" and the box ticked.
    TBitmap mono;
    // A 1-bit bitmap; as the checks below show, it is cell 1 and plain.bmp cell 2.
    mono.SetImage(MakeTestImage(32, 16));
    mono.SetPixelFormat(TPixelFormat::pf1bit);
    mono.SaveToFile(box.file("mono.bmp"));
    MakePicture(box, "plain.bmp", 32, 16);
    start();
    saveFrom(1, false, [&](TSaveForm& f) {
        EXPECT_EQ(f.cbxBit->currentText(), "1-bit");
        EXPECT_TRUE(f.chkMono->isChecked());
        click(f.chkMono); // with 1-bit it may be cleared
        EXPECT_FALSE(f.chkMono->isChecked());
        click(f.btnBSCancel);
    });
    EXPECT_TRUE(v->dialogs.boxes.empty());

    // With another format ticking it is refused; the page returns to its initial state.
    saveFrom(2, false, [&](TSaveForm& f) {
        EXPECT_EQ(f.cbxBit->currentText(), "24-bit");
        // 8-bit, then the monochrome box: the box stays clear and the format goes back to 24-bit.
        choose(f.cbxBit, 3);
        click(f.chkMono);
        EXPECT_FALSE(f.chkMono->isChecked());
        EXPECT_EQ(f.cbxBit->currentText(), "24-bit");
        click(f.btnBSCancel);
    });
    ASSERT_EQ(v->dialogs.boxes.size(), 1u);
    EXPECT_EQ(v->dialogs.boxes[0].text, "Cannot be mono unless 1-bit selected");
    EXPECT_EQ(v->dialogs.boxes[0].kind, TMsgDlgType::mtInformation);

    // Saving with "1-bit" ticks the box again: a 1-bit file.
    v->dialogs.queueFileName(out.file("again.bmp"));
    saveFrom(1, false, [&](TSaveForm& f) {
        // The click clears the ticked box; saving at 1-bit still writes a 1-bit file.
        click(f.chkMono);
        click(f.btnBSAccept);
    });
    EXPECT_EQ(BmpBitCount(ReadFileBytes(out.file("again.bmp"))), 1);
}

TEST_F(Save, AJpegSourceAsBitmapIs24BitFullSizeAndSuggestsItsName)
{
    // An 8-bit bitmap selected first leaves its pixel format in the selection's facts; the JPEG
    // selected next does not change them, and the page still offers "24-bit".
    TBitmap eight;
    eight.SetImage(MakeTestImage(16, 16));
    eight.SetPixelFormat(TPixelFormat::pf8bit);
    // This bitmap is cell 1 and the JPEG cell 2, as the Hint check below confirms for the JPEG.
    eight.SaveToFile(box.file("a-eight.bmp"));
    const QImage photo = MakeTestImage(900, 700);
    // Saved at quality 95.
    ASSERT_TRUE(photo.save(box.file("holiday.jpeg"), "JPG", 95));
    start();
    ASSERT_EQ(v->form->Cell(2)->Hint(), "holiday.jpeg");
    v->form->PicList.Selected = 1;
    v->form->SelectImage();
    // Selecting the 8-bit bitmap leaves its pixel format in the main window's facts.
    ASSERT_EQ(v->form->ImageInfo.PixelFormat, TPixelFormat::pf8bit);

    const QString target = out.file("holiday.bmp");
    v->dialogs.queueFileName(target);
    saveFrom(2, false, [&](TSaveForm& f) {
        EXPECT_EQ(v->form->ImageInfo.PixelFormat, TPixelFormat::pf8bit);
        // The JPEG still offers 24-bit, though the facts say 8-bit.
        EXPECT_EQ(f.cbxBit->currentText(), "24-bit");
        EXPECT_FALSE(f.chkMono->isChecked());
        click(f.btnBSAccept);
    });
    ASSERT_EQ(v->dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(v->dialogs.fileRequests[0].FileName, "holiday");
    EXPECT_TRUE(v->dialogs.boxes.empty());
    EXPECT_EQ(BmpBitCount(ReadFileBytes(target)), 24);
    // Every pixel of the decoded picture, not the cell's small copy.
    TJPEGImage source;
    source.LoadFromFile(box.file("holiday.jpeg"));
    const QImage back = Decoded(target);
    ASSERT_EQ(back.size(), QSize(900, 700));
    // Compared with the full 900 × 700 decode of the JPEG, within 0.01 per channel: the bitmap
    // holds every decoded pixel.
    EXPECT_LT(MeanDifference(back, source.ToImage()), 0.01);
}

TEST_F(Save, SuggestedNames)
{
    MakePicture(box, "holiday.jpeg", 8, 8);
    MakePicture(box, "photo.2023.jpg", 8, 8);
    MakePicture(box, "Scan.BMP", 8, 8);
    start();
    struct Case {
        int cell;
        bool asJpeg;
        const char* suggested;
    } cases[] = {
        {1, false, "holiday"},
        {1, true, "holiday"},
        // A stem with a dot gets the extension, or the dialog would take ".2023" for one.
        {2, false, "photo.2023.bmp"},
        {2, true, "photo.2023.jpg"},
        {3, true, "Scan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suggested);
        v->dialogs.fileRequests.clear();
        // No file name is queued, so each dialog is cancelled and only its request is recorded.
        saveFrom(c.cell, c.asJpeg, [&](TSaveForm& f) { click(c.asJpeg ? f.btnJSAccept : f.btnBSAccept); });
        ASSERT_EQ(v->dialogs.fileRequests.size(), 1u);
        EXPECT_EQ(v->dialogs.fileRequests[0].FileName, c.suggested);
        // The default extension follows the entry chosen.
        EXPECT_EQ(v->dialogs.fileRequests[0].DefaultExt, c.asJpeg ? ".jpg" : ".bmp");
    }
    EXPECT_TRUE(QDir(out.path()).isEmpty()); // every dialog was cancelled
    EXPECT_TRUE(v->dialogs.boxes.empty());
}

TEST_F(Save, InvalidQualityIsRefusedAndTheFieldReturnsTo100)
{
    MakePicture(box, "a.jpg", 20, 20);
    start();
    // Zero, 101, text, nothing, a negative number and two numbers with a space: each is refused.
    for (const char* text : {"0", "101", "abc", "", "-5", "7 5"}) {
        SCOPED_TRACE(text);
        v->dialogs.boxes.clear();
        saveFrom(1, true, [&](TSaveForm& f) {
            typeQuality(f.edtCompress, text);
            click(f.btnJSAccept);
            EXPECT_TRUE(f.isVisible());
            // Besides the message, a refusal sets the quality back to 100 and clears the
            // progressive box.
            EXPECT_EQ(f.edtCompress->text(), "100");
            EXPECT_FALSE(f.chkPEncode->isChecked());
            click(f.btnJSCancel);
        });
        ASSERT_EQ(v->dialogs.boxes.size(), 1u);
        EXPECT_EQ(v->dialogs.boxes[0].text, "Invalid compression rate");
        EXPECT_EQ(v->dialogs.boxes[0].kind, TMsgDlgType::mtInformation);
    }
    EXPECT_TRUE(v->dialogs.fileRequests.empty());
}

TEST_F(Save, Quality75ProgressiveFromAJpeg)
{
    // A JPEG source at quality 95.
    ASSERT_TRUE(MakeTestImage(320, 240).save(box.file("a.jpg"), "JPG", 95));
    start();
    const QString target = out.file("a.jpg");
    v->dialogs.queueFileName(target);
    saveFrom(1, true, [&](TSaveForm& f) {
        EXPECT_EQ(f.windowTitle(), " Save image as JPeg");
        EXPECT_EQ(f.pgcImage->currentWidget(), f.JpegTab);
        EXPECT_EQ(f.edtCompress->text(), "100");
        EXPECT_FALSE(f.chkPEncode->isChecked());
        typeQuality(f.edtCompress, "75");
        // Ticking is allowed now that the quality is below 100.
        click(f.chkPEncode);
        EXPECT_TRUE(f.chkPEncode->isChecked());
        click(f.btnJSAccept);
    });
    EXPECT_TRUE(v->dialogs.boxes.empty());
    ASSERT_EQ(v->dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(v->dialogs.fileRequests[0].Filter, GraphicFilter(TGraphicKind::gkJPEG));
    // The JPEG filter lists *.jpeg as well.
    EXPECT_TRUE(v->dialogs.fileRequests[0].Filter.contains("*.jpeg"));
    const QByteArray written = ReadFileBytes(target);
    EXPECT_TRUE(JpegIsProgressive(written));
    // The quality is estimated from the written file's markers, within 1 of the 75 typed.
    EXPECT_NEAR(JpegQualityEstimate(written), 75, 1);
    const QImage back = Decoded(target);
    ASSERT_EQ(back.size(), QSize(320, 240));
    EXPECT_LT(MeanDifference(back, MakeTestImage(320, 240)), 8.0); // compressed twice
}

TEST_F(Save, Quality100KeepsAJpegsBytesAndGivesABitmapQuality90Baseline)
{
    ASSERT_TRUE(MakeTestImage(200, 150).save(box.file("a.jpg"), "JPG", 60));
    ASSERT_TRUE(MakeTestImage(200, 150).save(box.file("b.bmp"), "BMP"));
    start();
    v->dialogs.queueFileName(out.file("same.jpg"));
    // At quality 100 a JPEG source is written byte for byte as it was read, not compressed again.
    saveFrom(1, true, [&](TSaveForm& f) { click(f.btnJSAccept); });
    EXPECT_EQ(ReadFileBytes(out.file("same.jpg")), ReadFileBytes(box.file("a.jpg")));

    // Ticked while the quality reads 100: cleared, with a word why.
    v->dialogs.queueFileName(out.file("b.jpg"));
    saveFrom(2, true, [&](TSaveForm& f) {
        // Ticking at quality 100 is refused with a message, and the box stays clear.
        click(f.chkPEncode);
        EXPECT_FALSE(f.chkPEncode->isChecked());
        click(f.btnJSAccept);
    });
    ASSERT_EQ(v->dialogs.boxes.size(), 1u);
    EXPECT_EQ(v->dialogs.boxes[0].text, "Can only encode if quality less than 100");
    EXPECT_EQ(v->dialogs.boxes[0].kind, TMsgDlgType::mtInformation);
    QByteArray written = ReadFileBytes(out.file("b.jpg"));
    EXPECT_FALSE(JpegIsProgressive(written));
    // A bitmap saved at 100 becomes a baseline JPEG of about quality 90.
    EXPECT_NEAR(JpegQualityEstimate(written), 90, 1);

    // Ticked at 50, then the quality set back to 100: still never progressive.
    v->dialogs.queueFileName(out.file("c.jpg"));
    saveFrom(2, true, [&](TSaveForm& f) {
        typeQuality(f.edtCompress, "50");
        click(f.chkPEncode);
        // Setting 100 after ticking at 50 still gives a baseline file at quality 90.
        typeQuality(f.edtCompress, "100");
        click(f.btnJSAccept);
    });
    written = ReadFileBytes(out.file("c.jpg"));
    EXPECT_FALSE(JpegIsProgressive(written));
    EXPECT_NEAR(JpegQualityEstimate(written), 90, 1);
    EXPECT_LT(MeanDifference(Decoded(out.file("c.jpg")), MakeTestImage(200, 150)), 4.0);
}

TEST_F(Save, ReturnAndACancelledDialogWriteNothing)
{
    MakePicture(box, "a.bmp", 20, 20);
    start();
    saveFrom(1, false, [&](TSaveForm& f) {
        click(f.btnBSCancel);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(f.imgBit->Picture().Empty()); // closing lets the pictures go
    });
    saveFrom(1, true, [&](TSaveForm& f) {
        click(f.btnJSCancel);
        EXPECT_FALSE(f.isVisible());
    });
    saveFrom(1, true, [&](TSaveForm& f) {
        QTest::keyClick(&f, Qt::Key_Escape); // as Return
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(f.imgJPeg->Picture().Empty());
    });
    EXPECT_TRUE(v->dialogs.fileRequests.empty());
    // The next file dialog is cancelled.
    v->dialogs.queueFileCancel();
    saveFrom(1, true, [&](TSaveForm& f) {
        click(f.btnJSAccept);
        EXPECT_FALSE(f.isVisible()); // closed also when the dialog was cancelled
    });
    EXPECT_EQ(v->dialogs.fileRequests.size(), 1u);
    EXPECT_TRUE(v->dialogs.boxes.empty());
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST_F(Save, TheCurrentFolderIsKeptAndTheNextPageStillLoads)
{
    // Ten pictures p0 to p9, 12 to 21 pixels wide, so each is known by its width.
    for (int i = 0; i < 10; ++i)
        MakePicture(box, QString("p%1.bmp").arg(i), 12 + i, 10);
    start();
    // The folder the main window lists.
    const QString listed = QDir::currentPath();
    // The dialog wanders off to the folder it saves into, as some systems' dialogs do.
    v->dialogs.onFileDialog([&](TFileDialogRequest& r) {
        // The dialog moves the process's current folder and answers with the stem plus .bmp in the
        // out folder; returning true accepts it.
        QDir::setCurrent(out.path());
        r.FileName = out.file(r.FileName + ".bmp");
        return true;
    });
    saveFrom(1, false, [&](TSaveForm& f) { click(f.btnBSAccept); });
    // The current folder is back to the listed one after the save.
    EXPECT_EQ(QDir::currentPath(), listed);
    EXPECT_TRUE(QFileInfo::exists(out.file("p0.bmp")));
    EXPECT_TRUE(v->dialogs.boxes.empty());
    click(v->form->btnDown);
    // The next page starts at p9.bmp, 12 + 9 = 21 pixels wide, so paging still reads the listed
    // folder after the dialog moved away.
    EXPECT_EQ(v->form->Cell(1)->Hint(), "p9.bmp");
    EXPECT_EQ(v->form->Cell(1)->Picture().Width(), 21);
    EXPECT_TRUE(v->dialogs.boxes.empty());
}

TEST_F(Save, FailuresSayWhyAndLeaveTheExistingFileIntact)
{
    MakePicture(box, "a.bmp", 20, 20);
    MakePicture(box, "b.jpg", 20, 20);
    start();
    const QString locked = out.mkdir("locked");
    // An old file in the folder, kept to check that it is not replaced.
    const QString existing = out.write("locked/a.bmp", "the old file");
    // A folder named like a bitmap, so writing a file at that path fails.
    out.mkdir("folder.bmp");
    // 0555 takes write permission from everyone.
    ASSERT_EQ(chmod(locked.toLocal8Bit().constData(), 0555), 0);
    FileAccessGuard asUser; // root would write there anyway
    // AT_EACCESS checks with the effective user, as the save will run; if the folder is still
    // writable the failure cannot be produced.
    if (faccessat(AT_FDCWD, locked.toLocal8Bit().constData(), W_OK, AT_EACCESS) == 0)
        GTEST_SKIP() << "the folder stays writable for this process";

    struct Case {
        QString target;
        bool asJpeg;
        const char* reason; // part of the system's reason
    } cases[] = {
        {out.file("locked/a.bmp"), false, "Permission denied"},
        {out.file("locked/new.jpg"), true, "Permission denied"},
        {out.file("folder.bmp"), false, ""},
        {out.file("missing/a.bmp"), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        v->dialogs.boxes.clear();
        v->dialogs.queueFileName(c.target);
        saveFrom(c.asJpeg ? 2 : 1, c.asJpeg, [&](TSaveForm& f) {
            click(c.asJpeg ? f.btnJSAccept : f.btnBSAccept);
            // The window closes after a failed save as well.
            EXPECT_FALSE(f.isVisible());
        });
        ASSERT_EQ(v->dialogs.boxes.size(), 1u);
        const auto& b = v->dialogs.boxes[0];
        EXPECT_TRUE(b.text.startsWith("Cannot save - ")) << b.text.toStdString();
        // Something follows the prefix: the system's reason.
        EXPECT_GT(b.text.size(), QString("Cannot save - ").size());
        EXPECT_TRUE(b.text.contains(c.reason)) << b.text.toStdString();
        EXPECT_EQ(b.kind, TMsgDlgType::mtError);
        EXPECT_EQ(b.caption, "Error");
    }
    EXPECT_EQ(ReadFileBytes(existing), "the old file");
    // The folder holds only the old a.bmp, hidden entries included, so no partial or temporary
    // file was left.
    EXPECT_EQ(QDir(locked).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList({"a.bmp"}));
    EXPECT_TRUE(QFileInfo(out.file("folder.bmp")).isDir());
    // Write access comes back once the checks are done.
    chmod(locked.toLocal8Bit().constData(), 0755);
}

// A full disk fails the write (or only its last flush): the old file stays, the user reads why.
TEST_F(Save, AFullDiskKeepsTheOldFileAndSaysSo)
{
    MakePicture(box, "a.bmp", 20, 20);
    MakePicture(box, "b.jpg", 20, 20);
    start();
    const QString disk = out.mkdir("disk");
    // A 64 KiB disk in the disk folder.
    FullDisk full(disk, 64 * 1024);
    out.write("disk/old.bmp", "the old bitmap");
    out.write("disk/old.jpg", "the old jpeg");
    if (full.Mounted())
        full.Fill(); // else each write fails by injection below
    for (const bool asJpeg : {false, true}) {
        SCOPED_TRACE(asJpeg ? "jpeg" : "bitmap");
        const QString target = disk + (asJpeg ? "/old.jpg" : "/old.bmp");
        if (!full.Mounted())
            TReplacingFile::FailWritesAfterForTesting(100, ENOSPC);
        v->dialogs.boxes.clear();
        v->dialogs.queueFileName(target);
        saveFrom(asJpeg ? 2 : 1, asJpeg, [&](TSaveForm& f) { click(asJpeg ? f.btnJSAccept : f.btnBSAccept); });
        TReplacingFile::FailWritesAfterForTesting(0, 0);
        ASSERT_EQ(v->dialogs.boxes.size(), 1u);
        EXPECT_TRUE(v->dialogs.boxes[0].text.startsWith("Cannot save - ")) << v->dialogs.boxes[0].text.toStdString();
        // The message ends with the system's text for ENOSPC.
        EXPECT_TRUE(v->dialogs.boxes[0].text.endsWith("No space left on device"))
            << v->dialogs.boxes[0].text.toStdString();
        // The old file's bytes are unchanged.
        EXPECT_EQ(ReadFileBytes(target), asJpeg ? "the old jpeg" : "the old bitmap");
    }
}

TEST_F(Save, IconsAreRefusedAndAnEmptyCellHasNothingToSave)
{
    MakePicture(box, "a.ico", 16, 16);
    start();
    v->form->PicList.Selected = 1;
    v->form->SelectImage();
    // Both entries refuse an icon before any window opens, so no modal title is recorded.
    for (QAction* entry : {v->form->mniAsBitmap, v->form->mniAsJpeg}) {
        v->dialogs.boxes.clear();
        entry->trigger();
        ASSERT_EQ(v->dialogs.boxes.size(), 1u);
        EXPECT_EQ(v->dialogs.boxes[0].text, "Cannot save icon.");
        EXPECT_EQ(v->dialogs.boxes[0].kind, TMsgDlgType::mtInformation);
    }
    EXPECT_TRUE(v->dialogs.modalTitles.empty());

    // Cell 2 shows nothing: no file is written, and the user is told.
    v->dialogs.queueFileName(out.file("nothing.bmp"));
    // Only one picture exists, so cell 2 shows nothing.
    saveFrom(2, false, [&](TSaveForm& f) {
        EXPECT_TRUE(f.imgBit->Picture().Empty());
        click(f.btnBSAccept);
    });
    ASSERT_EQ(v->dialogs.boxes.size(), 1u);
    EXPECT_EQ(v->dialogs.boxes[0].text, "Cannot save - There is no picture to save");
    EXPECT_FALSE(QFileInfo::exists(out.file("nothing.bmp")));
}

TEST_F(Save, PreviewStretchesOnlyWhatCoversTheControl)
{
    // Bitmap preview 370 × 370, JPEG preview 370 × 383: a picture is stretched only when it
    // reaches that size both ways; 370 × 370 and 400 × 383 just reach it, 600 × 369 and 400 × 380
    // fall one and three pixels short.
    struct Case {
        const char* name;
        QSize size;
        bool asJpeg;
        bool stretched;
    } cases[] = {
        {"a-tall.bmp", {300, 2000}, false, false}, // narrower than 370: own size, centred
        {"b-large.bmp", {800, 600}, false, true},
        {"c-exact.bmp", {370, 370}, false, true},
        {"d-short.bmp", {600, 369}, false, false},
        {"e-page.jpg", {400, 380}, true, false}, // the JPEG preview is the page's height, 383
        {"f-page.jpg", {400, 383}, true, true},
    };
    // The letter prefixes put the files in table order, which the cell counter below follows.
    for (const Case& c : cases)
        MakePicture(box, c.name, c.size.width(), c.size.height());
    start();
    int cell = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveFrom(cell++, c.asJpeg, [&](TSaveForm& f) {
            TImage* preview = c.asJpeg ? f.imgJPeg : f.imgBit;
            EXPECT_EQ(preview->Picture().Width(), c.size.width());
            EXPECT_EQ(preview->Picture().Height(), c.size.height());
            EXPECT_EQ(preview->Stretch(), c.stretched);
            EXPECT_TRUE(preview->Center());
            const QRect shown = preview->DestRect();
            if (c.stretched) {
                EXPECT_EQ(shown, preview->rect());
            } else {
                // Unstretched, the picture sits at its own size with integer-halved offsets: 300 ×
                // 2000 in 370 × 370 starts at (35, -815).
                EXPECT_EQ(shown,
                    QRect(QPoint((preview->width() - c.size.width()) / 2, (preview->height() - c.size.height()) / 2),
                        c.size));
            }
            // The copy drawn is sharp: every pixel where shown at its own size.
            const QImage copy = preview->Picture().DisplayImage();
            // Unstretched, the drawn copy keeps every source pixel; stretched, it is at least as
            // wide as the control.
            if (!c.stretched)
                EXPECT_EQ(copy.size(), c.size);
            else
                EXPECT_GE(copy.width(), preview->width());
            click(c.asJpeg ? f.btnJSCancel : f.btnBSCancel);
        });
    }
}

} // namespace
