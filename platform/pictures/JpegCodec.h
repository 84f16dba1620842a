#pragma once
// libjpeg (libjpeg-turbo) called directly: header facts, full-size decoding with progress,
// scaled decoding for thumbnails, and encoding with a quality and optional progressive scans.
// TJPEGImage and the thumbnail decoder are built on it.
//
// Every call owns its own decoder state, so all functions are thread-safe. libjpeg's errors
// unwind as EJPEG (its error_exit would end the process); its warnings are silenced, so a
// truncated file decodes with the missing part in grey (libjpeg pads it), as the class
// library shows it, instead of being refused.

#include "pictures/Graphics.h"
#include "pictures/PhotoMetadata.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>

// A failure of the JPEG decoder or encoder, with libjpeg's own message text. Being an
// EInvalidGraphic, callers report it as an invalid picture.
class EJPEG : public EInvalidGraphic {
public:
    EJPEG(const QString& message, int code = 0)
        : EInvalidGraphic(message)
        , FCode(code)
    {
    }
    int Code() const { return FCode; }

private:
    int FCode;
};

struct TJpegHeader {
    int Width = 0;
    int Height = 0;
    int Components = 0;
    bool MultipleScans = false; // jpeg_has_multiple_scans: progressive, or components in separate scans
    bool Progressive = false; // the frame is progressive (SOF2 and relatives)
    // From the EXIF block: how the stored pixels must be turned to show upright. The decodes
    // below apply it; Width and Height stay the stored size, which is what the file says.
    TExifOrientation Orientation = TExifOrientation::Upright;
    QByteArray IccProfile; // the embedded colour profile, empty when there is none

    QSize UprightSize() const { return OrientedSize(QSize(Width, Height), Orientation); }
};

// Progressive files with more scans than this are refused: each scan is a pass over the whole
// picture, and a broken or hostile file can hold thousands of them.
inline constexpr int MaxJpegScans = 100;

// Reads the markers up to the first scan. Raises EJPEG, or EInvalidGraphic when the data that
// follows cannot hold the picture the header claims (a truncated file or a header over almost
// nothing: a decompression bomb), checked for large pictures only.
TJpegHeader JpegReadHeader(const QByteArray& data);

// Decodes at full size: Format_Grayscale8 for one component, else Format_RGB32 (CMYK and
// YCCK converted, Adobe's inverted CMYK included), turned upright by the EXIF orientation and
// in sRGB when the file embeds another colour profile. progress gets running stages only; the
// caller reports starting and ending. Raises EPictureTooLarge, before allocating anything,
// when the pixels or libjpeg's own buffers would take more than the picture budget.
QImage JpegDecode(const QByteArray& data, const TProgressEvent& progress = {}, TJpegHeader* header = nullptr);

// The libjpeg scale (n/8, 1 <= n <= 8) of the smallest decode that still covers box in both
// directions; 8 (full size) when the picture is smaller than the box in either direction, so
// a picture drawn at natural size is never blurred.
int JpegThumbnailScale(int width, int height, const QSize& box);

// Decodes a copy for display in box (see JpegThumbnailScale, applied to the upright size), at
// any size a JPEG can have, upright and in sRGB as JpegDecode gives it.
// Progressive files at 1/8 scale stop after the first scans that carry every component's DC
// coefficients: that is all a 1/8-scale image uses, and it skips most of a progressive file's
// decoding time. The rest of such a file is still read, without decoding its scans' data, so a
// file that a full-size decode refuses (a broken marker after the first scans) is refused here
// too, with the same error: one verdict per file. Files of several scans at other reduced
// scales keep only the coefficients the output uses (see JpegCoefficientStore.h). A
// progressive file whose coefficients at the scale asked for would not fit the budget is
// decoded from its first scans too, and the copy is then smaller than box.
// stop is asked between bands of rows and between scans (EDecodeAbandoned).
QImage JpegDecodeThumbnail(
    const QByteArray& data, const QSize& box, TJpegHeader* header = nullptr, const TStopRequest& stop = {});
// The same from a file open for reading (from its start), read in blocks as the decode needs
// them. Read failures raise EFOpenError.
QImage JpegDecodeThumbnail(
    QIODevice& file, const QSize& box, TJpegHeader* header = nullptr, const TStopRequest& stop = {});

// Encodes image (grayscale stays one component) at quality 1..100, progressive if asked.
QByteArray JpegEncode(const QImage& image, int quality, bool progressive);
