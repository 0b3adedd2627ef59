#pragma once

#include <QImage>

#include "ui/kit/FixedDialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace glyphwell {

class UrlLabel;

// The product logo: 161 x 42 pixels in 16 colours.
QImage productLogo();

// "64-bit version" or "32-bit version", after the build's word size.
QString wordSizeText();

// The about box.
class AboutBox : public FixedDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

private:
    void showVersionTexts();

    QLabel* logo_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* wordSizeLabel_ = nullptr;
    QFrame* separator_ = nullptr;
    QWidget* storePanel_ = nullptr;
    QLabel* storeCaption_ = nullptr;
    UrlLabel* storeLink_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace glyphwell
