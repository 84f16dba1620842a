#pragma once
// TSlidePanel: the main window's slide show set-up panel: the seconds a picture stays, and
// whether the show walks the sub-folders too; "Searching for Images" covers its buttons while
// those are searched for. While it is shown, Enter and Escape act on it wherever the focus is
// in its window. OK and Cancel are reported, the show itself is the window's. Window thread only.

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TUpDown;

struct TSlideShowSettings {
    int Seconds = 0;
    bool IncludeSubfolders = false;
};

class TSlidePanel : public QFrame {
    Q_OBJECT
public:
    explicit TSlidePanel(QWidget* parent);

    // Shows the panel with its settings as at the start (5 seconds, this folder only), the
    // sub-folders box offered or not.
    void Open(bool offerSubfolders);
    // The settings chosen; raises EConvertError when the seconds are no number.
    TSlideShowSettings Settings() const;
    // "Searching for Images" is shown over the buttons.
    bool Waiting() const;
    void SetWaiting(bool waiting);
    // Enter presses OK (or the push button with the focus), Escape presses Cancel, while the
    // panel is shown. True when the key was taken.
    bool TakeKey(int key);

    QLineEdit* edtShowTime;
    TUpDown* UpDown1;
    QCheckBox* chkSubs;
    QPushButton* btnSOK;
    QPushButton* btnSCancel;
    QLabel* pnlWait;

signals:
    void okClicked();
    void cancelClicked();
};
