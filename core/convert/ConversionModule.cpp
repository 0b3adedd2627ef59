#include "core/convert/ConversionModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <mutex>

#include "BuildConfig.h"
#include "core/convert/InvalidDocument.h"
#include "core/system/ProgramModule.h"
#include "core/system/UserError.h"

namespace glyphwell {
namespace {

DocumentConverterFunction& converterOverride()
{
    static DocumentConverterFunction converter;
    return converter;
}

// The entry of the module loaded at the first conversion that found one, kept for the run.
ConversionModuleEntry loadedEntry(const QStringList& candidates)
{
    static std::mutex mutex;
    static ConversionModuleEntry entry = nullptr;
    const std::lock_guard<std::mutex> lock(mutex);
    if (entry)
        return entry;
    try {
        const QString path =
            findProgramModule(candidates, QStringLiteral("document conversion module ") +
                                              QString::fromLatin1(kConversionModuleName));
        ProgramModule module(path);
        entry = reinterpret_cast<ConversionModuleEntry>(module.entry(kConversionModuleEntry));
        if (!entry)
            throw ModuleUnavailable(path + QStringLiteral(" is not a document conversion module of "
                                                          "this version"));
        module.keep();
        return entry;
    } catch (const ModuleUnavailable& error) {
        throw UserError(std::string("Document conversion is not available: ") + error.what());
    }
}

} // namespace

const char* const kConversionModuleName = GLYPHWELL_CONVERSION_MODULE;

QStringList conversionModuleCandidates(const QString& programFolder)
{
    return programModuleCandidates(programFolder, QString::fromLatin1(kConversionModuleName));
}

ConversionReport convertDocumentThroughModule(const QStringList& candidates,
                                              const DocumentConversion& conversion)
{
    ConversionOutcome outcome;
    loadedEntry(candidates)(conversion, outcome);
    switch (outcome.ending) {
    case ConversionOutcome::Ending::Converted:
        return std::move(outcome.report);
    case ConversionOutcome::Ending::Cancelled:
        throw ConversionCancelled();
    case ConversionOutcome::Ending::Failed:
        break;
    }
    throw UserError(outcome.error);
}

ConversionReport convertDocumentThroughModule(const DocumentConversion& conversion)
{
    if (converterOverride())
        return converterOverride()(conversion);
    return convertDocumentThroughModule(
        conversionModuleCandidates(QCoreApplication::applicationDirPath()), conversion);
}

DocumentConverterFunction overrideDocumentConverter(DocumentConverterFunction converter)
{
    DocumentConverterFunction previous = std::move(converterOverride());
    converterOverride() = std::move(converter);
    return previous;
}

QString unicodeDocumentName(const QString& input)
{
    const QFileInfo info(input);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
    const QString name = base + QStringLiteral(" (Unicode)") +
                         (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    return info.dir().filePath(name);
}

} // namespace glyphwell
