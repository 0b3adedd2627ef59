/*
 * Connects the main window's information commands to their handlers and carries them out. The help
 * commands and the help key go through HelpWindow::showHelpContext with a fixed topic context, the
 * two dialogs run modally from the stack, and the web page goes to the shell opener.
 * connectInfoCommands also stores the help file path that the help window reads, so it has to run
 * before help is first asked for.
 */
#include <QAction>
#include <QShortcut>

#include "BuildConfig.h"
#include "app/Getsym.h"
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

void TMainForm::connectInfoCommands()
{
    wire(Contents1, &TMainForm::Contents1Click);
    wire(About1, &TMainForm::About1Click);
    wire(TechnicalSupport1, &TMainForm::TechnicalSupport1Click);
    wire(ConfigurationInformation2, &TMainForm::ConfigurationInformation2Click);
    wire(ConfigurationInformation1, &TMainForm::ConfigurationInformation1Click);
    wire(GotoTarnwickSoftwareWebPage1, &TMainForm::GotoTarnwickSoftwareWebPage1Click);

    // The main window carries the contents topic; dialogs are windows of their own and
    // carry none, so the key does nothing there.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setObjectName(QStringLiteral("HelpKey"));
    helpKey->setContext(Qt::WindowShortcut);
    connect(helpKey, &QShortcut::activated, this,
            [] { runGuarded([] { HelpWindow::showHelpContext(kHelpContents); }); });

    // showHelpContext reads the stored path at each call, and an empty path would be reported to
    // the user as a missing help file.
    setHelpFilePath(locateHelpFile());
}

void TMainForm::ConfigurationInformation1Click()
{
    const QStringList report = composeConfigurationReport(gatherSystemProbes(), productInfo());
    ConfigurationDialog dialog(report, this);
    centerWindow(&dialog);
    // exec returns only once the dialog is closed, so the dialog and the report can live on the
    // stack.
    dialog.exec();
}

void TMainForm::About1Click()
{
    AboutBox about(this);
    centerWindow(&about);
    about.exec();
}

void TMainForm::Contents1Click()
{
    HelpWindow::showHelpContext(kHelpContents);
}

void TMainForm::TechnicalSupport1Click()
{
    HelpWindow::showHelpContext(kHelpTechnicalSupport);
}

void TMainForm::ConfigurationInformation2Click()
{
    HelpWindow::showHelpContext(kHelpQuestions);
}

void TMainForm::GotoTarnwickSoftwareWebPage1Click()
{
    shellOpener().open(QStringLiteral(GLYPHWELL_WEBPAGE_URL));
}

} // namespace glyphwell
