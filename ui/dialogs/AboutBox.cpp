/*
 * Builds the About window from fixed design coordinates, with a logo and a check mark painted in
 * code instead of loaded from files. The constructor creates all widgets, with the store panel
 * hidden, and then calls showVersionTexts, which fills in the version and word size and reveals
 * the panel. No layout manager is involved, so labels are sized by hand once their text is set.
 */
#include "ui/dialogs/AboutBox.h"

#include "ui/kit/Shell.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "BuildConfig.h"
#include "core/fonts/FontFamilies.h"
#include "core/settings/ProductInfo.h"
#include "ui/widgets/UrlLabel.h"

namespace glyphwell {
namespace {

// The sixteen colours of the classic display palette.
QList<QRgb> sixteenColours()
{
    // This table must contain each colour productLogo paints with; one that is missing would be
    // replaced by another entry when the logo is converted.
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Ten corners 36 degrees apart, alternating between the two radii. The start at -90 degrees points
// up because y grows downwards: with centre (21, 22) and outer radius 14 the first corner is (21,
// 8).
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
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(picture);
}

// Sized in pixels, not points, so the text keeps its proportion to the pixel coordinates of the
// box whatever the screen's DPI setting.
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
    // A new QImage holds undefined pixels, so the background must be filled first.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    // Without a pen the rectangle covers exactly its size, pixels 2 to 39. The next one covers 5
    // to 36, which leaves a border 3 pixels wide.
    painter.drawRect(2, 2, 38, 38);
    painter.setBrush(QColor(0, 128, 128));
    painter.drawRect(5, 5, 32, 32);
    painter.setBrush(QColor(255, 255, 0));
    painter.drawPolygon(star(QPointF(21, 22), 14, 6));

    QFont title(installedFamily(QStringLiteral("Arial")));
    title.setPixelSize(23);
    title.setBold(true);
    // The render hint alone is not relied on for text: smoothed glyph edges would bring in colours
    // outside the table.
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
    // Dithering is avoided so that flat areas stay flat, and each pixel becomes an index into the
    // sixteen colours.
    return canvas.convertToFormat(QImage::Format_Indexed8, sixteenColours(),
                                  Qt::ThresholdDither | Qt::AvoidDither);
}

QString wordSizeText()
{
    // Tells the word size of the running program, not of the system: a 32-bit build on a 64-bit
    // system has 4-byte pointers and says 32-bit.
    return sizeof(void*) == 8 ? QStringLiteral("64-bit version") : QStringLiteral("32-bit version");
}

AboutBox::AboutBox(QWidget* parent)
    : FixedDialog(parent, QStringLiteral("Splashform"), QStringLiteral("About Visual Glyphwell"),
                  QSize(434, 236), EscapeKey::DoesNothing, // only the Ok button closes it
                  Qt::WindowStaysOnTopHint)
{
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

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Image1"));
    const QPixmap logo = QPixmap::fromImage(productLogo());
    logo_->setPixmap(logo);
    // Only the position is scaled; the label takes the logo's own size, so the picture is neither
    // stretched nor cut.
    logo_->setGeometry(QRect(QPoint(designScaled(15), designScaled(14)), logo.size()));

    versionLabel_ = new QLabel(this);
    versionLabel_->setObjectName(QStringLiteral("VersionLabel"));
    versionLabel_->setPalette(blackText);
    // Only a position is set here, as the size depends on the text that showVersionTexts supplies.
    versionLabel_->move(designScaled(199), designScaled(22));
    wordSizeLabel_ = new QLabel(this);
    wordSizeLabel_->setObjectName(QStringLiteral("Label3216"));
    wordSizeLabel_->setPalette(blackText);
    wordSizeLabel_->move(designScaled(199), designScaled(42));

    separator_ = new QFrame(this);
    separator_->setObjectName(QStringLiteral("Bevel1"));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    separator_->setGeometry(designScaled(199), designScaled(83), designScaled(203), 2);

    storePanel_ = new QWidget(this);
    storePanel_->setObjectName(QStringLiteral("URLPanel"));
    storePanel_->setGeometry(designRect(122, 174, 199, 52));
    storePanel_->hide();
    storeCaption_ = new QLabel(QStringLiteral("Visit our online store:"), storePanel_);
    storeCaption_->setObjectName(QStringLiteral("Label2"));
    storeCaption_->setFont(arialPixels(designScaled(13)));
    storeCaption_->setPalette(blackText);
    storeCaption_->move(designScaled(9), designScaled(8));
    storeCaption_->adjustSize();
    storeLink_ = new UrlLabel(QStringLiteral(GLYPHWELL_STORE_URL), storePanel_);
    storeLink_->setObjectName(QStringLiteral("UrlLabel1"));
    storeLink_->setGeometry(designRect(10, 27, 160, 16));
    // A long address is shown whole: the panel grows to the left, clear of the Ok button.
    storeLink_->resize(std::max(storeLink_->width(), storeLink_->sizeHint().width()),
                       storeLink_->height());
    // QRect::right() is x + width - 1, hence the + 1. At scale 1, a link 250 wide ends at 260, so
    // the panel becomes 260 wide. Its right edge stays at 321 and its x moves from 122 to 61,
    // while the button starts at 329.
    const int panelWidth = std::max(storePanel_->width(), storeLink_->geometry().right() + 1);
    const int panelRight = std::min(storePanel_->geometry().right() + 1, designScaled(321));
    // A link that fits leaves the panel where it was, and the left edge never goes below 0.
    storePanel_->setGeometry(std::max(0, std::min(storePanel_->x(), panelRight - panelWidth)),
                             storePanel_->y(), panelWidth, storePanel_->height());

    okButton_ = new QPushButton(checkMark(), QStringLiteral("Ok"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setIconSize(QSize(16, 16));
    okButton_->setPalette(blackText);
    okButton_->setGeometry(designRect(329, 182, 76, 35));
    // As the default button with the focus it reacts to Enter and Space, which matters because
    // Escape does not close this box.
    okButton_->setDefault(true);
    okButton_->setFocus();
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Comes last because it uses the labels and the panel made above.
    showVersionTexts();
}

void AboutBox::showVersionTexts()
{
    wordSizeLabel_->setText(wordSizeText());
    // A label outside a layout keeps its old size when its text changes, so without this the text
    // could be cut off.
    wordSizeLabel_->adjustSize();
    storePanel_->show();
    versionLabel_->setText(QStringLiteral("Version ") +
                           QString::fromStdString(productInfo().version));
    versionLabel_->adjustSize();
}

} // namespace glyphwell
