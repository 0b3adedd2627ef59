#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>

#include "core/system/TerminationSignals.h"

using namespace glyphwell;

class TerminationSignalsTest : public ::testing::TestWithParam<int>
{
};

// The signal must come out of the event loop as a Qt signal, and the process must live on so
// that the window can save its state; a default action would end this test program instead.
TEST_P(TerminationSignalsTest, ArrivesThroughTheEventLoop)
{
    TerminationSignals& termination = TerminationSignals::instance();
    EXPECT_EQ(TerminationSignals::installedInstance(), &termination);
    int received = 0;
    QEventLoop loop;
    const QMetaObject::Connection connection = QObject::connect(
        &termination, &TerminationSignals::terminationRequested, [&](int signalNumber) {
            received = signalNumber;
            loop.quit();
        });
    ASSERT_EQ(std::raise(GetParam()), 0);
    EXPECT_EQ(received, 0) << "reported from inside the handler";
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    EXPECT_EQ(received, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP));
