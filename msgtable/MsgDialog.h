#pragma once
// The message dialog of TMsgArray: a plain dialog window built for one showing, laid out from
// the average character size of its font.

#include <QDialog>
#include <QFont>
#include <QSize>
#include <QString>

class TMsgArray;

// Layout values in pixels, from the average character size (cx, cy) of the dialog's font.
struct TMsgDialogMetrics {
    int HM; // horizontal margin
    int VM; // vertical margin
    int BW; // button width
    int BH; // button height
    int BS; // button spacing
};

TMsgDialogMetrics MsgDialogMetrics(int cx, int cy);

// Width of the 52 letters A..Z a..z divided by 52 (remainder dropped), and the font's height.
QSize AverageCharSize(const QFont& font);

// The check box's height at 96 dots per inch.
constexpr int kCheckBoxHeight = 17;

class TMsgDialog : public QDialog {
    Q_OBJECT
public:
    TMsgDialog(TMsgArray* owner, int index);

    int Tag() const { return FTag; }
    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TMsgArray* FOwner;
    int FTag;
};
