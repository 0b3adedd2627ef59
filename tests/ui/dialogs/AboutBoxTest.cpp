/*
 * Exercises the about box through its named child widgets: what it shows, where it sits, how its
 * link answers the mouse and which keys close it. Most cases build the box directly, while the
 * last one triggers the main window's command and inspects the box from a callback that runs while
 * it is open. Addresses the link opens are collected in a list, and the copied address goes to a
 * clipboard in memory, so the cases can read both back.
 */
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include "BuildConfig.h"
#include "core/system/Clipboard.h"
#include "core/system/ShellOpen.h"
#include "tests/ModalCatcher.h"
#include "tests/Widgets.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/UrlLabel.h"

using namespace glyphwell;

namespace {

using FakeShell = RecordingShellOpener;

// Reads the colour from the widget's palette, not from drawn pixels, so the link's colour can be
// checked right after a mouse event without waiting for a repaint.
QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

} // namespace

class AboutBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsVersionWordSizeAndStoreLink()
    {
        AboutBox about;
        QCOMPARE(about.objectName(), QStringLiteral("Splashform"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About Visual Glyphwell"));
        // The box stays above other windows and has no close button in its title bar; together
        // with the ignored Escape key tested below, this leaves Ok as the tested way out.
        QVERIFY(about.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(about.size(), QSize(434, 236));
        QCOMPARE(namedChild<QLabel>(about, "VersionLabel")->text(), QStringLiteral("Version 2.23"));
        // The expected text follows the pointer size of the test build itself: 8 bytes means
        // 64-bit.
        QCOMPARE(namedChild<QLabel>(about, "Label3216")->text(),
                 sizeof(void*) == 8 ? QStringLiteral("64-bit version")
                                    : QStringLiteral("32-bit version"));
        QCOMPARE(namedChild<QLabel>(about, "Label2")->text(),
                 QStringLiteral("Visit our online store:"));
        QCOMPARE(namedChild<UrlLabel>(about, "UrlLabel1")->text(),
                 QStringLiteral(GLYPHWELL_STORE_URL));
        // The box is not shown in this case, so isVisible() would be false whatever the panel's
        // state; isHidden() asks for the panel's own flag.
        QVERIFY(!namedChild<QWidget>(about, "URLPanel")->isHidden());
        QCOMPARE(namedChild<QPushButton>(about, "OKButton")->text(), QStringLiteral("Ok"));
        QVERIFY(!namedChild<QPushButton>(about, "OKButton")->icon().isNull());
        QCOMPARE(namedChild<QLabel>(about, "Image1")->geometry(), QRect(15, 14, 161, 42));
    }

    void logoIsSixteenColours()
    {
        const QImage logo = productLogo();
        QCOMPARE(logo.size(), QSize(161, 42));
        QCOMPARE(logo.format(), QImage::Format_Indexed8);
        QCOMPARE(logo.colorCount(), 16);
        // colorCount() gives only the size of the colour table. This set gathers the colours the
        // pixels really use, and table entries with equal values count once, so it may hold fewer
        // than 16.
        QSet<QRgb> used;
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x)
                used.insert(logo.pixel(x, y));
        QVERIFY(used.size() >= 4); // a picture, not a blank
        QVERIFY(used.size() <= 16);
    }

    void linkLooksLikeALink()
    {
        AboutBox about;
        const UrlLabel* link = namedChild<UrlLabel>(about, "UrlLabel1");
        QCOMPARE(textColour(link), QColor(0, 0, 255));
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // The whole address shows, and the Ok button does not cover it.
        QVERIFY(link->width() >= link->sizeHint().width());
        // mapTo() gives the link's place in the box's coordinates however deeply it is nested.
        // Comparing that with the button's geometry() is valid as long as the button is a direct
        // child of the box.
        const QRect linkArea(link->mapTo(&about, QPoint(0, 0)), link->size());
        QVERIFY(!linkArea.intersects(namedChild<QPushButton>(about, "OKButton")->geometry()));
        QVERIFY(about.rect().contains(linkArea));
    }

    void okHasTheFocusEnterClosesEscapeDoesNot()
    {
        AboutBox about;
        // open() shows the box modally but returns at once, unlike exec(), so the keys can be sent
        // from here. The wait comes first because focusWidget() depends on the window being
        // active.
        about.open();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget(), namedChild<QPushButton>(about, "OKButton"));
        QTest::keyClick(namedChild<QPushButton>(about, "OKButton"), Qt::Key_Escape);
        QVERIFY(about.isVisible());
        QTest::keyClick(namedChild<QPushButton>(about, "OKButton"), Qt::Key_Return);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void clickOpensTheStoreAndLeavesTheBoxOpen()
    {
        FakeShell shell;
        AboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        UrlLabel* link = namedChild<UrlLabel>(about, "UrlLabel1");
        const QPoint inside = link->rect().center();

        // Press and release are sent apart so that the pressed colour, purple, can be seen between
        // them; the release inside the link turns it blue again and opens the address.
        QTest::mousePress(link, Qt::LeftButton, {}, inside);
        QCOMPARE(textColour(link), QColor(128, 0, 128));
        QTest::mouseRelease(link, Qt::LeftButton, {}, inside);
        QCOMPARE(textColour(link), QColor(0, 0, 255));
        QCOMPARE(shell.opened, QStringList{QStringLiteral(GLYPHWELL_STORE_URL)});
        QVERIFY(about.isVisible());

        // Released away from the link: a change of mind, nothing opens.
        QTest::mousePress(link, Qt::LeftButton, {}, inside);
        // The point is relative to the link, so -20, -20 lies outside it. The size stays at 1 from
        // the first click.
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(textColour(link), QColor(0, 0, 255));
        QCOMPARE(shell.opened.size(), 1);
    }

    void blankTargetOpensNothing()
    {
        FakeShell shell;
        // The text is three spaces and no address is set, so there is nothing to open. The label
        // is sized by hand so that the click at 10, 10 falls inside it.
        UrlLabel link(QStringLiteral("   "));
        link.resize(100, 20);
        link.show();
        QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(shell.opened.isEmpty());
        link.setText(QStringLiteral("visible text"));
        // Once an address is set, it is what opens, and the visible text is only shown.
        link.setAddress(QStringLiteral("https://example.org/address"));
        QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(shell.opened, QStringList{QStringLiteral("https://example.org/address")});
    }

    void rightClickCopiesTheAddress()
    {
        MemoryClipboard clipboard;
        overrideClipboard(&clipboard);
        AboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QStringList items;
        // The menu runs its own event loop inside sendEvent() below, so it has to be answered by a
        // timer started beforehand. If no menu is up when the timer fires, items stays empty and
        // the comparison further down fails.
        QTimer::singleShot(20, [&items] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                items << action->text();
            menu->setActiveAction(menu->actions().front());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const QPoint where = namedChild<UrlLabel>(about, "UrlLabel1")->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, where,
                                namedChild<UrlLabel>(about, "UrlLabel1")->mapToGlobal(where));
        QApplication::sendEvent(namedChild<UrlLabel>(about, "UrlLabel1"), &event);
        // The checks below leave the function when they fail, so the override is removed first;
        // otherwise it would go on pointing at a local object that is gone.
        overrideClipboard(nullptr);
        QCOMPARE(items, QStringList{QStringLiteral("Copy")});
        const ClipboardItem* text = clipboard.find("text/plain");
        QVERIFY(text);
        QCOMPARE(QString::fromStdString(text->bytes), QStringLiteral(GLYPHWELL_STORE_URL));
        QVERIFY(about.isVisible());
    }

    void aboutCommandShowsTheBoxModally()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QString version;
        bool modal = false;
        // trigger() returns only after the box has closed, so the version and the modal state are
        // copied out here while the box still exists, and the click on Ok is what lets trigger()
        // return.
        ModalCatcher catcher([&](QWidget* window) {
            auto* about = qobject_cast<AboutBox*>(window);
            if (!about)
                return;
            version = namedChild<QLabel>(*about, "VersionLabel")->text();
            modal = about->isModal();
            namedChild<QPushButton>(*about, "OKButton")->click();
        });
        QVERIFY(namedChild<QAction>(form, "About1")->isEnabled());
        namedChild<QAction>(form, "About1")->trigger();
        QCOMPARE(catcher.windowNames, QStringList{QStringLiteral("Splashform")});
        QCOMPARE(version, QStringLiteral("Version 2.23"));
        QVERIFY(modal);
        QVERIFY(!form.findChild<AboutBox*>()); // destroyed when it closed
    }
};

// The moc output is included after this line because a class with Q_OBJECT that is defined in a
// .cpp file needs it in the same file.
QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
