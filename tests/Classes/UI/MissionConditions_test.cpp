// The mission banner's rule without a screen: which mission conditions take the target value into their text.
#include <gtest/gtest.h>

#include "CPopupMissionNoticeUI.h"

namespace {

using Toast = CPopupMissionNoticeUI;

TEST(MissionConditions, TheConditionsThatTakeTheTargetValue) {
    struct Case {
        int condition;
        bool takes;
    } cases[] = {{0, false},   {5, false},  {10, true},   {20, true},  {150, true}, {230, true}, {235, false},
                 {240, false}, {250, true}, {260, false}, {270, true}, {280, true}, {290, true}, {300, false}};
    for (const Case& c : cases) EXPECT_EQ(Toast::ConditionTakesTarget(c.condition), c.takes) << c.condition;
}

}  // namespace
