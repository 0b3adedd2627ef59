#pragma once

#include <QImage>

#include "app/FixedDialog.h"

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
class TSplashform : public FixedDialog
{
    Q_OBJECT

public:
    explicit TSplashform(QWidget* parent = nullptr);

    void FormCreate();
    void OKbuttonClick();

    QLabel* Image1 = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* Label3216 = nullptr;
    QFrame* Bevel1 = nullptr;
    QWidget* URLPanel = nullptr;
    QLabel* Label2 = nullptr;
    UrlLabel* UrlLabel1 = nullptr;
    QPushButton* OKButton = nullptr;
};

} // namespace glyphwell
