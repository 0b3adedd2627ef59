#include "ui/kit/Translations.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "BuildConfig.h"
#include "core/settings/SettingsLocation.h"

namespace glyphwell {
namespace {

// Beside the program, in an installed tree wherever it was put, where the build installs
// them, and in the build tree for a copy of the program run from elsewhere.
QStringList translationFolders()
{
    const QString program = QString::fromStdString(programDirectory());
    return {program + QStringLiteral("translations"),
            program + QStringLiteral("../share/glyphwell/translations"),
            QStringLiteral(GLYPHWELL_INSTALL_DATADIR "/translations"),
            QStringLiteral(GLYPHWELL_BUILD_TRANSLATIONS_DIR)};
}

bool install(QCoreApplication& application, const QString& name, const QStringList& folders)
{
    auto* translator = new QTranslator(&application);
    for (const QString& folder : folders) {
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

} // namespace

void installTranslations(QCoreApplication& application)
{
    install(application, QStringLiteral("qtbase"),
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    const bool ours = install(application, QStringLiteral("glyphwell"), translationFolders());
    if (!ours)
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace glyphwell
