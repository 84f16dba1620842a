#pragma once
// File names as Linux stores them, and the few file operations every program shares.
//
// A Linux file name is a string of bytes, not text: a folder may hold "caf\xe9.jpg" written by a
// Latin-1 program next to UTF-8 names. Paths are kept in QString so the rest of the code can
// compare, sort and show them, but every byte that is not part of valid UTF-8 is kept as a lone
// low surrogate U+DC80..U+DCFF (the "surrogate escape" scheme). EncodeFileName turns such a
// string back into the very bytes it came from, so every path read from the file system goes
// back to it unchanged. Lone surrogates never come out of valid UTF-8, so the mapping is exact
// both ways. Text shown to the user goes through DisplayFileName, which shows each escaped byte
// as U+FFFD; the shown text is never used to open a file.
//
// Every function here may be called from any thread.

#include "rtl/SysUtils.h"

#include <QByteArray>
#include <QString>

class QFile;

namespace rtl {

// Bytes of a name or path -> QString (valid UTF-8 decoded, other bytes escaped).
QString DecodeFileName(const QByteArray& bytes);
QString DecodeFileName(const char* bytes, qsizetype size);
QString DecodeFileName(const char* zeroTerminated);
// The exact inverse of DecodeFileName. A lone surrogate that is not an escaped byte (it cannot
// come from the file system) becomes U+FFFD's bytes.
QByteArray EncodeFileName(const QString& name);
// The text to show for a name or path: escaped bytes as U+FFFD, everything else unchanged.
QString DisplayFileName(const QString& name);
// True when the name holds escaped bytes (it is not valid UTF-8 on disk).
bool HasEscapedBytes(const QString& name);

// What the file system holds at a path (symbolic links followed), asked by bytes.
bool PathExists(const QString& path);
bool PathIsFolder(const QString& path);
bool PathIsFile(const QString& path); // anything that exists and is not a folder

// An absolute, cleaned path: a relative one is taken from the process's current folder.
QString ExpandFileName(const QString& path);

// The process's current folder (getcwd), or "" when it cannot be told.
QString CurrentFolder();
// Changes the process's current folder; false with errno set when the system refuses.
bool SetCurrentFolder(const QString& path);

// The system's text for an errno value ("No space left on device").
QString SystemErrorText(int error);

// Opens a file for reading without ever blocking the caller: opened with O_NONBLOCK, then
// checked on the descriptor itself (fstat), so a FIFO, a device, a folder or a file of a
// pseudo file system (/proc, /sys: sizes that lie, reads that block) is refused, also when it
// was swapped in between a check by name and the open. Returns the descriptor (close-on-exec),
// or -1 with *reason set to the system's text of the failure.
int OpenRegularFileForReading(const QString& path, QString* reason = nullptr);
// The same, handing the descriptor to `file` (which closes it). False with *reason on failure.
bool OpenRegularFile(QFile& file, const QString& path, QString* reason = nullptr);

// A write that failed: the message names the file; Error() is the system's errno.
class EFileWriteError : public EInOutError {
public:
    EFileWriteError(QString message, int error, QString reason)
        : EInOutError(std::move(message))
        , FError(error)
        , FReason(std::move(reason))
    {
    }
    // The system's error number (0 where the refusal is ours), and why, in words.
    int Error() const { return FError; }
    QString Reason() const { return FReason; }

private:
    int FError;
    QString FReason;
};

// Writes a file so that a failure never harms what was there: the bytes go to a new file beside
// the target, every write, the flush to disk and the close are checked, and only then is the new
// file renamed over the target (keeping an existing target's permissions; a symbolic link is
// followed, so the file it points to is replaced). On any failure the new file is removed, the
// target is left as it was, and EFileWriteError says "Cannot create file "<target>". <reason>".
class TReplacingFile {
public:
    // Creates the new file beside `target`; raises EFileWriteError when it cannot.
    explicit TReplacingFile(const QString& target);
    ~TReplacingFile(); // removes the new file unless Commit succeeded
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;

    void Write(const char* data, qsizetype size);
    void Write(const QByteArray& data) { Write(data.constData(), data.size()); }
    // Flushes, closes and renames over the target.
    void Commit();

    // For tests: after `bytes` more bytes, every write of this process fails with `error`, as on
    // a full disk; an error of 0 turns the failure off.
    static void FailWritesAfterForTesting(qint64 bytes, int error);

private:
    [[noreturn]] void Fail(int error);
    [[noreturn]] void Fail(int error, const QString& reason);

    QString FTarget;
    QByteArray FTargetBytes; // the file actually replaced (a link's target)
    QByteArray FTempBytes;
    int FFd = -1;
    bool FCommitted = false;
};

// Writes `data` to `fileName` through TReplacingFile.
void WriteFileReplacing(const QString& fileName, const QByteArray& data);

} // namespace rtl
