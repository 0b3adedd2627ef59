#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "app/ProductInfo.h"

namespace glyphwell {

// The report is composed from values the probes hand over, never from the system directly,
// so that every rule can be checked with made-up machines.

// What GetVersionEx reports on Windows.
struct OsVersionInfo
{
    std::uint32_t dwMajorVersion = 0;
    std::uint32_t dwMinorVersion = 0;
    std::uint32_t dwBuildNumber = 0;
    std::uint32_t dwPlatformId = 0;
    QString szCSDVersion;
};

// What GetSystemInfo reports on Windows.
struct ProcessorInfo
{
    std::uint32_t dwProcessorType = 0;
    std::uint16_t wProcessorArchitecture = 0;
};

// Memory in bytes (the load in percent). Kept 64 bits wide: a 32-bit count cannot hold the
// memory of any current machine and would be shown as -1.
struct MemoryCounts
{
    std::uint32_t dwMemoryLoad = 0;
    std::int64_t dwTotalPhys = 0;
    std::int64_t dwAvailPhys = 0;
    std::int64_t dwTotalPageFile = 0;
    std::int64_t dwAvailPageFile = 0;
    std::int64_t dwTotalVirtual = 0;
    std::int64_t dwAvailVirtual = 0;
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

struct FormatSettings
{
    QString shortDatePattern = QStringLiteral("m/d/yy");
    QString longDatePattern = QStringLiteral("mmmm d, yyyy");
    QString shortTimePattern = QStringLiteral("h:mm AMPM");
    QString longTimePattern = QStringLiteral("h:mm:ss AMPM");
    QString thousandSeparator = QStringLiteral(","); // one character, or none
};

FormatSettings formatSettingsFromLocaleInfo(const LocaleInfo& info);

// Day and month names for the date line; index 0 is Monday and January.
struct LocaleNames
{
    std::array<QString, 7> shortDayNames;
    std::array<QString, 7> longDayNames;
    std::array<QString, 12> shortMonthNames;
    std::array<QString, 12> longMonthNames;
};

LocaleNames englishLocaleNames();

// A date written with a date pattern in either spelling the report meets: the locale's
// ("dddd, MMMM d, yyyy") and the built-in fallback ("mmmm d, yyyy"). Letters are case-blind;
// quoted text is copied without its quotes.
QString formatDateWithPattern(const QDate& date, const QString& pattern, const LocaleNames& names);

struct ReportProbes
{
    QDate today;
    LocaleNames names = englishLocaleNames();
    FormatSettings format;

    // On Windows the version line follows GetVersionEx. Elsewhere there is no such record:
    // the line is labelled "System:" and carries systemName, and the report takes the NT
    // path (no driver lines, no printer sections).
    std::optional<OsVersionInfo> windowsVersion;
    QString systemName;

    // Windows' processor record, or else the name this machine gives its processor.
    std::optional<ProcessorInfo> windowsProcessor;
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

    // The Windows 95 family only: the texts of System.Ini (absent: it could not be read) and
    // Win.Ini.
    std::optional<QString> systemIni;
    QString winIni;
};

// The probe rules, each giving the value after its label.
QString windowsVersionText(const OsVersionInfo& version);
bool isNTPlatform(const OsVersionInfo& version);
QString processorText(const ProcessorInfo& processor);
QString processorNameText(const QString& name);
std::int64_t colorCount(int bitsPerPixelTimesPlanes);
QString videoText(int screenWidth, int screenHeight, int bitsPerPixel, int planes,
                  const QString& thousandSeparator);
QString fontSizeText(int logicalDpi);
QString languageText(const QString& user, const QString& system);
QString countryText(const QString& user, const QString& system);

// A whole number with the thousands separator between groups of three digits.
QString FormatCount(std::int64_t count, const QString& thousandSeparator);

// A label padded to 13 characters, a TAB, then the value.
QString labelledLine(const QString& label, const QString& value);

// Whether the report skips the System.Ini and Win.Ini parts.
bool reportTakesNTPath(const ReportProbes& probes);

// The whole report as the dialog first shows it, one entry per line.
QStringList composeConfigurationReport(const ReportProbes& probes, const ProductInfo& product);

// The lines of a text box's content (an empty box has none).
QStringList linesOfText(const QString& text);

// Lines as they leave the program: each followed by CR LF. The bytes are UTF-8.
QString textWithLineEnds(const QStringList& lines);
std::string reportBytes(const QStringList& lines);

// Writes the lines to a file, replacing one that exists, all or nothing. Raises a UserError
// "Cannot create file <path>" or "Stream write error".
void writeReportFile(const QString& path, const QStringList& lines);

} // namespace glyphwell
