#pragma once
// The windows of TestVelCheckFolder and CheckFolderAndFiles on the screen of the test binary
// that includes this (OffscreenScreen.h): shrunk to the screen's available area where they are
// larger, and inside it.

#include "CheckFolderAndFiles.h"
#include "DemoFixture.h"
#include "OffscreenScreen.h"
#include "PrintQtValues.h"

#include <QScreen>
#include <QSplitter>
#include <QTest>

namespace {

void ExpectFitted(QWidget& w, const QSize& designed)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(Available().contains(w.frameGeometry())) << Place(w.frameGeometry()) << " on " << Place(Available());
    // Only what does not fit gives way.
    EXPECT_EQ(w.width(), std::min(designed.width(), Available().width()));
    if (designed.height() < Available().height() - 40)
        EXPECT_EQ(w.height(), designed.height());
    else
        EXPECT_LT(w.height(), designed.height());
}

class OnScreen : public DemoFixture { };

TEST_F(OnScreen, TestVelCheckFolderShrinksToTheScreen)
{
    StartForm();
    ExpectFitted(*form, QSize(956, 747));
    // The tree still takes half of what there is.
    EXPECT_NEAR(tree->width(), form->width() / 2, 8);
}

TEST_F(OnScreen, CheckFolderAndFilesFitsTheScreen)
{
    TCheckFolderAndFilesForm both;
    ExpectFitted(both, QSize(956, 640));
}

} // namespace
