/*
 * Shows one help topic at a time in a window that is reused while it exists. showHelpContext finds
 * or makes that window and hands the help file's path to showTopic, which reads the file afresh,
 * picks out the topic and displays it, or turns to showProblem. A clicked link arrives in
 * followLink, which loads another topic from the same file or passes the address to the shell
 * opener.
 */
#include "ui/dialogs/HelpWindow.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/report/HelpFile.h"
#include "core/system/ShellOpen.h"
#include "ui/kit/Shell.h"

namespace glyphwell {
namespace {

// The QPointer turns null by itself when the window is destroyed, so a closed window is not handed
// out again.
QPointer<HelpWindow>& shared()
{
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Glyphwell Help"));
    setAttribute(Qt::WA_QuitOnClose, false);
    helpText = new QTextBrowser(this);
    helpText->setObjectName(QStringLiteral("HelpText"));
    // With this off the browser only emits anchorClicked and leaves the page alone, so followLink
    // alone decides where a link leads.
    helpText->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(helpText);
    resize(560, 440);
    connect(helpText, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
}

HelpWindow* HelpWindow::instance()
{
    return shared();
}

HelpWindow* HelpWindow::showHelpContext(QWidget* parent, int context)
{
    if (!shared()) {
        shared() = new HelpWindow(parent);
        // Closing destroys the window, which empties shared(); the next request then builds a new
        // one.
        shared()->setAttribute(Qt::WA_DeleteOnClose);
    }
    HelpWindow* window = shared();
    window->showTopic(helpFilePath(), context);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpWindow::showProblem(const QString& message)
{
    shownContext_ = 0;
    helpText->setPlainText(message);
}

void HelpWindow::showTopic(const QString& helpFile, int context)
{
    // Kept even when opening fails, so helpFile() names the file last asked for.
    helpFile_ = helpFile;
    QFile file(helpFile);
    if (helpFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        showProblem(QStringLiteral("The help file \"%1\" cannot be found or read.\n\n"
                                   "Glyphwell itself works as before; reinstalling it restores "
                                   "its help file.")
                        .arg(helpFile));
        return;
    }
    const std::optional<QString> topic = helpTopicHtml(QString::fromUtf8(file.readAll()), context);
    if (!topic) {
        showProblem(QStringLiteral("The help file \"%1\" has no topic for help context %2.")
                        .arg(helpFile)
                        .arg(context));
        return;
    }
    shownContext_ = context;
    helpText->setHtml(*topic);
}

void HelpWindow::followLink(const QUrl& link)
{
    // Links between topics name the target's anchor; anything else is for the browser.
    static const QRegularExpression topicLink(QStringLiteral("^context-(\\d+)$"));
    // A link "#context-12" has no scheme and no path, only the fragment "context-12", so it shows
    // topic 12.
    const QRegularExpressionMatch match = topicLink.match(link.fragment());
    if (link.scheme().isEmpty() && link.path().isEmpty() && match.hasMatch()) {
        showTopic(helpFile_, match.captured(1).toInt());
        return;
    }
    if (!link.scheme().isEmpty())
        shellOpener().open(link.toString());
}

} // namespace glyphwell
