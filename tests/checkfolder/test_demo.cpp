// The window of TestVelCheckFolder: its start, the status texts of its commands, the selection
// dialogs and the file they save.
#include "CheckStates.h"
#include "DemoFixture.h"
#include "DialogDouble.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "ShellSandbox.h"
#include "TestVelCheckFolder10.h"
#include "VelCheckFolder12.h"
#include "WaitFor.h"
#include "app/Screen.h"
#include "rtl/SysUtils.h"

#include "app/FileNameModel.h"
#include <QFile>
#include <QLineEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>

#include <memory>

using namespace rtl;

namespace {

// Fixture for the window tests. It makes the folders A, A/A1, B and C under the disk before the
// form starts, so every test opens on the same small tree.
class Demo : public DemoFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first. The folders are made before StartForm so that they already
        // exist when the window reads the tree.
        DemoFixture::SetUp();
        for (const char* folder : {"disk/A/A1", "disk/B", "disk/C"})
            box.mkdir(folder);
        StartForm();
    }
};

// Each resize's panel width is checked only after WaitFor. The ASSERT that follows does the
// checking, since WaitFor's result is not used: 1000 × 0.71 gives exactly 710.
TEST_F(Demo, OpensWithTheTreeOnTheLeftAndTheSystemDriveSelected)
{
    EXPECT_EQ(form->windowTitle(), " TestVelCheckFolder 2.0");
    EXPECT_EQ(SelectionDir, box.path() + "/work");
    ASSERT_TRUE(tree->Selected());
    EXPECT_EQ(tree->CurrentPath(), "/");
    EXPECT_EQ(form->PanelText(0), " /");
    EXPECT_EQ(form->Splitter1->widget(0), tree);
    EXPECT_EQ(form->Splitter1->widget(1), form->FolderListBox);
    EXPECT_NEAR(tree->width(), form->width() / 2, 8);
    EXPECT_EQ(form->StatusBar1->height(), 24);
    // The first panel takes 0.71 of the window's width, halves to the even neighbour.
    form->resize(1000, 700);
    WaitFor([&] { return form->PanelWidth(0) == 710; });
    ASSERT_EQ(form->PanelWidth(0), 710);
    // A width that lands exactly on a half: 950 × 0.71 = 674.5. The even neighbour is 674, where
    // rounding half up would give 675.
    form->resize(950, 700);
    WaitFor([&] { return form->PanelWidth(0) == 674; });
    ASSERT_EQ(form->PanelWidth(0), 674); // 674.5
}

// The Show Directory command is expected to select /usr itself, so the test is skipped where that
// folder does not exist.
TEST_F(Demo, ChooseDirectorySelectsUsrAndShowsItsPath)
{
    if (!QDir("/usr").exists())
        GTEST_SKIP() << "no /usr here";
    form->mnuShowDirectory->trigger();
    EXPECT_EQ(tree->CurrentPath(), "/usr");
    EXPECT_EQ(form->PanelText(0), " /usr");
}

TEST_F(Demo, CancelledLoadStillEmptiesTheListAndShowsTheCount)
{
    // The disk node is expanded so that its child B has a node that Node() can find and toggle.
    tree->ExpandToPath(disk, false);
    tree->ToggleCheck(Node(disk + "/B"));
    // A stale line in the list shows that even a cancelled load leaves the list empty.
    form->FolderLines->SetNames({"old line"});
    form->mnuLoadCheckesFromDisk->trigger(); // no answer queued: cancelled
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const DialogDouble::FileRequest& r = dialogs.fileRequests[0];
    EXPECT_EQ(r.Kind, TFileDialogKind::Open);
    EXPECT_EQ(r.InitialDir, SelectionDir);
    // The open dialog's filter text differs from the save dialog's (compare the save test). Both
    // use the vsl extension.
    EXPECT_EQ(r.Filter, "Tidewell-Selection (*.vsl)");
    EXPECT_EQ(r.DefaultExt, "vsl");
    EXPECT_EQ(ListCount(), 0);
    // Panel 1 shows the tree's recursive count: B alone, with no sub-folders, counts 1.
    EXPECT_EQ(form->PanelText(1), " Checked Folder(recursiv) = 1");
    EXPECT_EQ(Node(disk + "/B")->StateIndex(), csChecked) << "a cancelled load changes no check";
}

TEST_F(Demo, CountListAndResetShowTheirResults)
{
    form->mnuCreateList->trigger();
    // The SUM text can appear after trigger returns, so the test waits for it before asserting.
    WaitFor([&] { return form->PanelText(1) == QString(" SUM = 0"); });
    ASSERT_EQ(form->PanelText(1), QString(" SUM = 0"));
    EXPECT_EQ(ListCount(), 0);

    tree->ExpandToPath(disk, false);
    tree->ToggleCheck(Node(disk + "/A"));
    tree->ToggleCheck(Node(disk + "/C"));
    // Count reports 2 checked folders. The list built next has 3 lines because A's sub-folder A1
    // is listed on a line of its own.
    form->mnuCountFoldesChecked->trigger();
    EXPECT_EQ(form->PanelText(1), " Folder checked: 2");
    form->mnuCreateList->trigger();
    WaitFor([&] { return form->PanelText(1) == QString(" SUM = 3"); });
    ASSERT_EQ(form->PanelText(1), QString(" SUM = 3"));
    EXPECT_EQ(ListLines(), QStringList({disk + "/A/*.*", disk + "/A/A1/*.*", disk + "/C/*.*"}));
    EXPECT_EQ(ScreenCursor(), crDefault);

    // Reset sets panel 1 to a single space, empties the list and leaves no checked folder, as the
    // count of 0 shows.
    form->Reset1->trigger();
    EXPECT_EQ(form->PanelText(1), " ");
    EXPECT_EQ(ListCount(), 0);
    form->mnuCountFoldesChecked->trigger();
    EXPECT_EQ(form->PanelText(1), " Folder checked: 0");
}

TEST_F(Demo, SaveAddsTheExtensionAndWritesOneLinePerFolderAndLoadRestoresThem)
{
    tree->ExpandToPath(disk, false);
    tree->ToggleCheck(Node(disk + "/C"));
    tree->ToggleCheck(Node(disk + "/A"));
    // Saving must not change panel 1, so its text is kept for comparison after the save.
    const QString before = form->PanelText(1);
    // The name is queued without an extension; the save adds .vsl, as the file opened below shows.
    dialogs.queueFileName(SelectionDir + "/mine");
    form->mnuSaveCheckes->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].Kind, TFileDialogKind::Save);
    EXPECT_EQ(dialogs.fileRequests[0].InitialDir, SelectionDir);
    EXPECT_EQ(dialogs.fileRequests[0].Filter, "VelCheckExplorer-Selection (*.vsl)");
    EXPECT_TRUE(dialogs.fileRequests[0].OverwritePrompt);
    EXPECT_EQ(form->PanelText(1), before) << "saving shows nothing";
    QFile f(SelectionDir + "/mine.vsl");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Lines are written in tree order (A before C, although C was checked first), each ending in
    // CR LF.
    EXPECT_EQ(f.readAll(), (disk + "/A/*.*\r\n" + disk + "/C/*.*\r\n").toLocal8Bit());

    // After Reset the tree has no checks. The load must then restore A and C, and restore nothing
    // for B.
    form->Reset1->trigger();
    ASSERT_EQ(tree->CheckedFolderCount(), 0);
    dialogs.queueFileName(SelectionDir + "/mine.vsl");
    form->mnuLoadCheckesFromDisk->trigger();
    EXPECT_EQ(Node(disk + "/A")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/C")->StateIndex(), csChecked);
    EXPECT_EQ(Node(disk + "/B")->StateIndex(), csUnchecked);
    EXPECT_EQ(form->PanelText(1), " Checked Folder(recursiv) = 3"); // A, its loaded A1, C
}

TEST_F(Demo, ASaveNamesTheFoldersItLeftOutWithTheirLineBreaksShown)
{
    // A folder name with a line break cannot be written as one line of the file. The save leaves
    // it out and names it in a warning box.
    box.mkdir("disk/line\nbreak");
    tree->ExpandToPath(disk, false);
    ASSERT_TRUE(Node(disk + "/line\nbreak"));
    tree->ToggleCheck(Node(disk + "/line\nbreak"));
    tree->ToggleCheck(Node(disk + "/B"));
    dialogs.queueFileName(SelectionDir + "/mine.vsl");
    form->mnuSaveCheckes->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, TMsgDlgType::mtWarning);
    // The box holds a heading line and then the folder. The break in the name is shown as a
    // visible character, so splitting on '\n' gives exactly 2 lines.
    const QStringList lines = dialogs.boxes[0].text.split('\n');
    ASSERT_EQ(lines.size(), 2) << dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(lines[1], disk + "/line" + QChar(0x240A) + "break");
    QFile f(SelectionDir + "/mine.vsl");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only B, the folder that could be written, ends up in the file.
    EXPECT_EQ(f.readAll(), (disk + "/B/*.*\r\n").toUtf8());

    // Nothing left out: nothing said.
    tree->ToggleCheck(Node(disk + "/line\nbreak"));
    dialogs.queueFileName(SelectionDir + "/mine.vsl");
    form->mnuSaveCheckes->trigger();
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(Demo, AFolderCheckedAsAWholeKeepsEverySubFolderAndWhatCannotBeKeptIsNamed)
{
    for (const char* folder : {"disk/P/a", "disk/P/b", "disk/P/new\nline", "disk/Q/star", "disk/Q/other"})
        box.mkdir(folder);
    box.write("disk/Q/star/*.*", "a file whose name is a folder line's end");
    tree->ShowDirectory(disk + "/P");
    tree->setFocus();
    // The node of the oddly named sub-folder only exists once P is opened all the way down.
    QTest::keyClick(tree, Qt::Key_Asterisk); // opens P and all below it
    TTreeNode* broken = Node(disk + "/P/new\nline");
    ASSERT_TRUE(broken);
    // Clicking P's box checks every loaded node below it, including the oddly named one.
    tree->ClickCheckBox(Node(disk + "/P"));
    ASSERT_EQ(broken->StateIndex(), csChecked);
    const QString file = SelectionDir + "/whole.vsl";
    dialogs.queueFileName(file);
    form->mnuSaveCheckes->trigger();
    EXPECT_TRUE(dialogs.boxes.empty()) << "nothing left out";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // P checked as a whole becomes one line that covers all its sub-folders. The odd name never
    // has to be written, so no box appears.
    EXPECT_EQ(f.readAll(), (disk + "/P/*.*\r\n").toUtf8()) << "P stands for its sub-folders";
    f.close();
    form->Reset1->trigger();
    dialogs.queueFileName(file);
    form->mnuLoadCheckesFromDisk->trigger();
    EXPECT_EQ(Node(disk + "/P/new\nline")->StateIndex(), csChecked);
    // The load restores P and its three sub-folders: a, b and the one with the line break, 4 in
    // all.
    EXPECT_EQ(form->PanelText(1), " Checked Folder(recursiv) = 4");

    // A folder whose line would read back as the file in it, with no checked folder above it.
    form->Reset1->trigger();
    tree->ExpandToPath(disk + "/Q", false);
    // Q's children are loaded so that Q/star has a node to click.
    tree->LoadChildren(Node(disk + "/Q"), false);
    // Q/star is checked with no checked folder above it, so it needs a line of its own. That line
    // would be ambiguous, so it is left out and named.
    tree->ClickCheckBox(Node(disk + "/Q/star"));
    dialogs.queueFileName(file);
    form->mnuSaveCheckes->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, TMsgDlgType::mtWarning);
    EXPECT_EQ(dialogs.boxes[0].text.split('\n').mid(1), QStringList({disk + "/Q/star"}));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // With its only folder left out, the save leaves the file empty.
    EXPECT_EQ(f.readAll(), QByteArray());
}

TEST_F(Demo, ALoadSaysHowManyLinesItCouldNotRestore)
{
    const QString file = SelectionDir + "/unplugged.vsl";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three lines: C exists, while the other two folders are not on this disk. So 1 folder is
    // restored and 2 lines are reported as not restored.
    f.write((disk + "/C/*.*\r\n/media/usb-stick/Photos/*.*\r\n" + disk + "/gone/*.*\r\n").toUtf8());
    f.close();
    dialogs.queueFileName(file);
    form->mnuLoadCheckesFromDisk->trigger();
    EXPECT_EQ(form->PanelText(1), " Checked Folder(recursiv) = 1, 2 not restored");

    // Reset also clears what the load checked, so a count afterwards gives 0.
    form->Reset1->trigger();
    form->mnuCountFoldesChecked->trigger();
    EXPECT_EQ(form->PanelText(1), " Folder checked: 0");
}

TEST_F(Demo, AFailedLoadReachesTheErrorReportAndLeavesTheStatusText)
{
    // The count text set here must survive the failed load.
    form->mnuCountFoldesChecked->trigger();
    dialogs.queueFileName(SelectionDir + "/missing.vsl");
    // Loading a missing file throws EInOutError out of the menu action. Panel 1 then still shows
    // the earlier count.
    EXPECT_THROW(form->mnuLoadCheckesFromDisk->trigger(), EInOutError);
    EXPECT_EQ(form->PanelText(1), " Folder checked: 0");
}

TEST_F(Demo, NoKeyOrClickStartsRenamingAFolder)
{
    // The tree is read-only. The model withholds the editable flag, F2 opens no line edit, and a
    // direct edit() call creates no editor either, so the node's text stays "disk".
    EXPECT_TRUE(tree->ReadOnly());
    TTreeNode* drive = Node(disk);
    ASSERT_TRUE(drive);
    tree->SetSelected(drive);
    ASSERT_EQ(tree->Selected(), drive);
    tree->setFocus();
    const QModelIndex index = tree->Items().IndexOf(drive);
    EXPECT_FALSE(tree->Items().flags(index) & Qt::ItemIsEditable);
    QTest::keyClick(tree, Qt::Key_F2);
    EXPECT_EQ(tree->viewport()->findChild<QLineEdit*>(), nullptr);
    // Whatever asks for an editor gets none.
    tree->edit(index);
    EXPECT_EQ(tree->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(drive->Text(), "disk");
}

} // namespace
