// msgdemo with its window's design read from a file instead of the built-in one, so end-to-end
// tests can start the real program with message tables of their own.
//
//     msgdemo_storedform FILE
#include "MsgDemo.h"
#include "app/Application.h"
#include "rtl/FileNames.h"

#include <cstdio>

using namespace rtl;

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("msgdemo"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: msgdemo_storedform FILE\n");
        return 2;
    }
    return RunMsgDemo(app, DecodeFileName(argv[1]));
}
