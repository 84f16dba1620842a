/*
 * Implements the double declared in DialogDouble.h: the constructor installs it through SetDialogs
 * and the destructor installs null.
 */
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
    // Recorded before any answer is taken, so the box is logged even when the queue is empty.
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
    // Reset to 0 so that a handler that neither accepts nor rejects leaves 0 as the result;
    // waiting for the window to be exposed lets the handler drive its real widgets.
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

bool DialogDouble::OpenFileName(TFileDialogRequest& request)
{
    return AnswerFileDialog(TFileDialogKind::Open, request);
}

bool DialogDouble::SaveFileName(TFileDialogRequest& request)
{
    return AnswerFileDialog(TFileDialogKind::Save, request);
}

bool DialogDouble::AnswerFileDialog(TFileDialogKind kind, TFileDialogRequest& request)
{
    // The request is copied before the handler can change it; with no handler queued, the dialog
    // counts as cancelled.
    fileRequests.push_back({request, kind});
    if (fileAnswers.empty())
        return false;
    FileHandler h = std::move(fileAnswers.front());
    fileAnswers.pop_front();
    return h(request);
}

void DialogDouble::queueFileName(const QString& path)
{
    // The path is captured by value because the handler runs later.
    onFileDialog([path](TFileDialogRequest& request) {
        request.FileName = path;
        return true;
    });
}

void DialogDouble::queueFileCancel()
{
    onFileDialog([](TFileDialogRequest&) { return false; });
}
