// The bitmap: our writer for every pixel format, read back by Qt's reader and by the header
// bytes; the median-cut palette; the header facts a loaded bitmap keeps.
#include "PictureTestUtil.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "pictures/Bitmap.h"
#include "pictures/BmpFile.h"
#include "pictures/ColorQuantizer.h"
#include "pictures/Shrink.h"
#include "pictures/Thumbnail.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtEndian>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <vector>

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
    // Setting it off again gives a device bitmap.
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

QByteArray RleBitmap(int width, int height, int bits, const QByteArray& stream, int colors, int headerSize = 40);

// An 8-bit run-length bitmap with a two-colour palette (black, white) over the stream.
QByteArray Rle8Bitmap(int width, int height, const QByteArray& stream)
{
    QByteArray d = RleBitmap(width, height, 8, stream, 2);
    auto* palette = reinterpret_cast<uchar*>(d.data()) + 14 + 40;
    std::fill(palette, palette + 8, uchar(0));
    std::fill(palette + 4, palette + 7, uchar(0xFF)); // the second colour is white
    return d;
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

// Pages of [begin, begin + bytes) the process holds in memory.
size_t ResidentPages(const void* begin, size_t bytes)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const uintptr_t first = reinterpret_cast<uintptr_t>(begin) / page * page;
    const size_t count = (reinterpret_cast<uintptr_t>(begin) + bytes - first + page - 1) / page;
    std::vector<unsigned char> flags(count);
    if (mincore(reinterpret_cast<void*>(first), count * page, flags.data()) != 0)
        return count; // not mapped as the decoder made it: count it all as touched
    return size_t(std::count_if(flags.begin(), flags.end(), [](unsigned char f) { return f & 1; }));
}

TEST(Bitmap, RunLengthSkipsCostNeitherTheRowsTimeNorTheirMemory)
{
    // 1 x 12,000,000 pixels in 188 KB of moves: one pixel drawn at the bottom, the rest skipped.
    // Decoding it touches the memory of what is drawn: before, every row was filled and then
    // walked once more for the palette check, a second of work and 48 MB of memory per copy.
    const int height = 12000000;
    const QByteArray data = Rle8Bitmap(1, height, QByteArray("\1\1", 2) + MoveUp(height - 1) + QByteArray("\0\1", 2));
    Sandbox box;
    const QString file = box.write("tall.bmp", data);
    TBitmap bitmap;
    bitmap.LoadFromData(data);
    const TThumbnailResult thumbnail = TryLoadThumbnail(file, QSize(107, 97));
    ASSERT_FALSE(thumbnail.Failed());
    for (const QImage& image : {bitmap.Image(), thumbnail.Thumbnail.Image}) {
        ASSERT_EQ(image.size(), QSize(1, height)); // narrower than the cell: kept whole
        const size_t bytes = size_t(image.sizeInBytes());
        const size_t pages = bytes / size_t(sysconf(_SC_PAGESIZE));
        EXPECT_LT(ResidentPages(image.constBits(), bytes), pages / 8) << "of " << pages;
        EXPECT_EQ(image.pixel(0, height - 1), qRgb(255, 255, 255)); // the bottom row, drawn
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(0, height / 2), qRgb(0, 0, 0));
    }
    EXPECT_EQ(thumbnail.Thumbnail.Facts.PixelFormat, TPixelFormat::pf8bit);
}

// A run-length bitmap (8 bits in BI_RLE8, 4 in BI_RLE4) with a header of headerSize bytes and
// a palette of `colors` entries (ClrUsed; 0: all the bit count allows), top-down if asked.
QByteArray RleBitmap(int width, int height, int bits, const QByteArray& stream, int colors, int headerSize)
{
    const int entries = colors ? colors : 1 << bits;
    const int offBits = 14 + headerSize + 4 * entries;
    QByteArray d(offBits, '\0');
    d[0] = 'B';
    d[1] = 'M';
    auto* h = reinterpret_cast<uchar*>(d.data());
    qToLittleEndian<uint32_t>(uint32_t(offBits + stream.size()), h + 2);
    qToLittleEndian<uint32_t>(uint32_t(offBits), h + 10);
    qToLittleEndian<uint32_t>(uint32_t(headerSize), h + 14);
    qToLittleEndian<int32_t>(width, h + 18);
    qToLittleEndian<int32_t>(height, h + 22);
    qToLittleEndian<uint16_t>(1, h + 26);
    qToLittleEndian<uint16_t>(uint16_t(bits), h + 28);
    qToLittleEndian<uint32_t>(bits == 8 ? 1 : 2, h + 30);
    qToLittleEndian<uint32_t>(uint32_t(stream.size()), h + 34);
    qToLittleEndian<int32_t>(2835, h + 38);
    qToLittleEndian<int32_t>(2835, h + 42);
    qToLittleEndian<uint32_t>(uint32_t(colors), h + 46);
    for (int i = 0; i < entries; ++i) {
        uchar* e = h + 14 + headerSize + 4 * i;
        e[0] = uchar(i * 7);
        e[1] = uchar(255 - i);
        e[2] = uchar(i * 13 + 5);
        e[3] = uchar(i); // unused by readers
    }
    return d + stream;
}

// Codes that draw a whole width x height picture in the file's order: runs, literal pixels
// (odd counts padded), moves right and up, ends of line; junk where readers skip bytes. With
// `stray`, some indices lie outside a palette of `colors`.
QByteArray RandomRleStream(std::mt19937& rng, int width, int height, bool rle4, int colors, bool stray)
{
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const auto index = [&] {
        const int top = rle4 ? 15 : 255;
        return stray && pick(0, 40) == 0 ? pick(std::min(colors, top), top) : pick(0, std::max(0, colors - 1));
    };
    QByteArray s;
    int x = 0, y = 0;
    while (y < height) {
        const int left = width - x;
        const int what = pick(0, 9);
        if (left == 0 || what == 0) {
            s += QByteArray("\0\0", 2);
            x = 0;
            ++y;
        } else if (what == 1) {
            const int dx = pick(0, std::min(left, 255));
            const int dy = pick(0, std::min(height - 1 - y, 3));
            s += QByteArray("\0\2", 2) + char(dx) + char(dy);
            x += dx;
            y += dy;
        } else if (what <= 5 || left < 3) {
            const int n = pick(1, std::min(left, 255));
            s += QByteArray(1, char(n)) + char(rle4 ? index() << 4 | index() : index());
            x += n;
        } else {
            const int c = pick(3, std::min(left, 255));
            QByteArray pixels;
            for (int i = 0; i < (rle4 ? (c + 1) / 2 : c); ++i)
                pixels += char(rle4 ? index() << 4 | (2 * i + 1 < c ? index() : pick(0, 15)) : index());
            if (pixels.size() % 2)
                pixels += char(pick(0, 255)); // padding
            s += QByteArray("\0", 1) + char(c) + pixels;
            x += c;
        }
    }
    return s + QByteArray("\0\1", 2) + QByteArray("junk after the end", 18);
}

// What loading gave before the bitmap class decoded run-length data itself: Qt's reader, the
// pixels the codes skip set to the first colour, indices outside the palette refused. A null
// image where it refused the file.
QImage LoadedByQt(const QByteArray& data)
{
    const TBmpHeaderFacts facts = ReadBmpHeaderFacts(data);
    QImageReader reader(QStringLiteral(":/none"));
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    reader.setFormat("bmp");
    QImage image = reader.read();
    if (image.isNull())
        return image;
    std::vector<std::vector<std::pair<int, int>>> drawn(size_t(image.height()));
    for (const TRleSpan& span : RleDrawnSpans(data, facts))
        drawn[size_t(span.Row)].emplace_back(span.First, span.Last);
    for (int row = 0; row < image.height(); ++row) {
        uchar* line = image.scanLine(facts.Height < 0 ? row : image.height() - 1 - row);
        std::vector<bool> keep(size_t(image.width()));
        for (const auto& [first, last] : drawn[size_t(row)])
            std::fill(keep.begin() + first, keep.begin() + last, true);
        for (int x = 0; x < image.width(); ++x) {
            if (!keep[size_t(x)])
                line[x] = 0;
            if (line[x] >= image.colorCount())
                return QImage();
        }
    }
    return image;
}

TEST(Bitmap, RunLengthDataDecodesAsQtsReaderShowsIt)
{
    std::mt19937 rng(2024);
    int loaded = 0, refused = 0;
    for (int i = 0; i < 240; ++i) {
        const bool rle4 = i % 2;
        const int bits = rle4 ? 4 : 8;
        const int width = 1 + int(rng() % 70);
        const int height = 1 + int(rng() % 40);
        const int colors = i % 5 == 0 ? 0 : 1 + int(rng() % (rle4 ? 16 : 256));
        const int headerSize = std::array {40, 64, 108, 124}[size_t(i / 2 % 4)];
        const bool stray = i % 3 == 0;
        const int usable = colors ? colors : 1 << bits;
        QByteArray data = RleBitmap(
            width, height, bits, RandomRleStream(rng, width, height, rle4, usable, stray), colors, headerSize);
        if (i % 7 == 0)
            qToLittleEndian<int32_t>(-height, data.data() + 22); // top-down
        SCOPED_TRACE(testing::Message() << "case " << i << ": " << width << " x " << height << " at " << bits
                                        << " bits, " << colors << " colours, header " << headerSize);
        const QImage expected = LoadedByQt(data);
        TBitmap bitmap;
        if (expected.isNull()) {
            EXPECT_THROW(bitmap.LoadFromData(data), EInvalidGraphic);
            ++refused;
            continue;
        }
        ASSERT_NO_THROW(bitmap.LoadFromData(data));
        ++loaded;
        const QImage image = bitmap.Image();
        ASSERT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_EQ(image.colorTable(), expected.colorTable());
        ASSERT_EQ(image.size(), expected.size());
        for (int y = 0; y < image.height(); ++y)
            ASSERT_EQ(0, std::memcmp(image.constScanLine(y), expected.constScanLine(y), size_t(width))) << "row " << y;
        EXPECT_EQ(bitmap.PixelFormat(), rle4 ? TPixelFormat::pf4bit : TPixelFormat::pf8bit);
    }
    EXPECT_GT(loaded, 100);
    EXPECT_GT(refused, 10);

    // Codes Qt would read past the palette's end or the file's: refused.
    const QByteArray pixels4("\0\5\x12\x34\x50", 5); // five literal pixels in three bytes
    const QByteArray whole = RleBitmap(5, 1, 4, pixels4 + QByteArray("\0\0\0\1", 4), 16);
    TBitmap four;
    EXPECT_NO_THROW(four.LoadFromData(whole));
    const struct {
        const char* what;
        QByteArray data;
    } refusedRows[] = {
        {"4-bit literal pixels cut off by the end of the file", RleBitmap(5, 1, 4, pixels4.left(4), 16)},
        {"8-bit literal pixels cut off", RleBitmap(5, 1, 8, QByteArray("\0\5\1\2\3", 5), 16)},
        {"codes that start inside the palette",
            [&] {
                QByteArray d = whole;
                qToLittleEndian<uint32_t>(14 + 40 + 4 * 15, d.data() + 10);
                return d;
            }()},
        {"a header size Qt does not read with run-length data", RleBitmap(5, 1, 4, pixels4, 16, 56)},
    };
    for (const auto& r : refusedRows) {
        TBitmap bitmap;
        EXPECT_THROW(bitmap.LoadFromData(r.data), EInvalidGraphic) << r.what;
        EXPECT_TRUE(bitmap.Empty()) << r.what;
    }
}

TEST(Bitmap, ARunLengthThumbnailIsTheFullPictureShrunkRowByRow)
{
    // Larger than the cell both ways: decoded straight into the copy, a row at a time, in the
    // file's order (bottom up, or top down), with the picture's average colours.
    std::mt19937 rng(7);
    Sandbox box;
    const QSize cell(107, 97);
    for (int i = 0; i < 8; ++i) {
        const bool rle4 = i % 2;
        const int width = 150 + int(rng() % 400);
        const int height = 120 + int(rng() % 300);
        QByteArray data = RleBitmap(
            width, height, rle4 ? 4 : 8, RandomRleStream(rng, width, height, rle4, rle4 ? 16 : 256, false), 0);
        if (i >= 4)
            qToLittleEndian<int32_t>(-height, data.data() + 22);
        SCOPED_TRACE(testing::Message() << "case " << i << ": " << width << " x " << height);
        const QString file = box.write(QString("rle%1.bmp").arg(i), data);
        TBitmap full;
        full.LoadFromData(data);
        const QImage expected = ShrinkImage(full.Image(), cell);
        const TThumbnailResult thumbnail = TryLoadThumbnail(file, cell);
        ASSERT_FALSE(thumbnail.Failed());
        const QImage copy = thumbnail.Thumbnail.Image;
        ASSERT_EQ(copy.size(), cell);
        EXPECT_EQ(thumbnail.Thumbnail.Facts.Width, width);
        EXPECT_EQ(thumbnail.Thumbnail.Facts.Height, height);
        EXPECT_EQ(thumbnail.Thumbnail.Facts.PixelFormat, full.PixelFormat());
        int worst = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x) {
                const QRgb a = copy.pixel(x, y), b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                    std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 1); // sums taken in another order round alike but for the last bit
    }
    // A picture of rows skipped by the hundred thousand: each costs the cell's width.
    const int tall = 600000;
    const QString file = box.write(
        "skips.bmp", Rle8Bitmap(200, tall, QByteArray("\2\1", 2) + MoveUp(tall - 1) + QByteArray("\0\0\0\1", 4)));
    const TThumbnailResult thumbnail = TryLoadThumbnail(file, cell);
    ASSERT_FALSE(thumbnail.Failed());
    EXPECT_EQ(thumbnail.Thumbnail.Image.size(), cell);
    EXPECT_EQ(thumbnail.Thumbnail.Image.pixel(50, 50), qRgb(0, 0, 0));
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
