/*
 * Collects what the configuration report says about the machine. gatherSystemFacts sets off the
 * file reads and system calls and passes the texts to small parsers that work on strings or a
 * QLocale alone. A file that cannot be read arrives as empty text, which the parsers answer with
 * an empty name or with false, and the caller then tries its next source. User facts come from
 * QLocale::system(), system facts from the locale files under /etc with the user's locale as last
 * resort. Nothing is kept between calls.
 */
#include "core/report/SystemProbes.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>
#include <map>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "core/system/DisplayMetrics.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

QString readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The text of a "KEY=value" line, without quotes.
QString shellValue(const QString& text, const QString& key)
{
    // Only white space may stand before the key on its line, so NAME does not match inside
    // PRETTY_NAME; if a key is set twice, the first setting counts. The key enters the pattern
    // unescaped, so it must hold no characters special to regular expressions.
    const QRegularExpression line(QStringLiteral("^\\s*%1\\s*=\\s*(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch())
        return {};
    QString value = match.captured(1).trimmed();
    // Quotes go only as a matching pair. The size check keeps a lone quote, which is its own front
    // and back, from being cut.
    if (value.size() >= 2 &&
        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

// Letters of a Qt time pattern outside its quoted text.
QString patternLetters(const QString& pattern)
{
    // Each apostrophe flips the state and is itself dropped: "HH 'h' mm" leaves "HH  mm", so a
    // literal h is not taken for an hour.
    QString letters;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted)
            letters += c;
    }
    return letters;
}

// Only the first UTF-16 unit is looked at. A narrow no-break space (U+202F) has no Windows-1252
// byte and becomes U+00A0; an empty separator stays empty, meaning no grouping sign.
QString separatorForReport(const QString& groupSeparator)
{
    if (groupSeparator.isEmpty())
        return {};
    const QChar first = groupSeparator.front();
    if (unicodeToWindows1252(first.unicode()) >= 0)
        return QString(first);
    return first.isSpace() ? QString(QChar(0x00A0)) : QStringLiteral(",");
}

MemoryCounts memoryCountsFromSysinfo()
{
    MemoryCounts counts;
    struct sysinfo info = {};
    // On failure the counts stay all zero.
    if (sysinfo(&info) != 0)
        return counts;
    // sysinfo counts in blocks of mem_unit bytes. The counts are widened to 64 bits before the
    // multiplication, which could overflow where unsigned long has 32 bits; a unit of 0 is taken
    // as 1.
    const std::int64_t unit = info.mem_unit ? info.mem_unit : 1;
    counts.totalPhysical = std::int64_t(info.totalram) * unit;
    // The page cache is not among these figures, so cached files count as used and the load can
    // come out higher than one based on MemAvailable.
    counts.availablePhysical = (std::int64_t(info.freeram) + std::int64_t(info.bufferram)) * unit;
    counts.totalPageFile = std::int64_t(info.totalswap) * unit;
    counts.availablePageFile = std::int64_t(info.freeswap) * unit;
    counts.totalVirtual = counts.totalPhysical + counts.totalPageFile;
    counts.availableVirtual = counts.availablePhysical + counts.availablePageFile;
    if (counts.totalPhysical > 0)
        counts.loadPercent = static_cast<std::uint32_t>(
            std::lround(100.0 * double(counts.totalPhysical - counts.availablePhysical) /
                        double(counts.totalPhysical)));
    return counts;
}

} // namespace

QString osReleaseName(const QString& osReleaseText)
{
    const QString pretty = shellValue(osReleaseText, QStringLiteral("PRETTY_NAME"));
    if (!pretty.isEmpty())
        return pretty;
    const QString name = shellValue(osReleaseText, QStringLiteral("NAME"));
    const QString version = shellValue(osReleaseText, QStringLiteral("VERSION"));
    // The trim removes the joining space when only VERSION is set; with neither key the result is
    // empty, which makes gatherSystemFacts try the next file.
    return version.isEmpty() ? name : (name + QLatin1Char(' ') + version).trimmed();
}

QString systemVersionText(const QString& distribution, const QString& kernelName,
                          const QString& kernelRelease)
{
    const QString kernel = (kernelName + QLatin1Char(' ') + kernelRelease).trimmed();
    if (distribution.isEmpty())
        return kernel;
    return distribution + QStringLiteral(";    Kernel: ") + kernel;
}

QString cpuModelName(const QString& cpuinfoText)
{
    // x86 names it "model name"; some ARM and MIPS kernels "Processor" or "cpu model",
    // PowerPC "cpu".
    for (const char* key : {"model name", "Processor", "cpu model", "cpu"}) {
        // The colon must follow the key directly, so "cpu" does not match a "cpu MHz" line, and
        // the match is case-sensitive, so "Processor" passes over the numbered "processor" lines
        // of x86. On a machine with several processors the first entry is taken.
        const QRegularExpression line(
            QStringLiteral("^%1\\s*:\\s*(.+)$").arg(QRegularExpression::escape(QLatin1String(key))),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(cpuinfoText);
        if (match.hasMatch()) {
            // Inner runs of spaces shrink to one as well; a name left empty lets the next key have
            // its turn.
            const QString name = match.captured(1).simplified();
            if (!name.isEmpty())
                return name;
        }
    }
    return {};
}

QString processorDescription(const QString& modelName, const QString& machine)
{
    if (modelName.isEmpty())
        return machine;
    if (machine.isEmpty())
        return modelName;
    return modelName + QStringLiteral(" (") + machine + QLatin1Char(')');
}

bool memoryCountsFromMeminfo(const QString& meminfoText, MemoryCounts& counts)
{
    std::map<QString, std::int64_t> values;
    // A line with anything more after the number and unit is skipped. Entries without kB are plain
    // counts and are stored unscaled, while "MemTotal: 8000 kB" is stored as 8192000.
    const QRegularExpression line(QStringLiteral("^([A-Za-z_()0-9]+):\\s*(\\d+)\\s*(kB)?\\s*$"),
                                  QRegularExpression::MultilineOption);
    auto matches = line.globalMatch(meminfoText);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const std::int64_t number = match.captured(2).toLongLong();
        values[match.captured(1)] = match.captured(3).isEmpty() ? number : number * 1024;
    }
    // Keeps a missing entry apart from one that is 0, so each use below can choose its own
    // substitute.
    auto get = [&values](const char* key) -> std::optional<std::int64_t> {
        const auto found = values.find(QLatin1String(key));
        if (found == values.end())
            return std::nullopt;
        return found->second;
    };
    const std::optional<std::int64_t> total = get("MemTotal");
    // Returns before counts is touched, so the caller's values survive a failure.
    if (!total)
        return false;
    MemoryCounts result;
    result.totalPhysical = *total;
    // Kernels without MemAvailable get an estimate from free memory, buffers and page cache, the
    // last two being largely reclaimable.
    if (const auto available = get("MemAvailable"))
        result.availablePhysical = *available;
    else
        result.availablePhysical =
            get("MemFree").value_or(0) + get("Buffers").value_or(0) + get("Cached").value_or(0);
    result.totalPageFile = get("SwapTotal").value_or(0);
    result.availablePageFile = get("SwapFree").value_or(0);
    result.totalVirtual = get("CommitLimit").value_or(result.totalPhysical + result.totalPageFile);
    // Overcommitting kernels let the commitment pass the limit; nothing is then left.
    result.availableVirtual =
        std::max<std::int64_t>(0, result.totalVirtual - get("Committed_AS").value_or(0));
    // Guards the division below against a total of 0.
    if (result.totalPhysical > 0) {
        const double used = double(result.totalPhysical - result.availablePhysical);
        // With 8000 kB in all and 6000 available the load is 25. Clamping comes before the cast,
        // since an available figure above the total would give a negative number that turns huge
        // when unsigned.
        result.loadPercent = static_cast<std::uint32_t>(
            std::clamp<long>(std::lround(100.0 * used / double(result.totalPhysical)), 0, 100));
    }
    counts = result;
    return true;
}

LocaleInfo localeInfoFromLocale(const QLocale& locale)
{
    LocaleInfo info;
    info.shortDate = locale.dateFormat(QLocale::ShortFormat);
    info.longDate = locale.dateFormat(QLocale::LongFormat);
    // Quoted text has to go first, as its letters could pass for an hour or an AM/PM marker.
    const QString time = patternLetters(locale.timeFormat(QLocale::ShortFormat));
    const qsizetype hour = time.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    // "HH:mm" yields leading zero "1" and clock "1"; "h:mm AP" yields "0" and "0". Without an hour
    // letter timeLeadingZero stays absent.
    if (hour >= 0) {
        const bool twoLetters =
            hour + 1 < time.size() && time[hour + 1].toLower() == QLatin1Char('h');
        info.timeLeadingZero = twoLetters ? QStringLiteral("1") : QStringLiteral("0");
    }
    info.timeClock = time.contains(QRegularExpression(QStringLiteral("[aA]")))
                         ? QStringLiteral("0")
                         : QStringLiteral("1");
    info.thousandSeparator = separatorForReport(locale.groupSeparator());
    return info;
}

LocaleNames localeNamesFromLocale(const QLocale& locale)
{
    LocaleNames names;
    for (int i = 0; i < 7; ++i) {
        // QLocale numbers days from 1 for Monday and months from 1 for January, hence the shift
        // against the zero-based arrays.
        names.shortDayNames[i] = locale.dayName(i + 1, QLocale::ShortFormat);
        names.longDayNames[i] = locale.dayName(i + 1, QLocale::LongFormat);
    }
    for (int i = 0; i < 12; ++i) {
        names.shortMonthNames[i] = locale.monthName(i + 1, QLocale::ShortFormat);
        names.longMonthNames[i] = locale.monthName(i + 1, QLocale::LongFormat);
    }
    return names;
}

QString languageName(const QLocale& locale)
{
    const QString language = QLocale::languageToString(locale.language());
    // A locale without a territory, such as C, is named by its language alone.
    if (locale.territory() == QLocale::AnyTerritory)
        return language;
    return language + QStringLiteral(" (") + QLocale::territoryToString(locale.territory()) +
           QLatin1Char(')');
}

QString countryCode(const QLocale& locale)
{
    if (locale.territory() == QLocale::AnyTerritory)
        return {};
    return QLocale::territoryToCode(locale.territory());
}

QString langOfLocaleFile(const QString& text)
{
    return shellValue(text, QStringLiteral("LANG"));
}

QLocale systemDefaultLocale()
{
    for (const char* path : {"/etc/default/locale", "/etc/locale.conf"}) {
        QString lang = langOfLocaleFile(readTextFile(QString::fromLatin1(path)));
        // Cuts the character set and the modifier: "de_DE.UTF-8" and "de_DE@euro" both become
        // "de_DE". A file that sets no LANG passes the choice on to the next one.
        lang = lang.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (!lang.isEmpty())
            return QLocale(lang);
    }
    return QLocale::system();
}

SystemFacts gatherSystemFacts()
{
    SystemFacts facts;
    const QLocale user = QLocale::system();
    const QLocale system = systemDefaultLocale();
    facts.today = QDate::currentDate();
    facts.names = localeNamesFromLocale(user);
    facts.localeInfo = localeInfoFromLocale(user);

    struct utsname names = {};
    QString kernelName, kernelRelease, machine;
    // If uname fails, the three names stay empty and the texts below are built without them.
    if (uname(&names) == 0) {
        kernelName = QString::fromLocal8Bit(names.sysname);
        kernelRelease = QString::fromLocal8Bit(names.release);
        machine = QString::fromLocal8Bit(names.machine);
    }
    QString distribution = osReleaseName(readTextFile(QStringLiteral("/etc/os-release")));
    if (distribution.isEmpty())
        distribution = osReleaseName(readTextFile(QStringLiteral("/usr/lib/os-release")));
    facts.systemName = systemVersionText(distribution, kernelName, kernelRelease);
    facts.processorName =
        processorDescription(cpuModelName(readTextFile(QStringLiteral("/proc/cpuinfo"))), machine);

    const DisplayMetrics display = currentDisplayMetrics();
    // Without a GUI application there is no screen to ask, and the colour depth is reported as 0.
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    facts.bitsPerPixel = screen ? screen->depth() : 0;
    facts.planes = 1;
    facts.screenWidth = display.widthPixels;
    facts.screenHeight = display.heightPixels;
    facts.logicalDpi = display.logicalDpi;

    // The sysinfo figures step in only when /proc/meminfo is unreadable or has no MemTotal.
    if (!memoryCountsFromMeminfo(readTextFile(QStringLiteral("/proc/meminfo")), facts.memory))
        facts.memory = memoryCountsFromSysinfo();

    facts.userLanguage = languageName(user);
    facts.systemLanguage = languageName(system);
    facts.userCountry = countryCode(user);
    facts.systemCountry = countryCode(system);
    return facts;
}

} // namespace glyphwell
