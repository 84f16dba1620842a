// TViewForm's slide show set-up panel: the seconds a picture stays, and whether the show walks
// the sub-folders too (a search for every picture below the current folder, run before the
// show starts). The show itself is the full-screen window's. While the panel is shown, Enter
// and Escape act on it wherever the focus is. Window thread only.
#include "Viewmain.h"

#include "Fonts.h"
#include "Full.h"
#include "app/UpDown.h"
#include "rtl/SysUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

void TViewForm::BuildSlidePanel()
{
    pnlSlide = new QFrame(this);
    pnlSlide->setObjectName(QStringLiteral("pnlSlide"));
    pnlSlide->setFrameShape(QFrame::Box);
    pnlSlide->setAutoFillBackground(true);
    pnlSlide->setGeometry(227, 45, 207, 162);
    pnlSlide->hide();
    auto* title = new QLabel(QStringLiteral("Slide Show"), pnlSlide);
    title->setObjectName(QStringLiteral("lblSlideShow"));
    title->setFont(ArialFont(14, true));
    title->setGeometry(8, 6, 190, 20);
    auto* show = new QLabel(QStringLiteral("Show"), pnlSlide);
    show->setObjectName(QStringLiteral("lblShow"));
    show->setGeometry(12, 40, 40, 20);
    edtShowTime = new QLineEdit(QStringLiteral("5"), pnlSlide);
    edtShowTime->setObjectName(QStringLiteral("edtShowTime"));
    edtShowTime->setAccessibleName(QStringLiteral("Seconds"));
    edtShowTime->setGeometry(54, 38, 52, 24);
    UpDown1 = new TUpDown(pnlSlide);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setAccessibleName(QStringLiteral("Seconds"));
    UpDown1->setGeometry(106, 38, 16, 24);
    UpDown1->SetAssociate(edtShowTime);
    UpDown1->SetRange(3, 3600);
    UpDown1->SetPosition(5);
    auto* seconds = new QLabel(QStringLiteral("Seconds"), pnlSlide);
    seconds->setObjectName(QStringLiteral("lblSeconds"));
    seconds->setGeometry(128, 40, 70, 20);
    show->setBuddy(edtShowTime);
    chkSubs = new QCheckBox(QStringLiteral("Include Sub Directories"), pnlSlide);
    chkSubs->setObjectName(QStringLiteral("chkSubs"));
    chkSubs->setAccessibleName(QStringLiteral("Include Sub Directories"));
    chkSubs->setGeometry(12, 74, 190, 22);
    btnSOK = new QPushButton(QStringLiteral("OK"), pnlSlide);
    btnSOK->setObjectName(QStringLiteral("btnSOK"));
    btnSOK->setAccessibleName(QStringLiteral("OK"));
    btnSOK->setGeometry(14, 118, 84, 28);
    btnSCancel = new QPushButton(QStringLiteral("Cancel"), pnlSlide);
    btnSCancel->setObjectName(QStringLiteral("btnSCancel"));
    btnSCancel->setAccessibleName(QStringLiteral("Cancel"));
    btnSCancel->setGeometry(108, 118, 84, 28);
    pnlWait = new QLabel(QStringLiteral("Searching for Images"), pnlSlide);
    pnlWait->setObjectName(QStringLiteral("pnlWait"));
    pnlWait->setAlignment(Qt::AlignCenter);
    pnlWait->setFont(ArialFont(12));
    pnlWait->setAutoFillBackground(true);
    QPalette wait = pnlWait->palette();
    wait.setColor(QPalette::Window, wait.color(QPalette::ButtonText));
    wait.setColor(QPalette::WindowText, Qt::white);
    pnlWait->setPalette(wait);
    pnlWait->setGeometry(8, 114, 190, 36);
    pnlWait->hide();

    connect(btnSOK, &QPushButton::clicked, this, [this] { btnSOKClick(btnSOK); });
    connect(btnSCancel, &QPushButton::clicked, this, [this] { btnSOKClick(btnSCancel); });
    connect(btnSlide, &QToolButton::clicked, this, [this] { btnSlideClick(btnSlide); });
}

void TViewForm::btnSlideClick(QObject*)
{
    edtShowTime->setText(QStringLiteral("5"));
    chkSubs->setChecked(false);
    chkSubs->setVisible(!InSearch);
    pnlSlide->show();
    pnlSlide->raise();
    btnSOK->setFocus();
}

void TViewForm::btnSOKClick(QObject* sender)
{
    // While the show's pictures are searched for, "Searching for Images" covers both buttons.
    if (pnlWait->isVisibleTo(pnlSlide))
        return;
    if (sender == btnSOK) {
        PicList.Selected = 1;
        mniFullScreenClick(mniFullScreen);
        if (pnlWait->isVisibleTo(pnlSlide))
            return; // the panel goes once the show has run
    }
    pnlSlide->hide();
}

bool TViewForm::SlidePanelKey(int key)
{
    if (!pnlSlide->isVisibleTo(this))
        return false;
    if (key == Qt::Key_Escape) {
        btnSCancel->click();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // As in a dialog: a push button with the focus takes Enter for itself.
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused && focused->window() == this && focused->isEnabled())
        focused->click();
    else
        btnSOK->click();
    return true;
}

bool TViewForm::PrepareSlideShow(TFullForm& full, const TSlideShowSettings& show)
{
    full.SlideSeconds = show.Seconds;
    full.IncludeSubfolders = show.IncludeSubfolders;
    if (full.IncludeSubfolders) {
        // The show walks what the search found, whatever the window's mode.
        const TCatalogue found = FCatalogue.InMode(TCatalogueMode::cmSearch);
        if (found.Count() == 0 || found.Line(0) == kNoMatchesFound)
            return false;
        full.CurrentIndex = 0;
        full.LastIndex = found.Count() - 1;
        return true;
    }
    return FCatalogue.Count() > 0;
}
