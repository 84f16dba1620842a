#pragma once
// The command line every program of the suite reads the same way: --help and --version, the
// program's own positional arguments, and a usage message with exit status 2 for anything it
// does not know (an unknown option, one argument too many). The version is the project's.
//
// Parse runs before the application object exists, so --help, --version and a mistake answer
// without a display. The toolkit's own options (-platform, -display, -style, ...) are left for
// the application object to take and are not the program's arguments. Arguments are taken from
// argv as bytes (through DecodeFileName), so a path argument that is not valid UTF-8 still
// names its file.

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class TCommandLine {
public:
    // description: one line under the usage, saying what the program is.
    explicit TCommandLine(QString description);

    // An optional positional argument, as --help lists it ("FOLDER", "A folder to show").
    // syntax is what the usage line shows ("[FOLDER]"); empty takes "[name]".
    void AddPositional(const QString& name, const QString& description, const QString& syntax = {});
    // Further arguments after the last positional one are taken too (a launcher hands over
    // every file chosen); Positional() holds them all, and First() is the one the program uses.
    void TakeMore() { FTakeMore = true; }

    // Reads arguments (the program's name first). Returns an exit status when the program is
    // to end at once, after the text is written: 0 after --help (to stdout) or --version
    // (stdout), 2 after an unknown option or too many arguments (the reason and the usage to
    // stderr). Returns nothing when the program goes on; Positional() then holds what was given.
    // Needs no application object.
    std::optional<int> Parse(const QStringList& arguments);
    // The same for the program's own argc/argv, the toolkit's options left out.
    std::optional<int> Parse(int argc, char** argv);

    // The arguments without the toolkit's own options and their values (the program's name
    // stays first).
    static QStringList WithoutToolkitOptions(const QStringList& arguments);

    QStringList Positional() const { return FPositional; }
    // The first positional argument, or an empty string.
    QString First() const { return FPositional.value(0); }
    // The first positional argument as a path taken from the folder the program was started
    // in (absolute, cleaned), so it still names the same file once the program changes its
    // current folder; empty when none was given.
    QString FirstPath() const { return FFirstPath; }

    // The --help text and the --version text, as written.
    QString HelpText() const;
    QString VersionText() const;

private:
    struct TPositional {
        QString Name;
        QString Description;
        QString Syntax;
    };
    QString FDescription;
    std::vector<TPositional> FPositionalSpecs;
    QStringList FPositional;
    QString FFirstPath;
    QString FProgramName;
    bool FTakeMore = false;
};

// The project's version ("1.10"), as the build gives it.
QString SuiteVersion();

// What a path given on the command line names, asked of the file system (links followed).
enum class TPathArgumentKind {
    pakMissing, // nothing there (or a folder on the way cannot be searched)
    pakUnreadable, // there, but the program may not read it
    pakFolder, // a folder it may list
    pakFile, // a regular file it may read
    pakOther, // a device, FIFO or socket: neither a folder nor a file
    pakNoAnswer, // the file system did not answer in time (a network share that is gone)
};

struct TPathArgument {
    TPathArgumentKind Kind = TPathArgumentKind::pakMissing;
    QString Path; // absolute and cleaned, taken from the process's current folder
    QString Reason; // the system's text for pakMissing and pakUnreadable, ours for pakNoAnswer
};

// Looks at a path argument without blocking on it: a FIFO is never opened for reading here.
// The file system may still keep the call waiting for as long as it likes.
TPathArgument CheckPathArgument(const QString& path);

// How long a program waits for the file system to answer about a path it was given.
inline constexpr std::chrono::milliseconds kPathArgumentTimeout {3000};

// CheckPathArgument on a thread of its own, waited for at most timeout; then pakNoAnswer. The
// thread is left to end whenever the file system lets it go; nothing waits for it, the end of
// the program included. For the time before the window is up.
TPathArgument CheckPathArgumentWithin(const QString& path, std::chrono::milliseconds timeout = kPathArgumentTimeout);

// The same without waiting: done runs on context's thread, with the answer or, after timeout,
// pakNoAnswer; never once context is gone. The window stays alive meanwhile.
void CheckPathArgumentLater(const QString& path, QObject* context, std::function<void(const TPathArgument&)> done,
    std::chrono::milliseconds timeout = kPathArgumentTimeout);
