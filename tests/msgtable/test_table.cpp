// The message table: line format, columns following the table and back, lookups, flags.
#include "DemoMessages.h"
#include "DialogDouble.h"
#include "MsgArray.h"
#include "MsgDemo.h"
#include "PrintQtValues.h"

#include <gtest/gtest.h>

using namespace rtl;

namespace {

// Building the demo form raises its three creation dialogs. Every stored line then comes back in
// one padded layout: ID, text, caption, buttons, flag, kind and answer, then a closing separator,
// with empty fields kept as empty slots and a missing flag written as D.
TEST(MsgTable, StoredDemoFormEndsInTheSevenFieldForm)
{
    DialogDouble dialogs; // the creation event's three dialogs are closed with the close box
    TForm1 form;
    EXPECT_EQ(dialogs.modalTitles, (std::vector<QString> {"Hello!", "Hello 2!", "Hello 3!"}));
    const QStringList lines = form.MsgArray1->MessagesArray().Lines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0],
        "MSG_TEST1||Welcome!%0DThis is test of multi strings message dialog.||Hello!||OK||D||INFORMATION||||");
    EXPECT_EQ(lines[3], "MSG_RESET||Ok. Flag have been changed||||||D||||||");
    EXPECT_EQ(lines[4], "MSG_SET||Ok. Flag have been changed||||||D||||||");
    EXPECT_EQ(form.MsgArray1->MessagesText().Strings(0), "Welcome!%0DThis is test of multi strings message dialog.");
    EXPECT_EQ(form.MsgArray1->MessagesCaption().Lines(), QStringList({"Hello!", "Hello 2!", "Hello 3!", "", ""}));
    EXPECT_EQ(form.MsgArray1->DontShowAgainText().Lines(), QStringList({"D", "N", "N", "D", "D"}));
    // The form's stored button list has eleven entries, one fewer than the twelve a fresh
    // component starts with in ConstructionAndStoredProperties.
    EXPECT_EQ(form.MsgArray1->ButtonCaptions().Count(), 11);
    EXPECT_EQ(form.MsgArray1->AgainCheckCaption, "Do not ask me again");
}

// The text, caption and flag columns are derived from the table, and edits flow both ways.
TEST(MsgTable, ColumnsFollowTheTableAndTheTableFollowsTheColumns)
{
    TMsgArray a;
    a.SetMessagesArray(kDemoLines);
    EXPECT_EQ(a.MessagesArray().Strings(3), "MSG_RESET||Ok. Flag have been changed||||||D||||||");
    EXPECT_EQ(a.MessagesText().Count(), 5);

    // A column entry that is not exactly N or Y is written as D.
    a.DontShowAgainText().Put(1, "yes");
    // Field 5 of a line is its flag, so "yes" is written into the line as D.
    EXPECT_EQ(TMsgArray::GetField(a.MessagesArray().Strings(1), "||", 5), "D");
    a.DontShowAgainText().Put(2, "Y");
    EXPECT_EQ(TMsgArray::GetField(a.MessagesArray().Strings(2), "||", 5), "Y");

    // Editing the text column rewrites field 2; entries beyond the table change nothing.
    a.MessagesText().Put(0, "Changed");
    EXPECT_EQ(a.MessagesArray().Strings(0), "MSG_TEST1||Changed||Hello!||OK||D||INFORMATION||||");
    const QStringList before = a.MessagesArray().Lines();
    // MessagesText holds five entries for five lines, so a sixth entry has no line to rewrite.
    a.MessagesText().Add("extra");
    EXPECT_EQ(a.MessagesArray().Lines(), before);

    // Editing the table re-derives the columns; splitting does not trim, so " Y " is D there.
    a.MessagesArray().Add("X|| text ||cap|| OK || Y ||");
    EXPECT_EQ(a.MessagesText().Strings(5), " text ");
    EXPECT_EQ(a.DontShowAgainText().Strings(5), "D");
    // The added line is the sixth, index 5, and its columns were derived from it at once.
    EXPECT_EQ(a.MessagesArray().Count(), 6);
}

// Between BeginUpdate and EndUpdate, column edits are held back and joined into the table
// together.
TEST(MsgTable, AColumnEditedInsideAnUpdateJoinsOnceAtItsEnd)
{
    TMsgArray a;
    a.SetMessagesArray(kDemoLines);
    const QStringList lines = a.MessagesArray().Lines();
    a.MessagesText().BeginUpdate();
    a.MessagesText().Put(1, "one");
    a.MessagesText().Put(2, "two");
    EXPECT_EQ(a.MessagesArray().Lines(), lines); // nothing joined while the update is open
    // Both held edits reach their lines only now, each into field 2.
    a.MessagesText().EndUpdate();
    EXPECT_EQ(TMsgArray::GetField(a.MessagesArray().Strings(1), "||", 2), "one");
    EXPECT_EQ(TMsgArray::GetField(a.MessagesArray().Strings(2), "||", 2), "two");
}

// Lines whose flag is D have no check box and are left as D by both calls. Only N and Y flags
// switch, so the second false call finds nothing to change.
TEST(MsgTable, SetAllAgainFlagsSetsAndClearsOnlyFlagsThatExist)
{
    TMsgArray a;
    a.SetMessagesArray(kDemoLines);
    a.SetAllAgainFlags(true);
    EXPECT_EQ(a.DontShowAgainText().Lines(), QStringList({"D", "Y", "Y", "D", "D"}));
    EXPECT_EQ(TMsgArray::GetField(a.MessagesArray().Strings(2), "||", 5), "Y");
    a.SetAllAgainFlags(false);
    EXPECT_EQ(a.DontShowAgainText().Lines(), QStringList({"D", "N", "N", "D", "D"}));
    EXPECT_EQ(TMsgArray::GetField(a.MessagesArray().Strings(2), "||", 5), "N");
    a.SetAllAgainFlags(false); // nothing to change
    EXPECT_EQ(a.DontShowAgainText().Lines(), QStringList({"D", "N", "N", "D", "D"}));
}

TEST(MsgTable, FieldsKindsButtonsAndLookups)
{
    // Fields are counted from 1 and come back trimmed: "  c  " gives "c".
    EXPECT_EQ(TMsgArray::GetField("a||b||  c  ||", "||", 3), "c");
    // Index 0, or one past the last field, gives an empty string rather than an error.
    EXPECT_EQ(TMsgArray::GetField("a||b", "||", 0), "");
    EXPECT_EQ(TMsgArray::GetField("a||b", "||", 5), "");
    // An empty field still counts, so "a||||b" has fields a, "" and b.
    EXPECT_EQ(TMsgArray::GetField("a||||b", "||", 3), "b");
    EXPECT_EQ(TMsgArray::GetField("YES+NO", "+", 1), "YES");

    const struct {
        const char* name;
        int index;
        int number;
    } kinds[] = {{"7", 10, 7}, {"error", 3, -1}, {"STOP", 0, -1}, {" warning ", 8, -1}, {"", 0, -1},
        {"APPLICATION", 1, -1}, {"winlogo", 9, -1}, {"12a", 0, -1}, {"hand", 5, -1}, {"0042", 10, 42}};
    for (const auto& k : kinds) {
        int number = -1;
        EXPECT_EQ(TMsgArray::KindIndex(k.name, number), k.index) << k.name;
        EXPECT_EQ(number, k.number) << k.name;
    }
    int number = 0;
    // Digits too large for an int throw instead of wrapping.
    EXPECT_THROW(TMsgArray::KindIndex("99999999999", number), EConvertError);

    const struct {
        const char* name;
        int index;
        int result;
    } buttons[] = {{"YES", 0, 6}, {" no ", 1, 7}, {"ok", 2, 1}, {"Cancel", 3, 2}, {"ABORT", 4, 3}, {"RETRY", 5, 4},
        {"IGNORE", 6, 5}, {"ALL", 7, 8}, {"NOTOALL", 8, 9}, {"YESTOALL", 9, 10}, {"HELP", 10, 0}, {"FOO", 11, 0},
        {"", 11, 0}};
    for (const auto& b : buttons) {
        EXPECT_EQ(TMsgArray::ButtonIndex(b.name), b.index) << b.name;
        EXPECT_EQ(TMsgArray::ButtonModalResult(TMsgArray::ButtonIndex(b.name)), b.result) << b.name;
    }

    TMsgArray a;
    // Lookup is case-sensitive and trims the stored ID. A duplicate ID finds its first line.
    a.SetMessagesArray({"DUP||first", "dup||lower", "DUP||second", " SPACED ||x"});
    EXPECT_EQ(a.IndexOfID("DUP"), 0);
    EXPECT_EQ(a.IndexOfID("dup"), 1);
    EXPECT_EQ(a.IndexOfID("SPACED"), 3);
    EXPECT_EQ(a.IndexOfID("missing"), -1);
}

TEST(MsgTable, ConstructionAndStoredProperties)
{
    TMsgArray a;
    EXPECT_EQ(a.ButtonCaptions().Lines(),
        QStringList({"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&All", "N&o to All", "Yes to &All",
            "&Help", "Unknown"}));
    EXPECT_EQ(a.AgainCheckCaption, "Do not ask me again");
    EXPECT_EQ(a.QuestionCaption, "Question");
    EXPECT_EQ(a.MessagesText().Count(), 0);
    // An unknown property name throws EConvertError.
    EXPECT_THROW(a.SetStoredProperty("NoSuchProperty", 1), EConvertError);
    a.SetStoredProperty("MessagesArray.Strings", QStringList {"A||t"});
    // A two-field line set this way is stored padded to the full layout with flag D.
    EXPECT_EQ(a.MessagesArray().Strings(0), "A||t||||||D||||||");
}

} // namespace
