/*
 * Connects the information and help actions to their handlers, which open a modal box, a topic of
 * the help window or the web page.
 */
#include <QAction>

#include "BuildConfig.h"
#include "app/MainWindow.h"
#include "app/ProductInfo.h"
#include "app/Shell.h"
#include "info/AboutBox.h"
#include "info/ConfigurationDialog.h"
#include "info/ConfigurationReport.h"
#include "info/HelpFile.h"
#include "info/HelpWindow.h"
#include "platform/ShellOpen.h"
#include "platform/SystemProbes.h"

namespace glyphwell {

void MainWindow::connectInfoCommands()
{
    wire(contentsAction, &MainWindow::showHelpContents);
    wire(aboutAction, &MainWindow::showAbout);
    wire(supportAction, &MainWindow::showTechnicalSupport);
    wire(faqAction, &MainWindow::showFaq);
    wire(configurationAction, &MainWindow::showConfiguration);
    wire(webPageAction, &MainWindow::openWebPage);

    // The main window carries the contents topic, and its menu shows the key; dialogs are
    // windows of their own and carry none, so the key does nothing there.
    contentsAction->setShortcut(QKeySequence(Qt::Key_F1));
    contentsAction->setShortcutContext(Qt::WindowShortcut);

    // Set while the commands are wired, because the help handlers below pass only a topic and no
    // path.
    setHelpFilePath(locateHelpFile());
}

void MainWindow::showConfiguration()
{
    // Composed at each call, before the dialog is built, so the dialog receives finished lines.
    const QStringList report = composeConfigurationReport(gatherSystemProbes(), productInfo());
    ConfigurationDialog dialog(report, this);
    // Centring must come first: exec blocks until the dialog closes, which also lets the dialog
    // live on the stack.
    centerWindow(&dialog);
    dialog.exec();
}

void MainWindow::showAbout()
{
    AboutBox about(this);
    centerWindow(&about);
    about.exec();
}

void MainWindow::showHelpContents()
{
    HelpWindow::showHelpContext(kHelpContents);
}

void MainWindow::showTechnicalSupport()
{
    HelpWindow::showHelpContext(kHelpTechnicalSupport);
}

void MainWindow::showFaq()
{
    HelpWindow::showHelpContext(kHelpQuestions);
}

void MainWindow::openWebPage()
{
    // QStringLiteral accepts only a string literal, so the macro must expand to one at compile
    // time.
    shellOpener().open(QStringLiteral(GLYPHWELL_WEBPAGE_URL));
}

} // namespace glyphwell
