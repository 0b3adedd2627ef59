/*
 * Checks when a press and a move on a menu item become a drag and when they stay ordinary menu
 * use. Mouse events are sent straight to a popped-up menu, and the callback given to MenuItemDrag
 * records which item was dragged, if any.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

#include "ui/kit/MenuItemDrag.h"

using namespace glyphwell;

namespace {

// Delivers the event before returning, so its effect can be checked on the next line. A move
// carries no button of its own, just the ones held down, as Qt reports real moves.
void sendMouse(QMenu& menu, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, menu.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&menu, &event);
}

} // namespace

class MenuItemDragTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPressAndAMoveDragTheItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("move");
        QTest::addColumn<bool>("dragged");
        // Just past the platform's threshold: with a distance of 10 the move is 12 pixels. The
        // disabled and submenu rows use the same length, so only the kind of item can stop their
        // drag.
        const int far = QApplication::startDragDistance() + 2;
        QTest::newRow("an item moved far enough") << "first" << far << true;
        QTest::newRow("a move shorter than the drag distance") << "first" << 1 << false;
        QTest::newRow("a disabled item") << "disabled" << far << false;
        QTest::newRow("a submenu's item") << "submenu" << far << false;
    }

    void aPressAndAMoveDragTheItem()
    {
        QFETCH(QString, item);
        QFETCH(int, move);
        QFETCH(bool, dragged);
        QMenu parent;
        // A child of parent, declared after it so that it is destroyed first.
        QMenu menu(&parent);
        menu.addAction(QStringLiteral("first"));
        menu.addAction(QStringLiteral("disabled"))->setEnabled(false);
        menu.addMenu(QStringLiteral("submenu"))->addAction(QStringLiteral("inner"));
        QAction* draggedItem = nullptr;
        // Both menus must already be closed when the callback runs. A failed QVERIFY leaves just
        // the lambda, so the item is recorded before the checks.
        new MenuItemDrag(&menu, [&](QAction* action) {
            draggedItem = action;
            QVERIFY(!menu.isVisible());
            QVERIFY(!parent.isVisible());
        });
        parent.popup(QPoint(10, 10));
        menu.popup(QPoint(200, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QAction* target = nullptr;
        for (QAction* action : menu.actions())
            if (action->text() == item)
                target = action;
        QVERIFY(target);
        const QPoint at = menu.actionGeometry(target).center();
        sendMouse(menu, QEvent::MouseButtonPress, at, Qt::LeftButton);
        sendMouse(menu, QEvent::MouseMove, at + QPoint(move, 0), Qt::LeftButton);
        QCOMPARE(draggedItem, dragged ? target : nullptr);
        // Where no drag starts, the menu has to stay open for the user.
        QCOMPARE(menu.isVisible(), !dragged);
    }

    void aClickStillTriggersTheItem()
    {
        QMenu menu;
        QAction* item = menu.addAction(QStringLiteral("first"));
        bool triggered = false;
        connect(item, &QAction::triggered, this, [&] { triggered = true; });
        bool dragged = false;
        new MenuItemDrag(&menu, [&](QAction*) { dragged = true; });
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QPoint at = menu.actionGeometry(item).center();
        // Press and release at one point, with no move between them, so the item must trigger as
        // usual.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
        QVERIFY(triggered);
        QVERIFY(!dragged);
    }
};

QTEST_MAIN(MenuItemDragTest)
#include "MenuItemDragTest.moc"
