#include "FuzzSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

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

// Qt's readers warn on every broken input (libpng's errors, a seek past the end); thousands of
// them a second would bury the fuzzer's own report.
void DropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

void MakeApplication(TFuzzApplication application)
{
    qInstallMessageHandler(DropQtMessages);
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
    // Loads the image plugins now, so their loading is not counted against the first input.
    for (const char* format : {"bmp", "ico", "png"}) {
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        QImageReader(&empty, format).canRead();
    }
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
