/*
 * Tests TFileSearch's depth-first walk against a sandbox tree that holds a hidden file, a hidden
 * folder, a link from sub1 back to root, a link to a file and a FIFO. The walk helper records
 * every OnEntry and OnFolderDone call as an Event, in call order. It chains any OnFolderDone the
 * test has set, so the test's stop rule still decides whether the walk goes on. The tests then
 * check each entry's flags, the walk order, stopping, the EnterFolder filter, unreadable folders,
 * pseudo file systems (through a mount-table fixture) and a missing start folder.
 */
#include "folders/FileSearch.h"
#include "rtl/FileNames.h"
#include "shell/Volumes.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "FileAccessGuard.h"
#include "PrintQtValues.h"
#include "Sandbox.h"

#include <dirent.h>
#include <sys/stat.h>

#include <map>
#include <set>

using namespace rtl;

namespace {

// What a walk reported, in order: an entry ("E") or the end of a folder's entries ("D").
struct Event {
    char kind;
    QString folder;
    // Default-constructed for a 'D' event.
    TWalkEntry entry;
};

std::vector<Event> walk(TFileSearch& search, const QString& start, bool* finished = nullptr)
{
    std::vector<Event> events;
    search.OnEntry = [&](const QString& folder, const TWalkEntry& e) { events.push_back({'E', folder, e}); };
    // The test's own callback is kept so the wrapper can forward to it; with none, the wrapper
    // returns true and the walk goes on.
    auto done = search.OnFolderDone;
    search.OnFolderDone = [&, done](const QString& folder) {
        events.push_back({'D', folder, {}});
        return done ? done(folder) : true;
    };
    // Walk returns false when some OnFolderDone returned false, and true when it ran to its end.
    const bool result = search.Walk(start);
    if (finished)
        *finished = result;
    // Putting the test's callback back means the next call wraps that callback again instead of
    // wrapping this wrapper.
    search.OnFolderDone = done;
    return events;
}

// Lists the folders in the order their ends were reported.
std::vector<QString> foldersDone(const std::vector<Event>& events)
{
    std::vector<QString> out;
    for (const Event& e : events)
        if (e.kind == 'D')
            out.push_back(e.folder);
    return out;
}

class FileSearchFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash is there because the walk reports folders with one, so "root/" and
        // "root/sub1/" are the keys that match events.
        root = box.mkdir("root") + "/";
        for (const char* f : {"root/a.jpg", "root/.hidden.jpg", "root/sub1/x.jpg", "root/sub1/deeper/y.jpg",
                 "root/sub2/z.jpg", "root/.hiddendir/w.jpg"})
            box.write(f);
        // A walk that followed this link would go round root forever.
        ASSERT_TRUE(QFile::link(box.file("root"), box.file("root/sub1/loop"))); // back to an ancestor
        ASSERT_TRUE(QFile::link(box.file("root/a.jpg"), box.file("root/alink.jpg")));
        // A FIFO is neither a file nor a folder; it is reported as a system entry.
        ASSERT_EQ(::mkfifo(EncodeFileName(box.file("root/fifo")).constData(), 0600), 0);
    }

    // Entries are keyed by name, so a repeated name keeps only the last one reported.
    std::map<QString, TWalkEntry> entriesOf(const std::vector<Event>& events, const QString& folder)
    {
        std::map<QString, TWalkEntry> out;
        for (const Event& e : events)
            if (e.kind == 'E' && e.folder == folder)
                out[e.entry.Name] = e.entry;
        return out;
    }

    Sandbox box;
    QString root;
};

TEST_F(FileSearchFixture, ReportsEveryEntryWithItsKind)
{
    TFileSearch search;
    const std::vector<Event> events = walk(search, box.file("root"));
    // Hidden entries are still reported; only hidden folders are left unentered.
    const auto top = entriesOf(events, root);
    std::set<QString> names;
    for (const auto& [name, e] : top)
        names.insert(name);
    EXPECT_EQ(names, (std::set<QString> {"a.jpg", ".hidden.jpg", "sub1", "sub2", ".hiddendir", "alink.jpg", "fifo"}));

    // For example, a.jpg gives "-R---": not a folder, a regular file, not hidden, not system, not
    // a link.
    auto flags = [&](const QString& name) {
        const TWalkEntry& e = top.at(name);
        return std::string {e.IsFolder ? 'F' : '-', e.IsFile ? 'R' : '-', e.IsHidden ? 'H' : '-',
            e.IsSystem ? 'S' : '-', e.IsSymlink ? 'L' : '-'};
    };
    EXPECT_EQ(flags("a.jpg"), "-R---");
    EXPECT_EQ(flags(".hidden.jpg"), "-RH--");
    EXPECT_EQ(flags("sub1"), "F----");
    EXPECT_EQ(flags(".hiddendir"), "F-H--");
    EXPECT_EQ(flags("alink.jpg"), "-R--L");
    EXPECT_EQ(flags("fifo"), "---S-");
    // The loop link is reported as a linked folder, but it is never entered.
    EXPECT_EQ(entriesOf(events, root + "sub1/").at("loop").IsFolder, true);
    EXPECT_EQ(entriesOf(events, root + "sub1/").at("loop").IsSymlink, true);
}

TEST_F(FileSearchFixture, WalksDepthFirstWithoutHiddenFoldersOrLinks)
{
    TFileSearch search;
    bool finished = false;
    // The start is given with a slash here and without one in other tests; both report root the
    // same way.
    const std::vector<Event> events = walk(search, box.file("root/"), &finished);
    EXPECT_TRUE(finished);

    // The link back to root is not followed and the hidden folder is not entered.
    const std::vector<QString> done = foldersDone(events);
    EXPECT_EQ(std::set<QString>(done.begin(), done.end()),
        (std::set<QString> {root, root + "sub1/", root + "sub1/deeper/", root + "sub2/"}));
    // Four ends for four distinct folders means no folder was walked twice.
    EXPECT_EQ(done.size(), 4u);
    EXPECT_EQ(done.front(), root);

    // Depth first: each folder's descendants follow it as one block.
    for (size_t i = 0; i < done.size(); ++i) {
        size_t j = i + 1;
        while (j < done.size() && done[j].startsWith(done[i]))
            ++j;
        for (size_t k = j; k < done.size(); ++k)
            EXPECT_FALSE(done[k].startsWith(done[i]))
                << done[k].toStdString() << " after leaving " << done[i].toStdString();
    }
    // A folder's entries all come before its end, and its end before anything of another folder.
    QString current;
    // current holds the folder whose block is open; its 'D' event closes it.
    for (const Event& e : events) {
        if (current.isEmpty())
            current = e.folder;
        EXPECT_EQ(e.folder, current);
        if (e.kind == 'D')
            current.clear();
    }
}

TEST_F(FileSearchFixture, StopsWhenAskedAndEntersWhatTheFilterChooses)
{
    TFileSearch search;
    // A folder's end is reported before its sub-folders are walked, so false at root stops before
    // any sub-folder is entered.
    search.OnFolderDone = [](const QString&) { return false; };
    bool finished = true;
    std::vector<Event> events = walk(search, box.file("root"), &finished);
    EXPECT_FALSE(finished);
    EXPECT_EQ(foldersDone(events), std::vector<QString> {root});

    // Stopping in a sub-folder stops the whole walk.
    search.OnFolderDone = [&](const QString& folder) { return folder != root + "sub1/"; };
    events = walk(search, box.file("root"), &finished);
    EXPECT_FALSE(finished);
    for (const QString& f : foldersDone(events))
        EXPECT_FALSE(f.startsWith(root + "sub1/deeper")) << f.toStdString();

    search.OnFolderDone = nullptr;
    // With a filter set, the hidden folder is entered because the filter accepts it; only sub2 is
    // refused.
    search.EnterFolder = [](const QString&, const TWalkEntry& e) { return e.Name != "sub2"; };
    events = walk(search, box.file("root"));
    const std::vector<QString> done = foldersDone(events);
    EXPECT_EQ(std::set<QString>(done.begin(), done.end()),
        (std::set<QString> {root, root + "sub1/", root + "sub1/deeper/", root + ".hiddendir/"}));
}

TEST_F(FileSearchFixture, UnreadableFolderReportsNothingAndTheWalkGoesOn)
{
    const QByteArray locked = EncodeFileName(box.file("root/sub1"));
    // Mode 0300 grants write and search but not read, so listing the folder fails.
    ASSERT_EQ(::chmod(locked.constData(), 0300), 0);
    std::vector<Event> events;
    {
        FileAccessGuard noOverride;
        if (DIR* d = ::opendir(locked.constData())) {
            ::closedir(d);
            ::chmod(locked.constData(), 0700);
            // The mode is restored before skipping so the sandbox can still be removed.
            GTEST_SKIP() << "this user reads folders whatever their mode";
        }
        TFileSearch search;
        events = walk(search, box.file("root"));
    }
    ::chmod(locked.constData(), 0700);
    EXPECT_TRUE(entriesOf(events, root + "sub1/").empty());
    const std::vector<QString> done = foldersDone(events);
    // sub1 still reports its end with no entries, and deeper is never reached.
    EXPECT_EQ(std::set<QString>(done.begin(), done.end()), (std::set<QString> {root, root + "sub1/", root + "sub2/"}));
}

TEST(FileSearch, NeverEntersPseudoFileSystems)
{
    TFileSearch search;
    // Refusing every folder limits the walk to the entries of "/".
    search.EnterFolder = [](const QString&, const TWalkEntry&) { return false; };
    std::map<QString, TWalkEntry> top;
    search.OnEntry = [&](const QString& folder, const TWalkEntry& e) {
        EXPECT_EQ(folder, "/");
        top[e.Name] = e;
    };
    EXPECT_TRUE(search.Walk("/"));
    ASSERT_TRUE(top.count("proc"));
    EXPECT_TRUE(top["proc"].IsSystem);
    EXPECT_TRUE(top["proc"].IsFolder);
    ASSERT_TRUE(top.count("usr"));
    EXPECT_FALSE(top["usr"].IsSystem);

    int entries = 0;
    search.OnEntry = [&](const QString&, const TWalkEntry&) { ++entries; };
    search.EnterFolder = nullptr;
    // A start inside a pseudo file system reports no entries.
    EXPECT_TRUE(search.Walk("/proc"));
    EXPECT_TRUE(search.Walk("/sys/kernel"));
    EXPECT_EQ(entries, 0);
}

TEST_F(FileSearchFixture, AFolderOnAPseudoFileSystemIsASystemFolder)
{
    // The second line mounts a proc file system at sub2; the fields are mount id, parent id,
    // device, root, mount point, options, separator, type, source and super options.
    const QString table = QStringLiteral("27 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                         "50 27 0:90 / %1 rw - proc proc rw\n")
                              .arg(box.file("root/sub2"));
    SetMountTableFixture(box.write("mountinfo", table.toUtf8()));
    TFileSearch search;
    const std::vector<Event> events = walk(search, box.file("root"));
    const std::vector<Event> fromSub = walk(search, box.file("root/sub2"));
    // Resetting to an empty path lets later tests see the real mount table.
    SetMountTableFixture({});
    EXPECT_TRUE(entriesOf(events, root).at("sub2").IsSystem);
    EXPECT_FALSE(entriesOf(events, root).at("sub1").IsSystem);
    const std::vector<QString> done = foldersDone(events);
    EXPECT_EQ(
        std::set<QString>(done.begin(), done.end()), (std::set<QString> {root, root + "sub1/", root + "sub1/deeper/"}));
    // Starting on the pseudo mount reports neither entries nor a folder end.
    EXPECT_TRUE(fromSub.empty());
}

TEST(FileSearch, MissingStartFolderReportsNothing)
{
    Sandbox box;
    TFileSearch search;
    int entries = 0;
    int folders = 0;
    search.OnEntry = [&](const QString&, const TWalkEntry&) { ++entries; };
    search.OnFolderDone = [&](const QString&) { return ++folders, true; };
    // A missing folder is not a stopped walk, so the result is still true.
    EXPECT_TRUE(search.Walk(box.file("missing")));
    EXPECT_TRUE(search.Walk(""));
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(folders, 1); // the missing folder still asks whether to go on; "" is no folder
}

} // namespace
