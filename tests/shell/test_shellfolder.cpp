/*
 * Exercises the shell namespace over a sandbox directory: file-system folders, the Desktop root,
 * Computer and its volumes, Network and its mounted shares, and Documents. The tests enumerate
 * with each combination of flags and read attribute bits, display names and find data. They check
 * that parsing a path gives a list that leads back to the same path. They also check how binding,
 * parsing and queries fail once an entry has gone, a mount has vanished, or a list was not made by
 * the folder asked.
 */
#include "ShellSandbox.h"
#include "rtl/FileNames.h"

#include "PrintQtValues.h"
#include "shell/ShellFileInfo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace rtl;

namespace {

// Folders, non-folders and hidden names together: every entry an enumeration can give.
constexpr std::uint32_t kAll = SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN;
// What the folder tree and the file list ask for, plus the system bit.
constexpr std::uint32_t kTreeMask = 0xF60B0177u | SFGAO_SYSTEM;

using NameSet = QSet<QString>;

// A folder of every kind of entry the namespace tells apart.
class ShellFolderTest : public ShellSandbox {
protected:
    void SetUp() override
    {
        // The sandbox is set up first, so box and the paths built on it exist before the tree is
        // made.
        ShellSandbox::SetUp();
        // The tree holds A with child B, an empty C, hidden .hidden, a 1025-byte file, a hidden
        // dot file, a JPG that only holds text, links to A and to file.txt, a dangling link and a
        // FIFO.
        tree = box.mkdir("disk/tree");
        box.mkdir("disk/tree/A/B");
        box.mkdir("disk/tree/C");
        box.mkdir("disk/tree/.hidden");
        box.write("disk/tree/file.txt", QByteArray(1025, 'x'));
        box.write("disk/tree/.dotfile", "x");
        box.write("disk/tree/photo.JPG", "not really a photo");
        // Link targets are relative, so they resolve inside tree.
        ASSERT_TRUE(QFile::link("A", tree + "/linkA"));
        ASSERT_TRUE(QFile::link("file.txt", tree + "/linkF"));
        ASSERT_TRUE(QFile::link("missing", tree + "/dangling"));
        // mkfifo takes the encoded byte path. A FIFO is neither file nor folder, and the attribute
        // and find-data tests expect it to be marked as system.
        ASSERT_EQ(::mkfifo(EncodeFileName(tree + "/fifo").constData(), 0600), 0);
        // Binding comes last, once every entry exists.
        folder = Bind(tree);
        ASSERT_TRUE(folder);
    }

    QString tree;
    std::unique_ptr<TShellFolder> folder;
};

TEST_F(ShellFolderTest, EnumerationFlagsChooseFoldersFilesAndHiddenNames)
{
    const struct {
        std::uint32_t flags;
        NameSet names;
    } cases[] = {
        {SHCONTF_FOLDERS, {"A", "C", "linkA"}},
        {SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN, {"A", "C", "linkA", ".hidden"}},
        {SHCONTF_NONFOLDERS, {"file.txt", "photo.JPG", "linkF", "dangling", "fifo"}},
        {SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN,
            {"file.txt", "photo.JPG", "linkF", "dangling", "fifo", ".dotfile"}},
        {kAll, {"A", "C", "linkA", ".hidden", "file.txt", "photo.JPG", "linkF", "dangling", "fifo", ".dotfile"}},
        {SHCONTF_INCLUDEHIDDEN, {}},
    };
    // A leading dot makes a name hidden, so .hidden and .dotfile appear only with INCLUDEHIDDEN.
    // Links sort by their target: linkA counts as a folder, while linkF and dangling, which has no
    // target, count with the FIFO among non-folders. Asking for hidden names alone, with neither
    // kind, gives nothing.
    for (const auto& c : cases)
        EXPECT_EQ(EnumNames(*folder, c.flags), c.names) << std::hex << c.flags;

    // Taking the items as views gives the same items, byte for byte, as taking them as lists;
    // also for a virtual folder's own items.
    const std::unique_ptr<TShellFolder> desktop = SHGetDesktopFolder();
    // Two separate enumerations run side by side over the same source. One gives owned lists, the
    // other fills one reused view.
    for (const TShellFolder* source : {folder.get(), desktop.get()}) {
        const std::unique_ptr<TEnumIdList> lists = source->EnumObjects(kAll);
        const std::unique_ptr<TEnumIdList> views = source->EnumObjects(kAll);
        TShellItemView view;
        int count = 0;
        while (const TIdListPtr list = lists->Next()) {
            ASSERT_TRUE(views->NextView(view));
            EXPECT_EQ(IdListBytes(MakeItemIdList(view).get()), IdListBytes(list.get()));
            ++count;
        }
        // Both enumerations must end together, and each source must yield at least three items.
        EXPECT_FALSE(views->NextView(view));
        EXPECT_GE(count, 3);
    }
}

TEST_F(ShellFolderTest, AttributesTellFoldersLinksHiddenAndSystemItems)
{
    constexpr std::uint32_t fs = SFGAO_FILESYSTEM;
    // dir is what every real directory reports; fs alone is what any other file-system entry
    // reports.
    constexpr std::uint32_t dir = SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_FILESYSANCESTOR;
    const struct {
        const char* name;
        std::uint32_t bits;
    } cases[] = {
        {"A", dir | SFGAO_HASSUBFOLDER},
        {"C", dir},
        {".hidden", dir | SFGAO_HIDDEN},
        {"linkA", dir | SFGAO_LINK}, // A's only sub-folder is B, so the link has one too
        {"file.txt", fs},
        {".dotfile", fs | SFGAO_HIDDEN},
        {"linkF", fs | SFGAO_LINK},
        {"dangling", fs | SFGAO_LINK},
        {"fifo", fs | SFGAO_SYSTEM},
    };
    for (const auto& c : cases) {
        const TIdListPtr item = Item(*folder, c.name);
        ASSERT_TRUE(item) << c.name;
        std::uint32_t expected = c.bits;
        // The has-sub-folder bit is added here for linkA, on top of its table entry.
        if (std::strcmp(c.name, "linkA") == 0)
            expected |= SFGAO_HASSUBFOLDER;
        // The masked query must return exactly these bits and nothing more. The dangling link
        // reports only the link bit on top of fs, with no folder bits.
        EXPECT_EQ(folder->GetAttributesOf(item.get(), kTreeMask), expected) << c.name;
        // Only what was asked for comes back.
        EXPECT_EQ(folder->GetAttributesOf(item.get(), SFGAO_FOLDER), expected & SFGAO_FOLDER) << c.name;
    }
}

TEST_F(ShellFolderTest, HasSubFoldersStopsAtTheFirstFolderAndCountsLinksAndHiddenOnes)
{
    box.mkdir("disk/sub/onlyFiles");
    box.write("disk/sub/onlyFiles/a.txt");
    box.mkdir("disk/sub/onlyHidden/.git");
    box.mkdir("disk/sub/onlyLink");
    ASSERT_TRUE(QFile::link(tree + "/C", box.file("disk/sub/onlyLink/toC")));
    box.mkdir("disk/sub/onlyLinkToFile");
    ASSERT_TRUE(QFile::link(tree + "/file.txt", box.file("disk/sub/onlyLinkToFile/toFile")));
    box.mkdir("disk/sub/gone");
    const std::unique_ptr<TShellFolder> sub = Bind(box.file("disk/sub"));
    ASSERT_TRUE(sub);
    // The item is taken while gone still exists, and then its directory is removed, so the list
    // outlives the entry.
    const TIdListPtr gone = Item(*sub, "gone");
    ASSERT_TRUE(QDir(box.file("disk/sub/gone")).removeRecursively());
    const struct {
        const char* name;
        bool has;
    } cases[] = {{"onlyFiles", false}, {"onlyHidden", true}, {"onlyLink", true}, {"onlyLinkToFile", false}};
    for (const auto& c : cases) {
        const TIdListPtr item = Item(*sub, c.name);
        ASSERT_TRUE(item) << c.name;
        EXPECT_EQ((sub->GetAttributesOf(item.get(), SFGAO_HASSUBFOLDER) & SFGAO_HASSUBFOLDER) != 0, c.has) << c.name;
    }
    // A folder that cannot be read has none.
    EXPECT_EQ(sub->GetAttributesOf(gone.get(), SFGAO_HASSUBFOLDER | SFGAO_FOLDER), SFGAO_FOLDER);
}

TEST_F(ShellFolderTest, DisplayNamesGiveTheNameOrTheFullPath)
{
    const TIdListPtr a = Item(*folder, "A");
    // NORMAL gives the bare name and FORPARSING the full path. Adding INFOLDER gives the name
    // relative to the folder again.
    EXPECT_EQ(folder->GetDisplayNameOf(a.get(), SHGDN_NORMAL), "A");
    EXPECT_EQ(folder->GetDisplayNameOf(a.get(), SHGDN_FORPARSING), tree + "/A");
    EXPECT_EQ(folder->GetDisplayNameOf(a.get(), SHGDN_FORPARSING | SHGDN_INFOLDER), "A");

    // Through the Desktop with the absolute list, as the tree asks for a node's path.
    const TIdListPtr absolute = ConcatIdLists(folder->AbsoluteIdList().get(), a.get());
    const auto desktopFolder = SHGetDesktopFolder();
    EXPECT_EQ(desktopFolder->GetDisplayNameOf(absolute.get(), SHGDN_FORPARSING), tree + "/A");
    EXPECT_EQ(SHGetPathFromIDList(absolute.get()), tree + "/A");
    const TIdListPtr root = SHGetSpecialFolderLocation(CSIDL_DESKTOP);
    // The root's empty list parses to the desktop directory, yet shows as Desktop.
    EXPECT_EQ(desktopFolder->GetDisplayNameOf(root.get(), SHGDN_FORPARSING), desktop);
    EXPECT_EQ(SHGetPathFromIDList(root.get()), desktop);
    EXPECT_EQ(desktopFolder->GetDisplayNameOf(root.get(), SHGDN_NORMAL), "Desktop");

    const TIdListPtr computer = SHGetSpecialFolderLocation(CSIDL_DRIVES);
    EXPECT_EQ(desktopFolder->GetDisplayNameOf(computer.get(), SHGDN_NORMAL), "Computer");
    EXPECT_EQ(desktopFolder->GetDisplayNameOf(computer.get(), SHGDN_FORPARSING), "Computer");
    // Computer has no directory: its parsing name equals its display name, and its path is empty.
    EXPECT_EQ(SHGetPathFromIDList(computer.get()), "");
    const TIdListPtr network = SHGetSpecialFolderLocation(CSIDL_NETWORK);
    EXPECT_EQ(desktopFolder->GetDisplayNameOf(network.get(), SHGDN_NORMAL), "Network");
    EXPECT_EQ(desktopFolder->GetDisplayNameOf(network.get(), SHGDN_FORPARSING), "Network");

    const TIdListPtr documentsList = SHGetSpecialFolderLocation(CSIDL_PERSONAL);
    EXPECT_EQ(desktopFolder->GetDisplayNameOf(documentsList.get(), SHGDN_NORMAL), "Documents");
    // Documents shows a fixed name but parses to the documents directory.
    EXPECT_EQ(desktopFolder->GetDisplayNameOf(documentsList.get(), SHGDN_FORPARSING), documents);

    // An entry's name read straight from its item agrees with the resolved display name, also
    // in refusing items no folder could hold; other items have no entry name.
    EXPECT_EQ(ReadEntryName(a.get()), QStringLiteral("A"));
    for (const QByteArray& data :
        {QByteArray("notes.TXT"), QByteArray(".hidden"), QByteArray(".."), QByteArray("a/b")}) {
        // Each item is built by hand as a File entry whose data is the name bytes, so no directory
        // listing is involved.
        TShellItem entry;
        entry.type = entry.target = TEntryType::File;
        entry.data = data;
        const TIdListPtr item = MakeItemIdList(entry);
        EXPECT_EQ(ReadEntryName(item.get()), folder->GetDisplayNameOf(item.get(), SHGDN_NORMAL)) << data.constData();
    }
    // Virtual items, the empty root list and null carry no entry name.
    EXPECT_EQ(ReadEntryName(computer.get()), std::nullopt);
    EXPECT_EQ(ReadEntryName(root.get()), std::nullopt);
    EXPECT_EQ(ReadEntryName(nullptr), std::nullopt);
}

TEST_F(ShellFolderTest, ComputerHoldsTheLocalVolumesInMountPointOrder)
{
    const auto desktopFolder = SHGetDesktopFolder();
    const TIdListPtr computerList = SHGetSpecialFolderLocation(CSIDL_DRIVES);
    const std::unique_ptr<TShellFolder> computer = desktopFolder->BindToObject(computerList.get());
    ASSERT_TRUE(computer);
    const std::unique_ptr<TEnumIdList> volumes = computer->EnumObjects(SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN);
    ASSERT_TRUE(volumes);
    QStringList paths, names;
    // Volumes come in mount-point order, the root first and then disk. Each is a file-system
    // folder and neither is a share.
    while (const TIdListPtr v = volumes->Next()) {
        paths << computer->GetDisplayNameOf(v.get(), SHGDN_FORPARSING).value_or("?");
        names << computer->GetDisplayNameOf(v.get(), SHGDN_NORMAL).value_or("?");
        EXPECT_EQ(computer->GetAttributesOf(v.get(), SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_SHARE),
            SFGAO_FILESYSTEM | SFGAO_FOLDER);
    }
    EXPECT_EQ(paths, QStringList({"/", disk}));
    EXPECT_EQ(names, QStringList({"File System", "disk"}));
    // Computer holds no non-folders. Its own bits mark a folder with sub-folders that leads to the
    // file system without being part of it.
    EXPECT_EQ(computer->EnumObjects(SHCONTF_NONFOLDERS)->Next(), nullptr);
    EXPECT_EQ(desktopFolder->GetAttributesOf(computerList.get(), kTreeMask),
        SFGAO_FOLDER | SFGAO_FILESYSANCESTOR | SFGAO_HASSUBFOLDER);

    // A drive's folder reached through Computer is the same folder as by its path.
    const TIdListPtr diskItem = Item(*computer, "disk");
    const std::unique_ptr<TShellFolder> diskFolder = computer->BindToObject(diskItem.get());
    ASSERT_TRUE(diskFolder);
    // Binding the volume gives a folder whose path is the mount point and whose only folder is
    // tree.
    EXPECT_EQ(diskFolder->Path(), disk);
    EXPECT_EQ(EnumNames(*diskFolder, SHCONTF_FOLDERS), NameSet({"tree"}));
}

TEST_F(ShellFolderTest, NetworkHoldsTheMountedSharesAndIsAbsentWithoutOne)
{
    box.write("share/remote.txt", "far away");
    const auto desktopFolder = SHGetDesktopFolder();
    TIdListPtr networkList = SHGetSpecialFolderLocation(CSIDL_NETWORK);
    ASSERT_TRUE(networkList);
    const std::unique_ptr<TShellFolder> network = desktopFolder->BindToObject(networkList.get());
    ASSERT_TRUE(network);
    // The share appears under Network by name, parses to its mount path and is marked as a share
    // with sub-folders.
    const TIdListPtr shareItem = Item(*network, "share");
    ASSERT_TRUE(shareItem);
    EXPECT_EQ(network->GetDisplayNameOf(shareItem.get(), SHGDN_FORPARSING), share);
    EXPECT_EQ(network->GetAttributesOf(shareItem.get(), kTreeMask),
        SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_FILESYSANCESTOR | SFGAO_SHARE | SFGAO_HASSUBFOLDER);
    const std::unique_ptr<TShellFolder> shareFolder = network->BindToObject(shareItem.get());
    ASSERT_TRUE(shareFolder);
    EXPECT_EQ(EnumNames(*shareFolder, SHCONTF_NONFOLDERS), NameSet({"remote.txt"}));
    // A path on the share is reached through Network.
    const TIdListPtr remote = desktopFolder->ParseDisplayName(share + "/remote.txt");
    ASSERT_TRUE(remote);
    // The parsed list's first item equals Network's own list, so the path on the share runs
    // through Network rather than Computer.
    EXPECT_TRUE(IdListsEqual(CopyFirstItem(remote.get()).get(), networkList.get()));
    EXPECT_TRUE(EnumNames(*desktopFolder, SHCONTF_FOLDERS).contains("Network"));
    // The mount point seen as a folder of its parent is a share too.
    const std::unique_ptr<TShellFolder> sandboxFolder = Bind(box.path());
    ASSERT_TRUE(sandboxFolder);
    // Only the share's mount point carries the share bit. disk, a local volume, does not.
    EXPECT_EQ(sandboxFolder->GetAttributesOf(Item(*sandboxFolder, "share").get(), SFGAO_SHARE), SFGAO_SHARE);
    EXPECT_EQ(sandboxFolder->GetAttributesOf(Item(*sandboxFolder, "disk").get(), SFGAO_SHARE), 0u);

    // Unmounted: the shell cannot locate the network, and an older list names nothing.
    MountTable(false);
    // With the mount table emptied, Network cannot be located at all.
    EXPECT_EQ(SHGetSpecialFolderLocation(CSIDL_NETWORK), nullptr);
    // Lists taken before the unmount now bind to nothing and report no bits. SHGetFileInfo fails
    // and leaves the attributes at zero, and the Network folder bound earlier can no longer bind
    // its share.
    EXPECT_EQ(desktopFolder->BindToObject(networkList.get()), nullptr);
    EXPECT_EQ(desktopFolder->GetAttributesOf(networkList.get(), kTreeMask), 0u);
    TShFileInfo info;
    EXPECT_FALSE(SHGetFileInfo(networkList.get(), SHGFI_ATTRIBUTES, info));
    EXPECT_EQ(info.dwAttributes, 0u);
    EXPECT_FALSE(EnumNames(*desktopFolder, SHCONTF_FOLDERS).contains("Network"));
    EXPECT_FALSE(network->BindToObject(shareItem.get()));
}

TEST_F(ShellFolderTest, DesktopShowsTheSpecialFoldersAndItsOwnFiles)
{
    box.mkdir("Desktop/Projects");
    box.write("Desktop/note.txt");
    const auto desktopFolder = SHGetDesktopFolder();
    EXPECT_EQ(desktopFolder->Path(), desktop);
    // Documents, Computer and Network appear beside the desktop directory's own sub-folder.
    EXPECT_EQ(EnumNames(*desktopFolder, SHCONTF_FOLDERS), NameSet({"Documents", "Computer", "Network", "Projects"}));
    EXPECT_EQ(EnumNames(*desktopFolder, SHCONTF_NONFOLDERS), NameSet({"note.txt"}));
    // The virtual folders keep their names when parsed, while Documents and Projects give real
    // paths.
    EXPECT_EQ(EnumNames(*desktopFolder, SHCONTF_FOLDERS, SHGDN_FORPARSING),
        NameSet({documents, "Computer", "Network", desktop + "/Projects"}));
    // The root's own (empty) list binds to the Desktop itself.
    const TIdListPtr root = SHGetSpecialFolderLocation(CSIDL_DESKTOP);
    ASSERT_TRUE(root);
    // The root list is a bare 2-byte terminator, and binding it gives the Desktop again, with the
    // same files.
    EXPECT_EQ(IdListSize(root.get()), 2);
    const std::unique_ptr<TShellFolder> again = desktopFolder->BindToObject(root.get());
    ASSERT_TRUE(again);
    EXPECT_EQ(EnumNames(*again, SHCONTF_NONFOLDERS), NameSet({"note.txt"}));
    const TIdListPtr directory = SHGetSpecialFolderLocation(CSIDL_DESKTOPDIRECTORY);
    // CSIDL_DESKTOPDIRECTORY resolves to the directory behind the Desktop.
    EXPECT_EQ(SHGetPathFromIDList(directory.get()), desktop);
}

TEST_F(ShellFolderTest, AbsentDocumentsAndDesktopFolders)
{
    box.write("Documents/letter.txt");
    const TIdListPtr documentsList = SHGetSpecialFolderLocation(CSIDL_PERSONAL);
    ASSERT_TRUE(documentsList);
    const auto desktopFolder = SHGetDesktopFolder();
    const std::unique_ptr<TShellFolder> documentsFolder = desktopFolder->BindToObject(documentsList.get());
    ASSERT_TRUE(documentsFolder);
    EXPECT_EQ(EnumNames(*documentsFolder, SHCONTF_NONFOLDERS), NameSet({"letter.txt"}));
    // Documents is a real file-system folder, unlike Computer, and it has no sub-folders here.
    EXPECT_EQ(desktopFolder->GetAttributesOf(documentsList.get(), kTreeMask),
        SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_FILESYSANCESTOR);

    ASSERT_TRUE(QDir(documents).removeRecursively());
    // Once its directory is removed, Documents cannot be located, an older list binds to nothing,
    // and the Desktop stops listing it.
    EXPECT_EQ(SHGetSpecialFolderLocation(CSIDL_PERSONAL), nullptr);
    EXPECT_EQ(desktopFolder->BindToObject(documentsList.get()), nullptr);
    EXPECT_FALSE(EnumNames(*desktopFolder, SHCONTF_FOLDERS).contains("Documents"));

    // A desktop without its folder is still the root, with the virtual folders only.
    SetSpecialFolderFixture(CSIDL_DESKTOP, box.file("no-desktop"));
    const auto bare = SHGetDesktopFolder();
    EXPECT_EQ(EnumNames(*bare, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS), NameSet({"Computer", "Network"}));
    // The root keeps the folder bit but loses the file-system bit, since it has no directory.
    EXPECT_EQ(bare->GetAttributesOf(SHGetSpecialFolderLocation(CSIDL_DESKTOP).get(), SFGAO_FILESYSTEM | SFGAO_FOLDER),
        SFGAO_FOLDER);
}

TEST_F(ShellFolderTest, BindingNeedsAFolderThatStillExists)
{
    // Files, FIFOs and dangling links bind to nothing.
    EXPECT_EQ(folder->BindToObject(Item(*folder, "file.txt").get()), nullptr);
    EXPECT_EQ(folder->BindToObject(Item(*folder, "fifo").get()), nullptr);
    EXPECT_EQ(folder->BindToObject(Item(*folder, "dangling").get()), nullptr);
    const std::unique_ptr<TShellFolder> linked = folder->BindToObject(Item(*folder, "linkA").get());
    ASSERT_TRUE(linked);
    EXPECT_EQ(EnumNames(*linked, SHCONTF_FOLDERS), NameSet({"B"}));
    // A link to a folder binds, shows the target's contents and keeps the link's own path.
    EXPECT_EQ(linked->Path(), tree + "/linkA");

    const TIdListPtr c = Item(*folder, "C");
    ASSERT_TRUE(QDir(tree + "/C").removeRecursively());
    // A list taken before its directory was removed binds to nothing.
    EXPECT_EQ(folder->BindToObject(c.get()), nullptr);

    // Lists that are not ours, or that name an entry inside a file, name nothing.
    const TIdListPtr foreign = IdListFromBytes(QByteArray("\x04\x00"
                                                          "AB"
                                                          "\x00\x00",
        6));
    // The hand-made item fails every query: it binds to no folder, has no bits and has no name.
    EXPECT_EQ(folder->BindToObject(foreign.get()), nullptr);
    EXPECT_EQ(folder->GetAttributesOf(foreign.get(), kTreeMask), 0u);
    EXPECT_FALSE(folder->GetDisplayNameOf(foreign.get(), SHGDN_NORMAL));
    const TIdListPtr inFile = ConcatIdLists(Item(*folder, "file.txt").get(), Item(*folder, "A").get());
    EXPECT_FALSE(folder->GetDisplayNameOf(inFile.get(), SHGDN_FORPARSING));
    // A volume item belongs under Computer or Network only.
    const TIdListPtr computer = SHGetSpecialFolderLocation(CSIDL_DRIVES);
    const auto desktopFolder = SHGetDesktopFolder();
    const std::unique_ptr<TShellFolder> computerFolder = desktopFolder->BindToObject(computer.get());
    const TIdListPtr volume = computerFolder->EnumObjects(SHCONTF_FOLDERS)->Next();
    // The first volume from Computer is refused when it is bound directly under the Desktop.
    EXPECT_EQ(desktopFolder->BindToObject(volume.get()), nullptr);
}

TEST_F(ShellFolderTest, ParsingPathsGivesListsThatLeadBack)
{
    const auto desktopFolder = SHGetDesktopFolder();
    // Each absolute path gives a list whose path and parsing name return the same string. This
    // includes one through a link, the volume root and the file-system root. The link stays in the
    // path; it is not replaced by its target.
    for (const QString& path : {tree + "/A/B", tree + "/linkA/B", tree + "/file.txt", disk, QStringLiteral("/")}) {
        const TIdListPtr list = desktopFolder->ParseDisplayName(path);
        ASSERT_TRUE(list) << path.toStdString();
        EXPECT_EQ(SHGetPathFromIDList(list.get()), path);
        EXPECT_EQ(desktopFolder->GetDisplayNameOf(list.get(), SHGDN_FORPARSING), path);
    }
    // The volume "disk" holds the tree: Computer, disk, tree, A, B.
    EXPECT_EQ(IdListItemCount(desktopFolder->ParseDisplayName(tree + "/A/B").get()), 5);
    // A missing entry or a relative path gives null from the Desktop.
    EXPECT_EQ(desktopFolder->ParseDisplayName(tree + "/nothing"), nullptr);
    EXPECT_EQ(desktopFolder->ParseDisplayName("relative/path"), nullptr);

    // A folder parses relative paths into lists relative to itself, two items for A/B.
    const TIdListPtr relative = folder->ParseDisplayName("A/B");
    ASSERT_TRUE(relative);
    EXPECT_EQ(IdListItemCount(relative.get()), 2);
    EXPECT_EQ(folder->GetDisplayNameOf(relative.get(), SHGDN_FORPARSING), tree + "/A/B");
    // A folder refuses paths that climb out or lie elsewhere, yet accepts an absolute path inside
    // itself.
    EXPECT_EQ(folder->ParseDisplayName("../disk"), nullptr);
    EXPECT_EQ(folder->ParseDisplayName(disk + "/elsewhere"), nullptr);
    EXPECT_TRUE(folder->ParseDisplayName(tree + "/A"));
}

TEST_F(ShellFolderTest, FindDataGivesSizeTimeAndAttributes)
{
    const QDateTime stamp(QDate(2021, 6, 15), QTime(13, 45, 30));
    // utime sets both access and write time to this local stamp in whole seconds, so the stamp
    // comes back unchanged.
    const utimbuf times {stamp.toSecsSinceEpoch(), stamp.toSecsSinceEpoch()};
    ASSERT_EQ(::utime(EncodeFileName(tree + "/file.txt").constData(), &times), 0);

    const std::optional<TFindData> file = folder->GetFindData(Item(*folder, "file.txt").get());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size, 1025);
    EXPECT_EQ(file->lastWriteTime, stamp);
    // A plain file has only the normal attribute.
    EXPECT_EQ(file->attributes, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(file->fileName, "file.txt");

    const std::optional<TFindData> dir = folder->GetFindData(Item(*folder, "A").get());
    ASSERT_TRUE(dir);
    EXPECT_EQ(dir->size, 0); // not the folder's 4096 bytes
    EXPECT_EQ(dir->attributes, FILE_ATTRIBUTE_DIRECTORY);

    const std::optional<TFindData> link = folder->GetFindData(Item(*folder, "linkF").get());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->size, 1025); // what it points at
    EXPECT_EQ(link->lastWriteTime, stamp);
    const std::optional<TFindData> dangling = folder->GetFindData(Item(*folder, "dangling").get());
    ASSERT_TRUE(dangling);
    EXPECT_EQ(dangling->size, 7); // the link itself: "missing"
    // Hidden and system follow the same rules as the attribute bits: a leading dot, and an entry
    // that is neither file nor folder.
    EXPECT_EQ(folder->GetFindData(Item(*folder, ".dotfile").get())->attributes, FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(folder->GetFindData(Item(*folder, "fifo").get())->attributes, FILE_ATTRIBUTE_SYSTEM);

    const TIdListPtr gone = Item(*folder, "photo.JPG");
    ASSERT_TRUE(QFile::remove(tree + "/photo.JPG"));
    // Once the file is removed after its item was taken, find data is empty. Virtual Computer has
    // none either.
    EXPECT_FALSE(folder->GetFindData(gone.get()));
    EXPECT_FALSE(SHGetDesktopFolder()->GetFindData(SHGetSpecialFolderLocation(CSIDL_DRIVES).get()));
}

TEST_F(ShellFolderTest, NamesThatAreNotUtf8StillReachTheirFile)
{
    const QByteArray raw = EncodeFileName(tree) + "/caf\xe9.txt"; // Latin-1, not UTF-8
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "abc", 3), 3);
    ::close(fd);
    const std::unique_ptr<TEnumIdList> items = folder->EnumObjects(SHCONTF_NONFOLDERS);
    bool found = false;
    // Every listed file must be found again from its item and show the same name both ways. No
    // other non-hidden entry in tree is 3 bytes, so that size picks out the new file.
    while (const TIdListPtr item = items->Next()) {
        const std::optional<TFindData> data = folder->GetFindData(item.get());
        ASSERT_TRUE(data) << folder->GetDisplayNameOf(item.get(), SHGDN_NORMAL)->toStdString();
        EXPECT_EQ(ReadEntryName(item.get()), folder->GetDisplayNameOf(item.get(), SHGDN_NORMAL));
        if (data->size == 3)
            found = true;
    }
    EXPECT_TRUE(found);
    ::unlink(raw.constData()); // the sandbox's clean-up cannot spell this name
}

TEST_F(ShellFolderTest, PseudoFileSystemMountPointsAndWhatLiesInThemAreSystem)
{
    box.mkdir("disk/tree/kernel/inner");
    // The added mount line puts a sysfs file system on tree/kernel, with the path escaped as in
    // the mount table.
    MountTable(true, "50 27 0:91 / " + MountEscaped(tree + "/kernel") + " rw - sysfs sysfs rw\n");
    folder = Bind(tree); // a folder knows the mounts inside it as they were when it was bound
    ASSERT_TRUE(folder);
    const TIdListPtr kernel = Item(*folder, "kernel");
    ASSERT_TRUE(kernel);
    // The mount point and a folder inside it are system, while an ordinary sibling is not.
    EXPECT_EQ(folder->GetAttributesOf(kernel.get(), SFGAO_SYSTEM | SFGAO_FOLDER), SFGAO_SYSTEM | SFGAO_FOLDER);
    EXPECT_EQ(folder->GetAttributesOf(Item(*folder, "A").get(), SFGAO_SYSTEM), 0u);
    const std::unique_ptr<TShellFolder> inside = folder->BindToObject(kernel.get());
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->GetAttributesOf(Item(*inside, "inner").get(), SFGAO_SYSTEM), SFGAO_SYSTEM);
}

TEST_F(ShellFolderTest, FolderThatCannotBeReadEnumeratesNothing)
{
    const TIdListPtr c = Item(*folder, "C");
    const std::unique_ptr<TShellFolder> cFolder = folder->BindToObject(c.get());
    ASSERT_TRUE(cFolder);
    ASSERT_TRUE(QDir(tree + "/C").removeRecursively());
    // A bound folder whose directory is removed gives no enumerator at all, not an empty one.
    EXPECT_EQ(cFolder->EnumObjects(kAll), nullptr);
}

} // namespace
