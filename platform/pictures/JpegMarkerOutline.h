#pragma once
// The marker outline of a JPEG file: every marker segment libjpeg would read, in the file's
// order, with the entropy-coded data of each scan left out and the frame made one pixel in size.
// Used by the JPEG codec only.
//
// A thumbnail of a progressive file decodes its first scans only, but must refuse the files a
// full decode refuses, and libjpeg's errors come from marker segments and scan parameters, never
// from entropy-coded data (corrupt data only warns). Decoding the outline with libjpeg therefore
// gives the whole file's verdict, with the same error, in a fraction of a millisecond: each of
// its scans has one MCU and no data.
//
// Where the data ends is found the way libjpeg's decoder finds it: at the first marker that is
// not a restart marker (RSTn), a stuffed zero or a TEM. One case cannot be told without decoding
// the data: a reserved marker (0x02-0xBF) inside a scan with restart intervals, which libjpeg
// skips while it resynchronises but refuses once the scan's blocks are all decoded. Then, and
// for an outline that would grow past a sane size, there is none, and the caller decodes the
// whole file instead.
//
// Any thread.

#include <QByteArray>
#include <QIODevice>

#include <optional>

// Reads file from its start to its end (or its EOI marker). Read failures raise EFOpenError.
std::optional<QByteArray> JpegMarkerOutline(QIODevice& file);
