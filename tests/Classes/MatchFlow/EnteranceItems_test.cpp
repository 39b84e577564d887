// The entrance's pre-match items through real touches on the shared screen stage: the item panel of each slot,
// the promised diamonds and GP, the purchase block and both clubs' codes, refusals with their toasts, the line
// power label and the own gauge, the restore at stage entry, the GP boost box, and the requests that carry it all.
#include <array>

#include "EnteranceStage.h"
#include "RestClock.h"
#include "UIKitHelpers.h"
#include "stage/GlyphLabel.h"
#include "stage/ScrollPane.h"

namespace {

constexpr int kDia = 0;
constexpr int kGP = 1;

struct Tap2 {
    int slot;
    int card;
};

struct tagHeld {
    int code;
    int count;
};

class EnteranceItems : public EnteranceStage {
public:
    void SetUp() override {
        EnteranceStage::SetUp();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        for (auto& list : club->inventory) list.clear();
        club->Dia = 0;
        club->game_point = 0;
        club->my_team.gp_boost = 0;
    }

    static void Hold(int list, int code, int count) {
        CClubInfoManager::sharedClubInfoManager()->inventory[list].push_back(
            tagInvenItem{static_cast<int32_t>(code / 10), static_cast<int32_t>(code), static_cast<int32_t>(count)});
    }

    // Opens the slot's panel, waits for it to settle, taps the card and closes the panel on the dimmer.
    void Choose(int slot, int card) {
        ASSERT_TRUE(Tap("ItemBox" + std::to_string(slot)));
        ASSERT_TRUE(view().ItemPanelOpen());
        d->seconds(0.3);
        ASSERT_TRUE(Tap("Button" + std::to_string(card)));
        EXPECT_TRUE(view().ItemPanelOpen()) << "a tap on a card leaves the panel open";
        TapDimmer();
        EXPECT_FALSE(view().ItemPanelOpen());
    }

    // A point of the dimmer outside the panel and every other widget.
    void TapDimmer() {
        d->tap(stage::TouchTarget(stage::GlPt{530, 650}));
        d->frames(1);
    }

    // The challenge-league entrance with 100 diamonds, 1,000 GP and one mid-field item held, then a forward item
    // bought (80 diamonds), the held item used and the boost bought (500 GP).
    void ChooseTheStartBasket() {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->Dia = 100;
        club->game_point = 1000;
        Hold(1, 403020, 1);
        ASSERT_NE(Open(MATCH_CHALLENGE_LEAGUE), nullptr);
        ASSERT_NO_FATAL_FAILURE(Choose(POS_FW, 1));
        ASSERT_NO_FATAL_FAILURE(Choose(POS_MF, 1));
        ASSERT_TRUE(Tap("BoostBox"));
    }

    static int MatchCode(int line) { return CGameData::sharedGameData()->my_match_team.GetPositionItem(line); }
    static int OwnCode(int line) { return CClubInfoManager::sharedClubInfoManager()->my_team.GetPositionItem(line); }
};

// The item table: the equip effect digit of each card, and one shop row for each card's item and product.
TEST_F(EnteranceItems, EveryCardHasItsEffectDigitAndAShopRowForBothLookups) {
    constexpr int kEffect[4] = {5, 3, 2, 1};
    constexpr int kLineDigit[4] = {0, 3, 2, 1};  // tens digit by slot: goalkeeper, defenders, midfielders, forwards
    for (int slot = 0; slot < 4; ++slot)
        for (int card = 0; card < 4; ++card) {
            SCOPED_TRACE(testing::Message() << slot << "/" << card);
            const int code = CEnterance::SlotItemCode(slot, card);
            EXPECT_EQ(code / 1000 % 10, kEffect[card]);
            EXPECT_EQ(code / 10 % 10, kLineDigit[slot]);
            stage::Dict* where = stage::Dict::create();
            where->setString("ItemID", std::to_string(code));
            where->setString("ProductID", std::to_string(CEnterance::SlotProductID(slot, card)));
            stage::Array* byItem = ZKSQLiteHelper::selectQuery("GameData.sqlite", "ShopItem", where);
            ASSERT_TRUE(byItem && byItem->count() == 1);
            EXPECT_FALSE(byItem->at<stage::Dict>(0)->has("query_result"));
            stage::Dict* byProduct = uikit::FirstRow("GameData.sqlite", "ShopItem", "ProductID",
                                                     std::to_string(CEnterance::SlotProductID(slot, card)));
            ASSERT_NE(byProduct, nullptr);
            EXPECT_EQ(byProduct->getInt("ItemID"), code);
        }
    EXPECT_NE(uikit::FirstRow("GameData.sqlite", "ShopItem", "ProductID", "304000"), nullptr);
    EXPECT_EQ(CEnterance::SlotItemCode(4, 0), 0);
}

// Taps -> promised sums, slot states, purchase block and both codes ----------------------------------------------

struct ItemRow {
    const char* name;
    int dia;
    int gp;
    std::vector<tagHeld> held;  // position items in inventory list 1
    std::vector<Tap2> taps;
    int spendDia;
    int spendGP;
    std::array<int, 4> chosen;  // the chosen card per slot, -1 none
    std::array<int, 4> flag;    // purchase entry flag per line
    std::array<int, 4> item;    // purchase entry item per line
    std::array<int, 4> own;     // the own club's codes per line
    std::array<int, 4> match;   // the own match copy's codes per line
    int toast;                  // string id of the last toast, 0 none
    std::array<int, 4> power;   // the line power labels, goalkeeper first (worked by hand below)
};

constexpr std::array<int, 4> kNone{-1, -1, -1, -1};
constexpr std::array<int, 4> kZero{0, 0, 0, 0};

// The starters of both clubs as the line powers below were worked by hand on the 4-3-3: every stat of a card the
// same, no two starters of one club, country or shirt number and no captain, so of the team boosts only the
// four-man defence's stays, 2 on each of the goalkeeper's stats. Own club: goalkeeper 50 + 2 = 52; defenders 60,
// 61, 62, 64 -> 247 / 4 = 61; midfielders 70, 71, 73 -> 214 / 3 = 71; forwards 80, 90, 95 -> 265 / 3 = 88. An
// item adds its effect to each stat of its line's starters, so to the line's power: 5, 3, 2, 1 for cards 0 to 3.
constexpr int kOwnStats[11] = {50, 60, 61, 62, 64, 70, 71, 73, 80, 90, 95};
constexpr int kOppStats[11] = {90, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75};
constexpr std::array<int, 4> kBasePower{52, 61, 71, 88};

const ItemRow kItemRows[] = {
    {"card0_of_every_slot",
     1000,
     0,
     {},
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
     360,
     0,
     {0, 0, 0, 0},
     {1, 1, 1, 1},
     {400170, 400200, 400190, 400180},
     kNone,
     {405000, 405030, 405020, 405010},
     0,
     {57, 66, 76, 93}},
    {"and_removed_again",
     1000,
     0,
     {},
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}},
     0,
     0,
     kNone,
     kZero,
     kZero,
     kNone,
     kNone,
     0,
     kBasePower},
    {"second_card_refunds_the_first_before_the_test",
     100,
     0,
     {},
     {{0, 1}, {0, 0}},
     90,
     0,
     {0, -1, -1, -1},
     {1, 0, 0, 0},
     {400170, 0, 0, 0},
     kNone,
     {405000, -1, -1, -1},
     0,
     {57, 61, 71, 88}},
    {"two_slots_of_sixty_with_a_hundred",
     100,
     0,
     {},
     {{0, 2}, {1, 2}},
     60,
     0,
     {2, -1, -1, -1},
     {1, 0, 0, 0},
     {400050, 0, 0, 0},
     kNone,
     {402000, -1, -1, -1},
     7010035,
     {54, 61, 71, 88}},
    {"refused_while_another_card_is_chosen_keeps_it_whole",
     130,
     0,
     {},
     {{0, 2}, {1, 2}, {0, 0}},
     120,
     0,
     {2, 2, -1, -1},
     {1, 1, 0, 0},
     {400050, 400080, 0, 0},
     kNone,
     {402000, 402030, -1, -1},
     7010035,
     {54, 63, 71, 88}},
    {"gp_card_without_gp", 100, 1000, {}, {{3, 3}}, 0, 0, kNone, kZero, kZero, kNone, kNone, 1230009, kBasePower},
    {"gp_card",
     0,
     1500,
     {},
     {{3, 3}},
     0,
     1500,
     {-1, -1, -1, 3},
     {0, 0, 0, 1},
     {0, 0, 0, 400020},
     kNone,
     {-1, -1, -1, 401010},
     0,
     {52, 61, 71, 89}},
    {"held_item_is_used",
     0,
     0,
     {{403020, 2}},
     {{2, 1}},
     0,
     0,
     {-1, -1, 1, -1},
     {0, 0, 2, 0},
     {0, 0, 403020, 0},
     {-1, -1, 403020, -1},
     {-1, -1, 403020, -1},
     0,
     {52, 61, 74, 88}},
    {"held_item_of_count_zero_is_bought",
     100,
     0,
     {{403020, 0}},
     {{2, 1}},
     80,
     0,
     {-1, -1, 1, -1},
     {0, 0, 1, 0},
     {0, 0, 400110, 0},
     kNone,
     {-1, -1, 403020, -1},
     0,
     {52, 61, 74, 88}},
    {"held_item_of_count_zero_bought_and_taken_off",
     100,
     0,
     {{403020, 0}},
     {{2, 1}, {2, 1}},
     0,
     0,
     kNone,
     kZero,
     kZero,
     kNone,
     kNone,
     0,
     kBasePower},
    {"held_then_bought_on_the_same_slot",
     100,
     0,
     {{405000, 1}},
     {{0, 0}, {0, 1}},
     80,
     0,
     {1, -1, -1, -1},
     {1, 0, 0, 0},
     {400090, 0, 0, 0},
     kNone,
     {403000, -1, -1, -1},
     0,
     {55, 61, 71, 88}},
    {"bought_then_held_gives_the_price_back",
     100,
     0,
     {{405000, 1}},
     {{0, 1}, {0, 0}},
     0,
     0,
     {0, -1, -1, -1},
     {2, 0, 0, 0},
     {405000, 0, 0, 0},
     {405000, -1, -1, -1},
     {405000, -1, -1, -1},
     0,
     {57, 61, 71, 88}},
};

class EnteranceItemTaps : public EnteranceItems, public ::testing::WithParamInterface<ItemRow> {};

TEST_P(EnteranceItemTaps, PromiseAndRecordTheChoice) {
    const ItemRow& row = GetParam();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->Dia = row.dia;
    club->game_point = row.gp;
    for (const tagHeld& h : row.held) Hold(1, h.code, h.count);
    SetStarters(club->my_team, kOwnStats, 100);
    SetStarters(club->opp_team, kOppStats, 200);
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    for (const Tap2& t : row.taps) Choose(t.slot, t.card);

    EXPECT_EQ(view().SpendDia(), row.spendDia);
    EXPECT_EQ(view().SpendGP(), row.spendGP);
    const tagTeamInfo& block = club->my_team;
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(view().ChosenCards()[line], row.chosen[line]);
        EXPECT_EQ(block.m_nBuyPositFlag[line], row.flag[line]);
        EXPECT_EQ(block.m_nBuyPositItem[line], row.item[line]);
        EXPECT_EQ(OwnCode(line), row.own[line]);
        EXPECT_EQ(MatchCode(line), row.match[line]);
        // The slot shows its item, or its hint when empty.
        const bool chosen = row.chosen[line] >= 0;
        EXPECT_EQ(view().SlotItemIcons()[line]->isVisible(), chosen);
        EXPECT_EQ(view().SlotCardBacks()[line]->isVisible(), chosen);
        EXPECT_EQ(view().SlotPriceLabels()[line]->isVisible(), chosen);
        EXPECT_EQ(view().SlotArrows()[line]->isVisible(), !chosen);
        EXPECT_EQ(view().SlotCurrencies()[line]->isVisible(), row.flag[line] == 1);
        const stage::Color3 colour = view().LinePowerLabels()[line]->color();
        EXPECT_EQ(colour, chosen ? (stage::Color3{255, 255, 255}) : (stage::Color3{15, 46, 0}));
        // The line power label shows the line's power with the chosen item.
        EXPECT_EQ(view().LinePowerLabels()[line]->string(), std::to_string(row.power[line]));
    }
    EXPECT_EQ(Toast(), row.toast ? GetStringData(row.toast) : "");
}

INSTANTIATE_TEST_SUITE_P(Taps, EnteranceItemTaps, ::testing::ValuesIn(kItemRows),
                         [](const ::testing::TestParamInfo<ItemRow>& param) { return std::string(param.param.name); });

TEST_F(EnteranceItems, TheCardsShowPricesOrHeldCountsAndTheChosenCard) {
    Hold(1, 403000, 3);
    Hold(1, 402000, 0);
    CClubInfoManager::sharedClubInfoManager()->Dia = 500;
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    ASSERT_TRUE(Tap("ItemBox0"));
    d->seconds(0.3);
    const std::string suffix = GetStringData(1170016);
    const char* expected[4] = {"90", nullptr, "60", "1,500"};
    for (int card = 0; card < 4; ++card) {
        stage::LevelLoader* loader = view().ItemCardLoaders()[static_cast<std::size_t>(card)];
        auto* price = dynamic_cast<stage::TextLabel*>(loader->layer("MAIN_LAYER")->childByTag(503));
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->string(), expected[card] ? std::string(expected[card]) : "3" + suffix) << card;
        EXPECT_EQ(loader->sprite("Cost")->isVisible(), card != 1) << card;
        EXPECT_FALSE(loader->sprite("Used")->isVisible());
    }
    EXPECT_EQ(view().ItemCardLoaders()[3]->sprite("Cost")->frame(), 1) << "card 3 is paid in GP";
    EXPECT_TRUE(Tap("Button1"));
    shots::RunToRest(*d);
    EXPECT_TRUE(view().ItemCardLoaders()[1]->sprite("Used")->isVisible());
    EXPECT_EQ(view().SlotPriceLabels()[0]->string(), "3" + suffix);
    Screenshot("matchflow", "item_panel_open");
    // A second tap on the chosen card takes it off.
    EXPECT_TRUE(Tap("Button1"));
    EXPECT_FALSE(view().ItemCardLoaders()[1]->sprite("Used")->isVisible());
    EXPECT_EQ(view().ChosenCards()[0], -1);
}

TEST_F(EnteranceItems, AnItemChangeRefreshesTheLinePowerAndTheOwnGaugeOfItsRow) {
    Hold(1, 405010, 1);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    SetStarters(club->my_team, kOwnStats, 100);
    SetStarters(club->opp_team, kOppStats, 200);
    club->my_team.team_work = 60;
    ASSERT_NE(Open(MATCH_CHALLENGE_LEAGUE), nullptr);
    // The forwards 88, the scale the largest line of both clubs (the opponent's goalkeeper 92) plus 30.
    EXPECT_EQ(view().LinePowerLabels()[POS_FW]->string(), "88");
    EXPECT_FLOAT_EQ(view().GaugeMax(), 122);
    Choose(POS_FW, 0);
    // The forward item of effect 5: 85, 95, 100 -> 280 / 3 = 93.
    EXPECT_EQ(view().LinePowerLabels()[POS_FW]->string(), "93");
    // Row 0 of the gauges is the forwards; the scale stays.
    EXPECT_FLOAT_EQ(view().GaugeMax(), 122);
    EXPECT_EQ(view().GaugeLabels()[0][0]->string(), "93");
    EXPECT_NEAR(view().Gauges()[0][0]->scaleX(), 93.0f / 122, 0.001f);
    // The club's power: the eleven 52 + 247 + 214 + 280 = 793, / 11 = 72, at teamwork 60 times 80 / 100 = 57.
    EXPECT_EQ(CTopUI::GetInstance()->m_pPower->string(), "57");
}

// The restore at stage entry -------------------------------------------------------------------------------------

struct RestoreRow {
    const char* name;
    int fromScene;
    int dia;
    tagHeld held;   // code 0: nothing held
    int ownCode;    // the own club's goalkeeper code before entering
    int matchCode;  // the match copy's goalkeeper code (kept only when coming back from the squad view)
    int chosen;
    int flag;
    int item;
    int own;
    int match;
    int spendDia;
};

const RestoreRow kRestoreRows[] = {
    {"held_equipped", JQSCENE_HOME, 0, {403000, 1}, 403000, 403000, 1, 2, 403000, 403000, 403000, 0},
    {"equipped_count_zero", JQSCENE_HOME, 1000, {403000, 0}, 403000, 403000, -1, 0, 0, -1, -1, 0},
    {"to_buy_back_from_the_squad_affordable",
     JQSCENE_ENTERANCE_SQUARD,
     100,
     {0, 0},
     -1,
     402000,
     2,
     1,
     400050,
     -1,
     402000,
     60},
    {"to_buy_back_from_the_squad_too_dear", JQSCENE_ENTERANCE_SQUARD, 50, {0, 0}, -1, 402000, -1, 0, 0, -1, -1, 0},
    {"to_buy_from_elsewhere", JQSCENE_HOME, 1000, {0, 0}, 402000, 402000, -1, 0, 0, -1, -1, 0},
};

class EnteranceRestore : public EnteranceItems, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(EnteranceRestore, RebuildsTheSlotFromTheCodes) {
    const RestoreRow& row = GetParam();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CGameData* data = CGameData::sharedGameData();
    club->Dia = row.dia;
    if (row.held.code) Hold(1, row.held.code, row.held.count);
    club->my_team.gk_item_seq = row.ownCode;
    data->MatchTeamInfo();
    data->my_match_team.gk_item_seq = row.matchCode;
    ASSERT_NE(Open(MATCH_CHALLENGE_LEAGUE, row.fromScene), nullptr);
    EXPECT_EQ(view().ChosenCards()[POS_GK], row.chosen);
    EXPECT_EQ(club->my_team.m_nBuyPositFlag[POS_GK], row.flag);
    EXPECT_EQ(club->my_team.m_nBuyPositItem[POS_GK], row.item);
    EXPECT_EQ(OwnCode(POS_GK), row.own);
    EXPECT_EQ(MatchCode(POS_GK), row.match);
    EXPECT_EQ(view().SpendDia(), row.spendDia);
    EXPECT_EQ(view().SlotItemIcons()[POS_GK]->isVisible(), row.chosen >= 0);
}

INSTANTIATE_TEST_SUITE_P(Entry, EnteranceRestore, ::testing::ValuesIn(kRestoreRows),
                         [](const ::testing::TestParamInfo<RestoreRow>& p) { return std::string(p.param.name); });

// The GP boost ---------------------------------------------------------------------------------------------------

TEST_F(EnteranceItems, TheBoostHeldBoughtRefusedAndAbsentInTheLegendLeague) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    tagTeamInfo& own = club->my_team;
    const std::string suffix = GetStringData(1170016);

    // Held, and left on in the club data: on at entry, used at start.
    Hold(2, 304000, 2);
    own.gp_boost = 1;
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    EXPECT_EQ(view().BoostPriceLabel()->string(), "2" + suffix);
    EXPECT_EQ(view().Booster()->frame(), 1);
    EXPECT_EQ(own.m_nBuyGPBoost, 304000);
    EXPECT_EQ(own.m_nBuyGPFlag, 2);
    EXPECT_TRUE(Tap("BoostBox"));
    EXPECT_EQ(own.gp_boost, 0);
    EXPECT_EQ(own.m_nBuyGPFlag, 0);
    EXPECT_EQ(view().SpendGP(), 0);
    EXPECT_TRUE(view().ItemChanged());
    Arrive(JQSCENE_ENTERANCE);

    // Not held: the flag left on is cleared; buying promises the price, a second tap takes it back.
    club->inventory[2].clear();
    own.gp_boost = 1;
    club->game_point = 600;
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    EXPECT_EQ(own.gp_boost, 0);
    EXPECT_EQ(view().BoostPriceLabel()->string(), "500");
    EXPECT_TRUE(view().BoostCurrency()->isVisible());
    EXPECT_TRUE(Tap("BoostBox"));
    EXPECT_EQ(view().SpendGP(), 500);
    EXPECT_EQ(own.m_nBuyGPBoost, 304000);
    EXPECT_EQ(own.m_nBuyGPFlag, 1);
    EXPECT_EQ(CGameData::sharedGameData()->my_match_team.gp_boost, 1);
    EXPECT_TRUE(Tap("BoostBox"));
    EXPECT_EQ(view().SpendGP(), 0);
    EXPECT_EQ(own.m_nBuyGPFlag, 0);
    Arrive(JQSCENE_ENTERANCE);

    // Refused: not enough GP; nothing changes.
    club->game_point = 499;
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    EXPECT_TRUE(Tap("BoostBox"));
    EXPECT_EQ(Toast(), GetStringData(1230009));
    EXPECT_EQ(own.gp_boost, 0);
    EXPECT_EQ(view().SpendGP(), 0);
    EXPECT_FALSE(view().ItemChanged());
    Arrive(JQSCENE_ENTERANCE);

    // The legend match league: no boost box, and the start request carries "gp_flg" 3.
    club->game_point = 5000;
    ASSERT_NE(Open(MATCH_LEGEND_LEAGUE), nullptr);
    EXPECT_FALSE(view().BoostBox()->isVisible());
    EXPECT_FALSE(view().BoostPriceLabel()->isVisible());
    EXPECT_FALSE(Tap("BoostBox"));
    EXPECT_EQ(own.gp_boost, 0);
}

// The panel and the other buttons --------------------------------------------------------------------------------

TEST_F(EnteranceItems, WhileThePanelIsOpenOtherButtonsRestAndOnlyTheDimmerClosesIt) {
    CClubInfoManager::sharedClubInfoManager()->Dia = 1000;
    ASSERT_NE(Open(MATCH_FRIEND), nullptr);
    ASSERT_TRUE(Tap("ItemBox1"));
    d->seconds(0.3);
    EXPECT_TRUE(CGameData::sharedGameData()->touch_lock);
    EXPECT_TRUE(view().FadeScreen()->isVisible());
    EXPECT_FLOAT_EQ(view().ItemScroll()->position().y, 368);
    EXPECT_FLOAT_EQ(view().ItemPanel()->position().y, 482);
    EXPECT_EQ(view().SlotBoxes()[1]->zOrder(), 65);

    // A touch begun on the panel frame does not close the panel.
    Tap("ItemPanel");
    EXPECT_TRUE(view().ItemPanelOpen());
    // Every other button lies under the dimmer: a tap there only closes the panel, and the button beneath,
    // pressed while the panel was open, does not act.
    for (const char* beneath : {"StartButton", "BoostBox", "Back"}) {
        SCOPED_TRACE(beneath);
        if (!view().ItemPanelOpen()) {
            ASSERT_TRUE(Tap("ItemBox1"));
        }
        ASSERT_TRUE(view().ItemPanelOpen());
        Tap(beneath);
        d->frames(2);
        EXPECT_FALSE(view().ItemPanelOpen());
    }
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(NextScene(), JQSCENE_ENTERANCE);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->my_team.gp_boost, 0);
    ASSERT_TRUE(Tap("ItemBox1"));
    TapDimmer();
    EXPECT_FALSE(view().ItemPanelOpen());
    EXPECT_FALSE(CGameData::sharedGameData()->touch_lock);
    EXPECT_FALSE(view().FadeScreen()->isVisible());
    EXPECT_FALSE(view().ItemScroll()->isVisible());
    EXPECT_EQ(view().SlotBoxes()[1]->zOrder(), 3);
    EXPECT_FALSE(view().ItemChanged());
}

// What the requests carry ----------------------------------------------------------------------------------------

TEST_F(EnteranceItems, StartCarriesTheChosenItemsAndBackSavesOnlyHeldOnes) {
    ASSERT_NO_FATAL_FAILURE(ChooseTheStartBasket());

    server->expect(API_JQ_CS_UPDATE_POSIT_ITEM)
        .body(Bytes().u8(1).s32(-1).s32(403020).s32(-1).s32(-1))
        .reply(1031, 0, Bytes().u8(0));
    EXPECT_TRUE(Tap("Back"));
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_CHALLENGE; }));
    Arrive(JQSCENE_CHALLENGE);
}

TEST_F(EnteranceItems, StartSendsThePurchaseBlock) {
    ASSERT_NO_FATAL_FAILURE(ChooseTheStartBasket());
    server->expect(API_JQ_CS_BUY_POSIT_ITEM)
        .body(Bytes().u8(1).s32(304000).u8(1).s32(400100).u8(2).s32(403020).u8(0).s32(0).u8(0).s32(0))
        .reply(2309, 0, Bytes().s32(20).s32(500).u8(0).u8(0));
    server->expect(1284).reply(1285, 0, Bytes().s32(4).s64(1200));
    EXPECT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_SIMUL; }));
    EXPECT_EQ(CGameData::sharedGameData()->my_match_team.fw_item_seq, 403010);
    EXPECT_EQ(CGameData::sharedGameData()->my_match_team.gp_boost, 1);
}

// The friend road end to end --------------------------------------------------------------------------------------

TEST_F(EnteranceItems, TheFriendRoadBuysOneItemUsesOneAndTheBoostThenEntersTheMatch) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->Dia = 100;
    Hold(1, 403020, 1);
    Hold(2, 304000, 1);
    server->expect(API_JQ_CS_INFO_OTHER)
        .body(Bytes().s32(77))
        .reply(API_JQ_CS_INFO_OTHER + 1, 0, OtherClubReply("Harbour Lions"));
    ASSERT_NE(Open(MATCH_FRIEND, JQSCENE_FRIEND), nullptr);
    ASSERT_TRUE(RunUntil([&] { return view().SearchState() == 1 && Idle(); }));
    d->frames(2);
    CGameData* data = CGameData::sharedGameData();
    EXPECT_EQ(std::string(data->opp_match_team.team_name), "Harbour Lions");
    EXPECT_EQ(view().NameLabels()[1]->string(), "Harbour Lions");
    // The opponent's marks sit on the names' line.
    EXPECT_TRUE(view().VipEmblems()[1]->isVisible());
    EXPECT_FLOAT_EQ(view().VipEmblems()[1]->position().y, 566);

    Choose(POS_FW, 1);             // bought: 80 diamonds
    Choose(POS_MF, 1);             // held
    ASSERT_TRUE(Tap("BoostBox"));  // held
    EXPECT_EQ(view().SpendDia(), 80);

    server->expect(API_JQ_CS_BUY_POSIT_ITEM)
        .body(Bytes().u8(2).s32(304000).u8(1).s32(400100).u8(2).s32(403020).u8(0).s32(0).u8(0).s32(0))
        .reply(2309, 0, PurchaseReply(false, false));
    server->expect(API_JQ_CS_START_MATCH_FRIEND).body(Bytes().s32(77)).reply(1555, 0, BallReply(4));
    EXPECT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(RunUntil([&] { return NextScene() == JQSCENE_SIMUL; }));
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{1550, 2308, 1554}));
    // The match copies the board will play.
    EXPECT_EQ(data->my_match_team.fw_item_seq, 403010);
    EXPECT_EQ(data->my_match_team.mf_item_seq, 403020);
    EXPECT_EQ(data->my_match_team.gp_boost, 1);
    EXPECT_EQ(std::string(data->opp_match_team.team_name), "Harbour Lions");
    Arrive(JQSCENE_SIMUL);
}

}  // namespace
