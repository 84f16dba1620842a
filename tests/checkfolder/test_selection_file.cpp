// The selection file's rules as plain code: what each line is, which lines a save writes from a
// made-up set of nodes, and which folders a load restores, with what it keeps for the next save.
// No tree and no disk: the hooks stand in for both.
#include "CheckStates.h"
#include "SelectionFile.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

const QSet<QString> kFiles = {"/d/file.txt", "/d/odd/*.*"};

bool IsFakeFile(const QString& path)
{
    return kFiles.contains(path);
}

TEST(SelectionFile, EachLineIsReadByTheFirstRuleThatHolds)
{
    const QString longAscii = "/" + QString(PATH_MAX, QLatin1Char('a')) + "/*.*";
    // Fewer UTF-16 units than PATH_MAX, but more bytes once encoded: still no path.
    const QString longBytes = "/" + QString(PATH_MAX / 2 + 1, QChar(0x00e9)) + "/*.*";
    const QString justShort = "/" + QString(PATH_MAX - 6, QLatin1Char('a')) + "/*.*"; // PATH_MAX - 1 bytes
    struct Case {
        QString line;
        TSelectionLineKind kind;
        QString folder;
    };
    const QList<Case> cases = {
        {"/usr/*.*", TSelectionLineKind::slFolder, "/usr"},
        {"/*.*", TSelectionLineKind::slFolder, "/"},
        {"/a/*.*/b/*.*", TSelectionLineKind::slFolder, "/a"},
        {"/Mixed Case/*.*", TSelectionLineKind::slFolder, "/Mixed Case"},
        {"/usr/share", TSelectionLineKind::slNothing, ""},
        {"*.*", TSelectionLineKind::slNothing, ""},
        {"", TSelectionLineKind::slNothing, ""},
        {"/d/file.txt", TSelectionLineKind::slFile, ""},
        // A file whose name looks like a folder's line is a file.
        {"/d/odd/*.*", TSelectionLineKind::slFile, ""},
        {longAscii, TSelectionLineKind::slBeyondPathLimit, ""},
        {longBytes, TSelectionLineKind::slBeyondPathLimit, ""},
        {justShort, TSelectionLineKind::slFolder, justShort.chopped(4)},
    };
    for (const Case& c : cases) {
        const TSelectionLineInfo info = ParseSelectionLine(c.line, IsFakeFile);
        EXPECT_EQ(info.kind, c.kind) << c.line.left(40).toStdString();
        EXPECT_EQ(info.folder, c.folder) << c.line.left(40).toStdString();
    }
    // A folder's line names that folder again.
    for (const QString folder : {"/", "/usr", "/a b/c"})
        EXPECT_EQ(SelectionLineFolder(SelectionLine(folder)), folder);
}

// A node of the made-up tree, in tree order: its level, its state, its path.
struct FakeNode {
    int level;
    int state;
    QString path;
};

TSelectionSave SaveOf(const QList<FakeNode>& nodes, QMap<QString, int>* asked = nullptr,
    std::function<bool(const QString&)> fileExists = {})
{
    TSelectionSave save(std::move(fileExists));
    for (const FakeNode& n : nodes)
        save.AddNode(n.level, n.state, [n, asked] {
            if (asked)
                ++(*asked)[n.path];
            return n.path;
        });
    return save;
}

TEST(SelectionFile, ASaveWritesTheDeepestCheckedFoldersOnceEachThenTheKeptLines)
{
    const QList<FakeNode> nodes = {
        {0, csChecked, "/desktop"}, // the root never gives a line
        {1, csNoCheckBox, "Computer"}, {2, csChecked, "/p"}, // represented by its checked children
        {3, csChecked, "/p/a"}, {3, csChecked, "/p/b"}, // its first child is unchecked: a line of its own
        {4, csUnchecked, "/p/b/x"}, {4, csChecked, "/p/b/y"}, {3, csExcluded, "/p/temp"}, {2, csPartlyChecked, "/q"},
        {3, csChecked, "/q/Data"}, {3, csChecked, "/q/data"}, // another folder: names differ in case
        {2, csChecked, "/p/a"}, // the same folder on another branch
    };
    QMap<QString, int> asked;
    const TSelectionSave save = SaveOf(nodes, &asked);
    const QStringList kept = {"/gone/*.*", "/p/a/*.*", "/gone/*.*"};
    // The kept lines go back as they came, each one that is not a folder's line already.
    EXPECT_EQ(save.Lines(kept),
        QStringList({"/p/a/*.*", "/p/b/*.*", "/p/b/y/*.*", "/q/Data/*.*", "/q/data/*.*", "/gone/*.*", "/gone/*.*"}));
    EXPECT_TRUE(save.LeftOut().isEmpty());
    // Paths are asked of checked folders only, once of each node.
    EXPECT_EQ(QStringList(asked.keys()), QStringList({"/p", "/p/a", "/p/b", "/p/b/y", "/q/Data", "/q/data"}));
    EXPECT_EQ(QList<int>(asked.values()), QList<int>({1, 2, 1, 1, 1, 1}));
    EXPECT_EQ(TSelectionSave().Lines({}), QStringList());
}

TEST(SelectionFile, AFolderThatCannotBeStoredIsCheckedThroughItsAncestorOrNamed)
{
    struct Case {
        QString folder;
        bool storable;
    };
    const QList<Case> cases = {
        {"/", true},
        {"/p/a b", true},
        {"/p/b*.*", true}, // no separator before it: the line still ends at the folder
        {"/p/a\nb", false},
        {"/p/a\rb", false},
        {"/p/a\r\n", false},
        {"/p/x\n/y", false}, // inside a folder so named
        {"/p/*.*", false}, // a folder named "*.*" would read back as its parent
        {"/p/*.*/q", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsStorableFolder(c.folder), c.storable) << c.folder.toStdString();

    const auto fileExists = [](const QString& path) { return path == "/r/star/*.*"; };
    const QList<FakeNode> nodes = {
        {0, csNoCheckBox, "/desktop"},
        // Checked as a whole, with a sub-folder whose name holds a line break: the folder's own
        // line stands for all three, and a load checks them all again.
        {1, csChecked, "/p"}, {2, csChecked, "/p/a"}, {2, csChecked, "/p/b"}, {2, csChecked, "/p/new\nline"},
        // No checked ancestor to stand in: named, with the folder that only it could check.
        {1, csPartlyChecked, "/q"}, {2, csChecked, "/q/x\ny"}, {3, csChecked, "/q/x\ny/in\n"}, {2, csChecked, "/q/ok"},
        // Its line would read back as the file "*.*" inside it.
        {1, csPartlyChecked, "/r"}, {2, csChecked, "/r/star"},
        // A folder named "*.*" at the top: no ancestor to stand in.
        {1, csChecked, "/p/*.*"}, {1, csChecked, "/q/x\ny"}, // the same folder on another branch: named once
    };
    const TSelectionSave save = SaveOf(nodes, nullptr, fileExists);
    EXPECT_EQ(save.Lines({}), QStringList({"/p/*.*", "/q/ok/*.*"}));
    EXPECT_EQ(save.LeftOut(), QStringList({"/q/x\ny", "/q/x\ny/in\n", "/r/star", "/p/*.*"}));
    // Without the file, the folder's line is its own again.
    EXPECT_EQ(SaveOf({{1, csChecked, "/r/star"}}).Lines({}), QStringList({"/r/star/*.*"}));

    // Each on a line of its own, its line breaks shown, bytes that are not UTF-8 as U+FFFD.
    const QString text = UnsavedFoldersText({"/p/a\nb", "/p/c\r\nd", QString("/p/caf") + QChar(0xDCE9)});
    EXPECT_EQ(text.split('\n').mid(1),
        QStringList({QString("/p/a") + QChar(0x240A) + "b", QString("/p/c") + QChar(0x240D) + QChar(0x240A) + "d",
            QString("/p/caf") + QChar(0xFFFD)}));
    // A long list names the first ten.
    QStringList many;
    for (int i = 0; i < 12; ++i)
        many << QString("/m/%1\n").arg(i);
    const QStringList lines = UnsavedFoldersText(many).split('\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[10], QString("/m/9") + QChar(0x240A));
    EXPECT_EQ(lines[11], "and 2 more");
}

// A made-up disk and tree for a load: which folders can be reached and checked, what the hooks
// were asked, in order.
struct FakeTree {
    QSet<QString> checkable;
    bool network = true;
    int networkLoads = 0;
    QStringList chains;
    QStringList restored;

    TSelectionLoadHooks Hooks()
    {
        TSelectionLoadHooks hooks;
        hooks.fileExists = IsFakeFile;
        hooks.loadNetwork = [this] {
            ++networkLoads;
            return network;
        };
        hooks.loadFolderChain = [this](const QString& folder) { chains << folder; };
        hooks.restoreFolder = [this](const QString& folder) {
            if (!checkable.contains(folder))
                return false;
            restored << folder;
            return true;
        };
        return hooks;
    }
};

TEST(SelectionFile, ALoadRestoresTheFoldersItCanAndKeepsTheOtherLines)
{
    const QString tooLong = "/" + QString(PATH_MAX, QLatin1Char('x')) + "/*.*";
    const QStringList lines = {"/p/a/*.*", "/d/file.txt", "no folder here", "//server/share/s1/*.*", "/gone/*.*",
        tooLong, "//server/share/s2/*.*", "/p/Temp/*.*", "/p/a/*.*"};
    FakeTree tree;
    tree.checkable = {"/p/a", "//server/share/s1", "//server/share/s2"};
    const TSelectionLoadResult result = LoadSelectionLines(lines, tree.Hooks());

    EXPECT_FALSE(result.networkFailure);
    EXPECT_EQ(tree.networkLoads, 1) << "the network is loaded once, for its first line";
    const QStringList folders = {"/p/a", "//server/share/s1", "/gone", "//server/share/s2", "/p/Temp", "/p/a"};
    EXPECT_EQ(tree.chains, folders) << "every folder's chain is loaded before any folder is checked";
    EXPECT_EQ(tree.restored, QStringList({"/p/a", "//server/share/s1", "//server/share/s2", "/p/a"}));
    // In file order: the line that names nothing too; the file's line is the file list's.
    EXPECT_EQ(result.unrestored, QStringList({"no folder here", "/gone/*.*", tooLong, "/p/Temp/*.*"}));
}

TEST(SelectionFile, EveryLineNothingTakesIsKeptWhateverItsForm)
{
    const QStringList lines = {"C:\\Data\\*.*", "/home/u/A\\*.*", "*.*", "", "/d/file.txt", "/p/a/*.*",
        "\\\\server\\share\\*.*", "/d/gone.txt"};
    FakeTree tree;
    tree.checkable = {"/p/a"};
    const TSelectionLoadResult linked = LoadSelectionLines(lines, tree.Hooks());
    EXPECT_EQ(tree.restored, QStringList({"/p/a"}));
    const QStringList kept = {"C:\\Data\\*.*", "/home/u/A\\*.*", "*.*", "\\\\server\\share\\*.*", "/d/gone.txt"};
    EXPECT_EQ(linked.unrestored, kept) << "an empty line holds nothing to keep";

    // No file list to take the file's line: it is kept as well.
    TSelectionLoadHooks alone = tree.Hooks();
    alone.filesTaken = false;
    EXPECT_EQ(LoadSelectionLines(lines, alone).unrestored,
        QStringList({kept[0], kept[1], kept[2], "/d/file.txt", kept[3], kept[4]}));
}

TEST(SelectionFile, WithoutANetworkNothingIsRestoredAndEveryFolderLineIsKept)
{
    const QString tooLong = "/" + QString(PATH_MAX, QLatin1Char('x')) + "/*.*";
    const QStringList lines
        = {"/p/a/*.*", tooLong, "/d/file.txt", "//server/share/dir/*.*", "/p/b/*.*", "nothing", "/gone/*.*"};
    FakeTree tree;
    tree.checkable = {"/p/a", "/p/b"};
    tree.network = false;
    const TSelectionLoadResult result = LoadSelectionLines(lines, tree.Hooks());

    EXPECT_TRUE(result.networkFailure);
    EXPECT_EQ(tree.chains, QStringList({"/p/a"})) << "loading stops at the network line";
    EXPECT_TRUE(tree.restored.isEmpty());
    EXPECT_EQ(result.unrestored,
        QStringList({"/p/a/*.*", tooLong, "//server/share/dir/*.*", "/p/b/*.*", "nothing", "/gone/*.*"}));

    // A file with no network line never asks for the network.
    FakeTree local;
    local.network = false;
    local.checkable = {"/p/a"};
    EXPECT_FALSE(LoadSelectionLines({"/p/a/*.*"}, local.Hooks()).networkFailure);
    EXPECT_EQ(local.networkLoads, 0);
}

TEST(SelectionFile, UncheckingAFolderDropsTheKeptLinesInsideItOnly)
{
    QStringList lines = {"/a/*.*", "/a/b/*.*", "/ab/*.*", "/A/b/*.*", "/x/a/*.*"};
    DropLinesBelow(lines, "/a");
    EXPECT_EQ(lines, QStringList({"/ab/*.*", "/A/b/*.*", "/x/a/*.*"}));
    DropLinesBelow(lines, QString());
    EXPECT_EQ(lines.size(), 3);
}

TEST(SelectionFile, PathsSortIgnoringCaseAndKeepNamesThatDifferInCaseApart)
{
    QStringList paths = {"/q/data/*.*", "/b/*.*", "/Q/Data/*.*", "/A/*.*", "/q/Data/*.*"};
    SortPaths(paths);
    ASSERT_EQ(paths.size(), 5);
    EXPECT_EQ(paths.mid(0, 2), QStringList({"/A/*.*", "/b/*.*"}));
    EXPECT_EQ(
        QSet<QString>(paths.begin() + 2, paths.end()), QSet<QString>({"/q/data/*.*", "/Q/Data/*.*", "/q/Data/*.*"}));
    QStringList again = {paths[4], paths[2], paths[3], paths[0], paths[1]};
    SortPaths(again);
    EXPECT_EQ(again, paths) << "one order, whatever the order before";
}

} // namespace
