#pragma once
// TReadFilesThread: the worker that reads one folder for a file list (TVelCheckFiles).
//
// It takes in a request of values copied on the window thread (the folder's identifier list, its
// path, the mask, ShowFolder and, for a partly checked folder, the remembered checked files), so
// it never reads a field the window thread may change. It then enumerates the folder into records
// of its own (TEntryPipeline: the entries that pass the extension filter, ExtensionFilter.h, sorted by
// name), fills in the details of a first screen and hands the records, and the blocks they live
// in, to the list (TReadFilesTarget::ShowFiles, run on the window thread while the worker
// waits). Afterwards it writes only the detail fields of those records, which are atomics
// (FileRec.h), block by block. A read stopped before that keeps its blocks until the list takes
// them back (TakeBlocks) once the worker has ended. Everything that
// touches the view or the screen cursor goes through TReadFilesTarget on the window thread by a
// blocking call, so the window thread must keep serving events while it waits for a worker
// (TVelCheckFiles::StopReading does).
//
// The list owns the worker (no free on terminate) and frees it only after it ended.

#include "CheckStates.h"
#include "EntryPipeline.h"
#include "ExtensionFilter.h"
#include "FileRec.h"
#include "shell/ShellFolder.h"
#include "shell/ShellIdList.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TReadFilesTarget;

// What a read needs, copied on the window thread when the read starts.
struct TReadRequest {
    TIdListPtr folderId; // the worker's own copy of the folder's absolute list
    QString folderPath;
    QString fileMask = QStringLiteral("*.*");
    bool showFolder = false;
    bool viewList = false; // the list style: set the name column's width
    int folderState = csUnchecked; // the folder's check state: the entries' first state (CheckStates.h)
    QSet<QString> checkedFiles; // full paths, exactly; for a partly checked folder only
    // The program-wide name order, read when the records are sorted (a column click may turn it
    // round meanwhile). Must be safe to call from any thread.
    std::function<bool()> sortAscending;
    // The list's emptied blocks, filled again before new ones are made, and the emptied list of
    // the read before (its memory): a read that follows another makes no new memory.
    TFileRecBlocks spareBlocks;
    TFileRecList spareList;
};

class TReadFilesThread : public QThread {
public:
    // Starts at once.
    TReadFilesThread(TReadFilesTarget* target, TReadRequest request);
    ~TReadFilesThread() override;

    // Asks the worker to stop; it looks at the request between entries.
    void Terminate() { requestInterruption(); }
    bool Terminated() const { return isInterruptionRequested(); }
    // Set as the worker's very last step: it touches nothing of the list after.
    bool Done() const { return FDone.load(std::memory_order_acquire); }

    // First pass (worker): the folder's entries that pass the mask, sorted by name; returns the
    // longest name. Stops early, unsorted, when told to stop.
    QString EnumerateFolder(const TShellFolder* folder, TFileRecList& list);

    // The blocks not handed to the list (a read stopped early); only once the worker has ended.
    TFileRecBlocks TakeBlocks();

    // Workers alive in the program, for tests.
    static int LiveCount();
    // Tests: runs first on every worker (nullptr: none), to make a worker that does not react.
    static void SetExecuteHook(std::function<void(TReadFilesThread*)> hook);

protected:
    void run() override;
    virtual void Execute();
    // After Execute, also after a failure in it: the default cursor, then the done flag.
    virtual void DoTerminate();

private:
    // Runs a function on the list's (window) thread and waits for it.
    void OnWindowThread(const std::function<void()>& function);
    void ShowFiles(TFileRecList& list);
    // Fills in one record's icon, size and date.
    void FillDetails(const TShellFolder& folder, int dirFd, TFileRec& rec);
    // Fills in the record of an entry; false when the mask leaves it out (any thread).
    bool MakeRecord(const TShellFolder& folder, TRecordDraft& draft) const;

    TReadFilesTarget* FTarget;
    TReadRequest FRequest;
    TExtensionFilter FFilter;
    QString FPrefix; // the folder's path with its separator: an entry's full path follows
    bool FShown = false;
    TFileRecList FRecs; // the records in display order, until they are handed to the list
    TFileRecBlocks FBlocks; // where the records live, until they are handed to the list
    QHash<QByteArray, int> FIconOfSuffix; // a plain file's icon by its lower-case suffix
    std::int64_t FLargestKB = 0; // the Size column is made wide enough for it
    std::int64_t FLastSeconds = 0; // the last time stamp made local, and what it gave
    TDateTime FLastDate = 0.0;
    bool FHasLastDate = false;
    std::atomic<bool> FDone {false};
    bool FCompleted = false; // the read ended without being stopped (read after the thread ended)
    std::function<void(TReadFilesThread*)> FExecuteHook;
    bool FStopping = false; // window thread only: a StopReading is waiting for this worker
    friend class TVelCheckFiles;
};
