/*
 * Reads the EXIF orientation from an APP1 payload through a bounds-checked TIFF reader, turns that
 * orientation into a displayed size and into pixel turns and mirrors, and converts pixels from an
 * ICC profile's colour space to sRGB. TTiffReader takes its byte order from the TIFF header, so
 * ReadByteOrder must succeed before its other reads mean anything. ExifOrientation looks only in
 * the first image directory and stops at the first orientation tag it finds. Each failed read or
 * unknown value falls back to the picture as stored.
 */
#include "pictures/PhotoMetadata.h"

#include <QColorSpace>
#include <QTransform>

#include <cstdint>

namespace {

// A TIFF structure read with its own byte order, every read checked against the block's end.
class TTiffReader {
public:
    explicit TTiffReader(QByteArrayView data)
        : FData(data)
    {
    }

    // Checks the 8-byte TIFF header: "II" or "MM" sets the byte order for every later read, then
    // the value at offset 2 must be 42. Until this runs, reads use the default little-endian
    // order.
    bool ReadByteOrder()
    {
        if (FData.size() < 8)
            return false;
        if (FData[0] == 'I' && FData[1] == 'I')
            FLittleEndian = true;
        else if (FData[0] == 'M' && FData[1] == 'M')
            FLittleEndian = false;
        else
            return false;
        uint16_t magic = 0;
        return Read16(2, magic) && magic == 42;
    }

    bool Read16(qsizetype offset, uint16_t& value) const
    {
        // Written as offset > size - 2 so that no addition can overflow. With a block under 2
        // bytes the bound is negative and every offset is refused.
        if (offset < 0 || offset > FData.size() - 2)
            return false;
        const auto b0 = uint8_t(FData[offset]);
        const auto b1 = uint8_t(FData[offset + 1]);
        value = FLittleEndian ? uint16_t(b0 | b1 << 8) : uint16_t(b0 << 8 | b1);
        return true;
    }

    bool Read32(qsizetype offset, uint32_t& value) const
    {
        uint16_t first = 0;
        uint16_t second = 0;
        if (!Read16(offset, first) || !Read16(offset + 2, second))
            return false;
        // Example: the little-endian bytes 08 00 00 00 give first 8 and second 0, so the value is
        // 8.
        value = FLittleEndian ? uint32_t(first) | uint32_t(second) << 16 : uint32_t(first) << 16 | second;
        return true;
    }

private:
    QByteArrayView FData;
    bool FLittleEndian = true;
};

constexpr uint16_t OrientationTag = 0x0112;
constexpr uint16_t TiffShort = 3;
constexpr qsizetype IfdEntrySize = 12;

} // namespace

TExifOrientation ExifOrientation(const QByteArray& app1)
{
    static constexpr char Signature[] = "Exif\0\0";
    constexpr qsizetype SignatureSize = sizeof(Signature) - 1;
    if (app1.size() < SignatureSize
        || QByteArrayView(app1).first(SignatureSize) != QByteArrayView(Signature, SignatureSize))
        return TExifOrientation::Upright;
    TTiffReader tiff(QByteArrayView(app1).sliced(SignatureSize));
    uint32_t ifd = 0;
    uint16_t count = 0;
    // Offset 4 of the header holds the first directory's offset, counted from the header's start
    // just after the signature. An offset above INT32_MAX is refused before it is used as a
    // position.
    if (!tiff.ReadByteOrder() || !tiff.Read32(4, ifd) || ifd > uint32_t(INT32_MAX)
        || !tiff.Read16(qsizetype(ifd), count))
        return TExifOrientation::Upright;
    for (qsizetype i = 0; i < count; ++i) {
        // Entries follow the directory's 2-byte count, 12 bytes each: tag, type, value count, then
        // the value. A short is the first 2 bytes of the 4-byte value field. Example: ifd 8 and i
        // 1 give entry 22.
        const qsizetype entry = qsizetype(ifd) + 2 + i * IfdEntrySize;
        uint16_t tag = 0;
        uint16_t type = 0;
        uint32_t values = 0;
        uint16_t value = 0;
        if (!tiff.Read16(entry, tag) || !tiff.Read16(entry + 2, type) || !tiff.Read32(entry + 4, values)
            || !tiff.Read16(entry + 8, value))
            break; // the directory runs past the block: what was read is all there is
        if (tag != OrientationTag)
            continue;
        // The first orientation tag decides: a malformed one gives Upright, and the scan does not
        // go on to look for another.
        if (type != TiffShort || values != 1 || value < 1 || value > 8)
            return TExifOrientation::Upright;
        return TExifOrientation(value);
    }
    return TExifOrientation::Upright;
}

QSize OrientedSize(const QSize& stored, TExifOrientation orientation)
{
    return SwapsWidthAndHeight(orientation) ? stored.transposed() : stored;
}

QImage ApplyOrientation(const QImage& image, TExifOrientation orientation)
{
    // A quarter turn clockwise, on which the diagonal mirrors build.
    const auto quarter = [&] { return image.transformed(QTransform().rotate(90)); };
    switch (orientation) {
    case TExifOrientation::Upright: return image;
    case TExifOrientation::MirrorHorizontal: return image.mirrored(true, false);
    // Mirroring across both axes is the same as a half turn.
    case TExifOrientation::Rotate180: return image.mirrored(true, true);
    case TExifOrientation::MirrorVertical: return image.mirrored(false, true);
    case TExifOrientation::Transpose: return quarter().mirrored(true, false);
    case TExifOrientation::Rotate90: return quarter();
    case TExifOrientation::Transverse: return quarter().mirrored(false, true);
    case TExifOrientation::Rotate270: return image.transformed(QTransform().rotate(270));
    }
    return image;
}

QImage ConvertToSRgb(const QImage& image, const QByteArray& iccProfile)
{
    if (iccProfile.isEmpty() || image.isNull() || image.format() == QImage::Format_Grayscale8
        || image.format() == QImage::Format_Grayscale16 || image.format() == QImage::Format_Indexed8)
        return image;
    const QColorSpace source = QColorSpace::fromIccProfile(iccProfile);
    // An unreadable profile, or one that is already sRGB, returns the image without copying or
    // converting it.
    if (!source.isValid() || source == QColorSpace(QColorSpace::SRgb))
        return image;
    QImage converted = image;
    // The copy is tagged with the source space first, so the conversion has a space to convert
    // from.
    converted.setColorSpace(source);
    converted.convertToColorSpace(QColorSpace::SRgb);
    return converted;
}
