// A table line parsed into what a showing reads from it, without a dialog.
#include "MsgLine.h"
#include "PrintQtValues.h"

#include <gtest/gtest.h>

namespace {

TEST(MsgLine, ParseTable)
{
    const struct {
        const char* line;
        const char* id;
        QString text;
        const char* caption;
        QStringList buttons;
        const char* flag;
        const char* kind;
        const char* answer;
        bool checkVisible;
        bool checkTicked;
    } rows[] = {
        {"MSG_TEST1||Welcome!%0DThis is test of multi strings message dialog.||Hello!||OK||D||INFORMATION||",
            "MSG_TEST1", "Welcome!\rThis is test of multi strings message dialog.", "Hello!", {"OK"}, "D",
            "INFORMATION", "OK", false, false},
        // Fields missing at the end read as empty: the buttons default to OK, and so does the answer.
        {"MSG_RESET||Ok. Flag have been changed", "MSG_RESET", "Ok. Flag have been changed", "", {"OK"}, "D", "", "OK",
            false, false},
        // Fields are trimmed; button names inside the field are not, and the breaks are case-sensitive.
        {" ID ||a%0Ab%0d%0D%0A|| cap || yes + no +HELP || Y || warning || NO ", "ID", "a\nb%0d\r\n", "cap",
            {"yes ", " no ", "HELP"}, "Y", "warning", "NO", true, true},
        // No answer: the first button name, trimmed; unknown names keep their place.
        {"M||t||||  RETRY +FOO+ CANCEL||N", "M", "t", "", {"RETRY ", "FOO", " CANCEL"}, "N", "", "RETRY", true, false},
        // Flags not starting with D, N or Y (case-sensitive) become D; a longer one that does stays
        // as written and shows the check box unticked.
        {"M||t||||OK||Q", "M", "t", "", {"OK"}, "D", "", "OK", false, false},
        {"M||t||||OK||y", "M", "t", "", {"OK"}, "D", "", "OK", false, false},
        {"M||t||||OK||Yes", "M", "t", "", {"OK"}, "Yes", "", "OK", true, false},
        {"M||t||||OK||Dx", "M", "t", "", {"OK"}, "Dx", "", "OK", true, false},
        {"", "", "", "", {"OK"}, "D", "", "OK", false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        const TMsgLine m = ParseMsgLine(QString::fromLatin1(r.line));
        EXPECT_EQ(m.ID, r.id);
        EXPECT_EQ(m.Text, r.text);
        EXPECT_EQ(m.Caption, r.caption);
        EXPECT_EQ(m.ButtonNames, r.buttons);
        EXPECT_EQ(m.Flag, r.flag);
        EXPECT_EQ(m.Kind, r.kind);
        EXPECT_EQ(m.Answer, r.answer);
        EXPECT_EQ(m.CheckVisible(), r.checkVisible);
        EXPECT_EQ(m.CheckTicked(), r.checkTicked);
    }
}

} // namespace
