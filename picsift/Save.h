#pragma once
// TSaveForm: writes the picture of one thumbnail cell to a new file, as a bitmap in a chosen
// pixel format (page BitTab) or as a JPEG with a chosen quality and optional progressive
// encoding (page JpegTab). Only one page is seen: the opener's SaveKind picks it.
//
// Opened modally by the main window for one save, given the facts of the selected picture and
// the cells' pictures, after it set SourceExt, SaveKind and CellNumber; the window hands
// nothing back. The opener destroys it when the modal show returns.
//
// Every activation sets the page up again, also the one after each of the window's message
// boxes, so a refused setting returns the page to its initial state. Files are written beside
// the target and renamed over it: a failed save never leaves a half-written file in place of
// a good one. The process's current folder is the same after saving as before, whatever the
// file dialog did, because the main window resolves its bare file names against it.
//
// Window thread only.

#include <QDialog>
#include <QSize>
#include <QString>

#include <exception>

#include "ImageInfo.h"
#include "pictures/Thumbnail.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TGraphic;
class TImage;
class TSaveDialog;

class TSaveForm : public QDialog {
    Q_OBJECT
public:
    // Saves CellNumber's picture of cells, whose file source describes.
    TSaveForm(TImageInfo source, TCellPictures cells, QWidget* parent = nullptr);
    ~TSaveForm() override;

    // Set by the opener before the window is shown.
    QString SourceExt; // lower-case extension with its dot of the picture saved
    int SaveKind = 0; // 0: as bitmap; 1: as JPEG; anything else sets no page up
    int CellNumber = 1; // the thumbnail cell (1 to 25) whose picture is saved

    QTabWidget* pgcImage;

    QWidget* BitTab;
    TImage* imgBit;
    QFrame* bvlBit;
    QLabel* lblBSProperties;
    QLabel* lblBSPF;
    QComboBox* cbxBit; // item index = TPixelFormat
    QCheckBox* chkMono;
    QPushButton* btnBSAccept;
    QPushButton* btnBSCancel;

    QWidget* JpegTab;
    TImage* imgJPeg;
    QFrame* bvlJpeg;
    QLabel* lblJSProperties;
    QLabel* lblComp;
    QLineEdit* edtCompress;
    QCheckBox* chkPEncode;
    QPushButton* btnJSAccept;
    QPushButton* btnJSCancel;

    TSaveDialog* SaveDialog1;

    // Handlers, named after their controls and events.
    void FormActivate();
    void FormClose();
    // Sender btnBSCancel / btnJSCancel closes; btnBSAccept / btnJSAccept checks and saves.
    void btnBSAcceptClick(QObject* sender);
    void btnJSAcceptClick(QObject* sender);
    void cbxBitChange();
    void chkMonoClick();
    void chkPEncodeClick();

    // The name the file dialog offers: the selected file's name without folder and extension.
    QString SuggestedName(const QString& defaultExt) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes through here without a close event.
    void done(int result) override;

private:
    void SetCaption(const QString& caption);
    void BuildBitmapPage();
    void BuildJpegPage();
    void SetUpBitmapPage();
    void SetUpJpegPage();
    // Copies the cell's picture into preview: stretched when it covers the control both ways,
    // else at its own size; centred either way.
    void ShowPreview(TImage* preview);
    // An information box; the page is then set up again, as the window's re-activation does.
    void Inform(const QString& text);
    // Runs SaveDialog1 with the current folder kept.
    bool RunSaveDialog();
    // The full-size picture of the preview; raises when there is none.
    const TGraphic& PreviewGraphic(TImage* preview);
    void ReportSaveFailure(const QString& reason);

    TImageInfo FSource;
    TCellPictures FCells;
    int FActivations = 0;
    bool FSaving = false; // from the file dialog until the window closes: set-up is over
    bool FClosed = false;
    // The preview-sized copy of the last file shown, so each re-activation does not decode
    // the file again.
    TThumbnail FPreviewCopy;
    QSize FPreviewBox;
};
