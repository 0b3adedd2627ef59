#include "core/report/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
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
    const QString styleSheet = style.match(fileHtml).captured(0);
    return QStringLiteral("<html><head>") + styleSheet + QStringLiteral("</head><body>") +
           topic.captured(1) + QStringLiteral("</body></html>");
}

QString locateHelpFile()
{
    return locateHelpFile(QLocale().name().section(QLatin1Char('_'), 0, 0));
}

QString locateHelpFile(const QString& language)
{
    const QString name = QString::fromLatin1(kHelpFileName);
    // "glyphwell-help.html" in German is "glyphwell-help.de.html", beside it.
    const QString translated = QString(name).replace(
        QStringLiteral(".html"), QLatin1Char('.') + language + QStringLiteral(".html"));
    const QString program = QString::fromStdString(programDirectory());
    const QString folders[] = {
        program,
        // An installed tree moved elsewhere keeps its data beside bin/.
        program + QStringLiteral("../share/glyphwell/"),
        QStringLiteral(GLYPHWELL_INSTALL_DATADIR "/"),
        QStringLiteral(GLYPHWELL_SOURCE_DIR "/data/help/"),
    };
    const bool english =
        language.isEmpty() || language == QLatin1String("en") || language == QLatin1String("C");
    for (const QString& wanted : english ? QStringList{name} : QStringList{translated, name}) {
        for (const QString& folder : folders) {
            if (QFileInfo(folder + wanted).isFile())
                return QDir::cleanPath(folder + wanted);
        }
    }
    return program + name;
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
