#include "PrintQtValues.h"
#include "Sandbox.h"
#include "rtl/FolderNames.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

using namespace rtl;

namespace {

TEST(TStringList, SortedCaseInsensitiveIgnoresDuplicates)
{
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(TDuplicates::dupIgnore);
    for (const char* s : {"pear", "Apple", "banana", "APPLE", "apple", "Cherry"})
        list.Add(s);
    EXPECT_EQ(list.Lines(), QStringList({"Apple", "banana", "Cherry", "pear"}));
    EXPECT_EQ(list.IndexOf("BANANA"), 1);
    EXPECT_EQ(list.IndexOf("kiwi"), -1);
    int at = -1;
    EXPECT_FALSE(list.Find("carrot", at));
    EXPECT_EQ(at, 2);
    EXPECT_THROW(list.Put(0, "x"), EListError);

    list.SetDuplicates(TDuplicates::dupError);
    EXPECT_THROW(list.Add("PEAR"), EListError);
    list.SetDuplicates(TDuplicates::dupAccept);
    list.Add("PEAR");
    EXPECT_EQ(list.Count(), 5);
}

TEST(TStringList, CaseSensitiveKeepsLinesThatDifferInCaseAndStillSortsByName)
{
    TStringList list;
    list.SetSorted(true);
    list.SetCaseSensitive(true);
    list.SetDuplicates(TDuplicates::dupIgnore);
    for (const char* s : {"/p/data/*.*", "/p/Data/*.*", "/p/b/*.*", "/p/Data/*.*", "/p/C/*.*"})
        list.Add(s);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(AnsiCompareText(list[2], "/p/data/*.*"), 0);
    EXPECT_EQ(list[0], "/p/b/*.*");
    EXPECT_EQ(list[1], "/p/C/*.*");
    EXPECT_NE(list.IndexOf("/p/data/*.*"), list.IndexOf("/p/Data/*.*"));
    EXPECT_EQ(list.IndexOf("/P/DATA/*.*"), -1);
}

TEST(TStringList, ChangeNotificationWaitsForTheOutermostEndUpdate)
{
    TStringList list;
    int changes = 0;
    list.SetOnChange([&](TStringList* sender) {
        EXPECT_EQ(sender, &list);
        ++changes;
    });
    list.Add("a");
    list.Put(0, "b");
    list.Insert(0, "c");
    list.Delete(0);
    EXPECT_EQ(changes, 4);

    changes = 0;
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add("x");
    list.Clear();
    list.EndUpdate();
    EXPECT_EQ(changes, 0);
    list.EndUpdate();
    EXPECT_EQ(changes, 1);

    changes = 0;
    list.Clear(); // already empty: nothing changes, nothing is told
    list.BeginUpdate();
    list.EndUpdate(); // the end of an update always tells
    list.Assign(QStringList {"1", "2", "3"});
    EXPECT_EQ(changes, 2);
    EXPECT_THROW(list.Strings(3), EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
}

TEST(TStringList, AnAddingThatFailsHalfWayStillEndsItsUpdate)
{
    // A duplicate refused half way through: the lines before it stay, the update ends and
    // tells once, and the list tells every later change at once again.
    for (const bool assign : {false, true}) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(TDuplicates::dupError);
        list.Add("old");
        int changes = 0;
        list.SetOnChange([&](TStringList*) { ++changes; });
        const QStringList lines {"b", "a", "B", "c"};
        if (assign)
            EXPECT_THROW(list.Assign(lines), EListError);
        else
            EXPECT_THROW(list.AddStrings(lines), EListError);
        EXPECT_EQ(list.Lines(), assign ? QStringList({"a", "b"}) : QStringList({"a", "b", "old"}));
        EXPECT_EQ(changes, 1) << "assign " << assign;
        list.Add("d");
        EXPECT_EQ(changes, 2) << "assign " << assign;

        // A change handler that fails as well: the list's own failure is the one reported.
        list.SetOnChange([](TStringList*) { throw std::runtime_error("handler failed"); });
        EXPECT_THROW(list.AddStrings({"e", "E"}), EListError);
        EXPECT_THROW(list.AddStrings({"f"}), std::runtime_error); // on success, the handler's
    }
}

TEST(TStringList, TextUsesCrLfAndReadsEveryLineBreak)
{
    TStringList list;
    list.SetText("one\r\ntwo\rthree\nfour");
    EXPECT_EQ(list.Lines(), QStringList({"one", "two", "three", "four"}));
    EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n");
    list.SetText("a\r\n\r\nb\r\n");
    EXPECT_EQ(list.Lines(), QStringList({"a", "", "b"}));
}

TEST(TStringList, SavesAndLoadsFiles)
{
    Sandbox box;
    TStringList list;
    list.Assign(QStringList {"/home/ann/Pictures", "/usr"});
    const QString path = box.file("sel.vsl");
    list.SaveToFile(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("/home/ann/Pictures\r\n/usr\r\n"));

    TStringList back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.Lines(), list.Lines());
    EXPECT_THROW(back.LoadFromFile(box.file("missing.vsl")), EInOutError);
    EXPECT_THROW(list.SaveToFile(box.file("no/such/folder/x.vsl")), EInOutError);
}

qsizetype MarkLength(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return 3;
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ? 2 : 0;
}

TEST(TStringList, ReadsTextThatBeginsWithAByteOrderMark)
{
    // "C:\Data\*.*", "/caf\u00e9/\U0001F600", as Windows programs write them.
    const QString text = QStringLiteral("C:\\Data\\*.*\r\n/caf\u00e9/") + QString::fromUcs4(U"\U0001F600") + "\r\n";
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        le += char(u & 0xFF);
        le += char(u >> 8);
        be += char(u >> 8);
        be += char(u & 0xFF);
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {{"UTF-16 LE", le}, {"UTF-16 BE", be}, {"UTF-8", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16 LE, odd last byte", le + 'x'}};
    Sandbox box;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(DecodeTextFile(r.bytes), text);
        const QString path = box.write("bom.vsl", r.bytes);
        TStringList list;
        list.LoadFromFile(path);
        EXPECT_EQ(list.Lines(), QStringList({"C:\\Data\\*.*", text.split("\r\n")[1]}));
    }
    // A lone half of a pair is no character, and no byte of a file name either.
    EXPECT_EQ(DecodeTextFile(QByteArray("\xFF\xFE\xE9\xDC\x41\x00", 6)), QString(QChar::ReplacementCharacter) + "A");
    // Without a mark: the 8-bit text, bytes that are not UTF-8 kept as they were.
    EXPECT_EQ(DecodeTextFile("/caf\xE9"), DecodeAnsi("/caf\xE9"));
    EXPECT_EQ(DecodeTextFile(""), QString());
}

TEST(TStringList, ReadsAFileAsItComesSplitAsTheWholeTextWouldBe)
{
    // Lines of every break and length, in every form, long enough that breaks, CR LF pairs
    // and UTF-16 units fall across the reading's blocks: the lines are those of the whole text.
    QString text;
    for (int i = 0; i < 9000; ++i) {
        text += QString(i % 37, QChar(u'a' + i % 26)) + (i % 5 == 0 ? QStringLiteral("\u00e9") : QString());
        text += i % 3 == 0 ? QStringLiteral("\r\n") : i % 3 == 1 ? QStringLiteral("\n") : QStringLiteral("\r");
        if (i % 101 == 0)
            text += QStringLiteral("\r\n"); // an empty line
    }
    text += QStringLiteral("no break at the end");
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    for (const QChar c : text) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    TStringList whole;
    whole.SetText(text);
    Sandbox box;
    for (const QByteArray& bytes : {text.toUtf8(), QByteArray("\xEF\xBB\xBF") + text.toUtf8(), le, be}) {
        for (const qsizetype shift : {0, 1, 2, 3}) {
            // Shifted by a few lines' bytes at the start, so the blocks cut it elsewhere.
            const QByteArray shifted = bytes.left(MarkLength(bytes))
                + QByteArray(shift * (bytes == le || bytes == be ? 2 : 1), 'x') + bytes.mid(MarkLength(bytes));
            TStringList expected;
            expected.SetText(DecodeTextFile(shifted));
            TStringList list;
            list.LoadFromFile(box.write("long.vsl", shifted));
            ASSERT_EQ(list.Lines(), expected.Lines())
                << "form " << bytes.left(3).toHex().toStdString() << ", shift " << shift;
        }
    }
    ASSERT_EQ(whole.Count(), 9000 + 90 + 1);
}

TEST(TStringList, AFileLargerThanAskedIsRefusedBeforeItIsRead)
{
    // A gigabyte of nothing (a sparse file): refused at once, with its size and the limit.
    Sandbox box;
    const QString path = box.write("huge.vsl", "C:\\Data\\*.*\r\n");
    ASSERT_TRUE(QFile::resize(path, qint64(1) << 30));
    TStringList list;
    list.Add("kept");
    try {
        list.LoadFromFile(path, 64 << 20);
        ADD_FAILURE() << "read";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().endsWith("It holds 1024 MB, more than the 64 MB such a file may have."))
            << e.Message().toStdString();
    }
    EXPECT_EQ(list.Lines(), QStringList {"kept"});
    // Within the limit it reads.
    ASSERT_TRUE(QFile::resize(path, 13)); // its one line again
    list.LoadFromFile(path, 64 << 20);
    EXPECT_EQ(list.Lines(), QStringList {"C:\\Data\\*.*"});
}

} // namespace

TEST(TStringList, SortingByKeysGivesTheOrderOfComparingInTurn)
{
    // Cases, accents, punctuation, digits, a character beyond 16 bits and prefixes, in the C
    // locale and in two others: each thread's collator takes the default locale of its start.
    const QStringList texts = {"/p/b", "/p/B", "/p/a-b", "/p/ab", "/p/Ab", "/p/é", "/p/E", "/p/f", "/p/10", "/p/9",
        "/p/", "/p", "/P/ä", "/p/a b", "/p/\U0001F600", "/p/\u00DF", "/p/ss", "/p/SS", "/p/b/c", "/p/b c", "/p/Zeta",
        "/p/zeta", "/p/_x", "/p/.x", "/p/\u0130", "/p/i"};
    for (const QLocale& locale :
        {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        std::thread([&] {
            QStringList expected = texts;
            std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
                const int byName = AnsiCompareText(a, b);
                return (byName != 0 ? byName : QString::compare(a, b, Qt::CaseSensitive)) < 0;
            });
            QStringList reversed(texts.rbegin(), texts.rend());
            for (QStringList sorted : {texts, reversed}) {
                SortNamesIgnoringCase(sorted);
                EXPECT_EQ(sorted, expected);
            }
        }).join();
    }
    QLocale::setDefault(QLocale::system());
}
