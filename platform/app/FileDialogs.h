#pragma once
// TOpenDialog and TSaveDialog: the file dialogs of the windows. A window keeps one, sets its
// properties and runs it with Execute; when that returns true FileName holds the chosen file.
// The dialog itself is asked of the dialog interface (Dialogs()), so tests answer it without a
// modal loop.
//
// Threads: GUI thread only.

#include "app/Dialogs.h"

#include <QObject>
#include <QString>

class TFileDialogBase : public QObject {
    Q_OBJECT
public:
    QString Title; // empty: the toolkit's own, "Open" or "Save As"
    QString InitialDir; // empty: the process's current folder
    QString Filter; // Qt's form: "Bitmaps (*.bmp);;All (*)"
    // Added to a chosen name that has no extension, with or without its dot ("vsl", ".bmp").
    QString DefaultExt;
    // Ask before an existing file is chosen, so nothing is replaced unasked; only a save
    // dialog asks.
    bool OverwritePrompt = false;
    // In: the name proposed. After an accepted Execute: the chosen absolute path.
    QString FileName;

    // Runs the dialog modally; true when the user chose a file.
    bool Execute();

protected:
    TFileDialogBase(TFileDialogKind kind, QObject* owner);

private:
    TFileDialogKind FKind;
};

class TOpenDialog : public TFileDialogBase {
    Q_OBJECT
public:
    explicit TOpenDialog(QObject* owner = nullptr);
};

class TSaveDialog : public TFileDialogBase {
    Q_OBJECT
public:
    explicit TSaveDialog(QObject* owner = nullptr);
};

// The name with ".ext" appended when its last component has no extension (and ext is given,
// with or without its dot). "name." has an extension, an empty one: nothing is added.
QString ApplyDefaultExt(const QString& fileName, const QString& ext);

// The toolkit's file dialog as every program shows it, set up from the request; behind the real
// dialog interface. Programs and tests go through Dialogs().
bool ShowFileDialog(TFileDialogKind kind, TFileDialogRequest& request);
