// The play layer on a real board entered by the headless driver: the commentary (speed filter, rows, colours,
// heights, sides, the eight-line limit, placeholders, and headline formatting that reads no name as a format),
// substitutions applied at the restart, the possession share, card slots, banners and strategy changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CGameBoard.h"
#include "CGameData.h"
#include "CGamePlayLayer.h"
#include "CJqPlayer.h"
#include "CMatchDriver.h"
#include "CMatchSeams.h"
#include "CResultLayer.h"
#include "MatchTestSupport.h"
#include "stage/Scheduler.h"
#include "stage/TextLabel.h"

namespace {

// A commentary table whose row r reads "row r", with the headline rows holding the clock and a name.
std::unique_ptr<GVXLLoader> CommentaryTable(const std::string& headline = "%d:%02d @goal_Pname") {
    std::string text = "gxl 1\ncolumn text text64\n";
    for (int r = 0; r <= 138; ++r) {
        const bool head = r == 14 || r == 15 || r == 17 || r == 18 || r == 19;
        text += "row \"" + (head ? headline : "row " + std::to_string(r)) + "\"\n";
    }
    return matchtest::Table(text);
}

class PlayLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMatchDriver::Options o;
        o.seed = 3;
        o.speed = 0;
        o.requireTables = false;
        driver = std::make_unique<CMatchDriver>(o);
        ASSERT_TRUE(driver->SetUp());
        play = driver->playLayer();
        board = driver->board();
        data = CGameData::sharedGameData();
        saved = std::move(data->commentary_table);
        data->commentary_table = CommentaryTable();
        play->InitCommentary();
        CMatchSeams::hooks().PlaySound = [this](int id, bool, int) {
            sounds.push_back(id);
            return 1;
        };
    }
    void TearDown() override {
        data->commentary_table = std::move(saved);
        data->pending_changes[0].clear();
        data->applied_changes[0].clear();
        CMatchSeams::Reset();
        driver.reset();
    }

    std::unique_ptr<CMatchDriver> driver;
    CGamePlayLayer* play = nullptr;
    CGameBoard* board = nullptr;
    CGameData* data = nullptr;
    std::unique_ptr<GVXLLoader> saved;
    std::vector<int> sounds;
};

TEST(Commentary, HeadlineFormatterReadsOnlyIntegerConversions) {
    struct Case {
        const char* row;
        const char* expected;
    };
    const Case cases[] = {
        {"%d:%02d goal", "47:05 goal"},
        {"100%% sure at %d", "100% sure at 47"},
        {"%s and %n stay", "%s and %n stay"},
        {"%d %d %d", "47 5 0"},  // a third conversion reads 0
        {"%5.3d|%-3d|", "  047|5  |"},
        {"trailing %", "trailing %"},
        {"%x%c%p", "%x%c%p"},
    };
    for (const Case& c : cases) EXPECT_EQ(commentary::FormatClock(c.row, 47, 5), c.expected) << c.row;
}

TEST(Commentary, EventTableWalksThePanelsRows) {
    struct Case {
        int event, first, count;
        bool headline;
        uint32_t colour;
        bool icon;
        int banner;
    };
    const Case cases[] = {
        {0, 14, 1, true, 0x00C0FF, true, 0},      {1, 15, 1, true, 0x186499, true, -1},
        {2, 21, 1, false, 0xFFFFFF, false, -1},   {3, 22, 9, false, 0xFFFFFF, false, -1},
        {15, 82, 5, false, 0xFFFFFF, false, -1},  {16, 18, 1, true, 0xFFEA00, true, 2},
        {17, 19, 1, true, 0xFF0000, true, 3},     {25, 17, 1, true, 0xFFFFFF, false, -1},
        {27, 120, 2, false, 0xFFFFFF, false, -1}, {34, 136, 3, false, 0xFFFFFF, false, -1},
        {35, -1, 0, false, 0xFFFFFF, false, -1},  {-1, -1, 0, false, 0xFFFFFF, false, -1},
    };
    for (const Case& c : cases) {
        const commentary::EventRow r = commentary::RowOf(c.event);
        EXPECT_EQ(r.first, c.first) << c.event;
        EXPECT_EQ(r.count, c.count) << c.event;
        EXPECT_EQ(r.headline, c.headline) << c.event;
        EXPECT_EQ(r.colour, c.colour) << c.event;
        EXPECT_EQ(r.icon != 0, c.icon) << c.event;
        EXPECT_EQ(r.banner, c.banner) << c.event;
    }
    // Every event with a range stays inside the table's 139 rows.
    for (int e = 0; e <= 34; ++e) EXPECT_LE(commentary::RowOf(e).first + commentary::RowOf(e).count, 139) << e;
}

TEST_F(PlayLayerTest, SpeedFilterDropsMostEventsAboveNormal) {
    struct Case {
        int speed, event;
        bool shown;
    };
    const Case cases[] = {
        {0, 3, true},   {0, 28, true},  {0, 27, true}, {1, 3, false}, {1, 13, false}, {2, 28, false},
        {2, 30, false}, {1, 27, false}, {2, 0, true},  {1, 21, true}, {2, 33, true},  {1, 16, true},
    };
    for (const Case& c : cases) {
        play->InitCommentary();
        play->m_nSpeed = c.speed;
        play->m_nLastCommentary = 22;
        play->SetCommentary(0, 10, 0, c.event, 1);
        EXPECT_EQ(play->CommentaryCount(), c.shown ? 1 : 0) << c.speed << " " << c.event;
        EXPECT_EQ(play->m_nLastCommentary, c.shown ? c.event : 22) << "a dropped event is not the last";
    }
}

TEST_F(PlayLayerTest, LinesTakeTheirRowsColoursHeightsAndSides) {
    // A ranged event draws a row inside its range.
    for (int i = 0; i < 20; ++i) {
        play->SetCommentary(0, 1, 0, 3, 0);
        const std::string t = play->CommentaryAt(0).text;
        const int row = std::stoi(t.substr(4));
        EXPECT_GE(row, 22);
        EXPECT_LE(row, 30);
    }
    EXPECT_EQ(play->CommentaryCount(), CGamePlayLayer::kCommentaryLines) << "the ninth line removes the oldest";
    EXPECT_EQ(play->CommentaryPanel()->children().size(), 8u * 2u) << "text and separator per white line";

    // An assist then its goal: the goal joins the assist line (height 25, no separator); a goal alone is 50.
    play->InitCommentary();
    std::snprintf(play->m_szName[0], sizeof play->m_szName[0], "Nine");
    play->SetCommentary(1, 12, 4, 1, 0);
    play->SetCommentary(1, 12, 4, 0, 0);
    EXPECT_EQ(play->CommentaryAt(0).height, 25);
    EXPECT_FALSE(play->CommentaryAt(0).separator);
    EXPECT_EQ(play->CommentaryAt(1).height, 50);
    EXPECT_EQ(play->CommentaryAt(0).text, "12:04 Nine");
    EXPECT_EQ(play->CommentaryAt(0).colour, 0x00C0FFu);
    EXPECT_EQ(play->CommentaryAt(0).label->horizontalAlignment(), stage::HAlign::Right);
    EXPECT_EQ(play->CommentaryAt(0).label->anchorPoint().x, 1.0f);
    play->SetCommentary(0, 13, 0, 0, 0);
    EXPECT_EQ(play->CommentaryAt(0).height, 50);
    EXPECT_TRUE(play->CommentaryAt(0).separator);
    EXPECT_EQ(play->CommentaryAt(0).label->horizontalAlignment(), stage::HAlign::Left);
}

TEST_F(PlayLayerTest, NamesAndRowsWithConversionsComeOutAsText) {
    // A name holding conversions is never read as a format, nor is a row's "%s".
    data->commentary_table = CommentaryTable("%d:%02d @goal_Pname %s %d%%");
    std::snprintf(play->m_szName[0], sizeof play->m_szName[0], "%%s%%n 100%%");
    play->SetCommentary(0, 90, 7, 0, 0);
    EXPECT_EQ(play->CommentaryAt(0).text, "90:07 %s%n 100% %s 0%");

    // The first occurrence of each placeholder only, in slot order.
    std::snprintf(play->m_szName[9], sizeof play->m_szName[9], "Doer");
    std::snprintf(play->m_szName[10], sizeof play->m_szName[10], "Receiver");
    EXPECT_EQ(play->GetConversionCommantary("@doer_Pname to @recipient_Pname, @doer_Pname"),
              "Doer to Receiver, @doer_Pname");
}

TEST_F(PlayLayerTest, MissingOrEmptyRowsAddNoLineButBecomeTheLastEvent) {
    data->commentary_table = matchtest::Table("gxl 1\ncolumn text text16\nrow \"\"\nrow \"x\"\n");
    play->SetCommentary(0, 1, 0, 21, 0);
    EXPECT_EQ(play->CommentaryCount(), 0);
    EXPECT_EQ(play->m_nLastCommentary, 21);
    data->commentary_table.reset();
    play->SetCommentary(0, 1, 0, 8, 0);
    EXPECT_EQ(play->CommentaryCount(), 0);
    EXPECT_EQ(play->m_nLastCommentary, 8);
}

TEST_F(PlayLayerTest, OneBannerAtATime) {
    // The kick-off banner of the driver's set-up still plays.
    play->EndBanner();
    const int before = play->m_nBanners;
    play->SetCommentary(0, 1, 0, 16, 3);
    EXPECT_TRUE(play->IsBannerPlaying());
    play->SetCommentary(0, 1, 0, 17, 3);
    play->SetPPLKickOffAni(0);
    EXPECT_EQ(play->m_nBanners, before + 1);
    EXPECT_EQ(play->CommentaryCount(), 2) << "the lines still show";
    stage::Scheduler::shared().tick(1010000);
    EXPECT_FALSE(play->IsBannerPlaying());
    play->SetCommentary(0, 1, 0, 0, 3);
    EXPECT_EQ(play->m_nBanners, before + 2);
    int clicks = 0;
    for (int id : sounds) clicks += id == 2029;
    EXPECT_EQ(clicks, 2);
}

TEST_F(PlayLayerTest, PossessionShareWithoutDivisionByZero) {
    struct Case {
        int32_t own[3], other[3];
        int percent;
    };
    const Case cases[] = {
        {{40, 40, 40}, {40, 40, 40}, 49},    {{0, 0, 0}, {0, 0, 0}, 0},      {{0, 0, 0}, {500, 500, 500}, 0},
        {{1000, 1000, 1000}, {0, 0, 0}, 99}, {{300, 0, 0}, {100, 0, 0}, 74},
    };
    for (const Case& c : cases) EXPECT_EQ(CGamePlayLayer::PossessionPercent(c.own, c.other), c.percent);
    // At kick-off the records hold the seeds.
    EXPECT_EQ(CGamePlayLayer::PossessionPercent(data->team_record[0].m_nThird, data->team_record[1].m_nThird), 49);
}

TEST_F(PlayLayerTest, TwoPendingPairsApplyAtTheRestart) {
    std::vector<tagPlayerInfo>& squad = board->m_GameTeam[0].m_Info.squad;
    ASSERT_GE(squad.size(), 14u);
    for (size_t i = 0; i < squad.size(); ++i) squad[i].player_seq = static_cast<uint32_t>(5000 + i);  // distinct
    // The formation board's swaps: bench 11 into slot 3 and bench 12 into slot 7 (cards already swapped).
    const uint32_t out3 = squad[3].player_seq, in11 = squad[11].player_seq;
    const uint32_t out7 = squad[7].player_seq, in12 = squad[12].player_seq;
    std::swap(squad[3], squad[11]);
    std::swap(squad[7], squad[12]);
    data->pending_changes[0] = {{out3, in11}, {out7, in12}, {0xDEAD, in12}};
    data->player_record[0][3].m_nPass = 33;
    data->player_record[0][11].m_nPass = 11;

    // Closing the board: the same people stay on the pitch until the restart.
    play->ReloadPlayer();
    EXPECT_EQ(board->GetPlayer(0, 3)->m_nSquadIdx, 11);
    EXPECT_EQ(board->GetPlayer(0, 7)->m_nSquadIdx, 12);
    EXPECT_EQ(board->GetPlayer(0, 4)->m_nSquadIdx, 4);

    board->GetPlayer(0, 3)->m_nStamina = 1000;
    const std::string outName = squad[11].Tran_CN, inName = squad[3].Tran_CN;
    play->m_nSpeed = 0;
    play->ApplyChangePlayer();
    EXPECT_EQ(board->GetPlayer(0, 3)->m_nSquadIdx, 3);
    EXPECT_EQ(board->GetPlayer(0, 7)->m_nSquadIdx, 7);
    EXPECT_EQ(board->GetPlayer(0, 3)->m_nStamina, 320000) << "the incoming player is fresh";
    ASSERT_EQ(data->applied_changes[0].size(), 3u) << "the pair with a missing serial still lists its outgoing";
    EXPECT_EQ(static_cast<uint32_t>(data->applied_changes[0][0]), out3);
    EXPECT_EQ(static_cast<uint32_t>(data->applied_changes[0][1]), out7);
    EXPECT_EQ(data->player_record[0][3].m_nPass, 11);
    EXPECT_EQ(data->player_record[0][11].m_nPass, 33);
    EXPECT_TRUE(data->pending_changes[0].empty());
    EXPECT_EQ(play->m_pResultLayer->ChangeQueue().size(), 2u);
    EXPECT_EQ(play->m_pResultLayer->m_strChangeOut, outName);
    EXPECT_EQ(play->m_pResultLayer->m_strChangeIn, inName);
    EXPECT_EQ(play->m_nLastCommentary, MSG_SUBSTITUTION);
    int clips = 0;
    for (int id : sounds) clips += id >= 10001 && id <= 10003;
    EXPECT_EQ(clips, 1);
}

TEST_F(PlayLayerTest, StarterSwapTakesEffectWhenTheBoardCloses) {
    std::vector<tagPlayerInfo>& squad = board->m_GameTeam[0].m_Info.squad;
    std::swap(squad[5], squad[6]);
    play->ReloadPlayer();
    EXPECT_EQ(board->GetPlayer(0, 5)->m_nSquadIdx, 5);
    EXPECT_EQ(board->GetPlayer(0, 5)->GetCard()->player_seq, squad[5].player_seq);
    std::swap(squad[5], squad[6]);
    play->ReloadPlayer();
}

TEST_F(PlayLayerTest, StrategyChangeWritesOnlyTheBoardsCopy) {
    const uint8_t before = CClubInfoManager::sharedClubInfoManager()->my_team.team_strategy_defense;
    play->changeStrategy(2, 1);
    EXPECT_EQ(board->m_GameTeam[0].m_Info.team_strategy_defense, 1);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->my_team.team_strategy_defense, before);
    EXPECT_EQ(play->m_pResultLayer->m_nLastNotice, 17);
    EXPECT_EQ(play->m_pResultLayer->m_nNoticeSide, board->m_GameTeam[0].m_bDirection ? 0 : 1);
}

TEST_F(PlayLayerTest, CardWithoutForceKeepsTheSlidingPlayer) {
    CJqPlayer* a = board->GetPlayer(0, 9);
    CJqPlayer* b = board->GetPlayer(0, 10);
    play->SetPlayerCard(0, a, true, false);
    play->SetPlayerCard(0, b, false, false);
    EXPECT_TRUE(play->IsNowPlayerCard(0, a));
    stage::Scheduler::shared().tick(600000);
    play->SetPlayerCard(0, b, false, false);
    EXPECT_TRUE(play->IsNowPlayerCard(0, b));
    // Team 0 on the left in the first half uses card slot 0.
    EXPECT_EQ(play->m_pCard[board->m_GameTeam[0].m_bDirection ? 0 : 1], b);
}

TEST_F(PlayLayerTest, HiddenLayerPausesTheMatch) {
    const int frame = board->m_nPeriodFrm;
    play->SetDisable(false);
    for (int i = 0; i < 50; ++i) driver->Tick();
    EXPECT_EQ(board->m_nPeriodFrm, frame);
    play->SetDisable(true);
    for (int i = 0; i < 50; ++i) driver->Tick();
    EXPECT_GT(board->m_nPeriodFrm, frame);
}

}  // namespace
