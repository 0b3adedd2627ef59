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
class QMimeData;
class QPixmap;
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
class CharactersToCopyLine;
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
// own beside this one (MainWindowFonts.cpp, MainWindowExport.cpp, ...), and the rules it
// calls live in the core. The tray is TrayMinimizer's, the once-only start rules
// FirstActivation's.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the program, the tests and the benchmarks may ask of the window. Everything else
    // is reached through its controls, menus and keys.
    SymbolListBox* symbolList() const { return symbolGrid_; }
    const SymbolFormat& symbolFormat() const;
    int selectedCode() const;
    int designWidth() const { return designWidthPixels_; }
    int designHeight() const { return designHeightPixels_; }
    bool firstActivationPending() const;

    // The show state the launcher asked for (7: minimised); read by the first activation.
    void setStartupShowState(int showState) { startupShow_ = showState; }

    // The in-memory copy of the remembered settings. The font list and the tray options
    // change their own two values here; the first three are taken from the grid at each save.
    RememberedSettings& rememberedSettings() { return remembered_; }
    const RememberedSettings& rememberedSettings() const { return remembered_; }
    void loadSettings();
    // Whether the settings file holds a selected cell (not so at a first start).
    bool selectionRemembered() const;
    void saveSettings();

    // The font list filled afresh (all: every font, else the symbol fonts), the remembered
    // font chosen in it, and the settings saved. firstStart: no cell was remembered, and one
    // the font has a glyph for is selected.
    void loadFontList(bool all, bool firstStart = false);
    // The refresh that follows every selection, size, style and colour change.
    void refreshSelection();
    // The grid's columns counted again for its font and width.
    void setGridColumns();
    // Selects the code of the font as the user would: the font list switches to all fonts
    // when the current list lacks the font, and the refresh runs.
    void selectFoundSymbol(const QString& family, int code);
    // The selected symbol as a picture in the current format; a UserError when none is
    // selected.
    std::unique_ptr<SymbolPicture> createPicture();

    void minimizeProgram();
    void restoreFromTray();

    // What a dragged symbol carries; the picture of it is put in dragPixmap when given.
    static QMimeData* symbolMimeData(const FormattedSymbol& symbol, QPixmap* dragPixmap = nullptr);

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
    void createComposeStrip(QWidget* client);
    void layoutComposeStrip();
    void connectComposeCommands();
    void connectFavouriteCommands();
    void connectDragCommands();
    void connectConvertCommands();
    void convertDocumentToUnicode();

    // Runs a handler through the standard error box.
    void guarded(void (MainWindow::*handler)());
    void wire(QAction* action, void (MainWindow::*handler)());

    // Start-up and closing (MainWindow.cpp).
    void startUp();
    void exitProgram();

    // Settings and placement (MainWindowSettings.cpp).
    void saveWindowPlacement();
    void loadWindowPlacement();

    // The font list (MainWindowFonts.cpp).
    void fontChosen();
    void toggleAllFonts();
    // Copies a font taken from Wine's or Windows' folders into the user's fonts folder.
    void makeFontAvailable();
    void showFontSource();
    // The entries of one kind of list, with its fallbacks, the user told of the first one.
    void fillFontBox(bool all);

    // The display format (MainWindowFormat.cpp).
    void makeSmaller();
    void makeLarger();
    void restoreDefaultSize();
    void toggleBold();
    void toggleItalic();
    void colorChosen();

    // Rich text (MainWindowRichText.cpp, MainWindowPrint.cpp).
    void rebuildSymbolDocument();
    void copyAsText();
    void copyOnDoubleClick();
    void printSymbolSet();

    // The Unicode equivalent (MainWindowUnicode.cpp).
    void showUnicodeStatus();
    void copyAsUnicode();

    // Pictures (MainWindowExport.cpp, MainWindowAsCode.cpp).
    // A new picture at the size chosen in the size dialog, or none when it was cancelled.
    std::unique_ptr<SymbolPicture> pictureAtChosenSize();
    void copyAsPicture();
    void saveAsWmf();
    void saveAsBmp();
    void saveAsSvg();
    void saveAsPng();
    // The size dialog first, then the file: the picture at the chosen size, or none.
    void savePictureAtChosenSize(SaveFileDialog& dialog,
                                 std::string (*bytes)(const SymbolPicture& picture));
    // Once a picture of the selection was copied or saved: where it is the stand-in, the
    // status line says so until the next refresh or another message takes its place.
    void tellOfStandIn(PictureHandOver how);
    void forgetStandInNote();
    // "Copy" > "As Code": the selected symbol as text for web pages, programs and LaTeX.
    void fillAsCodeMenu();
    void copySymbolAsCode(QAction* item);

    // Information and help (MainWindowInfo.cpp).
    void showConfiguration();
    void showAbout();
    void showHelpContents();
    void showTechnicalSupport();
    void showFaq();
    void openWebPage();

    // Finding symbols and the recently copied ones (MainWindowFind.cpp).
    void findSymbol();
    // Puts the selected symbol, in the current format, in front of the recently copied ones.
    void rememberCopiedSymbol();
    void rebuildRecentMenu();
    static std::vector<SymbolSearchResult>
    searchRowsOf(const std::vector<FormattedSymbol>& symbols);
    // Each item copies its symbol again, as the recent ones do.
    void fillSymbolMenu(QMenu* menu, const std::vector<FormattedSymbol>& symbols,
                        const QString& emptyText);

    // Favourites (MainWindowFavourites.cpp).
    // Marks the selected symbol, in the grid's format, or takes its mark away.
    void toggleFavourite();
    void rebuildFavouritesMenu();
    void showFavouriteMark();

    // The characters to copy (MainWindowCompose.cpp).
    // The selected symbol, in the grid's format, at the line's cursor.
    void addToCharactersToCopy();
    void copyCharactersAsText();
    void copyCharactersAsUnicode();
    void clearCharactersToCopy();
    void saveCharactersToCopy();
    void loadCharactersToCopy();
    void enableCharactersCommands();
    void showGridMenu(const QPoint& at);

    // Drag and drop (MainWindowDrag.cpp).
    void dragSymbol(const FormattedSymbol& symbol, QWidget* source);
    void dropOnGrid(const QString& text);
    // The preview's presses and moves, which start its drag.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The tray and minimising (MainWindowTray.cpp; the tray itself is TrayMinimizer).
    void minimizeToTrayChanged();
    void closeForShutdown();
    // Window state, close and activation changes, seen before the window handles them.
    void watchWindowEvent(QEvent* event);

    // The first activation (MainWindowActivation.cpp; its rules are FirstActivation's).
    void runFirstActivation();

    // The controls' object names are the program's design names; tests and tools find the
    // controls by them.
    QWidget* topStrip_ = nullptr;
    QComboBox* fontBox_ = nullptr;
    QLabel* keystrokeLabel_ = nullptr;
    ColorButton* colorButton_ = nullptr;
    QToolButton* boldButton_ = nullptr;
    QToolButton* italicButton_ = nullptr;
    QLabel* fontSizeLabel_ = nullptr;
    AutoRepeatButton* smallerButton_ = nullptr;
    AutoRepeatButton* largerButton_ = nullptr;
    QToolButton* defaultSizeButton_ = nullptr;
    QWidget* rightColumn_ = nullptr;
    QFrame* previewFrame_ = nullptr;
    QLabel* bigPreview_ = nullptr;
    QLabel* standInCaption_ = nullptr; // under the preview of a code this copy has no glyph for
    QCheckBox* minimizeToTrayCheckBox_ = nullptr;
    QCheckBox* allFontsCheckBox_ = nullptr;
    QPushButton* copyTextButton_ = nullptr;
    QPushButton* copyPictureButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QPushButton* minimizeButton_ = nullptr;
    SymbolListBox* symbolGrid_ = nullptr;
    UnicodeStatusLine* statusLine_ = nullptr;

    QMenu* fileMenu_ = nullptr;
    QMenu* copyMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* saveWmfAction_ = nullptr;
    QAction* saveBmpAction_ = nullptr;
    QAction* saveSvgAction_ = nullptr;
    QAction* savePngAction_ = nullptr;
    QAction* convertDocumentAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* makeAvailableAction_ = nullptr; // for a font the program took from a folder
    QAction* exitAction_ = nullptr;
    QAction* copyTextAction_ = nullptr;
    QAction* copyPictureAction_ = nullptr;
    QAction* copyUnicodeAction_ = nullptr;
    QMenu* asCodeMenu_ = nullptr;
    QAction* contentsAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* supportAction_ = nullptr;
    QAction* faqAction_ = nullptr;
    QAction* configurationAction_ = nullptr;
    QAction* webPageAction_ = nullptr;
    QAction* findSymbolAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* favouritesMenu_ = nullptr;
    QAction* favouriteAction_ = nullptr;
    QLabel* favouriteStar_ = nullptr;
    // Under the grid: the characters to copy, with their copy and clear buttons.
    QWidget* composeStrip_ = nullptr;
    QLabel* composeLabel_ = nullptr;
    CharactersToCopyLine* composeLine_ = nullptr;
    QPushButton* copyCharactersButton_ = nullptr;
    QPushButton* clearCharactersButton_ = nullptr;
    QAction* addToCharactersAction_ = nullptr;
    QAction* copyCharactersAction_ = nullptr;
    QAction* copyCharactersUnicodeAction_ = nullptr;
    QMenu* gridMenu_ = nullptr;

    // Asked of the window manager as the window is built, answered when it is placed.
    std::unique_ptr<FrameMarginsQuestion> frameQuestion_;
    int designWidthPixels_ = 0;
    int designHeightPixels_ = 0;

    RememberedSettings remembered_;
    QStringListModel* fontListModel_ = nullptr;

    // The one-symbol document: never shown, read-only except while it is rebuilt.
    SymbolDocument symbolDocument_;

    // What the last refresh showed of the Unicode equivalent, which the copy writes.
    UnicodeStatus lastUnicodeStatus_;
    SymbolFormat lastUnicodeFormat_;
    // What the status bar says of the last stand-in copied or saved, while it says it.
    QString standInNote_;

    SaveFileDialog saveWmfDialog_{tr("Windows Metafile (*.WMF)"), QStringLiteral("WMF"), {}};
    SaveFileDialog saveBmpDialog_{tr("Windows Bitmap (*.BMP)"), QStringLiteral("BMP"), {}};
    SaveFileDialog saveSvgDialog_{
        tr("Scalable Vector Graphics (*.svg)"), QStringLiteral("svg"), {}};
    SaveFileDialog savePngDialog_{
        tr("Portable Network Graphics (*.png)"), QStringLiteral("png"), {}};

    // The find window is made on first use, so start-up builds nothing of it.
    QPointer<FindSymbolWindow> findWindow_;
    // The favourites as last read from the settings file: the star and the menu show them.
    std::vector<FormattedSymbol> favourites_;

    // Where a press on the preview began a possible drag, and the symbol the preview shows:
    // that of the last refresh.
    QPoint previewPressedAt_{-1, -1};
    SymbolFormat lastPreviewFormat_;
    int lastPreviewCode_ = -1;

    TrayMinimizer* tray_ = nullptr;
    // Set while the session's end or a termination signal closes the window.
    bool closingForShutdown_ = false;
    bool windowClosed_ = false;

    int startupShow_ = 1;
    FirstActivation* firstActivation_ = nullptr;
};

} // namespace glyphwell
