/*
 * Connects the chat library to the chat window and the notice ticker. The game calls in to log in,
 * tick and attach layers; the on_ methods take the library's events and route each message to the
 * window as a line or to the ticker's queue as a display record. Which way a message goes often
 * depends on whether the window is visible. The window is created only once a room has been
 * entered, so lines that arrive earlier are dropped. Window and ticker are kept across layers
 * until Reset releases them.
 */
#include "R2X.h"

#include <tinyxml2.h>

#include "CChattingUI.h"
#include "CClubInfoManager.h"
#include "CDisPlay.h"
#include "CPopupNoticeTopUI.h"
#include "ChatBody.h"
#include "ChatRoles.h"
#include "GameStrings.h"
#include "impl/BRXClient.h"
#include "r4x/R4XNet.h"
#include "stage/Clock.h"
#include "stage/FileUtils.h"
#include "stage/Log.h"
#include "stage/ResetRegistry.h"

using r4x::client::ver_01::R4XNet;

R2X R2X::m_Inst;

const stage::Color3 R2X::kYellow{255, 255, 0};
const stage::Color3 R2X::kWhite{255, 255, 255};
const stage::Color3 R2X::kRed{255, 0, 0};

namespace {
const R2X::User kSystemUser{"-1", "[System] "};
}

R2X::R2X() = default;

R2X::~R2X() {
    // At exit the engine may already be gone: the window and the ticker are left to the process's end.
}

// Runs its body once, from whichever entry point comes first. Reset leaves m_bPrepared set, so the
// reset hook is not registered a second time.
void R2X::Prepare() {
    if (m_bPrepared) return;
    m_bPrepared = true;
    // The chat's session clock and the realtime client's keep-alive both run on the engine's clock, so a pinned
    // clock governs them too. The engine's clock may be read from the client's threads.
    R4XNet::set_time_source([] { return stage::Clock::nowSeconds(); });
    qmo::brx::client::set_time_source([] { return stage::Clock::nowSeconds(); });
    stage::ResetRegistry::onReset([] { R2X::m_Inst.Reset(); });
}

void R2X::Reset() {
    R4XNet::reset();
    if (m_pChattingUI) {
        CChattingUI* ui = m_pChattingUI;
        // The member is cleared before the window is removed, so code that runs during removal and
        // asks the bridge already finds no window. The release gives up the reference held since
        // new. The ticker below follows the same order.
        m_pChattingUI = nullptr;
        ui->removeFromParent(true);
        ui->release();
    }
    if (m_pDisplay) {
        CDisPlay* display = m_pDisplay;
        m_pDisplay = nullptr;
        display->removeFromParent(true);
        display->release();
    }
    m_pParentLayer = nullptr;
    m_bCurseLoaded = false;
    m_bHideChat = false;
    m_nLastError = 0;
    m_vecDisplayMsg.clear();
    m_vecBanWords.clear();
    m_strChatHost.clear();
    m_nChatPort = 0;
    m_nLoginCalls = 0;
}

// ---- login and the pump ----

void R2X::login(const std::string& chatHost, int chatPort) {
    // Host and port are stored so that login without arguments can repeat the attempt, as
    // on_logout does.
    m_strChatHost = chatHost;
    m_nChatPort = chatPort;
    ++m_nLoginCalls;
    login();
}

void R2X::login() {
    Prepare();
    if (m_strChatHost.empty()) return;  // no zone chosen: no chat server to log in to
    // Returns at once when the list is already loaded; after a failed parse, this call is what
    // tries the file again.
    ReadCurseTable();
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const std::string id = club ? club->my_team.chat_login_id : std::string();
    stage::log("chat: logging in to %s:%d", m_strChatHost.c_str(), m_nChatPort);  // the id is a credential
    R4XNet::login({{m_strChatHost, m_nChatPort}}, id);
}

void R2X::on_tick() {
    Prepare();
    R4XNet::on_tick(this);
}

// Each path that reads anew hands the library a list, even an empty one, so words from an earlier
// load do not linger. False means the file exists but could not be parsed.
bool R2X::ReadCurseTable() {
    if (m_bCurseLoaded) return true;
    m_vecBanWords.clear();
    stage::FileUtils& files = stage::FileUtils::shared();
    if (!files.isFileOnDisk(kCurseFile)) {
        m_bCurseLoaded = true;  // the chat runs without a list
        R4XNet::set_ban_word_list(m_vecBanWords);
        return true;
    }
    const std::vector<std::uint8_t> bytes = files.readAll(kCurseFile);
    tinyxml2::XMLDocument doc;
    // An empty file is given an error code directly, without calling Parse.
    const tinyxml2::XMLError parsed = bytes.empty()
                                          ? tinyxml2::XML_ERROR_EMPTY_DOCUMENT
                                          : doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (parsed != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
        // A cut file parses as nothing at all: said, and not kept as read, so the fetched copy is read next time.
        stage::log("chat: %s failed to load (%s): no ban words until it is fetched again", kCurseFile,
                   tinyxml2::XMLDocument::ErrorIDToName(parsed));
        R4XNet::set_ban_word_list(m_vecBanWords);
        return false;
    }
    m_bCurseLoaded = true;
    for (const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // Takes just the first child element of each entry under the root; further children are
        // ignored, as are entries whose first child has no text.
        const tinyxml2::XMLElement* inner = e->FirstChildElement();
        const char* word = inner ? inner->GetText() : nullptr;
        if (word && *word) m_vecBanWords.push_back(word);
    }
    R4XNet::set_ban_word_list(m_vecBanWords);
    return true;
}

bool R2X::GetPushTimeCheck(int time) const {
    // A message exactly kPushAgeSeconds old already fails. A time ahead of the local clock gives a
    // negative age and passes.
    return stage::Clock::nowSeconds() - static_cast<int64_t>(time) < kPushAgeSeconds;
}

// ---- the window and the ticker ----

void R2X::EnableChattingLayer(stage::Node* layer, int /*z*/, bool hidden) {
    Prepare();
    // Only the layer and the hidden flag are noted here. The window is attached in
    // on_room_enter_success, once the library reports the room.
    m_pParentLayer = layer;
    m_bHideChat = hidden;
    R4XNet::enter_room();
}

void R2X::DisableChattingLayer() {
    // Closes the window but keeps the object in m_pChattingUI, so a later room entry can attach it
    // again.
    if (m_pChattingUI) m_pChattingUI->CloseChattingLayer();
    m_pParentLayer = nullptr;
}

void R2X::ShowChatting() {
    if (m_pChattingUI) m_pChattingUI->ShowChat();
}

stage::Node* R2X::GetChattingLayer() const {
    // Gives the layer the window sits on, not the window itself; null when there is no window or
    // it is detached.
    return m_pChattingUI ? m_pChattingUI->parent() : nullptr;
}

void R2X::SecretChat(const std::string& name, int value) {
    if (m_pChattingUI) m_pChattingUI->ChangeChatView(CChattingUI::kChatWhisper, name, value);
}

bool R2X::IsChatWindowVisible() const {
    return m_pChattingUI && m_pChattingUI->isVisible();
}

void R2X::EnableDisplayLayer(stage::Node* layer, int z) {
    Prepare();
    if (!layer) return;
    // The ticker is made once. The reference from new stays with m_pDisplay, which keeps the
    // object alive while it is moved from one layer to another.
    if (!m_pDisplay) {
        m_pDisplay = new CDisPlay();
        layer->addChild(m_pDisplay, z);
        return;
    }
    if (m_pDisplay->parent()) m_pDisplay->removeFromParent(true);
    layer->addChild(m_pDisplay, z);
}

void R2X::DisableDisplayLayer() {
    if (m_pDisplay && m_pDisplay->parent()) m_pDisplay->removeFromParent(false);
}

// ---- routing ----

void R2X::SystemLine(const std::string& text) {
    if (m_pChattingUI) m_pChattingUI->MakeChattingString(kSystemUser, text, kYellow, CChattingUI::kChatSystem, nullptr);
}

void R2X::PushFront(const Msg& msg) {
    // Jumps the queue and is not held to kQueueLimit. Of two messages pushed this way, the later
    // one shows first.
    m_vecDisplayMsg.insert(m_vecDisplayMsg.begin(), msg);
}

void R2X::Append(const Msg& msg) {
    // At the limit the new message is dropped, not an old one. Entries from PushFront count
    // towards the size too.
    if (static_cast<int>(m_vecDisplayMsg.size()) < kQueueLimit) m_vecDisplayMsg.push_back(msg);
}

void R2X::on_login_success() {
    stage::log("chat: in the lobby");
    m_nLastError = 0;
}

void R2X::on_login_fail(int code, std::string /*text*/) {
    // Stored before logout is called, because on_logout reads it to decide whether to log in
    // again.
    m_nLastError = code;
    if (code == r4x::client::ver_01::ERR_NOT_INIT_STATE) R4XNet::logout();
}

void R2X::on_logout() {
    // Logs in again only after a failure with this code; other logouts stay logged out.
    if (m_nLastError == r4x::client::ver_01::ERR_NOT_INIT_STATE) login();
}

void R2X::on_room_enter_success() {
    stage::log("chat: in a chat room");
    m_nLastError = 0;
    // A first entry creates the window, a later one reuses it if it is detached. With no parent
    // layer it exists without a parent and is not shown.
    if (!m_pChattingUI) {
        m_pChattingUI = new CChattingUI();
        if (m_pParentLayer) m_pParentLayer->addChild(m_pChattingUI, kWindowZ);
    } else if (!m_pChattingUI->parent() && m_pParentLayer) {
        m_pParentLayer->addChild(m_pChattingUI, kWindowZ);
    }
    if (!m_bHideChat && m_pChattingUI->parent()) ShowChatting();
}

void R2X::on_room_enter_fail(int code, std::string /*text*/) {
    // The layer may have been disabled while the request was pending; then only the error code is
    // kept.
    if (m_pParentLayer) {
        CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(m_pParentLayer, kTextRoomFail, nullptr, 50000, 2.0f);
        // Only layers that implement CChatHostRole have a pressed button to clear.
        if (CChatHostRole* host = dynamic_cast<CChatHostRole*>(m_pParentLayer)) host->ClearPressedButton();
    }
    m_nLastError = code;
}

void R2X::on_room_exit() {}

void R2X::on_system_msg_in_room(Msg msg) {
    SystemLine(msg.text);
}

void R2X::on_system_lobbymsg_in_room(Msg msg) {
    // An open window gets the message as a line. Otherwise it becomes a type 0 record for the
    // ticker, which does not pull while the window is visible.
    if (IsChatWindowVisible()) {
        SystemLine(msg.text);
        return;
    }
    msg.text = "0/" + msg.text;
    PushFront(msg);
}

void R2X::on_system_msg_in_lobby(Msg msg) {
    // The prefix makes plain text a type 0 record: "Hello" becomes "0/Hello". Empty text leaves
    // only "0/", which the ticker skips as invalid.
    msg.text = "0/" + msg.text;
    PushFront(msg);
}

void R2X::on_gameserver_msg_in_lobby(Msg msg) {
    // The text here is a display record, so Kind reads the first digit of its type. "3/Kim" gives
    // 3 and goes to the front, while a card record such as "2/Reds/501" waits its turn and may be
    // dropped at the limit.
    if (chatbody::Kind(msg.text) > 2)
        PushFront(msg);
    else
        Append(msg);
}

void R2X::on_gameserver_msg_in_room(Msg msg) {
    if (IsChatWindowVisible()) {
        // "3/Kim" is passed on as "53/Kim": body kind 5, then the untouched record.
        SystemLine(chatbody::NoticeBody(msg.text));
        return;
    }
    Append(msg);
}

void R2X::on_chat_msg_in_room(User sender, Msg msg) {
    // msg.number is taken as the time of sending in seconds, so old lines are dropped, as are
    // those that arrive before the window exists.
    if (!GetPushTimeCheck(msg.number) || !m_pChattingUI) return;
    m_pChattingUI->MakeChattingString(sender, msg.text, kWhite, CChattingUI::kChatWorld, nullptr);
}

void R2X::on_friend_chat_msg_in_room(User sender, User target, Msg msg) {
    if (!GetPushTimeCheck(msg.number) || !m_pChattingUI) return;
    // A whisper goes to both line makers with the same arguments. &target points to this call's
    // own copy, so the pointer is valid only until this method returns.
    m_pChattingUI->MakeChattingString(sender, msg.text, kRed, CChattingUI::kChatWhisper, &target);
    m_pChattingUI->MakeSecretChattingString(sender, msg.text, kRed, CChattingUI::kChatWhisper, &target);
}

void R2X::on_send_msg_in_room_fail(Msg /*msg*/, int /*code*/, std::string /*text*/) {
    // Uses the same string id as the popup for a failed room entry, here shown as a system line.
    std::string text = GetStringData(kTextRoomFail);
    SetRemakeEnterLine(text);
    SystemLine(text);
}
