/*
 * Builds the main window's font list with LoadFontsList and checks what the user then finds: the
 * entries in the font box, the current one, the font name the grid draws with, the selected cell
 * and the message shown when symbol fonts are lacking. Tests that need known fonts put a
 * FakeCatalogue in place before the form exists; the others use the fonts installed on the
 * machine. Remembered names and indexes are set before the load that looks them up. The catalogue
 * override and the settings file outlive a single form, so the first is undone at the end of its
 * scope and the second removed before each test.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "app/Getsym.h"
#include "app/SettingsLocation.h"
#include "browser/FontListRules.h"
#include "browser/SymbolListBox.h"
#include "platform/FontCatalogue.h"

using namespace glyphwell;

namespace {

// Closes every information box shown while it lives and keeps their texts.
struct InformationCatcher
{
    QStringList texts;
    QTimer timer;

    InformationCatcher()
    {
        // A message box shown during the load runs its own event loop and holds LoadFontsList
        // until it closes. Timers still fire inside that loop, so this one can read the text and
        // accept the box from there. With no modal widget, or one of another kind, the cast gives
        // null and the tick does nothing.
        timer.callOnTimeout([this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer.start(5);
    }
};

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
    const int index = box->findText(name);
    // findText gives -1 for a missing name, and entry 0 has no entry above it to start from, so
    // both fail here. A failed check returns from this helper only; the calling test goes on.
    QVERIFY2(index > 0, qPrintable(name));
    // Starts one entry above and lets the key make the last step: QComboBox emits activated for a
    // key press, but not for setCurrentIndex.
    box->setCurrentIndex(index - 1);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), name);
}

// Replaces the font catalogue for one scope. The destructor passes null even when a failed check
// leaves the test early, so the override does not reach the next test. Declared before the form,
// it is in place when the form is built and goes only after the form is gone.
class FakeCatalogue
{
public:
    explicit FakeCatalogue(const FontFamilyList& families) { overrideFontCatalogue(&families); }
    ~FakeCatalogue() { overrideFontCatalogue(nullptr); }
};

// The flags are TrueType, then symbol font. The order is mixed and "wingdings 2" is in lower case:
// a sort by character code would put it after "Wingdings 3".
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

    void realFontsOfferTheSymbolFontsAndFindWingdings()
    {
        TMainForm form;
        QCOMPARE(form.SymbolSets->count(), 0); // empty until the list is built
        form.LoadFontsList(false);
        const QStringList symbolFonts = entries(form.SymbolSets);
        // These four fonts must be installed where the test runs. The name doubles as the failure
        // text.
        for (const char* name : {"Marlett", "Symbol", "Webdings", "Wingdings"})
            QVERIFY2(symbolFonts.contains(QString::fromLatin1(name)), name);
        QVERIFY(!symbolFonts.contains(QStringLiteral("Liberation Sans")));
        QCOMPARE(form.SymbolSets->currentText(), QStringLiteral("Wingdings"));
        QCOMPARE(form.symbolFormat().FontName, std::string("Wingdings"));
        // No index was set, so this is the default: cells start at code 32, which makes cell 59
        // code 91.
        QCOMPARE(form.symbolList()->selectedIndex(), 59);
        QVERIFY(!form.WhichFontsbutton->isChecked());
    }

    void listIsSortedWithoutRegardToCaseAndFindsTheRememberedName_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("selected");
        QTest::newRow("default name") << "WingDings"
                                      << "Wingdings";
        QTest::newRow("lower case") << "wingdings 2"
                                    << "wingdings 2";
        QTest::newRow("upper case") << "WINGDINGS 3"
                                    << "Wingdings 3";
        // Webdings, Wingdings and both numbered fonts contain "dings"; the first in sorted order
        // is taken.
        QTest::newRow("inside several") << "dings"
                                        << "Webdings";
        // An empty name matches nothing, so the first entry is taken. Arial below ends the same
        // way: it is in the catalogue, but not as a symbol font.
        QTest::newRow("empty") << ""
                               << "Symbol";
        QTest::newRow("not offered") << "Arial"
                                     << "Symbol";
    }

    void listIsSortedWithoutRegardToCaseAndFindsTheRememberedName()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, selected);
        FakeCatalogue fake(kWindowsLike);
        TMainForm form;
        form.rememberedSettings().GlobalLastFontName = remembered.toStdString();
        form.LoadFontsList(false);
        QCOMPARE(entries(form.SymbolSets),
                 QStringList({"Symbol", "Webdings", "Wingdings", "wingdings 2", "Wingdings 3"}));
        QCOMPARE(form.SymbolSets->currentText(), selected);
        QCOMPARE(form.symbolFormat().FontName, selected.toStdString());
    }

    void rememberedGridIndexOutsideTheGridSelectsTheFirstItem_data()
    {
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("selected");
        QTest::newRow("500") << 500 << 0;
        QTest::newRow("-5") << -5 << 0;
        // The grid has cells 0 to 223, so 224 is the first index outside and 223 the last one that
        // is kept.
        QTest::newRow("224") << 224 << 0;
        QTest::newRow("223") << 223 << 223;
        QTest::newRow("0") << 0 << 0;
    }

    void rememberedGridIndexOutsideTheGridSelectsTheFirstItem()
    {
        QFETCH(int, remembered);
        QFETCH(int, selected);
        TMainForm form;
        form.rememberedSettings().GlobalLastSelected = remembered;
        form.LoadFontsList(false);
        QCOMPARE(form.symbolList()->selectedIndex(), selected);
    }

    void aBadRememberedIndexLaterKeepsTheCurrentSelection()
    {
        TMainForm form;
        form.LoadFontsList(false);
        // Gives the second load a valid selection to fall back on. 500 is outside the grid, so
        // cell 100 stays, where a new form would go to cell 0.
        form.symbolList()->setSelectedIndex(100);
        form.rememberedSettings().GlobalLastSelected = 500;
        form.LoadFontsList(true);
        QCOMPARE(form.symbolList()->selectedIndex(), 100);
    }

    void noSymbolFontsSaysSoAndLoadsTheTrueTypeFonts()
    {
        // No family has the symbol flag, which brings on the fallback. Fixedsys is not TrueType
        // and stays out; "arial" comes before "Tahoma" because case does not count.
        FakeCatalogue fake(
            {{"Tahoma", true, false}, {"Fixedsys", false, false}, {"arial", true, false}});
        TMainForm form;
        // Must exist before the load, which does not return until its message box is closed.
        InformationCatcher catcher;
        form.LoadFontsList(false);
        QCOMPARE(catcher.texts,
                 QStringList({QStringLiteral("No Symbol fonts installed - loading all fonts")}));
        QCOMPARE(entries(form.SymbolSets), QStringList({"arial", "Tahoma"}));
        // The fallback fills the font box but does not count as the user's choice: check box and
        // setting both stay off.
        QVERIFY(!form.WhichFontsbutton->isChecked());
        QVERIFY(!form.rememberedSettings().GlobalAllFonts);
        QCOMPARE(form.symbolFormat().FontName, std::string("arial"));
    }

    void noTrueTypeFontsOffersEveryFontAndNoFontsLeavesTheNameEmpty()
    {
        {
            // Without a TrueType family the other ones are offered. No catcher runs here, so the
            // test also depends on no message box coming up when all fonts are asked for.
            FakeCatalogue fake({{"System", false, false}, {"Fixedsys", false, false}});
            TMainForm form;
            form.LoadFontsList(true);
            QCOMPARE(entries(form.SymbolSets), QStringList({"Fixedsys", "System"}));
            QCOMPARE(form.symbolFormat().FontName, std::string("Fixedsys"));
        }
        FakeCatalogue none({});
        TMainForm form;
        InformationCatcher catcher;
        form.LoadFontsList(false);
        // The message comes even when there is nothing to fall back to. The box then has no
        // current entry and the format an empty font name.
        QCOMPARE(catcher.texts.size(), 1);
        QCOMPARE(form.SymbolSets->count(), 0);
        QCOMPARE(form.SymbolSets->currentIndex(), -1);
        QCOMPARE(form.symbolFormat().FontName, std::string());
    }

    void allFontsBoxSwitchesTheListAndKeepsTheCurrentFont()
    {
        TMainForm form;
        form.show();
        // The first activation reads the settings, so it has to be over before the load uses them.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.LoadFontsList(false);
        const int symbolCount = form.SymbolSets->count();

        QTest::mouseClick(form.WhichFontsbutton, Qt::LeftButton);
        QVERIFY(form.WhichFontsbutton->isChecked());
        QVERIFY(form.rememberedSettings().GlobalAllFonts);
        QVERIFY(form.SymbolSets->count() > symbolCount);
        QVERIFY(entries(form.SymbolSets).contains(QStringLiteral("Liberation Sans")));
        // The box now holds another list, yet the font that was current is found again in it.
        QCOMPARE(form.SymbolSets->currentText(), QStringLiteral("Wingdings"));

        // A text font is current: back on the symbol list, the first symbol font is chosen.
        pickEntry(form.SymbolSets, QStringLiteral("Liberation Sans"));
        QCOMPARE(form.symbolFormat().FontName, std::string("Liberation Sans"));
        QTest::mouseClick(form.WhichFontsbutton, Qt::LeftButton);
        QVERIFY(!form.rememberedSettings().GlobalAllFonts);
        QCOMPARE(form.SymbolSets->currentIndex(), 0);
        // An entry can be longer than the 31 characters fontNameOfEntry keeps, so the expected
        // name is cut the same way.
        QCOMPARE(form.symbolFormat().FontName, fontNameOfEntry(form.SymbolSets->itemText(0)));
    }

    // OpenSymbol (LibreOffice's) sorts before Symbol and contains its name.
    void aRememberedSymbolStaysSymbolWithAndWithoutAllFonts()
    {
        FontFamilyList families = kWindowsLike;
        families.push_back({"OpenSymbol", true, true});
        FakeCatalogue fake(families);
        TMainForm form;
        form.rememberedSettings().GlobalLastFontName = "Symbol";
        form.LoadFontsList(false);
        // A search for contained text alone would stop at this entry. "Symbol" equals entry 1, and
        // the equal name wins in the symbol list and in the full one.
        QCOMPARE(form.SymbolSets->itemText(0), QStringLiteral("OpenSymbol"));
        QCOMPARE(form.SymbolSets->currentText(), QStringLiteral("Symbol"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.WhichFontsbutton, Qt::LeftButton);
        QVERIFY(form.WhichFontsbutton->isChecked());
        QCOMPARE(form.SymbolSets->currentText(), QStringLiteral("Symbol"));
        QCOMPARE(form.symbolFormat().FontName, std::string("Symbol"));
        QTest::mouseClick(form.WhichFontsbutton, Qt::LeftButton);
        QCOMPARE(form.SymbolSets->currentText(), QStringLiteral("Symbol"));
    }

    void choosingAFontRedrawsTheGridButDoesNotRefresh()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.LoadFontsList(false);
        SymbolListBox* grid = form.symbolList();
        // A cell is its code less 32, so 74, the letter J, is cell 42. The click counts as a
        // user's selection, which fills the keystroke label and gives the preview the current
        // font, Wingdings.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->itemRect(74 - 32).center());
        QCOMPARE(form.Keystroke->text(), QStringLiteral("Keystroke: J"));
        const int columns = grid->columnCount();
        grid->setColumnCount(columns + 3); // a marker a recount would undo

        pickEntry(form.SymbolSets, QStringLiteral("Webdings"));
        QCOMPARE(grid->format().FontName, std::string("Webdings"));
        QCOMPARE(grid->realisedFont().family(), QStringLiteral("Webdings"));
        QCOMPARE(grid->selectedIndex(), 74 - 32);
        QCOMPARE(grid->columnCount(), columns + 3);
        // The preview still has the font from the click, which shows that the pick ran no refresh.
        QCOMPARE(form.BigPreview->font().family(), QStringLiteral("Wingdings"));

        // The next selection brings the preview up to date.
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(form.BigPreview->font().family(), QStringLiteral("Webdings"));
        QCOMPARE(form.Keystroke->text(), QStringLiteral("Keystroke: K"));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(FontListFormTest)
#include "FontListFormTest.moc"
