#include "core/fonts/FontFamilies.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <mutex>

#include "core/fonts/FontNameResolution.h"
#include "core/fonts/FontconfigHandles.h"

namespace glyphwell {
namespace {

using fontconfig::Pattern;

std::mutex& familiesGuard()
{
    static std::mutex guard;
    return guard;
}

// The toolkit's own test for a family first runs the name through fontconfig's substitution
// rules, which costs about a millisecond a name on a desktop's configuration; a name that is
// installed is in the toolkit's list as it stands.
bool isListedFamily(const QString& family)
{
    static const QSet<QString> listed = [] {
        QSet<QString> names;
        for (const QString& name : QFontDatabase::families())
            names.insert(name.toCaseFolded());
        return names;
    }();
    return listed.contains(family.toCaseFolded());
}

QString fontconfigSubstitute(const QString& requested)
{
    const QByteArray name = requested.toUtf8();
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>("")));
    if (!pattern)
        return requested;
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    // The substitution lists the configured stand-ins of the family in order of preference
    // (Liberation Sans, Arimo, ... for Arial); the first installed one is the family a full
    // match would give, found without scoring every installed face, which costs milliseconds
    // on a machine with thousands of fonts.
    FcChar8* family = nullptr;
    for (int i = 1; FcPatternGetString(pattern.get(), FC_FAMILY, i, &family) == FcResultMatch;
         ++i) {
        const QString standIn = QString::fromUtf8(reinterpret_cast<const char*>(family));
        if (isListedFamily(standIn))
            return standIn;
    }
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return requested;
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

} // namespace

QString installedFamily(const QString& requested)
{
    static QHash<QString, QString> resolved;
    const std::lock_guard<std::mutex> lock(familiesGuard());
    const auto known = resolved.constFind(requested);
    if (known != resolved.constEnd())
        return *known;
    QString family = requested;
    if (!requested.isEmpty() && !isListedFamily(requested)) {
        // A name cut to its first characters still denotes its family.
        const std::optional<std::string> denoted = installedFamilyNamed(requested.toStdString());
        family = denoted ? QString::fromStdString(*denoted) : fontconfigSubstitute(requested);
    }
    resolved.insert(requested, family);
    return family;
}

} // namespace glyphwell
