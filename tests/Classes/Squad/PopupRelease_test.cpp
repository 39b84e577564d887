// The release popup on the management hub's own-players page: card places, the GP from the release table, the
// count-up, the warning, the input-busy flag written after closing, reuse with fewer cards and the back key.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CManagement.h"
#include "CPlayerCard.h"
#include "CPlayerManagement.h"
#include "CPopupRelease.h"
#include "CYvNet.h"
#include "ClubAccount.h"
#include "JQSceneState.h"
#include "ScreenStage.h"
#include "SquadTestTeam.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

// Builds 22 cards whose values follow from the squad index i: serial 1000 + i, class i % 2 and
// level i % 16. The tests rely on this, so index 3 is a Silver card of level 3 and index 16 starts
// again at level 0. Changing either formula changes the GP totals expected below.
void FillSquad(tagTeamInfo& team) {
    team.ClearPlainPart();
    team.team_work = 100;
    team.squad.clear();
    for (int i = 0; i < 22; ++i) {
        tagPlayerInfo c = tagPlayerInfo::MakeBlank();
        c.player_seq = 1000 + static_cast<uint32_t>(i);
        c.player_id = 5000 + i;
        c.player_position = i == 0 ? POS_GK : POS_MF;
        for (uint16_t& s : c.base_stat) s = 70;
        c.CardCategory = 14;
        c.player_card_class = static_cast<uint8_t>(i % 2);  // Normal and Silver
        c.player_re_level = static_cast<uint8_t>(i % 16);
        std::snprintf(c.Tran_CN, sizeof(c.Tran_CN), "P%d", i);
        team.squad.push_back(c);
    }
    team.MakeFormation();
}

}  // namespace

// Enters the hub with the squad above and drives the popup directly through ShowPopup and
// DisablePopUp, without tapping cards on the page first.
class ReleasePopupStage : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        squadpages::FromHomeToTheHub(1);
        clubaccount::Fill();
        // Clears and refills the club's squad, so it has to come after the account fill and before
        // the scene is entered.
        FillSquad(CClubInfoManager::sharedClubInfoManager()->my_team);
        Enter(JQSCENE_MANAGEMENT);
        d->frames(1);
        // Read only after the scene has been entered and has run a frame; until then both pointers
        // are null.
        hub = CManagement::m_Inst;
        popup = CPopupRelease::GetInstance();
    }
    // Selects squad indexes first..first+n-1 and opens the popup as the own-players page does.
    void Open(int first, int n, bool warning = false) {
        // The list is shared through the singleton and maps squad index to card serial. It is
        // cleared first so that an earlier selection cannot add cards, and the serials match
        // FillSquad only for indexes 0 to 21.
        auto& list = CYvNet::getInstance()->release_list;
        list.clear();
        for (int k = first; k < first + n; ++k) list[k] = 1000 + k;
        popup->ShowPopup(hub, hub->GetPlayerManagement(), &CPlayerManagement::EventReleaseNoticePopupUp, warning, true,
                         100);
        d->frames(1);
    }
    // Counts visible cards and not the size of Cards(), because widgets from a larger selection
    // stay in that vector, hidden.
    int ShownCards() const {
        int n = 0;
        for (CPlayerCard* c : popup->Cards()) n += c->GetMainLayer()->isVisible() ? 1 : 0;
        return n;
    }

    CManagement* hub = nullptr;
    CPopupRelease* popup = nullptr;
};

TEST_F(ReleasePopupStage, CardsFanOutCentredAndFewerCardsHideTheSurplus) {
    Open(1, 1);
    ASSERT_EQ(ShownCards(), 1);
    EXPECT_FLOAT_EQ(popup->Cards()[0]->GetMainLayer()->positionX(), 285);
    popup->DisablePopUp(false);
    // Closing finishes about 0.2 seconds after the call, so the wait lets it end before the popup
    // is opened again.
    d->seconds(0.3);
    Open(1, 10);
    ASSERT_EQ(ShownCards(), 10);
    // Neighbours stand 20 apart around 285: ten cards span 9 * 20 = 180, which gives 285 - 90 =
    // 195 for the first and 375 for the last.
    EXPECT_FLOAT_EQ(popup->Cards()[0]->GetMainLayer()->positionX(), 195);
    EXPECT_FLOAT_EQ(popup->Cards()[9]->GetMainLayer()->positionX(), 375);
    d->seconds(1);
    {
        // The 1.2-scaled fan stands in the popup's middle, above the count and the GP.
        const stage::Rect first = popup->Cards()[0]->GetLHSprite("CardBody")->worldBoundingBox();
        const stage::Rect last = popup->Cards()[9]->GetLHSprite("CardBody")->worldBoundingBox();
        EXPECT_NEAR((first.midX() + last.midX()) / 2, 285, 3);
        EXPECT_FALSE(popup->CountLabel()->string().empty());
        // World y grows upwards, so the cards' lower edge must be greater than the count's upper
        // edge.
        EXPECT_GT(first.minY(), popup->CountLabel()->worldBoundingBox().maxY());
    }
    Screenshot("squad", "release_popup_ten_cards");
    popup->DisablePopUp(false);
    d->seconds(0.3);
    Open(3, 2);
    EXPECT_EQ(popup->Cards().size(), 10u) << "the widgets are kept";
    EXPECT_EQ(ShownCards(), 2);
}

TEST_F(ReleasePopupStage, EnlargedCardsStandAboveTheCountLineForAnySelection) {
    for (int n : {1, 2, 10}) {
        SCOPED_TRACE(n);
        Open(1, n);
        d->seconds(1);  // the opening scale has settled
        const stage::Rect count = popup->CountLabel()->worldBoundingBox();
        for (int i = 0; i < n; ++i) {
            const stage::Rect body =
                popup->Cards()[static_cast<std::size_t>(i)]->GetLHSprite("CardBody")->worldBoundingBox();
            EXPECT_GE(body.minY(), count.maxY()) << "card " << i << " lies over the count line";
        }
        popup->DisablePopUp(false);
        d->seconds(0.3);
    }
}

TEST_F(ReleasePopupStage, GPComesFromTheReleaseTableByLevelAndGrade) {
    struct Row {
        int level, grade, gp;
    };
    // The last two rows lie just past the table, whose levels end at 15 and grades at 3, and must
    // give 0.
    for (const Row& r :
         {Row{0, 0, 100}, Row{3, 1, 390}, Row{15, 3, 7500}, Row{7, 2, 1700}, Row{16, 0, 0}, Row{5, 4, 0}})
        EXPECT_EQ(CPopupRelease::ReleaseGP(r.level, r.grade), r.gp) << r.level << "/" << r.grade;
    // Cards 2 (level 2, Normal) and 3 (level 3, Silver): 120 + 390.
    Open(2, 2);
    EXPECT_EQ(popup->GPTotal(), 510);
}

TEST_F(ReleasePopupStage, TheGPCountsUpOverTwoThirdsOfASecondAndZeroShowsAtOnce) {
    Open(2, 2);
    // 0.3 seconds falls inside the count-up, so only a value strictly between the ends is checked;
    // the further 0.4 passes two thirds of a second, when the total must be exact.
    d->seconds(0.3);
    EXPECT_GT(popup->ShownGP(), 0);
    EXPECT_LT(popup->ShownGP(), 510);
    d->seconds(0.4);
    EXPECT_FLOAT_EQ(popup->ShownGP(), 510);
    EXPECT_EQ(popup->GPLabel()->string(), "510");
    popup->DisablePopUp(false);
    d->seconds(0.3);
    CYvNet::getInstance()->release_list.clear();
    popup->ShowPopup(hub, hub->GetPlayerManagement(), &CPlayerManagement::EventReleaseNoticePopupUp, false, true, 100);
    d->frames(1);
    EXPECT_EQ(popup->GPLabel()->string(), "0");
}

TEST_F(ReleasePopupStage, WarningAndSelectionOutsideTheSquadAreSkipped) {
    auto& list = CYvNet::getInstance()->release_list;
    // Assigning through the reference replaces the shared list itself. Index 40 is outside the
    // 22-card squad.
    list = {{4, 1004}, {40, 9999}};
    popup->ShowPopup(hub, hub->GetPlayerManagement(), &CPlayerManagement::EventReleaseNoticePopupUp, true, true, 100);
    d->frames(1);
    EXPECT_EQ(ShownCards(), 1);
    EXPECT_TRUE(popup->WarningLabel()->isVisible());
    // The remaining card stands at the centre, so the fan is laid out by the cards shown and not
    // by the two entries in the list.
    EXPECT_FLOAT_EQ(popup->Cards()[0]->GetMainLayer()->positionX(), 285);
}

TEST_F(ReleasePopupStage, InputBusyIsWrittenAFifthOfASecondAfterClosing) {
    Open(1, 3);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    popup->DisablePopUp(false);
    d->seconds(0.1);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1);
    EXPECT_NE(popup->parent(), nullptr);
    // Brings the time since closing to 0.25 seconds, past the 0.2 at which the flag is cleared and
    // the popup leaves its parent.
    d->seconds(0.15);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_EQ(popup->parent(), nullptr);
}

TEST_F(ReleasePopupStage, TheBackKeyClosesThePopupAndTurnsTheListOnAgain) {
    Open(1, 2);
    // Turned off by hand, so that finding it on again afterwards can only come from the closing.
    hub->GetPlayerManagement()->SetListTouchEnabled(false);
    hub->keyBackClicked();
    d->seconds(0.3);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_TRUE(hub->GetPlayerManagement()->IsListTouchEnabled());
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_MANAGEMENT) << "the key ends there";
}
