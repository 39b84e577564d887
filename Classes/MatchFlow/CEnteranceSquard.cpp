/*
 * Shows one club's line-up at a time, own or opponent, on the shared CTeamManager board, working
 * on the match copies in CGameData. onEnter builds the buttons and the formation list before it
 * sets up the board, and the view button later swaps the club. Outside the rank league the own
 * squad can be rearranged through the list or the auto button; in the rank league a countdown runs
 * and returns to the entrance by itself. The return paths go through ReturnToEntrance, and onExit
 * detaches the board and the network target.
 */
#include "CEnteranceSquard.h"

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CEnterance.h"
#include "CEnteranceFormationTableViewCell.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CTeamManager.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "ModelTypes.h"
#include "NetTypes.h"
#include "PlatformBridge.h"
#include "UIKitHelpers.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ResetRegistry.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevelFile = "Levels/EnteranceTeamSquard.plhs";
constexpr const char* kBoardSheet = "TeamManager.pshs";
constexpr const char* kCountFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr int kCountUnitText = 2030054;
constexpr int kPurchaseResults = 1803;
constexpr int kBoardZ = -9;
constexpr int kListZ = 102;
constexpr int kAutoZ = 12;
constexpr int kBackgroundZ = -100;
constexpr int kBoostBottom = 1;
constexpr int kBoostTop = 2;
constexpr int kHomeMusic = 1000;

// The comma operator makes the constant true after the hook is registered; a reset puts the shared
// counter back to its starting value.
const bool kResetHooked = (stage::ResetRegistry::onReset([] { CEnteranceSquard::s_nLastStartCount = 0; }), true);

CGameData* Data() {
    return CGameData::sharedGameData();
}

CClubInfoManager* Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

bool RankLeague() {
    return Club()->match_mode == MATCH_RANK_LEAGUE;
}

// The board kind of the own squad: the rank league shows it as the plain squad.
eTypeSquad OwnType() {
    return RankLeague() ? TYPE_SQUAD_MANAGEMENT : TYPE_SQUAD_PREMATCH;
}

// Moves a frame relative to the current one, so a press can add 1 and the release take it away
// without knowing the resting frame: a text resting on 2 goes to 3 and back. Each +1 therefore
// needs its matching -1.
void StepFrame(stage::LevelSprite* sprite, int by) {
    if (sprite) uikit::SetFrameIfValid(sprite, sprite->frame() + by);
}

}  // namespace

int CEnteranceSquard::s_nLastStartCount = 0;

CEnteranceSquard* CEnteranceSquard::create() {
    auto* layer = new CEnteranceSquard();
    layer->autorelease();
    return layer;
}

CEnteranceSquard::CEnteranceSquard() = default;

// onExit normally releases the loader and clears the pointer; this covers a layer destroyed while
// still holding it.
CEnteranceSquard::~CEnteranceSquard() {
    if (m_pLoader) m_pLoader->release();
}

// Entering and leaving the stage -----------------------------------------------------------------------------------

void CEnteranceSquard::onEnter() {
    (void)kResetHooked;
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    // A placeholder that InitGUI puts in the label until UpdateEnterGame supplies the real second.
    m_nStartCount = 50;
    m_strCountUnit = GetStringData(kCountUnitText);

    const stage::Size win = stage::Engine::shared().windowSize();
    if (stage::Sprite* background = stage::Sprite::create("common_background.png")) {
        background->setPosition(stage::Point(win.width / 2, win.height / 2));
        addChild(background, kBackgroundZ);
    }
    // onExit clears the loader, so a layer that enters the stage again reads the level anew.
    if (!m_pLoader) {
        m_pLoader = stage::LevelLoader::create(kLevelFile);
        m_pLoader->addObjects(this);
        m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    }
    m_pMoveBackground = m_pLoader->sprite("MoveBackground");
    using namespace stage::act;
    // The four moves add up to zero on both axes (-90 - 90 + 90 + 90 and 50 - 50 + 50 - 50), so
    // the 60-second loop ends where it began and the picture does not drift.
    m_pMoveBackground->runAction(
        repeatForever(sequence({moveBy(15, stage::Point(-90, 50)), moveBy(15, stage::Point(-90, -50)),
                                moveBy(15, stage::Point(90, 50)), moveBy(15, stage::Point(90, -50))})));

    CGameData* data = Data();
    // Has to be set before InitGUI, which picks the frames of the view text and the formation
    // button from it.
    m_bShowOwn = data->scene_arg == kOwnSquadTab;
    InitGUI();
    InitFormationList();

    CTeamManager* board = CTeamManager::GetInstance();
    if (m_bShowOwn) {
        // The boost is computed before the board is filled. The board is given a pointer to the
        // match copy, not to the club's my_team.
        data->my_match_team.MakeBoost();
        board->InitSquadUI(m_pMainLayer, data->my_match_team.team_emblem, true, OwnType(), &data->my_match_team,
                           RankLeague() ? kBoostTop : kBoostBottom, kBoardZ);
        board->m_bLockTouch = false;
        board->setPositionX(0);
        // The buttons exist by now because InitGUI ran first; ShowAutoButton uses them without a
        // null test.
        ShowAutoButton(!RankLeague());
    } else {
        data->opp_match_team.MakeBoost();
        board->InitSquadUI(m_pMainLayer, data->opp_match_team.team_emblem, false, TYPE_SQUAD_MANAGEMENT,
                           &data->opp_match_team, kBoostTop, kBoardZ);
        // The opponent's line-up is for viewing, so the board refuses touches.
        board->m_bLockTouch = true;
        board->setPositionX(0);
        ShowAutoButton(false);
    }

    CTopUI* bar = CTopUI::GetInstance();
    bar->InitTopUI(this, UI_Z_TOP_BAR);
    // The bar outlives this layer, so onExit has to set the flag back to 0.
    if (RankLeague()) bar->m_bTouchBlock = 1;
    // Replies are delivered to this layer from here on. onExit withdraws the pointer with
    // ForgetRecvTarget, so that none arrives after the layer has gone.
    if (CYvNet* net = CYvNet::getInstance()) net->recv_target = this;
    if (RankLeague()) schedule(&CEnteranceSquard::UpdateEnterGame);
}

void CEnteranceSquard::onExit() {
    // The board was set up inside m_pMainLayer, so it is detached before the loader is released
    // and the layer pointer cleared.
    if (CTeamManager::m_Inst) CTeamManager::m_Inst->DisableSquadUI();
    unschedule(stage::TimerKey(&CEnteranceSquard::UpdateEnterGame));
    CYvNet::ForgetRecvTarget(this);
    if (m_pLoader) {
        m_pLoader->release();
        // Cleared so that the destructor does not release the loader a second time.
        m_pLoader = nullptr;
        m_pMainLayer = nullptr;
    }
    const int next = Data()->next_scene;
    // Relies on next_scene being set before the layer leaves the stage. For these two targets the
    // home music starts and the bar shows the rating of the real club, my_team, instead of a match
    // copy.
    if (next == JQSCENE_HOME || next == JQSCENE_SHOP) {
        JqPlaySound(kHomeMusic, true, SOUND_TYPE_BGM);
        if (CTopUI* bar = CTopUI::m_Inst) bar->SetPower999(CEnterance::TeamRating(Club()->my_team), false);
    }
    if (CTopUI* bar = CTopUI::m_Inst) bar->m_bTouchBlock = 0;
    stage::Layer::onExit();
}

// Buttons and the list ---------------------------------------------------------------------------------------------

void CEnteranceSquard::InitGUI() {
    m_pViewBtn = m_pLoader->sprite("View");
    m_pViewBtn->onTouchBegan(this, &CEnteranceSquard::EventSquardDown);
    m_pViewBtn->onTouchEnded(this, &CEnteranceSquard::EventSquardUp);
    m_pViewText = m_pLoader->sprite("ViewText");
    m_pFormationBtn = m_pLoader->sprite("Formation");
    m_pFormationBtn->onTouchBegan(this, &CEnteranceSquard::EventFormationDown);
    m_pFormationBtn->onTouchEnded(this, &CEnteranceSquard::EventFormationUp);
    m_pFormationText = m_pLoader->sprite("FormationText");
    // Two further touch areas that share the formation button's handlers, which tell them apart by
    // comparing the touched sprite with m_pFormationBtn. They take touches just while the list is
    // open.
    for (const char* name : {"CloseFormation1", "CloseFormation2"}) {
        stage::LevelSprite* close = m_pLoader->sprite(name);
        close->onTouchBegan(this, &CEnteranceSquard::EventFormationDown);
        close->onTouchEnded(this, &CEnteranceSquard::EventFormationUp);
        close->setTouchDisabled(true);
    }
    m_pBack = m_pLoader->sprite("Back");
    m_pBack->onTouchBegan(this, &CEnteranceSquard::EventBackDown);
    m_pBack->onTouchEnded(this, &CEnteranceSquard::EventBackUp);
    m_pBackText = m_pLoader->sprite("BackText");

    SetFormationButton(m_bShowOwn && !RankLeague());
    // The text rests on frame 2 for the own squad and 0 for the opponent's; the frame after each
    // is its pressed look, reached through StepFrame.
    uikit::SetFrameIfValid(m_pViewText, m_bShowOwn ? 2 : 0);
    m_pFormationPanel = m_pLoader->sprite("FormationPanel");
    m_pFormationPanel->setVisible(false);

    m_pAutoBtn = m_pLoader->newSprite("tm_autopoisition_btn", "Squad0", kBoardSheet, nullptr);
    m_pAutoBtn->prepareAnimation("AutoBtn", kBoardSheet);
    m_pAutoBtn->setPosition(stage::Point(228, 39));
    m_pMainLayer->addChild(m_pAutoBtn, kAutoZ);
    m_pAutoBtn->onTouchBegan(this, &CEnteranceSquard::EventBottomAutoButtonDown);
    m_pAutoBtn->onTouchEnded(this, &CEnteranceSquard::EventBottomAutoButtonUp);
    m_pAutoText = m_pLoader->newSprite("tm_autopoisition_txt", "Squad0", kBoardSheet, nullptr);
    m_pAutoText->prepareAnimation("AutoBtnTxt", kBoardSheet);
    m_pAutoText->setPosition(stage::Point(228, 40));
    m_pMainLayer->addChild(m_pAutoText, kAutoZ);

    if (RankLeague()) {
        m_pLoader->sprite("Timerback")->setVisible(true);
        m_pLoader->sprite("Timertxt")->setVisible(true);
        // Created in the rank league alone, so m_pCountLabel stays null in the other modes.
        m_pCountLabel = stage::TextLabel::create(uikit::Decimal(m_nStartCount) + m_strCountUnit, kCountFont, 28);
        m_pCountLabel->setPosition(stage::Point(453, 165));
        m_pMainLayer->addChild(m_pCountLabel, -1);
    }
}

// Sets touch and look together: frame 0 when usable, 2 when disabled. Elsewhere frame 3 marks the
// open list.
void CEnteranceSquard::SetFormationButton(bool enabled) {
    m_pFormationBtn->setTouchDisabled(!enabled);
    uikit::SetFrameIfValid(m_pFormationBtn, enabled ? 0 : 2);
    uikit::SetFrameIfValid(m_pFormationText, enabled ? 0 : 2);
}

// Hiding alone is not relied on to stop touches; they are switched off along with the visibility.
void CEnteranceSquard::ShowAutoButton(bool shown) {
    for (stage::LevelSprite* sprite : {m_pAutoBtn, m_pAutoText}) {
        sprite->setVisible(shown);
        sprite->setTouchDisabled(!shown);
    }
}

void CEnteranceSquard::InitFormationList() {
    m_pFormationList = stage::ListView::create(this, stage::Size(420, 70));
    m_pFormationList->setDirection(stage::ScrollDirection::Horizontal);
    // The delegate has to be in place before reloadData, which asks it for the count, size and
    // cells. The list then stays hidden and untouchable until OpenFormationList.
    m_pFormationList->setDelegate(this);
    m_pFormationList->setPosition(stage::Point(75, 100));
    m_pFormationList->reloadData();
    m_pFormationList->setVisible(false);
    m_pFormationList->setTouchEnabled(false);
    addChild(m_pFormationList, kListZ);
}

unsigned CEnteranceSquard::numberOfCellsInTableView(stage::ListView*) {
    return static_cast<unsigned>(m_nFormationCount);
}

stage::Size CEnteranceSquard::cellSizeForTable(stage::ListView*) {
    return stage::Size(95, 68);
}

// Builds the sprites when there is no cell to reuse. The picture and the selection frame are set
// afterwards in either case, because a reused cell still carries the look of its former index.
stage::ListCell* CEnteranceSquard::tableCellAtIndex(stage::ListView* list, unsigned idx) {
    stage::ListCell* cell = list->dequeueCell();
    if (!cell) {
        cell = CEnteranceFormationTableViewCell::create();
        stage::LevelSprite* button = m_pLoader->createSprite("FSButton", cell);
        button->setAnchorPoint(stage::Point(0, 0));
        button->setPosition(stage::Point(0, 0));
        // The tags are how later code finds the sprites again, here for a reused cell and in
        // tableCellTouched.
        button->setTag(CEnteranceFormationTableViewCell::kButtonTag);
        button->setVisible(true);
        stage::LevelSprite* picture = m_pLoader->createSprite("JQ", button);
        picture->setTag(CEnteranceFormationTableViewCell::kPictureTag);
        picture->setPosition(stage::Point(45, 38));
        stage::LevelSprite* caption = m_pLoader->createSprite("JQText", button);
        caption->setPosition(stage::Point(45, 20));
        picture->setVisible(true);
        caption->setVisible(true);
    }
    auto* button = dynamic_cast<stage::LevelSprite*>(cell->childByTag(CEnteranceFormationTableViewCell::kButtonTag));
    if (button) {
        if (auto* picture =
                dynamic_cast<stage::LevelSprite*>(button->childByTag(CEnteranceFormationTableViewCell::kPictureTag)))
            uikit::SetFrameIfValid(picture, static_cast<int>(idx));
        // The first cell has its own pair of frames, 0 and 1, and the others share 2 and 3; the
        // higher of each pair marks the selection. With m_nFormation at 3, cell 3 gets 2 + 1 = 3,
        // cell 1 gets 2 and cell 0 gets 0.
        const int base = idx == 0 ? 0 : 2;
        uikit::SetFrameIfValid(button, base + (static_cast<int>(idx) == m_nFormation ? 1 : 0));
    }
    return cell;
}

void CEnteranceSquard::tableCellTouched(stage::ListView*, stage::ListCell* cell) {
    // Touching the formation already chosen does nothing.
    if (!cell || static_cast<int>(cell->idx()) == m_nFormation) return;
    // The check comes before m_nFormation changes, so a refused choice leaves list and board as
    // they were.
    if (!Club()->IsAutoFormation()) {
        CPopupNoticeTopUI::GetInstance()->ShowPopup(this, kNotEnoughPlayersText, nullptr, UI_Z_TOAST, kToastSeconds);
        return;
    }
    if (auto* button =
            dynamic_cast<stage::LevelSprite*>(cell->childByTag(CEnteranceFormationTableViewCell::kButtonTag)))
        StepFrame(button, 1);
    // Stored before reloadData, because tableCellAtIndex reads it to decide which cell is drawn as
    // selected.
    m_nFormation = static_cast<int>(cell->idx());
    m_pFormationList->reloadData();
    CTeamManager::GetInstance()->SetFormation(m_nFormation, true);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CEnteranceSquard::EventFormationDown(stage::TouchRecord* record) {
    if (Data()->touch_lock) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    StepFrame(sprite, 1);
    // The button's text follows its picture; the two closing areas have no text to step.
    if (sprite == m_pFormationBtn) StepFrame(m_pFormationText, 1);
}

void CEnteranceSquard::EventFormationUp(stage::TouchRecord* record) {
    if (Data()->touch_lock) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    // Undoes the step made on touch down, before it is known whether the release counts.
    StepFrame(sprite, -1);
    const bool formation = sprite == m_pFormationBtn;
    if (formation) StepFrame(m_pFormationText, -1);
    if (!IsTouchInside(record)) {
        // The open list keeps the button on frame 3. A release outside sets it directly, because
        // undoing the step need not land there: if the step up from 3 was refused, stepping back
        // would give 2.
        if (formation && m_bFormationOpen) {
            uikit::SetFrameIfValid(m_pFormationBtn, 3);
            uikit::SetFrameIfValid(m_pFormationText, 3);
        }
        return;
    }
    // A release on the button opens a closed list. With the list open, the button and both closing
    // areas close it, and the areas do so without a click sound.
    if (formation && !m_bFormationOpen) {
        OpenFormationList();
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    } else if (m_bFormationOpen) {
        CloseFormationList();
        if (formation) JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    } else {
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    }
}

void CEnteranceSquard::OpenFormationList() {
    using namespace stage::act;
    m_bFormationOpen = true;
    uikit::SetFrameIfValid(m_pFormationBtn, 3);
    uikit::SetFrameIfValid(m_pFormationText, 3);
    // Reopening during the closing animation would otherwise leave its final hide() pending, which
    // would make the opened panel vanish.
    m_pFormationPanel->stopAllActions();
    m_pFormationPanel->setScale(0);
    m_pFormationPanel->setVisible(true);
    // The panel first spreads to full width at a tenth of its height, then unfolds downwards in
    // scale to full height. The list waits out the first 0.05 s and grows during the second step,
    // so both finish at 0.1 s.
    m_pFormationPanel->runAction(sequence({scaleTo(0.05, 1, 0.1f), scaleTo(0.05, 1, 1)}));
    m_pFormationList->stopAllActions();
    m_pFormationList->setScale(0);
    m_pFormationList->setVisible(true);
    m_pFormationList->runAction(sequence({delay(0.05), scaleTo(0.05, 1, 1)}));
    m_pFormationList->setTouchEnabled(true);
    for (const char* name : {"CloseFormation1", "CloseFormation2"}) m_pLoader->sprite(name)->setTouchDisabled(false);
    CTeamManager* board = CTeamManager::GetInstance();
    // Keeps touches meant for the list from also moving players on the board behind it.
    board->m_bLockTouch = true;
    board->SetShowFormation(true);
}

void CEnteranceSquard::CloseFormationList() {
    using namespace stage::act;
    m_bFormationOpen = false;
    m_pFormationPanel->stopAllActions();
    // Starts the closing from full size even if the opening was cut short by stopAllActions.
    m_pFormationPanel->setScale(1);
    uikit::SetFrameIfValid(m_pFormationBtn, 0);
    uikit::SetFrameIfValid(m_pFormationText, 0);
    for (const char* name : {"CloseFormation1", "CloseFormation2"}) m_pLoader->sprite(name)->setTouchDisabled(true);
    m_pFormationPanel->runAction(sequence({scaleTo(0.1, 1, 0.01f), hide()}));
    m_pFormationList->stopAllActions();
    m_pFormationList->setScale(1);
    m_pFormationList->runAction(sequence({scaleTo(0.1, 0.01f, 0.01f), hide()}));
    // Touches stop at once, not when the 0.1 s animation has ended.
    m_pFormationList->setTouchEnabled(false);
    CTeamManager* board = CTeamManager::GetInstance();
    board->SetShowFormation(false);
    // Unlocks the board unconditionally, so a caller that wants it locked, as EventSquardUp does
    // for the opponent, has to set the lock after this call.
    board->m_bLockTouch = false;
}

void CEnteranceSquard::EventBottomAutoButtonDown(stage::TouchRecord*) {
    // The auto button does nothing while the formation list is open; that list has to be closed
    // first.
    if (Data()->touch_lock || m_bFormationOpen || !m_pAutoBtn->isVisible()) return;
    uikit::SetFrameIfValid(m_pAutoBtn, 1);
    uikit::SetFrameIfValid(m_pAutoText, 1);
}

void CEnteranceSquard::EventBottomAutoButtonUp(stage::TouchRecord*) {
    if (Data()->touch_lock || m_bFormationOpen || !m_pAutoBtn->isVisible()) return;
    uikit::SetFrameIfValid(m_pAutoBtn, 0);
    uikit::SetFrameIfValid(m_pAutoText, 0);
    // Any touch end acts once the touch began on the button.
    if (!Club()->IsAutoFormation()) {
        CPopupNoticeTopUI::GetInstance()->ShowPopup(this, kNotEnoughPlayersText, nullptr, UI_Z_TOAST, kToastSeconds);
        return;
    }
    // Auto placement goes back to formation 0, and the reload moves the list's highlight to the
    // first cell to match.
    m_nFormation = 0;
    m_pFormationList->reloadData();
    CTeamManager::GetInstance()->SetFormation(0, false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CEnteranceSquard::EventSquardDown(stage::TouchRecord*) {
    if (Data()->touch_lock) return;
    uikit::SetFrameIfValid(m_pViewBtn, 1);
    StepFrame(m_pViewText, 1);
}

void CEnteranceSquard::EventSquardUp(stage::TouchRecord* record) {
    if (Data()->touch_lock) return;
    uikit::SetFrameIfValid(m_pViewBtn, 0);
    // The step back is made while the text still shows the old club's frames; the branches below
    // then set the resting frame of the new one.
    StepFrame(m_pViewText, -1);
    if (!IsTouchInside(record)) return;
    m_bShowOwn = !m_bShowOwn;
    CGameData* data = Data();
    CTeamManager* board = CTeamManager::GetInstance();
    if (m_bShowOwn) {
        uikit::SetFrameIfValid(m_pViewText, 2);
        // The board is pointed at the other match copy first and then reloaded, so that the reload
        // draws the new club.
        board->SetTeamInfoClub(&data->my_match_team, OwnType(), true, true);
        board->ReloadData();
        board->m_bLockTouch = false;
        // In the rank league the formation button is not touched here and keeps the disabled state
        // InitGUI gave it.
        if (!RankLeague()) {
            SetFormationButton(true);
            ShowAutoButton(true);
        } else {
            ShowAutoButton(false);
        }
        PlatformBridge::sendEventFlurry("event_match_showusersquard", false);
    } else {
        uikit::SetFrameIfValid(m_pViewText, 0);
        // Has to come before the lock and the button change below, because closing the list
        // unlocks the board and puts the formation button back on frame 0.
        if (m_bFormationOpen) CloseFormationList();
        board->SetTeamInfoClub(&data->opp_match_team, TYPE_SQUAD_MANAGEMENT, false, false);
        board->ReloadData();
        board->m_bLockTouch = true;
        SetFormationButton(false);
        board->SetShowFormation(false);
        ShowAutoButton(false);
        PlatformBridge::sendEventFlurry("event_match_showopponentsquard", false);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Leaving for the entrance -----------------------------------------------------------------------------------------

void CEnteranceSquard::ReturnToEntrance() {
    // The order matters: next_scene still names the scene being left, so it is saved as prev_scene
    // before being overwritten. With JQSCENE_ENTERANCE_SQUARD there, CEnteranceScene::runScene
    // skips MatchTeamInfo and the edited line-up is kept.
    CGameData* data = Data();
    data->prev_scene = data->next_scene;
    data->next_scene = JQSCENE_ENTERANCE;
    if (JQScene* owner = findParent<JQScene>(this)) owner->SetState(JQSCENE_ENTERANCE);
}

void CEnteranceSquard::EventBackDown(stage::TouchRecord*) {
    uikit::SetFrameIfValid(m_pBack, 1);
    uikit::SetFrameIfValid(m_pBackText, 1);
}

void CEnteranceSquard::EventBackUp(stage::TouchRecord* record) {
    uikit::SetFrameIfValid(m_pBack, 0);
    uikit::SetFrameIfValid(m_pBackText, 0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    ReturnToEntrance();
}

void CEnteranceSquard::keyBackClicked() {
    // A back key that arrives while another scene is running, for instance during a change, is
    // ignored.
    if (g_pJqScene != stage::Engine::shared().runningScene()) return;
    ReturnToEntrance();
}

void CEnteranceSquard::UpdateEnterGame(float) {
    JQScene* owner = findParent<JQScene>(this);
    // The countdown is ignored unless this layer's own scene is the running one.
    if (!owner || owner != stage::Engine::shared().runningScene()) return;
    const int s = Data()->GetLastRankingStartTime();
    if (s != s_nLastStartCount) {
        m_nStartCount = s;
        if (m_pCountLabel) m_pCountLabel->setString(uikit::Decimal(s) + m_strCountUnit);
        s_nLastStartCount = s;
    }
    CYvNet* net = CYvNet::getInstance();
    // The test is a threshold and not an equality, so the return still happens when the network
    // becomes idle some seconds late or the count skips a number. Until then the timer keeps
    // trying.
    if (s > kReturnSeconds || !net || net->m_nState != NET_STATE_IDLE) return;
    // Stopped first, so the automatic return runs once.
    unschedule(stage::TimerKey(&CEnteranceSquard::UpdateEnterGame));
    // A lock still held here would otherwise be carried into the entrance.
    Data()->SetTouchLock(false);
    m_pBack->playAnimation();
    m_pBackText->playAnimation();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    ReturnToEntrance();
}

// Replies ----------------------------------------------------------------------------------------------------------

void CEnteranceSquard::OnNetReceive(int replyId) {
    CYvNet* net = CYvNet::getInstance();
    // The notice opens from a scheduled call rather than inside the reply handler, and just when
    // the purchase list has entries.
    if (replyId == kPurchaseResults && net && !net->pay_info_list.empty())
        scheduleOnce(&CEnteranceSquard::EventOpenOKPopup, 0);
    // Lifted for every reply id, not just the purchase results.
    Data()->SetTouchLock(false);
}

void CEnteranceSquard::OnNetError(int, int) {
    // A failed request must lift the lock too, or the view and formation buttons would go on
    // ignoring touches.
    Data()->SetTouchLock(false);
}

void CEnteranceSquard::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CEnteranceSquard::EventExistPuchaseNoticePopup);
}

void CEnteranceSquard::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record, CPurchaseArrivedNotice::Sound::Click);
}
