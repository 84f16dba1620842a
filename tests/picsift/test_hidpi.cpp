// At two device pixels a logical pixel (QT_SCALE_FACTOR 2, set before the application starts):
// pictures drawn smaller than they are keep the screen's own pixels, while places and sizes
// stay the designed logical ones.
#include "ViewFixture.h"

#include "Full.h"
#include "PrintQtValues.h"
#include "pictures/JpegCodec.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Runs before main makes the application.
const bool kTwoDevicePixels = [] { return qputenv("QT_SCALE_FACTOR", "2"); }();

// Vertical black and white stripes, `stripe` pixels wide.
QByteArray StripesJpeg(int width, int height, int stripe)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        const QRgb colour = (x / stripe) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, colour);
    }
    return JpegEncode(image, 95, false);
}

// Pairs of device pixels (2k, 2k + 1) along the middle row that differ clearly: none where the
// picture was drawn at logical pixels and doubled.
int SplitPairs(QWidget* widget)
{
    const QPixmap shot = widget->grab();
    EXPECT_EQ(shot.devicePixelRatio(), 2.0);
    const QImage image = shot.toImage();
    const int y = image.height() / 2;
    int split = 0;
    for (int x = 0; x + 1 < image.width(); x += 2)
        split += std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x + 1, y))) > 60;
    return split;
}

TEST(HiDpi, CellsAndTheFullScreenPictureDrawAtDevicePixels)
{
    ASSERT_TRUE(kTwoDevicePixels);
    Sandbox box;
    box.write("a.jpg", StripesJpeg(732, 660, 6));
    box.write("b.jpg", StripesJpeg(2928, 2640, 7));
    ViewFixture v(box);
    TViewForm& f = *v.form;
    ASSERT_EQ(f.devicePixelRatioF(), 2.0);
    EXPECT_TRUE(v.dialogs.boxes.empty());
    EXPECT_EQ(f.Cell(1)->geometry(), QRect(6, 6, 183, 165)); // the designed cell, in logical pixels
    EXPECT_TRUE(f.Cell(1)->Stretch());
    EXPECT_GT(SplitPairs(f.Cell(1)), 20);

    v.setPageSize(0); // a single cell fitted to the panel
    EXPECT_EQ(f.Cell(1)->Hint(), "a.jpg");
    EXPECT_GT(SplitPairs(f.Cell(1)), 20);

    f.PicList.Selected = 1;
    v.setPageSize(2);
    TFullForm full(f.Catalogue(), f.CellPictures());
    full.ScreenWidth = 1024;
    full.ScreenHeight = 768;
    full.CurrentIndex = 0;
    full.LastIndex = 1;
    full.CellNumber = 2;
    full.FormActivate();
    EXPECT_EQ(full.imgFull->Picture().Width(), 2928);
    EXPECT_EQ(full.imgFull->size(), QSize(852, 768)); // fitted in logical pixels
    EXPECT_GT(SplitPairs(full.imgFull), 50);
}

} // namespace
