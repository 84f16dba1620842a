#pragma once
// TGBForm: the rounded "Goodbye" that shows for a second as picsift closes.

#include <QWidget>

class QLabel;

class TGBForm : public QWidget {
    Q_OBJECT
public:
    explicit TGBForm(QWidget* parent = nullptr);

    QLabel* lblGB;

    void FormCreate();
    // Paints at once.
    void FormActivate();
    // Shows a goodbye centred over owner and returns; it closes and goes after its time (a
    // second). Being the last window open meanwhile, it holds the program's end until then.
    static TGBForm* ShowGoodbye(const QWidget* owner, int milliseconds = 1000);
};
