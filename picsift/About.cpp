/*
 * Builds the fixed-size about dialog by hand from a logo, name, version and description labels, a
 * painted banner, two buttons, and a read-only agreement memo placed just below the window's
 * 265-pixel height. The agreement becomes visible only when the user agreement button grows the
 * window to 440 pixels. Every activation of the window, the first included, sets the height back
 * to 265 and hides it again. OK accepts the dialog.
 */
#include "About.h"

#include "Fonts.h"

#include "Glyphs.h"
#include "app/CommandLine.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Shared by the dialog's size and the banner's centring: (320 - 114) / 2 = 103 puts the banner's
// left edge at 103.
constexpr int kClientWidth = 320;
const QColor kNameColour(192, 0, 32);

// A strip of three small photographs on a dark mount: the about window's banner.
QPixmap banner(qreal ratio)
{
    // Drawn at the screen's pixel ratio so it stays sharp: at ratio 2 the pixmap holds 228 by 82
    // device pixels but still lays out as 114 by 41.
    QPixmap pm(QSize(114, 41) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x4c, 0x7e));
    p.drawRoundedRect(QRectF(0.5, 0.5, 113, 40), 5, 5);
    const QColor skies[3][2] = {{QColor(0x8e, 0xc5, 0xff), QColor(0xf7, 0xd0, 0x8a)},
        {QColor(0xff, 0xb3, 0x47), QColor(0xc0, 0x00, 0x20)}, {QColor(0x9a, 0xe6, 0xb4), QColor(0x2e, 0x7d, 0x32)}};
    for (int i = 0; i < 3; ++i) {
        // Frames step 35.5 across, with lefts at 7, 42.5 and 78, each 30 wide, so the last ends at
        // 108 and leaves 6 of the 114-wide mount on the right.
        const QRectF frame(7 + i * 35.5, 6, 30, 29);
        p.setBrush(Qt::white);
        p.drawRect(frame);
        const QRectF photo = frame.adjusted(2, 2, -2, -2);
        QLinearGradient g(photo.topLeft(), photo.bottomLeft());
        g.setColorAt(0, skies[i][0]);
        g.setColorAt(1, skies[i][1]);
        p.setBrush(g);
        p.drawRect(photo);
        QPainterPath hill;
        hill.moveTo(photo.left(), photo.bottom());
        // The hill rises from both bottom corners towards a control point 45% of the photo's
        // height below its top, and is shaded with translucent black over the sky gradient.
        hill.quadTo(photo.center().x(), photo.top() + photo.height() * 0.45, photo.right(), photo.bottom());
        hill.closeSubpath();
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(hill);
    }
    return pm;
}

// One entry per memo line, blank ones included; AgreementLines joins them with line feeds, so the
// empty first and last entries become blank lines.
const char* const kAgreement[] = {
    "",
    " This software is provided \"as is\" without warranty",
    " of any kind, either expressed or implied. The user",
    " assumes the entire risk of any damage caused by",
    " using this software.",
    "",
    " In no event shall the author be liable for damage ",
    " of any kind, loss of data, loss of profits, business ",
    " interruption or other pecuniary loss arising directly",
    " or indirectly.",
    "",
};

} // namespace

QStringList TAboutForm::AgreementLines()
{
    QStringList lines;
    for (const char* l : kAgreement)
        lines << QString::fromLatin1(l);
    return lines;
}

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    setAccessibleName(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, 265);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAccessibleName(QStringLiteral("Lumenfind logo"));
    imgLogo->setPixmap(GlyphIcon(TGlyph::Logo).pixmap(QSize(32, 32), devicePixelRatioF()));
    imgLogo->setGeometry(16, 16, 32, 32);
    lblName = new QLabel(QStringLiteral("Lumenfind?"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setFont(ArialFont(16, true));
    QPalette red = lblName->palette();
    red.setColor(QPalette::WindowText, kNameColour);
    lblName->setPalette(red);
    lblName->setGeometry(64, 16, 200, 20);
    lblVersion = new QLabel(QStringLiteral("Version ") + SuiteVersion(), this); // as --version says
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setFont(ArialFont(13));
    lblVersion->setGeometry(64, 40, 200, 17);
    lblWhat = new QLabel(QStringLiteral("Image file search and display"), this);
    lblWhat->setObjectName(QStringLiteral("lblWhat"));
    lblWhat->setFont(ArialFont(13));
    lblWhat->setGeometry(64, 62, 210, 17);
    imgBanner = new QLabel(this);
    imgBanner->setObjectName(QStringLiteral("imgBanner"));
    imgBanner->setAccessibleName(QStringLiteral("Photographs"));
    imgBanner->setPixmap(banner(devicePixelRatioF()));
    imgBanner->setGeometry((kClientWidth - 114) / 2, 100, 114, 41);
    btnUser = new QPushButton(QStringLiteral("User Agreement"), this);
    btnUser->setObjectName(QStringLiteral("btnUser"));
    btnUser->setAccessibleName(QStringLiteral("User Agreement"));
    btnUser->setGeometry(32, 196, 124, 28);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAccessibleName(QStringLiteral("OK"));
    btnOK->setGeometry(180, 196, 104, 28);
    btnOK->setDefault(true);
    mmoUser = new QPlainTextEdit(this);
    mmoUser->setObjectName(QStringLiteral("mmoUser"));
    mmoUser->setAccessibleName(QStringLiteral("User Agreement"));
    mmoUser->setReadOnly(true);
    mmoUser->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmoUser->setFont(ArialFont(11));
    mmoUser->setPlainText(AgreementLines().join(u'\n'));
    // Height 440 - 265 - 8 = 167: the memo starts at the collapsed window's bottom edge and ends 8
    // pixels above the expanded one's.
    mmoUser->setGeometry(8, 265, kClientWidth - 16, 440 - 265 - 8);

    connect(btnUser, &QPushButton::clicked, this, &TAboutForm::btnUserClick);
    connect(btnOK, &QPushButton::clicked, this, &TAboutForm::btnOKClick);
}

bool TAboutForm::event(QEvent* event)
{
    // The base class handles the event first; only after that is an activation passed on to
    // FormActivate to collapse the window.
    const bool result = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return result;
}

void TAboutForm::FormActivate()
{
    setFixedSize(kClientWidth, 265); // the agreement is below the window's edge
}

void TAboutForm::btnUserClick()
{
    setFixedSize(kClientWidth, 440);
}

void TAboutForm::btnOKClick()
{
    accept();
}
