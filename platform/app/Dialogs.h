#pragma once
// Message boxes and modal dialogs behind one small interface. Programs call Dialogs(); tests
// install a double (SetDialogs) that answers without a modal loop and records what was asked.

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// Modal results: fixed numbers, which callers keep and compare (mrNone: no answer yet).
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
};

enum class TFileDialogKind { Open, Save };

// What a file dialog is asked and what it answers, open and save alike. FileName goes in as the
// name it proposes (a bare name is offered in the dialog's folder) and comes back as the chosen
// absolute path.
struct TFileDialogRequest {
    QString Title; // empty: the toolkit's own, "Open" or "Save As"
    QString InitialDir; // empty: the process's current folder
    QString Filter; // name filters in Qt's form, "Bitmaps (*.bmp);;All (*)"
    QString DefaultExt; // added when the chosen name has no extension; with or without dot
    QString FileName;
    bool OverwritePrompt = false; // a save dialog asks before an existing file is chosen
};

class TDialogs {
public:
    virtual ~TDialogs() = default;

    // A message box with the text, caption, icon of its kind and buttons (OK by default);
    // returns the modal result of the button pressed (mrCancel for the close box).
    virtual int MessageBox(const QString& text, const QString& caption, TMsgDlgType kind, unsigned buttons = mbOK) = 0;

    // Shows a dialog modally and returns its result.
    virtual int ExecModal(QDialog& dialog) = 0;

    // Ask for the name of a file to read, or to write; true when the user accepted,
    // request.FileName then holds the chosen absolute path (else it is left alone).
    virtual bool OpenFileName(TFileDialogRequest& request) = 0;
    virtual bool SaveFileName(TFileDialogRequest& request) = 0;
};

// The installed implementation (the real one unless a test installed a double).
TDialogs& Dialogs();
// Installs d (nullptr restores the real one). The caller keeps ownership.
void SetDialogs(TDialogs* d);

// Shorthands for the kinds the programs use: caption "Error" or "Information", one OK button.
void ShowError(const QString& text);
void ShowInformation(const QString& text);
