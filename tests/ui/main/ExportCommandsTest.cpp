/*
 * Drives the main window's copy and save commands through its buttons and menu items, then checks
 * the clipboard, the written files, the status line and the error boxes. Before each test row
 * init() puts a fixed display, an in-memory clipboard and a scripted file chooser in place, and
 * cleanup() takes them out again. The chooser returns the member answer and records the name it
 * was offered. The size dialog is modal and blocks the command that opened it, so a
 * SizeDialogDriver has to be armed before the command is triggered. Many expected bytes come from
 * calling the picture builders directly with the same format, code and display.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/fonts/FontMetrics.h"
#include "core/pictures/PictureFiles.h"
#include "core/pictures/SymbolPicture.h"
#include "core/pictures/SymbolSvg.h"
#include "core/system/Clipboard.h"
#include "core/system/DisplayMetrics.h"
#include "tests/ModalCatcher.h"
#include "tests/SmallFileSystem.h"
#include "tests/TestFiles.h"
#include "tests/Widgets.h"
#include "ui/desktop/SaveFileChooser.h"
#include "ui/dialogs/PictureSizeDialog.h"
#include "ui/dialogs/SaveFileDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/AutoRepeatButton.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

// The sizes expected in hundredths of a millimetre follow from these numbers: 1024 pixels over 320
// mm and 768 over 240 mm both give 3.2 pixels per millimetre, so 105 pixels are 32.8125 mm, stored
// as 3281. Other values here would change the header bytes checked in
// saveWritesTheFormTheNameAsks(). init() hands out the address, so the object has to outlive the
// tests.
const DisplayMetrics kDisplay{1024, 768, 320, 240, 96};
constexpr int kCheckMark = 0xFC;

// Acts on the next size dialog once it is shown modally, and counts the dialogs seen.
struct SizeDialogDriver
{
    // Replaced by arm() and run once for each arming.
    std::function<void(PictureSizeDialog&)> action;
    int shown = 0;
    // Owns the pending polls: a driver whose dialog never came (a cancelled save) must not
    // keep polling after it is gone and act on the next test's dialog through a dead object.
    QObject context;

    // Call this before the command that opens the dialog, since that command does not return until
    // the dialog closes. Arm again only after the earlier action has run: a poll still pending
    // would go on beside the new one, and both would use the new action.
    void arm(std::function<void(PictureSizeDialog&)> what)
    {
        action = std::move(what);
        poll();
    }
    void poll()
    {
        // A zero timer fires on the next pass of whichever event loop is running, including the
        // nested loop of the modal dialog, which is how the action gets in while the command is
        // blocked. Another kind of modal widget, such as a message box, fails the cast and the
        // polling goes on. Nothing is scheduled once the action has run.
        QTimer::singleShot(0, &context, [this] {
            auto* dialog = qobject_cast<PictureSizeDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return poll();
            // The count runs over the driver's whole life, not per arm(): a driver armed twice for
            // two saves ends at 2.
            ++shown;
            action(*dialog);
        });
    }
};

// The plainest action for a driver: accepts the size the dialog opens with, 105 by 105.
void pressOk(PictureSizeDialog& dialog)
{
    namedChild<QPushButton>(dialog, "BitBtn1")->click();
}

// Gives the reference bytes for a copy of the check mark. They match a window's output only while
// the window has this format and kDisplay is the display in force. The picture keeps its own 75
// pixels, so a save, which takes its size from the dialog, differs from it.
std::string expectedEmf(const SymbolFormat& format)
{
    return buildSymbolPicture(format, kCheckMark, kDisplay, freeTypeFontMetrics())->emfBytes();
}

} // namespace

class ExportCommandsTest : public QObject
{
    Q_OBJECT

private:
    // QtTest runs all rows on one object, so this clipboard is shared between them and init() has
    // to empty it.
    MemoryClipboard clipboard;
    // Gets one entry for each call of the chooser, cancelled calls included, so its size tells how
    // often the file dialog was asked for.
    QStringList offeredNames;
    QString answer; // empty: the user cancels the save-file dialog

    // Replaces the file dialog with a function that answers at once from the members. The request
    // is recorded before the answer is looked at, so a cancelled dialog still leaves its offered
    // name behind. A test sets answer before triggering the command, and may change it between two
    // commands.
    void installAsker()
    {
        overrideSaveFileChooser(
            [this](QWidget*, const SaveRequest& request) -> std::optional<QString> {
                offeredNames << request.fileName;
                if (answer.isEmpty())
                    return std::nullopt;
                return answer;
            });
    }

    // The list box takes an index, not a character code, hence the conversion. Tests that need a
    // picture start here or select a code themselves, because createPicture() throws without a
    // selection.
    std::unique_ptr<MainWindow> formAtCheckMark()
    {
        auto form = std::make_unique<MainWindow>();
        form->symbolList()->setSelectedIndex(indexOfCode(kCheckMark));
        return form;
    }

private Q_SLOTS:
    // QtTest calls this before every test function and every data row, so a row starts with an
    // empty clipboard, no offered names and a chooser that cancels until the test sets answer.
    void init()
    {
        overrideDisplayMetrics(&kDisplay);
        overrideClipboard(&clipboard);
        clipboard.content.clear();
        offeredNames.clear();
        answer.clear();
        installAsker();
    }
    // Runs after a failed row too, so no override reaches the next one. Removing the chooser also
    // matters because a test may have installed one that refers to its own local variables.
    void cleanup()
    {
        overrideSaveFileChooser({});
        overrideClipboard(nullptr);
        overrideDisplayMetrics(nullptr);
    }

    void sizeDialogIsFixedWithoutTitleBarButtons()
    {
        PictureSizeDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("SizeMetafile"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save As"));
        // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(namedChild<QPushButton>(dialog, "BitBtn1")->isDefault());
        QCOMPARE(namedChild<QPushButton>(dialog, "BitBtn1")->text(), QStringLiteral("Ok"));
        QCOMPARE(namedChild<QPushButton>(dialog, "BitBtn2")->text(), QStringLiteral("Cancel"));
        QCOMPARE(namedChild<AutoRepeatButton>(dialog, "RptSpeedButton1")->text(),
                 QStringLiteral("Smaller"));
        QCOMPARE(namedChild<AutoRepeatButton>(dialog, "RptSpeedButton2")->text(),
                 QStringLiteral("Larger"));
        QCOMPARE(namedChild<AutoRepeatButton>(dialog, "RptSpeedButton1")->focusPolicy(),
                 Qt::NoFocus);
        QCOMPARE(namedChild<StretchedPicture>(dialog, "Image1")->parentWidget(),
                 namedChild<QFrame>(dialog, "Panel1"));
        // The geometry is relative to Panel1, the parent checked just above, not to the dialog.
        QCOMPARE(namedChild<StretchedPicture>(dialog, "Image1")->geometry(), QRect(2, 1, 105, 105));
        QVERIFY(namedChild<AutoRepeatButton>(dialog, "RptSpeedButton1")
                    ->toolTip()
                    .isEmpty()); // hints are not shown
    }

    // One click changes the side by 10 pixels, starting from 105. Eight clicks down give 105 - 80
    // = 25, the lower limit, and 21 up give 105 + 210 = 315, the upper one; the rows with one
    // click more show that the size stays there.
    void sizeStepsStopAtTheLimits_data()
    {
        QTest::addColumn<int>("smaller");
        QTest::addColumn<int>("larger");
        QTest::addColumn<int>("size");
        QTest::newRow("none") << 0 << 0 << 105;
        QTest::newRow("8 smaller") << 8 << 0 << 25;
        QTest::newRow("9 smaller") << 9 << 0 << 25;
        QTest::newRow("21 larger") << 0 << 21 << 315;
        QTest::newRow("22 larger") << 0 << 22 << 315;
        // Clicks past the limit are not remembered: 12 down stop at 25, and 3 up then give 55.
        // Were they counted, the result would be 105 - 120 + 30 = 15.
        QTest::newRow("down then up") << 12 << 3 << 55;
    }
    void sizeStepsStopAtTheLimits()
    {
        QFETCH(int, smaller);
        QFETCH(int, larger);
        QFETCH(int, size);
        PictureSizeDialog dialog;
        for (int i = 0; i < smaller; ++i)
            namedChild<AutoRepeatButton>(dialog, "RptSpeedButton1")->click();
        for (int i = 0; i < larger; ++i)
            namedChild<AutoRepeatButton>(dialog, "RptSpeedButton2")->click();
        QCOMPARE(namedChild<StretchedPicture>(dialog, "Image1")->size(), QSize(size, size));
        // The picture grows and shrinks from its top left corner, so the position stays the same
        // at every size.
        QCOMPARE(namedChild<StretchedPicture>(dialog, "Image1")->pos(), QPoint(2, 1));
    }

    // The keyboard steps the size as the buttons do, whichever button has the focus, and the
    // line under the picture tells the size.
    void sizeDialogKeysStepTheSize_data()
    {
        // Each character stands for one key press, decoded in the test: U and D are the arrow
        // keys, k and K are minus and plus on the keypad. So "kkK" gives 105 - 20 + 10 = 95, and
        // twelve times D would pass the lower limit and stops at 25.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("size");
        QTest::newRow("plus") << "++" << 125;
        QTest::newRow("minus") << "-" << 95;
        QTest::newRow("up and down") << "UUD" << 115;
        QTest::newRow("keypad") << "kkK" << 95;
        QTest::newRow("equals, the unshifted plus") << "=" << 115;
        QTest::newRow("down to the limit") << "DDDDDDDDDDDD" << 25;
    }
    void sizeDialogKeysStepTheSize()
    {
        QFETCH(QString, keys);
        QFETCH(int, size);
        PictureSizeDialog dialog;
        dialog.show();
        // Keyboard focus takes effect only in an active window, so the test waits before it sets
        // the focus.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* focused = namedChild<QPushButton>(dialog, "BitBtn1");
        // The keys go to the Ok button, which has the focus, and not to the dialog itself. That
        // shows that the arrows step the size there too, instead of moving the focus to the next
        // button.
        focused->setFocus();
        QCOMPARE(namedChild<QLabel>(dialog, "SizeLabel")->text(),
                 QStringLiteral("105 \u00D7 105 pixels"));
        for (const QChar key : keys) {
            switch (key.toLatin1()) {
            case '+':
                QTest::keyClick(focused, Qt::Key_Plus);
                break;
            case '-':
                QTest::keyClick(focused, Qt::Key_Minus);
                break;
            case '=':
                QTest::keyClick(focused, Qt::Key_Equal);
                break;
            case 'U':
                QTest::keyClick(focused, Qt::Key_Up);
                break;
            case 'D':
                QTest::keyClick(focused, Qt::Key_Down);
                break;
            case 'k':
                QTest::keyClick(focused, Qt::Key_Minus, Qt::KeypadModifier);
                break;
            case 'K':
                QTest::keyClick(focused, Qt::Key_Plus, Qt::KeypadModifier);
                break;
            }
        }
        QCOMPARE(dialog.chosenSize(), QSize(size, size));
        // A single arg() call fills both places, because it replaces every occurrence of the
        // lowest numbered marker.
        QCOMPARE(namedChild<QLabel>(dialog, "SizeLabel")->text(),
                 QStringLiteral("%1 \u00D7 %1 pixels").arg(size));
        QVERIFY(dialog.isVisible()); // no key of these closes it
    }

    void sizeDialogAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("size"); // 0: no answer
        QTest::newRow("Ok at once") << "ok" << 105;
        QTest::newRow("Enter after a step") << "enter" << 115;
        QTest::newRow("Cancel button") << "cancel" << 0;
        QTest::newRow("Esc") << "esc" << 0;
    }
    void sizeDialogAnswers()
    {
        QFETCH(QString, how);
        QFETCH(int, size);
        const auto picture =
            buildSymbolPicture(SymbolFormat{}, kCheckMark, kDisplay, freeTypeFontMetrics());
        SizeDialogDriver driver;
        // Armed before askPictureSize(), which returns only when the dialog has closed. The name
        // of the way to answer is captured by value.
        driver.arm([how](PictureSizeDialog& dialog) {
            if (how == QLatin1String("ok"))
                namedChild<QPushButton>(dialog, "BitBtn1")->click();
            else if (how == QLatin1String("cancel"))
                namedChild<QPushButton>(dialog, "BitBtn2")->click();
            else if (how == QLatin1String("esc"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else {
                namedChild<AutoRepeatButton>(dialog, "RptSpeedButton2")->click();
                // Return reaches the Ok button because it is the dialog's default button. The
                // click before it made the size 105 + 10 = 115, so this row also shows that Enter
                // accepts the stepped size, not the opening one.
                QTest::keyClick(&dialog, Qt::Key_Return);
            }
        });
        // An empty optional means cancelled, which keeps a refusal apart from any real size; the
        // table writes it as 0.
        const std::optional<QSize> answer = askPictureSize(nullptr, *picture);
        QCOMPARE(driver.shown, 1);
        if (size == 0)
            QVERIFY(!answer);
        else
            QCOMPARE(answer, std::optional<QSize>(QSize(size, size)));
        QCOMPARE(picture->pixelWidth(), 75); // the dialog never changes the picture
    }

    void copyPlacesTheMetafilePngAndSvgOnly()
    {
        auto form = formAtCheckMark();
        // Old content of another type, to show that a copy replaces the clipboard as a whole. If
        // it only added its own types, the count below would be 6 instead of 5.
        clipboard.content = {{"text/plain", "old"}};
        namedChild<QPushButton>(*form, "CopyWMFButton")->click();
        const std::string emf = expectedEmf(SymbolFormat{});
        // The same EMF bytes are offered under three type names, and all three have to be present
        // and identical.
        for (const char* type : {"image/emf", "image/x-emf",
                                 "application/x-openoffice-emf;windows_formatname=\"Image EMF\""}) {
            const ClipboardItem* item = clipboard.find(type);
            QVERIFY2(item, type);
            QVERIFY(item->bytes == emf);
        }
        const ClipboardItem* png = clipboard.find("image/png");
        QVERIFY(png);
        QCOMPARE(QImage::fromData(QByteArray::fromStdString(png->bytes)).size(), QSize(75, 75));
        const ClipboardItem* svg = clipboard.find("image/svg+xml");
        QVERIFY(svg);
        QVERIFY(svg->bytes == svgBytes(*buildSymbolPicture(SymbolFormat{}, kCheckMark, kDisplay,
                                                           freeTypeFontMetrics()),
                                       freeTypeFontMetrics()));
        QVERIFY(svg->bytes.find("width=\"75\" height=\"75\"") != std::string::npos);
        // Three names for the EMF, one PNG and one SVG make five items; the old text is gone.
        QCOMPARE(clipboard.content.size(), std::size_t(5));

        // Emptied first, so that the EMF found afterwards can come only from the menu item and not
        // from the button.
        clipboard.content.clear();
        namedChild<QAction>(*form, "ToClipboardasWMF1")->trigger();
        QVERIFY(clipboard.find("image/emf"));
    }

    // The test fonts' Wingdings has no glyph for 74: the copy is the stand-in the preview
    // shows, the smiley in the font that covers it, named with its character in the metafile.
    void copyOfACodeWithoutAGlyphIsItsStandIn()
    {
        auto form = std::make_unique<MainWindow>();
        SymbolListBox* grid = form->symbolList();
        grid->setSelectedIndex(indexOfCode(74));
        const std::optional<StandIn> standIn = grid->standIn(indexOfCode(74));
        QVERIFY(standIn);
        QCOMPARE(standIn->character, char32_t(0x263A));
        namedChild<QPushButton>(*form, "CopyWMFButton")->click();
        const ClipboardItem* item = clipboard.find("image/emf");
        QVERIFY(item);
        QVERIFY(item->bytes ==
                buildStandInPicture(SymbolFormat{}, 74, *standIn, kDisplay, freeTypeFontMetrics())
                    ->emfBytes());
        // The metafile holds font names in UTF-16, two bytes to a character, so the family is
        // searched for as raw bytes of twice its length. fromRawData() does not copy, which is
        // fine while standIn lives.
        const QByteArray emf = QByteArray::fromStdString(item->bytes);
        QVERIFY(emf.contains(QByteArray::fromRawData(
            reinterpret_cast<const char*>(standIn->family.utf16()), 2 * standIn->family.size())));
        // The length is given because the text contains zero bytes: nine letters of two bytes each
        // are 18. The metafile must not name Wingdings, whose font has no glyph for this code.
        QVERIFY(!emf.contains(QByteArray("W\0i\0n\0g\0d\0i\0n\0g\0s\0", 18)));
    }

    // Runs the copy button, or a menu item of the window; a save answers the size dialog.
    void runPictureCommand(MainWindow& form, const QString& command, bool save)
    {
        SizeDialogDriver driver;
        if (save)
            driver.arm(pressOk);
        if (auto* button = form.findChild<QPushButton*>(command))
            button->click();
        else
            namedChild<QAction>(form, qPrintable(command))->trigger();
        QCOMPARE(driver.shown, save ? 1 : 0);
    }

    static void selectCode(MainWindow& form, int code)
    {
        form.symbolList()->setSelectedIndex(indexOfCode(code));
        form.refreshSelection();
    }

    void standInPicturesAreNamedInTheStatusLine_data()
    {
        QTest::addColumn<QString>("command");  // the button's or menu item's name
        QTest::addColumn<QString>("fileName"); // a save's; empty for a copy
        QTest::addColumn<QString>("done");
        QTest::newRow("Copy as WMF") << "CopyWMFButton" << QString() << "Copied";
        QTest::newRow("To Clipboard as WMF") << "ToClipboardasWMF1" << QString() << "Copied";
        // A Windows metafile cannot hold U+263A; the WMF save writes an EMF for this name.
        QTest::newRow("Save as WMF, an EMF") << "SaveSymbolasWMF1"
                                             << "x.emf"
                                             << "Saved";
        QTest::newRow("Save as BMP") << "SaveSymbolasBMP1"
                                     << "x.bmp"
                                     << "Saved";
        QTest::newRow("Save as SVG") << "SaveSymbolasSVG1"
                                     << "x.svg"
                                     << "Saved";
        QTest::newRow("Save as PNG") << "SaveSymbolasPNG1"
                                     << "x.png"
                                     << "Saved";
    }
    // The picture of 74, which the test fonts' Wingdings lacks, is the stand-in: the status
    // line says so after the copy or save, until the next refresh. The font's own symbol is
    // handed out without a word.
    void standInPicturesAreNamedInTheStatusLine()
    {
        QFETCH(QString, command);
        QFETCH(QString, fileName);
        QFETCH(QString, done);
        QTemporaryDir dir;
        // For a copy the answer stays empty; no file dialog is involved.
        answer = fileName.isEmpty() ? QString() : dir.filePath(fileName);
        MainWindow form;
        selectCode(form, 74);
        const QString family = form.symbolList()->standIn(indexOfCode(74))->family;
        QStatusBar* bar = form.statusBar();
        QCOMPARE(bar->currentMessage(), QString());

        runPictureCommand(form, command, !fileName.isEmpty());
        // Both texts go into one arg() call, so a percent sign in the family name would not be
        // taken for a marker.
        QCOMPARE(bar->currentMessage(),
                 QStringLiteral("%1 the stand-in from %2: this copy of Wingdings has no glyph "
                                "for code 74")
                     .arg(done, family));
        if (!fileName.isEmpty())
            QVERIFY(QFileInfo(answer).size() > 0);
        // The same code again: the note goes because of the refresh, not because the selection
        // changed.
        selectCode(form, 74);
        QCOMPARE(bar->currentMessage(), QString());

        // The check mark has its own glyph in the font, so the same command now has to leave the
        // status line empty.
        selectCode(form, kCheckMark);
        runPictureCommand(form, command, !fileName.isEmpty());
        QCOMPARE(bar->currentMessage(), QString());
    }

    // A message of its own, such as a menu item's status tip, replaces the note, and a refresh
    // leaves that message; a save that fails says nothing of a stand-in.
    void theStandInNoteGivesWayAndIsNotToldOfAFailure()
    {
        MainWindow form;
        selectCode(form, 74);
        QStatusBar* bar = form.statusBar();
        runPictureCommand(form, QStringLiteral("CopyWMFButton"), false);
        QVERIFY(bar->currentMessage().startsWith(QStringLiteral("Copied the stand-in")));
        bar->showMessage(QStringLiteral("Copy the symbol"));
        // Code 75 is selected while a foreign message shows. The refresh has to tell its own note
        // from other messages: clearing blindly would wipe the text set just before.
        selectCode(form, 75);
        QCOMPARE(bar->currentMessage(), QStringLiteral("Copy the symbol"));
        // Cleared by hand, since the refresh leaves this message alone. Otherwise the check for an
        // empty status line after the failed save could not pass.
        bar->clearMessage();

        QTemporaryDir dir;
        answer = dir.filePath(QStringLiteral("x.wmf"));
        selectCode(form, 74);
        ModalCatcher boxes;
        runPictureCommand(form, QStringLiteral("SaveSymbolasWMF1"), true);
        boxes.stop();
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(boxes.boxes[0].text.contains(QStringLiteral("cannot hold the stand-in")));
        QCOMPARE(bar->currentMessage(), QString());
        // The refusal must not leave an empty or partial file behind.
        QVERIFY(!QFile::exists(answer));
    }

    // Chosen from its menu, the copy's note outlasts the menu closing, which clears the status
    // tip of the item it had current.
    void theStandInNoteOutlastsTheMenu()
    {
        MainWindow form;
        form.show();
        // The click below needs the menu bar laid out on screen, as its position comes from the
        // geometry of the menu's entry.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        selectCode(form, 74);
        auto* copyMenu = namedChild<QMenu>(form, "Copy1");
        QAction* copy = namedChild<QAction>(form, "ToClipboardasWMF1");
        copy->setStatusTip(QStringLiteral("Copy as a picture"));
        QMenuBar* bar = form.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(copyMenu->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(copyMenu));
        // Walks down to the item instead of counting rows, so the menu's order may change. The
        // limit of 20 ends the loop when the item is never reached, and the comparison after it
        // then fails.
        for (int i = 0; i < 20 && copyMenu->activeAction() != copy; ++i)
            QTest::keyClick(copyMenu, Qt::Key_Down);
        QCOMPARE(copyMenu->activeAction(), copy);
        // The item's status tip shows while it is the menu's current one, as any item's does.
        QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("Copy as a picture"));
        QTest::keyClick(copyMenu, Qt::Key_Return);
        QTRY_VERIFY(!copyMenu->isVisible());
        // Handles events still queued from the closing menu, so that a late clearing of the status
        // tip would happen before the check and be noticed.
        QCoreApplication::processEvents();
        QVERIFY(clipboard.find("image/emf"));
        QVERIFY2(
            form.statusBar()->currentMessage().startsWith(QStringLiteral("Copied the stand-in")),
            qPrintable(form.statusBar()->currentMessage()));
    }

    // The extension chooses the form without regard to case, and the name is kept as typed: a.Wmf
    // stays a.Wmf. A bare name gets .WMF added and is a Windows metafile. Another extension, even
    // .txt, gives an EMF under that name.
    void saveWritesTheFormTheNameAsks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("placeable");
        QTest::newRow("Wmf") << "a.Wmf"
                             << "a.Wmf" << true;
        QTest::newRow("bare name") << "bare"
                                   << "bare.WMF" << true;
        QTest::newRow("emf") << "a.emf"
                             << "a.emf" << false;
        QTest::newRow("txt") << "a.txt"
                             << "a.txt" << false;
    }
    void saveWritesTheFormTheNameAsks()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(bool, placeable);
        QTemporaryDir dir;
        answer = dir.filePath(name);
        auto form = formAtCheckMark();
        SizeDialogDriver driver;
        driver.arm(pressOk);
        namedChild<QAction>(*form, "SaveSymbolasWMF1")->trigger();
        QCOMPARE(driver.shown, 1);
        const QByteArray bytes = fileBytes(dir.filePath(written));
        if (placeable) {
            QCOMPARE(bytes.left(4), QByteArray("\xD7\xCD\xC6\x9A", 4));
            // The placeable header stores the right and bottom edges at offset 10, lowest byte
            // first, so D1 0C is 0x0CD1 = 3281: the 105 pixels in hundredths of a millimetre.
            QCOMPARE(bytes.mid(10, 4), QByteArray("\xD1\x0C\xD1\x0C", 4)); // 3281, 3281
            // The last word of the 22-byte header is its checksum, the XOR of the ten words before
            // it. Equal right and bottom edges cancel each other out, so this value does not
            // depend on the chosen size.
            QCOMPARE(bytes.mid(20, 2), QByteArray("\xFD\x5E", 2));
        } else {
            // The size dialog's 105 pixels, in the frame; the clipboard's EMF keeps its 75.
            const auto picture =
                buildSymbolPicture(SymbolFormat{}, kCheckMark, kDisplay, freeTypeFontMetrics());
            picture->setPixelWidth(105);
            picture->setPixelHeight(105);
            // The name passed here only picks the EMF form, so the same expectation serves the
            // a.txt row.
            QVERIFY(bytes.toStdString() == metafileFormBytes(*picture, QStringLiteral("x.emf")));
            // In the EMF header the frame starts at offset 24 with left and top, so right and
            // bottom are the two 32-bit values from offset 32.
            QCOMPARE(bytes.mid(32, 8), QByteArray("\xD1\x0C\0\0\xD1\x0C\0\0", 8)); // 3281
            QVERIFY(bytes.toStdString() != expectedEmf(SymbolFormat{}));
        }
    }

    void saveBitmapAtTheChosenSize()
    {
        QTemporaryDir dir;
        answer = dir.filePath(QStringLiteral("small"));
        auto form = formAtCheckMark();
        SizeDialogDriver driver;
        // Eight steps down from 105 give 25 pixels, small enough to work out the file size by
        // hand.
        driver.arm([](PictureSizeDialog& dialog) {
            for (int i = 0; i < 8; ++i)
                namedChild<AutoRepeatButton>(dialog, "RptSpeedButton1")->click();
            namedChild<QPushButton>(dialog, "BitBtn1")->click();
        });
        namedChild<QAction>(*form, "SaveSymbolasBMP1")->trigger();
        const QByteArray bytes = fileBytes(dir.filePath(QStringLiteral("small.BMP")));
        // A 25 pixel row at one bit per pixel takes 4 bytes, because BMP rows are padded to a
        // multiple of four. 25 rows make 100 bytes, and the headers with a two-colour table add 14
        // + 40 + 8 = 62, so 162 in all.
        QCOMPARE(bytes.size(), 162);
        // Offset 28 holds the number of bits per pixel: the picture is stored in black and white.
        QCOMPARE(bytes.at(28), char(1));
    }

    void cancelLeavesAnExistingFileUntouched_data()
    {
        QTest::addColumn<bool>("bitmap");
        QTest::newRow("WMF") << false;
        QTest::newRow("BMP") << true;
    }
    void cancelLeavesAnExistingFileUntouched()
    {
        QFETCH(bool, bitmap);
        QTemporaryDir dir;
        answer = dir.filePath(bitmap ? QStringLiteral("x.bmp") : QStringLiteral("x.wmf"));
        {
            // The inner block ends the life of the file object, which closes it and writes its
            // buffer out before the save command touches the same path.
            QFile file(answer);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("precious");
        }
        auto form = formAtCheckMark();
        SizeDialogDriver driver;
        driver.arm(
            [](PictureSizeDialog& dialog) { namedChild<QPushButton>(dialog, "BitBtn2")->click(); });
        (bitmap ? namedChild<QAction>(*form, "SaveSymbolasBMP1")
                : namedChild<QAction>(*form, "SaveSymbolasWMF1"))
            ->trigger();
        QCOMPARE(driver.shown, 1);
        // The file name was already accepted when the size dialog is cancelled, so this shows that
        // the target is not opened or emptied before the size is known.
        QCOMPARE(fileBytes(answer), QByteArray("precious"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    // The WMF and BMP saves ask for the file first and the size after it, so cancelling the first
    // dialog has to end the command. SVG and PNG ask in the opposite order.
    void cancelledFileDialogAsksNoSize()
    {
        auto form = formAtCheckMark();
        SizeDialogDriver driver;
        driver.arm(pressOk);
        namedChild<QAction>(*form, "SaveSymbolasWMF1")->trigger();
        // Gives the driver's pending poll a chance to run, so that a size dialog opened late would
        // be counted.
        QCoreApplication::processEvents();
        QCOMPARE(driver.shown, 0);
        QCOMPARE(offeredNames, QStringList{QString()});
    }

    void fileDialogOffersTheLastNameAgainAndReplacesWithoutAsking()
    {
        QTemporaryDir dir;
        answer = dir.filePath(QStringLiteral("again"));
        auto form = formAtCheckMark();
        for (int run = 0; run < 2; ++run) {
            // A new driver for each run, so that its count starts again at 0.
            SizeDialogDriver driver;
            driver.arm(pressOk);
            namedChild<QAction>(*form, "SaveSymbolasWMF1")->trigger();
            QCOMPARE(driver.shown, 1);
        }
        // The second run is offered the full path that was written, with the extension added, and
        // not the bare name the user had given.
        QCOMPARE(offeredNames, QStringList({QString(), dir.filePath(QStringLiteral("again.WMF"))}));
        // The BMP dialog keeps its own name.
        answer.clear();
        // With an empty answer the chooser cancels, so no size dialog opens and no driver is
        // needed, yet the offered name has been recorded.
        namedChild<QAction>(*form, "SaveSymbolasBMP1")->trigger();
        QCOMPARE(offeredNames.last(), QString());
    }

    void unwritableFileShowsTheStandardErrorBox()
    {
        QTemporaryDir dir;
        // The folder does not exist, so the file cannot be created. The name already has its
        // extension, so the message contains exactly this path.
        answer = dir.filePath(QStringLiteral("missing/folder/x.wmf"));
        auto form = formAtCheckMark();
        SizeDialogDriver driver;
        driver.arm(pressOk);
        ModalCatcher boxes;
        namedChild<QAction>(*form, "SaveSymbolasWMF1")->trigger();
        // value(0) gives an empty text when no box was caught, so the comparison fails instead of
        // reading past the end of the list.
        QCOMPARE(boxes.texts().value(0), QStringLiteral("Cannot create file %1.").arg(answer));
    }

    void svgAndPngAskTheSizeThenTheFile_data()
    {
        QTest::addColumn<bool>("png");
        QTest::newRow("SVG") << false;
        QTest::newRow("PNG") << true;
    }
    // Here the size dialog comes before the file dialog. Saving twice also shows that the second
    // file dialog offers the name written by the first, with the lower case extension added to the
    // bare one.
    void svgAndPngAskTheSizeThenTheFile()
    {
        QFETCH(bool, png);
        QTemporaryDir dir;
        answer = dir.filePath(QStringLiteral("bare"));
        auto form = formAtCheckMark();
        QAction* save = png ? namedChild<QAction>(*form, "SaveSymbolasPNG1")
                            : namedChild<QAction>(*form, "SaveSymbolasSVG1");
        QCOMPARE(save->text(), png ? QStringLiteral("Save Symbol as PNG...")
                                   : QStringLiteral("Save Symbol as SVG..."));
        const QList<QAction*> items = namedChild<QMenu>(*form, "File1")->actions();
        QCOMPARE(items.indexOf(namedChild<QAction>(*form, "SaveSymbolasSVG1")),
                 items.indexOf(namedChild<QAction>(*form, "SaveSymbolasBMP1")) + 1);
        QCOMPARE(items.indexOf(namedChild<QAction>(*form, "SaveSymbolasPNG1")),
                 items.indexOf(namedChild<QAction>(*form, "SaveSymbolasBMP1")) + 2);

        SizeDialogDriver driver;
        // Stays at -1 if the chooser is never called, which no real count can equal.
        int sizeDialogsBeforeTheFile = -1;
        QString offeredFilter;
        // Takes the place of the function from installAsker() for this row. It refers to local
        // variables, so it must not be called once the test has returned; cleanup() removes it.
        overrideSaveFileChooser(
            [&](QWidget*, const SaveRequest& request) -> std::optional<QString> {
                sizeDialogsBeforeTheFile = driver.shown;
                offeredFilter = request.filter;
                offeredNames << request.fileName;
                return answer;
            });
        for (int run = 0; run < 2; ++run) {
            driver.arm([](PictureSizeDialog& dialog) {
                for (int i = 0; i < 21; ++i)
                    namedChild<AutoRepeatButton>(dialog, "RptSpeedButton2")->click();
                namedChild<QPushButton>(dialog, "BitBtn1")->click();
            });
            save->trigger();
        }
        // Set by the last chooser call, in the second run. Had the file dialog come first, only
        // the first run's size dialog would have been counted by then and the value would be 1.
        QCOMPARE(sizeDialogsBeforeTheFile, 2);
        QCOMPARE(offeredFilter, png ? QStringLiteral("Portable Network Graphics (*.png)")
                                    : QStringLiteral("Scalable Vector Graphics (*.svg)"));
        const QString written =
            dir.filePath(png ? QStringLiteral("bare.png") : QStringLiteral("bare.svg"));
        QCOMPARE(offeredNames, QStringList({QString(), written}));

        auto picture =
            buildSymbolPicture(SymbolFormat{}, kCheckMark, kDisplay, freeTypeFontMetrics());
        // 21 steps up from 105 give 315. The expected picture gets that size directly, so the
        // comparison covers both the chosen size and the file form.
        picture->setPixelWidth(315);
        picture->setPixelHeight(315);
        const std::string expected =
            png ? pngBytes(*picture) : svgBytes(*picture, freeTypeFontMetrics());
        QVERIFY(fileBytes(written).toStdString() == expected);
    }

    void svgAndPngCancelledWriteNothing_data()
    {
        QTest::addColumn<bool>("png");
        QTest::addColumn<bool>("cancelSize");
        QTest::newRow("SVG, size dialog") << false << true;
        QTest::newRow("SVG, file dialog") << false << false;
        QTest::newRow("PNG, size dialog") << true << true;
        QTest::newRow("PNG, file dialog") << true << false;
    }
    void svgAndPngCancelledWriteNothing()
    {
        QFETCH(bool, png);
        QFETCH(bool, cancelSize);
        QTemporaryDir dir;
        // When the size dialog is the one cancelled, the chooser would still give a usable name,
        // so a save that went on regardless would write a file and fail the last check.
        answer = cancelSize ? dir.filePath(QStringLiteral("x")) : QString();
        auto form = formAtCheckMark();
        SizeDialogDriver driver;
        driver.arm([&](PictureSizeDialog& dialog) {
            namedChild<QPushButton>(dialog, cancelSize ? "BitBtn2" : "BitBtn1")->click();
        });
        (png ? namedChild<QAction>(*form, "SaveSymbolasPNG1")
             : namedChild<QAction>(*form, "SaveSymbolasSVG1"))
            ->trigger();
        QCOMPARE(driver.shown, 1);
        // Cancelling the size means the file dialog is never asked for; in the other rows it is
        // asked once and cancels.
        QCOMPARE(offeredNames.size(), cancelSize ? 0 : 1);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void asCodeItemsCopyTheSymbolOrSayWhyNot()
    {
        auto form = formAtCheckMark();
        const QList<QAction*> copyItems = namedChild<QMenu>(*form, "Copy1")->actions();
        QCOMPARE(copyItems.indexOf(namedChild<QMenu>(*form, "AsCode1")->menuAction()),
                 copyItems.indexOf(namedChild<QAction>(*form, "ToClipboardasWMF1")) + 1);
        // Emitting the signal makes the window bring the items up to date for the selected cell
        // without opening the menu. The items are looked up after it, and none is used across the
        // second emission below.
        Q_EMIT namedChild<QMenu>(*form, "AsCode1")->aboutToShow();
        QStringList names;
        for (QAction* item : namedChild<QMenu>(*form, "AsCode1")->actions())
            names << item->objectName();
        QCOMPARE(names, QStringList({"AsCodePoint1", "AsHtml1", "AsCCppPython1", "AsJavaJson1",
                                     "AsLatexPifont1", "AsLatexFontspec1"}));
        auto* html = form->findChild<QAction*>(QStringLiteral("AsHtml1"));
        QVERIFY(html->isEnabled());
        // The tab puts the code in the menu's shortcut column, and the doubled ampersand shows as
        // a single one, since a lone one would mark a mnemonic. The clipboard gets the plain text
        // with one ampersand.
        QCOMPARE(html->text(), QStringLiteral("HTML\t&&#x2713;"));
        html->trigger();
        QCOMPARE(clipboard.content.size(), std::size_t(1));
        QCOMPARE(clipboard.content[0].mimeType, std::string("text/plain"));
        QCOMPARE(clipboard.content[0].bytes, std::string("&#x2713;"));

        auto* pifont = form->findChild<QAction*>(QStringLiteral("AsLatexPifont1"));
        QVERIFY(!pifont->isEnabled());
        QCOMPARE(pifont->toolTip(), QStringLiteral("pifont has the characters of Symbol only"));
        pifont->trigger(); // a disabled item does nothing, the clipboard stays
        QCOMPARE(clipboard.content[0].bytes, std::string("&#x2713;"));

        // Another cell, and the items follow it when the menu opens again: Webdings 33 is
        // beyond the Basic Multilingual Plane.
        SymbolFormat webdings = form->symbolFormat();
        webdings.fontName = "Webdings";
        form->symbolList()->setFormat(webdings);
        form->symbolList()->setSelectedIndex(indexOfCode(33));
        Q_EMIT namedChild<QMenu>(*form, "AsCode1")->aboutToShow();
        auto* java = form->findChild<QAction*>(QStringLiteral("AsJavaJson1"));
        // The character is U+1F577, which Java and JSON write as two UTF-16 units: 0x1F577 -
        // 0x10000 = 0xF577, whose upper ten bits 0x3D give D83D and lower ten bits 0x177 give
        // DD77.
        QCOMPARE(java->toolTip(), QStringLiteral("\\uD83D\\uDD77"));
        java->trigger();
        QCOMPARE(clipboard.content[0].bytes, std::string("\\uD83D\\uDD77"));
        // A symbol font's own characters reach LuaLaTeX only, and the item says so.
        auto* fontspec = form->findChild<QAction*>(QStringLiteral("AsLatexFontspec1"));
        QVERIFY(fontspec->isEnabled());
        QCOMPARE(
            fontspec->text(),
            QStringLiteral("LaTeX, fontspec (LuaLaTeX)\t{\\fontspec{Webdings}\\symbol{\"F021}}"));
    }

    // A save that cannot store its bytes says so and leaves the target as it was: a full disk
    // keeps the old file, a device stays a device.
    void failedWriteShowsTheErrorAndKeepsTheTarget_data()
    {
        QTest::addColumn<QString>("name"); // on the full disk, or a device's path
        QTest::addColumn<bool>("bitmap");
        QTest::newRow("WMF, full disk") << QStringLiteral("x.wmf") << false;
        QTest::newRow("EMF, full disk") << QStringLiteral("x.emf") << false;
        QTest::newRow("BMP, full disk") << QStringLiteral("x.bmp") << true;
        // The save dialog adds an extension to a bare name: a link with one leads to the device.
        QTest::newRow("WMF, /dev/full") << QStringLiteral("/dev/full") << false;
        QTest::newRow("BMP, /dev/full") << QStringLiteral("/dev/full") << true;
    }
    void failedWriteShowsTheErrorAndKeepsTheTarget()
    {
        QFETCH(QString, name);
        QFETCH(bool, bitmap);
        QTemporaryDir dir;
        const SmallFileSystem disk(dir.filePath(QStringLiteral("disk")).toStdString());
        // An absolute path in the table means a device; the other names are files on the small
        // disk.
        const bool onDevice = name.startsWith('/');
        if (!onDevice) {
            if (!disk.mounted())
                QSKIP("cannot mount a small file system here (needs root)");
            answer = QString::fromStdString(disk.path(name.toStdString()));
            QFile old(answer);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("precious");
            // Closing writes the old content to the disk, which has to happen before fill() uses
            // up the space that is left.
            old.close();
            disk.fill();
        } else {
            answer =
                dir.filePath(bitmap ? QStringLiteral("device.bmp") : QStringLiteral("device.wmf"));
            // The link carries an extension, so the save keeps the name and its bytes go through
            // the link to the device.
            QVERIFY(QFile::link(name, answer));
        }
        auto form = formAtCheckMark();
        SizeDialogDriver driver;
        driver.arm(pressOk);
        ModalCatcher catcher;
        (bitmap ? namedChild<QAction>(*form, "SaveSymbolasBMP1")
                : namedChild<QAction>(*form, "SaveSymbolasWMF1"))
            ->trigger();
        QCOMPARE(driver.shown, 1);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].text, QStringLiteral("Stream write error."));
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Critical);
        if (onDevice) {
            // A save that put a new file in the place of its target would leave a regular file
            // here, or replace the link checked next.
            QVERIFY(QFileInfo(name).exists() && !QFileInfo(name).isFile());
            QVERIFY(QFileInfo(answer).isSymLink());
        } else {
            QCOMPARE(fileBytes(answer), QByteArray("precious"));
            // Hidden files are listed too, so a temporary file left by the failed save would show
            // up. The list is sorted by name, so the filler's name has to come before the x names
            // of the table.
            QCOMPARE(
                QDir(QString::fromStdString(disk.path(""))).entryList(QDir::Files | QDir::Hidden),
                QStringList({SmallFileSystem::kFiller, name}));
        }
    }

    void noSelectionIsAnIndexError()
    {
        // A window without setSelectedIndex() has no cell to draw, and createPicture() reports
        // that by throwing instead of returning an empty picture.
        MainWindow form;
        QVERIFY_THROWS_EXCEPTION(std::exception, form.createPicture());
    }
};

// Creates the QApplication that the widgets need and runs the private slots. The .moc file is
// included after it because the Q_OBJECT class is defined in a source file; without it the class's
// meta-object code would be missing when linking.
QTEST_MAIN(ExportCommandsTest)
#include "ExportCommandsTest.moc"
