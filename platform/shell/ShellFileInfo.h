#pragma once
// SHGetFileInfo: the file-information service of the shell: an object's icon index in the
// system image list (ShellImageList.h), its attributes, display name and type name.
//
// The icon comes from the item alone (a file's icon from its name's type, without reading the
// file), so a one-element list of a folder's item gives the icon of the item's type. Attributes
// look at the disk afresh: an item that no longer exists (a deleted folder, an unmounted share,
// the network with none mounted) makes a request for attributes fail.
//
// Threads: any thread (the icon index is handed out thread-safely; the icon itself is drawn on
// the GUI thread by TSystemImageList::Icon).

#include "shell/ShellConstants.h"
#include "shell/ShellIdList.h"

#include <QString>

#include <cstdint>

struct TShFileInfo {
    int iIcon = -1; // SHGFI_SYSICONINDEX: index in SystemImageList()
    std::uint32_t dwAttributes = 0; // SHGFI_ATTRIBUTES: SFGAO_* bits
    QString szDisplayName; // SHGFI_DISPLAYNAME: the ordinary display name
    QString szTypeName; // SHGFI_TYPENAME: "Folder", "JPEG image", ...
};

// For an absolute identifier list (SHGFI_PIDL may be given or not). Flags: SHGFI_SYSICONINDEX
// (with SHGFI_OPENICON for a folder's open icon; SHGFI_SMALLICON is the only size there is),
// SHGFI_ATTRIBUTES, SHGFI_DISPLAYNAME, SHGFI_TYPENAME. False when the list is not valid, or
// attributes were asked for and the object no longer exists; the fields asked for are then
// left as they were.
bool SHGetFileInfo(PCItemIdList absolute, std::uint32_t flags, TShFileInfo& info);

// For an absolute file-system path. With SHGFI_USEFILEATTRIBUTES the disk is not touched: the
// path is taken as a folder when fileAttributes holds FILE_ATTRIBUTE_DIRECTORY, else as a file,
// and only the icon, display name and type name are given. An empty path answers only whether
// the system image list is there (it always is) when SHGFI_SYSICONINDEX is asked for.
bool SHGetFileInfo(const QString& path, std::uint32_t fileAttributes, std::uint32_t flags, TShFileInfo& info);
