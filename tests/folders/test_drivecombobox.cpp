#include "folders/DirectoryListBox.h"
#include "folders/DriveComboBox.h"
#include "folders/FileListBox.h"
#include "rtl/SysUtils.h"
#include "shell/Volumes.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogDouble.h"
#include "PrintQtValues.h"
#include "Sandbox.h"

using namespace rtl;

namespace {

QStringList mountPoints(const TDriveComboBox& box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemData(i, TDriveComboBox::MountPointRole).toString();
    return out;
}

// A mount table in which two folders of the sandbox are drives ("gone" is mounted but does not
// exist on disk) and a third is a tmpfs, which is no drive. The real table is restored after.
class DriveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        vol = box.mkdir("vol");
        tmp = box.mkdir("tmpfs");
        gone = box.file("gone");
        box.write("vol/photo.jpg");
        box.mkdir("vol/sub");
        ASSERT_FALSE(box.path().contains(' ')); // the table would need its escapes
        const QString table = QStringLiteral("27 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                                             "33 27 8:2 / %1 rw,relatime - ext4 /dev/sda2 rw\n"
                                             "35 27 8:17 / %2 rw - vfat /dev/sdb1 rw\n"
                                             "41 27 0:50 / %3 rw - tmpfs tmpfs rw\n")
                                  .arg(vol, gone, tmp);
        SetMountTableFixture(box.write("mountinfo", table.toUtf8()));
        ASSERT_TRUE(QDir::setCurrent(box.file("vol/sub")));
    }
    void TearDown() override { SetMountTableFixture({}); }

    CurrentDirGuard guard;
    Sandbox box;
    QString vol, tmp, gone;
};

TEST_F(DriveFixture, ListsTheLocalVolumesAndShowsTheCurrentFoldersDrive)
{
    TDriveComboBox drives;
    EXPECT_EQ(mountPoints(drives), QStringList({"/", gone, vol}));
    EXPECT_EQ(drives.Drive(), vol);
    EXPECT_EQ(drives.Text(), QStringLiteral("vol (%1)").arg(vol));
    EXPECT_EQ(drives.itemText(0), "File System (/)");
    EXPECT_FALSE(drives.objectName().isEmpty());
    EXPECT_FALSE(drives.accessibleName().isEmpty());
}

TEST_F(DriveFixture, ChoosingADriveMovesTheFolderAndFileLists)
{
    TDriveComboBox drives;
    TDirectoryListBox folders;
    TFileListBox files;
    folders.SetFileList(&files);
    drives.SetDirList(&folders);
    int changes = 0;
    drives.SetOnChange([&](QObject* sender) {
        EXPECT_EQ(sender, &drives);
        ++changes;
    });

    drives.SetDrive("/");
    EXPECT_EQ(drives.Drive(), "/");
    EXPECT_EQ(folders.Directory(), "/");
    EXPECT_EQ(QDir::currentPath(), "/");
    EXPECT_EQ(files.Directory(), "/");
    EXPECT_EQ(changes, 1);

    drives.SetDrive(vol + "/sub"); // any path on a volume names its drive
    EXPECT_EQ(drives.Drive(), vol);
    EXPECT_EQ(folders.Directory(), vol);
    EXPECT_EQ(files.Items(), QStringList({"photo.jpg"}));
    EXPECT_EQ(changes, 2);

    folders.SetDirectory(vol + "/sub");
    drives.SetDrive(vol); // the drive shown: the folder list stays
    EXPECT_EQ(folders.Directory(), vol + "/sub");
    EXPECT_EQ(changes, 2);

    // A drive whose folder cannot be entered: the failure is raised and nothing moves.
    EXPECT_THROW(drives.SetDrive(gone), EInOutError);
    EXPECT_EQ(drives.Drive(), vol);
    EXPECT_EQ(drives.currentIndex(), 2);
    EXPECT_EQ(folders.Directory(), vol + "/sub");
    EXPECT_EQ(changes, 2);
}

TEST_F(DriveFixture, FollowsTheFolderListOntoOtherVolumes)
{
    TDriveComboBox drives;
    TDirectoryListBox folders;
    drives.SetDirList(&folders);
    folders.SetDirectory("/");
    EXPECT_EQ(drives.Drive(), "/");
    folders.SetDirectory(vol + "/sub");
    EXPECT_EQ(drives.Drive(), vol);
    // A folder on a volume that is no drive still shows its volume.
    folders.SetDirectory(tmp);
    EXPECT_EQ(drives.Drive(), tmp);
    EXPECT_EQ(drives.Text(), tmp);
    drives.Update();
    EXPECT_EQ(drives.Drive(), tmp);
    EXPECT_EQ(mountPoints(drives), QStringList({"/", gone, vol, tmp}));

    drives.SetDirList(nullptr);
    folders.SetDirectory(vol);
    EXPECT_EQ(drives.Drive(), tmp) << "an unlinked box stays where it was";
}

TEST_F(DriveFixture, AChoiceThatFailsIsReportedAndUndone)
{
    DialogDouble dialogs;
    TDriveComboBox drives;
    TDirectoryListBox folders;
    drives.SetDirList(&folders);
    drives.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&drives));
    ASSERT_EQ(drives.currentIndex(), 2); // vol
    QTest::keyClick(&drives, Qt::Key_Up); // the user chooses "gone"
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, TMsgDlgType::mtError);
    EXPECT_TRUE(dialogs.boxes[0].text.contains(gone)) << dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(drives.Drive(), vol);
    EXPECT_EQ(drives.currentIndex(), 2);
    EXPECT_EQ(folders.Directory(), vol + "/sub"); // where it started, the current folder

    QTest::keyClick(&drives, Qt::Key_Home); // the user chooses "/"
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(folders.Directory(), "/");
    EXPECT_EQ(drives.Drive(), "/");
}

TEST(DriveComboBox, OnTheRealMountTableShowsTheSystemDrive)
{
    CurrentDirGuard guard;
    ASSERT_TRUE(QDir::setCurrent("/"));
    TDriveComboBox drives;
    ASSERT_GE(drives.count(), 1);
    EXPECT_EQ(drives.itemData(0, TDriveComboBox::MountPointRole).toString(), SystemDriveRoot());
    EXPECT_EQ(drives.Drive(), "/");
}

} // namespace
