// Folders no backup wants take the excluded state and stay out of the list of checked folders:
// system folders (pseudo file systems by the mount table), the trash, caches tagged with
// CACHEDIR.TAG.
#include "EnvGuard.h"
#include "PrintQtValues.h"
#include "TreeFixture.h"
#include "rtl/FileNames.h"
#include "shell/SystemFolders.h"

#include <QDir>
#include <QFile>

using namespace rtl;

namespace {

class ExcludedFolders : public TreeFixture {
protected:
    int State(const QString& path) const
    {
        const TTreeNode* node = Node(path);
        return node ? node->StateIndex() : -99;
    }
    // The checked-folder list's lines as paths below the disk ("P" for disk/P/*.*).
    QStringList ListedBelowDisk()
    {
        QStringList out;
        for (const QString& line : tree->CheckedFolderList().Lines()) {
            QString folder = TVelCheckFolder::SelectionLineFolder(line);
            out << (folder == disk ? QStringLiteral(".") : folder.mid(disk.size() + 1));
        }
        out.sort();
        return out;
    }
};

TEST_F(ExcludedFolders, PseudoFileSystemsAreExcludedAndTheWalkPassesOverThem)
{
    for (const char* folder : {"disk/procfs/1/fd", "disk/sysfs/class", "disk/cg/user.slice", "disk/scratch/s"})
        box.mkdir(folder);
    MountTable(true,
        "21 27 0:20 / /proc rw - proc proc rw\n"
        "22 27 0:21 / /sys rw - sysfs sysfs rw\n"
        "23 27 0:6 / /dev rw - devtmpfs udev rw\n"
        "30 27 0:30 / /run rw - tmpfs tmpfs rw\n"
        "60 40 0:40 / "
            + MountEscaped(disk + "/procfs") + " rw - proc proc rw\n" + "61 40 0:41 / " + MountEscaped(disk + "/sysfs")
            + " rw - sysfs sysfs rw\n" + "62 40 0:42 / " + MountEscaped(disk + "/cg") + " rw - cgroup2 cgroup2 rw\n"
            + "63 40 0:43 / " + MountEscaped(disk + "/scratch") + " rw - tmpfs tmpfs rw\n");
    MakeTree();

    TTreeNode* drive = Open(disk);
    ASSERT_TRUE(drive);
    EXPECT_EQ(State(disk + "/procfs"), csExcluded);
    EXPECT_EQ(State(disk + "/sysfs"), csExcluded);
    EXPECT_EQ(State(disk + "/cg"), csExcluded);
    // A tmpfs is a pseudo file system under /run only: elsewhere it may hold a person's work.
    EXPECT_EQ(State(disk + "/scratch"), csUnchecked);
    EXPECT_EQ(State(disk + "/P"), csUnchecked);
    // What lies inside is excluded too, and a click changes nothing.
    TTreeNode* procfs = Open(disk + "/procfs");
    ASSERT_TRUE(procfs);
    EXPECT_EQ(State(disk + "/procfs/1"), csExcluded);
    EXPECT_FALSE(tree->ToggleCheck(procfs));
    EXPECT_EQ(procfs->StateIndex(), csExcluded);
    EXPECT_TRUE(TVelCheckFolder::IsExcludedFolder(disk + "/procfs/1/fd"));

    // The kernel's own on the system drive, whatever this machine has there.
    Open("/");
    for (const char* system : {"/proc", "/sys", "/dev", "/run"}) {
        if (QDir(system).exists()) {
            EXPECT_EQ(State(system), csExcluded) << system;
        }
    }
    if (QDir("/usr").exists()) {
        EXPECT_EQ(State("/usr"), csUnchecked);
    }

    // Checking the drive checks every loaded folder but those, and its list passes over them.
    tree->ToggleCheck(drive);
    EXPECT_EQ(procfs->StateIndex(), csExcluded);
    EXPECT_EQ(State(disk + "/scratch"), csChecked);
    const QStringList listed = ListedBelowDisk();
    for (const QString& line : listed)
        EXPECT_FALSE(line.startsWith("procfs") || line.startsWith("sysfs") || line.startsWith("cg"))
            << line.toStdString();
    EXPECT_TRUE(listed.contains("scratch/s"));
    EXPECT_TRUE(listed.contains("P/A/A1"));
}

TEST_F(ExcludedFolders, TheTrashIsExcludedAsTheRecycleFolderIs)
{
    const QString data = box.mkdir("disk/data");
    box.mkdir("disk/data/Trash/files/old");
    box.mkdir("disk/data/Notes");
    for (const char* folder : {"disk/.Trash-1000/files", "disk/.Trash/1000/files", "disk/P/.Trash-1000/kept"})
        box.mkdir(folder);
    const EnvGuard xdg("XDG_DATA_HOME", EncodeFileName(data));
    MakeTree();

    TTreeNode* drive = Open(disk);
    ASSERT_TRUE(drive);
    EXPECT_EQ(State(disk + "/.Trash-1000"), csExcluded);
    EXPECT_EQ(State(disk + "/.Trash"), csExcluded);
    Open(disk + "/.Trash");
    EXPECT_EQ(State(disk + "/.Trash/1000"), csExcluded);
    Open(disk + "/data");
    EXPECT_EQ(State(disk + "/data/Trash"), csExcluded);
    EXPECT_EQ(State(disk + "/data/Notes"), csUnchecked);
    Open(disk + "/data/Trash");
    EXPECT_EQ(State(disk + "/data/Trash/files"), csExcluded);
    // A folder of that name below the top of a volume is an ordinary folder.
    Open(disk + "/P");
    EXPECT_EQ(State(disk + "/P/.Trash-1000"), csUnchecked);

    tree->ToggleCheck(drive);
    const QStringList listed = ListedBelowDisk();
    for (const QString& line : listed)
        EXPECT_FALSE(line.startsWith(".Trash") || line.startsWith("data/Trash")) << line.toStdString();
    EXPECT_TRUE(listed.contains("data/Notes"));
    EXPECT_TRUE(listed.contains("P/.Trash-1000/kept"));
}

TEST_F(ExcludedFolders, AFolderTaggedAsACacheIsExcludedAndOneWithAWrongSignatureIsNot)
{
    box.mkdir("disk/build/objects/12");
    box.write("disk/build/CACHEDIR.TAG", QByteArray(kCacheDirTagSignature) + "\n# made by a build tool\n");
    box.mkdir("disk/notes/old");
    box.write("disk/notes/CACHEDIR.TAG", "Signature: not the one a cache carries\n");
    MakeTree();

    TTreeNode* drive = Open(disk);
    ASSERT_TRUE(drive);
    EXPECT_EQ(State(disk + "/build"), csExcluded);
    EXPECT_EQ(State(disk + "/notes"), csUnchecked);
    Open(disk + "/build");
    EXPECT_EQ(State(disk + "/build/objects"), csExcluded);
    EXPECT_TRUE(TVelCheckFolder::IsExcludedFolder(disk + "/build/objects/12"));
    EXPECT_FALSE(TVelCheckFolder::IsExcludedFolder(disk + "/notes/old"));

    // Checked from its parent or not, a tagged cache is never listed, nor anything below it.
    TTreeNode* P = Node(disk + "/P");
    tree->ToggleCheck(P);
    box.mkdir("disk/P/A/ccache/x");
    box.write("disk/P/A/ccache/CACHEDIR.TAG", kCacheDirTagSignature);
    EXPECT_FALSE(tree->CheckedFolderList().Lines().join('\n').contains("ccache"));
    tree->ToggleCheck(drive);
    const QStringList listed = ListedBelowDisk();
    for (const QString& line : listed)
        EXPECT_FALSE(line.startsWith("build") || line.contains("ccache")) << line.toStdString();
    EXPECT_TRUE(listed.contains("notes/old"));
}

} // namespace
