/*
 * Runs the report subcommand and compares its bytes with a report composed in the test process
 * through the same library functions. Both sides read the same machine, so no machine-specific
 * text is written down here; figures that move between the two readings are cut away first. The
 * runs go through runReport, which demands exit status 0, except for the refusal test at the end,
 * which starts the process itself.
 */
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/report/ConfigurationReport.h"
#include "core/report/SystemProbes.h"
#include "core/settings/ProductInfo.h"

using namespace glyphwell;

namespace {

// The lines of a report, with the figures that change from one moment to the next blanked.
QStringList steadyLines(const QByteArray& bytes)
{
    // Latin-1 turns each byte into one character, so no byte is lost and two reports compare equal
    // only if their bytes do.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        // Thirteen characters are kept: the twelve of "Memory Load:" and the one after it. The
        // label is still compared, while the figure, which may change between the two reports, is
        // not.
        if (line.startsWith(QStringLiteral("Memory Load:")) ||
            line.contains(QStringLiteral("Available: ")))
            line = line.left(13);
    }
    return lines;
}

// With an empty lang the process inherits the environment of the test; otherwise it runs under
// that locale.
QByteArray runReport(const QStringList& arguments, const QString& lang = {})
{
    QProcess cli;
    if (!lang.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys()) {
            // LC_ALL and the other LC_ variables take precedence over LANG, and LANGUAGE can
            // override it for messages, so they have to go or lang might have no effect. keys()
            // returned a list of its own, so removing entries during the loop is harmless.
            if (name.startsWith(QStringLiteral("LC_")) || name == QStringLiteral("LANGUAGE"))
                environment.remove(name);
        }
        environment.insert(QStringLiteral("LANG"), lang);
        cli.setProcessEnvironment(environment);
    }
    cli.start(QStringLiteral(GLYPHWELL_CLI), QStringList{QStringLiteral("report")} + arguments);
    EXPECT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    // A refused command fails here, so this helper serves successful runs only.
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return cli.readAllStandardOutput();
}

} // namespace

TEST(ReportCommand, WritesTheDialogsReportWithCRLF)
{
    const QByteArray output = runReport({});
    const QByteArray expected = QByteArray::fromStdString(
        reportBytes(composeConfigurationReport(gatherSystemProbes(), productInfo())));
    EXPECT_TRUE(output.endsWith("\r\n\r\n"));
    // Equal counts mean that no line feed stands without a carriage return before it.
    EXPECT_EQ(output.count('\n'), output.count("\r\n"));
    EXPECT_EQ(steadyLines(output), steadyLines(expected));
}

TEST(ReportCommand, WritesToTheFileNamedWithO)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    // With -o nothing may appear on standard output as well.
    EXPECT_TRUE(runReport({QStringLiteral("-o"), path}).isEmpty());
    QFile file(path);
    // Opened without the Text flag, so the CR LF pairs arrive unchanged for the checks below.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(
        bytes.contains("\r\n[Product]\r\nProgram:     \tGlyphwell\r\nVersion:     \t2.23\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n"));
}

// Names and separators of any locale arrive as they are: UTF-8, no byte-order mark, CR LF.
TEST(ReportCommand, WritesTheLocalesTextAsUtf8)
{
    for (const char* name : {"ja_JP", "fr_CH"}) {
        const QByteArray output = runReport({}, QString::fromLatin1(name) + ".UTF-8");
        EXPECT_FALSE(output.startsWith("\xEF\xBB\xBF")) << name;
        // The decoder remembers invalid sequences, so hasError has a meaning only after decode has
        // run.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(output);
        EXPECT_FALSE(utf8.hasError()) << name;
        EXPECT_EQ(output.count('\n'), output.count("\r\n")) << name;

        // Built from the name and not from the locale of the test process, so the expectation does
        // not depend on where the tests run.
        const QLocale locale{QString::fromLatin1(name)};
        const FormatSettings format = formatSettingsFromLocaleInfo(localeInfoFromLocale(locale));
        const QString date = formatDateWithPattern(QDate::currentDate(), format.longDatePattern,
                                                   localeNamesFromLocale(locale));
        EXPECT_EQ(text.section(QStringLiteral("\r\n"), 0, 0), date) << name;
        // A question mark would be the trace of a letter lost in an 8-bit conversion.
        EXPECT_FALSE(date.contains('?')) << name;
        // The colour count of the video line, grouped with the locale's separator.
        const QString separator = format.thousandSeparator;
        // 16777216 is 2 to the power 24; its digits are grouped in threes, so the separator
        // appears twice.
        EXPECT_TRUE(text.contains(QStringLiteral("16") + separator + QStringLiteral("777") +
                                  separator + QStringLiteral("216 colors")))
            << name << ": " << text.toStdString();
    }
    // Japanese writes its date with letters no 8-bit code page holds.
    EXPECT_TRUE(
        QString::fromUtf8(runReport({}, QStringLiteral("ja_JP.UTF-8"))).contains(u'\u5E74'));
}

// An unknown option must end in status 2 and not in a report that silently ignores it.
TEST(ReportCommand, RejectsUnknownArguments)
{
    QProcess cli;
    cli.start(QStringLiteral(GLYPHWELL_CLI), {QStringLiteral("report"), QStringLiteral("--all")});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 2);
}
