// The windows of the folder tree's programs on a screen of 1366 x 768.
#include "OffscreenScreen.h"

namespace {
const bool kScreen = UseOffscreenScreen(1366, 768);
} // namespace

#include "ScreenChecks.h"

TEST(Screen, IsTheScreenAsked)
{
    ASSERT_TRUE(kScreen);
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
}
