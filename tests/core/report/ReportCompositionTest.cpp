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

// A Windows XP machine with round figures.
ReportProbes xpMachine()
{
    ReportProbes probes;
    probes.today = QDate(2026, 12, 18);
    probes.format = FormatSettings{};
    probes.format.longDatePattern = q("dddd, MMMM dd, yyyy");
    probes.format.shortDatePattern = q("M/d/yyyy");
    probes.windowsVersion = OsVersionInfo{5, 1, 2600, 2, q("Service Pack 2")};
    probes.windowsProcessor = ProcessorInfo{586, 0};
    probes.bitsPerPixel = 32;
    probes.planes = 1;
    probes.screenWidth = 1280;
    probes.screenHeight = 1024;
    probes.logicalDpi = 96;
    probes.memory = {43, 1073205248, 612360192, 2522038272, 2000000000, 2147352576, 2084429824};
    probes.userLanguage = q("English (United States)");
    probes.systemLanguage = q("German (Germany)");
    probes.userCountry = q("USA");
    probes.systemCountry = q("DEU");
    return probes;
}

// The same figures on Windows 98, with its INI files.
ReportProbes win98Machine(const QString& systemIni, const QString& winIni)
{
    ReportProbes probes = xpMachine();
    probes.windowsVersion = OsVersionInfo{4, 10, 0x040A08AE, 1, q(" A ")};
    probes.systemIni = systemIni;
    probes.winIni = winIni;
    return probes;
}

const char* const kSystemIni = "[boot]\r\n"
                               "shell=Explorer.exe\r\n"
                               "[boot.description]\r\n"
                               "keyboard.typ=Standard 101/102-Key or Microsoft Natural Keyboard\r\n"
                               "mouse.drv=Standard mouse\r\n"
                               "display.drv=Standard PCI Graphics Adapter (VGA)\r\n";

const char* const kWinIni = "[windows]\r\n"
                            "device=HP LaserJet 4,HPPCL5MS,LPT1:\r\n"
                            "[PrinterPorts]\r\n"
                            "HP LaserJet 4=HPPCL5MS,LPT1:,15,45\r\n"
                            "Generic / Text Only=TTY,FILE:,15,45\r\n"
                            "[Devices]\r\n"
                            "HP LaserJet 4=HPPCL5MS,LPT1:\r\n"
                            "Generic / Text Only=TTY,FILE:\r\n";

} // namespace

TEST(ConfigurationReport, NTMachineHasNoDriverLinesAndEndsWithOneEmptyLine)
{
    const QStringList expected = list({
        "Friday, December 18, 2026",
        "",
        "[Product]",
        "Program:     \tGlyphwell",
        "Version:     \t2.23",
        "",
        "[Environment]",
        "Windows:     \tWindows XP  (version 5.1 build:2600 Service Pack 2)",
        "CPU:         \tProcessor:  Intel Pentium",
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
    ReportProbes probes = xpMachine();
    // An NT machine has no use for these, even when they are there.
    probes.systemIni = q(kSystemIni);
    probes.winIni = q(kWinIni);
    EXPECT_EQ(composeConfigurationReport(probes, kProduct), expected);
}

TEST(ConfigurationReport, Windows95FamilyAddsDriverLinesAndPrinterSections)
{
    const QStringList expected = list({
        "Friday, December 18, 2026",
        "",
        "[Product]",
        "Program:     \tGlyphwell",
        "Version:     \t2.23",
        "",
        "[Environment]",
        "Windows:     \tWindows 98  (version 4.10 build:2222  A )",
        "CPU:         \tProcessor:  Intel Pentium",
        "Video:       \t1280 x 1024 x 16,777,216 colors",
        "Video Driver:\tStandard PCI Graphics Adapter (VGA)",
        "Keyboard:    \tStandard 101/102-Key or Microsoft Natural Keyboard",
        "Mouse:       \tStandard mouse",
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
        "[PrinterPorts]",
        "HP LaserJet 4=HPPCL5MS,LPT1:,15,45",
        "Generic / Text Only=TTY,FILE:,15,45",
        "",
        "[Devices]",
        "HP LaserJet 4=HPPCL5MS,LPT1:",
        "Generic / Text Only=TTY,FILE:",
        "",
        "[Ports]",
        "",
        "",
    });
    EXPECT_EQ(composeConfigurationReport(win98Machine(q(kSystemIni), q(kWinIni)), kProduct),
              expected);
}

struct TailCase
{
    const char* name;
    const char* winIni;
    std::vector<const char*> tail; // the report's last lines
};

class PrinterSectionTail : public ::testing::TestWithParam<TailCase>
{
};

TEST_P(PrinterSectionTail, MissingOrEmptySectionsKeepTheirHeaders)
{
    const QStringList report =
        composeConfigurationReport(win98Machine(q(kSystemIni), q(GetParam().winIni)), kProduct);
    QStringList tail;
    for (const char* line : GetParam().tail)
        tail << q(line);
    ASSERT_GE(report.size(), tail.size());
    EXPECT_EQ(report.mid(report.size() - tail.size()), tail);
}

INSTANTIATE_TEST_SUITE_P(
    WinIni, PrinterSectionTail,
    ::testing::Values(TailCase{"NoWinIniAtAll",
                               "",
                               {"Time Format: \tShort: h:mm AMPM;    Long: h:mm:ss AMPM", "",
                                "[PrinterPorts]", "", "[Devices]", "", "[Ports]", "", ""}},
                      TailCase{"EmptyPortsSection",
                               "[Ports]\r\n[Devices]\r\nPDF=winspool,FILE:\r\n",
                               {"", "[Devices]", "PDF=winspool,FILE:", "", "[Ports]", "", ""}},
                      TailCase{"PortsWithValuesInAnyCase",
                               "[ports]\r\nLPT1:=\r\nCOM1:=9600,n,8,1\r\n",
                               {"[Ports]", "LPT1:=", "COM1:=9600,n,8,1", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigurationReport, DriverLinesFollowSystemIni)
{
    const QString noMouse = q("[boot.description]\ndisplay.drv=VGA\nkeyboard.typ=PC/AT\n");
    QStringList report = composeConfigurationReport(win98Machine(noMouse, {}), kProduct);
    EXPECT_TRUE(report.contains(q("Video Driver:\tVGA")));
    EXPECT_TRUE(report.contains(q("Keyboard:    \tPC/AT")));
    EXPECT_TRUE(report.contains(q("Mouse:       \t"))); // a missing key leaves the value empty

    ReportProbes unreadable = win98Machine({}, {});
    unreadable.systemIni.reset();
    report = composeConfigurationReport(unreadable, kProduct);
    const qsizetype video = report.indexOf(q("Video:       \t1280 x 1024 x 16,777,216 colors"));
    ASSERT_GE(video, 0);
    EXPECT_EQ(report[video + 1], q("Font:        \tSmall Fonts in use"));
    EXPECT_TRUE(report.contains(q("[PrinterPorts]"))); // Win.Ini is read all the same
}

TEST(ConfigurationReport, ThisPlatformTakesTheNTPathUnderTheSystemLabel)
{
    ReportProbes probes = xpMachine();
    probes.windowsVersion.reset();
    probes.windowsProcessor.reset();
    probes.systemName = q("Debian GNU/Linux 12 (bookworm);    Kernel: Linux 6.1.0");
    probes.processorName = q("AMD EPYC 7B13 (x86_64)");
    probes.systemIni = q(kSystemIni);
    probes.winIni = q(kWinIni);
    const QStringList report = composeConfigurationReport(probes, kProduct);
    EXPECT_TRUE(reportTakesNTPath(probes));
    EXPECT_EQ(report[7],
              q("System:      \tDebian GNU/Linux 12 (bookworm);    Kernel: Linux 6.1.0"));
    EXPECT_EQ(report[8], q("CPU:         \tProcessor:  AMD EPYC 7B13 (x86_64)"));
    EXPECT_EQ(report[9], q("Video:       \t1280 x 1024 x 16,777,216 colors"));
    EXPECT_EQ(report[10], q("Font:        \tSmall Fonts in use"));
    EXPECT_EQ(report.size(), 20);
    EXPECT_EQ(report.last(), QString());
}

TEST(ConfigurationReport, EveryLabelIsThirteenCharactersAndATab)
{
    for (const QStringList& report :
         {composeConfigurationReport(xpMachine(), kProduct),
          composeConfigurationReport(win98Machine(q(kSystemIni), q(kWinIni)), kProduct)}) {
        int labelled = 0;
        for (const QString& line : report) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            if (tab < 0)
                continue;
            ++labelled;
            EXPECT_EQ(tab, 13) << line.toStdString();
            EXPECT_TRUE(line.left(13).endsWith(QLatin1Char(' ')) ||
                        line.startsWith(q("Video Driver:")))
                << line.toStdString();
        }
        EXPECT_GE(labelled, 14);
    }
}

TEST(ConfigurationReport, PlatformThreeIsNeitherFamilyButReadsTheIniFiles)
{
    ReportProbes probes = win98Machine(q(kSystemIni), {});
    probes.windowsVersion = OsVersionInfo{1, 0, 7, 3, {}};
    const QStringList report = composeConfigurationReport(probes, kProduct);
    EXPECT_EQ(report[7], q("Windows:     \t (version 1.0 build:7 )"));
    EXPECT_TRUE(report.contains(q("Mouse:       \tStandard mouse")));
    EXPECT_TRUE(report.contains(q("[Ports]")));
}

struct VersionCase
{
    std::uint32_t platform;
    std::uint32_t major;
    std::uint32_t minor;
    std::uint32_t build;
    const char* servicePack;
    const char* expected;
    bool nt;
};

class WindowsVersionRule : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(WindowsVersionRule, NamesTheVersionAndTellsNT)
{
    const VersionCase& c = GetParam();
    const OsVersionInfo version{c.major, c.minor, c.build, c.platform, q(c.servicePack)};
    EXPECT_EQ(windowsVersionText(version).toStdString(), c.expected);
    EXPECT_EQ(isNTPlatform(version), c.nt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowsVersionRule,
    ::testing::Values(
        VersionCase{0, 3, 10, 0, "", "Windows 3.1x running Win32s (version 3.10 build:0 )", false},
        // The Windows 95 family repeats the version in the build number's high word.
        VersionCase{1, 4, 0, 0x040003B6, "", "Windows 95  (version 4.0 build:950 )", false},
        VersionCase{1, 4, 9, 0x04090001, "", "Windows 95  (version 4.9 build:1 )", false},
        VersionCase{1, 4, 10, 0x040A08AE, " A ", "Windows 98  (version 4.10 build:2222  A )",
                    false},
        VersionCase{1, 4, 89, 0, "", "Windows 98  (version 4.89 build:0 )", false},
        VersionCase{1, 4, 90, 0x045A0BB8, "", "Windows ME  (version 4.90 build:3000 )", false},
        VersionCase{2, 3, 51, 1057, "", "Windows NT  (version 3.51 build:1057 )", true},
        VersionCase{2, 4, 0, 1381, "Service Pack 6",
                    "Windows NT  (version 4.0 build:1381 Service Pack 6)", true},
        VersionCase{2, 5, 0, 2195, "Service Pack 4",
                    "Windows NT 5 (Windows 2000)  (version 5.0 build:2195 Service Pack 4)", true},
        VersionCase{2, 5, 1, 2600, "Service Pack 3",
                    "Windows XP  (version 5.1 build:2600 Service Pack 3)", true},
        VersionCase{2, 5, 2, 3790, "", "Windows NT - version unknown  (version 5.2 build:3790 )",
                    true},
        VersionCase{2, 6, 0, 6000, "", "Windows NT - version unknown  (version 6.0 build:6000 )",
                    true},
        VersionCase{3, 1, 0, 7, "", " (version 1.0 build:7 )", false},
        VersionCase{9, 1, 0, 0x00010002, "", " (version 1.0 build:2 )", false}));

struct ProcessorCase
{
    std::uint32_t type;
    std::uint16_t architecture;
    const char* expected;
};

class ProcessorRule : public ::testing::TestWithParam<ProcessorCase>
{
};

TEST_P(ProcessorRule, NamesFamilyAndType)
{
    EXPECT_EQ(processorText({GetParam().type, GetParam().architecture}).toStdString(),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ProcessorRule,
                         ::testing::Values(ProcessorCase{386, 0, "Processor:  Intel 386"},
                                           ProcessorCase{486, 0, "Processor:  Intel 486"},
                                           ProcessorCase{586, 0, "Processor:  Intel Pentium"},
                                           ProcessorCase{4000, 1, "Processor:  MIPS MIPS"},
                                           ProcessorCase{21064, 2, "Processor:  Alpha Alpha"},
                                           ProcessorCase{601, 3, "Processor:  PowerPC "},
                                           ProcessorCase{8664, 9, "Processor:   "}));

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

TEST(VideoRule, ScreenSizeIsWrittenWithoutSeparators)
{
    EXPECT_EQ(videoText(2560, 1440, 16, 1, q(".")), q("2560 x 1440 x 65.536 colors"));
}

TEST(FontSizeRule, NamesTheDesktopSetting)
{
    EXPECT_EQ(fontSizeText(96), q("Small Fonts in use"));
    EXPECT_EQ(fontSizeText(120), q("Large Fonts in use"));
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
    names.longDayNames[4] = q("Freitag");
    names.longMonthNames[11] = q("Dezember");
    const ReportProbes probes = [&] {
        ReportProbes p = xpMachine();
        p.names = names;
        p.format.longDatePattern = q("dddd, d. MMMM yyyy");
        return p;
    }();
    EXPECT_EQ(composeConfigurationReport(probes, kProduct).front(),
              q("Freitag, 18. Dezember 2026"));
}

TEST(ReportText, LinesLeaveWithCRLFAndAsUtf8WithoutMark)
{
    EXPECT_TRUE(linesOfText({}).isEmpty());
    EXPECT_EQ(textWithLineEnds(linesOfText({})), QString());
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
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    writeReportFile(path, list({"[Product]", "Program:     \tGlyphwell", ""}));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("[Product]\r\nProgram:     \tGlyphwell\r\n\r\n"));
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
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + path.toStdString());
    }
    EXPECT_THROW(writeReportFile(dir.path(), list({"x"})), UserError); // a folder's name
}
