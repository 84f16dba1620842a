// picsift from the keyboard and for screen readers: the cells in the tab order, the arrows
// between them, Return for "Show In Screen", the Menu key and Shift+F10 for the picture menu at
// the cell, the top bar's buttons by Tab and Space, what a cell tells a screen reader, and
// glyphs that follow the palette.
#include "ViewFixture.h"
#include "WaitFor.h"

#include "Full.h"
#include "Glyphs.h"
#include "PrintQtValues.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A place for a failure message.
std::string Place(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// A shown, active main window over a folder of pictures a.jpg ... e.jpg.
class Keys : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* n : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
            MakePicture(box, n, 40, 30);
        v = std::make_unique<ViewFixture>(box);
        f = v->form.get();
        f->show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }
    void TearDown() override
    {
        f->pumPicture->hide();
        v.reset();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }

    Sandbox box;
    std::unique_ptr<ViewFixture> v;
    TViewForm* f = nullptr;
};

TEST_F(Keys, TabFromTheFileListReachesTheFirstCellAndTheArrowsWalkTheGrid)
{
    f->FileListBox1->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), f->Cell(1));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), f->Cell(2)) << "every cell of the page is a tab stop";

    // Page of 9, three a row: each arrow from cell 5 (the middle), and at the edges.
    struct Move {
        int from;
        Qt::Key key;
        int to;
    };
    const Move moves[] = {
        {5, Qt::Key_Left, 4}, {5, Qt::Key_Right, 6}, {5, Qt::Key_Up, 2}, {5, Qt::Key_Down, 8}, {4, Qt::Key_Left, 4},
        {6, Qt::Key_Right, 6}, {3, Qt::Key_Up, 3}, {9, Qt::Key_Down, 9},
        {3, Qt::Key_Right, 3}, // the end of a row is no way to the next one
    };
    for (const Move& m : moves) {
        f->Cell(m.from)->setFocus();
        QTest::keyClick(focused(), m.key);
        EXPECT_EQ(focused(), f->Cell(m.to)) << "from " << m.from << " key " << m.key;
    }

    // A page of 4: two a row, and no way to the hidden cells beyond it.
    v->setPageSize(1);
    f->Cell(2)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_EQ(focused(), f->Cell(4));
    QTest::keyClick(focused(), Qt::Key_Right);
    EXPECT_EQ(focused(), f->Cell(4));
    EXPECT_FALSE(f->Cell(5)->isVisible());
}

TEST_F(Keys, ACellTakesNoFocusFromAClick)
{
    f->FileListBox1->setFocus();
    QTest::mouseClick(f->Cell(2), Qt::LeftButton);
    EXPECT_EQ(focused(), f->FileListBox1);
}

TEST_F(Keys, ReturnOnACellShowsItsPictureFittedToTheScreen)
{
    struct Seen {
        QString file;
        bool fit, print;
        int cell;
    };
    std::vector<Seen> shown;
    v->dialogs.onModal([&](QDialog& d) {
        auto& full = static_cast<TFullForm&>(d);
        shown.push_back({full.FileName, full.FitToScreen, full.PrintMode, full.CellNumber});
    });
    f->pnlDetail->show();
    f->Cell(3)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].file, "c.jpg");
    EXPECT_TRUE(shown[0].fit);
    EXPECT_FALSE(shown[0].print);
    EXPECT_EQ(shown[0].cell, 3);
    EXPECT_EQ(f->PicList.Selected, 3);
    EXPECT_EQ(f->ImageInfo.FileName, "c.jpg");
    EXPECT_FALSE(f->pnlDetail->isVisibleTo(f)) << "as a click on a cell hides the details";
    EXPECT_TRUE(v->dialogs.boxes.empty());
}

TEST_F(Keys, TheMenuKeyAndShiftF10OpenThePictureMenuAtTheCell)
{
    // The pointer rests far from the cells: the menu must not open there.
    SetPointerHooks([] { return QPoint(1, 1); }, [](const QPoint&) {});
    const auto restore = qScopeGuard([] { SetPointerHooks(nullptr, nullptr); });
    for (const auto& [cell, key, modifiers] :
        {std::tuple {2, Qt::Key_Menu, Qt::NoModifier}, std::tuple {4, Qt::Key_F10, Qt::ShiftModifier}}) {
        f->Cell(cell)->setFocus();
        QTest::keyClick(focused(), key, modifiers);
        WaitFor([&] { return bool(f->pumPicture->isVisible()); });
        EXPECT_TRUE(f->pumPicture->isVisible());
        EXPECT_EQ(f->PicList.Selected, cell);
        EXPECT_EQ(f->ImageInfo.FileName, f->Cell(cell)->Hint());
        const QRect cellOnScreen(f->Cell(cell)->mapToGlobal(QPoint(0, 0)), f->Cell(cell)->size());
        EXPECT_TRUE(cellOnScreen.contains(f->pumPicture->pos()))
            << Place(QRect(f->pumPicture->pos(), QSize(1, 1))) << " outside " << Place(cellOnScreen);
        f->pumPicture->hide();
    }
    // F10 alone is no menu key.
    f->Cell(1)->setFocus();
    QTest::keyClick(focused(), Qt::Key_F10);
    EXPECT_FALSE(f->pumPicture->isVisible());
}

TEST_F(Keys, TheTopBarButtonsAreTabStopsThatSpacePresses)
{
    // From Help on, Tab visits the enabled buttons of the top bar in order, then the drives.
    f->btnHelp->setFocus();
    std::vector<QString> order {focused()->objectName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        order.push_back(focused()->objectName());
    }
    const bool navEnabled = f->btnFirst->isEnabled(); // five files on a page of 9: none are
    ASSERT_FALSE(navEnabled);
    EXPECT_EQ(order, (std::vector<QString> {"btnHelp", "btnSlide", "btnSearch", "DriveComboBox1"}));

    // Nine files: the next-page buttons are enabled, and reachable.
    for (const char* n : {"f.jpg", "g.jpg", "h.jpg", "i.jpg", "j.jpg"})
        MakePicture(box, n, 8, 8);
    f->FileListBox1->Update();
    WaitFor([&] { return bool(f->btnDown->isEnabled()); });
    EXPECT_TRUE(f->btnDown->isEnabled());
    f->btnSearch->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), f->btnDown);
    QTest::keyClick(focused(), Qt::Key_Space);
    WaitForPage(*f);
    EXPECT_EQ(f->Cell(1)->Hint(), "j.jpg") << "Space pressed Next Image";

    f->btnSlide->setFocus();
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_TRUE(f->pnlSlide->isVisibleTo(f));
}

TEST_F(Keys, ACellTellsScreenReadersItsFileAndCanBePressed)
{
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(f->Cell(2));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->role(), QAccessible::Graphic);
    EXPECT_EQ(cell->text(QAccessible::Name), "Picture 2");
    EXPECT_EQ(cell->text(QAccessible::Description), "b.jpg");
    EXPECT_TRUE(cell->state().focusable);
    QAccessibleActionInterface* actions = cell->actionInterface();
    ASSERT_TRUE(actions);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The accessible description follows the file the cell shows.
    f->Cell(2)->SetShowHint(false);
    EXPECT_EQ(cell->text(QAccessible::Description), "b.jpg");
    f->ClearCells();
    EXPECT_EQ(cell->text(QAccessible::Description), "");
    f->ShowPage();

    // Press: "Show In Screen", once the request has returned.
    int shown = 0;
    v->dialogs.onModal([&](QDialog& d) { shown += static_cast<TFullForm&>(d).CellNumber == 2; });
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(shown, 0);
    WaitFor([&] { return shown == 1; });
    EXPECT_EQ(shown, 1);

    actions->doAction(QAccessibleActionInterface::showMenuAction());
    WaitFor([&] { return bool(f->pumPicture->isVisible()); });
    EXPECT_TRUE(f->pumPicture->isVisible());
    EXPECT_EQ(f->PicList.Selected, 2);
}

// The share of opaque pixels of a glyph that are light (grey above 128).
double LightShare(TGlyph glyph, QIcon::Mode mode)
{
    const QImage image = GlyphIcon(glyph).pixmap(QSize(48, 48), mode).toImage();
    int opaque = 0, light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 200)
                continue;
            ++opaque;
            light += qGray(p) > 128;
        }
    return opaque ? double(light) / opaque : -1;
}

TEST(Glyphs, TakeTheButtonTextColourOfThePalette)
{
    const QPalette saved = QGuiApplication::palette();
    const auto restore = qScopeGuard([&saved] { QApplication::setPalette(saved); });
    QPalette dark = saved;
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Active, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    QPalette light = saved;
    light.setColor(QPalette::Button, QColor(0xef, 0xef, 0xef));
    light.setColor(QPalette::Active, QPalette::ButtonText, QColor(0x10, 0x10, 0x10));
    light.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(0x10, 0x10, 0x10));

    for (TGlyph g : {TGlyph::First, TGlyph::Previous, TGlyph::Next, TGlyph::Last, TGlyph::Search}) {
        QApplication::setPalette(dark);
        EXPECT_GT(LightShare(g, QIcon::Normal), 0.9) << int(g) << ": readable on a dark button";
        QApplication::setPalette(light);
        EXPECT_LT(LightShare(g, QIcon::Normal), 0.1) << int(g) << ": readable on a light button";
    }
    // The help glyph is a disc of text colour with the question mark cut out in the button's.
    QApplication::setPalette(dark);
    const double disc = LightShare(TGlyph::Help, QIcon::Normal);
    EXPECT_GT(disc, 0.5);
    EXPECT_LT(disc, 0.97);
}

} // namespace
