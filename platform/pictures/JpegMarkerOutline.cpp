#include "pictures/JpegMarkerOutline.h"

#include "pictures/Graphics.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 BlockBytes = 128 * 1024;
// Marker segments are at most 64 KB; an outline this large comes from a file made of little
// else, which the caller then decodes instead.
constexpr qsizetype MaxOutlineBytes = 16 * 1024 * 1024;
// libjpeg reads this much of an APPn segment (JFIF, Adobe); the rest of an APPn or COM body it
// skips, so the outline leaves it out.
constexpr qint64 KeptAppBytes = 16;

enum : int {
    M_SOF0 = 0xC0,
    M_SOF1 = 0xC1,
    M_SOF2 = 0xC2,
    M_SOF9 = 0xC9,
    M_SOF10 = 0xCA,
    M_RST0 = 0xD0,
    M_RST7 = 0xD7,
    M_SOI = 0xD8,
    M_EOI = 0xD9,
    M_SOS = 0xDA,
    M_DRI = 0xDD,
    M_APP0 = 0xE0,
    M_APP15 = 0xEF,
    M_COM = 0xFE,
    M_TEM = 0x01,
};

bool IsRestart(int m)
{
    return m >= M_RST0 && m <= M_RST7;
}

// The frame markers libjpeg decodes (the others it refuses).
bool IsFrame(int m)
{
    return m == M_SOF0 || m == M_SOF1 || m == M_SOF2 || m == M_SOF9 || m == M_SOF10;
}

class TReader {
public:
    explicit TReader(QIODevice& device)
        : FDevice(device)
        , FBuffer(BlockBytes, Qt::Uninitialized)
    {
    }

    // The next byte, or -1 at the end of the file.
    int Get()
    {
        if (FPos == FLength && !Fill())
            return -1;
        return static_cast<unsigned char>(FBuffer[FPos++]);
    }

    // Moves past the next 0xFF byte; false at the end of the file.
    bool SkipPastFF()
    {
        for (;;) {
            const char* from = FBuffer.constData() + FPos;
            if (const void* ff = std::memchr(from, 0xFF, size_t(FLength - FPos))) {
                FPos = static_cast<const char*>(ff) - FBuffer.constData() + 1;
                return true;
            }
            FPos = FLength;
            if (!Fill())
                return false;
        }
    }

    // Appends the next count bytes to out, or drops them when out is null; false when the file
    // ends first.
    bool Take(qint64 count, QByteArray* out)
    {
        while (count > 0) {
            if (FPos == FLength && !Fill())
                return false;
            const qint64 n = std::min<qint64>(count, FLength - FPos);
            if (out)
                out->append(FBuffer.constData() + FPos, n);
            FPos += n;
            count -= n;
        }
        return true;
    }

private:
    bool Fill()
    {
        const qint64 n = FDevice.read(FBuffer.data(), BlockBytes);
        if (n < 0)
            throw EFOpenError(QStringLiteral("Cannot read file. %1").arg(FDevice.errorString()));
        FPos = 0;
        FLength = n;
        return n > 0;
    }

    QIODevice& FDevice;
    QByteArray FBuffer;
    qint64 FPos = 0;
    qint64 FLength = 0;
};

// The byte after the next 0xFF and its fill bytes (0 for a stuffed zero); -1 at the end of the
// file.
int ByteAfterFF(TReader& in)
{
    if (!in.SkipPastFF())
        return -1;
    int c;
    do
        c = in.Get();
    while (c == 0xFF);
    return c;
}

// libjpeg's next_marker: skips anything up to a 0xFF, fill bytes and stuffed zeros; -1 at the
// end of the file.
int NextMarker(TReader& in)
{
    for (;;) {
        const int c = ByteAfterFF(in);
        if (c != 0)
            return c < 0 ? -1 : c;
    }
}

// After a scan's header: skips its entropy-coded data and returns the marker that ends it, -1 at
// the end of the file, or -2 when where libjpeg's decoder stops cannot be told without decoding.
int SkipScanData(TReader& in, bool restarts)
{
    for (;;) {
        const int c = ByteAfterFF(in);
        if (c < 0)
            return -1;
        // Restart markers and TEM never end a scan's data for good: libjpeg resynchronises on
        // them, or ignores them and reads on to the next marker.
        if (c == 0 || c == M_TEM || IsRestart(c))
            continue;
        if (c < 0xC0 && restarts)
            return -2;
        return c;
    }
}

} // namespace

std::optional<QByteArray> JpegMarkerOutline(QIODevice& file)
{
    if (!file.seek(0))
        throw EFOpenError(QStringLiteral("Cannot read file. %1").arg(file.errorString()));
    TReader in(file);
    QByteArray out;
    // libjpeg takes the first two bytes for the SOI marker, as they are.
    for (int i = 0; i < 2; ++i) {
        const int c = in.Get();
        if (c < 0)
            return out;
        out.append(char(c));
    }
    unsigned restartInterval = 0;
    bool frameSeen = false;
    int pending = -1; // the marker that ended a scan's data
    for (;;) {
        if (out.size() > MaxOutlineBytes)
            return std::nullopt;
        const int m = pending >= 0 ? pending : NextMarker(in);
        pending = -1;
        if (m < 0)
            return out;
        out.append('\xFF');
        out.append(char(m));
        if (m == M_EOI)
            return out;
        if (m == M_SOI || m == M_TEM || IsRestart(m))
            continue; // no segment
        const int hi = in.Get();
        const int lo = hi < 0 ? -1 : in.Get();
        if (lo < 0) {
            if (hi >= 0)
                out.append(char(hi));
            return out;
        }
        const int length = hi << 8 | lo;
        const qint64 body = std::max(length, 2) - 2; // libjpeg reads a length below 2 as no body
        if ((m >= M_APP0 && m <= M_APP15) || m == M_COM) {
            const qint64 kept = std::min(body, KeptAppBytes);
            const int keptLength = length < 2 ? length : int(kept + 2);
            out.append(char(keptLength >> 8));
            out.append(char(keptLength & 0xFF));
            if (!in.Take(kept, &out) || !in.Take(body - kept, nullptr))
                return out;
            continue;
        }
        out.append(char(hi));
        out.append(char(lo));
        const qsizetype at = out.size();
        if (!in.Take(body, &out))
            return out;
        if (IsFrame(m)) {
            // One pixel: every scan is then one MCU. A second frame is refused whatever it says.
            if (!frameSeen && body >= 5) {
                out[at + 1] = 0;
                out[at + 2] = 1;
                out[at + 3] = 0;
                out[at + 4] = 1;
            }
            frameSeen = true;
        } else if (m == M_DRI && length == 4) {
            restartInterval
                = unsigned(static_cast<unsigned char>(out[at])) << 8 | static_cast<unsigned char>(out[at + 1]);
        } else if (m == M_SOS) {
            pending = SkipScanData(in, restartInterval != 0);
            if (pending == -2)
                return std::nullopt;
            if (pending < 0)
                return out;
        }
    }
}
