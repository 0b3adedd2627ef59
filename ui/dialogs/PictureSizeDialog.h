#pragma once

#include <QWidget>
#include <optional>

#include "core/pictures/SymbolPicture.h"
#include "ui/kit/FixedDialog.h"

class QFrame;
class QPushButton;

namespace glyphwell {

class AutoRepeatButton;

// The preview: the picture stretched over the whole control.
class StretchedPicture : public QWidget
{
    Q_OBJECT

public:
    explicit StretchedPicture(QWidget* parent = nullptr);
    void setPicture(const SymbolPicture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SymbolPicture picture_;
};

// The size dialog of the picture saves: a square size from 25 to 315 pixels in steps of
// 10, starting at 105. It only reports the size; it never changes the picture.
class PictureSizeDialog : public FixedDialog
{
    Q_OBJECT

public:
    static constexpr int kStartSize = 105;
    static constexpr int kStep = 10;
    static constexpr int kSmallest = 25;

    explicit PictureSizeDialog(QWidget* owner = nullptr);

    // The preview becomes a further holder of the picture's recording.
    void setPicture(const SymbolPicture& picture);

    // The size the preview has now: the size to save at.
    QSize chosenSize() const;

private:
    void makeSmaller();
    void makeLarger();

    QFrame* pictureFrame_ = nullptr;
    StretchedPicture* preview_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    AutoRepeatButton* smallerButton_ = nullptr;
    AutoRepeatButton* largerButton_ = nullptr;
};

// Shows the dialog over parent for the picture: the chosen size on Ok, nothing on any other
// way out.
std::optional<QSize> askPictureSize(QWidget* parent, const SymbolPicture& picture);

} // namespace glyphwell
