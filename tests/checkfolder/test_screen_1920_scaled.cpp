// The windows of the folder tree's programs on a screen of 1920 x 1080 at a scale factor of 1.5
// (1280 x 720 logical pixels).
#include "OffscreenScreen.h"

namespace {
const bool kScreen = UseOffscreenScreen(1920, 1080, "1.5");
} // namespace

#include "ScreenChecks.h"

TEST(Screen, IsTheScreenAsked)
{
    ASSERT_TRUE(kScreen);
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 720));
}
