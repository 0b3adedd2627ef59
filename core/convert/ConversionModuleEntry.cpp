// The document conversion module: the converter and its libraries behind one entry point,
// loaded by the window only when the user converts a document.
#include <exception>

#include "core/convert/ConversionModule.h"
#include "core/convert/InvalidDocument.h"
#include "core/system/UserError.h"

extern "C" __attribute__((visibility("default"))) void
glyphwell_convert_document_v1(const glyphwell::DocumentConversion& conversion,
                              glyphwell::ConversionOutcome& outcome) noexcept
{
    using Ending = glyphwell::ConversionOutcome::Ending;
    try {
        outcome.report = glyphwell::convertDocument(conversion);
        outcome.ending = Ending::Converted;
    } catch (const glyphwell::ConversionCancelled&) {
        outcome.ending = Ending::Cancelled;
    } catch (const std::exception& error) {
        outcome.ending = Ending::Failed;
        outcome.error = error.what();
    } catch (...) {
        outcome.ending = Ending::Failed;
        outcome.error = "The document could not be converted";
    }
}
