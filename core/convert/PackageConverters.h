#pragma once

#include <functional>

namespace glyphwell {

class SymbolTextConverter;
class ZipPackage;

// Each walks the parts of its package that hold text and lists, converts the symbol-font
// characters it finds through the converter, and replaces the parts it changed in the package.
// InvalidDocument when the package is not of the format or a part is damaged. keepGoing is
// asked between parts, with the share done; false ends the walk with ConversionCancelled.
void convertDocxPackage(ZipPackage& package, SymbolTextConverter& converter,
                        const std::function<bool(double)>& keepGoing);
void convertOdtPackage(ZipPackage& package, SymbolTextConverter& converter,
                       const std::function<bool(double)>& keepGoing);

} // namespace glyphwell
