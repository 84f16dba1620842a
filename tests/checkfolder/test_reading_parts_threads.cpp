// The parts of the file list's worker that need no folder and no list: the extension filter,
// and the block pipeline that makes and sorts the records on several threads, fed from a made-up
// folder larger than one block. Runs under ThreadSanitizer too.
#include "EntryPipeline.h"
#include "ExtensionFilter.h"
#include "FileRec.h"
#include "ProcessThreads.h"
#include "shell/ShellNamespace.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <dlfcn.h>
#include <pthread.h>

// Threads started in this process: every thread, whoever starts it, is counted here on its way
// to the C library's own pthread_create.
std::atomic<int> threadsStarted {0};

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg)
{
    using TCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto next = reinterpret_cast<TCreate>(::dlsym(RTLD_NEXT, "pthread_create"));
    threadsStarted.fetch_add(1);
    return next(thread, attr, start, arg);
}

namespace {

TEST(ExtensionFilter, AnEntryPassesWhenAPieceOccursInsideStarAndItsExtension)
{
    struct Case {
        const char* mask;
        const char* name;
        bool passes;
    };
    const Case cases[] = {
        {"*.*", "README", true}, // "*.*" alone lists every entry, also without extension
        {"*.*", ".hidden", true}, {"*.txt", "a.txt", true}, {"*.txt", "a.TXT", true}, // the extension is lower-cased
        {"*.TXT", "a.txt", true}, // and so is the mask
        {"*.txt", "a.txt.bak", false}, // the extension is the last one
        {"*.txt", "atxt", false}, {"*.txt", "README", false}, // no extension never passes a filtering mask
        {"*.t", "a.txt", true}, // a piece inside the extension
        {"*.t", "a.tmp", true}, {"*.t", "a.dat", false},
        {"*.txt; *.doc", "b.doc", true}, // the blank after ";" goes with it
        {"*.txt;*.doc", "b.doc", true}, // so does the "*" here, and ".doc" still occurs
        {"*.txt;d", "a.jpg", true}, // the "d" went with ";": an empty piece occurs everywhere
        {"*.txt;d", "README", false}, {"*.jpg; *.*", "a.txt", false}, // "*.*" inside a longer mask matches nothing
        {"*.jpg; *.*", "a.jpg", true}, {"txt", "a.txt", true}, // any piece that occurs
    };
    for (const Case& c : cases)
        EXPECT_EQ(PassesFileMask(QString::fromUtf8(c.mask), QString::fromUtf8(c.name)), c.passes)
            << c.mask << " / " << c.name;
    EXPECT_EQ(ExtensionOf("Photo.JPG"), ".jpg");
    EXPECT_EQ(ExtensionOf("noext"), "");
}

// A made-up folder: entries named by the test, given out one by one.
class FakeFolder {
public:
    explicit FakeFolder(const QStringList& names)
    {
        for (const QString& n : names)
            FData.push_back(n.toUtf8());
    }
    bool Next(TShellItemView& view)
    {
        if (FAt >= FData.size())
            return false;
        view = TShellItemView {TShellItemKind::Entry, TEntryType::File, TEntryType::File, FData[FAt++]};
        return true;
    }
    std::size_t Given() const { return FAt; }

private:
    std::vector<QByteArray> FData;
    std::size_t FAt = 0;
};

// Makes an entry's record named as its list names it.
bool RecordOf(TRecordDraft& draft)
{
    draft.name = ReadEntryName(draft.item).value_or(QString());
    draft.nameInItem = true;
    return true;
}

QStringList NamesOf(const TFileRecList& list)
{
    QStringList names;
    for (const TFileRec* rec : list)
        names << rec->Name();
    return names;
}

class Pipeline : public testing::Test {
protected:
    void SetUp() override
    {
        FRecordsAtStart = TFileRec::LiveCount();
        // Three blocks and a bit, in scrambled order, every seventh left out by the maker.
        constexpr int count = 3 * static_cast<int>(TEntryPipeline::kBlockSize) + 100;
        for (int i = 0; i < count; ++i) {
            const int n = (i * 7919) % count;
            names << QStringLiteral("f%1").arg(n, 5, 10, QLatin1Char('0'));
            if (n % 7 != 0)
                kept << names.back();
        }
        names << "f00001 the longest name";
        kept << names.back();
        kept.sort();
    }
    void TearDown() override { EXPECT_EQ(TFileRec::LiveCount(), FRecordsAtStart) << "records left alive"; }

    static bool MakeUnlessSeventh(TRecordDraft& draft)
    {
        RecordOf(draft);
        return !(draft.name.size() == 6 && draft.name.mid(1).toInt() % 7 == 0);
    }

    QStringList names;
    QStringList kept;

private:
    int FRecordsAtStart = 0;
};

TEST_F(Pipeline, MakesAndSortsTheRecordsOfEveryBlockInEitherOrder)
{
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        FakeFolder folder(names);
        TEntryPipeline pipeline(MakeUnlessSeventh, TSortKeyLess(0, ascending), [] { return false; });
        TFileRecList list;
        ASSERT_TRUE(pipeline.Run([&](TShellItemView& v) { return folder.Next(v); }, list));
        const QStringList expected = ascending ? kept : QStringList(kept.rbegin(), kept.rend());
        EXPECT_EQ(NamesOf(list), expected);
        EXPECT_EQ(pipeline.Longest(), "f00001 the longest name");
        for (const TFileRec* rec : list)
            ASSERT_EQ(ReadEntryName(rec->ItemId), rec->Name()) << "each record's own list";
        EXPECT_EQ(pipeline.TakeUsedBlocks().size(), 4u);
    }
}

TEST_F(Pipeline, BlocksOfAReadBeforeAreFilledAgainAndTheRestHandedBack)
{
    // A first read makes four blocks; reading again with them (and two more) as spares makes
    // no record and no block of its own, and gives the same records as a fresh read.
    FakeFolder first(names);
    TEntryPipeline one(MakeUnlessSeventh, TSortKeyLess(0, true), [] { return false; });
    TFileRecList list;
    ASSERT_TRUE(one.Run([&](TShellItemView& v) { return first.Next(v); }, list));
    TFileRecBlocks spare = one.TakeUsedBlocks();
    spare.push_back(std::make_unique<TFileRecBlock>());
    spare.push_back(std::make_unique<TFileRecBlock>());
    QSet<const TFileRecBlock*> given;
    for (const auto& block : spare)
        given.insert(block.get());
    const int live = TFileRec::LiveCount();

    // Different names this time, so that what the blocks held before cannot pass for them.
    QStringList renamed;
    for (const QString& name : names)
        renamed << "n" + name.mid(1);
    FakeFolder again(renamed);
    TEntryPipeline two(
        RecordOf, TSortKeyLess(0, false), [] { return false; }, std::move(spare));
    list.clear();
    ASSERT_TRUE(two.Run([&](TShellItemView& v) { return again.Next(v); }, list));
    renamed.sort();
    EXPECT_EQ(NamesOf(list), QStringList(renamed.rbegin(), renamed.rend()));
    EXPECT_EQ(TFileRec::LiveCount(), live) << "no record made anew";
    const TFileRecBlocks used = two.TakeUsedBlocks();
    const TFileRecBlocks left = two.TakeSpareBlocks();
    EXPECT_EQ(used.size(), 4u);
    EXPECT_EQ(left.size(), 2u);
    for (const auto& block : used)
        EXPECT_TRUE(given.contains(block.get()));
    for (const auto& block : left)
        EXPECT_TRUE(given.contains(block.get()));
}

TEST_F(Pipeline, AStopEndsTheReadingAndHandsBackEveryRecordMadeUnsorted)
{
    FakeFolder folder(names);
    std::atomic<bool> stop = false;
    TEntryPipeline pipeline(MakeUnlessSeventh, TSortKeyLess(0, true), [&] { return stop.load(); });
    TFileRecList list;
    const bool complete = pipeline.Run(
        [&](TShellItemView& v) {
            if (folder.Given() == TEntryPipeline::kBlockSize + 10)
                stop = true;
            return folder.Next(v);
        },
        list);
    EXPECT_FALSE(complete);
    EXPECT_LT(folder.Given(), static_cast<std::size_t>(names.size())) << "the reading stopped early";
    EXPECT_LT(list.size(), static_cast<std::size_t>(kept.size()));
    const QStringList made = NamesOf(list);
    EXPECT_EQ(QSet<QString>(made.begin(), made.end()).size(), made.size()) << "each record once";
    EXPECT_TRUE(pipeline.Longest().isEmpty());
    // TearDown: the blocks went with the pipeline, and nothing else was left alive
}

TEST_F(Pipeline, AFailureOnAHelperIsRethrownAfterEveryRecordIsHandedBack)
{
    for (const QString& bad : {names[10], names[3 * TEntryPipeline::kBlockSize + 20]}) {
        SCOPED_TRACE(bad.toStdString());
        FakeFolder folder(names);
        TEntryPipeline pipeline(
            [&](TRecordDraft& draft) {
                RecordOf(draft);
                if (draft.name == bad)
                    throw std::runtime_error("no record");
                return true;
            },
            TSortKeyLess(0, true), [] { return false; });
        TFileRecList list;
        EXPECT_THROW(pipeline.Run([&](TShellItemView& v) { return folder.Next(v); }, list), std::runtime_error);
        EXPECT_FALSE(list.empty());
    }
    // A failure of the reading itself, in the middle of the second block.
    FakeFolder folder(names);
    TEntryPipeline pipeline(RecordOf, TSortKeyLess(0, true), [] { return false; });
    TFileRecList list;
    EXPECT_THROW(pipeline.Run(
                     [&](TShellItemView& v) {
                         if (folder.Given() == TEntryPipeline::kBlockSize + 5)
                             throw std::runtime_error("folder gone");
                         return folder.Next(v);
                     },
                     list),
        std::runtime_error);
    EXPECT_EQ(list.size(), TEntryPipeline::kBlockSize) << "the first block's records, to be freed";
}

TEST_F(Pipeline, ReadsAfterTheFirstStartNoThreadOfTheirOwn)
{
    // Each read's feeder holds back its last entries until a thread other than the reading one
    // has made records (a bounded wait), so the helpers surely take part.
    std::mutex mutex;
    std::condition_variable made;
    QSet<int> makers;
    const auto maker = [&](TRecordDraft& draft) {
        const int self = ThisThread();
        {
            const std::lock_guard<std::mutex> lock(mutex);
            makers.insert(self);
        }
        made.notify_all();
        return MakeUnlessSeventh(draft);
    };
    const int reader = ThisThread();
    QSet<int> threadsBefore;
    for (int read = 0; read < 2; ++read) {
        threadsBefore = ProcessThreads();
        {
            const std::lock_guard<std::mutex> lock(mutex);
            makers.clear();
        }
        FakeFolder folder(names);
        TEntryPipeline pipeline(maker, TSortKeyLess(0, true), [] { return false; });
        TFileRecList list;
        ASSERT_TRUE(pipeline.Run(
            [&](TShellItemView& v) {
                if (folder.Given() == 3 * TEntryPipeline::kBlockSize) {
                    std::unique_lock<std::mutex> lock(mutex);
                    made.wait_for(lock, std::chrono::seconds(10),
                        [&] { return makers.size() > (makers.contains(reader) ? 1 : 0); });
                }
                return folder.Next(v);
            },
            list));
        EXPECT_EQ(NamesOf(list), kept);
    }
    makers.remove(reader);
    ASSERT_FALSE(makers.isEmpty()) << "helpers made records";
    for (const int helper : makers)
        EXPECT_TRUE(threadsBefore.contains(helper)) << "helper " << helper << " was made for the second read";
}

TEST(LargePipeline, MergesInPartsOnThreadsMadeBeforeAndKeepsTheOrder)
{
    // Large enough for a merge in parts; pairs of names that differ only in case have the same
    // key and are told apart by the names themselves, also where the parts meet.
    constexpr int count = 40000;
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const int n = (i * 7919) % count;
        names << QStringLiteral("%1%2.jpg").arg(n % 2 ? "IMG_" : "img_").arg(n / 2, 5, 10, QLatin1Char('0'));
    }
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        for (int read = 0; read < 2; ++read) {
            const int startedBefore = threadsStarted.load();
            FakeFolder folder(names);
            TEntryPipeline pipeline(RecordOf, TSortKeyLess(0, ascending), [] { return false; });
            TFileRecList list;
            ASSERT_TRUE(pipeline.Run([&](TShellItemView& v) { return folder.Next(v); }, list));
            if (read > 0) {
                EXPECT_EQ(threadsStarted.load(), startedBefore) << "a read after the first started a thread";
            }
            ASSERT_EQ(list.size(), static_cast<std::size_t>(count));
            int outOfOrder = 0;
            for (int i = 0; i + 1 < count; ++i)
                outOfOrder += CompareNames(*list[i], *list[i + 1]) * (ascending ? 1 : -1) > 0;
            EXPECT_EQ(outOfOrder, 0);
            TFileRecList distinct = list;
            std::sort(distinct.begin(), distinct.end());
            EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "each record once";
            EXPECT_EQ(std::count(list.begin(), list.end(), nullptr), 0);
            const QStringList shown = NamesOf(list);
            int differ = 0;
            for (int i = 0; i + 1 < count; ++i)
                differ += shown[i].compare(shown[i + 1], Qt::CaseInsensitive) != 0;
            EXPECT_EQ(differ, count / 2 - 1) << "names that differ in case only are neighbours";
        }
    }
}

} // namespace
