#include "shell/SystemFolders.h"

#include "rtl/FileNames.h"
#include "shell/Volumes.h"

#include <QDir>

#include <cerrno>
#include <cstring>

#include <unistd.h>

using namespace rtl;

namespace {

bool IsAtOrBelow(const QString& path, const QString& folder)
{
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == u'/');
}

// The user's trash, by the base-directory rules: a relative XDG_DATA_HOME counts as unset.
QString UserTrash()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!data.startsWith(u'/'))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data + QStringLiteral("/Trash"));
}

// ".Trash" or ".Trash-" followed by a user id.
bool IsVolumeTrashName(QStringView name)
{
    if (name == u".Trash")
        return true;
    if (!name.startsWith(u".Trash-") || name.size() == 7)
        return false;
    for (const QChar c : name.mid(7))
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

bool IsTrashFolder(const QString& path)
{
    // Asked for every folder a tree loads or a walk passes: most paths have no trash in them.
    if (!path.startsWith(u'/') || !path.contains(u"Trash"))
        return false;
    const QString clean = QDir::cleanPath(path);
    if (IsAtOrBelow(clean, UserTrash()))
        return true;
    // A trash folder counts only at the top of a volume: a ".Trash" deeper down is a folder
    // like any other.
    for (qsizetype start = 1; start < clean.size();) {
        qsizetype end = clean.indexOf(u'/', start);
        if (end < 0)
            end = clean.size();
        if (IsVolumeTrashName(QStringView(clean).mid(start, end - start))) {
            const QString parent = start == 1 ? QStringLiteral("/") : clean.left(start - 1);
            if (ExtractFileDrive(parent) == parent)
                return true;
        }
        start = end + 1;
    }
    return false;
}

bool HoldsCacheDirTag(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString tag
        = folder.endsWith(u'/') ? folder + QStringLiteral("CACHEDIR.TAG") : folder + QStringLiteral("/CACHEDIR.TAG");
    // Regular files only: a FIFO named so never blocks a walk.
    const int fd = OpenRegularFileForReading(tag);
    if (fd < 0)
        return false;
    constexpr std::size_t kLength = sizeof kCacheDirTagSignature - 1;
    char head[kLength];
    std::size_t got = 0;
    while (got < kLength) {
        const ssize_t n = ::read(fd, head + got, kLength - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return got == kLength && std::memcmp(head, kCacheDirTagSignature, kLength) == 0;
}

bool IsInTaggedCacheFolder(const QString& path)
{
    if (!path.startsWith(u'/'))
        return false;
    QString folder = QDir::cleanPath(path);
    for (;;) {
        if (HoldsCacheDirTag(folder))
            return true;
        if (folder == u"/")
            return false;
        const qsizetype slash = folder.lastIndexOf(u'/');
        folder = slash == 0 ? QStringLiteral("/") : folder.left(slash);
    }
}
