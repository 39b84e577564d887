// The rank-league side of the match entrance: the opponent search (2070, then 2072 about once a second, 2060 to
// cancel, 1550 for a user opponent), the building of the opponent club, the found-team sequence and the 50-second
// start countdown on the server clock, which starts the match by itself at 0.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CEnterance.h"
#include "CGameData.h"
#include "CNetProcessLayer.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "ModelTypes.h"
#include "NetTypes.h"
#include "PacketsIds.h"
#include "PlatformBridge.h"
#include "Rand.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ResetRegistry.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"

namespace {

constexpr const char* kCancelEvent = "event_match_cancled";
constexpr int kRankStart = API_JQ_CS_START_RANK_LEAGUE_MATCH_V2;
constexpr int kRankRetry = API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2;
constexpr int kRankCancel = API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH;
constexpr int kUnrankedPoints = 1500;
constexpr float kFinalNameY = 566;
constexpr float kSearchNameY = 419;
constexpr float kFinalPointY = 536;
constexpr float kFinalX[2] = {165, 405};   // both clubs' names and points in their final places
constexpr float kSearchX[2] = {145, 424};  // ... during the search
constexpr float kEaseRate = 2;
constexpr int kSearchZ = 5;           // the search animations on the main layer
constexpr int kBackgroundZ = 4;       // the search's background picture
constexpr int kAboveBackgroundZ = 6;  // what the search shows over its background
constexpr const char* kSearchFolder = "ccb/Searching";
constexpr const char* kSearchBackFile = "search_backani.ccbi";
constexpr const char* kMainBackFile = "mainback_ani.ccbi";
constexpr const char* kSearchAniFile = "searchani_01.ccbi";
constexpr const char* kBackgroundFile = "Background_Image0.png";
constexpr const char* kDefaultTimeline = "Default Timeline";

// Registers the reset hook during static initialisation; the comma operator makes the constant
// true whatever onReset returns. The hook puts back the same -1 the counter starts with.
const bool kResetHooked = (stage::ResetRegistry::onReset([] { CEnterance::s_nLastStartCount = -1; }), true);

CGameData* Data() {
    return CGameData::sharedGameData();
}

CClubInfoManager* Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

}  // namespace

// The second last written to the countdown label. It is static, so it outlives a single screen;
// UpdateEnterGame compares against it to rewrite the label when the number changes and not on each
// 0.1 s tick.
int CEnterance::s_nLastStartCount = -1;

// Starting and sending ---------------------------------------------------------------------------------------------

void CEnterance::InitSearching() {
    (void)kResetHooked;
    // The bar stays hidden for the whole search; FindTeam4 slides it back in, or
    // CancelRankLeagueMatch shows it on the way out.
    if (CTopUI* bar = CTopUI::m_Inst) bar->setVisible(false);
    // This lock is held across the search and released in FindTeam4 or CancelRankLeagueMatch. A
    // new way out of the search has to release it too.
    Data()->SetTouchLock(true);
    m_pSearchCountLabel->setVisible(true);

    stage::FileUtils& files = stage::FileUtils::shared();
    // The folder is on the search path just while the three files are read, so their bare names
    // resolve here and later lookups do not go through it.
    files.addSearchPath(kSearchFolder);
    m_pSearchBackAni = ReadSearchAnimation(kSearchBackFile, m_pSearchBackAniReader);
    m_pMainBackAni = ReadSearchAnimation(kMainBackFile, m_pMainBackAniReader);
    m_pSearchAni = ReadSearchAnimation(kSearchAniFile, m_pSearchAniReader);
    files.removeSearchPath(kSearchFolder);

    m_pLoader->sprite("RankTitle")->setVisible(true);
    m_pLoader->sprite("SearchingMsg")->setVisible(true);
    m_pSearchBack = m_pLoader->sprite("SearchBack1");
    m_pSearchBack->setVisible(true);
    // Created once and then reused. A failed load leaves the pointer null, which is why this
    // method and FindTeam3 test it before use.
    if (!m_pBackgroundImage) {
        m_pBackgroundImage = stage::Sprite::create(kBackgroundFile);
        if (m_pBackgroundImage) {
            const stage::Size window = stage::Engine::shared().windowSize();
            m_pBackgroundImage->setPosition(stage::Point(window.width / 2, window.height / 2));
            m_pMainLayer->addChild(m_pBackgroundImage, kBackgroundZ);
        }
    }
    if (m_pBackgroundImage) m_pBackgroundImage->setVisible(true);
    for (int side = 0; side < 2; ++side) {
        m_pSearchShadow[side] = m_pLoader->sprite("SearchShadow" + std::to_string(side));
        m_pSearchShadow[side]->setVisible(false);
    }
    // The clubs' emblems, names and marks stand over the search's background.
    for (stage::Node* node : {static_cast<stage::Node*>(m_pLeftEmblem), static_cast<stage::Node*>(m_pRightEmblem),
                              static_cast<stage::Node*>(m_pVS), static_cast<stage::Node*>(m_pRankEmblem[0]),
                              static_cast<stage::Node*>(m_pRankEmblem[1]), static_cast<stage::Node*>(m_pVipEmblem[0]),
                              static_cast<stage::Node*>(m_pVipEmblem[1])})
        if (node && node->parent() == m_pMainLayer) m_pMainLayer->reorderChild(node, kAboveBackgroundZ);

    // Both emblems wait far outside their places at x 145 and 424, so that FindTeam1 can fly them
    // in from the sides.
    m_pLeftEmblem->setPosition(stage::Point(-355, 506));
    m_pRightEmblem->setPosition(stage::Point(924, 506));
    m_pVS->setPositionY(498);
    for (int side = 0; side < 2; ++side) {
        m_pNameLabel[side]->setPosition(stage::Point(kSearchX[side], kSearchNameY));
        m_pRankPointLabel[side]->setPosition(stage::Point(kSearchX[side], 389));
    }
    // Just the own club's marks are placed now; those of side 1 get their place in FindTeam3 and
    // FindTeam4, once the opponent is known.
    PlaceMarksAt(0, kSearchX[0], kSearchNameY);

    m_pCancelButton->setVisible(true);
    m_pCancelButton->setTouchDisabled(false);
    m_pCancelButton->onTouchBegan(this, &CEnterance::EventCancelButtonDown);
    m_pCancelButton->onTouchEnded(this, &CEnterance::EventCancelButtonUp);
    m_pLoader->sprite("CancelText")->setVisible(true);

    schedule(&CEnterance::UpdateSearching, 1.0);
    // Clears actions still pending on this layer before the first send is queued. The layer's own
    // action queue carries the delayed sends, so one left over would send a second packet.
    stopAllActions();
    using namespace stage::act;
    runAction(sequence({delay(0.1), callFunc(this, &CEnterance::SendSearchingPacket)}));
}

// One search animation: read with its own reader, its default timeline running, on the main layer where the file
// puts it.
stage::Node* CEnterance::ReadSearchAnimation(const char* file, stage::TimelineReader*& reader) {
    // The retain keeps the reader alive between calls and is paired with the release in
    // ReleaseSearchAnimations. A reader that already exists is used again without a second retain.
    if (!reader) {
        reader = stage::TimelineReader::create();
        reader->retain();
    }
    stage::Node* node = reader->read(file, this);
    // On a failed read the reader stays owned and the caller stores null; the code that later uses
    // these nodes tests for that.
    if (!node) return nullptr;
    if (stage::TimelineManager* manager = reader->animationManager()) manager->run(kDefaultTimeline);
    m_pMainLayer->addChild(node, kSearchZ);
    return node;
}

// Takes the nodes off the layer before releasing the readers that made them. Clearing each pointer
// makes a second call harmless and lets ReadSearchAnimation start afresh.
void CEnterance::ReleaseSearchAnimations() {
    for (stage::Node** node : {&m_pSearchAni, &m_pSearchBackAni, &m_pMainBackAni}) {
        if (*node) (*node)->removeFromParent(true);
        *node = nullptr;
    }
    for (stage::TimelineReader** reader : {&m_pSearchAniReader, &m_pSearchBackAniReader, &m_pMainBackAniReader}) {
        if (*reader) (*reader)->release();
        *reader = nullptr;
    }
}

// Chooses the packet from m_nSearchState: start, retry or cancel; other states send nothing. Each
// branch stops the one-second tick, and HandleSearchReply starts it again, so the time spent
// waiting for a reply is not counted towards the search limit.
void CEnterance::SendSearchingPacket() {
    CNetProcessLayer* wait = CNetProcessLayer::GetInstance();
    if (m_nSearchState == SEARCH_NOT_SENT) {
        m_nSearchRetry = 0;
        m_nSearchState = SEARCH_SEARCHING;
        unschedule(stage::TimerKey(&CEnterance::UpdateSearching));
        wait->SendNetPacket(this, kRankStart, false, false);
    } else if (m_nSearchState == SEARCH_SEARCHING) {
        // Besides counting, this limits cancelling: EventCancelButtonUp refuses once the number
        // exceeds kMaxCancelRetries.
        ++m_nSearchRetry;
        unschedule(stage::TimerKey(&CEnterance::UpdateSearching));
        wait->SendNetPacket(this, kRankRetry, false, true);
    } else if (m_nSearchState == SEARCH_CANCELLING) {
        unschedule(stage::TimerKey(&CEnterance::UpdateSearching));
        wait->SendNetPacket(this, kRankCancel, false, false);
    }
}

// Takes the answer to a search packet and decides the next step: fetch the user's club, build a
// computer club, or queue another send. While the state is SEARCH_CANCELLING the received status
// is not read, so a late answer cannot undo the player's cancel, and the queued send becomes the
// cancel packet.
void CEnterance::HandleSearchReply() {
    schedule(&CEnterance::UpdateSearching, 1.0);
    if (m_nSearchState != SEARCH_CANCELLING) {
        // The received status is stored directly as the search state, so its numbers have to agree
        // with the SEARCH_ constants.
        m_nSearchState = CYvNet::getInstance()->match_status;
        if (m_nSearchState == SEARCH_FOUND_USER) {
            // From here the match is settled, so cancelling is closed off while the opponent's
            // club is requested.
            m_pCancelButton->setTouchDisabled(true);
            CNetProcessLayer::GetInstance()->SendNetPacket(this, API_JQ_CS_INFO_OTHER, false, false);
            return;
        }
        // A computer opponent needs no further request: its club is built from values already held
        // in CYvNet. The next UpdateSearching tick sees this state and starts the found-team
        // sequence.
        if (m_nSearchState == SEARCH_FOUND_COMPUTER) {
            MakeOppPlayer();
            return;
        }
        // Another status queues no packet. The tick started above keeps running and ends the
        // search when it reaches kSearchTicks.
        if (m_nSearchState != SEARCH_SEARCHING) return;
    }
    // Keeps at most one send pending on this layer.
    stopAllActions();
    // Adds a random share to a base of one second: Rand(100) returning 50 gives 1 + 50 *
    // 0.42857143 / 100, about 1.21 s.
    const double wait = 1.0 + Rand(100) * 0.42857143 / 100;
    using namespace stage::act;
    runAction(sequence({delay(wait), callFunc(this, &CEnterance::SendSearchingPacket)}));
}

// The opponent -----------------------------------------------------------------------------------------------------

void CEnterance::MakeOppPlayer() {
    CYvNet* net = CYvNet::getInstance();
    CClubInfoManager* club = Club();
    CGameData* data = Data();
    // The branch depends on the state at the time of the call, so a user's club has to be built
    // while it is still SEARCH_FOUND_USER. With SEARCH_USER_CLUB_READY already set, the computer
    // branch would run instead.
    if (m_nSearchState == SEARCH_FOUND_USER) {
        net->MakeOppClubInfoFromRecvPlayerList();
    } else {
        char id[16];
        // Sixteen bytes are enough for a 32-bit number: "-2147483648" takes 11 characters and the
        // terminator.
        std::snprintf(id, sizeof(id), "%d", net->other_seq);
        club->MakeOppClubInfo(id, true);
        // Grade and points are written after MakeOppClubInfo has built the club, so the received
        // rank is what remains. The own club's rank is refreshed from the same reply below.
        club->opp_team.now_grade = static_cast<uint8_t>(net->other_rank_grade);
        club->opp_team.now_point = net->other_rank_point;
        club->my_team.now_grade = static_cast<uint8_t>(net->rank_main.now_grade);
        club->my_team.now_point = net->rank_main.now_point;
    }
    // Has to follow the writes above, because the match copies are taken from these clubs and
    // FindTeam2 reads its points and the opponent's name from the copies.
    data->MatchTeamInfo();
    UpdateGUInInfoLabel();
    if (CTopUI* bar = CTopUI::m_Inst) bar->SetBall(m_pUserInfo->ball_all, false);
}

// The 1-second search tick -----------------------------------------------------------------------------------------

void CEnterance::UpdateSearching(float) {
    // The label counts down while m_nSearchTick counts up: tick 0 shows kSearchTicks - 1, and tick
    // kSearchTicks - 1 shows 0 and then reaches the limit tested at the end.
    const int n = m_nSearchTick;
    m_pSearchCountLabel->setString(std::to_string(kSearchTicks - 1 - n) + m_strCountUnit);
    m_nSearchTick = n + 1;
    using namespace stage::act;
    // A found opponent is acted on here and not in the reply handler, so the sequence begins with
    // the next tick. The test stands before the time limit, so an opponent found by the last tick
    // still counts.
    if (m_nSearchState == SEARCH_FOUND_COMPUTER || m_nSearchState == SEARCH_USER_CLUB_READY) {
        // Without this the next tick would start the found-team sequence a second time.
        unschedule(stage::TimerKey(&CEnterance::UpdateSearching));
        if (m_pSearchAni) m_pSearchAni->stopAllActions();
        m_pCancelButton->setTouchDisabled(true);
        for (stage::Node* node :
             {static_cast<stage::Node*>(m_pSearchCountLabel), static_cast<stage::Node*>(m_pLoader->sprite("RankTitle")),
              static_cast<stage::Node*>(m_pLoader->sprite("SearchingMsg")), static_cast<stage::Node*>(m_pCancelButton),
              static_cast<stage::Node*>(m_pLoader->sprite("CancelText"))})
            node->runAction(fadeOut(1.0));
        // The searching animation dips, then flies off the top; the found club comes in after it.
        if (m_pSearchAni)
            m_pSearchAni->runAction(sequence({easeInOut(moveBy(0.5, stage::Point(0, -100)), kEaseRate),
                                              easeInOut(moveBy(0.2, stage::Point(0, 800)), kEaseRate),
                                              callFunc(this, &CEnterance::FindTeam1)}));
        else
            runAction(sequence({delay(0.7), callFunc(this, &CEnterance::FindTeam1)}));
        return;
    }
    if (m_nSearchTick >= kSearchTicks) {
        unschedule(stage::TimerKey(&CEnterance::UpdateSearching));
        CancelRankLeagueMatch();
    }
}

// The found-team sequence: the emblems fly in, the names and points fade in, everything moves to its final place,
// then the countdown begins.
void CEnterance::FindTeam1() {
    using namespace stage::act;
    // Each emblem overshoots and settles. The left one runs to 155, back to 135 and rests at 145;
    // the right one mirrors it with 414, 434 and 424. FindTeam2 hangs on the right emblem's
    // sequence alone, so it is called once, after 0.3 s.
    m_pLeftEmblem->runAction(sequence({moveTo(0.1, stage::Point(155, 506)), moveTo(0.1, stage::Point(135, 506)),
                                       moveTo(0.1, stage::Point(145, 506))}));
    m_pRightEmblem->runAction(sequence({moveTo(0.1, stage::Point(414, 506)), moveTo(0.1, stage::Point(434, 506)),
                                        moveTo(0.1, stage::Point(424, 506)), callFunc(this, &CEnterance::FindTeam2)}));
    // The same x positions as the emblems' steps, with the same timing, so each shadow moves in
    // step beneath its emblem at y 335.
    const float bounce[2][3] = {{155, 135, 145}, {414, 434, 424}};
    for (int side = 0; side < 2; ++side) {
        stage::LevelSprite* shadow = m_pSearchShadow[side];
        if (!shadow) continue;
        shadow->setVisible(true);
        shadow->runAction(
            sequence({moveTo(0.1, stage::Point(bounce[side][0], 335)), moveTo(0.1, stage::Point(bounce[side][1], 335)),
                      moveTo(0.1, stage::Point(bounce[side][2], 335))}));
    }
}

void CEnterance::FindTeam2() {
    const CGameData* data = Data();
    const CClubInfoManager* club = Club();
    // An own club without a rank yet shows the starting points.
    const int8_t ownGrade = static_cast<int8_t>(club->my_team.now_grade);
    // The grade is stored unsigned, so a negative one has to be cast back before the test: 255
    // becomes -1 and selects kUnrankedPoints, while a grade of 3 stays 3 and shows the club's own
    // points.
    const int ownPoints = ownGrade < 0 ? kUnrankedPoints : data->my_match_team.now_point;
    m_pRankPointLabel[0]->setString(std::to_string(ownPoints) + " " + m_strPointUnit);
    m_pRankPointLabel[1]->setString(std::to_string(data->opp_match_team.now_point) + " " + m_strPointUnit);
    m_pNameLabel[1]->setString(data->opp_match_team.team_name);
    using namespace stage::act;
    for (int side = 0; side < 2; ++side) {
        m_pNameLabel[side]->runAction(fadeIn(0.5));
        m_pRankPointLabel[side]->runAction(fadeIn(0.5));
        m_pRankEmblem[side]->runAction(fadeIn(0.5));
        m_pVipEmblem[side]->runAction(fadeIn(0.5));
    }
    // The delay equals the length of the fades above, so the slide to the final places starts when
    // names, points and marks are fully visible.
    scheduleOnce(&CEnterance::FindTeam3, 0.5);
}

void CEnterance::FindTeam3(float) {
    using namespace stage::act;
    for (stage::Node* node :
         {static_cast<stage::Node*>(m_pBackgroundImage), static_cast<stage::Node*>(m_pSearchBack),
          static_cast<stage::Node*>(m_pSearchShadow[0]), static_cast<stage::Node*>(m_pSearchShadow[1])})
        if (node) node->runAction(fadeOut(0.5));
    const auto slide = [](stage::Node* node, stage::Point to) {
        if (node) node->runAction(easeOut(moveTo(0.2, to), kEaseRate));
    };
    slide(m_pLeftEmblem, stage::Point(165, 653));
    slide(m_pRightEmblem, stage::Point(405, 653));
    slide(m_pVS, stage::Point(285, 645));
    for (int side = 0; side < 2; ++side) {
        // The name and its two marks share a row, so their x positions are worked out together
        // around the side's centre, while y is the same for the three.
        const tagMarkPlaces places = MarkPlacesFor(side, kFinalX[side]);
        slide(m_pNameLabel[side], stage::Point(places.nameX, kFinalNameY));
        slide(m_pRankEmblem[side], stage::Point(places.rankX, kFinalNameY));
        slide(m_pVipEmblem[side], stage::Point(places.vipX, kFinalNameY));
    }
    m_pRankPointLabel[0]->runAction(easeOut(moveTo(0.2, stage::Point(kFinalX[0], kFinalPointY)), kEaseRate));
    // The slides all take 0.2 s, so chaining FindTeam4 to this last label is enough to run it once
    // when the others arrive.
    m_pRankPointLabel[1]->runAction(sequence({easeOut(moveTo(0.2, stage::Point(kFinalX[1], kFinalPointY)), kEaseRate),
                                              callFunc(this, &CEnterance::FindTeam4)}));
}

void CEnterance::FindTeam4() {
    CGameData* data = Data();
    data->SetTouchLock(false);
    for (int side = 0; side < 2; ++side) {
        // Sets the final places outright, so the layout does not depend on where the slides ended.
        m_pNameLabel[side]->setPositionY(kFinalNameY);
        PlaceMarksAt(side, kFinalX[side], kFinalNameY);
        m_pRankPointLabel[side]->setPosition(stage::Point(kFinalX[side], kFinalPointY));
    }
    ReleaseSearchAnimations();
    if (CTopUI* bar = CTopUI::m_Inst) {
        // The resting place is read before the bar is moved. The bar starts 300 above it, drops to
        // 10 below within 0.5 s and springs back to p in 0.1 s.
        const stage::Point p = bar->position();
        bar->setPositionY(p.y + 300);
        bar->setVisible(true);
        using namespace stage::act;
        bar->runAction(sequence({moveTo(0.5, stage::Point(p.x, p.y - 10)), moveTo(0.1, p)}));
    }
    for (stage::LevelSprite* box : m_pSlotBox) box->setTouchDisabled(false);
    if (Club()->match_mode != MATCH_LEGEND_LEAGUE) m_pBoostBox->setTouchDisabled(false);
    // Back stays hidden while the start countdown shows.
    m_pLoader->sprite("Back")->setVisible(false);
    m_pLoader->sprite("BackText")->setVisible(false);
    // The start time is kept as a deadline in CGameData rather than as a count in this layer, so
    // it remains when the player leaves for another screen.
    data->match_start_deadline = CYvNet::getInstance()->GetCurrentTimeServerTimeBase() + kStartDelayMs;
    schedule(&CEnterance::UpdateEnterGame, 0.1);
}

// The start countdown ----------------------------------------------------------------------------------------------

void CEnterance::UpdateEnterGame(float) {
    JQScene* owner = findParent<JQScene>(this);
    // Nothing is counted or started unless this layer's own scene is the running one; a tick that
    // arrives while another scene runs is dropped.
    if (!owner || owner != stage::Engine::shared().runningScene()) return;
    const int s = Data()->GetLastRankingStartTime();
    // Below 3 seconds the arrows refuse touches: they turn grey.
    if (s <= 2) {
        const stage::Color3 grey{kArrowGrey, kArrowGrey, kArrowGrey};
        m_pLeftArrow->setColor(grey);
        m_pRightArrow->setColor(grey);
    }
    if (s != s_nLastStartCount) {
        m_nStartCount = s;
        m_pStartCountLabel->setString(std::to_string(s) + m_strCountUnit);
        m_pStartCountLabel->setVisible(true);
        s_nLastStartCount = s;
    }
    CYvNet* net = CYvNet::getInstance();
    // At 0 the start also waits for the network to be idle. The timer is still scheduled at this
    // point, so the test repeats every 0.1 s until both conditions hold.
    if (s != 0 || net->m_nState != NET_STATE_IDLE) return;
    // The start must happen once; left scheduled, the next tick could send the request again.
    unschedule(stage::TimerKey(&CEnterance::UpdateEnterGame));
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    stage::LevelSprite* start = m_pLoader->sprite("StartButton");
    start->setTouchDisabled(true);
    start->playAnimation();
    m_pLoader->sprite("StartButtonText")->playAnimation();
    // The lock, the reply flag, the next scene and the state check are in place before the request
    // goes out, so a reply finds them ready.
    m_bLockInput = true;
    m_bReplyDone = false;
    m_nNextScene = JQSCENE_SIMUL;
    ScheduleCheckState();
    net->Send(API_JQ_CS_BUY_POSIT_ITEM, true);
}

// Cancelling -------------------------------------------------------------------------------------------------------

void CEnterance::EventCancelButtonDown(stage::TouchRecord*) {
    if (m_bLockInput || m_nSearchState != SEARCH_SEARCHING ||
        (CNetProcessLayer::m_Inst && CNetProcessLayer::m_Inst->isRunning()))
        return;
    m_pCancelButton->setFrame(1);
    m_pLoader->sprite("CancelText")->setFrame(1);
}

void CEnterance::EventCancelButtonUp(stage::TouchRecord* record) {
    if (m_bLockInput || m_nSearchState != SEARCH_SEARCHING) return;
    // The pictures go back before the remaining tests, so a release that is refused below still
    // lifts the button.
    m_pCancelButton->setFrame(0);
    m_pLoader->sprite("CancelText")->setFrame(0);
    if ((CNetProcessLayer::m_Inst && CNetProcessLayer::m_Inst->isRunning())) return;
    if (!IsTouchInside(record) || m_nSearchRetry > kMaxCancelRetries) return;
    // Just the state changes here. The cancel packet is sent by the SendSearchingPacket call that
    // HandleSearchReply has already queued, so calling stopAllActions on this layer at this point
    // would lose it.
    m_nSearchState = SEARCH_CANCELLING;
    SlideCancelAway();
    unschedule(stage::TimerKey(&CEnterance::UpdateSearching));
    PlatformBridge::sendEventFlurry(kCancelEvent, false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Disables the button, then lifts it and its text by 10 and drops them by 500, which leaves them
// 490 below their place. The actions run on the two sprites, so a send queued on the layer is not
// disturbed.
void CEnterance::SlideCancelAway() {
    if (m_pSearchAni) m_pSearchAni->stopAllActions();
    m_pCancelButton->setTouchDisabled(true);
    using namespace stage::act;
    for (stage::Node* node :
         {static_cast<stage::Node*>(m_pCancelButton), static_cast<stage::Node*>(m_pLoader->sprite("CancelText"))})
        node->runAction(sequence({moveBy(0.1, stage::Point(0, 10)), moveBy(0.2, stage::Point(0, -500))}));
}

// Leaves without sending a cancel packet, since stopAllActions also drops a queued send. lrand48
// returns 0 to 2147483647, so the wait runs from 0.5 s to just under 1.5 s; a result of 1073741824
// gives exactly 1 s.
void CEnterance::LeaveAfterCancel() {
    stopAllActions();
    const double wait = 0.5 + static_cast<double>(lrand48()) / 2147483648.0;
    using namespace stage::act;
    runAction(sequence({delay(wait), callFunc(this, &CEnterance::CancelRankLeagueMatch)}));
}

// The common exit to the ranking scene, reached from the search limit and from LeaveAfterCancel.
// Both timers stop first so that neither acts during the scene change.
void CEnterance::CancelRankLeagueMatch() {
    unschedule(stage::TimerKey(&CEnterance::CheckState));
    unschedule(stage::TimerKey(&CEnterance::UpdateSearching));
    if (CTopUI* bar = CTopUI::m_Inst) {
        bar->setVisible(true);
        bar->SetBall(m_pUserInfo ? m_pUserInfo->ball_all : 0, false);
    }
    CGameData* data = Data();
    data->SetTouchLock(false);
    // The global touch lock is lifted for the next scene, while this flag keeps the screen's own
    // cancel handlers from acting in the meantime.
    m_bLockInput = true;
    SwitchTo(JQSCENE_RANKING);
}

// Cancels from outside the button and handles three cases. A running search is marked like a
// button cancel, and the queued send delivers the packet. A state above SEARCH_SEARCHING is left
// alone, which relies on the numeric order of the states. Below it no search packet has gone out
// yet, so the screen simply leaves.
void CEnterance::CompletedCancelRankLeagueMatch() {
    if (!m_bSearching) return;
    if (m_nSearchState > SEARCH_SEARCHING) return;
    if (m_nSearchState == SEARCH_SEARCHING) {
        m_nSearchState = SEARCH_CANCELLING;
        SlideCancelAway();
        unschedule(stage::TimerKey(&CEnterance::UpdateSearching));
        PlatformBridge::sendEventFlurry(kCancelEvent, false);
        return;
    }
    LeaveAfterCancel();
    SlideCancelAway();
    unschedule(stage::TimerKey(&CEnterance::UpdateSearching));
}
