// The checks of TVelCheckFiles: a click on an entry's box, following the folder's state in the
// tree (CheckAllFiles), the folder's state pushed back to the tree (UpdateFolderCheck), the
// remembered checked files (FCheckedFiles: full paths, surviving moves from folder to folder),
// and the file lines of a selection file (FileChecksToSave / LoadFileChecks).
//
// GUI thread only.

#include "CheckStates.h"
#include "VelCheckFiles12.h"

#include "FileListModel.h"
#include "FileRecDelegate.h"
#include "FolderChecks.h"
#include "SelectionFile.h"
#include "rtl/FileNames.h"

#include <QSet>

using namespace rtl;

void TVelCheckFiles::RepaintStateBox(int row)
{
    const QRect box = StateBoxRect(row);
    if (!box.isEmpty())
        viewport()->update(box);
    // What a screen reader is told: the row's check changed.
    FModel->StateChanged(row);
}

void TVelCheckFiles::ToggleFileCheck(int row)
{
    TFileRec* rec = RecordAtRow(row);
    if (!rec)
        return;
    if (rec->State == csUnchecked) {
        rec->State = csChecked;
        FCheckedFiles.Add(FullPathOf(*rec));
    } else if (rec->State == csChecked) {
        rec->State = csUnchecked;
        const int at = FCheckedFiles.IndexOf(FullPathOf(*rec));
        if (at >= 0)
            FCheckedFiles.Delete(at);
        // The folder was checked as a whole: its other checked files become single checks.
        for (const TFileRec* other : FFileList)
            if (other->State == csChecked)
                FCheckedFiles.Add(FullPathOf(*other)); // duplicates are ignored
    }
    RepaintStateBox(row);
    FCountCheckedFiles = FCheckedFiles.Count();
    // A click always shows its result on the folder, also after a selection was loaded.
    UpdateFolderCheck(false);
}

void TVelCheckFiles::CheckAllFiles(int state, bool remember)
{
    for (TFileRec* rec : FFileList) {
        if (rec->State == csExcluded)
            continue;
        if (state == csChecked) {
            rec->State = csChecked;
            if (remember)
                FCheckedFiles.Add(FullPathOf(*rec));
        } else if (state == csUnchecked) {
            rec->State = csUnchecked;
            const int at = FCheckedFiles.IndexOf(FullPathOf(*rec));
            if (at >= 0)
                FCheckedFiles.Delete(at);
        }
    }
    RefreshView();
    FCountCheckedFiles = FCheckedFiles.Count();
    if (hasFocus())
        UpdateFolderCheck(FChecksLoaded);
}

void TVelCheckFiles::ClearChecks()
{
    FCheckedFiles.Clear();
    CheckAllFiles(csUnchecked, false);
}

int TVelCheckFiles::FilesCheckState() const
{
    TFilesCheckTally tally;
    for (const TFileRec* rec : FFileList)
        tally.Add(rec->State);
    return tally.State();
}

void TVelCheckFiles::UpdateFolderCheck(bool loading)
{
    if (FCheckFolder)
        FCheckFolder->FolderFollowsFiles(FilesCheckState(), loading);
}

int TVelCheckFiles::IndexOfName(const QString& name) const
{
    // File names differ by letter case here: "Readme" is not "README". Compared as the bytes
    // the records keep, so a million names are not made into text one by one.
    const QByteArray bytes = EncodeFileName(name);
    for (std::size_t i = 0; i < FFileList.size(); ++i)
        if (FFileList[i]->NameBytes() == bytes)
            return static_cast<int>(i);
    return -1;
}

TStringList& TVelCheckFiles::ListCheckedFiles()
{
    for (int i = FCheckedFiles.Count() - 1; i >= 0; --i)
        if (!PathIsFile(FCheckedFiles[i]))
            FCheckedFiles.Delete(i);
    return FCheckedFiles;
}

QStringList TVelCheckFiles::FileChecksToSave(const QStringList& written, QStringList& leftOut)
{
    FChecksLoaded = false;
    QStringList lines;
    // A line the tree kept (a file gone at the last load, now back) is not written twice.
    const QSet<QString> already(written.begin(), written.end());
    for (const QString& line : FCheckedFiles.Lines()) {
        if (!PathIsFile(line) || already.contains(line))
            continue;
        // Written raw, a line break would split the name into lines naming other files.
        if (IsStorableFile(line))
            lines.append(line);
        else
            leftOut.append(line);
    }
    return lines;
}

QStringList TVelCheckFiles::SaveFileChecks(const QString& fileName)
{
    TStringList lines;
    QStringList leftOut;
    if (PathExists(fileName)) {
        lines.LoadFromFile(fileName, MaxSelectionFileBytes);
        lines.AddStrings(FileChecksToSave(lines.Lines(), leftOut));
    } else {
        FChecksLoaded = false;
    }
    lines.SaveToFile(fileName);
    return leftOut;
}

void TVelCheckFiles::LoadFileChecks(const QString& fileName)
{
    TStringList lines;
    lines.LoadFromFile(fileName, MaxSelectionFileBytes);
    FChecksLoaded = true;
    ClearChecks();
    if (!FCheckFolder)
        return;
    QString previous;
    int count = 0;
    for (const QString& line : lines.Lines()) {
        if (!PathIsFile(line)) {
            if (line == FFolderPath)
                CheckAllFiles(csChecked, false);
            continue;
        }
        ++count;
        const QString folder = ExtractFileDir(line);
        if (StripTrailingBackslash(folder) == FFolderPath) {
            const int i = IndexOfName(ExtractFileName(line));
            if (i >= 0) {
                FFileList[static_cast<std::size_t>(i)]->State = csChecked;
                RepaintStateBox(i);
            }
        }
        if (folder != previous) {
            FCheckFolder->MarkFolderOfCheckedFile(folder);
            previous = folder;
        }
    }
    // Sorted first, so each line is appended to the sorted list rather than inserted.
    QStringList sorted = lines.Lines();
    SortPaths(sorted);
    FCheckedFiles.Clear();
    FCheckedFiles.AddStrings(sorted);
    FCountCheckedFiles = count;
    // The folder shown takes the state the load gave it, as a read of it would.
    const int state = FFilesReady ? FCheckFolder->FolderCheckState(FFolderPath) : 0;
    if (state != 0) {
        for (TFileRec* rec : FFileList) {
            if (rec->State == csExcluded)
                continue;
            if (state == csChecked || state == csUnchecked)
                rec->State = state;
            else if (state == csPartlyChecked)
                rec->State = FCheckedFiles.IndexOf(FullPathOf(*rec)) >= 0 ? csChecked : csUnchecked;
        }
    }
    RefreshView();
}
