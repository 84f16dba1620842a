/*
 * Tests a shell-style file information service. SHGetFileInfo takes an item id list or a path and
 * fills a TShFileInfo with a system icon index, attributes, a display name and a type name. Files,
 * folders, links and a fifo are made in the sandbox and parsed into absolute id lists through the
 * desktop folder. The icon index from SHGetFileInfo is then turned by SystemImageList into a
 * string key, a MIME type or a special kind, or into a QIcon. The tests show that items of one
 * kind share an index, that attributes are read from the disk on each call, and that icons are
 * made only on the GUI thread.
 */
#include "ShellSandbox.h"
#include "rtl/FileNames.h"

#include "PrintQtValues.h"
#include "shell/ShellFileInfo.h"
#include "shell/ShellImageList.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QThread>

#include <gtest/gtest.h>

using namespace rtl;

namespace {

// Adds two helpers: one gets the icon key for a list, the other parses a path into an absolute
// list.
class FileInfoTest : public ShellSandbox {
protected:
    // The icon index and the key behind it for an absolute list.
    QString IconKey(PCItemIdList absolute, std::uint32_t extra = 0)
    {
        TShFileInfo info;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value. Extra flags are ORed into the small-icon request.
        EXPECT_TRUE(SHGetFileInfo(absolute, SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | extra, info));
        return SystemImageList().Key(info.iIcon);
    }

    // The desktop folder parses absolute paths, so the list it returns is absolute; callers check
    // it for null where a path may not parse.
    TIdListPtr Parse(const QString& path) { return SHGetDesktopFolder()->ParseDisplayName(path); }
};

// The index depends on the kind, not the name: a.jpg and b.JPG share the jpeg index, two folders
// share one, and the open form of a folder has its own.
TEST_F(FileInfoTest, ItemsOfOneKindShareOneIconIndex)
{
    box.write("disk/a.jpg");
    box.write("disk/b.JPG");
    box.write("disk/c.txt");
    box.mkdir("disk/F");
    box.mkdir("disk/G");
    TShFileInfo a, b, c, f, g, fOpen;
    ASSERT_TRUE(SHGetFileInfo(Parse(disk + "/a.jpg").get(), SHGFI_SYSICONINDEX, a));
    ASSERT_TRUE(SHGetFileInfo(Parse(disk + "/b.JPG").get(), SHGFI_SYSICONINDEX, b));
    ASSERT_TRUE(SHGetFileInfo(Parse(disk + "/c.txt").get(), SHGFI_SYSICONINDEX, c));
    ASSERT_TRUE(SHGetFileInfo(Parse(disk + "/F").get(), SHGFI_SYSICONINDEX, f));
    ASSERT_TRUE(SHGetFileInfo(Parse(disk + "/G").get(), SHGFI_SYSICONINDEX, g));
    // G's open index is compared with F's closed one; this relies on all folders sharing one
    // closed index.
    ASSERT_TRUE(SHGetFileInfo(Parse(disk + "/G").get(), SHGFI_SYSICONINDEX | SHGFI_OPENICON, fOpen));
    EXPECT_EQ(a.iIcon, b.iIcon);
    EXPECT_NE(a.iIcon, c.iIcon);
    EXPECT_EQ(f.iIcon, g.iIcon);
    EXPECT_NE(f.iIcon, fOpen.iIcon);
    EXPECT_NE(f.iIcon, a.iIcon);
    EXPECT_EQ(SystemImageList().Key(a.iIcon), "mime:image/jpeg");
    EXPECT_EQ(SystemImageList().Key(f.iIcon), "folder");
    EXPECT_EQ(SystemImageList().Key(fOpen.iIcon), "folder-open");

    for (const int index : {a.iIcon, c.iIcon, f.iIcon, fOpen.iIcon})
        EXPECT_FALSE(SystemImageList().Icon(index).isNull()) << index;
    // Count() is one past the last index, so it gives a null icon, as -1 does.
    EXPECT_TRUE(SystemImageList().Icon(SystemImageList().Count()).isNull());
    EXPECT_TRUE(SystemImageList().Icon(-1).isNull());
    EXPECT_FALSE(SystemImageList().OverlayIcon(SHELL_OVERLAY_LINK).isNull());
    EXPECT_FALSE(SystemImageList().OverlayIcon(SHELL_OVERLAY_SHARE).isNull());
    // Only the link and share overlays have icons; overlay 3 gives a null one.
    EXPECT_TRUE(SystemImageList().OverlayIcon(3).isNull());
}

// Special entries get keys of their own: the root and the sandbox disk are both "drive", the share
// is "network-volume", a link to a file gets its target's type, a link to a folder is "folder",
// and a dangling link is a symlink.
TEST_F(FileInfoTest, VirtualFoldersVolumesAndSpecialEntriesHaveTheirOwnIcons)
{
    box.write("disk/pipe.txt");
    // EncodeFileName gives the bytes of the name for the POSIX call; the fifo is readable and
    // writable only by its owner.
    ASSERT_EQ(::mkfifo(EncodeFileName(disk + "/fifo").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(disk + "/pipe.txt", disk + "/toText"));
    ASSERT_TRUE(QFile::link(disk + "/nothing", disk + "/dangling"));
    box.mkdir("disk/dir");
    ASSERT_TRUE(QFile::link(disk + "/dir", disk + "/toDir"));
    const TIdListPtr computer = SHGetSpecialFolderLocation(CSIDL_DRIVES);
    const TIdListPtr network = SHGetSpecialFolderLocation(CSIDL_NETWORK);
    const struct {
        TIdListPtr list;
        const char* key;
    } cases[] = {
        {SHGetSpecialFolderLocation(CSIDL_DESKTOP), "desktop"},
        {SHGetSpecialFolderLocation(CSIDL_PERSONAL), "documents"},
        {CopyIdList(computer.get()), "computer"},
        {CopyIdList(network.get()), "network"},
        {Parse("/"), "drive"},
        {Parse(disk), "drive"},
        {Parse(share), "network-volume"},
        {Parse(disk + "/fifo"), "mime:inode/fifo"},
        {Parse(disk + "/toText"), "mime:text/plain"},
        {Parse(disk + "/dangling"), "mime:inode/symlink"},
        {Parse(disk + "/toDir"), "folder"},
    };
    for (const auto& c : cases) {
        // A null list stops the test and names the row.
        ASSERT_TRUE(c.list) << c.key;
        EXPECT_EQ(IconKey(c.list.get()), QString(c.key));
    }
}

// The one-element list of an item is enough for its icon, which comes from the item's type.
// Attributes need the absolute list, made by concatenating the folder's absolute list with the
// item.
TEST_F(FileInfoTest, AFilesOwnItemGivesTheIconOfItsTypeWithoutTheDisk)
{
    // The file list asks for a plain file's icon with the one-element list of its item.
    box.write("disk/report.pdf");
    const std::unique_ptr<TShellFolder> folder = SHGetDesktopFolder()->BindToObject(Parse(disk).get());
    ASSERT_TRUE(folder);
    const TIdListPtr item = Item(*folder, "report.pdf");
    ASSERT_TRUE(item);
    EXPECT_EQ(IconKey(item.get()), "mime:application/pdf");
    // Attributes need the object itself: the one-element list names a Desktop entry that is
    // not there.
    TShFileInfo info;
    EXPECT_FALSE(SHGetFileInfo(item.get(), SHGFI_ATTRIBUTES, info));
    const TIdListPtr absolute = ConcatIdLists(folder->AbsoluteIdList().get(), item.get());
    EXPECT_TRUE(SHGetFileInfo(absolute.get(), SHGFI_ATTRIBUTES, info));
    // A plain file has only the file-system flag.
    EXPECT_EQ(info.dwAttributes, SFGAO_FILESYSTEM);
}

// Each call reads the disk again: the subfolder 2020 gives HASSUBFOLDER, and removing or replacing
// Photos changes the result for the same old list.
TEST_F(FileInfoTest, AttributesDisplayAndTypeNamesAreReadAfresh)
{
    box.mkdir("disk/Photos/2020");
    const TIdListPtr photos = Parse(disk + "/Photos");
    TShFileInfo info;
    ASSERT_TRUE(SHGetFileInfo(photos.get(), SHGFI_ATTRIBUTES | SHGFI_DISPLAYNAME | SHGFI_TYPENAME, info));
    EXPECT_EQ(info.dwAttributes, SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_FILESYSANCESTOR | SFGAO_HASSUBFOLDER);
    EXPECT_EQ(info.szDisplayName, "Photos");
    EXPECT_EQ(info.szTypeName, "Folder");

    // Gone: attributes cannot be had and nothing is changed; the icon still can.
    ASSERT_TRUE(QDir(disk + "/Photos").removeRecursively());
    TShFileInfo stale;
    // Zero is set first so the check can show that a failed call leaves the field unchanged.
    stale.dwAttributes = 0;
    EXPECT_FALSE(SHGetFileInfo(photos.get(), SHGFI_ATTRIBUTES, stale));
    EXPECT_EQ(stale.dwAttributes, 0u);
    // The icon needs no disk access, so it is still found for the removed folder.
    EXPECT_TRUE(SHGetFileInfo(photos.get(), SHGFI_SYSICONINDEX, stale));

    // Replaced by a file of the same name: the attributes say so, whatever the item recorded.
    box.write("disk/Photos", "now a file");
    ASSERT_TRUE(SHGetFileInfo(photos.get(), SHGFI_ATTRIBUTES, stale));
    EXPECT_EQ(stale.dwAttributes, SFGAO_FILESYSTEM);

    // The root gets its own display and type names, not those of a folder.
    TShFileInfo root;
    ASSERT_TRUE(SHGetFileInfo(Parse("/").get(), SHGFI_DISPLAYNAME | SHGFI_TYPENAME, root));
    EXPECT_EQ(root.szDisplayName, "File System");
    EXPECT_EQ(root.szTypeName, "Local Disk");
}

// With a path, a missing file fails. With SHGFI_USEFILEATTRIBUTES the given attribute and the name
// alone decide: FILE_ATTRIBUTE_NORMAL gives the png type, FILE_ATTRIBUTE_DIRECTORY gives "folder".
TEST_F(FileInfoTest, PathFormWithAndWithoutTheDisk)
{
    box.write("disk/song.mp3");
    TShFileInfo info;
    ASSERT_TRUE(SHGetFileInfo(disk + "/song.mp3", 0, SHGFI_SYSICONINDEX | SHGFI_DISPLAYNAME | SHGFI_ATTRIBUTES, info));
    EXPECT_EQ(info.szDisplayName, "song.mp3");
    EXPECT_EQ(SystemImageList().Key(info.iIcon), "mime:audio/mpeg");
    EXPECT_EQ(info.dwAttributes, SFGAO_FILESYSTEM);
    EXPECT_FALSE(SHGetFileInfo(disk + "/absent.mp3", 0, SHGFI_SYSICONINDEX, info));

    TShFileInfo byName;
    ASSERT_TRUE(SHGetFileInfo(
        disk + "/absent.png", FILE_ATTRIBUTE_NORMAL, SHGFI_USEFILEATTRIBUTES | SHGFI_SYSICONINDEX, byName));
    EXPECT_EQ(SystemImageList().Key(byName.iIcon), "mime:image/png");
    ASSERT_TRUE(SHGetFileInfo(
        disk + "/absent.png", FILE_ATTRIBUTE_DIRECTORY, SHGFI_USEFILEATTRIBUTES | SHGFI_SYSICONINDEX, byName));
    EXPECT_EQ(SystemImageList().Key(byName.iIcon), "folder");

    TShFileInfo list;
    // An empty path succeeds for the icon-index request but fails for a display name.
    EXPECT_TRUE(SHGetFileInfo(QString(), 0, SHGFI_SYSICONINDEX | SHGFI_SMALLICON, list));
    EXPECT_FALSE(SHGetFileInfo(QString(), 0, SHGFI_DISPLAYNAME, list));
}

// A worker thread can look up an index by key, but Icon returns a null icon there; the GUI thread
// gets the real icon for the same index.
TEST_F(FileInfoTest, IconsAreMadeOnlyOnTheGuiThread)
{
    const int folder = SystemImageList().IndexOf("folder");
    QIcon fromWorker;
    int indexFromWorker = -1;
    QThread* worker = QThread::create([&] {
        indexFromWorker = SystemImageList().IndexOf("folder");
        fromWorker = SystemImageList().Icon(folder);
    });
    worker->start();
    worker->wait();
    // The thread is deleted only after wait() has returned.
    delete worker;
    EXPECT_EQ(indexFromWorker, folder);
    EXPECT_TRUE(fromWorker.isNull());
    EXPECT_FALSE(SystemImageList().Icon(folder).isNull());
}

} // namespace

namespace {

// A folder answers its items' icons as the file information service answers their absolute
// lists, whatever the kind of item.
TEST_F(FileInfoTest, FolderGivesItsItemsIconsAsTheFileInformationServiceDoes)
{
    box.mkdir("disk/F");
    box.write("disk/a.jpg");
    ASSERT_TRUE(QFile::link(disk + "/F", disk + "/linkF"));
    const auto desktop = SHGetDesktopFolder();
    const TIdListPtr diskList = Parse(disk);
    const TIdListPtr computerList = SHGetSpecialFolderLocation(CSIDL_DRIVES);
    // The sandbox disk and Computer are both enumerated. For each item, the closed and open
    // indexes from GetIconOf must match SHGetFileInfo on the item's absolute list.
    for (PCItemIdList folderList :
        {static_cast<PCItemIdList>(diskList.get()), static_cast<PCItemIdList>(computerList.get())}) {
        const auto folder = desktop->BindToObject(folderList);
        ASSERT_TRUE(folder);
        const auto items = folder->EnumObjects(SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN);
        ASSERT_TRUE(items);
        int seen = 0;
        while (const TIdListPtr item = items->Next()) {
            const TIdListPtr absolute = ConcatIdLists(folderList, item.get());
            for (const bool open : {false, true}) {
                TShFileInfo info;
                ASSERT_TRUE(SHGetFileInfo(absolute.get(), SHGFI_SYSICONINDEX | (open ? SHGFI_OPENICON : 0), info));
                EXPECT_EQ(folder->GetIconOf(item.get(), open), info.iIcon);
            }
            ++seen;
        }
        // At least two items must be seen in each folder, so an empty enumeration fails the test.
        EXPECT_GE(seen, 2);
    }
    // A null item gives no icon value.
    EXPECT_FALSE(desktop->GetIconOf(nullptr, false).has_value());
}

} // namespace
