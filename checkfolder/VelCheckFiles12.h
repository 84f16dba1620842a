#pragma once
// TVelCheckFiles: the files of one folder with a check box each, for linking to a folder tree
// (TVelCheckFolder::SetLinkToCheckFiles).
//
// Reading: ReadFolder (called by the tree) reads a folder on a worker thread (TReadFilesThread):
// at once after a mouse selection, or after DelayKeyUpShow ms after a key (100 ms less for a
// folder of more than 300 files), so walking the tree by keyboard reads only where the user
// stops. The worker lists the entries that pass FileMask (the extension filter: "*.*" lists all;
// otherwise each ";"-separated piece, lower-cased, must occur inside "*" + the entry's extension),
// sorted by name, and shows them as soon as a first screen has its icon, size and date; the rest
// follow. Every operation that frees the entries or starts a new read first stops a running one.
//
// Columns "Name", "Size" (KB: 0 for an empty file, else bytes div 1024 + 1) and "Date"
// ("dd.mm yyyy   hh:nn"). A click on a column header flips the one direction shared by all lists
// of the program and sorts by that column (folders first; for names the whole order turns round).
// F5 reads the folder again.
//
// Checks: states 1 unchecked, 2 checked, 4 locked (state N shows LV_STATUS<N>). The first state
// comes from the folder's state in the tree (2, 1, 4; a partly checked folder restores its files
// from the remembered checked files). A click on a box checks or unchecks one file, remembers it
// in FCheckedFiles (full paths, surviving moves from folder to folder) and pushes the folder's
// resulting state back to the tree (TCheckFilesOwner: the list knows its tree by that interface
// only). The tree's save writes the remembered files (FileChecksToSave) after its folders in one
// write; LoadFileChecks reads them back.
//
// Screen readers see the rows as cells of a table whose name cells are checkable and checked
// as their boxes show (FileListAccessible.h).
//
// Paths: FFolderPath + "/" + Name (the root "/" gives "/name").
//
// Threads: every public operation runs on the window (GUI) thread. The view never waits for the
// worker: cells whose details are not read yet stay empty. The worker never waits for the view
// either: it posts what it has done (TReadFilesThread's signals), and the list takes it in when
// its event loop delivers it, from its current worker only; a stopped read's posts are dropped.

#include "CheckFilesLink.h"
#include "CheckStates.h"
#include "FileRec.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "shell/ShellIdList.h"

#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QTreeView>

#include <atomic>
#include <cstdint>
#include <functional>

class TReadFilesThread;
class TShellFolder;
class TFileListModel;

// Raised by StopReading when a worker does not end within its time (about two seconds).
class ExceptionThread : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

enum class TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

class TVelCheckFiles : public QTreeView, public TCheckFilesLink {
    Q_OBJECT
public:
    using TOnReadFilesReady = std::function<void(int count)>;
    using TOnCheckFilesReady = std::function<void(int count)>;

    static constexpr int crPencil = 5;
    // A folder with more files than this gets the shorter delay.
    static constexpr int kLargeFolder = 300;
    // The Size column's first width; wider when a larger size is shown.
    static constexpr int kSizeColumnWidth = 60;

    explicit TVelCheckFiles(QWidget* parent = nullptr);
    ~TVelCheckFiles() override;

    // Makes the window now (columns and the system drive's root) if the first show has not.
    void HandleNeeded();
    // For a list restored from a stored form: window creation then adds no columns and reads no
    // folder. Set before the window is made.
    void SetLoading(bool loading) { FLoading = loading; }

    // --- Properties ---
    const QString& FileMask() const { return FFileMask; }
    void SetFileMask(const QString& mask) { FFileMask = mask; } // no new read
    bool ShowFolder() const { return FShowFolder; }
    void SetShowFolder(bool value) { FShowFolder = value; }
    std::uint16_t DelayKeyUpShow() const { return FDelayKeyUpShow; }
    void SetDelayKeyUpShow(std::uint16_t ms) { FDelayKeyUpShow = ms; }
    bool CheckBoxes() const { return FCheckBoxes; }
    void SetCheckBoxes(bool value);
    TViewStyle ViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle value);
    int CountCheckedFiles() const { return FCountCheckedFiles; }
    int CountFiles() const { return 0; } // kept for programs that read it; never counted
    // The remembered checked files, after dropping those that no longer exist (owned here).
    rtl::TStringList& ListCheckedFiles();
    void SetOnReadFilesReady(TOnReadFilesReady handler) { FOnReadFilesReady = std::move(handler); }
    void SetOnCheckFilesReady(TOnCheckFilesReady handler) { FOnCheckFilesReady = std::move(handler); }
    // The direction of the next name sort; shared by every list.
    static bool SortAscending();
    static void SetSortAscending(bool value);

    // --- Reading ---
    void ReadFolder(PCItemIdList folder, const QString& path, bool readNow, int state) override;
    void DelayedRead();
    void RereadFolder();
    // Stops the running worker and frees it; whatever it still posts is dropped. ExceptionThread
    // when it did not end in time: it is then left to free itself once it ends, and the entries
    // it may still write into go with it (the list is emptied).
    void StopReading();
    // How long StopReading waits for a worker to react before it gives up on it: 2000 ms, long
    // enough for any folder that answers and short enough that a hung one does not freeze the
    // window. Tests shorten it.
    int StopTimeout() const { return FStopTimeout; }
    void SetStopTimeout(int ms) { FStopTimeout = ms; }
    void ClearFiles() override;
    void FreeFileRecs();
    // Hands records made one by one (with new) to the view; the list frees them.
    void ShowFiles(TFileRecList& list);
    // Hands the records of a read and their blocks to the view.
    void ShowFiles(TFileRecList& list, TFileRecBlocks& blocks);
    // Entries that fill the view's client area (the names' width does not matter: one per row).
    int FirstScreenCount(const QString& longest) const;
    void ReadInitialFolder();
    // The list view's width of column 0 in the list style, for a longest name.
    void SetListColumnWidth(const QString& longest, int extra);
    // Widens (or narrows back to its first width) the Size column so the largest size shown
    // fits.
    void FitSizeColumn(std::int64_t largestKB);

    // --- State, read by programs and tests ---
    const TFileRecList& FileList() const { return FFileList; }
    bool FilesReady() const { return FFilesReady; }
    // No worker, or the worker's last word (its end) has been taken in: everything it posted
    // has been too.
    bool ThreadDone() const { return !FReadThread || FThreadDone; }
    bool Reading() const { return FReadThread != nullptr; }
    bool DelayPending() const { return FDelayTimer->isActive(); }
    int DelayInterval() const { return FDelayTimer->interval(); }
    const QString& FolderPath() const { return FFolderPath; }
    const QString& ReadPath() const { return FReadPath; }
    QString FullPathOf(const TFileRec& rec) const;
    // The state picture of a row in the viewport (empty without check boxes or row).
    QRect StateBoxRect(int row) const;
    QPixmap StatePicture(int state) const;

    // --- Checks ---
    void CheckAllFiles(int state, bool remember) override;
    void ClearChecks();
    // The state the files give their folder (TFilesCheckTally, FolderChecks.h).
    int FilesCheckState() const;
    // The linked tree's selected folder follows the files (TCheckFilesOwner::FolderFollowsFiles).
    void UpdateFolderCheck(bool loading);
    int IndexOfName(const QString& name) const;
    // The lines of the remembered checked files that still exist, for a selection file that
    // holds written already; those a line cannot hold go to leftOut.
    QStringList FileChecksToSave(const QStringList& written, QStringList& leftOut) override;
    // Appends the checked files to an existing selection file (one atomic write; an empty file
    // when none exists); returns the files a line cannot hold. A linked tree's save writes them
    // itself, in the same write as its folders.
    QStringList SaveFileChecks(const QString& fileName);
    void LoadFileChecks(const QString& fileName) override;
    bool ChecksLoaded() const { return FChecksLoaded; }
    // A click on a row's check box (what MouseDown does on a state picture).
    void ToggleFileCheck(int row);

    // TCheckFilesLink
    void SetCheckFolder(TCheckFilesOwner* tree) override { FCheckFolder = tree; }
    TCheckFilesOwner* CheckFolder() const { return FCheckFolder; }

    // Plain helpers of the unit.
    static bool FolderHasEntries(const QString& path);
    static bool IsLargeFolder(const QString& path);
    static void SetScreenCursor(int cursor);
    static QString GetItemName(const TShellFolder& folder, PCItemIdList item, std::uint32_t flags);
    static std::int64_t GetItemSizeKB(const TShellFolder& folder, PCItemIdList item);
    static rtl::TDateTime GetItemDate(const TShellFolder& folder, PCItemIdList item);
    static int GetSmallIconIndex(PCItemIdList absolute);
    // A UTC time as a local date-time value.
    static rtl::TDateTime LocalDate(const QDateTime& utc);
    static rtl::TDateTime LocalDateOfSeconds(std::int64_t secondsUtc);
    static TIdListPtr ConcatIdLists(PCItemIdList first, PCItemIdList second);

protected:
    virtual void CreateWnd();
    virtual void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void KeyDown(int key, Qt::KeyboardModifiers shift);
    virtual void ColClick(int column);

    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TFileListModel;

    void CreateColumns();
    void CreateStateImages();
    void StartWorker(int folderState);
    // The current worker's posts; those of any other (a stopped one) are dropped.
    bool IsCurrent(std::uint64_t ticket) const { return FReadThread && FReadTicket == ticket; }
    void TakeShown(qint64 largestKB);
    // Lets go of the records shown: blocks are kept for the next read, others freed.
    void ReleaseRecords(const TFileRecList& keep);
    void SetItemCount(int count);
    void RepaintStateBox(int row);
    void RefreshView();
    TFileRec* RecordAtRow(int row) const;

    TFileListModel* FModel;
    QList<QPixmap> FStateImageList;
    TFileRecList FFileList;
    TFileRecBlocks FBlocks; // where the records of the read shown live
    TFileRecBlocks FSpareBlocks; // emptied blocks, for the next read to fill again
    bool FHasOwnRecords = false; // FFileList holds records made with new (not a read's)
    rtl::TStringList FCheckedFiles;
    QString FFileMask = QStringLiteral("*.*");
    QString FFolderPath;
    QString FReadPath;
    // A copy of the folder's list the tree passed: the tree may free its own (when it is filled
    // anew) while a deferred read waits.
    TIdListPtr FFolderId;
    int FFolderState = csUnchecked;
    QTimer* FDelayTimer;
    TReadFilesThread* FReadThread = nullptr;
    std::uint64_t FReadTicket = 0; // the current worker's number; each worker gets the next
    bool FThreadDone = true; // the current worker's end has been taken in
    bool FReadCompleted = false; // the current worker's completion has been taken in
    bool FFilesReady = false;
    bool FShowFolder = false;
    bool FCheckBoxes = true;
    bool FChecksLoaded = false;
    bool FLoading = false;
    bool FWndCreated = false;
    std::uint16_t FDelayKeyUpShow = 600;
    int FStopTimeout = 2000;
    TViewStyle FViewStyle = TViewStyle::vsReport;
    int FCountCheckedFiles = 0;
    TCheckFilesOwner* FCheckFolder = nullptr; // the tree clears it when it goes first
    TOnReadFilesReady FOnReadFilesReady;
    TOnCheckFilesReady FOnCheckFilesReady;
};
