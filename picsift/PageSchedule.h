#pragma once
// TPageSchedule: the decodes of the thumbnail page being built, apart from the cells. The
// page's pictures are decoded on the thread pool at once, each to a display copy the size of
// its cell; the window then fills its cells in cell order as their decodes end, a cell once it
// and every cell before it are decoded. Another page asked for meanwhile (a key handled while a
// cell waits) replaces this one: its decodes are abandoned, and a decode's end learns from the
// generation that its page is gone.
//
// Window thread only; the decodes it starts run on the pool and take values only (the path and
// the box), so an abandoned decode holds nothing of the window.

#include "pictures/Thumbnail.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

// Decodes started before the window that will show them exists: the program's first page is
// read and decoded while the window is being built. They are keyed by path and box, so a page
// that turns out different (another folder, another cell size) simply starts its own.
//
// Before the application object exists, only JPEG files start: their decode is libjpeg's and
// our own code, which touches no painter, font or image plugin. Bitmaps and icons go through
// Qt's image readers and smooth scaling, which use the toolkit's plugins, fonts and painters
// and may not run while the application object is being built; they wait for StartWaiting.
class TEarlyDecodes {
public:
    TEarlyDecodes();
    // Starts a decode of each path to box on the thread pool; before the application object
    // exists, of the JPEG files only, the others kept for StartWaiting.
    void Start(const QStringList& paths, const QSize& box);
    // Once the application object exists: starts the decodes Start kept back.
    void StartWaiting();
    // Decodes kept back by Start.
    int Waiting() const { return static_cast<int>(FWaiting.size()); }
    // A decode of path to box under way elsewhere (the tests decide when theirs end).
    void Add(const QString& path, const QSize& box, QFuture<TThumbnailResult> decode);
    // The decode of path to box, taken out (each is handed out once); an invalid future for none.
    QFuture<TThumbnailResult> Take(const QString& path, const QSize& box);
    int Count() const { return static_cast<int>(FDecodes.size()); }
    std::shared_ptr<TDecodeBatch> Batch() const { return FBatch; }

    // Whether a picture of this file name may decode before the application object exists.
    static bool SafeBeforeApplication(const QString& path);

private:
    std::shared_ptr<TDecodeBatch> FBatch;
    QHash<QString, QFuture<TThumbnailResult>> FDecodes;
    QStringList FWaiting;
    QSize FWaitingBox;
};

class TPageSchedule {
public:
    // One cell of the page: its catalogue line and, for a picture, its decode.
    struct TPlannedCell {
        int Cell = 0;
        QString Line;
        bool Picture = false; // a picture extension: the cell loads it
        bool Decoding = false; // Decode runs on the pool
        QFuture<TThumbnailResult> Decode;
    };

    TPageSchedule() = default;
    TPageSchedule(const TPageSchedule&) = delete;
    TPageSchedule& operator=(const TPageSchedule&) = delete;
    ~TPageSchedule() { Abandon(); }

    // Decodes the next page planned takes where it can, in place of starting its own.
    void Seed(std::shared_ptr<TEarlyDecodes> early) { FEarly = std::move(early); }

    // A new page: its decodes go to a batch of their own (the early decodes' batch, when the
    // page is seeded, so abandoning it gives those up too).
    void Begin();
    // Adds a cell; a picture's decode of path to box starts at once, unless an early decode of
    // it is already under way.
    void Add(TPlannedCell cell, const QString& path, const QSize& box);
    // Every cell of the page is added.
    void EndPlanning();
    // The page is no longer wanted: its decodes are abandoned and its generation ends.
    void Abandon();

    // A page is planned and not yet filled to its end.
    bool Planned() const { return FPlanned; }
    // The cell to fill next, in cell order; null once every cell is filled.
    const TPlannedCell* Next() const { return FFilled < FCells.size() ? &FCells[FFilled] : nullptr; }
    // The cell Next gave is filled (whether it loaded, failed or stays empty).
    void CellFilled() { ++FFilled; }
    // Every cell is filled: the page is shown, and its decodes' results are let go.
    void EndPage();
    // Changes whenever a page is abandoned.
    int Generation() const { return FGeneration; }
    // The cells of the page planned last, in cell order.
    const QList<TPlannedCell>& Cells() const { return FCells; }
    // The decodes of the page planned last (or being planned); cancelled once abandoned.
    std::shared_ptr<const TDecodeBatch> Batch() const { return FBatch; }

private:
    QList<TPlannedCell> FCells;
    qsizetype FFilled = 0; // cells filled, from the first
    bool FPlanned = false;
    std::shared_ptr<TDecodeBatch> FBatch;
    std::shared_ptr<TEarlyDecodes> FEarly; // for the next page planned only
    int FGeneration = 0;
};
