// The pack screen's runs end to end against the scripted game server: the entries from the items page, the shop and
// the home screen's free draw, the request bytes, the reveal of every card of a reply, the opened-card list, the
// mission lists, the purchase of another product and the errors of the open request.

#include <string>

#include "CCardOpen.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "PackStage.h"
#include "RestClock.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

using gameserver::Bytes;

// Plays whole pack openings on the pack screen and checks what was sent, what joined the squad and
// where the controls ended up. A test puts a pack record into the inventory and scripts the
// requests it expects with their replies. It then enters the scene and moves the clock forward by
// hand. The record has to be selected before entry, and a reply scripted before the tap or the
// wait that triggers its request. The helpers read the shared game and club data afresh on every
// call, so a check sees the state after the latest step.
class CardOpenRunTest : public PackStage {
public:
    CGameData* Data() { return CGameData::sharedGameData(); }
    CClubInfoManager* Club() { return CClubInfoManager::sharedClubInfoManager(); }
    std::size_t Squad() { return Club()->my_team.squad.size(); }
    // Returns -1 when no record is selected, which keeps that case apart from a selected record
    // whose packs are used up and which reads 0.
    int Count() {
        tagInvenItem* item = Club()->SelectedInvenItem();
        return item ? item->item_count : -1;
    }
    // The open request carries the item id as 32 bits followed by the kind as a single byte; the
    // free draw's request uses 32 bits for both of its numbers.
    std::string OpenBody(int kind = 0) { return Bytes().s32(kPackItem).s8(kind); }
    // The pictures of the reveal animations in front of the card view that are drawn over its middle.
    int PicturesOverTheCard() {
        // The middle is taken in world coordinates because it is compared with world bounding
        // boxes below.
        const stage::Point middle = pack->CardHolder()->convertToWorldSpaceAR(stage::Point(0, 0));
        int n = 0;
        for (int tier = 1; tier <= 3; ++tier) {
            stage::Node* front = pack->RevealNode(tier, true);
            if (!front || !front->isVisible()) continue;
            // Looks exactly two levels down, at the children of each group. A group's own
            // visibility is not consulted, only that of the front node and of the picture.
            for (stage::Node* group : front->children())
                for (stage::Node* child : group->children()) {
                    // Nodes that are not sprites give null here and are passed over; a sprite
                    // faded to opacity 0 does not count either, though it is still marked visible.
                    auto* picture = dynamic_cast<stage::Sprite*>(child);
                    if (picture && picture->isVisible() && picture->opacity() > 0 &&
                        picture->worldBoundingBox().containsPoint(middle))
                        ++n;
                }
        }
        return n;
    }
};

TEST_F(CardOpenRunTest, ItemsPagePackOfOneOpensByItselfAfterHalfASecond) {
    SelectRecord(0, kPackItem, 1);
    server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply({CardRecord(81001, 100105, 5005, 1)}));
    EnterPack(2, JQSCENE_MANAGEMENT);
    ASSERT_NE(pack, nullptr);
    // Entry alone sends nothing, but the touch lock is already on, so the user cannot interfere
    // during the half second before the automatic open.
    EXPECT_EQ(SentIds().size(), 0u);
    EXPECT_EQ(Data()->touch_lock, 1);
    d->seconds(0.6);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1834}));
    // The fixture holds 30 cards, so 31 shows that the card joins the squad with the reply, while
    // its reveal is still playing.
    EXPECT_EQ(Squad(), 31u);
    EXPECT_EQ(Club()->my_team.squad.back().player_seq, 81001u);
    EXPECT_GT(PicturesOverTheCard(), 0);  // the pack opens in front of the card
    Screenshot("pack_reveal");
    d->seconds(2.5);
    EXPECT_EQ(pack->m_nOpenedCount, 1);
    // The used-up record stays selected with a count of 0; had the selection been lost, this would
    // read -1.
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(pack->m_nState, CCardOpen::STATE_IDLE);
    EXPECT_EQ(Data()->touch_lock, 0);
    EXPECT_FALSE(pack->GetLHSprite("OK")->isTouchDisabled());
    EXPECT_LT(pack->Group("Stop")->positionY(), -50);
    EXPECT_EQ(pack->OpenedLabel()->string(), "Cards opened: 1");
    EXPECT_EQ(PicturesOverTheCard(), 0);  // and has gone when the card shows
    Screenshot("pack_opened_one");
}

TEST_F(CardOpenRunTest, FullSquadRefusesOnEntry) {
    Club()->player_capacity = 30;  // 30 cards held: no room for one more
    SelectRecord(0, kPackItem, 2);
    EnterPack(2, JQSCENE_MANAGEMENT);
    EXPECT_EQ(ToastText(), "Your squad is full.");
    // -100 is the button's parked height; on offer it stands at 48.
    EXPECT_FLOAT_EQ(pack->GetLHSprite("StartButton")->positionY(), -100);
    EXPECT_FALSE(pack->GetLHSprite("OK")->isTouchDisabled());
    EXPECT_EQ(Data()->touch_lock, 0);
    // The wait outlasts the half-second delay of an automatic open, so a request sent late would
    // show up here too.
    d->seconds(1);
    EXPECT_TRUE(SentIds().empty());
}

TEST_F(CardOpenRunTest, StartButtonRunsThePacksAndStopEndsTheRunAfterTheCardUnderWay) {
    // With three packs nothing opens by itself: the request goes out only after the start button
    // is tapped.
    SelectRecord(0, kPackItem, 3);
    EnterPack(2, JQSCENE_MANAGEMENT);
    EXPECT_EQ(pack->CountLabel()->string(), "3");
    server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply({CardRecord(81001, 100105, 5005, 0)}));
    ASSERT_TRUE(Tap("StartButton"));
    EXPECT_EQ(Data()->touch_lock, 1);
    d->seconds(0.6);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1834}));
    d->seconds(0.2);
    EXPECT_FLOAT_EQ(pack->Group("Stop")->positionY(), 0);  // slid in; its arrival took the touch lock off
    EXPECT_EQ(Data()->touch_lock, 0);
    ASSERT_TRUE(Tap("StopButton"));  // the card under way is still revealed and listed
    d->seconds(3);
    EXPECT_EQ(pack->m_nOpenedCount, 1);
    // One of the three packs was opened before the stop took effect, so two remain, and the single
    // request below confirms that no second pack was begun.
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(SentIds().size(), 1u);
    EXPECT_EQ(pack->m_nState, CCardOpen::STATE_IDLE);
    EXPECT_FLOAT_EQ(pack->GetLHSprite("StartButton")->positionY(), 48);  // back while packs are left
    EXPECT_FALSE(pack->GetLHSprite("StartButton")->isTouchDisabled());
}

TEST_F(CardOpenRunTest, EveryCardOfAReplyJoinsTheSquadAndTheListEvenFromAPackOfOne) {
    SelectRecord(0, kPackItem, 1);
    server->expect(1834)
        .body(OpenBody())
        .reply(1835, 0,
               OpenReply({CardRecord(81001, 100105, 5005, 0), CardRecord(81002, 100106, 5006, 1),
                          CardRecord(81003, 100107, 5007, 0)}));
    EnterPack(2, JQSCENE_MANAGEMENT);
    // Three cards need 2.65 + 2 x 3.4 = 9.45 s, so 12 s covers all of them.
    d->seconds(12);
    EXPECT_EQ(Squad(), 33u);
    // The received cards are drained into the squad, leaving nothing behind that a later open
    // could add again.
    EXPECT_TRUE(net->received_cards.empty());
    EXPECT_EQ(pack->m_nOpenedCount, 3);
    EXPECT_EQ(pack->m_nCardsLeft, 0);
    EXPECT_EQ(Count(), 0);  // one per shown card, never below 0
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1834}));
    EXPECT_EQ(pack->m_nSelectedRow, 2);  // the newest row is selected
    EXPECT_EQ(Data()->touch_lock, 0);
}

TEST_F(CardOpenRunTest, TheFourthRowShowsTheShadowAndScrollsNewestOnTop) {
    SelectRecord(0, kPackItem, 1);
    std::vector<std::string> cards;
    for (int i = 0; i < 4; ++i) cards.push_back(CardRecord(81001 + i, 100105 + i, 5005 + i, 0));
    server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply(cards));
    EnterPack(2, JQSCENE_MANAGEMENT);
    d->seconds(9.7);  // the first card after 2.65 s, each later one 3.4 s after the one before
    ASSERT_EQ(pack->m_nOpenedCount, 3);
    EXPECT_FALSE(pack->GetLHSprite("Shadow")->isVisible());
    EXPECT_FALSE(pack->OpenedList()->isTouchEnabled());
    // The fourth card is due at 2.65 + 3 x 3.4 = 12.85 s. The clock stood at 9.7 s, after the
    // third card at 9.45 s, and now reaches 13.2 s.
    d->seconds(3.5);
    ASSERT_EQ(pack->m_nOpenedCount, 4);
    EXPECT_TRUE(pack->GetLHSprite("Shadow")->isVisible());
    EXPECT_TRUE(pack->OpenedList()->isTouchEnabled());
    EXPECT_FLOAT_EQ(pack->OpenedList()->viewSize().height, 220);
    // Row n shows squad card 30 + n; the newest stands highest.
    EXPECT_GT(pack->Row(3)->positionY(), pack->Row(0)->positionY());
    EXPECT_EQ(pack->m_nSelectedRow, 3);
    Screenshot("pack_opened_list");
}

TEST_F(CardOpenRunTest, FreeDrawSendsTheUseKindAndItemId) {
    CClubInfoManager* club = Club();
    club->inventory[0].push_back({0, 401005, 1});
    // The index is taken after the push, so size minus one points at the record just added.
    club->SetSelectedInvenItem(0, static_cast<int>(club->inventory[0].size()) - 1);
    net->card_kind = 2;
    // The reply is one bare card record with two zero bytes after it. Their length is given
    // explicitly, since a string built from the literal alone would stop at the first zero and add
    // nothing.
    server->expect(3330)
        .body(Bytes().s32(2).s32(kPackItem))
        .reply(3331, 0, CardRecord(81009, 100110, 5010, 1).append(std::string("\0\0", 2)));
    EnterPack(81, JQSCENE_HOME);
    EXPECT_EQ(Data()->touch_lock, 1);
    d->seconds(3.5);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{3330}));
    EXPECT_EQ(Club()->my_team.squad.back().player_seq, 81009u);
    EXPECT_EQ(pack->m_nOpenedCount, 1);
}

TEST_F(CardOpenRunTest, MissionFlagsRefreshBothListsBeforeTheReveal) {
    SelectRecord(0, kPackItem, 1);
    // The two trailing ones are the mission flags: the first brings request 534, the second 562.
    // The next test sets only the first and sees only 534.
    server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply({CardRecord(81001, 100105, 5005, 0)}, 1, 1));
    server->expect(534).reply(535, 0, NoMissions());
    server->expect(562).reply(563, 0, NoMissions());
    EnterPack(2, JQSCENE_MANAGEMENT);
    d->seconds(3);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1834, 534, 562}));
    EXPECT_EQ(pack->m_nOpenedCount, 1);
}

TEST_F(CardOpenRunTest, AMissionListErrorDoesNotDropTheCardsOfTheConfirmedOpen) {
    SelectRecord(0, kPackItem, 1);
    server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply({CardRecord(81001, 100105, 5005, 0)}, 1, 0));
    // The list request fails after the open itself has succeeded, so the card must still reach the
    // squad and the opened list.
    server->expect(534).reply(535, -3);
    EnterPack(2, JQSCENE_MANAGEMENT);
    d->seconds(3);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1834, 534}));
    EXPECT_EQ(Squad(), 31u);
    EXPECT_TRUE(net->received_cards.empty());
    EXPECT_EQ(pack->m_nOpenedCount, 1);
}

TEST_F(CardOpenRunTest, OpenErrorSixteenShowsItsNoticeAndParksTheStartButton) {
    SelectRecord(0, kPackItem, 3);
    EnterPack(2, JQSCENE_MANAGEMENT);
    server->expect(1834).body(OpenBody()).reply(1835, -16);
    ASSERT_TRUE(Tap("StartButton"));
    d->seconds(0.7);
    EXPECT_EQ(pack->m_nState, CCardOpen::STATE_IDLE);
    ASSERT_NE(CPopupNoticeUI::m_Inst, nullptr);
    EXPECT_EQ(CPopupNoticeUI::m_Inst->m_pLabel->string(), "The pack could not be opened.");
    // On this error the button is moved aside in x, whereas a full squad on entry parks it below
    // in y.
    EXPECT_FLOAT_EQ(pack->GetLHSprite("StartButton")->positionX(), 2000);
    EXPECT_FALSE(pack->GetLHSprite("OK")->isTouchDisabled());
    EXPECT_EQ(Squad(), 30u);
    shots::RunToRest(*d);
    Screenshot("pack_open_error");
}

TEST_F(CardOpenRunTest, ShopEntryOpensItsProductsThenOffersTheNextPurchase) {
    // This serial ties the visit to the product in the shop list below, and the purchase request
    // later sends the same number.
    net->item_seq = 7001;
    tagShopItem product;
    product.item_seq = 7001;
    product.item_id = kPackItem;
    product.item_count = 2;
    product.pay_kind = 1;
    product.item_price = 5000;
    net->shop_item_list[0] = {product};
    SelectRecord(0, kPackItem, 2);
    server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply({CardRecord(81001, 100105, 5005, 0)}));
    server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply({CardRecord(81002, 100106, 5006, 0)}));
    EnterPack(2, JQSCENE_SHOP);
    // Unlike the entry from the items page, the shop entry leaves the touch lock off and holds
    // only the OK button back.
    EXPECT_EQ(Data()->touch_lock, 0);
    EXPECT_TRUE(pack->GetLHSprite("OK")->isTouchDisabled());
    d->seconds(1.35);
    EXPECT_FLOAT_EQ(pack->Group("Skip")->positionY(), 0);  // more than one to come
    d->seconds(7);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1834, 1834}));
    EXPECT_EQ(pack->m_nPacksToOpen, 0);
    EXPECT_FLOAT_EQ(pack->Group("Buy")->positionY(), 0);
    EXPECT_FALSE(pack->GetLHSprite("BuyCardButton")->isTouchDisabled());
    Screenshot("pack_buy_again");

    // Refusals, then the purchase: 1794 -> 1795 -> the product's packs open again.
    struct Refusal {
        int payKind, price, capacity;
        std::string text;
    };
    // The last row fails on room alone: 32 cards are held after two openings and the product
    // brings two packs, so 34 places are needed and 33 are not enough.
    const Refusal refusals[] = {
        {0, 51, 99, "Not enough diamonds."},
        {1, 1000001, 99, "Not enough GP for the market fee."},
        {1, 5000, 33, "Your squad is full."},
    };
    for (const Refusal& r : refusals) {
        pack->m_Product.pay_kind = static_cast<int8_t>(r.payKind);
        pack->m_Product.item_price = r.price;
        Club()->player_capacity = r.capacity;
        ASSERT_TRUE(Tap("BuyCardButton"));
        EXPECT_EQ(ToastText(), r.text) << r.price;
        // The count stays at the two opens already sent, so a refusal is decided on the client
        // before any request leaves.
        EXPECT_EQ(SentIds().size(), 2u);
        d->seconds(2.5);
    }
    // The pay kind is still 1 from the last refusal, so this purchase is paid in GP; the capacity
    // has to be raised again or it would be refused as well.
    pack->m_Product.item_price = 5000;
    Club()->player_capacity = 99;
    const std::string bought = Bytes().s32(40).s32(995000).s32(5).u8(0).u8(0).s32(0);
    server->expect(1794).body(Bytes().s32(7001)).reply(1795, 0, bought);
    server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply({CardRecord(81003, 100107, 5007, 0)}));
    server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply({CardRecord(81004, 100108, 5008, 0)}));
    ASSERT_TRUE(Tap("BuyCardButton"));
    d->seconds(0.3);
    // The first open follows the purchase reply without another tap or a new entry to the scene.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1834, 1834, 1794, 1834}));
    EXPECT_EQ(Club()->game_point, 995000);
    // Still 2 although the first open has been sent: sending a request does not lower the number.
    EXPECT_EQ(pack->m_nPacksToOpen, 2);
    d->seconds(7);
    EXPECT_EQ(pack->m_nOpenedCount, 4);
}

TEST_F(CardOpenRunTest, TheRecordInUseIsLookedUpAfterTheInventoryGrows) {
    // A purchase reply or a rebuild may reallocate the inventory list during a run; the count still goes down on
    // the selected record (the address sanitizer catches a write through a stale pointer).
    SelectRecord(0, kPackItem, 1);
    server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply({CardRecord(81001, 100105, 5005, 0)}));
    EnterPack(2, JQSCENE_MANAGEMENT);
    d->seconds(0.6);
    // A reference to the vector itself stays valid when its storage moves; a pointer or reference
    // to one of its elements would not.
    std::vector<tagInvenItem>& list = Club()->inventory[0];
    // Asks for the spare capacity to be dropped, so that the 64 pushes force the storage to move
    // while the reveal is still under way.
    list.shrink_to_fit();
    for (int i = 0; i < 64; ++i) list.push_back({2000 + i, 555555, 1});
    d->seconds(2.5);
    EXPECT_EQ(list[0].item_count, 0);
    EXPECT_EQ(pack->m_nOpenedCount, 1);
}

TEST_F(CardOpenRunTest, BackKeyTestsOnlyTheExitButtonOfTheSubScene) {
    // A pack visit disables OK when it leaves, a condition visit disables Back: after one of each the back key
    // still works in both.
    SelectRecord(0, kPackItem, 2);
    EnterPack(2, JQSCENE_MANAGEMENT);
    EXPECT_TRUE(d->back());
    SelectRecord(2, 302000, 5);
    Data()->card_open_target = 3;
    EnterPack(100, JQSCENE_MANAGEMENT);
    EXPECT_TRUE(d->back());
    EXPECT_EQ(Data()->next_scene, JQSCENE_MANAGEMENT);
    SelectRecord(0, kPackItem, 2);
    EnterPack(2, JQSCENE_MANAGEMENT);
    // Noted before the back key, because the scene switch is expected to move this value into
    // prev_scene.
    const int before = Data()->next_scene;
    d->back();
    EXPECT_EQ(Data()->prev_scene, before);
    EXPECT_EQ(Data()->next_scene, JQSCENE_MANAGEMENT);
}

TEST_F(CardOpenRunTest, ASecondVisitBuildsNoCommonNode) {
    SelectRecord(0, kPackItem, 2);
    EnterPack(2, JQSCENE_MANAGEMENT);
    // Copied before the second visit, so the comparison below is with the count as it stood after
    // the first.
    const int built = pack->CommonNodesBuilt();
    EXPECT_GT(built, 0);
    EnterPack(2, JQSCENE_MANAGEMENT);
    EXPECT_EQ(pack->CommonNodesBuilt(), built);
    EXPECT_EQ(pack, CCardOpen::m_Inst);
}

TEST_F(CardOpenRunTest, TierThreeIsAnnouncedAndSkippingAppliesFromTheSecondCard) {
    SelectRecord(0, kPackItem, 4);
    EnterPack(2, JQSCENE_MANAGEMENT);
    // The announcement text ends in the card id and grade used in the records below; grade 3 is
    // the one that gives tier three whatever the card's power.
    const std::string announced = Bytes().text("2/Harbour City/100104/3", 128);
    server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply({CardRecord(81001, 100104, 5004, 3)}));
    server->expect(36870).body(announced).reply(36871, 0);
    // Three opens are scripted in a row with no announcement between them, because the second and
    // third cards are skipped and only the fourth is announced.
    for (int i = 2; i <= 4; ++i)
        server->expect(1834).body(OpenBody()).reply(1835, 0, OpenReply({CardRecord(81000 + i, 100104, 5004, 3)}));
    server->expect(36870).body(announced).reply(36871, 0);
    ASSERT_TRUE(Tap("StartButton"));
    d->seconds(1);
    // The first pack's request has gone out by now, so its reveal plays on. With four packs, three
    // are left at the second card and two at the third, so both are skipped; at the fourth only
    // one is left and it plays.
    ASSERT_TRUE(Tap("SkipButton"));
    EXPECT_TRUE(pack->m_bSkip);
    d->seconds(12);
    // The first card always plays (and is announced); the next two are skipped while more than one is left; the
    // last plays again.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1834, 36870, 1834, 1834, 1834, 36870}));
    EXPECT_EQ(pack->m_nOpenedCount, 4);
    EXPECT_EQ(Count(), 0);
}

}  // namespace
