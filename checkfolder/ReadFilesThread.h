#pragma once
// TReadFilesThread: the worker that reads one folder for a file list (TVelCheckFiles).
//
// It takes in a request of values copied on the window thread (the folder's identifier list, its
// path, the mask, ShowFolder and, for a partly checked folder, the remembered checked files), so
// it never reads a field the window thread may change. It then enumerates the folder into records
// of its own (TEntryPipeline: the entries that pass the extension filter, ExtensionFilter.h, sorted by
// name), fills in the details of a first screen and hands the records, and the blocks they live
// in, to the list. Afterwards it writes only the detail fields of those records, which are
// atomics (FileRec.h), block by block.
//
// The worker never waits for the window thread and never touches the list: it tells what it has
// done by its signals, which the list receives queued on its own thread (Enumerated, Shown,
// Completed, Ended, and the screen cursor it wants). The request tells how many entries fill the
// view's first screen, and the list answers Enumerated by telling it again (SetFirstScreen: the
// view may have been resized); a request without it has the worker go on filling in details in
// display order until the answer comes. After Shown the list takes the records (TakeShown). A list
// that stops a read drops whatever the worker still posts (it knows its current worker) and waits
// a bounded time for it to end; a read stopped before its records were taken keeps its blocks
// until the list takes them back (TakeBlocks) once the worker has ended.
//
// The list owns the worker and frees it only after it ended; a worker that does not react in
// time is left to free itself when it ends (Abandon; with the blocks it may still write into,
// Adopt).
//
// A worker runs on one of the program's reader threads: they are made as needed and then wait
// for the next read on a condition variable, so a read starts no thread of its own. A worker that
// does not end (a folder that does not answer) keeps its thread; the next read takes another.

#include "CheckStates.h"
#include "EntryPipeline.h"
#include "ExtensionFilter.h"
#include "FileRec.h"
#include "shell/ShellFolder.h"
#include "shell/ShellIdList.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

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
    // The entries of the view's first screen as the read starts (SetFirstScreen may change it;
    // negative: shown when every detail is in), so the worker need not wait for an answer.
    int firstScreen = INT_MIN;
    // The list's emptied blocks, filled again before new ones are made, and the emptied list of
    // the read before (its memory): a read that follows another makes no new memory.
    TFileRecBlocks spareBlocks;
    TFileRecList spareList;
};

class TReadFilesThread : public QObject {
    Q_OBJECT
public:
    // Started (Start) by the list once it has connected the signals.
    explicit TReadFilesThread(TReadRequest request);
    // Waits for the worker's thread to let go of it (a started worker is freed once it ended).
    ~TReadFilesThread() override;

    // Runs the read on a reader thread; once only.
    void Start();
    // Waits until the worker's thread has let go of it (true), or until the deadline (false).
    // A worker never started has nothing to wait for.
    bool Wait(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // For a worker that did not end in time: it frees itself once it ends (queued to the
    // application's thread). False when it has ended meanwhile: the caller frees it.
    bool Abandon();

    // Asks the worker to stop; it looks at the request between entries.
    void Terminate() { FTerminated.store(true, std::memory_order_relaxed); }
    bool Terminated() const { return FTerminated.load(std::memory_order_relaxed); }
    // Set as the worker's very last step (read with acquire: everything it wrote before is
    // seen); a worker that Wait reports ended has set it.
    bool Done() const { return FDone.load(std::memory_order_acquire); }
    const QString& FolderPath() const { return FRequest.folderPath; }
    bool ViewList() const { return FRequest.viewList; }

    // Window thread, once Enumerated came: the entries of the view's first screen (negative: the
    // list is shown when every detail is in), in place of the request's.
    void SetFirstScreen(int count) { FFirstScreen.store(count, std::memory_order_release); }
    // Window thread, once Shown came: the records in display order and the blocks they live in.
    void TakeShown(TFileRecList& list, TFileRecBlocks& blocks);

    // First pass (worker): the folder's entries that pass the mask, sorted by name; returns the
    // longest name. Stops early, unsorted, when told to stop.
    QString EnumerateFolder(const TShellFolder* folder, TFileRecList& list);

    // The blocks not handed to the list (a read stopped early); only once the worker has ended.
    TFileRecBlocks TakeBlocks();
    // Blocks that go with this worker, for a worker that may still write into their records.
    void Adopt(TFileRecBlocks blocks);

    // Workers alive in the program, for tests.
    static int LiveCount();
    // Tests: runs first on every worker (nullptr: none), to make a worker that does not react.
    static void SetExecuteHook(std::function<void(TReadFilesThread*)> hook);

signals:
    // The screen cursor the read wants: the hourglass while it reads, the default once shown.
    void CursorWanted(int cursor);
    // The entries are read and sorted; longest is the longest name (SetFirstScreen answers).
    void Enumerated(const QString& longest);
    // The records can be taken (TakeShown); largestKB is the largest size filled in so far.
    void Shown(qint64 largestKB);
    // Every detail is filled in.
    void Completed(qint64 largestKB);
    // The worker's last word, after any failure too: nothing more comes from it.
    void Ended();

protected:
    // The read, on the reader thread: Execute, then DoTerminate also after a failure in it.
    void Run();
    virtual void Execute();
    // After Execute, also after a failure in it: the default cursor, then the end.
    virtual void DoTerminate();

private:
    friend class TReaderThreads;
    // The reader thread's last touch: the worker is let go of (and freed, when abandoned).
    void Release();
    void ShowFiles(TFileRecList& list);
    // Frees the spare blocks this read did not fill (a larger folder's, read before).
    void FreeSpareBlocks();
    // Fills in one record's icon, size and date.
    void FillDetails(const TShellFolder& folder, int dirFd, TFileRec& rec);
    // Fills in the record of an entry; false when the mask leaves it out (any thread).
    bool MakeRecord(const TShellFolder& folder, TRecordDraft& draft) const;

    TReadRequest FRequest;
    TExtensionFilter FFilter;
    QString FPrefix; // the folder's path with its separator: an entry's full path follows
    bool FShown = false;
    bool FFreedSpare = false; // spare blocks were freed: their memory goes back to the system
    TFileRecList FRecs; // the records in display order, until they are handed to the list
    TFileRecBlocks FBlocks; // where the records live, until they are handed to the list
    // What Shown hands over: written by the worker before it emits Shown (FShownReady then
    // published), then only touched by the window thread.
    TFileRecList FShownList;
    TFileRecBlocks FShownBlocks;
    std::atomic<bool> FShownReady {false};
    std::atomic<bool> FDone {false};
    std::atomic<bool> FTerminated {false};
    // The worker's thread lets go of it: guarded by FReleaseMutex.
    std::mutex FReleaseMutex;
    std::condition_variable FReleasedChanged;
    bool FStarted = false;
    bool FReleased = false;
    bool FAbandoned = false;
    TFileRecBlocks FAdopted; // blocks of records this worker may write into, freed with it
    std::atomic<int> FFirstScreen;
    QHash<QByteArray, int> FIconOfSuffix; // a plain file's icon by its lower-case suffix
    std::int64_t FLargestKB = 0; // the Size column is made wide enough for it
    std::int64_t FLastSeconds = 0; // the last time stamp made local, and what it gave
    rtl::TDateTime FLastDate = 0.0;
    bool FHasLastDate = false;
    std::function<void(TReadFilesThread*)> FExecuteHook;
};
