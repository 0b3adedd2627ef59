#pragma once

#include <QStringList>

namespace glyphwell {

// The English keywords people search a character by ("telephone", "tick"), for the code
// points of the symbol-font table; empty for any other. Read from the compiled-in data on
// the first call.
const QStringList& keywordsOf(char32_t codePoint);

} // namespace glyphwell
