/*
 * Runs a document conversion on a worker thread behind a modal progress dialog, and words the
 * outcome for the user. The calling thread waits in a nested event loop, so the call returns only
 * after the worker has ended. While both threads run they share two atomics, the percentage and
 * the cancel flag; the report or the error is read only after the worker has been joined.
 */
#include "ui/dialogs/ConversionProgress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <exception>
#include <memory>
#include <optional>

#include "core/convert/ConversionModule.h"
#include "core/convert/InvalidDocument.h"
#include "core/symbols/UnicodeEquivalent.h"

namespace glyphwell {
namespace {

// The first two are milliseconds: the delay before the dialog appears and the time between
// progress updates. The third is how many unconverted characters the summary lists one by one.
constexpr int kShowAfterMilliseconds = 400;
constexpr int kProgressInterval = 50;
constexpr int kListedLeft = 5;

// lupdate files a tr() outside any class under the namespace it is in, so the translations
// are looked up there.
QString tr(const char* text)
{
    return QCoreApplication::translate("glyphwell", text);
}

// The count replaces %n and also selects the plural form in the translation.
QString tr(const char* text, int count)
{
    return QCoreApplication::translate("glyphwell", text, nullptr, count);
}

} // namespace

ConversionReport runConversionWithProgress(QWidget* parent, DocumentConversion conversion)
{
    QProgressDialog dialog(
        tr("Converting %1 to Unicode…").arg(QFileInfo(conversion.input).fileName()), tr("Cancel"),
        0, 100, parent);
    dialog.setObjectName(QStringLiteral("ConvertProgress1"));
    dialog.setWindowTitle(tr("Convert Document to Unicode"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(kShowAfterMilliseconds);
    // Left on, these two would reset and hide the dialog as soon as the value reached 100, though
    // the worker might still be busy.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);

    std::atomic<bool> cancelled{false};
    std::atomic<int> percent{0};
    // Called from the conversion on the worker thread, so it touches the atomics and no widget.
    // The fraction is cut to whole percent: 0.509 gives 50. Returning false asks the conversion to
    // stop.
    conversion.keepGoing = [&](double done) {
        percent = static_cast<int>(done * 100);
        return !cancelled;
    };
    std::optional<ConversionReport> report;
    std::exception_ptr error;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            report = convertDocumentThroughModule(conversion);
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is carried
            // over to the caller's thread.
            error = std::current_exception();
        }
    }));
    QEventLoop loop;
    // The loop belongs to the calling thread, so the worker's signal is queued. Even a worker that
    // finishes before exec() starts still ends the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        // Cancelling only sets the flag; the loop goes on until the worker has actually finished.
        cancelled = true;
        dialog.setLabelText(tr("Cancelling…"));
    });
    QTimer progress;
    progress.setInterval(kProgressInterval);
    QObject::connect(&progress, &QTimer::timeout, &dialog, [&] {
        if (!cancelled)
            dialog.setValue(percent);
    });
    progress.start();
    // The first value starts the clock for the minimum duration.
    dialog.setValue(0);
    worker->start();
    loop.exec();
    // finished() is emitted shortly before the thread ends. Waiting makes the worker's results
    // readable here and keeps the captured locals alive long enough.
    worker->wait();
    progress.stop();
    dialog.hide();
    if (error)
        std::rethrow_exception(error);
    // Without an error the report was assigned, so it holds a value.
    return *report;
}

QString conversionSummary(const ConversionReport& report, const QString& output)
{
    const QString name = QFileInfo(output).fileName();
    if (!report.changed() && report.left.empty())
        return tr("The document has no symbol-font characters to convert; %1 is a copy of it as it "
                  "is.")
            .arg(name);
    QString text =
        tr("%n character(s) converted to Unicode in %1.", report.convertedCount()).arg(name);
    if (report.left.empty())
        return text;
    text += QLatin1Char('\n') +
            tr("%n character(s) have no Unicode equivalent and stay in their symbol fonts:",
               static_cast<int>(report.left.size()));
    // With 8 characters left over, 5 are listed and the last line says 3 more; with exactly 5
    // there is no such line.
    for (std::size_t i = 0; i < report.left.size() && i < kListedLeft; ++i) {
        const ConversionReport::Left& left = report.left[i];
        text += QLatin1Char('\n') + tr("%1 code %2 in %3, paragraph %4")
                                        .arg(left.family)
                                        .arg(left.code)
                                        .arg(left.place.part)
                                        .arg(left.place.paragraph);
    }
    if (report.left.size() > kListedLeft)
        text += QLatin1Char('\n') +
                tr("and %n more", static_cast<int>(report.left.size() - kListedLeft));
    return text;
}

} // namespace glyphwell
