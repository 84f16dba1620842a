// msgdemo: shows the message table's three test messages, then its window.
#include "Application.h"
#include "MsgDemo.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("msgdemo"));
    return RunMsgDemo(app);
}
