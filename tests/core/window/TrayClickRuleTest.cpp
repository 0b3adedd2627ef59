/*
 * Checks how presses and double clicks on a tray icon become handler calls. A left or middle press
 * does not count as a click until a delay has passed, because a double click may still follow and
 * replace it. The tests hand the rule a timer that fires only when told to, so each sequence of
 * events runs without waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/window/TrayClickRule.h"

using namespace glyphwell;

namespace {

// A timer the test runs out by hand.
struct HandTimer : ClickTimer
{
    // Stays -1 until a first start, so an unset delay cannot pass for a real one.
    int interval = -1;
    int starts = 0;
    std::function<void()> pending;

    // A second start replaces the waiting callback, which is why two presses before the delay ends
    // give one click.
    void start(int milliseconds, std::function<void()> timeout) override
    {
        interval = milliseconds;
        ++starts;
        pending = std::move(timeout);
    }
    void stop() override { pending = nullptr; }
    void runOut()
    {
        // The callback is taken out before it runs, so one that starts the timer again would not
        // have its new callback wiped. The explicit null is needed because a moved-from
        // std::function may still hold something. With nothing pending this does nothing, as after
        // a double click.
        std::function<void()> timeout = std::move(pending);
        pending = nullptr;
        if (timeout)
            timeout();
    }
};

struct GestureCase
{
    const char* name;
    // L, M, R: left, middle, right press; D: double click; T: the delay runs out.
    const char* events;
    int clicks;
    int doubleClicks;
};

class TrayGestureTest : public ::testing::TestWithParam<GestureCase>
{
};

} // namespace

TEST_P(TrayGestureTest, RunsExactlyTheExpectedHandlers)
{
    auto owned = std::make_unique<HandTimer>();
    // The raw pointer is taken before the move: the rule then owns the timer, and the pointer
    // holds as long as the rule lives.
    HandTimer* timer = owned.get();
    int clicks = 0;
    int doubleClicks = 0;
    TrayClickRule rule(
        std::move(owned), [&] { ++clicks; }, [&] { ++doubleClicks; });
    for (const char* event = GetParam().events; *event; ++event) {
        switch (*event) {
        case 'L':
            rule.buttonPressed(TrayButton::Left);
            break;
        case 'M':
            rule.buttonPressed(TrayButton::Middle);
            break;
        case 'R':
            rule.buttonPressed(TrayButton::Right);
            break;
        case 'D':
            rule.doubleClicked();
            break;
        case 'T':
            timer->runOut();
            break;
        }
    }
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_EQ(doubleClicks, GetParam().doubleClicks);
    // Without a start the interval is still -1, so the delay is compared only when the timer was
    // used.
    if (timer->starts > 0) {
        EXPECT_EQ(timer->interval, TrayClickRule::kClickDelayMilliseconds);
    }
}

// In LTLDT the first T completes one click, the second L starts a new delay, and D cancels that
// and counts a double click; the last T finds nothing to run. The result is 1 and 1.
INSTANTIATE_TEST_SUITE_P(
    Gestures, TrayGestureTest,
    ::testing::Values(GestureCase{"LeftPressWaitsForTheDelay", "L", 0, 0},
                      GestureCase{"LeftClickAfterTheDelay", "LT", 1, 0},
                      GestureCase{"MiddleClickAfterTheDelay", "MT", 1, 0},
                      GestureCase{"RightPressIsTheMenusAlone", "RT", 0, 0},
                      GestureCase{"DoubleClickCancelsTheClick", "LDT", 0, 1},
                      GestureCase{"DoubleClickOfTheMiddleButton", "MDT", 0, 1},
                      GestureCase{"DoubleClickWithoutPress", "D", 0, 1},
                      GestureCase{"SecondPressStartsTheDelayAgain", "LLT", 1, 0},
                      GestureCase{"TwoSeparateClicks", "LTLT", 2, 0},
                      GestureCase{"ClickThenDoubleClick", "LTLDT", 1, 1}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

TEST(TrayClickRule, ReportsAPendingClickUntilItRunsOrIsCancelled)
{
    auto owned = std::make_unique<HandTimer>();
    HandTimer* timer = owned.get();
    // Both handlers are empty here, so the rule must get through a finished delay and a double
    // click without calling them.
    TrayClickRule rule(std::move(owned), nullptr, nullptr);
    EXPECT_FALSE(rule.clickPending());
    rule.buttonPressed(TrayButton::Left);
    EXPECT_TRUE(rule.clickPending());
    timer->runOut();
    EXPECT_FALSE(rule.clickPending());
    rule.buttonPressed(TrayButton::Middle);
    rule.doubleClicked();
    EXPECT_FALSE(rule.clickPending());
    // The cancel must reach the timer as well as the rule's own answer, or the callback could
    // still fire later.
    EXPECT_FALSE(timer->pending);
}
