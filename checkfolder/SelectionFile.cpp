#include "SelectionFile.h"

#include "CheckStates.h"
#include "rtl/FileNames.h"
#include "rtl/FolderNames.h"
#include "rtl/SysUtils.h"
#include "shell/Volumes.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

const QLatin1String kAllFiles("*.*");

} // namespace

QString SelectionLine(const QString& folder)
{
    return IncludeTrailingPathDelimiter(folder) + kAllFiles;
}

QString SelectionLineFolder(const QString& line)
{
    const qsizetype pos = line.indexOf(QLatin1Char('/') + kAllFiles);
    if (pos < 0)
        return {};
    // The root keeps its only separator.
    return pos == 0 ? QStringLiteral("/") : line.left(pos);
}

bool IsStorableFolder(const QString& folder)
{
    // A reader ends a line at CR or LF; a "/*.*" inside the path would name its parent.
    return !folder.contains(QLatin1Char('\n')) && !folder.contains(QLatin1Char('\r'))
        && SelectionLineFolder(SelectionLine(folder)) == folder;
}

bool IsStorableFile(const QString& file)
{
    return !file.contains(QLatin1Char('\n')) && !file.contains(QLatin1Char('\r'));
}

QString UnsavedFoldersText(const QStringList& folders, const QStringList& files)
{
    constexpr qsizetype kNamed = 10; // a message box, not a report
    const QStringList paths = folders + files;
    const QString what = files.isEmpty() ? QStringLiteral("folders")
        : folders.isEmpty()              ? QStringLiteral("files")
                                         : QStringLiteral("folders and files");
    QString text = QStringLiteral("These checked %1 were not saved, as a line of the selection file cannot "
                                  "hold their names:")
                       .arg(what);
    for (qsizetype i = 0; i < paths.size() && i < kNamed; ++i) {
        // Raw, a line break would pass for two paths.
        QString shown = DisplayFileName(paths[i]);
        shown.replace(QLatin1Char('\n'), QChar(0x240A)).replace(QLatin1Char('\r'), QChar(0x240D));
        text += QLatin1Char('\n') + shown;
    }
    if (paths.size() > kNamed)
        text += QStringLiteral("\nand %1 more").arg(paths.size() - kNamed);
    return text;
}

bool IsBeyondPathLimit(const QString& text)
{
    // No path the system can open is PATH_MAX bytes long (the limit counts the closing zero),
    // so none has more than PATH_MAX / 2 components either. Cheap first: a UTF-16 unit is at
    // least one byte.
    return text.size() >= PATH_MAX || EncodeFileName(text).size() >= PATH_MAX;
}

TSelectionLineInfo ParseSelectionLine(const QString& line, const std::function<bool(const QString&)>& fileExists)
{
    if (IsBeyondPathLimit(line))
        return {TSelectionLineKind::slBeyondPathLimit, {}};
    if (fileExists(line))
        return {TSelectionLineKind::slFile, {}};
    QString folder = SelectionLineFolder(line);
    if (folder.isEmpty())
        return {TSelectionLineKind::slNothing, {}};
    return {TSelectionLineKind::slFolder, std::move(folder)};
}

void TSelectionSave::AddNode(int level, int state, int firstChildState, const std::function<QString()>& path)
{
    if (level < 1 || state != csChecked || firstChildState == csChecked)
        return;
    const QString folder = path();
    if (IsStorableFolder(folder))
        FLines << SelectionLine(folder);
    else if (!FLeftOut.contains(folder)) // a folder shown under two branches is named once
        FLeftOut << folder;
}

QStringList TSelectionSave::LeftOut() const
{
    return FLeftOut;
}

QStringList TSelectionSave::Lines(const QStringList& keptLines) const
{
    QStringList lines;
    QSet<QString> written; // a folder shown under two branches is one line
    for (const QString& line : FLines)
        if (!written.contains(line)) {
            written.insert(line);
            lines << line;
        }
    // What the last load could not restore goes back as it came, so an unplugged drive's
    // folders are still selected when it comes back.
    for (const QString& line : keptLines)
        if (!written.contains(line))
            lines << line;
    return lines;
}

TSelectionLoadResult LoadSelectionLines(const QStringList& lines, const TSelectionLoadHooks& hooks)
{
    TSelectionLoadResult result;
    // First pass: load the chain of folders above each listed folder.
    bool networkLoaded = false;
    std::vector<std::pair<qsizetype, QString>> folders; // line index, folder
    for (qsizetype k = 0; k < lines.size(); ++k) {
        TSelectionLineInfo info = ParseSelectionLine(lines[k], hooks.fileExists);
        if (info.kind == TSelectionLineKind::slBeyondPathLimit)
            result.unrestored << lines[k];
        if (info.kind != TSelectionLineKind::slFolder)
            continue;
        const QString& folder = folders.emplace_back(k, std::move(info.folder)).second;
        if ((IsNetworkPath(folder) || IsUncStylePath(folder)) && !networkLoaded) {
            if (!hooks.loadNetwork()) {
                result.networkFailure = true;
                break;
            }
            networkLoaded = true;
        }
        hooks.loadFolderChain(folder);
    }
    if (result.networkFailure) {
        // Nothing is checked: every folder line waits for the next save.
        result.unrestored.clear();
        for (const QString& line : lines) {
            const TSelectionLineKind kind = ParseSelectionLine(line, hooks.fileExists).kind;
            if (kind == TSelectionLineKind::slBeyondPathLimit || kind == TSelectionLineKind::slFolder)
                result.unrestored << line;
        }
        return result;
    }
    // Second pass: every listed folder, in line order.
    for (const auto& [k, folder] : folders)
        if (!hooks.restoreFolder(folder))
            result.unrestored << lines[k];
    return result;
}

void DropLinesBelow(QStringList& lines, const QString& path)
{
    if (lines.isEmpty() || path.isEmpty())
        return;
    const QString below = AddTrailingBackslash(path);
    lines.removeIf([&](const QString& line) { return line.startsWith(below); });
}

void SortPaths(QStringList& paths)
{
    SortNamesIgnoringCase(paths);
}
