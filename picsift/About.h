#pragma once
// TAboutForm: the program's name, version and what it does; "User Agreement" grows the window to
// show the agreement below.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    QLabel* imgLogo;
    QLabel* lblName;
    QLabel* lblVersion;
    QLabel* lblWhat;
    QLabel* imgBanner;
    QPushButton* btnUser;
    QPushButton* btnOK;
    QPlainTextEdit* mmoUser;

    void FormActivate();
    void btnUserClick();
    void btnOKClick();
    static QStringList AgreementLines();

protected:
    bool event(QEvent* event) override;
};
