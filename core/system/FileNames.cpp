/*
 * Completes a file name by looking only at what follows the last separator: "a.b/c" with "txt"
 * becomes "a.b/c.txt".
 */
#include "core/system/FileNames.h"

#include <algorithm>

namespace glyphwell {

QString withDefaultExtension(const QString& name, const QString& extension)
{
    // With neither separator both searches give -1, so the last component starts at 0.
    const qsizetype separator =
        std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString lastComponent = name.mid(separator + 1);
    if (lastComponent.isEmpty() || lastComponent.contains(QLatin1Char('.')) || extension.isEmpty())
        return name;
    return name + QLatin1Char('.') + extension;
}

} // namespace glyphwell
