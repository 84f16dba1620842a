#include "PrintMath.h"

#include "rtl/SysUtils.h"

#include <cstdint>

using namespace rtl;

namespace PrintMath {

bool PrintsLandscape(int imageWidth, int imageHeight)
{
    return imageWidth > imageHeight;
}

QSize OrientedPage(int pageWidth, int pageHeight, bool landscape)
{
    return landscape ? QSize(pageHeight, pageWidth) : QSize(pageWidth, pageHeight);
}

void ScaleToPage(int pw, int ph, bool landscape, int& imageWidth, int& imageHeight, TPrintRect& printRect)
{
    // A side of 0 would make the ratio infinite and the sizes meaningless.
    if (imageWidth <= 0 || imageHeight <= 0 || pw <= 0 || ph <= 0)
        return;
    // 64 bits between the passes: a thin picture fitted by its short side first can be far
    // longer than an int holds before the second pass brings it back onto the page.
    int64_t w = imageWidth;
    int64_t h = imageHeight;
    int64_t right = printRect.Right;
    int64_t bottom = printRect.Bottom;
    // One pass fits one side exactly; the second fits the other and then nothing overflows.
    // The bound only guards against a pass that changes nothing.
    for (int pass = 0; pass < 4; ++pass) {
        double ratio = 0;
        if (!landscape) {
            if (h != ph)
                ratio = static_cast<double>(ph) / static_cast<double>(h);
            if (w != pw)
                ratio = static_cast<double>(pw) / static_cast<double>(w);
        } else {
            if (w != pw)
                ratio = static_cast<double>(pw) / static_cast<double>(w);
            if (h != ph)
                ratio = static_cast<double>(ph) / static_cast<double>(h);
        }
        if (ratio == 0)
            break;
        bottom = Round(static_cast<double>(h) * ratio);
        right = Round(static_cast<double>(w) * ratio);
        w = right;
        h = bottom;
        if (w <= pw && h <= ph)
            break;
    }
    printRect.Right = static_cast<int>(right);
    printRect.Bottom = static_cast<int>(bottom);
    imageWidth = static_cast<int>(w);
    imageHeight = static_cast<int>(h);
}

void CentreOnPage(int pw, int ph, TPrintRect& printRect)
{
    if (pw > printRect.Right) {
        const int d = static_cast<int>(Round((pw - printRect.Right) / 2.0));
        printRect.Left += d;
        printRect.Right += d;
    }
    if (ph > printRect.Bottom) {
        const int d = static_cast<int>(Round((ph - printRect.Bottom) / 2.0));
        printRect.Top += d;
        printRect.Bottom += d;
    }
}

void AsIsSize(int pictureWidth, int pictureHeight, int pixelsPerInchX, int pixelsPerInchY, TPrintRect& printRect)
{
    printRect.Right
        = static_cast<int>(Round(static_cast<double>(pictureWidth) * pixelsPerInchX / 96.0)) + printRect.Left;
    printRect.Bottom
        = static_cast<int>(Round(static_cast<double>(pictureHeight) * pixelsPerInchY / 96.0)) + printRect.Top;
}

} // namespace PrintMath
