// Icon files: the directory check, the choice of the largest image, and the decode of that one
// through Qt's icon reader (a bitmap or an embedded PNG).

#include "FuzzSupport.h"

#include "pictures/Icon.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <vector>

using namespace rtl;

namespace {

QByteArray Le16(uint16_t v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray Le32(uint32_t v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// An icon's bitmap image: a 40-byte header whose height counts the colour rows and the mask
// rows, 32-bit colour rows bottom-up, then the 1-bit mask.
QByteArray DibImage(int size)
{
    QByteArray b = Le32(40) + Le32(uint32_t(size)) + Le32(uint32_t(2 * size)) + Le16(1) + Le16(32) + Le32(0) + Le32(0)
        + Le32(0) + Le32(0) + Le32(0) + Le32(0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            b += Le32(0xFF000000u | uint32_t(x * 16) << 16 | uint32_t(y * 16) << 8);
    const int maskRow = (size + 31) / 32 * 4;
    b += QByteArray(maskRow * size, '\0');
    return b;
}

QByteArray PngImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(qRgba(20, 120, 220, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray IconFile(const std::vector<std::pair<int, QByteArray>>& images)
{
    QByteArray file = Le16(0) + Le16(1) + Le16(uint16_t(images.size()));
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (const auto& [size, data] : images) {
        file += char(size >= 256 ? 0 : size);
        file += char(size >= 256 ? 0 : size);
        file += QByteArray(2, '\0') + Le16(1) + Le16(32) + Le32(uint32_t(data.size())) + Le32(offset);
        offset += uint32_t(data.size());
    }
    for (const auto& [size, data] : images)
        file += data;
    return file;
}

void WriteSeeds(const TSeedSink& sink)
{
    sink(QStringLiteral("dib-16.ico"), IconFile({{16, DibImage(16)}}));
    sink(QStringLiteral("png-32.ico"), IconFile({{32, PngImage(32)}}));
    sink(QStringLiteral("dib-8-png-24.ico"), IconFile({{8, DibImage(8)}, {24, PngImage(24)}}));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzInitialize(argc, argv, WriteSeeds, TFuzzApplication::faGui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        TIcon icon;
        icon.LoadFromData(FuzzBytes(data, size));
        FUZZ_EXPECT(!icon.Empty() && icon.ImageCount() >= 1);
        FUZZ_EXPECT(int64_t(icon.Width()) * icon.Height() * 4 <= MaxPictureBytes);
    } catch (const Exception&) {
    }
    return 0;
}
