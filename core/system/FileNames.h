#pragma once

#include <QString>

namespace glyphwell {

// The name with "." and the extension appended when its last component has none, as a save
// dialog does with its default extension.
QString withDefaultExtension(const QString& name, const QString& extension);

} // namespace glyphwell
