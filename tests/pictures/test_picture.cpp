// The picture: loading by extension, the errors callers tell apart, progress stages, and a
// picture that holds only a display copy.
#include "PictureTestUtil.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "pictures/Bitmap.h"
#include "pictures/JPEGImage.h"
#include "pictures/Picture.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

using namespace rtl;

namespace {

using Stages = std::vector<TProgressStage>;

// Loads path into a new picture and returns each stage its OnProgress handler reported, in the
// order reported. The int passed with each stage is ignored. An exception from LoadFromFile passes
// through to the caller.
Stages StagesOfLoading(const QString& path)
{
    Stages stages;
    TPicture picture;
    picture.OnProgress = [&](TProgressStage stage, int) { stages.push_back(stage); };
    picture.LoadFromFile(path);
    return stages;
}

TEST(Picture, ChoosesTheGraphicByExtensionInAnyCase)
{
    SKIP_WITHOUT_TESTDATA();
    Sandbox box;
    // Both JPEG cases use the same encoded bytes, so a.jpg and b.JPEG differ only in the extension
    // and its letter case.
    const QByteArray jpeg = JpegEncode(MakeTestImage(30, 20), 90, false);
    TBitmap bitmap;
    // The bitmap case gets its bytes from TBitmap::SaveToData, so the loader reads a file made by
    // the library's own bitmap writer.
    bitmap.SetImage(MakeTestImage(30, 20));
    const struct {
        QString name;
        QByteArray data;
        TGraphicKind kind;
    } cases[] = {
        {"a.jpg", jpeg, TGraphicKind::gkJPEG},
        {"b.JPEG", jpeg, TGraphicKind::gkJPEG},
        {"c.Bmp", bitmap.SaveToData(), TGraphicKind::gkBitmap},
    };
    // Each case gets a new TPicture, so no graphic carries over from one case to the next.
    // SCOPED_TRACE names the file in any failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        TPicture picture;
        picture.LoadFromFile(box.write(c.name, c.data));
        EXPECT_EQ(picture.Facts().Kind, c.kind);
        EXPECT_EQ(picture.Width(), 30);
        EXPECT_EQ(picture.Height(), 20);
        EXPECT_FALSE(picture.Empty());
    }
    TPicture icon;
    // The icon comes from the test data, which is why the test starts with SKIP_WITHOUT_TESTDATA.
    icon.LoadFromFile(TestDataDir() + "/ico/pil-python.ico");
    EXPECT_EQ(icon.Facts().Kind, TGraphicKind::gkIcon);
    EXPECT_EQ(icon.Width(), 48); // the largest of 16, 32 and 48
}

TEST(Picture, FailuresSayWhatWentWrongAndKeepTheOldPicture)
{
    Sandbox box;
    TPicture picture;
    // This good JPEG is loaded first so every later failure can be checked against it. The last
    // two expectations require the 30 × 20 JPEG to still be in place after all the failed loads.
    picture.LoadFromFile(box.write("good.jpg", JpegEncode(MakeTestImage(30, 20), 90, false)));

    try {
        // The file's content plays no part here. The extension alone is refused, and the message
        // names it with its dot.
        picture.LoadFromFile(box.write("drawing.wmf", "not ours"));
        FAIL() << "no exception";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), "Unknown picture file extension (.wmf)");
    }
    // A missing file and a folder named like a JPEG both fail at opening, before any decoder runs.
    // So they raise EFOpenError, not a picture error.
    EXPECT_THROW(picture.LoadFromFile(box.file("missing.jpg")), EFOpenError);
    EXPECT_THROW(picture.LoadFromFile(box.mkdir("folder.jpg")), EFOpenError);
    // Readable files with the wrong content, an empty one included, go to the decoder their
    // extension picks. That gives EJPEG for .jpg and EInvalidGraphic for .bmp and .ico.
    EXPECT_THROW(picture.LoadFromFile(box.write("text.jpg", "this is no JPEG")), EJPEG);
    EXPECT_THROW(picture.LoadFromFile(box.write("empty.jpg", "")), EJPEG);
    EXPECT_THROW(picture.LoadFromFile(box.write("text.bmp", "this is no bitmap")), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(box.write("text.ico", "this is no icon")), EInvalidGraphic);
    // A file cannot be opened: not an invalid picture.
    try {
        // EInvalidGraphic is caught first. That way a missing file reported as a bad picture is
        // flagged before the EInOutError handler would accept it.
        picture.LoadFromFile(box.file("missing.bmp"));
    } catch (const EInvalidGraphic&) {
        ADD_FAILURE() << "a missing file reported as an invalid picture";
    } catch (const EInOutError&) {
    }
    EXPECT_EQ(picture.Facts().Kind, TGraphicKind::gkJPEG);
    EXPECT_EQ(picture.Width(), 30);
}

TEST(Picture, JpegsReportProgressStagesInOrderOthersNone)
{
    SKIP_WITHOUT_TESTDATA();
    Sandbox box;
    for (const bool progressive : {false, true}) {
        // Both the baseline and the progressive encoding must report at least three stages, so at
        // least one psRunning sits between start and end. p.jpg is overwritten for the second
        // pass.
        const Stages stages = StagesOfLoading(box.write("p.jpg", JpegEncode(MakeTestImage(300, 200), 90, progressive)));
        ASSERT_GE(stages.size(), 3u);
        EXPECT_EQ(stages.front(), TProgressStage::psStarting);
        EXPECT_EQ(stages.back(), TProgressStage::psEnding);
        // Every stage strictly between the first and the last must be psRunning. A second
        // psStarting or psEnding in the middle fails here.
        for (size_t i = 1; i + 1 < stages.size(); ++i)
            EXPECT_EQ(stages[i], TProgressStage::psRunning);
    }
    // Bitmaps and icons call no progress handler at all.
    EXPECT_TRUE(StagesOfLoading(TestDataDir() + "/bmp/good/rgb24.bmp").empty());
    EXPECT_TRUE(StagesOfLoading(TestDataDir() + "/ico/pil-hopper.ico").empty());
}

TEST(Picture, AFailedJpegDecodeStillEndsItsProgress)
{
    Sandbox box;
    // A progressive file whose second scan asks for an impossible coefficient range: the
    // header reads, the decoder stops at that scan.
    QByteArray broken = JpegEncode(MakeTestImage(64, 64), 90, true);
    // The search restarts two bytes past the first marker pair, so it finds the second occurrence:
    // the header of the second scan.
    const int second = broken.indexOf("\xFF\xDA", broken.indexOf("\xFF\xDA") + 2);
    ASSERT_GT(second, 0);
    // In a scan header the two marker bytes are followed by a two-byte length, then the component
    // count at offset 4. Each component takes two bytes, so Ss sits at 5 + 2 × count with Se right
    // after it. With one component, Ss is at second + 7 and Se at second + 8.
    const int ns = uchar(broken[second + 4]);
    broken[second + 5 + 2 * ns] = char(63); // Ss
    broken[second + 6 + 2 * ns] = char(1); // Se < Ss
    // Stages are collected by hand instead of with StagesOfLoading, because there the exception
    // would escape before the stages could be returned.
    Stages stages;
    TPicture picture;
    picture.OnProgress = [&](TProgressStage stage, int) { stages.push_back(stage); };
    // The decode fails partway through, yet psEnding must still be the last stage reported, after
    // the psStarting that came first.
    EXPECT_THROW(picture.LoadFromFile(box.write("broken.jpg", broken)), EJPEG);
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.front(), TProgressStage::psStarting);
    EXPECT_EQ(stages.back(), TProgressStage::psEnding);
}

TEST(Picture, AThumbnailPictureKeepsTheNaturalSizeAndLoadsFullSizeWhenAsked)
{
    Sandbox box;
    // The file is progressive, so Facts().MultipleScans must be true even though only a thumbnail
    // was decoded.
    const QString path = box.write("big.jpg", JpegEncode(MakeTestImage(800, 600), 90, true));
    TPicture picture;
    // The thumbnail is decoded for a 90 × 70 box. The picture takes its facts and display copy
    // from it without loading the full image.
    picture.AssignThumbnail(LoadThumbnail(path, QSize(90, 70)));
    EXPECT_EQ(picture.Width(), 800);
    EXPECT_EQ(picture.Height(), 600);
    EXPECT_TRUE(picture.Facts().MultipleScans);
    EXPECT_EQ(picture.DisplayImage().size(), QSize(90, 70)); // never larger than its box
    EXPECT_EQ(picture.LoadedGraphic(), nullptr); // nothing full-size yet

    TPicture copy; // as the full-screen view copies a cell
    // The copy starts from the same thumbnail state. FullSizeNeeded on it loads the whole file and
    // reports progress, and the 800 × 600 image replaces the display copy.
    copy.Assign(picture);
    Stages stages;
    copy.OnProgress = [&](TProgressStage stage, int) { stages.push_back(stage); };
    copy.FullSizeNeeded();
    EXPECT_FALSE(copy.HasDisplayCopy());
    EXPECT_EQ(copy.DisplayImage().size(), QSize(800, 600));
    EXPECT_FALSE(stages.empty());
    EXPECT_EQ(picture.LoadedGraphic(), nullptr); // the cell stays small

    // Saving a thumbnail picture writes the file's own JPEG data.
    picture.SaveToFile(box.file("again.jpg"));
    // The saved file is compared byte for byte with the source, so any re-encoding of the
    // thumbnail or of a decoded image would fail here.
    QFile a(path), b(box.file("again.jpg"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST(Picture, TheBudgetHoldsForSidesOfAnySize)
{
    // Each case gives sides, bytes per pixel and whether CheckPictureSize must accept them. The
    // 512 MB in the message below is 536,870,912 bytes, which lies between the first two cases'
    // 536,848,900 and 536,941,584.
    const struct {
        int64_t width, height;
        int bytesPerPixel;
        bool fits;
    } cases[] = {
        {11585, 11585, 4, true}, // 536,848,900 bytes
        {11586, 11586, 4, false}, // 536,941,584 bytes
        {MaxPictureBytes / 4, 1, 4, true},
        {MaxPictureBytes / 4 + 1, 1, 4, false},
        {MaxPictureBytes, 1, 1, true},
        {0x6E6E6E6E, 0x6E6E6E6E, 4, false}, // the product overflows 64 bits
        {0x7FFFFFFF, 0x7FFFFFFF, 4, false},
        {0xFFFFFFFFLL, 0xFFFFFFFFLL, 1, false},
    };
    // The fields are int64_t so the table can hold sides far past 32 bits without truncation.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        if (c.fits)
            EXPECT_NO_THROW(CheckPictureSize(c.width, c.height, c.bytesPerPixel));
        else
            EXPECT_THROW(CheckPictureSize(c.width, c.height, c.bytesPerPixel), EPictureTooLarge);
    }
    // A side of zero is refused as an invalid graphic, not as too large.
    EXPECT_THROW(CheckPictureSize(0, 5), EInvalidGraphic);
    try {
        // Only two arguments are given. The message's 1526 MB agrees with 4 bytes per pixel: 20000
        // × 20000 × 4 = 1,600,000,000 bytes, which over 1,048,576 bytes per MB is 1525.9.
        CheckPictureSize(20000, 20000);
        ADD_FAILURE();
    } catch (const EPictureTooLarge& e) {
        EXPECT_EQ(
            e.Message(), "The picture of 20000 x 20000 pixels needs 1526 MB, more than the 512 MB a picture may take.");
    }
}

TEST(Picture, ChangesAreAnnounced)
{
    SKIP_WITHOUT_TESTDATA();
    int changes = 0;
    TPicture picture;
    // Counts every OnChange call. A load and a clear must each raise it exactly once.
    picture.OnChange = [&] { ++changes; };
    picture.LoadFromFile(TestDataDir() + "/bmp/good/rgb24.bmp");
    EXPECT_EQ(changes, 1);
    picture.Clear();
    EXPECT_EQ(changes, 2);
    // After Clear the picture is empty and reports a width of 0.
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
}

} // namespace
