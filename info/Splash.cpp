/*
 * Builds a fixed-size about box with the logo, the version, the word size and a store link. The
 * constructor places the widgets by hand, passing design coordinates through designScaled and
 * designRect, and ends with FormCreate, which fills and sizes the text labels and reveals the link
 * panel. The logo and the check mark are painted by code instead of being loaded from image files.
 * The Ok button leads to OKbuttonClick, which accepts the dialog.
 */
#include "info/Splash.h"

#include "app/Shell.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "BuildConfig.h"
#include "app/ProductInfo.h"
#include "info/UrlLabel.h"
#include "platform/FontFamilies.h"

namespace glyphwell {
namespace {

// The sixteen colours of the classic display palette.
QList<QRgb> sixteenColours()
{
    // This becomes the colour table of the logo. A colour productLogo paints with has to be listed
    // here, or the conversion replaces it with the closest entry.
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius and so form five
// tips. Starting at -90 degrees puts the first tip straight above the centre, as y grows
// downwards: centre (21, 22) with radius 14 gives (21, 8). The outline is left open, since
// drawPolygon closes it.
QPolygonF star(QPointF centre, qreal outer, qreal inner)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 ? inner : outer;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        points << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

QIcon checkMark()
{
    QPixmap picture = sharpPixmap(16, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    // Painting ends before the pixmap is handed to the icon.
    painter.end();
    return QIcon(picture);
}

// The size is in pixels, not points, so the text keeps its proportion to the pixel layout whatever
// the screen's logical resolution.
QFont arialPixels(int pixels)
{
    QFont font(installedFamily(QStringLiteral("Arial")));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

QImage productLogo()
{
    // Drawn without smoothing in palette colours only, so nothing is lost to the palette.
    QImage canvas(161, 42, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // Without a pen a rectangle fills exactly its given size. The outer square covers pixels 2 to
    // 39 and the inner one 5 to 36, which leaves a border of 3 pixels on each side.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRect(2, 2, 38, 38);
    painter.setBrush(QColor(0, 128, 128));
    painter.drawRect(5, 5, 32, 32);
    painter.setBrush(QColor(255, 255, 0));
    painter.drawPolygon(star(QPointF(21, 22), 14, 6));

    QFont title(installedFamily(QStringLiteral("Arial")));
    title.setPixelSize(23);
    title.setBold(true);
    // The font itself must refuse smoothing too, or blended glyph edges would bring in colours
    // outside the palette.
    title.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(title);
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(QRect(46, 2, 114, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Glyphwell"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 0, 0));
    painter.drawRect(46, 32, 112, 3);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(46, 36, 112, 2);
    painter.end();
    // The canvas is converted only now because QPainter cannot paint on an indexed image.
    // ThresholdDither takes the closest table colour for each pixel, without a dither pattern.
    return canvas.convertToFormat(QImage::Format_Indexed8, sixteenColours(),
                                  Qt::ThresholdDither | Qt::AvoidDither);
}

QString wordSizeText()
{
    // The pointer size is that of this build, so a 32-bit build says so on a 64-bit system too.
    return sizeof(void*) == 8 ? QStringLiteral("64-bit version") : QStringLiteral("32-bit version");
}

TSplashform::TSplashform(QWidget* parent)
    : FixedDialog(parent, QStringLiteral("Splashform"), QStringLiteral("About Visual Glyphwell"),
                  QSize(434, 236), EscapeKey::DoesNothing, // only the Ok button closes it
                  Qt::WindowStaysOnTopHint)
{
    // Child widgets inherit this font unless they set their own, as Label2 does with a larger one.
    setFont(arialPixels(designScaled(11)));

    // The texts are black, so the box is white behind them and the button light behind its
    // caption, whatever the desktop's colours.
    QPalette blackText = palette();
    blackText.setColor(QPalette::Window, Qt::white);
    blackText.setColor(QPalette::WindowText, Qt::black);
    blackText.setColor(QPalette::Button, QColor(240, 240, 240));
    blackText.setColor(QPalette::ButtonText, Qt::black);
    setPalette(blackText);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QPixmap logo = QPixmap::fromImage(productLogo());
    Image1->setPixmap(logo);
    // Only the position is scaled; the label takes the logo's own 161 by 42 pixels, so the picture
    // is neither stretched nor cut.
    Image1->setGeometry(QRect(QPoint(designScaled(15), designScaled(14)), logo.size()));

    // This label and the next get only a position here; FormCreate gives them their text and then
    // their size.
    VersionLabel = new QLabel(this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->setPalette(blackText);
    VersionLabel->move(designScaled(199), designScaled(22));
    Label3216 = new QLabel(this);
    Label3216->setObjectName(QStringLiteral("Label3216"));
    Label3216->setPalette(blackText);
    Label3216->move(designScaled(199), designScaled(42));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(designScaled(199), designScaled(83), designScaled(203), 2);

    URLPanel = new QWidget(this);
    URLPanel->setObjectName(QStringLiteral("URLPanel"));
    URLPanel->setGeometry(designRect(122, 174, 199, 52));
    // An explicitly hidden child stays hidden when its dialog is shown, so the panel appears only
    // through the show call in FormCreate.
    URLPanel->hide();
    Label2 = new QLabel(QStringLiteral("Visit our online store:"), URLPanel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(arialPixels(designScaled(13)));
    Label2->setPalette(blackText);
    Label2->move(designScaled(9), designScaled(8));
    Label2->adjustSize();
    UrlLabel1 = new UrlLabel(QStringLiteral(GLYPHWELL_STORE_URL), URLPanel);
    UrlLabel1->setObjectName(QStringLiteral("UrlLabel1"));
    UrlLabel1->setGeometry(designRect(10, 27, 160, 16));
    // A long address is shown whole: the panel grows to the left, clear of the Ok button.
    UrlLabel1->resize(std::max(UrlLabel1->width(), UrlLabel1->sizeHint().width()),
                      UrlLabel1->height());
    // QRect::right() is the last pixel inside, so 1 is added to get the outer edge. At scale 1, an
    // address 300 pixels wide starts at 10 and needs a panel of 310; the right edge stays at 321,
    // so x moves from 122 to 11. A short address keeps the width of 199 and x at 122. The left
    // edge never goes below 0.
    const int panelWidth = std::max(URLPanel->width(), UrlLabel1->geometry().right() + 1);
    const int panelRight = std::min(URLPanel->geometry().right() + 1, designScaled(321));
    URLPanel->setGeometry(std::max(0, std::min(URLPanel->x(), panelRight - panelWidth)),
                          URLPanel->y(), panelWidth, URLPanel->height());

    OKButton = new QPushButton(checkMark(), QStringLiteral("Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setIconSize(QSize(16, 16));
    OKButton->setPalette(blackText);
    OKButton->setGeometry(designRect(329, 182, 76, 35));
    // Enter presses the default button, and the focus lets the space bar press it as well.
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &TSplashform::OKbuttonClick);

    // Has to come last, as it uses the labels and the panel created above.
    FormCreate();
}

void TSplashform::FormCreate()
{
    Label3216->setText(wordSizeText());
    // A label outside a layout does not grow with its text, so it is resized after each setText;
    // otherwise the text could be cut off.
    Label3216->adjustSize();
    URLPanel->show();
    VersionLabel->setText(QStringLiteral("Version ") +
                          QString::fromStdString(productInfo().Version));
    VersionLabel->adjustSize();
}

void TSplashform::OKbuttonClick()
{
    // Hides the dialog and ends a running exec with the result Accepted.
    accept();
}

} // namespace glyphwell
