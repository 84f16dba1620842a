// A program with names of its own that the components' support code also uses (an exception
// class, a string list, a Format and a Round of its own), embedding both components. The
// components keep their support code in namespace rtl, so both sets of names live side by side.
#include "MsgArray.h"
#include "VelCheckFiles12.h"
#include "VelCheckFolder12.h"

#include <QApplication>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <stdexcept>

struct Exception : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TStringList : public QStringList { };

static QString Format(const QString& text, int value)
{
    return text.arg(value);
}

static long Round(double value)
{
    return std::lround(value);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TStringList mine;
    mine << Format(QStringLiteral("%1 lines"), static_cast<int>(Round(2.4)));
    TMsgArray messages;
    messages.SetMessagesArray({QStringLiteral("MSG_A||A||Example||OK||D||INFORMATION||OK||")});
    std::printf("%s, %d\n", qPrintable(mine.first()), messages.IndexOfID(QStringLiteral("MSG_A")));
    try {
        throw Exception("own");
    } catch (const Exception& e) {
        std::printf("%s\n", e.what());
    }
    return 0;
}
