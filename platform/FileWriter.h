#pragma once

#include <QString>
#include <string_view>

namespace glyphwell {

// Saves bytes under a file name, creating the file or replacing one that exists, so that a
// failure never leaves a damaged or empty file behind:
// - a regular file (or a new one) is written to a temporary file beside it, flushed to disk and
//   renamed over it; the old file's mode (and, where allowed, owner) carries over, and a
//   symbolic link keeps pointing at the file it named;
// - a device or FIFO is written into as it stands, never replaced;
// - a file the user may write in a folder the user may not (no temporary file can go there)
//   is overwritten in place, the only case that is not all or nothing.
// Raises a UserError "Cannot create file <name>" when the file cannot be opened or made, and
// "Stream write error" when any byte cannot be stored (a full disk, /dev/full); the target then
// keeps its old bytes.
void writeFileAtomically(const QString& fileName, std::string_view bytes);

// The same for the whole of an open regular file, copied in pieces, so that a large document
// built on disk is saved without being held in memory.
void writeFileAtomically(const QString& fileName, int sourceDescriptor);

// Writes every byte to an open descriptor (standard output, say), or raises "Stream write
// error".
void writeToDescriptor(int descriptor, std::string_view bytes);

// The same without the error: false when a write failed (short writes and signals are
// carried on from).
bool writeEveryByte(int descriptor, std::string_view bytes);

} // namespace glyphwell
