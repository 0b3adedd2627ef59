#include <QApplication>

#include "app/AppIcon.h"
#include "app/Getsym.h"
#include "app/ProductInfo.h"
#include "app/StartupShowState.h"
#include "platform/TerminationSignals.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const glyphwell::ProductInfo& product = glyphwell::productInfo();
    QApplication::processEvents();
    // No automation library is loaded on this platform, so there is nothing to release.
    QApplication::setApplicationName(QString::fromStdString(product.Name));
    QApplication::setApplicationDisplayName(QString::fromStdString(product.Name));
    QApplication::setApplicationVersion(QString::fromStdString(product.Version));
    QApplication::setDesktopFileName(QStringLiteral("glyphwell"));
    QApplication::setWindowIcon(glyphwell::applicationIcon());
    // Before the window exists, so that it hears of a termination from the start.
    glyphwell::TerminationSignals::instance();

    glyphwell::TMainForm mainForm;
    mainForm.setStartupShowState(
        glyphwell::startupShowStateFromArguments(QCoreApplication::arguments()));
    mainForm.show();
    return QApplication::exec();
}
