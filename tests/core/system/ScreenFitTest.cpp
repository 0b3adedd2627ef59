/*
 * Checks the arithmetic that fits a window to a screen: the largest design scale whose window and
 * frame fit the available area, and the cutting of a window size to the work area. Each FitCase
 * becomes a question with a fixed design and frame, so the cases differ only in screen and scales.
 */
#include <gtest/gtest.h>

#include "core/system/ScreenFit.h"

using namespace glyphwell;

namespace {

struct FitCase
{
    const char* name;
    double desktopScale;
    double devicePixelRatio;
    int availableWidth;
    int availableHeight;
    double scale;
};

// The main window's outer design, 510 x 410, with a frame of 10 x 34 toolkit pixels.
ScreenFitQuestion question(const FitCase& c)
{
    ScreenFitQuestion q;
    q.desktopScale = c.desktopScale;
    q.devicePixelRatio = c.devicePixelRatio;
    q.designWidth = 510;
    q.designHeight = 410;
    q.availableWidth = c.availableWidth;
    q.availableHeight = c.availableHeight;
    q.frameWidth = 10;
    q.frameHeight = 34;
    return q;
}

class ScreenFitTest : public testing::TestWithParam<FitCase>
{
};

TEST_P(ScreenFitTest, TakesTheLargestScaleThatFits)
{
    EXPECT_NEAR(fittingDesignScale(question(GetParam())), GetParam().scale, 1e-9);
}

// The tighter side decides: on the 1024 x 600 laptop the width would allow 1014 / 510, about 1.99,
// but the height only 566 / 410, about 1.38. The tiny screen would allow 116 / 410, about 0.28,
// yet stops at 0.5, which at ratio 2 is one screen pixel.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitTest,
    testing::Values(FitCase{"DesignFitsAt96", 1.0, 1.0, 1024, 768, 1.0},
                    FitCase{"DesignFitsAt192OnALargeScreen", 2.0, 1.0, 2560, 1600, 2.0},
                    // 600 less the frame over the design's 410.
                    FitCase{"LaptopAt144", 1.5, 1.0, 1024, 600, 566.0 / 410},
                    FitCase{"LaptopAt192", 2.0, 1.0, 1024, 600, 566.0 / 410},
                    // The toolkit's pixels are screen pixels halved: 300 high.
                    FitCase{"LaptopAtTwiceTheToolkitScale", 1.0, 2.0, 512, 300, 266.0 / 410},
                    FitCase{"TooWideForTheDesign", 2.0, 1.0, 800, 1600, 790.0 / 510},
                    // Never smaller than one screen pixel for a design pixel.
                    FitCase{"ScreenTooSmallEvenForTheDesign", 1.0, 1.0, 640, 400, 1.0},
                    FitCase{"TinyScreenAtTwiceTheToolkitScale", 1.0, 2.0, 200, 150, 0.5},
                    FitCase{"NoScreenKnown", 1.5, 1.0, 0, 0, 1.5}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(WorkAreaBound, AWindowLargerThanTheWorkAreaIsCutToIt)
{
    const FitSize frame{10, 34};
    // The frame comes off first: 600 - 34 leaves 566, so 618 is cut, while 936 is under 1024 - 10
    // and stays.
    EXPECT_EQ(boundedToWorkArea({936, 618}, {1024, 600}, frame).height, 566);
    EXPECT_EQ(boundedToWorkArea({936, 618}, {1024, 600}, frame).width, 936);
    EXPECT_EQ(boundedToWorkArea({1040, 880}, {1024, 600}, frame).width, 1014);
    EXPECT_EQ(boundedToWorkArea({400, 300}, {1024, 600}, frame).height, 300);
    EXPECT_EQ(boundedToWorkArea({400, 300}, {0, 0}, frame).height, 300); // no screen known
}

} // namespace
