/*
 * Composes a plain-text description of the machine and turns it into bytes for a file. Gathered
 * facts pass through formatSettingsFromLocaleInfo, which settles the date, time and digit-group
 * formats, and composeConfigurationReport then builds labelled lines from them with the small text
 * helpers. The composing functions work only on their arguments; the system is read in
 * gatherSystemProbes and the disk is written in writeReportFile. Lines stay separate without line
 * ends until textWithLineEnds joins them.
 */
#include "core/report/ConfigurationReport.h"

#include "core/system/FileWriter.h"

namespace glyphwell {
namespace {

const QString kSubFieldSeparator = QStringLiteral(";    ");

// Only a missing value falls back; one that is present but empty is kept, so an empty thousands
// separator means digits without grouping.
QString orDefault(const std::optional<QString>& value, const QString& fallback)
{
    return value ? *value : fallback;
}

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString totalAndAvailable(std::int64_t total, std::int64_t available, const QString& separator)
{
    return QStringLiteral("Total: ") + formatCount(total, separator) + kSubFieldSeparator +
           QStringLiteral("Available: ") + formatCount(available, separator);
}

} // namespace

FormatSettings formatSettingsFromLocaleInfo(const LocaleInfo& info)
{
    FormatSettings settings;
    settings.shortDatePattern = orDefault(info.shortDate, QStringLiteral("m/d/yy"));
    settings.longDatePattern = orDefault(info.longDate, QStringLiteral("mmmm d, yyyy"));
    // A missing leading-zero setting counts as "0" and gives a one-digit hour.
    const QString hour = info.timeLeadingZero && *info.timeLeadingZero != QLatin1String("0")
                             ? QStringLiteral("hh")
                             : QStringLiteral("h");
    // A missing clock setting counts as the 12-hour clock. With both time settings missing the
    // short pattern is "h:mm AMPM", the same as the default in FormatSettings.
    const QString suffix = !info.timeClock || *info.timeClock == QLatin1String("0")
                               ? QStringLiteral(" AMPM")
                               : QString();
    settings.shortTimePattern = hour + QStringLiteral(":mm") + suffix;
    settings.longTimePattern = hour + QStringLiteral(":mm:ss") + suffix;
    settings.thousandSeparator = orDefault(info.thousandSeparator, QStringLiteral(",")).left(1);
    return settings;
}

LocaleNames englishLocaleNames()
{
    LocaleNames names;
    // Monday comes first because QDate numbers the weekdays from 1 for Monday, and
    // formatDateWithPattern uses that number less one as the index.
    const char* days[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                          "Friday", "Saturday", "Sunday"};
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (int i = 0; i < 7; ++i) {
        names.longDayNames[i] = QString::fromLatin1(days[i]);
        names.shortDayNames[i] = names.longDayNames[i].left(3);
    }
    for (int i = 0; i < 12; ++i) {
        names.longMonthNames[i] = QString::fromLatin1(months[i]);
        names.shortMonthNames[i] = names.longMonthNames[i].left(3);
    }
    return names;
}

// Walks the pattern one piece at a time: a quoted stretch, or a run of one repeated character
// whose length picks the form. "dddd, MMMM d, yyyy" with English names turns 1 May 2024 into
// "Wednesday, May 1, 2024". The date must be valid, because its weekday and month become array
// indexes.
QString formatDateWithPattern(const QDate& date, const QString& pattern, const LocaleNames& names)
{
    QString out;
    const qsizetype length = pattern.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype close = pattern.indexOf(c, i + 1);
            if (close == i + 1 && c == QLatin1Char('\'')) {
                out += c; // '' stands for one quote
                i += 2;
                continue;
            }
            // A quote that is never closed takes the rest of the pattern as literal text; i then
            // lands past the end and the loop stops.
            const qsizetype end = close < 0 ? length : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        // The run is measured for separators too, so ", " is copied as two runs of one character
        // and needs no case of its own.
        const QChar letter = c.toLower();
        qsizetype run = 1;
        while (i + run < length && pattern[i + run].toLower() == letter)
            ++run;
        if (letter == QLatin1Char('d')) {
            const int weekday = date.dayOfWeek() - 1;
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += twoDigits(date.day());
            else if (run == 3)
                out += names.shortDayNames[weekday];
            else
                out += names.longDayNames[weekday];
        } else if (letter == QLatin1Char('m')) {
            const int month = date.month() - 1;
            if (run == 1)
                out += QString::number(date.month());
            else if (run == 2)
                out += twoDigits(date.month());
            else if (run == 3)
                out += names.shortMonthNames[month];
            else
                out += names.longMonthNames[month];
        } else if (letter == QLatin1Char('y')) {
            // One or two letters give the year within its century, so 2005 becomes "05"; three or
            // more give at least four digits.
            out += run <= 2 ? twoDigits(date.year() % 100)
                            : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        } else {
            out += pattern.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString processorNameText(const QString& name)
{
    return QStringLiteral("Processor:  ") + name;
}

// Takes bits per pixel times planes, so a screen of 1 bit on 4 planes counts as 4 and has 16
// colours.
std::int64_t colorCount(int bitsPerPixelTimesPlanes)
{
    switch (bitsPerPixelTimesPlanes) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    case 15:
        return 32768;
    case 16:
        return 65536;
    case 24:
    case 32: // more bits carry no more colours
        return 16777216;
    default:
        return bitsPerPixelTimesPlanes;
    }
}

// A 1920 by 1080 screen with 32 bits on one plane and a comma separator reads "1920 x 1080 x
// 16,777,216 colors".
QString videoText(int screenWidth, int screenHeight, int bitsPerPixel, int planes,
                  const QString& thousandSeparator)
{
    return QString::number(screenWidth) + QStringLiteral(" x ") + QString::number(screenHeight) +
           QStringLiteral(" x ") +
           formatCount(colorCount(bitsPerPixel * planes), thousandSeparator) +
           QStringLiteral(" colors");
}

QString fontSizeText(int logicalDpi)
{
    // Only these two exact resolutions have names; 144, or even 97, is reported as custom.
    if (logicalDpi == 96)
        return QStringLiteral("Small Fonts in use");
    if (logicalDpi == 120)
        return QStringLiteral("Large Fonts in use");
    return QStringLiteral("Custom font size in use");
}

QString languageText(const QString& user, const QString& system)
{
    return QStringLiteral("User: ") + user + kSubFieldSeparator + QStringLiteral("System: ") +
           system;
}

QString countryText(const QString& user, const QString& system)
{
    return languageText(user, system);
}

QString formatCount(std::int64_t count, const QString& thousandSeparator)
{
    // Built on the unsigned magnitude so that the most negative count has one too.
    const bool negative = count < 0;
    // Unsigned subtraction from zero wraps, so the lowest 64-bit count gives 9223372036854775808;
    // negating it as a signed number would overflow.
    std::uint64_t magnitude =
        negative ? std::uint64_t(0) - static_cast<std::uint64_t>(count) : std::uint64_t(count);
    const QString digits = QString::number(magnitude);
    const QString separator = thousandSeparator.left(1);
    QString out;
    const qsizetype length = digits.size();
    for (qsizetype i = 0; i < length; ++i) {
        // A separator goes in wherever the digits left are a multiple of three: in "1234567" that
        // is before index 1 (six left) and index 4 (three left), giving "1,234,567". The test on i
        // keeps "123456" from starting with one.
        if (i > 0 && (length - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return negative ? QLatin1Char('-') + out : out;
}

// Padding never shortens a label. The report's labels have at most 12 characters, so the TAB falls
// at the same column in each line and the values line up.
QString labelledLine(const QString& label, const QString& value)
{
    return label.leftJustified(13, QLatin1Char(' ')) + QLatin1Char('\t') + value;
}

// The order of the lines is the order of the report. The date and the counts are written in the
// locale's format, while the date and time format lines show the patterns themselves.
QStringList composeConfigurationReport(const ReportProbes& probes, const ProductInfo& product)
{
    const FormatSettings& format = probes.format;
    const QString& separator = format.thousandSeparator;
    QStringList lines;
    lines << formatDateWithPattern(probes.today, format.longDatePattern, probes.names);
    lines << QString() << QStringLiteral("[Product]");
    lines << labelledLine(QStringLiteral("Program:"), QString::fromStdString(product.name));
    lines << labelledLine(QStringLiteral("Version:"), QString::fromStdString(product.version));
    lines << QString() << QStringLiteral("[Environment]");

    lines << labelledLine(QStringLiteral("System:"), probes.systemName);
    lines << labelledLine(QStringLiteral("CPU:"), processorNameText(probes.processorName));
    lines << labelledLine(QStringLiteral("Video:"),
                          videoText(probes.screenWidth, probes.screenHeight, probes.bitsPerPixel,
                                    probes.planes, separator));
    lines << labelledLine(QStringLiteral("Font:"), fontSizeText(probes.logicalDpi));

    const MemoryCounts& memory = probes.memory;
    // The load is a percentage and goes out as a bare number, unlike the memory sizes below, which
    // are grouped by thousands.
    lines << labelledLine(QStringLiteral("Memory Load:"), QString::number(memory.loadPercent));
    lines << labelledLine(
        QStringLiteral("Phys Memory:"),
        totalAndAvailable(memory.totalPhysical, memory.availablePhysical, separator));
    lines << labelledLine(
        QStringLiteral("Page File:"),
        totalAndAvailable(memory.totalPageFile, memory.availablePageFile, separator));
    lines << labelledLine(
        QStringLiteral("Virt Memory:"),
        totalAndAvailable(memory.totalVirtual, memory.availableVirtual, separator));
    lines << labelledLine(QStringLiteral("Language:"),
                          languageText(probes.userLanguage, probes.systemLanguage));
    lines << labelledLine(QStringLiteral("Country:"),
                          countryText(probes.userCountry, probes.systemCountry));
    lines << labelledLine(QStringLiteral("Date Format:"),
                          QStringLiteral("Short: ") + format.shortDatePattern + kSubFieldSeparator +
                              QStringLiteral("Long: ") + format.longDatePattern);
    lines << labelledLine(QStringLiteral("Time Format:"),
                          QStringLiteral("Short: ") + format.shortTimePattern + kSubFieldSeparator +
                              QStringLiteral("Long: ") + format.longTimePattern);
    // This last empty entry makes the text end with a blank line once line ends are added.
    lines << QString();
    return lines;
}

QStringList linesOfText(const QString& text)
{
    // Splitting an empty string would give one empty line, and the written file would then hold a
    // lone CR LF instead of nothing.
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

// The last line gets its CR LF as well, so n entries give n line ends and no entries give an empty
// text.
QString textWithLineEnds(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

std::string reportBytes(const QStringList& lines)
{
    // Text files here are UTF-8, which holds every name and separator the locale gives; no
    // byte-order mark, which other programs would show as text.
    return textWithLineEnds(lines).toStdString();
}

void writeReportFile(const QString& path, const QStringList& lines)
{
    writeFileAtomically(path, reportBytes(lines));
}

ReportProbes gatherSystemProbes()
{
    ReportProbes probes;
    // Assigning through the base replaces the facts as a whole, including the day and month names
    // the constructor filled in, and leaves format untouched. The format is made afterwards
    // because it reads the localeInfo that arrives here.
    static_cast<SystemFacts&>(probes) = gatherSystemFacts();
    probes.format = formatSettingsFromLocaleInfo(probes.localeInfo);
    return probes;
}

} // namespace glyphwell
