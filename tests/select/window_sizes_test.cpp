#include "select_fixture.h"

#include "common/globals.h"
#include "platform/geometry.h"
#include "support/frame_stand_in.h"

#include <gtest/gtest.h>

namespace kw::test {
namespace {

class SelectWindowSize : public SelectTest {};

// The selection window keeps its design size and stands at the frame's top,
// 600 lower under a main window higher than 8000, centred over the window
// that opened it when it is narrower than that window.
TEST_F(SelectWindowSize, TheWindowStandsByTheFrameAndCentresOverItsOpener)
{
    struct Case {
        double mainHeight;
        int32_t openerWidth;
        TwipsRect expected;
    };
    const Case cases[] = {
        {9000, 15000, {1500 + 2694, 750 + 600, 9612, 8112}},
        {8100, 9612, {1500, 750 + 600, 9612, 8112}},
        {8000, 9000, {1500, 750, 9612, 8112}},
    };
    for (const Case& c : cases) {
        FrameStandIn frame;
        frame.placeFrame({1500, 750, 18000, 13500});
        frame.placeMainWindow({0, 0, 12000, c.mainHeight});
        DialogLeft = c.openerWidth;
        SelectResult = 0;
        TwipsRect shown{};
        ui->answerModal([&shown](QDialog& dialog) {
            shown = {TwipsLeft(&dialog), TwipsTop(&dialog), TwipsWidth(&dialog), TwipsHeight(&dialog)};
            dialog.reject();
            return 0;
        });
        ShowSelectF();
        EXPECT_EQ(shown.left, c.expected.left) << c.mainHeight;
        EXPECT_EQ(shown.top, c.expected.top) << c.mainHeight;
        EXPECT_EQ(shown.width, c.expected.width) << c.mainHeight;
        EXPECT_EQ(shown.height, c.expected.height) << c.mainHeight;
    }
}

} // namespace
} // namespace kw::test
