/*
 * Runs the post-match screen as a chain of server requests. onEnter builds the display, puts up
 * the connection overlay and sends the mode's end request; OnNetReceive then either sends the next
 * request or records a value in m_nState. CheckState polls that value each frame, acts on it once
 * and unschedules itself, so a later request must schedule it again. Button handlers start the
 * redraw and prize requests the same way. The constructor takes its snapshots before any reply can
 * change the shared club data, and onExit undoes what the screen attached or retained.
 */
#include "CGameResult.h"

#include <cstdio>

#include "UiConventions.h"
#include "CPopupMissionNoticeUI.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupGetItemUI.h"
#include "CPopupLevelUpUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTeamManager.h"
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
#include "PacketsChallenge.h"
#include "PacketsChance.h"
#include "PacketsIds.h"
#include "PacketsReward.h"
#include "Rand.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevelFile = "Levels/Result.plhs";
constexpr const char* kNetworkErrorText = "Network Error";
// kSquadZ orders the board among the children of MAIN_LAYER, while the other values are handed
// over together with this layer. There the tutorial at 510 ranks over the mission popup at 500,
// and both rank over the item popup and notice at 200.
constexpr int kSquadZ = 5;
constexpr int kTutorialZ = 510;
constexpr int kGetItemZ = 200;
constexpr int kNoticeZ = 200;
constexpr int kMissionToastZ = 500;

CGameData* Data() {
    return CGameData::sharedGameData();
}

CClubInfoManager* Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

// The longest 32-bit value, -2147483648, needs 11 characters and the terminator, so 16 bytes are
// enough.
std::string Decimal(int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}

// A null record, or a touch without a level sprite, matches no name, so callers can test names
// without checking first.
bool Named(const stage::TouchRecord* record, const char* name) {
    const stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    return sprite && sprite->uniqueName() == name;
}

// Replaces the first "#[]" only, 3 being the marker's length: "Pay #[]?" with "5" gives "Pay 5?".
// A text without the marker stays as it is.
void ReplaceMarker(std::string& text, const std::string& value) {
    const std::string::size_type at = text.find("#[]");
    if (at != std::string::npos) text.replace(at, 3, value);
}

}  // namespace

CGameResult* CGameResult::create() {
    auto* layer = new CGameResult();
    layer->autorelease();
    return layer;
}

// Keeps the values from before the match's rewards, which the screen later compares with the new
// ones. They have to be read here, since the replies to the requests sent from onEnter overwrite
// the shared data.
CGameResult::CGameResult() {
    CClubInfoManager* club = Club();
    m_nMatchMode = club->match_mode;
    m_bRank = m_nMatchMode == MATCH_RANK_LEAGUE;
    m_pUserInfo = club;
    m_nBallsBefore = club->ball_all;
    // A grade that is negative as a signed byte counts as grade 1: a stored 255 reads as -1 and
    // becomes 1, while a stored 4 stays 4.
    if (m_bRank) m_nOldGrade = static_cast<int8_t>(club->my_team.now_grade) < 0 ? 1 : club->my_team.now_grade;
    if (m_nMatchMode == MATCH_CHALLENGE_LEAGUE)
        if (tagChallengeInfo* match = CPacketsChallenge::CurrentMatch()) m_nOldTrophies = match->episode_trophy_num;
    // A reply without a level-up leaves the level-up GP at 0.
    CYvNet::getInstance()->lv_gp = 0;
}

CGameResult::~CGameResult() {
    // Releases the loader only if onExit has not done so; onExit sets the pointer to null, which
    // rules out a second release.
    if (m_pLoader) m_pLoader->release();
}

int CGameResult::EndRequestFor(int matchMode) {
    return matchmode::EndRequestOf(matchMode);
}

int CGameResult::ModeScreen(int matchMode) {
    return matchmode::ScreenOf(matchMode);
}

// Gives null before onEnter has loaded the level and after onExit has released it, which is why
// callers check the result.
stage::LevelSprite* CGameResult::Sprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

void CGameResult::draw() {
    stage::Layer::draw();
}

// Entering and leaving the stage -----------------------------------------------------------------------------------

void CGameResult::onEnter() {
    stage::Layer::onEnter();
    m_bMusicFading = true;
    CGameData* data = Data();
    CClubInfoManager* club = Club();

    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");

    m_pSquadLayer = stage::Layer::create();
    m_pMainLayer->addChild(m_pSquadLayer, kSquadZ);
    AttachBoard(0);
    m_pSquadLayer->setPosition(0, -40);

    // A draw counts like a defeat here. While m_bHelpActive is set the bottom buttons stay closed,
    // and the character itself appears only once the result has been confirmed by the server.
    if (data->team_record[0].m_nGoal <= data->team_record[1].m_nGoal && data->tutorial_finished) {
        InitVantreelHelp();
        m_bHelpActive = true;
    }

    m_pLoader->sprite("Tab0")->setFrame(1);
    MakeShares();
    const bool won = data->team_record[0].m_nGoal > data->team_record[1].m_nGoal;
    // Teamwork drops by 2 after a win and by 3 otherwise, never below 0: 80 shows as 78 after a
    // win and 77 after a draw, and 1 shows as 0.
    m_nShownTeamwork = std::max(0, static_cast<int>(club->my_team.team_work) - (won ? 2 : 3));
    m_nChangeCount = static_cast<int>(data->applied_changes[0].size());
    if (stage::LevelBatch* batch = m_pLoader->batch("Tab_2")) batch->setVisible(false);

    // Has to run before the switch below, because the legend case writes through m_pScoreLabel,
    // which is null until the labels are built.
    InitGUI();
    InitPickCard();

    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    // The overlay also closes the bottom buttons while it is shown, so "Next" cannot start the
    // pick before CheckState or an error has taken the overlay down.
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);

    // The goals are stored on the net object before the end request goes out further down. Modes
    // without a case leave these fields alone.
    switch (m_nMatchMode) {
        case MATCH_FRIEND:
            net->friend_my_score = data->team_record[0].m_nGoal;
            net->friend_other_score = data->team_record[1].m_nGoal;
            break;
        case MATCH_RANK_LEAGUE:
            net->my_score = data->team_record[0].m_nGoal;
            net->other_score = data->team_record[1].m_nGoal;
            break;
        // The legend league has no chance-card pick, so "Next" goes away. Its scores are written
        // here because FillScore is reached only through the chance table, which this mode does
        // not ask for.
        case MATCH_LEGEND_LEAGUE:
            m_pScoreLabel[0]->setString(Decimal(data->team_record[0].m_nGoal));
            m_pScoreLabel[1]->setString(Decimal(data->team_record[1].m_nGoal));
            if (stage::LevelSprite* next = Sprite("Next")) {
                next->setTouchDisabled(true);
                next->setVisible(false);
            }
            if (stage::LevelSprite* text = Sprite("NextText")) text->setVisible(false);
            m_nState = RESULT_LEGEND_SENT;
            net->my_score = data->team_record[0].m_nGoal;
            net->other_score = data->team_record[1].m_nGoal;
            break;
        default:
            break;
    }
    schedule(&CGameResult::CheckState);
    // A mode without an end request yields 0 and sends nothing.
    if (const int request = EndRequestFor(m_nMatchMode)) net->Send(static_cast<uint16_t>(request), true);

    // Used-up equipment is taken out of its slot first, so MakeEquipEffect works from the slots as
    // they are after this match.
    ConsumeMatchItems();
    club->my_team.MakeEquipEffect();
    InitGPScroll();
    if (!data->tutorial_finished) CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, kTutorialZ);
    CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, kGetItemZ);
    schedule(&CGameResult::EnviromentSoundFadeOut);
}

// Takes the screen apart while its nodes still exist and hands fresh values to the shared top bar.
// Pointers are set to null as they are released, so neither the destructor nor a second call
// releases them again.
void CGameResult::onExit() {
    if (CConnectLoadingUI* overlay = CConnectLoadingUI::m_Inst) overlay->DisableConnectLayer();
    if (m_pLevelUpPopup) {
        m_pLevelUpPopup->removeFromParent();
        m_pLevelUpPopup->release();
        m_pLevelUpPopup = nullptr;
    }
    // Both nodes carry a reference of their own, so leaving the parent is not enough and each
    // needs a release as well.
    for (stage::TimelineNode** node : {&m_pDealNode, &m_pRedealNode}) {
        if (!*node) continue;
        static_cast<stage::Node*>(*node)->removeFromParent();
        static_cast<stage::Node*>(*node)->release();
        *node = nullptr;
    }
    for (stage::TimelineReader** reader : {&m_pDealReader, &m_pRedealReader}) {
        if (!*reader) continue;
        // The delegate is cleared before the reader is released, so an animation still running
        // cannot call sequenceCompleted on a screen that has left.
        if (stage::TimelineManager* manager = (*reader)->animationManager()) manager->clearDelegate();
        (*reader)->release();
        *reader = nullptr;
    }
    for (CPlayerCard*& card : m_PickCards) {
        if (card) card->Destroy();
        card = nullptr;
    }
    m_PickCards.clear();
    if (m_pHelpLoader) {
        m_pHelpLoader->release();
        m_pHelpLoader = nullptr;
    }
    for (stage::LevelLoader*& loader : m_pCardLoader) {
        if (loader) loader->release();
        loader = nullptr;
    }
    CYvNet* net = CYvNet::Peek();
    // Gives up the receiver role only if this screen still holds it; another screen may already
    // have registered itself.
    if (net && net->recv_target == this) net->recv_target = nullptr;

    CGameData* data = Data();
    data->SetTouchLock(false);
    CClubInfoManager* club = Club();
    if (CTopUI* bar = CTopUI::m_Inst) {
        bar->SetLevel(club->Level);
        bar->SetBall(club->ball_all, false);
        bar->SetTeamwork(club->my_team.team_work, false);
        bar->SetDiamond(club->Dia, false);
        bar->SetGP(club->game_point, false);
        const result::tagLevelSpan span = result::LevelSpanOf(club->Level, &result::LevelExpFromDatabase);
        bar->SetLevelGuage(club->Exp, span.start, span.next);
        // The sum is divided by 11 even when the squad has fewer players, so empty places lower
        // the average.
        int sum = 0;
        for (int i = 0; i < kStarters && i < static_cast<int>(club->my_team.squad.size()); ++i)
            sum += club->my_team.GetPlayerPower(i, STAT_TYPE_POSITION, -1);
        // Half of the missing teamwork is taken off the average as a percentage. A sum of 885
        // gives 885 / 11 = 80; teamwork 90 lacks 10, which leaves 95 percent, and 80 * 95 / 100
        // shows 76.
        bar->SetPower999(sum / kStarters * (100 - (100 - club->my_team.team_work) / 2) / 100, false);
    }
    if (CTeamManager* board = CTeamManager::m_Inst) {
        board->ShowSquardInfo(true);
        // The board is shared by every screen: it does not stay on a screen that has left.
        board->DisableSquadUI();
    }
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
        m_pMainLayer = nullptr;
    }
    stage::Layer::onExit();
}

// Club 0 is the user's and any other value the opponent's. It needs m_pSquadLayer, and it locks
// touches on the shared board because the line-up is only for viewing here.
void CGameResult::AttachBoard(int club) {
    CGameData* data = Data();
    tagTeamInfo* team = club == 0 ? &data->my_match_team : &data->opp_match_team;
    CTeamManager* board = CTeamManager::GetInstance();
    board->InitSquadUI(m_pSquadLayer, team->team_emblem, club == 0, TYPE_SQUAD_RESULT, team, 0, 1);
    board->m_bLockTouch = true;
    board->SetPlayerCardScale(0.8f);
}

// Takes one unit of the GP booster and one of each equipped item from the local inventory.
// m_bBoosterUsed is noted here for TakeBalanceChange, which splits the GP gain by it.
void CGameResult::ConsumeMatchItems() {
    CClubInfoManager* club = Club();
    tagTeamInfo& team = club->my_team;
    if (m_nMatchMode != MATCH_LEGEND_LEAGUE && team.gp_boost) {
        m_bBoosterUsed = true;
        bool kept = false;
        for (tagInvenItem& item : club->inventory[INVEN_TAB_OTHER]) {
            // Only the first row holding the booster counts. If a unit could be taken from it the
            // boost stays on; with no such row, or an empty one, gp_boost is cleared.
            if (item.item_seq != kBoosterItem) continue;
            if (item.item_count > 0) {
                --item.item_count;
                kept = true;
            }
            break;
        }
        if (!kept) team.gp_boost = 0;
    }
    // Pointers to the four slots let the loop write -1, the mark of an empty slot, straight into
    // the team when the last unit is spent. An item with 3 units drops to 2 and stays equipped.
    int32_t* equipped[4] = {&team.gk_item_seq, &team.df_item_seq, &team.mf_item_seq, &team.fw_item_seq};
    for (int32_t* code : equipped) {
        if (*code == -1) continue;
        for (tagInvenItem& item : club->inventory[INVEN_TAB_EQUIPMENT]) {
            if (item.item_seq != *code || item.item_count <= 0) continue;
            if (--item.item_count == 0) *code = -1;
            break;
        }
    }
}

// The request chain -----------------------------------------------------------------------------------------------

void CGameResult::SendNext(int request) {
    CYvNet::getInstance()->Send(static_cast<uint16_t>(request), false);
}

// A retry_status of 0 marks the table that comes with the match; EventNoticeDiaUseUp sets 1 for a
// paid redraw. It must be set before the request is sent.
void CGameResult::AskChanceTable() {
    m_nState = RESULT_CHANCE_SENT;
    CPacketsChance::table().retry_status = 0;
    SendNext(API_JQ_CS_INFO_CHANCE_CARD_ITEM);
}

// Sends exactly one request, the first that applies from the given step on. Each reply resumes one
// step further, so a flag that is still set cannot ask for the same list twice: from
// AFTER_END_DAILY the missions are passed over even with mission_flg set.
void CGameResult::AskAfterEnd(eAfterEnd from) {
    const CYvNet* net = CYvNet::getInstance();
    if (from <= AFTER_END_MISSIONS && net->mission_flg) {
        m_nState = RESULT_MISSION_SENT;
        SendNext(API_JQ_CS_INFO_MISSION);
    } else if (from <= AFTER_END_DAILY && net->daily_mission_flg) {
        m_nState = RESULT_DAILY_SENT;
        SendNext(API_JQ_CS_INFO_DAILY_MISSION);
    } else if (m_nMatchMode == MATCH_CHALLENGE_LEAGUE) {
        m_nState = RESULT_PROGRESS_SENT;
        SendNext(API_JQ_CS_INFO_CH_LEAGUE);
    } else {
        AskChanceTable();
    }
}

void CGameResult::OnNetReceive(int replyId) {
    CYvNet* net = CYvNet::getInstance();
    switch (replyId) {
        case API_JQ_CS_END_MATCH_FRIEND + 1:
        case API_JQ_CS_END_RANK_LEAGUE_MATCH_V2 + 1:
        case API_JQ_CS_UPDATE_RESULT_CH_SCORE + 1:
            AskAfterEnd(AFTER_END_MISSIONS);
            break;
        case API_JQ_CS_INFO_MISSION + 1:
            AskAfterEnd(AFTER_END_DAILY);
            break;
        case API_JQ_CS_INFO_DAILY_MISSION + 1:
            // This reply serves two chains. During a paid redraw it completes the redraw;
            // otherwise it belongs to the lists after the end reply, and the chain goes on.
            if (m_nState == RESULT_REDRAW_SENT)
                m_nState = RESULT_REDRAW_READY;
            else
                AskAfterEnd(AFTER_END_PROGRESS);
            break;
        case API_JQ_CS_INFO_CH_LEAGUE + 1:
            AskChanceTable();
            break;
        case API_JQ_CS_INFO_CHANCE_CARD_ITEM + 1:
            // Flagged daily missions are fetched before the table is used. m_nState is left alone,
            // so their reply can still tell a redraw from the first table.
            if (net->daily_mission_flg) {
                SendNext(API_JQ_CS_INFO_DAILY_MISSION);
            } else if (m_bChanceSeen) {
                // The first table has already been taken, so this one can only be the answer to a
                // redraw.
                m_nState = RESULT_REDRAW_READY;
            } else {
                m_nState = RESULT_CHANCE_READY;
                m_bChanceSeen = true;
                // Done with the first table only. A new grade of 4 over a stored 3 is written as
                // 14, while an unchanged 4 stays 4; m_nOldGrade still holds the grade from before.
                if (m_bRank) {
                    tagTeamInfo& own = Club()->my_team;
                    const int grade = net->rank_main.now_grade;
                    // The rank-league screen reads a grade of 10 or more as a grade that changed.
                    own.now_grade = static_cast<uint8_t>(grade == own.now_grade ? grade : grade + 10);
                    own.now_point = net->rank_main.now_point;
                    own.point_gain = net->rank_main.point_change;
                }
            }
            break;
        case API_JQ_CS_GET_CHANCE_CARD_ITEM + 1:
            m_nState = RESULT_PRIZE_READY;
            break;
        case API_JQ_CS_END_SLM_LEAGUE_MATCH + 1:
            m_nState = RESULT_LEGEND_DONE;
            break;
        default:
            break;
    }
}

// For the four replies listed, the error is recorded and CheckState shows the notice. Other
// failures skip the notice: the watching stops and OK is offered at once.
void CGameResult::OnNetError(int replyId, int) {
    if (CConnectLoadingUI* overlay = CConnectLoadingUI::m_Inst) overlay->DisableConnectLayer();
    switch (replyId) {
        case API_JQ_CS_UPDATE_RESULT_CH_SCORE + 1:
        case API_JQ_CS_INFO_CHANCE_CARD_ITEM + 1:
        case API_JQ_CS_GET_CHANCE_CARD_ITEM + 1:
        case API_JQ_CS_END_SLM_LEAGUE_MATCH + 1:
            m_nState = RESULT_ERROR;
            break;
        default:
            unschedule(stage::TimerKey(&CGameResult::CheckState));
            // Nothing is sent again: OK leads back to the mode's screen.
            OfferLeave();
            break;
    }
}

// The sprites get opacity 0 before they become visible, so they do not flash up before the fade
// that ShowEnd starts.
void CGameResult::OfferLeave() {
    if (stage::LevelSprite* ok = Sprite("OK")) {
        ok->setSwallow(true);  // buttons above the board take their touches alone
        ok->onTouchBegan(this, &CGameResult::EventBottomButtonDown);
        ok->onTouchEnded(this, &CGameResult::EventBottomButtonUp);
        ok->setOpacity(0);
        ok->setVisible(true);
    }
    if (stage::LevelSprite* text = Sprite("OKText")) {
        text->setOpacity(0);
        text->setVisible(true);
    }
    ShowEnd(0);
}

// The display states ----------------------------------------------------------------------------------------------

// Replies only record a state; a later frame acts on it once (the chance states only once the chance panel was
// seen) and stops watching.
void CGameResult::CheckState(float) {
    // Every state that is acted on goes through this step first. Without the unscheduling the same
    // state would be handled again on the next frame, since m_nState mostly keeps its value.
    const auto handled = [this] {
        if (CConnectLoadingUI* overlay = CConnectLoadingUI::m_Inst) overlay->DisableConnectLayer();
        unschedule(stage::TimerKey(&CGameResult::CheckState));
    };
    switch (m_nState) {
        case RESULT_ERROR:
            handled();
            CPopupNoticeUI::GetInstance()->ShowPopup(this, std::string(kNetworkErrorText),
                                                     &CGameResult::EventNoticeCloseUp, true, kNoticeZ);
            // Keeps the bottom buttons closed until EventNoticeCloseUp clears the flag.
            m_bErrorPopup = true;
            break;
        case RESULT_LEGEND_DONE:
            handled();
            ShowLegendOK();
            break;
        case RESULT_CHANCE_READY:
            if (!m_bChanceSeen) break;
            handled();
            TakeBalanceChange();
            break;
        case RESULT_REDRAW_READY:
            if (!m_bChanceSeen) break;
            handled();
            StartRedeal();
            break;
        case RESULT_PRIZE_READY:
            if (!m_bChanceSeen) break;
            handled();
            LeaveForPrize();
            break;
        default:
            break;
    }
}

// The legend league's result is stored: OK fades in and leads on.
void CGameResult::ShowLegendOK() {
    m_nState = RESULT_IDLE;
    // Only "OK" gets touch handlers, its text being mere decoration. ShowEnd is not needed, as
    // m_bButtonsAllowed starts out true.
    for (const char* name : {"OK", "OKText"}) {
        stage::LevelSprite* sprite = Sprite(name);
        if (!sprite) continue;
        if (sprite->uniqueName() == "OK") {
            sprite->setSwallow(true);  // buttons above the board take their touches alone
            sprite->onTouchBegan(this, &CGameResult::EventBottomButtonDown);
            sprite->onTouchEnded(this, &CGameResult::EventBottomButtonUp);
        }
        sprite->setVisible(true);
        sprite->setOpacity(0);
        sprite->runAction(stage::act::fadeIn(0.5));
    }
    if (m_bHelpActive) ShowVantreelHelp(0);
}

// The chance table arrived with the match's balance change: the experience and GP the reward panel counts up,
// the retry price, and the score panel.
void CGameResult::TakeBalanceChange() {
    const tagBalanceChange& change = CPacketsReward::change();
    m_nExpGained = change.Exp;
    // The user's experience already includes the gain, so the starting point is found backwards:
    // 1250 now with 50 gained means the bar counts up from 1200.
    m_nExpBefore = m_pUserInfo->Exp - m_nExpGained;
    m_LevelSpan = result::LevelSpanOf(m_pUserInfo->Level, &result::LevelExpFromDatabase);
    m_nGpGained = change.game_point;
    // The booster's part is half of the whole gain, cut to an integer: 301 GP gives 150. Without a
    // booster it is 0.
    m_nBoosterShare = m_bBoosterUsed ? static_cast<int>(m_nGpGained * 0.5) : 0;
    if (m_pPriceLabel) m_pPriceLabel->setString("x" + Decimal(CPacketsChance::table().retry_dia));
    FillScore();
    if (m_bHelpActive) ShowVantreelHelp(0);
}

// A redraw was paid: the dealt cards and the retry panel go, the diamonds show what is left, and the cards are
// dealt again.
void CGameResult::StartRedeal() {
    if (m_pPriceLabel) m_pPriceLabel->setString("x" + Decimal(CPacketsChance::table().retry_dia));
    m_nPickPhase = PICK_REDRAWN;
    // This only takes the node off the screen; the retained reference lasts until onExit.
    if (m_pDealNode) static_cast<stage::Node*>(m_pDealNode)->removeFromParent();
    if (m_pRetryButton) m_pRetryButton->setTouchDisabled(true);
    if (m_pRetryPanel) m_pRetryPanel->runAction(stage::act::easeIn(stage::act::moveTo(0.2, stage::Point(0, -300)), 2));
    // Each card waits 0.6 s and then narrows to nothing in 0.05 s. That adds up to the 0.65 s
    // after which ShowRemixCard is scheduled below, so the new faces come in when the old ones are
    // gone. Change these times together.
    for (int p = 0; p < 3; ++p) {
        if (p < static_cast<int>(m_PickCards.size()) && m_PickCards[p] && m_PickCards[p]->GetMainLayer())
            m_PickCards[p]->GetMainLayer()->runAction(
                stage::act::sequence({stage::act::delay(0.6), stage::act::scaleTo(0.05, 0.0f, 1.5f)}));
        if (m_pItemFace[p])
            m_pItemFace[p]->runAction(
                stage::act::sequence({stage::act::delay(0.6), stage::act::scaleTo(0.05, 0.0f, 1.0f)}));
    }
    if (m_nSelectedCard >= 0 && m_pCardLoader[m_nSelectedCard]) {
        for (const char* name : {"SelectFX", "Select"})
            if (stage::LevelSprite* s = m_pCardLoader[m_nSelectedCard]->findSprite(name)) s->setVisible(false);
    }
    // Has to return to -1, because "Next" picks a card at random only while none is selected. The
    // index is still needed just above to hide the old selection marks.
    m_nSelectedCard = -1;
    if (CTopUI* bar = CTopUI::m_Inst) bar->SetDiamond(m_pUserInfo->Dia, false);
    if (m_pDiamondLabel) {
        char text[50];
        NumToCommaString(m_pUserInfo->Dia, text, sizeof(text));
        m_pDiamondLabel->setString(text);
    }
    // In this step "Next" does nothing, so no card can be opened while the new deal is running.
    m_nPickStep = PICK_STEP_REDEAL;
    scheduleOnce(&CGameResult::ShowRemixCard, 0.65);
}

// The prize is granted: a player card that finds the squad full is announced, a received card joins the squad,
// and the reward screen follows with Next and the retry closed.
void CGameResult::LeaveForPrize() {
    const tagChanceCardInfo& table = CPacketsChance::table();
    // m_PositionMap turns the card's place on the screen into its table row: with a map of {2, 0,
    // 1}, place 0 stands for row 2. Without a selection the table's own chosen_index is used, and
    // the range check below covers both.
    const int chosen =
        m_nSelectedCard >= 0 ? m_PositionMap[static_cast<std::size_t>(m_nSelectedCard)] : table.chosen_index;
    if (chosen >= 0 && chosen < tagChanceCardInfo::kRows && table.rows[chosen].item_type == 1) {
        CClubInfoManager* club = Club();
        // The squad size is compared before GetCardOpenPlayer is called, so the notice depends on
        // the squad as it was before the new card.
        if (static_cast<int>(club->my_team.squad.size()) >= club->player_capacity) {
            const tagPlayerInfo player = club->MakePlayerInfo(Decimal(table.rows[chosen].item_id).c_str(), 0);
            std::string text = GetStringData(kSquadFullText);
            ReplaceMarker(text, player.Tran_CN);
            CPopupNoticeTopUI::GetInstance()->ShowPopup<CGameResult>(this, text, 0, nullptr, UI_Z_TOAST, kToastSeconds);
        }
        CYvNet::getInstance()->GetCardOpenPlayer();
    }
    if (stage::LevelSprite* next = Sprite("Next")) {
        next->setTouchDisabled(true);
        next->setVisible(false);
    }
    if (stage::LevelSprite* text = Sprite("NextText")) text->setVisible(false);
    if (m_pRetryButton) m_pRetryButton->setTouchDisabled(true);
    scheduleOnce(&CGameResult::ChangeRewardScreen, 0.5);
}

// Outside the challenge league the goals come from the match record and there is one trophy step.
// The challenge league takes the stored episode scores and steps through the trophies gained: 5
// now against 3 before makes 2 steps. With no current match there are none.
void CGameResult::FillScore() {
    CGameData* data = Data();
    int own = data->team_record[0].m_nGoal;
    int opp = data->team_record[1].m_nGoal;
    m_nTrophySteps = 1;
    if (m_nMatchMode == MATCH_CHALLENGE_LEAGUE) {
        if (tagChallengeInfo* match = CPacketsChallenge::CurrentMatch()) {
            own = match->episode_my_score;
            opp = match->episode_ai_score;
            m_nTrophySteps = match->episode_trophy_num - m_nOldTrophies;
        } else {
            m_nTrophySteps = 0;
        }
    }
    m_pScoreLabel[0]->setString(Decimal(own));
    m_pScoreLabel[1]->setString(Decimal(opp));
}

void CGameResult::ChangeRewardScreen(float) {
    // PICK_DONE comes first, so a further press of "Next" matches no phase and cannot ask for the
    // prize twice.
    m_nPickPhase = PICK_DONE;
    InitReward();
    ShowReward();
}

// Buttons ---------------------------------------------------------------------------------------------------------

bool CGameResult::BottomButtonsClosed() const {
    // One of these conditions is enough to close OK, "Next" and "Retry". Both the down and the up
    // handler ask, so a touch that began earlier has no effect if the overlay or a notice appears
    // before the finger lifts.
    const CConnectLoadingUI* overlay = CConnectLoadingUI::m_Inst;
    return (overlay && overlay->m_bShown) || !m_bButtonsAllowed || m_bErrorPopup || m_bHelpActive || Data()->touch_lock;
}

void CGameResult::EventBottomButtonDown(stage::TouchRecord* record) {
    if (BottomButtonsClosed()) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    sprite->setFrame(1);
    if (Named(record, "OK")) {
        if (stage::LevelSprite* text = Sprite("OKText")) text->setFrame(1);
    } else if (Named(record, "Retry") && m_pRetryText) {
        m_pRetryText->setFrame(1);
    }
}

void CGameResult::EventBottomButtonUp(stage::TouchRecord* record) {
    if (BottomButtonsClosed()) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    // The normal frame comes back before the inside test, so a finger that slid off the button
    // releases it without triggering it.
    sprite->setFrame(0);
    if (Named(record, "OK")) {
        if (stage::LevelSprite* text = Sprite("OKText")) text->setFrame(0);
    } else if (Named(record, "Retry") && m_pRetryText) {
        m_pRetryText->setFrame(0);
    }
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);

    if (Named(record, "OK")) {
        if (CTopUI* bar = CTopUI::m_Inst) bar->SetDiamond(m_pUserInfo->Dia, false);
        SwitchToModeScreen();
    } else if (Named(record, "Next")) {
        // The same button moves the pick on: the first press deals, a press with no card chosen
        // opens one at random, and a press after the opening claims the prize. While cards are
        // being dealt it has no effect.
        if (m_nPickPhase == PICK_NONE) {
            m_nPickPhase = PICK_FIRST;
            ShowPickCard();
        } else if (m_nPickPhase == PICK_FIRST || m_nPickPhase == PICK_REDRAWN) {
            if (m_nSelectedCard == -1 && m_nPickStep == PICK_STEP_CHOOSE) {
                OpenPickCard(Random(0, 2), m_nPickPhase == PICK_REDRAWN);
            } else if (m_nPickStep == PICK_STEP_OPENED) {
                CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, false, UI_Z_OVERLAY);
                m_nState = RESULT_PRIZE_SENT;
                // CheckState unscheduled itself after the previous state, so without this the
                // prize reply would be recorded but not acted on.
                schedule(&CGameResult::CheckState);
                CYvNet::getInstance()->Send(API_JQ_CS_GET_CHANCE_CARD_ITEM, true);
            }
        }
    } else if (Named(record, "Retry")) {
        const int price = CPacketsChance::table().retry_dia;
        // Having exactly the price is enough: 5 diamonds at a price of 5 lead to the confirmation,
        // 4 only to the notice.
        if (m_pUserInfo->Dia < price) {
            CPopupNoticeTopUI::GetInstance()->ShowPopup<CGameResult>(this, kNoDiamondsText, nullptr, UI_Z_TOAST,
                                                                     kToastSeconds);
        } else {
            std::string text = GetStringData(kRedrawConfirmText);
            ReplaceMarker(text, Decimal(price));
            CPopupNoticeUI::GetInstance()->ShowOKPopup(this, text, this, &CGameResult::EventNoticeDiaUseUp, true,
                                                       kNoticeZ, true);
        }
    }
}

// Handles both buttons of the confirmation box. Only a release on m_pOK starts the redraw; another
// button just closes the box.
void CGameResult::EventNoticeDiaUseUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    sprite->setFrame(0);
    const bool ok = sprite == notice->m_pOK;
    if (ok && notice->m_pOKText) notice->m_pOKText->setFrame(0);
    if (!IsTouchInside(record)) return;
    notice->DisablePopUp(false);
    m_bErrorPopup = false;
    if (ok) {
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, false, UI_Z_OVERLAY);
        CPacketsChance::table().retry_status = 1;
        schedule(&CGameResult::CheckState);
        // OnNetReceive relies on this value to recognise a daily-mission reply that arrives in the
        // middle of a redraw.
        m_nState = RESULT_REDRAW_SENT;
        CYvNet::getInstance()->Send(API_JQ_CS_INFO_CHANCE_CARD_ITEM, true);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CGameResult::EventNoticeCloseUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    sprite->setFrame(0);
    if (!IsTouchInside(record)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    m_bErrorPopup = false;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // Nothing is sent again: OK leads back to the mode's screen.
    OfferLeave();
}

void CGameResult::SwitchToModeScreen() {
    CGameData* data = Data();
    // prev_scene must take the old next_scene before that is overwritten two lines on. The loading
    // state then leads to the screen stored there.
    data->prev_scene = data->next_scene;
    if (m_nMatchMode == MATCH_FRIEND) data->scene_arg = 0;
    data->next_scene = ModeScreen(m_nMatchMode);
    if (JQScene* owner = findParent<JQScene>(this)) owner->SetState(JQSCENE_LOADING);
}

// Opens the way out: buttons are allowed again and OK fades in. The missions popup is attached
// only now, so it does not cover the rewards while they are counted.
void CGameResult::ShowEnd(float) {
    m_bButtonsAllowed = true;
    if (stage::LevelSprite* ok = Sprite("OK")) {
        ok->setTouchDisabled(false);
        ok->runAction(stage::act::fadeIn(0.5));
    }
    if (stage::LevelSprite* text = Sprite("OKText")) text->runAction(stage::act::fadeIn(0.5));
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, kMissionToastZ);
}

void CGameResult::EndLevelUpPopUP(float) {
    // The zero delay leaves ShowEnd to the scheduler instead of running it inside this callback.
    scheduleOnce(&CGameResult::ShowEnd, 0);
}

void CGameResult::EnviromentSoundFadeOut(float dt) {
    // Step is called with each frame's time until it reports the end, and then the timer is
    // removed. The callback clears the current track index before it starts the looping result
    // music.
    const bool done = musicfade::Step(dt, m_bMusicFading, [] {
        m_nNowBGMSoundIdx = -1;
        JqPlaySound(kResultMusic, true, SOUND_TYPE_BGM);
    });
    if (done) unschedule(stage::TimerKey(&CGameResult::EnviromentSoundFadeOut));
}
