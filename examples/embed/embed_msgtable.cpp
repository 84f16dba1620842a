// Asks one question through TMsgArray and prints the answer. "Do not ask me again" is kept in
// the program's settings (StoreKey), so once ticked, later runs answer at once without a dialog.
#include "MsgArray.h"
#include "app/Dialogs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VelComponentsExample"));
    QCoreApplication::setApplicationName(QStringLiteral("embed_msgtable"));

    TMsgArray messages;
    messages.SetMessagesArray({
        QStringLiteral("MSG_SAVE||Save the changes before closing?||Example||YES+NO+CANCEL||N||QUESTION||YES||"),
    });
    messages.SetStoreKey(QStringLiteral("Questions"));
    const int answer = messages.ShowByID(QStringLiteral("MSG_SAVE"));
    std::puts(answer == mrYes ? "yes" : answer == mrNo ? "no" : "cancel");
    return 0;
}
