/*
 * Maps the bytes of Linux file names to QString and back, and wraps the few system calls that take
 * paths. DecodeFileName keeps valid UTF-8 as characters and stores each other byte as U+DC00 plus
 * that byte. EncodeFileName reverses this, so the stat, open, chdir and rename calls here receive
 * the bytes the name came from. Reading opens the file first and then vets the descriptor itself.
 * TReplacingFile writes to a temporary file beside the target and renames it over the target only
 * in Commit, removing it on failure or on destruction without Commit. A process-wide byte budget
 * lets tests make these writes fail.
 */
#include "rtl/FileNames.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace rtl {

namespace {

// Example: byte 0xE9 becomes U+DCE9. The whole range U+DC80..U+DCFF consists of lone low
// surrogates, which valid UTF-8 never decodes to.
constexpr char16_t kEscapeBase = 0xDC00; // byte b (0x80..0xFF) is kept as U+DC00 + b

bool IsContinuation(unsigned char c)
{
    // A continuation byte has the bit form 10xxxxxx.
    return (c & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at p (at most `left` bytes), 0 when it is not valid:
// overlong forms, encoded surrogates and code points above U+10FFFF are not valid.
int ValidSequenceLength(const unsigned char* p, qsizetype left)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    // Leads 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms of
    // ASCII.
    if (c >= 0xC2 && c <= 0xDF)
        return left >= 2 && IsContinuation(p[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !IsContinuation(p[1]) || !IsContinuation(p[2]))
            return 0;
        // Example: E0 80 80 would be an overlong U+0000. A three-byte form needs a second byte of
        // at least 0xA0 to reach U+0800.
        if (c == 0xE0 && p[1] < 0xA0)
            return 0; // overlong
        // ED A0..BF would encode the surrogates U+D800..U+DFFF.
        if (c == 0xED && p[1] > 0x9F)
            return 0; // a surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !IsContinuation(p[1]) || !IsContinuation(p[2]) || !IsContinuation(p[3]))
            return 0;
        // F0 with a second byte below 0x90 would encode a value below U+10000.
        if (c == 0xF0 && p[1] < 0x90)
            return 0; // overlong
        if (c == 0xF4 && p[1] > 0x8F)
            return 0; // above U+10FFFF
        return 4;
    }
    // Continuation bytes, 0xC0, 0xC1 and 0xF5..0xFF never start a valid sequence.
    return 0;
}

bool IsEscapedByte(char16_t c)
{
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF;
}

// The test seam of TReplacingFile: how many more bytes may be written before writes fail.
std::atomic<bool> gFailArmed {false};
// Each guarded write lowers this budget; once it reaches zero, the next write fails with
// gFailError.
std::atomic<qint64> gFailBudget {0};
std::atomic<int> gFailError {0};

} // namespace

QString DecodeFileName(const char* bytes, qsizetype size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    qsizetype ascii = 0;
    // Fast path: a name made only of ASCII maps byte for byte.
    while (ascii < size && p[ascii] < 0x80)
        ++ascii;
    if (ascii == size)
        return QString::fromLatin1(bytes, size);

    QString out;
    // Each byte yields at most one UTF-16 unit, so size is enough room.
    out.reserve(size);
    out.append(QLatin1StringView(bytes, ascii));
    qsizetype i = ascii;
    while (i < size) {
        const int n = ValidSequenceLength(p + i, size - i);
        // An invalid byte is escaped on its own and decoding resumes at the next byte, so one bad
        // byte never swallows the valid sequence after it. Example: "caf\xe9.jpg" gives "caf",
        // then U+DCE9, then ".jpg".
        if (n == 0) {
            out.append(QChar(char16_t(kEscapeBase + p[i])));
            ++i;
        } else if (n == 1) {
            out.append(QChar(char16_t(p[i])));
            ++i;
        } else {
            out.append(QString::fromUtf8(bytes + i, n));
            i += n;
        }
    }
    return out;
}

QString DecodeFileName(const QByteArray& bytes)
{
    return DecodeFileName(bytes.constData(), bytes.size());
}

QString DecodeFileName(const char* zeroTerminated)
{
    // A null pointer gives an empty string.
    return zeroTerminated ? DecodeFileName(zeroTerminated, qsizetype(std::strlen(zeroTerminated))) : QString();
}

QByteArray EncodeFileName(const QString& name)
{
    const qsizetype n = name.size();
    const char16_t* s = reinterpret_cast<const char16_t*>(name.constData());
    qsizetype plain = 0;
    while (plain < n && s[plain] < 0x80)
        ++plain;
    // For pure ASCII, toLatin1 gives exactly the original bytes.
    if (plain == n)
        return name.toLatin1();

    QByteArray out;
    // Each UTF-16 unit needs at most three UTF-8 bytes, and a pair needs four for its two units.
    out.reserve(n * 3);
    out.append(name.left(plain).toLatin1());
    qsizetype i = plain;
    while (i < n) {
        const char16_t c = s[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            out.append(QStringView(s + i, 2).toUtf8());
            i += 2;
        } else if (IsEscapedByte(c)) {
            out.append(char(c - kEscapeBase));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            out.append("\xEF\xBF\xBD"); // U+FFFD
            ++i;
        } else {
            // A run of ordinary characters up to the next surrogate.
            qsizetype j = i + 1;
            // The run is encoded in one toUtf8 call rather than character by character.
            while (j < n && !QChar::isSurrogate(s[j]))
                ++j;
            out.append(QStringView(s + i, j - i).toUtf8());
            i = j;
        }
    }
    return out;
}

QString DisplayFileName(const QString& name)
{
    // Most names hold no escapes and are returned as they are.
    if (!HasEscapedBytes(name))
        return name;
    QString out = name;
    char16_t* s = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < out.size(); ++i) {
        // A pair is stepped over whole, and any lone surrogate, escaped byte or not, becomes
        // U+FFFD in the copy.
        if (QChar::isHighSurrogate(s[i]) && i + 1 < out.size() && QChar::isLowSurrogate(s[i + 1]))
            ++i;
        else if (QChar::isSurrogate(s[i]))
            s[i] = QChar::ReplacementCharacter;
    }
    return out;
}

bool HasEscapedBytes(const QString& name)
{
    const char16_t* s = reinterpret_cast<const char16_t*>(name.constData());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!QChar::isSurrogate(s[i]))
            continue;
        if (QChar::isHighSurrogate(s[i]) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
            ++i; // a character beyond the first plane
        else
            return true;
    }
    return false;
}

namespace {
bool StatPath(const QString& path, struct stat* st)
{
    // An empty path is refused without a system call. stat follows symbolic links, so a dangling
    // link counts as not existing.
    return !path.isEmpty() && ::stat(EncodeFileName(path).constData(), st) == 0;
}
} // namespace

bool PathExists(const QString& path)
{
    struct stat st { };
    return StatPath(path, &st);
}

bool PathIsFolder(const QString& path)
{
    struct stat st { };
    return StatPath(path, &st) && S_ISDIR(st.st_mode);
}

bool PathIsFile(const QString& path)
{
    struct stat st { };
    // Devices, FIFOs and sockets count as files here as well.
    return StatPath(path, &st) && !S_ISDIR(st.st_mode);
}

QString ExpandFileName(const QString& path)
{
    if (path.isEmpty())
        return QString();
    // cleanPath removes ".", ".." and doubled slashes on the text alone, without resolving links.
    if (path.startsWith(u'/'))
        return QDir::cleanPath(path);
    return QDir::cleanPath(CurrentFolder() + u'/' + path);
}

QString CurrentFolder()
{
    // The buffer starts at PATH_MAX and doubles while getcwd reports ERANGE. Once the buffer is
    // above 1 MiB, or on any other error, the result is an empty string.
    QByteArray buffer(PATH_MAX, Qt::Uninitialized);
    for (;;) {
        if (::getcwd(buffer.data(), size_t(buffer.size())))
            return DecodeFileName(buffer.constData());
        if (errno != ERANGE || buffer.size() > (1 << 20))
            return QString();
        buffer.resize(buffer.size() * 2);
    }
}

bool SetCurrentFolder(const QString& path)
{
    return !path.isEmpty() && ::chdir(EncodeFileName(path).constData()) == 0;
}

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int OpenRegularFileForReading(const QString& path, QString* reason)
{
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer. O_NOCTTY keeps a terminal
    // from becoming the controlling terminal.
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (reason)
            *reason = SystemErrorText(errno);
        return -1;
    }
    struct stat st { };
    // Holds an errno value, or -1 for a refusal the system has no code for; 0 means the file is
    // accepted.
    int refused = 0;
    if (::fstat(fd, &st) != 0)
        refused = errno;
    else if (S_ISDIR(st.st_mode))
        refused = EISDIR;
    else if (!S_ISREG(st.st_mode))
        refused = -1;
    else {
        // procfs and sysfs show "regular" files whose size is 0 and whose reads may wait forever
        // (/proc/kmsg); no picture, copy or selection lives there.
        struct statfs fs { };
        // If fstatfs itself fails, the file is accepted.
        if (::fstatfs(fd, &fs) == 0 && (fs.f_type == PROC_SUPER_MAGIC || fs.f_type == SYSFS_MAGIC))
            refused = -1;
    }
    if (refused != 0) {
        ::close(fd);
        if (reason)
            *reason = refused > 0 ? SystemErrorText(refused) : QStringLiteral("Not a regular file");
        // errno is set as well, so callers that pass no reason can still tell the cause. Refusals
        // of this code's own use EINVAL.
        errno = refused > 0 ? refused : EINVAL;
        return -1;
    }
    return fd;
}

bool OpenRegularFile(QFile& file, const QString& path, QString* reason)
{
    const int fd = OpenRegularFileForReading(path, reason);
    if (fd < 0)
        return false;
    // After a successful open, AutoCloseHandle gives file the descriptor; after a failed one, it
    // is still closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (reason)
            *reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

// --- TReplacingFile ---------------------------------------------------------------------------

void TReplacingFile::FailWritesAfterForTesting(qint64 bytes, int error)
{
    // The error and the budget are stored before the flag, so a write that sees the flag armed
    // reads the new values.
    gFailError = error;
    gFailBudget = bytes;
    gFailArmed = error != 0;
}

TReplacingFile::TReplacingFile(const QString& target)
    : FTarget(target)
    , FTargetBytes(EncodeFileName(target))
{
    // Fail always throws, so the constructor stops here.
    if (FTargetBytes.isEmpty())
        Fail(ENOENT);
    // Replace what a link points to, not the link, as an editor saving through a link does.
    struct stat st { };
    // lstat does not follow links, so it can tell a symbolic link from what the link points to.
    const bool exists = ::lstat(FTargetBytes.constData(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(FTargetBytes.constData(), nullptr)) {
            FTargetBytes = real;
            ::free(real);
        }
    }
    struct stat current { };
    // stat follows links, so these checks look at the file that will actually be replaced.
    const bool targetExists = ::stat(FTargetBytes.constData(), &current) == 0;
    if (targetExists && S_ISDIR(current.st_mode))
        Fail(EISDIR);
    // Renaming over a device, a FIFO or a socket would put a file where the system keeps
    // something else (a device node gone); writing into one is not saving a file either.
    if (targetExists && !S_ISREG(current.st_mode)) {
        const char* kind = S_ISCHR(current.st_mode) || S_ISBLK(current.st_mode) ? "a device"
            : S_ISFIFO(current.st_mode)                                         ? "a FIFO"
            : S_ISSOCK(current.st_mode)                                         ? "a socket"
                                                                                : "a special file";
        // Error 0 marks a refusal of this code's own, given with its own reason text.
        Fail(0, QStringLiteral("It is %1, not a regular file.").arg(QLatin1String(kind)));
    }

    // mkostemp replaces XXXXXX with a unique suffix and creates the file exclusively. The file
    // sits in the target's folder, so the later rename stays on one file system.
    FTempBytes = FTargetBytes + ".XXXXXX";
    FFd = ::mkostemp(FTempBytes.data(), O_CLOEXEC);
    if (FFd < 0) {
        FTempBytes.clear(); // nothing of ours to remove
        Fail(errno);
    }
    mode_t mode;
    if (targetExists) {
        // The permission bits of an existing target carry over, including setuid, setgid and
        // sticky.
        mode = current.st_mode & 07777;
    } else {
        // The umask can be read only by setting it, so it is set to 0 and restored at once. A new
        // file then gets what open would give: a mask of 022 yields 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(FFd, mode);
}

TReplacingFile::~TReplacingFile()
{
    if (FFd >= 0)
        ::close(FFd);
    // After a successful Commit the temporary name has become the target, so it must not be
    // unlinked.
    if (!FCommitted && !FTempBytes.isEmpty())
        ::unlink(FTempBytes.constData());
}

void TReplacingFile::Fail(int error)
{
    Fail(error, SystemErrorText(error));
}

void TReplacingFile::Fail(int error, const QString& reason)
{
    // The descriptor is closed and the temporary file removed before the throw, which leaves the
    // destructor nothing more to undo.
    if (FFd >= 0) {
        ::close(FFd);
        FFd = -1;
    }
    if (!FTempBytes.isEmpty())
        ::unlink(FTempBytes.constData());
    FTempBytes.clear();
    throw EFileWriteError(
        QStringLiteral("Cannot create file \"%1\". %2").arg(DisplayFileName(FTarget), reason), error, reason);
}

void TReplacingFile::Write(const char* data, qsizetype size)
{
    if (FFd < 0)
        Fail(EBADF);
    // The loop is needed because write may write fewer bytes than asked.
    while (size > 0) {
        size_t chunk = size_t(size);
        // With the seam armed, each chunk is capped at the remaining budget. Example: with a
        // budget of 10, a 25-byte write puts 10 bytes, the budget reaches 0, and the next pass
        // fails with gFailError.
        if (gFailArmed.load()) {
            const qint64 budget = gFailBudget.load();
            if (budget <= 0)
                Fail(gFailError.load());
            chunk = size_t(std::min<qint64>(qint64(chunk), budget));
            gFailBudget = budget - qint64(chunk);
        }
        const ssize_t n = ::write(FFd, data, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno);
        }
        // A write of zero bytes would make the loop spin forever, so it is treated as EIO.
        if (n == 0)
            Fail(EIO);
        data += n;
        size -= n;
    }
}

void TReplacingFile::Commit()
{
    if (FFd < 0)
        Fail(EBADF);
    // A delayed-allocation file system may report a full disk only here.
    if (::fsync(FFd) != 0 && errno != EINVAL && errno != EROFS)
        Fail(errno);
    const int fd = FFd;
    // FFd is cleared before close, so a failing close is not closed a second time by Fail or the
    // destructor.
    FFd = -1;
    if (::close(fd) != 0)
        Fail(errno);
    // rename swaps the target in one step, so a reader sees either the old file or the new one.
    if (::rename(FTempBytes.constData(), FTargetBytes.constData()) != 0)
        Fail(errno);
    FCommitted = true;
}

void WriteFileReplacing(const QString& fileName, const QByteArray& data)
{
    TReplacingFile file(fileName);
    // If Write or Commit throws, the exception leaves here with the new file removed and the
    // target as it was.
    file.Write(data);
    file.Commit();
}

} // namespace rtl
