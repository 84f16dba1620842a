#pragma once
// TReadFilesThread: the worker that reads one folder for a TVelCheckFiles.
//
// It copies at creation (on the window thread) everything of the list it needs: the folder's
// identifier list, its path, the mask, ShowFolder and, for a partly checked folder, the
// remembered checked files; so it never reads a field the window thread may change. It then
// enumerates the folder into records of its own, sorts them by name, fills in the details of a
// first screen and hands the records to the list (TVelCheckFiles::ShowFiles, run on the window
// thread while the worker waits). Afterwards it writes only the detail fields of those records,
// which are atomics (FileRec.h). Everything that touches the view or the screen cursor is run on
// the window thread through a blocking call, so the window thread must keep serving events while
// it waits for a worker (TVelCheckFiles::StopReading does).
//
// The list owns the worker (no free on terminate) and frees it only after it ended.

#include "FileRec.h"
#include "ShellFolder.h"
#include "ShellIdList.h"

#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class TVelCheckFiles;

class TReadFilesThread : public QThread {
public:
    // Starts at once. Sets the list's FThreadDone to false before the thread runs.
    TReadFilesThread(TVelCheckFiles* checkFiles, int folderState);
    ~TReadFilesThread() override;

    // Asks the worker to stop; it looks at the request between entries.
    void Terminate() { requestInterruption(); }
    bool Terminated() const { return isInterruptionRequested(); }
    // Set as the worker's very last step (FThreadDone): it touches nothing of the list after.
    bool Done() const { return FDone.load(std::memory_order_acquire); }

    // First pass (worker): the folder's entries that pass the mask, sorted by name; returns the
    // longest name. Stops early, unsorted, when told to stop.
    QString EnumerateFolder(const TShellFolder* folder, TFileRecList& list);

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
    void FreeGarbage();

    TVelCheckFiles* FCheckFiles;
    int FFolderState;
    TIdListPtr FFolderId; // our copy of the folder's absolute list
    QString FFolderPath;
    QString FFileMask;
    bool FShowFolder = false;
    QSet<QString> FCheckedFiles; // full paths, exactly; for a partly checked folder only
    bool FShown = false;
    bool FViewList = false; // the list style: set the name column's width
    TFileRecList FGarbage; // records of the read before, deleted here after the first screen
    std::vector<std::vector<TSortKey>> FSpentKeys; // the blocks' keys, freed after the first screen
    TFileRecList FRecs; // the records, in the order the details are filled in
    std::atomic<bool> FDone {false};
    bool FCompleted = false; // the read ended without being stopped (read after the thread ended)
    std::function<void(TReadFilesThread*)> FExecuteHook;
    bool FStopping = false; // window thread only: a StopReading is waiting for this worker
    friend class TVelCheckFiles;
};
