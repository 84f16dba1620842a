#pragma once
// TBitmap: a bitmap picture. Loaded through Qt's bitmap reader (run-length data
// through our own decoder, BmpFile.h), it keeps the facts of the file's header (pixel format,
// monochrome, resolution); it saves itself as a bitmap file in its pixel format with our
// writer (BmpFile.h), atomically.
//
// The pixels are always held in the form the pixel format stands for (a palette of at most 2,
// 16 or 256 colours for 1, 4 and 8 bit, 5-5-5 for 15 bit, ...), so what is shown is what is
// saved. Monochrome means one bit per pixel (a grey 8-bit picture is not monochrome).
//
// Threads: one object belongs to one thread at a time.

#include "pictures/Graphics.h"

class TBitmap : public TGraphic {
public:
    TBitmap() = default;

    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    bool Empty() const override { return FImage.isNull(); }
    TPictureFacts Facts() const override;

    // Raises EInvalidGraphic "Bitmap image is not valid" (with the reason) for anything Qt's
    // reader refuses, and for a colour index outside the palette; EPictureTooLarge for a valid
    // picture above MaxPictureBytes, before decoding it.
    void LoadFromData(const QByteArray& data) override;
    void SaveToFile(const QString& fileName) override;
    // The bytes SaveToFile writes.
    QByteArray SaveToData() const;

    QImage ToImage() const override { return FImage; }
    std::unique_ptr<TGraphic> Clone() const override;

    // Copies another picture: a bitmap with its format, a JPEG decoded (24 bit), an icon as
    // it is drawn (device format).
    void Assign(const TGraphic& source);

    // Converts the pixels. Raises EInvalidGraphicOperation "Invalid pixel format" for
    // pfCustom; a bitmap loaded in a custom format keeps its pixels as Qt decoded them and is
    // saved as 32 bit.
    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat format);

    // True makes the bitmap black and white (1 bit, dithered) unless it already was 1-bit;
    // false on a 1-bit bitmap makes it a device (32-bit) bitmap, the form every bitmap made
    // from pixels takes when no format is asked for.
    bool Monochrome() const { return FPixelFormat == TPixelFormat::pf1bit; }
    void SetMonochrome(bool value);

    // The pixels; SetImage makes a device-format bitmap of them.
    const QImage& Image() const { return FImage; }
    void SetImage(const QImage& image);

private:
    QImage FImage;
    TPixelFormat FPixelFormat = TPixelFormat::pfDevice;
    int32_t FXPelsPerMeter = 0;
    int32_t FYPelsPerMeter = 0;
};
