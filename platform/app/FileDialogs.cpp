#include "app/FileDialogs.h"

#include <QFileInfo>

QString ApplyDefaultExt(const QString& fileName, const QString& ext)
{
    if (fileName.isEmpty() || ext.isEmpty())
        return fileName;
    // "name." has an empty extension of its own, as the class library sees it: nothing added.
    if (QFileInfo(fileName).fileName().contains(QLatin1Char('.')))
        return fileName;
    return fileName + QLatin1Char('.') + ext;
}

bool TFileDialogBase::Execute()
{
    TFileDialogRequest request;
    request.kind = FKind;
    request.title = Title;
    request.initialDir = InitialDir;
    request.filter = Filter;
    request.defaultExt = DefaultExt;
    request.fileName = FileName;
    const QString chosen = Dialogs().FileDialog(request);
    if (chosen.isEmpty())
        return false;
    FileName = ApplyDefaultExt(chosen, DefaultExt);
    return true;
}
