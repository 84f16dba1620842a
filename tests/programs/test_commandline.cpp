// The command line of every program, run as a shell runs it: --help, --version, and the usage
// with exit status 2 for what a program does not take. None of these shows a window, and none
// needs a display: they run with none.
#include "PrintQtValues.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// One program under test: its executable path and the argument part of its usage line.
struct Program {
    const char* exe;
    const char* usage; // what the usage line shows after the name
};

// The executable paths come from macros defined for the build. The usage strings also decide which
// rows the unknown-argument test runs.
const Program kPrograms[] = {
    {PICSIFT_EXE, "[options] [FOLDER|FILE...]"},
    {TESTVELCHECKFOLDER_EXE, "[options] [FOLDER]"},
    {CHECKFOLDERANDFILES_EXE, "[options] [FOLDER]"},
    {MSGDEMO_EXE, "[options]"},
};

struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Runs exe with the display variables removed, so a program that opened a window would fail
// instead of showing one. It waits up to 30 seconds.
Result RunProgram(const QString& exe, const QStringList& arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(display);
    p.setProcessEnvironment(env);
    p.start(exe, arguments);
    Result r;
    // On timeout the process is killed, and the result keeps status -1 and no output.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // A crash leaves the status at -1, which no expected exit code matches.
    if (p.exitStatus() == QProcess::NormalExit)
        r.status = p.exitCode();
    // Both streams are read after exit and decoded in the local 8-bit encoding.
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

QString NameOf(const Program& program)
{
    // Only the file name, without its folder, as it appears in the usage and version lines.
    return QFileInfo(QString::fromUtf8(program.exe)).fileName();
}

TEST(CommandLine, VersionIsTheProjectsVersion)
{
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.exe);
        // The toolkit's own options are not the program's mistakes.
        for (const QStringList& arguments :
            {QStringList {"--version"}, QStringList {"-v"}, QStringList {"-style", "fusion", "--version"},
                QStringList {"--platform=offscreen", "-reverse", "--version"}}) {
            SCOPED_TRACE(arguments.join(' ').toStdString());
            const Result r = RunProgram(program.exe, arguments);
            // The whole of standard output must be the name, a space, the version literal and one
            // newline. Qt's own options before --version must not change it.
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.out, NameOf(program) + " " SUITE_PROJECT_VERSION "\n");
        }
    }
}

TEST(CommandLine, HelpShowsTheUsageAndTheArguments)
{
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.exe);
        for (const char* option : {"--help", "--help-all"}) {
            const Result r = RunProgram(program.exe, {option});
            EXPECT_EQ(r.status, 0);
            // The usage line must come first on standard output, with the program's name followed
            // by its usage string.
            EXPECT_TRUE(r.out.startsWith("Usage: " + NameOf(program) + " " + program.usage + "\n"))
                << r.out.toStdString();
            EXPECT_TRUE(r.out.contains("--version")) << r.out.toStdString();
        }
    }
    // Only picsift's -h text is checked for its description of the path argument.
    EXPECT_TRUE(RunProgram(PICSIFT_EXE, {"-h"}).out.contains("A folder to open, or a picture"));
}

TEST(CommandLine, UnknownOptionOrArgumentTooManyPrintsTheUsageAndExitsWithTwo)
{
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.exe);
        // Derived from the usage string: a usage that mentions FOLDER takes one folder, and "..."
        // means any number of paths.
        const bool takesFolder = QByteArray(program.usage).contains("FOLDER");
        const bool takesMore = QByteArray(program.usage).contains("...");
        const struct {
            QStringList arguments;
            QString reason;
        } rows[] = {
            {{"--bogus"}, "Unknown option 'bogus'."},
            {{"-x", "/"}, "Unknown option 'x'."},
            {{"/", "--bogus", "/tmp"}, "Unknown option 'bogus'."},
            // picsift takes every path a launcher hands over; the others one folder at most
            {takesFolder ? QStringList {"/", "/tmp"} : QStringList {"/"},
                takesMore         ? QString()
                    : takesFolder ? "Unexpected argument '/tmp'."
                                  : "Unexpected argument '/'."},
        };
        // Rows with an empty reason are skipped, because for a program that takes any number of
        // paths, extra paths are no mistake.
        for (const auto& row : rows) {
            if (row.reason.isEmpty())
                continue;
            SCOPED_TRACE(row.arguments.join(' ').toStdString());
            const Result r = RunProgram(program.exe, row.arguments);
            // The expected result is exit status 2 and nothing on standard output. Standard error
            // must start with "name: reason", a blank line and the usage.
            EXPECT_EQ(r.status, 2);
            EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
            EXPECT_TRUE(r.err.startsWith(NameOf(program) + ": " + row.reason + "\n\nUsage: ")) << r.err.toStdString();
        }
    }
}

} // namespace
