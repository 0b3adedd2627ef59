#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cups/cups.h>
#include <thread>

#include "core/fonts/FontMetrics.h"
#include "core/print/PrintDocument.h"
#include "core/print/PrintQueue.h"
#include "core/print/PrinterSession.h"
#include "core/print/PrintingModule.h"
#include "core/system/UserError.h"
#include "core/text/SymbolChart.h"
#include "tests/TestFiles.h"

using namespace glyphwell;

namespace {

const QString kBuiltModule = QStringLiteral(GLYPHWELL_BUILT_PRINTING_MODULE);

// The message of the error that opening a session from the candidates raises; empty when a
// session was opened.
QString openingError(const QStringList& candidates)
{
    try {
        openPrinterSessionFrom(candidates);
    } catch (const UserError& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class PrintingModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What may lie where the module is looked for, and what the user reads for each.
    void aModuleThatCannotServeIsReported_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected"); // a pattern; DIR is the candidate's folder
        QTest::newRow("nothing") << "nothing"
                                 << "the printing module glyphwell-printing\\.so was not found "
                                    "\\(looked in DIR, DIR/installed\\)";
        QTest::newRow("a folder") << "folder"
                                  << "the printing module glyphwell-printing\\.so was not found "
                                     "\\(looked in DIR, DIR/installed\\)";
        QTest::newRow("text") << "text"
                              << "DIR/glyphwell-printing\\.so: .*";
        const char* damaged =
            "DIR/glyphwell-printing\\.so is damaged: it ends before its own contents";
        QTest::newRow("cut short") << "truncated" << damaged;
        QTest::newRow("its headers only") << "headers" << damaged;
        QTest::newRow("another library")
            << QStringLiteral(GLYPHWELL_MODULE_WITHOUT_ENTRY)
            << "DIR/glyphwell-printing\\.so is not a printing module of this version";
        QTest::newRow("no session") << QStringLiteral(GLYPHWELL_MODULE_WITHOUT_SESSION)
                                    << "DIR/glyphwell-printing\\.so could not set up a printer";
    }

    void aModuleThatCannotServeIsReported()
    {
        QFETCH(QString, what);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("glyphwell-printing.so"));
        if (what == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (what == "text")
            writeFile(path, "not a library\n");
        else if (what == "truncated")
            // Its first page only: what the loader maps of a module runs past it.
            writeFile(path, fileBytes(kBuiltModule).left(4096));
        else if (what == "headers")
            writeFile(path, fileBytes(kBuiltModule).left(100));
        else if (what != "nothing")
            QVERIFY(QFile::copy(what, path));

        const QStringList candidates = {path, dir.filePath("installed/glyphwell-printing.so")};
        const QString message = openingError(candidates);
        const QString pattern =
            "Printing is not available: " +
            QString(expected).replace("DIR", QRegularExpression::escape(dir.path()));
        QVERIFY2(QRegularExpression("^" + pattern + "$").match(message).hasMatch(),
                 qPrintable(message + " -- " + pattern));
        // Nothing stays broken: the module put in place afterwards serves.
        QVERIFY(QFileInfo(path).isDir() ? QDir().rmdir(path)
                                        : QFile::remove(path) || what == "nothing");
        QVERIFY(QFile::copy(kBuiltModule, path));
        QCOMPARE(openingError(candidates), QString());
    }

    // The first candidate that exists is the one loaded, and its session prints on the
    // toolkit's printer under the name it is given.
    void theBuiltModulePrintsTheChart()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("later.so"), "never looked at\n");
        const std::unique_ptr<PrinterSession> session = openPrinterSessionFrom(
            {dir.filePath("absent.so"), kBuiltModule, dir.filePath("later.so")});
        QVERIFY(session);
        auto* printer = dynamic_cast<QPrinter*>(&session->pages());
        QVERIFY(printer);
        const QString pdf = dir.filePath("chart.pdf");
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        QVERIFY(!session->printsToSystemQueue());
        session->setJobName(QStringLiteral("Symbol chart"));
        QCOMPARE(printDocument(symbolChart("Wingdings", freeTypeFontMetrics()), session->pages()),
                 1);

        QProcess pdfinfo;
        pdfinfo.start("pdfinfo", {pdf});
        QVERIFY(pdfinfo.waitForFinished(60000));
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        QVERIFY2(QRegularExpression(R"(Pages:\s+1\n)").match(info).hasMatch(), qPrintable(info));
        QVERIFY2(QRegularExpression(R"(Title:\s+Symbol chart\n)").match(info).hasMatch(),
                 qPrintable(info));
    }

    // The module's answer is the print system's, which the program shares with it: a refused
    // request becomes the user's error with the system's reason.
    void aRefusedJobIsTheUsersError()
    {
        const std::unique_ptr<PrinterSession> session = openPrinterSessionFrom({kBuiltModule});
        // The print system's status is kept per thread; a thread that has asked nothing has had
        // nothing refused.
        bool acceptedOnAFreshThread = false;
        std::thread([&] {
            acceptedOnAFreshThread = !session->lastJobRefusal();
            requireLastPrintJobAccepted(*session);
        }).join();
        QVERIFY(acceptedOnAFreshThread);

        cupsSetServer("/nonexistent/glyphwell-test/cups.sock");
        QCOMPARE(cupsPrintFile("nowhere", "/dev/null", "", 0, nullptr), 0);
        cupsSetServer(nullptr);
        const char* refusal = session->lastJobRefusal();
        QVERIFY(refusal);
        QCOMPARE(QString::fromUtf8(refusal), QString::fromUtf8(cupsLastErrorString()));
        try {
            requireLastPrintJobAccepted(*session);
            QFAIL("a refused job passed");
        } catch (const UserError& error) {
            const QString message = QString::fromStdString(error.what());
            QVERIFY2(message.startsWith("The printer did not accept the print job: "),
                     qPrintable(message));
            QVERIFY(!message.endsWith('.'));
        }
    }
};

QTEST_MAIN(PrintingModuleTest)
#include "PrintingModuleTest.moc"
