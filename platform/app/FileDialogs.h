#pragma once
// TOpenDialog and TSaveDialog: the class library's file dialogs. Set the properties, call
// Execute; when it returns true FileName holds the chosen file. The dialog itself is asked of
// the dialog interface (Dialogs()), so tests answer it without a modal loop.

#include "app/Dialogs.h"

#include <QString>

class TFileDialogBase {
public:
    QString Title;
    QString InitialDir;
    // The class library's form: "Description (*.ext)|*.ext|...".
    QString Filter;
    // Added (after a dot) to a chosen name that has no extension; no dot here ("vsl").
    QString DefaultExt;
    QString FileName;

    // Shows the dialog; true when the user chose a file (FileName then holds it).
    bool Execute();

protected:
    explicit TFileDialogBase(TFileDialogKind kind)
        : FKind(kind)
    {
    }

private:
    TFileDialogKind FKind;
};

class TOpenDialog : public TFileDialogBase {
public:
    TOpenDialog()
        : TFileDialogBase(TFileDialogKind::Open)
    {
    }
};

class TSaveDialog : public TFileDialogBase {
public:
    TSaveDialog()
        : TFileDialogBase(TFileDialogKind::Save)
    {
    }
};

// The name with ".ext" appended when its last component has no extension (and ext is given).
QString ApplyDefaultExt(const QString& fileName, const QString& ext);
