// The bitmap: our writer for every pixel format, read back by Qt's reader and by the header
// bytes; the median-cut palette; the header facts a loaded bitmap keeps.
#include "PictureTestUtil.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "pictures/Bitmap.h"
#include "pictures/BmpFile.h"
#include "pictures/ColorQuantizer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtEndian>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

uint32_t U32(const QByteArray& d, int at)
{
    return qFromLittleEndian<uint32_t>(d.constData() + at);
}

uint16_t U16(const QByteArray& d, int at)
{
    return qFromLittleEndian<uint16_t>(d.constData() + at);
}

struct WriteCase {
    TPixelFormat format;
    int bitCount; // in the header
    int compression; // in the header
    double maxError; // mean difference to the source allowed after the round trip
};

TEST(BitmapWriter, EveryPixelFormatRoundTripsThroughQtsReader)
{
    Sandbox box;
    // 61 is odd on purpose: rows need padding at every depth.
    const QImage source = MakeTestImage(61, 37);
    const WriteCase cases[] = {
        {TPixelFormat::pf1bit, 1, 0, 128.0},
        {TPixelFormat::pf4bit, 4, 0, 25.0},
        {TPixelFormat::pf8bit, 8, 0, 8.0},
        {TPixelFormat::pf15bit, 16, 0, 4.0},
        {TPixelFormat::pf16bit, 16, 3, 4.0},
        {TPixelFormat::pf24bit, 24, 0, 0.0},
        {TPixelFormat::pf32bit, 32, 0, 0.0},
        {TPixelFormat::pfDevice, 32, 0, 0.0},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.bitCount);
        TBitmap bitmap;
        bitmap.SetImage(source);
        bitmap.SetPixelFormat(c.format);
        const QString path = box.file("out.bmp");
        bitmap.SaveToFile(path);

        const QByteArray bytes = ReadAll(path);
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(U32(bytes, 2), uint32_t(bytes.size()));
        EXPECT_EQ(U32(bytes, 14), 40u);
        EXPECT_EQ(int32_t(U32(bytes, 18)), 61);
        EXPECT_EQ(int32_t(U32(bytes, 22)), 37);
        EXPECT_EQ(U16(bytes, 28), c.bitCount);
        EXPECT_EQ(U32(bytes, 30), uint32_t(c.compression));
        const uint32_t colors = U32(bytes, 46);
        if (c.bitCount <= 8) {
            EXPECT_GE(colors, 1u);
            EXPECT_LE(colors, 1u << c.bitCount);
        } else {
            EXPECT_EQ(colors, 0u);
        }

        QImageReader reader(path, "bmp");
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(back.size(), source.size());
        EXPECT_LE(MeanDifference(back, source), c.maxError);
        // What is shown is what was saved (Qt's reader widens 5-bit channels its own way).
        EXPECT_LE(MeanDifference(back, bitmap.Image()), c.bitCount == 16 ? 4.0 : 0.0);

        TBitmap reloaded;
        reloaded.LoadFromFile(path);
        EXPECT_EQ(reloaded.PixelFormat(), c.format == TPixelFormat::pfDevice ? TPixelFormat::pf32bit : c.format);
        EXPECT_EQ(reloaded.Monochrome(), c.bitCount == 1);
    }
}

TEST(BitmapWriter, MonochromeIsOneBitBlackAndWhite)
{
    Sandbox box;
    // Two colours that would fit a 1-bit palette: monochrome still means black and white.
    QImage twoColours(40, 20, QImage::Format_RGB32);
    twoColours.fill(qRgb(200, 0, 0));
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            twoColours.setPixel(x, y, qRgb(0, 0, 90));
    TBitmap bitmap;
    bitmap.SetImage(twoColours);
    bitmap.SetPixelFormat(TPixelFormat::pf8bit);
    bitmap.SetMonochrome(true);
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf1bit);
    bitmap.SaveToFile(box.file("mono.bmp"));
    const QByteArray bytes = ReadAll(box.file("mono.bmp"));
    ASSERT_EQ(U16(bytes, 28), 1);
    ASSERT_EQ(U32(bytes, 46), 2u);
    const QSet<uint32_t> palette {U32(bytes, 54) & 0xFFFFFF, U32(bytes, 58) & 0xFFFFFF};
    EXPECT_EQ(palette, (QSet<uint32_t> {0x000000, 0xFFFFFF}));
    // Setting it off again gives a device bitmap, as the class library does.
    bitmap.SetMonochrome(false);
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pfDevice);
}

TEST(BitmapWriter, AnIndexedBitmapThatFitsKeepsItsOwnPalette)
{
    SKIP_WITHOUT_TESTDATA();
    // bmpsuite's 1-bit file with a blue/green palette stays so when saved as 1 bit.
    Sandbox box;
    TBitmap bitmap;
    bitmap.LoadFromFile(TestDataDir() + "/bmp/good/pal1bg.bmp");
    ASSERT_TRUE(bitmap.Monochrome());
    bitmap.SetPixelFormat(TPixelFormat::pf1bit);
    bitmap.SaveToFile(box.file("bg.bmp"));
    QImageReader original(TestDataDir() + "/bmp/good/pal1bg.bmp", "bmp");
    QImageReader saved(box.file("bg.bmp"), "bmp");
    EXPECT_EQ(MeanDifference(saved.read(), original.read()), 0.0);
}

TEST(BitmapWriter, CustomFormatIsRefusedAndEmptyBitmapsAreNotWritten)
{
    Sandbox box;
    TBitmap bitmap;
    bitmap.SetImage(MakeTestImage(4, 4));
    EXPECT_THROW(bitmap.SetPixelFormat(TPixelFormat::pfCustom), EInvalidGraphicOperation);
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pfDevice);
    TBitmap empty;
    EXPECT_THROW(empty.SaveToFile(box.file("empty.bmp")), EInvalidGraphicOperation);
    EXPECT_FALSE(QFile::exists(box.file("empty.bmp")));
}

TEST(BitmapWriter, SavingReplacesAnExistingFileWholly)
{
    Sandbox box;
    const QString path = box.write("old.bmp", QByteArray(100000, 'x'));
    TBitmap bitmap;
    bitmap.SetImage(MakeTestImage(8, 8));
    bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    bitmap.SaveToFile(path);
    EXPECT_EQ(ReadAll(path), bitmap.SaveToData());
    EXPECT_EQ(QDir(box.path()).entryList(QDir::Files), QStringList {"old.bmp"}); // no temporary left
}

TEST(ColorQuantizer, FewColoursStayExactManyGetAClosePalette)
{
    QImage few(30, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            few.setPixel(x, y, qRgb((x % 5) * 60, (y % 3) * 100, 7));
    const QImage exact = QuantizeColors(few, 16);
    EXPECT_EQ(exact.colorCount(), 15);
    EXPECT_EQ(MeanDifference(exact, few), 0.0);

    const QImage photo = MakeTestImage(128, 128);
    for (const int n : {16, 256}) {
        const QImage q = QuantizeColors(photo, n);
        EXPECT_EQ(q.format(), QImage::Format_Indexed8);
        EXPECT_LE(q.colorCount(), n);
        EXPECT_GE(q.colorCount(), n / 2); // the palette is used, not left mostly empty
        EXPECT_LT(MeanDifference(q, photo), n == 16 ? 20.0 : 5.0);
    }
}

TEST(Bitmap, HeaderFactsOfLoadedFiles)
{
    SKIP_WITHOUT_TESTDATA();
    struct Case {
        const char* file;
        TPixelFormat format;
    } cases[] = {
        {"bmp/good/pal1.bmp", TPixelFormat::pf1bit},
        {"bmp/good/pal4.bmp", TPixelFormat::pf4bit},
        {"bmp/good/pal8.bmp", TPixelFormat::pf8bit},
        {"bmp/good/rgb16-565.bmp", TPixelFormat::pf16bit},
        {"bmp/good/rgb16bfdef.bmp", TPixelFormat::pf15bit},
        {"bmp/good/rgb24.bmp", TPixelFormat::pf24bit},
        {"bmp/good/rgb32.bmp", TPixelFormat::pf32bit},
        {"bmp/questionable/rgba16-1924.bmp", TPixelFormat::pfCustom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TBitmap bitmap;
        bitmap.LoadFromFile(TestDataDir() + "/" + c.file);
        EXPECT_EQ(bitmap.PixelFormat(), c.format);
    }
}

// A file header and an info header of headerSize, with every field numbered so a field read
// from the wrong place shows; cut to length bytes.
QByteArray HeaderBytes(uint32_t headerSize, int length)
{
    QByteArray d(70, '\0');
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<uint32_t>(headerSize, d.data() + 14);
    if (headerSize == 12) {
        qToLittleEndian<uint16_t>(640, d.data() + 18);
        qToLittleEndian<uint16_t>(480, d.data() + 20);
        qToLittleEndian<uint16_t>(1, d.data() + 22);
        qToLittleEndian<uint16_t>(8, d.data() + 24);
    } else {
        qToLittleEndian<int32_t>(-300, d.data() + 18);
        qToLittleEndian<int32_t>(-200, d.data() + 22);
        qToLittleEndian<uint16_t>(1, d.data() + 26);
        qToLittleEndian<uint16_t>(24, d.data() + 28);
        qToLittleEndian<uint32_t>(3, d.data() + 30);
        qToLittleEndian<uint32_t>(180000, d.data() + 34);
        qToLittleEndian<int32_t>(2835, d.data() + 38);
        qToLittleEndian<int32_t>(-1, d.data() + 42);
    }
    return d.left(length);
}

TEST(Bitmap, HeaderFieldsAsFarAsTheBytesReach)
{
    const struct {
        const char* name;
        uint32_t headerSize;
        int length;
        int32_t width, height;
        uint16_t planes, bitCount;
        uint32_t compression, sizeImage;
        int32_t xPels, yPels;
    } rows[] = {
        {"core header", 12, 54, 640, 480, 1, 8, 0, 0, 0, 0},
        {"info header", 40, 54, -300, -200, 1, 24, 3, 180000, 2835, -1},
        {"version 5 header", 124, 54, -300, -200, 1, 24, 3, 180000, 2835, -1},
        {"cut before the size fields", 40, 34, -300, -200, 1, 24, 3, 0, 0, 0},
        {"cut inside the core header", 12, 22, 0, 0, 0, 0, 0, 0, 0, 0},
        {"too short for the header size", 40, 17, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const TBmpHeaderFacts f = BmpHeaderFields(HeaderBytes(r.headerSize, r.length));
        EXPECT_EQ(f.HeaderSize, r.length >= 18 ? r.headerSize : 0u);
        EXPECT_EQ(f.Width, r.width);
        EXPECT_EQ(f.Height, r.height);
        EXPECT_EQ(f.Planes, r.planes);
        EXPECT_EQ(f.BitCount, r.bitCount);
        EXPECT_EQ(f.Compression, r.compression);
        EXPECT_EQ(f.SizeImage, r.sizeImage);
        EXPECT_EQ(f.XPelsPerMeter, r.xPels);
        EXPECT_EQ(f.YPelsPerMeter, r.yPels);
    }
    // Unchecked: no "BM" is needed here, while the checked reading refuses such data.
    QByteArray noSignature = HeaderBytes(40, 54);
    noSignature[0] = 'X';
    EXPECT_EQ(BmpHeaderFields(noSignature).BitCount, 24);
    EXPECT_THROW(ReadBmpHeaderFacts(noSignature), EInvalidGraphic);
    EXPECT_THROW(ReadBmpHeaderFacts(HeaderBytes(12, 25)), EInvalidGraphic);
    EXPECT_THROW(ReadBmpHeaderFacts(HeaderBytes(40, 29)), EInvalidGraphic);
    EXPECT_EQ(ReadBmpHeaderFacts(HeaderBytes(12, 26)).Height, 480);
}

TEST(Bitmap, CutRunLengthDataIsRefusedNotFilledWithLeftoverMemory)
{
    SKIP_WITHOUT_TESTDATA();
    for (const char* file : {"bmp/questionable/pal4rlecut.bmp", "bmp/questionable/pal8rlecut.bmp"}) {
        TBitmap bitmap;
        EXPECT_THROW(bitmap.LoadFromFile(TestDataDir() + "/" + file), EInvalidGraphic) << file;
    }
    TBitmap complete; // the same picture with its whole stream, and one that skips pixels by deltas
    EXPECT_NO_THROW(complete.LoadFromFile(TestDataDir() + "/bmp/questionable/pal8rletrns.bmp"));
}

// An 8-bit run-length bitmap with a two-colour palette (black, white) over the stream.
QByteArray Rle8Bitmap(int width, int height, const QByteArray& stream)
{
    const int offBits = 14 + 40 + 8;
    QByteArray d(offBits, '\0');
    d[0] = 'B';
    d[1] = 'M';
    auto* h = reinterpret_cast<uchar*>(d.data());
    qToLittleEndian<uint32_t>(uint32_t(offBits + stream.size()), h + 2);
    qToLittleEndian<uint32_t>(uint32_t(offBits), h + 10);
    qToLittleEndian<uint32_t>(40, h + 14);
    qToLittleEndian<int32_t>(width, h + 18);
    qToLittleEndian<int32_t>(height, h + 22);
    qToLittleEndian<uint16_t>(1, h + 26);
    qToLittleEndian<uint16_t>(8, h + 28);
    qToLittleEndian<uint32_t>(1, h + 30); // BI_RLE8
    qToLittleEndian<uint32_t>(uint32_t(stream.size()), h + 34);
    qToLittleEndian<uint32_t>(2, h + 46);
    h[58] = h[59] = h[60] = 0xFF; // the second colour is white
    return d + stream;
}

// Moves straight up by dy rows (at most 255 each), as a stream skips rows it does not draw.
QByteArray MoveUp(int dy)
{
    QByteArray s;
    for (; dy > 0; dy -= 255)
        s += QByteArray("\0\2\0", 3) + char(std::min(dy, 255));
    return s;
}

TEST(Bitmap, RunLengthMovesAcrossManyRowsCostTheDataNotTheRows)
{
    // Two white pixels on the bottom row, then a move to the top: the rows between are drawn by
    // no one and stay in the first colour.
    const QByteArray stream = QByteArray("\2\1", 2) + MoveUp(599) + QByteArray("\1\1\0\1", 4);
    const QByteArray data = Rle8Bitmap(3, 600, stream);
    TBitmap bitmap;
    bitmap.LoadFromData(data);
    const QImage image = bitmap.Image();
    ASSERT_EQ(image.size(), QSize(3, 600));
    EXPECT_EQ(image.pixel(0, 599), qRgb(255, 255, 255)); // the bottom row, as the file stores it first
    EXPECT_EQ(image.pixel(1, 599), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(2, 599), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0)); // the move kept its column: skipped, then drawn
    EXPECT_EQ(image.pixel(2, 0), qRgb(255, 255, 255));
    for (int y = 1; y < 599; y += 37)
        EXPECT_EQ(image.pixel(1, y), qRgb(0, 0, 0)) << y;

    // A few kilobytes of moves cross a million rows: what is kept is the spans drawn, not a list
    // per row (which took 24 bytes a row, 288 MB for a 1 x 12,000,000 picture of 190 KB).
    const QByteArray tall = Rle8Bitmap(1, 1000000, QByteArray("\1\1", 2) + MoveUp(999999) + QByteArray("\0\1", 2));
    const TBmpHeaderFacts facts = ReadBmpHeaderFacts(tall);
    ASSERT_NO_THROW(CheckBmpStructure(tall, facts));
    const std::vector<TRleSpan> spans = RleDrawnSpans(tall, facts);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].Row, 0);
    EXPECT_EQ(spans[0].First, 0);
    EXPECT_EQ(spans[0].Last, 1);
}

// An OS/2 bitmap (12-byte core header) of 1 bit a pixel: width x height, with `rows` rows of
// pixels (4 bytes each) after a black-and-white palette.
QByteArray CoreBitmap(uint16_t width, uint16_t height, int rows)
{
    QByteArray d(14 + 12 + 6, '\0');
    d[0] = 'B';
    d[1] = 'M';
    auto* h = reinterpret_cast<uchar*>(d.data());
    qToLittleEndian<uint32_t>(uint32_t(d.size()), h + 10);
    qToLittleEndian<uint32_t>(12, h + 14);
    qToLittleEndian<uint16_t>(width, h + 18);
    qToLittleEndian<uint16_t>(height, h + 20);
    qToLittleEndian<uint16_t>(1, h + 22);
    qToLittleEndian<uint16_t>(1, h + 24);
    h[29] = h[30] = h[31] = 0xFF;
    d += QByteArray(4 * rows, '\x55');
    qToLittleEndian<uint32_t>(uint32_t(d.size()), d.data() + 2);
    return d;
}

TEST(Bitmap, ACoreHeaderIsHeldToItsFileAsTheLongerOnesAre)
{
    TBitmap whole;
    whole.LoadFromData(CoreBitmap(8, 100, 100));
    EXPECT_EQ(QSize(whole.Width(), whole.Height()), QSize(8, 100));
    const struct {
        const char* what;
        QByteArray data;
    } refused[] = {
        {"rows cut off (Qt would show leftover memory)", CoreBitmap(8, 100, 2)},
        {"a height Qt reads as negative", CoreBitmap(2, 63225, 1)},
        {"a width Qt reads as negative", CoreBitmap(40000, 1, 1300)},
    };
    for (const auto& r : refused) {
        TBitmap bitmap;
        EXPECT_THROW(bitmap.LoadFromData(r.data), EInvalidGraphic) << r.what;
        EXPECT_TRUE(bitmap.Empty()) << r.what;
    }
}

TEST(Bitmap, AHeaderClaimingTooManyPixelsIsRefusedBeforeDecoding)
{
    QByteArray data = EncodeBmp(MakeTestImage(4, 4), TPixelFormat::pf24bit);
    qToLittleEndian<int32_t>(20000, data.data() + 18);
    qToLittleEndian<int32_t>(20000, data.data() + 22);
    TBitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromData(data), EInvalidGraphic);
    EXPECT_TRUE(bitmap.Empty());
}

} // namespace
