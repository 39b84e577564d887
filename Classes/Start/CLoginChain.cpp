// Club creation's data chain and its end: once the club and its players exist on the server the screen saves the
// new squad and loads what the home screen needs, one request per reply (a few of them sent by the next frame's
// state check), fetches the changed notice pictures on the way, shows the created club, lets the first players
// fly onto the formation board and enters the home screen through the loading scene.
#include <ctime>

#include "UiConventions.h"
#include "AccountListsChain.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CLogin.h"
#include "CTeamManager.h"
#include "CTesselSDK.h"
#include "CTopUI.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "NoticePictures.h"
#include "PacketsIds.h"
#include "PlatformBridge.h"
#include "ZKHttpHelper.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/TextLabel.h"

namespace {

// The replies the chain answers at once with the next request, before the account lists.
constexpr chain::tagChainStep kChain[] = {
    {API_JQ_SC_UPDATE_POSITION_PLAYER, API_JQ_CS_UPDATE_KICK_PLAYER, false},
    {API_JQ_SC_UPDATE_TEAM_STRATEGY, API_JQ_CS_UPDATE_PORMATION, false},
    {API_JQ_SC_UPDATE_PORMATION, API_JQ_CS_UPDATE_BOOST_TEAM_PM, false},
    {API_JQ_SC_UPDATE_BOOST_TEAM_PM, API_JQ_CS_INFO_USER_INVEN, false},
};

// The replies whose next request the following frame's state check sends: reply -> state it leaves.
struct DeferredStep {
    // Reply id that, once received, moves the screen on to the state beside it.
    int reply;
    // State OnNetReceive stores without sending anything; TeamMakeState finds it in kSends on its
    // next run and sends the request from there.
    int state;
};
// The two tables work as a pair: each state named here is a key in kSends. The inventory reply,
// for example, sets STATE_SEND_CH_LEAGUE, and the next check sends API_JQ_CS_INFO_CH_LEAGUE and
// leaves STATE_WAIT_CH_LEAGUE behind. A state added here without a row in kSends would stall the
// chain.
constexpr DeferredStep kDeferred[] = {
    {API_JQ_SC_INFO_USER_INVEN, CLogin::STATE_SEND_CH_LEAGUE},
    {API_JQ_SC_INFO_CH_LEAGUE, CLogin::STATE_SEND_TRAINING},
    {API_JQ_SC_INFO_TEAM_WORK_TRAINING, CLogin::STATE_SEND_POSIT_ITEM},
    {API_JQ_SC_INFO_POSIT_ITEM, CLogin::STATE_SEND_ATTENDANCE},
    {API_JQ_SC_INFO_ATTEND_V2, CLogin::STATE_SEND_MAIL},
};

// What the state check sends in those states: state -> the waiting state and the request.
struct SendStep {
    // State in which the request is due.
    int state;
    // State entered just before the request goes out. It must not itself be a key of this table,
    // or the next frame would send again.
    int next;
    // Packet id held as int and narrowed to uint16_t when TeamMakeState sends it.
    int request;
};
// Two waiting states serve two requests each, so the waiting state does not tell which reply is
// due. The chain moves on by reply id through kDeferred, not by the state it waits in.
constexpr SendStep kSends[] = {
    {CLogin::STATE_SEND_CH_LEAGUE, CLogin::STATE_WAIT_CH_LEAGUE, API_JQ_CS_INFO_CH_LEAGUE},
    {CLogin::STATE_SEND_TRAINING, CLogin::STATE_WAIT_ITEMS, API_JQ_CS_INFO_TEAM_WORK_TRAINING},
    {CLogin::STATE_SEND_POSIT_ITEM, CLogin::STATE_WAIT_ITEMS, API_JQ_CS_INFO_POSIT_ITEM},
    {CLogin::STATE_SEND_ATTENDANCE, CLogin::STATE_WAIT_MAIL, API_JQ_CS_INFO_ATTEND_V2},
    {CLogin::STATE_SEND_MAIL, CLogin::STATE_WAIT_MAIL, API_JQ_CS_INFO_POST},
};

CYvNet& Net() {
    return *CYvNet::getInstance();
}

void ClearStoredAccount() {
    stage::Settings& settings = stage::Settings::shared();
    settings.setString("id", "");
    settings.setString("pw", "");
    settings.flush();
}

// The text with its "#[]" marks filled in order.
std::string Fill(std::string text, const std::vector<std::string>& values) {
    // The search resumes behind the value just inserted, so a value that itself contains "#[]" is
    // not filled again. "#[]-#[]" with 7 and 12 gives "7-12". Surplus values are ignored, and
    // surplus marks stay in the text.
    std::size_t from = 0;
    for (const std::string& v : values) {
        const std::size_t at = text.find("#[]", from);
        if (at == std::string::npos) break;
        text.replace(at, 3, v);
        from = at + v.size();
    }
    return text;
}

}  // namespace

// ---- replies ----

void CLogin::OnNetReceive(int replyId) {
    m_nLastError = 0;
    // A reply found in one of these two tables is finished here, its next request already sent. A
    // case added to the switch below for such an id would not be reached.
    if (chain::SendNext(kChain, replyId) || chain::SendNext(chain::kAccountLists, replyId)) return;
    CYvNet& net = Net();
    // These replies change the state and nothing else, so the check started by StartCheckState
    // must still be running for the chain to continue.
    for (const DeferredStep& step : kDeferred) {
        if (step.reply != replyId) continue;
        m_nState = step.state;
        return;
    }
    switch (replyId) {
        case API_JQ_SC_RECOMMEND_TEAM_NAME:
            m_nState = STATE_RECOMMEND_ARRIVED;
            break;
        case API_JQ_SC_INFO_TEAM:
            chain::LoginChat();
            m_nState = STATE_LOADING_PLAYERS;
            // The state is set before the request leaves, because the player list reply is acted
            // on only in STATE_LOADING_PLAYERS or STATE_CREATING_PLAYERS.
            net.Send(API_JQ_CS_INFO_PLAYER_CHECK);
            break;
        case API_JQ_SC_INFO_USER_V2:
            net.Send(API_JQ_CS_INFO_TEAM);
            break;
        case API_JQ_SC_INFO_PLAYER:
            // The condition keeps a player list that arrives in another state from starting the
            // squad save a second time.
            if (m_nState == STATE_LOADING_PLAYERS || m_nState == STATE_CREATING_PLAYERS) m_nState = STATE_SAVE_SQUAD;
            break;
        case API_JQ_SC_UPDATE_KICK_PLAYER: {
            tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
            // The four strategy values are set to 1 in the shared club data before the strategy
            // request goes out. Its reply then runs through kChain: formation, team boost,
            // inventory.
            team.team_strategy_match = team.team_strategy_attack = 1;
            team.team_strategy_defense = team.team_strategy_pass = 1;
            net.Send(API_JQ_CS_UPDATE_TEAM_STRATEGY);
            break;
        }
        case API_JQ_SC_NOTICE:
            // Ids left from an earlier notice reply are dropped first, so the queue holds the
            // pictures of this list alone. With nothing to fetch, cdnFileDown goes straight on to
            // the friend list request.
            m_downloadList.clear();
            NoticePictures::QueueChanged(net.notice_list, m_downloadList);
            cdnFileDown();
            break;
        case API_JQ_SC_INFO_SKILL_LEVEL_UP_DATA:
            // With the crash flag set, the crash log request takes the place of the month item
            // request at this point. STATE_CHAIN_DONE is still reached through the month item
            // reply.
            net.Send(m_bCrash ? API_JQ_CS_INFO_CRASH_CHECK_LOG : API_JQ_CS_INFO_MONTH_ITEM);
            break;
        case API_JQ_SC_INFO_MONTH_ITEM:
            m_nState = STATE_CHAIN_DONE;
            break;
        default:
            break;  // 515 and 519: the packet singleton sends the next request itself
    }
}

// ---- the state check ----

void CLogin::CheckState(float dt) {
    TeamMakeState(dt);
}

// Runs from the scheduled check. States listed in kSends send one request and return; the switch
// handles those that also touch the screen. Waiting states match neither, so the method does
// nothing until a reply changes m_nState.
void CLogin::TeamMakeState(float) {
    CYvNet& net = Net();
    for (const SendStep& step : kSends) {
        if (step.state != m_nState) continue;
        // The state moves on before the send, so the next frame does not find the same row and
        // repeat the request.
        m_nState = step.next;
        net.Send(static_cast<uint16_t>(step.request));
        return;
    }
    switch (m_nState) {
        case STATE_FAILED:
            Toast(m_nMessage);
            HideOverlay();
            // Back to naming, so the user can correct the name and try again. The check is stopped
            // with it, since nothing is awaited any more.
            m_nState = STATE_NAMING;
            StopCheckState();
            break;
        case STATE_RECOMMEND_ARRIVED:
            m_bNameClears = true;
            UnselectInput();
            DetachField();
            m_nState = STATE_NAMING;
            HideOverlay();
            StopCheckState();
            // The proposed name goes in last, after the selection is cleared and the input field
            // is detached, so the field is no longer being edited when its text is replaced.
            m_pNameField->setText(net.proposed_team_name);
            break;
        case STATE_RECOMMEND_FAILED:
            m_nState = STATE_NAMING;
            HideOverlay();
            StopCheckState();
            // After a failed proposal the button is hidden and its touch switched off as well, so
            // the user goes on with a name of their own.
            m_pRecommend->setVisible(false);
            m_pRecommend->setTouchDisabled(true);
            break;
        case STATE_SAVE_SQUAD:
            // STATE_SAVING has no entry in kSends or in this switch, so the squad save runs once
            // however many frames pass before the reply.
            m_nState = STATE_SAVING;
            net.MakeClubInfoFromRecvPlayerList(1);
            ClearStoredAccount();
            m_pRecommend->setVisible(false);
            m_pRecommend->setTouchDisabled(true);
            // The position list is prepared before the request goes out. The reply to that request
            // is the first row of kChain, which carries the save on.
            net.MakeAllListUPDATE_POSITION_PLAYER();
            net.Send(API_JQ_CS_UPDATE_POSITION_PLAYER);
            break;
        case STATE_CHAIN_DONE:
            // The state is left at STATE_CHAIN_DONE; ShowCompletion stops the check itself, which
            // keeps the completion step from being built again on the next frame.
            ShowCompletion();
            break;
        default:
            break;
    }
}

// ---- notice pictures ----

void CLogin::cdnFileDown() {
    CYvNet& net = Net();
    // When FetchNext returns false there is no picture left to wait for, and the friend list
    // request continues the data chain. Otherwise cdnFileReciver gets the answer and calls this
    // method again, so the pictures load one at a time.
    if (!NoticePictures::FetchNext(m_downloadList, m_nDownloadItem, net.notice_list, this, &CLogin::cdnFileReciver,
                                   "CLogin::cdnFileReciver"))
        net.Send(API_JQ_CS_INFO_FRIEND_LIST);
}

void CLogin::cdnFileReciver(stage::Node*, void* data) {
    NoticePictures::TakeAnswer(m_nDownloadItem, data);
    cdnFileDown();  // a picture that failed does not hold the chain up
}

// ---- the created club ----

void CLogin::ShowCompletion() {
    HideOverlay();
    StopCheckState();
    ClearStoredAccount();
    m_pBottomText->setVisible(false);
    m_pBottom->setVisible(false);
    m_pBottom->setTouchDisabled(true);
    for (int i : {3, 4}) {
        m_pInput[i]->setVisible(false);
        m_pInput[i]->setTouchDisabled(true);
    }
    m_pNameField->setVisible(false);
    m_pRecommenderField->setVisible(false);
    m_pLoader->sprite("SubTitle")->setVisible(false);
    m_pLoader->sprite("Title")->setFrame(4);
    m_pLoader->sprite("IconSlot")->setPositionX(143);
    m_pIcon->setPositionX(143);
    m_pStep[1]->setFrame(1);
    StepArrives(m_pStep[2], m_pStep[1]);
    // A label from an earlier call is removed first, so two club names cannot lie on top of each
    // other.
    if (m_pClubName) m_pClubName->removeFromParent();
    m_pClubName = stage::TextLabel::create(m_pNameField->text(), kFont, 20);
    m_pClubName->setAnchorPoint(stage::Point(0, 0.5f));
    m_pClubName->setPosition(285, 660);
    m_pMainLayer->addChild(m_pClubName, 100);
    // The OK button takes over from the bottom button hidden above. Its release runs EventLoadUp,
    // and the bottom button returns when the second card animation ends.
    m_pOk->setVisible(true);
    m_pOk->setTouchDisabled(false);
    m_pOkText->setVisible(true);

    // The server clock counts milliseconds, so it is divided by 1000 before the conversion. The
    // date shown is therefore the server's moment expressed in the device's time zone.
    const std::time_t seconds = static_cast<std::time_t>(Net().GetCurrentTimeServerTimeBase() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1. Month and day
    // are written without a leading zero.
    m_pDateLabel->setString(
        Fill(GetStringData(kTextCreated),
             {std::to_string(local.tm_year + 1900), std::to_string(local.tm_mon + 1), std::to_string(local.tm_mday)}));
    m_pDateLabel->setPosition(285, 390);
    m_pDateLabel->setVisible(true);
    m_pNameHint->setVisible(false);
    m_nStep = 3;
    m_bClubCreated = true;
    // Cleared before the tutorial layer is enabled. Other screens read the same field: the
    // settings screen shows its tutorial layer and ignores the back key while it is 0.
    CGameData::sharedGameData()->tutorial_finished = 0;
    CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, kTutorialZ);
}

// ---- the first players ----

void CLogin::EventLoadUp(stage::TouchRecord* touch) {
    if (Blocked()) return;
    // The pressed look is undone before the inside test, so sliding off the button and letting go
    // restores it without starting anything.
    m_pOk->setFrame(0);
    m_pOkText->setFrame(0);
    if (!IsTouchInside(touch)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);

    CTeamManager* board = CTeamManager::GetInstance();
    board->InitSquadUI(this, m_nEmblem, true, TYPE_SQUAD_CREATE, nullptr, 0, 1);
    m_bBoardAttached = true;
    board->setPositionX(0);
    board->setVisible(true);
    // The board serves as a backdrop for the animation here, so its own touches are locked.
    board->m_bLockTouch = true;
    // The board layer waits off screen until ShowFirstPlayerCard2 puts it back at x 0.
    if (board->m_pBoardLayer) board->m_pBoardLayer->setPositionX(kOffScreenX);
    // Setting only scaleX to 0 makes a card invisible while scaleY keeps its real size, which
    // ShowFirstPlayerCard2 reads to restore it.
    for (int i = 0; i < CTeamManager::kStarters; ++i)
        if (stage::Layer* card = board->CardLayer(i)) card->setScaleX(0);

    for (const char* name : {"Title", "IconSlot", "StepBack"})
        m_pLoader->sprite(name)->runAction(stage::act::fadeOut(0.2));
    for (stage::LevelSprite* step : m_pStep) step->runAction(stage::act::fadeOut(0.2));
    m_pStep[2]->setFrame(1);
    m_pDateLabel->setVisible(false);
    for (stage::TextLabel* c : m_pCaptions) c->setVisible(false);
    if (m_pClubName) m_pClubName->setVisible(false);
    m_pIcon->setVisible(false);
    // Touch goes off at once, not after the fade, so a second press cannot set up the board and
    // schedule the animation again.
    m_pOk->setTouchDisabled(true);
    m_pOk->runAction(stage::act::fadeOut(0.2));
    m_pOkText->runAction(stage::act::fadeOut(0.2));
    // The delay equals the 0.2 s fades above, so the first card animation starts when the old
    // controls are gone.
    scheduleOnce(&CLogin::ShowFirstPlayerCard1, 0.2);
}

void CLogin::ShowFirstPlayerCard1(float) {
    // The path stays registered for both card files; ShowFirstPlayerCard2 removes it after reading
    // the second one.
    stage::FileUtils::shared().addSearchPath("ccb/FirstGetCard");
    m_cardReader[0] = stage::TimelineReader::create();
    m_pCardNode[0] = m_cardReader[0]->read("teamcreate_card_01.ccbi", this);
    // The delegate is what carries the sequence on: when the animation ends, sequenceCompleted
    // runs and m_nCardPhase tells it which of the two has finished.
    if (m_cardReader[0]->animationManager()) m_cardReader[0]->animationManager()->setDelegate(this);
    addChild(m_pCardNode[0], 100);
    m_nCardPhase = 1;
    for (int sink : {22, 25, 26}) JqReserveSound(sink);
}

void CLogin::ShowFirstPlayerCard2() {
    CTeamManager* board = CTeamManager::GetInstance();
    if (stage::Layer* layer = board->m_pBoardLayer) {
        // Back from off screen. The layer starts at y 73 and rises by 35 to 108 in half a second,
        // while the ground fades in.
        layer->setPosition(0, 73);
        layer->runAction(stage::act::moveBy(0.5, stage::Point(0, 35)));
    }
    if (board->m_pLoader)
        if (stage::LevelSprite* ground = board->m_pLoader->findSprite("Ground")) {
            ground->setOpacity(0);
            ground->runAction(stage::act::fadeIn(0.5));
        }
    m_cardReader[1] = stage::TimelineReader::create();
    m_pCardNode[1] = m_cardReader[1]->read("teamcreate_card_02.ccbi", this);
    if (m_cardReader[1]->animationManager()) m_cardReader[1]->animationManager()->setDelegate(this);
    addChild(m_pCardNode[1], 100);
    stage::FileUtils::shared().removeSearchPath("ccb/FirstGetCard");
    for (int i = 0; i < CTeamManager::kStarters; ++i) {
        // The loop index sets the order of arrival and kArrivalOrder turns it into a squad index.
        // The table has 11 entries, so kStarters must not exceed that.
        const int index = kArrivalOrder[i];
        stage::Layer* card = board->CardLayer(index);
        // The animation's nodes are tagged with squad indices. A starter without a card or without
        // a node is skipped and the others still arrive.
        stage::Node* spot = m_pCardNode[1]->childByTag(index);
        if (!card || !spot) continue;
        // The offset converts the node's place in the animation into the board's coordinates: a
        // node at (300, 1000) puts its card at (299, 207).
        card->setPosition(spot->position() + stage::Point(kCardOffsetX, kCardOffsetY));
        const float full = card->scaleY();
        // Each card appears 0.17 s after the one before: the first at 1.4 s, the eleventh at 1.4 +
        // 10 * 0.17 = 3.1 s. The callback gives scaleX the saved scaleY, so the card opens at its
        // original proportions.
        card->runAction(stage::act::sequence({stage::act::delay(kArrivalStart + kArrivalStep * static_cast<float>(i)),
                                              stage::act::callFuncN([full](stage::Node* n) { n->setScaleX(full); })}));
    }
    // True while the second animation runs; sequenceCompleted clears it at the end.
    m_bBenchFollow = true;
}

void CLogin::sequenceCompleted(const std::string&) {
    // Phase 1 ends the first card and starts the second; phase 2 gives the bottom button back. At
    // phase 3 neither branch matches, so later completions do nothing.
    if (m_nCardPhase == 1) {
        ShowFirstPlayerCard2();
        m_nCardPhase = 2;
        // The finished card is moved out of view and remains a child of this layer.
        if (m_pCardNode[0]) m_pCardNode[0]->setPositionX(kOffScreenX);
    } else if (m_nCardPhase == 2) {
        m_pBottom->setVisible(true);
        m_pBottom->setOpacity(255);
        m_pBottom->setTouchDisabled(false);
        m_pBottomText->setVisible(true);
        // From here the screen waits for the bottom button, the last press before the game.
        m_nState = STATE_FIRST_PLAYERS;
        m_bBenchFollow = false;
        m_nCardPhase = 3;
    }
}

// ---- into the game ----

void CLogin::EnterGame() {
    m_nState = STATE_LEAVING;
    CYvNet& net = Net();
    net.player_reset_flag = 0;
    CTopUI* top = CTopUI::GetInstance();
    top->InitTopUI(this, 50);
    top->DisableTopUI();
    CGameData* data = CGameData::sharedGameData();
    stage::Settings& settings = stage::Settings::shared();
    // The default -1 marks a device where the push choice was never stored. Only then is the
    // current choice handed to the platform and saved, so an existing setting is left alone.
    if (settings.getInt("PushOn", -1) == -1) {
        PlatformBridge::unregistNotification(net.member_no, data->push_on != 0);
        settings.setInt("PushOn", data->push_on ? 1 : 0);
    }
    if (m_bCrash) settings.setBool("AppErrToast", false);
    settings.flush();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->home_refresh_time = 0;
    if (tesselsdk::CTesselSDK::hasReportRoleInfo()) tesselsdk::CTesselSDK::doReportRoleInfo(club->getRoleInfo());
    // Until this line next_scene names the scene now showing, so it has to be copied to prev_scene
    // before the home screen replaces it.
    data->prev_scene = data->next_scene;
    data->next_scene = JQSCENE_HOME;
    // The enclosing scene is preferred and the global one is the fallback. If neither exists no
    // change of scene is requested.
    if (JQScene* scene = findParent<JQScene>(parent()))
        scene->SetState(JQSCENE_LOADING);
    else if (g_pJqScene)
        g_pJqScene->SetState(JQSCENE_LOADING);
}
