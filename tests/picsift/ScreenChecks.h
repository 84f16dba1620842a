#pragma once
// picsift's windows on the screen of the test binary that includes this (OffscreenScreen.h):
// each one inside the screen's available area, and the main window maximised and restored.

#include "ViewFixture.h"
#include "WaitFor.h"

#include "About.h"
#include "OffscreenScreen.h"
#include "PageMath.h"
#include "PrintQtValues.h"
#include "folders/DirectoryListBox.h"

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void ExpectOnScreen(const QWidget& w)
{
    EXPECT_TRUE(Available().contains(w.frameGeometry()))
        << w.objectName().toStdString() << " at " << Place(w.frameGeometry()) << " on " << Place(Available());
}

// The page of 9 as the panel's size lays it out: the cells' rule, and the last cell reaching
// the panel's far corner (within rounding) so the cells use all of it.
void ExpectCellsFill(const TViewForm& f)
{
    const QSize panel = f.pnlImage->size();
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(f.Cell(n)->geometry(), CellRect(panel.width(), panel.height(), 3, n)) << "cell " << n;
    const QRect last = f.Cell(9)->geometry();
    EXPECT_NEAR(panel.width() - last.right() - 1, kCellGap, 2);
    EXPECT_NEAR(panel.height() - last.bottom() - 1, kCellGap, 2);
}

TEST(OnScreen, TheMainWindowMaximisesWithItsCellsAndRestoresTheDesignedLayout)
{
    Sandbox box;
    for (const char* n : {"a.jpg", "c.jpg"})
        MakePicture(box, n, 300, 200);
    MakePicture(box, "b.jpg", 1600, 1400); // its copy for a designed cell is too small for a larger one
    ViewFixture v(box);
    TViewForm& f = *v.form;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_EQ(f.size(), QSize(782, 549));
    // The display copy of a large picture covers its cell in device pixels.
    auto copyCoversItsCell = [&f] {
        const TImage* cell = f.Cell(2);
        const QSize device = (QSizeF(cell->size()) * f.devicePixelRatioF()).toSize();
        const QSize copy = cell->Picture().DisplayImage().size();
        return copy.width() >= device.width() && copy.height() >= device.height();
    };
    ASSERT_TRUE(copyCoversItsCell());
    const QSize designedCopy = f.Cell(2)->Picture().DisplayImage().size();

    f.showMaximized();
    // Maximised, the window covers the free area: at a fractional scale factor, to within the
    // one logical pixel that rounding device pixels may lose.
    const auto coversAvailable = [&] {
        const QRect frame = f.frameGeometry();
        return frame.topLeft() == Available().topLeft() && std::abs(frame.width() - Available().width()) <= 1
            && std::abs(frame.height() - Available().height()) <= 1;
    };
    WaitFor(coversAvailable);
    EXPECT_TRUE(coversAvailable()) << Place(f.frameGeometry()) << " on " << Place(Available());
    EXPECT_EQ(f.pnlImage->geometry(), QRect(210, 30, f.width() - 210, f.height() - 30));
    EXPECT_EQ(f.pnlControl->width(), f.width());
    EXPECT_EQ(f.pnlFile->height(), f.height() - 30);
    ExpectCellsFill(f);
    // The navigation bar stays centred over the image panel; the folder list takes half the
    // file panel and the file list reaches its bottom.
    EXPECT_EQ(f.pnlButtons->x(), 210 + (f.pnlImage->width() - 448) / 2);
    EXPECT_EQ(f.DirectoryListBox1->height(), f.pnlFile->height() / 2);
    EXPECT_EQ(f.FileListBox1->geometry().bottom(), f.pnlFile->height() - 2);
    EXPECT_EQ(f.Cell(1)->Hint(), "a.jpg") << "the page stays";
    WaitFor([&] { return bool(copyCoversItsCell()); });
    EXPECT_TRUE(copyCoversItsCell()); // decoded again, sharp at the larger size
    EXPECT_GT(f.Cell(2)->Picture().DisplayImage().width(), designedCopy.width());
    EXPECT_EQ(f.Cell(2)->Picture().Width(), 1600) << "the picture's own size stays";
    EXPECT_TRUE(v.dialogs.boxes.empty());

    f.showNormal();
    WaitFor([&] { return f.size() == QSize(782, 549); });
    EXPECT_EQ(f.size(), QSize(782, 549));
    EXPECT_EQ(f.pnlImage->geometry(), QRect(210, 30, 572, 519));
    EXPECT_EQ(f.Cell(1)->geometry(), QRect(6, 6, 183, 165));
    EXPECT_EQ(f.Cell(9)->geometry(), QRect(384, 348, 183, 165));
    EXPECT_EQ(f.DirectoryListBox1->height(), 259);
    EXPECT_EQ(f.pnlImageControl->y(), 282);
    EXPECT_EQ(f.FileListBox1->height(), 125);
    WaitFor([&] { return f.Cell(2)->Picture().DisplayImage().size() == designedCopy; });
    EXPECT_EQ(f.Cell(2)->Picture().DisplayImage().size(), designedCopy);
    ExpectOnScreen(f);
}

TEST(OnScreen, TheSmallWindowsFitTheScreen)
{
    Sandbox box;
    MakePicture(box, "a.jpg", 300, 200);
    ViewFixture v(box);
    TViewForm& f = *v.form;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    // Help: in the screen's top-right corner.
    v.dialogs.onModal([](QDialog& d) {
        WaitFor([&] { return d.frameGeometry().right() == QGuiApplication::primaryScreen()->size().width() - 10 - 1; });
        EXPECT_EQ(d.frameGeometry().right(), QGuiApplication::primaryScreen()->size().width() - 10 - 1);
        ExpectOnScreen(d);
    });
    f.btnHelpClick();
    // About, grown to show the user agreement.
    v.dialogs.onModal([](QDialog& d) {
        d.findChild<QPushButton*>("btnUser")->click();
        WaitFor([&] { return d.height() == 440; });
        EXPECT_EQ(d.height(), 440);
        ExpectOnScreen(d);
    });
    f.btnInfoClick();
    // The save window of a picture.
    f.AllImageClick(f.Cell(1));
    f.pumPicture->hide();
    v.dialogs.onModal([](QDialog& d) { ExpectOnScreen(d); });
    f.mniSaveAsClick(f.mniAsJpeg);
    EXPECT_EQ(v.dialogs.modalTitles.size(), 3u);
}

} // namespace
