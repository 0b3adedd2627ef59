#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "core/report/SystemProbes.h"
#include "core/settings/ProductInfo.h"

namespace glyphwell {

// The report is composed from values the probes hand over, never from the system directly,
// so that every rule can be checked with made-up machines.

struct FormatSettings
{
    QString shortDatePattern = QStringLiteral("m/d/yy");
    QString longDatePattern = QStringLiteral("mmmm d, yyyy");
    QString shortTimePattern = QStringLiteral("h:mm AMPM");
    QString longTimePattern = QStringLiteral("h:mm:ss AMPM");
    QString thousandSeparator = QStringLiteral(","); // one character, or none
};

FormatSettings formatSettingsFromLocaleInfo(const LocaleInfo& info);

LocaleNames englishLocaleNames();

// A date written with a date pattern in either spelling the report meets: the locale's
// ("dddd, MMMM d, yyyy") and the built-in fallback ("mmmm d, yyyy"). Letters are case-blind;
// quoted text is copied without its quotes.
QString formatDateWithPattern(const QDate& date, const QString& pattern, const LocaleNames& names);

// What the report is made from: what this machine tells (the system line from systemName, the
// processor line from processorName). The day and month names are the English ones until a
// probe gives the locale's.
struct ReportProbes : SystemFacts
{
    ReportProbes() { names = englishLocaleNames(); }

    // The format settings made from the locale values (SystemFacts::localeInfo).
    FormatSettings format;
};

// The probes of this machine, as the report takes them.
ReportProbes gatherSystemProbes();

// The probe rules, each giving the value after its label.
QString processorNameText(const QString& name);
std::int64_t colorCount(int bitsPerPixelTimesPlanes);
QString videoText(int screenWidth, int screenHeight, int bitsPerPixel, int planes,
                  const QString& thousandSeparator);
QString fontSizeText(int logicalDpi);
QString languageText(const QString& user, const QString& system);
QString countryText(const QString& user, const QString& system);

// A whole number with the thousands separator between groups of three digits.
QString formatCount(std::int64_t count, const QString& thousandSeparator);

// A label padded to 13 characters, a TAB, then the value.
QString labelledLine(const QString& label, const QString& value);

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
