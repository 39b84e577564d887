// The formation board on the test driver: attaching for every use, refreshing, the substitutes panel.
#include <gtest/gtest.h>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CYvNet.h"
#include "TeamBoardStage.h"
#include "StandInManagementScreen.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"

namespace {

// The fixture adds nothing to the stage. CTeamManager is one shared instance whose cards survive
// DisableSquadUI and a second Attach, so a case that attaches more than once also checks that the
// earlier use left nothing behind.
class TeamManagerTest : public TeamBoardStage {};

// The count runs over the card views, not over the squad, so a view left showing past the end of a
// short squad raises it: 14 cards must give 14, not 18.
int VisibleViews(CTeamManager* board) {
    int n = 0;
    for (int i = 0; i < CTeamManager::kCardViews; ++i) n += board->CardLayer(i)->isVisible() ? 1 : 0;
    return n;
}

// Asks whether the card's body sprite is registered for touches. That is separate from being
// touchable: with the substitutes panel down, the substitutes are registered while their bodies
// are touch-disabled.
bool Observed(CTeamManager* board, int view) {
    return board->m_pPlayerCard[view]->GetLHSprite("CardBody")->touchObservers().isRegistered();
}

}  // namespace

// One board goes through the eight uses in turn, so a row must also undo the row before it: the
// match shows 18 views, and the rank-league squad after it must be back at 11 with the panel gone.
TEST_F(TeamManagerTest, KnownAttaches) {
    CGameData* data = CGameData::sharedGameData();
    // The rows below hand out pointers to these two teams, so both need cards before the table is
    // walked.
    data->my_match_team.CopyClubFrom(CClubInfoManager::sharedClubInfoManager()->my_team);
    data->opp_match_team.CopyClubFrom(CClubInfoManager::sharedClubInfoManager()->my_team);
    enum Strip { NONE, BOTTOM, TOP };
    struct Case {
        const char* caller;
        eTypeSquad type;
        tagTeamInfo* team;
        int boostMode;
        int z;
        bool editable;
        int shown;    // visible card views
        Strip strip;  // where the boost strip stands
        bool panel;   // substitutes panel shown, substitutes observed
    };
    // In these rows boost mode 0 hides the strip and mode 2 puts it at the top, while mode 1
    // depends on the use: bottom for management, top for pre-match. The 18 views are the 11
    // starters and 7 substitutes, and appear where the panel does.
    const Case cases[] = {
        {"club management", TYPE_SQUAD_MANAGEMENT, nullptr, 1, -50, true, 11, BOTTOM, false},
        {"club creation", TYPE_SQUAD_CREATE, nullptr, 0, 1, true, 11, NONE, false},
        {"match", TYPE_SQUAD_MATCH, &data->my_match_team, 2, 2, true, 18, TOP, true},
        {"rank-league squad", TYPE_SQUAD_MANAGEMENT, &data->my_match_team, 2, -9, true, 11, TOP, false},
        {"pre-match squad", TYPE_SQUAD_PREMATCH, &data->my_match_team, 1, -9, true, 18, TOP, true},
        {"pre-match opponent", TYPE_SQUAD_MANAGEMENT, &data->opp_match_team, 2, -9, false, 11, TOP, false},
        {"match result", TYPE_SQUAD_RESULT, &data->my_match_team, 0, 1, true, 11, NONE, false},
        {"club-info popup", TYPE_SQUAD_MANAGEMENT, nullptr, 2, 1, false, 11, TOP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        CTeamManager* board = Attach(c.type, c.team, c.boostMode, c.editable, c.z);
        EXPECT_EQ(board->parent(), scene->screen());
        EXPECT_EQ(board->zOrder(), c.z);
        // A null team stands for the own club here. The elite cup exception has its own case
        // below.
        EXPECT_EQ(board->m_pTeamInfo, c.team ? c.team : &CClubInfoManager::sharedClubInfoManager()->my_team);
        EXPECT_EQ(VisibleViews(board), c.shown);
        // Starters are registered in the read-only rows too: the editable flag does not take a
        // card's touch registration away.
        for (int i = 0; i < CTeamManager::kStarters; ++i) EXPECT_TRUE(Observed(board, i)) << i;
        for (int i = CTeamManager::kStarters; i < CTeamManager::kCardViews; ++i) EXPECT_EQ(Observed(board, i), c.panel);
        EXPECT_EQ(board->m_pSubPanel->isVisible(), c.panel);
        ASSERT_NE(board->m_pBoostList, nullptr);
        EXPECT_EQ(board->m_pBoostList->isVisible(), c.strip != NONE);
        // The list and the box behind it are separate nodes, so both are checked to go on and off
        // together.
        EXPECT_EQ(board->m_pLoader->sprite("BoostBox")->isVisible(), c.strip != NONE);
        if (c.strip != NONE) {
            EXPECT_EQ(board->m_pBoostList->positionX(), 100);
            EXPECT_EQ(board->m_pBoostList->positionY(), c.strip == TOP ? 712 : 80);
        }
        // The board leaves its parent but the instance lives on, and the next row attaches the
        // same one again.
        board->DisableSquadUI();
        EXPECT_EQ(board->parent(), nullptr);
    }
}

TEST_F(TeamManagerTest, ASecondAttachRefreshesWithoutRebuildingAndLeavesNoStateBehind) {
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    CPlayerCard* views[CTeamManager::kCardViews];
    stage::LevelLoader* loaders[CTeamManager::kCardViews];
    // The addresses are kept so that equality after the second Attach proves the cards and their
    // loaders were reused, not built again.
    for (int i = 0; i < CTeamManager::kCardViews; ++i) {
        views[i] = board->m_pPlayerCard[i];
        loaders[i] = views[i]->GetLoader();
    }
    stage::LevelLoader* level = board->m_pLoader;
    // A card held and dragged, the board locked, when the next screen takes the board.
    d->touchBegan(Body(5), 0);
    d->touchMoved(0, stage::Delta{20, 0});
    board->m_bLockTouch = true;
    // These asserts prove that the drag and the global touch lock are really on. Without them the
    // checks for a clean state further down could pass with nothing to clean.
    ASSERT_TRUE(board->m_bDragCard);
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);

    tagTeamInfo other;
    FillTeam(other);
    // Shifting the serials by 5000 and naming each card after its serial makes a redraw visible:
    // card 5 goes from 1005 to 6005 and must then read "Q6005".
    for (tagPlayerInfo& p : other.squad) {
        p.player_seq += 5000;
        std::snprintf(p.Tran_CN, sizeof(p.Tran_CN), "Q%u", p.player_seq);
    }
    // The finger is still down here, so taking the board off has to cope with an unfinished drag.
    board->DisableSquadUI();
    Attach(TYPE_SQUAD_PREMATCH, &other, 1);
    EXPECT_EQ(board->m_pLoader, level);
    for (int i = 0; i < CTeamManager::kCardViews; ++i) {
        EXPECT_EQ(board->m_pPlayerCard[i], views[i]);
        EXPECT_EQ(board->m_pPlayerCard[i]->GetLoader(), loaders[i]);
    }
    // -1 means no card selected, and likewise no touch held in m_nCardTouch. Index 0 is the
    // goalkeeper and touch id 0 is a real finger, so neither can stand for "none".
    EXPECT_EQ(board->m_nSelectCard, -1);
    EXPECT_FALSE(board->m_bDragCard);
    EXPECT_FALSE(board->m_bMoveCard);
    EXPECT_FALSE(board->m_bLockTouch);
    EXPECT_EQ(board->m_nCardTouch, -1);
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    EXPECT_EQ(VisibleViews(board), 18);
    EXPECT_EQ(board->m_pPlayerCard[5]->m_strName, "Q6005");
    for (int i = 0; i < CTeamManager::kCardViews; ++i)
        EXPECT_FALSE(board->m_pPlayerCard[i]->GetLHSprite("SelectLine")->isVisible()) << i;
    // The old finger's end reaches nothing.
    d->touchEnded(0);
    EXPECT_EQ(board->m_nSelectCard, -1);
}

TEST_F(TeamManagerTest, NullTeamShowsTheEliteCupSquadWhenManagementWasOpenedFromTheEliteCup) {
    CGameData* data = CGameData::sharedGameData();
    FillTeam(data->elite_cup_team);
    data->elite_cup_team.squad[3].player_seq = 7777;
    data->prev_scene = JQSCENE_ELITE_WORLDCUP;
    data->next_scene = JQSCENE_MANAGEMENT;
    EXPECT_EQ(Attach(TYPE_SQUAD_MANAGEMENT)->m_pTeamInfo, &data->elite_cup_team);
    Board()->DisableSquadUI();
    // Of the two scene values only the previous one changes, which shows that opening management
    // from elsewhere brings back the own club although the elite cup squad is still filled.
    data->prev_scene = JQSCENE_HOME;
    EXPECT_EQ(Attach(TYPE_SQUAD_MANAGEMENT)->m_pTeamInfo, &CClubInfoManager::sharedClubInfoManager()->my_team);
}

TEST_F(TeamManagerTest, OutOfPositionShowsTheWarningAndBlackPower) {
    // This is a reference to the live club the board points at. The change made before Attach
    // shows at once, and the later one shows after ReloadData.
    tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    team.squad[2].player_position = POS_FW;  // a forward in the back line
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    CPlayerCard* card = board->m_pPlayerCard[2];
    EXPECT_TRUE(card->GetLHSprite("Warning")->isVisible());
    EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_POWER)->color(), (stage::Color3{0, 0, 0}));
    // The position picture follows the player's own position, not the line he stands in, so it
    // shows a forward among the defenders.
    EXPECT_EQ(card->GetLHSprite("Position")->frame(), POS_FW);
    // A defender in the same line is the control: the warning and the black number must belong to
    // the misplaced card alone.
    CPlayerCard* fine = board->m_pPlayerCard[3];
    EXPECT_FALSE(fine->GetLHSprite("Warning")->isVisible());
    EXPECT_EQ(fine->GetLabel(CPlayerCard::TAG_POWER)->color(), (stage::Color3{255, 255, 255}));
    // Back in his line: both go.
    team.squad[2].player_position = POS_DF;
    board->ReloadData();
    EXPECT_FALSE(card->GetLHSprite("Warning")->isVisible());
    EXPECT_EQ(card->GetLabel(CPlayerCard::TAG_POWER)->color(), (stage::Color3{255, 255, 255}));
}

TEST_F(TeamManagerTest, ViewsStandAtTheirSpotsAndShowTheLinePowers) {
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    const tagTeamInfo& team = *board->m_pTeamInfo;
    EXPECT_EQ(Layer(0)->position(), stage::Point(289, -603));
    // The goalkeeper has no entry in the spot array, so view i reads spot[i - 1] and the loop
    // starts at 1.
    for (int i = 1; i < CTeamManager::kStarters; ++i) {
        // A spot is a grid cell, and y grows downwards from the top edge. Cell (13, 10) gives x 19
        // * 13 + 42 = 289 and y -22 * 10 - 73 = -293.
        const tagPoint& s = team.spot[i - 1];
        EXPECT_EQ(Layer(i)->position(), stage::Point(19 * s.x + 42, -22 * s.y - 73)) << i;
    }
    // The line powers, forwards first, worked by hand from the stage's 4-3-3 (every stat of card i is 60 + i, no
    // boost, no item, the captain's skill none): forwards 68, 69, 70 -> 207 / 3 = 69; midfielders 65, 66, 67 -> 66;
    // defenders 61 to 64 -> 250 / 4 = 62; the goalkeeper 60.
    const char* lines[4] = {"69", "66", "62", "60"};
    // The labels run from the forwards back to the goalkeeper. The defenders' 62 also fixes the
    // rounding: 62.5 loses its fraction.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(board->m_pLinePower[k]->string(), lines[k]) << k;
    EXPECT_TRUE(board->m_pPlayerCard[0]->m_pCaptain->isVisible());
    EXPECT_FALSE(board->m_pPlayerCard[1]->m_pCaptain->isVisible());
    board->ShowSquardInfo(false);
    EXPECT_FALSE(board->m_pLinePower[0]->isVisible());
    EXPECT_FALSE(board->m_pLoader->sprite("PowerPanel")->isVisible());
    // The result screen's smaller cards stay anchored to the bottom of the screen.
    board->SetPlayerCardScale(0.8f);
    EXPECT_FLOAT_EQ(Layer(0)->scale(), 0.8f);
    // Shrinking a layer of the screen's height 853 to 0.8 would lift its lower edge by 853 - 682.4
    // = 170.6, so the position moves by the same amount, from -603 to -432.4.
    EXPECT_FLOAT_EQ(Layer(0)->positionY(), -603 + 853 - 0.8f * 853);
}

TEST_F(TeamManagerTest, PotentialMarkForAPlayerOwnedTwice) {
    // The counts are keyed by player id, and the stage's card i has id 5000 + i. A count of 2
    // brings the mark on card 4, a count of 1 leaves card 5 without it.
    CYvNet::getInstance()->player_id_count[5004] = 2;
    CYvNet::getInstance()->player_id_count[5005] = 1;
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    EXPECT_TRUE(board->m_pPlayerCard[4]->m_pPotential->isVisible());
    EXPECT_FALSE(board->m_pPlayerCard[5]->m_pPotential->isVisible());
    board->DisableSquadUI();
    // The count for card 4 is still 2, so the missing mark comes from the board being read-only.
    Attach(TYPE_SQUAD_MANAGEMENT, nullptr, 1, false);
    EXPECT_FALSE(board->m_pPlayerCard[4]->m_pPotential->isVisible());
}

TEST_F(TeamManagerTest, AShortSquadHidesTheViewsPastItsEnd) {
    tagTeamInfo other;
    FillTeam(other);
    // 14 cards are the 11 starters and 3 substitutes, which leaves views 14 to 17 without a
    // player.
    other.squad.resize(14);
    CTeamManager* board = Attach(TYPE_SQUAD_PREMATCH, &other, 1);
    EXPECT_EQ(VisibleViews(board), 14);
    // Raising the panel shows the substitutes, and this is where a view without a card could
    // wrongly come back with them.
    board->MoveSubPlayerPanel();
    d->seconds(0.6);
    EXPECT_TRUE(Layer(13)->isVisible());
    EXPECT_FALSE(Layer(14)->isVisible());
    // A hidden view takes no touch, and a line-up of too few cards leaves the squad alone.
    d->touchBegan(Body(15), 3);
    EXPECT_EQ(board->m_nCardTouch, -1);
    d->touchEnded(3);
    board->SetFormation(2, false);
    EXPECT_EQ(other.squad.size(), 14u);
    EXPECT_EQ(other.squad[0].player_seq, 1000u);
}

TEST_F(TeamManagerTest, SubstitutesPanelSlidesUpAndDown) {
    CTeamManager* board = Attach(TYPE_SQUAD_PREMATCH);
    // The panel rests at 32 and stands at 162 when up. The substitutes' layers travel the same
    // 130, from -777 to -647, so the cards keep their place on the panel.
    EXPECT_FLOAT_EQ(board->m_pSubPanel->positionY(), 32);
    EXPECT_FLOAT_EQ(Layer(11)->positionY(), 99 - 853 - 23);
    EXPECT_TRUE(board->m_pPlayerCard[11]->GetLHSprite("CardBody")->isTouchDisabled());
    EXPECT_FALSE(board->IsUpSubPlayerPanel());
    EXPECT_FALSE(board->m_pPanelButton->isFlipY());

    d->tap(board->m_pPanelText);
    // The flag is up while the panel slides and must be down again at the end of the slide.
    EXPECT_TRUE(board->m_bPanelMoving);
    d->seconds(0.5);
    // The extra frame after the half second lets the end of the slide be handled before the state
    // is read.
    d->frames(1);
    EXPECT_FLOAT_EQ(board->m_pSubPanel->positionY(), 162);
    EXPECT_TRUE(board->IsUpSubPlayerPanel());
    EXPECT_FALSE(board->m_bPanelMoving);
    EXPECT_TRUE(board->m_pPanelButton->isFlipY());
    EXPECT_FLOAT_EQ(Layer(11)->positionY(), 99 - 853 - 23 + 130);
    EXPECT_FALSE(board->m_pPlayerCard[11]->GetLHSprite("CardBody")->isTouchDisabled());
    EXPECT_FALSE(Shot("type3_panel_up").empty());

    d->tap(board->m_pPanelText);
    d->seconds(0.5);
    d->frames(1);
    EXPECT_FLOAT_EQ(board->m_pSubPanel->positionY(), 32);
    // Sliding down hides the substitutes, whereas a fresh attach with the panel down leaves their
    // views visible: KnownAttaches counts 18 there.
    EXPECT_FALSE(Layer(11)->isVisible());
    EXPECT_TRUE(board->m_pPlayerCard[11]->GetLHSprite("CardBody")->isTouchDisabled());

    // Locked while the tab is held: its touch is still given back, so the next tap works.
    d->touchBegan(board->m_pPanelText, 7);
    // Id 7 differs from the default finger 0 and from the empty value -1, so the check shows that
    // the real touch id was stored.
    EXPECT_EQ(board->m_nPanelTouch, 7);
    board->m_bLockTouch = true;
    d->touchEnded(7);
    EXPECT_EQ(board->m_nPanelTouch, -1);
    board->m_bLockTouch = false;
    d->tap(board->m_pPanelText);
    d->seconds(0.6);
    EXPECT_TRUE(board->IsUpSubPlayerPanel());
    d->tap(board->m_pPanelText);
    d->seconds(0.6);

    // Locked, the tab does nothing and keeps no touch.
    board->m_bLockTouch = true;
    d->tap(board->m_pPanelText);
    d->seconds(0.6);
    EXPECT_FLOAT_EQ(board->m_pSubPanel->positionY(), 32);
    EXPECT_EQ(board->m_nPanelTouch, -1);
}

// The club's emblem stands at the pitch's lower left corner, left of the power panel and below the back line: no
// starter's card, at any spot of the grid (x 0-26, y 0-20 at (19 x + 42, -22 y - 73)) nor the goalkeeper's at
// (289, -603), meets it, so a card takes its touch wherever it stands.
TEST_F(TeamManagerTest, TheEmblemStandsClearOfEveryPlaceACardTakes) {
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    // Takes a node's box into world coordinates, because the card bodies and the emblem hang under
    // different parents and can be compared only there.
    auto box = [](stage::Node* n) {
        return n->nodeToWorldTransform().apply(stage::Rect(0, 0, n->contentSize().width, n->contentSize().height));
    };
    const stage::Rect emblem = box(board->m_pEmblem);
    // An emblem without a size could let the checks below pass without proving anything.
    ASSERT_GT(emblem.size.width, 0);
    for (int i = 0; i < 11; ++i)
        EXPECT_FALSE(box(board->m_pPlayerCard[i]->GetLHSprite("CardBody")).intersects(emblem)) << "starter " << i;
    // One card is moved by hand over the 27 * 21 = 567 cells, which covers places that no starter
    // of the 4-3-3 takes.
    stage::Node* card = board->m_pPlayerCard[1]->GetMainLayer();
    for (int sx = 0; sx <= 26; ++sx)
        for (int sy = 0; sy <= 20; ++sy) {
            card->setPosition(19.0f * sx + 42, -22.0f * sy - 73);
            EXPECT_FALSE(box(board->m_pPlayerCard[1]->GetLHSprite("CardBody")).intersects(emblem))
                << "spot " << sx << ", " << sy;
        }
    card->setPosition(289, -603);
    EXPECT_FALSE(box(board->m_pPlayerCard[1]->GetLHSprite("CardBody")).intersects(emblem)) << "the keeper's place";
}

TEST_F(TeamManagerTest, ScreenshotsOfEachUse) {
    CGameData* data = CGameData::sharedGameData();
    // The match copy as the entrance hands it over: the club's cards and its boosts made from them.
    data->my_match_team.CopyClubFrom(CClubInfoManager::sharedClubInfoManager()->my_team);
    data->my_match_team.MakeBoost();
    Attach(TYPE_SQUAD_MANAGEMENT);
    // Shot returns an empty path on failure, so a path that is not empty means the picture was
    // written.
    EXPECT_FALSE(Shot("type0_management").empty());
    Board()->DisableSquadUI();

    // The record index is the card's place in the squad, while the applied changes hold serials:
    // 1004 is card 4, whose overlay must show. Card 3 gets the yellow notice and card 6 the red
    // one, frame 1.
    data->player_record[0][3].m_nYellow = 1;
    data->player_record[0][6].m_nRed = 1;
    data->applied_changes[0].push_back(1004);
    CTeamManager* board = Attach(TYPE_SQUAD_MATCH, &data->my_match_team, 2);
    EXPECT_TRUE(board->m_pPlayerCard[3]->GetLHSprite("NotiCard")->isVisible());
    EXPECT_EQ(board->m_pPlayerCard[6]->GetLHSprite("NotiCard")->frame(), 1);
    EXPECT_TRUE(board->m_pPlayerCard[4]->GetMainLayer()->childByTag(CTeamManager::kOverlayTag)->isVisible());
    d->tap(board->m_pPanelText);
    d->seconds(0.6);
    EXPECT_FALSE(Shot("type2_panel_up").empty());
    board->DisableSquadUI();

    Attach(TYPE_SQUAD_PREMATCH, &data->my_match_team, 1);
    EXPECT_FALSE(Shot("type3_prematch").empty());
    Board()->DisableSquadUI();

    Attach(TYPE_SQUAD_RESULT, &data->my_match_team, 0);
    Board()->SetPlayerCardScale(0.8f);
    EXPECT_FALSE(Shot("type4_result").empty());
}

TEST_F(TeamManagerTest, AnotherClubShownReadOnlyWithoutRebuilding) {
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    CPlayerCard* first = board->m_pPlayerCard[0];
    tagTeamInfo other;
    FillTeam(other);
    // Emblem 12 differs from the 7 that Attach uses, so the emblem check can tell whether the
    // other club's data was taken over.
    other.team_emblem = 12;
    std::snprintf(other.squad[0].Tran_CN, sizeof(other.squad[0].Tran_CN), "%s", "Keeper");
    // The home screen's opponent: kind 0, not editable, the last flag unused.
    board->SetTeamInfoClub(&other, TYPE_SQUAD_MANAGEMENT, false, true);
    board->m_bLockTouch = true;
    board->ReloadData();
    // The data was swapped in place, without DisableSquadUI or a new Attach, so the card view must
    // be the same object.
    EXPECT_EQ(board->m_pPlayerCard[0], first);
    EXPECT_EQ(board->m_pTeamInfo, &other);
    EXPECT_EQ(board->m_pEmblem->frame(), 12);
    EXPECT_FALSE(board->m_bEditable);
    EXPECT_FALSE(board->m_pSubPanel->isVisible());
    EXPECT_EQ(first->m_strName, "Keeper");
    // Locked, a read-only tap opens nothing and keeps no touch.
    Tap(3);
    EXPECT_EQ(board->m_nCardTouch, -1);
    // Kinds 2 and 3 open the substitutes panel.
    board->SetTeamInfoClub(&other, TYPE_SQUAD_PREMATCH, true, false);
    EXPECT_TRUE(board->m_pSubPanel->isVisible());
}

TEST_F(TeamManagerTest, PresetPanelQuestionsOnlyOnTheManagementScreen) {
    StandInManagementScreen* hub = StandInManagementScreen::create();
    hub->presetShown = true;
    scene->screen()->addChild(hub);
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    EXPECT_FALSE(board->IsShowFormationPreset());
    board->SetHideForamtionPreset();
    EXPECT_EQ(hub->presetHideRequests, 0);
    Attach(TYPE_SQUAD_MANAGEMENT, nullptr, 1, true, 1, hub);
    EXPECT_TRUE(board->IsShowFormationPreset());
    board->SetHideForamtionPreset();
    EXPECT_EQ(hub->presetHideRequests, 1);
    hub->presetShown = false;
    EXPECT_FALSE(board->IsShowFormationPreset());
    Attach(TYPE_SQUAD_MANAGEMENT);
}
