// The image control: where the picture is drawn (natural size, centred, stretched), auto-size,
// fill-parent, the hint, clicks and the context-menu request, and drawing from a display copy.
#include "PictureTestUtil.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "pictures/Bitmap.h"
#include "pictures/Image.h"
#include "pictures/JpegCodec.h"
#include "pictures/Thumbnail.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Pure colours, so grabbed pixels can be compared exactly with == and a pixel of the picture never
// matches one of the parent.
const QRgb Red = qRgb(255, 0, 0);
const QRgb Background = qRgb(0, 0, 255);

QImage Solid(int w, int h, QRgb color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A control of 100 x 50 on a blue parent, holding a red picture of w x h.
struct Fixture {
    QWidget parent;
    // A child of parent, so Qt deletes it with the parent; the pointer stays valid for the
    // fixture's whole life.
    TImage* image;
    Fixture(int w, int h)
    {
        parent.resize(200, 100);
        QPalette pal;
        pal.setColor(QPalette::Window, QColor(Background));
        parent.setPalette(pal);
        parent.setAutoFillBackground(true);
        image = new TImage(&parent);
        image->setGeometry(0, 0, 100, 50);
        TBitmap bitmap;
        bitmap.SetImage(Solid(w, h, Red));
        image->Picture().Assign(&bitmap);
    }
    // The grab is converted to RGB32 so that pixel() values compare directly with Red and
    // Background, whatever format the grab comes in.
    QImage Shot() { return image->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST(ImageControl, DrawsAtNaturalSizeCentredOrStretched)
{
    struct Case {
        bool center, stretch;
        int pw, ph;
        QRect expected;
    } cases[] = {
        {false, false, 20, 10, QRect(0, 0, 20, 10)},
        {true, false, 20, 10, QRect(40, 20, 20, 10)},
        {true, false, 21, 11, QRect(39, 19, 21, 11)}, // (100 - 21) div 2 = 39
        {true, false, 300, 10, QRect(-100, 20, 300, 10)}, // wider than the control: cut on both sides
        {false, true, 20, 10, QRect(0, 0, 100, 50)},
        {true, true, 300, 400, QRect(0, 0, 100, 50)},
    };
    // Each case builds its own fixture, so no setting from an earlier case carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.center << c.stretch << " " << c.pw << "x" << c.ph);
        Fixture f(c.pw, c.ph);
        f.image->SetCenter(c.center);
        f.image->SetStretch(c.stretch);
        EXPECT_EQ(f.image->DestRect(), c.expected);
        const QImage shot = f.Shot();
        // The picture clipped to the control: for QRect(-100, 20, 300, 10) this gives QRect(0, 20,
        // 100, 10), so the sampled centre and corners always lie inside the grab.
        const QRect visible = c.expected & QRect(0, 0, 100, 50);
        EXPECT_EQ(shot.pixel(visible.center()), Red);
        EXPECT_EQ(shot.pixel(visible.topLeft()), Red);
        EXPECT_EQ(shot.pixel(visible.bottomRight()), Red);
        // Corners of the control the picture does not reach must not be red; in the stretched
        // cases both corners are covered and nothing is checked.
        const QRect outside(0, 0, 100, 50);
        for (const QPoint p : {outside.topLeft(), outside.bottomRight()})
            if (!visible.contains(p)) {
                EXPECT_NE(shot.pixel(p), Red);
            }
    }
}

TEST(ImageControl, AutoSizeTakesTheNaturalSizeAndFillParentFollowsTheParent)
{
    // The second half loads rgb24.bmp from the test data.
    SKIP_WITHOUT_TESTDATA();
    Fixture f(37, 23);
    f.image->SetAutoSize(true);
    // Turning auto-size on resizes the control to the picture it already holds, without waiting
    // for a new picture.
    EXPECT_EQ(f.image->size(), QSize(37, 23));
    f.image->Picture().LoadFromFile(TestDataDir() + "/bmp/good/rgb24.bmp");
    // Loading a new picture resizes it again, to the bitmap's own size.
    EXPECT_EQ(f.image->size(), QSize(127, 64));

    f.image->SetAutoSize(false);
    f.parent.show(); // a hidden parent delivers its resize only when shown
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.parent));
    // Fill-parent takes the parent's whole rectangle at once and then follows each resize.
    f.image->SetAlign(TAlign::alClient);
    EXPECT_EQ(f.image->geometry(), f.parent.rect());
    f.parent.resize(300, 250);
    EXPECT_EQ(f.image->geometry(), QRect(0, 0, 300, 250));
    // Back to no alignment, the control keeps its last geometry when the parent changes.
    f.image->SetAlign(TAlign::alNone);
    f.parent.resize(310, 260);
    EXPECT_EQ(f.image->geometry(), QRect(0, 0, 300, 250));
}

TEST(ImageControl, DrawsFromADisplayCopyWhileReportingTheNaturalSize)
{
    Sandbox box;
    // A progressive 1600 x 800 JPEG, so the display copy is much smaller than the natural size.
    const QString path = box.write("red.jpg", JpegEncode(Solid(1600, 800, Red), 95, true));
    Fixture f(1, 1);
    f.image->SetCenter(true);
    f.image->SetStretch(true);
    f.image->Picture().AssignThumbnail(LoadThumbnail(path, QSize(100, 50)));
    EXPECT_EQ(f.image->Picture().Width(), 1600);
    EXPECT_EQ(f.image->Picture().Height(), 800);
    const QImage shot = f.Shot();
    // The centre of the 100 x 50 control; the bounds allow for JPEG colour error.
    const QColor c = shot.pixelColor(50, 25);
    EXPECT_GT(c.red(), 240);
    EXPECT_LT(c.blue(), 16);
    // Not stretched, the copy stands for the natural size: centred and cut.
    f.image->SetStretch(false);
    // Centred at natural size: (100 - 1600) / 2 = -750 and (50 - 800) / 2 = -375.
    EXPECT_EQ(f.image->DestRect(), QRect(-750, -375, 1600, 800));
}

TEST(ImageControl, HintIsTheTooltipWhileShown)
{
    Fixture f(10, 10);
    f.image->SetHint("photo.jpg");
    EXPECT_EQ(f.image->toolTip(), "photo.jpg");
    f.image->SetShowHint(false);
    EXPECT_EQ(f.image->toolTip(), "");
    f.image->SetShowHint(true);
    EXPECT_EQ(f.image->toolTip(), "photo.jpg");
    // An empty hint clears the tooltip even while hints are shown.
    f.image->SetHint("");
    EXPECT_EQ(f.image->toolTip(), "");
}

TEST(ImageControl, ClicksDoubleClicksAndContextRequests)
{
    Fixture f(10, 10);
    f.parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.parent));
    QSignalSpy clicks(f.image, &TImage::clicked);
    QSignalSpy doubles(f.image, &TImage::doubleClicked);
    QTest::mouseClick(f.image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    // A right click never counts as a click.
    QTest::mouseClick(f.image, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseDClick(f.image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(clicks.count(), 1); // the double click's release is no click of its own

    // Unhandled, the request goes on to the parent; handled, it stops here.
    QContextMenuEvent unhandled(QContextMenuEvent::Mouse, QPoint(3, 4), f.image->mapToGlobal(QPoint(3, 4)));
    QApplication::sendEvent(f.image, &unhandled);
    EXPECT_FALSE(unhandled.isAccepted());
    // The spy connects a receiver to contextPopup, and from then on the control accepts the
    // request.
    QSignalSpy popups(f.image, &TImage::contextPopup);
    QContextMenuEvent handled(QContextMenuEvent::Mouse, QPoint(3, 4), f.image->mapToGlobal(QPoint(3, 4)));
    QApplication::sendEvent(f.image, &handled);
    EXPECT_TRUE(handled.isAccepted());
    ASSERT_EQ(popups.count(), 1);
    // The popup carries the position inside the control, not the global one.
    EXPECT_EQ(popups[0][0].toPoint(), QPoint(3, 4));
}

TEST(ImageControl, KeysAskForActivationAndTheMenuWhereSomethingAnswers)
{
    Fixture f(10, 10);
    // Nothing answers: Return and the Menu key go on to the parent.
    for (int key : {Qt::Key_Return, Qt::Key_Menu}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(f.image, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }

    // These spies are the receivers that make the control accept the keys from here on.
    QSignalSpy activations(f.image, &TImage::activated);
    QSignalSpy menus(f.image, &TImage::menuRequested);
    QSignalSpy popups(f.image, &TImage::contextPopup);
    QTest::keyClick(f.image, Qt::Key_Return);
    // Return and keypad Enter both activate, which gives the count of 2.
    QTest::keyClick(f.image, Qt::Key_Enter);
    EXPECT_EQ(activations.count(), 2);
    QTest::keyClick(f.image, Qt::Key_F10, Qt::ShiftModifier);
    // Only Shift+F10 asks for the menu; plain F10 leaves the count at 1.
    QTest::keyClick(f.image, Qt::Key_F10);
    EXPECT_EQ(menus.count(), 1);
    // Where the platform turns the Menu key into a context-menu request before the key itself
    // arrives, the two ask for one menu; by the mouse it stays a popup at the pointer.
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(5, 5), f.image->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.image, &byKey);
    QTest::keyClick(f.image, Qt::Key_Menu);
    // The keyboard request followed by the Menu key adds one menu, not two.
    EXPECT_EQ(menus.count(), 2);
    QTest::keyClick(f.image, Qt::Key_Menu);
    // A Menu key on its own, with no request before it, adds one more.
    EXPECT_EQ(menus.count(), 3);
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(3, 4), f.image->mapToGlobal(QPoint(3, 4)));
    QApplication::sendEvent(f.image, &byMouse);
    // A mouse request adds no menu; it raises the one popup counted below.
    EXPECT_EQ(menus.count(), 3);
    EXPECT_EQ(popups.count(), 1);
}

TEST(ImageControl, ForwardsTheProgressOfAJpegBeingLoaded)
{
    Sandbox box;
    // A baseline JPEG; the picture's progress reaches the control's signal.
    const QString path = box.write("p.jpg", JpegEncode(MakeTestImage(200, 100), 90, false));
    Fixture f(1, 1);
    QSignalSpy spy(f.image, &TImage::progress);
    f.image->Picture().LoadFromFile(path);
    // At least a start and an end stage, in that order.
    ASSERT_GE(spy.count(), 2);
    EXPECT_EQ(spy.first()[0].value<TProgressStage>(), TProgressStage::psStarting);
    EXPECT_EQ(spy.last()[0].value<TProgressStage>(), TProgressStage::psEnding);
}

} // namespace
