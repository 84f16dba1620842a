// The pointer and the keys on real rows: a click on a box toggles it and neither selects nor
// expands; a click on the caption or button loads (and the button expands); the pencil cursor;
// the right arrow loads; the refusals while the pointer rests on a box.
#include "FakeFileList.h"
#include "TreeFixture.h"

#include "PrintQtValues.h"
#include "app/Screen.h"

#include <QTest>
#include <QTimer>

namespace {

class Pointer : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        tree->resize(500, 600);
        tree->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
        P = Open(disk + "/P");
        ASSERT_TRUE(P);
        P->MakeVisible();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        SetScreenCursor(crDefault);
        TreeFixture::TearDown();
    }

    QWidget* viewport() const { return tree->viewport(); }
    QPoint BoxPoint(const TTreeNode* node) const { return tree->StateBoxRect(node).center(); }
    QPoint LabelPoint(const TTreeNode* node) const { return node->DisplayRect(true).center(); }
    QPoint IconPoint(const TTreeNode* node) const
    {
        const QRect label = node->DisplayRect(true);
        return QPoint(label.left() - 10, label.center().y());
    }
    QPoint ButtonPoint(const TTreeNode* node) const
    {
        const QRect cell = node->DisplayRect(false);
        return QPoint(cell.left() - tree->indentation() / 2, cell.center().y());
    }
    // A person moves the pointer there, then clicks.
    void ClickAt(const QPoint& p)
    {
        QTest::mouseMove(viewport(), p);
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, p);
    }

    TTreeNode* P = nullptr;
};

TEST_F(Pointer, HitTestingFindsTheBoxIconCaptionAndButton)
{
    EXPECT_EQ(tree->GetHitTestInfoAt(BoxPoint(P).x(), BoxPoint(P).y()), TVelCheckFolder::htOnItemStateIcon);
    EXPECT_EQ(tree->GetHitTestInfoAt(IconPoint(P).x(), IconPoint(P).y()), TVelCheckFolder::htOnItemIcon);
    EXPECT_EQ(tree->GetHitTestInfoAt(LabelPoint(P).x(), LabelPoint(P).y()), TVelCheckFolder::htOnItemLabel);
    EXPECT_EQ(tree->GetHitTestInfoAt(ButtonPoint(P).x(), ButtonPoint(P).y()), TVelCheckFolder::htOnItemButton);
    const QRect label = P->DisplayRect(true);
    EXPECT_EQ(tree->GetHitTestInfoAt(label.right() + 20, label.center().y()), TVelCheckFolder::htOnItemRight);
    EXPECT_EQ(tree->GetNodeAt(LabelPoint(P).x(), LabelPoint(P).y()), P);
    // The Computer node has no box: its first picture is its icon.
    const TTreeNode* computer = Node("Computer");
    const QRect cell = computer->DisplayRect(false);
    EXPECT_EQ(tree->GetHitTestInfoAt(cell.left() + 4, cell.center().y()), TVelCheckFolder::htOnItemIcon);
    EXPECT_TRUE(tree->StateBoxRect(computer).isEmpty());
    EXPECT_EQ(tree->GetHitTestInfoAt(5, viewport()->height() - 2), TVelCheckFolder::htNowhere);
}

TEST_F(Pointer, ClickOnABoxTogglesItWithoutSelectingOrExpanding)
{
    TTreeNode* selected = tree->Selected();
    ASSERT_NE(selected, P);
    ASSERT_FALSE(P->Expanded());
    QTest::mouseMove(viewport(), BoxPoint(P));
    EXPECT_EQ(ScreenCursor(), TVelCheckFolder::crPencil);
    EXPECT_FALSE(tree->AllowChange());
    ClickAt(BoxPoint(P));
    EXPECT_EQ(P->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/P/A")->StateIndex(), csChecked);
    EXPECT_EQ(tree->Selected(), selected);
    EXPECT_FALSE(P->Expanded());
    ClickAt(BoxPoint(P));
    EXPECT_EQ(P->StateIndex(), csUnchecked);
    // A quick second click toggles again, as a double-click on a box is two clicks.
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, BoxPoint(P));
    EXPECT_EQ(P->StateIndex(), csUnchecked);
    EXPECT_FALSE(P->Expanded());
    EXPECT_EQ(tree->Selected(), selected);
}

TEST_F(Pointer, WithoutCheckBoxesTheBoxAreaIsTheIconAndNothingToggles)
{
    const QPoint where = BoxPoint(P);
    tree->SetCheckBoxes(false);
    QCoreApplication::processEvents();
    ClickAt(where);
    EXPECT_EQ(P->StateIndex(), csUnchecked);
    EXPECT_FALSE(tree->HitOnStateIcon());
    EXPECT_TRUE(tree->HitOnIcon());
    EXPECT_EQ(tree->Selected(), P); // a click on the icon selects
}

TEST_F(Pointer, ClickOnAnExcludedBoxChangesNothingAndSelectsNothing)
{
    TTreeNode* temp = Node(disk + "/P/Temp");
    P->Expand(false);
    QCoreApplication::processEvents();
    TTreeNode* selected = tree->Selected();
    ClickAt(BoxPoint(temp));
    EXPECT_EQ(temp->StateIndex(), csExcluded);
    EXPECT_EQ(tree->Selected(), selected);
    EXPECT_EQ(tree->CheckedFolderCount(), 0);
}

TEST_F(Pointer, ClickOnACaptionSelectsAndLoadsWithoutExpanding)
{
    ASSERT_EQ(P->Count(), 3);
    P->Expand(false);
    QCoreApplication::processEvents();
    TTreeNode* a = Node(disk + "/P/A");
    ASSERT_EQ(a->Count(), 0);
    ClickAt(LabelPoint(a));
    EXPECT_EQ(tree->Selected(), a);
    EXPECT_EQ(Captions(a), QStringList({"A1", "A2"}));
    EXPECT_TRUE(tree->ExpandedByClick());
    EXPECT_FALSE(a->Expanded());
    EXPECT_EQ(tree->CurrentPath(), disk + "/P/A");
    // A double-click on the caption just loaded expands it and keeps it open.
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, LabelPoint(a));
    EXPECT_TRUE(a->Expanded());
}

TEST_F(Pointer, ClickOnTheButtonLoadsAndExpands)
{
    P->Expand(false);
    QCoreApplication::processEvents();
    TTreeNode* a = Node(disk + "/P/A");
    TTreeNode* selected = tree->Selected();
    ClickAt(ButtonPoint(a));
    EXPECT_EQ(a->Count(), 2);
    EXPECT_TRUE(a->Expanded());
    EXPECT_EQ(tree->Selected(), selected);
    // Collapsing with the button loads nothing more.
    ClickAt(ButtonPoint(a));
    EXPECT_FALSE(a->Expanded());
    EXPECT_EQ(a->Count(), 2);
}

TEST_F(Pointer, AClickThatLoadsAFolderLetsNoOtherEventRunMidway)
{
    FakeFileList list;
    tree->SetLinkToCheckFiles(&list);
    P->Expand(false);
    QCoreApplication::processEvents();
    TTreeNode* a = Node(disk + "/P/A");
    QTest::mouseMove(viewport(), LabelPoint(a));
    // What the tree has done when an event waiting at the click gets its turn: the whole click.
    int count = -1;
    QStringList told;
    QTimer::singleShot(0, tree.get(), [&] {
        count = a->Count();
        told = list.calls;
    });
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, LabelPoint(a));
    QCoreApplication::processEvents();
    tree->SetLinkToCheckFiles(nullptr);
    ASSERT_EQ(a->Count(), 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(told, QStringList({"clear", "read " + disk + "/P/A now unchecked"}))
        << "the event ran between loading the folder and telling the list";
}

TEST_F(Pointer, PencilAndRefusalsLastUntilTheNextMoveOverTheTreeOrAKey)
{
    TTreeNode* selected = tree->Selected();
    QTest::mouseMove(viewport(), BoxPoint(P));
    EXPECT_EQ(ScreenCursor(), TVelCheckFolder::crPencil);
    // The pointer leaves the tree straight from the box: nothing resets the state.
    QTest::mouseMove(tree->window(), QPoint(-5, -5));
    EXPECT_EQ(ScreenCursor(), TVelCheckFolder::crPencil);
    EXPECT_FALSE(tree->AllowChange());
    EXPECT_FALSE(tree->AllowCollapse());
    // Meanwhile no selection change is allowed, from code either.
    tree->SetSelected(P);
    EXPECT_EQ(tree->Selected(), selected);
    // A key press allows changes again (collapsing stays refused until the pointer moves).
    QTest::keyClick(tree.get(), Qt::Key_Shift);
    EXPECT_TRUE(tree->AllowChange());
    EXPECT_FALSE(tree->AllowCollapse());
    QTest::mouseMove(viewport(), LabelPoint(P));
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_TRUE(tree->AllowCollapse());
    EXPECT_TRUE(tree->HitOnLabel());
    EXPECT_EQ(tree->HotNode(), P);
}

TEST_F(Pointer, RightArrowLoadsTheSelectedFolderAndExpandsIt)
{
    tree->SetSelected(P);
    tree->setFocus();
    TTreeNode* a = Node(disk + "/P/A");
    tree->SetSelected(a);
    ASSERT_EQ(tree->Selected(), a);
    QTest::keyClick(tree.get(), Qt::Key_Right);
    EXPECT_EQ(a->Count(), 2);
    EXPECT_TRUE(a->Expanded());
    // Left collapses, unless the pointer rests on a box.
    QTest::keyClick(tree.get(), Qt::Key_Left);
    EXPECT_FALSE(a->Expanded());
    QTest::keyClick(tree.get(), Qt::Key_Right);
    QTest::mouseMove(viewport(), BoxPoint(a));
    QTest::keyClick(tree.get(), Qt::Key_Left);
    EXPECT_TRUE(a->Expanded());
    // Of the keys only Space changes a check (test_keyboard.cpp), whatever the pointer rests on.
    QTest::keyClick(tree.get(), Qt::Key_Return);
    QTest::keyClick(tree.get(), Qt::Key_Plus);
    EXPECT_EQ(a->StateIndex(), csUnchecked);
}

TEST_F(Pointer, PlusAndAsteriskLoadTheSubFoldersBeforeExpanding)
{
    tree->setFocus();
    TTreeNode* a = Node(disk + "/P/A");
    tree->SetSelected(a);
    ASSERT_EQ(a->Count(), 0);
    QTest::keyClick(tree.get(), Qt::Key_Plus);
    EXPECT_EQ(a->Count(), 2);
    EXPECT_TRUE(a->Expanded());

    TTreeNode* deep = Node(disk + "/deep");
    tree->SetSelected(deep);
    ASSERT_EQ(deep->Count(), 0);
    QTest::keyClick(tree.get(), Qt::Key_Asterisk);
    ASSERT_EQ(deep->Count(), 1);
    EXPECT_TRUE(deep->Expanded());
    // Its sub-folder's own sub-folders are not loaded: it stays closed and keeps its button.
    TTreeNode* x = deep->Item(0);
    EXPECT_FALSE(x->Expanded());
    EXPECT_TRUE(tree->Items().hasChildren(tree->Items().IndexOf(x)));
    tree->SetSelected(x);
    QTest::keyClick(tree.get(), Qt::Key_Asterisk);
    EXPECT_EQ(x->Count(), 1);
    EXPECT_TRUE(x->Expanded());
}

TEST_F(Pointer, HourglassFreezesTheHotNode)
{
    QTest::mouseMove(viewport(), LabelPoint(P));
    ASSERT_EQ(tree->HotNode(), P);
    SetScreenCursor(crHourGlass);
    QTest::mouseMove(viewport(), LabelPoint(Node("Computer")));
    EXPECT_EQ(tree->HotNode(), P);
    EXPECT_FALSE(tree->HitOnLabel());
    SetScreenCursor(crDefault);
}

} // namespace
