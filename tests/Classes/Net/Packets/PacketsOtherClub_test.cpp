// Another user's club: the header and starters into the opponent club, and the opponent squad built from the
// catalogue in a kit colour of its own.
#include <algorithm>

#include "CModelHostRole.h"
#include "OtherClubReplies.h"
#include "PacketsLinks.h"
#include "PacketBodyStage.h"
#include "PacketsClub.h"

namespace {

class OtherClub : public PacketBodyStage {};

// Starter `captainAt` carries `captain` as its captain skill, the others 250.
std::string OtherBody(int32_t teamWork, int32_t grade, int32_t missingAt = -1, int captainAt = -1,
                      int32_t captain = 250) {
    // Builds a complete reply: the header, eleven starters and five closing bytes. With missingAt
    // set, that starter gets card 999999, which the catalogue does not hold. Starter i has
    // sequence 1000 + i and position 100 * i + 5, except the first, whose position is 0.
    Bytes b = otherclubwire::Header(31, 0x107, "Rivals", grade, teamWork);
    const int32_t cards[] = {100101, 100102, 100103, 100104};
    for (int i = 0; i < 11; ++i)
        b.raw(otherclubwire::Starter(i == missingAt ? 999999 : cards[i % 4], 1000 + i, i == 0 ? 0 : 100 * i + 5,
                                     i == captainAt ? captain : 250));
    b.u8(3).s32(2);
    return b.str();
}

}  // namespace

TEST_F(OtherClub, HeaderStartersAndFormationSlots) {
    net->other_seq = 4444;
    EXPECT_EQ(Build(1550), Bytes().s32(4444).str());
    const std::string body = OtherBody(80, 1);
    // Pins the total length, so a width changed in the helpers shows up here before it can blur
    // the field checks.
    ASSERT_EQ(body.size(), 714u);
    ASSERT_TRUE(Reply(1551, body));
    const tagTeamInfo& opp = club->opp_team;
    EXPECT_EQ(net->other_level, 31);
    EXPECT_EQ(opp.team_emblem, 7);
    EXPECT_STREQ(opp.team_name, "Rivals");
    EXPECT_EQ(opp.team_strategy_pass, 4);
    // The grade was sent as 1 and is held as 0, both here and in the opponent club.
    EXPECT_EQ(net->other_rank_grade, 0);
    EXPECT_EQ(opp.now_grade, 0);
    EXPECT_EQ(opp.now_point, 777);
    EXPECT_EQ(opp.take_penalty_player_seq, 901u);
    EXPECT_EQ(opp.take_corner_player_seq, 904u);
    for (int8_t k : opp.kicker_index) EXPECT_EQ(k, -1);
    EXPECT_EQ(opp.gk_item_seq, -1);
    EXPECT_EQ(opp.fw_item_seq, -1);
    EXPECT_EQ(opp.rank_league_emblem, 3);
    EXPECT_EQ(opp.vip_grade, 2);
    const std::vector<tagPlayerInfo>& list = CYvNet::getInstance()->recv_player_list;
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list[2].player_seq, 1002u);
    EXPECT_EQ(list[2].player_re_level, 5);
    EXPECT_EQ(list[2].player_first_skill, 4);
    EXPECT_EQ(list[2].player_captain_skill, 250);
    EXPECT_EQ(list[2].player_first_skill_lv, 3);
    const tagFormationSlot* slots = CModelHostRole::FormationSlots();
    EXPECT_EQ(slots[3].player_seq, 1003);
    // Starter 3 has 100 * 3 + 5 = 305, and the same value must also be in the preset positions.
    EXPECT_EQ(slots[3].player_xy, 305);
    EXPECT_EQ(slots[3].preset_xy[2], 305);
    EXPECT_EQ(target.received, (std::vector<int>{1551}));
}

TEST_F(OtherClub, TeamworkIsTheLowByteClamped) {
    // The low byte is taken as signed before clamping. 300 is 0x12C, whose low byte is 44; 200
    // becomes -56 and is raised to 0, as is -1. An unsigned byte would not give 0 for 200.
    const std::pair<int32_t, int> cases[] = {{80, 80}, {300, 44}, {200, 0}, {100, 100}, {-1, 0}};
    for (const auto& [wire, held] : cases) {
        ASSERT_TRUE(Reply(1551, OtherBody(wire, 3)));
        EXPECT_EQ(club->opp_team.team_work, held) << wire;
    }
}

TEST_F(OtherClub, CaptainSkillZeroOnTheWireIsNone) {
    // A starter's captain skill of 0 means it has none (-1), in the received list and in the opponent squad.
    const std::pair<int32_t, int> cases[] = {{250, 250}, {0, -1}, {240, 240}};
    for (const auto& [wire, held] : cases) {
        SCOPED_TRACE(wire);
        ASSERT_TRUE(Reply(1551, OtherBody(80, 1, -1, 1, wire)));
        const std::vector<tagPlayerInfo>& list = CYvNet::getInstance()->recv_player_list;
        ASSERT_EQ(list.size(), 11u);
        EXPECT_EQ(list[1].player_captain_skill, held);
        // The neighbour keeps its 250, so the rule for 0 applies to one starter and not to the
        // list.
        EXPECT_EQ(list[2].player_captain_skill, 250);
        ScriptedRand rand({0}, 0);
        // The source is a pointer to a local object, so it must be reset to nullptr before that
        // object goes out of scope at the end of the pass.
        SetRandSource(&rand);
        net->MakeOppClubInfoFromRecvPlayerList();
        SetRandSource(nullptr);
        const std::vector<tagPlayerInfo>& squad = club->opp_team.squad;
        const auto it =
            std::find_if(squad.begin(), squad.end(), [](const tagPlayerInfo& c) { return c.player_seq == 1001u; });
        // Stops here if the starter was not found, since the next line dereferences the iterator.
        ASSERT_NE(it, squad.end());
        EXPECT_EQ(it->player_captain_skill, held);
    }
}

TEST_F(OtherClub, OpponentSquadFromTheCatalogue) {
    ASSERT_TRUE(Reply(1551, OtherBody(90, 2, 2)));
    club->my_team.uniform_color = 3;
    for (long draw = 0; draw < 8; ++draw) {
        ScriptedRand rand({draw}, 0);
        SetRandSource(&rand);
        net->MakeOppClubInfoFromRecvPlayerList();
        SetRandSource(nullptr);
        EXPECT_NE(club->opp_team.uniform_color, 3);
        // The user's own colour 3 is left out by shifting: draws 0 to 2 are used as they are, and
        // from 3 on one is added, so 3 gives 4 and 7 gives 8.
        EXPECT_EQ(club->opp_team.uniform_color, draw < 3 ? draw : draw + 1);
    }
    const std::vector<tagPlayerInfo>& squad = club->opp_team.squad;
    // Eleven starters less one gives 10. As the squad was built eight times from the same list,
    // this also shows that each build replaces the last one.
    ASSERT_EQ(squad.size(), 10u);  // the starter missing from the catalogue plays no part
    bool seen = false;
    for (const tagPlayerInfo& c : squad) {
        EXPECT_NE(c.player_seq, 1002u);
        if (c.player_seq == 1001u) {
            seen = true;
            EXPECT_EQ(c.player_captain_skill, 250);
            EXPECT_EQ(c.player_condition, 3);
            EXPECT_EQ(c.player_card_class, 1);
        }
    }
    // Without this the checks on starter 1001 could be passed over unnoticed if it were not in the
    // squad.
    EXPECT_TRUE(seen);
}
