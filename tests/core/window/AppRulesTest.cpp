#include <gtest/gtest.h>

#include "core/settings/ProductInfo.h"
#include "core/window/Centering.h"
#include "core/window/CompanionPlacement.h"
#include "core/window/StartupShowState.h"

using namespace glyphwell;

TEST(ProductInfo, NameAndVersion)
{
    EXPECT_EQ(productInfo().name, "Glyphwell");
    EXPECT_EQ(productInfo().version, "2.23");
}

struct CenteringCase
{
    const char* name;
    bool isMain;
    bool mainMaximized;
    int formWidth;
    int formHeight;
    int left;
    int top;
};

class CenteringTest : public ::testing::TestWithParam<CenteringCase>
{
};

TEST_P(CenteringTest, PlacesByTheRule)
{
    const CenteringCase& c = GetParam();
    const EdgeRect main{100, 50, 100 + 530, 50 + 420}; // 530 x 420
    const WindowPosition position =
        centeredPosition(c.isMain, c.mainMaximized, 1024, 768, main, c.formWidth, c.formHeight);
    EXPECT_EQ(position.left, c.left);
    EXPECT_EQ(position.top, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CenteringTest,
    ::testing::Values(CenteringCase{"MainWindowOnScreen", true, false, 530, 420, 247, 174},
                      CenteringCase{"DialogOverMain", false, false, 338, 372, 196, 74},
                      // Larger than the main window: negative offsets, sticking out on all sides.
                      CenteringCase{"DialogLargerThanMain", false, false, 700, 600, 15, -40},
                      CenteringCase{"MainMaximisedCentresOnScreen", false, true, 338, 372, 343,
                                    198},
                      // Three pixels wider than the screen: -3 div 2 truncates toward zero.
                      CenteringCase{"ThreePixelsTooWide", true, false, 1027, 771, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShowStateArgumentsCase
{
    const char* name;
    QStringList arguments;
    int showState;
};

class ShowStateArgumentsTest : public ::testing::TestWithParam<ShowStateArgumentsCase>
{
};

TEST_P(ShowStateArgumentsTest, OnlyIconicAsksForAMinimisedStart)
{
    EXPECT_EQ(startupShowStateFromArguments(GetParam().arguments), GetParam().showState);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ShowStateArgumentsTest,
    ::testing::Values(
        ShowStateArgumentsCase{"NoArguments", {"glyphwell"}, 1},
        ShowStateArgumentsCase{"Iconic", {"glyphwell", "-iconic"}, 7},
        ShowStateArgumentsCase{"IconicAmongOthers", {"glyphwell", "file.txt", "-iconic"}, 7},
        ShowStateArgumentsCase{"DoubleDashIsNotTheConvention", {"glyphwell", "--iconic"}, 1},
        ShowStateArgumentsCase{"CaseMatters", {"glyphwell", "-Iconic"}, 1},
        ShowStateArgumentsCase{"ProgramNameIsNotAnArgument", {"-iconic"}, 1}),
    [](const ::testing::TestParamInfo<ShowStateArgumentsCase>& info) {
        return std::string(info.param.name);
    });

TEST(ShowState, MinimisedStatesMinimiseAndEveryOtherShows)
{
    for (int state = -1; state <= 12; ++state)
        EXPECT_EQ(showStateMinimizes(state), state == 2 || state == 6 || state == 7) << state;
}

// The Find window's place, for a 520 x 440 main window whose right column (its buttons) is the
// last 110 pixels, and a 540 x 450 Find window.
struct CompanionCase
{
    const char* name;
    QRect screen;
    QPoint mainAt;
    QPoint expected;
};

class CompanionPlacementTest : public ::testing::TestWithParam<CompanionCase>
{
};

TEST_P(CompanionPlacementTest, CoversTheLeastOfTheMainWindow)
{
    const CompanionCase& c = GetParam();
    const QRect main(c.mainAt, QSize(520, 440));
    const QRect controls(main.right() - 110, main.top() + 90, 100, 320);
    const QSize size(540, 450);
    const QPoint at = companionWindowPosition(main, controls, size, c.screen);
    EXPECT_EQ(at, c.expected) << at.x() << "," << at.y();
    EXPECT_TRUE(c.screen.contains(QRect(at, size))) << "outside the screen";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompanionPlacementTest,
    ::testing::Values(
        // Room on both sides: the wider one, at the main window's top.
        CompanionCase{"BesideOnAWideScreen", QRect(0, 0, 1920, 1080), QPoint(700, 300),
                      QPoint(1228, 300)},
        CompanionCase{"LeftWhenThatSideIsWider", QRect(0, 0, 1920, 1080), QPoint(1300, 300),
                      QPoint(752, 300)},
        // No room beside: below, then above.
        CompanionCase{"BelowOnATallScreen", QRect(0, 0, 1280, 1200), QPoint(380, 100),
                      QPoint(380, 548)},
        CompanionCase{"AboveWhenOnlyThatHasRoom", QRect(0, 0, 1280, 1200), QPoint(380, 700),
                      QPoint(380, 242)},
        // No room anywhere (a centred main window on 1280 x 1024 and 1024 x 768): at the
        // screen's edge on the side away from the buttons, over the grid's side.
        CompanionCase{"ScreenEdgeAwayFromTheButtons1280", QRect(0, 0, 1280, 1024), QPoint(380, 292),
                      QPoint(0, 292)},
        CompanionCase{"ScreenEdgeAwayFromTheButtons1024", QRect(0, 0, 1024, 768), QPoint(252, 164),
                      QPoint(0, 164)},
        // A panel on the left: the available part of the screen counts.
        CompanionCase{"InsideTheAvailableArea", QRect(48, 0, 1232, 1024), QPoint(404, 292),
                      QPoint(48, 292)}),
    [](const auto& info) { return std::string(info.param.name); });
