// The latent card change end to end against the scripted game server: the check on entry, the own-card list
// (checked cards first and choosable, the others dimmed, the squad roles), the latent card by grade, the build,
// the change request's bytes, the mission list, the new card in the old card's slot, the failures by code, and
// the mended leaving while a change runs.

#include <algorithm>
#include <string>

#include "BesideTheWindow.h"
#include "CChangeCard.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuildResultUI.h"
#include "CPopupChangeCardUI.h"
#include "CPopupNoticeUI.h"
#include "CYvNet.h"
#include "CardStage.h"
#include "JQSceneState.h"
#include "PaintedAt.h"
#include "RestClock.h"
#include "stage/Engine.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "ScreenReads.h"

namespace {

using gameserver::Bytes;

class ChangeCardTest : public CardStage {
public:
    void SetUp() override {
        CardStage::SetUp();
        net->check_flg = 1;
        net->latent_check_list.clear();
        CGameData::sharedGameData()->prev_scene = JQSCENE_HOME;
    }
    std::string Check(std::vector<int> indexes) {
        Bytes b;
        b.s32(static_cast<int64_t>(indexes.size()));
        for (int i : indexes) b.s32(SerialOf(i));
        return b;
    }
    // Reply 2315: the event flag, the new card's record, the mission flag.
    std::string Changed(int serial, int cardId, int grade, int mission) {
        return Bytes()
            .u8(1)
            .s32(serial)
            .s32(cardId)
            .s32(5903)
            .u8(1)
            .u8(0)
            .u8(0)
            .u8(0)
            .u8(3)
            .s32(2)
            .s32(0)
            .s32(4)
            .u8(grade)
            .u8(5)
            .u8(mission);
    }
    CChangeCard* EnterChange(std::vector<int> checked) {
        server->expect(2312).body("").reply(2313, 0, Check(checked));
        Enter(JQSCENE_CHANGECARD);
        d->frames(5);
        stage::Scene* running = stage::Engine::shared().runningScene();
        change = running ? dynamic_cast<CChangeCard*>(running->childByTag(CChangeCard::kLayerTag)) : nullptr;
        return change;
    }
    CPopupChangeCardUI* List() { return change->ListPopup(); }
    // The middle of a card view's body on the screen.
    stage::Point BodyMiddle(int slot) {
        const stage::LevelSprite* body = change->CardView(slot)->GetLHSprite("CardBody");
        return body->convertToWorldSpace(stage::Point(body->contentSize().width / 2, body->contentSize().height / 2));
    }
    bool TapListCard(int p) {
        CPlayerCard* view = List()->Grid().ViewAt(p);
        return view && d->tap(view->GetLHSprite("CardBody"));
    }
    bool Overlay() { return LoadingOverlayShown(); }
    // Chooses list position p and starts the change.
    void ChooseAndStart(int p) {
        ASSERT_TRUE(Tap("LeftSelect"));
        ASSERT_TRUE(TapListCard(p));
        ASSERT_TRUE(change->m_bSlotFilled[0] && change->m_bSlotFilled[1]);
        ASSERT_TRUE(Tap("UpStartButton"));
    }
    CChangeCard* change = nullptr;
};

// The way out stands where a player sees it: the picture drawn last at the middle of Back is the button or its
// caption, not the top bar, and a tap there goes back to the screen the user came from.
TEST_F(ChangeCardTest, TheBackButtonShowsAtItsPlaceAndATapThereLeaves) {
    ASSERT_NE(EnterChange({14, 3}), nullptr);
    shots::RunToRest(*d);
    stage::Node* back = d->find("Back");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(screenpaint::Within(back, change));
    const stage::Point middle = back->worldBoundingBox().center();
    stage::Node* top = screenpaint::PaintedAt(d->runningScene(), middle);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top == back || top->name() == "BackText") << "drawn over it: " << top->name();
    ASSERT_TRUE(d->tap(stage::TouchTarget(stage::GlPt{middle.x, middle.y})));
    d->seconds(0.5);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
}

// The own-card list covers the change screen below the top bar; what shows beside its window (the top bar's
// buttons) takes no touch while it is open: the list sets the touch lock, which the top bar obeys. A tap or a drag
// there leaves the list open with nothing chosen, sends nothing, opens no notice and switches no scene; the list's
// own Close still answers.
TEST_F(ChangeCardTest, TouchesBesideTheOpenCardListReachNothingUnderIt) {
    ASSERT_NE(EnterChange({14, 3}), nullptr);
    ASSERT_TRUE(Tap("LeftSelect"));
    ASSERT_TRUE(List()->IsShown());
    shots::RunToRest(*d);
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    const std::vector<beside::Place> places = beside::PlacesBeside(
        *d, {"BallPlus", "Emblem", "common_up_shadow", "LeftSelect", "RightSelect", "UpStartButton", "Back"},
        beside::WindowOf(List()));
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front().name, "BallPlus") << "the top bar's ball button shows beside the window";
    const std::size_t sent = SentIds().size();
    beside::TouchEach(*d, places, [&](const beside::Place&) {
        EXPECT_TRUE(List()->IsShown());
        EXPECT_FALSE(change->m_bSlotFilled[0]);
        EXPECT_EQ(SentIds().size(), sent);
        EXPECT_FALSE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent());
        EXPECT_EQ(ToastText(), "");
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_CHANGECARD);
    });
    ASSERT_TRUE(d->tap(stage::TouchTarget::named("Close", List())));
    d->frames(2);
    EXPECT_FALSE(List()->IsShown()) << "the list's Close answers";
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
}

TEST_F(ChangeCardTest, ChecksOnEntryAndListsTheCheckedCardsFirst) {
    ASSERT_NE(EnterChange({14, 3}), nullptr);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{2312}));
    EXPECT_FALSE(Overlay());
    ASSERT_TRUE(Tap("LeftSelect"));
    ASSERT_TRUE(List()->IsShown());
    const std::vector<int>& list = List()->m_vecCardList;
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 5), (std::vector<int>{14, 3, 0, 1, 2}));
    for (int p = 0; p < 30; ++p) EXPECT_EQ(List()->Grid().IsCovered(p), p >= 2) << p;
    // Squad roles: starters 0..10, bench 11..17, reserves from 18.
    const std::pair<int, int> roles[] = {{10, 0}, {11, 1}, {17, 1}, {18, 2}};
    for (const auto& [squad, frame] : roles) {
        const int p = static_cast<int>(std::find(list.begin(), list.end(), squad) - list.begin());
        auto* marker = dynamic_cast<stage::LevelSprite*>(
            List()->Grid().ViewAt(p)->GetMainLayer()->childByTag(CCardGrid::kRoleTag));
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->frame(), frame) << squad;
    }
    EXPECT_EQ(List()->Grid().Rows(), 8);
    Screenshot("change_list");
    // Opening the list again refills the views it built.
    const int views = List()->Grid().ViewsBuilt();
    ASSERT_TRUE(TapListCard(0));
    ASSERT_TRUE(Tap("LeftSelect"));
    EXPECT_EQ(List()->Grid().ViewsBuilt(), views);
    // A dimmed card is refused and the list stays open.
    ASSERT_TRUE(TapListCard(4));
    EXPECT_EQ(ToastText(), "This card cannot be changed.");
    EXPECT_TRUE(List()->IsShown());
}

TEST_F(ChangeCardTest, LatentCardByGrade) {
    const std::pair<int, int> cases[] = {{0, 20103143}, {1, 20103142}, {2, 20103141}, {3, 20103141}};
    for (const auto& [grade, cardId] : cases) EXPECT_EQ(CPopupChangeCardUI::LatentCardId(grade), cardId) << grade;
}

TEST_F(ChangeCardTest, AnEmptyCheckRefusesTheSlotAndFiveCardsMakeTwoRows) {
    FillSquad(5);
    EnterChange({});
    d->touchBegan(stage::TouchTarget::named("LeftSelect", nullptr));
    d->touchEnded(0);
    EXPECT_EQ(ToastText(), "No card can be changed now.");
    EXPECT_FALSE(List()->IsShown());
    net->latent_check_list = {{static_cast<int32_t>(SerialOf(4)), 0}};
    ASSERT_TRUE(Tap("LeftSelect"));
    EXPECT_EQ(List()->Grid().Rows(), 2);
    EXPECT_NE(List()->Grid().ViewAt(4), nullptr);
    EXPECT_EQ(List()->Grid().ViewAt(5), nullptr);
}

TEST_F(ChangeCardTest, ChangeThroughTheMissionListPutsTheNewCardIntoTheSlot) {
    tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    team.take_penalty_player_seq = SerialOf(14);
    team.take_corner_player_seq = SerialOf(2);
    team.captain_player_seq = SerialOf(14);
    EnterChange({14, 3});
    ASSERT_TRUE(Tap("LeftSelect"));
    ASSERT_TRUE(TapListCard(0));  // squad card 14, grade 0
    EXPECT_EQ(List()->m_nLeftIndex, 14);
    EXPECT_FALSE(change->GetLHSprite("UpStartButton")->isTouchDisabled());
    // The 1.2-scaled cards stand in the middle of their slots before they start swaying.
    const char* slots[2] = {"LeftSelect", "RightSelect"};
    for (int slot = 0; slot < 2; ++slot) {
        const stage::Point mid = BodyMiddle(slot);
        const stage::Rect box = change->GetLHSprite(slots[slot])->worldBoundingBox();
        EXPECT_NEAR(mid.x, box.midX(), 4) << slots[slot];
        EXPECT_NEAR(mid.y, box.midY(), 4) << slots[slot];
    }
    const float restY = BodyMiddle(0).y;
    d->seconds(0.5);
    shots::RunToRest(*d);
    Screenshot("change_ready");
    server->expect(2314).body(Bytes().s32(SerialOf(14)).s32(20103143)).reply(2315, 0, Changed(90001, 20103143, 0, 1));
    server->expect(534).reply(535, 0, Bytes().s32(0));
    server->expect(2312).body("").reply(2313, 0, Check({3}));
    ASSERT_TRUE(Tap("UpStartButton"));
    EXPECT_TRUE(change->IsChanging());
    // While the build runs, each card rides on its node of the build animation.
    for (int frame = 0; frame < 300 && !change->m_bFollowBuild; ++frame) d->frames(1);
    ASSERT_TRUE(change->m_bFollowBuild);
    d->seconds(0.4);
    ASSERT_TRUE(change->m_bFollowBuild);
    stage::Node* build = change->BuildNode();
    for (int slot = 0; slot < 2; ++slot) {
        const stage::Node* follow = build->childByTag(slot);
        EXPECT_NEAR(BodyMiddle(slot).x, build->convertToWorldSpace(follow->position()).x, 3) << slot;
    }
    d->seconds(4.5);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{2312, 2314, 534, 2312}));
    const tagPlayerInfo& card = Card(14);
    EXPECT_EQ(card.player_seq, 90001u);
    EXPECT_EQ(card.player_cardId, 20103143);
    EXPECT_EQ(card.player_id, 5903);
    EXPECT_EQ(card.player_condition, 3);
    EXPECT_EQ(card.player_potenial, 2);
    EXPECT_EQ(card.player_re_level, 4);
    EXPECT_EQ(card.limit_sale_player_cnt, 5);
    EXPECT_EQ(card.player_first_skill, -1);
    EXPECT_EQ(card.player_second_skill, -1);
    EXPECT_STREQ(card.Tran_CN, "Bruno Schwarz");
    EXPECT_EQ(team.take_penalty_player_seq, 90001u);
    EXPECT_EQ(team.take_corner_player_seq, SerialOf(2));
    EXPECT_EQ(team.captain_player_seq, SerialOf(14));
    EXPECT_TRUE(change->ResultPopup()->IsVisible());
    EXPECT_EQ(change->m_nBuildPhase, CChangeCard::PHASE_SUCCESS);
    EXPECT_FALSE(change->IsChanging());
    // The new card stands where the build animation brought the two cards together, in the screen's middle.
    const float metX = build->convertToWorldSpace(build->childByTag(0)->position()).x;
    EXPECT_NEAR(metX, 284.5f, 1);
    EXPECT_NEAR(BodyMiddle(0).x, metX, 6);
    EXPECT_NEAR(BodyMiddle(0).y, restY, 6);
    Screenshot("change_result");
    ASSERT_TRUE(d->tap(change->ResultPopup()->GetLHSprite("OKButton")));
    EXPECT_FALSE(change->ResultPopup()->IsVisible());
    EXPECT_EQ(change->m_nBuildPhase, CChangeCard::PHASE_IDLE);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
}

TEST_F(ChangeCardTest, FailuresByCode) {
    const std::pair<int, std::string> cases[] = {{-49, "The change event has ended."},
                                                 {-50, "This card cannot be changed."}};
    for (const auto& [code, text] : cases) {
        FillSquad(30);
        EnterChange({14});
        server->expect(2314).reply(2315, static_cast<int8_t>(code));
        ChooseAndStart(0);
        d->seconds(4);
        EXPECT_EQ(ToastText(), text) << code;
        EXPECT_EQ(Card(14).player_seq, SerialOf(14));
        EXPECT_FALSE(change->m_bSlotFilled[0]);
        EXPECT_FALSE(change->IsChanging());
        d->seconds(2.5);
    }
}

TEST_F(ChangeCardTest, LeavingWaitsUntilTheResultStepHasRun) {
    EnterChange({14});
    server->expect(2314).reply(2315, 0, Changed(90002, 20103143, 0, 1));
    server->expect(534).reply(535, -3);  // the mission list fails after the confirmed change
    server->expect(2312).reply(2313, 0, Check({}));
    ChooseAndStart(0);
    d->seconds(1);
    d->back();
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_CHANGECARD);
    ASSERT_TRUE(Tap("Back"));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_CHANGECARD);
    d->seconds(3.5);
    EXPECT_EQ(Card(14).player_seq, 90002u);  // the new card arrived although the mission list failed
    EXPECT_FALSE(change->IsChanging());
    ASSERT_TRUE(d->tap(change->ResultPopup()->GetLHSprite("OKButton")));
    d->back();
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
}

}  // namespace
