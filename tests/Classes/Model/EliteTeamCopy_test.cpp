// The elite-cup team copy of the game data against the sample "GameData.sqlite": the first copy of the own club
// and the copy rebuilt from the registered team (names from PlayerList, spots from the registered entries).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AssetSandbox.h"
#include "CGameData.h"
#include "ModelTestSupport.h"

using modeltest::BalanceTest;
using modeltest::Card;
using modeltest::Club;
using modeltest::Eleven;

namespace {

class EliteTeamCopyTest : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        g = CGameData::sharedGameData();
        savedMy = m->my_team;
        savedCopy = g->elite_cup_team;
    }
    void TearDown() override {
        m->my_team = savedMy;
        g->elite_cup_team = savedCopy;
        BalanceTest::TearDown();
    }
    AssetSandbox box{AssetSandbox::Root::Sample};
    CGameData* g = nullptr;
    tagTeamInfo savedMy, savedCopy;
};

}  // namespace

TEST_F(EliteTeamCopyTest, AFirstCopyTakesTheWholeSquadWithBoostsAndNoPositionItems) {
    std::vector<tagPlayerInfo> squad = Eleven(7);
    for (int i = 1; i <= 4; ++i) squad[static_cast<std::size_t>(i)].Club = 7;  // one club's defenders
    m->boost_rows[3] = {3, 4, 5};
    m->my_team = Club(squad, 80);
    std::strcpy(m->my_team.team_name, "Northgate");
    m->my_team.df_item_seq = 305001;
    m->my_team.fw_item_seq = 305002;
    g->elite_cup_team = tagTeamInfo();
    g->MakeEliteCupTeamInfo();
    const tagTeamInfo& copy = g->elite_cup_team;
    ASSERT_EQ(copy.squad.size(), 18u);
    EXPECT_EQ(copy.squad[17].player_seq, 18u);
    EXPECT_STREQ(copy.team_name, "Northgate");
    EXPECT_EQ(copy.team_work, 80);
    EXPECT_FALSE(copy.boost_list.empty());
    EXPECT_EQ(copy.gk_item_seq, -1);
    EXPECT_EQ(copy.df_item_seq, -1);
    EXPECT_EQ(copy.mf_item_seq, -1);
    EXPECT_EQ(copy.fw_item_seq, -1);
    // The own club keeps its items.
    EXPECT_EQ(m->my_team.df_item_seq, 305001);

    // An empty club gives an empty copy without boosts.
    m->my_team = Club({});
    g->MakeEliteCupTeamInfo();
    EXPECT_TRUE(g->elite_cup_team.squad.empty());
}

TEST_F(EliteTeamCopyTest, ARegisteredCopyShowsTheRegisteredNamesAtTheRegisteredSpots) {
    std::vector<tagPlayerInfo> squad = Eleven(5);
    for (std::size_t i = 0; i < squad.size(); ++i) std::strcpy(squad[i].Tran_CN, ("Own " + std::to_string(i)).c_str());
    m->my_team = Club(squad);
    int32_t ids[11], xs[11], ys[11];
    for (int i = 0; i < 11; ++i) {
        ids[i] = 5001 + i;
        xs[i] = i;
        ys[i] = 20 - i;
    }
    ids[0] = 8901;
    ids[3] = 8902;   // longer than the name field
    ids[4] = 99999;  // no PlayerList row: the starter's name stays
    xs[1] = 0, ys[1] = 0;
    xs[10] = 26, ys[10] = 20;
    g->MakeJoinedEliteCupTamInfo(ids, xs, ys);
    const tagTeamInfo& copy = g->elite_cup_team;
    ASSERT_EQ(copy.squad.size(), 11u);
    EXPECT_STREQ(copy.squad[0].Tran_CN, "Registered Keeper");
    EXPECT_STREQ(copy.squad[1].Tran_CN, "Bram Kessel");
    EXPECT_STREQ(copy.squad[4].Tran_CN, "Own 4");
    // Cut on a whole character: 31 two-byte characters, 62 bytes, no half character at the end.
    EXPECT_EQ(std::strlen(copy.squad[3].Tran_CN), 62u);
    EXPECT_EQ(std::string(copy.squad[3].Tran_CN).substr(0, 4), "\xC3\x89\xC3\xA9");
    // Entry 0 gives no spot; entry i + 1 is spot i.
    EXPECT_EQ(copy.spot[0].x, 0);
    EXPECT_EQ(copy.spot[0].y, 0);
    EXPECT_EQ(copy.spot[9].x, 26);
    EXPECT_EQ(copy.spot[9].y, 20);
    EXPECT_EQ(copy.spot[4].x, 5);
    EXPECT_EQ(copy.spot[4].y, 15);
    // The own club is untouched.
    EXPECT_STREQ(m->my_team.squad[0].Tran_CN, "Own 0");

    // Fewer than eleven players: the copy takes those there are.
    m->my_team = Club(std::vector<tagPlayerInfo>(squad.begin(), squad.begin() + 7));
    g->MakeJoinedEliteCupTamInfo(ids, xs, ys);
    EXPECT_EQ(g->elite_cup_team.squad.size(), 7u);
    EXPECT_STREQ(g->elite_cup_team.squad[0].Tran_CN, "Registered Keeper");
}
