/*
 * Parses a program's arguments with QCommandLineParser after dropping the toolkit's own options,
 * writes help, version or error text straight to stdout or stderr, and keeps the positional
 * arguments and the first one as an absolute path. A fresh parser is built for each Parse and
 * HelpText from the stored description and positional specs, so both give the same text.
 * CheckPathArgument classifies a path by stat, opendir and a read-only open; the two wrappers run
 * it on a detached thread and give pakNoAnswer when the timeout passes first.
 */
#include "app/CommandLine.h"

#include "rtl/FileNames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <dirent.h>
#include <limits>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#ifndef SUITE_VERSION
#error "the build defines SUITE_VERSION as the project's version"
#endif

using namespace rtl;

namespace {

// The options QGuiApplication and its X11 and Wayland platforms take from the command line,
// those followed by a value apart from the switches; either may be written with one dash or two.
const QLatin1StringView kToolkitValueOptions[]
    = {QLatin1StringView("platform"), QLatin1StringView("platformpluginpath"), QLatin1StringView("platformtheme"),
        QLatin1StringView("plugin"), QLatin1StringView("qwindowgeometry"), QLatin1StringView("geometry"),
        QLatin1StringView("qwindowtitle"), QLatin1StringView("title"), QLatin1StringView("qwindowicon"),
        QLatin1StringView("icon"), QLatin1StringView("display"), QLatin1StringView("name"), QLatin1StringView("style"),
        QLatin1StringView("stylesheet"), QLatin1StringView("session")};
// Flags that take no value; they are dropped only when written without '='.
const QLatin1StringView kToolkitSwitches[]
    = {QLatin1StringView("reverse"), QLatin1StringView("nograb"), QLatin1StringView("dograb"),
        QLatin1StringView("sync"), QLatin1StringView("widgetcount"), QLatin1StringView("testability")};

// What --help-all adds to --help.
const char kToolkitHelp[] = "\nToolkit options (Qt):\n"
                            "  -platform <name>          The windowing platform (xcb, wayland, offscreen).\n"
                            "  -display <display>        The X display to use.\n"
                            "  -style <style>            The widget style.\n"
                            "  -stylesheet <file>        A style sheet to apply.\n"
                            "  -qwindowgeometry <geom>   The main window's geometry (WxH+X+Y).\n"
                            "  -qwindowtitle <title>     The main window's title.\n"
                            "  -qwindowicon <file>       The main window's icon.\n"
                            "  -reverse                  Lay windows out right to left.\n";

// Writes in the local 8-bit encoding and flushes at once, as Parse returns an exit status right
// after writing.
void write(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QString SuiteVersion()
{
    return QStringLiteral(SUITE_VERSION);
}

TCommandLine::TCommandLine(QString description)
    : FDescription(std::move(description))
{
}

void TCommandLine::AddPositional(const QString& name, const QString& description, const QString& syntax)
{
    // Example: name FOLDER with an empty syntax shows as [FOLDER] in the usage line.
    FPositionalSpecs.push_back(
        {name, description, syntax.isEmpty() ? QLatin1Char('[') + name + QLatin1Char(']') : syntax});
}

QString TCommandLine::HelpText() const
{
    // QCommandLineParser builds the text from the options and arguments it knows; one made for
    // the purpose gives the same text whether or not Parse ran.
    QCommandLineParser parser;
    parser.setApplicationDescription(FDescription);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const TPositional& p : FPositionalSpecs)
        parser.addPositionalArgument(p.Name, p.Description, p.Syntax);
    QString text = parser.helpText();
    // The usage line names the program as it was started, not as the toolkit guesses it.
    if (!FProgramName.isEmpty()) {
        // Example: a first line 'Usage: x [options] [FOLDER]' with FProgramName 'viewer' becomes
        // 'Usage: viewer [options] [FOLDER]'; a first line without 'Usage: ' and ' [options]' is
        // left alone.
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        const QString usage = text.left(end);
        const qsizetype options = usage.indexOf(QLatin1String(" [options]"));
        if (usage.startsWith(QLatin1String("Usage: ")) && options > 0)
            text = QStringLiteral("Usage: ") + FProgramName + text.mid(options);
    }
    return text;
}

QString TCommandLine::VersionText() const
{
    const QString name = FProgramName.isEmpty() ? QCoreApplication::applicationName() : FProgramName;
    return name + QLatin1Char(' ') + SuiteVersion() + QLatin1Char('\n');
}

std::optional<int> TCommandLine::Parse(const QStringList& arguments)
{
    // Only the file name part of the first argument is kept, so '/opt/x/viewer' becomes 'viewer';
    // results of an earlier Parse are cleared first.
    FProgramName = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    FPositional.clear();
    FFirstPath.clear();
    QCoreApplication::setApplicationVersion(SuiteVersion());

    QCommandLineParser parser;
    parser.setApplicationDescription(FDescription);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const TPositional& p : FPositionalSpecs)
        parser.addPositionalArgument(p.Name, p.Description, p.Syntax);

    QString error;
    // Example: with one positional spec and no TakeMore, most is 1, so 'viewer a b' fails with an
    // error naming 'b', the argument at index 1.
    const qsizetype most = FTakeMore ? std::numeric_limits<qsizetype>::max() : qsizetype(FPositionalSpecs.size());
    // Checked in this order: a parse error wins over any request, --help-all over --help, and both
    // over --version; each request returns 0 without looking at positional arguments.
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (parser.isSet(QStringLiteral("help-all"))) {
        write(stdout, HelpText() + QLatin1String(kToolkitHelp));
        return 0;
    } else if (parser.isSet(help)) {
        write(stdout, HelpText());
        return 0;
    } else if (parser.isSet(version)) {
        write(stdout, VersionText());
        return 0;
    } else if (parser.positionalArguments().size() > most) {
        // The first argument past the declared ones is the one reported, shown through
        // DisplayFileName.
        const QString extra = parser.positionalArguments().value(static_cast<qsizetype>(FPositionalSpecs.size()));
        error = QStringLiteral("Unexpected argument '%1'.").arg(DisplayFileName(extra));
    }
    if (!error.isEmpty()) {
        write(stderr, FProgramName + QStringLiteral(": ") + error + QStringLiteral("\n\n") + HelpText());
        return 2;
    }
    FPositional = parser.positionalArguments();
    // Expanded now, against the current folder at start-up, so later folder changes do not alter
    // what FirstPath names.
    FFirstPath = ExpandFileName(First());
    return std::nullopt;
}

std::optional<int> TCommandLine::Parse(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecodeFileName(argv[i]);
    // Each argv entry is decoded as a file name, and the toolkit's options are removed so the
    // parser does not reject them as unknown.
    return Parse(WithoutToolkitOptions(arguments));
}

QStringList TCommandLine::WithoutToolkitOptions(const QStringList& arguments)
{
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0) {
            result << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            result << arguments.mid(i); // what follows is the program's, whatever it looks like
            break;
        }
        QStringView name(argument);
        if (!name.startsWith(u'-') || name.size() < 2) {
            result << argument;
            continue;
        }
        // Example: '--style=fusion' gives name 'style=fusion' and bare 'style', so only this
        // argument goes; '-platform xcb' has no '=', so i also skips 'xcb'.
        name = name.sliced(name.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const QStringView bare = equals < 0 ? name : name.first(equals);
        const auto is = [bare](QLatin1StringView option) { return bare == option; };
        if (std::any_of(std::begin(kToolkitValueOptions), std::end(kToolkitValueOptions), is)) {
            if (equals < 0)
                ++i; // its value is the next argument
            continue;
        }
        if (equals < 0 && std::any_of(std::begin(kToolkitSwitches), std::end(kToolkitSwitches), is))
            continue;
        result << argument;
    }
    return result;
}

TPathArgument CheckPathArgument(const QString& path)
{
    TPathArgument result;
    // An empty path counts as missing, with the system's text for ENOENT.
    if (path.isEmpty()) {
        result.Reason = SystemErrorText(ENOENT);
        return result;
    }
    result.Path = ExpandFileName(path);
    const QByteArray bytes = EncodeFileName(result.Path);
    struct stat st { };
    // stat follows links; EACCES marks the path unreadable and any other error marks it missing.
    if (::stat(bytes.constData(), &st) != 0) {
        const int error = errno;
        result.Kind = error == EACCES ? TPathArgumentKind::pakUnreadable : TPathArgumentKind::pakMissing;
        result.Reason = SystemErrorText(error);
        return result;
    }
    if (S_ISDIR(st.st_mode)) {
        // Listing it is what the programs do with a folder; permission bits alone do not say
        // whether that works (capabilities, access lists).
        if (DIR* dir = ::opendir(bytes.constData())) {
            ::closedir(dir);
            result.Kind = TPathArgumentKind::pakFolder;
        } else {
            result.Kind = TPathArgumentKind::pakUnreadable;
            result.Reason = SystemErrorText(errno);
        }
        return result;
    }
    // Devices, FIFOs and sockets are reported without being opened, so a FIFO with no writer
    // cannot block here.
    if (!S_ISREG(st.st_mode)) {
        result.Kind = TPathArgumentKind::pakOther;
        return result;
    }
    QString reason;
    // Only whether a read open succeeds matters; the descriptor is closed at once and the helper's
    // reason text is passed on.
    const int fd = OpenRegularFileForReading(result.Path, &reason);
    if (fd < 0) {
        result.Kind = TPathArgumentKind::pakUnreadable;
        result.Reason = reason;
        return result;
    }
    ::close(fd);
    result.Kind = TPathArgumentKind::pakFile;
    return result;
}

namespace {

// The answer about one path, handed from the thread that asks the file system.
struct TPendingCheck {
    std::mutex Mutex;
    std::condition_variable Answered;
    std::optional<TPathArgument> Result;
};

TPathArgument NoAnswer(const QString& path, std::chrono::milliseconds timeout)
{
    TPathArgument result;
    result.Kind = TPathArgumentKind::pakNoAnswer;
    result.Path = ExpandFileName(path);
    // Example: 3000 ms gives '3 seconds', 2500 ms gives '2.5 seconds'.
    result.Reason = QStringLiteral("The file system did not answer within %1 seconds.")
                        .arg(QString::number(double(timeout.count()) / 1000.0));
    return result;
}

} // namespace

TPathArgument CheckPathArgumentWithin(const QString& path, std::chrono::milliseconds timeout)
{
    // The state is shared with the detached thread so it outlives this call when the wait times
    // out; the thread's late answer then lands in it and nobody reads it.
    auto pending = std::make_shared<TPendingCheck>();
    std::thread([pending, path] {
        TPathArgument result = CheckPathArgument(path);
        const std::lock_guard lock(pending->Mutex);
        pending->Result = std::move(result);
        pending->Answered.notify_all();
    }).detach();
    std::unique_lock lock(pending->Mutex);
    // The predicate covers an answer given before the wait begins and spurious wakeups; the
    // timeout counts from here.
    if (!pending->Answered.wait_for(lock, timeout, [&] { return pending->Result.has_value(); }))
        return NoAnswer(path, timeout);
    return *pending->Result;
}

void CheckPathArgumentLater(const QString& path, QObject* context, std::function<void(const TPathArgument&)> done,
    std::chrono::milliseconds timeout)
{
    // The thread hands its answer over through a promise; the watcher, a child of context,
    // reports it on context's thread and goes with context. Only the first of the answer and
    // the time limit counts.
    auto promise = std::make_shared<QPromise<TPathArgument>>();
    auto* watcher = new QFutureWatcher<TPathArgument>(context);
    // done sits in one shared slot that both the finished handler and the timer reach; the first
    // caller empties it with exchange, so the later one finds it empty and returns.
    auto shared = std::make_shared<std::function<void(const TPathArgument&)>>(std::move(done));
    const auto deliver = [watcher, shared](const TPathArgument& result) {
        if (!*shared)
            return;
        const auto call = std::exchange(*shared, {});
        // The watcher goes after the first delivery, which also drops the pending timer, since the
        // watcher is that timer's context.
        watcher->deleteLater();
        call(result);
    };
    // Both handlers run on the watcher's thread, which is context's, so the shared slot is never
    // touched from two threads.
    QObject::connect(
        watcher, &QFutureWatcherBase::finished, watcher, [watcher, deliver] { deliver(watcher->future().result()); });
    QTimer::singleShot(timeout, watcher, [path, timeout, deliver] { deliver(NoAnswer(path, timeout)); });
    watcher->setFuture(promise->future());
    // Started and attached before the thread exists, so the thread only adds a result to a running
    // promise it keeps alive itself.
    promise->start();
    std::thread([promise, path] {
        promise->addResult(CheckPathArgument(path));
        promise->finish();
    }).detach();
}
