// Shrinking a picture by averaging what each pixel of the result covers.
#include "PrintQtValues.h"
#include "pictures/Shrink.h"

#include <gtest/gtest.h>

namespace {

TEST(Shrink, EachPixelIsTheAverageOfTheAreaItCovers)
{
    // Columns of 0 and 255 in turn: halved, every pixel covers one of each; to a third of
    // 3 columns into 1, two of one kind and one of the other.
    QImage stripes(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage half = ShrinkImage(stripes, QSize(3, 2));
    ASSERT_EQ(half.size(), QSize(3, 2));
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(qRed(half.pixel(x, 1)), 128) << x;
    const QImage third = ShrinkImage(stripes, QSize(2, 4));
    EXPECT_EQ(qRed(third.pixel(0, 0)), 85); // 0, 255, 0
    EXPECT_EQ(qRed(third.pixel(1, 0)), 170); // 255, 0, 255

    // A fractional step: 5 columns into 2 give each two and a half of them.
    QImage ramp(5, 1, QImage::Format_Grayscale8);
    for (int x = 0; x < 5; ++x)
        ramp.scanLine(0)[x] = uchar(x * 50);
    const QImage two = ShrinkImage(ramp, QSize(2, 1));
    EXPECT_EQ(two.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(two.scanLine(0)[0], 40); // (0 + 50 + 100 / 2) / 2.5
    EXPECT_EQ(two.scanLine(0)[1], 160); // (100 / 2 + 150 + 200) / 2.5
}

TEST(Shrink, KeepsAlphaAndLeavesWhatIsNotLargerAlone)
{
    QImage half(4, 4, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            half.setPixel(x, y, qRgba(255, 0, 0, 255));
    const QImage one = ShrinkImage(half, QSize(1, 1));
    ASSERT_EQ(one.format(), QImage::Format_ARGB32_Premultiplied);
    const QColor c = one.pixelColor(0, 0);
    EXPECT_NEAR(c.alpha(), 128, 1);
    EXPECT_NEAR(c.red(), 255, 1); // the transparent half adds no black
    EXPECT_EQ(c.green(), 0);

    // Smaller in one direction: only the other shrinks. Not larger: the same image.
    QImage wide(40, 3, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    EXPECT_EQ(ShrinkImage(wide, QSize(10, 10)).size(), QSize(10, 3));
    EXPECT_EQ(ShrinkImage(wide, QSize(40, 3)).constBits(), wide.constBits());
    EXPECT_EQ(ShrinkImage(wide, QSize(50, 50)).constBits(), wide.constBits());

    // Indexed bitmaps come out in true colour, unchanged in colour.
    QImage indexed(8, 8, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30)});
    indexed.fill(0);
    const QImage small = ShrinkImage(indexed, QSize(2, 2));
    EXPECT_EQ(small.format(), QImage::Format_RGB32);
    EXPECT_EQ(small.pixel(1, 1), qRgb(10, 20, 30));
}

} // namespace
