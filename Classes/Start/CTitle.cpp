// The title screen itself: entering and leaving, the layout, the platform login, the zone states, the maintenance
// and force-update notices, the zone picker, the buttons, the popups and the return from the background. The
// login chain after the connection is in CTitleChain.cpp.
#include "CTitle.h"

#include <algorithm>
#include <cstdio>

#include "UiConventions.h"
#include "CScreenSeams.h"
#include "CConnectLoadingUI.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTitleScene.h"
#include "CYvNet.h"
#include "ChannelManager.h"
#include "DamagedCopy.h"
#include "DownloadErrorPopup.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsPurchase.h"
#include "PlatformBridge.h"
#include "PreInstallLayer.h"
#include "R2X.h"
#include "XBPushAndPurchaseManager.h"
#include "ZKHttpHelper.h"
#include "stage/Actions.h"
#include "stage/Dict.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/NotificationCenter.h"
#include "stage/Scene.h"
#include "stage/ScrollPane.h"
#include "stage/Settings.h"
#include "stage/Sprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/Texture.h"
#include "stage/Transition.h"

namespace {

constexpr const char* kLoginOk = "RQLoginSuccessNotification";
constexpr const char* kLoginFail = "RQLoginFailNotification";
// Height of one zone row in points. InitChannel uses it for the content height and the row
// positions, and the two rows placed by hand at y 640 and 572 are the same 68 apart.
constexpr int kNodeHeight = 68;
constexpr float kPickerHiddenX = -1000;

// Frames of the zone state picture, by state; any other state shows frame 4.
struct StateFrame {
    int state;
    int frame;
};
// States 0, 4, 5 and 6 have a frame of their own. State 4 gives frame 0, while state 1, which has
// no row here, falls through to frame 4.
constexpr StateFrame kStateFrames[] = {{0, 3}, {4, 0}, {5, 2}, {6, 1}};

// Settings key of one stored zone slot, so slot 2 is "ChannelTeamName2". The slots run from 0 to
// kStoredZones - 1.
std::string TeamKey(int i) {
    char key[32];
    std::snprintf(key, sizeof key, "ChannelTeamName%d", i);
    return key;
}

// Takes the pointer by reference so that the owner's copy becomes null. The same member can
// therefore pass through both onExit and the destructor and is still released once.
void Release(stage::LevelLoader*& loader) {
    if (loader) loader->release();
    loader = nullptr;
}

}  // namespace

// ---- rules ----

std::string CTitle::AccessTokenOf(const std::string& text) {
    // A text without any bar is the token itself. Otherwise the token is the fourth field, and a
    // bar must close it: "a|b|c|tok|x" gives "tok", while "a|b|c" and "a|b|c|tok" both give an
    // empty string.
    if (text.find('|') == std::string::npos) return text;
    std::size_t start = 0;
    // Each pass moves start just behind the next bar. For "a|b|c|tok|x" it goes 2, 4, 6, and the
    // closing bar at 9 leaves three characters to copy.
    for (int field = 0; field < 3; ++field) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string::npos) return {};
        start = bar + 1;
    }
    const std::size_t end = text.find('|', start);
    if (end == std::string::npos) return {};  // fewer than four fields
    return text.substr(start, end - start);
}

// Levels 1 to 48 pass unchanged. Anything else, such as 0 or 49, becomes 1 rather than the nearest
// bound.
int CTitle::EpisodeLevelOf(int stored) {
    return stored < 1 || stored > 48 ? 1 : stored;
}

int CTitle::StateFrameOf(int state) {
    for (const StateFrame& row : kStateFrames)
        if (row.state == state) return row.frame;
    return 4;
}

// "NULL" is the text that refreshSuccess writes into a slot to clear it, so it counts as no club,
// just like an empty value.
bool CTitle::IsClubName(const std::string& value) {
    return !value.empty() && value != "NULL";
}

// ---- life ----

CTitle* CTitle::create() {
    auto* layer = new CTitle();
    layer->autorelease();
    return layer;
}

CTitle::~CTitle() {
    // Its picture and document requests call it back without holding it: none may arrive after it went.
    ZKHttpHelper::sharedZKHttpHelper()->cancelRequestsFor(this);
    CYvNet::ForgetRecvTarget(this);
    // onExit has normally released these already and left null pointers or an empty list. The two
    // popup loaders are not released there and go here.
    for (stage::LevelLoader*& l : m_zoneNodes) Release(l);
    Release(m_pickerLoader);
    Release(m_titleLoader);
    Release(m_errorPopup);
    Release(m_forcePopup);
}

// Builds the title afresh on each entry: flags, tables, layout, sound options, then the login.
// From there control goes through RQLoginSuccess, where needed a zone refresh, and SettingChannel,
// which opens the title to touches. A table error ends the entry before any login.
void CTitle::onEnter() {
    stage::Layer::onEnter();
    m_loginFailed = m_downloadError = m_noZone = false;
    m_pickerLayer = nullptr;
    m_errorLayer = nullptr;
    Release(m_errorPopup);
    Release(m_pickerLoader);

    CGameData* data = CGameData::sharedGameData();
    m_tableError = !data->LoadXlsData();
    m_damagedTables = data->failed_tables;
    // The words only feed the log line in EventTableErrorUp. With all three groups damaged they
    // read "match tables and club tables and the chat's ban-word table".
    m_damagedWords = data->failed_tables.empty() ? "" : "match tables";
    const std::vector<std::string>& clubTables = CClubInfoManager::sharedClubInfoManager()->failed_tables;
    if (!clubTables.empty()) {
        m_damagedTables.insert(m_damagedTables.end(), clubTables.begin(), clubTables.end());
        m_damagedWords += m_damagedWords.empty() ? "club tables" : " and club tables";
    }
    // A cut ban-word list would let every word through the chat: the same notice, the same patch.
    if (!R2X::m_Inst.ReadCurseTable()) {
        m_tableError = true;
        m_damagedTables.push_back(R2X::kCurseFile);
        m_damagedWords += m_damagedWords.empty() ? "the chat's ban-word table" : " and the chat's ban-word table";
    }
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    notice->ShowPopup(this, std::string(), &CTitle::EventNoticePopup, false, 100);
    notice->DisablePopUp(false);

    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    // While the overlay is shown titleTouchBlocked refuses the title buttons. It stays up until
    // SettingChannel has settled the zones or an error path takes it down.
    showOverlay();
    data->touch_lock = 0;

    // The layout comes before the table check below because the error popup is shown on this
    // layer, and before the login because RQLoginSuccess writes into the labels made here.
    InitGUI();
    m_chainDone = m_clubExists = false;
    m_loginFailures = 0;
    setTouchEnabled(false);

    stage::Settings& settings = stage::Settings::shared();
    data->bgm_on = settings.getBool("OP_BGM", true) ? 1 : 0;
    data->fx_on = settings.getBool("OP_FX", true) ? 1 : 0;
    data->voice_on = settings.getBool("OP_VOICE", true) ? 1 : 0;
    m_crash = settings.getBool("AppErrToast", false);
    JqPlaySound(kTitleMusic, true, SOUND_TYPE_BGM);
    CClubInfoManager::sharedClubInfoManager()->episode_level = EpisodeLevelOf(settings.getInt("EpisodeLevel", 1));

    if (m_tableError) {
        // A match would freeze on the table that failed: no login, no match. The patch verifies every file and
        // fetches the damaged one again; its finish opens a fresh title, which loads the table again.
        hideOverlay();
        showErrorPopup(GetStringData(kTextTableDamaged), &CTitle::EventTableErrorUp, true);
        return;
    }

    XBPushAndPurchaseManager* shop = XBPushAndPurchaseManager::getInstance();
    shop->LoadPurchaseSetData();
    if (shop->IsDBPurchaseDataNotPPInfo()) shop->RunRePurchaseItem();
    // Purchase numbers stored before the last end of the process are pending again and reported again.
    CPacketsPurchase::RestoreStoredNumbers();

    stage::NotificationCenter& centre = stage::NotificationCenter::shared();
    // Both observers are registered before runLogin, so a result posted during that call already
    // finds them.
    centre.addObserver(
        this, [this](stage::Object* o) { RQLoginSuccess(o); }, kLoginOk);
    centre.addObserver(
        this, [this](stage::Object* o) { RQLoginFail(o); }, kLoginFail);

    net->host.clear();
    m_state = State::WaitingLogin;
    // The login record is kept in CGameData, outside this layer. When the title is entered again
    // with a record present, the platform login is skipped and the same handler runs on the stored
    // record.
    if (!data->login_data)
        PlatformBridge::runLogin();
    else
        RQLoginSuccess(data->login_data.get());
    stage::NotificationCenter::shared().post(CScreenSeams::kMailReloadNeededNotification);
}

void CTitle::onExit() {
    // The overlay is taken down only when a next scene is set. With next_scene at 0 it is left as
    // it is.
    if (CGameData::sharedGameData()->next_scene != 0) hideOverlay();
    stage::NotificationCenter& centre = stage::NotificationCenter::shared();
    centre.removeObserver(this, kLoginOk);
    centre.removeObserver(this, kLoginFail);
    for (stage::Ref<stage::TimelineReader>* r : {&m_downReader, &m_upReader}) {
        // Dropping the reference need not destroy the reader or its manager, so the delegate link
        // to this layer is cut first.
        if (*r && (*r)->animationManager()) (*r)->animationManager()->clearDelegate();
        *r = nullptr;
    }
    for (stage::Node** n : {&m_downNode, &m_upNode}) {
        if (*n) (*n)->removeFromParent();
        *n = nullptr;
    }
    for (stage::LevelLoader*& l : m_zoneNodes) Release(l);
    // Release leaves null entries in the list, and RefreshSelectChannel calls through every entry
    // without a check. The list must therefore be emptied as well.
    m_zoneNodes.clear();
    Release(m_pickerLoader);
    Release(m_titleLoader);
    stage::Layer::onExit();
}

void CTitle::sequenceCompleted(const std::string&) {}

void CTitle::showOverlay() {
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
}

void CTitle::hideOverlay() {
    // Reads m_Inst instead of calling GetInstance, so hiding does nothing when no overlay object
    // exists.
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
}

// Gives null when the title's loader is gone, as after onExit. Callers test the result before use.
stage::LevelSprite* CTitle::titleSprite(const std::string& name) const {
    return m_titleLoader ? m_titleLoader->findSprite(name) : nullptr;
}

// ---- layout ----

void CTitle::InitGUI() {
    stage::FileUtils& files = stage::FileUtils::shared();
    // The search path is needed only while the two timeline files are read. It is removed again so
    // that later file lookups do not go through this folder.
    files.addSearchPath("ccb/Title/");
    m_downReader = stage::TimelineReader::create();
    m_downNode = m_downReader->read("title_ani_down.ccbi", this);
    m_downNode->setPosition(0, m_downNode->position().y);
    addChild(m_downNode, -1);
    m_upReader = stage::TimelineReader::create();
    m_upNode = m_upReader->read("title_ani_up.ccbi", this);
    m_upNode->setPosition(0, m_upNode->position().y);
    // The upper part stays hidden until SettingChannel has settled the zones, and its timeline is
    // started there.
    m_upNode->setVisible(false);
    addChild(m_upNode, 1);
    files.removeSearchPath("ccb/Title/");

    const stage::Size win = stage::Engine::shared().visibleSize();
    m_dim = stage::Sprite::create("Background_Image0.png");
    // An empty sprite replaces a missing picture, so the code after it can use m_dim without a
    // check. The two maintenance pictures below are handled the same way.
    if (!m_dim) m_dim = stage::Sprite::create();
    m_dim->setPosition(win.width / 2, win.height / 2);
    m_dim->setScale(2);
    m_dim->setColor(stage::Color3{0, 0, 0});
    m_dim->setOpacity(150);
    m_dim->setVisible(false);
    // Order 9 puts the dark sheet over the title's labels at 5 and under the picker layer, which
    // InitChannel moves to 10.
    addChild(m_dim, 9);

    m_titleLoader = stage::LevelLoader::create("Levels/Title.plhs");
    m_titleLoader->addObjects(this);
    stage::Layer* main = m_titleLoader->layer("MAIN_LAYER");
    m_schedulePicture = stage::Sprite::create("InspectSchedule.png");
    m_workingPicture = stage::Sprite::create("Inspect.png");
    if (!m_schedulePicture) m_schedulePicture = stage::Sprite::create();
    if (!m_workingPicture) m_workingPicture = stage::Sprite::create();
    for (stage::Sprite* s : {m_schedulePicture, m_workingPicture}) {
        s->setPosition(284.5f, 426.5f);
        s->setVisible(false);
        main->addChild(s, 10);
    }
    // The text is a placeholder. SettingChannel sets the real period before it makes the label
    // visible.
    m_periodLabel = stage::TextLabel::create("TestTestTest", kFont, 18);
    m_periodLabel->setPosition(80, 710);
    m_periodLabel->setAnchorPoint(stage::Point(0, 0.5f));
    m_periodLabel->setColor(stage::Color3{255, 246, 0});
    m_periodLabel->setVisible(false);
    main->addChild(m_periodLabel, 10);

    m_checkButton = m_titleLoader->sprite("CheckButton");
    m_checkButtonText = m_titleLoader->sprite("CheckButtonTxt");
    m_checkButton->onTouchBegan(this, &CTitle::EventInspectDown);
    m_checkButton->onTouchEnded(this, &CTitle::EventInspectUp);
    // The notice button and its caption are parked off screen instead of hidden. SettingChannel
    // brings them to the middle by changing x alone, so the y from the level file is kept.
    for (stage::LevelSprite* s : {m_checkButton, m_checkButtonText}) s->setPosition(kOffScreenX, s->position().y);
    m_selectButton = m_titleLoader->sprite("cs_chselectbtn");
    // The zone select button and the enter button share one pair of handlers, which tell them
    // apart by unique name.
    for (stage::LevelSprite* s : {m_selectButton, m_titleLoader->sprite("pop_btn04")}) {
        s->onTouchBegan(this, &CTitle::EventTitleDown);
        s->onTouchEnded(this, &CTitle::EventTitletUp);
    }

    m_nickLabel = stage::TextLabel::create("", kFont, 18);
    m_nickLabel->setPosition(174, 553);
    m_zoneLabel = stage::TextLabel::create("", kFont, 18);
    m_zoneLabel->setPosition(174, 476);
    for (stage::TextLabel* l : {m_nickLabel, m_zoneLabel}) {
        l->setAnchorPoint(stage::Point(0, 0.5f));
        addChild(l, 5);
    }
}

// ---- platform login ----

void CTitle::RQLoginSuccess(stage::Object* payload) {
    // A payload that is null or not a Dict ends the handler here, with the state and the overlay
    // unchanged.
    auto* login = dynamic_cast<stage::Dict*>(payload);
    if (!login) return;
    CGameData* data = CGameData::sharedGameData();
    // The first success stores a copy that outlives this screen. On re-entry the payload is the
    // stored record itself and no copy is made. The release gives back the reference from clone,
    // leaving the one that login_data holds.
    if (!data->login_data) {
        stage::Object* copy = login->clone();
        data->login_data = static_cast<stage::Dict*>(copy);
        copy->release();
    }

    const stage::Dict* member = login->objectForKey<stage::Dict>("member");
    const std::string memberId = member ? member->getString("member_id") : std::string();
    const std::string nickname = member ? member->getString("nickname") : std::string();
    CYvNet* net = CYvNet::getInstance();
    // snprintf cuts an id that is too long to the size of the field and always ends it with a
    // zero. The token and the nickname below are copied the same way.
    std::snprintf(net->member_no, sizeof net->member_no, "%s", memberId.c_str());

    stage::Settings& settings = stage::Settings::shared();
    // The old nickname must be read before the new one is stored, because the comparison further
    // down decides whether the zones are asked again.
    const std::string oldNick = settings.getString("NickName");
    bool clubKnown = false;
    // True as soon as one slot holds a real club name. Slots that are empty or "NULL" do not
    // count.
    for (int i = 0; i < kStoredZones; ++i) clubKnown = clubKnown || IsClubName(settings.getString(TeamKey(i)));
    settings.setString("NickName_Backup", oldNick);
    settings.setString("NickName", nickname);
    settings.flush();

    // The token is a secret: it goes into the login record only, never into a log line.
    std::string token = AccessTokenOf(login->getString("access_token"));
    std::snprintf(net->acc_token, sizeof net->acc_token, "%s", token.c_str());
    std::fill(token.begin(), token.end(), '\0');
    std::snprintf(net->member_id, sizeof net->member_id, "%s", nickname.c_str());
    m_nickLabel->setString(nickname);

    // A changed nickname means the stored club names may belong to another account, and without a
    // known club there is nothing stored to show. Either case asks for the zone states first.
    // Otherwise the stored names are used at once.
    if (oldNick != nickname || !clubKnown) {
        m_state = State::Refreshing;
        ChannelManager::sharedChannelManager()->refreshChannelState(this, &CTitle::refreshSuccess,
                                                                    &CTitle::refreshError);
    } else {
        SettingChannel();
    }
}

void CTitle::RQLoginFail(stage::Object*) {
    ++m_loginFailures;
    // Failures below the limit pass without a popup. The count goes back to 0 only in onEnter, so
    // once the limit is reached each further failure shows the popup again.
    if (m_loginFailures < kLoginFailuresShown) return;
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kTextLoginFailed, this, &CTitle::EventNoticePopup, false, 100,
                                               true);
}

// Answer to the notice popup: OK ends the app and Close starts the platform login again. The frame
// is reset before the inside test, so a finger that slides off the button still leaves it looking
// released.
void CTitle::EventNoticePopup(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch ? touch->levelSprite() : nullptr;
    if (!s) return;
    s->setFrame(0);
    if (!IsTouchInside(touch)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    if (s->uniqueName() == "OK")
        PlatformBridge::appDestroy();
    else if (s->uniqueName() == "Close")
        PlatformBridge::runLogin();
}

// ---- zone states ----

void CTitle::refreshSuccess(stage::Node*, void*) {
    stage::Settings& settings = stage::Settings::shared();
    // Old names are cleared before the new ones are written, otherwise a zone without a club would
    // keep showing the previous one. Only keys that exist are touched, so no empty slots are
    // created.
    for (int i = 0; i < kStoredZones; ++i)
        if (settings.has(TeamKey(i))) settings.setString(TeamKey(i), "NULL");
    ChannelManager* zones = ChannelManager::sharedChannelManager();
    for (int i = 0; i < zones->getChannelCount() && i < kStoredZones; ++i) {
        const _serverInfoSt* z = zones->getServerInfo(i);
        // Zone and club share one value: zone "Alpha" with club "Lions" is stored as
        // "Alpha_Lions". SettingChannel splits it again.
        if (z && !z->team_name.empty()) settings.setString(TeamKey(i), z->name + "_" + z->team_name);
    }
    settings.flush();
    SettingChannel();
}

void CTitle::refreshError(stage::Node*, void* payload) {
    // The overlay goes first because nothing else on this path removes it. With m_noZone and
    // m_downloadError both unset, the OK of the popup ends the app.
    hideOverlay();
    const auto* message = static_cast<stage::Text*>(payload);
    showErrorPopup(message ? message->str() : GetStringData(kTextGeneral));
}

// Last step of the zone setup, reached straight from the login or after a refresh. It reads the
// club names, shows a maintenance or update notice, builds the picker, and then lifts the overlay.
void CTitle::SettingChannel() {
    stage::Settings& settings = stage::Settings::shared();
    m_clubNames.clear();
    for (int i = 0; i < kStoredZones; ++i) {
        const std::string v = settings.getString(TeamKey(i));
        const std::size_t bar = v.find('_');
        // The split is at the first underscore: "Alpha_Lions" gives club "Lions" for zone "Alpha".
        // A cleared slot holds "NULL", has no underscore and adds nothing to the map.
        if (bar != std::string::npos) m_clubNames[v.substr(0, bar)] = v.substr(bar + 1);
    }
    const int working = settings.getInt("INSPECTION_WORKING", 0);
    // A zero or negative stored value means no maintenance. Any positive value is kept and blocks
    // the title buttons through titleTouchBlocked.
    m_inspect = working > 0 ? working : INSPECT_NONE;
    const float half = stage::Engine::shared().visibleSize().width / 2;
    if (m_inspect == INSPECT_SCHEDULED) {
        m_schedulePicture->setVisible(true);
        // Only the first 16 characters of each date are shown, so a text of the form YYYY-MM-DD
        // HH:MM:SS loses its seconds. A shorter or empty text is taken whole.
        m_periodLabel->setString(settings.getString("INSPECTION_SCHEDULE_START_DATE").substr(0, 16) + " ~ " +
                                 settings.getString("INSPECTION_SCHEDULE_FINISH_DATE").substr(0, 16));
        m_periodLabel->setVisible(true);
    }
    if (m_inspect == INSPECT_WORKING) m_workingPicture->setVisible(true);
    if (m_inspect == INSPECT_SCHEDULED || m_inspect == INSPECT_WORKING) {
        for (stage::LevelSprite* s : {m_checkButton, m_checkButtonText}) s->setPosition(half, s->position().y);
    }
    CYvNet* net = CYvNet::getInstance();
    // A forced update stops here, before the picker is built and the zone chosen. During
    // maintenance the update notice waits and is shown by EventInspectUp instead.
    if (m_inspect == INSPECT_NONE && net->force_update) {
        showErrorForceUpdatePopup(GetStringData(kTextForceUpdate));
        m_state = State::Settled;
        return;
    }
    ChannelManager* zones = ChannelManager::sharedChannelManager();
    zones->getDefaultServer();
    // With one zone or none there is nothing to pick: the select button goes off screen and
    // m_pickerLayer stays null, which the button handlers check.
    if (settings.getBool("HV_VERSION", false) || zones->getChannelCount() <= 1)
        m_selectButton->setPosition(kOffScreenX, m_selectButton->position().y);
    else
        InitChannel();
    // Must follow InitChannel, because it sets the selection marks on the rows built there.
    RefreshSelectChannel();
    hideOverlay();
    m_upNode->setVisible(true);
    if (m_upReader && m_upReader->animationManager()) m_upReader->animationManager()->run("Default Timeline");
    m_state = State::Settled;
}

// ---- zone picker ----

void CTitle::InitChannel() {
    ChannelManager* zones = ChannelManager::sharedChannelManager();
    const int n = zones->getChannelCount();
    m_pickerLoader = stage::LevelLoader::create("Levels/Popup_Channel.plhs");
    m_pickerLoader->addObjects(this);
    m_pickerLayer = m_pickerLoader->layer("MAIN_LAYER");
    if (m_pickerLayer->parent()) m_pickerLayer->parent()->reorderChild(m_pickerLayer, 10);
    stage::LevelSprite* close = m_pickerLoader->sprite("pop_close_btn");
    close->onTouchBegan(this, &CTitle::EventTitleDown);
    close->onTouchEnded(this, &CTitle::EventTitletUp);

    // The content is never lower than the 388 point window. Three zones need 204 and get 388, ten
    // zones get 680.
    const float height = std::max(388, kNodeHeight * n);
    m_scroll = stage::ScrollPane::create(stage::Size(476, 388));
    m_scroll->setDirection(stage::ScrollDirection::Vertical);
    m_scroll->setContentSize(stage::Size(476, height));
    m_scroll->setPosition(35, 115);
    m_scroll->setAnchorPoint(stage::Point(0, 1));
    const int gap = 388 - kNodeHeight * n;
    // Content is measured from the bottom, so a long list must be shifted down to show its first
    // row. Ten zones give 388 - 680 = -292; a list that fits stays at 0.
    m_scroll->setContentOffset(stage::Point(0, gap < 0 ? static_cast<float>(gap) : 0.0f));
    m_pickerLayer->addChild(m_scroll, 10);

    if (_serverInfoSt* def = zones->getDefaultServer()) {
        // The first two zones also get a row directly on the picker layer, outside the scrolling
        // list. These rows join m_zoneNodes like the others, so their marks follow the selection
        // too.
        if (n > 1) MakeChannelNode(zones->getServerInfo(0), m_pickerLayer, def->id, 0, stage::Point(63, 640));
        if (n > 2) MakeChannelNode(zones->getServerInfo(1), m_pickerLayer, def->id, 1, stage::Point(63, 572));
        for (int i = 0; i < n; ++i)
            MakeChannelNode(zones->getServerInfo(i), m_scroll->container(), def->id, i,
                            stage::Point(28, height - kNodeHeight * (i + 1)));
    }
    hidePicker();
}

// Makes one row of the picker under the given parent. The row's loader is kept in m_zoneNodes,
// which lets RefreshSelectChannel find its mark and onExit release it.
void CTitle::MakeChannelNode(_serverInfoSt* zone, stage::Node* parent, int selectedId, int index, stage::Point pos) {
    if (!zone || !parent) return;
    auto* loader = stage::LevelLoader::create("Levels/ChannelNode.plhs");
    loader->addObjects(parent);
    stage::Layer* main = loader->layer("MAIN_LAYER");
    stage::LevelSprite* mark = loader->sprite("cs_pop_panel_dis");
    // The mark carries the zone id as its tag. RefreshSelectChannel compares it with the chosen
    // zone, so a new choice needs no rebuilt rows.
    mark->setTag(zone->id);
    mark->setVisible(zone->id == selectedId);
    stage::LevelSprite* panel = loader->sprite("cs_pop_panel_normal");
    // The panel's tag carries the row index, which EventChannelListUp gets back as the remainder
    // by 100: 900002 gives 2. This holds for indexes up to 99.
    panel->setTag(900000 + index);
    panel->setOpacity(255);

    std::string text = zone->name;
    const auto club = m_clubNames.find(zone->name);
    if (club != m_clubNames.end() && club->second != "NULL") text = zone->name + "(" + club->second + ")";
    stage::TextLabel* label = stage::TextLabel::create(text, kFont, 18);
    label->setPosition(15, 33);
    label->setAnchorPoint(stage::Point(0, 0.5f));
    main->addChild(label, 5);
    // Zones with a state below 4 are dimmed and get no touch handlers. The enter button applies
    // the same bound when it refuses a current zone with state 3 or less.
    if (zone->state < 4) {
        panel->setOpacity(100);
        label->setColor(stage::Color3{27, 65, 98});
        panel->setTouchDisabled(true);
    } else {
        panel->onTouchBegan(this, &CTitle::EventTitleDown);
        panel->onTouchEnded(this, &CTitle::EventChannelListUp);
        label->setColor(stage::Color3{95, 212, 255});
    }
    loader->sprite("cs_pop_chinfo_cool")->setFrame(StateFrameOf(zone->state));
    main->setPosition(pos);
    m_zoneNodes.push_back(loader);
}

// Hides the picker and also moves it aside to x -1000. Both members may still be null, so each is
// tested.
void CTitle::hidePicker() {
    if (m_pickerLayer) {
        m_pickerLayer->setVisible(false);
        m_pickerLayer->setPosition(kPickerHiddenX, m_pickerLayer->position().y);
    }
    if (m_dim) m_dim->setVisible(false);
}

// Brings the label, the row marks and the network addresses in line with the chosen zone. The
// current zone wins, and the default one serves when none is chosen.
void CTitle::RefreshSelectChannel() {
    ChannelManager* zones = ChannelManager::sharedChannelManager();
    _serverInfoSt* zone = zones->getCurrentServer();
    if (!zone) zone = zones->getDefaultServer();
    if (!zone) {
        std::string text = GetStringData(kTextGeneral);
        const std::size_t at = text.find("#[]");
        if (at != std::string::npos) text.replace(at, 3, "not_channel_Info");
        // This flag changes what OK does in EventButtonUp: it opens a new title scene instead of
        // ending the app.
        m_noZone = true;
        showErrorPopup(text);
        return;
    }
    if (!zone->name.empty()) {
        std::string text = zone->name;
        const auto club = m_clubNames.find(zone->name);
        if (club != m_clubNames.end() && club->second != "NULL") text += "(" + club->second + ")";
        m_zoneLabel->setString(text);
    }
    for (stage::LevelLoader* l : m_zoneNodes)
        if (stage::LevelSprite* mark = l->findSprite("cs_pop_panel_dis")) mark->setVisible(mark->tag() == zone->id);
    // connect() passes no address of its own, so the zone's host, web address and port have to be
    // set here beforehand.
    CYvNet::getInstance()->SetServerList(zone->game_host.c_str(), zone->web_addr.c_str(),
                                         CYvNet::getInstance()->file_server.c_str(), zone->port);
}

// ---- title buttons ----

bool CTitle::titleTouchBlocked(stage::LevelSprite* s) const {
    // An open error popup or any maintenance state blocks every button that asks here. The
    // maintenance button does not ask, as it is the one that lifts a scheduled notice.
    if (m_errorPopup || m_inspect > 0) return true;
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return true;
    // While the picker is open only its close button and its rows react, so a touch cannot reach
    // the title buttons under it.
    if (m_pickerLayer && m_pickerLayer->isVisible() && s->uniqueName() != "pop_close_btn" &&
        s->uniqueName() != "cs_pop_panel_normal")
        return true;
    return false;
}

bool CTitle::touchInside(stage::TouchRecord* touch) {
    return IsTouchInside(touch);
}

void CTitle::EventTitleDown(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s || titleTouchBlocked(s)) return;
    s->setFrame(1);
    // EventChannelListUp measures the finger's travel from this point to tell a tap on a row from
    // a scroll.
    m_touchBegan = touch->touch->locationInView();
    if (s->uniqueName() == "pop_btn04")
        if (stage::LevelSprite* t = titleSprite("cs_entertxt")) t->setFrame(1);
}

void CTitle::EventTitletUp(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s || titleTouchBlocked(s)) return;
    const std::string name = s->uniqueName();
    if (name == "pop_btn04") {
        // EventTitleDown sets frame 1, so frame 0 at the release means the press did not start on
        // this button.
        if (s->frame() == 0) return;  // the press began elsewhere
        if (stage::LevelSprite* t = titleSprite("cs_entertxt")) t->setFrame(0);
    }
    s->setFrame(0);
    if (!touchInside(touch)) return;
    ChannelManager* zones = ChannelManager::sharedChannelManager();
    if (name == "pop_btn04") {
        _serverInfoSt* current = zones->getCurrentServer();
        // A closed zone gives a short notice and leaves without the click sound. Nothing is
        // connected and the title stays usable.
        if (current && current->state <= 3) {
            CPopupNoticeTopUI::GetInstance()->ShowPopup(this, kTextZoneClosed, nullptr, 50000, 2.0f);
            return;
        }
        zones->setZone();
        if (CGameData::sharedGameData()->low_memory)
            stage::Texture::setDefaultPixelFormat(stage::PixelFormat::RGBA4444);
        // Without a current zone no connection is opened, although setZone has already run.
        if (current) connect();
    } else if (name == "cs_chselectbtn") {
        if (m_pickerLayer) {
            m_pickerLayer->setVisible(true);
            m_dim->setVisible(true);
            m_pickerLayer->setPosition(0, -400);
            // The picker slides in from below and settles with a small bounce: y goes from -400 to
            // -50, then 20, and ends at 0 after 0.27 seconds.
            m_pickerLayer->runAction(stage::act::sequence({stage::act::moveBy(0.07, stage::Point(0, 350)),
                                                           stage::act::moveBy(0.1, stage::Point(0, 70)),
                                                           stage::act::moveBy(0.1, stage::Point(0, -20))}));
        }
    } else if (name == "pop_close_btn") {
        hidePicker();
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Opens the connection to the zone set by RefreshSelectChannel. The receive target is set again
// first so that answers come to this screen, and the overlay keeps a second press of the enter
// button out.
void CTitle::connect() {
    m_state = State::Connecting;
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    showOverlay();
    net->Connect(NET_LINK_NONE);
}

void CTitle::EventChannelListUp(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s || titleTouchBlocked(s)) return;
    s->setFrame(0);
    const stage::Point at = touch->touch->locationInView();
    // A vertical move of 10 points or more counts as scrolling and picks nothing. The fraction is
    // cut off first, so 9.9 still counts as a tap.
    if (static_cast<int>(std::abs(at.y - m_touchBegan.y)) > 9) return;
    if (!touchInside(touch)) return;
    ChannelManager* zones = ChannelManager::sharedChannelManager();
    if (_serverInfoSt* zone = zones->getServerInfo(s->tag() % 100)) zones->setCurrentServer(zone->id);
    RefreshSelectChannel();
    hidePicker();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- maintenance notice ----

void CTitle::EventInspectDown(stage::TouchRecord*) {
    // Tests the overlay alone. titleTouchBlocked would refuse this button too, because m_inspect
    // is above 0 as long as the notice is up.
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return;
    m_checkButton->setFrame(1);
    m_checkButtonText->setFrame(1);
}

void CTitle::EventInspectUp(stage::TouchRecord* touch) {
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return;
    m_checkButton->setFrame(0);
    m_checkButtonText->setFrame(0);
    if (!touchInside(touch)) return;
    m_schedulePicture->setVisible(false);
    m_workingPicture->setVisible(false);
    m_periodLabel->setVisible(false);
    for (stage::LevelSprite* s : {m_checkButton, m_checkButtonText}) s->setPosition(kOffScreenX, s->position().y);
    // Confirming a scheduled maintenance clears m_inspect, which opens the title buttons again.
    // While maintenance is running the same button ends the app.
    if (m_inspect == INSPECT_SCHEDULED)
        m_inspect = INSPECT_NONE;
    else if (m_inspect == INSPECT_WORKING)
        PlatformBridge::appDestroy();
    // SettingChannel skips the update notice during maintenance, so it is caught up on here once
    // the maintenance notice is closed.
    if (CYvNet::getInstance()->force_update) showErrorForceUpdatePopup(GetStringData(kTextForceUpdate));
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- popups ----

void CTitle::dropErrorPopup() {
    // Takes down loader and layer together. The two button pointers belong to the popup and must
    // not be kept after it.
    Release(m_errorPopup);
    if (m_errorLayer) m_errorLayer->removeFromParent();
    m_errorLayer = nullptr;
    m_popupOk = m_popupOkText = nullptr;
}

void CTitle::showErrorPopup(const std::string& text, void (CTitle::*handler)(stage::TouchRecord*), bool compact) {
    // One error popup at a time: a new one replaces the old. While m_errorPopup is set the title
    // buttons are blocked.
    dropErrorPopup();
    DownloadErrorPopup p = DownloadErrorPopup::Show(
        this, text, compact ? DownloadErrorPopup::Layout::Compact : DownloadErrorPopup::Layout::Normal);
    m_errorPopup = p.loader;
    m_errorLayer = p.layer;
    m_popupOk = p.ok;
    m_popupOkText = p.okText;
    m_popupOk->onTouchBegan(this, &CTitle::EventButtonDown);
    // Without a handler of its own the popup uses EventButtonUp, which picks its action from
    // m_noZone and m_downloadError.
    m_popupOk->onTouchEnded(this, handler ? handler : &CTitle::EventButtonUp);
    stage::log("title popup: %s", text.c_str());
}

// The update popup has its own loader but shares m_popupOk and m_popupOkText with the error popup,
// so these always refer to the popup shown last.
void CTitle::showErrorForceUpdatePopup(const std::string& text) {
    Release(m_forcePopup);
    DownloadErrorPopup p = DownloadErrorPopup::Show(this, text, DownloadErrorPopup::Layout::Normal);
    m_forcePopup = p.loader;
    m_popupOk = p.ok;
    m_popupOkText = p.okText;
    m_popupOk->onTouchBegan(this, &CTitle::EventButtonDown);
    m_popupOk->onTouchEnded(this, &CTitle::EventButtonForceUp);
    // SettingChannel returns before its own hideOverlay when an update is forced, so the overlay
    // has to go here.
    hideOverlay();
    stage::log("title popup: %s", text.c_str());
}

void CTitle::EventButtonDown(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s) return;
    s->setFrame(1);
    if (s->uniqueName() == "OK" && m_popupOkText) m_popupOkText->setFrame(1);
}

// OK has three outcomes, tested in this order: no zone reopens the title, a failed download is
// tried again, and anything else ends the app.
void CTitle::EventButtonUp(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s) return;
    s->setFrame(0);
    if (s->uniqueName() != "OK") return;
    if (m_noZone) {
        auto* scene = new CTitleScene();
        g_pJqScene = scene;
        scene->LoadResources();
        stage::Engine::shared().replaceScene(stage::Transition::fade(0.5, scene));
        // Gives back the reference from new. The scene lives on through the transition that was
        // handed to the engine.
        scene->release();
    } else if (m_downloadError) {
        // The flag is cleared before the retry starts, so a new failure can set it again.
        m_downloadError = false;
        showOverlay();
        cdnFileDown();
    } else {
        PlatformBridge::appDestroy();
    }
    s->setUniqueName("finish");  // a second touch-up does nothing
    if (m_popupOkText) m_popupOkText->setFrame(0);
    // The popup goes once the touch has been handled.
    stage::LevelLoader* loader = m_errorPopup;
    stage::Layer* layer = m_errorLayer;
    // The members are cleared at once and the deferred action works on its own two pointers. The
    // title buttons are free immediately, and a popup opened before the action runs is not taken
    // down with the old one.
    m_errorPopup = nullptr;
    m_errorLayer = nullptr;
    m_popupOk = m_popupOkText = nullptr;
    if (layer) layer->setVisible(false);
    runAction(stage::act::callFunc([loader, layer] {
        if (loader) loader->release();
        if (layer) layer->removeFromParent();
    }));
}

// OK on the damaged table notice. It sets the bad copies aside, forgets the installed version, and
// replaces the scene with the patch. The order matters, since the patch must start with both
// already done.
void CTitle::EventTableErrorUp(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s) return;
    s->setFrame(0);
    if (s->uniqueName() != "OK") return;
    s->setUniqueName("finish");  // a second touch-up does nothing
    if (m_popupOkText) m_popupOkText->setFrame(0);
    stage::log("%s damaged: the resource patch runs again", m_damagedWords.c_str());
    // A damaged copy in the data folder would shadow the packaged one for good when the server's list does not
    // name the file: it goes aside, and the packaged copy or the one the patch fetches serves.
    for (const std::string& table : m_damagedTables) KeepDamagedResource(table);
    // What fails after the patch is said again.
    CClubInfoManager::sharedClubInfoManager()->damaged_said.clear();
    // The installed resources are not what their version says: the patch fetches the server's resource list again
    // (a list kept from an older version may not name the table) and checks every file against it.
    stage::Settings& settings = stage::Settings::shared();
    settings.remove(PreInstallLayer::kVersionKey);
    // Written out before the patch starts, so the removed version is not left only in memory if
    // the process ends midway.
    settings.flush();
    // As at the program's start: no game scene while the patch runs; the patch's finish sets the new title.
    g_pJqScene = nullptr;
    stage::Scene* scene = stage::Scene::create();
    if (PreInstallLayer* patch = PreInstallLayer::create("")) scene->addChild(patch);
    stage::Engine::shared().replaceScene(scene);
}

void CTitle::EventButtonForceUp(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch->levelSprite();
    if (!s) return;
    s->setFrame(0);
    if (s->uniqueName() != "OK") return;
    if (m_popupOkText) m_popupOkText->setFrame(0);
    // The store page must be opened first, because the next call ends the app.
    PlatformBridge::shared()->openUrl(CYvNet::getInstance()->market_url);
    PlatformBridge::appDestroy();
}

void CTitle::EventNoticeCloseUp(stage::TouchRecord* touch) {
    stage::LevelSprite* s = touch ? touch->levelSprite() : nullptr;
    if (s) s->setFrame(0);
    if (!IsTouchInside(touch)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    CYvNet* net = CYvNet::getInstance();
    // Closing the notice connects again, except when the link state is NET_STATE_IDLE or
    // NET_STATE_WAITING.
    if (net->m_nState != NET_STATE_IDLE && net->m_nState != NET_STATE_WAITING) connect();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- return from the background ----

void CTitle::SetReloadScene() {
    // The redraw runs once, 0.1 seconds later, and not inside this call.
    scheduleOnce(&CTitle::RecoveryScreen, 0.1);
}

void CTitle::RecoveryScreen(float) {
    if (m_recovery) m_recovery->removeFromParent();
    m_recovery = nullptr;
    const stage::Size win = stage::Engine::shared().visibleSize();
    stage::Sprite* cover = stage::Sprite::create("common_background.png", stage::Rect(0, 0, win.width, win.height));
    // Without the picture there is nothing to draw, and the screen is left as it is.
    if (!cover) return;
    cover->setColor(stage::Color3{0, 0, 0});
    cover->setPosition(285, 428);
    addChild(cover, 100);
    cover->removeFromParent();  // the redraw of the textures is all that is wanted
}
