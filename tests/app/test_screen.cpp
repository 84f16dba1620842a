// Placing a window on a screen: shrunk where it does not fit, centred, never above or left of
// the available area.
#include "PrintQtValues.h"
#include "app/Screen.h"

#include <gtest/gtest.h>

namespace {

TEST(Screen, FitOnScreenShrinksWhatDoesNotFitAndCentres)
{
    // Each margin set is the frame around the client area: title is only a 32-pixel bar on top,
    // while frame adds 4-pixel sides and bottom.
    const QMargins title(0, 32, 0, 0);
    const QMargins frame(4, 30, 4, 4);
    struct Case {
        const char* what;
        QSize client;
        QMargins frame;
        QRect available;
        QSize minimum;
        QRect expected;
    };
    // Expected rects are client geometry. When it fits, the frame is 782x581, x=(1366-782)/2=292,
    // and y=(768-581)/2 rounds down to 93, plus 32 gives 125. When too tall, 747+32 exceeds 768,
    // so the height becomes 736 and the frame sits at the top.
    const Case cases[] = {
        {"fits: centred", {782, 549}, title, {0, 0, 1366, 768}, {}, {292, 125, 782, 549}},
        {"too tall: only the height gives way", {956, 747}, title, {0, 0, 1366, 768}, {}, {205, 32, 956, 736}},
        {"too wide and tall", {956, 747}, frame, {0, 0, 800, 600}, {}, {4, 30, 792, 566}},
        {"a panel above the area", {956, 747}, title, {0, 40, 1366, 728}, {}, {205, 72, 956, 696}},
        {"a second screen to the right", {400, 300}, title, {1366, 0, 1280, 720}, {}, {1806, 226, 400, 300}},
        {"the minimum wins, title bar on screen", {956, 747}, title, {0, 0, 800, 600}, {900, 700}, {0, 32, 900, 700}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitOnScreen(c.client, c.frame, c.available, c.minimum), c.expected) << c.what;
}

} // namespace
