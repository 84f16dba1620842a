#pragma once
// TJPEGImage: a JPEG picture. It holds the file's compressed bytes and,
// once needed, the decoded pixels; saving writes the compressed bytes unchanged unless the
// picture was compressed again, so a JPEG saved at quality 100 is its source file byte for
// byte.
//
// Threads: one object belongs to one thread at a time.

#include "pictures/Graphics.h"
#include "pictures/JpegCodec.h"

class TJPEGImage : public TGraphic {
public:
    TJPEGImage() = default;

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    bool Empty() const override { return FData.isEmpty() && FBitmap.isNull(); }
    TPictureFacts Facts() const override;

    // Keeps the bytes and reads the header (EJPEG, EInvalidGraphic); pixels are decoded when
    // first needed (DIBNeeded).
    void LoadFromData(const QByteArray& data) override;
    // JPEGNeeded, then writes the compressed bytes atomically.
    void SaveToFile(const QString& fileName) override;

    QImage ToImage() const override;
    std::unique_ptr<TGraphic> Clone() const override;
    void Draw(QPainter& painter, const QRect& r) const override;

    // A JPEG source keeps its compressed bytes and facts; any other picture is held as its
    // pixels, to be compressed when needed.
    void Assign(const TGraphic& source);
    // Replaces the picture by these pixels (no compressed data until JPEGNeeded).
    void SetBitmap(const QImage& image);

    // Decodes the compressed bytes at full size unless that was done; reports the progress
    // stages starting, running, ending. Raises EJPEG.
    void DIBNeeded() const;
    // Compresses the pixels (with the current quality and progressive flag) unless the picture
    // already holds compressed bytes.
    void JPEGNeeded();
    // Compresses the pixels again with the current quality and progressive flag.
    void Compress();

    // 1..100; 90 unless set. Raises EInvalidGraphicOperation outside that range.
    int CompressionQuality() const { return FQuality; }
    void SetCompressionQuality(int quality);
    // Compress writes progressive scans.
    bool ProgressiveEncoding() const { return FProgressiveEncoding; }
    void SetProgressiveEncoding(bool value) { FProgressiveEncoding = value; }
    // Kept and handed on with the picture, so callers that set it keep working; decoding for
    // display here is never incremental, so it changes nothing.
    bool ProgressiveDisplay() const { return FProgressiveDisplay; }
    void SetProgressiveDisplay(bool value) { FProgressiveDisplay = value; }

    // The header of the held data announces more than one scan: what "progressive" means for
    // a file's details (a multi-scan baseline file counts too).
    bool HasMultipleScans() const { return FMultipleScans; }
    bool Grayscale() const { return FGrayscale; }
    const QByteArray& Data() const { return FData; }

private:
    void TakeHeader(const TJpegHeader& header);

    QByteArray FData;
    mutable QImage FBitmap;
    int FWidth = 0;
    int FHeight = 0;
    bool FMultipleScans = false;
    bool FGrayscale = false;
    bool FTransposed = false; // FWidth and FHeight are upright, the file's swapped
    int FQuality = 90;
    bool FProgressiveEncoding = false;
    bool FProgressiveDisplay = false;
};
