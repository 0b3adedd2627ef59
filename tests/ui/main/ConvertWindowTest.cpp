/*
 * Runs document conversion through the window, from the menu action over the open and save
 * choosers and the conversion module to the summary or error box. For each test, init swaps both
 * choosers for lambdas that answer from chosenInput and chosenOutput, and cleanup removes the
 * overrides. The paths keep their values between tests, so a test has to set or clear those it
 * relies on before it triggers the action. The progress test skips the window and calls
 * runConversionWithProgress itself, which lets it catch the cancellation as an exception.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/convert/ConversionModule.h"
#include "core/convert/InvalidDocument.h"
#include "tests/ModalCatcher.h"
#include "tests/TestFiles.h"
#include "tests/Widgets.h"
#include "ui/desktop/OpenFileChooser.h"
#include "ui/desktop/SaveFileChooser.h"
#include "ui/dialogs/ConversionProgress.h"
#include "ui/main/MainWindow.h"

using namespace glyphwell;

namespace {

// The macro must expand to a string literal, since it is joined to "/convert" at compile time.
const QString kData = QStringLiteral(GLYPHWELL_TEST_DATA "/convert");

// An RTF document of many Wingdings check marks, which takes long enough to convert for its
// progress dialog to come up.
std::string largeRtf()
{
    std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Serif;}{\\f1\\fcharset2 Wingdings;}}";
    // A paragraph is 5 + 200 + 6 = 211 bytes, so the loop below adds nearly twenty thousand of
    // them to pass 4 MiB, or 4,194,304 bytes. The brace added on return closes the group opened by
    // \rtf1.
    std::string paragraph = "{\\f1 ";
    paragraph.append(200, '\xfc');
    paragraph += "}\\par\n";
    while (rtf.size() < (4 << 20))
        rtf += paragraph;
    return rtf + "}";
}

} // namespace

class ConvertWindowTest : public QObject
{
    Q_OBJECT

private:
    // One folder serves all the tests and is deleted with the object, so tests use different file
    // names to avoid finding each other's output.
    QTemporaryDir folder;
    QString chosenInput;  // empty: the user cancels the open dialog
    QString chosenOutput; // empty: the user cancels the save dialog
    QStringList offeredNames;

private Q_SLOTS:
    void init()
    {
        offeredNames.clear();
        // The module the window opens lies beside the program, not beside the tests: the built
        // one serves here, reports, errors and cancellation all coming back across it.
        overrideDocumentConverter([](const DocumentConversion& conversion) {
            return convertDocumentThroughModule({QStringLiteral(GLYPHWELL_BUILT_CONVERSION_MODULE)},
                                                conversion);
        });
        // Captures this, so the override must not outlive the test object; cleanup drops it. An
        // empty optional stands for a cancelled dialog.
        overrideOpenFileChooser([this](QWidget*, const QString&) -> std::optional<QString> {
            if (chosenInput.isEmpty())
                return std::nullopt;
            return chosenInput;
        });
        overrideSaveFileChooser(
            [this](QWidget*, const SaveRequest& request) -> std::optional<QString> {
                // Recorded before the cancel check, so a test can tell a save dialog that was
                // cancelled from one that was never opened.
                offeredNames << request.fileName;
                if (chosenOutput.isEmpty())
                    return std::nullopt;
                return chosenOutput;
            });
    }
    void cleanup()
    {
        overrideOpenFileChooser({});
        overrideSaveFileChooser({});
        overrideDocumentConverter({});
    }

    void theFileMenuConvertsACopyAndSummarisesIt()
    {
        chosenInput = folder.filePath(QStringLiteral("Letter.rtf"));
        // Works on a copy in the temporary folder and compares it with the test data at the end,
        // which proves that the conversion leaves its input byte for byte as it was.
        QFile::copy(kData + QStringLiteral("/symbols.rtf"), chosenInput);
        chosenOutput = folder.filePath(QStringLiteral("Letter (Unicode).rtf"));
        MainWindow form;
        auto* action = namedChild<QAction>(form, "ConvertDocumenttoUnicode1");
        QCOMPARE(action->text(), QStringLiteral("Convert Document to Unicode…"));
        QVERIFY(action->isEnabled());
        ModalCatcher catcher;
        action->trigger();
        QCOMPARE(offeredNames, QStringList{QStringLiteral("Letter (Unicode).rtf")});
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].caption, QStringLiteral("Convert Document to Unicode"));
        QVERIFY2(catcher.boxes[0].text.contains(
                     QStringLiteral("converted to Unicode in Letter (Unicode).rtf")),
                 qPrintable(catcher.boxes[0].text));
        // A symbol that can't be converted is reported by font, code and place, so that the user
        // can find it in the document.
        QVERIFY(
            catcher.boxes[0].text.contains(QStringLiteral("Marlett code 97 in body, paragraph 5")));
        // RTF writes the code point in decimal: 10003 is U+2713, a check mark, and the ? is what
        // readers without Unicode support show.
        QVERIFY(slurp(chosenOutput.toStdString()).find("\\u10003?") != std::string::npos);
        QCOMPARE(slurp(chosenInput.toStdString()),
                 slurp((kData + QStringLiteral("/symbols.rtf")).toStdString()));
    }

    void cancellingEitherDialogDoesNothing()
    {
        MainWindow form;
        ModalCatcher catcher;
        chosenInput.clear();
        namedChild<QAction>(form, "ConvertDocumenttoUnicode1")->trigger();
        // No name was offered, so cancelling the first dialog must end the command before the
        // second one opens.
        QVERIFY(offeredNames.isEmpty());
        // The test data can be used directly here because the save dialog is cancelled and nothing
        // gets written.
        chosenInput = kData + QStringLiteral("/symbols.html");
        chosenOutput.clear();
        namedChild<QAction>(form, "ConvertDocumenttoUnicode1")->trigger();
        QCOMPARE(offeredNames, QStringList{QStringLiteral("symbols (Unicode).html")});
        QVERIFY(catcher.boxes.isEmpty());
    }

    void aDamagedDocumentGetsTheErrorBoxAndNoFile()
    {
        chosenInput = folder.filePath(QStringLiteral("cut.docx"));
        // The four bytes are the signature of a ZIP entry, the container of DOCX, so the file
        // starts like a real one and fails only on what follows. The explicit length takes exactly
        // those bytes.
        spill(chosenInput.toStdString(), std::string("PK\x03\x04", 4) + std::string(100, 'x'));
        chosenOutput = folder.filePath(QStringLiteral("cut (Unicode).docx"));
        MainWindow form;
        ModalCatcher catcher;
        namedChild<QAction>(form, "ConvertDocumenttoUnicode1")->trigger();
        QCOMPARE(catcher.boxes.size(), 1);
        QVERIFY2(catcher.boxes[0].text.startsWith(chosenInput +
                                                  QStringLiteral(" is not a valid DOCX file: ")),
                 qPrintable(catcher.boxes[0].text));
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Critical);
        QVERIFY(!QFile::exists(chosenOutput));
    }

    void aLargeDocumentShowsProgressAndCancelLeavesNoFile()
    {
        const QString input = folder.filePath(QStringLiteral("large.rtf"));
        spill(input.toStdString(), largeRtf());
        DocumentConversion conversion;
        conversion.input = input;
        conversion.output = folder.filePath(QStringLiteral("large (Unicode).rtf"));
        bool shown = false;
        QTimer poll;
        poll.setInterval(10);
        // runConversionWithProgress doesn't return until the conversion ends, so the dialog can
        // only be reached from a timer that fires while events are processed inside that call.
        // Every 10 ms it looks for the visible dialog and clicks its button.
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(window);
                if (progress && progress->objectName() == QLatin1String("ConvertProgress1") &&
                    progress->isVisible()) {
                    shown = true;
                    if (auto* cancel = progress->findChild<QPushButton*>())
                        cancel->click();
                }
            }
        });
        poll.start();
        // Cancelling comes back as an exception, not as a result. The checks after it show that
        // the dialog really appeared and that no partial output stays behind.
        QVERIFY_THROWS_EXCEPTION(ConversionCancelled,
                                 runConversionWithProgress(nullptr, conversion));
        QVERIFY(shown);
        QVERIFY(!QFile::exists(conversion.output));
    }
};

QTEST_MAIN(ConvertWindowTest)
#include "ConvertWindowTest.moc"
