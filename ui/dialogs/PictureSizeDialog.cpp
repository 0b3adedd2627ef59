#include "ui/dialogs/PictureSizeDialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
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
    update();
}

void StretchedPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawPicture(painter, picture_, 0, 0, width(), height());
}

PictureSizeDialog::PictureSizeDialog(QWidget* owner)
    : FixedDialog(owner, QStringLiteral("SizeMetafile"), tr("Save As"), QSize(338, 390),
                  EscapeKey::Cancels)
{
    QFont dialogFont(installedFamily(QStringLiteral("MS Sans Serif")));
    dialogFont.setPixelSize(designFontPixels(11));
    setFont(dialogFont);

    pictureFrame_ = new QFrame(this);
    pictureFrame_->setObjectName(QStringLiteral("Panel1"));
    pictureFrame_->setGeometry(designRect(7, 3, 320, 320));
    pictureFrame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pictureFrame_->setLineWidth(1);
    pictureFrame_->setAutoFillBackground(true);
    pictureFrame_->setBackgroundRole(QPalette::Button);
    // The symbol keeps its own colour, so the face behind it stays light on dark desktops too.
    QPalette face = pictureFrame_->palette();
    face.setColor(QPalette::Button, QColor(240, 240, 240));
    pictureFrame_->setPalette(face);

    preview_ = new StretchedPicture(pictureFrame_);
    preview_->setObjectName(QStringLiteral("Image1"));

    sizeLabel_ = new QLabel(this);
    sizeLabel_->setObjectName(QStringLiteral("SizeLabel"));
    sizeLabel_->setAlignment(Qt::AlignCenter);
    sizeLabel_->setGeometry(designRect(7, 327, 320, 16));
    showSize(kStartSize);

    okButton_ = new QPushButton(glyphIcon(Glyph::Check), tr("Ok"), this);
    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setGeometry(designRect(7, 351, 56, 32));
    okButton_->setIconSize(QSize(designScaled(16), designScaled(16)));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // The hints are kept but not shown: the dialog does not switch hint display on.
    smallerButton_ = new AutoRepeatButton(this);
    smallerButton_->setObjectName(QStringLiteral("RptSpeedButton1"));
    smallerButton_->setText(tr("Smaller"));
    smallerButton_->setStatusTip(tr("Smaller"));
    smallerButton_->setIcon(glyphIcon(Glyph::Down));
    smallerButton_->setIconSize(QSize(designScaled(16), designScaled(16)));
    smallerButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    smallerButton_->setGeometry(designRect(68, 351, 84, 32));
    connect(smallerButton_, &QToolButton::clicked, this,
            [this] { runGuarded([this] { makeSmaller(); }); });

    largerButton_ = new AutoRepeatButton(this);
    largerButton_->setObjectName(QStringLiteral("RptSpeedButton2"));
    largerButton_->setText(tr("Larger"));
    largerButton_->setStatusTip(tr("Bigger"));
    largerButton_->setIcon(glyphIcon(Glyph::Up));
    largerButton_->setIconSize(QSize(designScaled(16), designScaled(16)));
    largerButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    largerButton_->setGeometry(designRect(157, 351, 84, 32));
    connect(largerButton_, &QToolButton::clicked, this,
            [this] { runGuarded([this] { makeLarger(); }); });

    cancelButton_ = new QPushButton(glyphIcon(Glyph::Cross), tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("BitBtn2"));
    cancelButton_->setIconSize(QSize(designScaled(16), designScaled(16)));
    cancelButton_->setGeometry(designRect(246, 351, 85, 32));
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects as well

    setTabOrder(okButton_, cancelButton_);

    // The keyboard steps the size as the two buttons do, whichever button has the focus.
    const auto stepKeys = [this](std::initializer_list<QKeySequence> keys,
                                 void (PictureSizeDialog::*step)()) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this,
                    [this, step] { runGuarded([this, step] { (this->*step)(); }); });
        }
    };
    stepKeys({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus),
              QKeySequence(Qt::Key_Equal), QKeySequence(Qt::Key_Up)},
             &PictureSizeDialog::makeLarger);
    stepKeys({QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus),
              QKeySequence(Qt::Key_Down)},
             &PictureSizeDialog::makeSmaller);
}

void PictureSizeDialog::setPicture(const SymbolPicture& picture)
{
    preview_->setPicture(picture);
}

// The preview is the chosen size drawn at the dialog's scale: where the dialog had to be drawn
// smaller to fit the screen, so is the picture, and the size counts as it would at full scale.
void PictureSizeDialog::showSize(int size)
{
    size_ = size;
    const double ratio = designFitRatio();
    const int shown = int(std::lround(size * ratio));
    preview_->setGeometry(2, 1, shown, shown);
    if (sizeLabel_)
        sizeLabel_->setText(sizeText(size));
}

QString PictureSizeDialog::sizeText(int size)
{
    return tr("%1 \u00D7 %1 pixels").arg(size);
}

void PictureSizeDialog::makeSmaller()
{
    if (size_ - kStep < kSmallest)
        return;
    showSize(size_ - kStep);
}

void PictureSizeDialog::makeLarger()
{
    // The frame holds the largest size, counted at full scale.
    const double ratio = designFitRatio();
    const int frame =
        int(std::lround(std::min(pictureFrame_->width(), pictureFrame_->height()) / ratio));
    if (frame < size_ + kStep)
        return;
    showSize(size_ + kStep);
}

QSize PictureSizeDialog::chosenSize() const
{
    return QSize(size_, size_);
}

std::optional<QSize> askPictureSize(QWidget* parent, const SymbolPicture& picture)
{
    PictureSizeDialog dialog(parent);
    dialog.setPicture(picture);
    centerWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenSize();
}

} // namespace glyphwell
