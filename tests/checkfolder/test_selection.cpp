// The checked-folder list (a disk walk below the topmost checked folders) and selection files:
// what is written, what a load restores, the network failure, and a linked file list's lines.
#include "DialogDouble.h"
#include "Screen.h"
#include "SysUtils.h"
#include "TreeFixture.h"

#include <QFile>

#include <algorithm>

namespace {

// A file list that appends its checked files to the selection file, as the real one does, and
// records what the tree asked of it.
class FileLinesList : public TCheckFilesLink {
public:
    void SetCheckFolder(TVelCheckFolder* tree) override { checkFolder = tree; }
    void ClearFiles() override { calls << "clear"; }
    void ReadFolder(PCItemIdList, const QString& path, bool readNow, int state) override
    {
        calls << QStringLiteral("read %1 %2 %3").arg(path).arg(readNow ? "now" : "later").arg(state);
    }
    void CheckAllFiles(int, bool) override { }
    void SaveFileChecks(const QString& fileName) override
    {
        calls << "save " + fileName;
        QFile f(fileName);
        ASSERT_TRUE(f.open(QIODevice::Append));
        for (const QString& file : files)
            f.write((file + "\r\n").toLocal8Bit());
    }
    void LoadFileChecks(const QString& fileName) override
    {
        calls << "load " + fileName;
        TStringList lines;
        lines.LoadFromFile(fileName);
        loadedLines = lines.Lines();
    }

    TVelCheckFolder* checkFolder = nullptr;
    QStringList files;
    QStringList calls;
    QStringList loadedLines;
};

class Selection : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        SetBeepHook([this](TBeepKind kind) { beeps.push_back(kind); });
    }
    void TearDown() override
    {
        SetBeepHook(nullptr);
        if (tree)
            tree->SetLinkToCheckFiles(nullptr);
        TreeFixture::TearDown();
    }
    // The lines of folders below the disk, in the checked-folder list's order.
    QStringList SortedLines(std::initializer_list<const char*> relative) const
    {
        QStringList out;
        for (const char* r : relative)
            out << disk + "/" + r;
        std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return AnsiCompareText(a, b) < 0; });
        return out;
    }
    QByteArray ReadFile(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    std::vector<TBeepKind> beeps;
    DialogDouble dialogs;
    // Linked lists outlive the tree's link to them (TearDown unlinks).
    FileLinesList list, second;
};

TEST_F(Selection, CheckedFolderListWalksTheDiskBelowACheckedFolderThatWasNeverExpanded)
{
    box.mkdir("disk/P/.hidden/h1");
    ASSERT_TRUE(QFile::link(disk + "/deep", disk + "/P/B/linkToDeep"));
    tree->LoadChildren(Node(disk), false);
    TTreeNode* p = Node(disk + "/P");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Count(), 0);
    tree->ToggleCheck(p);

    // Hidden folders are on disk below it and listed; excluded ones (and what lies below them),
    // the link and the file are not.
    EXPECT_EQ(tree->CheckedFolderList().Lines(),
        SortedLines({"P/*.*", "P/.hidden/*.*", "P/.hidden/h1/*.*", "P/A/*.*", "P/A/A1/*.*", "P/A/A2/*.*", "P/B/*.*"}));
    EXPECT_EQ(tree->CheckedFolderCount(), 1);
    EXPECT_EQ(p->Count(), 0) << "the walk looks at the disk, not the tree";

    tree->ResetChecks();
    EXPECT_EQ(tree->CheckedFolderList().Count(), 0);
}

TEST_F(Selection, APartlyCheckedParentListsItsCheckedChildrenOnly)
{
    for (const char* f : {"disk/Q/X/Temp", "disk/Q/Y/y1", "disk/Q/Z/z1"})
        box.mkdir(f);
    TTreeNode* q = Open(disk + "/Q");
    ASSERT_TRUE(q);
    TTreeNode* x = Node(disk + "/Q/X");
    tree->LoadChildren(x, false);
    ASSERT_EQ(Captions(x), QStringList({"Temp"}));
    box.mkdir("disk/Q/X/later"); // on disk only after X was loaded: listed all the same
    tree->ToggleCheck(x);
    ASSERT_EQ(x->StateIndex(), 2);
    tree->ToggleCheck(Node(disk + "/Q/Y"));
    ASSERT_EQ(q->StateIndex(), 3);

    EXPECT_EQ(tree->CheckedFolderList().Lines(), SortedLines({"Q/X/*.*", "Q/X/later/*.*", "Q/Y/*.*", "Q/Y/y1/*.*"}));
}

TEST_F(Selection, TheRootVolumesLineKeepsItsSeparator)
{
    EXPECT_EQ(TVelCheckFolder::SelectionLine("/"), "/*.*");
    EXPECT_EQ(TVelCheckFolder::SelectionLine("/usr"), "/usr/*.*");
    EXPECT_EQ(TVelCheckFolder::SelectionLineFolder("/*.*"), "/");
    EXPECT_EQ(TVelCheckFolder::SelectionLineFolder("/usr/*.*"), "/usr");
    EXPECT_EQ(TVelCheckFolder::SelectionLineFolder("/a/*.*/b/*.*"), "/a");
    EXPECT_EQ(TVelCheckFolder::SelectionLineFolder("/usr/share"), "");
    EXPECT_EQ(TVelCheckFolder::SelectionLineFolder("*.*"), "");
}

TEST_F(Selection, SaveWritesTheDeepestCheckedFoldersAndLoadRestoresTheirParentByPropagation)
{
    TTreeNode* p = Open(disk + "/P");
    tree->ToggleCheck(p); // A and B follow; Temp stays excluded
    tree->ToggleCheck(Node(disk + "/deep"));
    const QString file = box.path() + "/sel.vsl";
    box.write("sel.vsl", "an older, longer selection that must not survive\r\n");
    tree->SaveChecksToDisk(file);
    EXPECT_EQ(ReadFile(file), (disk + "/deep/*.*\r\n" + disk + "/P/A/*.*\r\n" + disk + "/P/B/*.*\r\n").toLocal8Bit());

    MakeTree();
    ASSERT_EQ(tree->CheckedFolderCount(), 0);
    tree->LoadChecksFromDisk(file);
    p = Node(disk + "/P");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->StateIndex(), 2);
    EXPECT_EQ(Node(disk + "/P/A")->StateIndex(), 2);
    EXPECT_EQ(Node(disk + "/P/B")->StateIndex(), 2);
    EXPECT_EQ(Node(disk + "/P/Temp")->StateIndex(), 4);
    EXPECT_EQ(Node(disk + "/deep")->StateIndex(), 2);
    EXPECT_EQ(Node(disk)->StateIndex(), 3);
    // The listed folders' own sub-folders were loaded on the way and follow them.
    EXPECT_EQ(Node(disk + "/deep/x")->StateIndex(), 2);
    EXPECT_EQ(tree->CheckedFolderCount(), 7);
    EXPECT_TRUE(Node(disk)->IsVisible()) << "the first line's drive is shown";
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Selection, LoadReadsEveryLineEndAndPassesOverFilesAndLinesWithoutAFolder)
{
    const QString file = box.write("sel.vsl",
        (disk + "/P/A/*.*\r" + disk + "/P/file.txt\n" + "no folder here\r\n" + disk + "/gone/*.*\n" + disk
            + "/Photos/*.*")
            .toLocal8Bit());
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(Node(disk + "/P/A")->StateIndex(), 2);
    EXPECT_EQ(Node(disk + "/P")->StateIndex(), 3);
    EXPECT_EQ(Node(disk + "/Photos")->StateIndex(), 2);
    EXPECT_EQ(Node(disk + "/photos")->StateIndex(), 1) << "names that differ in case are other folders";
    EXPECT_EQ(tree->CheckedFolderCount(), 4); // A with A1 and A2, Photos

    // A load starts from no checks.
    const QString other = box.write("other.vsl", (disk + "/deep/*.*\r\n").toLocal8Bit());
    tree->LoadChecksFromDisk(other);
    EXPECT_EQ(tree->CheckedFolderCount(), 2); // deep and x
    EXPECT_EQ(Node(disk + "/P/A")->StateIndex(), 1);
}

TEST_F(Selection, AFileThatCannotBeReadRaisesAfterTheChecksWereReset)
{
    TTreeNode* p = Open(disk + "/P");
    tree->ToggleCheck(p);
    EXPECT_THROW(tree->LoadChecksFromDisk(box.path() + "/missing.vsl"), EInOutError);
    EXPECT_EQ(tree->CheckedFolderCount(), 0);
    EXPECT_EQ(ScreenCursor(), crDefault);

    tree->ToggleCheck(p);
    EXPECT_THROW(tree->SaveChecksToDisk(box.path() + "/no/such/folder/sel.vsl"), EInOutError);
}

TEST_F(Selection, ANetworkLineWithoutANetworkChecksNothingAndSaysSo)
{
    MountTable(false);
    MakeTree(&list);
    ASSERT_TRUE(tree->SpecialName(3).isEmpty()) << "no network mounted, no Network node";
    const QString file = box.write("sel.vsl", ("//server/share/dir/*.*\r\n" + disk + "/P/A/*.*\r\n").toLocal8Bit());
    tree->LoadChecksFromDisk(file);

    EXPECT_EQ(tree->CheckedFolderCount(), 0);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "There is no Network !");
    EXPECT_EQ(dialogs.boxes[0].caption, "Error");
    EXPECT_EQ(dialogs.boxes[0].kind, TMsgDlgType::mtError);
    EXPECT_EQ(dialogs.boxes[0].buttons, unsigned(mbOK));
    EXPECT_EQ(beeps, std::vector<TBeepKind>({TBeepKind::Asterisk}));
    EXPECT_EQ(list.calls, QStringList({"load " + file})) << "the file list still reads its lines";
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST_F(Selection, AShareLineLoadsTheNetworkAndChecksTheFolderThere)
{
    const QString file = box.write("sel.vsl", (share + "/S1/S2/*.*\r\n").toLocal8Bit());
    tree->LoadChecksFromDisk(file);
    TTreeNode* s2 = Node(share + "/S1/S2");
    ASSERT_TRUE(s2);
    EXPECT_EQ(s2->StateIndex(), 2);
    EXPECT_EQ(Node(share + "/S1")->StateIndex(), 3) << "its sibling, the link, is unchecked";
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(beeps.empty());
}

TEST_F(Selection, ALinkedListAppendsItsFileLinesAndReadsThemBack)
{
    list.files = QStringList({disk + "/P/file.txt"});
    tree->SetLinkToCheckFiles(&list);
    Open(disk + "/P");
    tree->ToggleCheck(Node(disk + "/P/A"));
    const QString file = box.path() + "/sel.vsl";
    tree->SaveChecksToDisk(file);
    EXPECT_EQ(list.calls, QStringList({"save " + file}));
    EXPECT_EQ(ReadFile(file), (disk + "/P/A/*.*\r\n" + disk + "/P/file.txt\r\n").toLocal8Bit());

    tree->SetLinkToCheckFiles(nullptr);
    MakeTree(&second);
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(Node(disk + "/P/A")->StateIndex(), 2);
    EXPECT_EQ(tree->CheckedFolderCount(), 3) << "A with A1 and A2; the file line checks no folder";
    EXPECT_EQ(second.loadedLines, QStringList({disk + "/P/A/*.*", disk + "/P/file.txt"}));
    EXPECT_EQ(second.calls.filter("load "), QStringList({"load " + file}));
}

} // namespace
