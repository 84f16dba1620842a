#pragma once
// The message dialog of TMsgArray: a plain dialog window built for one showing, laid out from
// the average character size of its font.

#include <QDialog>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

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

// The message text as the dialog lays it out: its lines and their extent (LW x LH: the widest
// line's advance, and one font height per line). Lines break at every line break (CR LF, CR or
// LF; one at the very end makes no extra line); a line
// wider than maxWidth is wrapped at word boundaries, and inside a word that alone is wider.
// With maxWidth <= 0, or when every line fits, the lines are exactly the text's own, so a text
// that fits keeps the extent it always had. An empty text measures as one blank.
struct TMsgTextLayout {
    QStringList Lines;
    int Width = 0;
    int Height = 0;
    bool Wrapped = false; // some line was wider than maxWidth
};

TMsgTextLayout LayoutMessageText(const QString& text, const QFont& font, int maxWidth);

// The widest client a message dialog takes before its text wraps: two thirds of the available
// width of a screen.
int MaxMsgDialogWidth(int availableWidth);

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
