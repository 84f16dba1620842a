#pragma once
// TReadFilesTarget: what the file list's worker (TReadFilesThread) asks of the list it reads
// for. TVelCheckFiles implements it. The worker runs every call on the list's window thread
// through a blocking call and waits for it, so the list may touch its widgets there; the list
// never waits for the worker without serving events (TVelCheckFiles::StopReading).

#include "FileRec.h"

#include <QString>

#include <cstdint>

class QObject;

class TReadFilesTarget {
public:
    // The object whose thread runs the calls below (the list's window thread).
    virtual QObject* WindowObject() = 0;
    // Takes the records of a read (the first screen has its details; the rest follow) and the
    // blocks they live in (both are taken: the worker keeps neither).
    virtual void ShowFiles(TFileRecList& list, TFileRecBlocks& blocks) = 0;
    // Entries that fill the view's client area for names as wide as longest.
    virtual int FirstScreenCount(const QString& longest) const = 0;
    // The name column's width in the list style, for the longest name.
    virtual void SetListColumnWidth(const QString& longest, int extra) = 0;
    // The Size column wide enough for the largest size shown.
    virtual void FitSizeColumn(std::int64_t largestKB) = 0;
    // The screen cursor while reading (the hourglass) and after (the default).
    virtual void ShowCursor(int cursor) = 0;
    // The read of path ended with every detail filled in.
    virtual void ReadCompleted(const QString& path) = 0;

protected:
    ~TReadFilesTarget() = default;
};
