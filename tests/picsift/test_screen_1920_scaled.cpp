// picsift's windows on a screen of 1920 x 1080 at a scale factor of 1.5 (1280 x 720 logical
// pixels).
#include "OffscreenScreen.h"

namespace {
const bool kScreen = UseOffscreenScreen(1920, 1080, "1.5");
} // namespace

#include "ScreenChecks.h"

TEST(OnScreen, IsTheScreenAsked)
{
    ASSERT_TRUE(kScreen);
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 720));
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
}
