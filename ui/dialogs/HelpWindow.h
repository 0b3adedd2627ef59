#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

namespace glyphwell {

// The program's help viewer: one window, reused, that shows one topic of the help file at a
// time and says so in its own page when the file or the topic is missing. It is a secondary
// window of the main window, so it never keeps the program alive on its own.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a topic of the program's help file (helpFilePath) in the shared window, which is
    // made over parent the first time.
    static HelpWindow* showHelpContext(QWidget* parent, int context);
    // The shared window, when one has been opened.
    static HelpWindow* instance();

    void showTopic(const QString& helpFile, int context);
    // The context on show, 0 while a missing file or topic is reported.
    int shownContext() const { return shownContext_; }
    QString helpFile() const { return helpFile_; }

    QTextBrowser* helpText = nullptr;

private:
    void followLink(const QUrl& link);
    void showProblem(const QString& message);

    QString helpFile_;
    int shownContext_ = 0;
};

} // namespace glyphwell
