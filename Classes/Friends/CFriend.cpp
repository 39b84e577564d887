/*
 * Runs the friend screen: a scrolling friend list as tab 0 and three popup pages as tabs 1 to 3.
 * Touch handlers check the state, note the chosen friend in CYvNet and send a request under the
 * connection overlay. OnNetReceive and OnNetError mostly just record the outcome in flags, and
 * Update, scheduled by CallNetProcessLayerFriendListInfo, acts on them in a later frame. Tab
 * changes work the same way: code sets m_nNextTab, and the next draw rebuilds the tab through
 * RefreshTabInfo. Rows run opposite to the list, so row i shows friend count - 1 - i.
 */
#include "CFriend.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CFriendNode.h"
#include "CGameData.h"
#include "CNetProcessLayer.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupFriendAddUI.h"
#include "CFriendAddNode.h"
#include "CPopupGiftUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupQMatchResultUI.h"
#include "CPopupTeamInfo.h"
#include "ReceivedClubBoard.h"
#include "CPurchaseArrivedNotice.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "NetPacketIds.h"
#include "PacketsIds.h"
#include "PlatformBridge.h"
#include "stage/Actions.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/NotificationCenter.h"
#include "stage/Sprite.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"
#include "ZKSQLiteHelper.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevel = "Levels/Friend.plhs";
constexpr const char* kTab0Level = "Levels/FriendTab0.plhs";
constexpr const char* kLabelFont = "fonts/arialbd.ttf";
constexpr float kLabelSize = 30;
// The marker behind the tabs stands at 93 + 96 * tab, which gives 93, 189, 285 and 381 for tabs 0
// to 3.
constexpr float kTabBackX0 = 93;
constexpr float kTabBackStep = 96;
constexpr int kMissionToastZ = 500;
constexpr int kHelpTextZ = 10;
constexpr float kHelpTextX = 285;
constexpr int kOffsetBase = 497;  // content offset y of a list of n rows: 497 - 67 n
const stage::Color3 kTotalColour{56, 148, 206};

// Texts.
constexpr int kTextRecord = 1210003;
constexpr int kTextNoBallLeft = 1210019;
constexpr int kTextLevelTooLow = 1210027;
constexpr int kTextOtherError = 993004;
constexpr int kTextTeamwork = 7010047;
constexpr int kTextKakaoInvite = 6110004;
constexpr int kTextKakaoMissing = 6110005;
constexpr const char* kKakaoNotification = "IsKakaoAvailable";
constexpr int kLowestMatchLevel = 5;  // a friend match needs a level above this
constexpr int kMostBalls = 1000;      // balls held plus received may not reach this
constexpr int kTextTooManyBalls = 4050000;
constexpr int kTextNoBallToday = 1210028;  // no gift balls left to take today (Get all)
constexpr int kTextNoName = 1030009;
constexpr int kTextSpaceAtEnd = 1030032;
constexpr int kTextNameRefused = 1030033;
constexpr int kTextOwnClub = 1210023;
constexpr int kTextAlreadyFriend = 1210026;
constexpr int kTextComputerClub = 1210017;
constexpr int kTextInvited = 1210024;
// Limits on the weight ScanName gives: at least four ASCII characters or two Hangul syllables, at
// most twenty ASCII characters or ten syllables, or a mix of the same weight.
constexpr int kNameWeightMin = 4;
constexpr int kNameWeightMax = 20;
// InviteRecommended drops a release whose y in view coordinates lies outside this band; both ends
// still count as inside.
constexpr float kAddBandLow = 335;
constexpr float kAddBandHigh = 773;

// The error texts of the screen's own replies; any other code of them shows kTextOtherError.
struct ErrorText {
    int replyId;
    int code;
    int textId;
};
// OnNetError needs both the reply id and the code to match, because a code such as -26 has a
// meaning for some replies and none for others. A reply's id is its request's id plus one.
constexpr ErrorText kErrorTexts[] = {
    {API_JQ_CS_INVITE_FRIEND + 1, -3, 1210015},  {API_JQ_CS_INVITE_FRIEND + 1, -17, 1210016},
    {API_JQ_CS_INVITE_FRIEND + 1, -25, 1210026}, {API_JQ_CS_INVITE_FRIEND + 1, -35, 1210017},
    {API_JQ_CS_DELETE_FRIEND + 1, -26, 1210025}, {API_JQ_CS_SEND_GIFT_BALL + 1, -26, 1210025},
};

// The replies of the requests this screen sends. An error on any other reply (the purchase-result poll the scene
// base sends on its own, say) is not the screen's and must not end its wait.
constexpr int kOwnReplies[] = {
    API_JQ_CS_RECOMMEND_FRIEND_LIST + 1,
    API_JQ_CS_REFRESH_INFO_GIFT_BALL + 1,
    API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST + 1,
    API_JQ_CS_INVITE_FRIEND + 1,
    API_JQ_CS_DELETE_FRIEND + 1,
    API_JQ_CS_SEND_GIFT_BALL + 1,
    API_JQ_CS_GET_GIFT_BALL + 1,
    API_JQ_CS_GET_GIFT_MATCH_FRIEND + 1,
    API_JQ_CS_INFO_OTHER + 1,
    API_JQ_CS_INFO_MISSION + 1,
    API_JQ_CS_INFO_DAILY_MISSION + 1,
};

bool IsOwnReply(int replyId) {
    for (int id : kOwnReplies)
        if (id == replyId) return true;
    return false;
}

// The club name's characters one code point at a time: ASCII letters, digits and the space, and Hangul
// syllables, are allowed. The weight counts 1 per ASCII character and 2 per other character. Malformed UTF-8
// is refused like a character that is not allowed.
struct NameScan {
    bool allowed = true;
    int weight = 0;
};

// Scans to the end even after a refused character, so the weight covers the whole text. "Ab 1"
// weighs 4, and two Hangul syllables also weigh 4.
NameScan ScanName(const std::string& name) {
    NameScan scan;
    std::size_t i = 0;
    while (i < name.size()) {
        const auto lead = static_cast<unsigned char>(name[i]);
        if (lead < 0x80) {
            const bool ok = (lead >= 'a' && lead <= 'z') || (lead >= 'A' && lead <= 'Z') ||
                            (lead >= '0' && lead <= '9') || lead == ' ';
            if (!ok) scan.allowed = false;
            scan.weight += 1;
            ++i;
            continue;
        }
        // The high bits of the lead byte tell how many continuation bytes follow, and the
        // remaining low bits start the code point: five bits for a two-byte form, four for three
        // bytes, three for four bytes.
        int extra = 0;
        uint32_t cp = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07u;
        } else {
            // A continuation byte without a lead, or a byte that cannot lead. Moving on by one
            // byte keeps the loop advancing on any input.
            scan.allowed = false;
            scan.weight += 2;
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the string, otherwise the loop below does not
        // run at all. A three-byte lead at 0 in a two-byte string gives 0 + 2 < 2, so it counts as
        // malformed.
        bool wellFormed = i + static_cast<std::size_t>(extra) < name.size();
        for (int k = 1; wellFormed && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(name[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) wellFormed = false;
            // Each continuation byte adds six bits. The bytes EA B0 80 start as 0xA, become 0x2B0
            // and end as 0xAC00, the first Hangul syllable.
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (!wellFormed) {
            scan.allowed = false;
            scan.weight += 2;
            // Skip just the lead, so that the bytes after it are judged by themselves: a letter
            // following a broken lead still counts as a letter.
            ++i;
            continue;
        }
        // Only whole syllables, U+AC00 to U+D7A3, pass. A single Hangul letter such as U+3131 lies
        // below the range and is refused, though it still adds its weight of 2.
        if (cp < 0xAC00 || cp > 0xD7A3) scan.allowed = false;
        scan.weight += 2;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return scan;
}

// A computer club of the sample data carries the name, in any case. A lookup that fails does not refuse: the
// server decides.
bool ComputerClubNamed(const std::string& name) {
    // The name is bound as a parameter, so quotes in it cannot change the statement. SQLite's
    // NOCASE folds the ASCII letters A to Z and no others.
    stage::Array* rows = ZKSQLiteHelper::excute("SELECT ClubID FROM ClubData WHERE ClubName = ? COLLATE NOCASE", {name},
                                                "GameData.sqlite");
    if (!rows || rows->count() == 0) return false;
    auto* first = rows->at<stage::Dict>(0);
    // A select without rows still answers one dictionary, holding "query_result". Counting the
    // array's entries alone would therefore report every name as a computer club.
    return !(first && first->has("query_result"));
}

// Compares byte by byte. The bytes go through unsigned char because tolower is undefined for
// negative values, which the bytes of a Hangul name would be where char is signed.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

// The teamwork values after a match that earn the teamwork toast.
bool TeamworkWorthAToast(int teamwork) {
    // No toast comes for 50 to 56, 60 to 66, 70 to 76, 80 and above, or a negative value. So 59
    // shows one and 60 does not.
    return (teamwork >= 0 && teamwork <= 49) || (teamwork >= 57 && teamwork <= 59) ||
           (teamwork >= 67 && teamwork <= 69) || (teamwork >= 77 && teamwork <= 79);
}

// The text with its first "#[]" replaced.
std::string FillFirst(std::string text, const std::string& value) {
    // A text without the mark comes back unchanged. Since a filled mark is gone, calling this
    // again on the result fills the next one, which is how callers fill several marks in order.
    const std::size_t at = text.find("#[]");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Number behind the prefix: "Tab2" with "Tab" gives 2. A name without the prefix, or with nothing
// after it, gives -1. Because atoi answers 0 for text that is not a number, "TabBack" would give
// 0, so callers should pass numbered names.
int IndexOfName(const std::string& name, const char* prefix) {
    const std::string p(prefix);
    if (name.compare(0, p.size(), p) != 0 || name.size() == p.size()) return -1;
    return std::atoi(name.c_str() + p.size());
}

CYvNet& Net() {
    return *CYvNet::getInstance();
}

}  // namespace

// The layer comes back autoreleased; a caller that wants to keep it must retain it or add it to a
// parent.
CFriend* CFriend::create() {
    auto* layer = new CFriend();
    layer->autorelease();
    return layer;
}

CFriend::CFriend() = default;

CFriend::~CFriend() {
    // A late reply must not reach a screen that is gone.
    CYvNet::ForgetRecvTarget(this);
    // onExit releases the same objects and sets their pointers to null, so these releases take
    // effect only for what it has not already let go, and nothing is released twice.
    if (m_pFriendAddPage) m_pFriendAddPage->release();
    m_pFriendAddPage = nullptr;
    for (CFriendNode* row : m_vecFriendNode) delete row;
    m_vecFriendNode.clear();
    if (m_pTab0Loader) m_pTab0Loader->release();
    if (m_pFriendLoader) m_pFriendLoader->release();
    m_pTab0Loader = nullptr;
    m_pFriendLoader = nullptr;
}

// ---- entering and leaving --------------------------------------------------------------------------------------

void CFriend::CallNetProcessLayerFriendListInfo() {
    // The flag keeps a second call from scheduling Update again; onExit clears it together with
    // the schedule.
    if (!m_bScheduled) {
        schedule(&CFriend::Update, 0);
        m_bScheduled = true;
    }
    // With the data already received no request goes out, and the tab rebuild that InitFirstTab
    // asked for happens at the next draw.
    if (Net().recommend_received) return;
    // Holds back the rebuild while the lists are on their way. The last reply of the chain in
    // OnNetReceive sets m_nNextTab again.
    m_nNextTab = -1;
    CNetProcessLayer::Send(this, API_JQ_CS_RECOMMEND_FRIEND_LIST, false, true);
}

// The order matters: InitTab0 and InitGUI look up sprites in the two loaders, and InitFirstTab
// needs the help text and the popup pages, since ShowPage silently skips a page that does not
// exist yet.
void CFriend::onEnter() {
    stage::Layer::onEnter();
    const stage::Size win = stage::Engine::shared().windowSize();
    stage::Sprite* background = stage::Sprite::create("common_background.png");
    // When the image cannot be loaded an empty sprite takes its place, so the calls below have an
    // object to work on.
    if (!background) background = stage::Sprite::create();
    background->setName("common_background");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, -100);
    setKeypadEnabled(true);

    m_pFriendLoader = stage::LevelLoader::create(kLevel);  // owned: released when the screen goes
    m_pFriendLoader->addObjects(this);
    m_pHelpText = m_pFriendLoader->sprite("HelpText");
    // The extra reference keeps the sprite alive between leaving its old parent and joining this
    // layer. It is given back once addChild has taken the sprite over.
    m_pHelpText->retain();
    m_pFriendLoader->takeOut(m_pHelpText);
    m_pHelpText->removeFromParent();
    m_pHelpText->setPositionX(kHelpTextX);
    addChild(m_pHelpText, kHelpTextZ);
    m_pHelpText->release();

    m_pTab0Loader = stage::LevelLoader::create(kTab0Level);  // owned: released when the screen goes
    m_pTab0Loader->addObjects(this);
    CTopUI::GetInstance()->InitTopUI(this, UI_Z_TOP_BAR);

    InitTab0();
    InitGUI();
    // Each page is retained here and released in onExit, which also clears the pointer; entering
    // the screen again after that therefore builds new pages.
    if (!m_pQMatchPage) {
        m_pQMatchPage = CPopupQMatchResultUI::create();
        m_pQMatchPage->retain();
        m_pQMatchPage->MakePopup(this, nullptr,
                                 [this](stage::TouchRecord* record) { EventQMatchPopupButtonUp(record); });
    }
    if (!m_pGiftPage) {
        m_pGiftPage = CPopupGiftUI::create();
        m_pGiftPage->retain();
        m_pGiftPage->MakePopup(this, nullptr, [this](stage::TouchRecord* record) { EventGiftPopupButtonUp(record); });
    }
    if (!m_pFriendAddPage) {
        m_pFriendAddPage = CPopupFriendAddUI::create();
        m_pFriendAddPage->retain();
        m_pFriendAddPage->MakePopup(this, nullptr,
                                    [this](stage::TouchRecord* record) { EventFriendAddPopupButtonUp(record); });
    }
    if (!m_pTeamInfoPopup) {
        m_pTeamInfoPopup = CPopupTeamInfo::create();
        m_pTeamInfoPopup->retain();
        m_pTeamInfoPopup->MakePopup(this, nullptr,
                                    [this](stage::TouchRecord* record) { EventTeamInfoPopupButtonUp(record); });
    }
    CGameData* data = CGameData::sharedGameData();
    // Any value outside 0 to 3 opens tab 0. Act stores the current tab in scene_arg before a
    // friend match, so that coming back can open the same tab.
    InitFirstTab(data->scene_arg >= 0 && data->scene_arg <= 3 ? data->scene_arg : 0);

    // From here on replies come to this screen. The flags are cleared so that Update does not act
    // on an outcome left from an earlier stay.
    Net().recv_target = this;
    m_bRecvDone = false;
    m_nRecvID = 0;
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, kMissionToastZ);
    stage::NotificationCenter::shared().addObserver(
        this, [this](stage::Object* payload) { IsKakaoAvailable(payload); }, kKakaoNotification);

    // The toast belongs to the return from a match, so entering from any other scene skips it. A
    // teamwork of 58 is written into the text's mark.
    if (data->prev_scene == JQSCENE_RESULT) {
        const int teamwork = CClubInfoManager::sharedClubInfoManager()->my_team.team_work;
        if (TeamworkWorthAToast(teamwork)) {
            CPopupNoticeTopUI::GetInstance()->ShowPopup<CFriend>(
                this, FillFirst(GetStringData(kTextTeamwork), std::to_string(teamwork)), 0, nullptr, UI_Z_TOAST,
                kToastSeconds);
        }
    }
}

void CFriend::onExit() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    stage::NotificationCenter::shared().removeObserver(this, kKakaoNotification);
    // Update uses the rows and pages, so it is stopped before they are freed below.
    if (m_bScheduled) {
        unschedule(&CFriend::Update);
        m_bScheduled = false;
    }
    // The rows are plain objects made with new in AddRow, not reference counted, so this vector
    // owns them and they are deleted by hand.
    for (CFriendNode* row : m_vecFriendNode) delete row;
    m_vecFriendNode.clear();
    if (m_pTab0Loader) {
        m_pTab0Loader->release();
        m_pTab0Loader = nullptr;
    }
    if (m_pGiftPage) {
        m_pGiftPage->release();
        m_pGiftPage = nullptr;
    }
    if (m_pQMatchPage) {
        m_pQMatchPage->release();
        m_pQMatchPage = nullptr;
    }
    if (m_pFriendAddPage) {
        m_pFriendAddPage->release();
        m_pFriendAddPage = nullptr;
    }
    // A close that is still waiting its 0.2 seconds would otherwise run after the popup is
    // released. The lines below do its work instead.
    unschedule(&CFriend::CloseTeamInfoPopup);
    if (m_pTeamInfoPopup) {
        // The touch lock lives in the shared game data and would outlast this screen. It is lifted
        // only when this screen's own popup set it, which m_bPopupOpen tells.
        if (m_bPopupOpen) CGameData::sharedGameData()->SetTouchLock(false);
        m_bPopupOpen = false;
        m_pTeamInfoPopup->release();
        m_pTeamInfoPopup = nullptr;
    }
    if (m_pFriendLoader) {
        m_pFriendLoader->release();
        m_pFriendLoader = nullptr;
    }
    stage::Layer::onExit();
}

// Every draw looks for a pending tab. Touches and replies thus just set m_nNextTab, and the
// rebuild happens here, outside their callbacks.
void CFriend::draw() {
    stage::Layer::draw();
    RefreshTabInfo();
}

// ---- building --------------------------------------------------------------------------------------------------

void CFriend::InitTab0() {
    m_pTab0Layer = m_pTab0Loader->layer("MAIN_LAYER");
    // Makes one row for each friend already held. RefreshTab0 adds more when the list has grown
    // since.
    m_nFriendCount = static_cast<int>(Net().friend_list.size());

    m_pFriendContainer = stage::Layer::create();
    m_pFriendContainer->setName("FriendList");
    m_pFriendContainer->setAnchorPoint(stage::Point(0.5f, 0.5f));
    m_pFriendContainer->setPosition(0, 0);
    m_pFriendContainer->setContentSize(
        stage::Size(kListWidth, CFriendNode::kRowHeight * static_cast<float>(m_nFriendCount + 1)));
    // The rows are made empty and hidden; RefreshTab0 fills them and shows them.
    for (int i = 0; i < m_nFriendCount; ++i) {
        AddRow(i);
        m_vecFriendNode.back()->GetLayer()->setVisible(false);
    }

    m_pFriendScroll = stage::ScrollPane::create(stage::Size(kListWidth, kViewHeight), m_pFriendContainer);
    m_pFriendScroll->setName("FriendScroll");
    m_pFriendScroll->setDirection(stage::ScrollDirection::Vertical);
    m_pFriendScroll->setContentSize(m_pFriendContainer->contentSize());
    m_pFriendScroll->setPosition(50, 170);
    m_pFriendScroll->setDelegate(this);
    // The starting offset drops by one row height per friend. With the figures at kOffsetBase,
    // three friends give 497 - 201 = 296.
    m_pFriendScroll->setContentOffset(
        stage::Point(0, static_cast<float>(kOffsetBase) - CFriendNode::kRowHeight * static_cast<float>(m_nFriendCount)),
        false);
    m_pTab0Layer->addChild(m_pFriendScroll, -1);
    m_pFriendScroll->setTouchEnabled(m_nFriendCount > kRowsWithoutScroll);

    // The labels are added to the screen itself rather than to the tab's layer, so hiding that
    // layer leaves them in view. Their "/ 30" texts stand until RefreshTab0 writes the limits held
    // in CYvNet.
    auto label = [this](const std::string& name, const std::string& text, float x, bool coloured) {
        stage::TextLabel* l = stage::TextLabel::create(text, kLabelFont, kLabelSize);
        l->setName(name);
        l->setPosition(x, 105);
        if (coloured) l->setColor(kTotalColour);
        addChild(l);
        return l;
    };
    m_pFriendCountLabel = label("FriendCount", std::to_string(m_nFriendCount), 135, false);
    m_pFriendTotalLabel = label("FriendTotal", "/ 30", 195, true);
    m_pGiftBallLabel = label("GiftBallLeft", std::to_string(m_nGiftBallLeft), 365, false);
    m_pGiftBallTotalLabel = label("GiftBallTotal", "/ 30", 425, true);
}

// Appends an empty row at height i and hooks up its four buttons. i must equal the number of rows
// so far, because a row's place in m_vecFriendNode is also its place on screen. FillRow supplies
// the contents.
void CFriend::AddRow(int i) {
    auto* row = new CFriendNode();
    row->MakeFriendNode(m_pFriendContainer, CFriendNode::kRowHeight * static_cast<float>(i), "", "",
                        CFriendNode::kNoEmblem, 0, false, 3);
    for (const char* name : {"Info", "BallButton", "VS", "DeleteBtn"}) {
        stage::LevelSprite* button = row->GetLHSprite(name);
        button->onTouchBegan(this, &CFriend::EventListButtonDown);
        button->onTouchEnded(this, &CFriend::EventListButtonUp);
    }
    m_vecFriendNode.push_back(row);
}

void CFriend::InitGUI() {
    char name[16];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof(name), "Tab%dText", i);
        m_pTabText[i] = m_pFriendLoader->sprite(name);
    }
    m_pTabBack = m_pFriendLoader->sprite("TabBack");
    // Caption frame 1 marks the chosen or pressed tab, frame 0 the others.
    m_pTabText[0]->setFrame(1);
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof(name), "Tab%d", i);
        stage::LevelSprite* tab = m_pFriendLoader->sprite(name);
        tab->onTouchBegan(this, &CFriend::EventTabButtonDown);
        tab->onTouchEnded(this, &CFriend::EventTabButtonUp);
    }
    for (const char* button : {"Back", "EditBtn"}) {
        stage::LevelSprite* sprite = m_pFriendLoader->sprite(button);
        sprite->onTouchBegan(this, &CFriend::EventBottomButtonDown);
        sprite->onTouchEnded(this, &CFriend::EventBottomButtonUp);
    }
    // Editing belongs to the friend list, so the button stays off until InitFirstTab or
    // RefreshTabInfo opens tab 0.
    m_pFriendLoader->sprite("EditBtn")->setTouchDisabled(true);
    m_pKakaoButton = m_pFriendLoader->sprite("Kakao");
    m_pKakaoButton->setVisible(false);
}

// Sets up the first tab without filling the friend list. It leaves m_nNextTab at the same tab, so
// the next draw runs RefreshTabInfo, which fills the list and brings the tab 0 layer back into
// place. `tab` must be 0 to 3, as it indexes m_pTabText; onEnter sees to that.
void CFriend::InitFirstTab(int tab) {
    m_pFriendLoader->sprite("UnderLine1")->setVisible(false);
    m_pTabText[0]->setFrame(0);
    m_pTab0Layer->setVisible(false);
    m_pTab0Layer->setPositionX(kOffX);
    m_pHelpText->setVisible(false);
    CYvNet& net = Net();
    if (tab >= 1 && tab <= 3) ShowPage(tab, true);
    // The help text has one frame for each tab that can be empty: 0 for no friends, 1 for no match
    // results, 2 for no gift balls. Tab 3 shows none.
    if (tab == 1 && net.match_friend_list.empty()) {
        m_pHelpText->setFrame(1);
        m_pHelpText->setVisible(true);
    } else if (tab == 2 && net.gift_ball_list.empty()) {
        m_pHelpText->setFrame(2);
        m_pHelpText->setVisible(true);
    } else if (tab == 0) {
        stage::LevelSprite* edit = m_pFriendLoader->sprite("EditBtn");
        edit->setVisible(true);
        edit->setTouchDisabled(false);
        m_pFriendLoader->sprite("EditBtnText")->setVisible(true);
        m_pFriendLoader->sprite("UnderLine1")->setVisible(true);
        if (net.friend_list.empty()) {
            m_pHelpText->setFrame(0);
            m_pHelpText->setVisible(true);
        }
    }
    if (tab != 0) {
        m_pFriendLoader->sprite("EditBtn")->setVisible(false);
        m_pFriendLoader->sprite("EditBtn")->setTouchDisabled(true);
        m_pFriendLoader->sprite("EditBtnText")->setVisible(false);
    }
    m_pTabText[tab]->setFrame(1);
    m_pTabBack->setPositionX(kTabBackStep * static_cast<float>(tab) + kTabBackX0);
    m_nTab = tab;
    // Setting both to the same tab makes the coming rebuild a refresh in place, which hides
    // nothing.
    m_nNextTab = tab;
}

// ---- tab rebuilds ----------------------------------------------------------------------------------------------

void CFriend::RefreshTabInfo() {
    // -1 means that nothing is pending. The loader is null once onExit has run, and there is then
    // nothing to rebuild.
    if (m_nNextTab == -1 || !m_pFriendLoader) return;
    const int t = m_nNextTab;
    // Cleared before the work, so one request causes one rebuild, and a tab requested during the
    // work is kept for the next draw.
    m_nNextTab = -1;
    CYvNet& net = Net();
    m_pHelpText->setVisible(false);
    m_pFriendLoader->sprite("UnderLine1")->setVisible(false);
    for (stage::LevelSprite* caption : m_pTabText) caption->setFrame(0);
    stage::LevelSprite* edit = m_pFriendLoader->sprite("EditBtn");
    stage::LevelSprite* editText = m_pFriendLoader->sprite("EditBtnText");
    if (t >= 1 && t <= 3) ShowPage(t, true);
    // The page is rebuilt from the current recommendations, which an accepted invitation has
    // shortened, and it gets its touch handler anew.
    if (t == 3 && m_pFriendAddPage)
        m_pFriendAddPage->RefreshPopup(this,
                                       [this](stage::TouchRecord* record) { EventFriendAddPopupButtonUp(record); });
    if (t == 1 && net.match_friend_list.empty()) {
        m_pHelpText->setFrame(1);
        m_pHelpText->setVisible(true);
    } else if (t == 2 && net.gift_ball_list.empty()) {
        m_pHelpText->setFrame(2);
        m_pHelpText->setVisible(true);
    } else if (t == 0) {
        m_pTab0Layer->setVisible(true);
        m_pTab0Layer->setPositionX(0);
        edit->setVisible(true);
        edit->setTouchDisabled(false);
        editText->setVisible(true);
        m_pFriendLoader->sprite("UnderLine1")->setVisible(true);
        // Must come before the count is tested, since it brings m_nFriendCount up to date with the
        // list.
        RefreshTab0();
        if (m_nFriendCount == 0) {
            m_pHelpText->setFrame(0);
            m_pHelpText->setVisible(true);
        }
    }
    m_pTabText[t]->setFrame(1);
    m_pTabBack->setPositionX(kTabBackStep * static_cast<float>(t) + kTabBackX0);
    // When the tab is the same as before, this was a refresh and its page must stay. On a change
    // from 0 to 2, page 2 is already showing at this point, and the tab 0 layer and the edit
    // button go.
    if (t != m_nTab) {
        // Frame 0 switches edit mode off, so the list is filled without it when the user comes
        // back.
        edit->setFrame(0);
        editText->setFrame(0);
        if (m_nTab >= 1 && m_nTab <= 3) ShowPage(m_nTab, false);
        if (m_nTab == 0) {
            m_pTab0Layer->setVisible(false);
            m_pTab0Layer->setPositionX(kOffX);
            edit->setVisible(false);
            edit->setTouchDisabled(true);
            editText->setVisible(false);
        }
    }
    m_nTab = t;
}

// The edit state is kept nowhere but in the button's frame: 0 is off, 2 is on, and 1 and 3 are the
// pressed looks of off and on.
bool CFriend::EditOn() const {
    return m_pFriendLoader->sprite("EditBtn")->frame() == 2;
}

void CFriend::FillRow(CFriendNode* row, int k) {
    // `k` is a place in friend_list and must be valid; it is not checked here.
    const tagFriendListInfo& f = Net().friend_list[static_cast<std::size_t>(k)];
    std::string record = GetStringData(kTextRecord);
    char number[16];
    // The text's three marks take wins, draws and losses in that order, each padded to three
    // places, so 7 becomes "  7".
    for (int32_t value : {f.match_win, f.match_draw, f.match_lose}) {
        std::snprintf(number, sizeof(number), "%3d", static_cast<int>(value));
        record = FillFirst(record, number);
    }
    row->RefreshFriendNode(f.friend_team_name, record, f.rank_league_emblem, f.vip_grade, f.ball_status == 1,
                           f.match_status);
    row->SetEditMode(EditOn());
    row->GetLHSprite("Emblem")->setFrame(f.friend_emblem);
    // The tag is how a touched button finds its friend again: Act subtracts kButtonTagBase to get
    // k. Every row in use therefore has to be refilled whenever the list changes, as RefreshTab0
    // does.
    for (const char* name : {"Info", "BallButton", "VS", "DeleteBtn"})
        row->GetLHSprite(name)->setTag(kButtonTagBase + k);
    // A row hidden when the list shrank had its buttons disabled; shown again, its club can be opened.
    row->GetLHSprite("Info")->setTouchDisabled(false);
}

// Fits the rows to the current list: existing rows are reused, missing ones added and surplus ones
// hidden. Afterwards m_nFriendCount matches the list again.
void CFriend::RefreshTab0() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    CYvNet& net = Net();
    const int count = static_cast<int>(net.friend_list.size());
    m_nFriendCount = count;
    m_pHelpText->setFrame(0);
    m_pHelpText->setVisible(count == 0);
    const int rows = static_cast<int>(m_vecFriendNode.size());
    // Covers whichever is longer, the rows or the list, so that surplus rows are reached too.
    const int n = rows > count ? rows : count;
    for (int i = 0; i < n; ++i) {
        // With five friends, row 0 shows friend 4 and row 4 shows friend 0. k is negative for
        // surplus rows, whose branch does not use it.
        const int k = count - 1 - i;
        if (i >= rows) {
            AddRow(i);
            FillRow(m_vecFriendNode.back(), k);
            continue;
        }
        CFriendNode* row = m_vecFriendNode[static_cast<std::size_t>(i)];
        if (i < count) {
            row->GetLayer()->setVisible(true);
            FillRow(row, k);
        } else {
            // Surplus rows are kept for a later, longer list. Their buttons are disabled as well,
            // because they still carry tags from the last time they were filled.
            row->GetLayer()->setVisible(false);
            for (const char* name : {"Info", "BallButton", "VS", "DeleteBtn"})
                row->GetLHSprite(name)->setTouchDisabled(true);
        }
    }
    m_pFriendContainer->setContentSize(stage::Size(kListWidth, CFriendNode::kRowHeight * static_cast<float>(count)));
    m_pFriendScroll->setContentSize(m_pFriendContainer->contentSize());
    m_pFriendScroll->setTouchEnabled(count > kRowsWithoutScroll);
    // Deleting one of the first eight friends returns the list to its starting offset; other
    // refreshes leave the scroll where the user put it.
    if (m_nDeleteIndex >= 0 && m_nDeleteIndex <= 7) {
        m_pFriendScroll->setContentOffset(
            stage::Point(0, static_cast<float>(kOffsetBase) - CFriendNode::kRowHeight * static_cast<float>(count)),
            false);
    }
    char text[32];
    // The precision pads to two digits, so a limit of 5 reads "/ 05" and 30 reads "/ 30".
    std::snprintf(text, sizeof(text), "/ %.2d", static_cast<int>(net.max_friend_count));
    m_pFriendTotalLabel->setString(text);
    std::snprintf(text, sizeof(text), "/ %.2d", static_cast<int>(net.max_gift_ball_count));
    m_pGiftBallTotalLabel->setString(text);
    m_pFriendCountLabel->setString(std::to_string(count));
    m_nGiftBallLeft = net.now_gift_ball_count;
    m_pGiftBallLabel->setString(std::to_string(m_nGiftBallLeft));
    // Forget the deletion, so that later refreshes do not move the list.
    m_nDeleteIndex = -1;
}

void CFriend::RefreshTab3() {
    // Finishes an accepted invitation, directly or after the row has slid away. It asks for a
    // rebuild of tab 3 and takes down the overlay, which Update leaves up in that case.
    m_nNextTab = 3;
    m_nFriendCount = static_cast<int>(Net().friend_list.size());
    const float y =
        m_nFriendCount > kRowsWithoutScroll
            ? 0.0f
            : static_cast<float>(kOffsetBase) - CFriendNode::kRowHeight * static_cast<float>(m_nFriendCount);
    m_pFriendScroll->setContentOffset(stage::Point(0, y), false);
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
}

// ---- replies and errors ----------------------------------------------------------------------------------------

void CFriend::OnNetReceive(int replyId) {
    CYvNet& net = Net();
    switch (replyId) {
        // The opening data comes as a chain: the reply to each of these requests sends the next,
        // and the third asks for a rebuild of the current tab.
        case API_JQ_CS_RECOMMEND_FRIEND_LIST + 1:
            CNetProcessLayer::Send(this, API_JQ_CS_REFRESH_INFO_GIFT_BALL, true, false);
            break;
        case API_JQ_CS_REFRESH_INFO_GIFT_BALL + 1:
            CNetProcessLayer::Send(this, API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST, true, false);
            break;
        case API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST + 1:
            m_nNextTab = m_nTab;
            break;
        case API_JQ_CS_INVITE_FRIEND + 1:
            PlatformBridge::sendEventFlurry("event_friend_invite", false);
            ReplyWithMissionRefresh(replyId, false);
            break;
        case API_JQ_CS_SEND_GIFT_BALL + 1:
            PlatformBridge::sendEventFlurry("event_friend_send_ball", false);
            ReplyWithMissionRefresh(replyId, true);
            break;
        case API_JQ_CS_GET_GIFT_BALL + 1:
            PlatformBridge::sendEventFlurry("event_friend_recive_ball", false);
            ReplyWithMissionRefresh(replyId, true);
            break;
        // m_nRecvID is left alone here, so Update handles the reply that led to the mission
        // refresh, not the refresh itself.
        case API_JQ_CS_INFO_MISSION + 1:
            if (net.daily_mission_flg) {
                CNetProcessLayer::Send(this, API_JQ_CS_INFO_DAILY_MISSION, true, false);
            } else {
                m_bRecvDone = true;
            }
            break;
        case API_JQ_CS_INFO_DAILY_MISSION + 1:
            m_bRecvDone = true;
            break;
        // No mission refresh follows these replies, so they are ready for Update at once.
        case API_JQ_CS_DELETE_FRIEND + 1:
            PlatformBridge::sendEventFlurry("event_friend_delete", false);
            m_nRecvID = replyId;
            m_bRecvDone = true;
            break;
        case API_JQ_CS_INFO_OTHER + 1:
        case API_JQ_CS_GET_GIFT_MATCH_FRIEND + 1:
            m_nRecvID = replyId;
            m_bRecvDone = true;
            break;
        default:
            break;
    }
}

void CFriend::ReplyWithMissionRefresh(int replyId, bool checkDaily) {
    CYvNet& net = Net();
    // Remembers the reply but holds back m_bRecvDone until the mission data has come. With both
    // flags set, a sent ball leads to INFO_MISSION, then INFO_DAILY_MISSION, and only then does
    // Update show the result. `checkDaily` matters only when mission_flg is off.
    m_nRecvID = replyId;
    if (net.mission_flg) {
        CNetProcessLayer::Send(this, API_JQ_CS_INFO_MISSION, true, false);
    } else if (checkDaily && net.daily_mission_flg) {
        CNetProcessLayer::Send(this, API_JQ_CS_INFO_DAILY_MISSION, true, false);
    } else {
        m_bRecvDone = true;
    }
}

void CFriend::RecordError(int textId) {
    // Nothing is shown yet: Update picks the error up, removes the overlay and shows the toast.
    m_bNetError = true;
    m_nNetErrorString = textId;
}

void CFriend::OnNetError(int replyId, int code) {
    if (!IsOwnReply(replyId)) return;
    // A rebuild still pending is dropped.
    m_nNextTab = -1;
    int text = kTextOtherError;
    for (const ErrorText& e : kErrorTexts) {
        // An invitation refused with -25 shows text 1210026, for example. A code missing from the
        // table keeps the general text and also leaves the typed name in its field.
        if (e.replyId != replyId || e.code != code) continue;
        text = e.textId;
        if (replyId == API_JQ_CS_INVITE_FRIEND + 1) EmptyNameField();
    }
    RecordError(text);
    // A failed mission refresh does not undo the confirmed reply before it: the data model already holds its
    // effect, so the screen acts on it once the toast is up.
    const bool missionRefresh = replyId == API_JQ_CS_INFO_MISSION + 1 || replyId == API_JQ_CS_INFO_DAILY_MISSION + 1;
    // These are the replies that go through ReplyWithMissionRefresh, and so the ones that can be
    // waiting for a mission refresh.
    const bool remembered = m_nRecvID == API_JQ_CS_INVITE_FRIEND + 1 || m_nRecvID == API_JQ_CS_SEND_GIFT_BALL + 1 ||
                            m_nRecvID == API_JQ_CS_GET_GIFT_BALL + 1;
    if (missionRefresh && remembered) m_bRecvDone = true;
}

void CFriend::Update(float dt) {
    if (m_nTab == 3 && m_pFriendAddPage) m_pFriendAddPage->Update(dt);
    // The error goes first and ends this frame's work. If m_bRecvDone is set as well, as after a
    // failed mission refresh, the reply is handled in the next frame.
    if (m_bNetError) {
        m_bNetError = false;
        if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
        Toast(m_nNetErrorString);
        return;
    }
    if (!m_bRecvDone) return;
    // Cleared before the reply is handled, so each one is acted on once.
    m_bRecvDone = false;
    CYvNet& net = Net();
    switch (m_nRecvID) {
        case API_JQ_CS_INVITE_FRIEND + 1: {
            // Place of the invited club in recommend_list. It is reset to -1 below, so that an
            // invitation by typed name has no row to slide.
            const int index = net.add_friend_recommend_index;
            const int count = m_pFriendAddPage ? m_pFriendAddPage->RecommendCount() : 0;
            // The page's row p shows recommendation count - 1 - p.
            const int p = count - 1 - index;
            // With five recommendations and index 1, row 3 slides away. Without a matching row the
            // refresh happens straight away.
            if (index < 0 || !m_pFriendAddPage || p < 0 || p >= static_cast<int>(m_pFriendAddPage->Rows().size())) {
                RefreshTab3();
            } else {
                using namespace stage::act;
                m_pFriendAddPage->Rows()[static_cast<std::size_t>(p)]->GetLayer()->runAction(
                    sequence({easeExponentialIn(moveBy(0.2, stage::Point(800, 0))), delay(0.2),
                              callFunc(this, &CFriend::RefreshTab3)}));
            }
            // The entry can go while its row is still sliding, because the page is rebuilt later,
            // at a draw after RefreshTab3. By then it must find the shortened list.
            if (index >= 0 && index < static_cast<int>(net.recommend_list.size()))
                net.recommend_list.erase(net.recommend_list.begin() + index);
            net.add_friend_recommend_index = -1;
            Toast(kTextInvited);
            break;
        }
        case API_JQ_CS_DELETE_FRIEND + 1: {
            const int k = net.delete_friend_index;
            // m_nFriendCount still holds the count from before the deletion, and the row's place
            // depends on that: with five friends, friend 1 is in row 3. RefreshTab0 updates the
            // count afterwards.
            const int r = m_nFriendCount - 1 - k;
            if (k >= 0 && k < static_cast<int>(net.friend_list.size()))
                net.friend_list.erase(net.friend_list.begin() + k);
            if (r >= 0 && r < static_cast<int>(m_vecFriendNode.size())) {
                SlideRowThen(m_vecFriendNode[static_cast<std::size_t>(r)], &CFriend::RefreshTab0);
            } else {
                RefreshTab0();
            }
            break;
        }
        case API_JQ_CS_SEND_GIFT_BALL + 1:
            ProcessNowGBallAfterSendGiftBall();
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            break;
        case API_JQ_CS_GET_GIFT_BALL + 1:
            if (m_pGiftPage) m_pGiftPage->SelectGetAll();
            // The top bar does not follow the club data by itself here; it is given the new total
            // by hand.
            CTopUI::GetInstance()->SetBall(CClubInfoManager::sharedClubInfoManager()->ball_all, false);
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            break;
        case API_JQ_CS_GET_GIFT_MATCH_FRIEND + 1:
            if (m_pQMatchPage) m_pQMatchPage->SelectGet();
            CTopUI::GetInstance()->SetGP(CClubInfoManager::sharedClubInfoManager()->game_point, false);
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            break;
        case API_JQ_CS_INFO_OTHER + 1:
            ShowOtherClub();
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            break;
        default:
            break;
    }
}

void CFriend::SlideRowThen(CFriendNode* row, void (CFriend::*then)()) {
    using namespace stage::act;
    // The row moves 800 to the right in 0.2 seconds, waits another 0.2, and then `then` runs on
    // this screen. The list must already be changed by that time, as `then` draws from it.
    row->GetLayer()->runAction(
        sequence({easeExponentialIn(moveBy(0.2, stage::Point(800, 0))), delay(0.2), callFunc(this, then)}));
}

void CFriend::ProcessNowGBallAfterSendGiftBall() {
    CYvNet& net = Net();
    // gift_friend_index was noted by Act when the ball was sent. Only that one row and the counter
    // change, so the list keeps its scroll position.
    const int r = m_nFriendCount - 1 - net.gift_friend_index;
    if (r >= 0 && r < static_cast<int>(m_vecFriendNode.size()))
        m_vecFriendNode[static_cast<std::size_t>(r)]->SetSendBall(true);
    m_nGiftBallLeft = net.now_gift_ball_count;
    m_pGiftBallLabel->setString(std::to_string(m_nGiftBallLeft));
}

// ---- touches ---------------------------------------------------------------------------------------------------

bool CFriend::OverlayShown() const {
    // Reads the instance directly, and no instance counts as no overlay.
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

bool CFriend::Locked() const {
    return CGameData::sharedGameData()->touch_lock != 0;
}

void CFriend::Toast(int textId) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<CFriend>(this, textId, nullptr, UI_Z_TOAST, kToastSeconds);
}

void CFriend::SendWithOverlay(int requestId, bool withBackground, bool sendFlag) {
    // The overlay goes up first, and while it shows the list and page handlers refuse touches.
    // Every request sent this way therefore needs a path in Update that takes it down, on success
    // and on error. The id has to fit in 16 bits.
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, withBackground, UI_Z_OVERLAY);
    CNetProcessLayer::Send(this, static_cast<uint16_t>(requestId), false, sendFlag);
}

void CFriend::EventTabButtonDown(stage::TouchRecord* record) {
    if (Locked()) return;
    const int n = IndexOfName(record->levelSprite()->uniqueName(), "Tab");
    if (n < 0 || n > 3) return;
    m_pTabText[n]->setFrame(1);
}

void CFriend::EventTabButtonUp(stage::TouchRecord* record) {
    if (Locked()) return;
    const int n = IndexOfName(record->levelSprite()->uniqueName(), "Tab");
    // A release on the open tab is ignored, so its caption stays lit.
    if (n < 0 || n > 3 || n == m_nTab) return;
    if (IsTouchInside(record)) {
        // Just a request: the next draw switches the tab and sets all the captions.
        m_nNextTab = n;
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    } else {
        // Released outside the button, so undo the highlight from EventTabButtonDown.
        m_pTabText[n]->setFrame(0);
    }
}

void CFriend::EventBottomButtonDown(stage::TouchRecord* record) {
    if (m_bPopupOpen || Locked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (sprite->uniqueName() == "EditBtn") {
        // Pressing keeps the edit state readable: off goes from 0 to 1, on goes from 2 to 3. The
        // release decides by it.
        const int frame = sprite->frame() != 0 ? 3 : 1;
        sprite->setFrame(frame);
        m_pFriendLoader->sprite("EditBtnText")->setFrame(frame);
        return;
    }
    sprite->setFrame(1);
    // Each button has a caption sprite named after it, so "Back" goes with "BackText".
    m_pFriendLoader->sprite(sprite->uniqueName() + "Text")->setFrame(1);
}

void CFriend::EventBottomButtonUp(stage::TouchRecord* record) {
    if (m_bPopupOpen || Locked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    const bool isEdit = sprite->uniqueName() == "EditBtn";
    stage::LevelSprite* text = m_pFriendLoader->sprite(sprite->uniqueName() + "Text");
    if (!IsTouchInside(record)) {
        // A release outside returns to the state before the press: 3 goes back to 2, 1 to 0.
        const int frame = isEdit && sprite->frame() == 3 ? 2 : 0;
        sprite->setFrame(frame);
        text->setFrame(frame);
        return;
    }
    if (isEdit) {
        // A valid tap switches the state: 3 becomes 0, off, and 1 becomes 2, on.
        const int frame = sprite->frame() == 3 ? 0 : 2;
        sprite->setFrame(frame);
        text->setFrame(frame);
        // Hidden rows are skipped; they get their edit mode from FillRow when they come back into
        // use.
        for (CFriendNode* row : m_vecFriendNode)
            if (row->GetLayer()->isVisible()) row->SetEditMode(frame != 0);
    } else {
        sprite->setFrame(0);
        text->setFrame(0);
        GoHome();
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CFriend::GoHome() {
    JQScene::GoThroughLoading(this, JQSCENE_HOME);
}

bool CFriend::InBand(stage::TouchRecord* record, float low) const {
    // The row layer's place on screen: its position in its container, in world space.
    stage::Node* row = record->sprite->parent();
    if (!row || !row->parent()) return false;
    // Going through the container includes the current scroll, so y is where the row is now. The
    // limits are `low` and 600, both inclusive. A press uses 75 and a release 170, so a row at 100
    // lights up when pressed but does not act.
    const float y = row->parent()->convertToWorldSpace(row->position()).y;
    return y >= low && y <= 600;
}

void CFriend::EventListButtonDown(stage::TouchRecord* record) {
    if (m_bPopupOpen || Locked() || OverlayShown()) return;
    // Noted before the band test, so the release measures its distance from this press and not
    // from an older one.
    m_ptListTouchDown = record->touch->locationInView();
    if (!InBand(record, 75)) return;
    stage::LevelSprite* sprite = record->levelSprite();
    const std::string name = sprite->uniqueName();
    stage::Node* rowLayer = sprite->parent();
    // The touched row is found by comparing layers. "Info" lights the row's panel instead of
    // itself, and "DeleteBtn" lights its caption too.
    for (CFriendNode* row : m_vecFriendNode) {
        if (row->GetLayer() != rowLayer) continue;
        if (name == "DeleteBtn") row->GetLHSprite("DeleteTxt")->setFrame(1);
        if (name == "Info") row->GetLHSprite("Panel")->setFrame(1);
    }
    if (name != "Info") sprite->setFrame(1);
}

void CFriend::EventListButtonUp(stage::TouchRecord* record) {
    if (m_bPopupOpen || Locked() || OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    const std::string name = sprite->uniqueName();
    stage::Node* rowLayer = sprite->parent();
    // The normal look is restored before any of the tests below, so a press that turns into a
    // scroll leaves nothing lit.
    if (name != "Info" && sprite->frame() == 1) sprite->setFrame(0);
    for (CFriendNode* row : m_vecFriendNode) {
        if (row->GetLayer() != rowLayer) continue;
        if (name == "DeleteBtn") row->GetLHSprite("DeleteTxt")->setFrame(0);
        if (name == "Info") row->GetLHSprite("Panel")->setFrame(0);
    }
    if (!IsTouchInside(record)) return;
    // A finger that moved further than kTapSlop up or down was scrolling the list, so no button is
    // triggered. The fraction is cut off before comparing.
    const float moved = record->touch->locationInView().y - m_ptListTouchDown.y;
    if (std::abs(static_cast<int>(moved)) > kTapSlop) return;
    if (!InBand(record, 170)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    Act(sprite->tag(), name);
}

void CFriend::Act(int tag, const std::string& button) {
    CYvNet& net = Net();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const int k = tag - kButtonTagBase;
    // The tag may be older than the list, for instance while a deleted row slides away. With two
    // friends left, k = 2 is not below 2, and the button does nothing.
    const bool known = tag >= kButtonTagBase && k < static_cast<int>(net.friend_list.size());
    if (button == "BallButton") {
        if (m_nGiftBallLeft < 1) {
            Toast(kTextNoBallLeft);
            return;
        }
        if (!known) return;
        // ProcessNowGBallAfterSendGiftBall uses this to find the row once the reply is in.
        net.gift_friend_index = k;
        SendWithOverlay(API_JQ_CS_SEND_GIFT_BALL, true, false);
    } else if (button == "VS") {
        // Level 5 is still refused, level 6 may play.
        if (club->Level <= kLowestMatchLevel) {
            Toast(kTextLevelTooLow);
            return;
        }
        if (!known) return;
        // The entrance scene starts without arguments, so the opponent, the match mode and the tab
        // to return to are left in shared data before the scene changes.
        net.match_friend_index = k;
        net.other_seq = net.friend_list[static_cast<std::size_t>(k)].friend_seq;
        club->match_mode = MATCH_FRIEND;
        CGameData::sharedGameData()->scene_arg = m_nTab;
        JQScene::GoThroughLoading(this, JQSCENE_ENTERANCE);
    } else if (button == "DeleteBtn") {
        if (!known) return;
        // Two notes for two steps: Update erases the friend by the first, and RefreshTab0 decides
        // by the second whether to move the list.
        net.delete_friend_index = k;
        m_nDeleteIndex = k;
        SendWithOverlay(API_JQ_CS_DELETE_FRIEND, false, false);
    } else if (button == "Info") {
        if (!known) return;
        net.match_friend_index = -1;
        net.other_seq = net.friend_list[static_cast<std::size_t>(k)].friend_seq;
        SendWithOverlay(API_JQ_CS_INFO_OTHER, true, false);
    }
}

// ---- the result pages -----------------------------------------------------------------------------------------

void CFriend::ShowPage(int tab, bool show) {
    // Tab 0 has no page, so it falls through; its layer is shown and hidden by the callers. Pages
    // that are already released are skipped.
    if (tab == 1 && m_pQMatchPage) m_pQMatchPage->SetVisible(show);
    if (tab == 2 && m_pGiftPage) m_pGiftPage->SetVisible(show);
    if (tab == 3 && m_pFriendAddPage) m_pFriendAddPage->SetVisible(show, false);
}

void CFriend::EventGiftPopupButtonUp(stage::TouchRecord* record) {
    PageButtonUp(record, "GetAllTXT", 2);
}

void CFriend::EventQMatchPopupButtonUp(stage::TouchRecord* record) {
    PageButtonUp(record, "GetTXT", 1);
}

void CFriend::PageButtonUp(stage::TouchRecord* record, const char* getText, int tab) {
    if (OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    const bool close = sprite->uniqueName() == "CloseButton";
    // Tab 2 means the gift page, any other value the match result page. A page that is gone gives
    // no loader, and the touch is dropped.
    stage::LevelLoader* loader = tab == 2 ? (m_pGiftPage ? m_pGiftPage->GetLoader() : nullptr)
                                          : (m_pQMatchPage ? m_pQMatchPage->GetLoader() : nullptr);
    if (!loader) return;
    sprite->setFrame(0);
    if (stage::LevelSprite* caption = loader->sprite(close ? "CloseTXT" : getText)) caption->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (close) {
        ShowPage(tab, false);
        m_bPopupOpen = false;
        return;
    }
    CYvNet& net = Net();
    if (tab == 1) {
        SendWithOverlay(API_JQ_CS_GET_GIFT_MATCH_FRIEND, true, true);
        return;
    }
    const int balls = CClubInfoManager::sharedClubInfoManager()->ball_all;
    // Counts as if every waiting ball were taken: 990 held and 10 waiting make 1000 and are
    // refused, while 989 and 10 pass.
    if (balls + static_cast<int>(net.gift_ball_list.size()) >= kMostBalls) {
        Toast(kTextTooManyBalls);
        return;
    }
    if (net.todayGetBall_count <= 0) {
        Toast(kTextNoBallToday);
        return;
    }
    SendWithOverlay(API_JQ_CS_GET_GIFT_BALL, true, true);
}

// ---- the other club's information popup ------------------------------------------------------------------------

void CFriend::ShowOtherClub() {
    CYvNet& net = Net();
    clubpopup::PutReceivedClubOnBoard();
    if (m_pTeamInfoPopup) m_pTeamInfoPopup->SetVisible(true, net.other_level, false);
    // The lock and m_bPopupOpen are set together and must be cleared together, which
    // CloseTeamInfoPopup and onExit do. A lock left on would block the tabs and the list.
    CGameData::sharedGameData()->SetTouchLock(true);
    m_bPopupOpen = true;
}

void CFriend::EventTeamInfoPopupButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // The popup closes after a delay of 0.2 seconds. Anything that closes it sooner has to cancel
    // this call, as keyBackClicked and onExit do.
    if (sprite->uniqueName() == "Close") scheduleOnce(&CFriend::CloseTeamInfoPopup, 0.2);
}

void CFriend::CloseTeamInfoPopup(float) {
    CGameData::sharedGameData()->SetTouchLock(false);
    if (m_pTeamInfoPopup) m_pTeamInfoPopup->SetVisible(false, 0, false);
    m_bPopupOpen = false;
}

void CFriend::keyBackClicked() {
    const stage::Engine& engine = stage::Engine::shared();
    // The key counts only while this screen is running in the current scene, and not while a
    // request layer is running.
    if (engine.runningScene() != g_pJqScene || !isRunning()) return;
    if (CNetProcessLayer::m_Inst && CNetProcessLayer::m_Inst->isRunning()) return;
    if (m_bPopupOpen) {
        // The back key closes the information popup only.
        unschedule(&CFriend::CloseTeamInfoPopup);
        CloseTeamInfoPopup(0);
        return;
    }
    GoHome();
}

// ---- the purchase notice and the KakaoTalk invitation ----------------------------------------------------------

void CFriend::EventOpenOKPopup(float) {
    CPurchaseArrivedNotice::Show(this, &CFriend::EventExistPuchaseNoticePopup);
}

void CFriend::EventExistPuchaseNoticePopup(stage::TouchRecord* record) {
    CPurchaseArrivedNotice::ButtonUp(this, record);
}

void CFriend::IsKakaoAvailable(stage::Object* object) {
    auto* dict = dynamic_cast<stage::Dict*>(object);
    // A payload that is null or no dictionary gives a null `dict`. That, and any value other than
    // the text "true", is treated as the app not being there.
    if (!dict || dict->getString("value") != "true") {
        Toast(kTextKakaoMissing);
        return;
    }
    CYvNet& net = Net();
    const std::string club = CClubInfoManager::sharedClubInfoManager()->my_team.team_name;
    // The inner call fills the text's first mark and the outer one the next, both with the club's
    // name.
    std::string text = FillFirst(FillFirst(GetStringData(kTextKakaoInvite), club), club);
    PlatformBridge::sendKakaoLink(text, net.member_no, net.market_url, net.market_url);
}

// ---- the add-friend page ---------------------------------------------------------------------------------------

void CFriend::EmptyNameField() {
    if (m_pFriendAddPage && m_pFriendAddPage->TextField()) m_pFriendAddPage->TextField()->clearAndRefresh();
}

// True means the name was refused and the reason has been shown. Characters are tested first, then
// spaces at the ends, then weight: "abc" weighs 3 and fails unless noMinimum is set, while two
// Hangul syllables weigh 4 and pass.
bool CFriend::CheckTextField(stage::TextInput* field, bool noMinimum) {
    const std::string& name = field->text();
    const NameScan scan = ScanName(name);
    int refusal = 0;
    if (!scan.allowed) {
        // The empty test comes first because front() and back() are undefined on an empty string.
        refusal = kTextNameRefused;
    } else if (!name.empty() && (name.front() == ' ' || name.back() == ' ')) {
        refusal = kTextSpaceAtEnd;
    } else if ((!noMinimum && scan.weight < kNameWeightMin) || scan.weight > kNameWeightMax) {
        refusal = kTextNameRefused;
    }
    if (refusal == 0) return false;
    Toast(refusal);
    return true;
}

void CFriend::EventFriendAddPopupButtonUp(stage::TouchRecord* record) {
    if (OverlayShown() || !m_pFriendAddPage) return;
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite) return;
    sprite->setFrame(0);
    const std::string name = sprite->uniqueName();
    // Handled before the inside test because InviteRecommended makes its own, along with the band
    // and scroll tests.
    if (name == "AddButton") {
        InviteRecommended(record);
        return;
    }
    if (!IsTouchInside(record)) return;
    if (name == "SearchButton") {
        // Returns before the click sound below; SearchByName plays it itself, once the request is
        // really going out.
        SearchByName();
        return;
    }
    if (name == "TXTBox") m_pFriendAddPage->EnableInputText();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CFriend::SearchByName() {
    stage::TextInput* field = m_pFriendAddPage->TextField();
    const std::string name = field->text();
    // The tests run from the cheapest up, and a request is sent only when all have passed. The
    // database is asked last.
    if (name.empty()) {
        Toast(kTextNoName);
        return;
    }
    if (CheckTextField(field, false)) return;
    CYvNet& net = Net();
    if (SameIgnoringCase(name, CClubInfoManager::sharedClubInfoManager()->my_team.team_name)) {
        // Reported through RecordError, so the toast comes from Update in a later frame, after the
        // field has been emptied and detached.
        RecordError(kTextOwnClub);
        field->clearAndRefresh();
        field->detach();
        return;
    }
    // 0 means the club is already a friend. The request below is given no name, so this call has
    // to come before it.
    if (net.SetAddFriendName(name) == 0) {
        RecordError(kTextAlreadyFriend);
        field->clearAndRefresh();
        field->detach();
        return;
    }
    if (ComputerClubNamed(name)) {
        Toast(kTextComputerClub);
        return;
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    SendWithOverlay(API_JQ_CS_INVITE_FRIEND, true, false);
    m_pFriendAddPage->SelectSearch();
}

void CFriend::InviteRecommended(stage::TouchRecord* record) {
    const stage::Point at = record->touch->locationInView();
    if (at.y < kAddBandLow || at.y > kAddBandHigh) return;
    if (!IsTouchInside(record)) return;
    // Measured from the press the page noted itself; a longer vertical move was a scroll.
    if (std::abs(static_cast<int>(at.y - m_pFriendAddPage->TouchBegan().y)) > kTapSlop) return;
    CYvNet& net = Net();
    // The tag is the row's number, and rows run opposite to the list: of five recommendations, row
    // 3 is index 1. Update turns the index back into the row the same way.
    const int index = m_pFriendAddPage->RecommendCount() - 1 - record->levelSprite()->tag();
    if (index < 0 || index >= static_cast<int>(net.recommend_list.size())) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (net.SetAddFriendName(net.recommend_list[static_cast<std::size_t>(index)].friend_team_name) == 0) {
        Toast(kTextAlreadyFriend);
        return;
    }
    // Set only after the name was accepted, so that Update knows which row to slide away and which
    // entry to erase.
    net.add_friend_recommend_index = index;
    SendWithOverlay(API_JQ_CS_INVITE_FRIEND, false, false);
}
