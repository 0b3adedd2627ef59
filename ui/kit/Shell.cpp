#include "ui/kit/Shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/settings/ProductInfo.h"
#include "core/system/ScreenFit.h"
#include "core/window/Centering.h"
#include "ui/kit/WorkArea.h"

namespace glyphwell {
namespace {

QPointer<QWidget>& mainWindowPointer()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void showModalBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                  const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool askOkCancel(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                    mainWindow());
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Ok;
}

namespace {

// The main window, the program's largest, at 96 DPI: its client area, the characters-to-copy
// strip below it, the menu bar and the status line.
constexpr int kLargestDesignWidth = 510;
constexpr int kLargestDesignHeight = 366 + 34 + 22 + 22;

double desktopScale(const QScreen* screen)
{
    return screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
}

// Taken once, from the screen the first window is built on, so that every window of the
// process is laid out at one scale.
double fittedScale()
{
    static double scale = 0;
    if (scale > 0)
        return scale;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const QRect available = screen->availableGeometry();
    const FitSize frame = frameAllowance(screen);
    ScreenFitQuestion question;
    question.desktopScale = desktopScale(screen);
    question.devicePixelRatio = screen->devicePixelRatio();
    question.designWidth = kLargestDesignWidth;
    question.designHeight = kLargestDesignHeight;
    question.availableWidth = available.width();
    question.availableHeight = available.height();
    question.frameWidth = frame.width;
    question.frameHeight = frame.height;
    scale = fittingDesignScale(question);
    return scale;
}

} // namespace

double designScale()
{
    return fittedScale();
}

double designFitRatio()
{
    const double desktop = desktopScale(QGuiApplication::primaryScreen());
    return desktop > 0 ? std::min(1.0, designScale() / desktop) : 1.0;
}

int designScaled(int designPixels)
{
    return static_cast<int>(std::lround(designPixels * designScale()));
}

int designFontPixels(int designPixels)
{
    return std::max(1, static_cast<int>(std::floor(designPixels * designScale() + 1e-6)));
}

QRect designRect(int left, int top, int width, int height)
{
    return QRect(designScaled(left), designScaled(top), designScaled(width), designScaled(height));
}

QPixmap sharpPixmap(int width, int height)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QWidget* mainWindow()
{
    return mainWindowPointer();
}

void setMainWindow(QWidget* window)
{
    mainWindowPointer() = window;
}

void centerWindow(QWidget* form)
{
    QWidget* main = mainWindow();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const bool isMain = form == main || !main;
    const bool mainMaximized = main && main->isMaximized();
    EdgeRect mainOuter;
    if (main) {
        const QRect frame = main->frameGeometry();
        mainOuter = {frame.left(), frame.top(), frame.left() + frame.width(),
                     frame.top() + frame.height()};
    }
    const QSize formSize = form->frameGeometry().size();
    const WindowPosition position =
        centeredPosition(isMain, mainMaximized, screenSize.width(), screenSize.height(), mainOuter,
                         formSize.width(), formSize.height());
    form->move(position.left, position.top);
    // A window with a maximise button also gets the system menu.
    if (form->windowFlags() & Qt::WindowMaximizeButtonHint)
        form->setWindowFlag(Qt::WindowSystemMenuHint, true);
}

void showInformation(const QString& text)
{
    showModalBox(mainWindow(), QMessageBox::Information,
                 QCoreApplication::translate("glyphwell::Shell", "Information"), text);
}

void showStandardErrorBox(const QString& message)
{
    showModalBox(mainWindow(), QMessageBox::Critical, QString::fromStdString(productInfo().name),
                 message + QLatin1Char('.'));
}

} // namespace glyphwell
