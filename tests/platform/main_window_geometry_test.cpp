#include "platform/main_window_geometry.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// Where a window that opens over the main window goes, and the least size of
// the dialogs that are never smaller than their design.
TEST(MainWindowGeometryTest, WindowsOverTheMainWindowTakeItsPlaceAndSize)
{
    struct Case {
        MainGeometry main;
        WindowPlace over;
        DialogSize atLeastDesign;
    };
    const Case cases[] = {
        {{3, 200, 10000, 7500, 9880, false}, {0, 200, 10000, 7500}, {10000, 7500}},
        {{600, 6, 9501, 7101, 9381, false}, {600, 6, 9501, 7101}, {9600, 7200}},
        {{600, 600, 9500, 9000, 9380, false}, {0, 0, 9500, 9000}, {9600, 9000}},
        {{600, 600, 12000, 7100, 11880, false}, {0, 0, 12000, 7100}, {12000, 7200}},
        {{0, 0, 12000, 9000, 11880, true}, {0, 0, 11880, 8880}, {11880, 8880}},
        {{0, 0, 9000, 7000, 8880, true}, {0, 0, 8880, 6880}, {9600, 7200}},
    };
    for (const Case& c : cases) {
        const WindowPlace over = PlaceOverMainWindow(c.main);
        EXPECT_EQ(over.left, c.over.left) << c.main.width;
        EXPECT_EQ(over.top, c.over.top) << c.main.width;
        EXPECT_EQ(over.width, c.over.width) << c.main.width;
        EXPECT_EQ(over.height, c.over.height) << c.main.width;
        const DialogSize size = SizeAfterMainWindow(c.main);
        EXPECT_EQ(size.width, c.atLeastDesign.width) << c.main.width;
        EXPECT_EQ(size.height, c.atLeastDesign.height) << c.main.width;
    }
}

} // namespace
} // namespace kw
