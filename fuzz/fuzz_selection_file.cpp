// The selection file of the folder tree, as a load reads it: the file's bytes as lines in the
// system's code page, then the passes that sort them into folders to restore, files for the
// file list, and lines kept for the next save. The tree and the disk are stood in for by hooks
// that answer from the text alone, so a run is repeatable.

#include "FuzzSupport.h"

#include "CheckStates.h"
#include "SelectionFile.h"
#include "rtl/FileNames.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "shell/Volumes.h"

using namespace rtl;

namespace {

void WriteSeeds(const TSeedSink& sink)
{
    sink(QStringLiteral("folders-and-files"),
        "/usr/*.*\r\n/home/user/Pictures/*.*\r\n/home/user/Pictures/cat.jpg\r\n/*.*\r\n/tmp/a/b/c/*.*\r\n");
    sink(QStringLiteral("network"), "//server/share/photos/*.*\r\n/mnt/nfs/*.*\r\n/usr/share/*.*\r\n");
    sink(QStringLiteral("odd-lines"),
        "\r\n*.*\r\n/no-star\r\nrelative/*.*\r\n/a/*.*/b/*.*\r\n/caf\xE9/*.*\r\n/x/\xFF\xFE/*.*\n/last/*.*");
    sink(QStringLiteral("long-line"), QByteArray("/") + QByteArray(5000, 'a') + "/*.*\r\n/b/*.*\r\n");
}

// Stand-ins for the disk: a text names a file when it ends in a picture's extension.
bool NamesFile(const QString& text)
{
    return text.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) || text.endsWith(QLatin1String(".txt"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzInitialize(argc, argv, WriteSeeds, TFuzzApplication::faNone);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TStringList lines;
    lines.SetText(DecodeAnsi(FuzzBytes(data, size)));

    const bool networkReachable = size % 2 == 0;
    QStringList chains;
    TSelectionLoadHooks hooks;
    hooks.fileExists = NamesFile;
    hooks.loadNetwork = [&] { return networkReachable; };
    hooks.loadFolderChain = [&](const QString& folder) {
        FUZZ_EXPECT(!folder.isEmpty() && !IsBeyondPathLimit(folder));
        chains << folder;
    };
    hooks.restoreFolder = [](const QString& folder) { return folder.size() % 3 != 0; };
    const TSelectionLoadResult result = LoadSelectionLines(lines.Lines(), hooks);
    FUZZ_EXPECT(result.unrestored.size() <= lines.Count());

    // What the file list and the tree read of the lines besides.
    for (const QString& line : lines.Lines()) {
        (void)VolumeRootOf(line);
        (void)ExtractFileName(line);
        (void)StripTrailingBackslash(ExtractFileDir(line));
        (void)SelectionLine(SelectionLineFolder(line));
    }

    // The next save writes the kept lines back; unchecking a folder drops its lines.
    TSelectionSave save;
    for (const QString& folder : chains)
        save.AddNode(1, csChecked, [&] { return folder; });
    QStringList written = save.Lines(result.unrestored);
    for (const QString& folder : save.LeftOut())
        FUZZ_EXPECT(!IsStorableFolder(folder));
    (void)UnsavedFoldersText(save.LeftOut());
    if (!chains.isEmpty())
        DropLinesBelow(written, chains.first());
    SortPaths(written);
    return 0;
}
