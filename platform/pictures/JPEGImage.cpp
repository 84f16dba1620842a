/*
 * Holds a JPEG picture as compressed bytes plus the facts read from their header, and decodes
 * pixels into a mutable cache only when they are drawn or asked for. Loading replaces the bytes
 * and drops the cache. SetBitmap, and Assign from another kind of picture, go the other way: they
 * hold pixels with no bytes until JPEGNeeded or Compress encodes them and reads the facts again
 * from the new header. Saving always goes through JPEGNeeded, so the file written is the held
 * bytes.
 */
#include "pictures/JPEGImage.h"
#include "rtl/ScopeExit.h"

#include <QPainter>

using namespace rtl;

TPictureFacts TJPEGImage::Facts() const
{
    TPictureFacts facts;
    facts.Kind = TGraphicKind::gkJPEG;
    facts.Width = FWidth;
    facts.Height = FHeight;
    facts.PixelFormat = TPixelFormat::pf24bit; // what a JPEG decodes to as a bitmap
    facts.MultipleScans = FMultipleScans;
    facts.Grayscale = FGrayscale;
    facts.Transposed = FTransposed;
    return facts;
}

void TJPEGImage::TakeHeader(const TJpegHeader& header)
{
    // The size shown: the decodes turn the pixels upright.
    FWidth = header.UprightSize().width();
    FHeight = header.UprightSize().height();
    FTransposed = SwapsWidthAndHeight(header.Orientation);
    FMultipleScans = header.MultipleScans;
    FGrayscale = header.Components == 1;
}

void TJPEGImage::LoadFromData(const QByteArray& data)
{
    const TJpegHeader header = JpegReadHeader(data); // raises before anything changes
    FData = data;
    // The old pixels are dropped so the new bytes are decoded afresh on next use.
    FBitmap = QImage();
    TakeHeader(header);
}

void TJPEGImage::SaveToFile(const QString& fileName)
{
    JPEGNeeded();
    WritePictureFile(fileName, FData);
}

QImage TJPEGImage::ToImage() const
{
    DIBNeeded();
    return FBitmap;
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const
{
    return std::make_unique<TJPEGImage>(*this);
}

void TJPEGImage::Draw(QPainter& painter, const QRect& r) const
{
    if (Empty())
        return;
    DIBNeeded();
    painter.drawImage(r, FBitmap);
}

void TJPEGImage::Assign(const TGraphic& source)
{
    if (const auto* jpeg = dynamic_cast<const TJPEGImage*>(&source)) {
        // Copying onto itself is skipped.
        if (jpeg != this)
            *this = *jpeg;
        return;
    }
    // Any other kind of picture arrives as pixels; SetBitmap then resets the facts from those
    // pixels.
    SetBitmap(source.ToImage());
}

void TJPEGImage::SetBitmap(const QImage& image)
{
    // With no bytes, the next JPEGNeeded (on save) compresses these pixels.
    FData.clear();
    FBitmap = image;
    FWidth = image.width();
    FHeight = image.height();
    FMultipleScans = false;
    FTransposed = false;
    FGrayscale = image.format() == QImage::Format_Grayscale8;
}

void TJPEGImage::DIBNeeded() const
{
    // Nothing to do when the pixels are cached, or when there are no bytes to decode (an empty
    // picture, or one built from pixels).
    if (!FBitmap.isNull() || FData.isEmpty())
        return;
    Progress(TProgressStage::psStarting, 0);
    // A decode that fails ends its progress too, so a progress bar does not stay up.
    const TScopeExit ending([this] { Progress(TProgressStage::psEnding, 100); });
    FBitmap = JpegDecode(FData, [this](TProgressStage stage, int percent) { Progress(stage, percent); });
}

void TJPEGImage::JPEGNeeded()
{
    if (FData.isEmpty())
        Compress();
}

void TJPEGImage::Compress()
{
    DIBNeeded();
    if (FBitmap.isNull())
        throw EInvalidGraphicOperation(QStringLiteral("Cannot compress an empty picture"));
    QByteArray data = JpegEncode(FBitmap, FQuality, FProgressiveEncoding);
    // The facts come from the freshly encoded header, so they describe what will be saved; with
    // ProgressiveEncoding on, for example, HasMultipleScans becomes true.
    TakeHeader(JpegReadHeader(data));
    FData = std::move(data);
}

void TJPEGImage::SetCompressionQuality(int quality)
{
    if (quality < 1 || quality > 100)
        throw EInvalidGraphicOperation(QStringLiteral("JPEG quality %1 is outside 1 to 100").arg(quality));
    // The quality takes effect only at the next compression; bytes already held are unchanged.
    FQuality = quality;
}
