/*
 * Applies PageMath's widget-free fit rules to a TImage control: readFit copies the control's
 * alignment, stretch, auto-size and geometry into a TFitControl, the rule changes that copy, and
 * writeFit puts it back on the control.
 */
#include "ImageFit.h"

#include "PageMath.h"
#include "pictures/Image.h"

namespace {

TFitControl readFit(TImage* c)
{
    TFitControl f;
    f.AlignClient = c->Align() == TAlign::alClient;
    f.Stretch = c->Stretch();
    f.AutoSize = c->AutoSize();
    f.Left = c->x();
    f.Top = c->y();
    f.Width = c->width();
    f.Height = c->height();
    return f;
}

void writeFit(TImage* c, const TFitControl& f)
{
    c->SetAutoSize(f.AutoSize);
    c->SetStretch(f.Stretch);
    // A control aligned to its client fills its parent, so the geometry in f is not applied.
    if (f.AlignClient) {
        c->SetAlign(TAlign::alClient);
        return;
    }
    c->SetAlign(TAlign::alNone);
    c->setGeometry(f.Left, f.Top, f.Width, f.Height);
}

} // namespace

void FitImageControl(int boxHeight, int boxWidth, int picHeight, int picWidth, TImage* control)
{
    TFitControl f = readFit(control);
    ::FitImage(boxHeight, boxWidth, picHeight, picWidth, f);
    writeFit(control, f);
}

void CentreImageControl(int boxHeight, int boxWidth, int picHeight, int picWidth, TImage* control)
{
    TFitControl f = readFit(control);
    ::CentreImage(boxHeight, boxWidth, picHeight, picWidth, f);
    writeFit(control, f);
}
