/*
 * Measures with real timers how a held button repeats its click: after a first delay, then at
 * intervals, with a pause while the pointer is off it. Each test shows its own button, sends mouse
 * events and counts the clicked signals with a spy. Time limits are lower bounds with some slack,
 * so a slow machine does not fail them.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "ui/widgets/AutoRepeatButton.h"

using namespace glyphwell;

class AutoRepeatButtonTest : public QObject
{
    Q_OBJECT

private:
    // Takes 5% and a further 5 ms off: 400 becomes 380, then 375.
    static qint64 earliest(int milliseconds) { return milliseconds * 95 / 100 - 5; }

    std::unique_ptr<AutoRepeatButton> makeButton()
    {
        auto button = std::make_unique<AutoRepeatButton>();
        button->resize(25, 25);
        button->show();
        // QVERIFY cannot be used in a function that returns a value, so a button that never shows
        // ends the whole run.
        if (!QTest::qWaitForWindowExposed(button.get()))
            qFatal("the button never showed");
        return button;
    }

private Q_SLOTS:
    void pressAndReleaseIsOneClick()
    {
        auto button = makeButton();
        QSignalSpy clicks(button.get(), &QAbstractButton::clicked);
        QTest::mouseClick(button.get(), Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    void holdingClicksAfterTheDelayThenRepeatedly()
    {
        auto button = makeButton();
        QSignalSpy clicks(button.get(), &QAbstractButton::clicked);
        QElapsedTimer held;
        QTest::mousePress(button.get(), Qt::LeftButton);
        held.start();
        QTRY_VERIFY_WITH_TIMEOUT(clicks.count() >= 1, 3000);
        // The first repeat waits for the delay. The toolkit's coarse timers may fire up to 5%
        // early, and the clock here starts after the press that started the button's.
        QVERIFY2(held.elapsed() >= earliest(AutoRepeatButton::kFirstRepeatMs),
                 qPrintable(QString::number(held.elapsed())));
        // Three clicks take the first delay and two intervals, which is the bound checked next.
        QTRY_VERIFY_WITH_TIMEOUT(clicks.count() >= 3, 3000);
        QVERIFY2(held.elapsed() >= earliest(AutoRepeatButton::kFirstRepeatMs +
                                            2 * AutoRepeatButton::kRepeatIntervalMs),
                 qPrintable(QString::number(held.elapsed())));
        const int beforeRelease = static_cast<int>(clicks.count());
        QTest::mouseRelease(button.get(), Qt::LeftButton);
        QCOMPARE(clicks.count(), beforeRelease + 1); // the release over it clicks too
        // Long enough for a repeat timer left running after the release to betray itself.
        QTest::qWait(250);
        QCOMPARE(clicks.count(), beforeRelease + 1);
    }

    void pointerOffTheButtonPausesTheRepeat()
    {
        auto button = makeButton();
        QSignalSpy clicks(button.get(), &QAbstractButton::clicked);
        QTest::mousePress(button.get(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(clicks.count() >= 1, 3000);
        // The button is 25 by 25, so this point lies outside it, while (12, 12) further down is
        // inside.
        QTest::mouseMove(button.get(), QPoint(100, 100));
        QVERIFY(!button->isDown());
        const int whileOff = static_cast<int>(clicks.count());
        QTest::qWait(350);
        QCOMPARE(clicks.count(), whileOff);
        QTest::mouseMove(button.get(), QPoint(12, 12));
        QTRY_VERIFY_WITH_TIMEOUT(clicks.count() > whileOff, 3000);
        // Released off the button: no click of its own.
        QTest::mouseMove(button.get(), QPoint(100, 100));
        const int beforeRelease = static_cast<int>(clicks.count());
        // The position is given because mouseRelease() otherwise uses the middle of the widget,
        // which would count as a release over the button.
        QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(clicks.count(), beforeRelease);
    }
};

QTEST_MAIN(AutoRepeatButtonTest)
#include "AutoRepeatButtonTest.moc"
