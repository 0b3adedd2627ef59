/*
 * Shows a modal dialog whose preview the user steps up or down in size, and reports the final size
 * for saving. askPictureSize drives the order: construct, hand over the picture, centre, run, then
 * read Image1's size if the result is Accepted. No separate size variable is kept, so anything
 * that resizes Image1 changes the answer. The click handlers refuse steps below kSmallest or
 * beyond the size of Panel1, and a paint replays the recording to the size Image1 has at that
 * moment.
 */
#include "export/SizeMetafile.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "app/Shell.h"
#include "browser/AutoRepeatButton.h"
#include "export/PicturePlayer.h"
#include "platform/FontFamilies.h"

namespace glyphwell {
namespace {

enum class Glyph { Check, Cross, Down, Up };

QIcon glyphIcon(Glyph glyph)
{
    QPixmap pixmap = sharpPixmap(16, 16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
    case Glyph::Check:
        painter.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(2, 8), QPointF(6, 12), QPointF(14, 3)}));
        break;
    case Glyph::Cross:
        painter.setPen(QPen(QColor(192, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(3, 3), QPointF(13, 13));
        painter.drawLine(QPointF(13, 3), QPointF(3, 13));
        break;
    case Glyph::Down:
    case Glyph::Up: {
        // One flag mirrors the triangle vertically: for Up the base is at y 12 and the tip at y 4.
        const bool down = glyph == Glyph::Down;
        QPainterPath triangle;
        triangle.moveTo(2, down ? 4 : 12);
        triangle.lineTo(14, down ? 4 : 12);
        triangle.lineTo(8, down ? 12 : 4);
        triangle.closeSubpath();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(255, 255, 0));
        painter.drawPath(triangle);
        break;
    }
    }
    // The toolkit greys the icon for the disabled state.
    return QIcon(pixmap);
}

} // namespace

StretchedPicture::StretchedPicture(QWidget* parent) : QWidget(parent)
{
    // No background of its own: the panel's colour shows behind the symbol.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void StretchedPicture::setPicture(const SymbolPicture& picture)
{
    picture_ = picture;
    // Without this the old picture could remain on screen until something else caused a repaint.
    update();
}

void StretchedPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // drawPicture returns without drawing when the picture has no recording, and then only the
    // panel behind shows.
    drawPicture(painter, picture_, 0, 0, width(), height());
}

TSizeMetafile::TSizeMetafile(QWidget* owner)
    : FixedDialog(owner, QStringLiteral("SizeMetafile"), QStringLiteral("Save As"), QSize(338, 372),
                  EscapeKey::Cancels)
{
    QFont dialogFont(installedFamily(QStringLiteral("MS Sans Serif")));
    dialogFont.setPixelSize(designScaled(11));
    setFont(dialogFont);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(designRect(7, 3, 320, 320));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    // Two calls work together for the palette colour to show: the fill is switched on here and
    // told to use the Button role next.
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Button);
    // The symbol keeps its own colour, so the face behind it stays light on dark desktops too.
    QPalette face = Panel1->palette();
    face.setColor(QPalette::Button, QColor(240, 240, 240));
    Panel1->setPalette(face);

    Image1 = new StretchedPicture(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    // These are raw coordinates inside Panel1, unlike the designRect geometry of the other
    // controls, so the starting size is kStartSize itself.
    Image1->setGeometry(2, 1, kStartSize, kStartSize);

    BitBtn1 = new QPushButton(glyphIcon(Glyph::Check), QStringLiteral("Ok"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(designRect(11, 333, 72, 32));
    // Enter then triggers Ok, so it accepts the size shown at that moment.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    // The hints are kept but not shown: the dialog does not switch hint display on.
    RptSpeedButton1 = new AutoRepeatButton(this);
    RptSpeedButton1->setObjectName(QStringLiteral("RptSpeedButton1"));
    RptSpeedButton1->setText(QStringLiteral("Smaller"));
    RptSpeedButton1->setStatusTip(QStringLiteral("Smaller"));
    RptSpeedButton1->setIcon(glyphIcon(Glyph::Down));
    RptSpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    RptSpeedButton1->setGeometry(designRect(101, 333, 64, 32));
    connect(RptSpeedButton1, &QToolButton::clicked, this,
            [this] { runGuarded([this] { RptSpeedButton1Click(); }); });

    RptSpeedButton2 = new AutoRepeatButton(this);
    RptSpeedButton2->setObjectName(QStringLiteral("RptSpeedButton2"));
    RptSpeedButton2->setText(QStringLiteral("Larger"));
    RptSpeedButton2->setStatusTip(QStringLiteral("Bigger"));
    RptSpeedButton2->setIcon(glyphIcon(Glyph::Up));
    RptSpeedButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    RptSpeedButton2->setGeometry(designRect(178, 333, 66, 32));
    connect(RptSpeedButton2, &QToolButton::clicked, this,
            [this] { runGuarded([this] { RptSpeedButton2Click(); }); });

    BitBtn2 = new QPushButton(glyphIcon(Glyph::Cross), QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(designRect(258, 333, 71, 32));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects as well

    // Tab order otherwise follows creation order, which has the two size buttons between these.
    setTabOrder(BitBtn1, BitBtn2);
}

void TSizeMetafile::setPicture(const SymbolPicture& picture)
{
    Image1->setPicture(picture);
}

void TSizeMetafile::RptSpeedButton1Click()
{
    const int width = Image1->width();
    const int height = Image1->height();
    // A step that would take either side below kSmallest is refused whole, so width and height
    // change together or not at all.
    if (width - kStep < kSmallest || height - kStep < kSmallest)
        return;
    // Both resize calls work from the sizes read at the top, so the second adds the height change
    // without shrinking the width twice.
    Image1->resize(width - kStep, height);
    Image1->resize(width - kStep, height - kStep);
}

void TSizeMetafile::RptSpeedButton2Click()
{
    const int width = Image1->width();
    const int height = Image1->height();
    // The panel must be at least as large as the enlarged image; equal sizes still pass. Both
    // sides are checked before the first resize.
    if (Panel1->width() < width + kStep)
        return;
    if (Panel1->height() < height + kStep)
        return;
    Image1->resize(width + kStep, height);
    Image1->resize(width + kStep, height + kStep);
}

std::optional<QSize> askPictureSize(const SymbolPicture& picture)
{
    TSizeMetafile dialog(mainWindow());
    dialog.setPicture(picture);
    CenterForm(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read while the dialog still exists; closing it hides the window but leaves the size of
    // Image1 unchanged.
    return dialog.Image1->size();
}

} // namespace glyphwell
