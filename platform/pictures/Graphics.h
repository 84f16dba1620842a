#pragma once
// What every kind of picture shares: the failures pictures raise, the progress stages a
// decoding picture reports, the bitmap pixel formats, the facts a picture carries besides its
// pixels, and TGraphic, the base of TJPEGImage, TBitmap and TIcon.
//
// Threads: a TGraphic object belongs to one thread at a time. The free functions here are
// thread-safe; the thumbnail decoder (Thumbnail.h) runs them on a thread pool.

#include "rtl/SysUtils.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

// The content of a file is not a valid picture of its kind (including a header that claims a
// picture its file cannot hold). Callers tell this apart from a file that cannot be read at all
// (EFOpenError) and from a valid picture too large to hold (EPictureTooLarge).
class EInvalidGraphic : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// A valid picture that would take more than MaxPictureBytes at the size asked for (or a file
// too large to read whole). The picture is fine and the file readable, so callers report it as
// a picture that cannot be loaded, with this message as the reason; a smaller decode of the
// same file (a display copy) may still work.
class EPictureTooLarge : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// A decode given up because whoever asked for it no longer wants it (TStopRequest).
class EDecodeAbandoned : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// An operation a picture cannot do (an unsupported pixel format, saving an empty picture).
class EInvalidGraphicOperation : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// A file that cannot be opened or read.
class EFOpenError : public rtl::EInOutError {
public:
    using rtl::EInOutError::EInOutError;
};

// Stages a picture reports while it decodes for display: one starting, running while rows or
// scans come in, one ending (also when decoding fails, so an indicator shown at the start is
// always hidden again).
enum class TProgressStage { psStarting, psRunning, psEnding };

// Stage and percentage done (0 to 100).
using TProgressEvent = std::function<void(TProgressStage stage, int percentDone)>;

// Asked by a decoder on a worker thread between scans and bands of rows: true makes it stop
// at once with EDecodeAbandoned. Must be thread-safe and cheap.
using TStopRequest = std::function<bool()>;

// Bitmap pixel formats, in the order of the save window's format box (its index maps onto it).
enum class TPixelFormat : uint8_t { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

// Bits per pixel of a format; 32 for pfDevice (screens are 32-bit), 0 for pfCustom.
int BitsPerPixel(TPixelFormat format);

// The memory budget of one decoded picture: the pixels of the size it is decoded at (4 bytes a
// pixel, 1 for grey JPEGs), checked before anything is allocated. 134 million colour pixels
// at full size; a display copy of any JPEG (decoded at 1/8 of its size or more) stays below it,
// so only full size is ever refused.
inline constexpr int64_t MaxPictureBytes = 512LL * 1024 * 1024;
// Files larger than this are not read into memory whole (EPictureTooLarge); JPEG display
// copies read their file as the decoder goes and have no such limit.
inline constexpr int64_t MaxPictureFileBytes = 512LL * 1024 * 1024;

// Raises EInvalidGraphic when a picture of width x height is empty, EPictureTooLarge when its
// pixels at bytesPerPixel would take more than MaxPictureBytes.
void CheckPictureSize(int64_t width, int64_t height, int bytesPerPixel = 4);

// Opens file (its name set) for reading: EFOpenError ("Cannot open file "<name>". <reason>")
// for what cannot be opened or is not a regular file.
void OpenPictureFile(QFile& file, QIODevice::OpenMode extraMode = {});

// The whole file, or EFOpenError as OpenPictureFile, or "Cannot read file ...";
// EPictureTooLarge for a file above MaxPictureFileBytes.
QByteArray ReadPictureFile(const QString& fileName);

// Writes beside the target and renames over it, so a failure never leaves a half-written
// file in place of a good one. Raises EInOutError.
void WritePictureFile(const QString& fileName, const QByteArray& data);

// The kinds of picture a file can hold, chosen by its extension.
enum class TGraphicKind { gkNone, gkJPEG, gkBitmap, gkIcon };

// ".jpg" and ".jpeg" -> JPEG, ".bmp" -> bitmap, ".ico" -> icon, case-insensitive; gkNone else.
TGraphicKind GraphicKindForFile(const QString& fileName);

// Raises EInvalidGraphic "Unknown picture file extension (.<ext>)", the text users are shown.
[[noreturn]] void RaiseUnknownExtension(const QString& fileName);

// The facts a picture carries besides its pixels; what the details of a picture show.
struct TPictureFacts {
    TGraphicKind Kind = TGraphicKind::gkNone;
    int Width = 0; // natural size in pixels
    int Height = 0;
    // Bitmaps: the pixel format given by the file's header; pf24bit for anything decoded
    // from a JPEG, pfDevice for an icon.
    TPixelFormat PixelFormat = TPixelFormat::pfDevice;
    bool Monochrome = false; // bitmaps: one bit per pixel
    bool MultipleScans = false; // JPEG: the header announces more than one scan (progressive)
    bool Grayscale = false; // JPEG: a single colour component
    // JPEG: shown a quarter turn from how the file stores it (its EXIF orientation), so Width
    // and Height, the size shown, are the file's height and width.
    bool Transposed = false;
};

// Base of the picture classes. Width and Height are always the picture's natural size.
class TGraphic {
public:
    TGraphic() = default;
    // A copy is a new picture: the progress handler belongs to whoever owns the original.
    TGraphic(const TGraphic&) { }
    TGraphic& operator=(const TGraphic&) { return *this; }
    virtual ~TGraphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Empty() const = 0;
    virtual TPictureFacts Facts() const = 0;

    // Reads the file (EFOpenError) and loads its bytes (EInvalidGraphic and subclasses).
    void LoadFromFile(const QString& fileName);
    virtual void LoadFromData(const QByteArray& data) = 0;
    // Writes the picture in its own format, atomically.
    virtual void SaveToFile(const QString& fileName) = 0;

    // The full-size pixels, decoding them first where the picture holds only compressed data.
    virtual QImage ToImage() const = 0;
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    // Draws the picture scaled into r (a no-op for an empty picture).
    virtual void Draw(QPainter& painter, const QRect& r) const;

    // Reported while the picture decodes for display (JPEG only).
    void SetOnProgress(TProgressEvent handler) { FOnProgress = std::move(handler); }

protected:
    void Progress(TProgressStage stage, int percentDone) const;

private:
    TProgressEvent FOnProgress;
};

// The dialog filter of the files a kind of picture is saved as: "Bitmaps (*.bmp)"; for JPEG
// an entry for both extensions first, then one for each; "" for gkNone.
QString GraphicFilter(TGraphicKind kind);
