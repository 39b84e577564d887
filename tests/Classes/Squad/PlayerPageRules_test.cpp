// The own-players page's rules without the hub: a row's node type by its squad index and preset groups (a
// reserve's decided by the last other slot), and the strength panel's frame by level.
#include <gtest/gtest.h>

#include <algorithm>

#include "CPlayerManagement.h"
#include "CPlayerNode.h"
#include "SquadTestTeam.h"

using squadpages::FillTeam;

namespace {

TEST(PlayerPageRules, NodeTypeOfAReserveIsDecidedByTheLastOtherSlot) {
    struct Row {
        int squadIndex;
        int current;
        int8_t groups[3];
        int type;
    };
    const Row rows[] = {
        {0, 0, {2, 2, 2}, PNODE_STARTER},
        {10, 0, {2, 2, 2}, PNODE_STARTER},
        {11, 0, {2, 2, 2}, PNODE_SUBSTITUTE},
        {17, 2, {0, 0, 0}, PNODE_SUBSTITUTE},
        {18, 0, {2, 2, 2}, PNODE_RESERVE},
        {18, 1, {0, 2, 1}, PNODE_RESERVE_SUBSTITUTE},  // starter in 0, bench in 2: the last other slot decides
        {18, 1, {1, 2, 0}, PNODE_RESERVE_STARTER},
        {18, 0, {0, 2, 2}, PNODE_RESERVE},  // its group in the current slot does not count
        {19, 2, {2, 0, 1}, PNODE_RESERVE_STARTER},
    };
    for (const Row& r : rows) {
        tagTeamInfo team;
        FillTeam(team, 20);
        team.preset_index = static_cast<int8_t>(r.current);
        std::copy(r.groups, r.groups + 3, team.squad[static_cast<std::size_t>(r.squadIndex)].preset_group);
        EXPECT_EQ(CPlayerManagement::NodeTypeOf(team, r.squadIndex), r.type) << "squad index " << r.squadIndex;
    }
}

TEST(PlayerPageRules, StrengthPanelBandsByLevel) {
    const int frames[16] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    for (int level = 0; level < 16; ++level)
        EXPECT_EQ(CPlayerManagement::StrengthPanelFrame(level), frames[level]) << "level " << level;
}

}  // namespace
