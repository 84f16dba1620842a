// TViewForm's slide show: the set-up panel (TSlidePanel) opened and answered, and the show's
// list: the catalogue, or with sub-folders what a search for every picture below the current
// folder found, run before the show starts. The show itself is the full-screen window's.
// Window thread only.
#include "Viewmain.h"

#include "Fonts.h"
#include "Full.h"
#include "SlidePanel.h"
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
    pnlSlide = new TSlidePanel(this);
    connect(pnlSlide, &TSlidePanel::okClicked, this, [this] { btnSOKClick(pnlSlide->btnSOK); });
    connect(pnlSlide, &TSlidePanel::cancelClicked, this, [this] { btnSOKClick(pnlSlide->btnSCancel); });
    connect(btnSlide, &QToolButton::clicked, this, [this] { btnSlideClick(btnSlide); });
}

void TViewForm::btnSlideClick(QObject*)
{
    pnlSlide->Open(!InSearch);
}

void TViewForm::btnSOKClick(QObject* sender)
{
    // While the show's pictures are searched for, "Searching for Images" covers both buttons.
    if (pnlSlide->Waiting())
        return;
    if (sender == pnlSlide->btnSOK) {
        PicList.Selected = 1;
        mniFullScreenClick(mniFullScreen);
        if (pnlSlide->Waiting())
            return; // the panel goes once the show has run
    }
    pnlSlide->hide();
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
