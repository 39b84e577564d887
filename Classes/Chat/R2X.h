#pragma once
// R2X: the game's side of the chat. The one object that implements the chat library's callbacks: it logs the
// club in to the chat server after the game-server login, pumps the library once per drawn frame (the scene base
// reaches it through the chat role of the UI), owns the chat window and the notice ticker, and routes every
// message of the chat server to the window, to the ticker queue or to a toast:
//   - chat lines and whispers go to the window (dropped when 900 s old or more);
//   - room notices go to the window; lobby-wide ones to the window while it shows, else to the queue's front;
//   - game notices in the lobby: record types above 2 to the queue's front, others appended (at most 30 wait);
//     in a room: a "5" notice line while the window shows, else appended to the queue.
// The window is made once, on the first room entry, and moved between entries of the home screen; the ticker
// is made on the first attach and moved from screen to screen. Both live until exit (or the driver's reset).
// Engine thread only.

#include <string>
#include <vector>

#include "CChatRole.h"
#include "r4x/GameLogic.h"
#include "stage/Geometry.h"

namespace stage {
class Node;
}

class CChattingUI;
class CDisPlay;

class R2X : public r4x::client::ver_01::GameLogic, public CChatRole {
public:
    using Msg = r4x::client::ver_01::Msg;
    using User = r4x::client::ver_01::User;

    static R2X m_Inst;

    static constexpr int kWindowZ = 500;
    static constexpr int kQueueLimit = 30;
    static constexpr int kPushAgeSeconds = 900;
    static constexpr int kTextRoomFail = 993009;
    static constexpr const char* kCurseFile = "data/Curse_Table.dat";
    static const stage::Color3 kYellow, kWhite, kRed;

    R2X();
    virtual ~R2X();
    R2X(const R2X&) = delete;
    R2X& operator=(const R2X&) = delete;

    // After the team information of the game-server login: the ban words (once), the zone's chat server and the
    // club's member-info text, then the library's login. The form without arguments logs in to the last server.
    // Without a chat host (no zone chosen) nothing starts.
    void login(const std::string& chatHost, int chatPort);
    void login();
    void on_tick();

    // The home screen's entry (hidden) and its chat button (shown): enters a chat room; the window is attached
    // to the layer on the room entry.
    void EnableChattingLayer(stage::Node* layer, int z, bool hidden);
    // The home screen's leaving: the window leaves the room and its parent.
    void DisableChattingLayer();
    void ShowChatting();
    // The window's parent, or null when there is no window or it is not attached.
    stage::Node* GetChattingLayer() const;
    void SecretChat(const std::string& name, int value);
    // The ticker moves to the layer (made on first use); detached without clean-up on leaving.
    void EnableDisplayLayer(stage::Node* layer, int z);
    void DisableDisplayLayer();
    // The message's time stamp is less than 900 s old.
    bool GetPushTimeCheck(int time) const;
    // Reads the ban-word file once. False while the file is there but cut or damaged (logged with its name): the
    // chat then filters nothing, and the next call reads it again (the title stops at the damaged-download
    // notice, whose patch fetches it). A missing file is the package's choice: no list, true.
    bool ReadCurseTable();

    bool IsChatWindowVisible() const;
    CChattingUI* ChattingUI() const { return m_pChattingUI; }
    CDisPlay* Display() const { return m_pDisplay; }
    std::vector<Msg>& DisplayQueue() { return m_vecDisplayMsg; }
    int LastError() const { return m_nLastError; }
    // Chat logins asked for by the login chain since the start.
    int LoginCalls() const { return m_nLoginCalls; }
    bool HideChat() const { return m_bHideChat; }
    stage::Node* ParentLayer() const { return m_pParentLayer; }
    const std::vector<std::string>& BanWords() const { return m_vecBanWords; }

    // CChatRole
    void OnFrame() override { on_tick(); }
    bool ChatWindowVisible() const override { return IsChatWindowVisible(); }

    // Everything back to the start: window and ticker released, queue emptied, the library reset (the driver's
    // reset between tests; the realtime client's thread stops).
    void Reset();

    // GameLogic
    void on_login_success() override;
    void on_login_fail(int code, std::string text) override;
    void on_logout() override;
    void on_gameserver_msg_in_lobby(Msg msg) override;
    void on_room_enter_success() override;
    void on_room_enter_fail(int code, std::string text) override;
    void on_room_exit() override;
    void on_system_msg_in_room(Msg msg) override;
    void on_system_lobbymsg_in_room(Msg msg) override;
    void on_system_msg_in_lobby(Msg msg) override;
    void on_chat_msg_in_room(User sender, Msg msg) override;
    void on_friend_chat_msg_in_room(User sender, User target, Msg msg) override;
    void on_send_msg_in_room_fail(Msg msg, int code, std::string text) override;
    void on_gameserver_msg_in_room(Msg msg) override;

private:
    void Prepare();
    void SystemLine(const std::string& text);
    void PushFront(const Msg& msg);
    void Append(const Msg& msg);

    stage::Node* m_pParentLayer = nullptr;  // not owned: the home screen
    bool m_bCurseLoaded = false;
    bool m_bHideChat = false;
    int m_nLastError = 0;
    CDisPlay* m_pDisplay = nullptr;  // owned reference
    std::vector<Msg> m_vecDisplayMsg;
    CChattingUI* m_pChattingUI = nullptr;  // owned reference
    std::string m_strChatHost;
    int m_nChatPort = 0;
    std::vector<std::string> m_vecBanWords;
    bool m_bPrepared = false;
    int m_nLoginCalls = 0;
};
