#pragma once
// TDetailPanel: the main window's "Details" panel over the image panel, showing the facts of
// the selected picture (its name, size in pixels and bytes, date, and a bitmap's pixel format
// or a JPEG's encoding); OK hides it. Window thread only.

#include "ImageInfo.h"

#include <QFrame>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TDetailPanel : public QFrame {
    Q_OBJECT
public:
    explicit TDetailPanel(QWidget* parent);

    // Fills the panel with info and shows it on top.
    void ShowFacts(const TImageInfo& info);

    QLineEdit* edtDName;
    QLineEdit* edtDHeight;
    QLineEdit* edtDWidth;
    QLineEdit* edtDSize;
    QLineEdit* edtDDate;
    QPushButton* btnDetailOK;
    QFrame* pnlBitMap;
    QLineEdit* edtDBitCount;
    QCheckBox* chkDMono;
    QFrame* pnlJPeg;
    QCheckBox* chkDPEncode;
};
