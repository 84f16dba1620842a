/*
 * Turns a picture file into a display copy for a box, along with the facts of the full picture.
 * LoadThumbnail picks its path from the kind the file name gives. JPEG decodes scaled straight
 * from the file, and a run-length bitmap larger than the box decodes straight into its shrunk
 * copy. Other bitmaps and icons decode at full size and are then shrunk through ScaledForDisplay.
 * TryLoadThumbnail keeps any exception in the result, and TDecodeBatch::Load wraps it with the
 * batch's cancel flag and counts each load as finished or abandoned.
 */
#include "pictures/Thumbnail.h"
#include "rtl/FileNames.h"

#include "pictures/Bitmap.h"
#include "pictures/BmpFile.h"
#include "pictures/Icon.h"
#include "pictures/JpegCodec.h"
#include "pictures/Shrink.h"

#include <QFileInfo>

#include <climits>
#include <cmath>
#include <cstdlib>

using namespace rtl;

QSize ThumbnailSize(const QSize& size, const QSize& box)
{
    // The aspect ratio is not kept: a size of 4000x3000 in a 200x150 box gives 200x150, and
    // 4000x100 gives 4000x100 because its height is below the box. A box with a side of zero or
    // less keeps the natural size.
    if (box.width() <= 0 || box.height() <= 0 || size.width() < box.width() || size.height() < box.height())
        return size;
    return box;
}

namespace {

QImage ScaledForDisplay(const QImage& image, const QSize& box)
{
    const QSize target = ThumbnailSize(image.size(), box);
    // Equal sizes mean nothing needs shrinking, so the image comes back without a pass over its
    // pixels.
    if (target == image.size())
        return image;
    return ShrinkImage(image, target);
}

} // namespace

TThumbnail LoadThumbnail(const QString& fileName, const QSize& box, const TStopRequest& stop)
{
    const TGraphicKind kind = GraphicKindForFile(fileName);
    if (kind == TGraphicKind::gkNone)
        RaiseUnknownExtension(fileName);
    TThumbnail result;
    result.FileName = ExpandFileName(fileName);
    // JPEG returns from inside this branch, so the switch below never acts on gkJPEG. The facts
    // come from the header the decoder filled in.
    if (kind == TGraphicKind::gkJPEG) {
        QFile file(fileName);
        OpenPictureFile(file, QIODevice::Unbuffered); // the decoder has its own buffer
        TJpegHeader header;
        result.Image = JpegDecodeThumbnail(file, box, &header, stop);
        result.Facts.Kind = kind;
        result.Facts.Width = header.UprightSize().width();
        result.Facts.Height = header.UprightSize().height();
        result.Facts.Transposed = SwapsWidthAndHeight(header.Orientation);
        result.Facts.PixelFormat = TPixelFormat::pf24bit;
        result.Facts.MultipleScans = header.MultipleScans;
        result.Facts.Grayscale = header.Components == 1;
        return result;
    }
    const QByteArray data = ReadPictureFile(fileName);
    // The whole file is read first, so the stop request is checked here once, before any decoding
    // begins.
    if (stop && stop())
        throw EDecodeAbandoned(QStringLiteral("The decode is no longer wanted"));
    switch (kind) {
    case TGraphicKind::gkBitmap: {
        // A run-length bitmap larger than the box decodes straight into its smaller copy.
        const TBmpHeaderFacts header = ReadBmpHeaderFacts(data);
        // The header may store the height negative, for rows kept top-down, so its magnitude is
        // used. Taking the absolute value in 64 bits keeps INT_MIN from overflowing, and the
        // result is clamped to INT_MAX so it fits a QSize.
        const QSize natural(header.Width, int(std::min<int64_t>(std::abs(int64_t(header.Height)), INT_MAX)));
        const QSize target = ThumbnailSize(natural, box);
        // A bitmap not larger than the box, or a target with an empty side, takes the full decode
        // below instead.
        if (IsRleBitmap(header) && target != natural && !target.isEmpty()) {
            // This path bypasses TBitmap::LoadFromData, so the structure and the picture size are
            // checked here before the shrinking decode.
            CheckBmpStructure(data, header);
            CheckPictureSize(header.Width, std::abs(int64_t(header.Height)));
            result.Image = DecodeRleBitmapShrunk(data, header, target);
            result.Facts.Kind = kind;
            // The facts give the natural size, not the size of the shrunk copy.
            result.Facts.Width = natural.width();
            result.Facts.Height = natural.height();
            result.Facts.PixelFormat = header.PixelFormat;
            break;
        }
        TBitmap bitmap;
        bitmap.LoadFromData(data);
        result.Facts = bitmap.Facts();
        result.Image = ScaledForDisplay(bitmap.Image(), box);
        break;
    }
    case TGraphicKind::gkIcon: {
        TIcon icon;
        icon.LoadFromData(data);
        result.Facts = icon.Facts();
        result.Image = ScaledForDisplay(icon.ToImage(), box);
        break;
    }
    case TGraphicKind::gkJPEG:
    // gkNone was raised on above and gkJPEG has already returned, so neither reaches this case.
    case TGraphicKind::gkNone: break;
    }
    return result;
}

TThumbnailResult TryLoadThumbnail(const QString& fileName, const QSize& box, const TStopRequest& stop) noexcept
{
    TThumbnailResult result;
    try {
        result.Thumbnail = LoadThumbnail(fileName, box, stop);
    } catch (...) {
        // Exceptions of every type are kept, so noexcept holds and the receiver can rethrow each
        // one with its own type and text.
        result.Error = std::current_exception();
    }
    return result;
}

TThumbnailResult TDecodeBatch::Load(const QString& fileName, const QSize& box) noexcept
{
    TThumbnailResult result;
    // A batch that is already cancelled gives up before the file is touched, and the load counts
    // as abandoned.
    if (Cancelled()) {
        result.Error = std::make_exception_ptr(EDecodeAbandoned(QStringLiteral("The decode is no longer wanted")));
        ++FAbandoned;
        return result;
    }
    // The batch's own flag serves as the stop request, so a Cancel during the decode reaches the
    // decoder.
    result = TryLoadThumbnail(fileName, box, [this] { return Cancelled(); });
    try {
        // Rethrowing is how the kept exception's type is told apart. EDecodeAbandoned counts as
        // abandoned, while success and any other failure count as finished.
        result.RaiseIfFailed();
    } catch (const EDecodeAbandoned&) {
        ++FAbandoned;
        return result;
    } catch (...) {
        // a failure of the file itself: the decode still ran to its end
    }
    ++FFinished;
    return result;
}
