/*
 * Converts a document the user picks to Unicode and writes the result to a second chosen path.
 * Control runs straight through the open chooser, the save chooser, the conversion with its
 * progress and a closing summary; cancelling at one of the first three ends the command without a
 * summary.
 */
#include <QAction>
#include <QFileInfo>
#include <QMessageBox>

#include "core/convert/DocumentConverter.h"
#include "core/convert/InvalidDocument.h"
#include "ui/desktop/OpenFileChooser.h"
#include "ui/desktop/SaveFileChooser.h"
#include "ui/dialogs/ConversionProgress.h"
#include "ui/main/MainWindow.h"

namespace glyphwell {

void MainWindow::connectConvertCommands()
{
    wire(convertDocumentAction_, &MainWindow::convertDocumentToUnicode);
}

// A document of the user's is carried from its symbol fonts to Unicode in a copy beside it.
void MainWindow::convertDocumentToUnicode()
{
    const std::optional<QString> input =
        chooseOpenFile(this, tr("Documents (*.docx *.odt *.rtf *.html *.htm);;All files (*)"));
    if (!input)
        return;
    const QFileInfo document(*input);
    SaveRequest request;
    request.initialDirectory = document.absolutePath();
    // The folder is given separately, so only the name part of the suggested path goes here.
    request.fileName = QFileInfo(unicodeDocumentName(*input)).fileName();
    // For "report.docx" the filter offers *.docx, so the suggestion keeps the input's format.
    request.filter = tr("Documents (*.%1);;All files (*)").arg(document.suffix());
    request.defaultExtension = document.suffix();
    const std::optional<QString> output = chooseSaveFile(this, request);
    if (!output)
        return;
    DocumentConversion conversion;
    conversion.input = *input;
    conversion.output = *output;
    ConversionReport report;
    // Only cancelling is handled here; other exceptions go on to the caller.
    try {
        report = runConversionWithProgress(this, conversion);
    } catch (const ConversionCancelled&) {
        return;
    }
    QMessageBox box(QMessageBox::Information, tr("Convert Document to Unicode"),
                    conversionSummary(report, *output), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ConvertSummary1"));
    box.setDetailedText(QString::fromStdString(reportText(report)));
    box.exec();
}

} // namespace glyphwell
