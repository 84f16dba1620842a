// What a program may turn on beyond the designed tree: a Home node, dot-folders left out, and a
// Computer node that follows mounts and unmounts (also when the mount table reads oddly).
#include "PrintQtValues.h"
#include "TreeFixture.h"
#include "WaitFor.h"
#include "shell/ShellConstants.h"

#include <QSet>
#include <QTest>

namespace {

class TreeOptions : public TreeFixture {
protected:
    void TearDown() override
    {
        SetSpecialFolderFixture(CSIDL_PROFILE, {});
        TreeFixture::TearDown();
    }
    QStringList VolumePaths() const
    {
        QStringList out;
        const TTreeNode* computer = Node("Computer");
        for (int i = 0; computer && i < computer->Count(); ++i)
            out << tree->GetNodePath(computer->Item(i));
        return out;
    }
};

TEST_F(TreeOptions, TheDesignedTreeIsTheDefault)
{
    EXPECT_FALSE(tree->ShowHome());
    EXPECT_TRUE(tree->ShowHidden());
    EXPECT_FALSE(tree->WatchVolumes());
    EXPECT_FALSE(tree->ReadOnly());
    EXPECT_EQ(Captions(tree->Items().GetFirstNode()), QStringList({tree->SpecialName(1), "Computer", "Network"}));
}

TEST_F(TreeOptions, ShowHiddenFalseLeavesDotFoldersOut)
{
    box.mkdir("disk/P/.git/objects");
    MakeTree(nullptr, [](TVelCheckFolder& t) { t.SetShowHidden(false); });
    const QStringList captions = Captions(Open(disk));
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()),
        QSet<QString>({"deep", "linkP", "P", "photos", "Photos", "System", "Templates"}));
    EXPECT_EQ(Captions(Open(disk + "/P")), QStringList({"A", "B", "Temp"}));
    // The list of checked folders still holds what lies on disk below a checked folder.
    tree->ToggleCheck(Node(disk + "/P"));
    EXPECT_TRUE(tree->CheckedFolderList().Lines().contains(disk + "/P/.git/*.*"));

    MakeTree();
    EXPECT_TRUE(Captions(Open(disk)).contains(".cache"));
}

TEST_F(TreeOptions, ShowHomeAddsAHomeNodeAfterTheDocuments)
{
    const QString home = box.mkdir("home/u");
    box.mkdir("home/u/Music/Albums");
    box.mkdir("home/u/.cache/thumbnails");
    SetSpecialFolderFixture(CSIDL_PROFILE, home);
    MakeTree(nullptr, [](TVelCheckFolder& t) { t.SetShowHome(true); });
    const TTreeNode* root = tree->Items().GetFirstNode();
    ASSERT_EQ(Captions(root), QStringList({tree->SpecialName(1), "Home", "Computer", "Network"}));
    TTreeNode* homeNode = root->Item(1);
    EXPECT_EQ(tree->GetNodePath(homeNode), home);
    EXPECT_EQ(homeNode->StateIndex(), csUnchecked);
    EXPECT_TRUE(homeNode->HasChildren());
    EXPECT_EQ(homeNode->Count(), 0); // loaded when opened, as the documents node is
    EXPECT_EQ(tree->SpecialName(2), "Computer");

    ASSERT_TRUE(tree->LoadChildren(homeNode, false));
    EXPECT_EQ(Captions(homeNode), QStringList({".cache", "Music"}));
    EXPECT_EQ(Node(home + "/.cache")->StateIndex(), csExcluded);
    tree->ToggleCheck(homeNode);
    EXPECT_EQ(Node(home + "/Music")->StateIndex(), csChecked);
    const QStringList lines = tree->CheckedFolderList().Lines();
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()),
        QSet<QString>({home + "/*.*", home + "/Music/*.*", home + "/Music/Albums/*.*"}));

    // Without a home folder there is no node.
    SetSpecialFolderFixture(CSIDL_PROFILE, box.file("no-such-home"));
    MakeTree(nullptr, [](TVelCheckFolder& t) { t.SetShowHome(true); });
    EXPECT_EQ(Captions(tree->Items().GetFirstNode()), QStringList({tree->SpecialName(1), "Computer", "Network"}));
}

TEST_F(TreeOptions, WatchVolumesAddsAndRemovesVolumesAsTheyAreMountedAndUnmounted)
{
    const QString stick = box.mkdir("stick");
    box.mkdir("stick/DCIM");
    MakeTree(nullptr, [](TVelCheckFolder& t) { t.SetWatchVolumes(true); });
    ASSERT_TRUE(tree->WatchVolumes());
    ASSERT_EQ(VolumePaths(), QStringList({"/", disk}));
    TTreeNode* drive = Open(disk);
    tree->ToggleCheck(drive);
    ASSERT_GT(tree->CheckedFolderCount(), 1);

    const QByteArray stickLine = "70 27 8:65 / " + MountEscaped(stick) + " rw - vfat /dev/sdq1 rw\n";
    RewriteMountTable(MountTableText(true) + stickLine);
    WaitFor([&] { return VolumePaths() == QStringList({"/", disk, stick}); });
    ASSERT_EQ(VolumePaths(), QStringList({"/", disk, stick}));
    EXPECT_EQ(Node(stick)->Text(), "stick");
    EXPECT_EQ(Node(stick)->StateIndex(), csUnchecked);
    EXPECT_TRUE(Node(stick)->HasChildren());

    // The checked volume goes, with its checks; the selection moves off it.
    tree->SetSelected(Node(disk + "/P"));
    RewriteMountTable("27 1 8:1 / / rw - ext4 /dev/sda1 rw\n" + stickLine);
    WaitFor([&] { return VolumePaths() == QStringList({"/", stick}); });
    ASSERT_EQ(VolumePaths(), QStringList({"/", stick}));
    EXPECT_EQ(tree->CheckedFolderCount(), 0);
    EXPECT_EQ(tree->CountCheckedNodes(), 0);
    EXPECT_EQ(Node(disk + "/P"), nullptr);
    EXPECT_EQ(tree->Selected(), Node("Computer"));
    EXPECT_EQ(tree->CurrentPath(), "Computer");

    // Turned off, nothing watches; a program may still bring the tree in line by hand.
    tree->SetWatchVolumes(false);
    EXPECT_FALSE(tree->WatchVolumes());
    RewriteMountTable(MountTableText(true));
    tree->SyncVolumes();
    EXPECT_EQ(VolumePaths(), QStringList({"/", disk}));
    EXPECT_EQ(Node(disk)->StateIndex(), csUnchecked);
}

TEST_F(TreeOptions, AMountTableReadWhileItChangesNeverBreaksTheWatchedTree)
{
    const QString spaced = box.mkdir("my stick");
    MakeTree(nullptr, [](TVelCheckFolder& t) { t.SetWatchVolumes(true); });
    // Odd and cut-off lines, bytes that are no text, a line longer than any path: what parses
    // is shown, the rest is passed over.
    const QByteArray odd = MountTableText(true) + "\xff\xfe garbage\n- - - - - - -\n71 27 8:66 / /mnt/"
        + QByteArray(100000, 'x') + " rw - ext4 /dev/sdr1 rw\n72 27 8:67 / " + MountEscaped(spaced)
        + " rw - ext4 /dev/sds1 rw\n73 27 8:68 / /mnt/cut rw - ex";
    ASSERT_TRUE(MountEscaped(spaced).contains("\\040"));
    RewriteMountTable(odd);
    ASSERT_TRUE(QTest::qWaitFor([&] { return VolumePaths().contains(spaced); }));
    EXPECT_EQ(Node(spaced)->Text(), "my stick");
    EXPECT_TRUE(VolumePaths().contains(disk));
    EXPECT_FALSE(VolumePaths().contains("/mnt/cut"));

    // A table read empty (as it is for a moment while rewritten) leaves the system drive.
    RewriteMountTable({});
    WaitFor([&] { return VolumePaths() == QStringList({"/"}); });
    ASSERT_EQ(VolumePaths(), QStringList({"/"}));
    // Every prefix of the odd table, one after the other, as a racing read sees it.
    for (qsizetype cut = 0; cut < odd.size(); cut += 997)
        RewriteMountTable(odd.left(cut));
    RewriteMountTable(odd);
    ASSERT_TRUE(QTest::qWaitFor([&] { return VolumePaths().contains(spaced); }));
    EXPECT_EQ(VolumePaths().first(), "/");
}

} // namespace
