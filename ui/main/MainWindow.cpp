/*
 * Builds the main window, lays it out and keeps the preview in step with the symbol selected in
 * the grid. The constructor makes the controls and menus first, because the wiring and start-up
 * that follow use them. A selection by the user runs refreshSelection, which brings the document,
 * preview, status line and favourite mark up to date and then saves the settings. The button, menu
 * and grid handlers connected here run through guarded, so an exception ends in an error box and
 * the window carries on. Closing saves the placement and settings, accepts the event whether or
 * not that worked, and then emits closed.
 */
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <cmath>
#include <cstdio>

#include "core/fonts/FontFamilies.h"
#include "core/settings/ProductInfo.h"
#include "core/symbols/Keystroke.h"
#include "core/symbols/SymbolText.h"
#include "core/system/Windows1252.h"
#include "ui/desktop/X11Desktop.h"
#include "ui/kit/Shell.h"
#include "ui/main/FirstActivation.h"
#include "ui/widgets/AutoRepeatButton.h"
#include "ui/widgets/ColorButton.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {
namespace {

// Design pixels, passed through designScaled before use. The client height leaves out the compose
// strip, whose own height sizeToDesign adds.
constexpr int kClientWidth = 510;
constexpr int kClientHeight = 366;
constexpr int kTopStripHeight = 56;
constexpr int kMargin = 7;
constexpr int kRightColumnWidth = 110;
// A point is 1/72 inch, so 60 * 96 / 72 = 80.
constexpr int kPreviewPixels = 80; // 60 points at 96 DPI

// Hands back the pointer with its own type, so a control can be created, named and stored in one
// expression.
template <class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A button whose face is a glyph or a letter has a word a person would say for it, for
// assistive technology.
template <class Button = QToolButton>
Button* glyphButton(QWidget* parent, const char* name, const QString& glyph, const QString& spoken,
                    const QString& hint, QRect place)
{
    auto* button = named(new Button(parent), name);
    button->setText(glyph);
    // The colour button passes no word, and its accessible name is then left untouched.
    if (!spoken.isEmpty())
        button->setAccessibleName(spoken);
    button->setToolTip(hint);
    button->setGeometry(place);
    return button;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    // Owned by this window as its QObject parent. The steps are only stored here; they run at the
    // first activation, or shortly after the first show if none comes.
    firstActivation_ = new FirstActivation(*this, [this] { runFirstActivation(); });
    // Registered before anything else is built, so code that runs during construction already
    // finds this window through mainWindow().
    setMainWindow(this);
    createControls();
    createMenus();
    // Follows createMenus so that the window size worked out round the client area includes the
    // menu bar.
    sizeToDesign();
    frameQuestion_ = std::make_unique<FrameMarginsQuestion>(this);
    // The commands from here on are wired to controls and menu items that must already exist.
    // Items made by createMenus start disabled and become usable as they are wired.
    connectFontListCommands();
    connectFormatCommands();
    connectRichTextCommands();
    connectPrintCommands();
    connectExportCommands();
    connectInfoCommands();
    connectTrayCommands();
    connectUnicodeCommands();
    connectFindCommands();
    connectComposeCommands();
    connectFavouriteCommands();
    connectDragCommands();
    connectConvertCommands();
    // An exception leaving the constructor would undo the whole window. Caught here, it is
    // reported and the window stays, with whatever start-up had set by then.
    guarded(&MainWindow::startUp);
}

// Defined here and not in the header, where FrameMarginsQuestion is only declared: the unique_ptr
// needs the complete type to delete it.
MainWindow::~MainWindow()
{
    // Clears the registration only if it is still this window's, so a window registered later is
    // not lost.
    if (mainWindow() == this)
        setMainWindow(nullptr);
}

bool MainWindow::firstActivationPending() const
{
    return firstActivation_->pending();
}

const SymbolFormat& MainWindow::symbolFormat() const
{
    return symbolGrid_->format();
}

// A negative code means that nothing is selected; showPreviewAndKeystroke relies on this.
int MainWindow::selectedCode() const
{
    return symbolGrid_->selectedCode();
}

void MainWindow::createControls()
{
    setWindowTitle(QString::fromStdString(productInfo().name));
    QFont windowFont(installedFamily(QStringLiteral("Arial")));
    windowFont.setPixelSize(designFontPixels(11));
    // Set before any child exists: children inherit it, and the labels that size themselves to
    // their text while being built measure it in this font.
    setFont(windowFont);

    auto* client = named(new QWidget(this), "ClientArea");
    setCentralWidget(client);
    topStrip_ = named(new QWidget(client), "TopStrip");
    createTopStrip(topStrip_);
    rightColumn_ = named(new QWidget(client), "Panel5");
    createRightColumn(rightColumn_);
    symbolGrid_ = new SymbolListBox(client);
    // The window shows before the grid's stand-ins, which follow it at once.
    symbolGrid_->deferStandInsPastNextPaint();
    symbolGrid_->setFormat(SymbolFormat{});
    symbolGrid_->setColumnCount(21);
    // Must follow the top strip, right column and grid: layoutClientArea takes a non-null
    // composeStrip_ as the sign that all of them exist.
    createComposeStrip(client);
    createUnicodeStatusLine();

    connect(symbolGrid_, &SymbolListBox::userSelected, this,
            [this] { guarded(&MainWindow::refreshSelection); });
    connect(exitButton_, &QPushButton::clicked, this,
            [this] { guarded(&MainWindow::exitProgram); });
}

// Fixes the client area at its design size, lets the window adjust itself round it, then frees the
// client again. At 96 DPI the client is 510 wide and 366 plus the compose strip's height high.
void MainWindow::sizeToDesign()
{
    QWidget* client = centralWidget();
    client->setFixedSize(designScaled(kClientWidth),
                         designScaled(kClientHeight) + composeStrip_->height());
    layoutClientArea();
    adjustSize();
    // Without lifting both limits the client would stay at its fixed size and the window could not
    // be resized.
    client->setMinimumSize(0, 0);
    client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void MainWindow::createTopStrip(QWidget* strip)
{
    fontBox_ = named(new QComboBox(strip), "SymbolSets");
    fontBox_->setGeometry(designRect(10, 28, 228, 22));
    fontBox_->setToolTip(tr("Select a symbol font set"));
    // With this policy and a length of 1, the size hint depends on one character's width and not
    // on the longest font name, so a long list neither widens the box nor has to be measured for
    // it.
    fontBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fontBox_->setMinimumContentsLength(1);

    keystrokeLabel_ = named(new QLabel(tr("Keystroke"), strip), "Keystroke");
    // A label otherwise guesses from its content whether it holds rich text, and a keystroke line
    // containing a character such as < could be taken for markup.
    keystrokeLabel_->setTextFormat(Qt::PlainText);
    keystrokeLabel_->move(designScaled(270), designScaled(6));
    keystrokeLabel_->setToolTip(tr("This is the keystroke for the current character"));
    keystrokeLabel_->adjustSize();

    colorButton_ =
        glyphButton<ColorButton>(strip, "DFSColorButton1", QString(), QString(),
                                 tr("Set the symbol color"), designRect(257, 28, 55, 25));
    boldButton_ = glyphButton(strip, "BoldButton", tr("B"), tr("Bold"), tr("Toggle Bold on/off"),
                              designRect(331, 28, 25, 25));
    boldButton_->setCheckable(true);
    QFont bold = boldButton_->font();
    bold.setBold(true);
    boldButton_->setFont(bold);
    italicButton_ = glyphButton(strip, "ItalicButton", tr("I"), tr("Italic"),
                                tr("Toggle Italic on/off"), designRect(360, 28, 25, 25));
    italicButton_->setCheckable(true);
    QFont italic = italicButton_->font();
    italic.setItalic(true);
    italicButton_->setFont(italic);

    fontSizeLabel_ = named(new QLabel(tr("Font Size:"), strip), "FontSizeLabel");
    fontSizeLabel_->move(designScaled(402), designScaled(6));
    fontSizeLabel_->adjustSize();

    smallerButton_ = glyphButton<AutoRepeatButton>(
        strip, "RptSpeedButton1", QStringLiteral("\u25BC"), tr("Smaller"),
        tr("Make the display font smaller"), designRect(405, 28, 25, 25));
    largerButton_ = glyphButton<AutoRepeatButton>(
        strip, "RptSpeedButton2", QStringLiteral("\u25B2"), tr("Larger"),
        tr("Make the display font larger"), designRect(437, 28, 25, 25));
    defaultSizeButton_ =
        glyphButton(strip, "PSpeedButton1", QStringLiteral("\u25CF"), tr("Default size"),
                    tr("Set the display font to its default size"), designRect(469, 28, 25, 25));
}

void MainWindow::createRightColumn(QWidget* column)
{
    previewFrame_ = named(new QFrame(column), "Panel6");
    previewFrame_->setGeometry(designRect(6, 1, 96, 96));
    previewFrame_->setFrameShape(QFrame::Box);
    previewFrame_->setLineWidth(1);
    // A frame does not fill its own background by default; without this the white set in the
    // palette below would not show.
    previewFrame_->setAutoFillBackground(true);
    QPalette white = previewFrame_->palette();
    white.setColor(QPalette::Window, Qt::white);
    previewFrame_->setPalette(white);

    bigPreview_ = named(new QLabel(QStringLiteral("J"), previewFrame_), "BigPreview");
    // Leaves the frame's one-pixel line free on each side: at 96 DPI the label is 94 by 94 inside
    // a 96 by 96 frame. The line width is not scaled, so neither is this inset.
    bigPreview_->setGeometry(1, 1, designScaled(96) - 2, designScaled(96) - 2);
    bigPreview_->setTextFormat(Qt::PlainText);
    bigPreview_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bigPreview_->setFont(symbolFontWithPixelHeight(SymbolFormat{}, designScaled(kPreviewPixels)));
    // Created after bigPreview_, its sibling, so it is painted on top where they overlap. At 96
    // DPI it starts at 96 - 35 = 61 and is 34 high, ending just above the frame's bottom line.
    standInCaption_ = named(new QLabel(previewFrame_), "StandInCaption");
    // Three lines of small print at the frame's foot; the stand-in above is drawn smaller.
    standInCaption_->setGeometry(2, designScaled(96) - designScaled(35), designScaled(96) - 4,
                                 designScaled(34));
    standInCaption_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    standInCaption_->setWordWrap(true);
    QFont captionFont = standInCaption_->font();
    captionFont.setPixelSize(designScaled(9));
    standInCaption_->setFont(captionFont);
    QPalette captionInk = standInCaption_->palette();
    captionInk.setColor(QPalette::WindowText, QColor(0x44, 0x44, 0x44)); // on the white ground
    standInCaption_->setPalette(captionInk);
    // Stays hidden until showPreviewAndKeystroke has a caption to put in it.
    standInCaption_->hide();

    minimizeToTrayCheckBox_ = named(new QCheckBox(tr("Minimize to Tray"), column), "MinTray");
    minimizeToTrayCheckBox_->setGeometry(designRect(6, 98, 109, 17));
    allFontsCheckBox_ = named(new QCheckBox(tr("ALL Fonts"), column), "WhichFontsbutton");
    allFontsCheckBox_->setGeometry(designRect(8, 118, 97, 17));
    allFontsCheckBox_->setToolTip(tr("Check to show ALL (not just symbol) fonts"));

    auto push = [column](const char* name, const QString& caption, const QString& hint,
                         QRect place) {
        auto* button = named(new QPushButton(caption, column), name);
        button->setToolTip(hint);
        button->setGeometry(place);
        return button;
    };
    copyTextButton_ =
        push("CopyCharButton", tr("Copy as &Text"),
             tr("Copy the selected symbol to the clipboard  (as Rich Text Format - RTF)"),
             designRect(6, 174, 96, 27));
    copyPictureButton_ =
        push("CopyWMFButton", tr("Copy as &WMF"),
             tr("Copy the selected symbol to the clipboard as a Windows Metafile (WMF)"),
             designRect(6, 208, 96, 27));
    exitButton_ = push("Button1", tr("E&xit"), tr("Click to exit"), designRect(6, 238, 96, 27));
    minimizeButton_ = push("Minimizebutton", tr("Minimize"), tr("Minimize Glyphwell"),
                           designRect(6, 268, 96, 27));
    minimizeButton_->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
}

void MainWindow::createMenus()
{
    // The caption is translated through a variable, which translation tools cannot collect from
    // the source, so callers mark their literal text with QT_TR_NOOP.
    auto item = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(tr(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(false); // each concern enables its own commands when it wires them
        return action;
    };
    fileMenu_ = named(menuBar()->addMenu(tr("File")), "File1");
    saveWmfAction_ = item(fileMenu_, "SaveSymbolasWMF1", QT_TR_NOOP("Save Symbol as WMF"));
    saveBmpAction_ = item(fileMenu_, "SaveSymbolasBMP1", QT_TR_NOOP("Save Symbol as BMP"));
    saveSvgAction_ = item(fileMenu_, "SaveSymbolasSVG1", QT_TR_NOOP("Save Symbol as SVG..."));
    savePngAction_ = item(fileMenu_, "SaveSymbolasPNG1", QT_TR_NOOP("Save Symbol as PNG..."));
    fileMenu_->addSeparator();
    // Made without the item helper, so unlike its neighbours it is enabled from its creation.
    convertDocumentAction_ = fileMenu_->addAction(tr("Convert Document to Unicode…"));
    convertDocumentAction_->setObjectName(QStringLiteral("ConvertDocumenttoUnicode1"));
    fileMenu_->addSeparator();
    printAction_ = item(fileMenu_, "PrintSymbolSet1", QT_TR_NOOP("Print Symbol Set"));
    makeAvailableAction_ = item(fileMenu_, "MakeFontAvailable1",
                                QT_TR_NOOP("Make Font Available to Other Programs..."));
    makeAvailableAction_->setVisible(false); // shown for a font taken from a folder
    fileMenu_->addSeparator();
    exitAction_ = item(fileMenu_, "Exit1", QT_TR_NOOP("Exit"));
    wire(exitAction_, &MainWindow::exitProgram);

    copyMenu_ = named(menuBar()->addMenu(tr("Copy")), "Copy1");
    copyTextAction_ =
        item(copyMenu_, "ToClipboardasRTFText1", QT_TR_NOOP("To Clipboard as RTF Text"));
    copyPictureAction_ = item(copyMenu_, "ToClipboardasWMF1", QT_TR_NOOP("To Clipboard as WMF"));
    asCodeMenu_ = named(copyMenu_->addMenu(tr("As Code")), "AsCode1");

    helpMenu_ = named(menuBar()->addMenu(tr("Help")), "Help1");
    contentsAction_ = item(helpMenu_, "Contents1", QT_TR_NOOP("Contents"));
    aboutAction_ = item(helpMenu_, "About1", QT_TR_NOOP("About"));
    supportAction_ = item(helpMenu_, "TechnicalSupport1", QT_TR_NOOP("Technical Support"));
    faqAction_ = item(helpMenu_, "ConfigurationInformation2",
                      QT_TR_NOOP("Frequently Asked Questions (FAQ)"));
    helpMenu_->addSeparator()->setObjectName(QStringLiteral("N1"));
    configurationAction_ =
        item(helpMenu_, "ConfigurationInformation1", QT_TR_NOOP("Configuration Information"));
    webPageAction_ = item(helpMenu_, "GotoTarnwickSoftwareWebPage1",
                          QT_TR_NOOP("More Great Software at Tarnwick Software Web Page!"));

    // The menus have no mnemonics; F10 opens the first one on its first item, as elsewhere on
    // the desktop.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    menuKey->setContext(Qt::WindowShortcut);
    // Opens the File menu from the menu bar, then highlights its first item. value(0) gives a null
    // action for an empty menu where plain indexing would be out of range.
    connect(menuKey, &QShortcut::activated, this, [this] {
        menuBar()->setActiveAction(fileMenu_->menuAction());
        fileMenu_->setActiveAction(fileMenu_->actions().value(0));
    });
}

// Connects a command to a parameterless handler and enables it. The lambda drops the checked flag
// that triggered carries, and the connection ends with the window.
void MainWindow::wire(QAction* action, void (MainWindow::*handler)())
{
    connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
    action->setEnabled(true);
}

// The result of runGuarded is dropped, so callers go on in the same way after a failure. A handler
// whose outcome matters to its caller has to report it by other means.
void MainWindow::guarded(void (MainWindow::*handler)())
{
    runGuarded([this, handler] { (this->*handler)(); });
}

void MainWindow::layoutClientArea()
{
    QWidget* client = centralWidget();
    // Resize events can arrive during construction, when the strip, column and grid pointers may
    // still be null. The client pointer is not used before this test either.
    if (!composeStrip_)
        return; // still being built
    const int width = client->width();
    const int height = client->height();
    const int margin = designScaled(kMargin);
    const int strip = designScaled(kTopStripHeight);
    const int column = designScaled(kRightColumnWidth);
    topStrip_->setGeometry(0, 0, width, strip);
    // At 96 DPI and design size the compose strip's height cancels out, leaving 366 - 56 - 2 * 7 =
    // 296. The grid is then 510 - 14 - 110 = 386 wide and ends at 393, where the right column
    // begins. The lower bound of 0 keeps a very small client from giving negative sizes.
    const int areaHeight = std::max(0, height - composeStrip_->height() - strip - 2 * margin);
    rightColumn_->setGeometry(width - margin - column, strip + margin, column, areaHeight);
    symbolGrid_->setGeometry(margin, strip + margin, std::max(0, width - 2 * margin - column),
                             areaHeight);
    layoutComposeStrip();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutClientArea();
}

void MainWindow::startUp()
{
    // Taken before the remembered placement is loaded, so a larger size from an earlier run does
    // not become the minimum.
    designWidthPixels_ = width();
    designHeightPixels_ = height();
    // The window never shrinks below its size at creation; it may grow and maximise. The
    // layout would put its own minimum (no more than the menu bar) in place of this one each
    // time it is activated, and that minimum is what the window manager is told.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(designWidthPixels_, designHeightPixels_);
    // Comes last, so that any size it gives the window is held to the minimum set above.
    loadWindowPlacement();
}

bool MainWindow::event(QEvent* event)
{
    // Called without the null test below, so it also sees events that arrive while the window is
    // being built and has to cope with members not yet set.
    watchWindowEvent(event);
    // Creating the FirstActivation object itself sends this window a child event before the
    // pointer has been assigned.
    if (firstActivation_) // the window hears of its own children while it is built
        firstActivation_->watch(*event);
    return QMainWindow::event(event);
}

// Leaves by way of close, so closeEvent does the saving and emits closed here too.
void MainWindow::exitProgram()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A failed save at closing is reported but never keeps the program from ending. When the
    // session's end or a signal closes the window, nobody is there to answer a box, and the
    // report goes to standard error.
    if (closingForShutdown_) {
        try {
            saveAtClose();
        } catch (const std::exception& error) {
            // Not through the standard streams, whose set-up at every start (their locale's
            // facets) would cost the window more than this line ever does.
            std::fprintf(stderr, "%s: %s.\n", productInfo().name.c_str(), error.what());
        }
    } else {
        guarded(&MainWindow::saveAtClose);
    }
    event->accept();
    // Emitted only after the save attempt, so ending the program in answer to it cannot cut the
    // saving short.
    Q_EMIT closed();
}

// Lets errors through on purpose of its caller: closeEvent decides whether they go to a box or to
// standard error.
void MainWindow::saveAtClose()
{
    saveWindowPlacement();
    saveSettings();
}

void MainWindow::refreshSelection()
{
    forgetStandInNote();
    rebuildSymbolDocument();
    showPreviewAndKeystroke();
    showUnicodeStatus();
    showFavouriteMark();
    // Last, so that an error while saving finds the display already up to date.
    saveSettings();
}

void MainWindow::showPreviewAndKeystroke()
{
    const int code = symbolGrid_->selectedCode();
    // With nothing selected the previous preview and keystroke stay as they are.
    if (code < 0)
        return;
    keystrokeLabel_->setText(keystrokeLine(code));
    keystrokeLabel_->setToolTip(keystrokeHint(code));
    // Must precede the move, which reads the new width. At 96 DPI the line has to end by 402 - 6 =
    // 396: a label 100 wide stays at 270, one 200 wide moves to 196, and one 400 wide would need
    // -4 and is held at the margin, 7.
    keystrokeLabel_->adjustSize();
    // A long line ends before "Font Size:" rather than run into it; the strip is empty to
    // its left.
    keystrokeLabel_->move(
        std::max(designScaled(kMargin),
                 std::min(designScaled(270),
                          fontSizeLabel_->x() - designScaled(6) - keystrokeLabel_->width())),
        keystrokeLabel_->y());

    const SymbolFormat& format = symbolGrid_->format();
    // Kept with the code so that a drag from the preview carries the symbol it shows.
    lastPreviewFormat_ = format;
    lastPreviewCode_ = code;
    const int index = indexOfCode(code);
    QFont font = symbolFontWithPixelHeight(format, designScaled(kPreviewPixels));
    QColor ink = QColor::fromRgb(format.color);
    QString text = symbolGrid_->itemText(index);
    QString caption;
    if (!symbolGrid_->hasGlyph(index)) {
        const QString family = QString::fromStdString(format.fontName);
        const std::optional<StandIn> standIn = symbolGrid_->standIn(index);
        if (standIn) {
            font.setFamily(standIn->family);
            // 80 * 5 / 8 = 50 pixels at 96 DPI, which leaves room for the caption at the frame's
            // foot. Multiplying first keeps the integer division from losing the fraction.
            font.setPixelSize(designScaled(kPreviewPixels) * 5 / 8);
            ink = standInColor(ink, Qt::white);
            text = QString::fromUcs4(&standIn->character, 1);
            caption =
                tr("Stand-in from %1: this copy of %2 has no glyph").arg(standIn->family, family);
        } else {
            text.clear();
            caption = tr("This copy of %1 has no glyph").arg(family);
        }
    }
    bigPreview_->setFont(font);
    QPalette palette = bigPreview_->palette();
    palette.setColor(QPalette::WindowText, ink);
    bigPreview_->setPalette(palette);
    bigPreview_->setText(text);
    // The frame holds the start of the sentence; the rest is in the status line's own words.
    standInCaption_->setText(caption.section(QLatin1Char(':'), 0, 0));
    // The visible text is the part before the first colon, or the whole caption if it has none.
    // The tool tip and accessible name carry the full sentence.
    standInCaption_->setToolTip(caption);
    standInCaption_->setAccessibleName(caption);
    // A symbol with its own glyph leaves the caption empty, which hides the note an earlier
    // selection may have shown.
    standInCaption_->setVisible(!caption.isEmpty());
}

} // namespace glyphwell
