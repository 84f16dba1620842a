#pragma once
// Decoding a picture file to a copy for display in a box (a thumbnail cell), while still
// reporting the picture's own size and facts. A page of large photos then needs neither
// seconds nor gigabytes: full-size decoding is left to where full size is shown or written.
//
// The copy is never larger than the box: a picture larger than the box in both directions
// becomes a copy of the box's size (each pixel the average of what it covers), which loses
// nothing wherever the box shows it, stretched into the box or fitted inside it. A picture
// smaller than the box in either direction is kept at its full size (it is then drawn at
// natural size). JPEG files decode scaled by libjpeg (n/8 of their size), progressive ones at
// 1/8 from their first scans only, and their rows are shrunk as they are decoded, as are the
// rows of run-length bitmaps; other bitmaps and icons decode at full size and are shrunk after.
//
// Threads: every function here is thread-safe and touches no widget, no QPixmap and no
// painter, so a page can decode its files on a thread pool and hand the results to the GUI
// thread. Work that is no longer wanted is given up through a TDecodeBatch.

#include "pictures/Graphics.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <exception>

struct TThumbnail {
    QString FileName; // absolute path, so the full picture can be loaded later from anywhere
    QImage Image; // the display copy
    TPictureFacts Facts; // natural width and height, pixel format, monochrome, multiple scans
};

// Raises what loading the picture would raise: EFOpenError when the file cannot be read,
// EInvalidGraphic (EJPEG for JPEG files) when its content is not a valid picture, including
// EInvalidGraphic "Unknown picture file extension (.<ext>)", EPictureTooLarge for a bitmap or
// icon above the budget (a JPEG of any size decodes scaled). EDecodeAbandoned once stop says so.
TThumbnail LoadThumbnail(const QString& fileName, const QSize& box, const TStopRequest& stop = {});

// The same, with the failure kept instead of raised: a worker thread hands it over and the
// GUI thread raises it (RaiseIfFailed) where it reports failures, with its own type and text.
struct TThumbnailResult {
    TThumbnail Thumbnail;
    std::exception_ptr Error;

    bool Failed() const { return bool(Error); }
    void RaiseIfFailed() const
    {
        if (Error)
            std::rethrow_exception(Error);
    }
};
TThumbnailResult TryLoadThumbnail(const QString& fileName, const QSize& box, const TStopRequest& stop = {}) noexcept;

// The decodes started for one purpose (the cells of a page, a full-screen window's read-ahead),
// given up together once that purpose is gone: a decode still queued then ends before it
// starts, a running one at its next band of rows or scan. Shared (std::shared_ptr) by the GUI
// thread, which cancels, and the pool threads that run Load; the counts are for tests and
// benchmarks.
class TDecodeBatch {
public:
    void Cancel() { FCancelled.store(true, std::memory_order_relaxed); }
    bool Cancelled() const { return FCancelled.load(std::memory_order_relaxed); }

    // TryLoadThumbnail, unless or until the batch is cancelled (the result then holds
    // EDecodeAbandoned). Any thread.
    TThumbnailResult Load(const QString& fileName, const QSize& box) noexcept;

    // Loads that ran to their end (a failure included), and loads given up.
    int Finished() const { return FFinished.load(); }
    int Abandoned() const { return FAbandoned.load(); }

private:
    std::atomic<bool> FCancelled {false};
    std::atomic<int> FFinished {0};
    std::atomic<int> FAbandoned {0};
};

// The size of the display copy of a picture of natural size `size` in box: the box, or `size`
// itself when the picture is smaller than the box in either direction (or the box is empty).
QSize ThumbnailSize(const QSize& size, const QSize& box);
