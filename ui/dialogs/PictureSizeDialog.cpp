/*
 * Lets the user choose a square size by growing or shrinking a live preview of the picture.
 * askPictureSize builds the dialog, gives it the picture, centers it and runs it. The preview
 * widget's own size is the record of the choice: makeSmaller and makeLarger change it, and
 * chosenSize reads it back after Ok. The picture is stretched only while painting, so a resize
 * needs no other update.
 */
#include "ui/dialogs/PictureSizeDialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "core/fonts/FontFamilies.h"
#include "core/pictures/PicturePlayer.h"
#include "ui/kit/Shell.h"
#include "ui/widgets/AutoRepeatButton.h"

namespace glyphwell {
namespace {

enum class Glyph { Check, Cross, Down, Up };

QIcon glyphIcon(Glyph glyph)
{
    // The pixmap measures 16 by 16 logical units whatever the screen's pixel ratio, so the
    // coordinates below stay within 0 to 16.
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
        // Both arrows share one outline, mirrored vertically: Down has its base at y 4 and its tip
        // at y 12, Up the reverse.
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

// update() only schedules the repaint; the stored picture is drawn when paintEvent next runs.
void StretchedPicture::setPicture(const SymbolPicture& picture)
{
    picture_ = picture;
    update();
}

void StretchedPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn to the widget's current width and height, so each resize by the dialog shows the
    // picture at the new size.
    drawPicture(painter, picture_, 0, 0, width(), height());
}

PictureSizeDialog::PictureSizeDialog(QWidget* owner)
    : FixedDialog(owner, QStringLiteral("SizeMetafile"), QStringLiteral("Save As"), QSize(338, 372),
                  EscapeKey::Cancels)
{
    QFont dialogFont(installedFamily(QStringLiteral("MS Sans Serif")));
    // Set in scaled pixels, so the text grows by the same factor as the controls placed with
    // designRect.
    dialogFont.setPixelSize(designScaled(11));
    setFont(dialogFont);

    pictureFrame_ = new QFrame(this);
    pictureFrame_->setObjectName(QStringLiteral("Panel1"));
    pictureFrame_->setGeometry(designRect(7, 3, 320, 320));
    pictureFrame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pictureFrame_->setLineWidth(1);
    // Without this the frame would draw its edge only, and the face colour set below would not
    // appear.
    pictureFrame_->setAutoFillBackground(true);
    pictureFrame_->setBackgroundRole(QPalette::Button);
    // The symbol keeps its own colour, so the face behind it stays light on dark desktops too.
    QPalette face = pictureFrame_->palette();
    face.setColor(QPalette::Button, QColor(240, 240, 240));
    pictureFrame_->setPalette(face);

    preview_ = new StretchedPicture(pictureFrame_);
    preview_->setObjectName(QStringLiteral("Image1"));
    // Plain pixels on purpose, unlike the frame's scaled geometry: this size is the dialog's
    // result, so the starting 105 is reported as 105 at every DPI.
    preview_->setGeometry(2, 1, kStartSize, kStartSize);

    okButton_ = new QPushButton(glyphIcon(Glyph::Check), QStringLiteral("Ok"), this);
    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setGeometry(designRect(11, 333, 72, 32));
    // Enter presses Ok unless another push button has the focus; FixedDialog::keyPressEvent clicks
    // the focused one.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // The hints are kept but not shown: the dialog does not switch hint display on.
    smallerButton_ = new AutoRepeatButton(this);
    smallerButton_->setObjectName(QStringLiteral("RptSpeedButton1"));
    smallerButton_->setText(QStringLiteral("Smaller"));
    smallerButton_->setStatusTip(QStringLiteral("Smaller"));
    smallerButton_->setIcon(glyphIcon(Glyph::Down));
    smallerButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    smallerButton_->setGeometry(designRect(101, 333, 64, 32));
    connect(smallerButton_, &QToolButton::clicked, this,
            [this] { runGuarded([this] { makeSmaller(); }); });

    largerButton_ = new AutoRepeatButton(this);
    largerButton_->setObjectName(QStringLiteral("RptSpeedButton2"));
    largerButton_->setText(QStringLiteral("Larger"));
    largerButton_->setStatusTip(QStringLiteral("Bigger"));
    largerButton_->setIcon(glyphIcon(Glyph::Up));
    largerButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    largerButton_->setGeometry(designRect(178, 333, 66, 32));
    connect(largerButton_, &QToolButton::clicked, this,
            [this] { runGuarded([this] { makeLarger(); }); });

    cancelButton_ = new QPushButton(glyphIcon(Glyph::Cross), QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("BitBtn2"));
    cancelButton_->setGeometry(designRect(258, 333, 71, 32));
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects as well

    setTabOrder(okButton_, cancelButton_);
}

void PictureSizeDialog::setPicture(const SymbolPicture& picture)
{
    preview_->setPicture(picture);
}

void PictureSizeDialog::makeSmaller()
{
    const int width = preview_->width();
    const int height = preview_->height();
    // Tested on the size after the step, before anything changes: 35 may still go to 25, but 25
    // would give 15 and stays.
    if (width - kStep < kSmallest || height - kStep < kSmallest)
        return;
    preview_->resize(width - kStep, height);
    preview_->resize(width - kStep, height - kStep);
}

// The limit is the frame's actual size, not a constant. At 96 DPI the frame is 320 wide, so 305
// grows to 315, while 315 stays because 325 would not fit.
void PictureSizeDialog::makeLarger()
{
    const int width = preview_->width();
    const int height = preview_->height();
    if (pictureFrame_->width() < width + kStep)
        return;
    // Both sides are checked before the first resize, so a refused step leaves the preview square.
    if (pictureFrame_->height() < height + kStep)
        return;
    preview_->resize(width + kStep, height);
    preview_->resize(width + kStep, height + kStep);
}

// Still valid once exec() has returned, because closing the dialog hides the preview without
// destroying it or changing its size.
QSize PictureSizeDialog::chosenSize() const
{
    return preview_->size();
}

std::optional<QSize> askPictureSize(QWidget* parent, const SymbolPicture& picture)
{
    PictureSizeDialog dialog(parent);
    dialog.setPicture(picture);
    // The constructor has already fixed the dialog's size, so it can be centered before it is
    // first shown and does not jump on screen.
    centerWindow(&dialog);
    // Cancel, Escape and closing the window all end in a rejected dialog, so the caller gets no
    // size.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenSize();
}

} // namespace glyphwell
