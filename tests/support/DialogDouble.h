#pragma once
// Test double of the dialog interface: records every message box and answers it from a queue
// (OK when the queue is empty); modal dialogs are shown without a modal loop and handed to a
// handler that drives them through their real widgets; save-file dialogs are recorded and
// answered from their own queue (cancelled when it is empty). Installed for the life of the
// object.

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
    // Plays the user in a save-file dialog: may change the request's FileName (the chosen path)
    // and returns whether the dialog was accepted.
    using SaveHandler = std::function<bool(TSaveDialogRequest&)>;

    DialogDouble();
    ~DialogDouble() override;

    int MessageBox(const QString& text, const QString& caption, TMsgDlgType kind, unsigned buttons) override;
    int ExecModal(QDialog& dialog) override;
    // Records the request and answers the next queued file name ("" cancels; cancel when none).
    QString FileDialog(const TFileDialogRequest& request) override;
    bool SaveFileName(TSaveDialogRequest& request) override;

    // Answers for the next message boxes, in order.
    void queueAnswer(int result) { answers.push_back(result); }
    // Handlers for the next modal dialogs, in order. With none left, a dialog is closed with
    // its close box.
    void onModal(ModalHandler handler) { handlers.push_back(std::move(handler)); }
    // The answer of the next file dialog: the name the user chose, or "" for Cancel.
    void queueFileName(const QString& name) { fileNames.push_back(name); }
    // The next save-file dialog: a handler, or a chosen path (accepted), or cancelled.
    void onSave(SaveHandler handler) { saveHandlers.push_back(std::move(handler)); }
    void queueSaveName(const QString& path);
    void queueSaveCancel();

    std::vector<Box> boxes;
    std::vector<QString> modalTitles; // window titles of the modal dialogs, in order
    std::deque<int> answers;
    std::deque<ModalHandler> handlers;
    std::vector<TFileDialogRequest> fileRequests;
    std::deque<QString> fileNames;
    std::vector<TSaveDialogRequest> saveRequests; // as asked, before the answer
    std::deque<SaveHandler> saveHandlers;
};
