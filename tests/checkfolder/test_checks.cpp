// Check states: the first state of loaded folders, a click on a box, propagation down and up,
// counting, resetting, the exclusion rule, and what repaints.
#include "FolderChecks.h"
#include "PrintQtValues.h"
#include "TreeFixture.h"

#include <QPaintEvent>
#include <QTest>

using namespace rtl;

namespace {

class Checks : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        P = Open(disk + "/P");
        ASSERT_TRUE(P);
        A = Node(disk + "/P/A");
        B = Node(disk + "/P/B");
        Temp = Node(disk + "/P/Temp");
        ASSERT_TRUE(A && B && Temp);
        tree->LoadChildren(A, false);
        tree->LoadChildren(Temp, false);
        A1 = Node(disk + "/P/A/A1");
        A2 = Node(disk + "/P/A/A2");
        TempSub = Node(disk + "/P/Temp/Sub");
        ASSERT_TRUE(A1 && A2 && TempSub);
    }

    // The count the tree keeps agrees with a walk over the nodes.
    void ExpectCount(int count)
    {
        EXPECT_EQ(tree->CheckedFolderCount(), count);
        EXPECT_EQ(tree->CountCheckedNodes(), count);
    }

    TTreeNode *P = nullptr, *A = nullptr, *B = nullptr, *Temp = nullptr;
    TTreeNode *A1 = nullptr, *A2 = nullptr, *TempSub = nullptr;
};

TEST_F(Checks, LoadedFoldersStartUncheckedOrExcludedAndSpecialNodesHaveNoBox)
{
    const TTreeNode* root = tree->Items().GetFirstNode();
    EXPECT_EQ(root->StateIndex(), csNoCheckBox);
    EXPECT_EQ(Node(tree->SpecialName(1))->StateIndex(), csUnchecked); // documents
    EXPECT_EQ(Node("Computer")->StateIndex(), csNoCheckBox);
    EXPECT_EQ(Node("Network")->StateIndex(), csNoCheckBox);
    EXPECT_EQ(Node(disk)->StateIndex(), csUnchecked);
    for (const TTreeNode* n : {P, A, B, A1, A2})
        EXPECT_EQ(n->StateIndex(), csUnchecked) << n->Text().toStdString();
    EXPECT_EQ(Temp->StateIndex(), csExcluded);
    EXPECT_EQ(TempSub->StateIndex(), csExcluded); // below an excluded folder
    ExpectCount(0);
}

TEST_F(Checks, ExclusionRuleMatchesWordsAnywhereInThePathExceptDriverCache)
{
    const struct {
        const char* path;
        bool excluded;
    } cases[] = {
        {"/home/u/Temp", true},
        {"/home/u/Temporary Internet Files", true},
        {"/home/u/Templates", true}, // the word inside a longer name
        {"/home/u/.cache", true},
        {"/home/u/.cache/thumbnails", true}, // below an excluded folder
        {"/srv/RECYCLED/a", true},
        {"/srv/System/Driver Cache", false}, // the exception wins over the word cache
        {"/srv/System/Driver Cache/i386", false},
        {"/srv/driver cache/Temp", false}, // and over every other word
        {"/home/u/Documents", false},
        {"/home/u/tmp", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TVelCheckFolder::IsExcludedFolder(c.path), c.excluded) << c.path;
    Open(disk);
    EXPECT_EQ(Node(disk + "/Templates")->StateIndex(), csExcluded);
    EXPECT_EQ(Node(disk + "/.cache")->StateIndex(), csExcluded);
    Open(disk + "/System");
    EXPECT_EQ(Node(disk + "/System/Driver Cache")->StateIndex(), csUnchecked);
}

TEST_F(Checks, ClickCyclesAndPropagatesToLoadedDescendantsExceptExcluded)
{
    EXPECT_TRUE(tree->ToggleCheck(P));
    for (const TTreeNode* n : {P, A, B, A1, A2})
        EXPECT_EQ(n->StateIndex(), csChecked) << n->Text().toStdString();
    EXPECT_EQ(Temp->StateIndex(), csExcluded);
    EXPECT_EQ(TempSub->StateIndex(), csExcluded);
    EXPECT_EQ(Node(disk)->StateIndex(), csPartlyChecked); // the drive has unchecked folders besides P
    ExpectCount(5);

    EXPECT_FALSE(tree->ToggleCheck(P));
    for (const TTreeNode* n : {P, A, B, A1, A2})
        EXPECT_EQ(n->StateIndex(), csUnchecked) << n->Text().toStdString();
    EXPECT_EQ(Node(disk)->StateIndex(), csUnchecked);
    ExpectCount(0);
}

TEST_F(Checks, ExcludedSiblingsNeitherBlockNorCount)
{
    // P's children: A, B and Temp (excluded). Checking A and B checks P.
    tree->ToggleCheck(A);
    EXPECT_EQ(P->StateIndex(), csPartlyChecked);
    tree->ToggleCheck(B);
    EXPECT_EQ(P->StateIndex(), csChecked);
    ExpectCount(5); // P, A, A1, A2, B

    // A folder whose children are all unchecked or excluded is unchecked.
    tree->ToggleCheck(B);
    tree->ToggleCheck(A);
    EXPECT_EQ(P->StateIndex(), csUnchecked);
}

TEST_F(Checks, MixedChildrenMakeAPartlyCheckedParentAndItsClickChecksAll)
{
    tree->ToggleCheck(A1);
    EXPECT_EQ(A->StateIndex(), csPartlyChecked);
    EXPECT_EQ(P->StateIndex(), csPartlyChecked); // a partly checked child makes the parent partly checked
    EXPECT_TRUE(tree->HasCheckedDescendant(P));
    EXPECT_FALSE(tree->HasCheckedDescendant(B));

    EXPECT_TRUE(tree->ToggleCheck(A)); // 3 -> 2
    EXPECT_EQ(A->StateIndex(), csChecked);
    EXPECT_EQ(A2->StateIndex(), csChecked);
    EXPECT_EQ(P->StateIndex(), csPartlyChecked); // B is still unchecked
    EXPECT_TRUE(tree->ToggleCheck(P));
    for (const TTreeNode* n : {P, A, B, A1, A2})
        EXPECT_EQ(n->StateIndex(), csChecked);
}

TEST_F(Checks, AllChildrenCheckedTellsAlsoWhetherSomeChildCounts)
{
    EXPECT_FALSE(tree->AllChildrenChecked(P));
    EXPECT_FALSE(tree->SomeChildChecked());
    A->SetStateIndex(csChecked);
    EXPECT_FALSE(tree->AllChildrenChecked(P));
    EXPECT_TRUE(tree->SomeChildChecked());
    B->SetStateIndex(csChecked);
    EXPECT_TRUE(tree->AllChildrenChecked(P));
    A->SetStateIndex(csPartlyChecked);
    EXPECT_FALSE(tree->AllChildrenChecked(P));
    EXPECT_TRUE(tree->SomeChildChecked());
    EXPECT_TRUE(tree->AllChildrenChecked(B)); // no children
}

TEST_F(Checks, ExcludedAndBoxlessNodesIgnoreClicks)
{
    EXPECT_FALSE(tree->ToggleCheck(Temp));
    EXPECT_EQ(Temp->StateIndex(), csExcluded);
    TTreeNode* computer = Node("Computer");
    EXPECT_FALSE(tree->ToggleCheck(computer));
    EXPECT_EQ(computer->StateIndex(), csNoCheckBox);
    EXPECT_FALSE(tree->ToggleCheck(nullptr));
    ExpectCount(0);
}

TEST_F(Checks, UpwardWalkPassesTheComputerNodeAndNeverChangesTheRoot)
{
    TTreeNode* drive = Node(disk);
    TTreeNode* computer = Node("Computer");
    TTreeNode* root = tree->Items().GetFirstNode();
    ASSERT_EQ(P->Parent(), drive);
    ASSERT_EQ(drive->Parent(), computer);
    // Every loaded folder on the drive checked: the drive is checked; Computer and the root
    // keep no box.
    for (int i = 0; i < drive->Count(); ++i)
        if (drive->Item(i)->StateIndex() == csUnchecked)
            tree->ToggleCheck(drive->Item(i));
    EXPECT_EQ(drive->StateIndex(), csChecked);
    EXPECT_EQ(computer->StateIndex(), csNoCheckBox);
    EXPECT_EQ(root->StateIndex(), csNoCheckBox);

    // A box-less ancestor is passed over (and does not count for its parent): the walk goes
    // on to the ancestors above it.
    computer->SetStateIndex(csUnchecked);
    Node("/")->SetStateIndex(csChecked);
    drive->SetStateIndex(csNoCheckBox);
    tree->ToggleCheck(A1);
    EXPECT_EQ(drive->StateIndex(), csNoCheckBox);
    EXPECT_EQ(computer->StateIndex(), csChecked); // its only child with a box, "/", is checked
    EXPECT_EQ(root->StateIndex(), csNoCheckBox);
}

TEST_F(Checks, DownwardWalkGivesBoxlessDescendantsTheStateToo)
{
    A1->SetStateIndex(csNoCheckBox);
    tree->ToggleCheck(A);
    EXPECT_EQ(A1->StateIndex(), csChecked);
}

TEST_F(Checks, ResetKeepsExcludedFoldersAndEmptiesTheCheckedList)
{
    tree->ToggleCheck(P);
    tree->CheckedFolderList().Add("/x/*.*");
    tree->ResetChecks();
    for (const TTreeNode* n : {P, A, B, A1, A2, Node(disk)})
        EXPECT_EQ(n->StateIndex(), csUnchecked);
    EXPECT_EQ(Temp->StateIndex(), csExcluded);
    EXPECT_EQ(TempSub->StateIndex(), csExcluded);
    EXPECT_EQ(Node("Computer")->StateIndex(), csNoCheckBox);
    EXPECT_EQ(tree->CheckedFolderList().Count(), 0);
    ExpectCount(0);
}

TEST_F(Checks, CheckNodeChecksWithFullPropagation)
{
    tree->CheckNode(A);
    EXPECT_EQ(A->StateIndex(), csChecked);
    EXPECT_EQ(A1->StateIndex(), csChecked);
    EXPECT_EQ(P->StateIndex(), csPartlyChecked);
    tree->CheckNode(B);
    EXPECT_EQ(P->StateIndex(), csChecked);
    ExpectCount(5);
}

TEST_F(Checks, FoldersLoadedLaterTakeTheirFirstStateFromTheParent)
{
    TTreeNode* deep = Open(disk + "/deep");
    ASSERT_TRUE(deep);
    TTreeNode* x = Node(disk + "/deep/x");
    tree->ToggleCheck(x); // loaded, its children not yet
    ASSERT_EQ(x->Count(), 0);
    tree->LoadChildren(x, false);
    ASSERT_EQ(x->Count(), 1);
    EXPECT_EQ(x->Item(0)->StateIndex(), csChecked);
    ExpectCount(3); // deep (x is its only child), x and y

    // A partly checked parent gives state 1.
    tree->ToggleCheck(A1);
    ASSERT_EQ(A->StateIndex(), csPartlyChecked);
    box.mkdir("disk/P/A/A3");
    TTreeNode* a3parent = A;
    // Reload A: delete its children the way a refill would, then load again.
    while (a3parent->Count() > 0)
        a3parent->Item(0)->Delete();
    tree->LoadChildren(a3parent, false);
    EXPECT_EQ(Captions(a3parent), QStringList({"A1", "A2", "A3"}));
    for (int i = 0; i < a3parent->Count(); ++i)
        EXPECT_EQ(a3parent->Item(i)->StateIndex(), csUnchecked);
    ExpectCount(3); // the checked A1 went with the deleted nodes
}

TEST_F(Checks, NodeCheckedReadsTheHotNodeAndWritesTheSelectedOneButNeverTheRoot)
{
    EXPECT_EQ(tree->HotNode(), tree->Selected()); // the start folder's selection made it hot
    tree->SetSelected(tree->Items().GetFirstNode());
    ASSERT_EQ(tree->Selected(), tree->Items().GetFirstNode());
    tree->SetNodeChecked(csChecked);
    EXPECT_EQ(tree->Items().GetFirstNode()->StateIndex(), csNoCheckBox);

    tree->SetSelected(A);
    EXPECT_EQ(tree->NodeChecked(), csUnchecked);
    tree->SetNodeChecked(csPartlyChecked);
    EXPECT_EQ(A->StateIndex(), csPartlyChecked);
    EXPECT_EQ(tree->NodeChecked(), csPartlyChecked);
    EXPECT_EQ(P->StateIndex(), csUnchecked); // nothing propagates
    EXPECT_EQ(A1->StateIndex(), csUnchecked);
}

TEST_F(Checks, CheckBoxesOffHidesPicturesAndKeepsStates)
{
    tree->ToggleCheck(A);
    tree->SetCheckBoxes(false);
    EXPECT_EQ(A->StateIndex(), csChecked);
    tree->Items().GetFirstNode()->Expand(false);
    A->MakeVisible();
    EXPECT_TRUE(tree->StateBoxRect(A).isEmpty());
    tree->SetCheckBoxes(true);
    EXPECT_FALSE(tree->StateBoxRect(A).isEmpty());
}

// The documents folder shows under the Documents node and again under its volume ("/", down
// through the sandbox's folders): two nodes of one folder.
class TwinChecks : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        box.mkdir("Documents/Bills");
        fromDocuments = Node(documents);
        ASSERT_TRUE(fromDocuments);
        ASSERT_EQ(fromDocuments->Parent(), tree->Items().GetFirstNode()) << "the Documents node comes first";
        tree->LoadChildren(fromDocuments, false);
    }
    // Loads the volume's branch down to the documents folder and returns its node there.
    TTreeNode* OpenOnVolume()
    {
        QStringList prefixes;
        TVelCheckFolder::SplitPathPrefixes(box.path(), prefixes);
        for (const QString& prefix : prefixes)
            tree->LoadChildrenByPath(prefix, false);
        for (TTreeNode* n : tree->FolderNodes(fromDocuments))
            if (n != fromDocuments)
                return n;
        return nullptr;
    }
    TTreeNode* Child(const TTreeNode* node, const QString& caption) const
    {
        for (int i = 0; node && i < node->Count(); ++i)
            if (node->Item(i)->Text() == caption)
                return node->Item(i);
        return nullptr;
    }

    TTreeNode* fromDocuments = nullptr;
};

TEST_F(TwinChecks, AClickOnEitherNodeChecksTheFolderOnBothBranches)
{
    TTreeNode* onVolume = OpenOnVolume();
    ASSERT_TRUE(onVolume);
    tree->LoadChildren(onVolume, false);
    TTreeNode* sandbox = onVolume->Parent();
    ASSERT_EQ(tree->GetNodePath(sandbox), box.path());

    tree->ToggleCheck(fromDocuments);
    EXPECT_EQ(onVolume->StateIndex(), csChecked);
    EXPECT_EQ(Child(onVolume, "Letters")->StateIndex(), csChecked);
    EXPECT_EQ(sandbox->StateIndex(), csPartlyChecked) << "the volume's branch recomputes its own ancestors";

    // One sub-folder unchecked on the other branch: both nodes are partly checked.
    tree->ToggleCheck(Child(onVolume, "Letters"));
    EXPECT_EQ(Child(fromDocuments, "Letters")->StateIndex(), csUnchecked);
    EXPECT_EQ(fromDocuments->StateIndex(), csPartlyChecked);
    EXPECT_EQ(onVolume->StateIndex(), csPartlyChecked);
    tree->ToggleCheck(Child(fromDocuments, "Bills"));
    EXPECT_EQ(fromDocuments->StateIndex(), csUnchecked);
    EXPECT_EQ(onVolume->StateIndex(), csUnchecked);
    EXPECT_EQ(sandbox->StateIndex(), csUnchecked);
    EXPECT_EQ(tree->CheckedFolderCount(), tree->CountCheckedNodes());
}

TEST_F(TwinChecks, ANodeLoadedLaterTakesTheCheckOfTheFoldersOtherNode)
{
    tree->ToggleCheck(Child(fromDocuments, "Letters"));
    ASSERT_EQ(fromDocuments->StateIndex(), csPartlyChecked);
    TTreeNode* onVolume = OpenOnVolume();
    ASSERT_TRUE(onVolume);
    EXPECT_EQ(onVolume->StateIndex(), csPartlyChecked);
    EXPECT_EQ(onVolume->Parent()->StateIndex(), csPartlyChecked) << "its new branch follows it";
    tree->LoadChildren(onVolume, false);
    EXPECT_EQ(Child(onVolume, "Letters")->StateIndex(), csChecked);
    EXPECT_EQ(Child(onVolume, "Bills")->StateIndex(), csUnchecked);

    // What the file list sets on the selected node shows on the other node too.
    tree->SetSelected(onVolume);
    tree->SetNodeChecked(csChecked);
    EXPECT_EQ(fromDocuments->StateIndex(), csChecked);
}

TEST_F(TwinChecks, ALoadedSelectionChecksTheFolderOnEveryBranch)
{
    TTreeNode* onVolume = OpenOnVolume();
    ASSERT_TRUE(onVolume);
    const QString file = box.write("sel.vsl", (documents + "/Letters/*.*\r\n").toUtf8());
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(Child(fromDocuments, "Letters")->StateIndex(), csChecked);
    EXPECT_EQ(fromDocuments->StateIndex(), csPartlyChecked);
    EXPECT_EQ(onVolume->StateIndex(), csPartlyChecked);
    EXPECT_EQ(onVolume->Parent()->StateIndex(), csPartlyChecked);
    EXPECT_TRUE(tree->UnrestoredLines().isEmpty());

    // Saved once, though two nodes show it.
    tree->LoadChildren(onVolume, false);
    ASSERT_EQ(Child(onVolume, "Letters")->StateIndex(), csChecked);
    const QString out = box.path() + "/out.vsl";
    tree->SaveChecksToDisk(out);
    TStringList saved;
    saved.LoadFromFile(out);
    EXPECT_EQ(saved.Lines(), QStringList({documents + "/Letters/*.*"}));
}

// Counts the viewport's paint events and the region they painted.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* w)
        : FWidget(w)
    {
        w->installEventFilter(this);
    }
    ~PaintSpy() override { FWidget->removeEventFilter(this); }
    int count = 0;
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++count;
            region += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }

private:
    QWidget* FWidget;
};

// Lets every layout and paint the view has pending happen: until a round of events paints
// nothing more.
void Settle(QWidget* viewport)
{
    PaintSpy spy(viewport);
    do {
        spy.count = 0;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    } while (spy.count > 0);
}

TEST_F(Checks, ClickRepaintsOnlyTheBoxOfACollapsedNodeAndTheClientAreaOnceForAnExpandedOne)
{
    tree->resize(400, 400);
    tree->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
    TTreeNode* drive = Node(disk);
    drive->MakeVisible();
    drive->Collapse(false);
    Settle(tree->viewport());
    {
        // The drive's parent has no box: only the drive's own box changes on screen.
        PaintSpy spy(tree->viewport());
        tree->ToggleCheck(drive);
        ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count > 0; }));
        Settle(tree->viewport()); // a second paint would come now
        EXPECT_EQ(spy.count, 1);
        EXPECT_EQ(spy.region, QRegion(tree->StateBoxRect(drive)));
    }
    drive->Expand(false);
    P->Expand(false);
    Settle(tree->viewport());
    {
        PaintSpy spy(tree->viewport());
        tree->ToggleCheck(P);
        ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count > 0; }));
        Settle(tree->viewport()); // a second paint would come now
        EXPECT_EQ(spy.count, 1);
        EXPECT_EQ(spy.region, QRegion(tree->viewport()->rect()));
    }
    EXPECT_EQ(A1->StateIndex(), csUnchecked); // P was checked with the drive; its click unchecked its branch
}

} // namespace

// A folder follows its files (a linked file list's entries): the tally of the files' states and
// what the selected node becomes, as plain rules.
TEST(FolderFollowsFiles, TheFilesTallyIgnoresLockedFiles)
{
    struct Case {
        std::vector<int> files;
        int state;
    };
    const Case cases[] = {
        {{}, csChecked}, // no file: nothing is unchecked
        {{csExcluded, csExcluded}, csChecked}, // only locked files count for nothing
        {{csChecked, csChecked}, csChecked},
        {{csChecked, csExcluded}, csChecked},
        {{csChecked, csUnchecked}, csPartlyChecked},
        {{csUnchecked, csExcluded, csChecked}, csPartlyChecked},
        {{csUnchecked, csUnchecked}, csUnchecked},
        {{csUnchecked, csExcluded}, csUnchecked},
    };
    for (const Case& c : cases) {
        TFilesCheckTally tally;
        for (int file : c.files)
            tally.Add(file);
        EXPECT_EQ(tally.State(), c.state) << testing::PrintToString(c.files);
    }
}

TEST(FolderFollowsFiles, TheSelectedFolderTakesTheStateItsFilesGive)
{
    struct Case {
        int files;
        int node;
        bool hasChildren;
        bool checkedDescendant;
        bool loading;
        TFolderFromFiles expected;
    };
    const Case cases[] = {
        // All files checked: checked, or only partly with sub-folders; the ancestors stay.
        {csChecked, csUnchecked, false, false, false, {true, csChecked, false}},
        {csChecked, csUnchecked, true, false, false, {true, csPartlyChecked, false}},
        // Some: partly checked, and the ancestors follow.
        {csPartlyChecked, csChecked, false, false, false, {true, csPartlyChecked, true}},
        // None: unchecked with the ancestors, unless a descendant keeps it partly checked.
        {csUnchecked, csChecked, true, false, false, {true, csUnchecked, true}},
        {csUnchecked, csChecked, true, true, false, {true, csPartlyChecked, false}},
        // Just loaded from a selection file: a checked folder stays as it is...
        {csUnchecked, csChecked, false, false, true, {false, 0, false}},
        {csPartlyChecked, csChecked, false, false, true, {false, 0, false}},
        // ... any other follows its files as always.
        {csChecked, csPartlyChecked, true, false, true, {true, csPartlyChecked, false}},
        {csUnchecked, csPartlyChecked, false, false, true, {true, csUnchecked, true}},
    };
    for (const Case& c : cases) {
        int asked = 0;
        const TFolderFromFiles to = FolderStateFromFiles(
            c.files, c.node, c.hasChildren,
            [&] {
                ++asked;
                return c.checkedDescendant;
            },
            c.loading);
        SCOPED_TRACE(testing::Message() << "files " << c.files << " node " << c.node << " children " << c.hasChildren
                                        << " descendant " << c.checkedDescendant << " loading " << c.loading);
        EXPECT_EQ(to.change, c.expected.change);
        EXPECT_EQ(to.state, c.expected.state);
        EXPECT_EQ(to.updateParents, c.expected.updateParents);
        EXPECT_LE(asked, c.files == csUnchecked ? 1 : 0) << "the descendants are walked for unchecked files only";
    }
}
