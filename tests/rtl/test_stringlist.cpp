#include "PrintQtValues.h"
#include "Sandbox.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"

#include <QFile>
#include <gtest/gtest.h>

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

} // namespace
