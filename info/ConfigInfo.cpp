/*
 * Shows the configuration report in an editable text box and lets the user copy it or save it to a
 * file. The constructor builds the widgets and fills the box once; from then on the box holds the
 * only copy of the report, and copying and saving read it back through currentLines. Saving asks
 * either an installed chooser or the desktop's dialog for a path, and remembers that path for the
 * next proposal. The chooser is shared by the whole process, while the remembered path belongs to
 * one dialog.
 */
#include "info/ConfigInfo.h"

#include "app/SettingsLocation.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "app/Shell.h"
#include "info/ConfigurationReport.h"
#include "info/HelpFile.h"
#include "platform/Clipboard.h"
#include "platform/FontFamilies.h"

namespace glyphwell {
namespace {

// The static is created on the first call and returned by reference, so that
// overrideSaveFileChooser can assign to it. An empty function means that the desktop's dialog is
// used.
SaveFileChooser& installedChooser()
{
    static SaveFileChooser chooser;
    return chooser;
}

std::optional<QString> desktopSaveDialog(QWidget* parent, const SaveRequest& request)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultExtension);
    // With this option the dialog itself accepts an existing file without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The folder is set before the name, because a bare file name is selected within the dialog's
    // current folder.
    dialog.setDirectory(request.initialDirectory);
    dialog.selectFile(request.fileName);
    // An accepted dialog without a selection counts as Cancel, which also keeps front() off an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

void showReportBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Configuration Information"), text,
                    QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// The constructor ends each entry with a line break, so an entry is one line of the label and the
// empty one is a blank line. The text is read as Latin-1.
const char* const kExplanation[] = {
    "If you are sending a message to Tarnwick Technical Support, the following ",
    "information can be very helpful.",
    "",
    "Press the Copy to Clipboard button below to copy this information to the ",
    "Windows clipboard.  You may then use the Paste command  (or CTRL+V) to ",
    "paste the information into your email program.",
};

} // namespace

// Button3Click looks the chooser up at each click, so a change also reaches dialogs that are
// already open. It must not be made from inside a running chooser, whose function object would be
// destroyed under it.
void overrideSaveFileChooser(SaveFileChooser chooser)
{
    installedChooser() = std::move(chooser);
}

TConfigurationInfo::TConfigurationInfo(const QStringList& reportLines, QWidget* parent)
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
    dialogFont.setPixelSize(designScaled(11));
    setFont(dialogFont);

    QString explanation;
    for (const char* line : kExplanation)
        explanation += QString::fromLatin1(line) + QLatin1Char('\n');
    Label1 = new QLabel(explanation, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Plain text keeps the line breaks; rich text would fold them into spaces.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(designRect(8, 6, 394, 79));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(designRect(8, 96, 397, 221));
    QFont fixed(installedFamily(QStringLiteral("Courier New")));
    // If the family is missing, the hint steers Qt towards another fixed-width font, which the
    // columns need.
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    fixed.setPixelSize(designScaled(11));
    Memo1->setFont(fixed);
    // Black on white, whatever the desktop's colours.
    QPalette black = Memo1->palette();
    black.setColor(QPalette::Text, Qt::black);
    black.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(black);
    // A report line stays one line on the screen, and long ones are reached with the horizontal
    // scroll bar.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The Tab key types a tab, the character that separates labels from values in the report.
    Memo1->setTabChangesFocus(false);
    // Every label is 13 characters and a TAB: stops every 8 characters put all values in one
    // column.
    Memo1->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')) * 8);
    Memo1->setPlainText(reportLines.join(QLatin1Char('\n')));

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // Uses the dialog's own size, so the base class must have set it by now. At scale one the
    // panel starts at 373 - 41 = 332, below the text box, which ends at 317.
    Panel2->setGeometry(0, height() - designScaled(41), width(), designScaled(41));
    Bevel1 = new QFrame(Panel2);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(0, 0, width(), 2);
    Button2 = new QPushButton(QStringLiteral("OK"), Panel2);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(designRect(10, 7, 75, 25));
    Button1 = new QPushButton(QStringLiteral("Copy to Clipboard"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(designRect(188, 7, 111, 25));
    Button3 = new QPushButton(QStringLiteral("Save As..."), Panel2);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(designRect(316, 7, 89, 25));

    // Each call continues from the widget the last one ended with; in another order the chain
    // would not hold.
    setTabOrder(Memo1, Button2);
    setTabOrder(Button2, Button1);
    setTabOrder(Button1, Button3);
    Memo1->setFocus();

    // The clicks reach their handlers through runGuarded; new handlers should too, since Qt does
    // not support exceptions that leave a slot.
    connect(Button2, &QPushButton::clicked, this,
            [this] { runGuarded([this] { Button2Click(); }); });
    connect(Button1, &QPushButton::clicked, this,
            [this] { runGuarded([this] { Button1Click(); }); });
    connect(Button3, &QPushButton::clicked, this,
            [this] { runGuarded([this] { Button3Click(); }); });
}

// An emptied box gives no lines at all, so copying or saving it yields empty text.
QStringList TConfigurationInfo::currentLines() const
{
    return linesOfText(Memo1->toPlainText());
}

void TConfigurationInfo::FormActivate()
{
    // textCursor() returns a copy, so the moved cursor has to be set again to take effect.
    QTextCursor cursor = Memo1->textCursor();
    cursor.movePosition(QTextCursor::Start);
    Memo1->setTextCursor(cursor);
    Memo1->ensureCursorVisible();
}

void TConfigurationInfo::Button1Click()
{
    // The clipboard gets the lines with CR LF ends in UTF-8. The message comes after the call, so
    // it does not appear if replaceContent throws.
    const QByteArray text = textWithLineEnds(currentLines()).toUtf8();
    systemClipboard().replaceContent({{"text/plain", text.toStdString()}});
    showReportBox(this, QStringLiteral("Information copied to Windows clipboard"));
}

void TConfigurationInfo::Button2Click()
{
    accept();
}

SaveRequest TConfigurationInfo::saveRequest() const
{
    SaveRequest request;
    request.filter = QStringLiteral("Text files (*.TXT *.txt)");
    request.defaultExtension = QStringLiteral("TXT");
    // After a save the same folder and name are proposed again: /data/a.txt gives the folder /data
    // and the name a.txt.
    if (!lastSavedPath_.isEmpty()) {
        const QFileInfo last(lastSavedPath_);
        request.initialDirectory = last.absolutePath();
        request.fileName = last.fileName();
        return request;
    }
    request.fileName = QStringLiteral("ConfigInfo.txt");
    // An installed program's folder is seldom the user's to write in.
    const QString programDirectory = QString::fromStdString(ProgramDirectory());
    // A folder that does not exist is not writable either, so that case also falls back to the
    // home folder.
    request.initialDirectory =
        QFileInfo(programDirectory).isWritable() ? programDirectory : QDir::homePath();
    return request;
}

void TConfigurationInfo::Button3Click()
{
    const SaveFileChooser& chooser = installedChooser();
    const SaveRequest request = saveRequest();
    const std::optional<QString> chosen =
        chooser ? chooser(this, request) : desktopSaveDialog(this, request);
    // Cancel and an empty name both leave before the remembered path or any file is touched.
    if (!chosen || chosen->isEmpty())
        return;
    // The path is completed and made absolute once, so the one remembered, written and shown to
    // the user is the same.
    const QString path = QDir::toNativeSeparators(
        QFileInfo(withDefaultExtension(*chosen, request.defaultExtension)).absoluteFilePath());
    // Stored before the write, so after a failed write the next dialog still proposes this place.
    lastSavedPath_ = path;
    writeReportFile(path, currentLines());
    showReportBox(this, QStringLiteral("Information was saved as: ") + path);
}

} // namespace glyphwell
