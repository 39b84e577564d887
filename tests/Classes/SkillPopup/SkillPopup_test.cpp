// The skill popup and the skill item list hosted on a layer (as the items page hosts them), against the scripted
// game server: the pay buttons and prices, the request bytes, success and failure by code and the announcement
// after the effect.

#include <string>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupChangeSkillUI.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupSkillUI.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "RestClock.h"
#include "SkillPopupStage.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TextLabel.h"

namespace {

using gameserver::Bytes;

using SkillPopupTest = SkillPopupStage;

TEST_F(SkillPopupTest, ListsTheCardsTheItemFits) {
    OpenList(false, true);
    EXPECT_EQ(list->m_vecCardList, (std::vector<int>{6, 7, 9}));
    EXPECT_EQ(list->InfoLabel()->string(), "Choose a card to change its second skill.");
    OpenList(false, false);
    EXPECT_EQ(list->m_vecCardList, (std::vector<int>{8}));
    Screenshot("skill_list");
}

// The tabs: squad order, strengthen level, power, and the players' Korean names, which the item list shows in rows
// from the top. The sample catalogue names 6007 "가람", 6009 "다니엘" and 6006 "최경수": an order that is neither
// the squad's (6, 7, 9), nor by id either way, nor by display name ("TomXLee" 9, "Wes Knox" 6, "Xander Young" 7)
// either way.
TEST_F(SkillPopupTest, TheNameTabOrdersByTheKoreanNames) {
    OpenList(false, true);
    ASSERT_EQ(list->m_vecCardList, (std::vector<int>{6, 7, 9}));
    ASSERT_EQ(Card(6).player_id, 6006);
    ASSERT_EQ(Card(7).player_id, 6007);
    ASSERT_EQ(Card(9).player_id, 6009);
    ASSERT_TRUE(d->tap(list->GetLHSprite("Sort3")));
    EXPECT_EQ(list->m_vecCardList, (std::vector<int>{7, 9, 6}));
    EXPECT_EQ(list->GetLHSprite("Sort3")->frame(), 1);
    EXPECT_EQ(list->GetLHSprite("Sort0")->frame(), 0);
    EXPECT_EQ(list->Grid().Entries(), (std::vector<int>{7, 9, 6})) << "the rows shown";
    d->frames(10);
    Screenshot("skill_list_by_name");
    // Back to the squad order.
    ASSERT_TRUE(d->tap(list->GetLHSprite("Sort0")));
    EXPECT_EQ(list->m_vecCardList, (std::vector<int>{6, 7, 9}));
}

TEST_F(SkillPopupTest, SilverChangeOffersGpAndSendsTheChange) {
    OpenList(false, true);
    ASSERT_TRUE(TapCard(1));  // card 7, Silver: 4000 GP at change count 0
    ASSERT_NE(Popup(), nullptr);
    ASSERT_EQ(Popup()->parent(), host);
    EXPECT_TRUE(Popup()->GetLHSprite("Skill0")->isVisible());
    EXPECT_FALSE(Popup()->GetLHSprite("Skill1")->isVisible());
    EXPECT_TRUE(Popup()->GetLHSprite("SkillIcon1")->isVisible());
    EXPECT_EQ(Popup()->PriceLabel(0)->string(), "4000");
    EXPECT_FALSE(Popup()->IsAbleButton(0));  // 3000 GP held
    EXPECT_EQ(Popup()->NameLabel()->string(), "Rocket Shot");
    d->seconds(0.3);  // popped in
    shots::RunToRest(*d);
    Screenshot("skill_popup_change");
    // Refused before sending: not enough GP.
    ASSERT_TRUE(d->tap("Skill0"));
    d->seconds(0.2);
    EXPECT_EQ(Notice(), "Not enough GP.");
    EXPECT_EQ(Popup()->parent(), nullptr);
    EXPECT_TRUE(SentIds().empty());
    ASSERT_TRUE(d->tap(stage::TouchTarget::named("OK", CPopupNoticeUI::m_Inst)));
    // With the GP: 1842 (second skill, GP), then the effect and the announcement of the new skill.
    CClubInfoManager::sharedClubInfoManager()->game_point = 4000;
    ASSERT_TRUE(TapCard(1));
    EXPECT_TRUE(Popup()->IsAbleButton(0));
    server->expect(1842).body(Bytes().s32(SerialOf(7)).s8(1).s8(0)).reply(1843, 0, Changed(1101, 1103, 0, 2, 20, 1));
    ASSERT_TRUE(d->tap("Skill0"));
    d->seconds(0.2);
    EXPECT_EQ(Card(7).player_second_skill, 1103);
    EXPECT_EQ(Popup()->m_nEffectKind, CPopupSkillUI::EFFECT_CHANGE);
    EXPECT_EQ(Popup()->m_nNewSkill, 1103);
    shots::RunToRest(*d);
    Screenshot("skill_popup_effect");
    d->seconds(2);
    EXPECT_EQ(Popup()->m_nEffectKind, CPopupSkillUI::EFFECT_NONE);
    EXPECT_EQ(Popup()->parent(), nullptr);
    EXPECT_EQ(CPopupGetItemUI::m_Inst->parent(), host);
}

TEST_F(SkillPopupTest, GoldChangeShowsItemsAndDiamondsWithTheirThresholds) {
    OpenList(false, true);
    ASSERT_TRUE(TapCard(2));  // card 9, Gold: 1 item or 10 diamonds
    EXPECT_FALSE(Popup()->GetLHSprite("Skill0")->isVisible());
    EXPECT_TRUE(Popup()->GetLHSprite("Skill1")->isVisible());
    EXPECT_TRUE(Popup()->GetLHSprite("Skill2")->isVisible());
    EXPECT_TRUE(Popup()->GetLHSprite("SkillIcon2")->isVisible());
    EXPECT_EQ(Popup()->PriceLabel(1)->string(), "Second skill item\n[      1 ]");
    EXPECT_TRUE(Popup()->IsAbleButton(1));
    EXPECT_EQ(Popup()->PriceLabel(2)->string(), "10");
    EXPECT_TRUE(Popup()->IsAbleButton(2));
    // Error codes of the change: each closes the popup and names the shortage.
    const std::pair<int, std::string> cases[] = {{-20, "Not enough GP."},
                                                 {-21, "Not enough diamonds."},
                                                 {-4, "You have no such item."},
                                                 {-9, "The request failed. Please try again."}};
    for (const auto& [code, text] : cases) {
        if (!Popup()->parent()) {
            ASSERT_TRUE(TapCard(2));
        }
        server->expect(1842).body(Bytes().s32(SerialOf(9)).s8(1).s8(2)).reply(1843, static_cast<int8_t>(code));
        ASSERT_TRUE(d->tap("Skill2"));
        d->seconds(0.2);
        EXPECT_EQ(Notice(), text) << code;
        EXPECT_EQ(Popup()->parent(), nullptr);
        ASSERT_TRUE(d->tap(stage::TouchTarget::named("OK", CPopupNoticeUI::m_Inst)));
    }
}

TEST_F(SkillPopupTest, RestoreSendsItsBytesAndTheCardLeavesTheList) {
    OpenList(false, false);
    ASSERT_TRUE(TapCard(0));  // card 8
    EXPECT_EQ(Popup()->PriceLabel(0)->string(), "Second skill item\n[      1 ]");
    EXPECT_FALSE(Popup()->IsChangeMode());
    d->seconds(0.3);
    shots::RunToRest(*d);
    Screenshot("skill_popup_restore");
    server->expect(1840).body(Bytes().s32(SerialOf(8)).s8(1)).reply(1841, 0, Bytes().s32(1101).s32(1103));
    ASSERT_TRUE(d->tap("Skill0"));
    d->seconds(0.2);
    EXPECT_EQ(Card(8).player_second_skill, 1103);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->inventory[2][1].item_count, 0);
    EXPECT_TRUE(list->m_vecCardList.empty());
    EXPECT_EQ(Popup()->m_nEffectKind, CPopupSkillUI::EFFECT_REPAIR);
    d->seconds(2);
    EXPECT_EQ(Popup()->parent(), nullptr);
}

TEST_F(SkillPopupTest, ItemPaymentSetsTheItemCount) {
    OpenList(false, true);
    ASSERT_TRUE(TapCard(2));  // card 9, Gold, paid with one change item
    server->expect(1842).body(Bytes().s32(SerialOf(9)).s8(1).s8(1)).reply(1843, 0, Changed(1101, 1103, 3000, 1, 20, 1));
    ASSERT_TRUE(d->tap("Skill1"));
    d->seconds(0.2);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->inventory[2][0].item_count, 1);
    EXPECT_EQ(Card(9).player_second_skill, 1103);
}

TEST_F(SkillPopupTest, ARestoreErrorNamesTheFailure) {
    OpenList(false, false);
    ASSERT_TRUE(TapCard(0));  // card 8
    server->expect(1840).body(Bytes().s32(SerialOf(8)).s8(1)).reply(1841, -7);
    ASSERT_TRUE(d->tap("Skill0"));
    d->seconds(0.2);
    EXPECT_EQ(Notice(), "The request failed. Please try again.");
    EXPECT_EQ(Card(8).player_second_skill, -1);
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->inventory[2][1].item_count, 1);
}

TEST_F(SkillPopupTest, NoPriceRowShowsNothingAndAnUnknownSkillShowsItsFrame) {
    Card(7).second_skill_try_count = 9;  // no "SkillData" row for count 10
    CGameData::sharedGameData()->touch_lock = 0;
    CPopupSkillUI* popup = CPopupSkillUI::GetInstance();
    EXPECT_FALSE(popup->ShowChangeskillPopup(host, &Card(7), false, nullptr, true, 100));
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    Card(7).second_skill_try_count = 0;
    Card(7).player_second_skill = -2;
    EXPECT_TRUE(popup->ShowChangeskillPopup(host, &Card(7), false, nullptr, true, 100));
    EXPECT_EQ(popup->GetLHSprite("pi_skillicon_01")->frame(), CPopupSkillUI::kUnknownIconFrame);
    EXPECT_EQ(popup->NameLabel()->string(), "Second skill item");
    popup->DisablePopUp(false);
}

TEST_F(SkillPopupTest, AChangeThatDidNotTakeShowsItsNotice) {
    CClubInfoManager::sharedClubInfoManager()->game_point = 9000;
    OpenList(false, true);
    ASSERT_TRUE(TapCard(1));
    server->expect(1842).body(Bytes().s32(SerialOf(7)).s8(1).s8(0)).reply(1843, 0, Changed(1101, 1102, 5000, 2, 20, 0));
    ASSERT_TRUE(d->tap("Skill0"));
    d->seconds(2.2);
    EXPECT_EQ(Notice(), "The skill stayed the same.");
    EXPECT_EQ(CClubInfoManager::sharedClubInfoManager()->game_point, 5000);
}

}  // namespace
