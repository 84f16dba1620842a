#pragma once
// Where a printed picture goes on its page, apart from any printer: the orientation, the fit to
// the page, the centring and the size of a picture printed as it is. TFullForm applies the
// results to the printer; tests call these directly.
//
// Sizes are printer pixels. "The page" is PW x PH in the printer's current orientation, made
// from the printable width and height measured in portrait (OrientedPage).

#include <QRect>
#include <QSize>

// A rectangle as the printer's canvas takes one: Right and Bottom lie one past the last pixel.
struct TPrintRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const TPrintRect&) const = default;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // The same pixels as Qt counts them (right() and bottom() inclusive).
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
};

namespace PrintMath {

// A picture wider than it is tall prints in landscape; a square or tall one in portrait.
bool PrintsLandscape(int imageWidth, int imageHeight);

// PW x PH: the portrait page itself, or turned (PageHeight wide, PageWidth high) in landscape.
QSize OrientedPage(int pageWidth, int pageHeight, bool landscape);

// Print to fit: scales imageWidth x imageHeight, keeping its proportions, to the largest size
// that fits PW x PH (enlarging a smaller picture). Portrait fits the width first and then, if
// still too tall, the height; landscape the height first and then the width. The printed size
// goes to printRect.Right / Bottom and to imageWidth / imageHeight; a picture of the page's
// size, or one without pixels, is left as it is.
void ScaleToPage(int pw, int ph, bool landscape, int& imageWidth, int& imageHeight, TPrintRect& printRect);

// Moves printRect by half the room left on each side where the page is larger than it.
void CentreOnPage(int pw, int ph, TPrintRect& printRect);

// Print as is: the picture's own pixels taken as 1/96 inch, from printRect's top-left corner.
void AsIsSize(int pictureWidth, int pictureHeight, int pixelsPerInchX, int pixelsPerInchY, TPrintRect& printRect);

} // namespace PrintMath
