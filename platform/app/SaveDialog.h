#pragma once
// TSaveDialog: the class library's save-file dialog component. A window keeps one, sets its
// default extension, filter, options and suggested name, and runs it with Execute; the dialog
// itself goes through the dialog interface (Dialogs.h), so tests answer it without a modal
// loop.
//
// Threads: GUI thread only.

#include <QObject>
#include <QString>

class TSaveDialog : public QObject {
    Q_OBJECT
public:
    explicit TSaveDialog(QObject* owner = nullptr);

    QString Title; // empty: the toolkit's "Save As"
    QString DefaultExt; // added to a chosen name without extension (".bmp" or "bmp")
    QString Filter; // Qt's form: "Bitmaps (*.bmp);;All (*)"
    QString InitialDir; // empty: the process's current folder
    // Ask before an existing file is chosen (the class library's ofOverwritePrompt).
    bool OverwritePrompt = false;
    // In: the suggested name. After an accepted Execute: the chosen absolute path.
    QString FileName;

    // Runs the dialog modally; true when the user accepted a name.
    bool Execute();
};
