/*
 * Builds a fixed-size dialog around an editable report and lets the user copy or save that report.
 * The lines go into the text box once, in the constructor; after that the text box holds the
 * working text, and both actions read it back through currentLines(), so the user's edits go
 * along. The Copy and Save buttons reach their methods through runGuarded(), while OK simply
 * accepts the dialog. Positions and font sizes are design values passed through designScaled() and
 * designRect(), so text and boxes grow together.
 */
#include "ui/dialogs/ConfigurationDialog.h"

#include "core/settings/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "core/fonts/FontFamilies.h"
#include "core/report/ConfigurationReport.h"
#include "core/report/HelpFile.h"
#include "core/system/Clipboard.h"
#include "ui/kit/Shell.h"

namespace glyphwell {
namespace {

// The confirmations after a copy and after a save both come through here, so they share one title.
void showReportBox(QWidget* parent, const QString& text)
{
    showModalBox(parent, QMessageBox::Information, QStringLiteral("Configuration Information"),
                 text);
}

// Each entry is one line of the label. The constructor appends the newline, so entries carry none,
// and it reads them as Latin-1, so other characters would come out wrong.
const char* const kExplanation[] = {
    "If you are sending a message to Tarnwick Technical Support, the following ",
    "information can be very helpful.",
    "",
    "Press the Copy to Clipboard button below to copy this information to the ",
    "Windows clipboard.  You may then use the Paste command  (or CTRL+V) to ",
    "paste the information into your email program.",
};

} // namespace

ConfigurationDialog::ConfigurationDialog(const QStringList& reportLines, QWidget* parent)
    : FixedDialog(parent, QStringLiteral("ConfigurationInfo"),
                  QStringLiteral("Configuration Information"), QSize(420, 373),
                  EscapeKey::DoesNothing) // only OK closes the report
{
    // Without the design's font the desktop's default sans is far wider and breaks the
    // explanation's lines; Arial's stand-in keeps them.
    const QString designFamily = QStringLiteral("MS Sans Serif");
    QFont dialogFont(QFontDatabase::hasFamily(designFamily)
                         ? designFamily
                         : installedFamily(QStringLiteral("Arial")));
    // The size is in pixels, not points, so that the text keeps its proportion to the rectangles,
    // which are scaled the same way.
    dialogFont.setPixelSize(designScaled(11));
    // Child widgets inherit this font; the report box replaces it with its own below.
    setFont(dialogFont);

    QString explanation;
    for (const char* line : kExplanation)
        explanation += QString::fromLatin1(line) + QLatin1Char('\n');
    explanationLabel_ = new QLabel(explanation, this);
    explanationLabel_->setObjectName(QStringLiteral("Label1"));
    // Plain text keeps Qt from guessing at markup in the label.
    explanationLabel_->setTextFormat(Qt::PlainText);
    explanationLabel_->setWordWrap(true);
    explanationLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    explanationLabel_->setGeometry(designRect(8, 6, 394, 79));

    reportText_ = new QPlainTextEdit(this);
    reportText_->setObjectName(QStringLiteral("Memo1"));
    reportText_->setGeometry(designRect(8, 96, 397, 221));
    QFont fixed(installedFamily(QStringLiteral("Courier New")));
    // If the named family is not available, the hint steers Qt's font matching to another
    // typewriter face; the report's columns depend on equal character widths.
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    fixed.setPixelSize(designScaled(11));
    reportText_->setFont(fixed);
    // Black on white, whatever the desktop's colours.
    QPalette black = reportText_->palette();
    // Only these two roles change, in all colour groups; selection colours still follow the
    // desktop.
    black.setColor(QPalette::Text, Qt::black);
    black.setColor(QPalette::Base, Qt::white);
    reportText_->setPalette(black);
    // Long lines scroll sideways instead of wrapping, which would break the label and value
    // columns.
    reportText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    reportText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reportText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The edit keeps Tab as a character, so the event filter installed next has to provide the
    // keyboard's way out.
    reportText_->setTabChangesFocus(false);
    reportText_->installEventFilter(this);
    // Every label is 13 characters and a TAB: stops every 8 characters put all values in one
    // column.
    reportText_->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')) * 8);
    // With stops at columns 8 and 16, a 13-character label has passed the first, so its TAB lands
    // on column 16.
    reportText_->setPlainText(reportLines.join(QLatin1Char('\n')));

    buttonPanel_ = new QWidget(this);
    buttonPanel_->setObjectName(QStringLiteral("Panel2"));
    // The panel hangs from the dialog's bottom edge. At a scale of 1 and a height of 373 it starts
    // at 373 - 41 = 332, below the report box, which ends at 96 + 221 = 317.
    buttonPanel_->setGeometry(0, height() - designScaled(41), width(), designScaled(41));
    separator_ = new QFrame(buttonPanel_);
    separator_->setObjectName(QStringLiteral("Bevel1"));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    separator_->setGeometry(0, 0, width(), 2);
    okButton_ = new QPushButton(QStringLiteral("OK"), buttonPanel_);
    okButton_->setObjectName(QStringLiteral("Button2"));
    // The button rectangles are relative to the panel, their parent, not to the dialog.
    okButton_->setGeometry(designRect(10, 7, 75, 25));
    copyButton_ = new QPushButton(QStringLiteral("Copy to Clipboard"), buttonPanel_);
    copyButton_->setObjectName(QStringLiteral("Button1"));
    copyButton_->setGeometry(designRect(188, 7, 111, 25));
    saveButton_ = new QPushButton(QStringLiteral("Save As..."), buttonPanel_);
    saveButton_->setObjectName(QStringLiteral("Button3"));
    saveButton_->setGeometry(designRect(316, 7, 89, 25));

    // This chain makes OK the first stop for Ctrl+Tab out of the report, followed by Copy and
    // Save.
    setTabOrder(reportText_, okButton_);
    setTabOrder(okButton_, copyButton_);
    setTabOrder(copyButton_, saveButton_);
    reportText_->setFocus();

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(copyButton_, &QPushButton::clicked, this,
            [this] { runGuarded([this] { copyToClipboard(); }); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { runGuarded([this] { saveAs(); }); });
}

// Tab is typed into the report; Ctrl+Tab and Ctrl+Shift+Tab leave it, as in a multi-line edit
// box elsewhere, so that the buttons stay in reach of the keyboard.
bool ConfigurationDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == reportText_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Tab usually arrives as Key_Backtab instead of Key_Tab with Shift, so both forms
        // are accepted here and in the direction test below.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (key->modifiers() & Qt::ControlModifier)) {
            const bool backwards =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            focusNextPrevChild(!backwards);
            // Returning true keeps the key from the edit; otherwise it would be handled a second
            // time there. A Tab without Ctrl falls through and is typed.
            return true;
        }
    }
    return FixedDialog::eventFilter(watched, event);
}

QStringList ConfigurationDialog::currentLines() const
{
    return linesOfText(reportText_->toPlainText());
}

// Puts the cursor at the top and scrolls there. Moving without keeping the anchor also drops any
// selection; the text and its edits stay untouched.
void ConfigurationDialog::refreshOnActivation()
{
    QTextCursor cursor = reportText_->textCursor();
    cursor.movePosition(QTextCursor::Start);
    // textCursor() returned a copy, so the move takes effect only once it is set back.
    reportText_->setTextCursor(cursor);
    reportText_->ensureCursorVisible();
}

void ConfigurationDialog::copyToClipboard()
{
    const QByteArray text = textWithLineEnds(currentLines()).toUtf8();
    // The confirmation follows the clipboard call, so an exception from that call skips it.
    systemClipboard().replaceContent({{"text/plain", text.toStdString()}});
    showReportBox(this, QStringLiteral("Information copied to Windows clipboard"));
}

// Proposes where to save. The first time it is ConfigInfo.txt in the program's folder or, if that
// is not writable, in the home folder; after that it is the folder and name chosen last.
SaveRequest ConfigurationDialog::saveRequest() const
{
    SaveRequest request;
    request.filter = QStringLiteral("Text files (*.TXT *.txt)");
    request.defaultExtension = QStringLiteral("TXT");
    if (!lastSavedPath_.isEmpty()) {
        const QFileInfo last(lastSavedPath_);
        request.initialDirectory = last.absolutePath();
        request.fileName = last.fileName();
        return request;
    }
    request.fileName = QStringLiteral("ConfigInfo.txt");
    // An installed program's folder is seldom the user's to write in.
    const QString programFolder = QString::fromStdString(programDirectory());
    request.initialDirectory =
        QFileInfo(programFolder).isWritable() ? programFolder : QDir::homePath();
    return request;
}

void ConfigurationDialog::saveAs()
{
    const std::optional<QString> chosen = chooseSaveFile(this, saveRequest());
    // An empty result ends the save here, leaving the remembered path as it was.
    if (!chosen)
        return;
    const QString path = QDir::toNativeSeparators(QFileInfo(*chosen).absoluteFilePath());
    // The path is stored before the write, so if writing throws, the next attempt still proposes
    // the same folder and name.
    lastSavedPath_ = path;
    writeReportFile(path, currentLines());
    showReportBox(this, QStringLiteral("Information was saved as: ") + path);
}

} // namespace glyphwell
