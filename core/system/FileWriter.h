#pragma once

#include <QString>
#include <string_view>

#include "core/system/AtomicFile.h"

namespace glyphwell {

// Saves bytes under a file name the user gave, by saveFile's rules (AtomicFile.h): a failure
// never leaves a damaged, empty or stray file behind.
// Raises a UserError "Cannot create file <name>" when the file cannot be opened or made, and
// "Stream write error" when any byte cannot be stored (a full disk, /dev/full); the target then
// keeps its old bytes.
void writeFileAtomically(const QString& fileName, std::string_view bytes);

// Writes every byte to an open descriptor (standard output, say), or raises "Stream write
// error".
void writeToDescriptor(int descriptor, std::string_view bytes);

} // namespace glyphwell
