// Pictures of any size a JPEG can have: display copies at any size with the picture's own
// size reported, full size held to the picture budget, headers over too little data refused
// before decoding, and decodes given up once no longer wanted.
#include "FlatJpeg.h"
#include "PictureTestUtil.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "pictures/JPEGImage.h"
#include "pictures/Picture.h"
#include "pictures/Thumbnail.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

using namespace rtl;

namespace {

using ::testing::HasSubstr;

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Message();
    } catch (...) {
        return QStringLiteral("(not an Exception)");
    }
}

TEST(LargePictures, ShowScaledAtAnySizeWithTheirOwnSize)
{
    Sandbox box;
    struct Case {
        const char* name;
        TFlatJpeg jpeg;
    } cases[] = {
        {"a 108 MP photo", {12000, 9000}},
        {"a 105 MP progressive picture", {10240, 10240, QColor(90, 90, 90), true, true}},
        {"a gigapixel", {32768, 32768, QColor(200, 200, 200), true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = box.file("big.jpg");
        WriteFlatJpeg(path, c.jpeg);
        const TThumbnail t = LoadThumbnail(path, QSize(183, 165));
        EXPECT_EQ(t.Facts.Width, c.jpeg.Width);
        EXPECT_EQ(t.Facts.Height, c.jpeg.Height);
        EXPECT_EQ(t.Facts.MultipleScans, c.jpeg.Progressive);
        // Decoded at 1/8, which covers the cell, and shrunk to the cell as it decodes.
        EXPECT_EQ(t.Image.size(), QSize(183, 165));
        const QColor seen = t.Image.pixelColor(t.Image.width() / 2, t.Image.height() / 2);
        const QColor wanted = c.jpeg.Gray
            ? QColor(qGray(c.jpeg.Colour.rgb()), qGray(c.jpeg.Colour.rgb()), qGray(c.jpeg.Colour.rgb()))
            : c.jpeg.Colour;
        EXPECT_NEAR(seen.red(), wanted.red(), 4);
        EXPECT_NEAR(seen.green(), wanted.green(), 4);
        EXPECT_NEAR(seen.blue(), wanted.blue(), 4);
    }
}

TEST(LargePictures, FullSizeAboveTheBudgetIsTooLargeNotInvalid)
{
    Sandbox box;
    const QString path = box.file("144mp.jpg");
    WriteFlatJpeg(path, {12000, 12000});
    // The picture is valid: its header loads and a display copy decodes.
    TJPEGImage jpeg;
    jpeg.LoadFromFile(path);
    EXPECT_EQ(jpeg.Width(), 12000);
    EXPECT_EQ(LoadThumbnail(path, QSize(1024, 768)).Image.size(), QSize(1024, 768));
    // Its 576 MB of pixels are not, refused before they are allocated.
    try {
        jpeg.ToImage();
        ADD_FAILURE() << "decoded at full size";
    } catch (const EPictureTooLarge& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("12000 x 12000"));
    }
    TPicture picture;
    EXPECT_THROW(picture.LoadFromFile(path), EPictureTooLarge);
    TPicture copy;
    copy.AssignThumbnail(LoadThumbnail(path, QSize(100, 100)));
    EXPECT_EQ(copy.Width(), 12000);
    EXPECT_THROW(copy.ToImage(), EPictureTooLarge);
}

TEST(LargePictures, AHeaderOverAlmostNoDataIsRefusedBeforeDecoding)
{
    Sandbox box;
    WriteFlatJpeg(box.file("whole.jpg"), {12000, 9000});
    WriteFlatJpeg(box.file("arith.jpg"), {12000, 9000, QColor(10, 200, 30), false, false, true});
    const QByteArray whole = ReadAll(box.file("whole.jpg"));
    const QByteArray arith = ReadAll(box.file("arith.jpg"));
    ASSERT_LT(arith.size(), 4096); // arithmetic coding stores a flat picture in almost nothing
    // Small files whose frame header is made to claim more pixels: progressive, and
    // arithmetic-coded (a few hundred bytes that would decode for minutes to an 8125 x 8125
    // copy at 1/8, were they taken at their word).
    const auto claim = [](QByteArray jpeg, const char* frame, int side) {
        const int sof = int(jpeg.indexOf(frame));
        EXPECT_GT(sof, 0);
        for (int at : {sof + 5, sof + 7}) {
            jpeg[at] = char(side >> 8);
            jpeg[at + 1] = char(side & 0xFF);
        }
        return jpeg;
    };
    const QByteArray claiming = claim(JpegEncode(MakeTestImage(64, 64), 90, true), "\xFF\xC2", 30000);
    WriteFlatJpeg(box.file("small-arith.jpg"), {64, 64, QColor(10, 200, 30), false, false, true});
    const QByteArray arithClaiming = claim(ReadAll(box.file("small-arith.jpg")), "\xFF\xC9", 65000);
    ASSERT_LT(arithClaiming.size(), 1024);
    const struct {
        const char* name;
        QByteArray data;
    } bombs[] = {
        {"a photo's header over its first 20 KB", whole.left(20 * 1024)},
        {"a progressive header claiming 900 MP", claiming},
        {"an arithmetic-coded header claiming 65000 x 65000", arithClaiming},
        {"an arithmetic-coded file cut before its end", arith.left(arith.size() - 2)},
    };
    for (const auto& bomb : bombs) {
        SCOPED_TRACE(bomb.name);
        const QString path = box.write("bomb.jpg", bomb.data);
        const TThumbnailResult result = TryLoadThumbnail(path, QSize(183, 165));
        ASSERT_TRUE(result.Failed());
        EXPECT_THROW(result.RaiseIfFailed(), EJPEG);
        EXPECT_THAT(MessageOf(result.Error).toStdString(), HasSubstr("too short"));
        TJPEGImage jpeg;
        EXPECT_THROW(jpeg.LoadFromData(bomb.data), EJPEG);
    }
    // The same files whole are pictures.
    for (const QString& name : {QStringLiteral("whole.jpg"), QStringLiteral("arith.jpg")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(LoadThumbnail(box.file(name), QSize(183, 165)).Image.size(), QSize(183, 165));
    }
}

TEST(Thumbnail, ADecodeStopsWhenAskedBetweenBandsAndScans)
{
    Sandbox box;
    const QImage source = MakeTestImage(1600, 1200);
    const struct {
        const char* name;
        bool progressive;
        QSize box;
    } cases[] = {
        {"baseline, full size", false, QSize(1600, 1200)},
        {"progressive, from its first scans", true, QSize(183, 165)},
        {"progressive, full size", true, QSize(1600, 1200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = box.write("p.jpg", JpegEncode(source, 90, c.progressive));
        int asked = 0;
        EXPECT_NO_THROW(LoadThumbnail(path, c.box, [&asked] { return ++asked < 0; }));
        EXPECT_GT(asked, 10); // asked all along, not only at the start
        asked = 0;
        EXPECT_THROW(LoadThumbnail(path, c.box, [&asked] { return ++asked >= 3; }), EDecodeAbandoned);
        EXPECT_EQ(asked, 3); // and nothing decoded after the answer
    }
}

TEST(Thumbnail, ACancelledBatchGivesUpItsDecodes)
{
    Sandbox box;
    const QString path = box.write("a.jpg", JpegEncode(MakeTestImage(64, 48), 90, false));
    TDecodeBatch batch;
    EXPECT_FALSE(batch.Load(path, QSize(10, 10)).Failed());
    EXPECT_TRUE(batch.Load(box.file("gone.jpg"), QSize(10, 10)).Failed()); // a failure still ran
    EXPECT_EQ(batch.Finished(), 2);
    batch.Cancel();
    // Given up before the file is even opened.
    const TThumbnailResult late = batch.Load(box.file("gone.jpg"), QSize(10, 10));
    EXPECT_THROW(late.RaiseIfFailed(), EDecodeAbandoned);
    EXPECT_EQ(batch.Finished(), 2);
    EXPECT_EQ(batch.Abandoned(), 1);
}

} // namespace
