/*
 * Answers file-information requests for an identifier list or for a path. Both overloads reduce
 * the request to a TShellObject and hand it, with the flags, to Answer, which fills only the
 * fields whose flag is set. The path overload either builds an entry object from the path text
 * alone (with SHGFI_USEFILEATTRIBUTES) or parses the path from the Desktop into an absolute list
 * and goes through the list overload.
 */
#include "shell/ShellFileInfo.h"
#include "rtl/FileNames.h"

#include "shell/ShellFolder.h"
#include "shell/ShellImageList.h"
#include "shell/ShellNamespace.h"

#include <QDir>
#include <QFile>

using namespace rtl;

namespace {

bool Answer(TShellObject object, std::uint32_t flags, TShFileInfo& info)
{
    // Attributes are handled first, so a vanished object returns false before any field of info is
    // written.
    if (flags & SHGFI_ATTRIBUTES) {
        if (!ObjectExists(object))
            return false;
        // The type and target are read again from disk, so the attributes reflect the entry as it
        // is now.
        if (object.kind == TObjectKind::Entry) // what the item remembers may be stale
            ClassifyPath(object.path, object.type, object.target);
        // Every SFGAO bit is requested, and ObjectAttributes decides which of them hold.
        info.dwAttributes = ObjectAttributes(object, 0xFFFFFFFFu);
    }
    if (flags & SHGFI_SYSICONINDEX)
        info.iIcon = SystemImageList().IndexOf(ObjectIconKey(object, flags & SHGFI_OPENICON));
    if (flags & SHGFI_DISPLAYNAME)
        info.szDisplayName = ObjectDisplayName(object, SHGDN_NORMAL);
    if (flags & SHGFI_TYPENAME)
        info.szTypeName = ObjectTypeName(object);
    return true;
}

} // namespace

bool SHGetFileInfo(PCItemIdList absolute, std::uint32_t flags, TShFileInfo& info)
{
    const std::optional<TShellObject> object = Resolve(DesktopObject(), absolute);
    return object && Answer(*object, flags, info);
}

bool SHGetFileInfo(const QString& path, std::uint32_t fileAttributes, std::uint32_t flags, TShFileInfo& info)
{
    // An empty path writes nothing into info; the result is true only when an icon index was asked
    // for.
    if (path.isEmpty())
        return flags & SHGFI_SYSICONINDEX;
    if (flags & SHGFI_USEFILEATTRIBUTES) {
        const QString clean = QDir::cleanPath(path);
        TShellObject object;
        object.kind = TObjectKind::Entry;
        object.path = EncodeFileName(clean);
        // The name is the text after the last slash: "/a/b" gives "b". A path with no slash has
        // lastIndexOf -1, so mid(0) takes the whole path.
        object.name = EncodeFileName(clean.mid(clean.lastIndexOf(u'/') + 1));
        object.type = object.target
            = (fileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? TEntryType::Folder : TEntryType::File;
        // The attribute flag is cleared because this object comes from text, not disk, so Answer
        // skips ObjectExists and returns true.
        return Answer(object, flags & ~SHGFI_ATTRIBUTES, info);
    }
    const TIdListPtr absolute = SHGetDesktopFolder()->ParseDisplayName(path);
    // ParseDisplayName gives nullptr when any part of the path is missing, and the call then fails
    // without touching info.
    return absolute && SHGetFileInfo(absolute.get(), flags, info);
}
