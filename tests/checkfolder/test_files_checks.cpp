// File checks of a file list linked to a folder tree: single checks, checking all files, the
// folder state pushed back to the tree, the remembered checked files across folders, and the
// list's share of saving and loading a selection file.

#include "FileRec.h"
#include "PrintQtValues.h"
#include "ReadFilesThread.h"
#include "SelectionFile.h"
#include "TreeFixture.h"
#include "VelCheckFiles12.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

using namespace rtl;

namespace {
// How many times a file was put in place by a rename while `save` ran (as a replacing write
// does), seen by the kernel's notification of its folder.
int RenamesOnto(const QString& file, const std::function<void()>& save)
{
    // IN_NONBLOCK lets the read loop end once the queued events are drained, instead of blocking.
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd, 0);
    const QFileInfo info(file);
    // Creations too: the kernel merges an event into the one before when both are the same, so
    // two renames onto the file must be told apart by the new file made in between.
    ::inotify_add_watch(fd, QFile::encodeName(info.absolutePath()).constData(), IN_MOVED_TO | IN_CREATE);
    // The save runs first. Its events wait in the kernel's queue until the reads below.
    save();
    int renames = 0;
    // Aligned for inotify_event, so that casting each offset in the buffer to an event header is
    // well aligned.
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // On a non-blocking descriptor the read fails once nothing is left, and that ends the
        // loop.
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Only moves onto the watched file's name count. len is 0 for events that carry no
            // entry name.
            if ((event->mask & IN_MOVED_TO) && event->len > 0 && QFile::decodeName(event->name) == info.fileName())
                ++renames;
            // Events vary in length: the header plus len bytes of padded name. This step moves to
            // the next event.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(fd);
    return renames;
}
} // namespace

// Fixture with a file list linked to the tree. Five holds five files whose paths are kept in five.
// Kids holds two files and a sub-folder. There are also an empty folder, an empty folder with a
// sub-folder, and a deep chain ending in one file.
class FilesChecks : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        for (const char* name : {"a", "b", "c", "d", "e"})
            five << box.write(QStringLiteral("disk/Five/%1.txt").arg(name), "x");
        kids << box.write("disk/Kids/k1.txt", "x") << box.write("disk/Kids/k2.txt", "x");
        box.mkdir("disk/Kids/child");
        box.write("disk/P/Temp/t1.txt", "x");
        box.write("disk/mycache/m1.txt", "x");
        box.mkdir("disk/Empty");
        box.mkdir("disk/EmptyKids/child");
        deepFile = box.write("disk/deep/x/y/z/note.txt", "x");
        // The list is made before MakeTree so that the tree is created already linked to it.
        list = std::make_unique<TVelCheckFiles>();
        list->SetLoading(true);
        // The model tester in Fatal mode stops the test at the first inconsistent signal or row
        // count from the list's model.
        listTester = std::make_unique<QAbstractItemModelTester>(
            list->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        MakeTree(list.get());
    }

    void TearDown() override
    {
        // The tester watches the list's model, so it is destroyed before the list.
        listTester.reset();
        list.reset();
        // Once the list is gone, no folder-reading thread may still be alive.
        EXPECT_EQ(TReadFilesThread::LiveCount(), 0);
        TreeFixture::TearDown();
    }

    // Selects a folder's node (its children loaded) and reads it as a click would.
    TTreeNode* Show(const QString& path)
    {
        // Open loads the node's children. The node is then selected so that CurrentFolderId and
        // CurrentPath refer to it.
        TTreeNode* node = Open(path);
        EXPECT_NE(node, nullptr) << path.toStdString();
        if (!node)
            return nullptr;
        tree->SetSelected(node);
        // The folder's own state is passed in, so the files are read checked, unchecked or as
        // remembered, depending on that state. Show waits up to 10 s for the reading thread.
        list->ReadFolder(tree->CurrentFolderId(), tree->CurrentPath(), true, node->StateIndex());
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->ThreadDone(); }, 10000));
        return node;
    }

    // A linear search by exact name that returns -1 when absent. StateOf is only called with names
    // that are listed.
    int Row(const QString& name) const
    {
        const TFileRecList& recs = list->FileList();
        for (std::size_t i = 0; i < recs.size(); ++i)
            if (recs[i]->Name() == name)
                return static_cast<int>(i);
        return -1;
    }
    int StateOf(const QString& name) const { return list->FileList()[static_cast<std::size_t>(Row(name))]->State; }
    QStringList Checked() { return list->ListCheckedFiles().Lines(); }

    std::unique_ptr<TVelCheckFiles> list;
    std::unique_ptr<QAbstractItemModelTester> listTester;
    QStringList five, kids;
    QString deepFile;
};

TEST_F(FilesChecks, UncheckingOneFileOfACheckedFolderRemembersTheOtherFour)
{
    TTreeNode* node = Open(disk + "/Five");
    // The folder is checked in the tree before its files are read, so all five come in with the
    // folder's state.
    tree->ToggleCheck(node);
    ASSERT_EQ(node->StateIndex(), csChecked);
    Show(disk + "/Five");
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"})
        EXPECT_EQ(StateOf(QString::fromUtf8(name)), 2) << name;
    // Unchecking one of five keeps the other four as single checks and turns the folder partly
    // checked.
    list->ToggleFileCheck(Row("c.txt"));
    EXPECT_EQ(StateOf("c.txt"), csUnchecked);
    EXPECT_EQ(Checked(), QStringList({five[0], five[1], five[3], five[4]}));
    EXPECT_EQ(list->CountCheckedFiles(), 4);
    EXPECT_EQ(node->StateIndex(), csPartlyChecked);
    // Read again as a partly checked folder: the remembered files come back checked.
    Show(disk + "/Five");
    EXPECT_EQ(StateOf("a.txt"), csChecked);
    EXPECT_EQ(StateOf("c.txt"), csUnchecked);
    EXPECT_EQ(StateOf("e.txt"), csChecked);
}

TEST_F(FilesChecks, CheckingTheLastUncheckedFileChecksTheFolderOrPartlyWithSubFolders)
{
    TTreeNode* node = Show(disk + "/Five");
    // The folder starts unchecked. Each of the first four checked files leaves it partly checked,
    // and the fifth completes it.
    for (int i = 0; i < 4; ++i) {
        list->ToggleFileCheck(i);
        EXPECT_EQ(node->StateIndex(), csPartlyChecked);
    }
    list->ToggleFileCheck(4);
    EXPECT_EQ(node->StateIndex(), csChecked);
    list->ToggleFileCheck(0);
    EXPECT_EQ(node->StateIndex(), csPartlyChecked);

    TTreeNode* kidsNode = Show(disk + "/Kids");
    list->ToggleFileCheck(Row("k1.txt"));
    list->ToggleFileCheck(Row("k2.txt"));
    // Kids has a sub-folder, so checking all its files cannot make it fully checked.
    EXPECT_EQ(kidsNode->StateIndex(), csPartlyChecked) << "a folder with sub-folders is only partly checked";
    list->ToggleFileCheck(Row("k1.txt"));
    list->ToggleFileCheck(Row("k2.txt"));
    EXPECT_EQ(kidsNode->StateIndex(), csUnchecked);
    // Kids' two checks are gone. Five keeps files 1 to 4, since file 0 was unchecked again.
    EXPECT_EQ(list->CountCheckedFiles(), 4) << "Five's four checks stay remembered";
}

TEST_F(FilesChecks, AClickOnALockedEntryChangesNothingAndTheExcludedFolderStaysExcluded)
{
    // Temp comes out excluded, and so do its files. A click on one of them must change neither the
    // file nor the folder.
    TTreeNode* temp = Show(disk + "/P/Temp");
    ASSERT_EQ(temp->StateIndex(), csExcluded);
    ASSERT_EQ(StateOf("t1.txt"), csExcluded);
    list->ToggleFileCheck(0);
    EXPECT_EQ(StateOf("t1.txt"), csExcluded);
    EXPECT_EQ(temp->StateIndex(), csExcluded) << "all locked, with a sub-folder";
    // Not partly checked, so a click on its box cannot check it either.
    EXPECT_FALSE(tree->ToggleCheck(temp));
    EXPECT_EQ(temp->StateIndex(), csExcluded);
    EXPECT_EQ(Node(disk + "/P")->StateIndex(), csUnchecked);
    TTreeNode* cache = Show(disk + "/mycache");
    ASSERT_EQ(cache->StateIndex(), csExcluded);
    list->ToggleFileCheck(0);
    EXPECT_EQ(StateOf("m1.txt"), csExcluded);
    EXPECT_EQ(cache->StateIndex(), csExcluded);
    EXPECT_EQ(list->CountCheckedFiles(), 0);
    // SetNodeChecked acts on the selected node, here mycache, which stays excluded.
    tree->SetNodeChecked(csChecked); // what the list does for a folder whose files are all checked
    EXPECT_EQ(cache->StateIndex(), csExcluded);
}

TEST_F(FilesChecks, CheckingAllFilesOfAnEmptyListWithTheFocusChecksTheFolder)
{
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    list->activateWindow();
    list->setFocus();
    TTreeNode* empty = Show(disk + "/Empty");
    ASSERT_TRUE(list->FileList().empty());
    // CheckAllFiles only passes its state to the tree while the list has focus. Without focus the
    // test cannot tell the two cases apart, so it is skipped.
    if (!list->hasFocus())
        GTEST_SKIP() << "the platform gives no focus";
    list->CheckAllFiles(csChecked, false);
    EXPECT_EQ(empty->StateIndex(), csChecked);
    TTreeNode* withKids = Show(disk + "/EmptyKids");
    list->CheckAllFiles(csChecked, false);
    // EmptyKids has a sub-folder, so even with no files it only becomes partly checked.
    EXPECT_EQ(withKids->StateIndex(), csPartlyChecked);
    // Without the focus the tree is left alone.
    list->clearFocus();
    // The selected EmptyKids is reset first, so the check below shows the tree left unchanged.
    tree->SetNodeChecked(csUnchecked);
    list->CheckAllFiles(csChecked, false);
    EXPECT_EQ(withKids->StateIndex(), csUnchecked);
}

TEST_F(FilesChecks, SingleChecksSurviveAFolderChangeAndAreSaved)
{
    Show(disk + "/Five");
    list->ToggleFileCheck(Row("a.txt"));
    TTreeNode* fiveNode = Node(disk + "/Five");
    Show(disk + "/Kids");
    // Folder Five checked and unchecked in the tree while Kids is shown.
    tree->ToggleCheck(fiveNode);
    tree->ToggleCheck(fiveNode);
    EXPECT_EQ(Checked(), QStringList({five[0]}));

    // The file already holds a folder line. SaveFileChecks adds the checked file lines after it.
    const QString selection = box.write("sel.vsl", QByteArray((disk + "/Kids\r\n").toUtf8()));
    list->SaveFileChecks(selection);
    TStringList saved;
    saved.LoadFromFile(selection);
    EXPECT_EQ(saved.Lines(), QStringList({disk + "/Kids", five[0]}));
    EXPECT_FALSE(list->ChecksLoaded());
    // A file that does not exist yet is created, and this second save leaves it at size 0.
    const QString fresh = box.file("none.vsl");
    list->SaveFileChecks(fresh);
    EXPECT_TRUE(QFileInfo(fresh).isFile());
    EXPECT_EQ(QFileInfo(fresh).size(), 0);
}

TEST_F(FilesChecks, ASaveWithCheckedFilesWritesTheFolderAndFileLinesInOneWrite)
{
    // A checked folder, a single check in another, and a file line kept from an earlier load.
    tree->ToggleCheck(Open(disk + "/Kids"));
    Show(disk + "/Five");
    // b is checked before a, but the file lists a first, in the list's order.
    list->ToggleFileCheck(Row("b.txt"));
    list->ToggleFileCheck(Row("a.txt"));
    const QString selection = box.write("once.vsl", "old content\r\n");
    // Exactly one rename onto the file means the folder lines and the file lines went out in a
    // single replacing write.
    const int renames = RenamesOnto(selection, [&] { tree->SaveChecksToDisk(selection); });
    EXPECT_EQ(renames, 1) << "the file was replaced more than once";
    QFile f(selection);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), (disk + "/Kids/child/*.*\r\n" + five[0] + "\r\n" + five[1] + "\r\n").toUtf8())
        << "folder lines in tree order, then the checked files in the list's order";
    EXPECT_FALSE(list->ChecksLoaded());
}

TEST_F(FilesChecks, AClickOnAFileBoxLetsNoOtherEventRunInBetween)
{
    TTreeNode* node = Show(disk + "/Five");
    bool ran = false;
    // A zero-delay timer queued before the click must not run during ToggleFileCheck.
    QTimer::singleShot(0, list.get(), [&] { ran = true; });
    list->ToggleFileCheck(Row("a.txt"));
    EXPECT_FALSE(ran);
    EXPECT_EQ(StateOf("a.txt"), csChecked);
    EXPECT_EQ(node->StateIndex(), csPartlyChecked) << "the folder follows at once";
    // The timer only runs when the event loop is entered here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST_F(FilesChecks, AFileWithALineBreakInItsNameIsLeftOutOfTheSaveAndNamed)
{
    const QString odd = box.write("disk/Odd/two\nlines.txt", "x");
    const QString plain = box.write("disk/Odd/plain.txt", "x");
    // The folder stays only partly checked, so its files are saved one line each rather than as a
    // folder line.
    box.write("disk/Odd/unchecked.txt", "x"); // so the folder is only partly checked
    Show(disk + "/Odd");
    list->ToggleFileCheck(Row("two\nlines.txt"));
    list->ToggleFileCheck(Row("plain.txt"));
    const QString selection = box.file("odd.vsl");
    tree->SaveChecksToDisk(selection);
    // The file with the line break is reported as unsaved. No folder is left out.
    EXPECT_EQ(tree->UnsavedFiles(), QStringList({odd}));
    EXPECT_TRUE(tree->UnsavedFolders().isEmpty());
    TStringList saved;
    saved.LoadFromFile(selection);
    EXPECT_EQ(saved.Lines(), QStringList({plain})); // nothing that reads back as other files
    // The warning text starts with the files heading and ends with the path, its break shown as a
    // visible character.
    const QString text = UnsavedFoldersText(tree->UnsavedFolders(), tree->UnsavedFiles());
    EXPECT_TRUE(text.startsWith("These checked files were not saved")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(disk + "/Odd/two" + QChar(0x240A) + "lines.txt")) << text.toStdString();
}

TEST_F(FilesChecks, ReadingTheCheckedFilesDropsThoseDeletedOnDisk)
{
    Show(disk + "/Five");
    list->ToggleFileCheck(Row("a.txt"));
    list->ToggleFileCheck(Row("b.txt"));
    // The deletion happens after checking, so reading the checked files must drop a.txt.
    ASSERT_TRUE(QFile::remove(five[0]));
    EXPECT_EQ(Checked(), QStringList({five[1]}));
}

TEST_F(FilesChecks, LoadingChecksTheShownFolderAtOnceAndMarksOtherFoldersPartly)
{
    Show(disk + "/Five");
    const QString gone = disk + "/Five/gone.txt";
    // Three lines: b.txt of the shown folder, a file deep in folders not loaded yet, and a file
    // that does not exist.
    const QString selection
        = box.write("load.vsl", QStringList({five[1], deepFile, gone}).join("\r\n").toUtf8() + "\r\n");
    // Before the load the deep folder has no node, so the load has to create the chain to mark it.
    ASSERT_LT(tree->FindNodeIndex(tree->Items().GetFirstNode(), disk + "/deep/x/y/z"), 0) << "not loaded yet";
    list->LoadFileChecks(selection);
    EXPECT_TRUE(list->ChecksLoaded());
    EXPECT_EQ(StateOf("b.txt"), csChecked);
    EXPECT_EQ(StateOf("a.txt"), csUnchecked);
    TTreeNode* z = Node(disk + "/deep/x/y/z");
    ASSERT_NE(z, nullptr) << "the folder chain was loaded";
    EXPECT_EQ(z->StateIndex(), csPartlyChecked);
    EXPECT_EQ(Node(disk + "/deep")->StateIndex(), csPartlyChecked) << "its parents follow";
    // The missing file is not counted, and it is dropped when the checked files are read.
    EXPECT_EQ(list->CountCheckedFiles(), 2) << "the deleted file is not counted";
    EXPECT_EQ(Checked(), QStringList({deepFile, five[1]})) << "sorted, the deleted file dropped on reading";

    // Without a tree nothing is taken over.
    tree->SetLinkToCheckFiles(nullptr);
    list->LoadFileChecks(selection);
    EXPECT_EQ(Checked(), QStringList());
}

TEST_F(FilesChecks, AfterALoadTheShownFolderFollowsAndUncheckingOneFileShowsItPartlyChecked)
{
    TTreeNode* node = Show(disk + "/Five");
    ASSERT_EQ(StateOf("a.txt"), csUnchecked);
    // A folder line, loaded through the tree, checks the node. The shown files follow at once,
    // without reading the folder again.
    const QString selection = box.write("sel.vsl", (disk + "/Five/*.*\r\n").toUtf8());
    tree->LoadChecksFromDisk(selection);
    ASSERT_EQ(node->StateIndex(), csChecked);
    EXPECT_EQ(StateOf("a.txt"), csChecked) << "the shown files follow their loaded folder";
    EXPECT_EQ(StateOf("e.txt"), csChecked);

    // One unchecked file makes the folder partly checked, and the disk node above it follows.
    list->ToggleFileCheck(Row("c.txt"));
    EXPECT_EQ(node->StateIndex(), csPartlyChecked) << "at once, as before a load";
    EXPECT_EQ(Node(disk)->StateIndex(), csPartlyChecked);
    EXPECT_EQ(Checked(), QStringList({five[0], five[1], five[3], five[4]}));
}

TEST_F(FilesChecks, FileNamesThatDifferOnlyInCaseAreTwoFiles)
{
    // A.txt and a.txt are two files here, each with its own check.
    const QString upper = box.write("disk/Five/A.txt", "x");
    Show(disk + "/Five");
    list->ToggleFileCheck(Row("A.txt"));
    list->ToggleFileCheck(Row("a.txt"));
    EXPECT_EQ(list->CountCheckedFiles(), 2);
    EXPECT_EQ(Checked().size(), 2);
    EXPECT_EQ(list->IndexOfName("A.txt"), Row("A.txt"));
    // Looking a name up by a different case finds nothing.
    EXPECT_EQ(list->IndexOfName("a.TXT"), -1);

    // Read again as a partly checked folder: only the remembered one of the two comes back.
    list->ToggleFileCheck(Row("a.txt"));
    Show(disk + "/Five");
    EXPECT_EQ(StateOf("A.txt"), csChecked);
    EXPECT_EQ(StateOf("a.txt"), csUnchecked);
    EXPECT_EQ(Checked(), QStringList({upper}));
}

TEST_F(FilesChecks, AMouseClickOnTheCheckBoxTogglesTheFileAndElsewhereDoesNot)
{
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    TTreeNode* node = Show(disk + "/Five");
    const int row = Row("b.txt");
    // The box's rectangle in viewport coordinates. 40 px to the right of its centre lands on the
    // name text.
    const QRect box = list->StateBoxRect(row);
    ASSERT_FALSE(box.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center() + QPoint(40, 0));
    EXPECT_EQ(StateOf("b.txt"), csUnchecked) << "a click on the name selects only";
    // A right-button click on the box toggles too.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, box.center());
    EXPECT_EQ(StateOf("b.txt"), csChecked) << "any button toggles";
    EXPECT_EQ(Checked(), QStringList({five[1]}));
    EXPECT_EQ(node->StateIndex(), csPartlyChecked);
}

TEST_F(FilesChecks, ScreenReadersSeeEachFilesBoxAndItsToggleActionClicksIt)
{
    TTreeNode* node = Show(disk + "/Five");
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list.get());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->role(), QAccessible::Table);
    // The header's sections, then each row's cells, as Qt's views number their focus events.
    ASSERT_EQ(view->childCount(), (5 + 1) * 3);
    EXPECT_EQ(view->child(0)->role(), QAccessible::ColumnHeader);
    const int row = Row("c.txt");
    QAccessibleInterface* name = view->child((row + 1) * 3);
    QAccessibleInterface* size = view->child((row + 1) * 3 + 1);
    ASSERT_TRUE(name && size);
    EXPECT_EQ(name->text(QAccessible::Name), "c.txt");
    EXPECT_EQ(view->indexOfChild(name), (row + 1) * 3);
    EXPECT_EQ(name->parent(), view);
    EXPECT_TRUE(name->state().checkable);
    EXPECT_FALSE(name->state().checked);
    EXPECT_FALSE(size->state().checkable);
    EXPECT_TRUE(size->actionInterface()->actionNames().isEmpty()) << "only the name cell has a box";

    name->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(StateOf("c.txt"), csChecked);
    EXPECT_TRUE(name->state().checked);
    EXPECT_EQ(node->StateIndex(), csPartlyChecked) << "as after a click on the box";
    // With boxes hidden, the name cell reports neither checkable nor checked. The boxes are turned
    // back on for the rest of the test.
    list->SetCheckBoxes(false);
    EXPECT_FALSE(name->state().checkable);
    EXPECT_FALSE(name->state().checked) << "no box shown, none read out";
    list->SetCheckBoxes(true);

    // The files of an excluded folder are locked.
    Show(disk + "/P/Temp");
    // Temp holds only t1.txt, so child 3 is the name cell of row 0.
    QAccessibleInterface* locked = view->child(3);
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->text(QAccessible::Name), "t1.txt");
    EXPECT_FALSE(locked->state().checkable);
    EXPECT_EQ(locked->text(QAccessible::Description), "locked");
    EXPECT_TRUE(locked->actionInterface()->actionNames().isEmpty());
}
