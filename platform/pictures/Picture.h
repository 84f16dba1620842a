#pragma once
// TPicture: a picture, a holder of one graphic (JPEG, bitmap or icon) that
// loads a file by its extension, knows its natural size, reports progress while a JPEG decodes
// for display, and draws itself into a rectangle.
//
// A picture can also hold just a display copy (AssignThumbnail): it then reports the file's
// natural size and facts and draws the copy, and loads the full picture from the file the
// first time the full-size graphic is asked for (Graphic, ToImage, FullSizeNeeded).
//
// Threads: GUI thread (or any one thread); the thumbnail itself is made on any thread.

#include "pictures/Graphics.h"
#include "pictures/Thumbnail.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // ".jpg", ".jpeg" -> TJPEGImage, decoded at full size at once with the progress stages;
    // ".bmp" -> TBitmap; ".ico" -> TIcon; any other extension raises EInvalidGraphic
    // "Unknown picture file extension (.<ext>)". A file that cannot be read raises EFOpenError,
    // invalid content EInvalidGraphic (EJPEG). On any failure the picture keeps what it held.
    void LoadFromFile(const QString& fileName);
    // Saves the graphic in its own format (loading it first where only a copy is held).
    void SaveToFile(const QString& fileName);

    // Copies another picture (its graphic, or its display copy and file).
    void Assign(const TPicture& source);
    // Holds a copy of graphic (nullptr clears the picture).
    void Assign(const TGraphic* graphic);
    // Holds a display copy decoded elsewhere; see the header comment.
    void AssignThumbnail(const TThumbnail& thumbnail);
    void Clear() { Assign(static_cast<const TGraphic*>(nullptr)); }

    // The full graphic; loads it first for a picture that holds only a display copy (raises as
    // LoadFromFile). nullptr for an empty picture.
    TGraphic* Graphic();
    // The graphic if it is in memory, without loading anything.
    const TGraphic* LoadedGraphic() const { return FGraphic.get(); }
    // Loads the full graphic, decodes it, and drops the display copy, so drawing shows every
    // pixel (full-screen views).
    void FullSizeNeeded();

    bool Empty() const;
    int Width() const; // natural size
    int Height() const;
    TPictureFacts Facts() const;
    // The file the picture came from ("" when it was assigned from a graphic).
    QString FileName() const { return FFileName; }

    // What drawing uses: the display copy, or the full-size pixels.
    QImage DisplayImage() const;
    bool HasDisplayCopy() const { return !FDisplay.isNull(); }
    // The full-size pixels (loading and decoding as needed).
    QImage ToImage();
    void Draw(QPainter& painter, const QRect& r) const;

    // Raised after every change of the content.
    std::function<void()> OnChange;
    // Stages while a JPEG decodes for display; bitmaps and icons report none.
    TProgressEvent OnProgress;

private:
    std::unique_ptr<TGraphic> MakeGraphic(const QString& fileName);
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    void Changed();

    std::unique_ptr<TGraphic> FGraphic;
    QImage FDisplay;
    TPictureFacts FFacts; // of the display copy's file, while only the copy is held
    QString FFileName;
};
