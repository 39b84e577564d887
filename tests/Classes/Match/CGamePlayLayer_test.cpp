// The play layer on a real board entered by the headless driver: the commentary (speed filter, rows, colours,
// heights, sides, the eight-line limit, placeholders, and headline formatting that reads no name as a format; on
// the sample layout its icons, separators and clip view, and lines that reuse the nodes of the line they push
// out), substitutions applied at the restart, the possession share, card slots, banners and strategy changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CGameBoard.h"
#include "GameBoardTestView.h"
#include "CGameData.h"
#include "CGamePlayLayer.h"
#include "CJqPlayer.h"
#include "CMatchDriver.h"
#include "AllocationCount.h"
#include "CResultLayer.h"
#include "MatchSoundEar.h"
#include "MatchTestSupport.h"
#include "Screenshot.h"
#include "ScriptedRand.h"
#include "stage/Canvas.h"
#include "stage/Fixture.h"
#include "stage/TextureStore.h"
#include "stage/Image.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Scheduler.h"
#include "stage/ScrollPane.h"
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
        o.soundOn = true;
        driver = std::make_unique<CMatchDriver>(o);
        ASSERT_TRUE(driver->SetUp());
        play = driver->playLayer();
        board = driver->board();
        data = CGameData::sharedGameData();
        saved = std::move(data->commentary_table);
        data->commentary_table = CommentaryTable();
        play->InitCommentary();
        ear.Clear();
    }
    void TearDown() override {
        data->commentary_table = std::move(saved);
        data->pending_changes[0].clear();
        data->applied_changes[0].clear();
        driver.reset();
    }

    matchtest::SoundEar ear;  // before the driver, which keeps the options on while it lives
    std::unique_ptr<CMatchDriver> driver;
    CGamePlayLayer* play = nullptr;
    CGameBoard* board = nullptr;
    CGameData* data = nullptr;
    std::unique_ptr<GVXLLoader> saved;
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

TEST_F(PlayLayerTest, ARangedRowIsDrawnFromTheMatchStream) {
    // The row is the first of the range plus Rand of its count, one draw of the match's stream per line: a
    // headline draws nothing, a dropped event draws nothing, and a row the table lacks still takes its draw, so
    // the match plays the same with or without the texts.
    struct Case {
        int speed, event;
        long draw;
        const char* text;  // nullptr: no line
        size_t draws;
    };
    const Case cases[] = {
        {0, 3, 13, "row 26", 1},    // rows 22..30: 13 % 9 = 4
        {0, 34, 5, "row 138", 1},   // rows 136..138: 5 % 3 = 2
        {0, 15, 104, "row 86", 1},  // rows 82..86: 104 % 5 = 4
        {0, 2, 7, "row 21", 1},     // a range of one still draws
        {0, 0, 5, "1:00 Nine", 0},  // a headline row
        {1, 3, 13, nullptr, 0},     // dropped at fast speed
    };
    std::snprintf(play->m_szName[0], sizeof play->m_szName[0], "Nine");
    for (const Case& c : cases) {
        play->InitCommentary();
        play->m_nSpeed = c.speed;
        InstalledRand draws(c.draw);
        play->SetCommentary(0, 1, 0, c.event, 0);
        EXPECT_EQ(draws.Drawn(), c.draws) << c.event;
        if (c.text == nullptr) {
            EXPECT_EQ(play->CommentaryCount(), 0) << c.event;
            continue;
        }
        ASSERT_EQ(play->CommentaryCount(), 1) << c.event;
        EXPECT_EQ(play->CommentaryAt(0).text, c.text) << c.event;
    }
    data->commentary_table.reset();
    InstalledRand draws(4);
    play->m_nSpeed = 0;
    play->SetCommentary(0, 1, 0, 3, 0);
    EXPECT_EQ(play->CommentaryCount(), 0);
    EXPECT_EQ(draws.Drawn(), 1u) << "no texts, the same draw";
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
    for (int id : ear.Ids()) clicks += id == 2029;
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
    for (int id : ear.Ids()) clips += id >= 10001 && id <= 10003;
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
    const GameBoardTestView view(board);
    const int frame = view.PeriodFrm();
    play->SetDisable(false);
    for (int i = 0; i < 50; ++i) driver->Tick();
    EXPECT_EQ(view.PeriodFrm(), frame);
    play->SetDisable(true);
    for (int i = 0; i < 50; ++i) driver->Tick();
    EXPECT_GT(view.PeriodFrm(), frame);
}

// The same on the sample layout of the match levels and sheets (the rest of the suite plays on the defaults).
class PlayLayerOnLayoutTest : public PlayLayerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            stage::Fixture::loadFolder((std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "layout").string()));
        // Pictures an earlier case made without the layouts are cached at the placeholder's size: they are made
        // again at the sizes the layouts give.
        stage::TextureStore::shared().removeAll();
        PlayLayerTest::SetUp();
        board->pauseSchedulerAndActions();  // the panel's own slides only: the match raises no lines meanwhile
    }
    void TearDown() override {
        PlayLayerTest::TearDown();
        stage::Fixture::clear();
        stage::TextureStore::shared().removeAll();
        stage::LevelLoader::clearDocumentCache();
        stage::LevelLoader::clearSheetCache();
    }
    // Runs the engine's phase for the given seconds, 0.02 s at a time.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) stage::Scheduler::shared().tick(20000);
    }
    static constexpr float kTop = 340;  // the content's top line
};

TEST_F(PlayLayerOnLayoutTest, ThePanelIsAClipViewPlacedFromItsBackdropAndTheBannerStripAnother) {
    // The backdrop comes from the level (loaded first), not from an on-demand stand-in.
    stage::LevelSprite* back = play->CommentaryBack();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->uniqueName(), "gp_msgpanel_blue");
    EXPECT_EQ(back->position(), stage::Point(284.5f, 428));
    stage::ScrollPane* clip = play->CommentaryClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->viewSize(), stage::Size(569, 360));
    EXPECT_EQ(clip->contentSize(), stage::Size(569, 340));
    EXPECT_EQ(clip->position(), stage::Point(284.5f - 284.5f, 428 - 360 + 20 - 105));
    EXPECT_EQ(clip->zOrder(), 3);
    EXPECT_EQ(clip->parent(), play);
    EXPECT_TRUE(clip->isClippingToBounds());
    EXPECT_FALSE(clip->isTouchEnabled());
    EXPECT_EQ(play->CommentaryPanel(), clip->container());

    stage::ScrollPane* strip = play->BannerClip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->viewSize(), stage::Size(569, 114));
    EXPECT_EQ(strip->position(), stage::Point(0, 371));
    EXPECT_EQ(strip->zOrder(), 3);
    EXPECT_TRUE(strip->isClippingToBounds());
    EXPECT_FALSE(strip->isTouchEnabled());
    EXPECT_EQ(play->BannerStrip(), strip->container());
    // The kick-off banner of the set-up plays inside the strip.
    ASSERT_TRUE(play->IsBannerPlaying());
    EXPECT_EQ(play->BannerRoot(CGamePlayLayer::BANNER_KICKOFF)->parent(), play->BannerStrip());

    // The picture over the strip, and the overlay panels over the pitch at (0, 0), z 1.
    stage::Sprite* picture = play->RankPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->position(), stage::Point(285, 428));
    EXPECT_FLOAT_EQ(picture->scale(), 1.2f);
    EXPECT_EQ(picture->zOrder(), 3);
    EXPECT_EQ(picture->parent(), play);
    EXPECT_EQ(play->m_pResultLayer->parent(), play);
    EXPECT_EQ(play->m_pResultLayer->zOrder(), 1);
    EXPECT_EQ(play->m_pResultLayer->position(), stage::Point(0, 0));
}

TEST_F(PlayLayerOnLayoutTest, HeadlinesCarryTheirIconsAndLinesTheirSeparators) {
    struct Case {
        int side, event;
        const char* icon;
        const char* sheet;
        float scale;
        stage::Color3 colour;
    };
    const Case cases[] = {
        {0, 1, "gp_shoe", "Gameplay_popup.pshs", 1.0f, {24, 100, 153}},
        {0, 0, "common_ball", "TopUI.pshs", 1.0f, {0, 192, 255}},
        {1, 16, "game_noti_yellowcard", "Gameplay_popup.pshs", 0.6f, {255, 234, 0}},
        {1, 17, "game_noti_redcard", "Gameplay_popup.pshs", 0.6f, {255, 0, 0}},
        {0, 21, nullptr, nullptr, 1.0f, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        play->EndBanner();
        play->SetCommentary(c.side, 30, 5, c.event, 4);
        const CGamePlayLayer::CommentaryLine& line = play->CommentaryAt(0);
        Run(0.2);
        // The text ends 20 points inside its edge when coloured, 10 when white; the icon 25 points inside.
        const bool white = c.colour == stage::Color3{255, 255, 255};
        const float inside = white ? 10 : 20;
        EXPECT_EQ(line.label->color(), c.colour) << c.event;
        EXPECT_FLOAT_EQ(line.label->positionX(), c.side == 0 ? inside : 569 - inside) << c.event;
        EXPECT_EQ(line.label->tag(), 200);
        if (c.icon) {
            auto* icon = dynamic_cast<stage::LevelSprite*>(line.iconNode);
            ASSERT_NE(icon, nullptr) << c.event;
            EXPECT_EQ(icon->uniqueName(), c.icon);
            EXPECT_EQ(icon->sheetFile(), c.sheet);
            EXPECT_FLOAT_EQ(icon->scale(), c.scale) << c.event;
            EXPECT_EQ(icon->tag(), 240);
            EXPECT_EQ(icon->position(), stage::Point(c.side == 0 ? 25 : 569 - 25, kTop)) << c.event;
        } else {
            EXPECT_EQ(line.iconNode, nullptr);
        }
        // The joined goal line (0 after its assist 1) has no separator; every other line has "gp_txtline".
        if (c.event == 0) {
            EXPECT_EQ(line.separatorNode, nullptr);
            continue;
        }
        auto* separator = dynamic_cast<stage::LevelSprite*>(line.separatorNode);
        ASSERT_NE(separator, nullptr) << c.event;
        EXPECT_EQ(separator->uniqueName(), "gp_txtline");
        EXPECT_EQ(separator->sheetFile(), "Gameplay.pshs");
        EXPECT_EQ(separator->isFlipX(), c.side == 1) << c.event;
        EXPECT_EQ(separator->position(), stage::Point(569.0f / 2, kTop - 20));
    }
    // Older lines went down by the heights of the lines above them; the joined goal line is 25 high.
    const float expected[5] = {kTop, kTop - 50, kTop - 100, kTop - 150, kTop - 175};
    // Newest first: the white line of event 21 has no icon, the red and yellow cards, the goal and the assist one.
    const bool withIcon[5] = {false, true, true, true, true};
    ASSERT_EQ(play->CommentaryCount(), 5);
    for (int k = 0; k < play->CommentaryCount(); ++k) {
        EXPECT_FLOAT_EQ(play->CommentaryAt(k).label->positionY(), expected[k]) << k;
        EXPECT_EQ(play->CommentaryAt(k).label->tag(), 200 + k);
        if (!withIcon[k]) {
            EXPECT_EQ(play->CommentaryAt(k).iconNode, nullptr) << k;
            continue;
        }
        ASSERT_NE(play->CommentaryAt(k).iconNode, nullptr) << k;
        EXPECT_EQ(play->CommentaryAt(k).iconNode->tag(), 240 + k);
    }

    // The panel as a player sees it, with the icons: the band with its picture and the lines below it (the
    // pitch, the cards and the strategy panel are left out of this picture).
    std::vector<stage::CanvasStamp> stamps;
    shots::ShotOptions only;
    only.only = {play->CommentaryBack(), play->RankPicture(), play->CommentaryClip()};
    only.stamps = &stamps;
    EXPECT_FALSE(shots::Write("match", "commentary_icons", only).empty());
    // The icons were drawn inside the panel's clip.
    int iconStamps = 0;
    for (const stage::CanvasStamp& stamp : stamps)
        for (int k = 0; k < play->CommentaryCount(); ++k)
            if (stamp.node == play->CommentaryAt(k).iconNode) ++iconStamps;
    EXPECT_EQ(iconStamps, 4);
}

TEST_F(PlayLayerOnLayoutTest, ALineTakesTheNodesOfTheLineItPushesOut) {
    // Fill the panel, then keep adding lines: at most the nodes of the first eight lines are ever made.
    for (int i = 0; i < 8; ++i) {
        play->SetCommentary(i % 2, 1, 0, 3, 0);
        Run(0.2);
    }
    const int made = play->CommentaryNodesMade();
    EXPECT_EQ(made, 16) << "a text and a separator per white line";
    long allocations = 0;
    constexpr int kLines = 24;
    for (int i = 0; i < kLines; ++i) {
        const long before = AllocationCount();
        play->SetCommentary(i % 2, 1, 0, i % 4 == 0 ? 20 : 3, 0);
        allocations += AllocationCount() - before;
        if (i % 3 != 2) Run(0.2);  // every third line comes while the last one still slides in
        EXPECT_EQ(play->CommentaryPanel()->children().size(), 16u);
    }
    EXPECT_EQ(play->CommentaryNodesMade(), made);
    // A line's own text is about all it allocates now (a node of its own and its slides took some 24).
    EXPECT_LE(allocations, 2 * kLines);
    // The reused nodes sit where their slots say, with their slots' tags.
    Run(0.2);
    float y = kTop;
    for (int k = 0; k < play->CommentaryCount(); ++k) {
        const CGamePlayLayer::CommentaryLine& line = play->CommentaryAt(k);
        EXPECT_FLOAT_EQ(line.label->positionY(), y) << k;
        EXPECT_FLOAT_EQ(line.label->positionX(), line.side == 0 ? 10 : 559) << k;
        EXPECT_EQ(line.label->string(), line.text);
        EXPECT_EQ(line.label->tag(), 200 + k);
        ASSERT_NE(line.separatorNode, nullptr);
        EXPECT_FLOAT_EQ(line.separatorNode->positionY(), y - 20) << k;
        EXPECT_EQ(line.separatorNode->tag(), 260 + k);
        y -= static_cast<float>(line.height);
    }
    // Headline lines take icons of their own kind from the pool too: a second yellow card makes no new icon.
    play->EndBanner();
    play->SetCommentary(0, 2, 0, 16, 0);
    const int withIcon = play->CommentaryNodesMade();
    for (int i = 0; i < 8; ++i) play->SetCommentary(0, 2, 0, 3, 0);
    play->SetCommentary(1, 3, 0, 16, 0);
    EXPECT_EQ(play->CommentaryNodesMade(), withIcon);
    EXPECT_EQ(static_cast<stage::LevelSprite*>(play->CommentaryAt(0).iconNode)->uniqueName(), "game_noti_yellowcard");
}

TEST_F(PlayLayerOnLayoutTest, ACardNoticeRunsItsKeptSlidesAgain) {
    CResultLayer* overlay = play->m_pResultLayer;
    ASSERT_NE(overlay->NoticePanel(0), nullptr) << "the overlay built its level on entering";
    // The first notice of a side makes its slides; later ones of that side run them again.
    overlay->ShowNoticePanel(true, 3, "Booked Player");
    Run(0.1);
    long allocations = 0;
    constexpr int kNotices = 10;
    for (int i = 0; i < kNotices; ++i) {
        const long before = AllocationCount();
        overlay->ShowNoticePanel(true, i % 2 ? 3 : 4, i % 2 ? "Booked Player" : "Sent Off Player");
        allocations += AllocationCount() - before;
        Run(0.1);
        EXPECT_EQ(overlay->NoticeName(0)->string(), i % 2 ? "Booked Player" : "Sent Off Player");
    }
    EXPECT_LE(allocations, 2 * kNotices) << "about the name's text only";
    // Still the whole slide each time: in by the picture's width + 4, held, back home.
    overlay->ShowNoticePanel(true, 3, "Booked Player");
    EXPECT_EQ(overlay->NoticePanel(0)->position().x, -102.0f) << "from home";
    Run(0.3);
    EXPECT_FLOAT_EQ(overlay->NoticePanel(0)->position().x, -102.0f + 204);
    Run(2.2);
    EXPECT_FLOAT_EQ(overlay->NoticePanel(0)->position().x, -102.0f);
}

}  // namespace
