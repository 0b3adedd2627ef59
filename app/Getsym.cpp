/*
 * Builds the main window and runs its start-up, layout, selection refresh and closing. The
 * constructor makes the controls, then the menus with their commands disabled, settles the
 * window's size, lets each concern connect its commands, and finally runs FormCreate(), which
 * takes the settled size as the minimum and loads the placement. Signals reach their handlers
 * through guarded(), so errors end in the error box. A selection in the grid leads to
 * SymbolListClick(), which brings the document, preview and status line into step and then saves
 * the settings; closing saves the placement as well.
 */
#include "app/Getsym.h"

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
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <iostream>

#include "app/ProductInfo.h"
#include "app/Shell.h"
#include "browser/AutoRepeatButton.h"
#include "browser/ColorButton.h"
#include "browser/Keystroke.h"
#include "browser/SymbolListBox.h"
#include "browser/SymbolText.h"
#include "platform/FontFamilies.h"
#include "platform/Windows1252.h"
#include "platform/X11Desktop.h"

namespace glyphwell {
namespace {

// Client measures in design pixels; designScaled() turns them into the desktop's pixels where they
// are used.
constexpr int kClientWidth = 510;
constexpr int kClientHeight = 366;
constexpr int kTopStripHeight = 56;
constexpr int kMargin = 7;
constexpr int kRightColumnWidth = 110;
constexpr int kPreviewPixels = 80; // 60 points at 96 DPI
constexpr int kUnactivatedStartMs = 300;

// Hands the widget back with its own type, so that it can be created, named and stored in one
// expression.
template <class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The place must already be scaled: it is set as given, and callers pass the result of
// designRect().
template <class Button = QToolButton>
Button* glyphButton(QWidget* parent, const char* name, const QString& glyph, const QString& hint,
                    QRect place)
{
    auto* button = named(new Button(parent), name);
    button->setText(glyph);
    button->setToolTip(hint);
    button->setGeometry(place);
    return button;
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setMainWindow(this);
    createControls();
    createMenus();
    // Needs the menus, whose bar counts towards the window's height, and must come before
    // FormCreate(), which reads the resulting width and height.
    sizeToDesign();
    FrameQuestion = std::make_unique<FrameMarginsQuestion>(this);
    connectFontListCommands();
    connectFormatCommands();
    connectRichTextCommands();
    connectPrintCommands();
    connectExportCommands();
    connectInfoCommands();
    connectTrayCommands();
    connectUnicodeCommands();
    connectFindCommands();
    // Last, because it works on the finished window. An exception leaving the constructor would
    // skip the destructor, and the registration made by setMainWindow() would stay behind;
    // guarded() reports it instead.
    guarded(&TMainForm::FormCreate);
}

TMainForm::~TMainForm()
{
    // Only this window's own registration is withdrawn; if another window has registered since,
    // that one stays.
    if (mainWindow() == this)
        setMainWindow(nullptr);
}

const SymbolFormat& TMainForm::symbolFormat() const
{
    return SymbolList->format();
}

int TMainForm::selectedCode() const
{
    return SymbolList->selectedCode();
}

void TMainForm::createControls()
{
    setWindowTitle(QString::fromStdString(productInfo().Name));
    // Set before the children exist: they inherit it, and the labels in the top strip measure
    // themselves with adjustSize() as soon as they are made. The size is in pixels, so text scales
    // by the same rule as the geometry.
    QFont windowFont(installedFamily(QStringLiteral("Arial")));
    windowFont.setPixelSize(designScaled(11));
    setFont(windowFont);

    auto* client = named(new QWidget(this), "ClientArea");
    setCentralWidget(client);
    TopStrip = named(new QWidget(client), "TopStrip");
    createTopStrip(TopStrip);
    Panel5 = named(new QWidget(client), "Panel5");
    createRightColumn(Panel5);
    SymbolList = new SymbolListBox(client);
    SymbolList->setFormat(SymbolFormat{});
    SymbolList->setColumnCount(21);
    createUnicodeStatusLine();

    connect(SymbolList, &SymbolListBox::userSelected, this,
            [this] { guarded(&TMainForm::SymbolListClick); });
    connect(Button1, &QPushButton::clicked, this, [this] { guarded(&TMainForm::Exit1Click); });
}

// Fixes the client area for a moment so that adjustSize() has to fit the window around exactly
// that size, menu bar included. The limits are then lifted, or the user could not enlarge the
// window.
void TMainForm::sizeToDesign()
{
    QWidget* client = centralWidget();
    client->setFixedSize(designScaled(kClientWidth), designScaled(kClientHeight));
    // Called directly, as the window has not been shown yet and the controls should not wait for a
    // resize event.
    layoutClientArea();
    adjustSize();
    client->setMinimumSize(0, 0);
    client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TMainForm::createTopStrip(QWidget* strip)
{
    SymbolSets = named(new QComboBox(strip), "SymbolSets");
    SymbolSets->setGeometry(designRect(10, 28, 228, 22));
    SymbolSets->setToolTip(QStringLiteral("Select a symbol font set"));
    // The size hint now comes from a length of one character instead of the entries' texts, so
    // long font names ask for no extra room. The width itself is set by the geometry above.
    SymbolSets->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SymbolSets->setMinimumContentsLength(1);

    Keystroke = named(new QLabel(QStringLiteral("Keystroke"), strip), "Keystroke");
    // Without this the label would guess the format, and a text with characters such as < could be
    // taken for markup.
    Keystroke->setTextFormat(Qt::PlainText);
    Keystroke->move(designScaled(270), designScaled(6));
    Keystroke->setToolTip(QStringLiteral("This is the keystroke for the current character"));
    Keystroke->adjustSize();

    DFSColorButton1 = glyphButton<ColorButton>(strip, "DFSColorButton1", QString(),
                                               QStringLiteral("Set the symbol color"),
                                               designRect(257, 28, 55, 25));
    BoldButton = glyphButton(strip, "BoldButton", QStringLiteral("B"),
                             QStringLiteral("Toggle Bold on/off"), designRect(331, 28, 25, 25));
    BoldButton->setCheckable(true);
    QFont bold = BoldButton->font();
    bold.setBold(true);
    BoldButton->setFont(bold);
    ItalicButton = glyphButton(strip, "ItalicButton", QStringLiteral("I"),
                               QStringLiteral("Toggle Btalic on/off"), designRect(360, 28, 25, 25));
    ItalicButton->setCheckable(true);
    QFont italic = ItalicButton->font();
    italic.setItalic(true);
    ItalicButton->setFont(italic);

    FontSizeLabel = named(new QLabel(QStringLiteral("Font Size:"), strip), "FontSizeLabel");
    FontSizeLabel->move(designScaled(402), designScaled(6));
    FontSizeLabel->adjustSize();

    RptSpeedButton1 = glyphButton<AutoRepeatButton>(
        strip, "RptSpeedButton1", QStringLiteral("\u25BC"),
        QStringLiteral("Make the display font smaller"), designRect(405, 28, 25, 25));
    RptSpeedButton2 = glyphButton<AutoRepeatButton>(
        strip, "RptSpeedButton2", QStringLiteral("\u25B2"),
        QStringLiteral("Make the display font larger"), designRect(437, 28, 25, 25));
    PSpeedButton1 = glyphButton(strip, "PSpeedButton1", QStringLiteral("\u25CF"),
                                QStringLiteral("Set the display font to its default size"),
                                designRect(469, 28, 25, 25));
}

void TMainForm::createRightColumn(QWidget* column)
{
    Panel6 = named(new QFrame(column), "Panel6");
    Panel6->setGeometry(designRect(6, 1, 96, 96));
    Panel6->setFrameShape(QFrame::Box);
    Panel6->setLineWidth(1);
    // A child widget does not paint its own background by default; without this the white palette
    // below would have no effect.
    Panel6->setAutoFillBackground(true);
    QPalette white = Panel6->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel6->setPalette(white);

    BigPreview = named(new QLabel(QStringLiteral("J"), Panel6), "BigPreview");
    // Leaves one pixel on each side for the frame line, which is not scaled: at 96 DPI the label
    // is 96 - 2 = 94 pixels wide and high.
    BigPreview->setGeometry(1, 1, designScaled(96) - 2, designScaled(96) - 2);
    BigPreview->setTextFormat(Qt::PlainText);
    BigPreview->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Only a starting font, from a default format; showPreviewAndKeystroke() replaces it with the
    // grid's format once a symbol is selected.
    BigPreview->setFont(symbolFontWithPixelHeight(SymbolFormat{}, designScaled(kPreviewPixels)));

    MinTray = named(new QCheckBox(QStringLiteral("Minimize to Tray"), column), "MinTray");
    MinTray->setGeometry(designRect(6, 98, 109, 17));
    WhichFontsbutton =
        named(new QCheckBox(QStringLiteral("ALL Fonts"), column), "WhichFontsbutton");
    WhichFontsbutton->setGeometry(designRect(8, 118, 97, 17));
    WhichFontsbutton->setToolTip(QStringLiteral("Check to show ALL (not just symbol) fonts"));

    // The column becomes the parent of each button and so deletes it; the caption's & marks the
    // Alt key's letter.
    auto push = [column](const char* name, const QString& caption, const QString& hint,
                         QRect place) {
        auto* button = named(new QPushButton(caption, column), name);
        button->setToolTip(hint);
        button->setGeometry(place);
        return button;
    };
    CopyCharButton = push(
        "CopyCharButton", QStringLiteral("Copy as &Text"),
        QStringLiteral("Copy the selected symbol to the clipboard  (as Rich Text Format - RTF)"),
        designRect(6, 174, 96, 27));
    CopyWMFButton = push(
        "CopyWMFButton", QStringLiteral("Copy as &WMF"),
        QStringLiteral("Copy the selected symbol to the clipboard as a Windows Metafile (WMF)"),
        designRect(6, 208, 96, 27));
    Button1 = push("Button1", QStringLiteral("E&xit"), QStringLiteral("Click to exit"),
                   designRect(6, 238, 96, 27));
    Minimizebutton = push("Minimizebutton", QStringLiteral("Minimize"),
                          QStringLiteral("Minimize Glyphwell"), designRect(6, 268, 96, 27));
    Minimizebutton->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
}

// Creates the commands without behaviour. An entry stays grey until its concern connects it; Exit
// is wired at once, as its handler needs no other concern.
void TMainForm::createMenus()
{
    auto item = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(false); // each concern enables its own commands when it wires them
        return action;
    };
    File1 = named(menuBar()->addMenu(QStringLiteral("File")), "File1");
    SaveSymbolasWMF1 = item(File1, "SaveSymbolasWMF1", "Save Symbol as WMF");
    SaveSymbolasBMP1 = item(File1, "SaveSymbolasBMP1", "Save Symbol as BMP");
    SaveSymbolasSVG1 = item(File1, "SaveSymbolasSVG1", "Save Symbol as SVG...");
    SaveSymbolasPNG1 = item(File1, "SaveSymbolasPNG1", "Save Symbol as PNG...");
    File1->addSeparator();
    PrintSymbolSet1 = item(File1, "PrintSymbolSet1", "Print Symbol Set");
    File1->addSeparator();
    Exit1 = item(File1, "Exit1", "Exit");
    wire(Exit1, &TMainForm::Exit1Click);

    Copy1 = named(menuBar()->addMenu(QStringLiteral("Copy")), "Copy1");
    ToClipboardasRTFText1 = item(Copy1, "ToClipboardasRTFText1", "To Clipboard as RTF Text");
    ToClipboardasWMF1 = item(Copy1, "ToClipboardasWMF1", "To Clipboard as WMF");
    AsCode1 = named(Copy1->addMenu(QStringLiteral("As Code")), "AsCode1");

    Help1 = named(menuBar()->addMenu(QStringLiteral("Help")), "Help1");
    Contents1 = item(Help1, "Contents1", "Contents");
    About1 = item(Help1, "About1", "About");
    TechnicalSupport1 = item(Help1, "TechnicalSupport1", "Technical Support");
    ConfigurationInformation2 =
        item(Help1, "ConfigurationInformation2", "Frequently Asked Questions (FAQ)");
    Help1->addSeparator()->setObjectName(QStringLiteral("N1"));
    ConfigurationInformation1 =
        item(Help1, "ConfigurationInformation1", "Configuration Information");
    GotoTarnwickSoftwareWebPage1 = item(Help1, "GotoTarnwickSoftwareWebPage1",
                                        "More Great Software at Tarnwick Software Web Page!");

    // The menus have no mnemonics; F10 opens the first one on its first item, as elsewhere on
    // the desktop.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    // Works whichever control of this window has the focus, but not while another window is
    // active.
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        // The menu has to be opened through the bar before an entry in it can be highlighted.
        // value(0) gives null for an empty menu, where an index would be out of range.
        menuBar()->setActiveAction(File1->menuAction());
        File1->setActiveAction(File1->actions().value(0));
    });
}

// Connects before enabling, so a command enabled here has a handler. Wire an action only once: a
// second call adds a second connection, and one click would run both handlers.
void TMainForm::wire(QAction* action, void (TMainForm::*handler)())
{
    connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
    action->setEnabled(true);
}

// The common way in for signals, window events and FormCreate(). The handler is a member without
// arguments, so it reads what it needs from the controls.
void TMainForm::guarded(void (TMainForm::*handler)())
{
    runGuarded([this, handler] { (this->*handler)(); });
}

// Places the strip across the top, the column at the right and the grid in what remains. At 96 DPI
// and the design size of 510 by 366, the column starts at 510 - 7 - 110 = 393, and the grid is 510
// - 14 - 110 = 386 wide and 366 - 56 - 14 = 296 high. Its right edge, 7 + 386, meets the column.
void TMainForm::layoutClientArea()
{
    QWidget* client = centralWidget();
    const int width = client->width();
    const int height = client->height();
    const int margin = designScaled(kMargin);
    const int strip = designScaled(kTopStripHeight);
    const int column = designScaled(kRightColumnWidth);
    TopStrip->setGeometry(0, 0, width, strip);
    // A client area lower than the strip and both margins would give a negative height; zero is
    // used instead.
    const int areaHeight = std::max(0, height - strip - 2 * margin);
    Panel5->setGeometry(width - margin - column, strip + margin, column, areaHeight);
    SymbolList->setGeometry(margin, strip + margin, std::max(0, width - 2 * margin - column),
                            areaHeight);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutClientArea();
}

void TMainForm::FormCreate()
{
    FirstActivation = true;
    MinSizeLimit = true;
    // The size that sizeToDesign() arrived at, in the desktop's pixels and with the menu bar,
    // unlike the client constants.
    DesignWidth = width();
    DesignHeight = height();
    // The window never shrinks below its size at creation; it may grow and maximise. The
    // layout would put its own minimum (no more than the menu bar) in place of this one each
    // time it is activated, and that minimum is what the window manager is told.
    if (MinSizeLimit) {
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        setMinimumSize(DesignWidth, DesignHeight);
    }
    // Follows the minimum size, so Qt holds a smaller size set from here on to that minimum.
    LoadWindowPlacement();
}

bool TMainForm::event(QEvent* event)
{
    // Comes before the handling below, so the watcher sees an event before FormActivate() or
    // QMainWindow acts on it.
    watchWindowEvent(event);
    if (event->type() == QEvent::WindowActivate)
        guarded(&TMainForm::FormActivate);
    // Show arrives again whenever the window is hidden and shown, but the timer may start only
    // once.
    if (event->type() == QEvent::Show && !FirstShowSeen) {
        FirstShowSeen = true;
        // A desktop without a window manager (or one that refuses new windows the focus)
        // never activates the window; the remembered state must be applied all the same.
        // Window managers activate a new window within milliseconds, so this only steps in
        // where none will.
        QTimer::singleShot(kUnactivatedStartMs, this, [this] {
            // The flags are read when the timer fires, not when it starts, so an activation that
            // ran or failed in the meantime counts.
            if (FirstActivation && !ActivationFailed)
                guarded(&TMainForm::FormActivate);
        });
    }
    return QMainWindow::event(event);
}

void TMainForm::Exit1Click()
{
    // Goes through closeEvent(), so leaving by menu or button saves the same things as closing the
    // window.
    close();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A failed save at closing is reported but never keeps the program from ending. When the
    // session's end or a signal closes the window, nobody is there to answer a box, and the
    // report goes to standard error.
    if (ClosingForShutdown) {
        // Caught here instead of by guarded(), whose box would wait for an answer and hold up the
        // shutdown.
        try {
            FormClose();
        } catch (const std::exception& error) {
            std::cerr << productInfo().Name << ": " << error.what() << ".\n";
        }
    } else {
        guarded(&TMainForm::FormClose);
    }
    event->accept();
}

void TMainForm::FormClose()
{
    // If this throws, the next save is skipped; the settings were then last written by the latest
    // SymbolListClick().
    SaveWindowPlacement();
    SaveRememberedSettings();
}

// Call this after changing the selection or format in the grid; the steps read the current state
// from there rather than from arguments.
void TMainForm::SymbolListClick()
{
    RebuildSymbolDocument();
    showPreviewAndKeystroke();
    showUnicodeStatus();
    // Saved last, so that a failed write leaves the document, preview and status line already up
    // to date.
    SaveRememberedSettings();
}

void TMainForm::showPreviewAndKeystroke()
{
    // A negative code means that nothing is selected; the keystroke and preview then keep what
    // they last showed.
    const int code = SymbolList->selectedCode();
    if (code < 0)
        return;
    Keystroke->setText(fromWindows1252(keystrokeText(code)));
    // No layout manages this label, so it has to be fitted to each new text or a longer one would
    // be cut off.
    Keystroke->adjustSize();

    const SymbolFormat& format = SymbolList->format();
    // Takes the format's font but a fixed height, so the preview keeps its size when the grid's
    // font grows or shrinks.
    BigPreview->setFont(symbolFontWithPixelHeight(format, designScaled(kPreviewPixels)));
    QPalette palette = BigPreview->palette();
    // WindowText is the role a label draws its text in; the white behind it belongs to the
    // surrounding frame.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(format.Color));
    BigPreview->setPalette(palette);
    // The grid looks texts up by position, not by character code, hence the conversion.
    BigPreview->setText(SymbolList->itemText(indexOfCode(code)));
}

} // namespace glyphwell
