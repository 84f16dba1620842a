#pragma once
// TUpDown: the pair of arrow buttons beside an edit box that steps the whole number in the box
// within Min..Max (no wrap-around). The box still takes any typed text; a step starts from the
// number the box holds (or from Position when it holds none) and writes the new number back.
// Window thread only.

#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    void SetAssociate(QLineEdit* edit);
    QLineEdit* Associate() const { return FAssociate; }
    void SetRange(int min, int max);
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    // Sets the position (kept within the range) and writes it into the box.
    void SetPosition(int value);
    // One step up (+1) or down (-1), as a click on an arrow does.
    void Step(int delta);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* FAssociate = nullptr;
    QToolButton* FUp;
    QToolButton* FDown;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
};
