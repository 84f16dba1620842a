#include "app/FileDialogs.h"

#include "rtl/FileNames.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

#include <sys/stat.h>

using namespace rtl;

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

// A default extension is kept without its dot; callers give either form.
QString WithoutDot(const QString& ext)
{
    return ext.startsWith(u'.') ? ext.mid(1) : ext;
}

// Anything at the path, a symbolic link that leads nowhere included.
bool EntryExists(const QString& path)
{
    struct stat st { };
    return ::lstat(EncodeFileName(path).constData(), &st) == 0;
}

// The toolkit's dialog, answering for file names the toolkit cannot hold. Qt turns a name's
// bytes that are not UTF-8 into U+FFFD (or "?") and back into other bytes, and leaves such files
// out of its lists and its own overwrite check: a proposed "caf\xe9.jpg" would come back naming
// another file, or the same one without a question. So the proposed name is shown as every list
// shows it (U+FFFD), and when it comes back as shown it is taken as the bytes it stands for; and
// the question before replacing a file is asked here, of the file by its bytes.
class FileDialog final : public QFileDialog {
public:
    FileDialog(QWidget* parent, const QString& title, const QString& proposed, bool confirmOverwrite)
        : QFileDialog(parent, title)
        , FProposed(ExtractFileName(proposed))
        , FConfirm(confirmOverwrite)
    {
        setOption(QFileDialog::DontConfirmOverwrite); // asked in accept, of the right file
    }

    // The path accepted, as the file system names it; empty until accepted.
    QString Chosen() const { return FChosen; }

    void accept() override
    {
        FChosen.clear();
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty() || chosen.first().isEmpty()) {
            QFileDialog::accept();
            return;
        }
        const QString path = TheProposedBytes(QDir::cleanPath(QDir(CurrentFolder()).absoluteFilePath(chosen.first())));
        if (FConfirm && acceptMode() == AcceptSave && !PathIsFolder(path) && EntryExists(path)) {
            const QString text = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(DisplayFileName(ExtractFileName(path)));
            if (Dialogs().MessageBox(text, windowTitle(), TMsgDlgType::mtWarning, mbYes | mbNo) != mrYes)
                return; // the dialog stays for another name
        }
        FChosen = path;
        QFileDialog::accept();
    }

private:
    // The proposed name where the dialog hands back its shown form (the default extension
    // added or not); any other name as the dialog gives it.
    QString TheProposedBytes(const QString& path) const
    {
        if (!HasEscapedBytes(FProposed))
            return path;
        const QString name = ExtractFileName(path);
        const QString shown = DisplayFileName(FProposed);
        const QString folder = path.left(path.size() - name.size());
        if (name == shown)
            return folder + FProposed;
        if (name == ApplyDefaultExt(shown, defaultSuffix()))
            return folder + ApplyDefaultExt(FProposed, defaultSuffix());
        return path;
    }

    QString FProposed;
    bool FConfirm;
    QString FChosen;
};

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
    // "name." has an empty extension of its own: the user typed the dot to say "no extension",
    // so nothing is added.
    if (QFileInfo(fileName).fileName().contains(QLatin1Char('.')))
        return fileName;
    return fileName + QLatin1Char('.') + bare;
}

bool ShowFileDialog(TFileDialogKind kind, TFileDialogRequest& request)
{
    const bool save = kind == TFileDialogKind::Save;
    FileDialog dialog(QApplication::activeWindow(), request.Title, request.FileName, save && request.OverwritePrompt);
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    // Qt's own dialog on every desktop, so its controls answer to the accessibility bus alike.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    static NameOnlyIconProvider provider; // outlives every dialog
    dialog.setIconProvider(&provider);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The accept mode has given an untitled dialog the toolkit's title by now.
    dialog.setAccessibleName(dialog.windowTitle());
    dialog.setDefaultSuffix(WithoutDot(request.DefaultExt));
    if (!request.Filter.isEmpty())
        dialog.setNameFilters(request.Filter.split(QStringLiteral(";;")));
    dialog.setDirectory(request.InitialDir.isEmpty() ? CurrentFolder() : request.InitialDir);
    if (!request.FileName.isEmpty())
        dialog.selectFile(DisplayFileName(request.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty())
        return false;
    request.FileName = dialog.Chosen();
    return true;
}
