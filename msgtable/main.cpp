// msgdemo: shows the message table's three test messages, then its window.
#include "MsgDemo.h"
#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv)
{
    TCommandLine commandLine(QStringLiteral("Show the message table's test messages, and set or clear their flags."));
    if (const auto status = commandLine.Parse(argc, argv))
        return *status;
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("msgdemo"));
    QGuiApplication::setDesktopFileName(QStringLiteral(SUITE_APP_ID_PREFIX "msgdemo"));
    return RunMsgDemo(app);
}
