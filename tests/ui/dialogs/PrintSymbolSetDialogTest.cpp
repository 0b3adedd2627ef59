/*
 * Drives PrintSymbolSetDialog through its buttons and checks what the user sees and what reaches
 * the paper, with no real printer. PdfPrintDialog replaces the runner that would open the print
 * dialog, so a click on Button2 writes a PDF into a temporary folder, and the Poppler command line
 * tools read that file back as pixels, text and properties. ModalCatcher meanwhile collects the
 * message boxes the click raises, and a test stops it before comparing them. The runner and the
 * printer session factory are shared by the whole program, so a test that replaces one puts the
 * previous one back.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cups/cups.h>

#include "core/fonts/FontMetrics.h"
#include "core/print/PrintingModule.h"
#include "core/text/SymbolChart.h"
#include "tests/ModalCatcher.h"
#include "tests/PrintDialogOverride.h"
#include "tests/TestFiles.h"
#include "tests/Widgets.h"
#include "ui/dialogs/PrintSymbolSetDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

// Stands in for the print dialog: every accepted run prints to the next PDF file.
struct PdfPrintDialog
{
    // QTemporaryDir deletes its folder when it is destroyed, so the PDFs can be read only while
    // this object lives.
    QTemporaryDir dir;
    bool accept = true;
    QString forcedPath; // a path that cannot be written, for the failure case
    QList<QString> files;
    QList<QPrinter*> printers;
    PrintDialogRunner previous;

    PdfPrintDialog()
    {
        // The lambda holds the address of this object, which therefore has to stay where it was
        // built for as long as the runner is in place.
        previous = overridePrintDialog([this](QPrinter& printer, QWidget*) {
            // Recorded before accept is looked at, so a cancelled run counts as an opened dialog
            // too: after one such run printers has one entry and files has none.
            printers.append(&printer);
            if (!accept)
                return false;
            // The number comes from the runs accepted so far: the first gets job1.pdf, the second
            // job2.pdf. A forced path goes into files as well, whether or not anything can be
            // written there.
            const QString path = forcedPath.isEmpty()
                                     ? dir.filePath(QString("job%1.pdf").arg(files.size() + 1))
                                     : forcedPath;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            // A name the print code has to replace: if it kept what it found on the printer, this
            // text would turn up as the title of the PDF.
            printer.setDocName(QStringLiteral("left over from another job"));
            files.append(path);
            return true;
        });
    }
    // Any print after this point must not reach the lambda, whose captured object is about to go.
    ~PdfPrintDialog() { overridePrintDialog(previous); }
};

// Runs a tool for up to a minute and returns its standard output, or nothing when it ends with an
// error code. Two failed runs compare equal, so a caller comparing outputs first has to check that
// one of them holds something.
QByteArray toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// What a job puts on paper: its pages as pixels and its text. Two jobs are the same job when
// both agree, whatever the PDF writer's bookkeeping between them.
QByteArray printedPage(const QString& pdf)
{
    // With no output name pdftoppm writes the pages to standard output. Low resolution and grey
    // keep the comparison small: a Letter page is 425 by 550 pixels, about 234,000 bytes.
    return toolOutput("pdftoppm", {"-r", "50", "-gray", pdf});
}

} // namespace

class PrintSymbolSetDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlsSitWhereTheyBelong()
    {
        PrintSymbolSetDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("PrintSymbolset"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Symbol Set"));
        QCOMPARE(dialog.size(), QSize(420, 264));
        // Equal minimum and maximum sizes mean the user cannot resize the window, which the fixed
        // positions below rely on.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags flags = dialog.windowFlags();
        // This hint switches off the default title bar controls, leaving just those asked for by
        // name; each hint in the loop would bring one back.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        for (Qt::WindowType hint :
             {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            QVERIFY2(!(flags & hint), qPrintable(QString::number(hint, 16)));

        auto* label1 = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(label1);
        QCOMPARE(label1->pos(), QPoint(20, 15));
        QCOMPARE(label1->font().pixelSize(), 16);
        QVERIFY(label1->font().bold());

        auto* label2 = dialog.findChild<QLabel*>(QStringLiteral("Label2"));
        QVERIFY(label2);
        QCOMPARE(label2->geometry(), QRect(20, 52, 338, 150));
        QVERIFY(label2->wordWrap());
        const QString warning = QString::fromLatin1(PrintSymbolSetDialog::kWarningText);
        // The constant separates its paragraphs with pairs of carriage returns and holds no line
        // feed. The label needs line feeds to break lines, so its text is the constant with each
        // return replaced, one for one.
        QCOMPARE(warning.count(QStringLiteral("\r\r")), 2);
        QVERIFY(!warning.contains('\n'));
        QVERIFY(warning.endsWith(QStringLiteral(
            "(sometimes changing the printer driver's font settings to \"Print Truetype as "
            "Graphics\" will resolve this issue)")));
        QCOMPARE(label2->text(), QString(warning).replace('\r', '\n'));

        const QList<std::tuple<QString, QString, QRect>> buttons = {
            {"Button2", "Print", QRect(34, 220, 86, 28)},
            {"Button1", "Close", QRect(292, 220, 86, 28)}};
        for (const auto& [name, caption, geometry] : buttons) {
            auto* button = dialog.findChild<QPushButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->geometry(), geometry);
            // QDialog presses a default or auto-default button on Enter. With both off, a stray
            // Enter neither prints nor closes.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        // Tab goes from Print to Close, whatever order the buttons were created in.
        QCOMPARE(namedChild<QPushButton>(dialog, "Button2")->nextInFocusChain(),
                 namedChild<QPushButton>(dialog, "Button1"));
    }

    void everyActivationShowsTheFontName()
    {
        PrintSymbolSetDialog dialog;
        dialog.setFontName("Wingdings");
        // Sent straight to the dialog, which is never shown here, so the test does not depend on a
        // window manager. The second round, with another name, tells a label filled at each
        // activation from one filled just at the first.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&dialog, &activate);
        QCOMPARE(namedChild<QLabel>(dialog, "Label1")->text(), QStringLiteral("Wingdings"));
        QCOMPARE(namedChild<QLabel>(dialog, "Label1")->size(),
                 namedChild<QLabel>(dialog, "Label1")->sizeHint());
        dialog.setFontName("Webdings");
        QApplication::sendEvent(&dialog, &activate);
        QCOMPARE(namedChild<QLabel>(dialog, "Label1")->text(), QStringLiteral("Webdings"));
    }

    void escapeDoesNotEndTheDialog()
    {
        PrintSymbolSetDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // QDialog rejects itself on Escape by default, so a dialog still visible shows that the
        // key is intercepted. Close then ends it with Accepted, not Rejected.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(namedChild<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void cancellingThePrintDialogDoesNothing()
    {
        PdfPrintDialog printDialog;
        printDialog.accept = false;
        ModalCatcher boxes;
        PrintSymbolSetDialog dialog;
        dialog.setFontName("Wingdings");
        QTest::mouseClick(namedChild<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        // Gives a box that opens late, from the event loop, time to appear before the catcher
        // stops; otherwise the empty list would prove little.
        QTest::qWait(50);
        boxes.stop();
        QCOMPARE(printDialog.printers.size(), 1);
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(dialog.chart().paragraphs().size(), 1u); // never composed
    }

    void twoPrintsGiveTwoIdenticalOnePageJobs()
    {
        PdfPrintDialog printDialog;
        ModalCatcher boxes;
        PrintSymbolSetDialog dialog;
        dialog.setFontName("Wingdings");
        QTest::mouseClick(namedChild<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        QTest::mouseClick(namedChild<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        boxes.stop();

        QCOMPARE(printDialog.files.size(), 2);
        QCOMPARE(printDialog.printers[0], printDialog.printers[1]); // one dialog, one printer
        QCOMPARE(boxes.boxes.size(), 2);
        for (const ModalCatcher::Box& box : boxes.boxes) {
            QCOMPARE(box.caption, QStringLiteral("Information"));
            QCOMPARE(box.text, QStringLiteral("Symbol Set Printed"));
            // The wait cursor has to be gone before the box opens, not just after the print, or
            // the user would meet the message with a busy pointer.
            QVERIFY(!box.waitCursorShown);
        }
        QVERIFY(!QGuiApplication::overrideCursor());

        for (const QString& file : printDialog.files) {
            const QString info = QString::fromUtf8(toolOutput("pdfinfo", {file}));
            // The line end right after the 1 matters: without it 10 or 12 pages would match as
            // well.
            QVERIFY2(QRegularExpression(R"(Pages:\s+1\n)").match(info).hasMatch(),
                     qPrintable(info));
            QVERIFY2(QRegularExpression(R"(Title:\s*\n)").match(info).hasMatch() ||
                         !info.contains("Title:"),
                     qPrintable(info));
        }
        const QByteArray firstPage = printedPage(printDialog.files[0]);
        // Checked before the comparison, since two empty outputs would be equal too. A blank
        // result from a failed tool stops the test here.
        QVERIFY(firstPage.size() > 10000);
        QVERIFY(printedPage(printDialog.files[1]) == firstPage);
        const QByteArray firstText =
            toolOutput("pdftotext", {"-layout", printDialog.files[0], "-"});
        QVERIFY(firstText.contains("255"));
        QCOMPARE(toolOutput("pdftotext", {"-layout", printDialog.files[1], "-"}), firstText);
        QCOMPARE(dialog.chart().paragraphs().size(),
                 symbolChart("Wingdings", freeTypeFontMetrics()).paragraphs().size());
    }

    // The window charts a damaged copy as glyphwell-cli does, by the same answer: the glyphs
    // FreeType can load from it, and no chart at all of a copy that can print none
    // (tests/damaged-fonts.conf).
    void aDamagedFontPrintsOnlyTheGlyphsThatLoad()
    {
        PdfPrintDialog printDialog;
        ModalCatcher boxes;
        PrintSymbolSetDialog dialog;
        dialog.setFontName("Damaged Dings");
        QTest::mouseClick(namedChild<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        dialog.setFontName("Broken Dings");
        QTest::mouseClick(namedChild<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        boxes.stop();

        QCOMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("Symbol Set Printed"));
        QCOMPARE(boxes.boxes[1].icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes[1].text,
                 QStringLiteral("This copy of Broken Dings has no glyph that can be printed."));
        QVERIFY(!QGuiApplication::overrideCursor());
        // Both runs were accepted, so both paths are listed, but the second file must not exist:
        // the refusal comes after the print dialog and before anything is written.
        QCOMPARE(printDialog.files.size(), 2);
        QVERIFY(toolOutput("pdffonts", {printDialog.files[0]}).contains("DamagedDings"));
        QVERIFY(!QFile::exists(printDialog.files[1]));
        // The refused chart leaves the one printed before as it was.
        const SymbolDocument expected = symbolChart("Damaged Dings", freeTypeFontMetrics());
        // The sizes are compared first, and a mismatch leaves the test, so the loop cannot index
        // past the end of the shorter list.
        QCOMPARE(dialog.chart().paragraphs().size(), expected.paragraphs().size());
        for (std::size_t i = 0; i < expected.paragraphs().size(); ++i)
            QCOMPARE(dialog.chart().paragraphs()[i].text, expected.paragraphs()[i].text);
    }

    void aFailedPrintShowsTheErrorAndRestoresTheCursor()
    {
        PdfPrintDialog printDialog;
        // The temporary folder exists but the folders below it do not, so the PDF file cannot be
        // opened and the job fails at its start.
        printDialog.forcedPath = printDialog.dir.filePath("no/such/folder/chart.pdf");
        ModalCatcher boxes;
        PrintSymbolSetDialog dialog;
        dialog.setFontName("Wingdings");
        QTest::mouseClick(namedChild<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        boxes.stop();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Glyphwell"));
        QCOMPARE(boxes.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("The printer could not start the print job."));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Only a job handed to a system queue is checked with the print system: its answer to an
    // earlier request says nothing about a chart printed to a file.
    void aFileIsPrintedWhateverThePrintSystemLastAnswered()
    {
        // Pointing CUPS at a socket that does not exist makes the request fail at once, which
        // leaves an error behind as its last answer. cupsPrintFile returns a job number, or 0 on
        // failure.
        cupsSetServer("/nonexistent/glyphwell-test/cups.sock");
        QCOMPARE(cupsPrintFile("nowhere", "/dev/null", "", 0, nullptr), 0);
        QVERIFY(cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE);
        // Null brings back the default server; the earlier answer is what the print below has to
        // ignore.
        cupsSetServer(nullptr);

        PdfPrintDialog printDialog;
        ModalCatcher boxes;
        PrintSymbolSetDialog dialog;
        dialog.setFontName("Wingdings");
        QTest::mouseClick(namedChild<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        boxes.stop();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("Symbol Set Printed"));
        QVERIFY(QFile::exists(printDialog.files.value(0)));
    }

    // The printing libraries come from a module opened at the first print. Without it, or with
    // a file in its place that is not one, the print ends in the standard error box and the
    // dialog carries on; the module put in place later serves the next print, with the
    // toolkit's print dialog, and its session is kept for the one after.
    void withoutItsModuleThePrintSaysWhy()
    {
        QTemporaryDir dir;
        const QString module = dir.filePath("glyphwell-printing.so");
        // The path is looked up at each call, not here, so the test can change what lies there
        // between clicks. The lambda refers to module, so the previous factory has to be back
        // before that string goes.
        const PrinterSessionFactory previous =
            overridePrinterSessions([&] { return openPrinterSessionFrom({module}); });
        QStringList printDialogs;
        ModalCatcher boxes([&](QWidget* window) {
            // QMessageBox is itself a QDialog, so it has to be tested first, or the error boxes
            // would be counted as print dialogs. Rejecting the real print dialog keeps anything
            // from being printed.
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                box->accept();
            } else if (auto* other = qobject_cast<QDialog*>(window)) {
                printDialogs << other->metaObject()->className();
                other->reject();
            }
        });
        PrintSymbolSetDialog dialog;
        dialog.setFontName("Wingdings");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* print = namedChild<QPushButton>(dialog, "Button2");
        QTest::mouseClick(print, Qt::LeftButton);
        spill(module.toStdString(), "not a library\n");
        QTest::mouseClick(print, Qt::LeftButton);
        // QFile::copy does not overwrite, so the text file has to go before the real module can
        // take its place.
        QVERIFY(QFile::remove(module));
        QVERIFY(QFile::copy(QStringLiteral(GLYPHWELL_BUILT_PRINTING_MODULE), module));
        QTest::mouseClick(print, Qt::LeftButton);
        QTest::mouseClick(print, Qt::LeftButton);
        boxes.stop();
        overridePrinterSessions(previous);

        // Four clicks give two boxes and two print dialogs: no file, then a file that is no
        // library, then the module twice.
        QCOMPARE(boxes.boxes.size(), 2);
        for (const ModalCatcher::Box& box : boxes.boxes) {
            QCOMPARE(box.caption, QStringLiteral("Glyphwell"));
            QCOMPARE(box.icon, QMessageBox::Critical);
            QVERIFY(!box.waitCursorShown);
        }
        QCOMPARE(boxes.boxes[0].text,
                 QStringLiteral("Printing is not available: the printing module "
                                "glyphwell-printing.so was not found (looked in %1).")
                     .arg(dir.path()));
        QVERIFY2(boxes.boxes[1].text.startsWith("Printing is not available: " + module + ": "),
                 qPrintable(boxes.boxes[1].text));
        QCOMPARE(printDialogs, QStringList({"QPrintDialog", "QPrintDialog"}));
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(dialog.chart().paragraphs().size(), 1u); // never composed
        QVERIFY(dialog.isVisible());
    }

    void menuCommandShowsTheDialogForTheGridFont()
    {
        MainWindow form;
        form.symbolList()->setFontName("Webdings");
        QVERIFY(namedChild<QAction>(form, "PrintSymbolSet1")->isEnabled());
        QString shownName;
        QString labelText;
        bool modal = false;
        // trigger() below does not return until the modal dialog closes, so the checks are queued
        // first and run inside the dialog's own event loop. With no such dialog the strings stay
        // empty and the comparisons fail.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<PrintSymbolSetDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The label is filled on activation, which may come after the modal loop has started,
            // so its text is waited for before it is read.
            shownName = QString::fromStdString(dialog->fontName());
            (void)QTest::qWaitFor(
                [dialog] { return !namedChild<QLabel>(*dialog, "Label1")->text().isEmpty(); },
                2000);
            labelText = namedChild<QLabel>(*dialog, "Label1")->text();
            modal = dialog->isModal();
            QTest::mouseClick(namedChild<QPushButton>(*dialog, "Button1"), Qt::LeftButton);
        });
        namedChild<QAction>(form, "PrintSymbolSet1")->trigger();
        QCOMPARE(shownName, QStringLiteral("Webdings"));
        QCOMPARE(labelText, QStringLiteral("Webdings"));
        QVERIFY(modal);
        // Makes sure the loop has something to look at; it then shows that the closed dialog was
        // destroyed and not merely hidden.
        QVERIFY(QApplication::topLevelWidgets().size() > 0);
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<PrintSymbolSetDialog*>(widget));
    }
};

QTEST_MAIN(PrintSymbolSetDialogTest)
#include "PrintSymbolSetDialogTest.moc"
