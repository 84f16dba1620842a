// What a photo's markers say about showing it: the EXIF orientation read from an APP1 payload,
// and the ICC profile its colours are converted from. The input serves as both: an EXIF block
// to read, and a profile to convert a small picture with.

#include "FuzzSupport.h"

#include "pictures/PhotoMetadata.h"

#include <QColorSpace>
#include <QImage>

namespace {

QByteArray ExifBlock(bool littleEndian, uint16_t orientation)
{
    const auto u16 = [&](uint16_t v) {
        return littleEndian ? QByteArray {char(v & 0xFF), char(v >> 8)} : QByteArray {char(v >> 8), char(v & 0xFF)};
    };
    const auto u32
        = [&](uint32_t v) { return littleEndian ? u16(v & 0xFFFF) + u16(v >> 16) : u16(v >> 16) + u16(v & 0xFFFF); };
    QByteArray b("Exif\0\0", 6);
    b += littleEndian ? "II" : "MM";
    b += u16(42) + u32(8) + u16(2);
    b += u16(0x010F) + u16(2) + u32(4) + QByteArray("Cam", 4); // make, held in place
    b += u16(0x0112) + u16(3) + u32(1) + u16(orientation) + u16(0);
    b += u32(0);
    return b;
}

void WriteSeeds(const TSeedSink& sink)
{
    sink(QStringLiteral("exif-intel-rotate90"), ExifBlock(true, 6));
    sink(QStringLiteral("exif-motorola-transverse"), ExifBlock(false, 7));
    sink(QStringLiteral("icc-srgb"), QColorSpace(QColorSpace::SRgb).iccProfile());
    sink(QStringLiteral("icc-adobe-rgb"), QColorSpace(QColorSpace::AdobeRgb).iccProfile());
    sink(QStringLiteral("icc-display-p3"), QColorSpace(QColorSpace::DisplayP3).iccProfile());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzInitialize(argc, argv, WriteSeeds, TFuzzApplication::faGui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const TExifOrientation orientation = ExifOrientation(bytes);
    FUZZ_EXPECT(int(orientation) >= 1 && int(orientation) <= 8);
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 90));
    FUZZ_EXPECT(ApplyOrientation(picture, orientation).size() == OrientedSize(picture.size(), orientation));
    const QImage converted = ConvertToSRgb(picture, bytes);
    FUZZ_EXPECT(converted.size() == picture.size());
    return 0;
}
