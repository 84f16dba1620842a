#pragma once
// What a camera or phone stores beside a photo's pixels that changes how it must be shown: the
// orientation in its EXIF block and the colour space in its ICC profile. Both are read from the
// marker payloads libjpeg saved while reading the header, and both are advisory: a block that
// cannot be read, points outside itself or names something unknown is passed over, and the
// picture shows as stored. Nothing here raises.

#include <QByteArray>
#include <QImage>
#include <QSize>

// EXIF orientation values (TIFF tag 0x0112). 1 is upright; 5 to 8 turn the picture a quarter
// and so swap its width and height.
enum class TExifOrientation : int {
    Upright = 1,
    MirrorHorizontal = 2,
    Rotate180 = 3,
    MirrorVertical = 4,
    Transpose = 5, // mirrored across the top-left to bottom-right diagonal
    Rotate90 = 6, // shown turned 90 degrees clockwise
    Transverse = 7, // mirrored across the top-right to bottom-left diagonal
    Rotate270 = 8, // shown turned 90 degrees counter-clockwise
};

// The orientation in an APP1 payload (starting "Exif\0\0", then a TIFF header); Upright when
// the payload is no EXIF block, has no orientation tag, or holds a value outside 1..8.
TExifOrientation ExifOrientation(const QByteArray& app1);

inline bool SwapsWidthAndHeight(TExifOrientation orientation)
{
    return int(orientation) >= 5;
}

// The size of a picture of stored size once shown upright.
QSize OrientedSize(const QSize& stored, TExifOrientation orientation);

// The pixels turned and mirrored so that the picture shows upright.
QImage ApplyOrientation(const QImage& image, TExifOrientation orientation);

// The facts a JPEG decode keeps from the markers, for the decoder to apply after decoding.
struct TPhotoMetadata {
    TExifOrientation Orientation = TExifOrientation::Upright;
    QByteArray IccProfile; // empty when the file has none
};

// image converted from the colour space of the ICC profile to sRGB. The image comes back as
// it is when the profile is empty, unreadable, sRGB already, or of a kind Qt cannot convert
// (a grey profile on a colour image, say). Grayscale images are left as they are.
QImage ConvertToSRgb(const QImage& image, const QByteArray& iccProfile);
