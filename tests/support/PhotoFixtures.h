#pragma once
// Photos as cameras and phones write them, made in the tests: an EXIF block holding an
// orientation, and a JPEG file with such a block and an ICC profile spliced in after its SOI.

#include <QByteArray>
#include <QtEndian>

#include <cstdint>

// An APP1 payload: "Exif\0\0", a TIFF header in either byte order and a first directory with
// the orientation tag, after another tag when leadingTag is given.
inline QByteArray ExifOrientationBlock(int value, bool littleEndian, uint16_t leadingTag = 0)
{
    QByteArray tiff;
    const auto put16 = [&](uint16_t v) {
        char b[2];
        littleEndian ? qToLittleEndian(v, b) : qToBigEndian(v, b);
        tiff.append(b, 2);
    };
    const auto put32 = [&](uint32_t v) {
        char b[4];
        littleEndian ? qToLittleEndian(v, b) : qToBigEndian(v, b);
        tiff.append(b, 4);
    };
    tiff.append(littleEndian ? "II" : "MM");
    put16(42);
    put32(8);
    put16(leadingTag ? 2 : 1);
    if (leadingTag) {
        put16(leadingTag);
        put16(2); // ASCII
        put32(4);
        tiff.append("Cam", 4);
    }
    put16(0x0112);
    put16(3); // SHORT
    put32(1);
    put16(uint16_t(value));
    put16(0);
    put32(0); // no next directory
    return QByteArray("Exif\0\0", 6) + tiff;
}

// One marker segment: FF, the marker, a big-endian length that counts itself, the payload.
inline QByteArray JpegSegment(uint8_t marker, const QByteArray& payload)
{
    QByteArray segment;
    segment.append(char(0xFF));
    segment.append(char(marker));
    const int length = int(payload.size()) + 2;
    segment.append(char(length >> 8));
    segment.append(char(length & 0xFF));
    return segment + payload;
}

// jpeg with an APP1 EXIF block and an APP2 ICC profile (one chunk) inserted after its SOI;
// either may be empty and is then left out.
inline QByteArray JpegWithMetadata(const QByteArray& jpeg, const QByteArray& exif, const QByteArray& icc)
{
    QByteArray segments;
    if (!exif.isEmpty())
        segments += JpegSegment(0xE1, exif);
    if (!icc.isEmpty()) {
        QByteArray payload("ICC_PROFILE\0", 12);
        payload.append(char(1)); // this chunk's number
        payload.append(char(1)); // of one
        segments += JpegSegment(0xE2, payload + icc);
    }
    return jpeg.left(2) + segments + jpeg.mid(2);
}
