// The slide show set-up panel's controls and its keys.
#include "SlidePanel.h"

#include "Fonts.h"
#include "app/UpDown.h"
#include "rtl/SysUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace rtl;

// Builds the controls at fixed places; the panel stays hidden until Open.
TSlidePanel::TSlidePanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlSlide"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setGeometry(227, 45, 207, 162);
    hide();
    auto* title = new QLabel(QStringLiteral("Slide Show"), this);
    title->setObjectName(QStringLiteral("lblSlideShow"));
    title->setFont(ArialFont(14, true));
    title->setGeometry(8, 6, 190, 20);
    auto* show = new QLabel(QStringLiteral("Show"), this);
    show->setObjectName(QStringLiteral("lblShow"));
    show->setGeometry(12, 40, 40, 20);
    edtShowTime = new QLineEdit(QStringLiteral("5"), this);
    edtShowTime->setObjectName(QStringLiteral("edtShowTime"));
    edtShowTime->setAccessibleName(QStringLiteral("Seconds"));
    edtShowTime->setGeometry(54, 38, 52, 24);
    UpDown1 = new TUpDown(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setAccessibleName(QStringLiteral("Seconds"));
    UpDown1->setGeometry(106, 38, 16, 24);
    // The up-down steps the number in edtShowTime between 3 and 3600, starting at the 5 the text
    // shows.
    UpDown1->SetAssociate(edtShowTime);
    UpDown1->SetRange(3, 3600);
    UpDown1->SetPosition(5);
    auto* seconds = new QLabel(QStringLiteral("Seconds"), this);
    seconds->setObjectName(QStringLiteral("lblSeconds"));
    seconds->setGeometry(128, 40, 70, 20);
    show->setBuddy(edtShowTime);
    chkSubs = new QCheckBox(QStringLiteral("Include Sub Directories"), this);
    chkSubs->setObjectName(QStringLiteral("chkSubs"));
    chkSubs->setAccessibleName(QStringLiteral("Include Sub Directories"));
    chkSubs->setGeometry(12, 74, 190, 22);
    btnSOK = new QPushButton(QStringLiteral("OK"), this);
    btnSOK->setObjectName(QStringLiteral("btnSOK"));
    btnSOK->setAccessibleName(QStringLiteral("OK"));
    btnSOK->setGeometry(14, 118, 84, 28);
    btnSCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnSCancel->setObjectName(QStringLiteral("btnSCancel"));
    btnSCancel->setAccessibleName(QStringLiteral("Cancel"));
    btnSCancel->setGeometry(108, 118, 84, 28);
    // Sits over the row of OK and Cancel, so while it shows, neither button can be seen or
    // clicked.
    pnlWait = new QLabel(QStringLiteral("Searching for Images"), this);
    pnlWait->setObjectName(QStringLiteral("pnlWait"));
    pnlWait->setAlignment(Qt::AlignCenter);
    pnlWait->setFont(ArialFont(12));
    pnlWait->setAutoFillBackground(true);
    QPalette wait = pnlWait->palette();
    // The background takes the palette's button text colour and the text is white, reversing the
    // usual colours.
    wait.setColor(QPalette::Window, wait.color(QPalette::ButtonText));
    wait.setColor(QPalette::WindowText, Qt::white);
    pnlWait->setPalette(wait);
    pnlWait->setGeometry(8, 114, 190, 36);
    pnlWait->hide();

    connect(btnSOK, &QPushButton::clicked, this, &TSlidePanel::okClicked);
    connect(btnSCancel, &QPushButton::clicked, this, &TSlidePanel::cancelClicked);
}

void TSlidePanel::Open(bool offerSubfolders)
{
    // Each opening starts again at 5 seconds, unticked. When subfolders are not offered the box is
    // hidden and stays unticked, so Settings reports no subfolders.
    edtShowTime->setText(QStringLiteral("5"));
    chkSubs->setChecked(false);
    chkSubs->setVisible(offerSubfolders);
    show();
    raise();
    btnSOK->setFocus();
}

TSlideShowSettings TSlidePanel::Settings() const
{
    TSlideShowSettings settings;
    // Text that is not a decimal integer makes StrToInt throw EConvertError to the caller; the
    // up-down's range is not checked again here.
    settings.Seconds = StrToInt(edtShowTime->text());
    settings.IncludeSubfolders = chkSubs->isChecked();
    return settings;
}

bool TSlidePanel::Waiting() const
{
    // Reports the label's own shown state, whether or not the panel itself is visible.
    return pnlWait->isVisibleTo(this);
}

void TSlidePanel::SetWaiting(bool waiting)
{
    pnlWait->setVisible(waiting);
    if (waiting)
        pnlWait->raise();
}

// Keys the window passes on; true means the panel used the key. Nothing is taken unless the panel
// is shown within its parent.
bool TSlidePanel::TakeKey(int key)
{
    if (!isVisibleTo(parentWidget()))
        return false;
    if (key == Qt::Key_Escape) {
        // Goes through the button, so cancelClicked is emitted as if Cancel had been pressed.
        btnSCancel->click();
        return true;
    }
    // Any other key is left to the caller.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // As in a dialog: a push button with the focus takes Enter for itself.
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    // Any enabled push button with the focus in this window takes Enter: with Cancel focused,
    // Enter cancels; with the focus in the seconds box, OK is clicked.
    if (focused && focused->window() == window() && focused->isEnabled())
        focused->click();
    else
        btnSOK->click();
    return true;
}
