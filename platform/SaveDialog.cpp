/*
 * Copies the dialog's settings into a request for the current Dialogs() implementation and, only
 * when that reports acceptance, takes the chosen FileName back, so cancelling leaves FileName
 * unchanged; GraphicFilter gives the filter string for a graphic kind and an empty string for
 * gkNone.
 */
#include "SaveDialog.h"

#include "Dialogs.h"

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

QString GraphicFilter(TGraphicKind kind)
{
    switch (kind) {
    case TGraphicKind::gkJPEG:
        return QStringLiteral("JPEG Image File (*.jpg *.jpeg);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)");
    case TGraphicKind::gkBitmap: return QStringLiteral("Bitmaps (*.bmp)");
    case TGraphicKind::gkIcon: return QStringLiteral("Icons (*.ico)");
    case TGraphicKind::gkNone: break;
    }
    return QString();
}
