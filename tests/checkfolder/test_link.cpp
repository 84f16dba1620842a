// What the tree tells a linked file list: a selection change empties it (not the first one), a
// click makes it read the folder at once, a key release after its delay, and a check change of
// the selected folder checks all its files. Also the selection's own options.
#include "FakeFileList.h"
#include "PrintQtValues.h"
#include "TreeFixture.h"

#include <QTest>

namespace {

class Link : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        tree->resize(500, 600);
        tree->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
        P = Open(disk + "/P");
        ASSERT_TRUE(P);
        P->Expand(false);
        P->MakeVisible();
        A = Node(disk + "/P/A");
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        tree->SetLinkToCheckFiles(nullptr);
        TreeFixture::TearDown();
    }
    void ClickAt(const QPoint& p)
    {
        QTest::mouseMove(tree->viewport(), p);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, p);
    }

    FakeFileList list;
    TTreeNode *P = nullptr, *A = nullptr;
};

TEST_F(Link, LinkingSetsAndClearsTheListsBackReference)
{
    tree->SetLinkToCheckFiles(&list);
    EXPECT_EQ(list.checkFolder, tree.get());
    FakeFileList other;
    tree->SetLinkToCheckFiles(&other);
    EXPECT_EQ(list.checkFolder, nullptr);
    EXPECT_EQ(other.checkFolder, tree.get());
    tree->SetLinkToCheckFiles(nullptr);
    EXPECT_EQ(other.checkFolder, nullptr);
}

TEST_F(Link, FirstSelectionChangeKeepsTheListTheNextOnesClearItAndAClickReads)
{
    // The first change happened at creation (the start folder), before the link: a new tree
    // with the link from the start shows that it clears nothing.
    MakeTree(&list);
    EXPECT_TRUE(list.calls.isEmpty());
    tree->resize(500, 600);
    tree->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
    P = Open(disk + "/P");
    P->Expand(false);
    P->MakeVisible();
    QCoreApplication::processEvents();

    ClickAt(P->DisplayRect(true).center());
    EXPECT_EQ(list.calls, QStringList({"clear", "read " + disk + "/P now unchecked"}));
    EXPECT_EQ(list.lastFolder, P->Data());

    // Checking the selected folder's box checks its files; the click reads nothing more since
    // the selection did not move.
    list.calls.clear();
    const QPoint box = tree->StateBoxRect(P).center();
    ClickAt(box);
    EXPECT_EQ(list.calls, QStringList({"checkall checked forget"}));
}

TEST_F(Link, PropagationChecksTheFilesOfASelectedDescendant)
{
    tree->SetSelected(A);
    tree->SetLinkToCheckFiles(&list);
    tree->ToggleCheck(P);
    EXPECT_EQ(list.calls, QStringList({"checkall checked forget"}));
}

TEST_F(Link, KeyReleaseAsksForAReadAfterTheListsDelay)
{
    tree->SetSelected(P);
    tree->setFocus();
    tree->SetLinkToCheckFiles(&list);
    QTest::keyClick(tree.get(), Qt::Key_Down);
    ASSERT_EQ(tree->Selected(), A);
    EXPECT_EQ(list.calls, QStringList({"clear", "read " + disk + "/P/A later unchecked"}));
}

TEST_F(Link, AKeyReleaseWithThePointerOnACheckBoxStillAsksForARead)
{
    tree->SetSelected(P);
    tree->setFocus();
    tree->SetLinkToCheckFiles(&list);
    QTest::mouseMove(tree->viewport(), tree->StateBoxRect(A).center());
    ASSERT_FALSE(tree->AllowChange()) << "the pointer rests on a box";
    QTest::keyClick(tree.get(), Qt::Key_Down); // the press gives the selection back its freedom
    ASSERT_EQ(tree->Selected(), A);
    EXPECT_EQ(list.calls, QStringList({"clear", "read " + disk + "/P/A later unchecked"}));
}

TEST_F(Link, AutoExpandOpensTheSelectedNodeAndClosesThePreviousOne)
{
    tree->LoadChildren(A, false);
    TTreeNode* b = Node(disk + "/P/B");
    tree->SetAutoExpand(true);
    tree->SetSelected(A);
    EXPECT_TRUE(A->Expanded());
    tree->SetSelected(b);
    EXPECT_FALSE(A->Expanded());
    EXPECT_TRUE(P->Expanded()); // an ancestor of the new selection stays open
}

TEST_F(Link, CaptionsAreEditableUnlessReadOnlyAndNeverRenameTheFolder)
{
    const QModelIndex index = tree->Items().IndexOf(A);
    EXPECT_TRUE(tree->Items().flags(index) & Qt::ItemIsEditable);
    EXPECT_TRUE(tree->Items().setData(index, "Renamed"));
    EXPECT_EQ(A->Text(), "Renamed");
    EXPECT_TRUE(QDir(disk + "/P/A").exists());
    EXPECT_EQ(tree->GetNodePath(A), disk + "/P/A");
    tree->SetReadOnly(true);
    EXPECT_FALSE(tree->Items().flags(index) & Qt::ItemIsEditable);
    EXPECT_FALSE(tree->Items().setData(index, "Again"));
}

} // namespace
