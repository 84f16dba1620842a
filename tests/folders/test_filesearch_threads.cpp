// The search walk reading its folders on a worker: the same report as on the calling thread,
// and a folder that hangs in the kernel passed over without holding the walk or its owner.
#include "folders/FileSearch.h"
#include "rtl/FileNames.h"

#include <QFile>
#include <gtest/gtest.h>

#include "HungFolder.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "WaitFor.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

using namespace rtl;

using namespace std::chrono_literals;

namespace {

// Entries as "folder|name|kinds", and each folder's end as "folder|", in the walk's order.
QStringList report(TFileSearch& search, const QString& start)
{
    QStringList lines;
    search.OnEntry = [&](const QString& folder, const TWalkEntry& e) {
        lines << folder + "|" + e.Name + "|" + (e.IsFolder ? "D" : "") + (e.IsFile ? "F" : "") + (e.IsSystem ? "S" : "")
                + (e.IsSymlink ? "L" : "") + (e.IsHidden ? "H" : "");
    };
    search.OnFolderDone = [&](const QString& folder) {
        lines << folder + "|";
        return true;
    };
    search.Walk(start);
    return lines;
}

// The report with `folder` passed over: it ends in its place with nothing in it or below it.
QStringList passedOver(const QStringList& lines, const QString& folder)
{
    QStringList kept;
    for (const QString& line : lines)
        if (!line.startsWith(folder) || line == folder + "|")
            kept << line;
    return kept;
}

class WorkerWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = box.mkdir("root") + "/";
        for (const char* f : {"root/a.jpg", "root/.hidden.jpg", "root/sub1/x.jpg", "root/sub1/deeper/y.jpg",
                 "root/sub2/z.jpg", "root/sub3/w.jpg"})
            box.write(f);
        ASSERT_TRUE(QFile::link(box.file("root/a.jpg"), box.file("root/alink.jpg")));
        ASSERT_TRUE(QFile::link(box.file("root/gone.jpg"), box.file("root/dangling.jpg")));
        ASSERT_TRUE(QFile::link("/dev/null", box.file("root/null.jpg")));
        ASSERT_EQ(::mkfifo(EncodeFileName(box.file("root/fifo.jpg")).constData(), 0600), 0);
        TFileSearch onThisThread;
        expected = report(onThisThread, root);
        ASSERT_TRUE(expected.contains(root + "sub1/deeper/|"));
    }

    Sandbox box;
    QString root;
    QStringList expected; // what a walk reading on the calling thread reports
};

TEST_F(WorkerWalk, ReportsWhatTheCallingThreadWould)
{
    TFileSearch search;
    int waits = 0;
    search.ReadFoldersOnWorker(10s, [&] { return ++waits, true; });
    EXPECT_EQ(report(search, root), expected);
    EXPECT_EQ(report(search, root), expected); // the worker serves the next walk too
    EXPECT_TRUE(expected.contains(root + "|alink.jpg|FL"));
    EXPECT_TRUE(expected.contains(root + "|dangling.jpg|L"));
    EXPECT_TRUE(expected.contains(root + "|null.jpg|SL"));
    EXPECT_TRUE(expected.contains(root + "|fifo.jpg|S"));
    EXPECT_TRUE(expected.contains(root + "|a.jpg|F"));
}

TEST_F(WorkerWalk, AFolderThatHangsIsPassedOverAndTheWalkGoesOn)
{
    auto search = std::make_unique<TFileSearch>();
    int waits = 0;
    search->ReadFoldersOnWorker(10s, [&] { return ++waits, true; });
    HungFolder hung(EncodeFileName(root + "sub1/"), 1s); // the timeout of every folder
    // sub1 reports nothing, as an unreadable folder, and nothing below it is reached; the
    // folders after it are read by a fresh worker.
    EXPECT_EQ(report(*search, root), passedOver(expected, root + "sub1/"));
    EXPECT_EQ(hung.Entered(), 1);
    EXPECT_GE(waits, 5); // the caller was called while it waited
    EXPECT_LE(waits, 1000); // ... every few milliseconds, not in a spin
    // Its thread is still stuck, and nothing waits for it.
    search.reset();
    hung.Release();
}

TEST_F(WorkerWalk, TheWaiterCanStopWaitingAtOnce)
{
    TFileSearch search;
    HungFolder hung(EncodeFileName(root + "sub2/"), 600s);
    // Gives up on the hung folder at its third call; a busy machine may make others slow too.
    int waits = 0;
    bool gaveUp = false;
    search.ReadFoldersOnWorker(10s, [&] {
        if (hung.Entered() == 0 || gaveUp)
            return true;
        gaveUp = ++waits == 3;
        return !gaveUp;
    });
    const auto started = std::chrono::steady_clock::now();
    const QStringList lines = report(search, root);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 300s); // not the folder's timeout
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(lines, passedOver(expected, root + "sub2/"));
}

TEST_F(WorkerWalk, ASlowFolderThatAnswersInTimeIsKept)
{
    TFileSearch search;
    // The folder answers after the waiter has been called three times while it was held,
    // well within its time: however slow the machine, the walk waits for it and keeps it.
    HungFolder slow(EncodeFileName(root + "sub2/"), 600s);
    int waits = 0;
    search.ReadFoldersOnWorker(10s, [&] {
        if (slow.Entered() > 0 && ++waits == 3)
            slow.Release();
        return true;
    });
    EXPECT_EQ(report(search, root), expected);
    EXPECT_GE(waits, 3);
}

// While a folder is slow, the walk sleeps: it wakes to call the waiter, not on a short clock of
// its own in between.
TEST_F(WorkerWalk, WaitsForASlowFolderAsleep)
{
    HungFolder slow(EncodeFileName(root + "sub2/"), 600s);
    constexpr int kCalls = 20;
    int calls = 0;
    long sleepsAtFirstCall = 0;
    long sleeps = 0;
    TFileSearch search;
    search.ReadFoldersOnWorker(10s, [&] {
        if (slow.Entered() == 0)
            return true;
        rusage usage {};
        getrusage(RUSAGE_THREAD, &usage); // the walk's own thread: each sleep is one switch
        if (calls++ == 0)
            sleepsAtFirstCall = usage.ru_nvcsw;
        sleeps = usage.ru_nvcsw - sleepsAtFirstCall;
        if (calls == kCalls + 1)
            slow.Release();
        return true;
    });
    EXPECT_EQ(report(search, root), expected);
    EXPECT_EQ(calls, kCalls + 1);
    EXPECT_GT(sleeps, 0); // the count is the walk thread's (a busy machine may skip a sleep)
    EXPECT_LE(sleeps, 2 * kCalls); // about one per call; a clock of a few ms gives several
}

// Many folders of names of every kind (short and long, other scripts, bytes that are no UTF-8),
// read ahead in batches by a worker that fills the walk's spent listings again: the report is
// the calling thread's, walk after walk, and an entry a callback keeps keeps its name.
TEST_F(WorkerWalk, ManyFoldersOfAllKindsOfNamesReportWhatTheCallingThreadWould)
{
    const QByteArray top = EncodeFileName(box.mkdir("many"));
    const std::vector<QByteArray> names {
        "a", "b.jpg", QByteArray(40, 'n') + ".png", "caf\xc3\xa9 \xe6\x97\xa5.jpg", "bad\xff\xfe.jpg", ".dot"};
    std::vector<QByteArray> folders {top};
    for (size_t i = 0; i < folders.size() && folders.size() < 150; ++i) {
        for (size_t k = 0; k <= i % names.size(); ++k)
            ASSERT_EQ(::close(::creat((folders[i] + "/" + names[k]).constData(), 0600)), 0);
        for (int sub = 0; sub < 3; ++sub) {
            const QByteArray folder = folders[i] + "/" + names[(i + sub) % 5] + QByteArray::number(sub);
            ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
            folders.push_back(folder);
        }
    }
    const QString start = DecodeFileName(top);
    TFileSearch onThisThread;
    const QStringList wanted = report(onThisThread, start);
    ASSERT_GT(wanted.size(), 450);

    TFileSearch search;
    search.ReadFoldersOnWorker(10s, [] { return true; });
    EXPECT_EQ(report(search, start), wanted);
    EXPECT_EQ(report(search, start), wanted);
    std::vector<TWalkEntry> kept;
    QStringList namesThen;
    search.OnEntry = [&](const QString&, const TWalkEntry& e) {
        kept.push_back(e);
        namesThen << QString(e.Name.constData(), e.Name.size()); // a block of its own
    };
    search.OnFolderDone = {};
    EXPECT_TRUE(search.Walk(start));
    ASSERT_EQ(kept.size(), static_cast<size_t>(namesThen.size()));
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].Name, namesThen[static_cast<qsizetype>(i)]);
}

// The worker does not wait to be asked for each folder: it reads on while the walk is busy with
// the folders it already has, so the two hand over folders in batches.
TEST_F(WorkerWalk, ReadsAheadWhileTheCallerIsBusy)
{
    auto read = std::make_shared<std::atomic<int>>(0);
    const QByteArray deeper = EncodeFileName(root + "sub1/deeper/");
    TFileSearch::SetFolderReadHookForTesting([read, deeper](const QByteArray& folder) {
        if (folder == deeper)
            read->store(1);
    });
    TFileSearch search;
    search.ReadFoldersOnWorker(10s, {});
    bool readWhileBusy = false;
    search.OnFolderDone = [&](const QString& folder) {
        if (folder == root) {
            WaitFor([&] { return read->load() == 1; });
            readWhileBusy = read->load() == 1;
        }
        return true;
    };
    EXPECT_TRUE(search.Walk(root));
    TFileSearch::SetFolderReadHookForTesting({});
    EXPECT_TRUE(readWhileBusy);
}

// Read ahead before the walk's filter turned it down, a folder that hangs holds the walk only
// briefly, not for the hang limit: the walk goes on with a fresh worker and reports what the
// calling thread would.
TEST_F(WorkerWalk, AHungFolderTheFilterRefusesDoesNotHoldTheWalk)
{
    const auto refuse = [this](const QString& folder, const TWalkEntry& e) { return folder + e.Name != root + "sub1"; };
    TFileSearch onThisThread;
    onThisThread.EnterFolder = refuse;
    const QStringList filtered = report(onThisThread, root);
    QStringList notEntered = passedOver(expected, root + "sub1/");
    notEntered.removeAll(root + "sub1/|");
    ASSERT_EQ(filtered, notEntered);

    HungFolder hung(EncodeFileName(root + "sub1/"), 600s);
    TFileSearch search;
    // Refuses sub1 only once the worker hangs in it.
    search.EnterFolder = [&](const QString& folder, const TWalkEntry& e) {
        if (folder + e.Name == root + "sub1")
            WaitFor([&] { return hung.Entered() == 1; });
        return refuse(folder, e);
    };
    search.ReadFoldersOnWorker(600s, [] { return true; });
    EXPECT_EQ(report(search, root), filtered);
    EXPECT_EQ(hung.Entered(), 1);
}

} // namespace
