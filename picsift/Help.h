#pragma once
// THelpForm: the user help, a read-only text in a window at the screen's top-right corner.

#include <QDialog>

class QPlainTextEdit;

class THelpForm : public QDialog {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;

    void FormActivate();
    // The help text, line by line.
    static QStringList HelpLines();

protected:
    bool event(QEvent* event) override;
};
