/*
 * Tests how the main window fills its font box and picks the font and cell to start with.
 * loadFontList takes the fonts from the catalogue and the choice from the remembered settings, so
 * a test changes those settings after making the form and before loading the list. Some tests run
 * on the fonts of the machine, while others put a made-up catalogue in place for as long as a
 * local object lives. The later tests work the check box and the font box as a user does and watch
 * which parts of the window follow.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "core/fonts/FontCatalogue.h"
#include "core/settings/SettingsLocation.h"
#include "core/symbols/FontListRules.h"
#include "tests/ModalCatcher.h"
#include "tests/Widgets.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

// Keeps the order of the box, so comparing the outcome with a list checks the sorting as well as
// the names.
QStringList entries(const QComboBox* box)
{
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    return names;
}

// A user's pick in the font box, as the keyboard makes it.
void pickEntry(QComboBox* box, const QString& name)
{
    // The pick starts one entry higher and presses Down, so a name at index 3 is reached from 2.
    // The first entry has nothing above it and can't be picked this way, hence the test for more
    // than 0.
    const int index = box->findText(name);
    QVERIFY2(index > 0, qPrintable(name));
    box->setCurrentIndex(index - 1);
    // The key makes the box report a user's choice, which setCurrentIndex alone does not.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), name);
}

// Replaces the font catalogue for the life of the object, and puts the real one back even when a
// failed check leaves the test early. Declare it before the form: locals are destroyed in reverse
// order, so the form then goes first.
class FakeCatalogue
{
public:
    explicit FakeCatalogue(const FontFamilyList& families) { overrideFontCatalogue(&families); }
    ~FakeCatalogue() { overrideFontCatalogue(nullptr); }
};

// The first flag marks a TrueType font and the second a symbol font. The entries are out of order
// and one starts with a small letter, so that sorting has work to do.
const FontFamilyList kWindowsLike = {
    {"Wingdings 3", true, true}, {"Arial", true, false},     {"Wingdings", true, true},
    {"Symbol", true, true},      {"Fixedsys", false, false}, {"wingdings 2", true, true},
    {"Modern", false, false},    {"Webdings", true, true},   {"Courier New", true, false},
};

} // namespace

class FontListFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first activation reads the settings file: each test starts as on a first run, not
    // with what the one before it saved.
    void init() { std::remove(SettingsLocation::path().c_str()); }

    // No catalogue is put in place here, so the fonts named below must be installed where the
    // tests run.
    void realFontsOfferTheSymbolFontsAndFindWingdings()
    {
        MainWindow form;
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->count(),
                 0); // empty until the list is built
        form.loadFontList(false);
        const QStringList symbolFonts = entries(namedChild<QComboBox>(form, "SymbolSets"));
        for (const char* name : {"Marlett", "Symbol", "Webdings", "Wingdings"})
            QVERIFY2(symbolFonts.contains(QString::fromLatin1(name)), name);
        QVERIFY(!symbolFonts.contains(QStringLiteral("Liberation Sans")));
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(),
                 QStringLiteral("Wingdings"));
        QCOMPARE(form.symbolFormat().fontName, std::string("Wingdings"));
        // With no settings file, the selection starts at index 59, which is code 91.
        QCOMPARE(form.symbolList()->selectedIndex(), 59);
        QVERIFY(!namedChild<QCheckBox>(form, "WhichFontsbutton")->isChecked());
    }

    void listIsSortedWithoutRegardToCaseAndFindsTheRememberedName_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("selected");
        // The case differs, and two longer names contain this one as well. The entry that equals
        // it must win over those.
        QTest::newRow("default name") << "WingDings"
                                      << "Wingdings";
        QTest::newRow("lower case") << "wingdings 2"
                                    << "wingdings 2";
        QTest::newRow("upper case") << "WINGDINGS 3"
                                    << "Wingdings 3";
        // Four of the offered names contain this text. Webdings comes first among them in the
        // sorted list.
        QTest::newRow("inside several") << "dings"
                                        << "Webdings";
        QTest::newRow("empty") << ""
                               << "Symbol";
        // Arial is in the catalogue but is no symbol font, so the first entry is taken, as it is
        // for an empty name.
        QTest::newRow("not offered") << "Arial"
                                     << "Symbol";
    }

    void listIsSortedWithoutRegardToCaseAndFindsTheRememberedName()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, selected);
        FakeCatalogue fake(kWindowsLike);
        MainWindow form;
        form.rememberedSettings().globalLastFontName = remembered.toStdString();
        form.loadFontList(false);
        // A sort that minded case would put "wingdings 2" last, after every name with a capital.
        QCOMPARE(entries(namedChild<QComboBox>(form, "SymbolSets")),
                 QStringList({"Symbol", "Webdings", "Wingdings", "wingdings 2", "Wingdings 3"}));
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(), selected);
        // The format takes the spelling of the catalogue, not the one remembered.
        QCOMPARE(form.symbolFormat().fontName, selected.toStdString());
    }

    // The grid has 224 cells, for codes 32 to 255, so 223 is the last valid index and 224 the
    // first one beyond it.
    void rememberedGridIndexOutsideTheGridSelectsTheFirstItem_data()
    {
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("selected");
        QTest::newRow("500") << 500 << 0;
        QTest::newRow("-5") << -5 << 0;
        QTest::newRow("224") << 224 << 0;
        QTest::newRow("223") << 223 << 223;
        QTest::newRow("0") << 0 << 0;
    }

    void rememberedGridIndexOutsideTheGridSelectsTheFirstItem()
    {
        QFETCH(int, remembered);
        QFETCH(int, selected);
        MainWindow form;
        form.rememberedSettings().globalLastSelected = remembered;
        form.loadFontList(false);
        QCOMPARE(form.symbolList()->selectedIndex(), selected);
    }

    void aBadRememberedIndexLaterKeepsTheCurrentSelection()
    {
        MainWindow form;
        form.loadFontList(false);
        // Index 100 is neither the first cell nor the starting one, so falling back to either
        // would show.
        form.symbolList()->setSelectedIndex(100);
        form.rememberedSettings().globalLastSelected = 500;
        // On the first load an index out of range selects cell 0. On a later one there is already
        // a selection, and that is kept.
        form.loadFontList(true);
        QCOMPARE(form.symbolList()->selectedIndex(), 100);
    }

    void noSymbolFontsSaysSoAndLoadsTheTrueTypeFonts()
    {
        FakeCatalogue fake(
            {{"Tahoma", true, false}, {"Fixedsys", false, false}, {"arial", true, false}});
        MainWindow form;
        // The message box is modal and would hold up loadFontList until someone answered it, so
        // the catcher has to be ready before the call.
        ModalCatcher catcher;
        form.loadFontList(false);
        QCOMPARE(catcher.texts(),
                 QStringList({QStringLiteral("No Symbol fonts installed - loading all fonts")}));
        // Fixedsys is not TrueType and stays out even of this wider list.
        QCOMPARE(entries(namedChild<QComboBox>(form, "SymbolSets")),
                 QStringList({"arial", "Tahoma"}));
        // The text fonts are loaded as a way out, not as the user's choice: the box stays unticked
        // and the setting stays off, so the next start looks for symbol fonts again.
        QVERIFY(!namedChild<QCheckBox>(form, "WhichFontsbutton")->isChecked());
        QVERIFY(!form.rememberedSettings().globalAllFonts);
        QCOMPARE(form.symbolFormat().fontName, std::string("arial"));
    }

    void noTrueTypeFontsOffersEveryFontAndNoFontsLeavesTheNameEmpty()
    {
        {
            // The inner block ends this catalogue before the empty one is set up below. Otherwise
            // its destructor would run later and undo the wrong one.
            FakeCatalogue fake({{"System", false, false}, {"Fixedsys", false, false}});
            MainWindow form;
            form.loadFontList(true);
            QCOMPARE(entries(namedChild<QComboBox>(form, "SymbolSets")),
                     QStringList({"Fixedsys", "System"}));
            QCOMPARE(form.symbolFormat().fontName, std::string("Fixedsys"));
        }
        FakeCatalogue none({});
        MainWindow form;
        ModalCatcher catcher;
        form.loadFontList(false);
        // One message is enough, although the wider search that follows it finds nothing either.
        QCOMPARE(catcher.texts().size(), 1);
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->count(), 0);
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentIndex(), -1);
        QCOMPARE(form.symbolFormat().fontName, std::string());
    }

    void allFontsBoxSwitchesTheListAndKeepsTheCurrentFont()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.loadFontList(false);
        // The count depends on the machine, so the test only asks that the list of all fonts is
        // longer.
        const int symbolCount = namedChild<QComboBox>(form, "SymbolSets")->count();

        QTest::mouseClick(namedChild<QCheckBox>(form, "WhichFontsbutton"), Qt::LeftButton);
        QVERIFY(namedChild<QCheckBox>(form, "WhichFontsbutton")->isChecked());
        QVERIFY(form.rememberedSettings().globalAllFonts);
        QVERIFY(namedChild<QComboBox>(form, "SymbolSets")->count() > symbolCount);
        QVERIFY(entries(namedChild<QComboBox>(form, "SymbolSets"))
                    .contains(QStringLiteral("Liberation Sans")));
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(),
                 QStringLiteral("Wingdings"));

        // A text font is current: back on the symbol list, the first symbol font is chosen.
        pickEntry(namedChild<QComboBox>(form, "SymbolSets"), QStringLiteral("Liberation Sans"));
        QCOMPARE(form.symbolFormat().fontName, std::string("Liberation Sans"));
        QTest::mouseClick(namedChild<QCheckBox>(form, "WhichFontsbutton"), Qt::LeftButton);
        QVERIFY(!form.rememberedSettings().globalAllFonts);
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentIndex(), 0);
        // The format holds a font name, so the entry's text is turned into one before the two are
        // compared. Which font comes first depends on what is installed.
        QCOMPARE(form.symbolFormat().fontName,
                 fontNameOfEntry(namedChild<QComboBox>(form, "SymbolSets")->itemText(0)));
    }

    // OpenSymbol (LibreOffice's) sorts before Symbol and contains its name.
    void aRememberedSymbolStaysSymbolWithAndWithoutAllFonts()
    {
        FontFamilyList families = kWindowsLike;
        families.push_back({"OpenSymbol", true, true});
        FakeCatalogue fake(families);
        MainWindow form;
        form.rememberedSettings().globalLastFontName = "Symbol";
        form.loadFontList(false);
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->itemText(0),
                 QStringLiteral("OpenSymbol"));
        // A search that took the first name containing "Symbol" would stop at OpenSymbol in entry
        // 0. An equal name has to be preferred.
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(),
                 QStringLiteral("Symbol"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Ticking the box brings in Arial and Courier New ahead of Symbol, so its index changes.
        // The choice must be kept by name and not by position.
        QTest::mouseClick(namedChild<QCheckBox>(form, "WhichFontsbutton"), Qt::LeftButton);
        QVERIFY(namedChild<QCheckBox>(form, "WhichFontsbutton")->isChecked());
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(),
                 QStringLiteral("Symbol"));
        QCOMPARE(form.symbolFormat().fontName, std::string("Symbol"));
        QTest::mouseClick(namedChild<QCheckBox>(form, "WhichFontsbutton"), Qt::LeftButton);
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(),
                 QStringLiteral("Symbol"));
    }

    void choosingAFontRedrawsTheGridButDoesNotRefresh()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.loadFontList(false);
        SymbolListBox* grid = form.symbolList();
        // The click selects code 74 and refreshes the panel, which gives the test a known state:
        // the key shown is J.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->itemRect(74 - 32).center());
        QCOMPARE(namedChild<QLabel>(form, "Keystroke")->text(), QStringLiteral("Keystroke: J"));
        const int columns = grid->columnCount();
        grid->setColumnCount(columns + 3); // a marker a recount would undo
        const QString previewFamily = namedChild<QLabel>(form, "BigPreview")->font().family();

        pickEntry(namedChild<QComboBox>(form, "SymbolSets"), QStringLiteral("Webdings"));
        QCOMPARE(grid->format().fontName, std::string("Webdings"));
        QCOMPARE(grid->realisedFont().family(), QStringLiteral("Webdings"));
        QCOMPARE(grid->selectedIndex(), 74 - 32);
        QCOMPARE(grid->columnCount(), columns + 3);
        // The grid already draws in Webdings, but the preview keeps its old font, which shows that
        // no refresh has run.
        QCOMPARE(namedChild<QLabel>(form, "BigPreview")->font().family(), previewFamily);

        // The next selection brings the preview up to date.
        QTest::keyClick(grid, Qt::Key_Down);
        // The tool tip names Webdings, so this refresh used the font picked before it.
        QVERIFY(namedChild<QLabel>(form, "StandInCaption")
                    ->toolTip()
                    .endsWith(QStringLiteral("this copy of Webdings has no glyph")));
        // Down went from J to K, codes 74 to 75, so the codes run down the columns of the grid and
        // not along its rows.
        QCOMPARE(namedChild<QLabel>(form, "Keystroke")->text(), QStringLiteral("Keystroke: K"));
    }
};

QTEST_MAIN(FontListFormTest)
#include "FontListFormTest.moc"
