#include "app/FileDialogs.h"

#include "rtl/FileNames.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

namespace {

// Icons and type names from the entry's kind and name alone. Qt's own provider reads a file whose
// extension it does not know to guess its type from the content, on the window thread: a file
// that never ends (/proc/kmsg) or a device would hold the dialog for good. Nothing here opens a
// file; what QFileInfo already knows from the folder listing is all it uses.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    NameOnlyIconProvider() { setOptions(DontUseCustomDirectoryIcons); }

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::icon(info.isRoot() ? Drive : Folder);
        if (info.isFile()) {
            const QMimeType mime = FMimes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
            QIcon themed = QIcon::fromTheme(mime.iconName());
            if (themed.isNull())
                themed = QIcon::fromTheme(mime.genericIconName());
            if (!themed.isNull())
                return themed;
        }
        return QFileIconProvider::icon(File);
    }

    QString type(const QFileInfo& info) const override
    {
        if (info.isFile() && !info.isRoot()) {
            const QMimeType mime = FMimes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
            return mime.comment().isEmpty() ? mime.name() : mime.comment();
        }
        // Folders, drives and special files: the base names them by kind, without reading them.
        return QFileIconProvider::type(info);
    }

private:
    QMimeDatabase FMimes;
};

// The class library takes a default extension without its dot; callers give either form.
QString WithoutDot(const QString& ext)
{
    return ext.startsWith(u'.') ? ext.mid(1) : ext;
}

} // namespace

TFileDialogBase::TFileDialogBase(TFileDialogKind kind, QObject* owner)
    : QObject(owner)
    , FKind(kind)
{
}

TOpenDialog::TOpenDialog(QObject* owner)
    : TFileDialogBase(TFileDialogKind::Open, owner)
{
}

TSaveDialog::TSaveDialog(QObject* owner)
    : TFileDialogBase(TFileDialogKind::Save, owner)
{
}

bool TFileDialogBase::Execute()
{
    TFileDialogRequest request {Title, InitialDir, Filter, DefaultExt, FileName, OverwritePrompt};
    const bool accepted
        = FKind == TFileDialogKind::Save ? Dialogs().SaveFileName(request) : Dialogs().OpenFileName(request);
    if (!accepted || request.FileName.isEmpty())
        return false;
    // The toolkit's dialog has added it already; a name that came another way gets it here.
    FileName = ApplyDefaultExt(request.FileName, DefaultExt);
    return true;
}

QString ApplyDefaultExt(const QString& fileName, const QString& ext)
{
    const QString bare = WithoutDot(ext);
    if (fileName.isEmpty() || bare.isEmpty())
        return fileName;
    // "name." has an empty extension of its own, as the class library sees it: nothing added.
    if (QFileInfo(fileName).fileName().contains(QLatin1Char('.')))
        return fileName;
    return fileName + QLatin1Char('.') + bare;
}

bool ShowFileDialog(TFileDialogKind kind, TFileDialogRequest& request)
{
    const bool save = kind == TFileDialogKind::Save;
    QFileDialog dialog(QApplication::activeWindow(), request.Title);
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    // Qt's own dialog on every desktop, so its controls answer to the accessibility bus alike.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    static NameOnlyIconProvider provider; // outlives every dialog
    dialog.setIconProvider(&provider);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
    // The accept mode has given an untitled dialog the toolkit's title by now.
    dialog.setAccessibleName(dialog.windowTitle());
    dialog.setDefaultSuffix(WithoutDot(request.DefaultExt));
    if (!request.Filter.isEmpty())
        dialog.setNameFilters(request.Filter.split(QStringLiteral(";;")));
    dialog.setDirectory(request.InitialDir.isEmpty() ? CurrentFolder() : request.InitialDir);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return false;
    request.FileName = QDir::cleanPath(QDir(CurrentFolder()).absoluteFilePath(chosen.first()));
    return true;
}
