#pragma once

#include <stdexcept>
#include <string>

namespace glyphwell {

// An error whose message is meant for the user: the standard error box shows it
// followed by a full stop. Every failure a command can meet is raised as one.
class UserError : public std::runtime_error
{
public:
    explicit UserError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace glyphwell
