/*
 * Connects the help, about, configuration and web page commands to their handlers and sets the
 * help file's path. The help commands differ only in the topic they hand to HelpWindow. The about
 * and configuration boxes live on the stack and run modally, so each opening starts with a fresh
 * one.
 */
#include <QAction>
#include <QShortcut>

#include "BuildConfig.h"
#include "core/report/ConfigurationReport.h"
#include "core/report/HelpFile.h"
#include "core/report/SystemProbes.h"
#include "core/settings/ProductInfo.h"
#include "core/system/ShellOpen.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/ConfigurationDialog.h"
#include "ui/dialogs/HelpWindow.h"
#include "ui/kit/Shell.h"
#include "ui/main/MainWindow.h"

namespace glyphwell {

void MainWindow::connectInfoCommands()
{
    wire(contentsAction_, &MainWindow::showHelpContents);
    wire(aboutAction_, &MainWindow::showAbout);
    wire(supportAction_, &MainWindow::showTechnicalSupport);
    wire(faqAction_, &MainWindow::showFaq);
    wire(configurationAction_, &MainWindow::showConfiguration);
    wire(webPageAction_, &MainWindow::openWebPage);

    // The main window carries the contents topic; dialogs are windows of their own and
    // carry none, so the key does nothing there.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setObjectName(QStringLiteral("HelpKey"));
    helpKey->setContext(Qt::WindowShortcut);
    connect(helpKey, &QShortcut::activated, this,
            [this] { runGuarded([this] { HelpWindow::showHelpContext(this, kHelpContents); }); });

    // Set while the commands are being connected, because the help handlers pass a topic and no
    // path.
    setHelpFilePath(locateHelpFile());
}

void MainWindow::showConfiguration()
{
    // Gathered anew at each opening and before the dialog exists, so an exception from the probes
    // leaves no half-filled window behind.
    const QStringList report = composeConfigurationReport(gatherSystemProbes(), productInfo());
    ConfigurationDialog dialog(report, this);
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
    HelpWindow::showHelpContext(this, kHelpContents);
}

void MainWindow::showTechnicalSupport()
{
    HelpWindow::showHelpContext(this, kHelpTechnicalSupport);
}

void MainWindow::showFaq()
{
    HelpWindow::showHelpContext(this, kHelpQuestions);
}

void MainWindow::openWebPage()
{
    // The macro has to expand to a string literal, as QStringLiteral does not accept a variable.
    shellOpener().open(QStringLiteral(GLYPHWELL_WEBPAGE_URL));
}

} // namespace glyphwell
