// Where a printed picture goes on its page: orientation, fit to the page, centring, as is.
#include "PrintFixture.h"
#include "PrintMath.h"
#include "PrintQtValues.h"

#include <gtest/gtest.h>

namespace {

struct Placed {
    bool landscape;
    TPrintRect rect;
    int imageWidth;
    int imageHeight;
};

// The steps of a print on a page measured in portrait, as the full-screen window takes them.
Placed Place(int pageWidth, int pageHeight, int ppi, int pictureWidth, int pictureHeight, bool fit)
{
    Placed p {PrintMath::PrintsLandscape(pictureWidth, pictureHeight), {0, 0, pageWidth, pageHeight}, pictureWidth,
        pictureHeight};
    const QSize page = PrintMath::OrientedPage(pageWidth, pageHeight, p.landscape);
    if (fit) {
        PrintMath::ScaleToPage(page.width(), page.height(), p.landscape, p.imageWidth, p.imageHeight, p.rect);
        PrintMath::CentreOnPage(page.width(), page.height(), p.rect);
    } else {
        PrintMath::AsIsSize(pictureWidth, pictureHeight, ppi, ppi, p.rect);
    }
    return p;
}

struct Case {
    const char* what;
    int pageWidth, pageHeight, ppi, pictureWidth, pictureHeight;
    bool fit;
    bool landscape;
    TPrintRect rect;
    int imageWidth, imageHeight; // after the fit
};

class Placement : public ::testing::TestWithParam<Case> { };

TEST_P(Placement, OnThePage)
{
    const Case& c = GetParam();
    const Placed p = Place(c.pageWidth, c.pageHeight, c.ppi, c.pictureWidth, c.pictureHeight, c.fit);
    EXPECT_EQ(p.landscape, c.landscape);
    EXPECT_EQ(p.rect, c.rect);
    EXPECT_EQ(p.imageWidth, c.imageWidth);
    EXPECT_EQ(p.imageHeight, c.imageHeight);
}

INSTANTIATE_TEST_SUITE_P(Print, Placement,
    ::testing::Values(
        // Enlarged by 4 to the page's width, centred down the page.
        Case {"tall fit", 4800, 6600, 600, 1200, 1600, true, false, {0, 100, 4800, 6500}, 4800, 6400},
        // Landscape: the page is 6600 x 4800; 4 from the height, centred across.
        Case {"wide fit", 4800, 6600, 600, 1600, 1200, true, true, {100, 0, 6500, 4800}, 6400, 4800},
        // Width first: 4800 x 9600 is too tall; the second pass fits the height.
        Case {"narrow fit", 4800, 6600, 600, 1000, 2000, true, false, {750, 0, 4050, 6600}, 3300, 6600},
        // Landscape height first: 2:1 is too wide after it, the second pass fits the width.
        Case {"long fit", 4800, 6600, 600, 3000, 1000, true, true, {0, 1300, 6600, 3500}, 6600, 2200},
        // Square: portrait; shrunk to the width.
        Case {"square fit", 4800, 6600, 600, 9600, 9600, true, false, {0, 900, 4800, 5700}, 4800, 4800},
        // The page's own size: nothing to scale or centre.
        Case {"page size", 4800, 6600, 600, 4800, 6600, true, false, {0, 0, 4800, 6600}, 4800, 6600},
        // 1 x 1,000,000 on a 1200 dpi A4 page: the first pass is longer than an int holds.
        Case {"thin fit", 9917, 14033, 1200, 1, 1000000, true, false, {4958, 0, 4958, 14033}, 0, 14033},
        // No pixels: nothing to scale (a ratio from 0 would be infinite).
        Case {"empty fit", 4800, 6600, 600, 0, 0, true, false, {0, 0, 4800, 6600}, 0, 0},
        // As is: one picture pixel is 1/96 inch, from the top-left corner; wide: landscape.
        Case {"as is", 4800, 6600, 600, 960, 720, false, true, {0, 0, 6000, 4500}, 960, 720},
        Case {"as is square", 4800, 6600, 1200, 100, 100, false, false, {0, 0, 1250, 1250}, 100, 100}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST(PrintMath, CentringRoundsHalvesToTheEvenNeighbour)
{
    TPrintRect r {0, 0, 4800, 6600};
    PrintMath::CentreOnPage(4801, 6603, r); // half a pixel of room across, one and a half down
    EXPECT_EQ(r, (TPrintRect {0, 2, 4800, 6602}));
    PrintMath::CentreOnPage(4800, 6000, r); // no room: unchanged
    EXPECT_EQ(r, (TPrintRect {0, 2, 4800, 6602}));
}

TEST(PrintRect, QtRectCoversTheSamePixels)
{
    const QRect r = TPrintRect {100, 0, 6500, 4800}.ToQRect();
    EXPECT_EQ(r.left(), 100);
    EXPECT_EQ(r.right(), 6499);
    EXPECT_EQ(r.width(), 6400);
    EXPECT_EQ(r.bottom(), 4799);
}

} // namespace
