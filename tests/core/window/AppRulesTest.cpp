#include <gtest/gtest.h>

#include "core/settings/ProductInfo.h"
#include "core/window/Centering.h"
#include "core/window/StartupShowState.h"

using namespace glyphwell;

TEST(ProductInfo, NameAndVersion)
{
    EXPECT_EQ(productInfo().Name, "Glyphwell");
    EXPECT_EQ(productInfo().Version, "2.23");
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
