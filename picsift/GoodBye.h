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
    // Paints at once and waits the second the goodbye stays on the screen.
    void FormActivate();
    // Shows the goodbye centred over owner for its second, then returns.
    static void ShowGoodbye(const QWidget* owner, int milliseconds = 1000);
};
