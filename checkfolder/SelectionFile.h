#pragma once
// The selection file of the folder tree (".vsl"): one line per folder, the folder's path followed
// by "/*.*", then the full paths of the files a linked file list checked one by one.
//
// This unit holds the rules of the lines and the two passes over them, as plain code over
// values: which lines a save writes (TSelectionSave, fed the tree's nodes in tree order), and
// which lines a load restores (LoadSelectionLines, asking the tree through hooks what only the
// tree and the disk know). It never touches a node or a widget, so tests run it on a made-up set
// of folders.
//
// Any thread; the tree calls it on the GUI thread.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A selection file larger than this is refused before it is read: it would take far more
// folders and files than any tree holds (a line each), and reading it would only cost memory.
inline constexpr qint64 MaxSelectionFileBytes = 64LL << 20;

// The selection file's line of a folder: "/usr" gives "/usr/*.*", "/" gives "/*.*".
QString SelectionLine(const QString& folder);
// The folder a line names: the text before its first "/*.*" ("/" for the root's line); empty for
// a line without "*.*" after a separator.
QString SelectionLineFolder(const QString& line);
// The line of the folder reads back as that folder: false when a line break in the path would
// split the line, or a folder named "*.*" would cut it short at its own name.
bool IsStorableFolder(const QString& folder);
// A checked file's line reads back as that file: false when its path holds a line break.
bool IsStorableFile(const QString& file);
// The message that tells which checked folders and files a save left out (IsStorableFolder,
// IsStorableFile), each shown on a line of its own with its line breaks as visible symbols; at
// most the first ten are named.
QString UnsavedFoldersText(const QStringList& folders, const QStringList& files = {});
// Longer than any path the system can open (PATH_MAX bytes, counting the closing zero): such a
// line names nothing that can be reached, and is never split into its prefixes.
bool IsBeyondPathLimit(const QString& text);

// What a line of a selection file is, read in this order of rules.
enum class TSelectionLineKind {
    slBeyondPathLimit, // too long to name anything (IsBeyondPathLimit)
    slFile, // names an existing file: the file list's line
    slFolder, // a folder's line (folder: SelectionLineFolder)
    slNothing, // anything else: names no folder
};

struct TSelectionLineInfo {
    TSelectionLineKind kind;
    QString folder; // for slFolder only
};

// Reads one line; fileExists tells whether a text names an existing file.
TSelectionLineInfo ParseSelectionLine(const QString& line, const std::function<bool(const QString&)>& fileExists);

// The lines a save writes. The tree hands it every node in tree order; a line goes out for each
// checked folder below the root whose first child is absent or not checked (its deepest checked
// folders: a checked folder whose first child is checked is represented by its checked
// descendants), once per folder however many branches show it.
//
// A folder whose line would not read back as the folder (IsStorableFolder; a line longer than a
// path; a line that names an existing file, as a folder holding a file named "*.*" gives) is
// represented by its nearest checked ancestor that can be stored instead, which a load checks
// with everything below it; the ancestor's other lines are then not needed and not written.
// What a load of the lines would still leave unchecked, whatever the cause, is listed by LeftOut.
class TSelectionSave {
public:
    // fileExists tells whether a text names an existing file (a load takes such a line for a
    // file's); none: no line does.
    explicit TSelectionSave(std::function<bool(const QString&)> fileExists = {});
    // A node: its level (0 the root) and state (CheckStates.h), and its path, asked only when
    // needed (at Lines or LeftOut, so it must stay valid until then).
    void AddNode(int level, int state, std::function<QString()> path);
    // The folders' lines in tree order, then the kept lines (those a load could not restore) that
    // are not written already, as they came.
    QStringList Lines(const QStringList& keptLines) const;
    // The checked folders that a load of the lines would not check again, in tree order, once
    // each.
    QStringList LeftOut() const;

private:
    struct TNode {
        int level;
        int state;
        int parent; // index, -1 for none
        std::function<QString()> path;
    };
    const QString& PathOf(std::size_t i) const;
    bool Storable(std::size_t i) const;
    void Resolve() const;

    std::function<bool(const QString&)> FFileExists;
    std::vector<TNode> FNodes;
    std::vector<int> FOpen; // the nodes above the next one, by level
    mutable std::vector<QString> FPaths;
    mutable std::vector<char> FPathKnown;
    mutable bool FResolved = false;
    mutable QStringList FLines;
    mutable QStringList FLeftOut;
};

// What a load asks of the tree and the disk, in the order the passes need it.
struct TSelectionLoadHooks {
    // The text names an existing file.
    std::function<bool(const QString&)> fileExists;
    // Loads the network once, for the first folder on a network; false when none can be reached.
    std::function<bool()> loadNetwork;
    // Loads the chain of folders from the drive down to the folder (first pass, in line order).
    std::function<void(const QString&)> loadFolderChain;
    // Checks a listed folder (second pass, in line order); false when no node can take the check
    // (the folder is missing or excluded).
    std::function<bool(const QString&)> restoreFolder;
    // A linked file list takes the lines of existing files; without one they are kept.
    bool filesTaken = true;
};

struct TSelectionLoadResult {
    // A line on the network while none could be loaded: no folder was restored.
    bool networkFailure = false;
    // The lines nothing took, in file order, kept for the next save: folder lines whose folder
    // could not be restored (on a network failure every folder line), lines beyond the path
    // limit, lines that name nothing (a Windows path, "*.*" alone, a file that is gone; not an
    // empty line), and file lines when no file list takes them.
    QStringList unrestored;
};

// The passes of a load over a file's lines: first load the chain of folders of every folder line
// (the network first for a network path; a failure stops the loading), then restore every listed
// folder. Every other line is passed over, and kept (TSelectionLoadResult::unrestored).
TSelectionLoadResult LoadSelectionLines(const QStringList& lines, const TSelectionLoadHooks& hooks);

// Drops the lines of path's folder and of every folder inside it, as when the user unchecks it.
void DropLinesBelow(QStringList& lines, const QString& path);

// Sorts paths as lists of folders and files keep them: as people read names, ignoring case, and
// apart where they differ exactly ("Data" before "data", both kept).
void SortPaths(QStringList& paths);
