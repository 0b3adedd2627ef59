/*
 * Finds the help file on disk and cuts single topics out of its HTML. A topic is the section whose
 * id is the anchor made from its context number. The path is kept in one static string, empty
 * until setHelpFilePath is called, and locateHelpFile does not store what it finds.
 */
#include "core/report/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "BuildConfig.h"
#include "core/settings/SettingsLocation.h"

namespace glyphwell {
namespace {

QString& storedHelpFilePath()
{
    static QString path;
    return path;
}

} // namespace

QString helpTopicAnchor(int context)
{
    return QStringLiteral("context-%1").arg(context);
}

std::optional<QString> helpTopicHtml(const QString& fileHtml, int context)
{
    // The closing quote right after the anchor keeps context 1 from matching "context-1012". The
    // lazy body ends at the first </section>, so a topic must not contain sections of its own.
    const QRegularExpression section(
        QStringLiteral("<section\\b[^>]*\\bid\\s*=\\s*[\"']%1[\"'][^>]*>(.*?)</section>")
            .arg(helpTopicAnchor(context)),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch topic = section.match(fileHtml);
    if (!topic.hasMatch())
        return std::nullopt;
    const QRegularExpression style(QStringLiteral("<style\\b[^>]*>.*?</style>"),
                                   QRegularExpression::DotMatchesEverythingOption |
                                       QRegularExpression::CaseInsensitiveOption);
    // Without a style element the capture is empty and the page simply has no style sheet.
    const QString styleSheet = style.match(fileHtml).captured(0);
    return QStringLiteral("<html><head>") + styleSheet + QStringLiteral("</head><body>") +
           topic.captured(1) + QStringLiteral("</body></html>");
}

QString locateHelpFile()
{
    const QString name = QString::fromLatin1(kHelpFileName);
    // The name is appended directly, so programDirectory() has to end with a slash.
    const QString besideProgram = QString::fromStdString(programDirectory()) + name;
    const QString candidates[] = {
        besideProgram,
        // An installed tree moved elsewhere keeps its data beside bin/.
        QString::fromStdString(programDirectory()) + QStringLiteral("../share/glyphwell/") + name,
        QStringLiteral(GLYPHWELL_INSTALL_DATADIR "/") + name,
        QStringLiteral(GLYPHWELL_SOURCE_DIR "/data/help/") + name,
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return besideProgram;
}

QString helpFilePath()
{
    return storedHelpFilePath();
}

void setHelpFilePath(const QString& path)
{
    storedHelpFilePath() = path;
}

} // namespace glyphwell
