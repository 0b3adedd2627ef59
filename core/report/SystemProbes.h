#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace glyphwell {

// Memory in bytes (the load in percent). Kept 64 bits wide: a 32-bit count cannot hold the
// memory of any current machine and would be shown as -1.
struct MemoryCounts
{
    std::uint32_t loadPercent = 0;
    std::int64_t totalPhysical = 0;
    std::int64_t availablePhysical = 0;
    std::int64_t totalPageFile = 0;
    std::int64_t availablePageFile = 0;
    std::int64_t totalVirtual = 0;
    std::int64_t availableVirtual = 0;
};

// The locale values the format settings are made from; an absent value is one the locale
// could not give.
struct LocaleInfo
{
    std::optional<QString> shortDate;         // LOCALE_SSHORTDATE
    std::optional<QString> longDate;          // LOCALE_SLONGDATE
    std::optional<QString> timeLeadingZero;   // LOCALE_ITLZERO: "0" or "1"
    std::optional<QString> timeClock;         // LOCALE_ITIME: "0" 12-hour, "1" 24-hour
    std::optional<QString> thousandSeparator; // LOCALE_STHOUSAND
};

// Day and month names for the date line; index 0 is Monday and January.
struct LocaleNames
{
    std::array<QString, 7> shortDayNames;
    std::array<QString, 7> longDayNames;
    std::array<QString, 12> shortMonthNames;
    std::array<QString, 12> longMonthNames;
};

// What this machine tells about itself, for the configuration report: the system line names the
// distribution and the kernel, the processor line the processor's own name, memory comes from
// the kernel.
struct SystemFacts
{
    QDate today;
    LocaleNames names;
    LocaleInfo localeInfo;
    QString systemName;
    QString processorName;
    int bitsPerPixel = 0;
    int planes = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int logicalDpi = 96;
    MemoryCounts memory;
    QString userLanguage;
    QString systemLanguage;
    QString userCountry;
    QString systemCountry;
};

SystemFacts gatherSystemFacts();

// The pieces, apart from the files they read, so they can be checked with made-up contents.

// PRETTY_NAME (else NAME and VERSION) of an os-release file.
QString osReleaseName(const QString& osReleaseText);
// "<distribution>;    Kernel: <kernel name> <release>", or the kernel alone without a
// distribution name.
QString systemVersionText(const QString& distribution, const QString& kernelName,
                          const QString& kernelRelease);
// The processor's name from /proc/cpuinfo, empty when it names none.
QString cpuModelName(const QString& cpuinfoText);
// "<model name> (<machine>)", or the machine alone.
QString processorDescription(const QString& modelName, const QString& machine);

// The memory counts from a /proc/meminfo text (kB entries), as bytes. Physical memory is
// total and available RAM, the page file is swap, virtual memory is the commit limit and
// what of it is not yet committed. The load is the share of RAM in use, rounded.
// Returns false when the text holds no MemTotal.
bool memoryCountsFromMeminfo(const QString& meminfoText, MemoryCounts& counts);

// The locale values for the format settings, read from a toolkit locale. Qt's date patterns
// use the Windows letters (d dd ddd dddd, M MM MMM MMMM, yy yyyy, quoted text) and pass
// unchanged; the time patterns are rebuilt from the locale's hour: a two-letter hour means a
// leading zero, an AM/PM marker means the 12-hour clock. A thousands separator the report's
// code page cannot carry becomes a no-break space when it is a space, else a comma.
LocaleInfo localeInfoFromLocale(const QLocale& locale);
LocaleNames localeNamesFromLocale(const QLocale& locale);
// "Language (Territory)", as the system names a language.
QString languageName(const QLocale& locale);
// The territory's two-letter code.
QString countryCode(const QLocale& locale);
// The system-wide default locale: LANG of /etc/default/locale or /etc/locale.conf, else the
// user's.
QLocale systemDefaultLocale();
// LANG of such a file's text, empty when it sets none.
QString langOfLocaleFile(const QString& text);

} // namespace glyphwell
