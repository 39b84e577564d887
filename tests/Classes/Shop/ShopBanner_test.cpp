// The item shop's banner and deliveries on the real sample database and the scripted game server: which package
// the banner shows and with what text, where its content cards stand, how item and player-card contents are
// drawn (the class and title tables), the banner gone once the first-purchase package was delivered, what a
// purchase paid with GP delivers by the product's package row and inventory category (cards into the squad,
// "new" markers in the real "TempReposit.sqlite", a card pack opened at once on the card-opening screen), and the
// timers: the shine over the current tab, the friend-gift toasts and the end of the VIP level-up animation.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "CPlayerCard.h"
#include "CPopupGetItemUI.h"
#include "CShopBannerRules.h"
#include "CTopUI.h"
#include "Rand.h"
#include "ScriptedRand.h"
#include "ShopScreenStage.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Canvas.h"
#include "stage/Engine.h"
#include "stage/Dict.h"

using namespace shoptest;

namespace {

// A comment of the full 72 bytes the list reply carries.
const std::string kLongComment(72, 'c');

// The main list (1793) with a banner item and its comment.
std::string MainListWithBanner(int32_t bannerItem, const std::string& comment) {
    return Bytes().s32(bannerItem).text(comment, 72).u16(0).u16(0).str();
}

// A card record as the purchase reply hands it over (31 bytes and the two skills).
Bytes& PutCard(Bytes& b, int32_t seq, int32_t cardId, int32_t playerId) {
    return b.s32(seq)
        .s32(cardId)
        .s32(playerId)
        .u8(2)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(3)
        .s32(4)
        .s32(0)
        .s32(5)
        .u8(3)
        .u8(1)
        .s32(0)
        .s32(0);
}

// The reply of a purchase paid with GP (1795) that hands over cards (one entry of kind 4) and items (kind 3).
struct GivenItem {
    int32_t list, item, count;
};
std::string BuyReplyWith(int32_t gp, const std::vector<int32_t>& cards, const std::vector<GivenItem>& items = {}) {
    Bytes b;
    b.s32(1000).s32(gp).s32(5).s8(0).s8(0);
    b.s32((cards.empty() ? 0 : 1) + static_cast<int64_t>(items.size()));
    if (!cards.empty()) {
        b.u8(4).s32(static_cast<int64_t>(cards.size()));
        for (std::size_t i = 0; i < cards.size(); ++i) PutCard(b, 7000 + static_cast<int32_t>(i), cards[i], 31370);
    }
    for (const GivenItem& g : items)
        b.u8(3).s32(9100).u8(1).u8(1).u8(static_cast<uint8_t>(g.list)).s32(g.item).s32(g.count);
    return b.str();
}

class ShopBanner : public ShopScreenStage {
public:
    void TearDown() override {
        SetRandSource(nullptr);
        CGameData::sharedGameData()->scene_arg = 0;
        ShopScreenStage::TearDown();
    }

    // Enters the shop with a banner named by the server (0: none) and the club's first-purchase state.
    void EnterWithBanner(int buyDiaCheck, int32_t banner, const std::string& comment = "",
                         const std::vector<Product>& products = SampleProducts()) {
        CClubInfoManager::sharedClubInfoManager()->buy_dia_check = buyDiaCheck;
        server->expect(API_JQ_CS_INFO_EVENT_SHOP_LIST)
            .body("")
            .reply(API_JQ_CS_INFO_EVENT_SHOP_LIST + 1, 0, EventList(products));
        server->expect(API_JQ_CS_INFO_SHOP_LIST)
            .body("")
            .reply(API_JQ_CS_INFO_SHOP_LIST + 1, 0, MainListWithBanner(banner, comment));
        CGameData::sharedGameData()->scene_arg = 1;
        ASSERT_NE(Enter(JQSCENE_SHOP), nullptr);
        shop = CShop::m_Inst;
        d->seconds(0.2);
    }
    // Shows the banner package as the card builder does.
    void ShowBanner(int32_t package) {
        *shop->m_pBannerItemId = package;
        shop->CheckBannerItem();
    }
    stage::Layer* BannerCard(int i) { return shop->m_pBannerCard[i]->layer("MAIN_LAYER"); }
    stage::LevelSprite* BannerSprite(int i, const char* name) { return shop->m_pBannerCard[i]->sprite(name); }
    std::string BannerCount(int i) {
        auto* label = BannerCard(i)->childByTag<stage::TextLabel>(100);
        return label ? label->string() : "";
    }
    // The banner as a user reads it: the glow the tab switch lays over it (2 s) has faded.
    void BannerShot(const std::string& name) {
        d->seconds(2.1);
        Screenshot("shop", name);
    }
    bool HolderShown(int i) {
        return shop->m_pBannerPlayerHolder[i] && shop->m_pBannerPlayerHolder[i]->isVisible() &&
               BannerCard(i)->isVisible();
    }

    // The messages queued since HoldMessages.
    std::vector<stGetItem> Messages() const {
        CPopupGetItemUI* popup = CPopupGetItemUI::m_Inst;
        if (!popup || popup->QueuedCount() < m_heldFrom) return {};
        return {popup->Queued().begin() + static_cast<std::ptrdiff_t>(m_heldFrom), popup->Queued().end()};
    }
    static std::vector<std::string> ItemMarkers() {
        std::vector<std::string> seqs;
        stage::Array* rows = ZKSQLiteHelper::selectQuery("TempReposit.sqlite", "AlarmSet", nullptr);
        if (!rows) return seqs;
        for (std::size_t i = 0; i < rows->count(); ++i) {
            stage::Dict* row = rows->at<stage::Dict>(i);
            if (row->has("query_result") || row->valueForKey("type")->str() != "Item") continue;
            seqs.push_back(row->valueForKey("seq")->str());
        }
        return seqs;
    }
    // Buys the product of tab 1 with GP; the reply is the server's.
    void BuyWithGP(int32_t seq, const std::string& reply) {
        OpenProduct(1, seq);
        server->expect(1794).body(Bytes().s32(seq)).reply(1795, 0, reply);
        TapProduct("Buy");
        Step(3);
    }
    // Takes the reward popup off the screen, so that what is queued from now on stays queued to be read.
    void HoldMessages() {
        CPopupGetItemUI* popup = CPopupGetItemUI::GetInstance();
        popup->DisablePopUp();
        m_heldFrom = popup->QueuedCount();
    }

private:
    std::size_t m_heldFrom = 0;
};

}  // namespace

// ---- the banner ------------------------------------------------------------------------------------------------

TEST_F(ShopBanner, AClubThatNeverBoughtDiamondsSeesTheFirstPurchaseGiftElseTheServersBanner) {
    const struct {
        int buyDiaCheck;
        int32_t banner;
        std::string comment;
        bool shown;
        std::string label;
        int contents;
        int32_t firstItem;
    } cases[] = {
        {0, 0, "", true, "Your first diamonds come with this gift!", 2, 305001},
        {0, 190003, "ignored", true, "Your first diamonds come with this gift!", 2, 305001},
        {1, 190003, kLongComment, true, kLongComment, 3, 305001},
        {2, 190005, "Legends!", true, "Legends!", 5, 500101},
        {1, 0, "", false, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buyDiaCheck) + "/" + std::to_string(c.banner));
        EnterWithBanner(c.buyDiaCheck, c.banner, c.comment);
        EXPECT_EQ(shop->m_bBannerShown != 0, c.shown);
        EXPECT_EQ(shop->m_pBannerLabel->isVisible(), c.shown);
        EXPECT_EQ(shop->m_pBannerContainer->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(shop->m_pBannerLabel->string(), c.label);
            EXPECT_EQ(shop->m_nBannerContents, c.contents);
            EXPECT_EQ(shop->m_nBannerItem[0], c.firstItem);
        }
        if (c.banner == 190003 && c.buyDiaCheck == 1) BannerShot("banner_three_contents");
        ExpectServerDone();
    }
}

// The glow the tab switch lays over the banner adds its light to what lies under it as it fades (its blend is
// source alpha, one): the banner's text and cards stay seen through it, each pixel brighter by the same amount.
TEST_F(ShopBanner, TheFadingGlowBrightensTheBannerWithoutHidingIt) {
    std::vector<Product> products = SampleProducts();
    // Without the grade-locked product, whose lock covers its own labels (not this test's subject).
    products.erase(std::remove_if(products.begin(), products.end(), [](const Product& p) { return p.level > 0; }),
                   products.end());
    EnterWithBanner(1, 190003, kLongComment, products);
    d->seconds(0.8);  // a second into the 2 s fade
    stage::LevelSprite* glow = shop->m_pBannerBackFX;
    ASSERT_TRUE(glow->isVisible());
    EXPECT_GT(glow->opacity(), 60);
    EXPECT_LT(glow->opacity(), 200);
    auto draw = [&] {
        stage::Canvas* c = stage::Canvas::create(569, 853);
        c->beginWithClear(0, 0, 0, 1);
        c->drawNode(stage::Engine::shared().runningScene());
        c->end();
        return c;
    };
    const stage::Canvas* lit = draw();
    glow->setVisible(false);
    const stage::Canvas* bare = draw();
    glow->setVisible(true);
    const stage::Rect box = ScreenBox(glow);
    int pixels = 0, even = 0, brighter = 0;
    std::uint32_t offset = 0;
    for (int y = static_cast<int>(box.minY()) + 2; y < static_cast<int>(box.maxY()) - 2; ++y)
        for (int x = static_cast<int>(box.minX()) + 2; x < static_cast<int>(box.maxX()) - 2; ++x) {
            const std::uint32_t a = lit->pixel(x, y), b = bare->pixel(x, y);
            bool up = true;
            std::uint32_t diff = 0;
            for (int shift : {24, 16, 8}) {
                const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
                up = up && ca >= cb;
                diff |= static_cast<std::uint32_t>(ca - cb) << shift;
            }
            if (pixels++ == 0) offset = diff;
            brighter += up;
            even += diff == offset;
        }
    ASSERT_GT(pixels, 1000);
    EXPECT_EQ(brighter, pixels) << "the glow never darkens what it lies over";
    EXPECT_NE(offset, 0u) << "the glow shows";
    // The flat glow adds one amount everywhere but on its name.
    EXPECT_GT(even, pixels * 9 / 10);
    // Shot part-way through the fade, as the pixels above were read: at rest the glow is gone.
    Screenshot("shop", "banner_glow_fading");
}

TEST_F(ShopBanner, ContentCardsStandAtTheirPlacesForOneToFiveContents) {
    EnterWithBanner(0, 0);
    const struct {
        int32_t package;
        int contents;
        std::vector<float> x;
    } cases[] = {
        {190001, 1, {235}},
        {190002, 2, {186, 282}},
        {190003, 3, {140, 235, 330}},
        {190004, 4, {91, 186, 282, 377}},
        {190005, 5, {46, 140, 234, 328, 422}},
        {190001, 1, {235}},  // from five back to one: the others are hidden again
    };
    CClubInfoManager::sharedClubInfoManager()->buy_dia_check = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        ShowBanner(c.package);
        EXPECT_EQ(shop->m_nBannerContents, c.contents);
        for (int i = 0; i < CShop::kBannerCards; ++i) {
            EXPECT_EQ(BannerCard(i)->isVisible(), i < c.contents) << i;
            if (i >= c.contents) {
                EXPECT_FALSE(HolderShown(i)) << i;
                continue;
            }
            EXPECT_FLOAT_EQ(BannerCard(i)->position().x, c.x[static_cast<std::size_t>(i)]) << i;
            EXPECT_FLOAT_EQ(BannerCard(i)->position().y, 490) << i;
            // Scaled about its bottom-left corner, the card stands in the banner, below its text.
            const stage::Rect body = ScreenBox(BannerSprite(i, "Body"));
            EXPECT_TRUE(Inside(body, ScreenBox(shop->m_pBannerBack))) << i;
            EXPECT_LE(body.maxY(), ScreenBox(shop->m_pBannerLabel).minY()) << i;
        }
    }
    shop->InitFirstTab(0);
    Step();
    BannerShot("banner_five_contents");
}

TEST_F(ShopBanner, APackageWithoutItsRowShowsOneContentDrawnFromClearedSlots) {
    EnterWithBanner(1, 190005);
    ASSERT_EQ(shop->m_nBannerContents, 5);
    ShowBanner(999999);
    EXPECT_EQ(shop->m_nBannerContents, 1);
    EXPECT_EQ(shop->m_nBannerItem[0], 0);
    EXPECT_EQ(shop->m_nBannerType[0], 0) << "not the player card of the banner before";
    EXPECT_TRUE(BannerCard(0)->isVisible());
    EXPECT_FALSE(HolderShown(0));
    EXPECT_EQ(BannerSprite(0, "Body")->frame(), 0);
    EXPECT_TRUE(BannerSprite(0, "Item")->isVisible());
    EXPECT_EQ(BannerCount(0), "0pcs");
    for (int i = 1; i < CShop::kBannerCards; ++i) EXPECT_FALSE(BannerCard(i)->isVisible()) << i;
}

TEST_F(ShopBanner, PlayerCardContentsShowTheirCardWidgetAndTheRibbonOfTheirPlayer) {
    EnterWithBanner(1, 190005);
    // 190005: cards 500101 (type 1), 500102 (type 4), 500103 (type 1), then two items.
    const struct {
        int card;
        int ribbon;
        int body;  // grade + 2
    } players[] = {{0, 2, 5}, {1, 3, 4}, {2, 12, 5}};
    for (const auto& p : players) {
        SCOPED_TRACE(p.card);
        EXPECT_EQ(shop->m_nBannerType[p.card], 4);
        ASSERT_NE(shop->m_pBannerPlayerCard[p.card], nullptr);
        EXPECT_TRUE(HolderShown(p.card));
        EXPECT_EQ(BannerSprite(p.card, "Body")->frame(), p.body);
        EXPECT_TRUE(BannerSprite(p.card, "Title")->isVisible());
        EXPECT_EQ(BannerSprite(p.card, "Title")->frame(), p.ribbon);
        for (const char* hidden : {"Item", "Grade", "Scout", "Position", "Add"})
            EXPECT_FALSE(BannerSprite(p.card, hidden)->isVisible()) << hidden;
        EXPECT_EQ(BannerCount(p.card), "1pcs");
        CPlayerCard* widget = shop->m_pBannerPlayerCard[p.card];
        EXPECT_FLOAT_EQ(widget->GetMainLayer()->position().x, 63);
        EXPECT_FLOAT_EQ(widget->GetMainLayer()->position().y, -620);
        EXPECT_FALSE(widget->GetLHSprite("Shadow")->isVisible());
        ExpectOnTheBodyBelowTheRibbon(widget, BannerSprite(p.card, "Body"), BannerSprite(p.card, "Title"));
    }
    EXPECT_FALSE(HolderShown(3)) << "an item content";
    EXPECT_EQ(BannerCount(4), "25,000pcs");
    BannerShot("banner_player_cards");

    // Another banner reuses the widget of the slot for its own player (31500: the other ribbon).
    CPlayerCard* first = shop->m_pBannerPlayerCard[0];
    CPlayerCard* fourth = shop->m_pBannerPlayerCard[3];
    ShowBanner(190004);
    EXPECT_EQ(shop->m_pBannerPlayerCard[0], first);
    EXPECT_FALSE(HolderShown(0)) << "slot 1 is an item now";
    ASSERT_NE(shop->m_pBannerPlayerCard[3], nullptr);
    EXPECT_EQ(fourth, nullptr) << "made on the first player of the slot";
    EXPECT_TRUE(HolderShown(3));
    EXPECT_EQ(BannerSprite(3, "Title")->frame(), 11);
    EXPECT_EQ(BannerSprite(3, "Body")->frame(), 3);
    ShowBanner(190005);
    EXPECT_EQ(shop->m_pBannerPlayerCard[0], first) << "refilled, not made again";
    EXPECT_TRUE(HolderShown(0));
    EXPECT_FALSE(HolderShown(3));
}

TEST_F(ShopBanner, ItemContentsFollowTheirRowsAndTheClassTable) {
    EnterWithBanner(1, 190003);
    // 305001: Category 2 with sub-pictures 5 and 6, ribbon 8, no pack class.
    EXPECT_EQ(BannerSprite(0, "Body")->frame(), 2);
    EXPECT_EQ(BannerSprite(0, "Item")->frame(), 24);
    EXPECT_TRUE(BannerSprite(0, "Item")->isVisible());
    EXPECT_FALSE(BannerSprite(0, "Grade")->isVisible());
    EXPECT_FALSE(BannerSprite(0, "Scout")->isVisible());
    EXPECT_TRUE(BannerSprite(0, "Title")->isVisible());
    EXPECT_EQ(BannerSprite(0, "Title")->frame(), 8);
    EXPECT_FLOAT_EQ(BannerSprite(0, "Title")->positionY(), 152);
    EXPECT_TRUE(BannerSprite(0, "Position")->isVisible());
    EXPECT_EQ(BannerSprite(0, "Position")->frame(), 5);
    EXPECT_EQ(BannerSprite(0, "Add")->frame(), 6);
    EXPECT_EQ(BannerCount(0), "3pcs");
    // 306001: picture 7 carries its ribbon even without a title.
    EXPECT_TRUE(BannerSprite(1, "Title")->isVisible());
    EXPECT_FALSE(BannerSprite(1, "Position")->isVisible());
    EXPECT_EQ(BannerCount(1), "1,200pcs");
    // 307001: pack class 17.
    EXPECT_TRUE(BannerSprite(2, "Grade")->isVisible());
    EXPECT_EQ(BannerSprite(2, "Grade")->frame(), 1);
    EXPECT_TRUE(BannerSprite(2, "Scout")->isVisible());
    EXPECT_EQ(BannerSprite(2, "Scout")->frame(), 1);
}

TEST_F(ShopBanner, TheClassAndRibbonTablesRowByRow) {
    const struct {
        int cls;
        bool grade;
        int gradeFrame;
        bool scout;
        int scoutFrame;
    } classes[] = {
        {-1, false, 0, false, 0}, {0, true, 0, true, 0},    {3, true, 3, true, 3},    {4, false, 0, true, 4},
        {15, false, 0, true, 15}, {16, true, 0, true, 0},   {19, true, 3, true, 3},   {20, true, 0, true, 16},
        {21, false, 0, true, 17}, {37, false, 0, true, 33}, {38, true, 0, true, 0},   {41, true, 3, true, 3},
        {42, true, 3, true, 34},  {43, false, 0, true, 43}, {99, false, 0, true, 99}, {-2, false, 0, true, -2},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.cls);
        const shopbanner::ClassMarks m = shopbanner::MarksOf(c.cls);
        EXPECT_EQ(m.gradeShown, c.grade);
        if (c.grade) {
            EXPECT_EQ(m.gradeFrame, c.gradeFrame);
        }
        EXPECT_EQ(m.scoutShown, c.scout);
        if (c.scout) {
            EXPECT_EQ(m.scoutFrame, c.scoutFrame);
        }
    }
    const struct {
        int title, cardImage;
        bool shown;
    } titles[] = {{-1, 0, false}, {-1, 7, true}, {0, 0, true}, {5, 7, true}, {-1, 6, false}};
    for (const auto& t : titles)
        EXPECT_EQ(shopbanner::ItemTitleShown(t.title, t.cardImage), t.shown) << t.title << "/" << t.cardImage;
    const struct { int player, frame; } ribbons[] = {{31370, 2}, {31380, 3}, {31400, 12}, {31500, 11}, {0, 11}};
    for (const auto& r : ribbons) EXPECT_EQ(shopbanner::PlayerTitleFrame(r.player), r.frame) << r.player;
}

TEST_F(ShopBanner, TheBannerGoesOnceTheFirstPurchaseGiftWasDeliveredUnlessTheServerNamesOne) {
    for (const int32_t serverBanner : {0, 190002}) {
        SCOPED_TRACE(serverBanner);
        EnterWithBanner(0, serverBanner, "Two things");
        ASSERT_TRUE(shop->m_bBannerShown);
        EXPECT_EQ(shop->m_pBannerLabel->string(), "Your first diamonds come with this gift!");
        HoldMessages();
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->buy_seq_list = {8861};
        // The first diamonds: the report makes the state 2, the crediting claims the gift at once.
        server->expect(1802)
            .body(ResultRequest({8861}))
            .reply(1803, 0, Result(1000, 5000, {{8861, 150002, 0, 0, "", 1}}));
        server->expect(1794).body(Bytes().s32(110120)).reply(1795, 0, ShopBuyReply(1000, 5000));
        net->Send(API_JQ_CS_BUY_ITEM_RESULT, false);
        // Frame by frame until the gift is delivered (the crediting waits 0.1 s, then the claim goes out).
        for (int frame = 0; frame < 120 && club->buy_dia_check != 1; ++frame) d->frames(1);
        ASSERT_EQ(club->buy_dia_check, 1);
        // The gift's package row: two item contents, announced as received.
        const std::vector<stGetItem> messages = Messages();
        ASSERT_GE(messages.size(), 3u);
        EXPECT_EQ(messages[messages.size() - 2].value, 305001);
        EXPECT_EQ(messages[messages.size() - 2].kind, 0);
        EXPECT_EQ(messages[messages.size() - 2].content, 3);
        EXPECT_EQ(messages.back().value, 306001);
        EXPECT_EQ(messages.back().count, 100);
        EXPECT_TRUE(shop->m_bBannerShown) << "until the lists are rebuilt";
        d->seconds(0.08);
        EXPECT_TRUE(shop->m_bBannerShown);
        d->seconds(0.04);
        EXPECT_EQ(shop->m_bBannerShown != 0, serverBanner != 0);
        EXPECT_EQ(shop->m_pBannerContainer->isVisible(), serverBanner != 0);
        EXPECT_EQ(shop->m_pBannerLabel->isVisible(), serverBanner != 0);
        if (serverBanner != 0) {
            EXPECT_EQ(shop->m_pBannerLabel->string(), "Two things");
            EXPECT_EQ(shop->m_nBannerContents, 2);
        }
        EXPECT_FLOAT_EQ(shop->m_fListTop, serverBanner != 0 ? 225 : 0);
        ExpectServerDone();
        d->seconds(10);
    }
}

// ---- deliveries ------------------------------------------------------------------------------------------------

TEST_F(ShopBanner, AGPPurchaseDeliversByThePackageRowOrTheInventoryCategory) {
    const std::vector<Product> products = {
        {1, 196001, 196001, 1, 1, 900}, {1, 195002, 320002, 4, 1, 300},  {1, 195003, 320003, 2, 1, 300},
        {1, 195005, 320004, 1, 1, 300}, {1, 150000, 150000, 10, 1, 500},
    };
    const struct {
        int32_t seq;
        std::vector<int32_t> cards;  // handed over by the reply
        std::vector<stGetItem> messages;
        std::vector<std::string> markers;  // "Item" rows added
    } cases[] = {
        // Two cards of one slot: each taken into the squad with its message; the item slot one message.
        {196001, {500101, 500101}, {{0, 4, 500101, 2}, {0, 4, 500101, 2}, {0, 3, 305001, 3}}, {}},
        {195002, {}, {{1, 0, 320002, 4}}, {"320002"}},
        {195003, {}, {{1, 0, 320003, 2}}, {"320003"}},
        {195005, {}, {{1, 0, 320004, 1}}, {}},
        {150000, {}, {{1, 0, 150000, 10}}, {}},
    };
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seq);
        EnterWithBanner(1, 0, "", products);
        XBPushAndPurchaseManager::getInstance()->RemoveDBAlarmSetData(XBPushAndPurchaseManager::kItem);
        HoldMessages();
        club->my_team.squad.clear();
        net->received_cards.clear();
        BuyWithGP(c.seq, BuyReplyWith(4000, c.cards));
        EXPECT_EQ(shop->m_nState, CShop::STATE_IDLE);
        EXPECT_EQ(club->my_team.squad.size(), c.cards.size()) << "cards taken into the squad";
        EXPECT_TRUE(net->received_cards.empty());
        const std::vector<stGetItem> got = Messages();
        ASSERT_EQ(got.size(), c.messages.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, c.messages[i].kind) << i;
            EXPECT_EQ(got[i].content, c.messages[i].content) << i;
            EXPECT_EQ(got[i].value, c.messages[i].value) << i;
            EXPECT_EQ(got[i].count, c.messages[i].count) << i;
        }
        EXPECT_EQ(ItemMarkers(), c.markers);
        EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_SHOP);
        ExpectServerDone();
        d->seconds(8);
    }
}

// One bought card pack per run: the pack's picture or class gives the kind the card-opening screen opens.
struct PackCase {
    int32_t seq;
    int kind;
    bool heldBefore;  // another pack sits before it in the inventory
    int slot;
};
void PrintTo(const PackCase& c, std::ostream* os) {
    *os << "product " << c.seq;
}
class ShopBannerPack : public ShopBanner, public ::testing::WithParamInterface<PackCase> {};

TEST_P(ShopBannerPack, ABoughtCardPackOpensAtOnceOnTheCardOpeningScreen) {
    const PackCase& c = GetParam();
    EnterWithBanner(1, 0, "",
                    {{1, 195042, 320001, 1, 1, 400}, {1, 195043, 320001, 1, 1, 400}, {1, 195017, 320001, 1, 1, 400}});
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->inventory[0].clear();
    if (c.heldBefore) club->inventory[0].push_back({500, 320009, 2});
    HoldMessages();
    OpenProduct(1, c.seq);
    server->expect(1794).body(Bytes().s32(c.seq)).reply(1795, 0, BuyReplyWith(4600, {}, {{0, 320001, 1}}));
    TapProduct("Buy");
    Step(3);
    EXPECT_FALSE(ProductOpen());
    EXPECT_TRUE(Messages().empty()) << "the pack screen shows what the pack holds";
    EXPECT_EQ(club->selected_inven_list, 0);
    EXPECT_EQ(club->selected_inven_index, c.slot);
    EXPECT_EQ(net->item_id, 320001);
    EXPECT_EQ(CGameData::sharedGameData()->card_open_class, c.kind);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_SHOP);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_CARDOPEN);
    d->frames(2);
    EXPECT_EQ(g_pJqScene->GetSceneState(), JQSCENE_CARDOPEN) << "without the loading scene";
    ExpectServerDone();
}

INSTANTIATE_TEST_SUITE_P(Packs, ShopBannerPack,
                         ::testing::Values(PackCase{195042, 80, true, 1}, PackCase{195043, 81, false, 0},
                                           PackCase{195017, 17, true, 1}),
                         [](const ::testing::TestParamInfo<PackCase>& row) { return std::to_string(row.param.seq); });

TEST_F(ShopBanner, TheLastPurchaseOfALimitedProductIsStillAnnounced) {
    // 180001 may be bought once: its card goes and the product popup closes before the delivery is shown.
    EnterWithBanner(1, 0, "", {{1, 180001, 180001, 1, 1, 50}, {1, 150000, 150000, 10, 1, 500}});
    HoldMessages();
    BuyWithGP(180001, BuyReplyWith(4950, {}));
    EXPECT_FALSE(shop->m_vCardList[1][0]->layer("MAIN_LAYER")->isVisible());
    EXPECT_FALSE(ProductOpen());
    const std::vector<stGetItem> got = Messages();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].value, 180001);
    EXPECT_EQ(got[0].count, 1);
    ExpectServerDone();
}

// ---- timers ----------------------------------------------------------------------------------------------------

TEST_F(ShopBanner, TheShineWalksTheTabCardByCardThenRestsForASeededPause) {
    // Draws 0, 5 and 3 give pauses of 5, 10 and 8 s.
    ScriptedRand draws({0, 5, 3});
    SetRandSource(&draws);
    EnterWithBanner(1, 0);  // tab 1: four cards; tab 0: three
    ASSERT_EQ(shop->m_nCurrentTab, 1);
    ASSERT_EQ(shop->m_vShineList.size(), 4u);
    auto fx = [this](int tab, int i) {
        return shop->m_vCardList[tab][static_cast<std::size_t>(i)]->sprite("SelectFX");
    };
    auto hideAll = [&] {
        for (int t : {0, 1})
            for (std::size_t i = 0; i < shop->m_vCardList[t].size(); ++i) fx(t, static_cast<int>(i))->setVisible(false);
    };
    hideAll();
    // The rebuild ran 0.1 s after the list; the first card shines 1.0 s after it.
    // Frame by frame until the card shines; the engine time then.
    auto shineOf = [this](stage::LevelSprite* sprite) {
        for (int frame = 0; frame < 60 * 12 && !sprite->isVisible(); ++frame) d->frames(1);
        EXPECT_TRUE(sprite->isVisible());
        return d->now();
    };
    // The rebuild ran 0.1 s after the list; the first card shines 1.0 s after it.
    const double entered = d->now();
    double last = shineOf(fx(1, 0));
    EXPECT_NEAR(last - entered, 0.9, 0.1);
    EXPECT_FALSE(fx(1, 1)->isVisible());
    for (int i = 1; i < 4; ++i) {
        const double at = shineOf(fx(1, i));
        EXPECT_NEAR(at - last, 0.2, 0.02) << i;
        last = at;
        // The tab changes while the walk goes on over the cards it copied.
        if (i == 2) shop->InitFirstTab(0);
    }
    EXPECT_EQ(shop->m_nShineIndex, 0) << "the walk is over";
    for (const double pause : {5.0, 10.0, 8.0}) {
        SCOPED_TRACE(pause);
        hideAll();
        const double first = shineOf(fx(0, 0));
        EXPECT_NEAR(first - last, pause, 0.05);
        EXPECT_FALSE(fx(1, 0)->isVisible()) << "the next walk is over the tab current then";
        shineOf(fx(0, 1));
        last = shineOf(fx(0, 2));
        EXPECT_NEAR(last - first, 0.4, 0.03);
    }
}

TEST_F(ShopBanner, ThreeFriendGiftNoticesFollowOneAnother) {
    EnterWithBanner(1, 0);
    CClubInfoManager::sharedClubInfoManager()->buy_seq_list = {8871, 8872, 8873};
    server->expect(1802)
        .body(ResultRequest({8871, 8872, 8873}))
        .reply(
            1803, 0,
            Result(1000, 5000, {{8871, 150002, 0, 1, "Ann"}, {8872, 150002, 0, 1, "Ben"}, {8873, 150004, 0, 1, "Cy"}}));
    net->Send(API_JQ_CS_BUY_ITEM_RESULT, false);
    // The crediting runs 0.1 s after the report, the first notice 0.05 s later.
    d->frames(2);
    d->seconds(0.1);
    EXPECT_EQ(ToastText(), "");
    // Shown at 0.05, 2.25 and 4.45 s after the crediting; each rests on screen for 2 s after its drop (0.3 s).
    const struct {
        double at;  // seconds after the crediting
        std::string text;
    } rows[] = {
        {0.1, "Ann received your gift (10 pcs)."}, {2.2, "Ann received your gift (10 pcs)."},
        {2.3, "Ben received your gift (10 pcs)."}, {4.4, "Ben received your gift (10 pcs)."},
        {4.5, "Cy received your gift (10 pcs)."},  {9.0, ""},
    };
    CPopupNoticeTopUI* toast = CPopupNoticeTopUI::GetInstance();
    double t = 0;
    float restingY = 0;
    for (const auto& r : rows) {
        d->seconds(r.at - t);
        t = r.at;
        EXPECT_EQ(ToastText(), r.text) << "at " << t;
        if (t == 4.5) {
            // The last one: dropped by 4.8 s, resting until 6.75 s, then rising.
            d->seconds(0.35);
            restingY = toast->m_pContainer->positionY();
            d->seconds(1.7);
            EXPECT_FLOAT_EQ(toast->m_pContainer->positionY(), restingY);
            d->seconds(0.3);
            EXPECT_GT(toast->m_pContainer->positionY(), restingY);
            t += 2.35;
        }
    }
    EXPECT_TRUE(shop->m_vGiftNotice.empty());
    ExpectServerDone();
}

TEST_F(ShopBanner, TheEndOfTheVIPAnimationFreesTheScreenAndRefreshesTheEmblem) {
    EnterWithBanner(1, 0);
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.vip_grade = 2;
    club->my_team.preset_count = 3;
    club->buy_seq_list = {8881};
    server->expect(1802)
        .body(ResultRequest({8881}))
        .reply(1803, 0, Result(1000, 5000, {{8881, 150002}}, false, true, 3));
    net->Send(API_JQ_CS_BUY_ITEM_RESULT, false);
    d->frames(2);
    d->seconds(0.15);
    ASSERT_NE(shop->m_pLevelUpReader, nullptr);
    stage::LevelSprite* emblem = CTopUI::GetInstance()->m_pLoader->sprite("VIPEmblem");
    emblem->setVisible(false);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    d->seconds(1.7);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << "the animation runs 2 s";
    EXPECT_FALSE(emblem->isVisible());
    d->seconds(0.3);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_TRUE(emblem->isVisible());
    EXPECT_EQ(emblem->frame(), 2);
    ExpectServerDone();
}
