// Icon files: the directory is checked before anything is decoded, and of its images only the
// one shown is decoded, after its claimed size has passed the picture budget.
#include "PictureTestUtil.h"
#include "Sandbox.h"
#include "pictures/Icon.h"
#include "pictures/Picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>

#include <functional>

#include <vector>

namespace {

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The bitmap entry of an icon: 32-bit colour rows bottom up, then an all-opaque mask.
QByteArray BitmapEntry(int width, int height)
{
    QByteArray bytes(40, '\0');
    auto* h = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<uint32_t>(40, h);
    qToLittleEndian<int32_t>(width, h + 4);
    qToLittleEndian<int32_t>(height * 2, h + 8);
    qToLittleEndian<uint16_t>(1, h + 12);
    qToLittleEndian<uint16_t>(32, h + 14);
    bytes.append(QByteArray(width * height * 4, '\x80'));
    const int maskRow = ((width + 31) / 32) * 4;
    bytes.append(QByteArray(maskRow * height, '\0'));
    return bytes;
}

uint32_t Crc32(const QByteArray& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= uchar(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header claims width x height pixels, with a correct checksum: a real
// decoder would set out to allocate all of them.
QByteArray PngClaiming(uint32_t width, uint32_t height)
{
    QByteArray png = Png(MakeTestImage(16, 16));
    auto* d = reinterpret_cast<uchar*>(png.data());
    qToBigEndian(width, d + 16);
    qToBigEndian(height, d + 20);
    qToBigEndian(Crc32(png.mid(12, 17)), d + 29); // over "IHDR" and its 13 bytes
    return png;
}

struct Entry {
    QByteArray data;
    int dirWidth = 16; // what the directory says, often wrong
    int dirHeight = 16;
};

QByteArray MakeIcon(const std::vector<Entry>& entries)
{
    QByteArray file(6, '\0');
    auto* h = reinterpret_cast<uchar*>(file.data());
    qToLittleEndian<uint16_t>(1, h + 2);
    qToLittleEndian<uint16_t>(uint16_t(entries.size()), h + 4);
    uint32_t offset = uint32_t(6 + 16 * entries.size());
    for (const Entry& e : entries) {
        QByteArray dir(16, '\0');
        auto* d = reinterpret_cast<uchar*>(dir.data());
        d[0] = uchar(e.dirWidth);
        d[1] = uchar(e.dirHeight);
        qToLittleEndian<uint16_t>(1, d + 4);
        qToLittleEndian<uint16_t>(32, d + 6);
        qToLittleEndian<uint32_t>(uint32_t(e.data.size()), d + 8);
        qToLittleEndian<uint32_t>(offset, d + 12);
        file.append(dir);
        offset += uint32_t(e.data.size());
    }
    for (const Entry& e : entries)
        file.append(e.data);
    return file;
}

void Put16(QByteArray& file, int at, uint16_t value)
{
    qToLittleEndian(value, reinterpret_cast<uchar*>(file.data()) + at);
}
void Put32(QByteArray& file, int at, uint32_t value)
{
    qToLittleEndian(value, reinterpret_cast<uchar*>(file.data()) + at);
}

TEST(Icon, ShowsTheLargestImageByItsOwnHeader)
{
    // The directory says 16 x 16 for all three; the images are 16, 48 and 48 pixels wide.
    const QByteArray icon = MakeIcon({{BitmapEntry(16, 16)}, {Png(MakeTestImage(48, 40))}, {BitmapEntry(48, 40)}});
    TIcon graphic;
    graphic.LoadFromData(icon);
    EXPECT_EQ(QSize(graphic.Width(), graphic.Height()), QSize(48, 40));
    EXPECT_LT(MeanDifference(graphic.ToImage(), MakeTestImage(48, 40)), 1.0); // the PNG: first of equals
    EXPECT_EQ(graphic.ImageCount(), 3);
}

TEST(Icon, RefusesABrokenDirectoryBeforeDecoding)
{
    const QByteArray good = MakeIcon({{BitmapEntry(16, 16)}, {Png(MakeTestImage(32, 32))}});
    {
        TIcon graphic;
        graphic.LoadFromData(good);
        EXPECT_EQ(graphic.Width(), 32);
    }
    const int second = 6 + 16; // the second directory entry
    const struct {
        const char* what;
        std::function<void(QByteArray&)> spoil;
    } cases[] = {
        {"reserved word set", [](QByteArray& f) { Put16(f, 0, 1); }},
        {"a cursor, not an icon", [](QByteArray& f) { Put16(f, 2, 2); }},
        {"no entries", [](QByteArray& f) { Put16(f, 4, 0); }},
        {"more entries than the file holds", [](QByteArray& f) { Put16(f, 4, 60000); }},
        {"image starts past the end", [&](QByteArray& f) { Put32(f, second + 12, uint32_t(f.size()) + 10); }},
        {"image runs past the end", [&](QByteArray& f) { Put32(f, second + 8, 0xFFFFFFF0u); }},
        {"image overlaps the directory", [&](QByteArray& f) { Put32(f, second + 12, 6); }},
        {"empty image", [&](QByteArray& f) { Put32(f, second + 8, 0); }},
        {"too short for a header", [](QByteArray& f) { f.truncate(5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray icon = good;
        c.spoil(icon);
        TIcon graphic;
        try {
            graphic.LoadFromData(icon);
            ADD_FAILURE() << "loaded as " << graphic.Width() << " x " << graphic.Height();
        } catch (const EInvalidGraphic& e) {
            EXPECT_TRUE(e.Message().startsWith("Icon image is not valid")) << e.Message().toStdString();
        }
        EXPECT_TRUE(graphic.Empty());
    }
}

TEST(Icon, AnImageClaimingTooManyPixelsIsRefusedAsInvalid)
{
    Sandbox box;
    for (const auto& size : {QSize(30000, 30000), QSize(0x7FFF0000, 1), QSize(65535, 65535)}) {
        SCOPED_TRACE(size.width());
        const QByteArray icon = MakeIcon({{Png(MakeTestImage(16, 16))}, {PngClaiming(size.width(), size.height())}});
        TPicture picture;
        EXPECT_THROW(picture.LoadFromFile(box.write("bomb.ico", icon)), EInvalidGraphic);
        EXPECT_TRUE(picture.Empty());
    }
    // A bitmap entry is held to its header in the same way.
    QByteArray huge = BitmapEntry(16, 16);
    qToLittleEndian<int32_t>(40000, reinterpret_cast<uchar*>(huge.data()) + 4);
    qToLittleEndian<int32_t>(2 * 40000, reinterpret_cast<uchar*>(huge.data()) + 8);
    TIcon graphic;
    EXPECT_THROW(graphic.LoadFromData(MakeIcon({{BitmapEntry(16, 16)}, {huge}})), EInvalidGraphic);
}

TEST(Icon, AChunkLongerThanItsImageIsRefusedBeforeDecoding)
{
    // A text chunk claims 512 MB or 2 GB; the image holds a few bytes. It stands after the
    // header, or it is the image's last bytes, its length and type with no room for its data
    // or checksum (the end chunk cut away).
    for (const uint32_t claimed : {512u * 1024 * 1024, 0x7FFFFFFFu}) {
        for (const bool last : {false, true}) {
            SCOPED_TRACE(testing::Message() << claimed << (last ? " last" : " after the header"));
            QByteArray png = Png(MakeTestImage(16, 16));
            QByteArray chunk(last ? 8 : 12, 'x');
            qToBigEndian(claimed, reinterpret_cast<uchar*>(chunk.data()));
            chunk.replace(4, 4, "zTXt");
            if (last)
                png = png.chopped(12) + chunk; // in place of IEND
            else
                png.insert(8 + 25, chunk); // after the signature and IHDR
            TIcon graphic;
            try {
                graphic.LoadFromData(MakeIcon({{png}}));
                ADD_FAILURE() << "loaded as " << graphic.Width() << " x " << graphic.Height();
            } catch (const EInvalidGraphic& e) {
                EXPECT_EQ(e.Message(), "Icon image is not valid (a chunk of image 0 runs past its end)");
            }
            EXPECT_TRUE(graphic.Empty());
        }
    }
}

TEST(Icon, ManyLargeImagesShowTheLargestOnce)
{
    // Eight 2000 x 2000 PNGs of a few kilobytes each: only the one shown is decoded.
    QImage plain(2000, 2000, QImage::Format_RGB32);
    plain.fill(Qt::darkCyan);
    const QByteArray big = Png(plain);
    std::vector<Entry> entries(8, Entry {big, 0, 0});
    entries.push_back({Png(MakeTestImage(16, 16))});
    TIcon graphic;
    graphic.LoadFromData(MakeIcon(entries));
    EXPECT_EQ(QSize(graphic.Width(), graphic.Height()), QSize(2000, 2000));
    EXPECT_EQ(graphic.ToImage().pixel(1000, 1000), QColor(Qt::darkCyan).rgb());
}

} // namespace
