/*
 * Runs the screen shown before a match, from entering it to starting the match or going elsewhere.
 * A button stores the destination in m_nNextScene, locks input, schedules CheckState and sends a
 * request; OnNetReceive answers each reply with the next request until ReplyDone raises
 * m_bReplyDone. CheckState polls that flag and then starts the match or changes the screen, while
 * OnNetError leaves a pending error for it to show. The destination has to be stored before the
 * replies arrive, because the reply chain, CheckState and onExit all branch on it.
 */
#include "CEnterance.h"

#include <algorithm>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CNetProcessLayer.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CTopUI.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "MatchModeRoutes.h"
#include "MusicCrossFade.h"
#include "ModelTypes.h"
#include "PacketsIds.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/Sound.h"
#include "stage/Sprite.h"
#include "stage/TouchObservers.h"

namespace {

constexpr const char* kLevelFile = "Levels/Enterance.plhs";
constexpr int kCountUnitText = 2030054;
constexpr int kPointUnitText = 1070008;
constexpr int kShopPopupZ = 100;
constexpr int kMissionToastZ = 500;
constexpr int kTutorialZ = 510;
constexpr int kStartBallZ = 500;
constexpr int kMissionList = 534;
constexpr int kMissionListReply = 535;
constexpr int kDailyMissionList = 562;
constexpr int kDailyMissionListReply = 563;
constexpr int kPurchaseResults = 1803;
constexpr int kRankSearchReply = 2071;
constexpr int kRankPollReply = 2073;
constexpr int kRankCancel = 2060;
constexpr int kRankCancelReply = 2061;
constexpr int kCodeNoBalls = -24;

// The notice of a failed reply, by reply id and code; anything else shows the general notice.
struct tagErrorRow {
    int reply;
    int code;
    int text;
};
// A reply id is its request id plus one, hence the + 1 in the rows; the numbered pairs above, such
// as 534 and 535, follow the same rule.
constexpr tagErrorRow kErrorRows[] = {
    {API_JQ_CS_START_CH_LEAGUE + 1, -24, 4030002},        {API_JQ_CS_START_MATCH_FRIEND + 1, -46, 1210027},
    {API_JQ_CS_START_SLM_LEAGUE_MATCH + 1, -61, 2050050}, {API_JQ_CS_BUY_POSIT_ITEM + 1, -20, 1230009},
    {API_JQ_CS_BUY_POSIT_ITEM + 1, -21, 7010035},
};

CClubInfoManager* Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

CGameData* Data() {
    return CGameData::sharedGameData();
}

// Falls back to the friend match when there is no club manager, so callers get a usable mode
// without a test of their own.
int Mode() {
    CClubInfoManager* club = Club();
    return club ? club->match_mode : MATCH_FRIEND;
}

// A null record or a touch without a level sprite matches no name.
bool Named(const stage::TouchRecord* record, const char* name) {
    const stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    return sprite && sprite->name() == name;
}

bool IsStartReply(int replyId) {
    return replyId == API_JQ_CS_START_MATCH_FRIEND + 1 || replyId == API_JQ_CS_START_CH_LEAGUE + 1 ||
           replyId == API_JQ_CS_START_SLM_LEAGUE_MATCH + 1;
}

void StoreEpisodeLevel() {
    CClubInfoManager* club = Club();
    stage::Settings& settings = stage::Settings::shared();
    settings.setInt("EpisodeLevel", club ? club->episode_level : 0);
    settings.flush();
}

}  // namespace

// The layer is handed back autoreleased, so a caller has to add it to a parent or retain it to
// keep it.
CEnterance* CEnterance::create() {
    auto* layer = new CEnterance();
    layer->autorelease();
    return layer;
}

CEnterance::CEnterance() = default;

// onExit leaves the card list empty and the loader null, so this releases something only when the
// layer is destroyed without having left the stage.
CEnterance::~CEnterance() {
    ReleaseItemCards();
    if (m_pLoader) m_pLoader->release();
}

// Clearing the list after the releases lets onExit and the destructor both call this without
// releasing a loader twice.
void CEnterance::ReleaseItemCards() {
    for (stage::LevelLoader* loader : m_vItemCardLoader) loader->release();
    m_vItemCardLoader.clear();
}

// Tables -----------------------------------------------------------------------------------------------------------

int CEnterance::ErrorStringFor(int replyId, int code) {
    for (const tagErrorRow& row : kErrorRows)
        if (row.reply == replyId && row.code == code) return row.text;
    return kDefaultErrorText;
}

int CEnterance::ModeScreen(int matchMode) {
    return matchmode::ScreenOf(matchMode);
}

int CEnterance::StartRequestFor(int matchMode) {
    return matchmode::StartRequestOf(matchMode);
}

// Averages the starters' power, then takes off half of the missing team work in percent. With an
// average of 700 and team work 80, (100 - 80) / 2 = 10, so the rating is 700 * 90 / 100 = 630;
// team work 0 halves the average. Every division truncates, the average first.
int CEnterance::TeamRating(const tagTeamInfo& team) {
    int sum = 0;
    for (int i = 0; i < SQUAD_STARTERS; ++i) sum += team.GetPlayerPower(i, STAT_TYPE_POSITION, -1);
    return sum / SQUAD_STARTERS * (100 - (100 - team.team_work) / 2) / 100;
}

// One scale serves both teams: the largest of their eight line powers plus the margin. Scaling
// each team by its own maximum would make the bars impossible to compare.
float CEnterance::GaugeScale(const tagTeamInfo& own, const tagTeamInfo& opponent) {
    int largest = 0;
    for (int line = 0; line < 4; ++line)
        largest = std::max({largest, own.GetPower999ByPos(line), opponent.GetPower999ByPos(line)});
    return static_cast<float>(largest) + kGaugeMargin;
}

// A power of half the scale gives half of kGaugeWidth. Zero or negative input gives an empty bar,
// which also keeps the division away from a zero scale, and the result is capped at the full
// width.
float CEnterance::GaugeWidth(int power, float scale) {
    if (scale <= 0 || power <= 0) return 0;
    return std::min(kGaugeWidth, static_cast<float>(power) / scale * kGaugeWidth);
}

// The order of the tests matters. ReplyDone leaves the input lock set, so a finished chain has to
// be recognised before the lock is, and OnNetError clears the lock, so a failure shows only
// through its pending flag.
eEnteranceFlow CEnterance::Flow() const {
    if (m_bErrorPending) return ENTERANCE_FAILED;
    if (m_bReplyDone) return ENTERANCE_DONE;
    if (m_bLockInput) return ENTERANCE_WAITING;
    return ENTERANCE_IDLE;
}

// Entering and leaving the stage -----------------------------------------------------------------------------------

void CEnterance::onEnter() {
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    m_bBGMFadeOut = true;
    m_bGameStarted = false;
    m_tStartReply = 0;
    m_strCountUnit = GetStringData(kCountUnitText);
    m_strPointUnit = GetStringData(kPointUnitText);
    m_nStartCount = 50;

    CGameData* data = Data();
    CClubInfoManager* club = Club();
    // The squad screen is a side trip from this one: coming back from it skips the music fade and
    // the rank league search, and in the rank league schedules UpdateEnterGame instead.
    const bool fromSquad = data->prev_scene == JQSCENE_ENTERANCE_SQUARD;

    // onExit sets the loader to null, so a layer that enters again loads its level anew.
    if (!m_pLoader) {
        m_pLoader = stage::LevelLoader::create(kLevelFile);
        m_pLoader->addObjects(this);
        m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    }

    m_pUserInfo = club;
    // The buy and equip pointers refer to the same club squad, while m_pMatchEquip refers to the
    // separate squad prepared for the match. All are borrowed, not owned.
    m_pBuyItem = &club->my_team;
    m_pMyEquip = &club->my_team;
    m_pMatchEquip = &data->my_match_team;
    // A flag of 1 makes LeaveWithoutPlaying drop that line's match item, so flags of an earlier
    // visit must not survive into this one.
    for (int line = 0; line < 4; ++line) {
        m_pBuyItem->m_nBuyPositItem[line] = 0;
        m_pBuyItem->m_nBuyPositFlag[line] = 0;
    }
    m_pBuyItem->m_nBuyGPBoost = 0;
    m_pBuyItem->m_nBuyGPFlag = 0;

    // Only an arrival from the ranking screen begins a search for an opponent.
    m_bSearching = club->match_mode == MATCH_RANK_LEAGUE && data->prev_scene == JQSCENE_RANKING;

    InitInfoLabel();
    InitGUI();
    // On a first visit in the friend mode neither branch runs; the opponent's data comes with the
    // INFO_OTHER reply, which calls MakeOppPlayer.
    if (club->match_mode == MATCH_RANK_LEAGUE && fromSquad)
        UpdateGUInInfoLabel();
    else if (club->match_mode == MATCH_CHALLENGE_LEAGUE || fromSquad)
        FillGauges();

    if (!fromSquad) schedule(&CEnterance::BGMSoundFadeOut);

    // Replies are delivered to recv_target, so the reply chain works only while this layer is
    // registered; onExit takes it out again.
    if (CYvNet* net = CYvNet::getInstance()) net->recv_target = this;

    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, kMissionToastZ);
    CTopUI* bar = CTopUI::GetInstance();
    bar->InitTopUI(this, UI_Z_TOP_BAR);
    // The bar shows the rating of the match squad here, and LeaveWithoutPlaying puts the club
    // squad's rating back.
    bar->SetPower999(TeamRating(data->my_match_team), false);
    bar->m_bTouchBlock = club->match_mode == MATCH_RANK_LEAGUE ? 1 : 0;
    if (!data->tutorial_finished) CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, kTutorialZ);

    // The item slots and the boost box take no touches during the search, so no item can be chosen
    // before an opponent is there.
    if (m_bSearching) {
        for (stage::LevelSprite* box : m_pSlotBox) box->setTouchDisabled(true);
        m_pBoostBox->setTouchDisabled(true);
        InitSearching();
    }
    if (club->match_mode == MATCH_RANK_LEAGUE && fromSquad) schedule(&CEnterance::UpdateEnterGame, 0.1);
}

void CEnterance::onExit() {
    // The open panel holds the shared touch lock; it goes with the screen.
    if (m_bItemPanelOpen) CloseItemPanel();
    CGameData* data = Data();
    CClubInfoManager* club = Club();
    // The bar is shared with other screens, so its position, visibility and touch block are put
    // back; without a bar there is nothing to restore.
    if (CTopUI* bar = CTopUI::m_Inst) {
        bar->setPositionY(0);
        bar->setVisible(true);
        bar->m_bTouchBlock = 0;
    }

    // The visit enters the match only once StartGame has run; a failed start chain leaves m_nNextScene at the
    // match scene but plays nothing, and the refill time is lowered only by a start reply of this visit.
    const bool entersMatch = m_bGameStarted && m_nNextScene == JQSCENE_SIMUL;
    // Takes the seconds since the start reply off the refill time. With a reply at 1000, an exit
    // at 1003 and 600 seconds left, 597 remain. The rank league sends no start request from here
    // and is left out.
    if (entersMatch && club->match_mode != MATCH_RANK_LEAGUE && m_tStartReply != 0) {
        club->ball_time -= stage::Clock::nowSeconds() - m_tStartReply;
        if (CTopUI* bar = CTopUI::m_Inst) bar->ResetTime(static_cast<int>(club->ball_time));
    }
    // A trip to the squad screen comes back here, so the music and the chosen items stay as they
    // are; every other exit without a match is undone.
    if (!entersMatch && m_nNextScene != JQSCENE_ENTERANCE_SQUARD) LeaveWithoutPlaying();
    if (m_nNextScene == JQSCENE_FRIEND) data->scene_arg = 0;

    unschedule(stage::TimerKey(&CEnterance::UpdateEnterGame));
    unschedule(stage::TimerKey(&CEnterance::UpdateSearching));
    if (m_bSearching) ReleaseSearchAnimations();
    // A reply that comes after this point must not reach a layer that has left the stage.
    CYvNet::ForgetRecvTarget(this);
    // A result still waiting behind the wait layer is not handed to a screen that has gone.
    if (CNetProcessLayer::m_Inst && CNetProcessLayer::m_Inst->m_pTarget == this)
        CNetProcessLayer::m_Inst->m_pTarget = nullptr;
    ReleaseItemCards();
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
        m_pMainLayer = nullptr;
        // The search screen's pieces lived on that layer.
        m_pBackgroundImage = nullptr;
        m_pSearchBack = nullptr;
        m_pSearchShadow[0] = m_pSearchShadow[1] = nullptr;
    }
    stage::Layer::onExit();
}

// Puts back what the visit changed when no match follows: the home music, match items that were
// only chosen, the formation order, the displayed rating and the equipment effects.
void CEnterance::LeaveWithoutPlaying() {
    CGameData* data = Data();
    CClubInfoManager* club = Club();
    if (data->bgm_on) {
        JqPlaySound(kHomeMusic, true, SOUND_TYPE_BGM);
    } else {
        stage::Sound::shared().stopMusic();
        m_nNowBGMSoundIdx = -1;
    }
    // An item chosen for purchase and not bought is not kept.
    int32_t* matchItems[4] = {&data->my_match_team.gk_item_seq, &data->my_match_team.df_item_seq,
                              &data->my_match_team.mf_item_seq, &data->my_match_team.fw_item_seq};
    for (int line = 0; line < 4; ++line)
        if (club->my_team.m_nBuyPositFlag[line] == 1) *matchItems[line] = -1;
    club->my_team.SortFormationPos(false);
    data->my_match_team.SortFormationPos(false);
    if (CTopUI* bar = CTopUI::m_Inst) bar->SetPower999(TeamRating(club->my_team), false);
    club->my_team.MakeEquipEffect();
    data->my_match_team.MakeEquipEffect();
}

// Buttons ----------------------------------------------------------------------------------------------------------

bool CEnterance::InputClosed() const {
    // Input is closed by the shared touch lock, by the open item panel, or by a request chain that
    // has not finished.
    return Data()->touch_lock || m_bItemPanelOpen || m_bLockInput;
}

void CEnterance::EventBottomButtonDown(stage::TouchRecord* record) {
    if (InputClosed()) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    // Frame 1 is more than the pressed look: the release handler reads it to learn that the touch
    // began on this button.
    sprite->setFrame(1);
    // The label is found by name, so StartButton looks for StartButtonText; a button without such
    // a sprite just has no label to change.
    if (stage::LevelSprite* text = m_pLoader->findSprite(sprite->name() + "Text")) text->setFrame(1);
}

void CEnterance::EventBottomButtonUp(stage::TouchRecord* record) {
    if (InputClosed()) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    // Only a touch that began on the button while input was open acts (a tap that closes the item panel lands
    // on the dimmer and on whatever lies beneath it).
    const bool pressed = sprite->frame() == 1;
    // The frame goes back before the inside test, so a finger that slid off the button does not
    // leave it looking pressed.
    sprite->setFrame(0);
    if (stage::LevelSprite* text = m_pLoader->findSprite(sprite->name() + "Text")) text->setFrame(0);
    if (!pressed || !IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);

    const int mode = Mode();
    if (Named(record, "StartButton")) {
        // Only the friend match and the challenge league need a ball here. The check comes before
        // StartChain, so input is not locked behind the popup.
        if ((mode == MATCH_FRIEND || mode == MATCH_CHALLENGE_LEAGUE) && m_pUserInfo->ball_all == 0) {
            CPopupNoticeUI::GetInstance()->ShowGotoShopPopup(this, kNoBallsText, &CEnterance::EventPopupButtonUp, true,
                                                             kShopPopupZ);
            return;
        }
        if (mode == MATCH_CHALLENGE_LEAGUE) StoreEpisodeLevel();
        StartChain(true);
        return;
    }
    if (!Named(record, "Back")) return;
    // Changed items are sent to the server before leaving. CheckState makes the switch once the
    // reply chain is done, going to the scene stored here.
    if (m_bItemChanged) {
        m_nNextScene = ModeScreen(mode);
        m_bLockInput = true;
        ScheduleCheckState();
        CYvNet::getInstance()->Send(API_JQ_CS_UPDATE_POSIT_ITEM, true);
    } else if (mode == MATCH_RANK_LEAGUE) {
        // Leaving the rank league needs the server's answer to the cancel request, so the switch
        // waits for that reply instead of happening at once.
        m_nNextScene = JQSCENE_RANKING;
        m_bLockInput = true;
        ScheduleCheckState();
        CYvNet::getInstance()->Send(kRankCancel, true);
    } else {
        SwitchTo(ModeScreen(mode));
    }
}

// Starts the chain that leads into the match. The purchase request goes out even when no item was
// chosen, because its reply triggers the later requests. The destination must be the match scene,
// since OnNetReceive sends the start request after a mission reply only then. Input stays locked
// until StartGame or an error opens it.
void CEnterance::StartChain(bool heldFlag) {
    m_bLockInput = true;
    m_bReplyDone = false;
    m_nNextScene = JQSCENE_SIMUL;
    ScheduleCheckState();
    CYvNet::getInstance()->Send(API_JQ_CS_BUY_POSIT_ITEM, heldFlag);
}

// The tutorial goes straight to the chain, without the ball check and the button state the normal
// start depends on.
void CEnterance::TutorialFunc0() {
    StoreEpisodeLevel();
    StartChain(false);
}

void CEnterance::keyBackClicked(bool toHome) {
    const CGameData* data = Data();
    // The key is ignored while another scene is running, as during a change of scenes.
    if (g_pJqScene != stage::Engine::shared().runningScene()) return;
    if (m_bLockInput || (CNetProcessLayer::m_Inst && CNetProcessLayer::m_Inst->isRunning()) || !data->tutorial_finished)
        return;
    // The rank league is left with the Back button, which handles the cancel request; the key
    // would skip it.
    if (Mode() == MATCH_RANK_LEAGUE) return;
    if (m_bItemPanelOpen) {
        CloseItemPanel();
        return;
    }
    const auto& kids = children();
    // The children are walked from the last one added, and one press closes one notice, so the key
    // peels off open things step by step before it leaves the screen.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (dynamic_cast<CPopupNoticeUI*>(*it)) {
            static_cast<CPopupNoticeUI*>(*it)->DisablePopUp(false);
            return;
        }
    }
    const int target = toHome ? JQSCENE_HOME : ModeScreen(Mode());
    // As with the Back button, changed items are uploaded first and CheckState switches
    // afterwards.
    if (m_bItemChanged) {
        m_nNextScene = target;
        m_bLockInput = true;
        ScheduleCheckState();
        CYvNet::getInstance()->Send(API_JQ_CS_UPDATE_POSIT_ITEM, true);
        return;
    }
    SwitchTo(target);
}

// Storing the scene is part of the switch: onExit compares it with the match and squad scenes to
// decide what to undo.
void CEnterance::SwitchTo(int scene) {
    m_nNextScene = scene;
    JQScene::GoThroughLoading(this, scene);
}

// The sprite named Button leads to the shop, and any other one only closes the notice. A release
// outside the sprite resets the frame and leaves the notice open.
void CEnterance::EventPopupButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    sprite->setFrame(0);
    const bool shop = sprite->name() == "Button";
    if (shop && notice->m_pButtonText) notice->m_pButtonText->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    notice->DisablePopUp(false);
    if (!shop) return;
    // With the slots off, no item panel can be opened while the shop is loading.
    for (stage::LevelSprite* box : m_pSlotBox)
        if (box) box->setTouchDisabled(true);
    // The shop tab is passed on through shared data, so it has to be set before the switch.
    Data()->scene_arg = kShopTabItems;
    SwitchTo(JQSCENE_SHOP);
}

void CEnterance::EventFadeScreenDown(stage::TouchRecord*) {}

void CEnterance::EventFadeScreenUp(stage::TouchRecord*) {
    if (m_bLockInput || !m_bItemPanelOpen) return;
    // The flag uses up one release, so a touch marked as belonging to the panel does not close it;
    // the next release outside does.
    if (m_bPanelTouched) {
        m_bPanelTouched = false;
        return;
    }
    CloseItemPanel();
}

// The reply chain --------------------------------------------------------------------------------------------------

void CEnterance::ScheduleCheckState() {
    schedule(&CEnterance::CheckState);
}

void CEnterance::SendStartRequest() {
    CYvNet::getInstance()->Send(static_cast<uint16_t>(StartRequestFor(Mode())), false);
}

void CEnterance::ReplyDone() {
    m_bReplyDone = true;
}

// Picks the next step from the reply that just came. In a friend match with both mission flags
// set, the purchase reply leads to request 534, its reply 535 to 562, and 563 to the start
// request, whose reply ends the chain. A flag that is not set skips its request, and the rank
// league ends without a start request.
void CEnterance::OnNetReceive(int replyId) {
    CYvNet* net = CYvNet::getInstance();
    const int mode = Mode();
    // The mission replies serve both starting a match and leaving after an item change; this tells
    // the two apart, so that leaving never sends a start request.
    const bool toMatch = m_nNextScene == JQSCENE_SIMUL;
    if (replyId == API_JQ_CS_BUY_POSIT_ITEM + 1) {
        if (net->mission_flg)
            net->Send(kMissionList, false);
        else if (net->daily_mission_flg)
            net->Send(kDailyMissionList, false);
        else if (mode == MATCH_RANK_LEAGUE)
            ReplyDone();
        else
            SendStartRequest();
    } else if (replyId == kMissionListReply) {
        if (net->daily_mission_flg)
            net->Send(kDailyMissionList, false);
        else if (mode != MATCH_RANK_LEAGUE && toMatch)
            SendStartRequest();
        else
            ReplyDone();
    } else if (replyId == kDailyMissionListReply) {
        if (mode != MATCH_RANK_LEAGUE && toMatch)
            SendStartRequest();
        else
            ReplyDone();
    } else if (replyId == API_JQ_CS_UPDATE_POSIT_ITEM + 1) {
        // The upload happens on the way out, so without missions the chain ends here and
        // CheckState can switch.
        if (net->mission_flg)
            net->Send(kMissionList, false);
        else
            ReplyDone();
    } else if (IsStartReply(replyId)) {
        ReplyDone();
        // A nonzero time marks that a start was accepted in this visit; onExit counts the refill
        // time from it.
        m_tStartReply = stage::Clock::nowSeconds();
    } else if (replyId == API_JQ_CS_INFO_OTHER + 1) {
        if (mode == MATCH_FRIEND || mode == MATCH_LEGEND_LEAGUE) {
            m_nSearchState = SEARCH_FOUND_USER;
            MakeOppPlayer();
        } else {
            MakeOppPlayer();
            // Outside the friend match and the legend league the state moves on only after
            // MakeOppPlayer has returned.
            m_nSearchState = SEARCH_USER_CLUB_READY;
        }
    } else if (replyId == kRankSearchReply || replyId == kRankPollReply) {
        HandleSearchReply();
    } else if (replyId == kRankCancelReply) {
        // During a search nothing may be polling for the end of a chain, so the cancel reply
        // leaves by its own road; otherwise the Back button has CheckState waiting for ReplyDone.
        if (m_bSearching)
            LeaveAfterCancel();
        else
            ReplyDone();
    } else if (replyId == kPurchaseResults) {
        // The notice is opened from the scheduler rather than inside the network callback, and
        // only when purchases are listed.
        if (!net->pay_info_list.empty()) scheduleOnce(&CEnterance::EventOpenOKPopup, 0);
    }
}

// Records the failure and leaves showing it to CheckState, which can wait until the scene is ready
// for a notice.
void CEnterance::OnNetError(int replyId, int code) {
    m_nErrorCode = code;
    m_nErrorReply = replyId;
    m_nErrorStringID = ErrorStringFor(replyId, code);
    const bool rankReply = replyId == kRankSearchReply || replyId == kRankPollReply || replyId == kRankCancelReply;
    if (rankReply) {
        // A search may run without CheckState, so the no-balls case schedules it to handle the
        // error there. Other rank league failures cancel the match at once.
        if (code == kCodeNoBalls)
            ScheduleCheckState();
        else
            CancelRankLeagueMatch();
    }
    m_bLockInput = false;
    m_bErrorPending = true;
}

void CEnterance::CheckState(float) {
    JQScene* owner = findParent<JQScene>(this);
    // Errors are tested before the done flag, so a failed chain never goes on to a scene. While
    // this layer's scene is not the running one, the error stays pending and is tried again on the
    // next call.
    if (m_bErrorPending) {
        if (!owner || owner != stage::Engine::shared().runningScene() || g_pJqScene != owner) return;
        unschedule(stage::TimerKey(&CEnterance::CheckState));
        m_bErrorPending = false;
        const bool rankReply =
            m_nErrorReply == kRankSearchReply || m_nErrorReply == kRankPollReply || m_nErrorReply == kRankCancelReply;
        // Running out of balls ends the search: the polling and the animation stop, the local
        // count and the bar are set to 0, and the match is cancelled. It returns before the
        // general notice below.
        if (rankReply && m_nErrorCode == kCodeNoBalls) {
            m_nSearchState = SEARCH_CANCELLING;
            if (m_pSearchAni) m_pSearchAni->stopAllActions();
            unschedule(stage::TimerKey(&CEnterance::UpdateSearching));
            m_pUserInfo->ball_all = 0;
            if (CTopUI* bar = CTopUI::m_Inst) bar->SetBall(0, false);
            CancelRankLeagueMatch();
            return;
        }
        CPopupNoticeTopUI::GetInstance()->ShowPopup(this, m_nErrorStringID, nullptr, UI_Z_TOAST, kToastSeconds);
        // The countdown's own start switched the button off; after a failed chain Start sends it again.
        if (stage::LevelSprite* start = m_pLoader ? m_pLoader->findSprite("StartButton") : nullptr)
            start->setTouchDisabled(false);
        return;
    }
    if (!m_bReplyDone) return;
    // Removing the timer first keeps a later frame from starting the match or switching a second
    // time.
    unschedule(stage::TimerKey(&CEnterance::CheckState));
    const int mode = Mode();
    if (m_nNextScene == JQSCENE_SIMUL) {
        // These two leagues do not show a ball being spent, so they start after 0.1 seconds
        // instead of waiting for the animation.
        if (mode == MATCH_RANK_LEAGUE || mode == MATCH_LEGEND_LEAGUE) {
            scheduleOnce(&CEnterance::StartGame, 0.1);
            return;
        }
        // The image folder is on the search path only for this load, so later file lookups are not
        // affected.
        stage::FileUtils::shared().addSearchPath("Images");
        m_pStartBall = stage::Sprite::create("start_ball.png");
        // A missing image gives an empty sprite, so the animation and the start go on without it.
        if (!m_pStartBall) m_pStartBall = stage::Sprite::create();
        m_pStartBall->setPosition(stage::Point(285, 78));
        addChild(m_pStartBall, kStartBallZ);
        using namespace stage::act;
        // The rise by 100 points and the fade both take 1.0 seconds, the same delay after which
        // StartGame runs; change them together.
        m_pStartBall->runAction(spawn({moveBy(1.0, stage::Point(0, 100)), fadeOut(1.0)}));
        stage::FileUtils::shared().removeSearchPath("Images");
        CTopUI* bar = CTopUI::GetInstance();
        bar->SetBall(m_pUserInfo->ball_all, false);
        // Only a count that lands exactly on kBallsBeforeRefill restarts the refill time; at any
        // other count the running time is left alone.
        if (m_pUserInfo->ball_all == kBallsBeforeRefill) bar->RestartBallTime(kBallRefillSeconds);
        scheduleOnce(&CEnterance::StartGame, 1.0);
        return;
    }
    CGameData* data = Data();
    // The squad screen is a state of the same JQScene, so it is set directly without the loading
    // screen. The scene history is updated by hand here, since SwitchTo is not used.
    if (m_nNextScene == JQSCENE_ENTERANCE_SQUARD) {
        data->prev_scene = data->next_scene;
        data->next_scene = JQSCENE_ENTERANCE_SQUARD;
        if (owner) owner->SetState(JQSCENE_ENTERANCE_SQUARD);
        return;
    }
    SwitchTo(m_nNextScene);
}

void CEnterance::StartGame(float) {
    m_bLockInput = false;
    // This has to be set before SwitchTo: onExit takes the match scene without this flag for a
    // failed start and undoes the visit.
    m_bGameStarted = true;
    CGameData* data = Data();
    if (Mode() == MATCH_FRIEND) {
        CYvNet* net = CYvNet::getInstance();
        const int index = net->match_friend_index;
        // The stored index may not fit the current friend list, so it is checked first. The
        // friend's count then drops by one, from 1 to 0 for example, and never below zero.
        if (index >= 0 && index < static_cast<int>(net->friend_list.size())) {
            int8_t& count = net->friend_list[static_cast<std::size_t>(index)].match_status;
            if (count > 0) --count;
        }
    }
    data->SetTouchLock(false);
    SwitchTo(JQSCENE_SIMUL);
}

// Music and the purchase notice ------------------------------------------------------------------------------------

void CEnterance::BGMSoundFadeOut(float dt) {
    // Step is called on each tick until it reports the end; the lambda handed to it changes the
    // track, with the volume set to 0 after the new music has started.
    const bool done = musicfade::Step(dt, m_bBGMFadeOut, [] {
        m_nNowBGMSoundIdx = -1;
        JqPlaySound(kEntranceMusic, true, SOUND_TYPE_AMBIENCE);
        stage::Sound::shared().setMusicVolume(0);  // the new music comes in from silence
    });
    if (done) unschedule(stage::TimerKey(&CEnterance::BGMSoundFadeOut));
}

void CEnterance::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CEnterance::EventExistPuchaseNoticePopup);
}

// With the shop stored as the next scene, onExit treats this as leaving without a match and undoes
// the visit.
void CEnterance::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    // The entrance's notice leaves without the click sound.
    if (CPurchaseArrivedNotice::ButtonUp(this, record, CPurchaseArrivedNotice::Sound::None))
        m_nNextScene = JQSCENE_SHOP;
}

// The answer arrives in OnNetReceive, which builds the opponent from it. The back key is ignored
// while the wait layer runs, and onExit removes this layer as its target.
void CEnterance::CallNetProcessLayerInfoOther() {
    CNetProcessLayer::GetInstance()->SendNetPacket(this, API_JQ_CS_INFO_OTHER, true, false);
}
