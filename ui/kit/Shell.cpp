/*
 * Helpers shared by the windows: modal boxes, scaling of 96 DPI design measures, pixmaps for dense
 * screens and centering. The window registered through setMainWindow is their common state: it is
 * the parent of the question, information and error boxes, and centerWindow measures against it.
 * While none is registered, those boxes simply have no parent.
 */
#include "ui/kit/Shell.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "core/settings/ProductInfo.h"
#include "core/window/Centering.h"

namespace glyphwell {
namespace {

// Turns null when the main window is destroyed, so later callers do not get a dangling pointer.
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
    // Escape or closing the box counts as Cancel, so only Ok gives true.
    return box.exec() == QMessageBox::Ok;
}

int designScaled(int designPixels)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // Halves round away from zero: 11 at 144 DPI is 16.5 and becomes 17.
    return static_cast<int>(std::lround(designPixels * dpi / 96.0));
}

QRect designRect(int left, int top, int width, int height)
{
    // Each value is rounded on its own, so edges can shift by a pixel: at 144 DPI left 11 and
    // width 71 end at 17 + 107 = 124, while 82 scales to 123.
    return QRect(designScaled(left), designScaled(top), designScaled(width), designScaled(height));
}

QPixmap sharpPixmap(int width, int height)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // At ratio 1.5 a width of 16 gets 24 real pixels, yet painters still work in 16 units once the
    // ratio is set.
    QPixmap pixmap(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined until it is filled.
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

// Call this before showing the form: where the system menu flag is newly added, Qt hides a window
// that is already visible.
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
        // The right and bottom edges lie one past the last pixel: left 100 and width 800 give 900,
        // where QRect::right() would give 899.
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
    showModalBox(mainWindow(), QMessageBox::Information, QStringLiteral("Information"), text);
}

// Adds the final full stop itself, so messages are passed without one.
void showStandardErrorBox(const QString& message)
{
    showModalBox(mainWindow(), QMessageBox::Critical, QString::fromStdString(productInfo().name),
                 message + QLatin1Char('.'));
}

} // namespace glyphwell
