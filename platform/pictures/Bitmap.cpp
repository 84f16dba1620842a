/*
 * TBitmap loads a bitmap file into a QImage, keeps the header's pixel format and resolution beside
 * it, and writes it back through EncodeBmp. Loading checks the header, the file's structure and
 * the picture's size before anything is decoded; run-length data goes to DecodeRleBitmap,
 * everything else to Qt's reader. Every setter converts the pixels to the new format at once, so
 * FImage and FPixelFormat always change together.
 */
#include "pictures/Bitmap.h"

#include <algorithm>

#include "pictures/BmpFile.h"
#include "pictures/QtImageReading.h"

TPictureFacts TBitmap::Facts() const
{
    TPictureFacts facts;
    facts.Kind = TGraphicKind::gkBitmap;
    facts.Width = Width();
    facts.Height = Height();
    facts.PixelFormat = FPixelFormat;
    facts.Monochrome = Monochrome();
    return facts;
}

void TBitmap::LoadFromData(const QByteArray& data)
{
    const TBmpHeaderFacts header = ReadBmpHeaderFacts(data);
    // A header that claims more than its file holds is invalid; a valid picture larger than
    // the budget is refused as too large. Both before Qt allocates anything for it.
    CheckBmpStructure(data, header);
    // Widened before abs: a top-down height of -2147483648 becomes 2147483648 instead of
    // overflowing.
    CheckPictureSize(header.Width, int64_t(std::abs(int64_t(header.Height))));
    QImage image;
    if (IsRleBitmap(header)) {
        image = DecodeRleBitmap(data, header);
    } else {
        QString reason;
        image = ReadQtImage(data, "bmp", &reason);
        if (image.isNull())
            throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid (%1)").arg(reason));
        if (image.format() == QImage::Format_Indexed8) {
            // Qt keeps indices past the palette as they are; drawing them would be guesswork.
            const int colors = int(image.colorCount());
            const int width = image.width();
            const int height = image.height();
            const qsizetype stride = image.bytesPerLine();
            const uchar* bits = image.constBits();
            for (int y = 0; y < height; ++y) {
                const uchar* line = bits + stride * y;
                // Only the first width bytes of each row are checked; the padding up to the stride
                // holds no pixels.
                if (std::any_of(line, line + width, [colors](uchar index) { return index >= colors; }))
                    throw EInvalidGraphic(
                        QStringLiteral("Bitmap image is not valid (a colour index lies outside the palette)"));
            }
        }
    }
    FPixelFormat = header.PixelFormat;
    // pfCustom keeps Qt's decoded pixels, because ConvertToPixelFormat raises for that format.
    FImage = FPixelFormat == TPixelFormat::pfCustom ? std::move(image) : ConvertToPixelFormat(image, FPixelFormat);
    FXPelsPerMeter = header.XPelsPerMeter;
    FYPelsPerMeter = header.YPelsPerMeter;
}

QByteArray TBitmap::SaveToData() const
{
    // A custom format cannot be encoded, so it is written as 32 bit; FPixelFormat itself stays
    // pfCustom.
    const TPixelFormat format = FPixelFormat == TPixelFormat::pfCustom ? TPixelFormat::pf32bit : FPixelFormat;
    return EncodeBmp(FImage, format, FXPelsPerMeter, FYPelsPerMeter);
}

void TBitmap::SaveToFile(const QString& fileName)
{
    WritePictureFile(fileName, SaveToData());
}

std::unique_ptr<TGraphic> TBitmap::Clone() const
{
    return std::make_unique<TBitmap>(*this);
}

void TBitmap::Assign(const TGraphic& source)
{
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(&source)) {
        // Self-assignment is skipped; copying a bitmap copies its format and resolution with it.
        if (bitmap != this)
            *this = *bitmap;
        return;
    }
    const QImage image = source.ToImage();
    const TPixelFormat format = source.Facts().PixelFormat;
    // A picture of another kind brings no resolution, so both resolutions are reset to 0.
    FXPelsPerMeter = FYPelsPerMeter = 0;
    if (format == TPixelFormat::pfCustom) {
        FImage = image;
        FPixelFormat = format;
    } else {
        FImage = ConvertToPixelFormat(image, format);
        FPixelFormat = format;
    }
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    if (format == FPixelFormat)
        return;
    // A null image stays null rather than being converted.
    FImage = FImage.isNull() ? QImage() : ConvertToPixelFormat(FImage, format); // raises for pfCustom
    FPixelFormat = format;
}

void TBitmap::SetMonochrome(bool value)
{
    if (value == Monochrome())
        return;
    if (!value) {
        SetPixelFormat(TPixelFormat::pfDevice);
        return;
    }
    // Black and white, whatever two colours the picture might have fitted into.
    if (!FImage.isNull())
        FImage = FImage.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::DiffuseDither)
                     .convertToFormat(QImage::Format_Indexed8);
    // The dithered pixels are stored as 8-bit indices into a two-colour palette, which EncodeBmp
    // packs as 1 bit.
    FPixelFormat = TPixelFormat::pf1bit;
}

void TBitmap::SetImage(const QImage& image)
{
    FImage = image.isNull() ? QImage() : ConvertToPixelFormat(image, TPixelFormat::pfDevice);
    FPixelFormat = TPixelFormat::pfDevice;
    // Resolution is reset to 0 because a plain QImage carries none of the header's facts.
    FXPelsPerMeter = FYPelsPerMeter = 0;
}
