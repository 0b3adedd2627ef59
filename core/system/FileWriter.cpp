/*
 * Turns the results of AtomicFile's writers into UserError exceptions, so that callers have no
 * return value to check.
 */
#include "core/system/FileWriter.h"

#include <QFile>

#include "core/system/UserError.h"

namespace glyphwell {
namespace {

[[noreturn]] void streamWriteError()
{
    throw UserError("Stream write error");
}

} // namespace

void writeFileAtomically(const QString& fileName, std::string_view bytes)
{
    // The path goes out in the file system's encoding, while the message below carries the name as
    // UTF-8.
    switch (saveFile(QFile::encodeName(fileName).toStdString(), bytes)) {
    case Save::Done:
        return;
    case Save::CannotStore:
        // No fall-through here: streamWriteError never returns.
        streamWriteError();
    case Save::CannotCreate:
        break;
    }
    throw UserError("Cannot create file " + fileName.toStdString());
}

void writeToDescriptor(int descriptor, std::string_view bytes)
{
    if (!writeEveryByte(descriptor, bytes))
        streamWriteError();
}

} // namespace glyphwell
