#pragma once
// TIcon: an icon picture, read with Qt's icon reader. Of an icon file's images it
// shows the largest (most pixels; the first of equals), which is the best one to look at in a
// picture viewer. Only that one is decoded, after its size (from its own header) has been
// checked against the picture budget: an icon of a few kilobytes can hold dozens of images
// that each claim millions of pixels. Saving writes the file's own bytes back.
//
// Threads: one object belongs to one thread at a time.

#include "pictures/Graphics.h"

class TIcon : public TGraphic {
public:
    TIcon() = default;

    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    bool Empty() const override { return FImage.isNull(); }
    TPictureFacts Facts() const override;

    // Raises EInvalidGraphic "Icon image is not valid (<reason>)" for a broken directory (an
    // image outside the file or over the directory), and when the largest image claims more
    // pixels than the budget or does not decode.
    void LoadFromData(const QByteArray& data) override;
    // Raises EInvalidGraphicOperation for an icon that was not loaded from a file.
    void SaveToFile(const QString& fileName) override;

    QImage ToImage() const override { return FImage; }
    std::unique_ptr<TGraphic> Clone() const override;

    // How many images the directory lists whose data starts as a PNG or bitmap.
    int ImageCount() const { return FImageCount; }

private:
    QByteArray FData;
    QImage FImage;
    int FImageCount = 0;
};
