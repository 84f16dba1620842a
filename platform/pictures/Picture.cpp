/*
 * TPicture holds either a decoded graphic it owns or a display image with its facts and file name
 * taken from a thumbnail. Graphic() recreates the graphic from the file name only when something
 * needs it. SetGraphic forwards the graphic's progress to OnProgress and raises OnChange. Drawing
 * and DisplayImage prefer the thumbnail image, Facts prefers the graphic, and FullSizeNeeded moves
 * the picture from the thumbnail to the graphic.
 */
#include "pictures/Picture.h"
#include "rtl/FileNames.h"

#include "pictures/Bitmap.h"
#include "pictures/Icon.h"
#include "pictures/JPEGImage.h"

#include <QFileInfo>
#include <QPainter>

using namespace rtl;

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

// The class is chosen by GraphicKindForFile from the file's name.
std::unique_ptr<TGraphic> TPicture::MakeGraphic(const QString& fileName)
{
    std::unique_ptr<TGraphic> graphic;
    switch (GraphicKindForFile(fileName)) {
    case TGraphicKind::gkJPEG: graphic = std::make_unique<TJPEGImage>(); break;
    case TGraphicKind::gkBitmap: graphic = std::make_unique<TBitmap>(); break;
    case TGraphicKind::gkIcon: graphic = std::make_unique<TIcon>(); break;
    case TGraphicKind::gkNone: RaiseUnknownExtension(fileName);
    }
    // The handler reads OnProgress at each event, so a handler set after loading still receives
    // progress.
    graphic->SetOnProgress([this](TProgressStage stage, int percent) {
        if (OnProgress)
            OnProgress(stage, percent);
    });
    graphic->LoadFromFile(fileName);
    // A JPEG decodes for display now, so a broken file is refused here and not at the first
    // paint, and the progress stages come while the picture is being loaded.
    if (auto* jpeg = dynamic_cast<TJPEGImage*>(graphic.get()))
        jpeg->DIBNeeded();
    return graphic;
}

void TPicture::LoadFromFile(const QString& fileName)
{
    // The graphic is built before any state is cleared, so a load that throws leaves the picture
    // as it was.
    std::unique_ptr<TGraphic> graphic = MakeGraphic(fileName);
    FDisplay = QImage();
    // The expanded name is kept because Graphic() later reloads from it.
    FFileName = ExpandFileName(fileName);
    SetGraphic(std::move(graphic));
}

void TPicture::SaveToFile(const QString& fileName)
{
    if (TGraphic* graphic = Graphic())
        graphic->SaveToFile(fileName);
    else
        throw EInvalidGraphicOperation(QStringLiteral("Cannot save an empty picture"));
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic)
{
    FGraphic = std::move(graphic);
    // Reinstalled here because a cloned or passed-in graphic brings no handler tied to this
    // picture.
    if (FGraphic)
        FGraphic->SetOnProgress([this](TProgressStage stage, int percent) {
            if (OnProgress)
                OnProgress(stage, percent);
        });
    Changed();
}

void TPicture::Assign(const TPicture& source)
{
    if (&source == this)
        return;
    FDisplay = source.FDisplay;
    FFacts = source.FFacts;
    FFileName = source.FFileName;
    // The graphic is cloned so that the two pictures do not share one.
    SetGraphic(source.FGraphic ? source.FGraphic->Clone() : nullptr);
}

void TPicture::Assign(const TGraphic* graphic)
{
    FDisplay = QImage();
    FFacts = TPictureFacts();
    FFileName.clear();
    SetGraphic(graphic ? graphic->Clone() : nullptr);
}

void TPicture::AssignThumbnail(const TThumbnail& thumbnail)
{
    FDisplay = thumbnail.Image;
    FFacts = thumbnail.Facts;
    FFileName = thumbnail.FileName;
    // Only the image, facts and name are kept; Graphic() rebuilds the graphic from the file when
    // it is needed.
    SetGraphic(nullptr);
}

TGraphic* TPicture::Graphic()
{
    // The graphic is created only while a thumbnail is shown and a file name is known. This
    // reloads and decodes the file, and it can throw as MakeGraphic does.
    if (!FGraphic && !FDisplay.isNull() && !FFileName.isEmpty()) {
        FGraphic = MakeGraphic(FFileName);
        // The copy stays for drawing; the graphic is what full size needs.
    }
    return FGraphic.get();
}

void TPicture::FullSizeNeeded()
{
    // This does nothing unless a thumbnail is shown. Otherwise it decodes the full graphic, then
    // drops the thumbnail so that drawing uses the graphic.
    if (FDisplay.isNull())
        return;
    TGraphic* graphic = Graphic();
    if (graphic)
        graphic->ToImage();
    FDisplay = QImage();
    Changed();
}

bool TPicture::Empty() const
{
    return FDisplay.isNull() && (!FGraphic || FGraphic->Empty());
}

int TPicture::Width() const
{
    return Facts().Width;
}

int TPicture::Height() const
{
    return Facts().Height;
}

TPictureFacts TPicture::Facts() const
{
    if (FGraphic)
        return FGraphic->Facts();
    if (!FDisplay.isNull())
        return FFacts;
    return TPictureFacts();
}

QImage TPicture::DisplayImage() const
{
    // Being const, this never creates the graphic: with a thumbnail and no graphic it returns the
    // thumbnail.
    if (!FDisplay.isNull())
        return FDisplay;
    return FGraphic ? FGraphic->ToImage() : QImage();
}

QImage TPicture::ToImage()
{
    TGraphic* graphic = Graphic();
    return graphic ? graphic->ToImage() : QImage();
}

void TPicture::Draw(QPainter& painter, const QRect& r) const
{
    if (!FDisplay.isNull())
        painter.drawImage(r, FDisplay);
    else if (FGraphic)
        FGraphic->Draw(painter, r);
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange();
}
