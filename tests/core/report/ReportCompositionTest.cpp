/*
 * Pins down the text of the configuration report, from single fields to the bytes on disk. Tables
 * of inputs run through one formatting function each, while the whole-report tests pass the fixed
 * figures of roundMachine() to composeConfigurationReport(), so the expected lines do not depend
 * on the computer running them. The last tests follow a list of lines through reportBytes() and
 * writeReportFile(), including the failure by UserError.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

#include "core/report/ConfigurationReport.h"
#include "core/system/UserError.h"
#include "tests/TestText.h"

using namespace glyphwell;

namespace {

const ProductInfo kProduct{"Glyphwell", "2.23"};

QStringList list(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* line : lines)
        out << q(line);
    return out;
}

// A machine with round figures.
ReportProbes roundMachine()
{
    ReportProbes probes;
    probes.today = QDate(2026, 12, 18);
    // The time patterns and the thousand separator keep their FormatSettings defaults; the
    // expected report relies on them for h:mm AMPM and the commas.
    probes.format = FormatSettings{};
    probes.format.longDatePattern = q("dddd, MMMM dd, yyyy");
    probes.format.shortDatePattern = q("M/d/yyyy");
    probes.systemName = q("Debian GNU/Linux 12 (bookworm);    Kernel: Linux 6.1.0");
    probes.processorName = q("AMD EPYC 7B13 (x86_64)");
    probes.bitsPerPixel = 32;
    probes.planes = 1;
    probes.screenWidth = 1280;
    probes.screenHeight = 1024;
    probes.logicalDpi = 96;
    // Filled by position: load percent, then total and available bytes for physical memory, page
    // file and virtual memory. A swapped pair would still compile and show only in the expected
    // report.
    probes.memory = {43, 1073205248, 612360192, 2522038272, 2000000000, 2147352576, 2084429824};
    probes.userLanguage = q("English (United States)");
    probes.systemLanguage = q("German (Germany)");
    probes.userCountry = q("USA");
    probes.systemCountry = q("DEU");
    return probes;
}

} // namespace

TEST(ConfigurationReport, ListsThisPlatformUnderTheSystemLabelAndEndsWithOneEmptyLine)
{
    const QStringList expected = list({
        "Friday, December 18, 2026",
        "",
        "[Product]",
        "Program:     \tGlyphwell",
        "Version:     \t2.23",
        "",
        "[Environment]",
        "System:      \tDebian GNU/Linux 12 (bookworm);    Kernel: Linux 6.1.0",
        "CPU:         \tProcessor:  AMD EPYC 7B13 (x86_64)",
        "Video:       \t1280 x 1024 x 16,777,216 colors",
        "Font:        \tSmall Fonts in use",
        "Memory Load: \t43",
        "Phys Memory: \tTotal: 1,073,205,248;    Available: 612,360,192",
        "Page File:   \tTotal: 2,522,038,272;    Available: 2,000,000,000",
        "Virt Memory: \tTotal: 2,147,352,576;    Available: 2,084,429,824",
        "Language:    \tUser: English (United States);    System: German (Germany)",
        "Country:     \tUser: USA;    System: DEU",
        "Date Format: \tShort: M/d/yyyy;    Long: dddd, MMMM dd, yyyy",
        "Time Format: \tShort: h:mm AMPM;    Long: h:mm:ss AMPM",
        "",
    });
    EXPECT_EQ(composeConfigurationReport(roundMachine(), kProduct), expected);
}

TEST(ConfigurationReport, EveryLabelIsThirteenCharactersAndATab)
{
    int labelled = 0;
    for (const QString& line : composeConfigurationReport(roundMachine(), kProduct)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // The date, the section headings and the empty lines have no tab, so indexOf() gives -1
        // and they are passed over.
        if (tab < 0)
            continue;
        ++labelled;
        EXPECT_EQ(tab, 13) << line.toStdString();
        EXPECT_TRUE(line.left(13).endsWith(QLatin1Char(' '))) << line.toStdString();
    }
    // Two lines under [Product] and twelve under [Environment] make 14. Without this count the
    // test would pass even if no line had a tab.
    EXPECT_GE(labelled, 14);
}

struct VideoCase
{
    int bits;
    int planes;
    const char* expected;
};

class VideoRule : public ::testing::TestWithParam<VideoCase>
{
};

TEST_P(VideoRule, CountsColoursFromBitsTimesPlanes)
{
    EXPECT_EQ(videoText(1024, 768, GetParam().bits, GetParam().planes, q(",")).toStdString(),
              GetParam().expected);
}

// The depth is bits times planes, so 1 bit on 4 planes gives 2^4 = 16, the same as 4 bits on 1
// plane. A depth of 32 counts as 24, hence 2^24 = 16,777,216. Two rows leave the power rule: a
// depth of 2 gives 2 colors, and 0 gives 0 rather than 2^0 = 1.
INSTANTIATE_TEST_SUITE_P(Table, VideoRule,
                         ::testing::Values(VideoCase{1, 1, "1024 x 768 x 2 colors"},
                                           VideoCase{2, 1, "1024 x 768 x 2 colors"},
                                           VideoCase{1, 4, "1024 x 768 x 16 colors"},
                                           VideoCase{4, 1, "1024 x 768 x 16 colors"},
                                           VideoCase{8, 1, "1024 x 768 x 256 colors"},
                                           VideoCase{15, 1, "1024 x 768 x 32,768 colors"},
                                           VideoCase{16, 1, "1024 x 768 x 65,536 colors"},
                                           VideoCase{24, 1, "1024 x 768 x 16,777,216 colors"},
                                           VideoCase{32, 1, "1024 x 768 x 16,777,216 colors"},
                                           VideoCase{0, 0, "1024 x 768 x 0 colors"}));

// Only the color count is grouped: 2^16 becomes 65.536, while 2560 and 1440 stay plain. GoogleTest
// files the table under Table/VideoRule, so this plain TEST can share the name without mixing two
// fixture classes in one suite.
TEST(VideoRule, ScreenSizeIsWrittenWithoutSeparators)
{
    EXPECT_EQ(videoText(2560, 1440, 16, 1, q(".")), q("2560 x 1440 x 65.536 colors"));
}

TEST(FontSizeRule, NamesTheDesktopSetting)
{
    EXPECT_EQ(fontSizeText(96), q("Small Fonts in use"));
    EXPECT_EQ(fontSizeText(120), q("Large Fonts in use"));
    // Only exactly 96 and 120 have names of their own; the neighbours 95, 97 and 119 catch a rule
    // written as a range.
    for (int dpi : {72, 95, 97, 119, 144, 192})
        EXPECT_EQ(fontSizeText(dpi), q("Custom font size in use")) << dpi;
}

struct CountCase
{
    std::int64_t count;
    const char* separator;
    const char* expected;
};

class FormatCountRule : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(FormatCountRule, GroupsDigitsByThree)
{
    EXPECT_EQ(formatCount(GetParam().count, q(GetParam().separator)).toStdString(),
              GetParam().expected);
}

// Digits group from the right and the sign does not count as one: -1234 gives -1,234. An empty
// separator leaves the digits unbroken. The smallest 64-bit value has no positive counterpart, so
// code that simply negates the count before formatting would overflow on it.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatCountRule,
    ::testing::Values(CountCase{0, ",", "0"}, CountCase{999, ",", "999"},
                      CountCase{1000, ",", "1,000"}, CountCase{65536, ",", "65,536"},
                      CountCase{1234567, ",", "1,234,567"}, CountCase{-1, ",", "-1"},
                      CountCase{-1234, ",", "-1,234"}, CountCase{1234567, ".", "1.234.567"},
                      CountCase{1234567, "", "1234567"},
                      // More than 2 GiB: a 32-bit count would have shown -1 here.
                      CountCase{3221225472LL, ",", "3,221,225,472"},
                      CountCase{68719476736LL, ",", "68,719,476,736"},
                      CountCase{std::numeric_limits<std::int64_t>::min(), ",",
                                "-9,223,372,036,854,775,808"}));

TEST(LanguageAndCountry, UserThenSystemWithTheSubFieldSeparator)
{
    EXPECT_EQ(languageText(q("English (United States)"), q("French (France)")),
              q("User: English (United States);    System: French (France)"));
    EXPECT_EQ(countryText(q("US"), q("")), q("User: US;    System: "));
}

struct SettingsCase
{
    // Becomes the suffix of the test's name through the lambda at the end of the table, so it must
    // be unique and hold only letters, digits or underscores.
    const char* name;
    LocaleInfo info;
    FormatSettings expected;
};

class FormatSettingsRule : public ::testing::TestWithParam<SettingsCase>
{
};

TEST_P(FormatSettingsRule, UsesTheLocaleOrTheFallbacks)
{
    const FormatSettings settings = formatSettingsFromLocaleInfo(GetParam().info);
    const FormatSettings& expected = GetParam().expected;
    EXPECT_EQ(settings.shortDatePattern, expected.shortDatePattern);
    EXPECT_EQ(settings.longDatePattern, expected.longDatePattern);
    EXPECT_EQ(settings.shortTimePattern, expected.shortTimePattern);
    EXPECT_EQ(settings.longTimePattern, expected.longTimePattern);
    EXPECT_EQ(settings.thousandSeparator, expected.thousandSeparator);
}

// The info columns are short date, long date, leading zero for hours, 24-hour clock and thousand
// separator. Flags 1 and 1 give hh:mm, 1 and 0 give hh:mm AMPM, 0 and 1 give h:mm. A missing value
// takes the fallback, but an empty separator is a real choice and stays empty; of a longer one
// only the first character is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatSettingsRule,
    ::testing::Values(
        SettingsCase{
            "Unreadable", {}, {"m/d/yy", "mmmm d, yyyy", "h:mm AMPM", "h:mm:ss AMPM", ","}},
        SettingsCase{"UnitedStates",
                     {q("M/d/yyyy"), q("dddd, MMMM dd, yyyy"), q("0"), q("0"), q(",")},
                     {"M/d/yyyy", "dddd, MMMM dd, yyyy", "h:mm AMPM", "h:mm:ss AMPM", ","}},
        SettingsCase{"Germany",
                     {q("dd.MM.yyyy"), q("dddd, d. MMMM yyyy"), q("1"), q("1"), q(".")},
                     {"dd.MM.yyyy", "dddd, d. MMMM yyyy", "hh:mm", "hh:mm:ss", "."}},
        SettingsCase{"LeadingZeroTwelveHour",
                     {std::nullopt, std::nullopt, q("1"), q("0"), q(" .")},
                     {"m/d/yy", "mmmm d, yyyy", "hh:mm AMPM", "hh:mm:ss AMPM", " "}},
        SettingsCase{"NoSeparator",
                     {q("d/M/yy"), q("d MMMM yyyy"), q("0"), q("1"), q("")},
                     {"d/M/yy", "d MMMM yyyy", "h:mm", "h:mm:ss", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DateCase
{
    int year;
    int month;
    int day;
    const char* pattern;
    const char* expected;
};

class DateLine : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(DateLine, FollowsTheLongDatePattern)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(
        formatDateWithPattern(QDate(c.year, c.month, c.day), q(c.pattern), englishLocaleNames())
            .toStdString(),
        c.expected);
}

// d and dd give the day as 5 or 05, ddd and dddd its name. m and M both mean the month: number,
// two digits, short name or full name by the count of letters. yy keeps the last two digits, so
// 2000 gives 00. Quoted text is copied as it is, which keeps the d of 'de' from turning into 5,
// and a doubled single quote gives one apostrophe.
INSTANTIATE_TEST_SUITE_P(
    Table, DateLine,
    ::testing::Values(DateCase{2026, 12, 18, "mmmm d, yyyy", "December 18, 2026"},
                      DateCase{2026, 12, 18, "dddd, MMMM dd, yyyy", "Friday, December 18, 2026"},
                      DateCase{2007, 3, 5, "dddd, MMMM dd, yyyy", "Monday, March 05, 2007"},
                      DateCase{2007, 3, 5, "m/d/yy", "3/5/07"},
                      DateCase{2007, 3, 5, "dd.MM.yyyy", "05.03.2007"},
                      DateCase{2007, 3, 4, "ddd d MMM", "Sun 4 Mar"},
                      DateCase{2007, 3, 5, "d 'de' MMMM 'de' yyyy", "5 de March de 2007"},
                      DateCase{2007, 3, 5, "d. MMMM yyyy \"(KW)\"", "5. March 2007 (KW)"},
                      DateCase{2007, 3, 5, "dd''MM", "05'03"},
                      DateCase{2000, 1, 1, "yy-yyyy", "00-2000"}));

TEST(DateLine, UsesTheLocaleNames)
{
    LocaleNames names = englishLocaleNames();
    // Both name lists are indexed from zero with Monday first: 4 is Friday and 11 is December,
    // matching the date in roundMachine().
    names.longDayNames[4] = q("Freitag");
    names.longMonthNames[11] = q("Dezember");
    const ReportProbes probes = [&] {
        ReportProbes p = roundMachine();
        p.names = names;
        p.format.longDatePattern = q("dddd, d. MMMM yyyy");
        return p;
    }();
    EXPECT_EQ(composeConfigurationReport(probes, kProduct).front(),
              q("Freitag, 18. Dezember 2026"));
}

// The expected bytes are split into short literals because a hex escape takes in every hex digit
// after it: \xB4 followed directly by 12 would be read as one escape.
TEST(ReportText, LinesLeaveWithCRLFAndAsUtf8WithoutMark)
{
    EXPECT_TRUE(linesOfText({}).isEmpty());
    EXPECT_EQ(textWithLineEnds(linesOfText({})), QString());
    // Splitting keeps the empty piece after the last line feed, so two line feeds give three
    // lines. reportBytes() then ends each line with CR LF, the empty one too, hence the doubled
    // ending.
    const QStringList lines = linesOfText(q("Datum: 5. März\n\tx\n"));
    EXPECT_EQ(lines, list({"Datum: 5. März", "\tx", ""}));
    EXPECT_EQ(reportBytes(lines), std::string("Datum: 5. M\xC3\xA4rz\r\n\tx\r\n\r\n"));
    // Text beyond any 8-bit code page: a Japanese date line, a narrow no-break space.
    EXPECT_EQ(reportBytes(list({"2026\u5E7412\u670818\u65E5", "1\u202F024"})),
              std::string("2026\xE5\xB9\xB4"
                          "12\xE6\x9C\x88"
                          "18\xE6\x97\xA5\r\n"
                          "1\xE2\x80\xAF"
                          "024\r\n"));
}

TEST(ReportFile, ReplacesAnExistingFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(q("ConfigInfo.txt"));
    {
        // The old content is longer than the new report, so leftover bytes would show if the file
        // were overwritten without being cut. Leaving the block closes and flushes it before
        // writeReportFile() runs.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    writeReportFile(path, list({"[Product]", "Program:     \tGlyphwell", ""}));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("[Product]\r\nProgram:     \tGlyphwell\r\n\r\n"));
    // Nothing but the report may remain in the folder, so a helper file used while writing has to
    // be gone by now.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{q("ConfigInfo.txt")});
}

TEST(ReportFile, UncreatableFileIsAnErrorNamingIt)
{
    QTemporaryDir dir;
    const QString plainFile = dir.filePath(q("not-a-folder"));
    {
        QFile file(plainFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Even root cannot create a file below a regular file.
    const QString path = plainFile + q("/ConfigInfo.txt");
    try {
        writeReportFile(path, list({"x"}));
        // FAIL() returns from the test, so the folder check after the catch runs only if the
        // expected error came.
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + path.toStdString());
    }
    EXPECT_THROW(writeReportFile(dir.path(), list({"x"})), UserError); // a folder's name
}
