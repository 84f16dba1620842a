// The parts of the file list's worker that need no folder and no list: the extension filter,
// and the block pipeline that makes and sorts the records on several threads, fed from a made-up
// folder larger than one block. Runs under ThreadSanitizer too.
#include "EntryPipeline.h"
#include "ExtensionFilter.h"
#include "FileRec.h"
#include "shell/ShellNamespace.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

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

std::unique_ptr<TFileRec> RecordOf(TIdListPtr item)
{
    auto rec = std::make_unique<TFileRec>();
    rec->Name = ReadEntryName(item.get()).value_or(QString());
    rec->SortKey = NameSortKey(rec->Name);
    rec->ItemId = std::move(item);
    return rec;
}

QStringList NamesOf(const TFileRecList& list)
{
    QStringList names;
    for (const TFileRec* rec : list)
        names << rec->Name;
    return names;
}

void Free(TFileRecList& list)
{
    for (TFileRec* rec : list)
        delete rec;
    list.clear();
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

    static std::unique_ptr<TFileRec> MakeUnlessSeventh(TIdListPtr item)
    {
        std::unique_ptr<TFileRec> rec = RecordOf(std::move(item));
        const bool seventh = rec->Name.size() == 6 && rec->Name.mid(1).toInt() % 7 == 0;
        return seventh ? nullptr : std::move(rec);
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
        EXPECT_FALSE(pipeline.TakeSpentKeys().empty());
        Free(list);
    }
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
    Free(list); // TearDown: nothing else was left alive
}

TEST_F(Pipeline, AFailureOnAHelperIsRethrownAfterEveryRecordIsHandedBack)
{
    for (const QString& bad : {names[10], names[3 * TEntryPipeline::kBlockSize + 20]}) {
        SCOPED_TRACE(bad.toStdString());
        FakeFolder folder(names);
        TEntryPipeline pipeline(
            [&](TIdListPtr item) {
                std::unique_ptr<TFileRec> rec = RecordOf(std::move(item));
                if (rec->Name == bad)
                    throw std::runtime_error("no record");
                return rec;
            },
            TSortKeyLess(0, true), [] { return false; });
        TFileRecList list;
        EXPECT_THROW(pipeline.Run([&](TShellItemView& v) { return folder.Next(v); }, list), std::runtime_error);
        EXPECT_FALSE(list.empty());
        Free(list);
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
    Free(list);
}

} // namespace
