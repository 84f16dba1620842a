#include "app/CommandLine.h"

#include "rtl/FileNames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef SUITE_VERSION
#error "the build defines SUITE_VERSION as the project's version"
#endif

namespace {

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
    FProgramName = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    FPositional.clear();
    QCoreApplication::setApplicationVersion(SuiteVersion());

    QCommandLineParser parser;
    parser.setApplicationDescription(FDescription);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const TPositional& p : FPositionalSpecs)
        parser.addPositionalArgument(p.Name, p.Description, p.Syntax);

    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (parser.isSet(QStringLiteral("help-all"))) {
        // Only the parser knows the toolkit's own options; it writes them and ends the program.
        parser.process(arguments);
        return 0;
    } else if (parser.isSet(help)) {
        write(stdout, HelpText());
        return 0;
    } else if (parser.isSet(version)) {
        write(stdout, VersionText());
        return 0;
    } else if (parser.positionalArguments().size() > static_cast<qsizetype>(FPositionalSpecs.size())) {
        const QString extra = parser.positionalArguments().value(static_cast<qsizetype>(FPositionalSpecs.size()));
        error = QStringLiteral("Unexpected argument '%1'.").arg(DisplayFileName(extra));
    }
    if (!error.isEmpty()) {
        write(stderr, FProgramName + QStringLiteral(": ") + error + QStringLiteral("\n\n") + HelpText());
        return 2;
    }
    FPositional = parser.positionalArguments();
    return std::nullopt;
}

std::optional<int> TCommandLine::Parse(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecodeFileName(argv[i]);
    return Parse(arguments);
}

TPathArgument CheckPathArgument(const QString& path)
{
    TPathArgument result;
    if (path.isEmpty()) {
        result.Reason = SystemErrorText(ENOENT);
        return result;
    }
    result.Path = ExpandFileName(path);
    const QByteArray bytes = EncodeFileName(result.Path);
    struct stat st { };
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
    if (!S_ISREG(st.st_mode)) {
        result.Kind = TPathArgumentKind::pakOther;
        return result;
    }
    QString reason;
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
