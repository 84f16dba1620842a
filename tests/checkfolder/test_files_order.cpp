// The name order of the file list: collation keys of names, and merging runs that were sorted
// apart (by the reading threads, or the parts of a large sort) into the order one sort gives.

#include "FileRec.h"
#include "PrintQtValues.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {
// The key as the locale gives it for the lower-case name, made the plain way.
std::string ReferenceKey(const QString& name)
{
    const QByteArray text = name.toLower().toUtf8();
    const std::size_t n = std::strxfrm(nullptr, text.constData(), 0);
    std::string key(n + 1, '\0');
    std::strxfrm(key.data(), text.constData(), key.size());
    key.resize(n);
    return key;
}

struct TRecords {
    std::vector<std::unique_ptr<TFileRec>> owned;
    TFileRecList list;

    void Add(const QString& name, bool folder)
    {
        auto rec = std::make_unique<TFileRec>();
        rec->SetName(name);
        rec->IsFolder = folder;
        list.push_back(rec.get());
        owned.push_back(std::move(rec));
    }
};
} // namespace

TEST(FilesOrder, NameKeysAreTheLocalesKeysOfTheLowerCaseName)
{
    const QString names[] = {
        "",
        "README",
        "readme.TXT",
        "IMG_000001.jpg",
        "a-b_c d.~1~",
        QString(127, u'Q'), // the longest name lowered on the stack
        QString(128, u'Q'),
        QString(300, u'z') + ".txt",
        QStringLiteral("Ärger.txt"),
        QStringLiteral("ÉCOLE.doc"),
        QStringLiteral("x\u00e9") + QString(126, u'A'),
    };
    for (const QString& name : names)
        EXPECT_EQ(NameSortKey(name), ReferenceKey(name)) << name.left(40).toStdString();
    EXPECT_EQ(NameSortKey("Photo.JPG"), NameSortKey("photo.jpg"));
}

TEST(FilesOrder, MergingSortedRunsGivesTheOrderOfOneSort)
{
    // Names with shared beginnings longer than the sixteen key bytes compared first, names that
    // differ only in case, and folders among the files.
    TRecords records;
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        const int n = static_cast<int>(random() % 900);
        QString name = QStringLiteral("a very long shared beginning %1.txt").arg(n);
        if (i % 4 == 0)
            name = QStringLiteral("IMG_%1.JPG").arg(n, 6, 10, QLatin1Char('0'));
        if (i % 7 == 0)
            name = name.toUpper();
        records.Add(name, i % 11 == 0);
    }

    // Run boundaries: one run, two unequal ones, several with empty ones among them, and runs
    // of a single record each (an odd number of them).
    const std::vector<std::vector<std::size_t>> splits = {
        {},
        {1234},
        {0, 0, 10, 10, 999, 2000, 3000},
        {},
    };
    // What each place must hold: folders first, then the locale's order of the lower-case
    // names (names equal but for case may come in either order); all turned round descending.
    const auto Place
        = [](const TFileRec& rec) { return std::make_pair(!rec.IsFolder.load(), ReferenceKey(rec.Name())); };
    std::vector<std::pair<bool, std::string>> order;
    for (const TFileRec* rec : records.list)
        order.push_back(Place(*rec));
    std::sort(order.begin(), order.end());
    for (const bool ascending : {true, false}) {
        const TSortKeyLess less(0, ascending);
        std::vector<std::pair<bool, std::string>> expected = order;
        if (!ascending)
            std::reverse(expected.begin(), expected.end());
        for (std::size_t s = 0; s < splits.size(); ++s) {
            std::vector<std::size_t> bounds = splits[s];
            if (s == 3)
                for (std::size_t b = 1; b < 2999; ++b)
                    bounds.push_back(b);
            bounds.insert(bounds.begin(), 0);
            bounds.push_back(records.list.size());
            std::vector<TSortKey> keys;
            for (TFileRec* rec : records.list)
                keys.push_back(SortKeyOf(*rec, 0));
            std::vector<std::span<const TSortKey>> runs;
            for (std::size_t b = 0; b + 1 < bounds.size(); ++b) {
                std::sort(keys.begin() + static_cast<std::ptrdiff_t>(bounds[b]),
                    keys.begin() + static_cast<std::ptrdiff_t>(bounds[b + 1]), less);
                runs.emplace_back(keys.data() + bounds[b], bounds[b + 1] - bounds[b]);
            }
            // One part, and parts merged at once, split where keys repeat across runs too.
            for (const std::size_t parts : {1, 3, 7}) {
                TFileRecList merged;
                MergeSortedRuns(runs, less, merged, parts);

                SCOPED_TRACE(testing::Message()
                    << (ascending ? "ascending" : "descending") << ", split " << s << ", parts " << parts);
                ASSERT_EQ(merged.size(), records.list.size());
                for (std::size_t i = 0; i < merged.size(); ++i)
                    ASSERT_EQ(Place(*merged[i]), expected[i]) << i;
                TFileRecList a = merged, b = records.list;
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                EXPECT_EQ(a, b) << "every record once";
            }
        }
    }
    // Folders first ascending, last descending.
    TFileRecList sorted = records.list;
    SortFileRecs(sorted, 0, true);
    EXPECT_TRUE(sorted.front()->IsFolder.load());
    SortFileRecs(sorted, 0, false);
    EXPECT_TRUE(sorted.back()->IsFolder.load());
}
