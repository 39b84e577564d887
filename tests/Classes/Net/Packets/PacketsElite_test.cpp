// The elite cup: the bracket parts by stage, the clubs that went through, the entry body, the entered team, a
// cup day's history and the notice of the user's last cup.
#include <cstdio>
#include <limits>

#include "CGameData.h"
#include "PacketBodyStage.h"
#include "stage/Settings.h"

namespace {

class ElitePackets : public PacketBodyStage {
protected:
    void SetUp() override {
        PacketBodyStage::SetUp();
        std::snprintf(club->my_team.team_name, sizeof(club->my_team.team_name), "%s", "Mine");
    }
};

// A main reply of a stage with `teams` teams named "T<slot>" (the own club in slot `mine`).
std::string MainReply(int8_t stage, int teams, bool withUin, const std::vector<int32_t>& advanced, int mine = -1,
                      int64_t limit = 100) {
    Bytes b;
    b.u8(1).s8(stage).s64(limit);
    for (int s = 0; s < teams; ++s) {
        if (withUin) b.s32(500 + s);
        b.s32(s);
        b.text(s == mine ? "Mine" : "T" + std::to_string(s), 64);
    }
    for (int32_t uin : advanced) b.s32(uin);
    b.s64(99999);
    return b.str();
}

}  // namespace

TEST_F(ElitePackets, BracketPartsByStage) {
    struct Case {
        int8_t stage;
        int teams;
        bool withUin;
        std::size_t bytes;
    };
    const Case cases[] = {{3, 32, false, 2176}, {4, 16, false, 1088}, {5, 16, true, 1184},
                          {6, 16, true, 1168},  {7, 4, true, 288},    {8, 4, true, 304}};
    for (const Case& c : cases) {
        const CPacketsElite::tagBracketPart* part = CPacketsElite::FindBracketPart(c.stage);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->teams, c.teams);
        EXPECT_EQ(static_cast<std::size_t>(part->teams * (part->with_uin ? 72 : 68) + part->advanced * 4), c.bytes);
    }
    EXPECT_EQ(CPacketsElite::FindBracketPart(9), nullptr);

    net->elite_main.advance_slots = {1};
    ASSERT_TRUE(Reply(3585, MainReply(3, 32, false, {}, 20)));
    EXPECT_EQ(net->elite_main.LimitTime, 102);
    EXPECT_EQ(net->elite_main.NowServerTime, 99999);
    EXPECT_EQ(net->elite_main.emblem[31], 31);
    EXPECT_STREQ(net->elite_main.team_name[31], "T31");
    EXPECT_EQ(net->elite_main.my_slot, 20);
    EXPECT_EQ(net->elite_main.uin[0], 0);  // stage 3 carries no user numbers
    EXPECT_EQ(net->elite_main.advance_slots, (std::vector<int32_t>{1}));

    ASSERT_TRUE(Reply(3585, MainReply(9, 0, false, {})));
    EXPECT_EQ(net->elite_main.my_slot, -1);
    EXPECT_STREQ(net->elite_main.team_name[31], "T31");  // kept from the earlier stage
    EXPECT_EQ(net->elite_main.NowServerTime, 99999);

    // The limit two seconds on, except at the top of its range, which it never wraps past.
    ASSERT_TRUE(Reply(3585, MainReply(9, 0, false, {}, -1, std::numeric_limits<int64_t>::max())));
    EXPECT_EQ(net->elite_main.LimitTime, std::numeric_limits<int64_t>::max());
    ASSERT_TRUE(Reply(3585, MainReply(9, 0, false, {}, -1, std::numeric_limits<int64_t>::min())));
    EXPECT_EQ(net->elite_main.LimitTime, std::numeric_limits<int64_t>::min() + 2);
}

TEST_F(ElitePackets, ClubsThatWentThrough) {
    ASSERT_TRUE(Reply(3585, MainReply(5, 16, true, {500, 503, 777, 504, 506, 509, 511, 515})));
    EXPECT_EQ(net->elite_main.advance_slots, (std::vector<int32_t>{0, 3, 4, 6, 9, 11, 15}));
    EXPECT_EQ(net->elite_main.uin[15], 515);

    ASSERT_TRUE(Reply(3585, MainReply(8, 4, true, {502, 503, 500, 501})));
    ASSERT_TRUE(Reply(3585, MainReply(8, 4, true, {500, 501, 503, 502})));
    // uin3, uin4, then the two finalists; the finalists go first.
    EXPECT_EQ(net->elite_main.advance_slots, (std::vector<int32_t>{3, 2, 0, 1}));
}

TEST_F(ElitePackets, EntryBodyFromTheEliteCopy) {
    tagTeamInfo& t = CGameData::sharedGameData()->elite_cup_team;
    t = club->my_team;
    t.squad.clear();
    const char* ids[] = {"100101", "100102", "100103", "100104"};
    for (int i = 0; i < 11; ++i) t.squad.push_back(club->MakePlayerInfo(ids[i % 4], 0));
    t.gk_item_seq = t.df_item_seq = t.mf_item_seq = t.fw_item_seq = -1;
    const std::string body = Build(3586);
    ASSERT_EQ(body.size(), 39u * 4);
    auto field = [&](int n) {  // 1-based
        const unsigned char* p = reinterpret_cast<const unsigned char*>(body.data()) + (n - 1) * 4;
        return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
    };
    EXPECT_EQ(field(1), t.line_count[3]);
    EXPECT_EQ(field(2), t.line_count[1] + t.line_count[2]);
    EXPECT_EQ(field(3), t.line_count[0]);
    // The powers worked by hand from the catalogue's four cards (stats 59/46/60/64 a keeper, 57/58/65/58,
    // 65/69/60/68 and 66/63/64/69 defenders) at level 0, condition 100 %, no boost or item, teamwork 100: in their
    // own line 57, 59, 65, 65; out of it (x 75 / 100) 42, 44, 48, 48. Indexes 0 to 3 stand in their lines, 4 to 10
    // out of them: 57 + 59 + 65 + 65 + 42 + 44 + 48 + 48 + 42 + 44 + 48 = 562, / 11 = 51.
    EXPECT_EQ(field(8), 51);
    EXPECT_EQ(field(12), 57);  // the goalkeeper
    EXPECT_EQ(field(13), 65);  // the best of the eleven
    EXPECT_EQ(field(14), t.squad[0].player_id);
    EXPECT_EQ(field(15), 0);
    EXPECT_EQ(field(16), t.squad[1].player_id);
    EXPECT_EQ(field(17), static_cast<int32_t>(t.spot[0].x * 100) + static_cast<int32_t>(t.spot[0].y));
    EXPECT_EQ(field(35), static_cast<int32_t>(t.spot[9].x * 100) + static_cast<int32_t>(t.spot[9].y));
    for (int n = 36; n <= 39; ++n) EXPECT_EQ(field(n), -1);

    // A copy short of eleven cards still gives the whole body.
    t.squad.resize(3);
    EXPECT_EQ(Build(3586).size(), 39u * 4);
}

TEST_F(ElitePackets, EnteredTeamAndHistory) {
    Bytes team;
    team.s32(880);
    for (int k = 0; k < 11; ++k) team.s32(7000 + k).s32(k == 4 ? 1507 : 0);
    ASSERT_TRUE(Reply(3589, team));
    EXPECT_EQ(net->my_elite_team.iTeamPower, 880);
    EXPECT_EQ(net->my_elite_team.PlayerID[10], 7010);
    EXPECT_EQ(net->my_elite_team.pos_x[4], 15);
    EXPECT_EQ(net->my_elite_team.pos_y[4], 7);

    net->RecvDay = 3;
    EXPECT_EQ(Build(3590), Bytes().s32(3).str());
    // The eight leaders: ranks 2, 1, 4, 3 then four quarter-finalists; the sixteen include "Mine".
    const int32_t ranks[8] = {2, 1, 4, 3, 5, 5, 5, 5};
    Bytes b;
    for (int i = 0; i < 8; ++i) b.s32(ranks[i]).s32(i).text("L" + std::to_string(i), 64);
    for (int j = 0; j < 16; ++j)
        b.s32(900 + j).s32(j).text(j < 8 ? "L" + std::to_string(7 - j) : (j == 12 ? std::string("Mine") : "X"), 64);
    ASSERT_EQ(b.size(), 1728u);
    ASSERT_TRUE(Reply(3591, b));
    ASSERT_EQ(net->elite_history.size(), 1u);
    const tagEliteCupHistoryInfo& h = net->elite_history[0];
    EXPECT_EQ(h.empty, 0);
    EXPECT_EQ(h.place_index, (std::vector<int32_t>{1, 0, 3, 2}));
    EXPECT_EQ(h.my_index, 12);
    // name16[j] is L(7 - j): the champion L1 is j 6, the runner-up L0 j 7, third L3 j 4, fourth L2 j 5.
    EXPECT_EQ(h.stage16[6], 1);
    EXPECT_EQ(h.stage16[7], 2);
    EXPECT_EQ(h.stage16[4], 3);
    EXPECT_EQ(h.stage16[5], 4);
    EXPECT_EQ(h.stage16[0], 8);
    EXPECT_EQ(h.stage16[12], 16);

    // A day whose first four miss a place: only the places held are used.
    Bytes partial;
    for (int i = 0; i < 8; ++i) partial.s32(i == 0 ? 1 : 9).s32(i).text("P" + std::to_string(i), 64);
    for (int j = 0; j < 16; ++j) partial.s32(j).s32(j).text("P" + std::to_string(j % 8), 64);
    ASSERT_TRUE(Reply(3591, partial));
    EXPECT_EQ(net->elite_history[1].place_index, (std::vector<int32_t>{0}));
    EXPECT_EQ(net->elite_history[1].stage16[0], 1);
}

TEST_F(ElitePackets, NoticeOfTheLastCup) {
    struct Case {
        int32_t status, lastRank;
        int shownRank, shownStatus;  // -1: never written
        uint8_t notice;
    };
    const Case cases[] = {
        {9, -1, -1, -1, 0}, {2, 3, -1, -1, 0}, {9, 4, 4, 7, 1}, {9, 4, 4, 9, 0},
        {8, 2, 5, -1, 0},   {5, 3, 2, -1, 1},  {7, 4, 1, 1, 0}, {5, 3, 3, 5, 0},
    };
    for (const Case& c : cases) {
        stage::Settings& s = stage::Settings::shared();
        s.remove("E_MSG_RANK");
        s.remove("E_MSG_STATUS");
        if (c.shownRank != -1) s.setInt("E_MSG_RANK", c.shownRank);
        if (c.shownStatus != -1) s.setInt("E_MSG_STATUS", c.shownStatus);
        ASSERT_TRUE(Reply(3593, Bytes().s32(c.status).s32(c.lastRank)));
        EXPECT_EQ(net->elite_notice, c.notice) << c.status << " " << c.lastRank << " " << c.shownRank;
        EXPECT_EQ(net->stauts, c.status);
    }
}
