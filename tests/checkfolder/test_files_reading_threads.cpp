// Reading folders through the file list's worker: the extension filter, sizes and dates, links
// and locked entries, the key delay and deferred requests, stopping a worker that does not react,
// and that many requests leave nothing behind. Runs under ThreadSanitizer too.

#include "EntryPipeline.h"
#include "FilesFixture.h"
#include "ProcessThreads.h"
#include "shell/ShellNamespace.h"

#include <QAbstractItemDelegate>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QSemaphore>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "PrintQtValues.h"
#include "app/Screen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <tuple>
#include <vector>

using namespace rtl;

namespace {
QSet<QString> AsSet(const QStringList& names)
{
    return QSet<QString>(names.begin(), names.end());
}
} // namespace

class FilesReading : public FilesFixture { };

TEST_F(FilesReading, TheMaskListsEntriesWhoseExtensionHoldsAPieceOfIt)
{
    const QString dir = box.mkdir("disk/masks");
    for (const char* name : {"readme.txt", "letter.doc", "notes.tmp", "photo.jpg", "README", "old.DOC"})
        box.write(QStringLiteral("disk/masks/") + name, "x");
    box.mkdir("disk/masks/Data");
    box.mkdir("disk/masks/archive.txt");

    struct Case {
        const char* mask;
        bool showFolder;
        QSet<QString> expected;
    };
    const QList<Case> cases = {
        {"*.*", false, {"readme.txt", "letter.doc", "notes.tmp", "photo.jpg", "README", "old.DOC"}},
        {"*.txt; *.doc", false, {"readme.txt", "letter.doc", "old.DOC"}},
        // The character after each ";" is dropped, and ".doc" still occurs inside "*.doc".
        {"*.txt;*.doc", false, {"readme.txt", "letter.doc", "old.DOC"}},
        {"*.TXT", false, {"readme.txt"}},
        {"*.t", false, {"readme.txt", "notes.tmp"}},
        // "*.*" inside a longer mask matches nothing.
        {"*.jpg; *.*", false, {"photo.jpg"}},
        {"*.txt", true, {"readme.txt", "archive.txt"}},
        {"*.*", true,
            {"readme.txt", "letter.doc", "notes.tmp", "photo.jpg", "README", "old.DOC", "Data", "archive.txt"}},
    };
    for (const Case& c : cases) {
        list->SetFileMask(QString::fromUtf8(c.mask));
        list->SetShowFolder(c.showFolder);
        Read(dir);
        EXPECT_EQ(AsSet(Names()), c.expected) << c.mask << " showFolder " << c.showFolder;
    }
    // Folders first, then the names in the locale's order.
    list->SetFileMask("*.*");
    EXPECT_EQ(Names().mid(0, 2), QStringList({"archive.txt", "Data"}));
    EXPECT_TRUE(Rec("Data")->IsFolder);
    EXPECT_FALSE(Rec("readme.txt")->IsFolder);
}

TEST_F(FilesReading, SizesFollowTheKilobyteRuleAlsoBeyondTwoGigabytes)
{
    const QString dir = box.mkdir("disk/sizes");
    const std::map<QString, qint64> sizes = {{"s0", 0}, {"s1", 1}, {"s1023", 1023}, {"s1024", 1024}, {"s1025", 1025},
        {"big", 3LL << 30}, {"huge", (4LL << 30) + 1}};
    for (const auto& [name, size] : sizes) {
        QFile f(box.write("disk/sizes/" + name + ".bin"));
        ASSERT_TRUE(f.resize(size)) << name.toStdString(); // sparse: no disk space used
    }
    Read(dir);
    const std::map<QString, std::int64_t> expected
        = {{"s0", 0}, {"s1", 1}, {"s1023", 1}, {"s1024", 2}, {"s1025", 2}, {"big", 3145729}, {"huge", 4194305}};
    for (const auto& [name, kb] : expected) {
        const TFileRec* rec = Rec(name + ".bin");
        ASSERT_NE(rec, nullptr) << name.toStdString();
        EXPECT_EQ(rec->SizeKB.load(), kb) << name.toStdString();
    }
    const int row = static_cast<int>(
        std::find(list->FileList().begin(), list->FileList().end(), Rec("big.bin")) - list->FileList().begin());
    EXPECT_EQ(list->model()->index(row, 1).data().toString(), "3145729 KB");
}

TEST_F(FilesReading, TheSizeColumnIsWideEnoughForTheLargestSizeShown)
{
    list->HandleNeeded(); // the columns
    const int first = list->columnWidth(1);
    const QString dir = box.mkdir("disk/large");
    QFile f(box.write("disk/large/disk image.img"));
    ASSERT_TRUE(f.resize(40LL << 30)); // 41943041 KB; sparse
    box.write("disk/large/small.txt", "x");
    Read(dir);
    const QModelIndex cell = list->model()->index(0, 1);
    ASSERT_EQ(cell.data().toString(), "41943041 KB");
    QStyleOptionViewItem option;
    option.font = list->font();
    option.fontMetrics = list->fontMetrics();
    option.widget = list.get();
    const int needed = list->itemDelegate()->sizeHint(option, cell).width(); // with the view's margins
    EXPECT_GE(list->columnWidth(1), needed);
    EXPECT_GT(list->columnWidth(1), first);

    // A folder of small files: back to the first width.
    Read(box.mkdir("disk/smallonly"));
    EXPECT_EQ(list->columnWidth(1), first);
}

TEST_F(FilesReading, DetailsCarryTheLocalDateTheIconAndTheLinkFlag)
{
    const QString dir = box.mkdir("disk/details");
    const QString file = box.write("disk/details/a.txt", "hello");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2050, 6, 1), QTime(13, 45, 10)), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QFile::link(file, dir + "/shortcut.txt"));
    Read(dir);
    const TFileRec* rec = Rec("a.txt");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(FormatDateTime("dd.mm yyyy   hh:nn", rec->Date), "01.06 2050   13:45");
    EXPECT_GE(rec->IconIndex.load(), 0);
    EXPECT_FALSE(rec->IsLink);
    ASSERT_NE(Rec("shortcut.txt"), nullptr);
    EXPECT_TRUE(Rec("shortcut.txt")->IsLink);
    EXPECT_GE(Rec("shortcut.txt")->IconIndex.load(), 0);
    EXPECT_EQ(list->model()->index(0, 2).data().toString(), "01.06 2050   13:45");
}

TEST_F(FilesReading, TheFoldersStateGivesTheFirstStateAndSystemFoldersAreLocked)
{
    const QString dir = box.mkdir("disk/states");
    box.write("disk/states/a.txt");
    box.write("disk/states/b.txt");
    box.mkdir("disk/states/sub");
    box.mkdir("disk/states/proc");
    MountTable(true, "60 27 0:5 / " + MountEscaped(dir + "/proc") + " rw - proc proc rw\n");
    list->SetShowFolder(true);
    for (int state : {csUnchecked, csChecked, csExcluded}) {
        Read(dir, state);
        EXPECT_EQ(Rec("a.txt")->State, state);
        EXPECT_EQ(Rec("sub")->State, state);
        EXPECT_EQ(Rec("proc")->State, csExcluded) << "a pseudo file system's mount point is locked";
    }
}

TEST_F(FilesReading, ALargeFolderWaitsAHundredMillisecondsLessAfterAKey)
{
    const QString small = box.mkdir("disk/f301");
    const QString large = box.mkdir("disk/f302");
    for (int i = 0; i < 302; ++i) {
        if (i < 301)
            box.write(QStringLiteral("disk/f301/%1.txt").arg(i));
        box.write(QStringLiteral("disk/f302/%1.txt").arg(i));
    }
    for (int i = 0; i < 5; ++i) // folders do not count
        box.mkdir(QStringLiteral("disk/f301/d%1").arg(i));
    EXPECT_FALSE(TVelCheckFiles::IsLargeFolder(small));
    EXPECT_TRUE(TVelCheckFiles::IsLargeFolder(large));

    list->ReadFolder(IdOf(small), small, false, csUnchecked);
    EXPECT_TRUE(list->DelayPending());
    EXPECT_EQ(list->DelayInterval(), 600);
    list->ReadFolder(IdOf(large), large, false, csUnchecked);
    EXPECT_EQ(list->DelayInterval(), 500);
    // A delay below 100 ms gives no negative interval.
    list->SetDelayKeyUpShow(40);
    list->ReadFolder(IdOf(large), large, false, csUnchecked);
    EXPECT_EQ(list->DelayInterval(), 0);
    ASSERT_TRUE(WaitFor([&] { return !list->DelayPending() && list->ThreadDone(); }));
    EXPECT_EQ(list->FileList().size(), 302u);
}

TEST_F(FilesReading, QuickKeysReadOnlyTheLastFolderAndComingBackReadsNothing)
{
    QStringList dirs;
    for (const char* name : {"A", "B", "C"}) {
        dirs << box.mkdir(QStringLiteral("disk/keys/") + name);
        box.write(QStringLiteral("disk/keys/%1/%1.txt").arg(name));
    }
    int ready = 0;
    list->SetOnReadFilesReady([&](int) { ++ready; });
    list->SetDelayKeyUpShow(150);
    for (const QString& dir : dirs)
        list->ReadFolder(IdOf(dir), dir, false, csUnchecked);
    ASSERT_TRUE(WaitFor([&] { return !list->DelayPending() && list->ThreadDone() && ready > 0; }));
    // No delay is left running and no worker: nothing else can come.
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->DelayPending());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Names(), QStringList({"C.txt"}));
    EXPECT_EQ(list->ReadPath(), dirs[2]);

    // Passing through B and back to C: the delay ends on the folder read last.
    const TFileRec* shown = list->FileList().front();
    list->ReadFolder(IdOf(dirs[1]), dirs[1], false, csUnchecked);
    list->ReadFolder(IdOf(dirs[2]), dirs[2], false, csUnchecked);
    ASSERT_TRUE(WaitFor([&] { return !list->DelayPending(); }));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(list->FileList().front(), shown) << "the records shown were kept";
}

TEST_F(FilesReading, AReadNowOfAMissingOrEmptyPathEmptiesTheList)
{
    const QString dir = box.mkdir("disk/one");
    box.write("disk/one/x.txt");
    Read(dir);
    ASSERT_EQ(list->FileList().size(), 1u);
    int last = -1;
    list->SetOnReadFilesReady([&](int count) { last = count; });
    list->ReadFolder(nullptr, dir + "/missing", true, csUnchecked);
    EXPECT_TRUE(list->FileList().empty());
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_EQ(last, 0);
    Read(dir);
    list->ReadFolder(nullptr, QString(), true, csUnchecked);
    EXPECT_TRUE(list->FileList().empty());
}

TEST_F(FilesReading, StoppingAWorkerThatDoesNotReactRaisesAfterTheStopTimeAndLeavesItToEndAlone)
{
    const QString dir = box.mkdir("disk/slow");
    box.write("disk/slow/x.txt");
    Read(dir);
    // The worker reacts to nothing until it is let go: by this thread, which the stop must not
    // need (it serves no events while it waits, and a timer here would never fire).
    constexpr int stopTime = 100;
    list->SetStopTimeout(stopTime);
    QSemaphore letGo;
    TReadFilesThread::SetExecuteHook([&](TReadFilesThread*) { letGo.tryAcquire(1, 10000); });
    list->ReadFolder(IdOf(dir), dir, true, csUnchecked);
    TReadFilesThread::SetExecuteHook(nullptr);
    bool fired = false;
    QTimer::singleShot(0, list.get(), [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    try {
        list->StopReading();
        ADD_FAILURE() << "no exception";
    } catch (const ExceptionThread& e) {
        EXPECT_EQ(e.Message(), "Can't terminate \"ReadFilesThread\" !");
    }
    EXPECT_GE(clock.elapsed(), stopTime);
    EXPECT_FALSE(fired) << "the stop ran an event loop";
    EXPECT_FALSE(list->Reading());
    EXPECT_EQ(TReadFilesThread::LiveCount(), 1) << "still blocked: left to end alone";
    EXPECT_TRUE(list->FileList().empty());
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_EQ(ScreenCursor(), crDefault);
    // Stopping again frees nothing a second time; the list reads on while the old one ends.
    list->StopReading();
    Read(dir);
    EXPECT_EQ(Names(), QStringList({"x.txt"}));
    list->StopReading(); // the read that ended is freed; the one left alone remains
    EXPECT_EQ(TReadFilesThread::LiveCount(), 1);
    letGo.release();
    ASSERT_TRUE(WaitFor([] { return TReadFilesThread::LiveCount() == 0; })) << "freed once it ended";
    EXPECT_EQ(Names(), QStringList({"x.txt"}));
}

TEST_F(FilesReading, AReadAfterTheFirstRunsOnAThreadThatWaitedForIt)
{
    const QString dir = box.mkdir("disk/again");
    box.write("disk/again/a.txt");
    Read(dir);
    const QSet<int> before = ProcessThreads();
    std::atomic<int> reader = 0;
    TReadFilesThread::SetExecuteHook([&](TReadFilesThread*) { reader = ThisThread(); });
    list->RereadFolder();
    TReadFilesThread::SetExecuteHook(nullptr);
    ASSERT_TRUE(WaitFor([&] { return list->ThreadDone(); }));
    EXPECT_EQ(Names(), QStringList({"a.txt"}));
    EXPECT_NE(reader.load(), ThisThread());
    EXPECT_TRUE(before.contains(reader.load())) << "a thread was made for the second read";
}

TEST_F(FilesReading, TheWorkerEndsWithoutTheWindowThreadAndAStoppedReadsPostsAreDropped)
{
    const QString one = box.mkdir("disk/post/one");
    const QString two = box.mkdir("disk/post/two");
    for (int i = 0; i < 40; ++i)
        box.write(QStringLiteral("disk/post/one/%1.txt").arg(i));
    box.write("disk/post/two/only.txt");
    std::vector<int> ready;
    list->SetOnReadFilesReady([&](int count) { ready.push_back(count); });
    std::atomic<TReadFilesThread*> started = nullptr;
    TReadFilesThread::SetExecuteHook([&](TReadFilesThread* worker) { started = worker; });
    list->ReadFolder(IdOf(one), one, true, csUnchecked);
    TReadFilesThread::SetExecuteHook(nullptr);
    // This thread serves no event: the worker reads the whole folder and ends all the same.
    for (int i = 0; i < 10000 && !started; ++i)
        QThread::usleep(1000);
    ASSERT_NE(started.load(), nullptr);
    ASSERT_TRUE(started.load()->Wait(QDeadlineTimer(10000))) << "the worker waited for the window thread";
    EXPECT_FALSE(list->ThreadDone()) << "its end is not taken in before its posts";
    EXPECT_FALSE(list->FilesReady());
    // A new request stops it; what it posted is not taken in.
    list->ReadFolder(IdOf(two), two, true, csUnchecked);
    ASSERT_TRUE(WaitFor([&] { return list->ThreadDone(); }));
    EXPECT_EQ(Names(), QStringList({"only.txt"}));
    EXPECT_EQ(ready, std::vector<int>({1})) << "only the current read's list was shown";
    EXPECT_EQ(list->ReadPath(), two);
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST_F(FilesReading, AThousandRequestsAcrossFoldersLeaveNothingBehind)
{
    QStringList dirs;
    for (int d = 0; d < 4; ++d) {
        dirs << box.mkdir(QStringLiteral("disk/many/%1").arg(d));
        for (int i = 0; i < 40 * d; ++i)
            box.write(QStringLiteral("disk/many/%1/f%2.txt").arg(d).arg(i));
    }
    list->SetDelayKeyUpShow(1);
    for (int i = 0; i < 1000; ++i) {
        const QString& dir = dirs[i % dirs.size()];
        list->ReadFolder(IdOf(dir), dir, i % 3 != 0, i % 4 == 1 ? csPartlyChecked : csUnchecked);
        if (i % 7 == 0)
            QCoreApplication::processEvents();
    }
    list->ReadFolder(IdOf(dirs[3]), dirs[3], true, csUnchecked);
    ASSERT_TRUE(WaitFor([&] { return list->ThreadDone(); }));
    EXPECT_EQ(list->FileList().size(), 120u);
    EXPECT_LE(TReadFilesThread::LiveCount(), 1);
    // TearDown: no worker, record or identifier list alive once the list is gone.
}

TEST_F(FilesReading, TheInitialFolderIsTheSystemDrivesRoot)
{
    list->SetShowFolder(true);
    int count = -1;
    list->SetOnReadFilesReady([&](int n) { count = n; });
    list->HandleNeeded();
    EXPECT_EQ(list->ReadPath(), "/");
    EXPECT_TRUE(list->FilesReady());
    EXPECT_EQ(count, static_cast<int>(list->FileList().size()));
    ASSERT_NE(Rec("usr"), nullptr);
    EXPECT_TRUE(Rec("usr")->IsFolder);
    EXPECT_EQ(Rec("usr")->State, csUnchecked);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
}

TEST_F(FilesReading, AListRestoredFromAFormShowsNothingAtWindowCreation)
{
    list->SetLoading(true);
    list->HandleNeeded();
    EXPECT_TRUE(list->FileList().empty());
    EXPECT_FALSE(list->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
}

TEST_F(FilesReading, F5ReadsTheFolderAgain)
{
    const QString dir = box.mkdir("disk/again");
    box.write("disk/again/one.txt");
    Read(dir);
    box.write("disk/again/two.txt");
    QTest::keyClick(list.get(), Qt::Key_F5);
    ASSERT_TRUE(WaitFor([&] { return list->ThreadDone() && list->FilesReady(); }));
    EXPECT_EQ(Names(), QStringList({"one.txt", "two.txt"}));
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST_F(FilesReading, ALargeFolderIsReadAndSortedOnSeveralThreadsInTheSameOrder)
{
    // Above the sizes where reading, making the records and sorting are shared among threads in
    // blocks: names in mixed case, a third of them left out by the mask (gaps in every block),
    // and folders that come first ascending and last descending. Read once starting ascending
    // and once starting descending, then turned round by a column click.
    const QString dir = box.mkdir("disk/large");
    QStringList files;
    for (int i = 0; i < 21000; ++i) {
        const int n = (i * 7919) % 21000;
        QString name = QStringLiteral("f%1.").arg(n, 5, 10, QLatin1Char('0')) + (n % 3 == 0 ? "doc" : "txt");
        if (n % 5 == 0)
            name = name.toUpper();
        QFile f(dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (!name.endsWith("doc", Qt::CaseInsensitive))
            files << name;
    }
    const QStringList folders = {"a folder.txt", "Z folder.txt", "m folder.txt"};
    for (const QString& folder : folders)
        box.mkdir("disk/large/" + folder);
    const auto byName = [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); };
    QStringList sortedFolders = folders;
    std::sort(files.begin(), files.end(), byName);
    std::sort(sortedFolders.begin(), sortedFolders.end(), byName);
    const QStringList ascending = sortedFolders + files;
    const QStringList descending(ascending.rbegin(), ascending.rend());

    const bool wasAscending = TVelCheckFiles::SortAscending();
    list->SetFileMask("*.txt");
    list->SetShowFolder(true);
    for (const bool startAscending : {true, false}) {
        SCOPED_TRACE(startAscending ? "read ascending" : "read descending");
        TVelCheckFiles::SetSortAscending(startAscending);
        Read(dir);
        EXPECT_EQ(Names(), startAscending ? ascending : descending);
        emit list->header()->sectionClicked(0);
        EXPECT_EQ(Names(), startAscending ? descending : ascending);
        list->RereadFolder(); // the next round reads the folder anew
        ASSERT_TRUE(WaitFor([&] { return list->ThreadDone(); }));
    }
    TVelCheckFiles::SetSortAscending(wasAscending);
}

TEST_F(FilesReading, ReReadingFillsThePreviousReadsMemoryAgainWhileTheViewIsAsked)
{
    // Two folders of several blocks each, with names and sizes of their own, read in turns: each
    // read fills the blocks of the read before while the view asks for cells, and some reads are
    // cut short by the next request, before or after their first screen. Whatever the previous
    // read left in the memory must never show: every completed read lists exactly its folder,
    // with its own sizes and identifier lists; and the records alive do not grow with the reads.
    struct Folder {
        QString path;
        QStringList names; // in the list's order
        qint64 size;
    };
    std::vector<Folder> folders;
    for (const auto& [prefix, count, size] : {std::tuple {"a", 9000, 1}, std::tuple {"B", 6000, 2048}}) {
        Folder folder {box.mkdir(QStringLiteral("disk/reuse_%1").arg(prefix)), {}, size};
        const QByteArray content(static_cast<int>(size), 'x');
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("%1%2.txt").arg(prefix).arg(i, 5, 10, QLatin1Char('0'));
            QFile f(folder.path + "/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(content);
            folder.names << name;
        }
        folders.push_back(folder);
    }
    const std::int64_t expectedKB[] = {1, 3};
    // Asks the view for cells all over the list, as painting and scrolling do.
    int asked = 0;
    const int atStart = TFileRec::LiveCount();
    int mostAlive = 0; // records alive at once, as seen between events
    const auto askView = [&] {
        mostAlive = std::max(mostAlive, TFileRec::LiveCount() - atStart);
        const int rows = list->model()->rowCount();
        for (int i = 0; i < 50 && rows > 0; ++i) {
            const int row = (asked++ * 7919) % rows;
            for (int column = 0; column < 3; ++column)
                list->model()->index(row, column).data();
        }
    };
    for (int round = 0; round < 12; ++round) {
        const Folder& folder = folders[static_cast<std::size_t>(round % 2)];
        SCOPED_TRACE(testing::Message() << "round " << round);
        list->ReadFolder(IdOf(folder.path), folder.path, true, csUnchecked);
        if (round % 4 == 2)
            continue; // cut short by the next request before its first screen
        ASSERT_TRUE(WaitFor([&] {
            askView();
            return list->FilesReady() || list->ThreadDone();
        }));
        if (round % 4 == 3)
            continue; // cut short while its details are filled in
        ASSERT_TRUE(WaitFor([&] {
            askView();
            return list->ThreadDone();
        }));
        ASSERT_EQ(Names(), folder.names);
        for (const TFileRec* rec : list->FileList()) {
            ASSERT_EQ(rec->SizeKB.load(), expectedKB[round % 2]) << rec->Name().toStdString();
            ASSERT_EQ(ReadEntryName(rec->ItemId), rec->Name());
        }
        EXPECT_EQ(list->model()->index(folder.names.size() - 1, 0).data().toString(), folder.names.last());
        // The records live in blocks kept from read to read: never more than the larger folder
        // needs, and one block of room to spare, also while a read replaces the one before.
        mostAlive = std::max(mostAlive, TFileRec::LiveCount() - atStart);
        EXPECT_LE(mostAlive, 9000 + static_cast<int>(TEntryPipeline::kBlockSize));
    }
}

namespace {
double ResidentMB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}
} // namespace

TEST_F(FilesReading, LeavingALargeFolderGivesItsMemoryBackToTheSystem)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator holds freed memory back on purpose";
#endif
    // 60,000 entries take about 7 MB in their blocks (records, identifier lists, names' keys).
    // Leaving them for a folder of three files, or for nothing, gives that back: the allocator
    // alone would keep it resident for as long as the program runs.
    const QString big = box.mkdir("disk/big");
    for (int i = 0; i < 60000; ++i) {
        const QByteArray path = QFile::encodeName(big + QStringLiteral("/IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0')));
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const QString small = box.mkdir("disk/small");
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        box.write(QStringLiteral("disk/small/") + name, "x");

    const std::vector<std::pair<const char*, std::function<void()>>> leaves = {
        {"a folder of three files", [&] { Read(small); }},
        {"nothing shown", [&] { list->ClearFiles(); }},
    };
    for (const auto& [what, leave] : leaves) {
        SCOPED_TRACE(what);
        Read(big);
        ASSERT_EQ(list->FileList().size(), 60000u);
        const double shown = ResidentMB();
        leave();
        EXPECT_LT(ResidentMB(), shown - 4.0) << "resident with the large folder shown: " << shown << " MB";
        // Coming back reads it whole again.
        Read(big);
        EXPECT_EQ(list->FileList().size(), 60000u);
    }
}
