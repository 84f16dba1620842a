/*
 * Tests for the directory list box, which shows the chain of folders from "/" down to its folder,
 * one line per level, then that folder's visible sub-folders sorted. The fixture builds a sandbox
 * tree, and watch counts OnChange events and records the folder at each one. Setting the folder
 * also sets the process's current folder and moves a linked file list before the list's own change
 * event. Double-click and Return enter a line's folder. A folder that cannot be entered throws
 * EInOutError and changes nothing. An unreadable folder shows only its chain.
 */
#include "folders/DirectoryListBox.h"
#include "folders/FileListBox.h"
#include "rtl/FileNames.h"
#include "rtl/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogDouble.h"
#include "FileAccessGuard.h"
#include "PrintQtValues.h"
#include "Sandbox.h"

#include <dirent.h>
#include <sys/stat.h>

using namespace rtl;

namespace {

// One row as the tests compare it: the shown text, the level stored under LevelRole and the path
// ItemPath gives for the row.
struct Line {
    QString text;
    int level;
    QString path;
    bool operator==(const Line&) const = default;
};

// Reads every row of the list into Line values, in row order.
std::vector<Line> lines(const TDirectoryListBox& list)
{
    std::vector<Line> out;
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem* it = list.item(i);
        out.push_back({it->text(), it->data(TDirectoryListBox::LevelRole).toInt(), list.ItemPath(i)});
    }
    return out;
}

// The chain lines expected for an absolute folder path.
std::vector<Line> chainOf(const QString& folder)
{
    std::vector<Line> out {{"/", 0, "/"}};
    QString path;
    int level = 0;
    // SkipEmptyParts means "/" yields the root line alone; "/a/b" yields {"/",0,"/"},
    // {"a",1,"/a"}, {"b",2,"/a/b"}.
    for (const QString& part : folder.split('/', Qt::SkipEmptyParts)) {
        path += "/" + part;
        out.push_back({part, ++level, path});
    }
    return out;
}

// A folder tree in a sandbox, the process's current folder restored afterwards.
class DirectoryListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Names of mixed case check the sort order; ".hidden", the plain file, a link to a folder
        // and a link to a file check which entries count as visible sub-folders.
        top = box.mkdir("top");
        for (const char* name : {"top/Zeta", "top/alpha/inner", "top/Beta", "top/.hidden"})
            box.mkdir(name);
        box.write("top/file.txt");
        ASSERT_TRUE(QFile::link(box.file("top/alpha"), box.file("top/linked")));
        ASSERT_TRUE(QFile::link(box.file("top/file.txt"), box.file("top/filelink")));
    }

    void watch(TDirectoryListBox& list)
    {
        // The sender must be the list itself, and Directory is read inside the handler to show the
        // folder is already set when the event fires.
        list.SetOnChange([this, &list](QObject* sender) {
            EXPECT_EQ(sender, &list);
            ++changes;
            changedTo = list.Directory();
        });
    }

    // SetDirectory changes the process's current folder, so the guard puts it back after each
    // test.
    CurrentDirGuard guard;
    Sandbox box;
    QString top;
    int changes = 0;
    QString changedTo;
};

TEST_F(DirectoryListFixture, ShowsTheChainThenTheSortedVisibleSubFolders)
{
    TDirectoryListBox list;
    list.SetDirectory(top);
    EXPECT_EQ(list.Directory(), top);
    EXPECT_EQ(QDir::currentPath(), top);

    std::vector<Line> expected = chainOf(top);
    // Each chain line has a level one below the next, so the chain's length is both the
    // sub-folders' level and one more than the current folder's row.
    const int level = static_cast<int>(expected.size());
    EXPECT_EQ(list.CurrentFolderIndex(), level - 1);
    EXPECT_EQ(list.currentRow(), level - 1);
    for (const char* name : {"alpha", "Beta", "linked", "Zeta"})
        expected.push_back({name, level, top + "/" + name});
    EXPECT_EQ(lines(list), expected);
    // Expected order ignores case; ".hidden", file.txt and the file link "filelink" are left out,
    // while "linked", a link to a folder, is kept.
    EXPECT_EQ(TDirectoryListBox::ReadSubFolders(top), QStringList({"alpha", "Beta", "linked", "Zeta"}));
    // Any row outside 0..count-1 gives an empty path.
    EXPECT_EQ(list.ItemPath(-1), "");
    EXPECT_EQ(list.ItemPath(list.count()), "");
}

TEST_F(DirectoryListFixture, RootShowsOneLineAndItsSubFolders)
{
    TDirectoryListBox list;
    list.SetDirectory("/");
    EXPECT_EQ(list.Directory(), "/");
    ASSERT_GE(list.count(), 1);
    EXPECT_EQ(lines(list)[0], (Line {"/", 0, "/"}));
    EXPECT_EQ(list.CurrentFolderIndex(), 0);
    const QStringList subs = TDirectoryListBox::ReadSubFolders("/");
    // At the root the single chain line is also the current folder, so only one line precedes the
    // sub-folders.
    ASSERT_EQ(list.count(), 1 + subs.size());
    for (int i = 0; i < subs.size(); ++i)
        EXPECT_EQ(lines(list)[i + 1], (Line {subs[i], 1, "/" + subs[i]}));
}

TEST_F(DirectoryListFixture, SettingTheFolderMovesTheFileListAndRaisesChange)
{
    box.write("top/alpha/one.jpg");
    TDirectoryListBox list;
    TFileListBox files;
    list.SetFileList(&files); // takes the folder list's folder at once
    EXPECT_EQ(files.Directory(), list.Directory());
    watch(list);
    QSignalSpy spy(&list, &TDirectoryListBox::DirectoryChanged);
    int fileChanges = 0;
    // Starts at -1 and takes the folder-list change count when the file list changes; a value of 0
    // proves the file list moved first.
    int folderChangesSeenByFiles = -1;
    files.SetOnChange([&](QObject*) {
        ++fileChanges;
        folderChangesSeenByFiles = changes;
    });

    // The trailing slash does not appear in the stored folder.
    list.SetDirectory(box.file("top/alpha/"));
    EXPECT_EQ(list.Directory(), top + "/alpha");
    EXPECT_EQ(files.Directory(), top + "/alpha");
    EXPECT_EQ(files.Items(), QStringList({"one.jpg"}));
    EXPECT_EQ(fileChanges, 1);
    EXPECT_EQ(folderChangesSeenByFiles, 0) << "the file list follows before the folder list's own event";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(changedTo, top + "/alpha");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toString(), top + "/alpha");

    ASSERT_TRUE(QDir::setCurrent(top));
    list.SetDirectory("Beta"); // relative to the current folder
    EXPECT_EQ(list.Directory(), top + "/Beta");
    EXPECT_EQ(QDir::currentPath(), top + "/Beta");
}

TEST_F(DirectoryListFixture, DoubleClickAndReturnEnterTheLinesFolder)
{
    TDirectoryListBox list;
    TFileListBox files;
    list.SetDirectory(top);
    list.SetFileList(&files);
    watch(list);
    list.resize(300, 600);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    auto rowOf = [&](const QString& text) {
        const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
        // Takes the last row with that exact text, or -1 if there is none.
        return found.isEmpty() ? -1 : list.row(found.back());
    };
    auto doubleClick = [&](int row) {
        ASSERT_GE(row, 0);
        // The row is scrolled into view so its rectangle lies inside the viewport before the
        // click.
        list.scrollToItem(list.item(row));
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    };

    doubleClick(rowOf("alpha"));
    EXPECT_EQ(list.Directory(), top + "/alpha");
    EXPECT_EQ(QDir::currentPath(), top + "/alpha");
    EXPECT_EQ(files.Directory(), top + "/alpha");
    EXPECT_EQ(changes, 1);
    // After entering alpha, its one sub-folder "inner" is the last line.
    EXPECT_EQ(list.item(list.count() - 1)->text(), "inner");

    // A line of the chain goes back up.
    doubleClick(rowOf("top"));
    EXPECT_EQ(list.Directory(), top);
    EXPECT_EQ(changes, 2);

    // A single click only selects; Return enters.
    const int zeta = rowOf("Zeta");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(zeta)).center());
    EXPECT_EQ(list.Directory(), top);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(list.Directory(), top + "/Zeta");
    EXPECT_EQ(changes, 3);
}

TEST_F(DirectoryListFixture, AFolderThatCannotBeEnteredChangesNothing)
{
    TDirectoryListBox list;
    list.SetDirectory(top);
    watch(list);
    // A path that does not exist and a path to a plain file both throw, leaving the folder, the
    // current folder and the change count as they were.
    EXPECT_THROW(list.SetDirectory(box.file("top/nothing")), EInOutError);
    EXPECT_THROW(list.SetDirectory(box.file("top/file.txt")), EInOutError);
    EXPECT_EQ(list.Directory(), top);
    EXPECT_EQ(QDir::currentPath(), top);
    EXPECT_EQ(changes, 0);

    // Double-clicking a folder that vanished meanwhile ends in the default error report.
    DialogDouble dialogs;
    list.resize(300, 600);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const int beta = list.row(list.findItems("Beta", Qt::MatchExactly).front());
    // Beta is removed after the list was filled, so its line is still there to double-click.
    ASSERT_TRUE(QDir(box.file("top/Beta")).removeRecursively());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(beta)).center());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.contains(box.file("top/Beta"))) << dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(dialogs.boxes[0].kind, TMsgDlgType::mtError);
    EXPECT_EQ(list.Directory(), top);
    EXPECT_EQ(changes, 0);
}

TEST_F(DirectoryListFixture, UnreadableFolderShowsNoSubFoldersAndNoError)
{
    const QString locked = box.mkdir("top/locked/inside");
    const QByteArray native = EncodeFileName(box.file("top/locked"));
    ASSERT_EQ(::chmod(native.constData(), 0300), 0); // may be entered, not listed
    {
        FileAccessGuard noOverride;
        // If the folder opens despite mode 0300, the mode is put back before skipping, so the
        // sandbox can still be removed.
        if (DIR* d = ::opendir(native.constData())) {
            ::closedir(d);
            ::chmod(native.constData(), 0700);
            GTEST_SKIP() << "this user reads folders whatever their mode";
        }
        TDirectoryListBox list;
        watch(list);
        // Entering succeeds though listing fails: the list shows the chain alone and raises one
        // change event.
        EXPECT_NO_THROW(list.SetDirectory(box.file("top/locked")));
        EXPECT_EQ(list.Directory(), top + "/locked");
        EXPECT_EQ(lines(list), chainOf(top + "/locked"));
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(TDirectoryListBox::ReadSubFolders(box.file("top/locked")).isEmpty());
        // Back to a folder the list may read, while the guard still holds.
        list.SetDirectory(top);
    }
    ::chmod(native.constData(), 0700);
}

TEST(DirectoryListBox, StartsOnTheCurrentFolderWithNamesForPeopleAndTests)
{
    CurrentDirGuard guard;
    Sandbox box;
    box.mkdir("sub");
    ASSERT_TRUE(QDir::setCurrent(box.path()));
    TDirectoryListBox list;
    // A new list starts on the process's current folder, and its last line is that folder's only
    // sub-folder.
    EXPECT_EQ(list.Directory(), QDir::currentPath());
    EXPECT_EQ(list.item(list.count() - 1)->text(), "sub");
    EXPECT_FALSE(list.objectName().isEmpty());
    EXPECT_FALSE(list.accessibleName().isEmpty());
}

} // namespace
