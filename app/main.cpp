#include <QApplication>
#include <QCloseEvent>

#include "BuildConfig.h"
#include "app/AppIcon.h"
#include "app/Getsym.h"
#include "app/ProductInfo.h"
#include "app/StartupShowState.h"
#include "platform/TerminationSignals.h"

namespace {

// Closing the main window ends the program. Qt quits by itself only when the last *visible*
// window closes; a window hidden in the tray is not visible, so "E&xit" from the tray menu or
// a termination signal would otherwise leave a process without any window.
class GlyphwellApplication : public QApplication
{
public:
    using QApplication::QApplication;
    QWidget* mainForm = nullptr;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool result = QApplication::notify(receiver, event);
        if (mainForm && receiver == mainForm && event->type() == QEvent::Close &&
            event->isAccepted())
            QCoreApplication::quit();
        return result;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    GlyphwellApplication application(argc, argv);
    const glyphwell::ProductInfo& product = glyphwell::productInfo();
    QApplication::processEvents();
    // No automation library is loaded on this platform, so there is nothing to release.
    // The application title. No display name is set: the toolkit would append it to the
    // caption of every dialog and box ("Information — Glyphwell").
    QApplication::setApplicationName(QString::fromStdString(product.Name));
    QApplication::setApplicationVersion(QString::fromStdString(product.Version));
    // Wayland compositors and docks match the window to its desktop entry and icon by this id.
    QApplication::setDesktopFileName(QStringLiteral(GLYPHWELL_APP_ID));
    QApplication::setWindowIcon(glyphwell::applicationIcon());
    // Before the window exists, so that it hears of a termination from the start.
    glyphwell::TerminationSignals::instance();

    glyphwell::TMainForm mainForm;
    application.mainForm = &mainForm;
    mainForm.setStartupShowState(
        glyphwell::startupShowStateFromArguments(QCoreApplication::arguments()));
    mainForm.show();
    const int exitCode = QApplication::exec();
    application.mainForm = nullptr;
    return exitCode;
}
