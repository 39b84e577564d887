// The tutorial's script: one run shows the current level and sub-step's row of tutorial::kScript.

#include <cstdint>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CTutorialManagerUI.h"
#include "CTutorialRoles.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "stage/Actions.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

using tutorial::Op;

namespace {

// Clear parks the button menu here, far below the screen, so that it cannot be tapped.
const stage::Point kButtonAway(478, -1000);
const stage::Point kManagerUp(412, 187);
// Ten units above the resting place, for the small hop at the end of the slide-in and the start of
// the slide-out.
const stage::Point kManagerBounce(412, 197);
const stage::Point kManagerAway(412, -500);
constexpr int kLastClubCreationLevel = 0;  // levels -3 to 0 keep the fade screen's visibility in a talk
constexpr int kConditionTarget = 10;       // squad entry 10, the last outfield starter
constexpr int kConditionPackKind = 100;

template <class R>
R* RoleOf(stage::Node* screen) {
    return findParent<R>(screen);
}

}  // namespace

// Only looks and changes nothing, so ShowNextTutorialStep can ask about a whole row before running
// any of it.
bool CTutorialManagerUI::RoleOffered(tutorial::eRole role) const {
    stage::Node* screen = parent();
    switch (role) {
        case tutorial::ROLE_HOME:
            return RoleOf<CTutorialHomeRole>(screen);
        case tutorial::ROLE_CHALLENGE:
            return RoleOf<CTutorialChallengeRole>(screen);
        case tutorial::ROLE_ENTRANCE:
            return RoleOf<CTutorialEntranceRole>(screen);
        case tutorial::ROLE_MANAGEMENT:
            return RoleOf<CTutorialManagementRole>(screen);
        case tutorial::ROLE_PLAYERS_PAGE: {
            // A page counts as offered only while the management screen really has it, so both
            // pointers are tested; the items page and the board work the same way.
            auto* management = RoleOf<CTutorialManagementRole>(screen);
            return management && management->TutorialPlayersPage();
        }
        case tutorial::ROLE_ITEMS_PAGE: {
            auto* management = RoleOf<CTutorialManagementRole>(screen);
            return management && management->TutorialItemsPage();
        }
        case tutorial::ROLE_BOARD: {
            auto* management = RoleOf<CTutorialManagementRole>(screen);
            return management && management->TutorialBoard();
        }
        case tutorial::ROLE_PACK:
            return RoleOf<CTutorialPackRole>(screen);
        case tutorial::ROLE_STRENGTHEN:
            return RoleOf<CTutorialStrengthenRole>(screen);
        case tutorial::ROLE_SETTINGS:
            return RoleOf<CTutorialSettingsRole>(screen);
        case tutorial::ROLE_COUNT:
            break;
    }
    return false;
}

// Finds the role again for each call instead of keeping a pointer, because an earlier action of
// the row may have changed what the screen offers. A missing role does nothing, nor does an
// unknown number where a role has several hooks; roles with a single hook ignore the number.
void CTutorialManagerUI::CallHook(int role, int number) {
    stage::Node* screen = parent();
    switch (role) {
        case tutorial::ROLE_HOME: {
            auto* home = RoleOf<CTutorialHomeRole>(screen);
            // The array index is the hook number, so the order is fixed and the bound of 6 below
            // has to grow with the table.
            void (CTutorialHomeRole::*const hooks[])() = {
                &CTutorialHomeRole::TutorialFunc0, &CTutorialHomeRole::TutorialFunc1,
                &CTutorialHomeRole::TutorialFunc2, &CTutorialHomeRole::TutorialFunc3,
                &CTutorialHomeRole::TutorialFunc4, &CTutorialHomeRole::TutorialFunc5};
            if (home && number >= 0 && number < 6) (home->*hooks[number])();
            break;
        }
        case tutorial::ROLE_CHALLENGE:
            if (auto* challenge = RoleOf<CTutorialChallengeRole>(screen)) challenge->TutorialFunc0();
            break;
        case tutorial::ROLE_ENTRANCE:
            if (auto* entrance = RoleOf<CTutorialEntranceRole>(screen)) entrance->TutorialFunc0();
            break;
        case tutorial::ROLE_MANAGEMENT:
            if (auto* management = RoleOf<CTutorialManagementRole>(screen)) {
                if (number == 0) management->TutorialFunc0();
                if (number == 1) management->TutorialFunc1();
            }
            break;
        case tutorial::ROLE_PLAYERS_PAGE: {
            auto* management = RoleOf<CTutorialManagementRole>(screen);
            CTutorialPlayersPageRole* page = management ? management->TutorialPlayersPage() : nullptr;
            if (page && number == 0) page->TutorialFunc0();
            if (page && number == 1) page->TutorialFunc1();
            break;
        }
        case tutorial::ROLE_ITEMS_PAGE: {
            auto* management = RoleOf<CTutorialManagementRole>(screen);
            if (CTutorialItemsPageRole* page = management ? management->TutorialItemsPage() : nullptr)
                page->TutorialFunc0();
            break;
        }
        case tutorial::ROLE_BOARD: {
            auto* management = RoleOf<CTutorialManagementRole>(screen);
            CTutorialBoardRole* board = management ? management->TutorialBoard() : nullptr;
            if (board && number == 0) board->TutorialFunc0();
            if (board && number == 1) board->TutorialFunc1();
            if (board && number == 2) board->TutorialFunc2();
            break;
        }
        case tutorial::ROLE_PACK:
            if (auto* pack = RoleOf<CTutorialPackRole>(screen)) pack->TutorialFunc0();
            break;
        case tutorial::ROLE_STRENGTHEN: {
            auto* strengthen = RoleOf<CTutorialStrengthenRole>(screen);
            using Hook = void (CTutorialStrengthenRole::*)();
            static constexpr Hook hooks[] = {
                &CTutorialStrengthenRole::TutorialFunc0,  &CTutorialStrengthenRole::TutorialFunc1,
                &CTutorialStrengthenRole::TutorialFunc2,  &CTutorialStrengthenRole::TutorialFunc3,
                &CTutorialStrengthenRole::TutorialFunc4,  &CTutorialStrengthenRole::TutorialFunc5,
                &CTutorialStrengthenRole::TutorialFunc6,  &CTutorialStrengthenRole::TutorialFunc7,
                &CTutorialStrengthenRole::TutorialFunc8,  &CTutorialStrengthenRole::TutorialFunc9,
                &CTutorialStrengthenRole::TutorialFunc10, &CTutorialStrengthenRole::TutorialFunc11,
                &CTutorialStrengthenRole::TutorialFunc12, &CTutorialStrengthenRole::TutorialFunc13};
            if (strengthen && number >= 0 && number < 14) (strengthen->*hooks[number])();
            break;
        }
        case tutorial::ROLE_SETTINGS:
            if (auto* settings = RoleOf<CTutorialSettingsRole>(screen)) settings->TutorialFunc0();
            break;
        default:
            break;
    }
}

void CTutorialManagerUI::ShowNextTutorialStep(float) {
    // The row is picked once, before any action runs, so a Level or SetStep action in it decides
    // the row of the next run, not of this one.
    const tutorial::ScriptRow* row = tutorial::FindScriptRow(m_nTutorialLevel, m_nTutorialStep);
    if (!row) return;
    // A hook never runs on a screen of another class: a screen left in mid-step, or one attached in another
    // screen's step, gets nothing of the row and keeps working without the overlay; the screen that continues the
    // step replays it when it attaches.
    for (const tutorial::Action& action : row->actions) {
        // This first pass runs nothing. It checks the hooks, the two mission actions and End,
        // which need a certain screen; one refusal detaches the overlay with level and step
        // unchanged, so no row is left half done.
        bool offered = true;
        if (action.op == Op::Hook) offered = RoleOffered(static_cast<tutorial::eRole>(action.n));
        if (action.op == Op::MissionSubPopup || action.op == Op::MissionDisable || action.op == Op::End)
            offered = RoleOffered(tutorial::ROLE_HOME);
        if (!offered) {
            DisableTutorialLayer();
            return;
        }
    }
    for (const tutorial::Action& action : row->actions) {
        // None fills the unused places at the end of a row, so the first one ends the run.
        if (action.op == Op::None) break;
        RunAction(action);
    }
}

// The op decides what the action's fields mean: x is a delay in seconds for Dim, Talk and Stage, a
// coordinate for Arrow and MoveButton and a scale for Button, while n carries a text, level,
// scene, role or plain value.
void CTutorialManagerUI::RunAction(const tutorial::Action& action) {
    switch (action.op) {
        case Op::None:
            break;
        case Op::Clear:
            // With hole, button and arrow gone no control is highlighted, and a tap on the fade
            // screen counts again once the lock is lifted.
            RemoveHole();
            m_pButtonMenu->setPosition(kButtonAway);
            if (m_pArrowNode) m_pArrowNode->setVisible(false);
            break;
        case Op::Dim:
            Dim(action.x, false);
            break;
        case Op::ShowDim:
            m_pFadeSprite->setVisible(true);
            m_pFadeSprite->setOpacity(0);
            break;
        case Op::HideDim:
            m_pFadeSprite->setVisible(false);
            break;
        case Op::Talk:
            Talk(action.n, action.x);
            break;
        case Op::Bye:
            Bye();
            break;
        case Op::RemoveHole:
            RemoveHole();
            break;
        case Op::HideArrow:
            if (m_pArrowNode) m_pArrowNode->setVisible(false);
            break;
        case Op::Arrow:
            // On an iPad the offsets are 31 and 33, so (254, 300) becomes (223, 333); elsewhere
            // they are 0. The arrow is only moved, not shown.
            if (m_pArrowNode) m_pArrowNode->setPosition(action.x - m_fOffsetX, m_fOffsetY + action.y);
            break;
        case Op::MoveButton:
            m_pButtonMenu->setPosition(action.x, action.y);
            break;
        case Op::Button:
            m_pButtonItem->setScale(action.x, action.y);
            break;
        case Op::Stage:
            // For rows without a Talk, which schedules the staging itself.
            scheduleOnce(&CTutorialManagerUI::NextStepReady, action.x);
            break;
        case Op::Level:
            // A SetStep meant for the new level has to come after this action, since the sub-step
            // goes back to 0 here.
            m_nTutorialStep = 0;
            m_nTutorialLevel = action.n;
            break;
        case Op::Go:
            Go(action.n, action.m);
            break;
        case Op::Close:
            Close();
            break;
        case Op::Hook:
            CallHook(action.n, action.m);
            break;
        case Op::MissionSubPopup:
            if (auto* home = RoleOf<CTutorialHomeRole>(parent())) home->TutorialMissionShowSubPopup(action.n);
            break;
        case Op::MissionDisable:
            if (auto* home = RoleOf<CTutorialHomeRole>(parent())) home->TutorialMissionDisablePopUp(action.n != 0);
            break;
        case Op::SetStep:
            m_nTutorialStep = action.n;
            break;
        case Op::MatchMode:
            CClubInfoManager::sharedClubInfoManager()->match_mode = action.n;
            break;
        case Op::EpisodeStage:
            CClubInfoManager::sharedClubInfoManager()->episode_level = action.n;
            break;
        case Op::PrepareCondition:
            PrepareConditionItem();
            break;
        case Op::End:
            EndTutorial();
            break;
    }
}

void CTutorialManagerUI::Dim(float delay, bool keepVisibility) {
    // With keepVisibility a hidden fade sprite stays hidden, though its opacity still runs.
    if (!keepVisibility) m_pFadeSprite->setVisible(true);
    m_pFadeSprite->setOpacity(0);
    // Starts from 0 and reaches 102 half a second after the delay: with a delay of 0.3 the fade is
    // complete at 0.8 s.
    m_pFadeSprite->runAction(stage::act::sequence(
        {stage::act::delay(delay), stage::act::fadeTo(0.5, static_cast<std::uint8_t>(m_fFadeOpacity))}));
}

void CTutorialManagerUI::Talk(int textId, float delay) {
    // Read at the moment of the call, so a Level action earlier in the same row already counts.
    const bool clubCreation = m_nTutorialLevel <= kLastClubCreationLevel;
    Dim(delay, clubCreation);
    // At level 1 with no delay the manager sets off at 0.5 s, arrives at 0.75 and settles at 0.85;
    // up to level 0 it all happens 0.25 s sooner.
    const float moveDelay = delay + (clubCreation ? 0.25f : 0.5f);
    m_pManagerSprite->runAction(
        stage::act::sequence({stage::act::delay(moveDelay), stage::act::moveTo(0.25, kManagerUp),
                              stage::act::moveTo(0.05, kManagerBounce), stage::act::moveTo(0.05, kManagerUp)}));
    m_pBalloonSprite->setOpacity(0);
    m_pBalloonSprite->runAction(stage::act::sequence({stage::act::delay(delay + 0.7f), stage::act::fadeIn(0.5)}));
    m_pBalloonLabel->setString(GetStringData(textId));
    // Made clear in the same call that swaps the text, so the new words stay unseen until the
    // fade-in 0.7 s after the delay.
    m_pBalloonLabel->setOpacity(0);
    m_pBalloonLabel->runAction(stage::act::sequence({stage::act::delay(delay + 0.7f), stage::act::fadeIn(0.5)}));
    // The staging comes 0.2 s before the balloon has fully appeared, which is at delay + 1.2 s.
    scheduleOnce(&CTutorialManagerUI::NextStepReady, delay + 1.0f);
}

void CTutorialManagerUI::Bye() {
    m_pBalloonSprite->runAction(stage::act::fadeOut(0.5));
    m_pBalloonLabel->runAction(stage::act::fadeOut(0.5));
    // Waits out the balloon's fade, then hops up and drops off the screen, done 0.9 s after the
    // call.
    m_pManagerSprite->runAction(stage::act::sequence(
        {stage::act::delay(0.5), stage::act::moveTo(0.2, kManagerBounce), stage::act::moveTo(0.2, kManagerAway)}));
}

void CTutorialManagerUI::Close() {
    // Actions still running from a Talk would pull against those of Bye, so they stop first.
    m_pBalloonSprite->stopAllActions();
    m_pBalloonLabel->stopAllActions();
    m_pManagerSprite->stopAllActions();
    m_pFadeSprite->stopAllActions();
    Bye();
    // 0.7 + 0.2 s ends together with the manager's exit at 0.9 s, before the staging at about 1 s.
    m_pFadeSprite->runAction(stage::act::sequence({stage::act::delay(0.7), stage::act::fadeTo(0.2, 0)}));
    m_bLockTouch = true;
    // Drops a staging still pending from a Talk; it has to precede the scheduling below or it
    // would cancel that too.
    unscheduleAll();
    // The scheduler hands SetNextStep the elapsed time, so the staging follows about 0.5 s later still.
    scheduleOnce(
        "SetNextStep", [this](float elapsed) { SetNextStep(elapsed); }, 0.5);
}

void CTutorialManagerUI::Go(int scene, int tab) {
    CGameData* data = CGameData::sharedGameData();
    // A negative tab leaves the earlier scene_arg as it is.
    if (tab >= 0) data->scene_arg = tab;
    // prev_scene takes the old target before it is overwritten: with next_scene at 3, Go(7, -1)
    // leaves prev_scene 3 and next_scene 7. The fields are set before SetState asks for the
    // loading state.
    data->prev_scene = data->next_scene;
    data->next_scene = scene;
    if (JQScene* current = findParent<JQScene>(parent())) current->SetState(JQSCENE_LOADING);
}

void CTutorialManagerUI::PrepareConditionItem() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CGameData* data = CGameData::sharedGameData();
    const int index = club->GetConditionItemIndex();
    data->card_open_target = kConditionTarget;
    club->SetSelectedInvenItem(INVEN_TAB_OTHER, index);
    data->card_open_class = kConditionPackKind;
    const auto& squad = club->my_team.squad;
    // Entry 10 exists only in a squad of 11 or more; a shorter one gives 0 instead of a read past
    // the end.
    CYvNet::getInstance()->player_seq =
        squad.size() > static_cast<std::size_t>(kConditionTarget)
            ? static_cast<int32_t>(squad[static_cast<std::size_t>(kConditionTarget)].player_seq)
            : 0;
}

void CTutorialManagerUI::EndTutorial() {
    RunAction(tutorial::Clear());
    // Kept in a local because parent() no longer leads to the home screen after
    // DisableTutorialLayer, while TutorialFunc5 is still to be called.
    CTutorialHomeRole* home = RoleOf<CTutorialHomeRole>(parent());
    if (!home) return;
    home->TutorialFunc4();
    CGameData::sharedGameData()->tutorial_finished = 1;
    DisableTutorialLayer();
    home->TutorialFunc5();
}
