// The checked-folder list (a disk walk below the topmost checked folders) and selection files:
// what is written, what a load restores, the network failure, and a linked file list's lines.
#include "DialogDouble.h"
#include "PrintQtValues.h"
#include "TreeFixture.h"
#include "app/Screen.h"
#include "rtl/FileNames.h"
#include "rtl/SysUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>

using namespace rtl;

namespace {

// A file list that gives its checked files to the selection file, as the real one does, and
// records what the tree asked of it.
class FileLinesList : public TCheckFilesLink {
public:
    void SetCheckFolder(TCheckFilesOwner* tree) override { checkFolder = tree; }
    void ClearFiles() override { calls << "clear"; }
    // Each call is logged as one string of path, "now" or "later" and the state, so a test can
    // compare or filter the whole log in call order.
    void ReadFolder(PCItemIdList, const QString& path, bool readNow, int state) override
    {
        calls << QStringLiteral("read %1 %2 %3").arg(path).arg(readNow ? "now" : "later").arg(state);
    }
    void CheckAllFiles(int, bool) override { }
    // Logs the folder lines the save has already written and returns files. The save writes those
    // after its folder lines, as the linked-list test reads back. The second parameter is left
    // untouched.
    QStringList FileChecksToSave(const QStringList& written, QStringList&) override
    {
        calls << "save after " + written.join(' ');
        return files;
    }
    // Reads the selection file itself, so loadedLines holds every line of it, the folder lines as
    // well as the file lines.
    void LoadFileChecks(const QString& fileName) override
    {
        calls << "load " + fileName;
        TStringList lines;
        lines.LoadFromFile(fileName);
        loadedLines = lines.Lines();
    }

    TCheckFilesOwner* checkFolder = nullptr;
    // The file lines that FileChecksToSave hands to a save.
    QStringList files;
    // One entry per call from the tree, in the order the calls came.
    QStringList calls;
    QStringList loadedLines;
};

class Selection : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        // Records each beep kind, so a test can check the sound that went with a message box.
        SetBeepHook([this](TBeepKind kind) { beeps.push_back(kind); });
    }
    void TearDown() override
    {
        // Cleared before the base tear-down, so the lambda that captures this fixture cannot be
        // called after the fixture is gone.
        SetBeepHook(nullptr);
        // The tree is unlinked before the base tears down, so it holds no pointer to list or
        // second at that point.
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
        // A file that cannot be opened gives a marker rather than empty bytes, so an equality
        // check against an expected content fails with a visible value.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    std::vector<TBeepKind> beeps;
    // Catches message boxes in place of showing them and keeps each one's text, caption, kind and
    // buttons in boxes.
    DialogDouble dialogs;
    // Linked lists outlive the tree's link to them (TearDown unlinks).
    FileLinesList list, second;
};

TEST_F(Selection, CheckedFolderListWalksTheDiskBelowACheckedFolderThatWasNeverExpanded)
{
    // The hidden folder and its child are made after the fixture's folders, so they appear only on
    // disk and not in the tree.
    box.mkdir("disk/P/.hidden/h1");
    ASSERT_TRUE(QFile::link(disk + "/deep", disk + "/P/B/linkToDeep"));
    // Only the disk's children are loaded. P stays with no child nodes, and the check on its count
    // below proves the list cannot come from the tree.
    tree->LoadChildren(Node(disk), false);
    TTreeNode* p = Node(disk + "/P");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Count(), 0);
    tree->ToggleCheck(p);

    // Hidden folders are on disk below it and listed; excluded ones (and what lies below them),
    // the link and the file are not.
    EXPECT_EQ(tree->CheckedFolderList().Lines(),
        SortedLines({"P/*.*", "P/.hidden/*.*", "P/.hidden/h1/*.*", "P/A/*.*", "P/A/A1/*.*", "P/A/A2/*.*", "P/B/*.*"}));
    // The count is of checked tree nodes. P is the only one, while the walk gave seven lines.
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
    // Made after X's children were read, so only a walk of the disk can find it.
    box.mkdir("disk/Q/X/later"); // on disk only after X was loaded: listed all the same
    tree->ToggleCheck(x);
    ASSERT_EQ(x->StateIndex(), csChecked);
    tree->ToggleCheck(Node(disk + "/Q/Y"));
    // Q is partly checked because Z is still unchecked.
    ASSERT_EQ(q->StateIndex(), csPartlyChecked);

    // X's Temp is missing from the list, as excluded folders are, and so are Q itself and Z.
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
    // The old content is longer than the new one. The exact comparison below shows the save
    // replaces the file and leaves no tail of it.
    box.write("sel.vsl", "an older, longer selection that must not survive\r\n");
    tree->SaveChecksToDisk(file);
    // P is not written because A and B stand for it. Each line ends in CRLF, and the lines follow
    // the sorted order.
    EXPECT_EQ(ReadFile(file), (disk + "/deep/*.*\r\n" + disk + "/P/A/*.*\r\n" + disk + "/P/B/*.*\r\n").toLocal8Bit());

    // A fresh tree, so nothing checked before can carry over into the load.
    MakeTree();
    ASSERT_EQ(tree->CheckedFolderCount(), 0);
    tree->LoadChecksFromDisk(file);
    p = Node(disk + "/P");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/P/A")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/P/B")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/P/Temp")->StateIndex(), csExcluded);
    EXPECT_EQ(Node(disk + "/deep")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk)->StateIndex(), csPartlyChecked);
    // The listed folders' own sub-folders were loaded on the way and follow them.
    EXPECT_EQ(Node(disk + "/deep/x")->StateIndex(), csChecked);
    // Seven nodes: P, A, A1, A2 and B, plus deep and x.
    EXPECT_EQ(tree->CheckedFolderCount(), 7);
    EXPECT_TRUE(Node(disk)->IsVisible()) << "the first line's drive is shown";
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Selection, AFileFarLargerThanAnySelectionIsRefusedBeforeItIsRead)
{
    // As any file that cannot be read: refused after the checks were reset. A gigabyte of nothing after one line (a
    // sparse file).
    const QString file = box.write("huge.vsl", (disk + "/deep/*.*\r\n").toLocal8Bit());
    // Grows the one-line file to 1 << 30 = 1073741824 bytes of hole. That is far above the 64 MB
    // the message names, so the load refuses it by size without reading it.
    ASSERT_TRUE(QFile::resize(file, qint64(1) << 30));
    try {
        tree->LoadChecksFromDisk(file);
        ADD_FAILURE() << "loaded";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains("more than the 64 MB")) << e.Message().toStdString();
    }
    // The checks are reset even though the load failed.
    EXPECT_EQ(tree->CheckedFolderCount(), 0);
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST_F(Selection, LoadReadsEveryLineEndAndPassesOverFilesAndLinesWithoutAFolder)
{
    const QString file = box.write("sel.vsl",
        (disk + "/P/A/*.*\r" + disk + "/P/file.txt\n" + "no folder here\r\n" + disk + "/gone/*.*\n" + disk
            + "/Photos/*.*")
            .toLocal8Bit());
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(Node(disk + "/P/A")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/P")->StateIndex(), csPartlyChecked);
    EXPECT_EQ(Node(disk + "/Photos")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/photos")->StateIndex(), csUnchecked) << "names that differ in case are other folders";
    // Four nodes: A, A1, A2 and Photos. The line for P/A leaves P only partly checked.
    EXPECT_EQ(tree->CheckedFolderCount(), 4); // A with A1 and A2, Photos

    // A load starts from no checks.
    const QString other = box.write("other.vsl", (disk + "/deep/*.*\r\n").toLocal8Bit());
    // A second load first clears what the first one checked, which leaves deep and x.
    tree->LoadChecksFromDisk(other);
    EXPECT_EQ(tree->CheckedFolderCount(), 2); // deep and x
    EXPECT_EQ(Node(disk + "/P/A")->StateIndex(), csUnchecked);
}

TEST_F(Selection, AFileThatCannotBeReadRaisesAfterTheChecksWereReset)
{
    TTreeNode* p = Open(disk + "/P");
    tree->ToggleCheck(p);
    // The file is missing, yet the checks have already been reset by the time the exception comes.
    EXPECT_THROW(tree->LoadChecksFromDisk(box.path() + "/missing.vsl"), EInOutError);
    EXPECT_EQ(tree->CheckedFolderCount(), 0);
    EXPECT_EQ(ScreenCursor(), crDefault);

    // P is checked again so the save has a line to write before it fails on the missing folder.
    tree->ToggleCheck(p);
    EXPECT_THROW(tree->SaveChecksToDisk(box.path() + "/no/such/folder/sel.vsl"), EInOutError);
}

TEST_F(Selection, ANetworkLineWithoutANetworkChecksNothingAndSaysSo)
{
    MountTable(false);
    MakeTree(&list);
    ASSERT_TRUE(tree->SpecialName(3).isEmpty()) << "no network mounted, no Network node";
    const QString file = box.write("sel.vsl", ("//server/share/dir/*.*\r\n" + disk + "/P/A/*.*\r\n").toLocal8Bit());
    // The network line comes first. The disk line after it is not restored either, as the count
    // below shows.
    tree->LoadChecksFromDisk(file);

    EXPECT_EQ(tree->CheckedFolderCount(), 0);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "There is no Network !");
    EXPECT_EQ(dialogs.boxes[0].caption, "Error");
    EXPECT_EQ(dialogs.boxes[0].kind, TMsgDlgType::mtError);
    EXPECT_EQ(dialogs.boxes[0].buttons, unsigned(mbOK));
    EXPECT_EQ(beeps, std::vector<TBeepKind>({TBeepKind::Asterisk}));
    // The linked file list is still asked to load the file after the network failure.
    EXPECT_EQ(list.calls, QStringList({"load " + file})) << "the file list still reads its lines";
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST_F(Selection, AShareLineLoadsTheNetworkAndChecksTheFolderThere)
{
    const QString file = box.write("sel.vsl", (share + "/S1/S2/*.*\r\n").toLocal8Bit());
    tree->LoadChecksFromDisk(file);
    TTreeNode* s2 = Node(share + "/S1/S2");
    ASSERT_TRUE(s2);
    EXPECT_EQ(s2->StateIndex(), csChecked);
    // Its sibling, a link back to the share, is never checked: every folder of S1 that can be is.
    EXPECT_EQ(Node(share + "/S1/loop")->StateIndex(), csExcluded);
    EXPECT_EQ(Node(share + "/S1")->StateIndex(), csChecked);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(beeps.empty());
}

TEST_F(Selection, LoadingASelectionLetsNoOtherEventRunMidway)
{
    Open(disk + "/P");
    tree->ToggleCheck(Node(disk + "/P/A"));
    const QString file = box.path() + "/whole.vsl";
    tree->SaveChecksToDisk(file);
    // The save has written A's line. The reset unchecks A, so only the load can check it again.
    tree->ResetChecks();
    // What the tree shows when an event waiting at the load gets its turn: the whole load.
    int state = 0;
    // The event is queued at zero delay. It runs during the load only if the load spins the event
    // loop, and then it would leave state at a value other than 0.
    QTimer::singleShot(0, tree.get(), [&] { state = Node(disk + "/P/A")->StateIndex(); });
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(state, 0) << "an event ran inside the load";
    // Only here does the queued event run, and it sees the finished load.
    QCoreApplication::processEvents();
    EXPECT_EQ(state, csChecked);
}

TEST_F(Selection, ALinkedListAppendsItsFileLinesAndReadsThemBack)
{
    list.files = QStringList({disk + "/P/file.txt"});
    tree->SetLinkToCheckFiles(&list);
    Open(disk + "/P");
    tree->ToggleCheck(Node(disk + "/P/A"));
    const QString file = box.path() + "/sel.vsl";
    tree->SaveChecksToDisk(file);
    // The list is asked once, after the folder lines, and is given exactly the lines the save has
    // written.
    EXPECT_EQ(list.calls, QStringList({"save after " + disk + "/P/A/*.*"}));
    EXPECT_EQ(ReadFile(file), (disk + "/P/A/*.*\r\n" + disk + "/P/file.txt\r\n").toLocal8Bit());

    // The link is dropped before MakeTree replaces the tree, and the new tree is linked to second.
    tree->SetLinkToCheckFiles(nullptr);
    MakeTree(&second);
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(Node(disk + "/P/A")->StateIndex(), csChecked);
    // The file's line checks no folder, but the loadedLines check below shows that second still
    // receives it.
    EXPECT_EQ(tree->CheckedFolderCount(), 3) << "A with A1 and A2; the file line checks no folder";
    EXPECT_EQ(second.loadedLines, QStringList({disk + "/P/A/*.*", disk + "/P/file.txt"}));
    // Only the load calls are compared, because the tree may also send clear or read calls to
    // second.
    EXPECT_EQ(second.calls.filter("load "), QStringList({"load " + file}));
}

TEST_F(Selection, FoldersThatDifferOnlyInCaseAreListedSavedAndLoadedApart)
{
    Open(disk);
    tree->ToggleCheck(Node(disk + "/Photos"));
    tree->ToggleCheck(Node(disk + "/photos"));
    const QStringList lines = tree->CheckedFolderList().Lines();
    EXPECT_TRUE(lines.contains(disk + "/Photos/*.*"));
    EXPECT_TRUE(lines.contains(disk + "/photos/*.*"));
    // Exactly two lines, because a folder that is only partly checked gives none.
    EXPECT_EQ(lines.size(), 2);

    const QString file = box.path() + "/sel.vsl";
    tree->SaveChecksToDisk(file);
    MakeTree();
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(Node(disk + "/Photos")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/photos")->StateIndex(), csChecked);
}

TEST_F(Selection, LinesThatCannotBeRestoredAreCountedKeptAndWrittenBackUntilTheirFolderIsUnchecked)
{
    // The byte 0xE9 alone is not valid UTF-8. The line is written raw through EncodeFileName and
    // names no folder on disk.
    const QByteArray latin1 = EncodeFileName(disk) + "/P/caf\xe9/*.*"; // not UTF-8, no such folder
    const QList<QByteArray> kept = {(disk + "/gone/*.*").toUtf8(), (disk + "//P/B/*.*").toUtf8(), latin1,
        (disk + "/P/Temp/*.*").toUtf8()}; // missing, a doubled separator, another encoding, excluded
    const QString file = box.write("sel.vsl", (disk + "/P/B/*.*\r\n").toUtf8() + kept.join("\r\n") + "\r\n");
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(Node(disk + "/P/B")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/P/Temp")->StateIndex(), csExcluded) << "a line never checks an excluded folder";
    // All four lines in kept fail to restore, while B is checked from its line.
    EXPECT_EQ(tree->UnrestoredLines().size(), 4);

    const QString out = box.path() + "/out.vsl";
    tree->SaveChecksToDisk(out);
    // Kept lines are written byte for byte after the lines of checked folders.
    EXPECT_EQ(ReadFile(out), (disk + "/P/B/*.*\r\n").toUtf8() + kept.join("\r\n") + "\r\n")
        << "written back byte for byte, after the checked folders";

    // Unchecking P drops the lines inside it; the others stay.
    TTreeNode* p = Node(disk + "/P");
    // Two toggles take P from partly checked to unchecked, as the assert confirms.
    tree->ToggleCheck(p);
    tree->ToggleCheck(p);
    ASSERT_EQ(p->StateIndex(), csUnchecked);
    tree->SaveChecksToDisk(out);
    // The café and Temp lines lie inside P and are dropped. The "//P/B" line does not start with
    // disk + "/P", so it stays, as does gone.
    EXPECT_EQ(ReadFile(out), kept[0] + "\r\n" + kept[1] + "\r\n");

    tree->ResetChecks();
    // A reset also forgets the lines that could not be restored.
    EXPECT_TRUE(tree->UnrestoredLines().isEmpty());
}

TEST_F(Selection, AWindowsMadeSelectionInUtf16IsReadAndEveryLineItCannotRestoreIsKept)
{
    const QStringList other = {"C:\\Data\\*.*", "/home/u/A\\*.*", "*.*", disk + "/P/file.txt"};
    const QString text = disk + "/P/B/*.*\r\n" + other.join("\r\n") + "\r\n";
    // FF FE is the byte order mark that marks UTF-16 little-endian.
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : text)
        utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2); // little-endian, as this machine
    const QString file = box.write("windows.vsl", utf16);
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(Node(disk + "/P/B")->StateIndex(), csChecked);
    // Nothing here takes a Windows path, "*.*" alone, or a file's line without a file list.
    EXPECT_EQ(tree->UnrestoredLines(), other);

    const QString out = box.path() + "/out.vsl";
    tree->SaveChecksToDisk(out);
    // Written back as UTF-8 with CRLF, with no mark and not in UTF-16.
    EXPECT_EQ(ReadFile(out), text.toUtf8()) << "every line written back, as text of this system";
}

TEST_F(Selection, ALinkToAFolderNeverBringsAnotherFolderIntoTheSelection)
{
    box.mkdir("disk/L/real");
    box.mkdir("outside/far");
    // A link that leads out of the disk, standing in for one to the root.
    ASSERT_TRUE(QFile::link(box.path() + "/outside", disk + "/L/root")); // as a link to "/"
    ASSERT_TRUE(QFile::link(disk + "/L", disk + "/L/self"));
    TTreeNode* l = Open(disk + "/L");
    ASSERT_EQ(Captions(l), QStringList({"real", "root", "self"}));
    for (const char* name : {"/L/root", "/L/self"}) {
        TTreeNode* link = Node(disk + name);
        EXPECT_EQ(link->OverlayIndex(), 1) << name << ": the link emblem";
        EXPECT_EQ(link->StateIndex(), csExcluded) << name;
        EXPECT_FALSE(link->HasChildren()) << name << ": never opened";
        // LoadChildren on a link returns false and loads nothing.
        EXPECT_FALSE(tree->LoadChildren(link, true)) << name;
        tree->ToggleCheck(link);
        EXPECT_EQ(link->StateIndex(), csExcluded) << name << ": a click does nothing";
    }

    // Checked, L is one folder with its one real sub-folder, whichever way it is looked at.
    tree->ToggleCheck(l);
    EXPECT_EQ(Node(disk + "/L/root")->StateIndex(), csExcluded);
    // Two nodes, L and real. The excluded links count for nothing.
    EXPECT_EQ(tree->CheckedFolderCount(), 2);
    const QStringList listed = tree->CheckedFolderList().Lines();
    EXPECT_EQ(listed, QStringList({disk + "/L/*.*", disk + "/L/real/*.*"}));
    const QString file = box.path() + "/sel.vsl";
    tree->SaveChecksToDisk(file);
    // Only real is written. It is L's one checkable child and stands for L, so L needs no line of
    // its own.
    EXPECT_EQ(ReadFile(file), (disk + "/L/real/*.*\r\n").toUtf8());
    EXPECT_TRUE(tree->UnsavedFolders().isEmpty());
    MakeTree();
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(Node(disk + "/L")->StateIndex(), csChecked);
    EXPECT_EQ(tree->CheckedFolderCount(), 2);
    EXPECT_EQ(tree->CheckedFolderList().Lines(), listed);

    // A selection made before names the links: nothing through them is checked; the lines stay.
    const QString old = box.write("old.vsl", (disk + "/L/root/*.*\r\n" + disk + "/L/self/real/*.*\r\n").toUtf8());
    tree->LoadChecksFromDisk(old);
    EXPECT_EQ(tree->CheckedFolderCount(), 0);
    EXPECT_EQ(tree->UnrestoredLines().size(), 2);
    EXPECT_TRUE(tree->CheckedFolderList().Lines().isEmpty());
}

TEST_F(Selection, AFolderWithALineBreakInItsNameIsLeftOutOfTheFileAndNamed)
{
    for (const char* folder : {"disk/N/a\nb/inner", "disk/N/c", "disk/N/d", "disk/N/e\r"})
        box.mkdir(folder);
    // The tree is rebuilt so it picks up the folders just made.
    MakeTree();
    Open(disk + "/N");
    const QString broken = disk + "/N/a\nb";
    for (const QString& path : {broken, disk + "/N/c", disk + "/N/e\r"}) {
        ASSERT_TRUE(Node(path)) << path.toStdString();
        tree->ToggleCheck(Node(path));
    }
    const QString file = box.path() + "/sel.vsl";
    tree->SaveChecksToDisk(file);
    // A line break or a trailing CR in a name would read back as another line, so those folders
    // are left out and only c is written.
    EXPECT_EQ(ReadFile(file), (disk + "/N/c/*.*\r\n").toUtf8()) << "nothing that reads back as another line";
    EXPECT_EQ(tree->UnsavedFolders(), QStringList({broken, disk + "/N/e\r"}));
    EXPECT_EQ(Node(broken)->StateIndex(), csChecked) << "the tree keeps its checks";

    MakeTree();
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(Node(disk + "/N/c")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/N/d")->StateIndex(), csUnchecked);
    // N is only partly checked because d and the folders left out of the file stay unchecked.
    EXPECT_EQ(Node(disk + "/N")->StateIndex(), csPartlyChecked);
    EXPECT_TRUE(tree->UnrestoredLines().isEmpty()) << "no broken halves of a line";
    // Nothing is checked this time that cannot be stored, so the save reports no unsaved folders.
    tree->SaveChecksToDisk(file);
    EXPECT_TRUE(tree->UnsavedFolders().isEmpty());
}

TEST_F(Selection, ANetworkFailureKeepsEveryFolderLineForTheNextSave)
{
    MountTable(false);
    MakeTree();
    const QString file = box.write("sel.vsl", ("//server/share/dir/*.*\r\n" + disk + "/P/A/*.*\r\n").toUtf8());
    tree->LoadChecksFromDisk(file);
    EXPECT_EQ(tree->CheckedFolderCount(), 0);
    // Both lines are kept for the next save, the disk line as well as the network one.
    EXPECT_EQ(tree->UnrestoredLines(), QStringList({"//server/share/dir/*.*", disk + "/P/A/*.*"}));
}

// How much memory the process has held at most, in bytes.
long PeakMemory()
{
    // Zeroed, so the fields hold 0 if getrusage fails.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is multiplied by 1024, as for a count in kilobytes. As a peak, it only grows when
    // the load needs more than the process had already needed.
    return usage.ru_maxrss * 1024L;
}

TEST_F(Selection, AMalformedSelectionIsReadInMemoryLinearInItsSize)
{
    // A 64 KB line of 32,768 components (each prefix of it copied would be 2 GB), a 2 MB name,
    // and a deep line short enough to be a path.
    QByteArray deep;
    // 64 KB of "/a" pairs makes 32,768 components.
    while (deep.size() < 64 * 1024)
        deep += "/a";
    // A line under the disk that grows to 4000 bytes. It is long, but short enough to be a path.
    QByteArray shortDeep = EncodeFileName(disk);
    while (shortDeep.size() < 4000)
        shortDeep += "/a";
    const QByteArray name = "/" + QByteArray(2 * 1024 * 1024, 'n') + "/*.*";
    const QString file = box.write(
        "sel.vsl", deep + "/*.*\r\n" + name + "\r\n" + shortDeep + "/*.*\r\n" + (disk + "/P/B/*.*\r\n").toUtf8());
    const long before = PeakMemory();
    tree->LoadChecksFromDisk(file);
    // A growth of 200 MB is far below the 2 GB that copying each prefix of the deep line would
    // take.
    EXPECT_LT(PeakMemory() - before, 200L * 1024 * 1024);
    EXPECT_EQ(Node(disk + "/P/B")->StateIndex(), csChecked) << "the good line is restored";
    EXPECT_EQ(tree->UnrestoredLines().size(), 3) << "the others are counted as not restored";

    // Written back as they came.
    const QString out = box.path() + "/out.vsl";
    tree->SaveChecksToDisk(out);
    // Same size as the file that was read: the three kept lines come back unchanged along with B's
    // line.
    EXPECT_EQ(ReadFile(out).size(), QFileInfo(file).size());
}

// A load checks what checking each listed folder in turn, with full propagation each time,
// would check: the same result for the same lines in any order.
TEST_F(Selection, LoadingChecksWhatCheckingEachLineInTurnChecks)
{
    for (const char* f : {"disk/R/a/a1/a11", "disk/R/a/a2", "disk/R/b/b1", "disk/R/b/b2", "disk/R/c", "disk/S/s1"})
        box.mkdir(f);
    // b and b/b2 are nested, and a1 and a2 together cover a. The order mixes levels, so the check
    // catches any dependence on line order.
    const QStringList folders
        = {disk + "/R/a/a1", disk + "/R/b", disk + "/R/b/b2", disk + "/S/s1", disk + "/R/a/a2", disk + "/deep/x/y"};
    QByteArray text;
    for (const QString& f : folders)
        text += (f + "/*.*\r\n").toUtf8();
    const QString file = box.write("sel.vsl", text);
    tree->LoadChecksFromDisk(file);
    auto states = [this] {
        QMap<QString, int> out;
        for (TTreeNode* n = tree->Items().GetFirstNode(); n; n = n->GetNext())
            out.insert(tree->GetNodePath(n), n->StateIndex());
        return out;
    };
    const QMap<QString, int> loaded = states();
    // b1 appears in no line but is checked because b's line checks what lies below b.
    ASSERT_EQ(loaded.value(disk + "/R/b/b1"), csChecked);

    // The same nodes, checked one line after the other: state 2, the ancestors recomputed
    // from their children, the descendants given the state.
    tree->ResetChecks();
    for (const QString& f : folders) {
        TTreeNode* node = Node(f);
        ASSERT_TRUE(node) << f.toStdString();
        node->SetStateIndex(csChecked);
        // Walks up to, but not including, the root, which has no parent.
        for (TTreeNode* a = node->Parent(); a && a->Parent(); a = a->Parent()) {
            // Nodes without a checkbox keep their state and are passed over.
            if (a->StateIndex() == csNoCheckBox)
                continue;
            const bool all = tree->AllChildrenChecked(a);
            // SomeChildChecked takes no node. This replica always reads it right after
            // AllChildrenChecked(a).
            a->SetStateIndex(all ? csChecked : tree->SomeChildChecked() ? csPartlyChecked : csUnchecked);
        }
        const int level = node->Level();
        // GetNext walks in tree order. The first node at the same level or above ends the subtree,
        // and excluded nodes keep their state.
        for (TTreeNode* d = node->getFirstChild(); d && d->Level() > level; d = d->GetNext())
            if (d->StateIndex() != csExcluded)
                d->SetStateIndex(csChecked);
    }
    EXPECT_EQ(states(), loaded);
}

} // namespace
