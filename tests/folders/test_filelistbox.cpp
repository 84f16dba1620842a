#include "folders/DirectoryListBox.h"
#include "folders/FileListBox.h"
#include "folders/FolderListing.h"
#include "rtl/FileNames.h"
#include "rtl/FolderNames.h"
#include "rtl/SysUtils.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "FileAccessGuard.h"
#include "PrintQtValues.h"
#include "Sandbox.h"

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <tuple>

using namespace rtl;

namespace {

// A folder with ordinary files and everything the list must leave out.
class FileListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"b.jpg", "A.JPG", "c.jpeg", "d.txt", ".hidden.jpg", "X.jpg", "x.jpg"})
            box.write(name, "data");
        box.mkdir("folder.jpg");
        ASSERT_EQ(::mkfifo(EncodeFileName(box.file("fifo.jpg")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(box.file("b.jpg"), box.file("link.jpg")));
        ASSERT_TRUE(QFile::link(box.file("missing.jpg"), box.file("dangling.jpg")));
        ASSERT_TRUE(QFile::link(box.file("folder.jpg"), box.file("folderlink.jpg")));
        makeSocket(box.file("socket.jpg"));
    }

    static void makeSocket(const QString& path)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        const QByteArray native = EncodeFileName(path);
        ASSERT_LT(native.size(), static_cast<qsizetype>(sizeof addr.sun_path));
        std::memcpy(addr.sun_path, native.constData(), native.size());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
    }

    // A list on the sandbox that counts its change events.
    void open(TFileListBox& list, const QString& mask)
    {
        list.SetMask(mask);
        list.SetDirectory(box.path());
        list.SetOnChange([this, &list](QObject* sender) {
            EXPECT_EQ(sender, &list);
            ++changes;
        });
    }

    Sandbox box;
    int changes = 0;
};

TEST_F(FileListFixture, ListsOrdinaryMatchingFilesSortedIgnoringCase)
{
    TFileListBox list;
    open(list, "*.jpg;*.jpeg");
    // Not listed: the hidden file, the folder and the link to it, the FIFO, the socket and the
    // dangling link; the link to a regular file is an ordinary file.
    EXPECT_EQ(list.Items(), QStringList({"A.JPG", "b.jpg", "c.jpeg", "link.jpg", "X.jpg", "x.jpg"}));
    EXPECT_EQ(list.model()->rowCount(), list.Count());
    EXPECT_EQ(list.model()->index(0, 0).data().toString(), "A.JPG");
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.FileName(), "");
    EXPECT_EQ(list.Directory(), box.path());

    list.SetMask("*.*");
    EXPECT_EQ(list.Items(), QStringList({"A.JPG", "b.jpg", "c.jpeg", "d.txt", "link.jpg", "X.jpg", "x.jpg"}));
    list.SetMask("");
    EXPECT_EQ(list.Mask(), "*.*");
    list.SetMask("?.TXT");
    EXPECT_EQ(list.Items(), QStringList({"d.txt"}));
    EXPECT_EQ(TFileListBox::ReadFileNames(box.path(), TFileMask("*.jpeg")), QStringList({"c.jpeg"}));
}

TEST_F(FileListFixture, RaisesChangeAfterEveryReReadAndSelectionChange)
{
    TFileListBox list;
    open(list, "*.jpg");

    list.SetMask("*.jpg"); // the same mask: no re-read
    EXPECT_EQ(changes, 0);
    list.SetMask("*.jpeg");
    EXPECT_EQ(changes, 1);
    list.SetMask("*.jpg");
    list.Update();
    list.SetDirectory(box.path()); // a folder setting always re-reads
    EXPECT_EQ(changes, 4);

    changes = 0;
    list.SetItemIndex(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(list.FileName(), box.path() + "/b.jpg");
    list.SetItemIndex(1);
    EXPECT_EQ(changes, 1);
    list.SetItemIndex(-1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_THROW(list.SetItemIndex(list.Count()), EListError);
    EXPECT_EQ(changes, 2);
}

TEST_F(FileListFixture, UserSelectionAndDoubleClickRaiseTheirEvents)
{
    TFileListBox list;
    open(list, "*.jpg");
    int doubleClicks = 0;
    int indexAtDoubleClick = -2;
    list.SetOnDblClick([&](QObject* sender) {
        EXPECT_EQ(sender, &list);
        ++doubleClicks;
        indexAtDoubleClick = list.ItemIndex();
    });
    list.resize(200, 300);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(changes, 0) << "focus alone selects nothing";
    EXPECT_EQ(list.ItemIndex(), -1);

    const QPoint second = list.visualRect(list.model()->index(2, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.ItemIndex(), 2);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(indexAtDoubleClick, 2);
    EXPECT_EQ(changes, 1) << "the line was selected already";

    // The empty space below the lines is no line.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, list.viewport()->height() - 3));
    EXPECT_EQ(doubleClicks, 1);

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list.ItemIndex(), 3);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(doubleClicks, 2);
    EXPECT_EQ(indexAtDoubleClick, 3);
}

TEST_F(FileListFixture, UpdateKeepsTheSelectedNameWhereItStillExists)
{
    TFileListBox list;
    open(list, "*.jpg");
    list.SetItemIndex(1); // b.jpg
    box.write("a0.jpg", "new");
    list.Update();
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(list.FileName(), box.path() + "/b.jpg");

    ASSERT_TRUE(QFile::remove(box.file("b.jpg")));
    changes = 0;
    list.Update();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.ItemIndex(), -1);

    list.SetItemIndex(0);
    list.SetMask("*.jpeg"); // another mask or folder starts without a selection
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(FileListBox, VanishedOrMissingFolderGivesAnEmptyList)
{
    Sandbox box;
    box.write("gone/a.jpg");
    TFileListBox list;
    int changes = 0;
    list.SetDirectory(box.file("gone"));
    list.SetItemIndex(0);
    list.SetOnChange([&](QObject*) { ++changes; });
    ASSERT_TRUE(QDir(box.file("gone")).removeRecursively());
    list.Update();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.model()->rowCount(), 0);
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.FileName(), "");
    EXPECT_EQ(changes, 1);

    list.SetDirectory(box.file("never/was"));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Directory(), box.file("never/was"));
    list.SetDirectory(box.file("gone/a.jpg")); // not a folder
    EXPECT_EQ(list.Count(), 0);
}

TEST(FileListBox, StartsOnTheCurrentFolderAndTakesRelativeFolders)
{
    CurrentDirGuard guard;
    Sandbox box;
    box.write("sub/one.jpg");
    box.write("top.jpg");
    ASSERT_TRUE(QDir::setCurrent(box.path()));
    TFileListBox list;
    EXPECT_EQ(list.Directory(), QDir::currentPath());
    EXPECT_EQ(list.Items(), QStringList({"top.jpg"}));
    EXPECT_EQ(list.Mask(), "*.*");
    list.SetDirectory("sub/");
    EXPECT_EQ(list.Directory(), QDir::currentPath() + "/sub");
    EXPECT_EQ(list.Items(), QStringList({"one.jpg"}));
    EXPECT_FALSE(list.objectName().isEmpty());
    EXPECT_FALSE(list.accessibleName().isEmpty());
}

TEST(FileListBox, UnreadableFolderGivesAnEmptyList)
{
    Sandbox box;
    const QString locked = box.mkdir("locked");
    box.write("locked/a.jpg");
    ASSERT_EQ(::chmod(EncodeFileName(locked).constData(), 0300), 0);
    {
        FileAccessGuard noOverride;
        if (DIR* d = ::opendir(EncodeFileName(locked).constData())) {
            ::closedir(d);
            ::chmod(EncodeFileName(locked).constData(), 0700);
            GTEST_SKIP() << "this user reads folders whatever their mode";
        }
        TFileListBox list;
        list.SetDirectory(locked);
        EXPECT_EQ(list.Count(), 0);
    }
    ::chmod(EncodeFileName(locked).constData(), 0700);
}

// The lines are rows of a model now, not list-widget items: a screen reader must hear them as it
// heard the items, names shown as they read (bytes beyond UTF-8 as U+FFFD) included.
TEST(FileListBox, AScreenReaderHearsTheLinesAsListItems)
{
    Sandbox box;
    for (const char* name : {"b.jpg", "A.jpg", "caf\xe9.jpg"})
        box.write(DecodeFileName(name), "data");
    TFileListBox list;
    list.SetDirectory(box.path());
    QListWidget items;
    for (const QString& name : list.Items())
        items.addItem(DisplayFileName(name));
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*> {&list, &items}) {
        view->resize(200, 100);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    list.SetItemIndex(1);
    items.setCurrentRow(1);
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&list);
    QAccessibleInterface* expected = QAccessible::queryAccessibleInterface(&items);
    ASSERT_TRUE(heard && expected);
    EXPECT_EQ(heard->role(), expected->role());
    ASSERT_EQ(heard->childCount(), expected->childCount());
    for (int i = 0; i < heard->childCount(); ++i) {
        QAccessibleInterface* line = heard->child(i);
        QAccessibleInterface* item = expected->child(i);
        ASSERT_TRUE(line && item);
        EXPECT_EQ(line->role(), item->role()) << i;
        EXPECT_EQ(line->text(QAccessible::Name), item->text(QAccessible::Name)) << i;
        const QAccessible::State a = line->state();
        const QAccessible::State b = item->state();
        EXPECT_EQ(std::tuple(a.selectable, a.selected, a.focusable, a.focused, a.checkable, a.checked, a.invisible),
            std::tuple(b.selectable, b.selected, b.focusable, b.focused, b.checkable, b.checked, b.invisible))
            << i;
    }
    EXPECT_TRUE(heard->child(2)->text(QAccessible::Name).contains(QChar::ReplacementCharacter));
}

// The tails kept for the type masks follow the names into their sorted order: the folder's
// own order (by hash) is another one.
TEST(FolderListing, TypeMasksFilterTheSortedNamesByTheirOwnEnds)
{
    Sandbox box;
    const char* ends[] = {".jpg", ".JPEG", ".txt", ".bmp", ".Jpg.txt", ""};
    for (int i = 0; i < 300; ++i)
        box.write(QString::number((i * 7919) % 1000) + QString::fromLatin1(ends[i % 6]), "x");
    const TFolderListing listing = ReadFolderListing(box.path(), true);
    ASSERT_EQ(listing.Files.size(), 300);
    for (const char* text : {"*.jpg;*.jpeg", "*.txt", "*.bmp;*.jpg", "*.jpg.txt"}) {
        const TFileMask mask(QString::fromLatin1(text));
        QStringList expected;
        for (const QString& name : listing.Files)
            if (mask.Matches(name))
                expected << name;
        EXPECT_EQ(MatchingFiles(listing, mask), expected) << text;
    }
}

// A window's set-up sets the folder, then the mask, and the folder list reads the same folder:
// all in one turn of events, they share one read. A later turn, or Update, reads again.
TEST(FolderListing, OneReadATurnOfEventsAndAgainOnUpdate)
{
    Sandbox box;
    box.write("a.jpg");
    box.mkdir("sub");
    QCoreApplication::processEvents(); // a turn of its own
    TFileListBox list;
    list.SetDirectory(box.path());
    ASSERT_EQ(list.Items(), QStringList({"a.jpg"}));

    box.write("b.jpg");
    box.mkdir("sub2");
    list.SetMask("*.jpg");
    EXPECT_EQ(list.Items(), QStringList({"a.jpg"})) << "the turn's listing";
    EXPECT_EQ(TFileListBox::ReadFileNames(box.path(), TFileMask("*.*")), QStringList({"a.jpg"}));
    EXPECT_EQ(TDirectoryListBox::ReadSubFolders(box.path()), QStringList({"sub"}));

    list.Update();
    EXPECT_EQ(list.Items(), QStringList({"a.jpg", "b.jpg"})) << "Update reads again";
    EXPECT_EQ(TDirectoryListBox::ReadSubFolders(box.path()), QStringList({"sub", "sub2"}))
        << "and what it read is the turn's listing now";

    box.write("c.jpg");
    QCoreApplication::processEvents();
    list.SetMask("*.*");
    EXPECT_EQ(list.Items(), QStringList({"a.jpg", "b.jpg", "c.jpg"})) << "a new turn reads again";
    EXPECT_EQ(ReadFolderListing(box.path()).Files, list.Items());
}

// A folder of thousands of names is read in several reads of the system: every read counts,
// and what the small folder's rules leave out stays out however the reads fall. Names that
// differ only in case or past their first 16 letters, and ends of every kind, keep their order
// and their tails.
TEST(FolderListing, AFolderReadInManyReadsListsEveryNameInOrder)
{
    Sandbox box;
    QStringList files;
    const char* ends[] = {".jpg", ".JPEG", ".txt", ""};
    for (int i = 0; i < 4000; ++i) {
        const QString stem = QString::number((i * 7919) % 4000);
        files << (i % 3 == 0 ? QStringLiteral("A long common beginning ") : QStringLiteral("pic")) + stem
                + QString::fromLatin1(ends[i % 4]);
    }
    files << QStringLiteral("Case.jpg") << QStringLiteral("case.jpg") << QStringLiteral("\u00e9t\u00e9.jpg");
    for (const QString& name : std::as_const(files))
        box.write(name, "x");
    QStringList folders;
    for (int i = 0; i < 300; ++i)
        folders << box.mkdir(QStringLiteral("sub") + QString::number(i)).section(u'/', -1);
    box.write(".hidden.jpg", "x");
    ASSERT_TRUE(QFile::link(box.file(files.first()), box.file("zlink.jpg")));
    ASSERT_TRUE(QFile::link(box.file("missing.jpg"), box.file("dangling.jpg")));
    ASSERT_EQ(::mkfifo(EncodeFileName(box.file("fifo.jpg")).constData(), 0600), 0);
    files << QStringLiteral("zlink.jpg");
    SortNamesIgnoringCase(files);
    SortNamesIgnoringCase(folders);

    const TFolderListing listing = ReadFolderListing(box.path(), true);
    EXPECT_EQ(listing.Files, files);
    EXPECT_EQ(listing.Folders, folders);
    for (const char* text : {"*.jpg;*.jpeg", "*.txt"}) {
        const TFileMask mask(QString::fromLatin1(text));
        QStringList expected;
        for (const QString& name : std::as_const(files))
            if (mask.Matches(name))
                expected << name;
        EXPECT_EQ(MatchingFiles(listing, mask), expected) << text;
    }
}

// A program begins reading its folder before its window exists. A small folder is read at
// once and shared as the turn's listing; a large one is read on a thread, and the next request
// for it takes that read. A request for another folder gets its own folder's listing.
TEST(FolderListing, AReadAheadIsTheNextRequestsListing)
{
    Sandbox small;
    small.write("a.jpg");
    QCoreApplication::processEvents(); // a turn of its own
    EXPECT_TRUE(ReadFolderListingAhead(small.path()));
    small.write("b.jpg");
    EXPECT_EQ(ReadFolderListing(small.path()).Files, QStringList({"a.jpg"})) << "this turn's listing";
    QCoreApplication::processEvents();
    EXPECT_EQ(ReadFolderListing(small.path()).Files, QStringList({"a.jpg", "b.jpg"})) << "a new turn reads again";

    Sandbox large;
    QStringList names;
    for (int i = 0; i < 3000; ++i)
        names << large.write(QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'))).section(u'/', -1);
    EXPECT_FALSE(ReadFolderListingAhead(large.path())) << "read on a thread";
    EXPECT_EQ(ReadFolderListing(large.path()).Files, names);

    QCoreApplication::processEvents();
    EXPECT_FALSE(ReadFolderListingAhead(large.path()));
    EXPECT_EQ(ReadFolderListing(small.path()).Files, QStringList({"a.jpg", "b.jpg"})) << "another folder";
    EXPECT_EQ(ReadFolderListing(large.path()).Files, names);
    EXPECT_EQ(ReadFolderListing(large.path(), true).Files, names);
}

} // namespace
