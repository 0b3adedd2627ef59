#pragma once

#include <stdexcept>
#include <string>

namespace glyphwell {

// A document that cannot be read as the format it is taken for; the message is the reason
// alone ("the zip's central directory is damaged"), which the converter puts after the file's
// name and format.
class InvalidDocument : public std::runtime_error
{
public:
    explicit InvalidDocument(const std::string& reason) : std::runtime_error(reason) {}
};

// A conversion stopped by its caller; nothing has been written.
class ConversionCancelled : public std::runtime_error
{
public:
    ConversionCancelled() : std::runtime_error("The conversion was cancelled") {}
};

} // namespace glyphwell
