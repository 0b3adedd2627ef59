#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QtTest>

#include "core/symbols/SymbolSearchAnswers.h"
#include "ui/desktop/SearchService.h"

using namespace glyphwell;

namespace {

constexpr int kIdle = 150;

// A service whose idle end is counted instead of ending the test program.
struct CountedService
{
    int ends = 0;
    int windows = 0;
    SearchService service{[this](const QString&, int) { ++windows; }, kIdle, [this] { ++ends; }};
};

// Runs the event loop for a while, so that the idle clock can run out.
void wait(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QTest::qWait(10);
}

const QString webdingsSpider = searchResultId(QStringLiteral("Webdings"), 33);

} // namespace

class SearchServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsOnceTheIdleTimePassesAfterTheLastQuestion()
    {
        CountedService counted;
        counted.service.resultIds({QStringLiteral("spider")});
        // Each question restarts the clock: questions closer together than the idle time
        // keep the process alive however long they go on.
        for (int i = 0; i < 6; ++i) {
            wait(kIdle / 3);
            counted.service.resultMetas({webdingsSpider});
        }
        QCOMPARE(counted.ends, 0);
        QTRY_COMPARE_WITH_TIMEOUT(counted.ends, 1, 5000);
        wait(3 * kIdle);
        QCOMPARE(counted.ends, 1);
    }

    void aWindowAskedForKeepsTheProcess()
    {
        CountedService counted;
        counted.service.open(webdingsSpider);
        QCOMPARE(counted.windows, 1);
        wait(3 * kIdle);
        QCOMPARE(counted.ends, 0);
    }

    void theCopiedSymbolIsKeptUntilAnotherProgramTakesTheClipboard()
    {
        CountedService counted;
        counted.service.activate(webdingsSpider);
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
        wait(3 * kIdle);
        QCOMPARE(counted.ends, 0);
        // Another program's copy: the clipboard's content no longer needs this process.
        QApplication::clipboard()->setText(QStringLiteral("elsewhere"));
        if (QApplication::clipboard()->ownsClipboard())
            QSKIP("this platform's clipboard has no other owner to give it to");
        QTRY_COMPARE_WITH_TIMEOUT(counted.ends, 1, 5000);
    }
};

QTEST_MAIN(SearchServiceTest)
#include "SearchServiceTest.moc"
