#pragma once
// What the file list shows of an entry besides its name, as plain functions: its date as a local
// date-time value, its size by the list's rule, its icon and names from the shell; and whether a
// folder can be read at all.
//
// Any thread: the list's worker calls them for every entry, the window thread for the initial
// read of the system drive's root.

#include "rtl/SysUtils.h"
#include "shell/ShellIdList.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

class TShellFolder;

// Seconds since the epoch (UTC) as a local date-time value, by the C library's time zone rules
// (cheaper per entry than QDateTime's conversion, which matters for 100,000 files).
rtl::TDateTime LocalDateOfSeconds(std::int64_t secondsUtc);
// A UTC time as a local date-time value; 0 for an invalid time.
rtl::TDateTime LocalDateOf(const QDateTime& utc);

// The folder's display name of an item by SHGDN flags; empty when the shell fails.
QString ItemDisplayName(const TShellFolder& folder, PCItemIdList item, std::uint32_t flags);
// Size in KB (SizeToKB) and last-write date of an item, from the folder's find data; 0 when the
// folder cannot tell.
std::int64_t ItemSizeKB(const TShellFolder& folder, PCItemIdList item);
rtl::TDateTime ItemDate(const TShellFolder& folder, PCItemIdList item);
// The system image list's small icon of an absolute list, as the file information service
// gives it.
int SmallIconIndexOf(PCItemIdList absolute);
// The absolute list of an entry: the folder's list followed by the entry's first item.
TIdListPtr AbsoluteItemIdList(PCItemIdList folder, PCItemIdList item);

// The folder can be opened and lists something ("." counts).
bool FolderHasEntries(const QString& path);
