// The strengthen screen's tutorial steps on the real screen against the scripted game server: every step as one
// table walked in the tutorial's order (the picker's mode, the chosen target and material, the build animation,
// the potential category, the requests with their bytes, the busy flags), the picker's answer to where the
// tutorial's card is listed, and the tutorial's strengthen level run through the overlay the screen attaches on
// entry, pressing its highlighted control and touching its dimmed screen.

#include <functional>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuildResultUI.h"
#include "CPopupSelectCardUI.h"
#include "CStengthen.h"
#include "CTutorialManagerUI.h"
#include "CardStage.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "RestClock.h"
#include "stage/Engine.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "ScreenReads.h"

namespace {

using gameserver::Bytes;

constexpr int kTutorialCardId = 20003139;

// Reply 1041: success, points, level, skills, potential, GP, diamonds, mission and daily flags, captain skill.
std::string StrengthReply() {
    return Bytes().s8(1).s32(0).u16(1).s32(1101).s32(1102).u8(3).s32(900000).s32(40).s8(0).s8(0).s32(240);
}

// Reply 1061: status, potential, GP, diamonds, daily flag.
std::string PotentialReply() {
    return Bytes().s8(1).u8(4).s32(880000).s32(45).s8(0);
}

class StrengthenTutorialTest : public CardStage {
public:
    // The tutorial's club: two tutorial cards among the reserves (19 for the strength build, 21 left for the
    // potential training, usable as any real player's material), and a card of PlayerID 31380 so that every card
    // is a potential target.
    void SetUp() override {
        CardStage::SetUp();
        for (int i : {19, 21}) {
            Card(i).player_cardId = kTutorialCardId;
            Card(i).CardCategory = 1;
        }
        Card(25).player_id = 31380;
        CountRealPlayers();
    }
    // Enters with the tutorial finished (no overlay), then lets the picker see an unfinished one.
    void EnterWithoutOverlay() {
        CGameData::sharedGameData()->tutorial_finished = 1;
        EnterStrengthen();
        CGameData::sharedGameData()->tutorial_finished = 0;
    }
    // The step as the overlay calls it, through the screen's tutorial role.
    void Hook(int n) {
        CTutorialStrengthenRole* role = screen;
        switch (n) {
            case 0:
                role->TutorialFunc0();
                break;
            case 1:
                role->TutorialFunc1();
                break;
            case 2:
                role->TutorialFunc2();
                break;
            case 3:
                role->TutorialFunc3();
                break;
            case 4:
                role->TutorialFunc4();
                break;
            case 5:
                role->TutorialFunc5();
                break;
            case 6:
                role->TutorialFunc6();
                break;
            case 7:
                role->TutorialFunc7();
                break;
            case 8:
                role->TutorialFunc8();
                break;
            case 9:
                role->TutorialFunc9();
                break;
            case 10:
                role->TutorialFunc10();
                break;
            case 11:
                role->TutorialFunc11();
                break;
            case 12:
                role->TutorialFunc12();
                break;
            case 13:
                role->TutorialFunc13();
                break;
            default:
                FAIL() << "no step " << n;
        }
    }
    bool Marked(int p) {
        CPlayerCard* view = Picker()->ViewAt(p);
        stage::LevelSprite* line = view ? view->GetLHSprite("tr_selectline") : nullptr;
        return line && line->positionX() == CPlayerCard::kSelectedX;
    }
    bool Shown(int view) {
        if (view < 0 || view >= CStengthen::VIEW_COUNT) return false;
        CPlayerCard* v = screen->CardView(view);
        return screen->m_bCardShown[view] && v && v->GetMainLayer()->isVisible();
    }
    bool InfoShown(const char* name) {
        stage::LevelSprite* s = screen->GetLHSprite(name);
        return s->isVisible() && !s->isTouchDisabled();
    }
    bool Connecting() { return LoadingOverlayShown(); }
    static std::string StrengthBody() {
        Bytes b;
        b.s32(SerialOf(10)).s32(SerialOf(19));
        for (int i = 0; i < 5; ++i) b.s32(-1);
        return b.s8(0);
    }
    // After the strength build erased card 19, the second tutorial card (serial of 21) sits at index 20.
    static std::string PotentialBody() { return Bytes().s32(SerialOf(10)).s32(SerialOf(21)).s8(0); }
};

// What the screen and its picker show after a step (and the seconds the test clock runs first).
struct StepOutcome {
    int hook;
    double seconds;
    bool pickerShown;
    bool targetMode;  // read when the picker shows
    int category;
    int target;                     // picker's target index
    std::vector<int> materialList;  // strength materials
    int material;                   // picker's single material index (-2: not checked)
    bool busy;
    int touchLock;
    std::vector<int> shownViews;
    int aniState;
    std::function<void(StrengthenTutorialTest&)> more;
};

TEST_F(StrengthenTutorialTest, EachStepDoesWhatTheTapWould) {
    EnterWithoutOverlay();
    server->expect(1040).body(StrengthBody()).reply(1041, 0, StrengthReply());
    server->expect(1060).body(PotentialBody()).reply(1061, 0, PotentialReply());
    using T = StrengthenTutorialTest;
    const int kStrTarget = CStengthen::VIEW_STR_TARGET;
    const int kMat1 = CStengthen::VIEW_STR_MATERIAL;
    const int kPotTarget = CStengthen::VIEW_POT_TARGET;
    const int kPotMaterial = CStengthen::VIEW_POT_MATERIAL;
    const StepOutcome steps[] = {
        // Strength: the picker for the target, every card in squad order.
        {0,
         0,
         true,
         true,
         0,
         -1,
         {},
         -2,
         true,
         1,
         {},
         0,
         [](T& t) { EXPECT_EQ(t.Picker()->m_vecCardList.size(), 30u); }},
        // Card 10 becomes the target, its info button on.
        {1,
         0,
         false,
         false,
         0,
         10,
         {},
         -2,
         true,
         0,
         {kStrTarget},
         0,
         [](T& t) {
             EXPECT_TRUE(t.InfoShown("LeftInfo"));
             EXPECT_TRUE(t.screen->GetLHSprite("TRPointGuage")->isVisible());
         }},
        // The picker for the material: reserves without the target; the tutorial's card is preset.
        {2,
         0,
         true,
         false,
         0,
         10,
         {},
         19,
         true,
         1,
         {kStrTarget},
         0,
         [](T& t) {
             EXPECT_EQ(t.Picker()->m_vecCardList.front(), 18);
             EXPECT_EQ(t.Picker()->m_vecCardList.size(), 12u);
             EXPECT_EQ(t.screen->GetTutoLatencyCardIDX(), 1);
             EXPECT_TRUE(t.Picker()->MaterialLabel()->isVisible());
         }},
        // The picker marks it and counts it.
        {3,
         0,
         true,
         false,
         0,
         10,
         {19},
         19,
         true,
         1,
         {kStrTarget},
         0,
         [](T& t) {
             EXPECT_TRUE(t.Marked(1));
             EXPECT_FALSE(t.Marked(0));
             EXPECT_EQ(t.Picker()->MaterialLabel()->string(), "(1/6)");
         }},
        // The material shows in slot 1; the picker closes and input is free.
        {4,
         0.5,
         false,
         false,
         0,
         10,
         {19},
         19,
         false,
         0,
         {kStrTarget, kMat1},
         0,
         [](T& t) {
             EXPECT_GT(t.screen->m_nCost, 0);
             EXPECT_TRUE(t.screen->GetLHSprite("TR_PLAYER_RATE")->isVisible());
         }},
        // The strength build: request 1040, the one-material build runs, then the result popup.
        {5,
         0.1,
         false,
         false,
         0,
         10,
         {19},
         19,
         true,
         1,
         {kStrTarget, kMat1},
         CStengthen::ANI_STRENGTH_SUCCESS,
         [](T& t) {
             EXPECT_TRUE(t.screen->BuildNode(1)->isVisible());
             EXPECT_EQ(t.SentIds(), (std::vector<uint16_t>{1040}));
             t.d->seconds(6.0);
             EXPECT_EQ(t.screen->m_nAniState, CStengthen::ANI_SUCCESS_SHOWN);
             EXPECT_TRUE(t.screen->ResultPopup()->IsVisible());
             EXPECT_EQ(t.Card(10).player_re_level, 1);
             EXPECT_EQ(t.Card(19).player_seq, t.SerialOf(20));  // the material left the squad
         }},
        // The result is cleared away; the target stays in its slot, the slots and indexes are empty.
        {6,
         0,
         false,
         false,
         0,
         -1,
         {},
         -1,
         false,
         1,
         {kStrTarget},
         0,
         [](T& t) {
             EXPECT_FALSE(t.screen->ResultPopup()->IsVisible());
             EXPECT_FALSE(t.screen->ResultNode(0)->isVisible());
             EXPECT_FALSE(t.screen->ResultNode(1)->isVisible());
             EXPECT_FALSE(t.screen->GaugeEffect()->isVisible());
         }},
        // The potential category with empty slots.
        {7,
         0,
         false,
         false,
         1,
         -1,
         {},
         -1,
         false,
         1,
         {},
         0,
         [](T& t) {
             EXPECT_EQ(t.screen->m_nCategory, CStengthen::CATEGORY_POTENTIAL);
             EXPECT_FLOAT_EQ(t.screen->GetLoader()->batch("TR_PowerEnchant")->positionX(), 0);
             EXPECT_FLOAT_EQ(t.screen->GetLoader()->batch("TR_Enchant")->positionX(), -1000);
             EXPECT_EQ(t.screen->GetLHSprite("ts_potenst_txt")->frame(), 1);
         }},
        // The picker for the potential target: every card (PlayerID 31380 is in the squad).
        {8,
         0,
         true,
         true,
         1,
         -1,
         {},
         20,
         true,
         1,
         {},
         0,
         [](T& t) { EXPECT_EQ(t.Picker()->m_vecCardList.size(), 29u); }},
        {9,
         0,
         false,
         false,
         1,
         10,
         {},
         20,
         true,
         0,
         {kPotTarget},
         0,
         [](T& t) { EXPECT_TRUE(t.InfoShown("LeftInfo")); }},
        // The picker for the material: the usable tutorial card first.
        {10,
         0,
         true,
         false,
         1,
         10,
         {},
         20,
         true,
         1,
         {kPotTarget},
         0,
         [](T& t) {
             EXPECT_EQ(t.Picker()->m_vecCardList.front(), 20);
             EXPECT_FALSE(t.Picker()->IsDimmed(0));
             EXPECT_TRUE(t.Picker()->IsDimmed(1));
         }},
        {11,
         0.5,
         false,
         false,
         1,
         10,
         {},
         20,
         true,
         0,
         {kPotTarget, kPotMaterial},
         0,
         [](T& t) {
             EXPECT_TRUE(t.InfoShown("RightInfo"));
             EXPECT_FALSE(t.screen->GetLHSprite("UpStartButton")->isTouchDisabled());
         }},
        // The potential training: request 1060 at once, the cards meet and the build runs, then the result.
        {12,
         0.1,
         false,
         false,
         1,
         10,
         {},
         20,
         true,
         1,
         {kPotTarget, kPotMaterial},
         0,
         [](T& t) {
             EXPECT_EQ(t.SentIds(), (std::vector<uint16_t>{1040, 1060}));
             EXPECT_EQ(t.screen->m_nResult, 1);
             t.d->seconds(1.6);
             EXPECT_EQ(t.screen->m_nAniState, CStengthen::ANI_POTENTIAL_BUILD);
             EXPECT_TRUE(t.screen->BuildNode(0)->isVisible());
             t.d->seconds(4.4);
             EXPECT_EQ(t.screen->m_nAniState, CStengthen::ANI_SUCCESS_SHOWN);
             EXPECT_TRUE(t.screen->ResultPopup()->IsVisible());
             EXPECT_EQ(t.Card(10).player_potenial, 4);
             EXPECT_FALSE(t.Connecting());
         }},
        // The result is cleared away and input released; the target stays, the slots are not reset.
        {13,
         0,
         false,
         false,
         1,
         10,
         {},
         -1,
         false,
         0,
         {kPotTarget},
         0,
         [](T& t) {
             EXPECT_FALSE(t.screen->ResultPopup()->IsVisible());
             EXPECT_EQ(t.screen->GetLHSprite("UpStartButton")->frame(), 0);
             EXPECT_TRUE(t.screen->GetLHSprite("UpStartButton")->isTouchDisabled());
         }},
    };
    for (const StepOutcome& s : steps) {
        SCOPED_TRACE("TutorialFunc" + std::to_string(s.hook));
        Hook(s.hook);
        d->seconds(s.seconds);
        CPopupSelectCardUI* picker = Picker();
        EXPECT_EQ(picker->IsShown(), s.pickerShown);
        if (s.pickerShown) {
            EXPECT_EQ(picker->m_bTargetMode, s.targetMode);
            EXPECT_EQ(picker->m_nCategory, s.category);
        }
        EXPECT_EQ(screen->m_nCategory, s.category);
        EXPECT_EQ(picker->m_nTargetIndex, s.target);
        EXPECT_EQ(picker->m_vecMaterialList, s.materialList);
        if (s.material != -2) {
            EXPECT_EQ(picker->m_nMaterialIndex, s.material);
        }
        EXPECT_EQ(screen->IsBusy(), s.busy);
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, s.touchLock);
        std::vector<int> shown;
        for (int v = 0; v < CStengthen::VIEW_COUNT; ++v)
            if (Shown(v)) shown.push_back(v);
        EXPECT_EQ(shown, s.shownViews);
        EXPECT_EQ(screen->m_nAniState, s.aniState);
        if (s.more) s.more(*this);
    }
    Exchange();
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1040, 1060}));
}

TEST_F(StrengthenTutorialTest, ThePickerAnswersWhereTheTutorialCardIsListed) {
    const struct {
        const char* what;
        int tutorialCard;  // squad index holding the tutorial's card id, -1 none
        int position;
        int marked;  // the view the picker's own step marks, -1 none
    } cases[] = {
        {"the first reserve", 18, 0, 0},
        {"the second reserve", 19, 1, 1},
        {"further down the list", 24, 6, 6},
        {"not in the squad", -1, 0, 0},
        // A bench card is never a material; its hidden view still remembers it from the target list.
        {"a bench card, listed only as a target", 15, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FillSquad(30);
        if (c.tutorialCard >= 0) Card(c.tutorialCard).player_cardId = kTutorialCardId;
        EnterWithoutOverlay();
        Hook(0);
        Hook(1);
        Hook(2);
        EXPECT_EQ(screen->GetTutoLatencyCardIDX(), c.position);
        Hook(3);
        for (int p = 0; p < 12; ++p) EXPECT_EQ(Marked(p), p == c.marked) << p;
        EXPECT_EQ(Picker()->m_vecMaterialList, std::vector<int>{Picker()->m_vecCardList[c.marked]});
        // The step again (an attach replays it) keeps one entry.
        Hook(3);
        EXPECT_EQ(Picker()->m_vecMaterialList.size(), 1u);
        EXPECT_EQ(Picker()->MaterialLabel()->string(), "(1/6)");
    }
}

TEST_F(StrengthenTutorialTest, TheMarkingStepLeavesAFullMaterialListAsItIs) {
    EnterWithoutOverlay();
    Hook(0);
    Hook(1);
    Hook(2);
    for (int p : {0, 2, 3, 4, 5, 6}) ASSERT_TRUE(TapPickerCard(p));
    ASSERT_EQ(Picker()->m_vecMaterialList.size(), 6u);
    Hook(3);
    EXPECT_EQ(Picker()->m_vecMaterialList.size(), 6u);
    EXPECT_FALSE(Marked(1));
    EXPECT_EQ(Picker()->MaterialLabel()->string(), "(6/6)");
}

// The tutorial's strengthen level through the overlay on the real screen.
class StrengthenTutorialRunTest : public StrengthenTutorialTest {
public:
    CTutorialManagerUI* Overlay() { return CTutorialManagerUI::GetInstance(); }
    // Enters the screen with the tutorial unfinished and the overlay at (level, step): the screen attaches it.
    void EnterAt(int level, int step) {
        Overlay()->SetLevelAndStep(level, step);
        CGameData::sharedGameData()->tutorial_finished = 0;
        EnterStrengthen();
        // The balloon as the last talk's goodbye of the levels before left it (the first attach builds it shown).
        if (Overlay()->BalloonSprite()) Overlay()->BalloonSprite()->setOpacity(0);
        if (Overlay()->BalloonLabel()) Overlay()->BalloonLabel()->setOpacity(0);
    }
    bool TouchButton() {
        stage::Node* item = Overlay()->ButtonItem();
        const stage::Point at = item->parent()->convertToWorldSpace(item->position());
        return d->tap(stage::TouchTarget(stage::GlPt{at.x, at.y}));
    }
    bool TouchFade() { return d->tap(stage::TouchTarget(stage::GlPt{20, 840})); }
    // Runs frames until the overlay takes a touch again (or it left the screen).
    bool WaitUnlocked(int maxFrames = 60 * 12) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!Overlay()->parent()) return false;
            if (!Overlay()->IsTouchLocked()) return true;
            d->frames(1);
        }
        return false;
    }
    stage::Point ArrowAt() { return Overlay()->ArrowNode()->position(); }
};

TEST_F(StrengthenTutorialRunTest, TheStrengthenLevelRunsThroughTheOverlayOnTheRealScreen) {
    server->expect(1040).body(StrengthBody()).reply(1041, 0, StrengthReply());
    server->expect(1060).body(PotentialBody()).reply(1061, 0, PotentialReply());
    EnterAt(23, 0);
    CTutorialManagerUI* t = Overlay();
    ASSERT_EQ(t->parent(), screen);
    EXPECT_EQ(t->zOrder(), 510);

    // What the real screen shows once the step that a press or touch reached has run and the next control is
    // highlighted: checked at the unlock before the next step.
    const std::vector<std::pair<int, std::function<void()>>> checks = {
        {1, [&] { EXPECT_FALSE(Picker()->IsShown()); }},
        {2, [&] { EXPECT_TRUE(Picker()->IsShown() && Picker()->m_bTargetMode); }},
        {3, [&] { EXPECT_EQ(Picker()->m_nTargetIndex, 10); }},
        {4,
         [&] {
             EXPECT_TRUE(Picker()->IsShown() && !Picker()->m_bTargetMode);
             // The tutorial's card (index 19) is the second listed: the second slot is highlighted.
             EXPECT_FLOAT_EQ(ArrowAt().x, 206);
             EXPECT_FLOAT_EQ(ArrowAt().y, 580);
             shots::RunToRest(*d);  // the light lines' sweep over the chosen card ends
             EXPECT_FLOAT_EQ(ArrowAt().x, 206);
             EXPECT_FALSE(ScreenStage::Screenshot("tutorial", "strengthen_material_card").empty());
         }},
        {5, [&] { EXPECT_EQ(Picker()->m_vecMaterialList, std::vector<int>{19}); }},
        {8,
         [&] {
             EXPECT_TRUE(screen->ResultPopup()->IsVisible());
             EXPECT_FALSE(ScreenStage::Screenshot("tutorial", "strengthen_result_ok").empty());
         }},
        {9, [&] { EXPECT_FALSE(screen->ResultPopup()->IsVisible()); }},
        {11, [&] { EXPECT_EQ(screen->m_nCategory, CStengthen::CATEGORY_POTENTIAL); }},
        {13, [&] { EXPECT_EQ(Picker()->m_nTargetIndex, 10); }},
        {15, [&] { EXPECT_EQ(Picker()->m_nMaterialIndex, 20); }},
        {17, [&] { EXPECT_TRUE(screen->ResultPopup()->IsVisible()); }},
        {18, [&] { EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0); }},
    };
    std::size_t next = 0;
    int presses = 0, touches = 0;
    while (t->Level() == 23) {
        ASSERT_TRUE(WaitUnlocked()) << t->Level() << "/" << t->Step();
        if (t->Level() != 23) break;
        const int step = t->Step();
        SCOPED_TRACE("23/" + std::to_string(step));
        if (next < checks.size() && checks[next].first == step) checks[next++].second();
        const tutorial::ScriptRow* row = tutorial::FindScriptRow(23, step);
        ASSERT_NE(row, nullptr);
        if (row->reached == tutorial::Reached::Press) {
            ASSERT_TRUE(t->ArrowNode() && t->ArrowNode()->isVisible());
            ASSERT_TRUE(TouchButton());
            ++presses;
        } else {
            ASSERT_EQ(row->reached, tutorial::Reached::Touch);
            ASSERT_TRUE(TouchFade());
            ++touches;
        }
        d->frames(1);
    }
    EXPECT_EQ(next, checks.size());
    EXPECT_EQ(presses, 15);
    EXPECT_EQ(touches, 4);
    EXPECT_EQ(t->Level(), 24);
    d->frames(2);
    // The last press left for the home through the loading scene.
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_STRENGTHEN);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{1040, 1060}));
}

TEST_F(StrengthenTutorialRunTest, TheCardSlotHighlightFollowsThePickersAnswer) {
    const struct {
        int tutorialCard;
        float arrowX, arrowY;  // any other position keeps the material slot's highlight of 2 -> 3
    } cases[] = {{18, 106, 580}, {19, 206, 580}, {22, 243, 505}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutorialCard);
        FillSquad(30);
        Card(c.tutorialCard).player_cardId = kTutorialCardId;
        EnterAt(23, 0);
        for (int step = 1; step <= 3; ++step) {
            ASSERT_TRUE(WaitUnlocked());
            ASSERT_EQ(Overlay()->Step(), step);
            ASSERT_TRUE(TouchButton());  // the target picker, the target, then the material picker
        }
        d->seconds(1.0);
        EXPECT_EQ(Overlay()->Step(), 4);
        EXPECT_FALSE(Overlay()->IsTouchLocked());
        EXPECT_FALSE(Overlay()->FadeSprite()->isVisible());
        EXPECT_FLOAT_EQ(ArrowAt().x, c.arrowX);
        EXPECT_FLOAT_EQ(ArrowAt().y, c.arrowY);
        Overlay()->DisableTutorialLayer();
    }
}

TEST_F(StrengthenTutorialRunTest, TheRebuiltGrayCardTakesTheHighlightAwayWhileTheTutorialRuns) {
    EnterAt(23, 0);
    ASSERT_TRUE(WaitUnlocked());
    ASSERT_TRUE(Overlay()->HoleSprite() && Overlay()->HoleSprite()->isVisible());
    ASSERT_TRUE(Overlay()->ArrowNode()->isVisible());
    screen->SetRermakeGrayCard();  // the return from the background
    d->frames(1);
    EXPECT_FALSE(screen->m_bRemakeGray);
    EXPECT_FALSE(Overlay()->HoleSprite()->isVisible());
    EXPECT_FALSE(Overlay()->ArrowNode()->isVisible());
    EXPECT_EQ(Overlay()->parent(), screen);
}

}  // namespace
