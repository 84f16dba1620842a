#include "FolderArgument.h"

#include "VelCheckFolder12.h"
#include "app/CommandLine.h"
#include "app/Dialogs.h"
#include "rtl/FileNames.h"

#include <cstdlib>

using namespace rtl;

namespace {

// The folder itself, reached without links: the tree never opens a link, so a path through one
// ("/lib/x" where /lib leads to /usr/lib) is shown where the folder is.
QString RealFolderPath(const QString& path)
{
    char* real = ::realpath(EncodeFileName(path).constData(), nullptr);
    if (!real)
        return path;
    const QString result = DecodeFileName(real);
    std::free(real);
    return result;
}

} // namespace

bool ShowFolderArgument(TVelCheckFolder& tree, const QString& path)
{
    return ShowFolderArgument(tree, CheckPathArgument(path), path);
}

bool ShowFolderArgument(TVelCheckFolder& tree, const TPathArgument& target, const QString& path)
{
    const QString shown = DisplayFileName(target.Path.isEmpty() ? path : target.Path);
    switch (target.Kind) {
    case TPathArgumentKind::pakFolder: tree.ShowDirectory(RealFolderPath(target.Path)); return true;
    case TPathArgumentKind::pakMissing:
    case TPathArgumentKind::pakUnreadable:
    case TPathArgumentKind::pakNoAnswer:
        ShowError(QStringLiteral("Cannot show \"%1\": %2").arg(shown, target.Reason));
        return false;
    case TPathArgumentKind::pakFile:
    case TPathArgumentKind::pakOther: break;
    }
    ShowError(QStringLiteral("Cannot show \"%1\": it is not a folder.").arg(shown));
    return false;
}
