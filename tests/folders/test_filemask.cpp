#include "folders/FileMask.h"
#include "rtl/FolderNames.h"
#include "rtl/SysUtils.h"

#include <QDir>
#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "PrintQtValues.h"
#include "Sandbox.h"

using namespace rtl;

namespace {

struct MaskCase {
    const char* name;
    const char* mask;
    bool matches;
};

// Run in this order, the cases also switch MatchesMask's compiled mask back and forth.
const MaskCase kMaskCases[] = {
    {"photo.jpg", "*.*", true},
    {"README", "*.*", true}, // no dot, still every name
    {".profile", "*.*", true},
    {"", "*", true},
    {"README", "*", true},
    {"README", "*.txt", false},
    {"a.JPG", "*.jpg;*.jpeg", true},
    {"a.jpeg", "*.jpg;*.jpeg", true},
    {"a.jpg.txt", "*.jpg;*.jpeg", false},
    {"ajpg", "*.jpg", false},
    {"x.jpg", "*.jp?", true},
    {"x.jp", "*.jp?", false},
    {"cat1.JPG", "?at*.JPG", true},
    {"Hat.jpg", "?at*.JPG", true},
    {"at.jpg", "?at*.JPG", false},
    {"chat.jpg", "?at*.JPG", false},
    {"a.bmp", " *.jpg ;  *.bmp ", true}, // blanks around patterns are ignored
    {"a.jpg", " *.jpg ;  *.bmp ", true},
    {" a.jpg", "*.jpg", true},
    {"a b.jpg", "a b.*", true}, // blanks inside a pattern count
    {"ab.jpg", "a b.*", false},
    {"a.jpg", "", false}, // no pattern matches nothing
    {"", "", false},
    {"a.jpg", " ; ;", false},
    {"readme", "README.*", true}, // a trailing ".*" may match the end of the name
    {"readme.md", "README.*", true},
    {"readme2", "README.*", false},
    {"notes", "*.jpg;*.*", true},
    {"abc", "abc", true},
    {"ABC", "abc", true},
    {"abcd", "abc", false},
    {"ÄRGER.JPG", "ä*.jpg", true}, // case beyond ASCII
    {"\U0001F600.jpg", "?.jpg", true}, // "?" is one character, not one UTF-16 unit
    {"\U0001F600\U0001F600.jpg", "?.jpg", false},
    {"a*b", "a?b", true}, // a name may hold "*" and "?" here; in a name they are plain
    {"axb", "a*b", true},
    {"axb", "a\\*b", false},
    {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*c", false},
    {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*b", true},
    {"mississippi", "m*iss*ppi", true},
    {"mississippi", "m*iss*pi?", false},
    // Masks of suffixes only look at the end of a long name: cut at a code point, folded alike.
    {"\U0001F600\U0001F600\U0001F600x.jpg", "*x.jpg", true},
    {"a-rather-long-name-\u00C4RGER", "*\u00E4rger;*.bmp", true},
    {"a-rather-long-name.JPG.txt", "*.jpg;*.jpeg", false},
    {"a-rather-long-name.\U0001F600\U0001F600", "*.\U0001F600\U0001F600", true},
    {"a-rather-long-name\U0001F600\U0001F600", "*.\U0001F600\U0001F600", false},
    {"IMG_0001.JPEG", "*.jpg;*.jpeg;*.bmp", true},
    {"x.jpeg", "*.jpeg", true},
    {"jpeg", "*.jpeg", false},
    {".jpeg", "*.jpeg", true},
    {"a-long-name.\u00C4RG", "*.\u00E4rg", true},
    {"a-long-name.\u00C4RGX", "*.\u00E4rg", false},
    {"a-long-name.\U0001F600jpg", "*.jpg", false},
    {"a-long-name.verylong", "*.verylong", true}, // longer than a tail holds
    {"photo.\u212Apg", "*.KPG", true}, // KELVIN SIGN folds to "k"
    {"\u00C4.jpg", "*.jpg", true},
    {"x.j\u00C4g", "*.jag", false},
    {"x.\x7fjpg", "*.jpg", false},
};

TEST(FileMask, TableOfNamesAndMasks)
{
    for (const MaskCase& c : kMaskCases) {
        const QString name = QString::fromUtf8(c.name);
        const QString mask = QString::fromUtf8(c.mask);
        EXPECT_EQ(MatchesMask(name, mask), c.matches) << c.name << " / " << c.mask;
        EXPECT_EQ(TFileMask(mask).Matches(name), c.matches) << c.name << " / " << c.mask;
        // The tail a folder's reading keeps tells the same, where it tells.
        const int byTail = TFileMask(mask).MatchesTail(TFileMask::TailOf(name));
        if (byTail >= 0) {
            EXPECT_EQ(byTail == 1, c.matches) << c.name << " / " << c.mask << " by its tail";
        }
    }
    EXPECT_EQ(TFileMask("*.jpg;*.jpeg").MatchesTail(TFileMask::TailOf(u"photo.JPEG")), 1);
    EXPECT_EQ(TFileMask("*.jpg;*.jpeg").MatchesTail(TFileMask::TailOf(u"photo.png")), 0);
    // Units beyond ASCII in the tail: folded where they fold into it, otherwise matching no
    // pattern's character; a pattern beyond ASCII is left to the name.
    EXPECT_EQ(TFileMask("*.jpg").MatchesTail(TFileMask::TailOf(u"photo\U0001F600.jpg")), 1);
    EXPECT_EQ(TFileMask("*x.jpg").MatchesTail(TFileMask::TailOf(u"photo\U0001F600.jpg")), 0);
    EXPECT_EQ(TFileMask("*.kpg").MatchesTail(TFileMask::TailOf(u"photo.\u212Apg")), 1);
    EXPECT_EQ(TFileMask("*.\u00E4rg").MatchesTail(TFileMask::TailOf(u"a.\u00C4RG")), -1);
    EXPECT_EQ(TFileMask("*.jpg").MatchesTail(TFileMask::TailOf(u"\u00C4.\u00C4PG")), 0);
    EXPECT_EQ(TFileMask("*.verylong").MatchesTail(TFileMask::TailOf(u"photo.verylong")), -1);
    EXPECT_EQ(TFileMask("?.jpg").MatchesTail(TFileMask::TailOf(u"a.jpg")), -1);
}

TEST(FileMask, TellsEmptyAndMatchAllMasks)
{
    EXPECT_TRUE(TFileMask().IsEmpty());
    EXPECT_TRUE(TFileMask(" ; ").IsEmpty());
    EXPECT_FALSE(TFileMask("*.jpg").IsEmpty());
    EXPECT_TRUE(TFileMask("*.*").MatchesAll());
    EXPECT_TRUE(TFileMask("*.jpg; *").MatchesAll());
    EXPECT_FALSE(TFileMask("*.jpg;*.bmp").MatchesAll());
    EXPECT_EQ(TFileMask("*.jpg ;x").Text(), "*.jpg ;x");
}

TEST(FolderNames, AbsoluteFolderPathKeepsOnlyTheRootsSeparator)
{
    CurrentDirGuard guard;
    Sandbox box;
    const QString sub = box.mkdir("a/b");
    ASSERT_TRUE(QDir::setCurrent(box.path()));
    const QString here = QDir::currentPath();
    EXPECT_EQ(AbsoluteFolderPath("/"), "/");
    EXPECT_EQ(AbsoluteFolderPath("//"), "/");
    EXPECT_EQ(AbsoluteFolderPath("/usr/"), "/usr");
    EXPECT_EQ(AbsoluteFolderPath("/usr/./share/../lib"), "/usr/lib");
    EXPECT_EQ(AbsoluteFolderPath("a/b/"), here + "/a/b");
    EXPECT_EQ(AbsoluteFolderPath("."), here);
    EXPECT_EQ(AbsoluteFolderPath(""), "");
}

// The C locale's keys are compared by their first 16 units before the whole keys: names alike
// far beyond that, names that end there, letters beyond ASCII at and around it, and case twins
// must still come out in the order of comparing the names pair by pair.
TEST(FolderNames, LongAndNonAsciiNamesSortAsComparedPairByPair)
{
    QLocale::setDefault(QLocale::c());
    QStringList names;
    const QStringList stems = {"IMG_", "img_0000000000000000", "a-very-long-common-prefix-", "caf\u00E9", "caf\u00C9",
        "cafe", "\u00C4rger", "aerger", "\U0001F600", "abcdefghijklmno", "abcdefghijklmnop", "ABCDEFGHIJKLMNOP",
        "abcdefghijklmnopq", "abcdefghijklmno\u00E9", "abcdefghijklmnoz", ""};
    for (const QString& stem : stems)
        for (const char* tail : {"", "1", "10", "9.jpg", "\u00E9", "A", "a", "_", "~"})
            names << stem + QString::fromUtf8(tail);
    // A thread of its own: its collator takes the default locale of the thread's start.
    std::thread([&] {
        QStringList expected = names;
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            const int byName = AnsiCompareText(a, b);
            return (byName != 0 ? byName : QString::compare(a, b, Qt::CaseSensitive)) < 0;
        });
        QStringList reversed(names.rbegin(), names.rend());
        for (QStringList sorted : {names, reversed}) {
            SortNamesIgnoringCase(sorted);
            EXPECT_EQ(sorted, expected);
        }
    }).join();
    QLocale::setDefault(QLocale::system());
}

// A list as large as a big folder's is sorted in parts on several threads and merged: the same
// order as one sort by the C locale's rule (folded names, then the case-twin fall-backs).
TEST(FolderNames, ALargeListSortedInPartsKeepsTheOrder)
{
    QLocale::setDefault(QLocale::c());
    QStringList names;
    for (int i = 0; i < 150000; ++i) {
        const int k = (i * 7919) % 150000;
        QString name = (k % 3 == 0 ? QStringLiteral("IMG_") : QStringLiteral("a-long-common-prefix-of-names-"))
            + QString::number(k % 50000) + QLatin1StringView(k % 2 ? ".JPG" : ".jpg");
        if (k % 5 == 0)
            name = name.toUpper();
        names << name;
    }
    std::thread([&] {
        std::vector<std::pair<QString, QString>> keyed;
        for (const QString& name : names)
            keyed.emplace_back(name.toCaseFolded(), name);
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            int r = QString::compare(a.first, b.first, Qt::CaseSensitive);
            if (r == 0)
                r = QString::compare(a.second, b.second, Qt::CaseInsensitive);
            if (r == 0)
                r = QString::compare(a.second, b.second, Qt::CaseSensitive);
            return r < 0;
        });
        QStringList expected;
        for (const auto& k : keyed)
            expected << k.second;
        QStringList sorted = names;
        SortNamesIgnoringCase(sorted);
        EXPECT_TRUE(sorted == expected);
        // Values kept beside the names follow them: here each name's place in the list given.
        TNameSorter sorter;
        for (qsizetype i = 0; i < names.size(); ++i)
            sorter.Add(names[i], static_cast<quint64>(i));
        std::vector<quint64> beside;
        sorted = sorter.TakeSorted(&beside);
        EXPECT_TRUE(sorted == expected);
        ASSERT_EQ(beside.size(), static_cast<std::size_t>(names.size()));
        qsizetype strays = 0;
        for (qsizetype k = 0; k < sorted.size(); ++k)
            strays += names[static_cast<qsizetype>(beside[static_cast<std::size_t>(k)])] != sorted[k];
        EXPECT_EQ(strays, 0);
    }).join();
    QLocale::setDefault(QLocale::system());
}

TEST(FolderNames, SortIgnoresCaseAndOrdersCaseTwinsFixed)
{
    QStringList names {"b.jpg", "X.jpg", "A.jpg", "x.jpg", "c.JPG", "a0.jpg", "Z.jpg"};
    SortNamesIgnoringCase(names);
    EXPECT_EQ(names, QStringList({"A.jpg", "a0.jpg", "b.jpg", "c.JPG", "X.jpg", "x.jpg", "Z.jpg"}));
    QStringList reversed {"x.jpg", "X.jpg"};
    SortNamesIgnoringCase(reversed);
    EXPECT_EQ(reversed, QStringList({"X.jpg", "x.jpg"}));
}

} // namespace
