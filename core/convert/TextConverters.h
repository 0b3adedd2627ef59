#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace glyphwell {

class SymbolTextConverter;

// Each converts the symbol-font characters of a whole document through the converter and
// gives the new bytes: the same bytes when nothing was converted. InvalidDocument when the
// bytes are not of the format.
// keepGoing is asked now and then with the share of the bytes read; false ends the conversion
// with ConversionCancelled.
std::string convertRtfDocument(std::string_view bytes, SymbolTextConverter& converter,
                               const std::function<bool(double)>& keepGoing = {});
std::string convertHtmlDocument(std::string_view bytes, SymbolTextConverter& converter);

} // namespace glyphwell
