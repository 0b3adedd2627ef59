#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "app/RememberedSettings.h"
#include "browser/SymbolFormat.h"
#include "browser/UnicodeStatus.h"
#include "export/SaveFileDialog.h"
#include "richtext/SymbolDocument.h"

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
class Tray;
class TrayClickRule;
class SymbolPicture;
class UnicodeStatusLine;
class FindSymbolWindow;
struct SymbolSearchResult;

// The main window. It owns every control, and with them the whole state of the symbol
// browser: the format is the grid's font and the selected character is the grid's
// selection. Handlers carry the names of their control and event; the handlers of each
// concern live in that concern's folder (GetsymFontList.cpp, GetsymExport.cpp, ...).
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Read access for the commands.
    SymbolListBox* symbolList() const { return SymbolList; }
    const SymbolFormat& symbolFormat() const;
    int selectedCode() const;

    int designWidth() const { return DesignWidth; }
    int designHeight() const { return DesignHeight; }
    bool firstActivationPending() const { return FirstActivation; }

    // The show state the launcher asked for (7: minimised); read by the first activation.
    void setStartupShowState(int showState) { StartupShowState = showState; }

    // --- start-up and closing
    void FormCreate();
    void FormActivate();
    void Exit1Click();

    // --- the refresh that follows every selection, size, style and colour change
    void SymbolListClick();

    // --- settings and placement (GetsymSettings.cpp)
    void LoadRememberedSettings();
    void SaveRememberedSettings();
    void SaveWindowPlacement();
    void LoadWindowPlacement();

    // --- font list (GetsymFontList.cpp)
    void LoadFontsList(bool all);
    void LoadSymbolFontsList();
    void LoadAllFontsList();
    void SymbolSetsClick();
    void WhichFontsButtonClick();

    // --- display format (GetsymFormat.cpp)
    void SetSymbolListcolumns();
    void RptSpeedButton1Click();
    void RptSpeedButton2Click();
    void PSpeedButton1Click();
    void BoldButtonClick();
    void ItalicButtonClick();
    void DFSColorButton1ColorChange();

    // --- rich text (GetsymRichText.cpp, GetsymPrint.cpp)
    void RebuildSymbolDocument();
    void CopyCharButtonClick();
    void SymbolListDblClick();
    void PrintSymbolSet1Click();

    // --- Unicode equivalent (GetsymUnicode.cpp)
    void showUnicodeStatus();
    void CopyUnicodeTextClick();

    // --- picture export (GetsymExport.cpp)
    std::unique_ptr<SymbolPicture> CreateWMF();
    // A new picture at the size chosen in the size dialog, or none when it was cancelled.
    std::unique_ptr<SymbolPicture> pictureAtChosenSize();
    void CopyWMFButtonClick();
    void SaveSymbolasWMF1Click();
    void SaveSymbolasBMP1Click();
    void SaveSymbolasSVG1Click();
    void SaveSymbolasPNG1Click();
    // "Copy" > "As Code": the selected symbol as text for web pages, programs and LaTeX.
    void AsCode1Show();
    void copySymbolAsCode(QAction* item);

    // --- information and help (GetsymInfo.cpp)
    void ConfigurationInformation1Click();
    void About1Click();
    void Contents1Click();
    void TechnicalSupport1Click();
    void ConfigurationInformation2Click();
    void GotoTarnwickSoftwareWebPage1Click();

    // --- finding symbols and the recently copied ones (GetsymFind.cpp)
    void FindSymbolClick();
    // Selects the code of the font as the user would: the font list switches to all fonts
    // when the current list lacks the font, and the refresh runs.
    void selectFoundSymbol(const QString& family, int code);
    // Puts the selected symbol, in the current format, in front of the recently copied ones.
    void rememberCopiedSymbol();
    void rebuildRecentMenu();

    // --- tray and minimise (GetsymTray.cpp)
    void MinTrayClick();
    void MinimizebuttonClick();
    void TrayIconClick();
    void TrayIconDblClick();
    void mnuShowItsTimeClick();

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
    void FormClose();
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
    void guarded(void (TMainForm::*handler)());
    void wire(QAction* action, void (TMainForm::*handler)());

public:
    // Controls carry the names they have in the program's design; tests find them by
    // object name.
    QWidget* TopStrip = nullptr;
    QComboBox* SymbolSets = nullptr;
    QLabel* Keystroke = nullptr;
    ColorButton* DFSColorButton1 = nullptr;
    QToolButton* BoldButton = nullptr;
    QToolButton* ItalicButton = nullptr;
    QLabel* FontSizeLabel = nullptr;
    AutoRepeatButton* RptSpeedButton1 = nullptr;
    AutoRepeatButton* RptSpeedButton2 = nullptr;
    QToolButton* PSpeedButton1 = nullptr;
    QWidget* Panel5 = nullptr;
    QFrame* Panel6 = nullptr;
    QLabel* BigPreview = nullptr;
    QCheckBox* MinTray = nullptr;
    QCheckBox* WhichFontsbutton = nullptr;
    QPushButton* CopyCharButton = nullptr;
    QPushButton* CopyWMFButton = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Minimizebutton = nullptr;
    SymbolListBox* SymbolList = nullptr;
    UnicodeStatusLine* StatusLine = nullptr;

    QMenu* File1 = nullptr;
    QMenu* Copy1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* SaveSymbolasWMF1 = nullptr;
    QAction* SaveSymbolasBMP1 = nullptr;
    QAction* SaveSymbolasSVG1 = nullptr;
    QAction* SaveSymbolasPNG1 = nullptr;
    QAction* PrintSymbolSet1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* ToClipboardasRTFText1 = nullptr;
    QAction* ToClipboardasWMF1 = nullptr;
    QAction* ToClipboardasUnicodeText1 = nullptr;
    QMenu* AsCode1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* About1 = nullptr;
    QAction* TechnicalSupport1 = nullptr;
    QAction* ConfigurationInformation2 = nullptr;
    QAction* ConfigurationInformation1 = nullptr;
    QAction* GotoTarnwickSoftwareWebPage1 = nullptr;

private:
    bool FirstActivation = true;
    bool MinSizeLimit = true;
    // Asked of the window manager as the window is built, answered when it is placed.
    std::unique_ptr<FrameMarginsQuestion> FrameQuestion;
    int DesignWidth = 0;
    int DesignHeight = 0;

    // --- settings and placement state
public:
    // The in-memory copy of the remembered settings. The font list and the tray options
    // change their own two values here; the first three are taken from the grid at each save.
    RememberedSettings& rememberedSettings() { return Remembered; }
    const RememberedSettings& rememberedSettings() const { return Remembered; }

private:
    RememberedSettings Remembered;

    // --- font list state
    QStringListModel* SymbolSetsModel = nullptr;
    void fillSymbolSets(QStringList names);

    // --- display format state

    // --- rich text state
    // The one-symbol document: never shown, read-only except while it is rebuilt.
    SymbolDocument WPRichText1;

    // --- Unicode equivalent state: what the last refresh showed, which the copy writes
    UnicodeStatus LastUnicodeStatus;
    SymbolFormat LastUnicodeFormat;

    // --- picture export state
    SaveFileDialog SaveWMFDialog{
        QStringLiteral("Windows Metafile (*.WMF)"), QStringLiteral("WMF"), {}};
    SaveFileDialog SaveBMPDialog{
        QStringLiteral("Windows Bitmap (*.BMP)"), QStringLiteral("BMP"), {}};
    SaveFileDialog SaveSVGDialog{
        QStringLiteral("Scalable Vector Graphics (*.svg)"), QStringLiteral("svg"), {}};
    SaveFileDialog SavePNGDialog{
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
    Tray* TrayIcon = nullptr;
    QMenu* TrayMenu = nullptr;
    QAction* mnuShowItsTime = nullptr;
    QAction* MenuItem1 = nullptr;
    std::shared_ptr<TrayClickRule> TrayClicks; // shared: its type stays incomplete here
    bool HiddenToTray = false;                 // minimised with the taskbar entry taken away
    QPointer<QWidget> FocusBeforeMinimize;
    bool trayIconActive() const;
    bool isApplicationMinimized() const;
    void minimizeApplication();
    void restoreApplication();
    void windowStateChanged(Qt::WindowStates oldState);
    void hideTaskbarEntry();
    void showTaskbarEntry();
    void closeForShutdown();
    void trayAvailabilityChanged();
    // Set while the session's end or a termination signal closes the window.
    bool ClosingForShutdown = false;
    // Window state, close and activation changes, seen before the window handles them.
    void watchWindowEvent(QEvent* event);
    bool WindowClosed = false;

    // --- first activation state
    int StartupShowState = 1;
    bool ActivationRunning = false;
    bool ActivationFailed = false;
    bool ActivationRetryAllowed = false;
    bool FirstShowSeen = false;
    void FirstActivationSequence();
    void watchActivation(QEvent* event);
};

} // namespace glyphwell
