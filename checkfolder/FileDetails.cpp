/*
 * Turns what the shell and the file system report about an entry into the values the file list
 * shows: a UTC time becomes a local date-time counted in days, and find data becomes a size in KB
 * or a date. An item gives its display name, its small icon index or its absolute list. Failures
 * give 0 or an empty name rather than an error. FolderHasEntries opens a directory and reads one
 * small batch of its listing.
 */
#include "FileDetails.h"

#include "FileRec.h"
#include "rtl/FileNames.h"
#include "shell/ShellFileInfo.h"
#include "shell/ShellFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

using namespace rtl;

namespace {

// Days from 1970-01-01 of a civil date (Howard Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Counts years from March, so the leap day ends a year: for 1970-01-01, y becomes 1969, era 4,
    // yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

} // namespace

TDateTime LocalDateOfSeconds(std::int64_t secondsUtc)
{
    const time_t t = static_cast<time_t>(secondsUtc);
    struct tm local { };
    // A time the C library cannot convert gives 0.0, the same value LocalDateOf returns for an
    // invalid time.
    if (!localtime_r(&t, &local))
        return 0.0;
    const std::int64_t days = DaysFromCivil(
        local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    // 25569 moves the day count from 1970-01-01 to the value's zero day: local 06:00 on 1970-01-02
    // gives 25570 + 21600 / 86400 = 25570.25.
    return static_cast<double>(days + 25569) + seconds / 86400.0;
}

TDateTime LocalDateOf(const QDateTime& utc)
{
    return utc.isValid() ? LocalDateOfSeconds(utc.toSecsSinceEpoch()) : 0.0;
}

QString ItemDisplayName(const TShellFolder& folder, PCItemIdList item, std::uint32_t flags)
{
    return folder.GetDisplayNameOf(item, flags).value_or(QString());
}

std::int64_t ItemSizeKB(const TShellFolder& folder, PCItemIdList item)
{
    const std::optional<TFindData> data = folder.GetFindData(item);
    return data ? SizeToKB(data->size) : 0;
}

TDateTime ItemDate(const TShellFolder& folder, PCItemIdList item)
{
    const std::optional<TFindData> data = folder.GetFindData(item);
    return data ? LocalDateOf(data->lastWriteTime) : 0.0;
}

int SmallIconIndexOf(PCItemIdList absolute)
{
    TShFileInfo info;
    SHGetFileInfo(absolute, SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON, info);
    return info.iIcon;
}

TIdListPtr AbsoluteItemIdList(PCItemIdList folder, PCItemIdList item)
{
    const TIdListPtr head = CopyFirstItem(item);
    return ConcatIdLists(folder, head.get());
}

bool FolderHasEntries(const QString& path)
{
    if (path.isEmpty())
        return false;
    // One small read of the listing: readdir would fill its 32 KB buffer, a thousand entries
    // of a large folder, only to look at the first.
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // With O_DIRECTORY, a path that is not a directory fails here too.
    if (fd < 0)
        return false;
    alignas(dirent64) char buffer[512];
    const bool any = ::getdents64(fd, buffer, sizeof buffer) > 0; // "." counts
    ::close(fd);
    return any;
}
