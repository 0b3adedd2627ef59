#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/RememberedSettings.h"
#include "core/symbols/SymbolFormat.h"
#include "core/symbols/UnicodeStatus.h"
#include "core/text/SymbolDocument.h"
#include "ui/dialogs/SaveFileDialog.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStringListModel;
class QToolButton;

namespace glyphwell {

class AutoRepeatButton;
class FrameMarginsQuestion;
class ColorButton;
class SymbolListBox;
class TrayMinimizer;
class FirstActivation;
class SymbolPicture;
class UnicodeStatusLine;
class FindSymbolWindow;
struct SymbolSearchResult;

// The main window. It owns every control, and with them the whole state of the symbol
// browser: the format is the grid's font and the selected character is the grid's
// selection. Handlers are named for what they do; each concern's wiring is a file of its
// own beside this one (MainWindowFonts.cpp, MainWindowExport.cpp, ...), and the logic it
// calls lives in that concern's folder. The tray is TrayMinimizer's, the once-only start
// rules FirstActivation's.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Read access for the commands.
    SymbolListBox* symbolList() const { return symbolGrid; }
    const SymbolFormat& symbolFormat() const;
    int selectedCode() const;

    int designWidth() const { return designWidthPixels; }
    int designHeight() const { return designHeightPixels; }
    bool firstActivationPending() const;

    // The show state the launcher asked for (7: minimised); read by the first activation.
    void setStartupShowState(int showState) { startupShow = showState; }

    // --- start-up and closing
    void startUp();
    void exitProgram();

    // --- the refresh that follows every selection, size, style and colour change
    void refreshSelection();

    // --- settings and placement (MainWindowSettings.cpp)
    void loadSettings();
    void saveSettings();
    void saveWindowPlacement();
    void loadWindowPlacement();

    // --- font list (MainWindowFonts.cpp)
    void loadFontList(bool all);
    void fontChosen();
    void toggleAllFonts();

    // --- display format (MainWindowFormat.cpp)
    void setGridColumns();
    void makeSmaller();
    void makeLarger();
    void restoreDefaultSize();
    void toggleBold();
    void toggleItalic();
    void colorChosen();

    // --- rich text (MainWindowRichText.cpp, MainWindowPrint.cpp)
    void rebuildSymbolDocument();
    void copyAsText();
    void copyOnDoubleClick();
    void printSymbolSet();

    // --- Unicode equivalent (MainWindowUnicode.cpp)
    void showUnicodeStatus();
    void copyAsUnicode();

    // --- picture export (MainWindowExport.cpp)
    std::unique_ptr<SymbolPicture> createPicture();
    // A new picture at the size chosen in the size dialog, or none when it was cancelled.
    std::unique_ptr<SymbolPicture> pictureAtChosenSize();
    void copyAsPicture();
    void saveAsWmf();
    void saveAsBmp();
    void saveAsSvg();
    void saveAsPng();
    // "Copy" > "As Code": the selected symbol as text for web pages, programs and LaTeX.
    void fillAsCodeMenu();
    void copySymbolAsCode(QAction* item);

    // --- information and help (MainWindowInfo.cpp)
    void showConfiguration();
    void showAbout();
    void showHelpContents();
    void showTechnicalSupport();
    void showFaq();
    void openWebPage();

    // --- finding symbols and the recently copied ones (MainWindowFind.cpp)
    void findSymbol();
    // Selects the code of the font as the user would: the font list switches to all fonts
    // when the current list lacks the font, and the refresh runs.
    void selectFoundSymbol(const QString& family, int code);
    // Puts the selected symbol, in the current format, in front of the recently copied ones.
    void rememberCopiedSymbol();
    void rebuildRecentMenu();

    // --- tray and minimise (MainWindowTray.cpp; the tray itself is TrayMinimizer)
    void minimizeToTrayChanged();
    void minimizeProgram();
    void restoreFromTray();

Q_SIGNALS:
    // The window has closed and the program ends: nothing else can bring it back, not even
    // the tray icon, which goes with it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createControls();
    void createTopStrip(QWidget* strip);
    void createRightColumn(QWidget* column);
    void createMenus();
    void sizeToDesign();
    void layoutClientArea();
    void resizeEvent(QResizeEvent* event) override;
    void saveAtClose();
    void showPreviewAndKeystroke();

    // Each concern wires its own handlers and enables its own commands.
    void connectFontListCommands();
    void connectFormatCommands();
    void connectRichTextCommands();
    void connectPrintCommands();
    void connectExportCommands();
    void connectAsCodeCommands();
    void connectInfoCommands();
    void connectTrayCommands();
    void connectUnicodeCommands();
    void createUnicodeStatusLine();
    void connectFindCommands();

    // Runs a handler through the standard error box.
    void guarded(void (MainWindow::*handler)());
    void wire(QAction* action, void (MainWindow::*handler)());

private:
    // The controls' object names are the program's design names; tests and tools find the
    // controls by them.
    QWidget* topStrip = nullptr;
    QComboBox* fontBox = nullptr;
    QLabel* keystrokeLabel = nullptr;
    ColorButton* colorButton = nullptr;
    QToolButton* boldButton = nullptr;
    QToolButton* italicButton = nullptr;
    QLabel* fontSizeLabel = nullptr;
    AutoRepeatButton* smallerButton = nullptr;
    AutoRepeatButton* largerButton = nullptr;
    QToolButton* defaultSizeButton = nullptr;
    QWidget* rightColumn = nullptr;
    QFrame* previewFrame = nullptr;
    QLabel* bigPreview = nullptr;
    QCheckBox* minimizeToTrayCheckBox = nullptr;
    QCheckBox* allFontsCheckBox = nullptr;
    QPushButton* copyTextButton = nullptr;
    QPushButton* copyPictureButton = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* minimizeButton = nullptr;
    SymbolListBox* symbolGrid = nullptr;
    UnicodeStatusLine* statusLine = nullptr;

    QMenu* fileMenu = nullptr;
    QMenu* copyMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* saveWmfAction = nullptr;
    QAction* saveBmpAction = nullptr;
    QAction* saveSvgAction = nullptr;
    QAction* savePngAction = nullptr;
    QAction* printAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* copyTextAction = nullptr;
    QAction* copyPictureAction = nullptr;
    QAction* copyUnicodeAction = nullptr;
    QMenu* asCodeMenu = nullptr;
    QAction* contentsAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* supportAction = nullptr;
    QAction* faqAction = nullptr;
    QAction* configurationAction = nullptr;
    QAction* webPageAction = nullptr;

private:
    // Asked of the window manager as the window is built, answered when it is placed.
    std::unique_ptr<FrameMarginsQuestion> frameQuestion;
    int designWidthPixels = 0;
    int designHeightPixels = 0;

    // --- settings and placement state
public:
    // The in-memory copy of the remembered settings. The font list and the tray options
    // change their own two values here; the first three are taken from the grid at each save.
    RememberedSettings& rememberedSettings() { return remembered; }
    const RememberedSettings& rememberedSettings() const { return remembered; }

private:
    RememberedSettings remembered;

    // --- font list state
    QStringListModel* fontListModel = nullptr;
    // The entries of one kind of list, with its fallbacks, the user told of the first one.
    void fillFontBox(bool all);

    // --- display format state

    // --- rich text state
    // The one-symbol document: never shown, read-only except while it is rebuilt.
    SymbolDocument symbolDocument;

    // --- Unicode equivalent state: what the last refresh showed, which the copy writes
    UnicodeStatus lastUnicodeStatus;
    SymbolFormat lastUnicodeFormat;

    // --- picture export state
    SaveFileDialog saveWmfDialog{
        QStringLiteral("Windows Metafile (*.WMF)"), QStringLiteral("WMF"), {}};
    SaveFileDialog saveBmpDialog{
        QStringLiteral("Windows Bitmap (*.BMP)"), QStringLiteral("BMP"), {}};
    SaveFileDialog saveSvgDialog{
        QStringLiteral("Scalable Vector Graphics (*.svg)"), QStringLiteral("svg"), {}};
    SaveFileDialog savePngDialog{
        QStringLiteral("Portable Network Graphics (*.png)"), QStringLiteral("png"), {}};
    // The size dialog first, then the file: the picture at the chosen size, or none.
    void savePictureAtChosenSize(SaveFileDialog& dialog,
                                 std::string (*bytes)(const SymbolPicture& picture));

    // --- information and help state

    // --- find state: the window is made on first use, so start-up builds nothing of it
    QAction* findSymbolAction = nullptr;
    QMenu* recentMenu = nullptr;
    QPointer<FindSymbolWindow> findWindow;
    std::vector<SymbolSearchResult> recentSearchRows() const;

    // --- tray state
    TrayMinimizer* tray = nullptr;
    void closeForShutdown();
    // Set while the session's end or a termination signal closes the window.
    bool closingForShutdown = false;
    // Window state, close and activation changes, seen before the window handles them.
    void watchWindowEvent(QEvent* event);
    bool windowClosed = false;

    // --- first activation state
    int startupShow = 1;
    FirstActivation* firstActivation = nullptr;
    void runFirstActivation();
};

} // namespace glyphwell
