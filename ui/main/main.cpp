#include <QApplication>
#include <QTimer>
#include <memory>

#include "BuildConfig.h"
#include "core/fonts/FontCoverage.h"
#include "core/fonts/FontconfigPreload.h"
#include "core/settings/FontFolderSetting.h"
#include "core/settings/ProductInfo.h"
#include "core/settings/SettingsLocation.h"
#include "core/system/TerminationSignals.h"
#include "core/window/StartupShowState.h"
#include "ui/desktop/SearchService.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/AppStyle.h"
#include "ui/kit/Shell.h"
#include "ui/kit/Translations.h"
#include "ui/main/MainWindow.h"

namespace {

// The desktop's search, started by D-Bus: no window until one is asked for, then the main
// window on the chosen symbol once its first activation has run; the program ends with it.
int runSearchService()
{
    std::unique_ptr<glyphwell::MainWindow> window;
    const auto openOn = [&window](const QString& family, int code) {
        if (!window) {
            window = std::make_unique<glyphwell::MainWindow>();
            QObject::connect(window.get(), &glyphwell::MainWindow::closed, qApp,
                             &QCoreApplication::quit, Qt::QueuedConnection);
            window->show();
        }
        auto* poll = new QTimer(window.get());
        QObject::connect(poll, &QTimer::timeout, window.get(), [&window, poll, family, code] {
            if (window->firstActivationPending())
                return;
            poll->deleteLater();
            glyphwell::runGuarded([&] { window->selectFoundSymbol(family, code); });
            window->raise();
            window->activateWindow();
        });
        poll->start(20);
    };
    glyphwell::SearchService service(openOn);
    // A copy that finds the name taken has nothing to do: the one that holds it answers.
    if (!service.start())
        return 0;
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    glyphwell::FontconfigPreload fontconfig;
    QApplication application(argc, argv);
    fontconfig.wait();
    // Before the toolkit lists the fonts, which it does once.
    glyphwell::addSymbolFontSources(glyphwell::SettingsLocation::path(),
                                    glyphwell::SettingsLocation::seedPath());
    // The grid's first paint draws stand-ins, each from the font that covers its character:
    // the fonts are sorted for that while the window is built, once every font is in.
    glyphwell::startPreparingFontCoverage();
    QApplication::setStyle(new glyphwell::AppStyle);
    glyphwell::installTranslations(application);
    const glyphwell::ProductInfo& product = glyphwell::productInfo();
    // The application title. No display name is set: the toolkit would append it to the
    // caption of every dialog and box ("Information — Glyphwell").
    QApplication::setApplicationName(QString::fromStdString(product.name));
    QApplication::setApplicationVersion(QString::fromStdString(product.version));
    // Wayland compositors and docks match the window to its desktop entry and icon by this id.
    QApplication::setDesktopFileName(QStringLiteral(GLYPHWELL_APP_ID));
    QApplication::setWindowIcon(glyphwell::applicationIcon());
    // Before the window exists, so that it hears of a termination from the start.
    glyphwell::TerminationSignals::instance();

    // Closing the main window ends the program. Qt's own rule (the last *visible* window
    // closes) would not do: a window hidden in the tray is not visible, so "E&xit" from the
    // tray menu or a termination signal would leave a process without any window.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QCoreApplication::arguments().contains(QStringLiteral("--search-provider")))
        return runSearchService();
    glyphwell::MainWindow mainForm;
    QObject::connect(&mainForm, &glyphwell::MainWindow::closed, &application,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    mainForm.setStartupShowState(
        glyphwell::startupShowStateFromArguments(QCoreApplication::arguments()));
    mainForm.show();
    return QApplication::exec();
}
