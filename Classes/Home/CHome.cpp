// The home screen's layout and life cycle: what entering builds and attaches, in its fixed order, the club
// summary labels, the alarm marks, the mini chat line, the recovery pass, and what leaving tears down.

#include "CHome.h"

#include <cstdio>

#include "UiConventions.h"
#include "CChatRole.h"
#include "CPopupMissionNoticeUI.h"
#include "CTutorialManagerUI.h"
#include "R2X.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CEventUI.h"
#include "CGameData.h"
#include "CHomeLayout.h"
#include "CHubPrebuildRole.h"
#include "CPlayerCard.h"
#include "CPopupGetItemUI.h"
#include "CPopupMailUI.h"
#include "CPopupMissionUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupTeamInfo.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Actions.h"
#include "stage/Canvas.h"
#include "stage/Clock.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/NotificationCenter.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"
#include "stage/TimelineReader.h"

using namespace home;

// Decides what OpenFirstPopup does while today's attendance is unchecked: false schedules the
// attendance popup, true opens nothing. Being static, it keeps its value from one home screen to
// the next.
bool CHome::m_sIsFirst = false;

CHome* CHome::create() {
    auto* layer = new CHome();
    layer->autorelease();
    return layer;
}

CHome::CHome() = default;

// The reply target is cleared only if it is still this screen, since another one may have taken it
// over. The team info popup is released here and not in onExit, because PrebuildTeamInfoPopup
// keeps it for the object's whole life.
CHome::~CHome() {
    // A late reply must not reach a screen that is gone.
    if (CYvNet* net = CYvNet::Peek(); net && net->recv_target == this) net->recv_target = nullptr;
    if (m_pTeamInfoPopup) m_pTeamInfoPopup->release();
}

namespace {

int CountUntakenGiftBalls() {
    int n = 0;
    for (const tagFriendBallInfo& ball : CYvNet::getInstance()->gift_ball_list)
        if (ball.ball_status == 0) ++n;
    return n;
}

}  // namespace

int CHome::AttendanceCount() const {
    // Gives 0 to 2: one for today's attendance still open, and one when month_item_check is 1
    // while month_item_ev_check is still 0. At 0 HideEmptyBadges hides the badge.
    CYvNet* net = CYvNet::getInstance();
    return (net->today_attend_status == 0 ? 1 : 0) +
           (net->month_item_check == 1 && net->month_item_ev_check == 0 ? 1 : 0);
}

// ---- entering ----------------------------------------------------------------------------------------------

void CHome::onEnter() {
    stage::Layer::onEnter();
    m_nToastTextId = 0;
    R2X::m_Inst.EnableChattingLayer(this, kChatZ, true);
    // The event layer has no parent until it shows, so this retain is what keeps the autoreleased
    // object alive; onExit gives it back.
    m_pEventUI = CEventUI::create();
    m_pEventUI->retain();
    setKeypadEnabled(true);
    m_nReplyState = HOME_STATE_IDLE;
    m_pRecoverySprite = nullptr;
    m_pVIPEffectReader = nullptr;
    m_pVIPEffectNode = nullptr;

    InitBackground();
    // The loader and the main layer come before the Init steps, which take their sprites from the
    // one and hang nodes on the other.
    m_pHomeLoader = stage::LevelLoader::create(kHomeLevel);  // owned: released when the screen goes
    m_pHomeLoader->addObjects(this);
    m_pMainLayer = m_pHomeLoader->layer("MAIN_LAYER");
    PrebuildPopups();

    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // Grade and gift count are read before InitGUI and InitLabel, which draw them. The cast to a
    // signed byte turns 255 into -1, and InitRankGrade and RankPointText take a negative grade as
    // none.
    m_nRankGrade = static_cast<int8_t>(club->my_team.now_grade);
    m_nGiftBallLeft = CountUntakenGiftBalls();

    if (CPopupMailUI::m_bReloadMail) scheduleOnce(&CHome::EventReconnect, 0.1);

    InitGUI();
    InitAttendance();
    InitLabel();
    InitMenuList();
    if (club->review_status != 0) InitReview();

    m_nEntryTime = stage::Clock::nowSeconds();

    // Both steps work on marks and count labels, so they have to follow the Init steps that make
    // them.
    WatchAlarmMarks();
    HideEmptyBadges();

    if (CHubPrebuildRole* hub = CHubPrebuildRole::Installed()) hub->PrebuildOnce(this);
    R2X::m_Inst.EnableDisplayLayer(this, kTickerZ);
    PrebuildTeamInfoPopup();

    CYvNet::getInstance()->recv_target = this;
    InitFreeTimer();
    AttachToasts();

    OpenFirstPopup();

    scheduleOnce(&CHome::RecoveryScreen, 0.1);
    CGameData::sharedGameData()->home_entered = 1;
    ShowFirstSquadNotice();
}

// The stadium picture behind everything, twice its size, centred on the window.
void CHome::InitBackground() {
    const stage::Size win = stage::Engine::shared().windowSize();
    m_pBackground = stage::Sprite::create("home_background.png");
    // An empty sprite stands in for a missing picture, so the lines below and later users of
    // m_pBackground have an object to work on.
    if (!m_pBackground) m_pBackground = stage::Sprite::create();
    m_pBackground->setPosition(win.width / 2, win.height / 2);
    m_pBackground->setScale(2.0f);
    addChild(m_pBackground, -10);
}

// The mail and mission popups are built once, on the first visit, by showing and closing them at once; the
// get-item popup joins the screen on every visit.
void CHome::PrebuildPopups() {
    if (!CPopupMailUI::m_Inst) {
        CPopupMailUI* mail = CPopupMailUI::GetInstance();
        mail->ShowPopup(this, CPopupHandler::Of(this, &CHome::EventMailPopupButtonUp), true, UI_Z_POPUP);
        mail->DisablePopUp(false);
    }
    if (!CPopupMissionUI::m_Inst) {
        CPopupMissionUI* mission = CPopupMissionUI::GetInstance();
        mission->ShowPopup(this, CPopupHandler::Of(this, &CHome::EventMissionPopupButtonUp), true, UI_Z_POPUP);
        mission->DisablePopUp(false);
    }
    CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, kGetItemZ);
}

// The alarm marks as the push manager has them stored, and again whenever it stores one while the screen shows.
void CHome::WatchAlarmMarks() {
    XBPushAndPurchaseManager::getInstance()->LoadAlarmSetData();
    RefreshAlarmObject();
    // The marks are refreshed once by hand before this, because the observer hears only of later
    // changes. The lambda holds a bare this, so onExit must remove the observer.
    stage::NotificationCenter::shared().addObserver(
        this, [this](stage::Object*) { RefreshAlarmObject(); }, XBPushAndPurchaseManager::kAlarmMarkerStored);
}

// A badge with nothing to count (new mail, untaken gift balls, attendance) hides with its number.
void CHome::HideEmptyBadges() {
    // Hiding works beside the pulse started in InitLabel: the pulse changes only the scale, so a
    // hidden badge stays hidden while its action repeats.
    if (CPopupMailUI::GetInstance()->GetNewMailCount() <= 0) {
        SetShown(m_pMailNew, false);
        SetShown(m_pNewMailCountLabel, false);
    }
    if (m_nGiftBallLeft == 0) {
        SetShown(m_pGiftBallCountLabel, false);
        SetShown(m_pGiftBoxNew, false);
    }
    if (AttendanceCount() == 0) {
        SetShown(m_pAttendanceCountLabel, false);
        SetShown(m_pAttendanceNew, false);
    }
}

// The other-club popup is built once and kept for the screen's life, above the panels.
void CHome::PrebuildTeamInfoPopup() {
    // onExit leaves this popup alone, so a second entering finds it and keeps it. Its callback
    // captures this, which fits because the screen holds it until the destructor.
    if (m_pTeamInfoPopup) return;
    m_pTeamInfoPopup = CPopupTeamInfo::create();
    m_pTeamInfoPopup->retain();
    m_pTeamInfoPopup->MakePopup(this, nullptr,
                                [this](stage::TouchRecord* record) { EventTeamInfoPopupButtonUp(record); });
    m_pTeamInfoPopup->m_pMainLayer->setZOrder(kTeamInfoZ);
}

// The mission toast and the top bar join the screen; the bar shows at the top with the club's present values.
void CHome::AttachToasts() {
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, kMissionToastZ);
    CTopUI* top = CTopUI::GetInstance();
    // Pairs with DisableTopUI in onExit. The values are refreshed last, when the bar is in place.
    top->InitTopUI(this, UI_Z_TOP_BAR);
    top->setPositionY(0);
    top->setVisible(true);
    top->ResetInfo();
}

// When the server set the squad back to a default line-up (the player list came with -44), the notice says so
// once.
void CHome::ShowFirstSquadNotice() {
    CYvNet* net = CYvNet::getInstance();
    if (!net->player_reset_flag) return;
    // Cleared before the popup opens, so that the next entering does not show the notice again.
    net->player_reset_flag = 0;
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kTextFirstSquad, this, &CHome::EventHomeNoticePopup, true,
                                               kFirstSquadZ, false);
    m_bMessageBox = 1;
}

stage::LevelSprite* CHome::AttendanceSprite(const std::string& name) const {
    // Gives null while the attendance level is not loaded, so callers must test the result.
    return m_pAttendanceLoader ? m_pAttendanceLoader->findSprite(name) : nullptr;
}

void CHome::SetAttendanceDone() {
    // Swaps the attendance button and its text for the OK pair. Visibility and touch are switched
    // separately, because a hidden sprite may still take touches here, as VIP_Menu does.
    if (stage::LevelSprite* s = AttendanceSprite("Attendance")) {
        s->setTouchDisabled(true);
        s->setVisible(false);
    }
    SetShown(AttendanceSprite("AttendanceText"), false);
    if (stage::LevelSprite* s = AttendanceSprite("OKButton")) {
        s->setTouchDisabled(false);
        s->setVisible(true);
    }
    SetShown(AttendanceSprite("OKText"), true);
}

CHome::eOpeningPopup CHome::OpeningPopupFor(bool tutorialFinished, bool openMonthTab, bool checkedToday,
                                            bool firstShown) {
    // The first match wins. An unfinished tutorial comes before everything else, then a requested
    // month tab. With today's attendance unchecked, firstShown decides between nothing and the
    // attendance popup; only a checked day reaches the event check. A pending event popup
    // therefore waits for a later visit if one of the earlier cases applies.
    if (!tutorialFinished) return OPENING_TUTORIAL;
    if (openMonthTab) return OPENING_MONTH_TAB;
    if (!checkedToday) return firstShown ? OPENING_NOTHING : OPENING_FIRST_ATTENDANCE;
    return OPENING_EVENT_CHECK;
}

void CHome::OpenFirstPopup() {
    CGameData* data = CGameData::sharedGameData();
    CYvNet* net = CYvNet::getInstance();
    switch (OpeningPopupFor(data->tutorial_finished != 0, data->home_attendance != 0, net->today_attend_status != 0,
                            m_sIsFirst)) {
        case OPENING_TUTORIAL:
            CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, kTutorialZ);
            break;
        case OPENING_MONTH_TAB:
            // Sets up the second tab by hand: the tab frames, the tab number and the month layer
            // at x 0 have to agree before ShowFirstAttendance runs half a second later.
            SetFrameIfValid(AttendanceSprite("Tab0"), 0);
            SetFrameIfValid(AttendanceSprite("Tab1"), 1);
            m_nMonthTab = 1;
            if (stage::LevelSprite* s = AttendanceSprite("Attendance")) s->setTouchDisabled(true);
            if (m_pMonthItemLoader) m_pMonthItemLoader->layer("MAIN_LAYER")->setPositionX(0);
            scheduleOnce(&CHome::ShowFirstAttendance, 0.5);
            // The request holds for one entering; left set, it would choose the month tab on the
            // next visit too.
            data->home_attendance = 0;
            break;
        case OPENING_FIRST_ATTENDANCE:
            scheduleOnce(&CHome::ShowFirstAttendance, 0.5);
            break;
        case OPENING_NOTHING:
            break;
        case OPENING_EVENT_CHECK:
            // Today's attendance is already checked in this case, so the attendance window is put
            // into its finished state although it does not open now.
            SetAttendanceDone();
            m_pEventUI->CheckEventPopup(this);
            break;
    }
}

// ---- fixed layout ------------------------------------------------------------------------------------------

stage::FiniteAction* CHome::BadgePulse(float wait) {
    using namespace stage::act;
    // One round takes 0.5 seconds plus the wait: the node jumps to 0, grows to 1.2 and swings over
    // 0.9 and 1.1 to 1.0. A wait of 5 thus pulses every 5.5 seconds.
    return sequence({scaleTo(0, 0.0f), scaleTo(0.2, 1.2f), scaleTo(0.1, 0.9f), scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f),
                     delay(wait)});
}

void CHome::RunBadgePulse(stage::Node* node, float wait) {
    if (!node) return;
    // Begins at scale 0, like each round of the pulse, so the node does not show at full size
    // before the action's first step.
    node->setScale(0.0f);
    node->runAction(stage::act::repeatForever(BadgePulse(wait)));
}

stage::LevelSprite* CHome::NewMark(const char* frame, stage::Node* parent, float x, float y) {
    // The position counts in the parent's coordinates, so a mark on a button or menu entry moves
    // and hides with it.
    stage::LevelSprite* mark = m_pHomeLoader->newSprite(frame, kHomeImage, kHomeSheet, parent);
    mark->setPosition(x, y);
    return mark;
}

stage::Node* CHome::ReadAnimation(const char* file, stage::TimelineReader*& reader) {
    // The reader goes back through the reference with a retain that onExit must release. The
    // returned root belongs to the main layer, so m_pMainLayer must be set before this is called.
    reader = stage::TimelineReader::create();
    reader->retain();
    stage::Node* root = reader->read(file);  // no delegate: only the VIP effect reports its end to the screen
    if (reader->animationManager()) reader->animationManager()->run("Default Timeline");
    m_pMainLayer->addChild(root, 1);
    return root;
}

stage::Layer* CHome::MenuLayerFromBatch(const char* batchName, int z, bool tagByIndex) {
    stage::Layer* layer = stage::Layer::create();
    stage::LevelBatch* batch = m_pHomeLoader->batch(batchName);
    // A copy of the list, because removing a sprite from its parent in the loop would otherwise
    // change what is being walked through.
    const std::vector<stage::LevelSprite*> sprites = batch->sprites();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        stage::LevelSprite* s = sprites[i];
        // Between the two parents nothing else may hold the sprite, so it is retained across the
        // move and released once the new layer owns it.
        s->retain();
        s->removeFromParent(false);
        // Replaces the tags from the level by 0, 1, 2 and so on. Layers that go through
        // WirePanelButtons must not ask for this, since it picks the buttons by their level tag.
        if (tagByIndex) s->setTag(static_cast<int>(i));
        layer->addChild(s, s->zOrder());
        s->release();
    }
    addChild(layer, z);
    layer->setVisible(false);
    return layer;
}

void CHome::WirePanelButtons(stage::Layer* layer) {
    for (stage::Node* child : layer->children()) {
        auto* s = dynamic_cast<stage::LevelSprite*>(child);
        // Tag 1 marks a button in the menu batches; other sprites are only pictures and get no
        // handlers.
        if (!s || s->tag() != 1) continue;
        s->onTouchBegan(this, &CHome::EventPanelButtonDown);
        s->onTouchEnded(this, &CHome::EventPanelButtonUp);
    }
}

void CHome::WireButton(stage::LevelSprite* sprite) {
    sprite->onTouchBegan(this, &CHome::EventButtonDown);
    sprite->onTouchEnded(this, &CHome::EventButtonUp);
}

void CHome::InitGUI() {
    // The order matters in places: InitModeInfo moves its button into the mode menu made by
    // InitMenuLayers, and the elite cup notice at the end shows marks made by InitModeButton and
    // InitMenuLayers.
    InitBackAnimations();
    InitFadeScreen();
    InitMainButtons();
    InitModeButton();
    m_pPanelArrow = m_pHomeLoader->sprite("PanelArrow");
    InitMenuLayers();
    InitRankGrade();
    RunPanelEffect();
    InitManagerSprite();
    InitVipIcon();
    InitModeInfo();
    if (CYvNet::getInstance()->elite_notice) {
        m_pModeNewMark->setVisible(true);
        SetShown(m_pEliteCupNewMark, true);
    }
}

// The two looping animations behind the screen: the search sweep and the stadium back. Their files sit in their
// own folder, searched only while they are read.
void CHome::InitBackAnimations() {
    stage::FileUtils& files = stage::FileUtils::shared();
    // The path is added for these two reads and taken out again below, so files of the same name
    // elsewhere are not looked up in this folder later.
    files.addSearchPath("ccb/Searching");
    m_pSearchAniNode = ReadAnimation("search_backani.ccbi", m_pSearchAniReader);
    m_pMainBackAniNode = ReadAnimation("mainback_ani.ccbi", m_pMainBackAniReader);
    files.removeSearchPath("ccb/Searching");
}

// The dimming sheet under an open panel: taken out of the level onto the screen itself, hidden until a panel opens;
// a touch on it closes the panel.
void CHome::InitFadeScreen() {
    m_pFadeScreen = m_pHomeLoader->sprite("FadeScreen");
    m_pHomeLoader->takeOut(m_pFadeScreen);
    // The retain carries the sprite over from the old parent to the new one; without it, the
    // removal could drop the last reference.
    m_pFadeScreen->retain();
    m_pFadeScreen->removeFromParent(false);
    addChild(m_pFadeScreen, kFadeScreenZ);
    m_pFadeScreen->release();
    m_pFadeScreen->onTouchBegan(this, &CHome::EventFadeScreenDown);
    m_pFadeScreen->onTouchEnded(this, &CHome::EventFadeScreenUp);
    m_pFadeScreen->setVisible(false);
}

// The main buttons take the screen's handlers. The cafe link and the store evaluation start hidden, the
// evaluation's line and caption moved to the cafe's places.
void CHome::InitMainButtons() {
    // These names must exist in the home level, since the sprites are used without a null test.
    for (const char* name :
         {"Button0", "Button1", "Button2", "Menu", "home_event_icon", "chat_minichat", "home_evaluation"})
        WireButton(m_pHomeLoader->sprite(name));

    stage::LevelSprite* cafe = m_pHomeLoader->sprite("Cafe");
    stage::LevelSprite* cafeText = m_pHomeLoader->sprite("home_cafelink_txt");
    cafe->setVisible(false);
    cafeText->setVisible(false);
    m_pHomeLoader->sprite("RPlus")->setVisible(false);
    stage::LevelSprite* miniline = m_pHomeLoader->sprite("home_miniline_6");
    stage::LevelSprite* evaluationText = m_pHomeLoader->sprite("home_evaluation_txt");
    miniline->setPosition(cafe->position());
    evaluationText->setPosition(cafeText->position());
    stage::LevelSprite* evaluation = m_pHomeLoader->sprite("home_evaluation");
    evaluation->setVisible(false);
    // Hiding is not enough here: the loop above gave this sprite the button handlers, so its
    // touches are switched off as well.
    evaluation->setTouchDisabled(true);
    evaluationText->setVisible(false);
    miniline->setVisible(false);
}

// The mode button stands on the screen above the panels, with its pulsing new-mark (shown by the elite cup's
// notice).
void CHome::InitModeButton() {
    m_pModeButton = m_pHomeLoader->sprite("Mode");
    m_pHomeLoader->takeOut(m_pModeButton);
    m_pModeButton->retain();
    m_pModeButton->removeFromParent(false);
    WireButton(m_pModeButton);
    m_pModeButton->setTag(kModeTag);
    addChild(m_pModeButton, kModeZ);
    m_pModeButton->release();
    // The mark is a child of the button and sits 14 left of its right edge, whatever the button's
    // width.
    m_pModeNewMark = NewMark("home_mission_newicon", m_pModeButton, m_pModeButton->contentSize().width - 14, 102);
    RunBadgePulse(m_pModeNewMark, 5.0f);
    m_pModeNewMark->setVisible(false);
}

// The panel and the four menus, each a layer of its own made from its batch, hidden and parked off screen until
// its button opens it; the mode menu's elite cup and the management menu's entries carry their marks.
void CHome::InitMenuLayers() {
    m_pPanelLayer = MenuLayerFromBatch("Panel", kPanelZ, true);
    // MenuLayerFromBatch tagged the panel's sprites by index, so tag 1 is the second sprite of the
    // batch. With its anchor at the bottom middle, its lower edge stands at y 103.
    if (stage::Node* piece = m_pPanelLayer->childByTag(1)) {
        piece->setPositionY(103);
        piece->setAnchorPoint(stage::Point(0.5f, 0.0f));
    }

    m_pModeMenuLayer = MenuLayerFromBatch("ModeMenu", kMenuZ, false);
    WirePanelButtons(m_pModeMenuLayer);
    for (stage::Node* child : m_pModeMenuLayer->children()) {
        // The name comes from the level; only the first entry found gets the mark, which stays
        // hidden until InitGUI sees the elite cup notice.
        if (child->name() != "League3" || m_pEliteCupNewMark) continue;
        m_pEliteCupNewMark = NewMark("home_mission_newicon", child, child->contentSize().width - 30, 123);
        RunBadgePulse(m_pEliteCupNewMark, 5.0f);
        m_pEliteCupNewMark->setVisible(false);
    }
    // The menu is both invisible and off screen now, so opening it means undoing both.
    m_pModeMenuLayer->setPositionX(kOffX);

    m_pManageMenuLayer = MenuLayerFromBatch("ManageMenu", kMenuZ, false);
    WirePanelButtons(m_pManageMenuLayer);
    m_pManageMenuLayer->setPositionX(kOffX);
    InitManageMenuMarks();

    m_pFriendMenuLayer = MenuLayerFromBatch("FriendMenu", kMenuZ, false);
    WirePanelButtons(m_pFriendMenuLayer);
    m_pFriendMenuLayer->setPositionX(kOffX);
    m_pShopMenuLayer = MenuLayerFromBatch("ShopMenu", kMenuZ, false);
    WirePanelButtons(m_pShopMenuLayer);
    m_pShopMenuLayer->setPositionX(kOffX);
}

// The management menu's second to fourth entries carry the new-player, new-item and training-done marks.
void CHome::InitManageMenuMarks() {
    stage::LevelSprite* marks[3] = {};
    const char* frames[3] = {"home_mission_newicon", "home_mission_newicon", "home_complete_icon"};
    const std::vector<stage::Node*> entries = m_pManageMenuLayer->children();
    // Entry 0 carries no mark, so entry i uses slot i - 1: entry 1 the new player, entry 2 the new
    // item, entry 3 the finished training. With fewer entries the remaining marks stay null.
    for (int i = 1; i <= 3; ++i) {
        if (static_cast<std::size_t>(i) >= entries.size()) break;
        stage::Node* entry = entries[static_cast<std::size_t>(i)];
        marks[i - 1] = NewMark(frames[i - 1], entry, entry->contentSize().width / 2, 113);
        RunBadgePulse(marks[i - 1], 5.0f);
    }
    m_pNewPlayerMark = marks[0];
    m_pNewItemMark = marks[1];
    m_pTrainingMark = marks[2];
}

// The rank league grade, hidden for a club without one.
void CHome::InitRankGrade() {
    stage::LevelSprite* grade = m_pHomeLoader->sprite("Grade");
    if (m_nRankGrade < 0) {
        grade->setVisible(false);
    } else {
        // The grade serves directly as the frame number, so the frames in the level must follow
        // the order of the grades.
        SetFrameClamped(grade, m_nRankGrade);
        grade->setVisible(true);
    }
}

// The light that sweeps across the panel every few seconds.
void CHome::RunPanelEffect() {
    using namespace stage::act;
    stage::LevelSprite* effect = m_pHomeLoader->sprite("PanelEffect");
    // Each round puts the light back at x -400, moves it to 1000 in 8 seconds and waits 3, 11
    // seconds in all. The easing starts slowly, so most of the way is covered near the end of the
    // move.
    effect->runAction(repeatForever(
        sequence({place(stage::Point(-400, 23)), easeExponentialIn(moveTo(8.0, stage::Point(1000, 23))), delay(3.0)})));
}

// The club's manager in the chosen costume, standing on the main layer; the picture sits in the manager's own
// folder, searched only while it is loaded. A missing picture leaves the place empty.
void CHome::InitManagerSprite() {
    stage::FileUtils& files = stage::FileUtils::shared();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "Images/Manager/Manager%d", club->main_manage_seq);
    files.addSearchPath(buffer);
    // Kept as a copy because the buffer is reused for the file name, and removeSearchPath needs
    // the same path again. Manager 2 in costume 1 gives the folder Images/Manager/Manager2 and the
    // file Manager2_1.png.
    const std::string managerPath = buffer;
    std::snprintf(buffer, sizeof buffer, "Manager%d_%d.png", club->main_manage_seq, club->main_costume_dress);
    m_pManagerSprite = stage::Sprite::create(buffer);
    if (m_pManagerSprite) {
        m_pManagerSprite->setAnchorPoint(stage::Point(0.5f, 0.0f));
        m_pManagerSprite->setPosition(422, 103);
        m_pMainLayer->addChild(m_pManagerSprite, 1);
    }
    files.removeSearchPath(managerPath);
}

// The VIP menu button is a hidden touch area; the club's VIP emblem is drawn in its place.
void CHome::InitVipIcon() {
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath("ccb/VIPEmblem");
    char buffer[128];
    const int vip = CClubInfoManager::sharedClubInfoManager()->my_team.vip_grade;
    // The grade is written with two digits: 7 gives vipicon_07_big.png and 12 gives
    // vipicon_12_big.png.
    std::snprintf(buffer, sizeof buffer, "vipicon_%d%d_big.png", vip / 10, vip % 10);
    stage::LevelSprite* vipMenu = m_pHomeLoader->sprite("VIP_Menu");
    vipMenu->setVisible(false);
    // The handlers sit on the hidden level sprite, not on the emblem, so the button works even if
    // the emblem's picture is missing.
    WireButton(vipMenu);
    m_pVIPIcon = stage::Sprite::create(buffer);
    if (m_pVIPIcon) {
        m_pVIPIcon->setAnchorPoint(stage::Point(0.5f, 0.5f));
        m_pVIPIcon->setScale(kVipScale);
        m_pVIPIcon->setPosition(vipMenu->position());
        m_pMainLayer->addChild(m_pVIPIcon, 1, kVipIconTag);
    }
    files.removeSearchPath("ccb/VIPEmblem");
}

// The help button of the mode menu moves into that menu; it takes touches only while the menu is open.
void CHome::InitModeInfo() {
    m_pModeInfo = m_pHomeLoader->sprite("ModeInfo");
    m_pModeInfo->retain();
    m_pModeInfo->removeFromParent(false);
    m_pModeMenuLayer->addChild(m_pModeInfo, m_pModeInfo->zOrder());
    m_pModeInfo->release();
    m_pModeInfo->onTouchBegan(this, &CHome::EventModeHelpDown);
    m_pModeInfo->onTouchEnded(this, &CHome::EventModeHelpUp);
    // Stays off until the menu opens, because the button now lies in a hidden layer and would
    // otherwise go on taking touches.
    m_pModeInfo->setTouchDisabled(true);
}

stage::TextLabel* CHome::AddLabel(const std::string& text, const char* font, float size, stage::Node* parent, int z,
                                  stage::Point at) {
    // The parent owns the label; the returned pointer is valid only as long as the label stays its
    // child.
    stage::TextLabel* label = stage::TextLabel::create(text, font, size);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

std::string CHome::RankPointText(int rankGrade, int point) {
    // A club without a grade gets dashes whatever its points. With a grade, zero or negative
    // points are shown as kDefaultRankPoint, so the label never reads 0.
    if (rankGrade < 0) return "----";
    return std::to_string(point <= 0 ? kDefaultRankPoint : point) + GetStringData(kTextRankPointUnit);
}

void CHome::InitLabel() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // The labels run against the position numbers: from left to right, at x 95, 148, 201 and 254,
    // they show positions 3, 2, 1 and 0.
    for (int i = 0; i < 4; ++i)
        m_pLinePowerLabel[i] = AddLabel(std::to_string(club->my_team.GetPower999ByPos(3 - i)), kFontArial, 18, this, 0,
                                        stage::Point(95 + 53 * i, 562));

    m_pRankPointLabel = AddLabel(RankPointText(m_nRankGrade, club->my_team.now_point), kFontYuan, 30, m_pMainLayer, 20,
                                 stage::Point(198, 448));
    m_pRankPointLabel->setColor(stage::Color3{0, 228, 255});

    m_pMiniChatLabel =
        stage::TextLabel::create("", kFontYuan, 15, stage::Size(0, 0), stage::HAlign::Left, stage::VAlign::Top);
    // Anchored at its top left corner, so the text keeps its left and upper edge when SetChatLabel
    // changes its length. It stays empty until then.
    m_pMiniChatLabel->setAnchorPoint(stage::Point(0, 1));
    m_pMiniChatLabel->setPosition(52, 172);
    m_pMainLayer->addChild(m_pMiniChatLabel, 10);

    m_pStageCaptionLabel =
        AddLabel(GetStringData(kTextStageCaption), kFontArial, 15, m_pMainLayer, 20, stage::Point(205, 355));
    // The caption ends at x 205 and the number begins at 213, so the gap between them stays 8 for
    // any caption length or number of digits.
    m_pStageCaptionLabel->setAnchorPoint(stage::Point(1, 0.5f));
    m_pStageCaptionLabel->setColor(stage::Color3{101, 173, 255});
    m_pStageNumberLabel =
        AddLabel(std::to_string(club->episode_level), kFontArial, 20, m_pMainLayer, 20, stage::Point(213, 357));
    m_pStageNumberLabel->setAnchorPoint(stage::Point(0, 0.5f));

    int trophies = 0;
    int trophyMax = 0;
    // episode_level counts from 1, the list from 0: level 3 reads entry 2. A level outside the
    // list leaves both sums at 0 and the label shows 0/0.
    if (club->episode_level >= 1 && club->episode_level <= static_cast<int>(club->episode_list.size())) {
        const tagCEpisodeInfo& episode = club->episode_list[static_cast<std::size_t>(club->episode_level - 1)];
        trophies = episode.trophy_sum;
        trophyMax = episode.trophy_max;
    }
    m_pTrophyLabel = AddLabel(std::to_string(trophies) + "/" + std::to_string(trophyMax), kFontArial, 20, m_pMainLayer,
                              20, stage::Point(207, 322));

    m_pNewMailCountLabel = AddLabel(std::to_string(CPopupMailUI::GetInstance()->GetNewMailCount()), kFontArial, 18,
                                    m_pMainLayer, 20, stage::Point(109, 725));
    RunBadgePulse(m_pNewMailCountLabel, 5.0f);
    m_pAttendanceCountLabel =
        AddLabel(std::to_string(AttendanceCount()), kFontArial, 18, m_pMainLayer, 20, stage::Point(121, 255));
    RunBadgePulse(m_pAttendanceCountLabel, 5.0f);
    m_pGiftBallCountLabel =
        AddLabel(std::to_string(m_nGiftBallLeft), kFontArial, 18, m_pMainLayer, 20, stage::Point(173, 725));
    // The longer wait gives this badge a round of 6 seconds against 5.5 for mail and attendance,
    // so they do not keep pulsing together.
    RunBadgePulse(m_pGiftBallCountLabel, 5.5f);

    stage::LevelSprite* team = m_pHomeLoader->sprite("Team");
    m_pAlarmCountHolder = stage::Layer::create();
    m_pAlarmCountHolder->setAnchorPoint(stage::Point(0, 0));
    m_pAlarmCountHolder->setContentSize(team->contentSize());
    const stage::Point main = m_pMainLayer->position();
    const stage::Point at = team->position();
    // The holder is a child of the screen and not of the main layer, so the main layer's position
    // has to be added. This is worked out once; if the main layer or the team sprite moves later,
    // the holder does not follow.
    m_pAlarmCountHolder->setPosition(main.x + at.x, main.y + at.y);
    addChild(m_pAlarmCountHolder, kAlarmHolderZ);
    m_pAlarmCountLabel = AddLabel("0", kFontArial, 18, m_pAlarmCountHolder, 0, stage::Point(20, 31));
    RunBadgePulse(m_pAlarmCountLabel, 6.0f);
}

// ---- alarm marks and the mini chat line ---------------------------------------------------------------------

void CHome::RefreshAlarmObject() {
    // Without a badge nothing is refreshed, which also covers calls after onExit has set it to
    // null.
    if (!m_pAlarmBadge) return;
    XBPushAndPurchaseManager* push = XBPushAndPurchaseManager::getInstance();
    const int alarms = push->GetAlarmSetData();
    m_pAlarmBadge->setVisible(alarms > 0);
    SetShown(m_pNewPlayerMark, push->IsAlarmPlayer());
    SetShown(m_pNewItemMark, push->IsAlarmItem());
    // The training state comes from the club and not from the push manager, but it is read only
    // here, so this mark too changes only when a refresh runs.
    SetShown(m_pTrainingMark, CClubInfoManager::sharedClubInfoManager()->GetTrainingFinish());
    if (m_pAlarmCountLabel) {
        m_pAlarmCountLabel->setVisible(alarms > 0);
        m_pAlarmCountLabel->setString(std::to_string(alarms));
    }
}

void CHome::SetChatLabel(const std::string& line) {
    if (!m_pMiniChatLabel) return;
    // An empty line keeps the old text and only decides anew whether the label shows.
    if (!line.empty()) {
        m_pMiniChatLabel->setString(line);
        // Measured after setString, since the new text sets the size. Cutting the texture
        // rectangle trims a long line at kChatLineWidth without shrinking the letters.
        const stage::Size size = m_pMiniChatLabel->contentSize();
        const float width = size.width >= kChatLineWidth ? kChatLineWidth : size.width;
        m_pMiniChatLabel->setTextureRect(stage::Rect(0, 0, width, size.height));
    }
    // The line hides only if the chat layer exists, the chat role is installed and its window is
    // open; in all other cases it shows.
    m_pMiniChatLabel->setVisible(!R2X::m_Inst.GetChattingLayer() ||
                                 !(CChatRole::Installed() && CChatRole::Installed()->ChatWindowVisible()));
}

void CHome::ClearPressedButton() {
    m_strOpenPopup.clear();
    m_bPopupOpen = 0;
}

// ---- recovery pass -----------------------------------------------------------------------------------------

void CHome::SetReloadScene() {
    scheduleOnce(&CHome::RecoveryScreen, 0.1);
}

void CHome::RecoveryScreen(float) {
    const stage::Size win = stage::Engine::shared().windowSize();
    stage::Sprite* texture = stage::Sprite::create("common_background.png");
    stage::Sprite* mask = stage::Sprite::create("common_background.png");
    // A missing picture ends the pass before anything on the screen has changed.
    if (!texture || !mask) return;
    for (stage::Sprite* s : {texture, mask}) {
        s->setPosition(285, 426);
        s->setTextureRect(stage::Rect(0, 0, win.width, win.height));
    }
    texture->setColor(stage::Color3{0, 0, 0});
    if (m_pRecoverySprite) m_pRecoverySprite->removeFromParent(true);
    m_pRecoverySprite = MaskedSpriteWithSprite(texture, mask);
    if (!m_pRecoverySprite) return;
    if (stage::Texture* t = m_pRecoverySprite->texture()) t->setAliasTexParameters();
    m_pRecoverySprite->setPosition(285, 428);
    addChild(m_pRecoverySprite, kPanelZ);
    // The sprite is out of the screen again when the call returns, and the pointer is reset so
    // that no later pass touches a removed sprite.
    m_pRecoverySprite->removeFromParent(true);
    m_pRecoverySprite = nullptr;
}

stage::Sprite* CHome::MaskedSpriteWithSprite(stage::Sprite* texture, stage::Sprite* mask) {
    const stage::Size size = mask->contentSize();
    // The mask sets the canvas size and is centred on it; the texture keeps the position its
    // caller gave it.
    mask->setPosition(size.width / 2, size.height / 2);
    stage::Canvas* canvas = stage::Canvas::create(size.width, size.height);
    if (!canvas) return nullptr;
    // The mask is drawn first and simply replaces what the canvas holds, alpha included. The
    // texture is then multiplied by that stored alpha: where the mask has 0 nothing remains, at
    // 0.5 half its colour. Drawn the other way round, the mask would overwrite the texture.
    mask->setBlendFunc(stage::BlendFunc{stage::kGlOne, stage::kGlZero});
    if (stage::Texture* t = mask->texture()) t->setAliasTexParameters();
    texture->setBlendFunc(stage::BlendFunc{stage::kGlDstAlpha, stage::kGlZero});
    canvas->begin();
    canvas->drawNode(mask);
    canvas->drawNode(texture);
    canvas->end();
    stage::Sprite* result = stage::Sprite::createWithTexture(canvas->texture());
    if (!result) return nullptr;
    // A picture rendered into a canvas texture is stored upside down compared with a loaded one,
    // so the sprite is flipped back.
    result->setFlipY(true);
    return result;
}

void CHome::completedAnimationSequenceNamed(const std::string&) {
    // The VIP effect reports its end here, which frees the touches and updates the emblem. If the
    // screen is left before that, onExit does both instead.
    CGameData::sharedGameData()->SetTouchLock(false);
    CTopUI::GetInstance()->SetVIPEmblem();
}

// ---- leaving -----------------------------------------------------------------------------------------------

void CHome::onExit() {
    CConnectLoadingUI::GetInstance()->DisableConnectLayer();
    if (m_pVIPEffectReader) {
        // The delegate is cleared before the release, so that a running animation can no longer
        // report its end to a screen that is leaving.
        if (m_pVIPEffectReader->animationManager()) m_pVIPEffectReader->animationManager()->clearDelegate();
        m_pVIPEffectReader->release();
        m_pVIPEffectReader = nullptr;
        if (m_pVIPEffectNode) m_pVIPEffectNode->removeFromParent(true);
        m_pVIPEffectNode = nullptr;
        CTopUI::GetInstance()->SetVIPEmblem();
    }
    if (CPopupMissionUI::m_Inst) CPopupMissionUI::m_Inst->DisablePopUp(false);
    R2X::m_Inst.DisableDisplayLayer();
    R2X::m_Inst.DisableChattingLayer();

    for (stage::TimelineReader** reader : {&m_pSearchAniReader, &m_pMainBackAniReader}) {
        if (!*reader) continue;
        if ((*reader)->animationManager()) (*reader)->animationManager()->clearDelegate();
        (*reader)->release();
        *reader = nullptr;
    }
    for (stage::Node** node : {&m_pSearchAniNode, &m_pMainBackAniNode}) {
        if (*node) (*node)->removeFromParent(true);
        *node = nullptr;
    }

    CTopUI::GetInstance()->DisableTopUI();
    // Takes the layer off the screen if it is showing, then gives back the reference from onEnter;
    // the layer's own destructor releases its loaders.
    if (m_pEventUI) {
        m_pEventUI->removeFromParent(true);
        m_pEventUI->release();
        m_pEventUI = nullptr;
    }

    // The vector holds plain pointers, so each card must be destroyed before clear() forgets them.
    for (CPlayerCard* card : m_vecRewardCards)
        if (card) card->Destroy();
    m_vecRewardCards.clear();
    if (m_pItemCardLoader) m_pItemCardLoader->release();
    m_pItemCardLoader = nullptr;
    if (m_pAttendanceEffectNode) m_pAttendanceEffectNode->removeFromParent(true);
    m_pAttendanceEffectNode = nullptr;
    if (m_pAttendanceEffectReader) m_pAttendanceEffectReader->release();
    m_pAttendanceEffectReader = nullptr;
    if (m_pAttendanceGiftPopup) {
        m_pAttendanceGiftPopup->removeFromParent(true);
        m_pAttendanceGiftPopup->release();
        m_pAttendanceGiftPopup = nullptr;
    }

    if (m_pFreeTimerLabel[0] && m_pFreeTimerLabel[0]->isVisible()) unschedule(&CHome::UpdateFreeTimer);
    if (m_pReviewRewardCard) m_pReviewRewardCard->Destroy();
    m_pReviewRewardCard = nullptr;

    for (stage::LevelLoader** loader :
         {&m_pReviewLoader, &m_pFreeTimerLoader, &m_pAttendanceLoader, &m_pMonthItemLoader, &m_pHomeLoader}) {
        // Setting each pointer to null keeps a second leaving from releasing twice, and makes
        // AttendanceSprite return null from here on.
        if (*loader) (*loader)->release();
        *loader = nullptr;
    }
    // This layer came from the home loader just released, so the pointer must not be used any
    // more. The badge is reset as well, which turns RefreshAlarmObject into a no-op.
    m_pMainLayer = nullptr;
    m_pAlarmBadge = nullptr;
    m_nEntryTime = 0;
    unscheduleAll();
    // Removes the alarm observer, whose lambda would otherwise be called with a screen that has
    // left.
    stage::NotificationCenter::shared().removeAllObservers(this);

    // Lifts a touch lock that may still be set, for instance when the VIP effect was cut short
    // above; the next screen would otherwise start without touches.
    CGameData::sharedGameData()->SetTouchLock(false);
    stage::Layer::onExit();
}
