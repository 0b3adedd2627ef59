#pragma once

#include <QString>
#include <functional>

#include "core/convert/ConversionReport.h"

namespace glyphwell {

struct DocumentConversion
{
    QString input;
    QString output;
    // Every converted character gets this family; empty for the one fontconfig chooses to
    // cover it.
    QString font;
    // Writing over the input is refused unless this is set.
    bool inPlace = false;
    // Asked now and then with the share done (0 to 1); false stops the conversion with
    // ConversionCancelled before anything is written.
    std::function<bool(double)> keepGoing;
};

// Converts the symbol-font characters of a DOCX, ODT, RTF or HTML file (told apart by their
// content, whatever the name says) to Unicode in a font that covers them, and writes the
// result through the file writer; a document with nothing to convert is written as it was,
// byte for byte. Characters without an equivalent stay as they were, and are reported.
// Raises a UserError "IN is not a valid DOCX file: reason" for a damaged or hostile file of a
// format, and another for a file of none, an input that is the output, or a failed write;
// nothing is written then.
ConversionReport convertDocument(const DocumentConversion& conversion);

// The name the converted copy of a document gets beside it: "Letter (Unicode).docx".
QString unicodeDocumentName(const QString& input);

} // namespace glyphwell
