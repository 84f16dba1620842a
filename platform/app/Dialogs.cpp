#include "app/Dialogs.h"

#include "rtl/FileNames.h"

#include "app/StockIcons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>

namespace {

struct ButtonInfo {
    TMsgDlgButton flag;
    QMessageBox::StandardButton standard;
    int result;
    const char* objectName;
};

const ButtonInfo kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes, "btnYes"},
    {mbNo, QMessageBox::No, mrNo, "btnNo"},
    {mbOK, QMessageBox::Ok, mrOk, "btnOK"},
    {mbCancel, QMessageBox::Cancel, mrCancel, "btnCancel"},
    {mbAbort, QMessageBox::Abort, mrAbort, "btnAbort"},
    {mbRetry, QMessageBox::Retry, mrRetry, "btnRetry"},
    {mbIgnore, QMessageBox::Ignore, mrIgnore, "btnIgnore"},
};

TStockIcon iconOf(TMsgDlgType kind)
{
    switch (kind) {
    case TMsgDlgType::mtWarning: return TStockIcon::Warning;
    case TMsgDlgType::mtError: return TStockIcon::Error;
    case TMsgDlgType::mtInformation: return TStockIcon::Information;
    case TMsgDlgType::mtConfirmation: return TStockIcon::Question;
    case TMsgDlgType::mtCustom: break;
    }
    return TStockIcon::None;
}

class RealDialogs final : public TDialogs {
public:
    int MessageBox(const QString& text, const QString& caption, TMsgDlgType kind, unsigned buttons) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setObjectName(QStringLiteral("MessageBox"));
        box.setWindowTitle(caption);
        box.setText(text);
        box.setTextFormat(Qt::PlainText);
        box.setAccessibleName(caption);
        box.setAccessibleDescription(text);
        const QPixmap icon = StockIconPixmap(iconOf(kind));
        if (!icon.isNull())
            box.setIconPixmap(icon);
        if (buttons == 0)
            buttons = mbOK;
        for (const ButtonInfo& b : kButtons) {
            if (buttons & b.flag) {
                QAbstractButton* button = box.addButton(b.standard);
                button->setObjectName(QString::fromLatin1(b.objectName));
                button->setAccessibleName(button->text().remove(u'&'));
            }
        }
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        for (const ButtonInfo& b : kButtons)
            if (clicked && box.standardButton(clicked) == b.standard)
                return b.result;
        return mrCancel;
    }

    int ExecModal(QDialog& dialog) override { return dialog.exec(); }
};

RealDialogs gReal;
TDialogs* gCurrent = &gReal;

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

// What every file dialog of the programs shares.
void PrepareFileDialog(QFileDialog& dialog)
{
    // Qt's own dialog on every desktop, so its controls answer to the accessibility bus alike.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    static NameOnlyIconProvider provider; // outlives every dialog
    dialog.setIconProvider(&provider);
}

} // namespace

QStringList QtNameFilters(const QString& filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // Qt reads the patterns from the parentheses of each filter's name.
        if (description.contains(QLatin1Char('(')) && description.endsWith(QLatin1Char(')')))
            out << description;
        else
            out << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return out;
}

QString TDialogs::FileDialog(const TFileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDir);
    dialog.setObjectName(
        request.kind == TFileDialogKind::Save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    PrepareFileDialog(dialog);
    if (request.kind == TFileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool TDialogs::SaveFileName(TSaveDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.Title);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    PrepareFileDialog(dialog);
    dialog.setAccessibleName(request.Title.isEmpty() ? QStringLiteral("Save As") : request.Title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
    QString suffix = request.DefaultExt;
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!request.Filter.isEmpty())
        dialog.setNameFilters(request.Filter.split(QStringLiteral(";;")));
    dialog.setDirectory(request.InitialDir.isEmpty() ? QDir::currentPath() : request.InitialDir);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return false;
    request.FileName = QDir::cleanPath(QDir::current().absoluteFilePath(chosen.first()));
    return true;
}

TDialogs& Dialogs()
{
    return *gCurrent;
}

void SetDialogs(TDialogs* d)
{
    gCurrent = d ? d : &gReal;
}

void ShowError(const QString& text)
{
    // Texts name files; a name's bytes that are not UTF-8 show as U+FFFD.
    Dialogs().MessageBox(DisplayFileName(text), QStringLiteral("Error"), TMsgDlgType::mtError);
}

void ShowInformation(const QString& text)
{
    Dialogs().MessageBox(DisplayFileName(text), QStringLiteral("Information"), TMsgDlgType::mtInformation);
}
