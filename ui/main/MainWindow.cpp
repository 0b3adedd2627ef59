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
#include <iostream>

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

constexpr int kClientWidth = 510;
constexpr int kClientHeight = 366;
constexpr int kTopStripHeight = 56;
constexpr int kMargin = 7;
constexpr int kRightColumnWidth = 110;
constexpr int kPreviewPixels = 80; // 60 points at 96 DPI

template <class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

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

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    firstActivation = new FirstActivation(*this, [this] { runFirstActivation(); });
    setMainWindow(this);
    createControls();
    createMenus();
    sizeToDesign();
    frameQuestion = std::make_unique<FrameMarginsQuestion>(this);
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
    guarded(&MainWindow::startUp);
}

MainWindow::~MainWindow()
{
    if (mainWindow() == this)
        setMainWindow(nullptr);
}

bool MainWindow::firstActivationPending() const
{
    return firstActivation->pending();
}

const SymbolFormat& MainWindow::symbolFormat() const
{
    return symbolGrid->format();
}

int MainWindow::selectedCode() const
{
    return symbolGrid->selectedCode();
}

void MainWindow::createControls()
{
    setWindowTitle(QString::fromStdString(productInfo().Name));
    QFont windowFont(installedFamily(QStringLiteral("Arial")));
    windowFont.setPixelSize(designScaled(11));
    setFont(windowFont);

    auto* client = named(new QWidget(this), "ClientArea");
    setCentralWidget(client);
    topStrip = named(new QWidget(client), "TopStrip");
    createTopStrip(topStrip);
    rightColumn = named(new QWidget(client), "Panel5");
    createRightColumn(rightColumn);
    symbolGrid = new SymbolListBox(client);
    symbolGrid->setFormat(SymbolFormat{});
    symbolGrid->setColumnCount(21);
    createComposeStrip(client);
    createUnicodeStatusLine();

    connect(symbolGrid, &SymbolListBox::userSelected, this,
            [this] { guarded(&MainWindow::refreshSelection); });
    connect(exitButton, &QPushButton::clicked, this, [this] { guarded(&MainWindow::exitProgram); });
}

void MainWindow::sizeToDesign()
{
    QWidget* client = centralWidget();
    client->setFixedSize(designScaled(kClientWidth),
                         designScaled(kClientHeight) + composeStrip->height());
    layoutClientArea();
    adjustSize();
    client->setMinimumSize(0, 0);
    client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void MainWindow::createTopStrip(QWidget* strip)
{
    fontBox = named(new QComboBox(strip), "SymbolSets");
    fontBox->setGeometry(designRect(10, 28, 228, 22));
    fontBox->setToolTip(QStringLiteral("Select a symbol font set"));
    fontBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fontBox->setMinimumContentsLength(1);

    keystrokeLabel = named(new QLabel(QStringLiteral("Keystroke"), strip), "Keystroke");
    keystrokeLabel->setTextFormat(Qt::PlainText);
    keystrokeLabel->move(designScaled(270), designScaled(6));
    keystrokeLabel->setToolTip(QStringLiteral("This is the keystroke for the current character"));
    keystrokeLabel->adjustSize();

    colorButton = glyphButton<ColorButton>(strip, "DFSColorButton1", QString(),
                                           QStringLiteral("Set the symbol color"),
                                           designRect(257, 28, 55, 25));
    boldButton = glyphButton(strip, "BoldButton", QStringLiteral("B"),
                             QStringLiteral("Toggle Bold on/off"), designRect(331, 28, 25, 25));
    boldButton->setCheckable(true);
    QFont bold = boldButton->font();
    bold.setBold(true);
    boldButton->setFont(bold);
    italicButton = glyphButton(strip, "ItalicButton", QStringLiteral("I"),
                               QStringLiteral("Toggle Btalic on/off"), designRect(360, 28, 25, 25));
    italicButton->setCheckable(true);
    QFont italic = italicButton->font();
    italic.setItalic(true);
    italicButton->setFont(italic);

    fontSizeLabel = named(new QLabel(QStringLiteral("Font Size:"), strip), "FontSizeLabel");
    fontSizeLabel->move(designScaled(402), designScaled(6));
    fontSizeLabel->adjustSize();

    smallerButton = glyphButton<AutoRepeatButton>(
        strip, "RptSpeedButton1", QStringLiteral("\u25BC"),
        QStringLiteral("Make the display font smaller"), designRect(405, 28, 25, 25));
    largerButton = glyphButton<AutoRepeatButton>(strip, "RptSpeedButton2", QStringLiteral("\u25B2"),
                                                 QStringLiteral("Make the display font larger"),
                                                 designRect(437, 28, 25, 25));
    defaultSizeButton = glyphButton(strip, "PSpeedButton1", QStringLiteral("\u25CF"),
                                    QStringLiteral("Set the display font to its default size"),
                                    designRect(469, 28, 25, 25));
}

void MainWindow::createRightColumn(QWidget* column)
{
    previewFrame = named(new QFrame(column), "Panel6");
    previewFrame->setGeometry(designRect(6, 1, 96, 96));
    previewFrame->setFrameShape(QFrame::Box);
    previewFrame->setLineWidth(1);
    previewFrame->setAutoFillBackground(true);
    QPalette white = previewFrame->palette();
    white.setColor(QPalette::Window, Qt::white);
    previewFrame->setPalette(white);

    bigPreview = named(new QLabel(QStringLiteral("J"), previewFrame), "BigPreview");
    bigPreview->setGeometry(1, 1, designScaled(96) - 2, designScaled(96) - 2);
    bigPreview->setTextFormat(Qt::PlainText);
    bigPreview->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bigPreview->setFont(symbolFontWithPixelHeight(SymbolFormat{}, designScaled(kPreviewPixels)));
    standInCaption = named(new QLabel(previewFrame), "StandInCaption");
    // Three lines of small print at the frame's foot; the stand-in above is drawn smaller.
    standInCaption->setGeometry(2, designScaled(96) - designScaled(35), designScaled(96) - 4,
                                designScaled(34));
    standInCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    standInCaption->setWordWrap(true);
    QFont captionFont = standInCaption->font();
    captionFont.setPixelSize(designScaled(9));
    standInCaption->setFont(captionFont);
    QPalette captionInk = standInCaption->palette();
    captionInk.setColor(QPalette::WindowText, QColor(0x44, 0x44, 0x44)); // on the white ground
    standInCaption->setPalette(captionInk);
    standInCaption->hide();

    minimizeToTrayCheckBox =
        named(new QCheckBox(QStringLiteral("Minimize to Tray"), column), "MinTray");
    minimizeToTrayCheckBox->setGeometry(designRect(6, 98, 109, 17));
    allFontsCheckBox =
        named(new QCheckBox(QStringLiteral("ALL Fonts"), column), "WhichFontsbutton");
    allFontsCheckBox->setGeometry(designRect(8, 118, 97, 17));
    allFontsCheckBox->setToolTip(QStringLiteral("Check to show ALL (not just symbol) fonts"));

    auto push = [column](const char* name, const QString& caption, const QString& hint,
                         QRect place) {
        auto* button = named(new QPushButton(caption, column), name);
        button->setToolTip(hint);
        button->setGeometry(place);
        return button;
    };
    copyTextButton = push(
        "CopyCharButton", QStringLiteral("Copy as &Text"),
        QStringLiteral("Copy the selected symbol to the clipboard  (as Rich Text Format - RTF)"),
        designRect(6, 174, 96, 27));
    copyPictureButton = push(
        "CopyWMFButton", QStringLiteral("Copy as &WMF"),
        QStringLiteral("Copy the selected symbol to the clipboard as a Windows Metafile (WMF)"),
        designRect(6, 208, 96, 27));
    exitButton = push("Button1", QStringLiteral("E&xit"), QStringLiteral("Click to exit"),
                      designRect(6, 238, 96, 27));
    minimizeButton = push("Minimizebutton", QStringLiteral("Minimize"),
                          QStringLiteral("Minimize Glyphwell"), designRect(6, 268, 96, 27));
    minimizeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
}

void MainWindow::createMenus()
{
    auto item = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(false); // each concern enables its own commands when it wires them
        return action;
    };
    fileMenu = named(menuBar()->addMenu(QStringLiteral("File")), "File1");
    saveWmfAction = item(fileMenu, "SaveSymbolasWMF1", "Save Symbol as WMF");
    saveBmpAction = item(fileMenu, "SaveSymbolasBMP1", "Save Symbol as BMP");
    saveSvgAction = item(fileMenu, "SaveSymbolasSVG1", "Save Symbol as SVG...");
    savePngAction = item(fileMenu, "SaveSymbolasPNG1", "Save Symbol as PNG...");
    fileMenu->addSeparator();
    convertDocumentAction = fileMenu->addAction(tr("Convert Document to Unicode…"));
    convertDocumentAction->setObjectName(QStringLiteral("ConvertDocumenttoUnicode1"));
    fileMenu->addSeparator();
    printAction = item(fileMenu, "PrintSymbolSet1", "Print Symbol Set");
    fileMenu->addSeparator();
    exitAction = item(fileMenu, "Exit1", "Exit");
    wire(exitAction, &MainWindow::exitProgram);

    copyMenu = named(menuBar()->addMenu(QStringLiteral("Copy")), "Copy1");
    copyTextAction = item(copyMenu, "ToClipboardasRTFText1", "To Clipboard as RTF Text");
    copyPictureAction = item(copyMenu, "ToClipboardasWMF1", "To Clipboard as WMF");
    asCodeMenu = named(copyMenu->addMenu(QStringLiteral("As Code")), "AsCode1");

    helpMenu = named(menuBar()->addMenu(QStringLiteral("Help")), "Help1");
    contentsAction = item(helpMenu, "Contents1", "Contents");
    aboutAction = item(helpMenu, "About1", "About");
    supportAction = item(helpMenu, "TechnicalSupport1", "Technical Support");
    faqAction = item(helpMenu, "ConfigurationInformation2", "Frequently Asked Questions (FAQ)");
    helpMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    configurationAction = item(helpMenu, "ConfigurationInformation1", "Configuration Information");
    webPageAction = item(helpMenu, "GotoTarnwickSoftwareWebPage1",
                         "More Great Software at Tarnwick Software Web Page!");

    // The menus have no mnemonics; F10 opens the first one on its first item, as elsewhere on
    // the desktop.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        menuBar()->setActiveAction(fileMenu->menuAction());
        fileMenu->setActiveAction(fileMenu->actions().value(0));
    });
}

void MainWindow::wire(QAction* action, void (MainWindow::*handler)())
{
    connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
    action->setEnabled(true);
}

void MainWindow::guarded(void (MainWindow::*handler)())
{
    runGuarded([this, handler] { (this->*handler)(); });
}

void MainWindow::layoutClientArea()
{
    QWidget* client = centralWidget();
    if (!composeStrip)
        return; // still being built
    const int width = client->width();
    const int height = client->height();
    const int margin = designScaled(kMargin);
    const int strip = designScaled(kTopStripHeight);
    const int column = designScaled(kRightColumnWidth);
    topStrip->setGeometry(0, 0, width, strip);
    const int areaHeight = std::max(0, height - composeStrip->height() - strip - 2 * margin);
    rightColumn->setGeometry(width - margin - column, strip + margin, column, areaHeight);
    symbolGrid->setGeometry(margin, strip + margin, std::max(0, width - 2 * margin - column),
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
    designWidthPixels = width();
    designHeightPixels = height();
    // The window never shrinks below its size at creation; it may grow and maximise. The
    // layout would put its own minimum (no more than the menu bar) in place of this one each
    // time it is activated, and that minimum is what the window manager is told.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(designWidthPixels, designHeightPixels);
    loadWindowPlacement();
}

bool MainWindow::event(QEvent* event)
{
    watchWindowEvent(event);
    if (firstActivation) // the window hears of its own children while it is built
        firstActivation->watch(*event);
    return QMainWindow::event(event);
}

void MainWindow::exitProgram()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A failed save at closing is reported but never keeps the program from ending. When the
    // session's end or a signal closes the window, nobody is there to answer a box, and the
    // report goes to standard error.
    if (closingForShutdown) {
        try {
            saveAtClose();
        } catch (const std::exception& error) {
            std::cerr << productInfo().Name << ": " << error.what() << ".\n";
        }
    } else {
        guarded(&MainWindow::saveAtClose);
    }
    event->accept();
    Q_EMIT closed();
}

void MainWindow::saveAtClose()
{
    saveWindowPlacement();
    saveSettings();
}

void MainWindow::refreshSelection()
{
    rebuildSymbolDocument();
    showPreviewAndKeystroke();
    showUnicodeStatus();
    showFavouriteMark();
    saveSettings();
}

void MainWindow::showPreviewAndKeystroke()
{
    const int code = symbolGrid->selectedCode();
    if (code < 0)
        return;
    keystrokeLabel->setText(fromWindows1252(keystrokeText(code)));
    keystrokeLabel->adjustSize();

    const SymbolFormat& format = symbolGrid->format();
    lastPreviewFormat = format;
    lastPreviewCode = code;
    const int index = indexOfCode(code);
    QFont font = symbolFontWithPixelHeight(format, designScaled(kPreviewPixels));
    QColor ink = QColor::fromRgb(format.Color);
    QString text = symbolGrid->itemText(index);
    QString caption;
    if (!symbolGrid->hasGlyph(index)) {
        const QString family = QString::fromStdString(format.FontName);
        const std::optional<SymbolListBox::StandIn> standIn = symbolGrid->standIn(index);
        if (standIn) {
            font.setFamily(standIn->family);
            font.setPixelSize(designScaled(kPreviewPixels) * 5 / 8);
            ink = standInColor(ink, Qt::white);
            text = QString::fromUcs4(&standIn->character, 1);
            caption = QStringLiteral("Stand-in from %1: this copy of %2 has no glyph")
                          .arg(standIn->family, family);
        } else {
            text.clear();
            caption = QStringLiteral("This copy of %1 has no glyph").arg(family);
        }
    }
    bigPreview->setFont(font);
    QPalette palette = bigPreview->palette();
    palette.setColor(QPalette::WindowText, ink);
    bigPreview->setPalette(palette);
    bigPreview->setText(text);
    // The frame holds the start of the sentence; the rest is in the status line's own words.
    standInCaption->setText(caption.section(QLatin1Char(':'), 0, 0));
    standInCaption->setToolTip(caption);
    standInCaption->setAccessibleName(caption);
    standInCaption->setVisible(!caption.isEmpty());
}

} // namespace glyphwell
