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

using namespace rtl;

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

TSelectionSave::TSelectionSave(std::function<bool(const QString&)> fileExists)
    : FFileExists(std::move(fileExists))
{
}

void TSelectionSave::AddNode(int level, int state, std::function<QString()> path)
{
    while (!FOpen.empty() && FNodes[static_cast<std::size_t>(FOpen.back())].level >= level)
        FOpen.pop_back();
    const int parent = FOpen.empty() ? -1 : FOpen.back();
    FOpen.push_back(static_cast<int>(FNodes.size()));
    FNodes.push_back({level, state, parent, std::move(path)});
    FResolved = false;
}

const QString& TSelectionSave::PathOf(std::size_t i) const
{
    if (!FPathKnown[i]) {
        FPaths[i] = FNodes[i].path();
        FPathKnown[i] = 1;
    }
    return FPaths[i];
}

bool TSelectionSave::Storable(std::size_t i) const
{
    const QString& folder = PathOf(i);
    if (!IsStorableFolder(folder))
        return false;
    const QString line = SelectionLine(folder);
    return !IsBeyondPathLimit(line) && !(FFileExists && FFileExists(line));
}

void TSelectionSave::Resolve() const
{
    if (FResolved)
        return;
    FResolved = true;
    const std::size_t n = FNodes.size();
    FPaths.assign(n, QString());
    FPathKnown.assign(n, 0);
    auto checked = [this](std::size_t i) { return FNodes[i].level >= 1 && FNodes[i].state == csChecked; };
    auto parentOf = [this](std::size_t i) { return FNodes[i].parent; };
    // The deepest checked folders: no first child, or one that is not checked.
    std::vector<char> deepest(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const bool firstChildChecked
            = i + 1 < n && FNodes[i + 1].parent == static_cast<int>(i) && FNodes[i + 1].state == csChecked;
        deepest[i] = checked(i) && !firstChildChecked;
    }
    // A deepest folder that cannot be stored: its nearest checked ancestor that can be stands in
    // for it, with all below it.
    std::vector<char> written(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (!deepest[i] || Storable(i))
            continue;
        for (int a = parentOf(i); a >= 0 && checked(static_cast<std::size_t>(a));
             a = parentOf(static_cast<std::size_t>(a)))
            if (Storable(static_cast<std::size_t>(a))) {
                written[static_cast<std::size_t>(a)] = 1;
                break;
            }
    }
    // Those below a stand-in are checked with it.
    std::vector<char> belowWritten(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const int p = parentOf(i);
        belowWritten[i] = p >= 0 && (written[static_cast<std::size_t>(p)] || belowWritten[static_cast<std::size_t>(p)]);
    }
    for (std::size_t i = 0; i < n; ++i)
        if (deepest[i] && !belowWritten[i] && !written[i] && Storable(i))
            written[i] = 1;
    QSet<QString> lines; // a folder shown under two branches is one line
    for (std::size_t i = 0; i < n; ++i) {
        if (!written[i])
            continue;
        const QString line = SelectionLine(PathOf(i));
        if (!lines.contains(line)) {
            lines.insert(line);
            FLines << line;
        }
    }

    // What a load of these lines checks again: a listed folder with everything below it that is
    // not excluded, then each ancestor all of whose sub-folders with a box are checked.
    std::vector<char> restored(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (FNodes[i].state == csExcluded || FNodes[i].level < 1)
            continue;
        const int p = parentOf(i);
        restored[i] = (p >= 0 && restored[static_cast<std::size_t>(p)])
            || (checked(i) && lines.contains(SelectionLine(PathOf(i))));
    }
    std::vector<int> boxChildren(n, 0), restoredChildren(n, 0);
    for (std::size_t k = n; k-- > 0;) {
        if (checked(k) && !restored[k] && boxChildren[k] > 0 && boxChildren[k] == restoredChildren[k])
            restored[k] = 1;
        const int p = parentOf(k);
        const int s = FNodes[k].state;
        if (p >= 0 && (s == csUnchecked || s == csChecked || s == csPartlyChecked)) {
            ++boxChildren[static_cast<std::size_t>(p)];
            if (restored[k] && s == csChecked)
                ++restoredChildren[static_cast<std::size_t>(p)];
        }
    }
    bool allRestored = true;
    for (std::size_t i = 0; i < n && allRestored; ++i)
        allRestored = !checked(i) || restored[i];
    if (allRestored)
        return;
    QSet<QString> restoredPaths; // a folder checked on one branch is checked on all
    for (std::size_t i = 0; i < n; ++i)
        if (checked(i) && restored[i])
            restoredPaths.insert(PathOf(i));
    QSet<QString> named;
    for (std::size_t i = 0; i < n; ++i) {
        if (!checked(i) || restored[i])
            continue;
        const QString& folder = PathOf(i);
        if (!restoredPaths.contains(folder) && !named.contains(folder)) {
            named.insert(folder);
            FLeftOut << folder;
        }
    }
}

QStringList TSelectionSave::LeftOut() const
{
    Resolve();
    return FLeftOut;
}

QStringList TSelectionSave::Lines(const QStringList& keptLines) const
{
    Resolve();
    QStringList lines = FLines;
    const QSet<QString> written(FLines.begin(), FLines.end());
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
    // Lines no folder can take are kept as they came, whatever their form (a Windows path, a
    // line cut short, a file that is gone), so no save loses them. An empty line holds nothing.
    const auto keptAsItCame = [&hooks](const QString& line, TSelectionLineKind kind) {
        switch (kind) {
        case TSelectionLineKind::slBeyondPathLimit: return true;
        case TSelectionLineKind::slFile: return !hooks.filesTaken;
        case TSelectionLineKind::slNothing: return !line.isEmpty();
        case TSelectionLineKind::slFolder: return false;
        }
        return false;
    };
    std::vector<TSelectionLineKind> kinds;
    kinds.reserve(static_cast<std::size_t>(lines.size()));
    std::vector<char> kept(static_cast<std::size_t>(lines.size()), 0);
    // First pass: load the chain of folders above each listed folder.
    bool networkLoaded = false;
    std::vector<std::pair<qsizetype, QString>> folders; // line index, folder
    for (qsizetype k = 0; k < lines.size(); ++k) {
        TSelectionLineInfo info = ParseSelectionLine(lines[k], hooks.fileExists);
        kinds.push_back(info.kind);
        kept[static_cast<std::size_t>(k)] = keptAsItCame(lines[k], info.kind);
        if (info.kind != TSelectionLineKind::slFolder || result.networkFailure)
            continue;
        const QString& folder = folders.emplace_back(k, std::move(info.folder)).second;
        if ((IsNetworkPath(folder) || IsUncStylePath(folder)) && !networkLoaded) {
            if (!hooks.loadNetwork()) {
                result.networkFailure = true;
                continue; // the other lines are still sorted
            }
            networkLoaded = true;
        }
        hooks.loadFolderChain(folder);
    }
    if (result.networkFailure) {
        // Nothing is checked: every folder line waits for the next save.
        for (std::size_t k = 0; k < kinds.size(); ++k)
            kept[k] = kept[k] || kinds[k] == TSelectionLineKind::slFolder;
    } else {
        // Second pass: every listed folder, in line order.
        for (const auto& [k, folder] : folders)
            if (!hooks.restoreFolder(folder))
                kept[static_cast<std::size_t>(k)] = 1;
    }
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (kept[static_cast<std::size_t>(k)])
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
