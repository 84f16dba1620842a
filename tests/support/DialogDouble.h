#pragma once
// Test double of the dialog interface: records every message box and answers it from a queue
// (OK when the queue is empty); modal dialogs are shown without a modal loop and handed to a
// handler that drives them through their real widgets; file dialogs, open and save alike, are
// recorded and answered from one queue (cancelled when it is empty). Installed for the life of
// the object.

#include "app/Dialogs.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

class DialogDouble final : public TDialogs {
public:
    struct Box {
        QString text;
        QString caption;
        TMsgDlgType kind;
        unsigned buttons;
    };
    using ModalHandler = std::function<void(QDialog&)>;
    // A file dialog as it was asked, before the answer.
    struct FileRequest : TFileDialogRequest {
        TFileDialogKind Kind;
    };
    // Plays the user in a file dialog: may set the request's FileName (the chosen path) and
    // returns whether the dialog was accepted.
    using FileHandler = std::function<bool(TFileDialogRequest&)>;

    DialogDouble();
    ~DialogDouble() override;

    int MessageBox(const QString& text, const QString& caption, TMsgDlgType kind, unsigned buttons) override;
    int ExecModal(QDialog& dialog) override;
    bool OpenFileName(TFileDialogRequest& request) override;
    bool SaveFileName(TFileDialogRequest& request) override;

    // Answers for the next message boxes, in order.
    void queueAnswer(int result) { answers.push_back(result); }
    // Handlers for the next modal dialogs, in order. With none left, a dialog is closed with
    // its close box.
    void onModal(ModalHandler handler) { handlers.push_back(std::move(handler)); }
    // The next file dialog, open or save: a handler, or the path the user chose (accepted), or
    // a cancel.
    void onFileDialog(FileHandler handler) { fileAnswers.push_back(std::move(handler)); }
    void queueFileName(const QString& path);
    void queueFileCancel();

    std::vector<Box> boxes;
    std::vector<QString> modalTitles; // window titles of the modal dialogs, in order
    std::deque<int> answers;
    std::deque<ModalHandler> handlers;
    std::vector<FileRequest> fileRequests;
    std::deque<FileHandler> fileAnswers;

private:
    bool AnswerFileDialog(TFileDialogKind kind, TFileDialogRequest& request);
};
