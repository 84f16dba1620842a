// The JPEG picture: decoding against Qt's own JPEG reader, encoding with a quality and
// progressive scans, keeping the source bytes at quality 100, thumbnails by DCT scaling and
// from the first scans of progressive files, and the size limit.
#include "PictureTestUtil.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "pictures/Bitmap.h"
#include "pictures/JPEGImage.h"
#include "pictures/Thumbnail.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImageReader>

#include <functional>
#include <optional>
#include <stdexcept>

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
    static const int standard[64] = {16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40,
        57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
        49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    jpeg_decompress_struct info {};
    jpeg_error_mgr err {};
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
    SKIP_WITHOUT_TESTDATA();
    for (const char* name : {"jpeg/good/jd-mozilla-jpg-cmyk-1.jpg", "jpeg/good/jd-mozilla-jpg-cmyk-2.jpg",
             "jpeg/good/ljt-testimggray.jpg", "jpeg/good/ljt-testorig.jpg", "jpeg/progressive/ljt-testimgp.jpg"}) {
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
    SKIP_WITHOUT_TESTDATA();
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
        EXPECT_LT(
            MeanDifference(t.Image, source.scaled(200, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 6.0);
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

// libjpeg's own decode of what a thumbnail of a progressive file shows (the first scans that
// carry every DC coefficient, at 1/8), with libjpeg's own memory manager: the reference for
// ours. nullopt when libjpeg refuses the file.
std::optional<QImage> ReferenceFirstScansDecode(const QByteArray& jpeg)
{
    struct Err : jpeg_error_mgr { };
    Err err;
    jpeg_std_error(&err);
    err.error_exit = [](j_common_ptr) { throw std::runtime_error("libjpeg refused the file"); };
    err.emit_message = [](j_common_ptr, int) {};
    jpeg_decompress_struct info {};
    info.err = &err;
    jpeg_create_decompress(&info);
    std::optional<QImage> result;
    try {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
        jpeg_read_header(&info, TRUE);
        const bool gray = info.jpeg_color_space == JCS_GRAYSCALE;
        info.out_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_BGRA;
        info.scale_num = 1;
        info.scale_denom = 8;
        info.do_fancy_upsampling = FALSE;
        info.do_block_smoothing = FALSE;
        info.buffered_image = TRUE;
        jpeg_start_decompress(&info);
        for (;;) {
            const int status = jpeg_consume_input(&info);
            if (status == JPEG_REACHED_EOI || status == JPEG_SUSPENDED)
                break;
            bool allDc = info.coef_bits != nullptr;
            for (int c = 0; allDc && c < info.num_components; ++c)
                allDc = info.coef_bits[c][0] >= 0;
            if (status == JPEG_SCAN_COMPLETED && allDc)
                break;
        }
        jpeg_start_output(&info, info.input_scan_number);
        QImage image(
            int(info.output_width), int(info.output_height), gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = image.scanLine(int(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_output(&info);
        result = image;
    } catch (const std::runtime_error&) {
    }
    jpeg_destroy_decompress(&info);
    return result;
}

// A progressive file with the sampling, restart interval and scan order given.
QByteArray EncodeProgressive(
    const QImage& source, int lumaH, int lumaV, int restartRows, const std::vector<jpeg_scan_info>& scans)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    jpeg_compress_struct info {};
    jpeg_error_mgr err {};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = image.width();
    info.image_height = image.height();
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    info.comp_info[0].h_samp_factor = lumaH;
    info.comp_info[0].v_samp_factor = lumaV;
    info.restart_in_rows = restartRows;
    if (scans.empty()) {
        jpeg_simple_progression(&info);
    } else {
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray data(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return data;
}

void ExpectThumbnailAsReference(const QByteArray& jpeg)
{
    const std::optional<QImage> reference = ReferenceFirstScansDecode(jpeg);
    std::optional<QImage> ours;
    try {
        ours = JpegDecodeThumbnail(jpeg, QSize(1, 1)); // any picture covers this box at 1/8
    } catch (const EJPEG&) {
    }
    ASSERT_EQ(ours.has_value(), reference.has_value());
    if (ours) {
        EXPECT_TRUE(*ours == *reference);
    }
}

TEST(Thumbnail, ProgressiveFirstScansDecodeExactlyAsLibjpegItself)
{
    SKIP_WITHOUT_TESTDATA();
    // Made here: sampling 4:2:0, 4:2:2, 4:4:4, odd sizes (padding blocks), restart markers, DC
    // in one interleaved scan, DC one component at a time, luma's AC before chroma's DC, and
    // chroma's AC before luma's DC (chroma at 1/8 of a 4:2:0 picture uses AC coefficients).
    using S = jpeg_scan_info;
    const std::vector<S> separateDc = {{1, {0}, 0, 0, 0, 1}, {1, {1}, 0, 0, 0, 1}, {1, {2}, 0, 0, 0, 1},
        {1, {0}, 1, 63, 0, 0}, {1, {1}, 1, 63, 0, 0}, {1, {2}, 1, 63, 0, 0}, {3, {0, 1, 2}, 0, 0, 1, 0}};
    const std::vector<S> acBeforeChromaDc = {{1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}, {1, {1}, 0, 0, 0, 0},
        {1, {2}, 0, 0, 0, 0}, {1, {1}, 1, 63, 0, 0}, {1, {2}, 1, 63, 0, 0}};
    const std::vector<S> chromaAcBeforeLumaDc = {{1, {1}, 0, 0, 0, 0}, {1, {1}, 1, 63, 0, 0}, {1, {2}, 0, 0, 0, 0},
        {1, {2}, 1, 63, 0, 0}, {1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}};
    const struct {
        int width, height, lumaH, lumaV, restartRows;
        const std::vector<S>* scans;
    } made[] = {
        {640, 480, 2, 2, 0, nullptr},
        {333, 215, 2, 2, 0, nullptr},
        {333, 215, 2, 1, 1, nullptr},
        {333, 215, 1, 1, 2, nullptr},
        {401, 299, 2, 2, 1, &separateDc},
        {401, 299, 1, 1, 0, &acBeforeChromaDc},
        {401, 299, 2, 2, 0, &acBeforeChromaDc},
        {401, 299, 2, 2, 0, &chromaAcBeforeLumaDc},
    };
    for (const auto& m : made) {
        SCOPED_TRACE(testing::Message() << m.width << "x" << m.height << " luma " << m.lumaH << "x" << m.lumaV
                                        << " restart " << m.restartRows << (m.scans ? " own scans" : ""));
        const QByteArray jpeg = EncodeProgressive(
            MakeTestImage(m.width, m.height), m.lumaH, m.lumaV, m.restartRows, m.scans ? *m.scans : std::vector<S> {});
        ASSERT_TRUE(JpegReadHeader(jpeg).Progressive);
        ExpectThumbnailAsReference(jpeg);
    }
    // Grayscale, and every progressive file of the public set, broken ones included: the same
    // picture, or refused by both.
    ExpectThumbnailAsReference(
        JpegEncode(MakeTestImage(301, 203).convertToFormat(QImage::Format_Grayscale8), 80, true));
    int progressiveFiles = 0;
    QDirIterator it(TestDataDir() + "/jpeg", {"*.jpg", "*.jpeg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray jpeg = ReadAll(path);
        bool progressive = false;
        bool cmyk = false;
        try {
            const TJpegHeader h = JpegReadHeader(jpeg);
            progressive = h.Progressive;
            cmyk = h.Components == 4;
        } catch (const EInvalidGraphic&) {
        }
        if (!progressive || cmyk) // CMYK is converted by us, not by libjpeg
            continue;
        SCOPED_TRACE(path.toStdString());
        ++progressiveFiles;
        ExpectThumbnailAsReference(jpeg);
    }
    EXPECT_GE(progressiveFiles, 7);
}

// What a decode gives: the image, or the kind of failure.
std::string DecodeOutcome(const std::function<QImage()>& decode, QImage* image)
{
    try {
        *image = decode();
        return "image";
    } catch (const EJPEG&) {
        return "EJPEG";
    } catch (const EInvalidGraphic&) {
        return "EInvalidGraphic";
    } catch (const EInOutError&) {
        return "EInOutError";
    }
}

TEST(Thumbnail, AFileReadAsNeededDecodesAsItsBytesInMemory)
{
    Sandbox box;
    const QImage source = MakeTestImage(640, 480);
    const QByteArray baseline = JpegEncode(source, 90, false);
    const QByteArray progressive = JpegEncode(source, 90, true);
    // Markers longer than the source's read block together, skipped partly by seeking. They
    // are filled with end-of-image markers, so a skip that lands wrong ends the picture.
    QByteArray skipped = progressive.left(2);
    for (int i = 0; i < 4; ++i) {
        skipped += QByteArray("\xFF\xEF\xFD\xE8", 4); // APP15, 65000 bytes with the length
        skipped += QByteArray("\xFF\xD9", 2).repeated((65000 - 2) / 2);
    }
    skipped += progressive.mid(2);
    const struct {
        const char* name;
        QByteArray data;
    } files[] = {
        {"baseline", baseline},
        {"progressive", progressive},
        {"long markers", skipped},
        {"baseline cut in its data", baseline.left(baseline.size() / 2)},
        {"progressive cut in its first scan", progressive.left(700)},
        {"progressive cut after its first scans", progressive.left(progressive.size() / 2)},
        {"header only", baseline.left(300)},
        {"empty", QByteArray()},
        {"not a JPEG", QByteArray("GIF89a and more")},
    };
    for (const auto& f : files) {
        const QString path = box.write(QStringLiteral("f.jpg"), f.data);
        for (const QSize cell : {QSize(107, 97), QSize(300, 200), QSize(1000, 1000)}) {
            SCOPED_TRACE(testing::Message() << f.name << ", cell " << cell.width() << "x" << cell.height());
            QImage fromBytes, fromFile;
            TJpegHeader bytesHeader, fileHeader;
            const std::string bytesOutcome
                = DecodeOutcome([&] { return JpegDecodeThumbnail(f.data, cell, &bytesHeader); }, &fromBytes);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
            const std::string fileOutcome
                = DecodeOutcome([&] { return JpegDecodeThumbnail(file, cell, &fileHeader); }, &fromFile);
            EXPECT_EQ(fileOutcome, bytesOutcome);
            EXPECT_TRUE(fromFile == fromBytes);
            EXPECT_EQ(fileHeader.Width, bytesHeader.Width);
        }
    }
    // The thumbnail loader goes through the file; its picture is the one from the bytes.
    const QString path = box.write(QStringLiteral("p.jpg"), skipped);
    EXPECT_TRUE(LoadThumbnail(path, QSize(107, 97)).Image == JpegDecodeThumbnail(progressive, QSize(107, 97)));
}

} // namespace
