#include "DialogDouble.h"

#include <QDialog>
#include <QTest>

DialogDouble::DialogDouble()
{
    SetDialogs(this);
}

DialogDouble::~DialogDouble()
{
    SetDialogs(nullptr);
}

int DialogDouble::MessageBox(const QString& text, const QString& caption, TMsgDlgType kind, unsigned buttons)
{
    boxes.push_back({text, caption, kind, buttons});
    if (answers.empty())
        return mrOk;
    const int r = answers.front();
    answers.pop_front();
    return r;
}

int DialogDouble::ExecModal(QDialog& dialog)
{
    modalTitles.push_back(dialog.windowTitle());
    dialog.setResult(0);
    dialog.show();
    (void)QTest::qWaitForWindowExposed(&dialog);
    if (!handlers.empty()) {
        ModalHandler h = std::move(handlers.front());
        handlers.pop_front();
        h(dialog);
    }
    if (dialog.isVisible())
        dialog.close();
    return dialog.result();
}

QString DialogDouble::FileDialog(const TFileDialogRequest& request)
{
    fileRequests.push_back(request);
    if (fileNames.empty())
        return {};
    QString name = std::move(fileNames.front());
    fileNames.pop_front();
    return name;
}

bool DialogDouble::SaveFileName(TSaveDialogRequest& request)
{
    saveRequests.push_back(request);
    if (saveHandlers.empty())
        return false;
    SaveHandler h = std::move(saveHandlers.front());
    saveHandlers.pop_front();
    return h(request);
}

void DialogDouble::queueSaveName(const QString& path)
{
    onSave([path](TSaveDialogRequest& request) {
        request.FileName = path;
        return true;
    });
}

void DialogDouble::queueSaveCancel()
{
    onSave([](TSaveDialogRequest&) { return false; });
}
