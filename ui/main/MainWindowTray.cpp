#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QWindowStateChangeEvent>

#include "core/system/TerminationSignals.h"
#include "ui/main/TrayMinimizer.h"

namespace glyphwell {
namespace {

const QString& noTrayHint()
{
    static const QString hint =
        QStringLiteral("This desktop has no notification area: minimising keeps the taskbar entry");
    return hint;
}

} // namespace

void MainWindow::connectTrayCommands()
{
    tray_ = new TrayMinimizer(*this, [this] { destroy(); });
    connect(tray_, &TrayMinimizer::exitRequested, this,
            [this] { guarded(&MainWindow::exitProgram); });
    connect(tray_, &TrayMinimizer::availabilityChanged, this, [this](bool available) {
        minimizeToTrayCheckBox_->setToolTip(available ? QString() : noTrayHint());
    });

    connect(minimizeToTrayCheckBox_, &QCheckBox::clicked, this,
            [this] { guarded(&MainWindow::minimizeToTrayChanged); });
    connect(minimizeButton_, &QPushButton::clicked, this,
            [this] { guarded(&MainWindow::minimizeProgram); });
    minimizeToTrayCheckBox_->setEnabled(true);
    minimizeButton_->setEnabled(true);
    minimizeToTrayCheckBox_->setToolTip(tray_->isAvailable() ? QString() : noTrayHint());

    // The end of the desktop session and a termination signal close the window as Exit does,
    // so the placement and the settings are saved and the icon leaves the tray.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { closeForShutdown(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { closeForShutdown(); });
    if (TerminationSignals* termination = TerminationSignals::installedInstance())
        connect(termination, &TerminationSignals::terminationRequested, this,
                [this] { closeForShutdown(); });
}

void MainWindow::watchWindowEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && tray_)
        tray_->windowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    else if (event->type() == QEvent::Close)
        windowClosed_ = true; // the window's close handler never refuses
    else if (event->type() == QEvent::Show)
        windowClosed_ = false;
}

void MainWindow::minimizeToTrayChanged()
{
    const bool on = minimizeToTrayCheckBox_->isChecked();
    // Without a notification area nothing could bring a hidden window back, so the option is
    // kept (it works on the next desktop that has one) but acts as if it were off.
    tray_->setOptionOn(on);
    minimizeToTrayCheckBox_->setToolTip(tray_->isAvailable() ? QString() : noTrayHint());
    rememberedSettings().minimizeToTray = on;
    saveSettings();
}

void MainWindow::minimizeProgram()
{
    tray_->minimizeWindow();
}

void MainWindow::restoreFromTray()
{
    tray_->restoreWindow();
}

void MainWindow::closeForShutdown()
{
    // A box left open would keep the program waiting for an answer nobody gives.
    for (int i = 0; i < 16 && QApplication::activeModalWidget(); ++i)
        QApplication::activeModalWidget()->close();
    if (!windowClosed_ && (isVisible() || tray_->isHiddenInTray())) {
        closingForShutdown_ = true;
        close();
    }
    tray_->hideIcon();
}

} // namespace glyphwell
