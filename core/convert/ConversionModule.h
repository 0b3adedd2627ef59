#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "core/convert/ConversionReport.h"
#include "core/convert/DocumentConverter.h"

namespace glyphwell {

// The document conversion's libraries (libzip, gumbo and what they pull in: libcrypto, libbz2,
// ...) are a cost at every start of the window, so the window converts through a module of
// their own, opened at the first conversion; glyphwell-cli links the converter itself.

// The conversion module's file name.
extern const char* const kConversionModuleName;

// Where the module is looked for, as for every module of the program (ProgramModule.h).
QStringList conversionModuleCandidates(const QString& programFolder);

// convertDocument through the first candidate that exists: the same report, and the same
// UserError or ConversionCancelled, as the converter raises. Raises UserError "Document
// conversion is not available: ..." with the reason when no candidate exists, or when the one
// found cannot be loaded or is not a conversion module of this interface. A module once loaded
// stays loaded; a failure is tried again at the next call.
ConversionReport convertDocumentThroughModule(const QStringList& candidates,
                                              const DocumentConversion& conversion);

// The same through the running program's candidates, or through the converter put in place
// below.
ConversionReport convertDocumentThroughModule(const DocumentConversion& conversion);

// Makes the call above use converter instead of the module (tests that link the converter);
// an empty one restores the module. Returns the previous one.
using DocumentConverterFunction = std::function<ConversionReport(const DocumentConversion&)>;
DocumentConverterFunction overrideDocumentConverter(DocumentConverterFunction converter);

// What the module hands back: nothing throws across it, the program raises the error itself.
struct ConversionOutcome
{
    enum class Ending { Converted, Failed, Cancelled };
    Ending ending = Ending::Failed;
    ConversionReport report;
    std::string error; // the user's message when it failed
};

} // namespace glyphwell

// The conversion module's one entry point. Its name carries the version of this interface, so
// a module built against another one is refused rather than called.
extern "C" void glyphwell_convert_document_v1(const glyphwell::DocumentConversion& conversion,
                                              glyphwell::ConversionOutcome& outcome) noexcept;

namespace glyphwell {

using ConversionModuleEntry = decltype(&glyphwell_convert_document_v1);
inline constexpr const char* kConversionModuleEntry = "glyphwell_convert_document_v1";

} // namespace glyphwell
