/*
 * Tests the functions that collect the machine's figures for the configuration report. The parsers
 * take their text as an argument, so they run on samples of system files instead of the real ones.
 * The locale tests chain localeInfoFromLocale() into formatSettingsFromLocaleInfo(), which turns a
 * QLocale into report patterns. The last test calls gatherSystemProbes() on the running machine,
 * compares its memory total with sysinfo() and composes a report from the result.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/sysinfo.h>

#include "core/report/ConfigurationReport.h"
#include "core/report/SystemProbes.h"
#include "core/settings/ProductInfo.h"
#include "tests/TestText.h"

using namespace glyphwell;

struct OsReleaseCase
{
    const char* text;
    const char* expected;
};

class OsRelease : public ::testing::TestWithParam<OsReleaseCase>
{
};

TEST_P(OsRelease, NamesTheDistribution)
{
    EXPECT_EQ(osReleaseName(q(GetParam().text)).toStdString(), GetParam().expected);
}

// PRETTY_NAME wins over NAME. Without it the result is NAME and VERSION joined by a space, or NAME
// alone if there is no VERSION. Quotes of either kind are removed, and empty text gives an empty
// name.
INSTANTIATE_TEST_SUITE_P(
    Table, OsRelease,
    ::testing::Values(
        OsReleaseCase{"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n",
                      "Debian GNU/Linux 12 (bookworm)"},
        OsReleaseCase{"NAME='Fedora Linux'\nVERSION=\"40 (Workstation Edition)\"\n",
                      "Fedora Linux 40 (Workstation Edition)"},
        OsReleaseCase{"ID=alpine\nNAME=Alpine\n", "Alpine"}, OsReleaseCase{"", ""}));

TEST(SystemLine, DistributionThenKernel)
{
    EXPECT_EQ(
        systemVersionText(q("Debian GNU/Linux 12 (bookworm)"), q("Linux"), q("6.1.0-18-amd64")),
        q("Debian GNU/Linux 12 (bookworm);    Kernel: Linux 6.1.0-18-amd64"));
    // Without a distribution name the kernel takes the whole line and loses its label, so the line
    // does not start with a separator.
    EXPECT_EQ(systemVersionText({}, q("Linux"), q("6.1.0")), q("Linux 6.1.0"));
}

TEST(ProcessorLine, NamesTheProcessorFromCpuinfo)
{
    // The first model name wins, so the second processor's entry is ignored. Case matters in the
    // keys: Processor carries a name in the ARM sample, while processor holds just a number, and a
    // text with nothing better gives an empty name instead of 0.
    const QString x86 = q("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) "
                          "Core(TM) i7-8650U CPU @ 1.90GHz\nflags\t: fpu\n\nprocessor\t: 1\n"
                          "model name\t: something else\n");
    EXPECT_EQ(cpuModelName(x86), q("Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz"));
    EXPECT_EQ(cpuModelName(q("Processor\t: ARMv7 Processor rev 4 (v7l)\nBogoMIPS\t: 38.40\n")),
              q("ARMv7 Processor rev 4 (v7l)"));
    EXPECT_EQ(cpuModelName(q("processor\t: 0\nBogoMIPS\t: 50.00\nCPU implementer\t: 0x41\n")),
              QString());
    EXPECT_EQ(processorDescription(q("AMD EPYC"), q("x86_64")), q("AMD EPYC (x86_64)"));
    EXPECT_EQ(processorDescription({}, q("aarch64")), q("aarch64"));
}

TEST(MemoryProbe, CountsBytesInSixtyFourBits)
{
    const QString meminfo = q("MemTotal:       16318140 kB\n"
                              "MemFree:         1000000 kB\n"
                              "MemAvailable:    4079535 kB\n"
                              "Buffers:          200000 kB\n"
                              "Cached:          3000000 kB\n"
                              "SwapTotal:       2097148 kB\n"
                              "SwapFree:        2097000 kB\n"
                              "CommitLimit:    10256216 kB\n"
                              "Committed_AS:    8000000 kB\n"
                              "HugePages_Total:       0\n");
    // Available memory comes from MemAvailable, not from MemFree + Buffers + Cached, which would
    // be 4200000 kB. Load is the used share: (16318140 - 4079535) / 16318140 = 75 percent. Swap
    // fills the page file fields, CommitLimit the total virtual memory, and CommitLimit less
    // Committed_AS the available part, 2256216 kB. Each kB counts as 1024 bytes.
    MemoryCounts counts;
    ASSERT_TRUE(memoryCountsFromMeminfo(meminfo, counts));
    EXPECT_EQ(counts.totalPhysical, 16318140LL * 1024); // well past what 32 bits hold
    EXPECT_EQ(counts.availablePhysical, 4079535LL * 1024);
    EXPECT_EQ(counts.totalPageFile, 2097148LL * 1024);
    EXPECT_EQ(counts.availablePageFile, 2097000LL * 1024);
    EXPECT_EQ(counts.totalVirtual, 10256216LL * 1024);
    EXPECT_EQ(counts.availableVirtual, (10256216LL - 8000000LL) * 1024);
    EXPECT_EQ(counts.loadPercent, 75u);
}

TEST(MemoryProbe, OlderKernelsAndOvercommit)
{
    // No MemAvailable before Linux 3.14; more committed than the limit under overcommit.
    const QString meminfo = q("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 100 kB\n"
                              "CommitLimit: 500 kB\nCommitted_AS: 900 kB\n");
    MemoryCounts counts;
    ASSERT_TRUE(memoryCountsFromMeminfo(meminfo, counts));
    // MemFree, Buffers and Cached add up to 100 + 50 + 100 = 250 kB, so 750 of 1000 kB are in use.
    EXPECT_EQ(counts.availablePhysical, 250 * 1024);
    EXPECT_EQ(counts.loadPercent, 75u);
    EXPECT_EQ(counts.totalPageFile, 0);
    // 500 - 900 would be negative and is held at 0.
    EXPECT_EQ(counts.availableVirtual, 0);

    // The 7 is a marker: when the text has no usable entries, the function returns false and must
    // leave the caller's counts alone.
    MemoryCounts untouched;
    untouched.totalPhysical = 7;
    EXPECT_FALSE(memoryCountsFromMeminfo(q("garbage\n"), untouched));
    EXPECT_EQ(untouched.totalPhysical, 7);
}

struct LocaleCase
{
    const char* locale;
    const char* shortDate;
    const char* longDate;
    const char* shortTime;
    const char* longTime;
    char16_t separator;
    const char* language;
    const char* country;
};

class LocaleProbe : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(LocaleProbe, GivesPatternsSeparatorLanguageAndCountry)
{
    const LocaleCase& c = GetParam();
    const QLocale locale(q(c.locale));
    const FormatSettings settings = formatSettingsFromLocaleInfo(localeInfoFromLocale(locale));
    EXPECT_EQ(settings.shortDatePattern.toStdString(), c.shortDate);
    EXPECT_EQ(settings.longDatePattern.toStdString(), c.longDate);
    EXPECT_EQ(settings.shortTimePattern.toStdString(), c.shortTime);
    EXPECT_EQ(settings.longTimePattern.toStdString(), c.longTime);
    EXPECT_EQ(settings.thousandSeparator, QString(QChar(c.separator)));
    // Language and country names come out in English whatever the locale, as in German (Germany);
    // the country code has two letters.
    EXPECT_EQ(languageName(locale).toStdString(), c.language);
    EXPECT_EQ(countryCode(locale).toStdString(), c.country);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleProbe,
    ::testing::Values(LocaleCase{"en_US", "M/d/yy", "dddd, MMMM d, yyyy", "h:mm AMPM",
                                 "h:mm:ss AMPM", u',', "English (United States)", "US"},
                      LocaleCase{"de_DE", "dd.MM.yy", "dddd, d. MMMM yyyy", "hh:mm", "hh:mm:ss",
                                 u'.', "German (Germany)", "DE"},
                      // French groups with a narrow no-break space, which Windows-1252 lacks.
                      LocaleCase{"fr_FR", "dd/MM/yyyy", "dddd d MMMM yyyy", "hh:mm", "hh:mm:ss",
                                 u'\u00A0', "French (France)", "FR"},
                      LocaleCase{"ja_JP", "yyyy/MM/dd", "yyyy\u5E74M\u6708d\u65E5dddd", "h:mm",
                                 "h:mm:ss", u',', "Japanese (Japan)", "JP"}));

TEST(LocaleProbe, DateLineInTheLocaleLanguage)
{
    const QLocale german(q("de_DE"));
    const FormatSettings settings = formatSettingsFromLocaleInfo(localeInfoFromLocale(german));
    // The pattern gives only the order of the parts; the day and month names come separately from
    // localeNamesFromLocale(), so both have to be taken from the same locale.
    EXPECT_EQ(formatDateWithPattern(QDate(2026, 3, 6), settings.longDatePattern,
                                    localeNamesFromLocale(german)),
              q("Freitag, 6. M\u00E4rz 2026"));
}

TEST(LocaleProbe, SystemLocaleFileGivesLang)
{
    EXPECT_EQ(langOfLocaleFile(q("#  File generated by update-locale\nLANG=\"de_DE.UTF-8\"\n")),
              q("de_DE.UTF-8"));
    EXPECT_EQ(langOfLocaleFile(q("#  File generated by update-locale\n")), QString());
    // LANGUAGE begins with LANG and comes first here, so the key has to match up to the equals
    // sign; otherwise fr could be returned.
    EXPECT_EQ(langOfLocaleFile(q("LANGUAGE=fr\nLANG=en_GB.UTF-8\n")), q("en_GB.UTF-8"));
}

TEST(SystemProbes, ThisMachineGivesRealFigures)
{
    const ReportProbes probes = gatherSystemProbes();
    EXPECT_FALSE(probes.systemName.isEmpty());
    EXPECT_FALSE(probes.processorName.isEmpty());
    EXPECT_GT(probes.bitsPerPixel, 0);
    EXPECT_GT(probes.screenWidth, 0);

    struct sysinfo info = {};
    ASSERT_EQ(sysinfo(&info), 0);
    // totalram counts units of mem_unit bytes. It is widened before the multiplication because
    // unsigned long has 32 bits on some platforms, where the product could wrap.
    const std::int64_t total = std::int64_t(info.totalram) * info.mem_unit;
    // /proc/meminfo and sysinfo() count the same RAM (to the kB).
    EXPECT_NEAR(double(probes.memory.totalPhysical), double(total), 1024.0);
    EXPECT_GT(probes.memory.availablePhysical, 0);
    EXPECT_LE(probes.memory.availablePhysical, probes.memory.totalPhysical);
    EXPECT_LE(probes.memory.loadPercent, 100u);

    const QStringList report = composeConfigurationReport(probes, productInfo());
    // Index 7 comes after the date, an empty line, [Product] with its two entries, another empty
    // line and [Environment]. A new line above it would shift this index.
    EXPECT_TRUE(report[7].startsWith(q("System:      \t")));
    EXPECT_FALSE(report.contains(q("[PrinterPorts]")));
    EXPECT_TRUE(report[report.size() - 2].startsWith(q("Time Format: \tShort: ")));
    EXPECT_EQ(report.last(), QString());
}
