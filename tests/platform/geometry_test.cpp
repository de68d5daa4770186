#include "platform/geometry.h"

#include "common/error_trap.h"
#include "support/qt_app.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace kw {
namespace {

class GeometryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApp(); }
    QWidget parent_;
    QWidget* child_ = new QWidget(&parent_);
};

TEST_F(GeometryTest, ValuesReadBackExactlyAsSet)
{
    // 5630 and 2535 twips fall between pixels; they still read back unchanged.
    SetTwips(child_, 5630, 0, 2535, 285);
    EXPECT_EQ(TwipsLeft(child_), 5630);
    EXPECT_EQ(TwipsTop(child_), 0);
    EXPECT_EQ(TwipsWidth(child_), 2535);
    EXPECT_EQ(TwipsHeight(child_), 285);
    EXPECT_EQ(child_->geometry(), QRect(375, 0, 169, 19));
}

TEST_F(GeometryTest, OneMeasureChangesAloneAndTheOthersKeepTheirTwips)
{
    SetTwips(child_, 3210, 7, 2535, 285);
    SetTwipsLeft(child_, 3210 + 1195);
    SetTwipsHeight(child_, 300);
    EXPECT_EQ(TwipsLeft(child_), 4405);
    EXPECT_EQ(TwipsTop(child_), 7);
    EXPECT_EQ(TwipsWidth(child_), 2535);
    EXPECT_EQ(TwipsHeight(child_), 300);
    SetTwipsTop(child_, 420);
    SetTwipsWidth(child_, 9375);
    EXPECT_EQ(child_->geometry(), QRect(294, 28, 625, 20));
}

TEST_F(GeometryTest, AWidgetMovedByOthersReportsItsPixels)
{
    SetTwips(child_, 1000, 1000, 1000, 1000);
    child_->setGeometry(10, 20, 30, 40);
    EXPECT_EQ(TwipsLeft(child_), 150);
    EXPECT_EQ(TwipsTop(child_), 300);
    EXPECT_EQ(TwipsWidth(child_), 450);
    EXPECT_EQ(TwipsHeight(child_), 600);
    QWidget placedByQt(&parent_);
    placedByQt.setGeometry(2, 3, 4, 5);
    EXPECT_EQ(TwipsLeft(&placedByQt), 30);
    EXPECT_EQ(TwipsHeight(&placedByQt), 75);
}

TEST_F(GeometryTest, NegativeSizesAreRefused)
{
    SetTwips(child_, 0, 0, 150, 150);
    EXPECT_THROW(SetTwipsWidth(child_, -1), KwError);
    EXPECT_THROW(SetTwips(child_, 0, 0, 10, -15), KwError);
    EXPECT_EQ(TwipsWidth(child_), 150);
    EXPECT_EQ(TwipsHeight(child_), 150);
    // Negative positions are fine: controls are parked off the window that way.
    SetTwipsLeft(child_, -3000);
    EXPECT_EQ(TwipsLeft(child_), -3000);
    EXPECT_EQ(child_->x(), -200);
}

} // namespace
} // namespace kw
