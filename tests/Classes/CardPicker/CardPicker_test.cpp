// The card picker on the strengthen screen: rows built one per frame (8 at first, 8 more on a drag), the count
// label, the mode arrangement, the strength material multi-select with its limit of six, the filter toggle,
// dimming of potential materials, the sort tabs, the empty-list toasts and the chat window's connecting road.

#include <string>

#include "BesideTheWindow.h"
#include "CaptionInk.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupNoticeUI.h"
#include "CPopupSelectCardUI.h"
#include "JQSceneState.h"
#include "CStengthen.h"
#include "PickerStage.h"
#include "RestClock.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/TextLabel.h"

namespace {

using P = CPopupSelectCardUI;

// The sample caption picture of the picker's title in one frame.
std::string InfoTitle(int frame) {
    // Frame 0 is the title for choosing a target and frame 1 the one for materials, giving file
    // names that end in "InfoText#0.png" and "InfoText#1.png".
    return stage::FileUtils::shared().resourceRoot() + "Captions/InfoText#" + std::to_string(frame) + ".png";
}

// Materials can be listed only for a chosen target, so the tests call ChooseTarget before
// OpenMaterials. A fatal assertion in these void helpers returns from the helper alone, and the
// test body then carries on.
class CardPickerTest : public PickerStage {
public:
    // Opens the picker the way the screen's slots do.
    void OpenTarget() { ASSERT_TRUE(Tap("TR_LeftSelect")); }
    // The position counts within the shown list, not within the squad. The two agree here only
    // while the target list holds every card in squad order; the material list starts at squad
    // index 18.
    void ChooseTarget(int listPosition) {
        OpenTarget();
        ASSERT_TRUE(TapPickerCard(listPosition));
    }
    void OpenMaterials() { ASSERT_TRUE(Tap("tr_material_small")); }
};

TEST_F(CardPickerTest, RowsAreBuiltOnePerFrameAndEightMoreOnADrag) {
    FillSquad(130);
    CGameData::sharedGameData()->scene_arg = 0;
    EnterStrengthen();
    P* picker = Picker();
    ASSERT_NE(picker, nullptr);
    // EnterStrengthen runs 20 frames, enough for the first 8 rows at one row per frame, so they
    // exist before the picker is opened. At four cards a row that makes 32 views.
    EXPECT_EQ(picker->RowsBuilt(), 8);
    EXPECT_EQ(picker->m_vecCardView.size(), 32u);
    OpenTarget();
    EXPECT_EQ(picker->CountLabel()->string(), "32/99");
    ASSERT_TRUE(d->drag(picker->ViewAt(5)->GetLHSprite("CardBody"), 0, 60));
    // One frame after the drag a single new row exists, which shows that the batch is spread over
    // frames. Ten more frames complete it: 16 rows, 64 views. The squad of 130 would fill 33 rows,
    // but the listed rows and the count label follow only what has been loaded.
    d->frames(1);
    EXPECT_EQ(picker->RowsBuilt(), 9);
    d->frames(10);
    EXPECT_EQ(picker->RowsBuilt(), 16);
    EXPECT_EQ(picker->m_vecCardView.size(), 64u);
    EXPECT_EQ(picker->CountLabel()->string(), "64/99");
    EXPECT_EQ(picker->ListedRows(), 16);
}

// The picker covers the strengthen screen below the top bar; what shows beside its window (the top bar's buttons)
// takes no touch while it is open, in either mode: the picker sets the touch lock, which the top bar obeys. A tap or
// a drag there leaves the picker open with nothing chosen, opens no notice and switches no scene.
TEST_F(CardPickerTest, TouchesBesideTheOpenPickerReachNothingUnderIt) {
    EnterStrengthen();
    P* picker = Picker();
    for (bool target : {true, false}) {
        SCOPED_TRACE(target ? "target" : "materials");
        if (target) {
            OpenTarget();
        } else {
            // Choosing a target closes the picker, so the material slot has to open it again. Card
            // 3 is a starter, which leaves all the reserves listed.
            ChooseTarget(3);
            OpenMaterials();
        }
        ASSERT_TRUE(picker->IsShown());
        shots::RunToRest(*d);
        ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);
        // Taken before the touches so that the same comparison works in both modes, whatever the
        // target is at that moment.
        const int chosen = picker->m_nTargetIndex;
        const std::vector<beside::Place> places = beside::PlacesBeside(
            *d, {"BallPlus", "Emblem", "common_up_shadow", "TR_LeftSelect", "tr_material_small", "Back"},
            beside::WindowOf(picker));
        // An empty list would let TouchEach check nothing and the test pass, and front() below
        // needs at least one element.
        ASSERT_FALSE(places.empty());
        EXPECT_EQ(places.front().name, "BallPlus") << "the top bar's ball button shows beside the window";
        beside::TouchEach(*d, places, [&](const beside::Place&) {
            EXPECT_TRUE(picker->IsShown());
            EXPECT_EQ(picker->m_nTargetIndex, chosen);
            // An existing notice instance is not yet an open one; it counts as showing only while
            // it has a parent.
            EXPECT_FALSE(CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent());
            EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_STRENGTHEN);
        });
        ASSERT_TRUE(d->tap(stage::TouchTarget::named("Close", picker)));
        d->frames(2);
        EXPECT_FALSE(picker->IsShown()) << "the picker's Close answers";
        EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    }
}

TEST_F(CardPickerTest, RowCountsAndTheCapacityLabel) {
    // Rows are the cards divided by four, rounded up: 5 cards need 2 rows and 18 need 5. The
    // capacity after the slash depends on the VIP grade: 99, 110 and 120 for grades 0, 1 and 2.
    const struct {
        int cards;
        int vip;
        int rows;
        const char* label;
    } cases[] = {{4, 0, 1, "4/99"}, {5, 0, 2, "5/99"}, {18, 1, 5, "18/110"}, {20, 2, 5, "20/120"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        // Squad and grade are set before the screen is entered anew, because the picker starts
        // building its rows during the entry. The content height follows the rows at 150 each, so
        // 5 rows give 750.
        FillSquad(c.cards);
        CClubInfoManager::sharedClubInfoManager()->my_team.vip_grade = c.vip;
        EnterStrengthen();
        OpenTarget();
        EXPECT_EQ(Picker()->ListedRows(), c.rows);
        EXPECT_EQ(Picker()->CountLabel()->string(), c.label);
        EXPECT_FLOAT_EQ(Picker()->Content()->contentSize().height, 150.0f * static_cast<float>(c.rows));
    }
}

TEST_F(CardPickerTest, ModeArrangementAndTheInputBusyFlag) {
    EnterStrengthen();
    P* picker = Picker();
    EXPECT_FALSE(picker->IsShown());
    OpenTarget();
    EXPECT_TRUE(picker->IsShown());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    EXPECT_EQ(picker->GetLHSprite("InfoText")->frame(), 0);
    // A control that a mode does not use is parked far outside the screen at x -1000 instead of
    // being hidden; the material mode below brings the button back to 284.
    EXPECT_FLOAT_EQ(picker->GetLHSprite("OKButton")->positionX(), -1000);
    EXPECT_TRUE(picker->CountLabel()->isVisible());
    EXPECT_FALSE(picker->MaterialLabel()->isVisible());
    const std::string target = Screenshot("picker_target_mode");
    // The title says what the list is for: the target first, the materials after.
    EXPECT_TRUE(screenpaint::ShowsCaption(target, picker->GetLHSprite("InfoText"), InfoTitle(0)));
    EXPECT_FALSE(screenpaint::ShowsCaption(target, picker->GetLHSprite("InfoText"), InfoTitle(1)));
    // In target mode one tap both chooses the card and closes the picker, which also releases the
    // touch lock. No OK button is needed for that.
    ASSERT_TRUE(TapPickerCard(3));
    EXPECT_FALSE(picker->IsShown());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_EQ(picker->m_nTargetIndex, 3);
    OpenMaterials();
    EXPECT_EQ(picker->GetLHSprite("InfoText")->frame(), 1);
    EXPECT_FLOAT_EQ(picker->GetLHSprite("OKButton")->positionX(), 284);
    EXPECT_FLOAT_EQ(picker->GetLHSprite("tr_toggle_btn")->positionX(), 148);
    EXPECT_FLOAT_EQ(picker->GetLHSprite("q_evenpopup_check")->positionX(), 75);
    EXPECT_FALSE(picker->CountLabel()->isVisible());
    EXPECT_TRUE(picker->MaterialLabel()->isVisible());
    // Reserves 18..29 without the target.
    EXPECT_EQ(picker->m_vecCardList.size(), 12u);
}

TEST_F(CardPickerTest, SixMaterialsAtMostAndDeselecting) {
    EnterStrengthen();
    ChooseTarget(0);
    OpenMaterials();
    P* picker = Picker();
    // Positions 0 to 6 are squad indexes 18 to 24. The seventh tap reaches its card but adds
    // nothing, since six are already chosen.
    for (int p = 0; p < 7; ++p) ASSERT_TRUE(TapPickerCard(p));
    EXPECT_EQ(picker->m_vecMaterialList, (std::vector<int>{18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(picker->MaterialLabel()->string(), "(6/6)");
    shots::RunToRest(*d);
    const std::string materials = Screenshot("picker_material_mode");
    EXPECT_TRUE(screenpaint::ShowsCaption(materials, picker->GetLHSprite("InfoText"), InfoTitle(1)));
    // The first tap takes index 20 out again and frees a place, so index 24, refused before, is
    // now accepted. It goes to the end because the list keeps the order of choosing.
    ASSERT_TRUE(TapPickerCard(2));
    ASSERT_TRUE(TapPickerCard(6));
    EXPECT_EQ(picker->m_vecMaterialList, (std::vector<int>{18, 19, 21, 22, 23, 24}));
    EXPECT_EQ(picker->ViewAt(6)->m_nSelectX, CPlayerCard::kSelectedX);
    EXPECT_EQ(picker->ViewAt(2)->m_nSelectX, CPlayerCard::kHiddenX);
    EXPECT_TRUE(picker->IsShown());
}

TEST_F(CardPickerTest, ADragIsNoTap) {
    EnterStrengthen();
    ChooseTarget(0);
    OpenMaterials();
    // The touch starts and ends over the list with 30 units of movement between, so it must count
    // as scrolling and leave the choice empty.
    ASSERT_TRUE(d->drag(Picker()->ViewAt(1)->GetLHSprite("CardBody"), 0, 30));
    EXPECT_TRUE(Picker()->m_vecMaterialList.empty());
}

TEST_F(CardPickerTest, ToggleEmptiesTheChoiceAndHidesStrengthenedCards) {
    Card(19).player_re_level = 2;
    Card(25).player_re_level = 1;
    EnterStrengthen();
    ChooseTarget(0);
    OpenMaterials();
    // This chooses index 18, which has no strengthen level and stays listed after the toggle. The
    // choice is therefore emptied as a whole, not just cleared of the cards that vanish.
    ASSERT_TRUE(TapPickerCard(0));
    ASSERT_TRUE(Tap("tr_toggle_btn"));
    P* picker = Picker();
    EXPECT_TRUE(picker->IsFilterOn());
    EXPECT_TRUE(picker->m_vecMaterialList.empty());
    EXPECT_EQ(picker->MaterialLabel()->string(), "(0/6)");
    // Of the 12 reserves 18 to 29, the strengthened ones 19 and 25 drop out, which leaves 10.
    EXPECT_EQ(picker->m_vecCardList.size(), 10u);
    EXPECT_EQ(std::count(picker->m_vecCardList.begin(), picker->m_vecCardList.end(), 19), 0);
}

TEST_F(CardPickerTest, PotentialMaterialsOfOtherPlayersAreDimmedAndRefused) {
    Card(4).player_id = Card(20).player_id;  // the target's real player has a second card
    Card(23).player_id = Card(20).player_id;
    Card(26).CardCategory = 1;
    CountRealPlayers();
    EnterStrengthen();
    ASSERT_TRUE(Tap("Tab1"));
    ASSERT_TRUE(Tap("LeftSelect"));
    P* picker = Picker();
    ASSERT_EQ(picker->m_vecCardList.size(), 3u);  // 4, 20 and 23 share a real player
    // The list holds 4, 20 and 23, so position 1 is squad index 20. As a reserve it is itself left
    // out of the materials, which makes 11 of them instead of 12.
    ASSERT_TRUE(TapPickerCard(1));
    ASSERT_EQ(picker->m_nTargetIndex, 20);
    ASSERT_TRUE(Tap("RightSelect"));
    ASSERT_TRUE(picker->IsShown());
    // Usable materials first: 23 (same player) and 26 (category 1), then the dimmed others.
    ASSERT_EQ(picker->m_vecCardList.size(), 11u);
    EXPECT_FALSE(picker->IsDimmed(0));
    EXPECT_FALSE(picker->IsDimmed(1));
    for (int p = 2; p < 11; ++p) EXPECT_TRUE(picker->IsDimmed(p)) << p;
    shots::RunToRest(*d);
    Screenshot("picker_potential_materials");
    // A dimmed card still receives the tap, but the picker stays open and the material index
    // remains -1.
    ASSERT_TRUE(TapPickerCard(5));
    EXPECT_TRUE(picker->IsShown());
    EXPECT_TRUE(picker->IsVisibleCurIndexCard());
    EXPECT_EQ(picker->m_nMaterialIndex, -1);
    // Potential training takes a single material, so a usable card closes the picker at once.
    // Cards 23 and 26 have no defined order between them, hence either index is accepted below.
    ASSERT_TRUE(TapPickerCard(0));
    EXPECT_FALSE(picker->IsShown());
    EXPECT_TRUE(picker->m_nMaterialIndex == 23 || picker->m_nMaterialIndex == 26);
}

TEST_F(CardPickerTest, EmptyListsShowTheirToast) {
    // Eighteen cards leave no reserve to use as material, and as no two of them share a real
    // player, the potential target list is empty as well.
    FillSquad(18);
    EnterStrengthen();
    ChooseTarget(0);
    OpenMaterials();
    EXPECT_TRUE(Picker()->m_vecCardList.empty());
    EXPECT_EQ(ToastText(), "No card can be used for strengthening.");
    EXPECT_EQ(Picker()->CountLabel()->string(), "0/99");
    ASSERT_TRUE(Tap("Close"));
    ASSERT_TRUE(Tap("Tab1"));
    ASSERT_TRUE(Tap("LeftSelect"));
    EXPECT_TRUE(Picker()->m_vecCardList.empty());
    EXPECT_EQ(ToastText(), "No card can be used for potential training.");
}

TEST_F(CardPickerTest, SortTabsFlipAndKeepTheirDirection) {
    FillSquad(8);
    for (int i = 0; i < 8; ++i) Card(i).player_re_level = static_cast<uint8_t>(i % 4);
    EnterStrengthen();
    OpenTarget();
    P* picker = Picker();
    // Tab 0 is already the current one, so the tap flips it from up to down and the last squad
    // index, 7, comes first.
    ASSERT_TRUE(Tap("Sort0"));
    EXPECT_FALSE(picker->SortUp(0));
    EXPECT_EQ(picker->m_vecCardList.front(), 7);
    ASSERT_TRUE(Tap("Sort0"));
    EXPECT_TRUE(picker->SortUp(0));
    EXPECT_EQ(picker->m_vecCardList.front(), 0);
    // Moving to another tab does not flip it: the level tab starts in its up direction, which puts
    // the highest level first. Levels 0 to 3 each occur twice and ties have no fixed order, so the
    // checks compare levels instead of indexes.
    ASSERT_TRUE(Tap("Sort1"));
    EXPECT_EQ(picker->SortTab(), 1);
    EXPECT_TRUE(picker->SortUp(1));
    EXPECT_EQ(Card(picker->m_vecCardList.front()).player_re_level, 3);
    EXPECT_EQ(picker->GetLHSprite("Sort0")->frame(), 0);
    EXPECT_EQ(picker->GetLHSprite("Sort1")->frame(), 1);
    EXPECT_FLOAT_EQ(picker->GetLHSprite("Select")->positionX(), picker->GetLHSprite("Sort1")->positionX());
    ASSERT_TRUE(Tap("Sort1"));
    EXPECT_EQ(Card(picker->m_vecCardList.front()).player_re_level, 0);
    // Every opening sets the directions back to their default; the tab stays.
    ASSERT_TRUE(Tap("Close"));
    // The level tab was left pointing down by its second tap, so finding it up again shows the
    // reset on opening.
    OpenTarget();
    EXPECT_EQ(picker->SortTab(), 1);
    EXPECT_TRUE(picker->SortUp(1));
}

TEST_F(CardPickerTest, ChatWindowRoadShowsTheOverlayUntilTheRowsStop) {
    // The chat window keeps its own picker in target mode and shows it on the call without a sender.
    EnterStrengthen();
    struct Owner : stage::Layer {
        P* picker = nullptr;
        int calls = 0;
        void Handler(stage::TouchRecord* r) {
            // A real touch passes a record and is ignored here. The call with a null record
            // arrives once the rows are built, and only then is the picker shown and its list
            // refreshed.
            if (r) return;
            ++calls;
            picker->SetVisible(true, true, 0);
            picker->RefreshCardList<Owner>(this, &Owner::Handler, false, true);
        }
    };
    auto* owner = new Owner();
    owner->autorelease();
    screen->addChild(owner, 70);
    auto* picker = new P();
    // Set before MakePopup, because the handler uses this pointer when the row building ends.
    owner->picker = picker;
    ASSERT_TRUE(picker->MakePopup<Owner>(owner, &Owner::Handler, true));
    EXPECT_FALSE(picker->MakePopup<Owner>(owner, &Owner::Handler, true));
    EXPECT_TRUE(CConnectLoadingUI::GetInstance()->m_bShown);
    // Thirty cards need 8 rows, so ten frames are enough for the building to finish, the overlay
    // to go and the handler to have run exactly once.
    d->frames(10);
    EXPECT_FALSE(CConnectLoadingUI::GetInstance()->m_bShown);
    EXPECT_EQ(owner->calls, 1);
    EXPECT_TRUE(picker->IsShown());
    EXPECT_EQ(picker->m_vecCardList.size(), 30u);
    // Gives back the reference held since new; it comes last because the checks above still use
    // the picker.
    picker->release();
}

}  // namespace
