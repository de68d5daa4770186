#include "platform/picture_box.h"

#include "support/qt_app.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kw {
namespace {

// A continuing print moves CurrentX by the text's width in the font in use at
// that moment, so a font change between two prints must be measured anew.
TEST(PictureBoxTest, ContinuingPrintsAreMeasuredInTheFontOfTheMoment)
{
    test::EnsureApp();
    PictureBox box(nullptr);
    box.setFontSize(8);
    const double smallWidth = box.TextWidth("Kinwell Jensen");
    box.PrintOn("Kinwell Jensen");
    EXPECT_EQ(box.currentX(), static_cast<int>(std::lround(smallWidth)));

    box.setFontSize(16);
    box.setFontBold(true);
    const double largeWidth = box.TextWidth("Kinwell Jensen");
    EXPECT_GT(largeWidth, smallWidth * 1.5);
    box.PrintOn("Kinwell Jensen");
    EXPECT_EQ(box.currentX(), static_cast<int>(std::lround(smallWidth)) + static_cast<int>(std::lround(largeWidth)));
    EXPECT_TRUE(box.lines().back().bold);
}

} // namespace
} // namespace kw
