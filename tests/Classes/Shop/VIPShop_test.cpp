// The VIP shop inside the item shop (its hidden child and tab 3) and as scene 26, against the scripted game server:
// the list and its follow-ups, the pay check once per list arrival, the grade panel, the product list with its
// benefit limits, the checks before a purchase and the exact purchase bytes, the presets after a VIP rise and the
// mission-request errors that no longer stop the screen.
#include "RestClock.h"
#include "ShopScreenStage.h"

#include "CPopupGetItemUI.h"
#include "stage/GlyphLabel.h"
#include "CTopUI.h"
#include "CVIPShopRows.h"
#include "CVIPShopScene.h"
#include "JQSceneTable.h"
#include "Rand.h"
#include "ScriptedRand.h"
#include "StubLoadingScene.h"
#include "stage/Engine.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"

using namespace shoptest;

namespace {

// A received-item announcement pops in, waits in view and pops out within two seconds; a picture of the screen under
// it waits it out (the rest clock stops while it waits in view).
constexpr double kAnnouncementSeconds = 2.5;

// The VIP products of the sample: two of benefit 100, balls (200), GP (300), one without a benefit row and one
// whose benefit the server does not limit.
std::vector<VIPProduct> SampleVIPProducts() {
    return {{185001, 320001, 3, 300},    {185002, 320002, 5, 450, 2}, {185003, 199000, 10, 100},
            {185004, 101000, 1200, 200}, {185005, 320003, 570, 800},  {185006, 320004, 1, 999}};
}

std::vector<VIPLimit> SampleLimits() {
    return {{100, 1, 2}, {200, 0, 5}, {300, 0, 3}};
}

// 1825: balances, the limits, the mission flags, no goods.
std::string VIPBuyReply(int32_t dia, int32_t gp, int32_t balls, const std::vector<VIPLimit>& limits,
                        bool mission = false, bool daily = false) {
    Bytes b;
    b.s32(dia).s32(gp).s32(balls).s16(static_cast<int64_t>(limits.size()));
    for (const VIPLimit& l : limits) b.s32(l.benefit).s32(l.left).s32(l.limit);
    b.s8(mission ? 1 : 0).s8(daily ? 1 : 0).s32(0);
    return b.str();
}

// 1824: item_seq, item_kind (5 bytes).
std::string VIPBuyRequest(int32_t seq, int8_t kind) {
    return Bytes().s32(seq).s8(kind).str();
}

// Counts the pay-check callback.
struct PayCheckCounter : stage::Object {
    int calls = 0;
    void Check() { ++calls; }
};

class VIPShop : public ShopScreenStage {
public:
    void SetUp() override {
        ShopScreenStage::SetUp();
        if (HasFatalFailure()) return;
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->Level = 10;
        club->Dia = 100000;
        club->ball_all = 0;
        club->player_capacity = 100;
        club->my_team.squad.clear();
    }
    // Enters the item shop with this VIP list and shows the VIP tab.
    void EnterWithVIP(const std::string& list, bool showTab = true) {
        server->standing(API_JQ_CS_INFO_VIP_SHOP_LIST, API_JQ_CS_INFO_VIP_SHOP_LIST + 1, 0, list);
        EnterShop(1);
        vip = shop->m_pVIPShop;
        ASSERT_NE(vip, nullptr);
        Step();
        if (showTab) {
            shop->InitFirstTab(3);
            Step();
        }
    }
    std::string SampleList(int32_t paid = 0, const std::vector<int8_t>& states = {}) {
        return VIPList(SampleLimits(), paid, states, SampleVIPProducts());
    }
    stage::LevelSprite* Body(int index) {
        return vip->m_vCardList.at(static_cast<std::size_t>(index))->findSprite("Body" + std::to_string(index));
    }
    void TapVIPCard(int index) {
        stage::LevelSprite* body = Body(index);
        ASSERT_NE(body, nullptr);
        d->tap(stage::TouchTarget(body));
        Step();
    }
    void TapPanel(const std::string& name) {
        stage::LevelSprite* sprite = vip->m_pLoader->findSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        d->tap(stage::TouchTarget(sprite));
        Step();
    }
    int Count(uint16_t id) const {
        int n = 0;
        for (uint16_t i : server->ids()) n += i == id;
        return n;
    }
    static int Messages() {
        CPopupGetItemUI* popup = CPopupGetItemUI::m_Inst;
        return popup ? static_cast<int>(popup->QueuedCount()) + (popup->m_bShowing ? 1 : 0) : 0;
    }
    CVIPShop* vip = nullptr;
};

}  // namespace

// The hidden child asks for its list once the shop's lists are in (an empty 1816), builds itself, runs the shop's
// pay check and gives the receive target back to the shop; a refresh of the VIP data asks again without the check.
TEST_F(VIPShop, TheListLoadsInsideTheShopAndThePayCheckRunsOncePerArrival) {
    EnterWithVIP(SampleList(12345), false);
    std::vector<uint16_t> requests = Requests();
    ASSERT_EQ(requests, (std::vector<uint16_t>{1804, 1792, 1816}));
    for (const gameserver::Frame& f : server->frames())
        if (f.id == API_JQ_CS_INFO_VIP_SHOP_LIST) {
            EXPECT_EQ(f.body, "");
        }
    EXPECT_EQ(vip->m_nState, CVIPShop::STATE_IDLE);
    EXPECT_EQ(vip->positionX(), 20000);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(net->recv_target, static_cast<CYkRecvTarget*>(shop));
    EXPECT_EQ(vip->m_vCardList.size(), 6u);
    EXPECT_EQ(vip->m_pTotalChargeLabel->string(), "Total paid 123");

    PayCheckCounter counter;
    vip->setCallBackPayCheck(&counter, &PayCheckCounter::Check);
    net->vip_status = true;
    net->prev_vip_grade = 5;  // no preset is due
    shop->InitFirstTab(3);
    Step(3);
    EXPECT_FALSE(net->vip_status) << "the tab clears the flag and refreshes the panel";
    EXPECT_EQ(Count(API_JQ_CS_INFO_VIP_SHOP_LIST), 2);
    EXPECT_EQ(vip->m_nState, CVIPShop::STATE_IDLE);
    EXPECT_EQ(counter.calls, 0) << "not after a refresh";

    // A purchase does not call it either.
    server->expect(1824).body(VIPBuyRequest(185001, 0)).reply(1825, 0, VIPBuyReply(99700, 5000, 0, SampleLimits()));
    TapVIPCard(0);
    ASSERT_TRUE(ProductOpen());
    TapProduct("Buy");
    Step(3);
    EXPECT_EQ(counter.calls, 0);
    CPopupBuyItem::GetInstance()->DisablePopUp(false);

    // Entering again loads the list again: one call.
    vip->removeFromParent(false);
    shop->m_pShopLoader->layer("MAIN_LAYER")->addChild(vip, 5);
    Step(3);
    EXPECT_EQ(counter.calls, 1);
    vip->setSelectorTarget(nullptr);
    ExpectServerDone();
}

// The grade panel by the user's grade: digits, emblem picture, the browsed grade; the requirement texts, the
// arrows wrapping, and a grade whose package was bought.
TEST_F(VIPShop, TheGradePanelShowsTheGradeTheRequirementAndThePackageState) {
    EXPECT_EQ(CVIPShop::TotalPaidText(12345), "Total paid 123");
    EXPECT_EQ(CVIPShop::TotalPaidText(0), "Total paid 0");
    EXPECT_EQ(CVIPShop::TotalPaidText(-500), "Total paid 0");
    EXPECT_EQ(CVIPShop::CounterText(200, 1, 5), "Ball packs 1/5");
    EXPECT_EQ(CVIPShop::CounterText(900, 1, 5), "1") << "the bare mark takes only the first number";

    const struct {
        int grade;
        int num0Frame;
        float num0X;
        bool num1Shown;
        int num1Frame;
        int browsed;
    } cases[] = {{0, 0, 284, false, 0, 1}, {9, 9, 284, false, 0, 9}, {12, 1, 296, true, 2, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        CClubInfoManager::sharedClubInfoManager()->my_team.vip_grade = c.grade;
        EnterWithVIP(SampleList(45000, {0, 1}));
        stage::LevelSprite* num0 = vip->m_pLoader->findSprite("VIPNum0");
        stage::LevelSprite* num1 = vip->m_pLoader->findSprite("VIPNum1");
        EXPECT_EQ(num0->frame(), c.num0Frame);
        EXPECT_EQ(num0->positionX(), c.num0X);
        EXPECT_EQ(num1->isVisible(), c.num1Shown);
        if (c.num1Shown) {
            EXPECT_EQ(num1->frame(), c.num1Frame);
        }
        EXPECT_EQ(vip->m_nBrowsedGrade, c.browsed);
        ASSERT_NE(vip->m_pEmblem, nullptr);
        if (c.grade == 0 || c.grade == 12) Screenshot("shop", "vip_tab_grade_" + std::to_string(c.grade));
        shop->removeFromParent(true);
        Step();
    }

    // Grade 12 user: paid 450 of grade 3's 450 reached; grade 4's 800 not.
    CClubInfoManager::sharedClubInfoManager()->my_team.vip_grade = 1;
    EnterWithVIP(SampleList(45000, {0, 1}));
    EXPECT_EQ(vip->m_nBrowsedGrade, 1);
    TapPanel("Left");
    EXPECT_EQ(vip->m_nBrowsedGrade, 15);
    TapPanel("Right");
    EXPECT_EQ(vip->m_nBrowsedGrade, 1);
    TapPanel("Right");
    TapPanel("Right");
    EXPECT_EQ(vip->m_pConditionLabel->string(), "VIP 3: paid 450 of 450");
    EXPECT_EQ(vip->m_pPackPriceLabel->string(), "3,000");
    EXPECT_EQ(vip->m_pBenefitLabel[0]->string(), "Gold packs: 4 a day");
    EXPECT_EQ(vip->m_pBenefitLabel[2]->string(), "GP packs: 3 a day");
    TapPanel("Right");
    EXPECT_EQ(vip->m_pConditionLabel->string(), "VIP 4: paid 450 of 800");
    EXPECT_EQ(vip->m_pLimitLabel[0]->string(), "Gold packs 1/2");
    // Grade 2's package was bought: "Buy" shows frame 2 and takes no touches.
    vip->m_nBrowsedGrade = 2;
    vip->ShowCurVIPInfo();
    stage::LevelSprite* buy = vip->m_pLoader->findSprite("Buy");
    EXPECT_EQ(buy->frame(), 2);
    EXPECT_EQ(vip->m_pLoader->findSprite("BuyTxt")->frame(), 1);
    d->tap(stage::TouchTarget(buy));
    Step();
    EXPECT_FALSE(ProductOpen());
    ExpectServerDone();
}

// The checks before a purchase, in order, and the exact 1824 bodies of what passes.
TEST_F(VIPShop, PurchaseChecksRefuseWithTheirToastsAndSendTheProductOrThePackage) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.vip_grade = 3;
    EnterWithVIP(SampleList());
    struct Case {
        const char* what;
        int card;   // product card, -1: the browsed grade's package
        int grade;  // browsed grade for a package
        int balls, squad, dia;
        std::string toast;  // empty: sent
        int32_t seq;
        int8_t kind;
    };
    const Case cases[] = {
        {"balls reaching 999 are sold", 2, 0, 989, 0, 100000, "", 185003, 0},
        {"balls reaching 1000 are refused", 2, 0, 990, 0, 100000, "You cannot hold more than 1000 balls.", 0, 0},
        {"diamonds short", 0, 0, 0, 0, 299, "Not enough diamonds.", 0, 0},
        {"the grade before the diamonds", -1, 4, 0, 0, 0, "VIPYou need club level 4\nfor this product.", 0, 0},
        {"package balls summed: 700 + 300", -1, 3, 300, 0, 100000, "You cannot hold more than 1000 balls.", 0, 0},
        {"package balls summed: 700 + 299", -1, 3, 299, 0, 100000, "", 186003, 1},
        {"two player slots need two places", -1, 2, 0, 99, 100000, "Your squad is full.", 0, 0},
        {"two places", -1, 2, 0, 98, 100000, "", 186002, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        club->ball_all = c.balls;
        club->Dia = c.dia;
        club->my_team.squad.assign(static_cast<std::size_t>(c.squad), tagPlayerInfo::MakeBlank());
        if (c.toast.empty())
            server->expect(1824)
                .body(VIPBuyRequest(c.seq, c.kind))
                .reply(1825, 0, VIPBuyReply(c.dia, 5000, c.balls, SampleLimits()));
        if (c.card >= 0) {
            TapVIPCard(c.card);
        } else {
            vip->m_nBrowsedGrade = c.grade;
            vip->ShowCurVIPInfo();
            TapPanel("Buy");
        }
        ASSERT_TRUE(ProductOpen());
        const std::size_t before = server->frames().size();
        TapProduct("Buy");
        Step(3);
        if (c.toast.empty()) {
            EXPECT_EQ(server->frames().size(), before + 1);
            EXPECT_EQ(vip->m_nState, CVIPShop::STATE_IDLE);
        } else {
            EXPECT_EQ(ToastText(), c.toast);
            EXPECT_EQ(server->frames().size(), before) << "a refusal sends nothing";
            CPopupNoticeTopUI::GetInstance()->DisablePopUp();
        }
        if (ProductOpen()) CPopupBuyItem::GetInstance()->DisablePopUp(false);
        vip->m_nSelectIndex = -1;
        d->seconds(6);  // the announcements of a delivery take every touch while they show
    }
    ExpectServerDone();
}

// Buying until the benefit reaches its limit blocks every product of that benefit and closes the open popup; a
// product without a benefit row and one whose benefit is not limited keep taking touches.
TEST_F(VIPShop, ABenefitAtItsLimitBlocksItsProductsAndClosesTheirPopup) {
    EnterWithVIP(SampleList());
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(vip->m_vCardList[static_cast<std::size_t>(i)]->findSprite("Block")->isVisible());
    const int before = Messages();
    server->expect(1824)
        .body(VIPBuyRequest(185001, 0))
        .reply(1825, 0, VIPBuyReply(99700, 5000, 0, {{100, 2, 2}, {200, 0, 5}, {300, 0, 3}}));
    TapVIPCard(0);
    ASSERT_TRUE(ProductOpen());
    TapProduct("Buy");
    Step(3);
    EXPECT_FALSE(ProductOpen()) << "the popup of the blocked product closes";
    EXPECT_EQ(vip->m_nSelectIndex, -1);
    EXPECT_EQ(Messages() - before, 1) << "the item is announced";
    const bool blocked[] = {true, true, false, false, false, false};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vip->m_vCardList[static_cast<std::size_t>(i)]->findSprite("Block")->isVisible(), blocked[i]);
    }
    EXPECT_EQ(vip->m_pLimitLabel[0]->string(), "Gold packs 2/2");
    d->seconds(kAnnouncementSeconds);  // the list the item's announcement leaves
    shots::RunToRest(*d);
    Screenshot("shop", "vip_list_blocked");
    d->seconds(2.5);  // the announcement takes every touch while it shows
    TapVIPCard(1);
    EXPECT_FALSE(ProductOpen()) << "a blocked card takes no touches";
    TapVIPCard(4);
    EXPECT_TRUE(ProductOpen()) << "no benefit row";
    ExpectServerDone();
}

// After the purchase's answer the received-item popup shows what was bought on the running screen, above the
// product popup, which stays open for the next purchase: inside the item shop and in scene 26 on its own.
TEST_F(VIPShop, APurchaseShowsTheReceivedItemPopupOverTheProductPopup) {
    for (bool own : {false, true}) {
        SCOPED_TRACE(own ? "scene 26" : "the item shop");
        CVIPShop* screen = nullptr;
        if (own) {
            server->standing(API_JQ_CS_INFO_VIP_SHOP_LIST, API_JQ_CS_INFO_VIP_SHOP_LIST + 1, 0, SampleList());
            JQScene* scene = Enter(JQSCENE_VIP_SHOP);
            ASSERT_NE(scene, nullptr);
            d->seconds(0.6);
            screen = dynamic_cast<CVIPShop*>(scene->GetScreenLayer());
            ASSERT_NE(screen, nullptr);
            vip = screen;
        } else {
            EnterWithVIP(SampleList());
            screen = vip;
        }
        server->expect(1824)
            .body(VIPBuyRequest(185003, 0))
            .reply(1825, 0, VIPBuyReply(99900, 5000, 10, SampleLimits()));
        TapVIPCard(2);  // ten balls
        ASSERT_TRUE(ProductOpen());
        TapProduct("Buy");
        Step(3);
        d->seconds(0.5);
        CPopupGetItemUI* announce = CPopupGetItemUI::m_Inst;
        ASSERT_NE(announce, nullptr);
        EXPECT_TRUE(announce->m_bShowing);
        ASSERT_NE(announce->parent(), nullptr) << "attached to a screen";
        EXPECT_TRUE(announce->isRunning()) << "on the running scene";
        ASSERT_NE(announce->m_pBody, nullptr);
        EXPECT_GT(announce->m_pBody->scale(), 0.0f) << "it shows";
        ASSERT_NE(announce->m_pCountLabel, nullptr);
        EXPECT_EQ(announce->m_pCountLabel->string(), "X10");
        ASSERT_TRUE(ProductOpen()) << "the product popup stays";
        stage::Node* product = CPopupBuyItem::GetInstance();
        EXPECT_EQ(announce->parent(), product->parent());
        EXPECT_GT(announce->zOrder(), product->zOrder()) << "above the product popup";
        if (!own) {
            // Shot while the announcement waits at its full size, its pop ended (it pops out after its wait):
            // running on to rest would take it away.
            EXPECT_FLOAT_EQ(announce->m_pBody->scale(), 1);
            Screenshot("shop", "vip_purchase_announced");
        }
        d->seconds(6);
        EXPECT_FALSE(announce->m_bShowing);
        CPopupBuyItem::GetInstance()->DisablePopUp(false);
        vip->m_nSelectIndex = -1;
    }
    ExpectServerDone();
}

// The list: rows and first offset by the product count, four products do not scroll, five do.
TEST_F(VIPShop, RowsAndScrollingFollowTheProductCount) {
    const struct {
        int products, rows;
        bool scrolls;
    } cases[] = {{0, 1, false}, {4, 1, false}, {5, 2, true}, {9, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.products);
        EXPECT_EQ(CVIPShop::RowsOf(c.products), c.rows);
        EXPECT_EQ(CVIPShop::OffsetOf(c.rows), 327 - 200 * c.rows);
        std::vector<VIPProduct> products;
        for (int i = 0; i < c.products; ++i) products.push_back({185005, 320003, 1, 10});
        EnterWithVIP(VIPList(SampleLimits(), 0, {}, products));
        ASSERT_NE(vip->m_pListView, nullptr);
        EXPECT_EQ(vip->m_pListView->isTouchEnabled(), c.scrolls);
        EXPECT_EQ(vip->m_pListView->contentOffset().y, 327 - 200 * c.rows);
        shop->removeFromParent(true);
        Step();
    }
}

// The card dressing rules as tables.
TEST_F(VIPShop, TheCardRulesFollowTheirTables) {
    using vipshop::GradeRule;
    // The class table at the ends of each band and outside them: the grade mark and the scout picture's frame.
    const struct {
        int cls;
        GradeRule grade;
        int scoutFrame;
    } marks[] = {
        {0, GradeRule::Shown, 0},    {3, GradeRule::Shown, 3},       {16, GradeRule::Shown, 0},
        {19, GradeRule::Shown, 3},   {20, GradeRule::Unchanged, 16}, {21, GradeRule::Hidden, 17},
        {37, GradeRule::Hidden, 33}, {38, GradeRule::Shown, 0},      {41, GradeRule::Shown, 3},
        {42, GradeRule::Shown, 34},  {4, GradeRule::Hidden, 4},      {10, GradeRule::Hidden, 10},
        {15, GradeRule::Hidden, 15}, {43, GradeRule::Hidden, 43},    {50, GradeRule::Hidden, 50},
    };
    for (const auto& m : marks) {
        EXPECT_EQ(vipshop::MarksOf(m.cls).grade, m.grade) << m.cls;
        EXPECT_EQ(vipshop::MarksOf(m.cls).scoutFrame, m.scoutFrame) << m.cls;
    }
    // The grade mark's frame where it is set.
    const std::pair<int, int> gradeFrames[] = {{0, 0}, {3, 3}, {16, 0}, {19, 3}, {20, 0}, {38, 0}, {41, 3}, {42, 3}};
    for (const auto& [cls, frame] : gradeFrames) EXPECT_EQ(vipshop::MarksOf(cls).gradeFrame, frame) << cls;
    // The diamond bonus badge by the exact count; any other count leaves it as it is.
    const struct {
        int count;
        bool shown;
        int frame;
    } bonus[] = {{220, false, 0}, {570, true, 0}, {1200, true, 1}, {6350, true, 2}, {13300, true, 3}};
    for (const auto& b : bonus) {
        ASSERT_NE(vipshop::BonusFrameOf(b.count), nullptr) << b.count;
        EXPECT_EQ(vipshop::BonusFrameOf(b.count)->shown, b.shown) << b.count;
        EXPECT_EQ(vipshop::BonusFrameOf(b.count)->frame, b.frame) << b.count;
    }
    EXPECT_EQ(vipshop::BonusFrameOf(221), nullptr);

    // On the cards: 185005 (MainImage 3, count 570, class 17) and 185006 (class 42).
    EnterWithVIP(SampleList());
    stage::LevelLoader* pack = vip->m_vCardList[4];
    EXPECT_TRUE(pack->findSprite("BonusDia")->isVisible());
    EXPECT_EQ(pack->findSprite("BonusDia")->frame(), 0);
    EXPECT_EQ(pack->findSprite("Grade")->frame(), 1);
    EXPECT_TRUE(pack->findSprite("Grade")->isVisible());
    EXPECT_EQ(pack->findSprite("Scout")->frame(), 1);
    EXPECT_EQ(pack->findSprite("Title")->frame(), 2);
    stage::LevelLoader* top = vip->m_vCardList[5];
    EXPECT_EQ(top->findSprite("Grade")->frame(), 3);
    EXPECT_EQ(top->findSprite("Scout")->frame(), 34);
    EXPECT_TRUE(vip->m_vCardList[1]->findSprite("Icon")->isVisible());
    EXPECT_EQ(vip->m_vCardList[1]->findSprite("Icon")->frame(), 2);
}

// A mission request that fails goes on as its reply would: while the list loads (here at the end of the presets
// of a VIP rise, whose update reply carries the mission flag) the screen is built and released, after a confirmed
// purchase the delivery is announced.
TEST_F(VIPShop, AMissionRequestErrorNoLongerStopsTheListOrThePurchase) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.vip_grade = 1;
    club->my_team.preset_count = 1;
    net->vip_status = true;
    net->prev_vip_grade = 0;
    server->expect(1804).body("").reply(1805, 0, EventList(SampleProducts()));
    server->expect(1792).body("").reply(1793, 0, MainList({}));
    server->expect(1816).body("").reply(1817, 0, SampleList());
    server->expect(1024).reply(1025, 0, Bytes().s8(1));
    server->expect(534).body("").reply(535, -5);
    CGameData::sharedGameData()->scene_arg = 3;
    ASSERT_NE(Enter(JQSCENE_SHOP), nullptr);
    shop = CShop::m_Inst;
    d->seconds(0.3);
    vip = shop->m_pVIPShop;
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->m_nState, CVIPShop::STATE_IDLE);
    EXPECT_EQ(vip->m_vCardList.size(), 6u) << "built";
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0) << "released";
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(club->my_team.preset_count, 2);
    net->vip_status = false;

    shop->InitFirstTab(3);
    Step();
    const int before = Messages();
    server->expect(1824)
        .body(VIPBuyRequest(185002, 0))
        .reply(1825, 0, VIPBuyReply(99550, 5000, 0, SampleLimits(), true));
    server->expect(534).body("").reply(535, -5);
    TapVIPCard(1);
    TapProduct("Buy");
    Step(4);
    EXPECT_EQ(vip->m_nState, CVIPShop::STATE_IDLE);
    EXPECT_EQ(Messages() - before, 1) << "announced";
    EXPECT_FALSE(OverlayShown());
    ExpectServerDone();
}

// After a VIP rise only the presets not set up yet are filled, the user's preset comes back, and a second list
// load with the flag still set sends no position update.
TEST_F(VIPShop, AVIPRiseSetsUpThePresetsItOpenedOnce) {
    const struct {
        int from, to, countBefore, updates, countAfter;
    } cases[] = {{0, 1, 1, 1, 2}, {0, 2, 1, 2, 3}, {1, 4, 2, 1, 3}};
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        club->my_team.vip_grade = c.to;
        club->my_team.preset_count = c.countBefore;
        club->my_team.preset_index = 0;
        net->vip_status = true;
        net->prev_vip_grade = c.from;
        server->expect(1804).body("").reply(1805, 0, EventList(SampleProducts()));
        server->expect(1792).body("").reply(1793, 0, MainList({}));
        server->expect(1816).body("").reply(1817, 0, SampleList());
        for (int i = 0; i < c.updates; ++i) server->expect(1024).reply(1025, 0, Bytes().s8(0));
        CGameData::sharedGameData()->scene_arg = 1;
        ASSERT_NE(Enter(JQSCENE_SHOP), nullptr);
        shop = CShop::m_Inst;
        d->seconds(0.4);
        vip = shop->m_pVIPShop;
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(club->my_team.preset_count, c.countAfter);
        EXPECT_EQ(club->my_team.preset_index, 0) << "the user's preset is back";
        EXPECT_EQ(vip->m_nState, CVIPShop::STATE_IDLE);
        EXPECT_TRUE(net->vip_status) << "the VIP shop does not clear the flag";
        // The same list again: nothing is due any more.
        const int updates = Count(1024);
        vip->RefreshPlayerVIPInfo();
        Step(3);
        EXPECT_EQ(Count(1024), updates);
        EXPECT_EQ(vip->m_nState, CVIPShop::STATE_IDLE);
        ExpectServerDone();
        shop->removeFromParent(true);
        Step();
    }

    // A failed update puts the user's preset back and the list goes on.
    club->my_team.vip_grade = 1;
    club->my_team.preset_count = 1;
    club->my_team.preset_index = 0;
    net->prev_vip_grade = 0;
    server->expect(1804).body("").reply(1805, 0, EventList(SampleProducts()));
    server->expect(1792).body("").reply(1793, 0, MainList({}));
    server->expect(1816).body("").reply(1817, 0, SampleList());
    server->expect(1024).reply(1025, -5);
    ASSERT_NE(Enter(JQSCENE_SHOP), nullptr);
    shop = CShop::m_Inst;
    d->seconds(0.4);
    EXPECT_EQ(club->my_team.preset_index, 0);
    EXPECT_EQ(shop->m_pVIPShop->m_nState, CVIPShop::STATE_IDLE);
    EXPECT_EQ(shop->m_pVIPShop->m_vCardList.size(), 6u);
    net->vip_status = false;
    ExpectServerDone();
}

// Scene 26 on its own: the screen is the scene's layer, overlay and popups on itself; a result report with
// records while it is the receive target offers the item shop's tab 4.
TEST_F(VIPShop, SceneTwentySixRunsOnItsOwnAndSendsAnArrivedPurchaseToTheItemShop) {
    server->standing(API_JQ_CS_INFO_VIP_SHOP_LIST, API_JQ_CS_INFO_VIP_SHOP_LIST + 1, 0, SampleList(500));
    JQScene* scene = Enter(JQSCENE_VIP_SHOP);
    ASSERT_NE(scene, nullptr);
    d->seconds(0.6);
    auto* screen = dynamic_cast<CVIPShop*>(scene->GetScreenLayer());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->PopupParent(), screen);
    EXPECT_EQ(screen->m_vCardList.size(), 6u);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_EQ(net->recv_target, static_cast<CYkRecvTarget*>(screen));

    CClubInfoManager::sharedClubInfoManager()->buy_seq_list = {9901};
    server->expect(1802).body(ResultRequest({9901})).reply(1803, 0, Result(1000, 5000, {{9901, 150002}}));
    net->Send(API_JQ_CS_BUY_ITEM_RESULT, false);
    Step(4);
    ASSERT_TRUE(NoticeOpen());
    EXPECT_EQ(NoticeText(), GetStringData(991003));
    CGameData::sharedGameData()->next_scene = JQSCENE_VIP_SHOP;
    JQSceneTable::Register(
        JQSCENE_LOADING, []() -> JQScene* { return new StubLoadingScene(); }, typeid(StubLoadingScene));
    TapNotice("OK");
    EXPECT_TRUE(dynamic_cast<StubLoadingScene*>(g_pJqScene)) << "through the loading scene";
    EXPECT_EQ(CGameData::sharedGameData()->scene_arg, 4);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_SHOP);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_VIP_SHOP);
    net->pay_info_list.clear();
    CClubInfoManager::sharedClubInfoManager()->buy_seq_list.clear();
}

// The highlight loop walks the six cards 0.2 s apart and rests for the pause the random stream draws (5 + draw
// mod 6 whole seconds) before the next walk.
TEST_F(VIPShop, TheHighlightLoopRestsForTheDrawnPause) {
    ScriptedRand draw({0});
    SetRandSource(&draw);
    EnterWithVIP(SampleList());
    ASSERT_EQ(vip->m_vShineList.size(), 6u);
    auto fx = [this](int i) { return vip->m_vCardList[static_cast<std::size_t>(i)]->findSprite("SelectFX"); };
    auto shineOf = [this](stage::LevelSprite* sprite) {
        for (int frame = 0; frame < 60 * 12 && !sprite->isVisible(); ++frame) d->frames(1);
        EXPECT_TRUE(sprite->isVisible());
        return d->now();
    };
    auto hideAll = [&] {
        for (int i = 0; i < 6; ++i) fx(i)->setVisible(false);
    };
    hideAll();
    const double first = shineOf(fx(0));
    double last = first;
    for (int i = 1; i < 6; ++i) last = shineOf(fx(i));
    EXPECT_NEAR(last - first, 1.0, 0.03);
    const struct {
        long draw;
        double pause;
    } pauses[] = {{0, 5}, {5, 10}, {9, 8}};
    // A pause is drawn when the walk before it ends: the value for the next one is set during the walk.
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(pauses[k].draw);
        hideAll();
        const double next = shineOf(fx(0));
        EXPECT_NEAR(next - last, pauses[k].pause, 0.05);
        if (k + 1 < 3) draw.Set(pauses[k + 1].draw);
        for (int i = 1; i < 6; ++i) last = shineOf(fx(i));
    }
    SetRandSource(nullptr);
}

// A second finger neither presses a card nor ends the first finger's press; once both are up, a press works again.
TEST_F(VIPShop, ASecondFingerIsIgnoredUntilTheFirstIsReleased) {
    EnterWithVIP(SampleList());
    ASSERT_TRUE(d->touchBegan(stage::TouchTarget(Body(0)), 1));
    EXPECT_EQ(vip->m_nSelectIndex, 0);
    d->touchBegan(stage::TouchTarget(Body(1)), 2);
    EXPECT_EQ(vip->m_nSelectIndex, 0) << "the second finger presses nothing";
    d->touchEnded(2);
    Step();
    EXPECT_FALSE(ProductOpen()) << "the second finger's release is no tap";
    EXPECT_EQ(vip->m_nSelectIndex, 0);
    d->touchEnded(1);
    Step();
    ASSERT_TRUE(ProductOpen());
    EXPECT_EQ(vip->m_nTouchId, -1);
    TapSprite(CPopupBuyItem::GetInstance()->GetLHSprite("Close"));
    ASSERT_FALSE(ProductOpen());
    EXPECT_EQ(vip->m_nSelectIndex, -1);
    // The next press is taken by whichever finger makes it.
    ASSERT_TRUE(d->touchBegan(stage::TouchTarget(Body(1)), 2));
    EXPECT_EQ(vip->m_nSelectIndex, 1);
    d->touchEnded(2);
    Step();
    EXPECT_TRUE(ProductOpen());
    ExpectServerDone();
}

// The 15 package states of the list, grade 1 first: a bought package disables "Buy" on its grade only.
TEST_F(VIPShop, EachGradeShowsItsOwnPackageState) {
    const std::vector<int8_t> states = {1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    CClubInfoManager::sharedClubInfoManager()->my_team.vip_grade = 1;
    EnterWithVIP(SampleList(0, states));
    stage::LevelSprite* buy = vip->m_pLoader->findSprite("Buy");
    for (int grade = 1; grade <= 15; ++grade) {
        SCOPED_TRACE(grade);
        ASSERT_EQ(vip->m_nBrowsedGrade, grade);
        const bool bought = states[static_cast<std::size_t>(grade - 1)] != 0;
        EXPECT_EQ(buy->frame(), bought ? 2 : 0);
        EXPECT_EQ(vip->m_pLoader->findSprite("BuyTxt")->frame(), bought ? 1 : 0);
        TapPanel("Right");
    }
    EXPECT_EQ(vip->m_nBrowsedGrade, 1) << "round again";
    ExpectServerDone();
}
