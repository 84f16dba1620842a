#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

int WriteSeeds(const QString& folder, TSeedWriter writeSeeds)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "fuzz: cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }
    int count = 0;
    bool failed = false;
    writeSeeds([&](const QString& name, const QByteArray& data) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()
            || !file.flush()) {
            std::fprintf(
                stderr, "fuzz: cannot write %s: %s\n", qPrintable(file.fileName()), qPrintable(file.errorString()));
            failed = true;
            return;
        }
        ++count;
    });
    std::fprintf(stderr, "fuzz: %d seeds written to %s\n", count, qPrintable(folder));
    return failed ? 1 : 0;
}

void MakeApplication(TFuzzApplication application)
{
    if (application == TFuzzApplication::faNone)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder; a fuzz run outside a session has none.
        static std::string dir = "/tmp/suite-fuzz-runtime-XXXXXX";
        if (mkdtemp(dir.data()))
            qputenv("XDG_RUNTIME_DIR", dir.c_str());
    }
    // The application lives as long as the process: libFuzzer ends it with exit().
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (application == TFuzzApplication::faWidgets)
        new QApplication(argc, argv);
    else
        new QGuiApplication(argc, argv);
}

} // namespace

void FuzzInitialize(int* argc, char*** argv, TSeedWriter writeSeeds, TFuzzApplication application)
{
    static constexpr char SeedsFlag[] = "--write-seeds=";
    for (int i = 1; i < *argc; ++i) {
        const char* arg = (*argv)[i];
        if (std::strncmp(arg, SeedsFlag, sizeof SeedsFlag - 1) == 0) {
            MakeApplication(application); // some seeds are written with Qt's own writers
            std::exit(WriteSeeds(QString::fromLocal8Bit(arg + sizeof SeedsFlag - 1), writeSeeds));
        }
    }
    MakeApplication(application);
}

void FuzzExpectationFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "fuzz: expectation failed at %s:%d: %s\n", file, line, condition);
    std::abort();
}
