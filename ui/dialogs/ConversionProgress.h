#pragma once

#include "core/convert/DocumentConverter.h"

class QWidget;

namespace glyphwell {

// Runs a document conversion on a thread of its own, so that the window stays drawn, while a
// progress dialog (shown when the work takes a while) offers Cancel. Returns the report; the
// conversion's error is raised again here, and a Cancel raises ConversionCancelled, with
// nothing written.
ConversionReport runConversionWithProgress(QWidget* parent, DocumentConversion conversion);

// The summary box's text for a finished conversion.
QString conversionSummary(const ConversionReport& report, const QString& output);

} // namespace glyphwell
