/*
 * Runs the betting screen as a request and reply loop around one shared match list. SendRequest
 * sets a wait state, raises the connect overlay and starts CheckState, which polls until
 * OnNetReceive or OnNetError has changed the state. A list reply leads to InitGUI and InitScroll,
 * a collect or cancel reply to Settle on the match last tapped. The match list belongs to CYvNet
 * and is edited in place by Settle and the countdown. Panels are kept in list order, so one index
 * serves the list, the panels and the button tags.
 */
#include "CTOTO.h"

#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupGetItemUI.h"
#include "CPopupNoticeUI.h"
#include "CPurchaseArrivedNotice.h"
#include "CPopupTOTOBatting.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "PacketsReward.h"
#include "TotoRules.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

namespace {

// Above kNoticeZ, so the item popup attached in onEnter is drawn over a message box of this
// screen.
constexpr int kGetItemZ = 200;
constexpr int kNoticeZ = 100;
constexpr int kErrorText = 4050006;
constexpr int kTicketItem = 103000;  // the TOTO ticket as an item

constexpr float kPanelHeight = 120;
constexpr float kHeaderHeight = 38;
constexpr float kListWidth = 569;
constexpr float kViewHeight = 485;
constexpr float kViewY = 82;
// Touch-downs outside this band are ignored, so a panel button scrolled past the edge of the list
// cannot be pressed through whatever lies there.
constexpr float kBandTop = 285;     // view y where the list's visible band begins
constexpr float kBandBottom = 773;  // and ends
// Three matches on three different days need 3 * 120 + 3 * 38 = 474, which fits the view height of
// 485. Four need at least 480 + 38 = 518. Changing a panel, header or view height means working
// this out again.
constexpr int kScrollFrom = 4;      // matches from which the list scrolls
constexpr float kCountdownSeconds = 60;
const char* const kEmblemPath = "Images/TOTO/Emblem";

// Frames of "Button" and "ButtonTxt" per look: normal and pressed; -1 where the look has no pressed frame.
struct tagButtonLook {
    int button;
    int buttonPressed;
    int text;
    int textPressed;
    bool touches;
};
constexpr tagButtonLook kOpenLook = {0, 1, 0, 1, true};
constexpr tagButtonLook kOpenBetLook = {2, 3, 2, 3, true};
// Indexed directly by status, so the order of the rows matters, and LookOf's upper bound must
// follow the number of rows. The rows that take no touches repeat their normal frame as the
// pressed one.
constexpr tagButtonLook kStatusLooks[] = {
    {0, 1, 0, 1, true},   // 0: open (with a bet: kOpenBetLook)
    {6, 6, 8, 8, false},  // 1: betting closed
    {6, 6, 9, 9, false},  // 2: done
    {4, 5, 4, 5, true},   // 3: result in, payout to collect
    {4, 5, 6, 7, true},   // 4: cancelled, stake to take back
};

// An open match has two looks, chosen by whether tickets are already staked on it. The result
// points into constant tables, so callers need not free it, but they must handle null.
const tagButtonLook* LookOf(const tagTOTOInfo& m) {
    if (m.status == 0) return m.batting_ticket_count != 0 ? &kOpenBetLook : &kOpenLook;
    if (m.status > 0 && m.status < 5) return &kStatusLooks[m.status];
    return nullptr;  // unknown statuses have no look and no action
}

// The number is padded to three digits, so emblem 7 loads "totoflag007.png". The emblem folder is
// on the search path just for this one load. When the image cannot be created an empty sprite
// takes its place, so callers can position and add the result without a check.
stage::Node* EmblemSprite(int32_t emblem) {
    char name[40];
    std::snprintf(name, sizeof name, "totoflag%.3d.png", emblem);
    stage::FileUtils::shared().addSearchPath(kEmblemPath);
    stage::Sprite* flag = stage::Sprite::create(name);
    stage::FileUtils::shared().removeSearchPath(kEmblemPath);
    if (!flag) flag = stage::Sprite::create();
    flag->setScale(0.5f);
    return flag;
}

stage::TextLabel* Label(const std::string& text, const char* font, float size) {
    return stage::TextLabel::create(text, font, size);
}

}  // namespace

CTOTO* CTOTO::create() {
    auto* layer = new CTOTO();
    layer->autorelease();
    layer->setTag(kSceneTag);
    return layer;
}

// Repeats the call made in onExit, which covers a layer destroyed without having been entered and
// left. The network object must not keep a pointer to a dead receiver.
CTOTO::~CTOTO() {
    CYvNet::ForgetRecvTarget(this);
}

// ---- entering and leaving --------------------------------------------------------------------------------------

void CTOTO::onEnter() {
    // The request goes out last, when the layer has been entered and the item popup attached,
    // because its reply may arrive while Send is still running.
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    CPopupGetItemUI::GetInstance()->AttachGetItemPopup(this, kGetItemZ);
    SendRequest(TOTO_STATE_WAIT_LIST, API_JQ_CS_INFO_TOTO_MAIN_DATA);
}

// Undoes what entering and building set up: timers stop first, then the owned panels, popup and
// loader are released and their pointers cleared. The steps also work when the list never arrived,
// since the panels are then empty and both pointers null.
void CTOTO::onExit() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    unschedule(&CTOTO::TOTOTimeCheck);
    unschedule(&CTOTO::CheckState);
    for (stage::LevelLoader* panel : m_vPanels) panel->release();
    m_vPanels.clear();
    // The popup was retained in InitGUI, so it is hidden first and that reference given back
    // afterwards.
    if (m_pBatting) {
        m_pBatting->DisablePopUp(false);
        m_pBatting->release();
        m_pBatting = nullptr;
    }
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
    }
    CYvNet::ForgetRecvTarget(this);
    stage::Layer::onExit();
}

// ---- requests and replies --------------------------------------------------------------------------------------

void CTOTO::SendRequest(int waitState, int id) {
    m_nState = waitState;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    // Scheduled before the request goes out: a reply answered inside Send then finds it.
    schedule(&CTOTO::CheckState, 0);
    net->Send(static_cast<uint16_t>(id), false);
}

// Reply ids are the request id plus one. The handler just records the outcome, so no interface is
// built or torn down in the middle of network processing.
void CTOTO::OnNetReceive(int replyId) {
    switch (replyId) {
        case API_JQ_CS_INFO_TOTO_MAIN_DATA + 1:
            m_nState = TOTO_STATE_LIST;
            break;
        case API_JQ_CS_GET_BATTING_INDEM + 1:
            m_nState = TOTO_STATE_COLLECTED;
            break;
        case API_JQ_CS_BATTING_CANCEL + 1:
            m_nState = TOTO_STATE_CANCELLED;
            break;
        case API_JQ_SC_BUY_ITEM_RESULT:
            // A purchase result can come at a time unrelated to the screen's own requests, so it
            // leaves m_nState alone. The notice is opened through the scheduler instead of from
            // within the reply.
            if (!CYvNet::getInstance()->pay_info_list.empty()) scheduleOnce(&CTOTO::EventOpenOKPopup, 0);
            break;
        default:
            break;
    }
}

// Besides the three replies, the commands 0 and -1 also end the wait. An error for another command
// returns early, so a request still in progress keeps its overlay and its state.
void CTOTO::OnNetError(int cmd, int code) {
    // Only the screen's own replies end its wait.
    switch (cmd) {
        case API_JQ_CS_INFO_TOTO_MAIN_DATA + 1:
        case API_JQ_CS_GET_BATTING_INDEM + 1:
        case API_JQ_CS_BATTING_CANCEL + 1:
        case 0:
        case -1:
            break;
        default:
            return;
    }
    m_nState = TOTO_STATE_ERROR;
    m_nErrorCode = code;
}

// Runs each frame while a request is pending. Every finished state unschedules the poll, lowers
// the overlay and returns to idle before acting, so an outcome is handled once and the action
// starts from a clean state. The waiting states fall to the default and keep polling.
void CTOTO::CheckState(float) {
    switch (m_nState) {
        case TOTO_STATE_LIST:
            unschedule(&CTOTO::CheckState);
            CConnectLoadingUI::GetInstance()->DisableConnectLayer();
            m_nState = TOTO_STATE_IDLE;
            InitGUI();
            break;
        case TOTO_STATE_COLLECTED:
        case TOTO_STATE_CANCELLED:
            unschedule(&CTOTO::CheckState);
            CConnectLoadingUI::GetInstance()->DisableConnectLayer();
            m_nState = TOTO_STATE_IDLE;
            // Collecting a payout and taking back a stake end alike: the match becomes status 2,
            // done.
            Settle(2);
            break;
        case TOTO_STATE_ERROR:
            CConnectLoadingUI::GetInstance()->DisableConnectLayer();
            unschedule(&CTOTO::CheckState);
            m_nState = TOTO_STATE_IDLE;
            // If the first request failed, InitGUI has not run, so the message stands on a screen
            // without panels, loader or list. Handlers reachable from here must cope with that.
            CPopupNoticeUI::GetInstance()->ShowPopup(this, kErrorText, &CTOTO::EventNoticeCloseUp, true, kNoticeZ);
            break;
        default:
            break;
    }
}

// Finishes the match whose button sent the request. m_nTapped still names it, because the overlay
// blocks further panel taps until the reply is in. The bounds check comes before the panel lookup,
// which relies on the panels matching the list one to one.
void CTOTO::Settle(int status) {
    RefreshHaveTicket();
    if (!m_pList || m_nTapped < 0 || m_nTapped >= static_cast<int>(m_pList->size())) return;
    tagTOTOInfo& match = (*m_pList)[static_cast<std::size_t>(m_nTapped)];
    match.status = static_cast<int8_t>(status);
    stage::LevelLoader* panel = m_vPanels[static_cast<std::size_t>(m_nTapped)];
    stage::LevelSprite* button = panel->sprite("Button");
    // Frames 6 and 9 are those of the done row in kStatusLooks, so a change there must be made
    // here as well.
    button->setFrame(6);
    button->setTouchDisabled(true);
    panel->sprite("ButtonTxt")->setFrame(9);
    CPopupGetItemUI::GetInstance()->AddMessage(0, 1, kTicketItem, CPacketsReward::Change(BALANCE_TICKET));
}

// ---- building --------------------------------------------------------------------------------------------------

void CTOTO::InitGUI() {
    // A pointer to the network object's own vector, not a copy: status and time changes made by
    // this screen are written there. Code that resizes that list while the screen is up would
    // break its match with m_vPanels.
    m_pList = &CYvNet::getInstance()->toto_list;
    const stage::Size win = stage::Engine::shared().windowSize();  // the design, whatever part of it the screen shows
    if (stage::Sprite* back = stage::Sprite::create("ToTo_background.png")) {
        back->setPosition({win.width / 2, win.height / 2});
        addChild(back, -100);
    }
    m_pLoader = stage::LevelLoader::create("Levels/TOTO.plhs");
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);

    if (stage::Sprite* shine = stage::Sprite::create("Images/tm_trophy_effect.png")) {
        shine->setPosition({137, 736});
        shine->setBlendFunc(stage::BlendFunc{stage::kGlSrcAlpha, stage::kGlOne});  // source alpha, one
        shine->setOpacity(0);
        m_pMainLayer->addChild(shine, 10);
        using namespace stage::act;
        // One round takes 7.5 seconds: a wait of 1, then the longer of the 3 second move and the
        // 3.5 second fade, then a wait of 3. The sprite drifts 50 units to the left, and place
        // puts it back at the start of the next round.
        shine->runAction(repeatForever(sequence(
            {place({137, 736}), delay(1),
             easeExponentialIn(spawn({moveTo(3, {87, 736}), sequence({fadeIn(0.5), fadeOut(3)})})), delay(3)})));
        m_pTrophyShine = shine;
    }

    RefreshHaveTicket();
    InitEventReset();
    // With no matches the screen keeps its background, top bar, balance and bottom buttons, but
    // has no bet popup, scroll view or countdown. m_pBatting and m_pScroll then stay null.
    if (m_pList->empty()) return;
    m_pBatting = CPopupTOTOBatting::create();
    m_pBatting->retain();
    // Opened for match 0 and hidden again at once. Index 0 is valid here because an empty list has
    // already returned. The retain above keeps the popup alive while it is hidden, so later taps
    // can reuse it.
    m_pBatting->EnablePopup(this, 0, &CTOTO::EventPopupBattingButtonUp, true, UI_Z_POPUP);
    m_pBatting->DisablePopUp(false);
    InitScroll();
    schedule(&CTOTO::TOTOTimeCheck, kCountdownSeconds);
}

// Called when the screen is built and again after a bet, a payout or a refund. The label is
// created on the first call and just gets new text later.
void CTOTO::RefreshHaveTicket() {
    const std::string text = toto::Comma(CClubInfoManager::sharedClubInfoManager()->ticket);
    if (!m_pTicketLabel) {
        m_pTicketLabel = Label(text, "fonts/arialbd.ttf", 24);
        m_pTicketLabel->setAnchorPoint({1, 0.5f});
        m_pTicketLabel->setPosition({512, 583});
        m_pMainLayer->addChild(m_pTicketLabel);
    } else {
        m_pTicketLabel->setString(text);
    }
    // The label is anchored at its right edge, so a longer number grows to the left and the ticket
    // icon has to move with it. For a text 60 wide the icon goes to 512 - 60 - 18 = 434.
    if (stage::LevelSprite* ticket = m_pLoader->sprite("Ticket")) {
        ticket->setPosition(
            {m_pTicketLabel->positionX() - m_pTicketLabel->contentSize().width - 18, ticket->positionY()});
    }
}

void CTOTO::InitEventReset() {
    // Both buttons share one pair of handlers, which tell them apart by unique name.
    for (const char* name : {"Back", "Shop"}) {
        stage::LevelSprite* sprite = m_pLoader->sprite(name);
        sprite->onTouchBegan(this, &CTOTO::EventBottomButtonDown);
        sprite->onTouchEnded(this, &CTOTO::EventBottomButtonUp);
    }
}

void CTOTO::ApplyButtonLook(stage::LevelLoader* panel, const tagTOTOInfo& match, bool pressed) {
    const tagButtonLook* look = LookOf(match);
    // For a status without a look the panel is left as it is, including its touch setting.
    // InitScroll therefore disables such a button itself.
    if (!look) return;
    stage::LevelSprite* button = panel->sprite("Button");
    button->setFrame(pressed ? look->buttonPressed : look->button);
    panel->sprite("ButtonTxt")->setFrame(pressed ? look->textPressed : look->text);
    button->setTouchDisabled(!look->touches);
}

// Expects the label with tag 7 to exist already, as it is used without a check, so AddMatchLabels
// has to run first on a new panel.
void CTOTO::ApplyBetMark(stage::LevelLoader* panel, const tagTOTOInfo& match) {
    stage::Node* main = panel->layer("MAIN_LAYER");
    auto* tickets = static_cast<stage::TextLabel*>(main->childByTag(7));
    const int choice = toto::ChoiceOfTeamKind(match.batting_team_kind);
    // A negative choice means no bet on this match: the ticket count and its icon are hidden and
    // no outcome is marked.
    if (choice < 0) {
        tickets->setString("");
        tickets->setVisible(false);
        panel->sprite("Ticket")->setVisible(false);
        return;
    }
    tickets->setString(toto::Comma(match.batting_ticket_count));
    tickets->setVisible(true);
    panel->sprite("Ticket")->setVisible(true);
    // The marks are numbered team 1, draw, team 2 as the choices are.
    char name[32];
    // The choice number is part of the sprite's name: choice 1 marks "SelTxt1". The check sign
    // then goes 22 to the left of that mark and keeps its own height.
    std::snprintf(name, sizeof name, "SelTxt%d", choice);
    stage::LevelSprite* mark = panel->sprite(name);
    mark->setFrame(1);
    stage::LevelSprite* check = panel->sprite("Check");
    check->setPosition({mark->positionX() - 22, check->positionY()});
    check->setVisible(true);
}

namespace {

// The tags 0 to 3 of a panel's layer: emblem and name of club 1, then of club 2.
void AddMatchTeams(stage::Layer* main, const tagTOTOInfo& m) {
    stage::Node* flag1 = EmblemSprite(m.team_1_emblem);
    flag1->setPosition({114, 55});
    main->addChild(flag1, 0, 0);
    stage::TextLabel* name1 =
        stage::TextLabel::create(m.team_1_name, "fonts/DFYuanW7-GBK.ttf", 14, {90, 16}, stage::HAlign::Center);
    name1->setPosition({114, 15});
    main->addChild(name1, 0, 1);
    stage::Node* flag2 = EmblemSprite(m.team_2_emblem);
    flag2->setPosition({344, 55});
    main->addChild(flag2, 0, 2);
    stage::TextLabel* name2 =
        stage::TextLabel::create(m.team_2_name, "fonts/DFYuanW7-GBK.ttf", 14, {90, 16}, stage::HAlign::Center);
    name2->setPosition({344, 15});
    main->addChild(name2, 0, 3);
}

// The tags 4 to 7: the betting time left (only while bets are open), the score (once the match has one; it
// replaces "VS"), the penalty score when there was a shoot-out, and the ticket count that the bet mark fills.
void AddMatchLabels(stage::LevelLoader* panel, stage::Layer* main, const tagTOTOInfo& m) {
    // Created for every status, so tag 4 always exists, but filled just for an open match.
    // TOTOTimeCheck finds it by this tag.
    stage::TextLabel* time = Label("", "fonts/arialbd.ttf", 16);
    time->setColor({80, 195, 255});
    time->setPosition({240, 25});
    main->addChild(time, 0, 4);
    if (m.status == 0) {
        time->setString(toto::TimeLeftText(m.left_batting_time));
    } else {
        time->setVisible(false);
        panel->sprite("TimeBack")->setVisible(false);
        panel->sprite("Timer")->setVisible(false);
    }

    stage::TextLabel* score = Label("", "fonts/arialbd.ttf", 34);
    score->setPosition({229, 58});
    main->addChild(score, 0, 5);
    // Open, closed and cancelled matches have no score to show. Any other status shows one, for
    // example "2 - 1", in the place of "VS".
    if (m.status == 0 || m.status == 1 || m.status == 4) {
        score->setVisible(false);
    } else {
        char text[48];
        std::snprintf(text, sizeof text, "%d - %d", m.team_1_score, m.team_2_score);
        score->setString(text);
        panel->sprite("VS")->setVisible(false);
    }

    const std::string penaltyText = toto::PenaltyText(m.team_1_penalty_score, m.team_2_penalty_score);
    stage::TextLabel* penalty = Label(penaltyText, "fonts/arialbd.ttf", 16);
    penalty->setPosition({229, 25});
    // An empty text stands for no shoot-out. The label shares its height with the betting time,
    // but that one is hidden once a match is no longer open.
    penalty->setVisible(!penaltyText.empty());
    main->addChild(penalty, 0, 6);

    stage::TextLabel* tickets = Label("", "fonts/arialbd.ttf", 16);
    tickets->setAnchorPoint({0, 0.5f});
    tickets->setPosition({443, 105});
    main->addChild(tickets, 0, 7);
}

// The date bar that closes a day's group, tags 100 and 101 of the group's layer.
void AddDateHeader(stage::LevelLoader* panel, stage::Layer* groupLayer, const tagTOTOInfo& m, float offset) {
    stage::LevelSprite* header = panel->newSprite("tt_timebar", "TOTO_Image0", "ToTo.pshs", nullptr);
    // The bar is centred: 284.5 is half the list width of 569, and 139 is the panel height of 120
    // plus half the header height of 38.
    header->setPosition({284.5f, offset + 139});
    groupLayer->addChild(header, 0, 100);
    char date[48];
    std::snprintf(date, sizeof date, "%d/ %.2d/ %.2d", m.yaer, m.month, m.day);
    stage::TextLabel* label = Label(date, "fonts/DFYuanW7-GBK.ttfBD", 14);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({83, offset + 139});
    groupLayer->addChild(label, 0, 101);
}

}  // namespace

// Lays the list out from the bottom up, so the first match is lowest and the last one on top.
// GroupEnds must give the index of each day's last match in ascending order, since a single cursor
// walks through it.
void CTOTO::InitScroll() {
    const std::vector<tagTOTOInfo>& list = *m_pList;
    const std::vector<int> ends = toto::GroupEnds(list);
    const float height =
        kPanelHeight * static_cast<float>(list.size()) + kHeaderHeight * static_cast<float>(ends.size());
    stage::Layer* container = stage::Layer::create();
    container->setContentSize({kListWidth, height});

    // Starts one header below zero, because opening the first group adds a header height. With two
    // matches on one day and a third on the next, the panels stand at 0, 120 and 120 + 38 + 120 =
    // 278. The total height is 3 * 120 + 2 * 38 = 436, which leaves 38 above the last panel for
    // its date bar.
    float offset = -kHeaderHeight;
    std::size_t group = 0;
    stage::Layer* groupLayer = nullptr;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const tagTOTOInfo& m = list[i];
        // Each day's matches share a layer, and a new day leaves the room of its date bar.
        if (!groupLayer) {
            groupLayer = stage::Layer::create();
            container->addChild(groupLayer);
            offset += kHeaderHeight;
        }
        if (i != 0) offset += kPanelHeight;
        stage::LevelLoader* panel = stage::LevelLoader::create("Levels/TOTO_Node.plhs");
        // Each panel is pushed in list order and held until onExit releases it. Skipping a match
        // here would shift every later index.
        m_vPanels.push_back(panel);
        panel->addObjects(groupLayer);
        stage::Layer* main = panel->layer("MAIN_LAYER");
        main->setTag(static_cast<int>(i));
        main->setPosition({0, offset + main->positionY()});

        // The match's two clubs, emblem over name, then its labels by the match's status.
        AddMatchTeams(main, m);
        AddMatchLabels(panel, main, m);
        // The club's bet, and the panel's button whose look follows the match and the bet.
        ApplyBetMark(panel, m);

        stage::LevelSprite* button = panel->sprite("Button");
        button->onTouchBegan(this, &CTOTO::EventPanelButtonDown);
        button->onTouchEnded(this, &CTOTO::EventPanelButtonUp);
        // The touch handlers read this tag back as the index into the list and the panels.
        button->setTag(static_cast<int>(i));
        ApplyButtonLook(panel, m, false);
        if (!LookOf(m)) button->setTouchDisabled(true);

        // The day's last match closes its group with the date bar, just above its panel.
        if (group < ends.size() && ends[group] == static_cast<int>(i)) {
            AddDateHeader(panel, groupLayer, m, offset);
            ++group;
            // Makes the next match, if there is one, open a new group layer.
            groupLayer = nullptr;
        }
    }

    m_pScroll = stage::ScrollPane::create({kListWidth, kViewHeight});
    m_pScroll->setDirection(stage::ScrollDirection::Vertical);
    m_pScroll->setContainer(container);
    m_pScroll->setContentSize({kListWidth, height});
    m_pScroll->setPosition({0, kViewY});
    m_pScroll->setDelegate(this);
    // Lines up the top of the content with the top of the view, so the screen opens on the last
    // match of the list. A height of 436 gives an offset of 49, a height of 1276 gives -791.
    m_pScroll->setContentOffset({0, kViewHeight - height}, false);
    if (static_cast<int>(list.size()) < kScrollFrom) m_pScroll->setTouchEnabled(false);
    m_pMainLayer->addChild(m_pScroll, 1);
}

// ---- the countdown ---------------------------------------------------------------------------------------------

void CTOTO::ClosePanelTime(stage::LevelLoader* panel) {
    panel->sprite("TimeBack")->setVisible(false);
    panel->sprite("Timer")->setVisible(false);
}

// Runs once per kCountdownSeconds and takes the same 60 seconds off each open match, so the two
// numbers must change together. Matches in another status are skipped.
void CTOTO::TOTOTimeCheck(float) {
    if (!m_pList) return;
    for (std::size_t i = 0; i < m_pList->size() && i < m_vPanels.size(); ++i) {
        tagTOTOInfo& m = (*m_pList)[i];
        if (m.status != 0) continue;
        stage::LevelLoader* panel = m_vPanels[i];
        auto* time = static_cast<stage::TextLabel*>(panel->layer("MAIN_LAYER")->childByTag(4));
        if (!time) continue;
        m.left_batting_time -= 60;
        if (m.left_batting_time > 0) {
            time->setString(toto::TimeLeftText(m.left_batting_time));
            continue;
        }
        // The time is clamped to zero and betting closes locally, without asking the server. With
        // 90 seconds left, the first tick shows 30 and the second reaches -30 and ends here.
        // Status 1 must be set before ApplyButtonLook, which picks the closed look and disables
        // the button from it.
        m.left_batting_time = 0;
        m.status = 1;
        time->setString("");
        time->setVisible(false);
        ClosePanelTime(panel);
        ApplyButtonLook(panel, m, false);
    }
}

// ---- touches ---------------------------------------------------------------------------------------------------

bool CTOTO::OverlayShown() {
    // Reads the instance pointer directly, so no overlay yet simply counts as not shown.
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

// Stricter than OverlayShown, as it also honours the touch lock that popups hold. Handlers
// belonging to a popup must use OverlayShown instead, or the popup's own lock would swallow its
// touches.
bool CTOTO::Blocked() const {
    return OverlayShown() || CGameData::sharedGameData()->touch_lock != 0;
}

void CTOTO::EventPanelButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    // Stored before the band check, so the touch-up handler sees the same point and rejects the
    // same touches.
    m_DownPoint = record->touch->locationInView();
    if (m_DownPoint.y < kBandTop || m_DownPoint.y > kBandBottom) return;
    const int index = record->sprite->tag();
    if (!m_pList || index < 0 || index >= static_cast<int>(m_pList->size())) return;
    ApplyButtonLook(m_vPanels[static_cast<std::size_t>(index)], (*m_pList)[static_cast<std::size_t>(index)], true);
}

void CTOTO::EventPanelButtonUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    const int index = record->sprite->tag();
    if (!m_pList || index < 0 || index >= static_cast<int>(m_pList->size())) return;
    tagTOTOInfo& m = (*m_pList)[static_cast<std::size_t>(index)];
    // The normal look comes back before the tap is judged, so a drag or a release outside the
    // button does not leave it pressed.
    ApplyButtonLook(m_vPanels[static_cast<std::size_t>(index)], m, false);
    if (m_DownPoint.y < kBandTop || m_DownPoint.y > kBandBottom) return;
    if (!IsTouchInside(record)) return;
    // A vertical move beyond the slop counts as scrolling the list, not as a tap.
    const float moved = record->touch->locationInView().y - m_DownPoint.y;
    if (MovedPastTapSlop(moved)) return;
    // Settle uses this index when the reply arrives, so it must be set before a request is sent.
    m_nTapped = index;
    switch (m.status) {
        case 0:
            m_pBatting->EnablePopup(this, index, &CTOTO::EventPopupBattingButtonUp, true, UI_Z_POPUP);
            break;
        case 3:
            // Send is given just the request id, so the match is named through play_seq, which has
            // to be set first.
            CYvNet::getInstance()->play_seq = m.play_seq;
            SendRequest(TOTO_STATE_WAIT_COLLECT, API_JQ_CS_GET_BATTING_INDEM);
            break;
        case 4:
            CYvNet::getInstance()->play_seq = m.play_seq;
            SendRequest(TOTO_STATE_WAIT_CANCEL, API_JQ_CS_BATTING_CANCEL);
            break;
        default:
            break;
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Handles the touch-up of the bet popup's buttons. It stops while the overlay is up, a message box
// is showing or the popup is busy, so the popup cannot be closed halfway through its own work.
void CTOTO::EventPopupBattingButtonUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    if (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent()) return;
    if (!m_pBatting || m_pBatting->IsBusy()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    const std::string& name = sprite->uniqueName();
    if (name == "OK") m_pBatting->GetLoader()->sprite("OKTxt")->setFrame(0);
    if (!IsTouchInside(record)) return;
    if (name == "OK" || name == "Close") {
        m_pBatting->DisablePopUp(false);
        RefreshHaveTicket();
        // The index comes from the popup, which knows the match it was opened for. Both buttons
        // refresh the panel, because a bet may have been placed before either is pressed.
        const int index = m_pBatting->MatchIndex();
        if (m_pList && index >= 0 && index < static_cast<int>(m_pList->size())) {
            const tagTOTOInfo& m = (*m_pList)[static_cast<std::size_t>(index)];
            // The countdown keeps running behind the popup and may have closed the match
            // meanwhile. In that case the panel keeps its closed look instead of being given the
            // open one with a bet.
            if (toto::ChoiceOfTeamKind(m.batting_team_kind) >= 0 && m.status == 0) {
                stage::LevelLoader* panel = m_vPanels[static_cast<std::size_t>(index)];
                panel->sprite("Button")->setFrame(2);
                panel->sprite("ButtonTxt")->setFrame(2);
                ApplyBetMark(panel, m);
            }
        }
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CTOTO::EventBottomButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(1);
    // The button and its caption or icon are separate sprites, so both must change frame together,
    // here and on touch-up.
    m_pLoader->sprite(sprite->uniqueName() == "Back" ? "BackText" : "ShopIcon")->setFrame(1);
}

void CTOTO::EventBottomButtonUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    const bool back = sprite->uniqueName() == "Back";
    sprite->setFrame(0);
    m_pLoader->sprite(back ? "BackText" : "ShopIcon")->setFrame(0);
    if (!IsTouchInside(record)) return;
    SwitchScene(back ? JQSCENE_HOME : JQSCENE_TOTO_SHOP);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CTOTO::SwitchScene(int scene) {
    JQScene::GoThroughLoading(this, scene);
}

// The order of the checks matters: a scene change or a pending request swallows the key, then an
// open message box takes it, and last the touch lock is tested. Testing the lock earlier would
// make a message box impossible to close with this key.
void CTOTO::keyBackClicked() {
    if (!JQScene::IsSettled()) return;
    if (OverlayShown()) return;
    // A message box holds the touch lock while it shows; the back key closes it first.
    const auto& kids = children();
    // Searched from the last child backwards, so the box added on top is closed first, one per key
    // press.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (auto* box = dynamic_cast<CPopupNoticeUI*>(*it)) {
            box->DisablePopUp(false);
            return;
        }
    }
    if (Blocked()) return;
    SwitchScene(JQSCENE_HOME);
}

// Tests just the overlay, because the message box itself holds the touch lock while it shows.
void CTOTO::EventNoticeCloseUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    if (stage::LevelSprite* sprite = record->levelSprite()) {
        sprite->setFrame(0);
        if (sprite->uniqueName() == "OK") CPopupNoticeUI::GetInstance()->GetLHSprite("OKText")->setFrame(0);
    }
    if (!IsTouchInside(record)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- the purchase-arrived notice -------------------------------------------------------------------------------

void CTOTO::EventOpenOKPopup(float) {
    // Passes this screen's own handler along, so the notice's button touches come back to
    // EventExistPuchaseNoticePopup, which hands them on to the shared ButtonUp.
    CPurchaseArrivedNotice::Show(this, &CTOTO::EventExistPuchaseNoticePopup);
}

void CTOTO::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}
