/*
 * Runs the command-line tool's report command as a child process and checks its bytes, its exit
 * code and the file it writes. The expected report is composed inside the test from the same
 * probes, and both sides pass through one filter that removes changing memory figures before they
 * are compared.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/ProductInfo.h"
#include "info/ConfigurationReport.h"
#include "platform/SystemProbes.h"

using namespace glyphwell;

namespace {

// The lines of a report, with the figures that change from one moment to the next blanked.
QStringList steadyLines(const QByteArray& bytes)
{
    // Splitting at CR LF alone leaves a stray LF inside its line, where the comparison would show
    // it.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        // Thirteen characters keep the label, as "Memory Load:" has twelve, and drop the figure
        // after it.
        if (line.startsWith(QStringLiteral("Memory Load:")) ||
            line.contains(QStringLiteral("Available: ")))
            line = line.left(13);
    }
    return lines;
}

QByteArray runReport(const QStringList& arguments)
{
    // These checks do not stop the helper, so a failed run still returns its output and the
    // calling test goes on to its own comparisons.
    QProcess cli;
    cli.start(QStringLiteral(GLYPHWELL_CLI), QStringList{QStringLiteral("report")} + arguments);
    EXPECT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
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
    // Equal counts mean that no LF stands without a CR before it.
    EXPECT_EQ(output.count('\n'), output.count("\r\n"));
    EXPECT_EQ(steadyLines(output), steadyLines(expected));
}

TEST(ReportCommand, WritesToTheFileNamedWithO)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    // With a file named, nothing may go to standard output.
    EXPECT_TRUE(runReport({QStringLiteral("-o"), path}).isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(
        bytes.contains("\r\n[Product]\r\nProgram:     \tGlyphwell\r\nVersion:     \t2.23\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n"));
}

TEST(ReportCommand, RejectsUnknownArguments)
{
    QProcess cli;
    cli.start(QStringLiteral(GLYPHWELL_CLI), {QStringLiteral("report"), QStringLiteral("--all")});
    // An assertion, because the exit code means nothing until the process has ended.
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 2);
}
