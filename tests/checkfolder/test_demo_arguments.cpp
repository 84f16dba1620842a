// The folder named on the command line of TestVelCheckFolder and CheckFolderAndFiles, shown in
// the real window's tree offscreen.
#include "CheckFolderAndFiles.h"
#include "CheckStates.h"
#include "DemoFixture.h"
#include "FileAccessGuard.h"
#include "FolderArgument.h"
#include "PrintQtValues.h"
#include "VelCheckFiles12.h"

#include <dirent.h>
#include <sys/stat.h>

using namespace rtl;

namespace {

class DemoArguments : public DemoFixture {
protected:
    void SetUp() override
    {
        DemoFixture::SetUp();
        box.mkdir("disk/A/A1");
        box.write("disk/A/file.txt", "x");
        box.mkdir("disk/locked");
        StartForm();
    }
};

TEST_F(DemoArguments, FolderIsOpenedAndSelected)
{
    ASSERT_TRUE(ShowFolderArgument(*tree, disk + "/A/A1"));
    EXPECT_EQ(tree->CurrentPath(), disk + "/A/A1");
    EXPECT_EQ(form->PanelText(0), " " + disk + "/A/A1");
    EXPECT_TRUE(dialogs.boxes.empty());

    // Relative to the current folder, as a shell passes it.
    QDir::setCurrent(disk);
    ASSERT_TRUE(ShowFolderArgument(*tree, "A/"));
    EXPECT_EQ(tree->CurrentPath(), disk + "/A");

    // Through a link, which the tree never opens: the folder where it is.
    ASSERT_TRUE(QFile::link(disk + "/A", disk + "/linkA"));
    ASSERT_TRUE(ShowFolderArgument(*tree, disk + "/linkA/A1"));
    EXPECT_EQ(tree->CurrentPath(), disk + "/A/A1");
}

TEST_F(DemoArguments, RefusedPathGivesAnErrorBoxAndTheTreeKeepsItsFolder)
{
    const struct {
        const char* name;
        const char* why;
    } rows[] = {
        {"/missing", ": No such file or directory"}, {"/A/file.txt", ": it is not a folder."},
        {"/locked", ": Permission denied"}, // last: skipped where root reads it anyway
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        dialogs.boxes.clear();
        const QString path = disk + r.name;
        const QString before = tree->CurrentPath();
        ::chmod(EncodeFileName(disk + "/locked").constData(), 0);
        bool shown = true;
        {
            FileAccessGuard guard;
            if (QByteArray(r.name) == "/locked") {
                if (DIR* d = ::opendir(EncodeFileName(path).constData())) {
                    ::closedir(d);
                    ::chmod(EncodeFileName(disk + "/locked").constData(), 0700);
                    GTEST_SKIP() << "this process reads folders whatever their mode";
                }
            }
            shown = ShowFolderArgument(*tree, path);
        }
        ::chmod(EncodeFileName(disk + "/locked").constData(), 0700);
        EXPECT_FALSE(shown);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].caption, "Error");
        EXPECT_EQ(dialogs.boxes[0].text, "Cannot show \"" + path + "\"" + r.why);
        EXPECT_EQ(tree->CurrentPath(), before);
    }
}

TEST_F(DemoArguments, CheckFolderAndFilesShowsTheFolderInItsTreeAndItsFilesInTheList)
{
    TCheckFolderAndFilesForm both;
    both.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&both));
    ASSERT_TRUE(ShowFolderArgument(*both.CheckFolder, disk + "/A"));
    EXPECT_EQ(both.CheckFolder->CurrentPath(), disk + "/A");
    // The files are listed beside it at once, as after a click on the folder.
    TVelCheckFiles* files = both.CheckFiles;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return files->FilesReady() && files->ThreadDone() && files->FolderPath() == disk + "/A"; }, 10000));
    QStringList names;
    for (const auto& rec : files->FileList())
        names << rec->Name();
    EXPECT_EQ(names, QStringList {"file.txt"});

    // A folder checked before it is shown: its files come checked.
    both.CheckFolder->ExpandToPath(disk + "/A/A1", false);
    box.write("disk/A/A1/inner.txt", "y");
    TTreeNode* a1 = both.CheckFolder->FindFolderNode(disk + "/A/A1");
    ASSERT_TRUE(a1);
    both.CheckFolder->ClickCheckBox(a1);
    ASSERT_TRUE(ShowFolderArgument(*both.CheckFolder, disk + "/A/A1"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return files->FilesReady() && files->ThreadDone() && files->FolderPath() == disk + "/A/A1"; }, 10000));
    ASSERT_EQ(files->FileList().size(), 1u);
    EXPECT_EQ(files->FileList()[0]->State, csChecked);
}

} // namespace
