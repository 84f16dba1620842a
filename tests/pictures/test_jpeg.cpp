// The JPEG picture: decoding against Qt's own JPEG reader, encoding with a quality and
// progressive scans, keeping the source bytes at quality 100, thumbnails by DCT scaling and
// from the first scans of progressive files, and the size limit.
#include "Manifest.h"
#include "PictureTestUtil.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "pictures/Bitmap.h"
#include "pictures/JPEGImage.h"
#include "pictures/JpegCodec.h"
#include "pictures/Picture.h"
#include "pictures/Thumbnail.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImageReader>

#include <functional>
#include <optional>
#include <random>
#include <stdexcept>

#include <cstdio>
#include <jpeglib.h>

using namespace rtl;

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
        // Decoded at 1/8 (200 x 150, which covers the cell), then shrunk to the cell: never
        // larger than the cell it is shown in.
        EXPECT_EQ(t.Image.size(), QSize(107, 97));
        // Colour and layout survive (the first scans of a progressive file carry all colour).
        EXPECT_LT(
            MeanDifference(t.Image, source.scaled(107, 97, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 6.0);
        // A cell the picture does not cover gets it at full size.
        EXPECT_EQ(LoadThumbnail(path, QSize(1601, 10)).Image.size(), QSize(1600, 1200));
        // A single-picture page of 572 x 519: decoded at 1/2, shrunk to the page.
        const TThumbnail page = LoadThumbnail(path, QSize(572, 519));
        EXPECT_EQ(page.Image.size(), QSize(572, 519));
        EXPECT_LT(
            MeanDifference(page.Image, source.scaled(572, 519, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 6.0);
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
// ours. nullopt when libjpeg refuses the file, up to its end.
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
        while (jpeg_consume_input(&info) != JPEG_REACHED_EOI) { }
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
        // A box of the 1/8 size: decoded at 1/8 and not shrunk further.
        ours = JpegDecodeThumbnail(jpeg, reference ? reference->size() : QSize(1, 1));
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

// libjpeg's own decode at n/8 (every scan, its own arrays, block smoothing as it chooses, no
// fancy upsampling below full size, as ours): the reference for scaled decodes.
QImage ReferenceScaledDecode(const QByteArray& jpeg, int n)
{
    jpeg_decompress_struct info {};
    jpeg_error_mgr err {};
    info.err = jpeg_std_error(&err);
    err.emit_message = [](j_common_ptr, int) {};
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
    jpeg_read_header(&info, TRUE);
    const bool gray = info.jpeg_color_space == JCS_GRAYSCALE;
    info.out_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_BGRA;
    info.scale_num = unsigned(n);
    info.scale_denom = 8;
    info.do_fancy_upsampling = n < 8 ? FALSE : TRUE;
    jpeg_start_decompress(&info);
    QImage image(
        int(info.output_width), int(info.output_height), gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

TEST(Thumbnail, ScaledDecodesOfMultiScanFilesAreExactlyLibjpegs)
{
    // Our store keeps only the coefficients each reduced inverse DCT reads (luma and chroma
    // differ in a subsampled picture), and whether the others are zero, which refinement scans
    // depend on. Progressive files with successive approximation, several samplings, restart
    // markers, a grey one, one of sequential scans per component, and a cut one (whose output
    // libjpeg smooths).
    using S = jpeg_scan_info;
    const std::vector<S> scanPerComponent = {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};
    const QImage source = MakeTestImage(333, 215);
    const QByteArray progressive = EncodeProgressive(source, 2, 2, 0, {});
    const struct {
        const char* name;
        QByteArray jpeg;
    } files[] = {
        {"progressive 4:2:0", progressive},
        {"progressive 4:2:2, restarts", EncodeProgressive(source, 2, 1, 1, {})},
        {"progressive 4:4:4", EncodeProgressive(source, 1, 1, 0, {})},
        {"progressive grey", JpegEncode(source.convertToFormat(QImage::Format_Grayscale8), 80, true)},
        {"sequential, a scan per component", EncodeProgressive(source, 2, 2, 0, scanPerComponent)},
        {"progressive cut after its first scans", progressive.left(progressive.size() * 2 / 3)},
    };
    for (const auto& f : files) {
        const TJpegHeader h = JpegReadHeader(f.jpeg);
        ASSERT_TRUE(h.MultipleScans) << f.name;
        for (int n = h.Progressive ? 2 : 1; n < 8; ++n) { // progressive at 1/8: its first scans
            SCOPED_TRACE(testing::Message() << f.name << " at " << n << "/8");
            const QSize box((h.Width * n + 7) / 8, (h.Height * n + 7) / 8);
            ASSERT_EQ(JpegThumbnailScale(h.Width, h.Height, box), n);
            const QImage ours = JpegDecodeThumbnail(f.jpeg, box);
            EXPECT_EQ(ours.size(), box);
            EXPECT_TRUE(ours == ReferenceScaledDecode(f.jpeg, n));
        }
    }
}

// What a decode gives, as text: "shown", or the kind of failure and its message.
std::string Verdict(const std::function<QImage()>& decode)
{
    try {
        return decode().isNull() ? "empty" : "shown";
    } catch (const EJPEG& e) {
        return "EJPEG: " + e.Message().toStdString();
    } catch (const EPictureTooLarge&) {
        return "too large";
    } catch (const EInvalidGraphic& e) {
        return "EInvalidGraphic: " + e.Message().toStdString();
    } catch (const std::exception& e) {
        return std::string("other: ") + e.what();
    }
}

// Every path through the decoder: full size, and copies at 1/8 (a progressive file's first
// scans only), 3/8 and full size. nullopt when full size is only refused for its memory budget.
std::optional<std::string> OneVerdict(const QByteArray& jpeg, const std::string& what)
{
    const std::string full = Verdict([&] { return JpegDecode(jpeg); });
    if (full == "too large")
        return std::nullopt;
    int width = 0, height = 0;
    try {
        const TJpegHeader h = JpegReadHeader(jpeg);
        width = h.Width;
        height = h.Height;
    } catch (const EInvalidGraphic&) {
    }
    const QSize boxes[] = {QSize(1, 1), QSize((width * 3 + 7) / 8, (height * 3 + 7) / 8), QSize(width, height)};
    for (const QSize& box : boxes) {
        const std::string copy = Verdict([&] { return JpegDecodeThumbnail(jpeg, box); });
        EXPECT_EQ(copy, full) << what << ", copy for " << box.width() << "x" << box.height();
    }
    return full;
}

TEST(JpegVerdict, ABrokenMarkerAfterTheFirstScansIsRefusedByEveryPath)
{
    // A thumbnail of a progressive file reads its first scans only; a marker broken after them
    // still refuses the file there, as full size refuses it.
    Sandbox box;
    const QByteArray whole = JpegEncode(MakeTestImage(1600, 1200), 85, true);
    QList<int> scans;
    for (int at = whole.indexOf(QByteArray("\xFF\xDA", 2)); at >= 0;
         at = whole.indexOf(QByteArray("\xFF\xDA", 2), at + 2))
        scans << at;
    ASSERT_GE(scans.size(), 5); // the first carries every DC coefficient
    const int tables = whole.indexOf(QByteArray("\xFF\xC4", 2), scans[2]); // before a later scan
    ASSERT_GT(tables, scans[2]);
    const struct {
        const char* name;
        int at;
        QByteArray bytes;
        const char* message;
    } breaks[] = {
        {"a scan header's length", scans[3] + 2, QByteArray("\x00\x01", 2), "Bogus marker length"},
        {"a Huffman table's index", tables + 4, QByteArray("\x1F", 1), "Bogus DHT index 15"},
    };
    for (const auto& b : breaks) {
        SCOPED_TRACE(b.name);
        QByteArray jpeg = whole;
        jpeg.replace(b.at, b.bytes.size(), b.bytes);
        EXPECT_EQ(OneVerdict(jpeg, b.name), std::string("EJPEG: ") + b.message);
        // Read from the file as a page reads it, and loaded as a picture.
        const QString path = box.write("broken.jpg", jpeg);
        EXPECT_EQ(
            Verdict([&] { return LoadThumbnail(path, QSize(107, 97)).Image; }), std::string("EJPEG: ") + b.message);
        TPicture picture;
        EXPECT_THROW(picture.LoadFromFile(path), EInvalidGraphic);
    }
    EXPECT_EQ(OneVerdict(whole, "whole"), "shown");
}

TEST(JpegVerdict, EveryTestFileGetsOneVerdictFromEveryPath)
{
    int compared = 0;
    for (const TManifestRow& r : ManifestRowsIn("jpeg/.*")) {
        if (OneVerdict(ReadAll(r.path), r.name().toStdString()))
            ++compared;
    }
    EXPECT_GE(compared, 100);
}

TEST(JpegVerdict, DamagedProgressiveFilesGetOneVerdict)
{
    // Bytes changed at random, most near markers, in progressive files with and without restart
    // intervals and with the DC coefficients in one scan or one per component: whatever libjpeg
    // makes of the damage, the first-scans copy and full size agree.
    using S = jpeg_scan_info;
    const std::vector<S> separateDc
        = {{1, {0}, 0, 0, 0, 1}, {1, {1}, 0, 0, 0, 1}, {1, {2}, 0, 0, 0, 1}, {1, {0}, 1, 63, 0, 1},
            {1, {1}, 1, 63, 0, 0}, {1, {2}, 1, 63, 0, 0}, {1, {0}, 0, 0, 1, 0}, {1, {0}, 1, 63, 1, 0}};
    const QImage source = MakeTestImage(203, 157);
    const QByteArray bases[] = {EncodeProgressive(source, 2, 2, 0, {}), EncodeProgressive(source, 2, 1, 1, {}),
        EncodeProgressive(source, 1, 1, 2, separateDc)};
    std::mt19937 random(20261217);
    int refused = 0;
    int shown = 0;
    for (const QByteArray& base : bases) {
        QList<int> markers;
        for (int at = 0; at + 1 < base.size(); ++at)
            if (uchar(base[at]) == 0xFF && uchar(base[at + 1]) != 0 && uchar(base[at + 1]) != 0xFF)
                markers << at;
        for (int trial = 0; trial < 150; ++trial) {
            QByteArray jpeg = base;
            for (int change = 1 + int(random() % 3); change > 0; --change) {
                const int at = random() % 4 != 0 ? markers[int(random() % markers.size())] + 1 + int(random() % 6)
                                                 : int(random() % base.size());
                if (at < jpeg.size())
                    jpeg[at] = char(random() % 256);
            }
            const std::optional<std::string> verdict
                = OneVerdict(jpeg, testing::PrintToString(trial) + " of base " + std::to_string(&base - bases));
            if (verdict)
                ++(*verdict == "shown" ? shown : refused);
        }
    }
    EXPECT_GT(refused, 50); // the damage reached the markers often
    EXPECT_GT(shown, 50);
}

} // namespace
