#pragma once
// The message table of msgdemo's design, as the tests give it to a component of their own.

#include <QStringList>

inline const QStringList kDemoLines = {
    "MSG_TEST1||Welcome!%0DThis is test of multi strings message dialog.||Hello!||OK||D||INFORMATION||",
    "MSG_TEST2||Ok. This message %d nd dialog with check box.||Hello 2!||OK||N||WARNING||",
    "MSG_TEST3||Ok. Are you see 2 messages boxes before?||Hello 3!||YES+NO+HELP||N||WARNING||",
    "MSG_RESET||Ok. Flag have been changed",
    "MSG_SET||Ok. Flag have been changed",
};
