// The details panel: the facts of the selected picture, read-only, until OK is pressed.
#include "DetailPanel.h"

#include "rtl/SysUtils.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace rtl;

namespace {

// Each fact box is read-only and carries its label's text as its accessible name, since the
// visible label is a separate widget.
QLineEdit* detailBox(QWidget* parent, const char* name, const QString& label, const QRect& place)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(label);
    e->setReadOnly(true);
    e->setGeometry(place);
    return e;
}

QLabel* detailLabel(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    // Object names come from the text without spaces: "Pixel Format" gives "lblDPixelFormat".
    l->setObjectName(QStringLiteral("lblD") + QString(text).remove(u' '));
    l->move(x, y);
    // Only a position is given, so adjustSize fits the label to its text.
    l->adjustSize();
    return l;
}

} // namespace

TDetailPanel::TDetailPanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlDetail"));
    setAccessibleName(QStringLiteral("Details"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The panel starts hidden at a fixed place over the image panel; ShowFacts shows and raises
    // it.
    setGeometry(439, 296, 310, 222);
    hide();
    detailLabel(this, QStringLiteral("Name"), 10, 14);
    edtDName = detailBox(this, "edtDName", QStringLiteral("Name"), QRect(60, 10, 240, 22));
    detailLabel(this, QStringLiteral("Height"), 10, 42);
    edtDHeight = detailBox(this, "edtDHeight", QStringLiteral("Height"), QRect(60, 38, 70, 22));
    detailLabel(this, QStringLiteral("pixels"), 136, 42);
    detailLabel(this, QStringLiteral("Width"), 10, 70);
    edtDWidth = detailBox(this, "edtDWidth", QStringLiteral("Width"), QRect(60, 66, 70, 22));
    detailLabel(this, QStringLiteral("pixels"), 136, 70);
    detailLabel(this, QStringLiteral("Size"), 10, 98);
    edtDSize = detailBox(this, "edtDSize", QStringLiteral("Size"), QRect(60, 94, 110, 22));
    detailLabel(this, QStringLiteral("bytes"), 176, 98);
    detailLabel(this, QStringLiteral("Date"), 10, 126);
    edtDDate = detailBox(this, "edtDDate", QStringLiteral("Date"), QRect(60, 122, 110, 22));

    pnlBitMap = new QFrame(this);
    pnlBitMap->setObjectName(QStringLiteral("pnlBitMap"));
    pnlBitMap->setGeometry(6, 150, 200, 64);
    // The bitmap and JPEG sub-panels share one place (6, 150); ShowFacts shows at most one of
    // them.
    auto* format = detailLabel(pnlBitMap, QStringLiteral("Pixel Format"), 4, 8);
    edtDBitCount = detailBox(pnlBitMap, "edtDBitCount", QStringLiteral("Pixel Format"), QRect(90, 4, 70, 22));
    format->setBuddy(edtDBitCount);
    chkDMono = new QCheckBox(QStringLiteral("Monochrome"), pnlBitMap);
    chkDMono->setObjectName(QStringLiteral("chkDMono"));
    chkDMono->setAccessibleName(QStringLiteral("Monochrome"));
    chkDMono->setGeometry(4, 34, 150, 22);
    chkDMono->setAttribute(Qt::WA_TransparentForMouseEvents); // shows a fact, takes no input
    chkDMono->setFocusPolicy(Qt::NoFocus);
    pnlBitMap->hide();

    pnlJPeg = new QFrame(this);
    pnlJPeg->setObjectName(QStringLiteral("pnlJPeg"));
    pnlJPeg->setGeometry(6, 150, 200, 64);
    chkDPEncode = new QCheckBox(QStringLiteral("Progressive Encoding"), pnlJPeg);
    chkDPEncode->setObjectName(QStringLiteral("chkDPEncode"));
    chkDPEncode->setAccessibleName(QStringLiteral("Progressive Encoding"));
    chkDPEncode->setGeometry(4, 8, 190, 22);
    chkDPEncode->setAttribute(Qt::WA_TransparentForMouseEvents);
    chkDPEncode->setFocusPolicy(Qt::NoFocus);
    pnlJPeg->hide();

    btnDetailOK = new QPushButton(QStringLiteral("OK"), this);
    btnDetailOK->setObjectName(QStringLiteral("btnDetailOK"));
    btnDetailOK->setAccessibleName(QStringLiteral("OK"));
    btnDetailOK->setGeometry(220, 184, 80, 28);
    // OK only hides the panel; its boxes keep their text until the next ShowFacts overwrites it.
    connect(btnDetailOK, &QPushButton::clicked, this, &QWidget::hide);
}

void TDetailPanel::ShowFacts(const TImageInfo& info)
{
    // Both sub-panels are hidden first, so one left from an earlier picture of another kind does
    // not stay on screen.
    pnlBitMap->hide();
    pnlJPeg->hide();
    show();
    raise();
    edtDName->setText(info.FileName);
    // The details report the file, so a photo shown turned keeps its stored size here.
    edtDHeight->setText(QString::number(info.Transposed ? info.Width : info.Height));
    // A picture shown 3000 wide by 4000 high with Transposed set reports Height 3000 and Width
    // 4000.
    edtDWidth->setText(QString::number(info.Transposed ? info.Height : info.Width));
    edtDSize->setText(QString::number(info.Size));
    edtDDate->setText(DateToStr(info.Date));
    // Extensions are compared exactly as given: ".bmp" shows the pixel format panel, ".ico" shows
    // neither sub-panel, and any other extension shows the encoding panel.
    if (info.Ext == u".bmp") {
        edtDBitCount->setText(QString::number(info.BitCount) + QStringLiteral("-bit"));
        chkDMono->setChecked(info.Monochrome);
        pnlBitMap->show();
    } else if (info.Ext != u".ico") {
        chkDPEncode->setChecked(info.Progressive);
        pnlJPeg->show();
    }
}
