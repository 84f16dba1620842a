// The JPEG picture: decoding against Qt's own JPEG reader, encoding with a quality and
// progressive scans, keeping the source bytes at quality 100, thumbnails by DCT scaling and
// from the first scans of progressive files, and the size limit.
#include "JPEGImage.h"
#include "Bitmap.h"
#include "PictureTestUtil.h"
#include "Sandbox.h"
#include "Thumbnail.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>

#include <cstdio>
#include <jpeglib.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The quality libjpeg's scaling of the standard luminance table gives back, estimated from
// the file's first quantization table.
int EstimateQuality(const QByteArray& jpeg)
{
    static const int standard[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                     14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                     18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                     49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    jpeg_decompress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
    jpeg_read_header(&info, TRUE);
    double scale = 0;
    for (int i = 0; i < 64; ++i)
        scale += 100.0 * info.quant_tbl_ptrs[0]->quantval[i] / standard[i];
    jpeg_destroy_decompress(&info);
    scale /= 64;
    return int(std::lround(scale <= 100 ? (200 - scale) / 2 : 5000 / scale));
}

TEST(JPEGImage, DecodesAsQtsJpegReaderIncludingCmykAndGrayscale)
{
    for (const char* name : {"jpeg/good/jd-mozilla-jpg-cmyk-1.jpg", "jpeg/good/jd-mozilla-jpg-cmyk-2.jpg",
                             "jpeg/good/ljt-testimggray.jpg", "jpeg/good/ljt-testorig.jpg",
                             "jpeg/progressive/ljt-testimgp.jpg"}) {
        SCOPED_TRACE(name);
        const QString path = TestDataDir() + "/" + name;
        TJPEGImage jpeg;
        jpeg.LoadFromFile(path);
        const QImage ours = jpeg.ToImage();
        QImageReader reader(path, "jpeg");
        const QImage qts = reader.read();
        ASSERT_FALSE(qts.isNull()) << reader.errorString().toStdString();
        EXPECT_LT(MeanDifference(ours, qts), 2.0);
    }
}

TEST(JPEGImage, EncodesWithTheQualityAndProgressiveFlagAsked)
{
    Sandbox box;
    struct Case {
        int quality;
        bool progressive;
    } cases[] = {{75, true}, {75, false}, {30, true}, {95, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quality << (c.progressive ? " progressive" : " baseline"));
        TJPEGImage jpeg;
        jpeg.SetBitmap(MakeTestImage(160, 120));
        jpeg.SetCompressionQuality(c.quality);
        jpeg.SetProgressiveEncoding(c.progressive);
        jpeg.Compress();
        const QString path = box.file("out.jpg");
        jpeg.SaveToFile(path);
        const QByteArray written = ReadAll(path);
        const TJpegHeader header = JpegReadHeader(written);
        EXPECT_EQ(header.Progressive, c.progressive);
        EXPECT_EQ(header.MultipleScans, c.progressive);
        EXPECT_NEAR(EstimateQuality(written), c.quality, 1);
        TJPEGImage back;
        back.LoadFromFile(path);
        EXPECT_EQ(back.HasMultipleScans(), c.progressive);
        EXPECT_LT(MeanDifference(back.ToImage(), MakeTestImage(160, 120)), c.quality >= 75 ? 6.0 : 10.0);
    }
}

TEST(JPEGImage, QualityOutOfRangeIsRefused)
{
    TJPEGImage jpeg;
    EXPECT_THROW(jpeg.SetCompressionQuality(0), EInvalidGraphicOperation);
    EXPECT_THROW(jpeg.SetCompressionQuality(101), EInvalidGraphicOperation);
    EXPECT_EQ(jpeg.CompressionQuality(), 90);
}

TEST(JPEGImage, AJpegSourceSavedWithoutRecompressingKeepsItsBytes)
{
    Sandbox box;
    const QString source = TestDataDir() + "/jpeg/progressive/ljt-testimgp.jpg";
    TJPEGImage cell;
    cell.LoadFromFile(source);
    cell.ToImage(); // decoded for display, as a cell holds it
    TJPEGImage copy;
    copy.Assign(cell);
    copy.JPEGNeeded();
    copy.SaveToFile(box.file("same.jpg"));
    EXPECT_EQ(ReadAll(box.file("same.jpg")), ReadAll(source));
}

TEST(JPEGImage, ABitmapSourceIsCompressedWithTheDefaultsWhenNeeded)
{
    Sandbox box;
    TBitmap bitmap;
    bitmap.SetImage(MakeTestImage(64, 48));
    TJPEGImage jpeg;
    jpeg.Assign(bitmap);
    EXPECT_TRUE(jpeg.Data().isEmpty());
    jpeg.JPEGNeeded();
    jpeg.SaveToFile(box.file("from-bitmap.jpg"));
    const QByteArray written = ReadAll(box.file("from-bitmap.jpg"));
    EXPECT_FALSE(JpegReadHeader(written).Progressive);
    EXPECT_NEAR(EstimateQuality(written), 90, 1);
}

TEST(JPEGImage, AHeaderClaimingTooManyPixelsIsRefusedBeforeDecoding)
{
    QByteArray data = JpegEncode(MakeTestImage(16, 16), 90, false);
    const int sof = data.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    // SOF0: length(2) precision(1) height(2) width(2): claim 20000 x 20000.
    data[sof + 5] = char(20000 >> 8);
    data[sof + 6] = char(20000 & 0xFF);
    data[sof + 7] = char(20000 >> 8);
    data[sof + 8] = char(20000 & 0xFF);
    TJPEGImage jpeg;
    EXPECT_THROW(jpeg.LoadFromData(data), EInvalidGraphic);
    EXPECT_TRUE(jpeg.Empty());
}

TEST(JPEGImage, TruncatedFilesShowWhatArrivedAndGreyForTheRest)
{
    const QByteArray whole = JpegEncode(MakeTestImage(256, 256), 90, false);
    TJPEGImage jpeg;
    jpeg.LoadFromData(whole.left(whole.size() / 2));
    const QImage image = jpeg.ToImage();
    ASSERT_EQ(image.size(), QSize(256, 256));
    const QImage expected = MakeTestImage(256, 256);
    EXPECT_LT(MeanDifference(image.copy(0, 0, 256, 32), expected.copy(0, 0, 256, 32)), 4.0);
    const QColor bottom = image.pixelColor(128, 250);
    EXPECT_NEAR(bottom.red(), 128, 2);
    EXPECT_NEAR(bottom.green(), 128, 2);
    EXPECT_NEAR(bottom.blue(), 128, 2);
}

TEST(Thumbnail, ScalesLargeJpegsAndReportsTheirNaturalSize)
{
    Sandbox box;
    const QImage source = MakeTestImage(1600, 1200);
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const QString path = box.write(progressive ? "p.jpg" : "b.jpg", JpegEncode(source, 90, progressive));
        const TThumbnail t = LoadThumbnail(path, QSize(107, 97));
        EXPECT_EQ(t.Facts.Width, 1600);
        EXPECT_EQ(t.Facts.Height, 1200);
        EXPECT_EQ(t.Facts.MultipleScans, progressive);
        EXPECT_EQ(t.Image.size(), QSize(200, 150)); // 1/8 covers the cell
        // Colour and layout survive (the first scans of a progressive file carry all colour).
        EXPECT_LT(MeanDifference(t.Image, source.scaled(200, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                  6.0);
        // A cell the picture does not cover gets it at full size.
        EXPECT_EQ(LoadThumbnail(path, QSize(1601, 10)).Image.size(), QSize(1600, 1200));
        // A single-picture page of 572 x 519 needs 1/2 here.
        EXPECT_EQ(LoadThumbnail(path, QSize(572, 519)).Image.size(), QSize(800, 600));
    }
}

TEST(Thumbnail, FailuresKeepTheirKindForTheGuiThread)
{
    Sandbox box;
    const TThumbnailResult missing = TryLoadThumbnail(box.file("none.jpg"), QSize(50, 50));
    EXPECT_THROW(missing.RaiseIfFailed(), EFOpenError);
    const TThumbnailResult notJpeg = TryLoadThumbnail(box.write("text.jpg", "no JPEG here"), QSize(50, 50));
    EXPECT_THROW(notJpeg.RaiseIfFailed(), EJPEG);
    const TThumbnailResult unknown = TryLoadThumbnail(box.write("a.gif", "GIF89a"), QSize(50, 50));
    EXPECT_THROW(unknown.RaiseIfFailed(), EInvalidGraphic);
}

} // namespace
