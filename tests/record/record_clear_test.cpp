#include "record/record_clear.h"

#include "record/access_state.h"
#include "record/event_readers.h"

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

std::string BlankWithEndMark(std::size_t length) { return std::string(length - 1, ' ') + "*"; }

TEST(RecordClear, BlanksEveryFieldAndSetsTheEndMark)
{
    const std::pair<void (*)(), std::string_view (*)()> cases[] = {
        {ClearMarr, [] { return MarrRec.image(); }},          {ZClearMarr, [] { return ZMarrRec.image(); }},
        {ClearLoc, [] { return LocRec.image(); }},            {ClearSource, [] { return SourceRec.image(); }},
        {ClearSourcePoint, [] { return SourPtRec.image(); }}, {ClearEvent, [] { return EventRec.image(); }},
        {ClearOther, [] { return OtherRec.image(); }},        {ZClearOther, [] { return ZOtherRec.image(); }},
    };
    for (const auto& [clear, image] : cases) {
        MarrRec.setImage(std::string(800, 'x'));
        ZMarrRec.setImage(std::string(800, 'x'));
        LocRec.setImage(std::string(800, 'x'));
        SourceRec.setImage(std::string(1000, 'x'));
        SourPtRec.setImage(std::string(800, 'x'));
        EventRec.setImage(std::string(800, 'x'));
        OtherRec.setImage(std::string(800, 'x'));
        ZOtherRec.setImage(std::string(800, 'x'));
        clear();
        EXPECT_EQ(image(), BlankWithEndMark(image().size()));
    }
}

TEST(RecordClear, TheSecondSetTwinsLeaveTheMainBuffersAlone)
{
    MarrRec.setImage(std::string(787, 'm'));
    OtherRec.setImage(std::string(385, 'o'));
    ZClearMarr();
    ZClearOther();
    EXPECT_EQ(MarrRec.image(), std::string(787, 'm'));
    EXPECT_EQ(OtherRec.image(), std::string(385, 'o'));
}

TEST(RecordClear, MarriageClearsResetTheCommonLawMark)
{
    for (void (*clear)() : {ClearMarr, ZClearMarr}) {
        CommonLawFlag = 1;
        clear();
        EXPECT_EQ(CommonLawFlag, 0);
    }
}

TEST(RecordClear, ClearAddressSetsTheTenListFlagsToZero)
{
    MailRec.setImage(std::string(878, 'x'));
    ClearAddress();
    EXPECT_EQ(MailRec.image(), std::string(648, ' ') + std::string(10, '0') + std::string(219, ' ') + "*");
}

} // namespace
} // namespace kw
