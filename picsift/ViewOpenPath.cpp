// Opening a folder or a picture named on the command line.
#include "Viewmain.h"

#include "app/CommandLine.h"
#include "app/Dialogs.h"
#include "folders/DirectoryListBox.h"
#include "folders/FileListBox.h"
#include "rtl/FileNames.h"
#include "rtl/SysUtils.h"

using namespace rtl;

namespace {

QString cannotOpen(const QString& path, const QString& why)
{
    return QStringLiteral("Cannot open \"%1\": %2").arg(DisplayFileName(path), why);
}

} // namespace

QString TViewForm::FolderToOpen(const TPathArgument& target)
{
    if (target.Kind == TPathArgumentKind::pakFolder)
        return target.Path;
    if (target.Kind != TPathArgumentKind::pakFile || !IsImageExt(LowerCase(ExtractFileExt(target.Path))))
        return QString();
    // The folder that holds the name as given: a link to a picture opens among its own
    // neighbours, not the target's.
    return ExcludeTrailingPathDelimiter(ExtractFilePath(target.Path));
}

bool TViewForm::OpenPath(const QString& path)
{
    return OpenPath(CheckPathArgument(path), path);
}

bool TViewForm::OpenPath(const TPathArgument& target, const QString& path)
{
    if (target.Kind == TPathArgumentKind::pakMissing || target.Kind == TPathArgumentKind::pakUnreadable
        || target.Kind == TPathArgumentKind::pakNoAnswer) {
        ShowError(cannotOpen(target.Path.isEmpty() ? path : target.Path, target.Reason));
        return false;
    }
    const QString folder = FolderToOpen(target);
    if (folder.isEmpty()) {
        ShowError(
            cannotOpen(target.Path, QStringLiteral("it is neither a folder nor a picture (JPEG, bitmap or icon).")));
        return false;
    }
    const QString name = target.Kind == TPathArgumentKind::pakFile ? ExtractFileName(target.Path) : QString();

    // As a choice in the folder list: the process's current folder, the drive box and the file
    // list follow, and the change event loads the catalogue.
    try {
        DirectoryListBox1->SetDirectory(folder);
    } catch (const Exception& e) {
        ShowError(cannotOpen(folder, e.Message()));
        return false;
    }
    if (name.isEmpty())
        return true;
    // As a double-click on the picture's line: the page starts there. Selecting the line alone
    // would reload the catalogue from its first page once more.
    const int line = static_cast<int>(FileListBox1->Items().indexOf(name));
    if (line < 0)
        return true; // not listed (a hidden name): the folder's first page stands
    const auto change = FileListBox1->OnChange();
    FileListBox1->SetOnChange(nullptr);
    FileListBox1->SetItemIndex(line);
    FileListBox1->SetOnChange(change);
    FileListBox1DblClick(FileListBox1);
    return true;
}
