// The search panel's controls.
#include "SearchPanel.h"

#include "Fonts.h"
#include "app/FileNameModel.h"
#include "app/RadioGroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

// Builds every control at fixed pixel places. The width is read from parent once, here, so the
// close button, the text box and the found list are sized from it; only FitHeight changes the
// panel's size later, and only its height.
TSearchPanel::TSearchPanel(QWidget* parent)
    : QFrame(parent)
{
    // Over the file panel, below the drive box.
    const int panelWidth = parent->width();
    setObjectName(QStringLiteral("pnlSearch"));
    setFrameShape(QFrame::Box);
    setGeometry(0, 22, panelWidth, parent->height());
    setAutoFillBackground(true);
    // Hidden until the window shows it over the file panel.
    hide();

    auto* caption = new QLabel(QStringLiteral("Names beginning with"), this);
    caption->setObjectName(QStringLiteral("lblSearchFor"));
    caption->setFont(ArialFont(11));
    caption->setGeometry(6, 4, 170, 16);
    btnSClose = new QPushButton(QStringLiteral("X"), this);
    btnSClose->setObjectName(QStringLiteral("btnSClose"));
    btnSClose->setAccessibleName(QStringLiteral("Close search"));
    btnSClose->setToolTip(QStringLiteral("Close search"));
    QFont bold = ArialFont(12, true);
    btnSClose->setFont(bold);
    // Right-aligned: the 22-pixel button starts 26 pixels left of the panel's right edge, leaving
    // 4 pixels; for a 200-pixel panel it spans 174 to 196.
    btnSClose->setGeometry(panelWidth - 26, 2, 22, 20);
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setAccessibleName(QStringLiteral("Names beginning with"));
    // Starts at 6 and stops 8 pixels short of the right edge, so it always spans the panel's
    // width.
    edtSearch->setGeometry(6, 22, panelWidth - 14, 22);
    caption->setBuddy(edtSearch);
    rdgExt = new TRadioGroup(this);
    rdgExt->setObjectName(QStringLiteral("rdgExt"));
    rdgExt->setTitle(QStringLiteral(" File Type"));
    rdgExt->setAccessibleName(QStringLiteral("Search file type"));
    rdgExt->setFont(ArialFont());
    rdgExt->setGeometry(6, 48, 104, 89);
    rdgExt->SetItems(
        {QStringLiteral("All Graphics"), QStringLiteral("Jpeg"), QStringLiteral("Bitmap"), QStringLiteral("Icon")});
    // The first item, All Graphics, is chosen at first.
    rdgExt->SetItemIndex(0);
    btnFSearch = new QPushButton(QStringLiteral("Search"), this);
    btnFSearch->setObjectName(QStringLiteral("btnFSearch"));
    btnFSearch->setAccessibleName(QStringLiteral("Search"));
    btnFSearch->setGeometry(118, 58, 82, 26);
    btnFSearch->setDefault(true);
    btnFCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnFCancel->setObjectName(QStringLiteral("btnFCancel"));
    btnFCancel->setAccessibleName(QStringLiteral("Cancel search"));
    btnFCancel->setGeometry(118, 92, 82, 26);
    lblFound = new QLabel(QStringLiteral("Found : "), this);
    lblFound->setObjectName(QStringLiteral("lblFound"));
    lblFound->setFont(ArialFont(12, true));
    lblFound->setGeometry(8, 142, 190, 18);
    // Hidden until the window has a count to show.
    lblFound->hide();
    FoundLines = new TFileNameModel(this);
    // Lines of the found list: 14 pixels high, and the list scrolls sideways over 600 pixels.
    FoundLines->SetRowSizeHint(QSize(600, 14));
    lbxFileSearch = new QListView(this);
    lbxFileSearch->setModel(FoundLines);
    lbxFileSearch->setObjectName(QStringLiteral("lbxFileSearch"));
    lbxFileSearch->setAccessibleName(QStringLiteral("Found files"));
    lbxFileSearch->setFont(ArialFont(11));
    // Every row has the model's fixed size hint, so the view can size all rows from one row
    // instead of measuring each.
    lbxFileSearch->setUniformItemSizes(true);
    lbxFileSearch->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbxFileSearch->setGeometry(4, 162, panelWidth - 8, 300);

    connect(btnFSearch, &QPushButton::clicked, this, &TSearchPanel::searchClicked);
    connect(btnFCancel, &QPushButton::clicked, this, &TSearchPanel::cancelClicked);
    connect(btnSClose, &QPushButton::clicked, this, &TSearchPanel::closeClicked);
    // Return in the text is ignored while the window keeps Search disabled, so it never starts
    // what the button would refuse.
    connect(edtSearch, &QLineEdit::returnPressed, this, [this] {
        if (btnFSearch->isEnabled())
            emit searchClicked();
    });
}

void TSearchPanel::ShowLines(const QStringList& lines)
{
    // The whole list goes to the model at once; the view never sees rows added one by one.
    FoundLines->SetNames(lines);
}

void TSearchPanel::FitHeight(int height)
{
    resize(width(), height);
    // The list's bottom stays 30 pixels above the panel's bottom: its top is at 162, so a height
    // of 500 gives the list 308.
    lbxFileSearch->resize(lbxFileSearch->width(), height - (lbxFileSearch->y() + 30));
}
