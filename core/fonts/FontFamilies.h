#pragma once

#include <QString>

namespace glyphwell {

// The installed family that stands for a requested one: the name itself when a family of
// that name is installed, the family a name cut to 31 characters was cut from, otherwise the
// family fontconfig substitutes (Liberation Sans for Arial, say). Asking the toolkit for a family
// that is not installed makes it search every family on each new request, which costs over 100 ms
// on a machine with thousands of fonts; fontconfig's own match is a fraction of that and the answer
// is kept for the run.
QString installedFamily(const QString& requested);

} // namespace glyphwell
