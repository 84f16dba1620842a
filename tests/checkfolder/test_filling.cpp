// Filling the tree from the shell: the fixed nodes, volumes in mount-point order, loading on
// demand, finding nodes by path or caption, the prefixes of a path, showing a folder, the
// network walk, and the identifier lists the tree owns.
#include "TreeFixture.h"
#include "rtl/FileNames.h"

#include "FileAccessGuard.h"
#include "PrintQtValues.h"
#include "app/Screen.h"
#include "rtl/SysUtils.h"
#include "shell/ShellFileInfo.h"

#include <QDir>

#include <dirent.h>

using namespace rtl;

namespace {

using Filling = TreeFixture;

TEST_F(Filling, RootHoldsDocumentsComputerAndNetworkAndTheSystemDriveIsSelected)
{
    const TTreeNode* root = tree->Items().GetFirstNode();
    ASSERT_TRUE(root);
    EXPECT_EQ(tree->Items().TopCount(), 1);
    EXPECT_TRUE(IsEmptyIdList(root->Data()));
    EXPECT_EQ(tree->GetNodePath(root), desktop); // the root's path is the Desktop folder
    EXPECT_EQ(Captions(root), QStringList({tree->SpecialName(1), "Computer", "Network"}));
    EXPECT_EQ(tree->GetNodePath(root->Item(0)), documents);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(root->Item(i)->HasChildren());
    // Documents and Network are not loaded until opened; Computer holds the volumes in
    // mount-point order.
    EXPECT_EQ(root->Item(0)->Count(), 0);
    EXPECT_EQ(root->Item(2)->Count(), 0);
    const TTreeNode* computer = root->Item(1);
    ASSERT_EQ(computer->Count(), 2);
    EXPECT_EQ(tree->GetNodePath(computer->Item(0)), "/");
    EXPECT_EQ(tree->GetNodePath(computer->Item(1)), disk);
    EXPECT_EQ(computer->Item(1)->Text(), "disk");
    EXPECT_EQ(tree->Selected(), computer->Item(0));
    EXPECT_EQ(tree->CurrentPath(), "/");
    EXPECT_EQ(tree->StartDirectory(), "/");
    for (const TTreeNode* n = root; n; n = n->GetNext()) {
        EXPECT_GE(n->ImageIndex(), 0) << n->Text().toStdString();
        EXPECT_GE(n->SelectedIndex(), 0) << n->Text().toStdString();
    }
}

TEST_F(Filling, WithoutNetworkVolumesThereIsNoNetworkNodeAndNoNetworkWalk)
{
    MountTable(false);
    MakeTree();
    EXPECT_EQ(Captions(tree->Items().GetFirstNode()), QStringList({tree->SpecialName(1), "Computer"}));
    EXPECT_TRUE(tree->SpecialName(3).isEmpty());
    EXPECT_FALSE(tree->LoadNetwork());
}

TEST_F(Filling, WithoutADocumentsFolderThereIsNoDocumentsNode)
{
    QDir(documents).removeRecursively();
    MakeTree();
    EXPECT_EQ(Captions(tree->Items().GetFirstNode()), QStringList({"Computer", "Network"}));
    EXPECT_EQ(tree->Selected(), Node("/"));
}

TEST_F(Filling, ComputerVolumesComeInMountPointOrderWhateverTheTableOrder)
{
    const QString z = box.mkdir("zz"), a = box.mkdir("aa");
    MountTable(true,
        "50 27 8:49 / " + MountEscaped(z) + " rw - ext4 /dev/sdy1 rw\n" + "51 27 8:50 / " + MountEscaped(a)
            + " rw - ext4 /dev/sdx1 rw\n");
    MakeTree();
    const TTreeNode* computer = Node("Computer");
    QStringList paths;
    for (int i = 0; i < computer->Count(); ++i)
        paths << tree->GetNodePath(computer->Item(i));
    EXPECT_EQ(paths, QStringList({"/", a, disk, z}));
}

TEST_F(Filling, LoadingAddsSortedSubFoldersWithTheirButtonsLinksIncludedFilesNot)
{
    TTreeNode* drive = Open(disk);
    ASSERT_TRUE(drive);
    // Sorted by caption ignoring case (photos and Photos in either order).
    const QStringList captions = Captions(drive);
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()),
        QSet<QString>({".cache", "deep", "linkP", "P", "photos", "Photos", "System", "Templates"}));
    for (qsizetype i = 1; i < captions.size(); ++i)
        EXPECT_LE(AnsiCompareText(captions[i - 1], captions[i]), 0) << captions.join(',').toStdString();
    EXPECT_TRUE(Node(disk + "/P")->HasChildren());
    EXPECT_FALSE(Node(disk + "/Photos")->HasChildren());
    const TTreeNode* link = Node(disk + "/linkP");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->OverlayIndex(), 1); // the link emblem
    EXPECT_EQ(Node(disk + "/P")->OverlayIndex(), -1);
    // Loading twice adds nothing.
    EXPECT_FALSE(tree->LoadChildren(drive, false));
    EXPECT_EQ(drive->Count(), 8);
    // Every node's list is its own object's absolute list, and its icons are that list's.
    for (int i = 0; i < drive->Count(); ++i) {
        const TTreeNode* n = drive->Item(i);
        EXPECT_EQ(SHGetPathFromIDList(n->Data()), disk + "/" + n->Text());
        EXPECT_EQ(n->ImageIndex(), TVelCheckFolder::GetSmallIconIndex(n->Data()));
        EXPECT_EQ(n->SelectedIndex(), TVelCheckFolder::GetOpenIconIndex(n->Data()));
    }
}

TEST_F(Filling, FindNodeIndexComparesPathsExactlyAndCaptionsIgnoringCaseAndOneTrailingSeparator)
{
    Open(disk + "/P");
    TTreeNode* first = tree->Items().GetFirstNode();
    const int p = Node(disk + "/P")->AbsoluteIndex();
    ASSERT_GT(p, 0);
    EXPECT_EQ(tree->FindNodeIndex(first, disk + "/P/"), p);
    EXPECT_EQ(tree->FindNodeIndex(first, disk + "/p/"), -1); // another folder: names differ by case
    EXPECT_EQ(tree->FindNodeIndex(first, disk + "/P//"), -1); // only one separator goes
    EXPECT_EQ(tree->FindNodeIndex(first, disk + "/nothing"), -1);
    EXPECT_EQ(tree->FindNodeIndex(first, "/"), Node("Computer")->Item(0)->AbsoluteIndex());
    EXPECT_EQ(tree->FindNodeIndex(first, desktop), 0); // the root's path is the Desktop's
    // Captions: no leading separator.
    EXPECT_EQ(tree->FindNodeIndex(first, "computer"), Node("Computer")->AbsoluteIndex());
    EXPECT_EQ(tree->FindNodeIndex(first, "A"), Node(disk + "/P/A")->AbsoluteIndex());
    // From a later start node, earlier matches are not seen.
    EXPECT_EQ(tree->FindNodeIndex(Node(disk + "/P/B"), "A"), -1);
}

TEST_F(Filling, FindNodeIndexPrefersTheExactCaseWhereTwoFoldersDifferOnlyInCase)
{
    Open(disk);
    const TTreeNode* lower = Node(disk + "/photos");
    const TTreeNode* upper = Node(disk + "/Photos");
    ASSERT_TRUE(lower && upper);
    EXPECT_NE(lower, upper);
    EXPECT_EQ(tree->GetNodePath(lower), disk + "/photos");
    EXPECT_EQ(tree->GetNodePath(upper), disk + "/Photos");
    EXPECT_EQ(Node("photos"), lower);
    EXPECT_EQ(Node("Photos"), upper);
    // No exact match: the first in tree order.
    EXPECT_EQ(Node("PHOTOS"), lower->AbsoluteIndex() < upper->AbsoluteIndex() ? lower : upper);
}

TEST_F(Filling, SplitPathPrefixesStartsAtTheDriveHoldingThePath)
{
    const struct {
        QString path;
        QStringList prefixes;
    } cases[] = {
        {"/usr/share/doc", {"/", "/usr", "/usr/share", "/usr/share/doc"}}, {"/usr/share/", {"/", "/usr", "/usr/share"}},
        {"/", {"/"}}, {disk + "/deep/x", {disk, disk + "/deep", disk + "/deep/x"}}, {disk, {disk}},
        {share + "/S1", {share, share + "/S1"}}, {"", {}},
        {"a/bc/d", {"a/bc", "a/bc/d"}}, // no drive: prefixes of two characters or more
    };
    for (const auto& c : cases) {
        QStringList list;
        TVelCheckFolder::SplitPathPrefixes(c.path, list);
        EXPECT_EQ(list, c.prefixes) << c.path.toStdString();
    }
}

TEST_F(Filling, ShowDirectoryLoadsTheChainAndSelectsTheFolderWithoutLoadingIt)
{
    QString changed;
    tree->SetOnChangeFolder([&changed](const QString& path) { changed = path; });
    tree->ShowDirectory(disk + "/deep/x/");
    TTreeNode* x = Node(disk + "/deep/x");
    ASSERT_TRUE(x);
    EXPECT_EQ(tree->Selected(), x);
    EXPECT_TRUE(x->IsVisible());
    EXPECT_TRUE(x->HasChildren());
    EXPECT_EQ(x->Count(), 0);
    EXPECT_EQ(tree->StartDirectory(), disk + "/deep/x/");
    EXPECT_EQ(tree->CurrentPath(), disk + "/deep/x");
    EXPECT_EQ(changed, disk + "/deep/x");
    EXPECT_EQ(SHGetPathFromIDList(tree->CurrentFolderId()), disk + "/deep/x");
    EXPECT_EQ(ScreenCursor(), crDefault);
    // Only the chain was loaded: the drive, deep; not P.
    EXPECT_EQ(Node(disk + "/P")->Count(), 0);

    // A folder that does not exist selects nothing and leaves the cursor alone too.
    tree->ShowDirectory(disk + "/deep/none");
    EXPECT_EQ(tree->Selected(), x);
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST_F(Filling, StartDirectoryNamedBeforeFillingIsSelectedAfterIt)
{
    tree = std::make_unique<TVelCheckFolder>();
    tree->ShowDirectory(disk + "/P"); // no nodes yet: only remembered
    EXPECT_EQ(tree->Items().Count(), 0);
    tree->HandleNeeded();
    ASSERT_TRUE(tree->Selected());
    EXPECT_EQ(tree->GetNodePath(tree->Selected()), disk + "/P");
}

TEST_F(Filling, DocumentsBranchIsFoundBeforeTheSameFolderOnItsDrive)
{
    tree->ShowDirectory(documents + "/Letters");
    const TTreeNode* letters = tree->Selected();
    ASSERT_TRUE(letters);
    EXPECT_EQ(tree->GetNodePath(letters), documents + "/Letters");
    EXPECT_EQ(letters->Parent(), Node(tree->SpecialName(1)));
}

TEST_F(Filling, ClickOnAVolumeOrVirtualFolderLoadsAllItemsAFolderOnlyFileSystemFolders)
{
    // Network's children are volumes; the walk of the network branch loads four levels, never
    // entering the link back to the share, nor a pseudo file system mounted inside it.
    box.mkdir("share/S1/kernel/inner");
    MountTable(true, "60 41 0:99 / " + MountEscaped(share + "/S1/kernel") + " rw - proc proc rw\n");
    MakeTree();
    ASSERT_TRUE(tree->LoadNetwork());
    const TTreeNode* network = Node("Network");
    ASSERT_EQ(network->Count(), 1);
    const TTreeNode* shareNode = network->Item(0);
    EXPECT_EQ(tree->GetNodePath(shareNode), share);
    EXPECT_EQ(shareNode->OverlayIndex(), 0); // the share overlay
    const TTreeNode* s1 = Node(share + "/S1");
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->Level(), 3);
    const QStringList s1Children = Captions(s1); // the walk keeps the shell's order
    EXPECT_EQ(QSet<QString>(s1Children.begin(), s1Children.end()), QSet<QString>({"kernel", "loop", "S2"}));
    EXPECT_EQ(Node(share + "/S1/loop")->Count(), 0);
    EXPECT_EQ(Node(share + "/S1/kernel")->Count(), 0);
    EXPECT_EQ(Node(share + "/S1/S2")->Count(), 0); // S2 is a level-4 node without sub-folders
    EXPECT_TRUE(network->Expanded());
    EXPECT_TRUE(s1->Expanded());

    // A folder on the share selected by path goes through the network.
    tree->ShowDirectory(share + "/S1/S2");
    ASSERT_TRUE(tree->Selected());
    EXPECT_EQ(tree->GetNodePath(tree->Selected()), share + "/S1/S2");
}

TEST_F(Filling, FoldersThatCannotBeReadGetNoChildrenAndNoError)
{
    const QString locked = box.mkdir("disk/locked/inner");
    TTreeNode* drive = Open(disk);
    TTreeNode* node = Node(disk + "/locked");
    ASSERT_TRUE(node && node->HasChildren());
    {
        FileAccessGuard noRoot;
        ASSERT_TRUE(QFile::setPermissions(disk + "/locked", QFileDevice::Permissions()));
        if (DIR* probe = ::opendir(EncodeFileName(disk + "/locked").constData())) {
            ::closedir(probe);
            QFile::setPermissions(
                disk + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "the folder stays readable here";
        }
        EXPECT_TRUE(tree->LoadChildren(node, false)); // loading took place
        EXPECT_EQ(node->Count(), 0);
        EXPECT_TRUE(node->HasChildren()); // a local folder keeps its button
        EXPECT_EQ(ScreenCursor(), crDefault);
        QFile::setPermissions(
            disk + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A folder removed after it was loaded: the same.
    TTreeNode* deep = Node(disk + "/deep");
    QDir(disk + "/deep").removeRecursively();
    EXPECT_TRUE(tree->LoadChildren(deep, false));
    EXPECT_EQ(deep->Count(), 0);
    EXPECT_GT(drive->Count(), 0);
}

TEST_F(Filling, AnEmptyLoadOfAFolderWithSubFoldersDropsItsButtonWhileANetworkFolderIsCurrent)
{
    box.mkdir("share/S1/S2/locked/inner");
    ASSERT_TRUE(tree->LoadNetwork());
    tree->ShowDirectory(share + "/S1");
    ASSERT_EQ(tree->CurrentPath(), share + "/S1");
    TTreeNode* s2 = Node(share + "/S1/S2");
    ASSERT_TRUE(s2);
    tree->LoadChildren(s2, false);
    TTreeNode* locked = Node(share + "/S1/S2/locked");
    ASSERT_TRUE(locked && locked->HasChildren() && locked->Count() == 0);
    FileAccessGuard noRoot;
    ASSERT_TRUE(QFile::setPermissions(share + "/S1/S2/locked", QFileDevice::Permissions()));
    if (DIR* probe = ::opendir(EncodeFileName(share + "/S1/S2/locked").constData())) {
        ::closedir(probe);
        QFile::setPermissions(
            share + "/S1/S2/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "the folder stays readable here";
    }
    EXPECT_TRUE(tree->LoadChildren(locked, false));
    EXPECT_EQ(locked->Count(), 0);
    EXPECT_FALSE(locked->HasChildren());
    QFile::setPermissions(
        share + "/S1/S2/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(Filling, RefillingFreesTheListsOfTheFillingBefore)
{
    const std::size_t filled = ShellAllocator().LiveCount();
    Open(disk + "/P");
    tree->LoadNetwork();
    EXPECT_GT(ShellAllocator().LiveCount(), filled);
    tree->FillTree();
    EXPECT_EQ(ShellAllocator().LiveCount(), filled);
    tree->FillTree();
    EXPECT_EQ(ShellAllocator().LiveCount(), filled);
    EXPECT_EQ(tree->CurrentFolderId(), nullptr); // it pointed into the freed lists
    tree->FreeNodes();
    EXPECT_EQ(tree->Items().Count(), 0);
    // ShellSandbox checks at the end that nothing else stays alive.
}

TEST_F(Filling, ShellHelpersAnswerForListsAndFailQuietly)
{
    const TTreeNode* drive = Node(disk);
    EXPECT_NE(TVelCheckFolder::GetShellAttributes(drive->Data()) & SFGAO_FOLDER, 0u);
    EXPECT_EQ(TVelCheckFolder::GetShellAttributes(nullptr), 0u);
    EXPECT_EQ(TVelCheckFolder::GetSmallIconIndex(nullptr), -1);
    EXPECT_GE(TVelCheckFolder::GetOpenIconIndex(drive->Data()), 0);
    const std::unique_ptr<TShellFolder> desk = SHGetDesktopFolder();
    EXPECT_EQ(TVelCheckFolder::GetDisplayName(*desk, drive->Data(), SHGDN_FORPARSING), disk);
    EXPECT_EQ(TVelCheckFolder::GetDisplayName(*desk, nullptr, SHGDN_NORMAL), "");
}

} // namespace
