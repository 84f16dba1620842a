/*
 * Copies the dialog's settings into a request, hands it to the dialog interface, and takes back
 * the chosen name only when the user accepts.
 */
#include "app/SaveDialog.h"

#include "app/Dialogs.h"

TSaveDialog::TSaveDialog(QObject* owner)
    : QObject(owner)
{
}

bool TSaveDialog::Execute()
{
    TSaveDialogRequest request;
    request.Title = Title;
    request.DefaultExt = DefaultExt;
    request.Filter = Filter;
    request.FileName = FileName;
    request.InitialDir = InitialDir;
    request.OverwritePrompt = OverwritePrompt;
    if (!Dialogs().SaveFileName(request))
        return false;
    FileName = request.FileName;
    return true;
}
