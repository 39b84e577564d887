// The entrance's layout on the shared screen stage: the title of each mode, the mark rule beside the club names,
// the gauges by line, the unranked own club's points, and the arrows to the squad view (direct switch, the save
// first after an item change, refused with the panel open or close to the rank-league start).
#include "EnteranceStage.h"
#include "ShownWords.h"
#include "XBPushAndPurchaseManager.h"

namespace {

class EnteranceLayout : public EnteranceStage {
public:
    void TearDown() override {
        if (XBPushAndPurchaseManager* alarms = XBPushAndPurchaseManager::getInstance())
            alarms->RemoveDBAlarmSetData(XBPushAndPurchaseManager::kRankEmblem);
        EnteranceStage::TearDown();
    }
};

TEST_F(EnteranceLayout, TheTitleFollowsTheMode) {
    const struct {
        int mode;
        int text;
    } rows[] = {{MATCH_FRIEND, 7000013},
                {MATCH_RANK_LEAGUE, 7000012},
                {MATCH_CHALLENGE_LEAGUE, 7000000},
                {MATCH_LEGEND_LEAGUE, 7000014}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        EXPECT_EQ(CEnterance::TitleStringFor(r.mode), r.text);
        ASSERT_NE(Open(r.mode, JQSCENE_ENTERANCE_SQUARD), nullptr);
        EXPECT_EQ(view().TitleLabel()->string(), GetStringData(r.text));
        // Rank points exist in the rank league only.
        EXPECT_EQ(view().RankPointLabels()[0] != nullptr, r.mode == MATCH_RANK_LEAGUE);
        Arrive(JQSCENE_ENTERANCE);
    }
}

// Rank emblem, VIP mark and name of each club, by the mark rule; both clubs get the same emblem and VIP level.
struct MarkSide {
    bool rankShown;
    bool vipShown;
    float nameShift;  // name x - base
    float rankAt;     // emblem x - (base - w / 2)
    float vipAt;      // mark x - (base - w / 2)
};
struct MarkRow {
    const char* name;
    int8_t rankEmblem;
    int vip;
    bool ownMarker;  // the push manager holds the "RankEmblem" marker -1 (checked for the own club only)
    MarkSide side[2];
};

constexpr MarkSide kNoMarks{false, false, 0, 0, 0};
constexpr MarkSide kRankOnly{true, false, 10, -2, 0};
constexpr MarkSide kVipOnly{false, true, 10, 0, -2};
constexpr MarkSide kBoth{true, true, 22, -10, 10};

const MarkRow kMarkRows[] = {
    {"none", -1, 0, false, {kNoMarks, kNoMarks}},
    {"rank_only", 2, 0, false, {kRankOnly, kRankOnly}},
    {"vip_only", -1, 3, false, {kVipOnly, kVipOnly}},
    {"both", 2, 3, false, {kBoth, kBoth}},
    {"own_marker_hides_the_own_rank", 2, 3, true, {kVipOnly, kBoth}},
};

class EnteranceMarks : public EnteranceLayout, public ::testing::WithParamInterface<MarkRow> {};

TEST_P(EnteranceMarks, PlaceTheMarksBesideTheName) {
    const MarkRow& row = GetParam();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    for (tagTeamInfo* team : {&club->my_team, &club->opp_team}) {
        team->rank_league_emblem = row.rankEmblem;
        team->vip_grade = row.vip;
    }
    if (row.ownMarker) XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData("RankEmblem", -1);
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    const float bases[2] = {165, 405};
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const MarkSide& want = row.side[side];
        const float w = view().NameLabels()[side]->contentSize().width;
        const float left = bases[side] - w / 2;
        EXPECT_EQ(view().RankEmblems()[side]->isVisible(), want.rankShown);
        EXPECT_EQ(view().VipEmblems()[side]->isVisible(), want.vipShown);
        EXPECT_FLOAT_EQ(view().NameLabels()[side]->position().x, bases[side] + want.nameShift);
        if (want.rankShown) {
            EXPECT_FLOAT_EQ(view().RankEmblems()[side]->position().x, left + want.rankAt);
            EXPECT_EQ(view().RankEmblems()[side]->frame(), row.rankEmblem);
        }
        if (want.vipShown) {
            EXPECT_FLOAT_EQ(view().VipEmblems()[side]->position().x, left + want.vipAt);
            EXPECT_EQ(view().VipEmblems()[side]->frame(), row.vip - 1);
            EXPECT_FLOAT_EQ(view().VipEmblems()[side]->position().y, 566);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rule, EnteranceMarks, ::testing::ValuesIn(kMarkRows),
                         [](const ::testing::TestParamInfo<MarkRow>& p) { return std::string(p.param.name); });

// The lines worked by hand on a 4-3-3. Own club: goalkeeper 50 + 2 = 52; defenders 60, 61, 62, 64 -> 247 / 4 = 61;
// midfielders 70, 71, 73 -> 214 / 3 = 71; forwards 80, 90, 95 -> 265 / 3 = 88. Opponent: goalkeeper 90 + 2 = 92,
// every other starter 75. The gauges' scale is the largest line, 92, plus 30: 122.
TEST_F(EnteranceLayout, GaugesFillByLineRowZeroBeingTheForwards) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    SetStarters(club->my_team, {50, 60, 61, 62, 64, 70, 71, 73, 80, 90, 95}, 100);
    SetStarters(club->opp_team, {90, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75}, 200);
    ASSERT_NE(Open(MATCH_CHALLENGE_LEAGUE), nullptr);
    const char* labels[2][4] = {{"88", "71", "61", "52"}, {"75", "75", "75", "92"}};  // row 0 the forwards
    const float values[2][4] = {{88, 71, 61, 52}, {75, 75, 75, 92}};
    EXPECT_FLOAT_EQ(view().GaugeMax(), 122);
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(view().GaugeLabels()[side][row]->string(), labels[side][row]) << side << row;
            EXPECT_NEAR(view().Gauges()[side][row]->scaleX(), values[side][row] / 122, 0.001f) << side << row;
        }
    // The line powers under the slots, goalkeeper first.
    const char* lines[4] = {"52", "61", "71", "88"};
    for (int line = 0; line < 4; ++line) EXPECT_EQ(view().LinePowerLabels()[line]->string(), lines[line]) << line;
}

TEST_F(EnteranceLayout, AnUnrankedOwnClubShowsFifteenHundredPointsBackFromTheSquadView) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.now_grade = 255;  // unranked
    club->my_team.now_point = 1720;
    CGameData::sharedGameData()->MatchTeamInfo();
    CGameData::sharedGameData()->opp_match_team.now_point = 1610;
    CGameData::sharedGameData()->match_start_deadline = net->GetCurrentTimeServerTimeBase() + 30000;
    ASSERT_NE(Open(MATCH_RANK_LEAGUE, JQSCENE_ENTERANCE_SQUARD), nullptr);
    EXPECT_EQ(view().RankPointLabels()[0]->string(), "1500 " + GetStringData(1070008));
    EXPECT_EQ(view().RankPointLabels()[1]->string(), "1610 " + GetStringData(1070008));
    // Back gives way to the start countdown.
    EXPECT_FALSE(view().Loader()->sprite("Back")->isVisible());
    EXPECT_TRUE(view().Loader()->sprite("Timerback")->isVisible());
}

// Arrows ---------------------------------------------------------------------------------------------------------

TEST_F(EnteranceLayout, TheArrowsOpenTheOwnOrTheOpponentsSquadDirectly) {
    const struct {
        const char* arrow;
        int subTab;
    } rows[] = {{"LeftArrow", 10}, {"RightArrow", 11}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.arrow);
        ASSERT_NE(Open(MATCH_FRIEND), nullptr);
        CGameData* data = CGameData::sharedGameData();
        EXPECT_TRUE(Tap(r.arrow));
        EXPECT_EQ(data->scene_arg, r.subTab);
        EXPECT_EQ(data->next_scene, JQSCENE_ENTERANCE_SQUARD);
        EXPECT_EQ(data->prev_scene, JQSCENE_ENTERANCE);
        // Straight to the squad view, not through the loading scene.
        EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_ENTERANCE_SQUARD);
        Arrive(JQSCENE_ENTERANCE_SQUARD);
    }
    EXPECT_TRUE(Requests().empty());
}

TEST_F(EnteranceLayout, AnArrowAfterAnItemChangeSavesFirst) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->inventory[2].assign(1, tagInvenItem{1, 304000, 1});
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    EXPECT_TRUE(Tap("BoostBox"));
    server->expect(API_JQ_CS_UPDATE_POSIT_ITEM)
        .body(Bytes().u8(1).s32(-1).s32(-1).s32(-1).s32(-1))
        .reply(1031, 0, Bytes().u8(0));
    EXPECT_TRUE(Tap("LeftArrow"));
    EXPECT_TRUE(view().LockInput());
    EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE);
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_ENTERANCE_SQUARD; }));
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 10);
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{1030}));
    club->inventory[2].clear();
}

TEST_F(EnteranceLayout, AnArrowDoesNothingWithThePanelOpenOrCloseToTheRankStart) {
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    ASSERT_TRUE(Tap("ItemBox0"));
    d->seconds(0.3);
    // The arrow lies under the panel: the tap lands on the panel and the arrow stays.
    Tap("RightArrow");
    EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE);
    // The panel's touch lock goes with a screen that leaves with it open.
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    Arrive(JQSCENE_ENTERANCE);
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);

    // The rank league: 2 s or less before the start the arrow shows its pressed frame and does nothing more.
    CGameData* data = CGameData::sharedGameData();
    data->MatchTeamInfo();
    for (int64_t left : {1900, 9000}) {
        SCOPED_TRACE(left);
        data->match_start_deadline = net->GetCurrentTimeServerTimeBase() + left + 1000;
        ASSERT_NE(Open(MATCH_RANK_LEAGUE, JQSCENE_ENTERANCE_SQUARD), nullptr);
        stage::LevelSprite* arrow = view().RightArrow();
        const int seconds = data->GetLastRankingStartTime();
        stage::Sound::shared().clearLog();
        d->touchBegan(stage::TouchTarget(arrow));
        EXPECT_EQ(arrow->frame(), 1);
        d->touchEnded(0);
        EXPECT_EQ(arrow->frame(), 0);
        if (seconds <= 2) {
            EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE);
            EXPECT_TRUE(stage::Sound::shared().log().empty());
        } else {
            EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE_SQUARD);
        }
        Arrive(NextScene());
    }
}

// The boost box reads both its lines, the state above and "GP boost" below, whole: the price's currency icon,
// placed between them at the box's left, reaches into neither (its edge would run across the words).
TEST_F(EnteranceLayout, TheBoostBoxReadsItsStateAndItsNameClearOfTheCurrencyIcon) {
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    d->frames(2);
    ASSERT_TRUE(view().BoostCurrency()->isVisible());
    const stage::Rect icon = view().BoostCurrency()->worldBoundingBox();
    const std::string shot = Screenshot("matchflow", "entrance_boost_box");
    const struct {
        const char* sprite;
        const char* words;
    } lines[] = {{"BoostMSG0", "Boost off"}, {"BoostMSG1", "GP boost"}};
    for (const auto& line : lines) {
        const stage::Rect words = screenpaint::FindWords(shot, view().Loader()->sprite(line.sprite), line.words);
        EXPECT_GT(words.size.width, 0) << line.words;
        EXPECT_FALSE(words.intersects(icon)) << line.words;
    }
}

TEST_F(EnteranceLayout, Screenshots) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.rank_league_emblem = 2;
    club->my_team.vip_grade = 3;
    club->opp_team.vip_grade = 1;
    club->Dia = 500;
    club->inventory[1].assign(1, tagInvenItem{1, 403020, 2});
    club->my_team.mf_item_seq = 403020;
    SetStarters(club->my_team, {50, 60, 61, 62, 64, 70, 71, 73, 80, 90, 95}, 100);
    SetStarters(club->opp_team, {90, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75}, 200);
    club->my_team.MakeEquipEffect();  // as the club's line-up stands after the login
    ASSERT_NE(Open(MATCH_CHALLENGE_LEAGUE), nullptr);
    d->frames(2);
    // What the picture shows: the challenge title; the own name moved right of both its marks (rank emblem 2,
    // VIP mark of grade 3), the opponent's VIP mark of grade 1; the held midfield item on slot 2 with its count
    // and the slot's line power in white; the gauges filled with each line's power.
    EXPECT_EQ(view().TitleLabel()->string(), GetStringData(7000000));
    const float w = view().NameLabels()[0]->contentSize().width;
    EXPECT_EQ(view().NameLabels()[0]->string(), "Harbour City");
    EXPECT_FLOAT_EQ(view().NameLabels()[0]->position().x, 165 + 22);
    EXPECT_TRUE(view().RankEmblems()[0]->isVisible());
    EXPECT_EQ(view().RankEmblems()[0]->frame(), 2);
    EXPECT_FLOAT_EQ(view().RankEmblems()[0]->position().x, 165 - w / 2 - 10);
    EXPECT_TRUE(view().VipEmblems()[0]->isVisible());
    EXPECT_EQ(view().VipEmblems()[0]->frame(), 2);
    EXPECT_FLOAT_EQ(view().VipEmblems()[0]->position().x, 165 - w / 2 + 10);
    EXPECT_TRUE(view().VipEmblems()[1]->isVisible());
    EXPECT_EQ(view().VipEmblems()[1]->frame(), 0);
    EXPECT_EQ(view().ChosenCards()[2], 1);
    EXPECT_TRUE(view().SlotItemIcons()[2]->isVisible());
    EXPECT_TRUE(view().SlotPriceLabels()[2]->isVisible());
    EXPECT_EQ(view().SlotPriceLabels()[2]->string(), "2" + GetStringData(1170016));
    EXPECT_TRUE(view().LinePowerLabels()[2]->color() == (stage::Color3{255, 255, 255}));
    for (int slot : {0, 1, 3}) EXPECT_FALSE(view().SlotPriceLabels()[slot]->isVisible()) << slot;
    // The lines of the gauge test, the midfielders' stats 3 up by the item (403020: its thousands digit):
    // 73, 74, 76 -> 223 / 3 = 74.
    const char* gauges[2][4] = {{"88", "74", "61", "52"}, {"75", "75", "75", "92"}};  // row 0 the forwards
    EXPECT_EQ(view().LinePowerLabels()[2]->string(), "74");
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(view().GaugeLabels()[side][row]->string(), gauges[side][row]) << side << row;
    EXPECT_NE(Screenshot("matchflow", "entrance_challenge_marks_item"), "");
    club->inventory[1].clear();
}

}  // namespace
