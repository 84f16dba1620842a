#pragma once
// Decoding a picture file to a copy for display in a box (a thumbnail cell), while still
// reporting the picture's own size and facts. A page of large photos then needs neither
// seconds nor gigabytes: full-size decoding is left to where full size is shown or written.
//
// The copy covers the box in both directions when the picture does (so drawing it stretched
// into the box loses nothing), and is the full-size picture when the picture is smaller than
// the box in either direction (it is then drawn at natural size). JPEG files decode scaled by
// libjpeg (n/8 of their size), progressive ones at 1/8 from their first scans only; bitmaps
// and icons decode at full size and are scaled down smoothly.
//
// Threads: every function here is thread-safe and touches no widget and no QPixmap, so a page
// can decode its files on a thread pool and hand the results to the GUI thread.

#include "pictures/Graphics.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <exception>

struct TThumbnail {
    QString FileName; // absolute path, so the full picture can be loaded later from anywhere
    QImage Image; // the display copy
    TPictureFacts Facts; // natural width and height, pixel format, monochrome, multiple scans
};

// Raises what loading the picture would raise: EFOpenError when the file cannot be read,
// EInvalidGraphic (EJPEG for JPEG files) when its content is not a valid picture, including
// EInvalidGraphic "Unknown picture file extension (.<ext>)".
TThumbnail LoadThumbnail(const QString& fileName, const QSize& box);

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
TThumbnailResult TryLoadThumbnail(const QString& fileName, const QSize& box) noexcept;

// The size of the display copy of a picture of natural size `size` in box: the smallest that
// covers the box keeping the proportions, or `size` itself when the picture is smaller than
// the box in either direction (or the box is empty).
QSize ThumbnailSize(const QSize& size, const QSize& box);
