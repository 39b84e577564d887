// The contract shop (scene 29) against the scripted game server: the list and its cards (costs, limits, end times),
// the exchange popup, the checks before an exchange and the exact 1838 body, the reply with and without the mission
// refresh, the server's refusals, the back key, and the two mended faults (the second finger, the mission error).
#include <algorithm>

#include "RestClock.h"
#include "ShopScreenStage.h"
#include "SeenBeside.h"

#include "CContractShop.h"
#include "CPlayerCard.h"
#include "CardOnScreen.h"
#include "CPopupExchangeItem.h"
#include "CPopupGetItemUI.h"
#include "CPopupPlayerInfo.h"
#include "JQSceneTable.h"
#include "StubLoadingScene.h"
#include "stage/Engine.h"
#include "stage/GlyphLabel.h"

using namespace shoptest;

namespace {

constexpr int64_t kNow = 1800000000;  // the device clock of these tests (UTC)

struct Contract {
    int32_t seq, id, count;
    int32_t low, middle, high, special;
    int32_t limit;
    int64_t end = kNow + 30 * 86400;
};

// 1837: the four counts, then the products.
std::string ContractList(int32_t low, int32_t middle, int32_t high, int32_t special,
                         const std::vector<Contract>& products) {
    Bytes b;
    b.s32(low).s32(middle).s32(high).s32(special).u16(products.size());
    for (const Contract& c : products)
        b.s32(c.seq).s32(c.id).s32(c.count).s32(c.low).s32(c.middle).s32(c.high).s32(c.special).s32(c.limit).u64(
            static_cast<uint64_t>(c.end));
    return b.str();
}

// 1839: balances, the mission flag, the four counts, the new limit, no goods.
std::string ExchangeReply(int32_t low, int32_t middle, int32_t high, int32_t special, int32_t limit,
                          bool mission = false) {
    return Bytes()
        .s32(1000)
        .s32(5000)
        .s32(0)
        .s8(mission ? 1 : 0)
        .s32(low)
        .s32(middle)
        .s32(high)
        .s32(special)
        .s32(limit)
        .s32(0)
        .str();
}

class ContractShop : public ShopScreenStage {
public:
    void SetUp() override {
        ShopScreenStage::SetUp();
        if (HasFatalFailure()) return;
        d->setWallClock(kNow);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->my_team.squad.clear();
        club->player_capacity = 100;
        club->ball_all = 0;
        net->received_cards.clear();
        JQSceneTable::Register(
            JQSCENE_LOADING, []() -> JQScene* { return new StubLoadingScene(); }, typeid(StubLoadingScene));
    }
    void EnterContracts(const std::string& list) {
        server->expect(1836).body("").reply(1837, 0, list);
        JQScene* scene = Enter(JQSCENE_CONTRACT_SHOP);
        ASSERT_NE(scene, nullptr);
        screen = dynamic_cast<CContractShop*>(scene->GetScreenLayer());
        ASSERT_NE(screen, nullptr);
        d->seconds(0.5);
        ASSERT_EQ(screen->m_nState, CContractShop::STATE_IDLE);
    }
    stage::Layer* Card(int i) { return screen->m_vCardList.at(static_cast<std::size_t>(i))->layer("MAIN_LAYER"); }
    stage::LevelSprite* Button(int i) { return dynamic_cast<stage::LevelSprite*>(Card(i)->childByTag(9)); }
    std::string Text(int i, int tag) {
        auto* label = Card(i)->childByTag<stage::TextLabel>(tag);
        return label ? label->string() : "<none>";
    }
    void Press(int i) {
        d->tap(stage::TouchTarget(Button(i)));
        d->frames(2);
    }
    static bool PopupOpen() { return CPopupExchangeItem::m_Inst && CPopupExchangeItem::m_Inst->parent(); }
    void TapPopup(const std::string& name) {
        stage::LevelSprite* sprite = CPopupExchangeItem::GetInstance()->GetLHSprite(name);
        ASSERT_NE(sprite, nullptr);
        d->tap(stage::TouchTarget(sprite));
        d->frames(3);
    }
    static int Messages() {
        CPopupGetItemUI* popup = CPopupGetItemUI::m_Inst;
        return popup ? static_cast<int>(popup->QueuedCount()) + (popup->m_bShowing ? 1 : 0) : 0;
    }
    CContractShop* screen = nullptr;
};

}  // namespace

// The cards: counts in plain digits, the cost row by its costs (high, middle, low, special from x 275 - 35 (m - 1)),
// red costs the user cannot pay, the limit (∞ for -1), the buttons that start disabled, the product kinds.
TEST_F(ContractShop, TheListShowsCostsLimitsAndButtonsByTheUsersCounts) {
    EnterContracts(ContractList(1234, 20, 4, 3,
                                {{1, 101000, 300, 5, 0, 0, 0, -1},
                                 {2, 190001, 1, 5, 10, 0, 0, 3},
                                 {3, 500101, 1, 5, 10, 5, 0, 0},
                                 {4, 320001, 2, 5, 10, 4, 3, 2},
                                 {5, 320002, 1, 0, 0, 0, 0, 1}}));
    EXPECT_EQ(Requests(), (std::vector<uint16_t>{1836}));
    EXPECT_EQ(screen->m_pCountLabel[0]->string(), "1234") << "plain digits on entry";
    EXPECT_EQ(screen->m_pCountLabel[0]->positionX(), 255);
    EXPECT_EQ(screen->m_pCountLabel[2]->positionX(), 95);
    EXPECT_EQ(Text(0, 8), "\xE2\x88\x9E");
    EXPECT_EQ(Text(1, 8), "3");
    struct Row {
        int card;
        std::vector<std::pair<int, float>> costs;  // kind, label x
        bool enabled;
    };
    const Row rows[] = {
        {0, {{0, 275}}, true},
        {1, {{1, 240}, {0, 310}}, true},
        {2, {{2, 205}, {1, 275}, {0, 345}}, false},           // limit 0
        {3, {{2, 170}, {1, 240}, {0, 310}, {3, 380}}, true},  // all four: x 170 by the same formula
        {4, {}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.card);
        for (const auto& [kind, x] : r.costs) {
            auto* label = Card(r.card)->childByTag<stage::TextLabel>(100 + kind);
            ASSERT_NE(label, nullptr) << kind;
            EXPECT_EQ(label->positionX(), x) << kind;
        }
        int labels = 0;
        for (int k = 0; k < 4; ++k) labels += Card(r.card)->childByTag(100 + k) != nullptr;
        EXPECT_EQ(labels, static_cast<int>(r.costs.size()));
        EXPECT_EQ(Button(r.card)->frame(), r.enabled ? 0 : 2);
    }
    EXPECT_EQ(CContractShop::CostRowStart(1), 275);
    EXPECT_EQ(CContractShop::CostRowStart(4), 170);
    // Kinds by the database: the GP product (count 300: item frame 39, body 0), the package, the player card.
    EXPECT_EQ(screen->m_vCardList[0]->findSprite("Item")->frame(), 39);
    EXPECT_EQ(screen->m_vCardList[0]->findSprite("Body0")->frame(), 0);
    EXPECT_EQ(screen->m_vCardList[1]->findSprite("Body1")->frame(), 8);
    EXPECT_EQ(screen->m_vCardList[1]->findSprite("Item")->frame(), 75);
    EXPECT_EQ(screen->m_vCardList[2]->findSprite("Title")->frame(), 11);
    EXPECT_EQ(screen->m_vPlayerCards.size(), 1u);
    ExpectOnTheBodyBelowTheRibbon(screen->m_vPlayerCards[0], screen->m_vCardList[2]->findSprite("Body2"),
                                  screen->m_vCardList[2]->findSprite("Title"));
    EXPECT_TRUE(screen->m_pListView->isTouchEnabled()) << "five products scroll";
    Screenshot("shop", "contract_list");
}

// The end of the sale on a pinned zone (UTC): hidden 15 days or more away, the date, the hour in red within 23 hours
// (past ends too), "AM 00" at 00:30, "PM 12" at 12:05, "PM 01" at 13:05.
TEST_F(ContractShop, TimeLabelsFollowTheEndOfTheSale) {
    d->setTimeZone("UTC");  // the labels read the local clock: the zone is this test's own, not the runner's
    const int64_t midnight = 1799971200;  // 2027-01-15 00:00 UTC
    const struct {
        int64_t end, now;
        bool shown, red;
        const char* text;
    } cases[] = {
        {midnight + 20 * 86400, midnight, false, false, ""},
        {midnight + 2 * 86400, midnight, true, false, "Until 01/17"},
        {midnight + 1800, midnight - 3 * 3600 + 1800, true, true, "Until AM 00:30"},
        {midnight + 12 * 3600 + 300, midnight + 10 * 3600, true, true, "Until PM 12:05"},
        {midnight + 13 * 3600 + 300, midnight + 10 * 3600, true, true, "Until PM 01:05"},
        {midnight, midnight + 60, true, true, "Until AM 00:00"},
    };
    for (const auto& c : cases) {
        const CContractShop::TimeLabel label = CContractShop::TimeLabelOf(c.end, c.now);
        EXPECT_EQ(label.shown, c.shown) << c.text;
        EXPECT_EQ(label.red, c.red) << c.text;
        if (c.shown) {
            EXPECT_EQ(label.text, c.text);
        }
    }
    EnterContracts(ContractList(
        10, 10, 10, 10,
        {{1, 320001, 1, 1, 0, 0, 0, 1, kNow + 3 * 3600}, {2, 320002, 1, 1, 0, 0, 0, 1, kNow + 20 * 86400}}));
    auto* red = Card(0)->childByTag<stage::TextLabel>(11);
    EXPECT_TRUE(red->isVisible() || red->numberOfRunningActions() > 0);
    EXPECT_EQ(red->color(), (stage::Color3{255, 0, 0}));
    EXPECT_FALSE(Card(1)->childByTag<stage::TextLabel>(11)->isVisible());
    Screenshot("shop", "contract_red_time");
}

// The checks before an exchange, in order, and the 1838 body (item_seq only).
TEST_F(ContractShop, ExchangeChecksRefuseWithTheirToastsOrSendTheProduct) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    struct Case {
        const char* what;
        Contract product;
        int squad, balls;
        std::string toast;  // empty: sent
    };
    const Case cases[] = {
        {"a cost equal to the count passes", {71, 320001, 1, 10, 0, 0, 0, 5}, 0, 0, ""},
        {"one contract short", {72, 320001, 1, 11, 0, 0, 0, 5}, 0, 0, "You do not have enough contracts."},
        {"two cards, one place", {73, 500101, 2, 1, 0, 0, 0, 5}, 99, 0, "Your squad is full."},
        {"balls 995 + 5", {74, 199000, 5, 1, 0, 0, 0, 5}, 0, 995, "You cannot hold more than 1000 balls."},
        {"balls 994 + 5", {75, 199000, 5, 1, 0, 0, 0, 5}, 0, 994, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterContracts(ContractList(10, 10, 10, 10, {c.product}));
        // The short product's button starts disabled; the check is reached through the popup all the same.
        Button(0)->setTouchDisabled(false);
        Button(0)->setFrame(0);
        club->my_team.squad.assign(static_cast<std::size_t>(c.squad), tagPlayerInfo::MakeBlank());
        club->ball_all = c.balls;
        Press(0);
        ASSERT_TRUE(PopupOpen());
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
        const std::size_t before = server->frames().size();
        if (c.toast.empty())
            server->expect(1838).body(Bytes().s32(c.product.seq).str()).reply(1839, 0, ExchangeReply(9, 10, 10, 10, 4));
        TapPopup("OK");
        d->frames(3);
        if (c.toast.empty()) {
            EXPECT_EQ(server->frames().size(), before + 1);
            EXPECT_FALSE(PopupOpen()) << "closed after the exchange";
            EXPECT_EQ(Text(0, 8), "4");
        } else {
            EXPECT_EQ(ToastText(), c.toast);
            EXPECT_EQ(server->frames().size(), before);
            EXPECT_TRUE(PopupOpen()) << "the user may cancel";
            EXPECT_EQ(screen->m_nSelectIndex, 0);
        }
        ExpectServerDone();
        d->seconds(3);  // the announcement takes every touch while it shows
    }
}

// 1839 with the mission flag sends 534 first; the refresh (commas), the cards (three of a count-3 player product)
// and the messages come with 535. A failing mission request after a confirmed exchange still refreshes.
TEST_F(ContractShop, AnExchangeWithTheMissionFlagRefreshesAfterTheMissionsEvenWhenTheyFail) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    for (const bool missionFails : {false, true}) {
        SCOPED_TRACE(missionFails ? "mission error" : "mission reply");
        EnterContracts(ContractList(1500, 10, 10, 10, {{81, 500101, 3, 100, 0, 0, 0, -1}}));
        club->my_team.squad.clear();
        net->received_cards.clear();
        for (int i = 0; i < 3; ++i) {
            tagPlayerInfo card = tagPlayerInfo::MakeBlank();
            card.player_cardId = 500101;
            net->received_cards.push_back(card);
        }
        Press(0);
        ASSERT_TRUE(PopupOpen());
        const int before = Messages();
        server->expect(1838).body(Bytes().s32(81).str()).reply(1839, 0, ExchangeReply(1400, 10, 10, 10, -1, true));
        if (missionFails)
            server->expect(534).body("").reply(535, -5);
        else
            server->expect(534).body("").reply(535, 0, Bytes().s32(0));
        TapPopup("OK");
        d->frames(4);
        EXPECT_EQ(screen->m_nState, CContractShop::STATE_IDLE);
        EXPECT_EQ(screen->m_pCountLabel[0]->string(), "1,400") << "separators after an exchange";
        EXPECT_EQ(club->my_team.squad.size(), 3u) << "three cards taken into the squad";
        EXPECT_TRUE(net->received_cards.empty());
        EXPECT_EQ(Messages() - before, 3);
        EXPECT_FALSE(PopupOpen());
        EXPECT_EQ(Text(0, 8), "\xE2\x88\x9E");
        ExpectServerDone();
        d->seconds(7);
    }
}

// The server's refusals: -74, -75, -76 disable the product's button with their texts; another code (-20) shows
// the general text and leaves the button.
TEST_F(ContractShop, RefusalsShowTheirTextsAndDisableTheButtonForTheContractCodes) {
    const struct {
        int8_t code;
        const char* text;
        bool disabled;
    } cases[] = {{-74, "You do not have enough contracts.", true},
                 {-75, "This product can no longer be exchanged.", true},
                 {-76, "This product is no longer on sale.", true},
                 {-20, "The request failed. Please try again.", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EnterContracts(ContractList(10, 10, 10, 10, {{91, 320001, 1, 1, 0, 0, 0, 5}}));
        Press(0);
        server->expect(1838).body(Bytes().s32(91).str()).reply(1839, c.code);
        TapPopup("OK");
        d->frames(3);
        EXPECT_EQ(ToastText(), c.text);
        EXPECT_EQ(Button(0)->frame(), c.disabled ? 2 : 0);
        EXPECT_FALSE(PopupOpen());
        EXPECT_EQ(screen->m_nSelectIndex, -1);
        ExpectServerDone();
        CPopupNoticeTopUI::GetInstance()->DisablePopUp();
    }
}

// A second finger's press no longer locks the buttons for the rest of the visit; a moved touch opens nothing; the
// back key closes only the popup, then leaves for home.
TEST_F(ContractShop, TouchesAndTheBackKey) {
    EnterContracts(ContractList(10, 10, 10, 10, {{61, 320001, 1, 1, 0, 0, 0, 5}, {62, 190001, 1, 1, 0, 0, 0, 5}}));
    d->touchBegan(stage::TouchTarget(Button(1)), 7);
    d->touchEnded(7);
    d->frames(2);
    ASSERT_TRUE(PopupOpen()) << "a second finger's press";
    TapPopup("Cancel");
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(screen->m_nTouchId, -1) << "cleared on release";
    Press(0);
    EXPECT_TRUE(PopupOpen()) << "a later press of another finger works";
    shots::RunToRest(*d);
    // What the picture shows: the item card with its count, one low-contract cost of 1 and the question.
    {
        CPopupExchangeItem* popup = CPopupExchangeItem::GetInstance();
        EXPECT_EQ(popup->m_pCardLayer->childByTag<stage::GlyphLabel>(102)->string(), "X1");
        EXPECT_TRUE(popup->m_pCostLabel[0]->isVisible());
        EXPECT_EQ(popup->m_pCostLabel[0]->string(), "1");
        EXPECT_FALSE(popup->m_pCostLabel[1]->isVisible());
        EXPECT_EQ(popup->m_pTextLabel->string(), GetStringData(2110001));
    }
    Screenshot("shop", "contract_exchange_item");

    screen->keyBackClicked();
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(screen->m_nSelectIndex, -1);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    CGameData::sharedGameData()->next_scene = JQSCENE_CONTRACT_SHOP;
    screen->keyBackClicked();
    EXPECT_TRUE(dynamic_cast<StubLoadingScene*>(g_pJqScene));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_CONTRACT_SHOP);
}

// The popup's cost row and card rules.
TEST_F(ContractShop, TheExchangePopupDrawsCostsAndTheCardByItsRules) {
    EnterContracts(ContractList(
        10, 10, 10, 10,
        {{51, 500101, 1, 3, 0, 0, 2, 5}, {52, 190001, 1, 1, 2, 3, 4, 5}, {53, 320001, 120, 1, 0, 0, 0, 5}}));
    CPopupExchangeItem* popup = CPopupExchangeItem::GetInstance();
    Press(0);
    ASSERT_TRUE(PopupOpen());
    d->seconds(0.5);
    EXPECT_TRUE(popup->m_pPlayerCardLayer->isVisible());
    EXPECT_EQ(popup->m_pCardLoader->findSprite("Title")->frame(), 11);
    EXPECT_LT(cardscreen::CardOff(popup->m_pPlayerCard, popup->m_pCardLoader->findSprite("Body")), 6)
        << "the player card lies on the item card";
    // Low and special: low in slot 0 at 240, special in slot 1 at 310.
    EXPECT_EQ(popup->m_pCostIcon[0]->frame(), 0);
    EXPECT_EQ(popup->m_pCostLabel[0]->positionX(), 240);
    EXPECT_EQ(popup->m_pCostIcon[1]->frame(), 3);
    EXPECT_EQ(popup->m_pCostLabel[1]->positionX(), 310);
    shots::RunToRest(*d);
    Screenshot("shop", "contract_exchange_player");
    TapPopup("Close");

    popup->ShowSinglePopup(screen, 1, 190001, 1, -1, screen, &CContractShop::EventExchangePopupUp, true, 100);
    d->frames(2);
    EXPECT_EQ(popup->m_pCardLoader->findSprite("Body")->frame(), 8);
    EXPECT_EQ(popup->m_pCardLoader->findSprite("Item")->frame(), 75);
    EXPECT_FALSE(popup->m_pPlayerCardLayer->isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(popup->m_pCostLabel[i]->isVisible()) << "four slots";
    EXPECT_EQ(popup->m_pCostLabel[0]->positionX(), 170);
    EXPECT_EQ(popup->m_pCostIcon[3]->frame(), 3);
    popup->DisablePopUp(false);

    popup->ShowSinglePopup(screen, 2, 320001, 120, 6, screen, &CContractShop::EventExchangePopupUp, true, 100);
    d->frames(2);
    auto* bonus = popup->m_pCardLayer->childByTag<stage::TextLabel>(104);
    auto* count = popup->m_pCardLayer->childByTag<stage::GlyphLabel>(102);
    EXPECT_TRUE(popup->m_pCardLoader->findSprite("BonusDia")->isVisible());
    EXPECT_EQ(bonus->string(), "+20");
    EXPECT_EQ(count->string(), "X100");
    EXPECT_EQ(popup->m_pCostLabel[0]->positionX(), 275);
    // The item's body takes no touches: no player information.
    d->tap(stage::TouchTarget(popup->m_pCardLoader->findSprite("Body")));
    d->frames(2);
    EXPECT_FALSE(CPopupPlayerInfo::m_Inst && CPopupPlayerInfo::m_Inst->parent());
    popup->DisablePopUp(false);
}

// A player product's card in the exchange popup opens the player's information on the popup; the exchange popup
// stays open under it.
TEST_F(ContractShop, APlayerProductsCardOpensThePlayersInformation) {
    EnterContracts(ContractList(10, 10, 10, 10, {{51, 500103, 1, 3, 0, 0, 2, 5}}));
    CPopupExchangeItem* popup = CPopupExchangeItem::GetInstance();
    Press(0);
    ASSERT_TRUE(PopupOpen());
    d->seconds(0.5);
    EXPECT_FALSE(CPopupPlayerInfo::m_Inst && CPopupPlayerInfo::m_Inst->parent());
    d->tap(stage::TouchTarget(popup->m_pCardLoader->findSprite("Body")));
    d->frames(2);
    CPopupPlayerInfo* info = CPopupPlayerInfo::m_Inst;
    ASSERT_TRUE(info && info->parent());
    EXPECT_EQ(info->parent(), popup);
    EXPECT_EQ(info->ShownPlayer()->player_cardId, 500103);
    EXPECT_EQ(info->ShownPlayer()->player_id, 31400);
    EXPECT_TRUE(PopupOpen());
    shots::RunToRest(*d);
    Screenshot("shop", "contract_player_info");
    // The information's Close stands over the foot of the contract counts' bar, which runs out past both its
    // sides: a tap where they meet closes the information and leaves the exchange popup open.
    stage::LevelSprite* close = info->GetLHSprite("Close");
    ASSERT_NE(close, nullptr);
    const stage::Rect button = close->worldBoundingBox();
    const stage::Rect counts = screen->m_pLoader->sprite("Counts")->worldBoundingBox();
    ASSERT_LT(button.minY(), counts.maxY()) << "the Close meets the counts' bar";
    ASSERT_GT(button.maxY(), counts.maxY());
    d->tap(stage::GlPt{button.midX(), (button.minY() + counts.maxY()) / 2});
    d->frames(2);
    EXPECT_FALSE(info->parent()) << "the information's Close takes the touch";
    EXPECT_TRUE(PopupOpen());
    popup->DisablePopUp(false);
}

// The exchange popup is modal: where the list's rows show beside its window, a tap and a drag reach neither the
// rows nor the list (the list's touch is off while the popup is open), nothing is sent and the popup keeps its
// product. Its OK and Cancel stand on its window over the rows' strips, which run out past its sides: a tap where a
// button meets a strip is the button's. Once the popup is closed the same drag scrolls the list again.
TEST_F(ContractShop, TouchesBesideTheExchangePopupReachNotTheListAndItsButtonsTakeTheirsOverTheRows) {
    EnterContracts(
        ContractList(10, 10, 10, 10,
                     {{91, 320001, 1, 1, 0, 0, 0, 5}, {92, 320001, 1, 1, 0, 0, 0, 5}, {93, 320001, 1, 1, 0, 0, 0, 5}}));
    ASSERT_TRUE(screen->m_pListView->isTouchEnabled()) << "three products scroll";
    CPopupExchangeItem* popup = CPopupExchangeItem::GetInstance();
    std::vector<stage::LevelSprite*> strips;
    for (stage::Node* n : screen->m_pListView->container()->children())
        if (auto* strip = dynamic_cast<stage::LevelSprite*>(n); strip && strip->uniqueName() == "ListBack")
            strips.push_back(strip);
    ASSERT_EQ(strips.size(), 3u);
    const stage::Rect band = screen->m_pListView->worldBoundingBox();
    const auto onWindow = [&](const stage::Point& p) {
        for (const char* name : {"PopupBack", "Close", "OK", "Cancel"})
            if (popup->GetLHSprite(name)->worldBoundingBox().containsPoint(p)) return true;
        return false;
    };
    // A point of the strip inside the list's band that the window leaves seen.
    const auto seenBeside = [&](stage::LevelSprite* strip, stage::GlPt* at) {
        stage::Point p;
        if (!beside::PointWhere(
                strip->worldBoundingBox(), [&](const stage::Point& q) { return band.containsPoint(q) && !onWindow(q); },
                &p, 1))
            return false;
        *at = stage::GlPt{p.x, p.y};
        return true;
    };
    // Where a popup button meets a strip (and the card body on it, when one reaches under the button): the middle
    // of their common part.
    const auto meet = [](const stage::Rect& a, const stage::Rect& b) {
        const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
        const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
        return stage::Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    };
    const auto overStrip = [&](const char* name, stage::GlPt* at) {
        const stage::Rect button = popup->GetLHSprite(name)->worldBoundingBox();
        for (stage::LevelSprite* strip : strips) {
            stage::Rect common = meet(button, strip->worldBoundingBox());
            if (common.size.height <= 0) continue;
            for (int i = 0; i < 3; ++i) {
                const stage::Rect body = screen->m_vCardList[static_cast<std::size_t>(i)]
                                             ->findSprite("Body" + std::to_string(i))
                                             ->worldBoundingBox();
                const stage::Rect under = meet(common, body);
                if (under.size.width > 0 && under.size.height > 0) common = under;
            }
            *at = stage::GlPt{common.midX(), common.midY()};
            return true;
        }
        return false;
    };

    Press(0);
    ASSERT_TRUE(PopupOpen());
    shots::RunToRest(*d);
    const stage::Point offset = screen->m_pListView->contentOffset();
    const std::size_t sent = server->frames().size();
    stage::GlPt first;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        SCOPED_TRACE(i);
        stage::GlPt at;
        ASSERT_TRUE(seenBeside(strips[i], &at)) << "the row shows beside the window";
        if (i == 0) first = at;
        seen::Drag(*d, at);
        d->tap(at);
        d->frames(2);
        EXPECT_EQ(screen->m_pListView->contentOffset().y, offset.y);
        EXPECT_TRUE(PopupOpen());
        EXPECT_EQ(screen->m_nSelectIndex, 0);
        EXPECT_EQ(server->frames().size(), sent);
    }
    // Cancel where it meets a strip closes the popup; the list scrolls again.
    stage::GlPt at;
    ASSERT_TRUE(overStrip("Cancel", &at));
    d->tap(at);
    d->frames(3);
    EXPECT_FALSE(PopupOpen()) << "Cancel takes the touch";
    EXPECT_EQ(screen->m_nSelectIndex, -1);
    seen::Drag(*d, first);
    EXPECT_NE(screen->m_pListView->contentOffset().y, offset.y) << "the list scrolls once the popup is closed";
    screen->m_pListView->setContentOffset(offset, false);
    d->frames(2);
    // OK where it meets a strip exchanges the product.
    Press(0);
    ASSERT_TRUE(PopupOpen());
    shots::RunToRest(*d);
    ASSERT_TRUE(overStrip("OK", &at));
    server->expect(1838).body(Bytes().s32(91).str()).reply(1839, 0, ExchangeReply(9, 10, 10, 10, 4));
    d->tap(at);
    d->frames(3);
    EXPECT_EQ(server->frames().size(), sent + 1) << "OK takes the touch";
    EXPECT_FALSE(PopupOpen());
    ExpectServerDone();
    d->seconds(3);  // the announcement takes every touch while it shows
}
