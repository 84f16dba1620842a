/*
 * Routes every message box and file dialog through a replaceable TDialogs object: Dialogs()
 * returns the current one, the built-in QMessageBox-based one unless SetDialogs installed another,
 * and passing null restores the built-in. Its MessageBox turns button flags into standard buttons
 * through kButtons and maps the button clicked back to a result code; ShowError and
 * ShowInformation pass their text through DisplayFileName first.
 */
#include "app/Dialogs.h"

#include "rtl/FileNames.h"

#include "app/FileDialogs.h"
#include "app/StockIcons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace rtl;

namespace {

struct ButtonInfo {
    TMsgDlgButton flag;
    QMessageBox::StandardButton standard;
    int result;
    const char* objectName;
};

// Each row ties a flag to its standard button, result code and object name; row order is the order
// buttons are added and the order a click is matched in.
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
        // The icon is set only when the stock pixmap is not null, leaving QMessageBox's own
        // otherwise.
        const QPixmap icon = StockIconPixmap(iconOf(kind));
        if (!icon.isNull())
            box.setIconPixmap(icon);
        // No flags means a single OK button.
        if (buttons == 0)
            buttons = mbOK;
        for (const ButtonInfo& b : kButtons) {
            if (buttons & b.flag) {
                QAbstractButton* button = box.addButton(b.standard);
                button->setObjectName(QString::fromLatin1(b.objectName));
                // The accessible name drops the '&' mnemonic marker from the button's label.
                button->setAccessibleName(button->text().remove(u'&'));
            }
        }
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        for (const ButtonInfo& b : kButtons)
            if (clicked && box.standardButton(clicked) == b.standard)
                return b.result;
        // A box closed with no button clicked, or with one matching no row, answers mrCancel.
        return mrCancel;
    }

    int ExecModal(QDialog& dialog) override { return dialog.exec(); }

    bool OpenFileName(TFileDialogRequest& request) override { return ShowFileDialog(TFileDialogKind::Open, request); }

    bool SaveFileName(TFileDialogRequest& request) override { return ShowFileDialog(TFileDialogKind::Save, request); }
};

RealDialogs gReal;
TDialogs* gCurrent = &gReal;

} // namespace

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
