// The condition and position sub-scenes of the pack screen against the scripted game server: the need by grade,
// the refusals, the use with its request bytes, the animation and the condition step, the arrows, the records
// the use comes off, the tutorial's step, and the position change applied after its animation.

#include <string>

#include "CCardOpen.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "PackStage.h"
#include "ShownWords.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

using gameserver::Bytes;

class CardOpenItemsTest : public PackStage {
public:
    CCardOpen* EnterCondition(int index, std::vector<int> records) {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->inventory[2].clear();
        for (std::size_t i = 0; i < records.size(); ++i)
            club->inventory[2].push_back({static_cast<int32_t>(i), 302000, records[i]});
        club->SetSelectedInvenItem(2, records.empty() ? -1 : club->GetConditionItemIndex());
        CGameData::sharedGameData()->card_open_target = index;
        return EnterPack(100, JQSCENE_MANAGEMENT);
    }
    std::string Notice() {
        CPopupNoticeUI* n = CPopupNoticeUI::m_Inst;
        return n && n->m_bShow && n->m_pLabel ? n->m_pLabel->string() : "";
    }
    std::string Flag(int mission) { return Bytes().u8(mission); }
    // The start button's place with room for its caption, which is wider than the button.
    const stage::Node* StartPlace() {
        stage::Node* place = stage::Node::create();
        place->setAnchorPoint({0.5f, 0.5f});
        place->setContentSize({200, 40});
        place->setPosition(pack->GetLHSprite("StartButton")->position());
        return place;
    }
};

TEST_F(CardOpenItemsTest, AUseRaisesTheConditionAfterItsAnimation) {
    Card(5).player_card_class = 3;  // needs 3 items
    Card(6).player_card_class = 3;
    Card(5).player_condition = 2;
    EnterCondition(5, {3});  // owned exactly the need
    EXPECT_EQ(pack->NeedLabel()->string(), "x3");
    EXPECT_EQ(pack->OwnedLabel()->string(), "x3");
    Screenshot("condition_scene");
    server->expect(1046).body(Bytes().s32(SerialOf(5))).reply(1047, 0, Flag(0));
    ASSERT_TRUE(Tap("StartButton"));
    d->seconds(0.1);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1046}));
    EXPECT_EQ(pack->OwnedLabel()->string(), "x0");
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->inventory[2][0].item_count, 0);
    EXPECT_TRUE(pack->ConditionNode(3)->isVisible());
    EXPECT_EQ(Card(5).player_condition, 2);
    d->seconds(2);
    EXPECT_EQ(Card(5).player_condition, 3);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_LT(pack->GetLHSprite("StartButton")->positionY(), 0) << "none left";
    // The next card brings the button back; its press shows the shop popup.
    ASSERT_TRUE(Tap("Arrow1"));
    d->seconds(1);
    EXPECT_FLOAT_EQ(pack->GetLHSprite("StartButton")->positionY(), 48);
    ASSERT_TRUE(Tap("StartButton"));
    EXPECT_EQ(Notice(), "Not enough items. Visit the shop?");
    EXPECT_EQ(SentIds().size(), 1u);
}

// The foot of the pack screen holds the way back of each sub-scene, "Back" for the condition and position
// sub-scenes, "OK" beside "List" for the pack sub-scene, and the sub-scene's start button in the middle ("Raise"
// the condition, "Change" the position, "Open" the pack). Each picture shows its own words there and no other's.
TEST_F(CardOpenItemsTest, EachSubSceneShowsItsOwnBottomButtons) {
    Card(5).player_card_class = 3;
    EnterCondition(5, {3});
    const std::string condition = Screenshot("condition_bottom_buttons");
    EXPECT_TRUE(screenpaint::ShowsWords(condition, pack->GetLHSprite("Back"), "Back"));
    EXPECT_TRUE(screenpaint::ShowsWords(condition, StartPlace(), "Raise"));
    EXPECT_FALSE(screenpaint::ShowsWords(condition, pack->GetLHSprite("OK"), "OK"));
    EXPECT_FALSE(screenpaint::ShowsWords(condition, pack->GetLHSprite("PList"), "List"));

    Card(2).player_position = 0;
    SelectRecord(1, 309000, 2);
    net->player_seq = static_cast<int32_t>(SerialOf(2));
    CGameData::sharedGameData()->card_open_target = 2;
    EnterPack(101, JQSCENE_MANAGEMENT);
    const std::string position = Screenshot("position_bottom_buttons");
    EXPECT_TRUE(screenpaint::ShowsWords(position, pack->GetLHSprite("Back"), "Back"));
    EXPECT_TRUE(screenpaint::ShowsWords(position, StartPlace(), "Change"));
    EXPECT_FALSE(screenpaint::ShowsWords(position, pack->GetLHSprite("OK"), "OK"));
    EXPECT_FALSE(screenpaint::ShowsWords(position, pack->GetLHSprite("PList"), "List"));

    SelectRecord(0, kPackItem, 2);
    EnterPack(2, JQSCENE_MANAGEMENT);
    const std::string packs = Screenshot("pack_bottom_buttons");
    EXPECT_TRUE(screenpaint::ShowsWords(packs, pack->GetLHSprite("OK"), "OK"));
    EXPECT_TRUE(screenpaint::ShowsWords(packs, StartPlace(), "Open"));
    EXPECT_TRUE(screenpaint::ShowsWords(packs, pack->GetLHSprite("PList"), "List"));
    EXPECT_FALSE(screenpaint::ShowsWords(packs, pack->GetLHSprite("Back"), "Back"));
}

TEST_F(CardOpenItemsTest, TopConditionIsRefusedAndThreeGoesToFourWithoutTheButton) {
    Card(4).player_condition = 4;
    EnterCondition(4, {5});
    ASSERT_TRUE(Tap("StartButton"));
    EXPECT_EQ(ToastText(), "This card is already in top condition.");
    pack->TutorialFunc0();  // the tutorial's step sends nothing for it either
    d->seconds(0.2);
    EXPECT_TRUE(SentIds().empty());
    // Condition 3: raised to 4 after the animation, and the button does not come back.
    Card(4).player_condition = 3;
    server->expect(1046).body(Bytes().s32(SerialOf(4))).reply(1047, 0, Flag(0));
    ASSERT_TRUE(Tap("StartButton"));
    d->seconds(2);
    EXPECT_EQ(Card(4).player_condition, 4);
    EXPECT_LT(pack->GetLHSprite("StartButton")->positionY(), 0);
}

TEST_F(CardOpenItemsTest, TheUseComesOffTheSelectedRecordOnAndAMissionErrorKeepsIt) {
    Card(3).player_card_class = 3;
    EnterCondition(3, {1, 5});
    EXPECT_EQ(pack->OwnedLabel()->string(), "x6");
    server->expect(1046).body(Bytes().s32(SerialOf(3))).reply(1047, 0, Flag(1));
    server->expect(534).reply(535, -3);
    ASSERT_TRUE(Tap("StartButton"));
    d->seconds(2);
    std::vector<tagInvenItem>& records = CClubInfoManager::sharedClubInfoManager()->inventory[2];
    EXPECT_EQ(records[0].item_count, 0);
    EXPECT_EQ(records[1].item_count, 3);
    EXPECT_EQ(Card(3).player_condition, 3);  // applied although the mission list failed
}

TEST_F(CardOpenItemsTest, ArrowsStopAtTheEnds) {
    EnterCondition(0, {5});
    EXPECT_FALSE(pack->GetLHSprite("Arrow0")->isVisible());
    EXPECT_TRUE(pack->GetLHSprite("Arrow1")->isVisible());
    EnterCondition(29, {5});
    EXPECT_TRUE(pack->GetLHSprite("Arrow0")->isVisible());
    EXPECT_FALSE(pack->GetLHSprite("Arrow1")->isVisible());
    ASSERT_TRUE(Tap("Arrow0"));
    EXPECT_EQ(pack->m_nSquadIndex, 28);
    EXPECT_TRUE(pack->GetLHSprite("Arrow1")->isVisible());
}

TEST_F(CardOpenItemsTest, PositionChangeIsAppliedAfterItsAnimation) {
    Card(2).player_position = 0;  // a goalkeeper: forward, midfielder, defender on offer
    SelectRecord(1, 309000, 2);
    net->player_seq = static_cast<int32_t>(SerialOf(2));
    CGameData::sharedGameData()->card_open_target = 2;
    EnterPack(101, JQSCENE_MANAGEMENT);
    EXPECT_EQ(pack->ItemCountLabel()->string(), "x2");
    EXPECT_EQ(pack->GetLHSprite("Posi0Text")->frame(), 7);
    EXPECT_EQ(pack->GetLHSprite("Posi1Text")->frame(), 4);
    ASSERT_TRUE(Tap("Posi1"));
    EXPECT_EQ(pack->m_nSelectedPosition, 1);
    EXPECT_EQ(pack->GetLHSprite("Posi1Text")->frame(), 5);
    Screenshot("position_scene");
    server->expect(1798).body(Bytes().s32(SerialOf(2)).s8(2)).reply(1799, 0, Flag(0));
    ASSERT_TRUE(Tap("StartButton"));
    d->seconds(2.3);
    EXPECT_EQ(Card(2).player_position, 0);
    d->seconds(0.2);
    EXPECT_EQ(Card(2).player_position, 2);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->inventory[1][0].item_count, 1);
    d->seconds(1);
    // The buttons are rebuilt for a midfielder with the same slot selected.
    EXPECT_EQ(pack->GetLHSprite("Posi0Text")->frame(), 6);
    EXPECT_EQ(pack->GetLHSprite("Posi1Text")->frame(), 3);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
}

}  // namespace
