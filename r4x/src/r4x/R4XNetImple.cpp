/*
 * Keeps a chat session going as a state machine that moves only through the operations and the
 * events handled in on_tick. A login connects, sends the login request on CONNECT, joins the lobby
 * on the login-complete notice and reaches R4X_LOBBY when that join is answered. Moving between
 * lobby and chat room is a leave request followed by a join, and `state` decides which join comes
 * next. Failures and login retries wait in callback_queue, keyed by the second they fall due, and
 * on_tick runs the due ones before it reads new events.
 */
#include "r4x/R4XNetImple.h"

#include <climits>
#include <cstdlib>

#include "r4x/WireText.h"

namespace r4x {
namespace client {
namespace ver_01 {

namespace bc = qmo::brx::client;

namespace {

constexpr int kLoginSsn = 9999;
constexpr int kMembershipType = 1;
constexpr int kRetrySeconds = 10;
// Each category number is repeated inside the search text below, so the two must change together.
// Join answers are told apart by comparing with kLobbyCategory alone; any other category counts as
// a chat room.
constexpr int kLobbyCategory = 2;
constexpr int kRoomCategory = 3;
constexpr const char* kLobbySearch = "ver2|type=default|category_id=2|user_cnt=1000";
constexpr const char* kRoomSearch = "ver2|type=default|category_id=3|user_cnt=500";

// A decimal number as the C library reads it, held inside int instead of overflowing.
int ReadNumber(const std::string& text) {
    // strtoll itself stops at the long long limits, so the two checks cover every input:
    // "3000000000" gives 2147483647, and text without digits gives 0.
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

R4XNetImple& R4XNetImple::instance() {
    static R4XNetImple imple;
    return imple;
}

R4XNetImple::~R4XNetImple() {
    if (client) destroy_brx_client(client);
    client = nullptr;
}

void R4XNetImple::reset() {
    if (client) destroy_brx_client(client);
    // time_source and ping_interval survive a reset; the ban words do not and must be set again.
    // Clearing the queue drops waiting retries, so retries_queued has to return to 0 with it.
    client = nullptr;
    state = R4X_IDLE;
    logic = nullptr;
    last_ping_time = 0;
    callback_queue.clear();
    login_id.clear();
    servers.clear();
    ban_words.clear();
    retries_queued = 0;
}

bool R4XNetImple::ensure_client() {
    if (client) return true;
    // A failed creation is remembered in the state and not tried again until reset puts the state
    // back to idle.
    if (state == R4X_NO_CLIENT) return false;
    client = create_brx_client();
    if (!client) state = R4X_NO_CLIENT;
    return client != nullptr;
}

void R4XNetImple::send(const bc::Request& request) {
    if (client) client->send(request);
}

// ---- deferred callbacks ----

void R4XNetImple::push_login_err_handler(int code) {
    // The multimap keeps entries of the same second in the order they were queued. The null check
    // is needed because the logic is the one on_tick holds when the entry runs, not when it was
    // queued.
    callback_queue.emplace(now(), [code](GameLogic* l) {
        if (l) l->on_login_fail(code, ErrText(code));
    });
}

void R4XNetImple::push_enter_room_err_handler(int code) {
    callback_queue.emplace(now(), [code](GameLogic* l) {
        if (l) l->on_room_enter_fail(code, ErrText(code));
    });
}

void R4XNetImple::push_send_chatmsg_err_handler(int code, const std::string& text) {
    Msg msg;
    // The time and text are captured now, so the callback reports the moment of the refusal even
    // if the next tick comes later.
    msg.number = static_cast<int>(now());
    msg.text = text;
    callback_queue.emplace(now(), [code, msg](GameLogic* l) {
        if (l) l->on_send_msg_in_room_fail(msg, code, ErrText(code));
    });
}

void R4XNetImple::add_login_timer() {
    // Counted before the close below, so a DISCONNECT handled while this retry waits finds the
    // counter above 0 and queues no second one.
    ++retries_queued;
    ServerList list = servers;
    std::string id = login_id;
    // Queued at second 1000, the retry runs in the first tick at 1010 or later, with the servers
    // and id copied here. The counter drops before login because login may queue the next retry
    // itself.
    callback_queue.emplace(now() + kRetrySeconds, [this, list, id](GameLogic*) {
        --retries_queued;
        login(list, id, true);
    });
    if (client) client->close(false);
}

void R4XNetImple::process_callback_queue() {
    // Read once, so the walk has a fixed limit: a retry queued by one of the calls lies ten
    // seconds ahead and waits for a later tick.
    int64_t t = now();
    // Entries a callback queues for now or earlier are run in this walk too, behind the ones already waiting.
    while (!callback_queue.empty() && callback_queue.begin()->first <= t) {
        // The entry is moved out and erased before it runs, because the call may add entries or
        // clear the whole queue through reset.
        std::function<void(GameLogic*)> call = std::move(callback_queue.begin()->second);
        callback_queue.erase(callback_queue.begin());
        call(logic);
    }
}

// ---- operations ----

void R4XNetImple::login(const ServerList& list, const std::string& id, bool retry) {
    if (!ensure_client()) {
        push_login_err_handler(ERR_LIBRARY_INIT);
        return;
    }
    // Stored before the checks below, since add_login_timer copies these two members for the
    // retry.
    login_id = id;
    servers = list;
    // A new login outside idle is reported as failed but still queues a retry, which passes this
    // check because it comes in with retry set.
    if (!retry && state != R4X_IDLE) {
        push_login_err_handler(ERR_NOT_INIT_STATE);
        add_login_timer();
        return;
    }
    bool accepted = false;
    if (!servers.empty()) {
        // The clock picks the server, so retries can move through the list: with three servers,
        // second 1000 takes index 1 and the retry at 1010 takes index 2.
        const auto& server = servers[static_cast<uint64_t>(now()) % servers.size()];
        accepted = client->connect(server.first, static_cast<uint16_t>(server.second));
    }
    if (accepted) {
        // A retry after a lost connection keeps R4X_LOBBY_LOST or R4X_ROOM_LOST, from which
        // on_random_join_room later knows where to return. Only a login from idle becomes
        // R4X_LOGGING_IN.
        if (!retry || state == R4X_IDLE) state = R4X_LOGGING_IN;
        return;
    }
    // An empty server list ends here too. The caller hears of the first refusal only; the retries
    // go on silently.
    if (!retry) push_login_err_handler(ERR_NOT_INIT_STATE);
    add_login_timer();
}

void R4XNetImple::logout() {
    if (!ensure_client()) return;
    send(bc::ReqLogout());
}

void R4XNetImple::enter_room() {
    // The lobby is itself a joined room, so it has to be left before the chat room can be joined.
    // After a reconnect the state stays R4X_ROOM_LOST until the room join succeeds.
    if (state == R4X_LOBBY || state == R4X_ROOM) {
        state = R4X_ENTERING_ROOM;
        send_leave_room();
    } else if (state == R4X_ROOM_LOST) {
        send_leave_room();
    } else {
        push_enter_room_err_handler(ERR_NOT_LOBBY);
    }
}

void R4XNetImple::exit_room() {
    // Set before the leave request so that on_leave_room answers it with a lobby join, whose
    // success then ends in on_room_exit.
    state = R4X_LEAVING_ROOM;
    send_leave_room();
}

void R4XNetImple::send_msg_in_room(const std::string& text) {
    if (state != R4X_ROOM) {
        push_send_chatmsg_err_handler(ERR_NOT_CHATTING_ROOM, text);
        return;
    }
    bc::ForwardToRoomContents contents;
    contents.contents_message = chat_contents(text);
    send(contents);
}

void R4XNetImple::send_friend_msg_in_room(const User& target, const std::string& text) {
    if (state != R4X_ROOM) {
        push_send_chatmsg_err_handler(ERR_NOT_CHATTING_ROOM, text);
        return;
    }
    bc::ForwardToRoomContents contents;
    contents.contents_message = whisper_contents(target, text);
    send(contents);
}

void R4XNetImple::send_ping_msg() {
    send(bc::ForwardToRoomContents());
}

void R4XNetImple::send_lobby_join() {
    bc::ReqRandomJoinRoom join;
    join.category_id = kLobbyCategory;
    join.search_condition = kLobbySearch;
    join.room_option = "lobby";
    send(join);
}

void R4XNetImple::send_room_join() {
    bc::ReqRandomJoinRoom join;
    join.category_id = kRoomCategory;
    join.search_condition = kRoomSearch;
    join.room_option = "room";
    send(join);
}

void R4XNetImple::send_leave_room() {
    send(bc::ReqLeaveRoom());
}

// ---- the pump ----

void R4XNetImple::on_tick(GameLogic* l) {
    int64_t t = now();
    // last_ping_time starts at 0, so the first tick in the lobby or a room pings at once; after a
    // ping at 1000 the next is due at 1060.
    if (t - last_ping_time >= ping_interval && (state == R4X_LOBBY || state == R4X_ROOM)) {
        send_ping_msg();
        last_ping_time = t;
    }
    // Must come before the queue and the events, as both deliver their callbacks through it.
    logic = l;
    process_callback_queue();
    // No login has created a client yet, or a queued callback has just reset the library.
    if (!client) return;
    while (bc::BRXEvent* event = client->pop_event()) {
        switch (event->event_type()) {
            case bc::CONNECT:
                on_connected();
                break;
            case bc::DISCONNECT:
                on_disconnected();
                break;
            case bc::MESSAGE:
                on_recv_msg(event->message());
                break;
            case bc::ERR_CONNECT:
                // A connect that was started but failed: try again later while a login is wanted.
                if ((state == R4X_LOGGING_IN || state == R4X_LOBBY_LOST || state == R4X_ROOM_LOST) &&
                    retries_queued == 0)
                    add_login_timer();
                break;
            default:
                break;
        }
        // A callback may have reset the library (and destroyed the client) on its way.
        if (!client) return;
        client->destroy_event(event);
    }
}

void R4XNetImple::on_connected() {
    bc::ReqLogin login;
    login.ssn = kLoginSsn;
    login.membership_type = kMembershipType;
    // Reconnects pass through here as well, so login_id must still hold the text of the latest
    // login.
    login.member_info = login_id;
    send(login);
}

void R4XNetImple::on_disconnected() {
    switch (state) {
        case R4X_LOBBY:
        // A cut while leaving counts as a lost lobby and a cut while entering as a lost room, so
        // the reconnect ends where the player was heading. on_disconnect runs before the state
        // changes and still sees the old one.
        case R4X_LEAVING_ROOM:
            if (logic) logic->on_disconnect();
            state = R4X_LOBBY_LOST;
            if (retries_queued == 0) add_login_timer();  // a retry that already waits is enough
            break;
        case R4X_ROOM:
        case R4X_ENTERING_ROOM:
            if (logic) logic->on_disconnect();
            state = R4X_ROOM_LOST;
            if (retries_queued == 0) add_login_timer();
            break;
        case R4X_LOGGING_IN:
        case R4X_LOBBY_LOST:
        case R4X_ROOM_LOST:
            // Cut before the lobby was reached: the login is tried again unless a retry already waits.
            if (retries_queued == 0) add_login_timer();
            break;
        default:
            break;
    }
}

void R4XNetImple::on_recv_msg(const bc::Answer* answer) {
    if (!answer) return;
    // The message type alone justifies each static_cast below, so a case must name the struct that
    // belongs to its type.
    switch (answer->message_type) {
        case bc::kAnsLogin:
            on_login(*static_cast<const bc::AnsLogin*>(answer));
            break;
        case bc::kAnsLogout:
            if (logic) logic->on_logout();
            break;
        case bc::kAnsRandomJoinRoom:
            on_random_join_room(*static_cast<const bc::AnsRandomJoinRoom*>(answer));
            break;
        case bc::kAnsLeaveRoom:
            on_leave_room();
            break;
        case bc::kForwardFromRoomContents:
            on_recv_r4x_msg(static_cast<const bc::ForwardFromRoomContents*>(answer)->contents_message);
            break;
        case bc::kNtfLoginComplete:
            send_lobby_join();
            break;
        default:
            break;
    }
}

void R4XNetImple::on_login(const bc::AnsLogin& answer) {
    if (answer.error.error_code == bc::kSuccess) return;  // the lobby join follows the login-complete notice
    // Only a first login reports the refusal; during a reconnect the caller already had
    // on_disconnect and the retry stays silent.
    if (logic && state == R4X_LOGGING_IN) logic->on_login_fail(ERR_LOGIN_FAIL, ErrText(ERR_LOGIN_FAIL));
    add_login_timer();
}

void R4XNetImple::on_random_join_room(const bc::AnsRandomJoinRoom& answer) {
    if (answer.error.error_code != bc::kSuccess) {
        if (logic && state == R4X_LOGGING_IN) logic->on_login_fail(ERR_LOGIN_FAIL, ErrText(ERR_LOGIN_FAIL));
        add_login_timer();
        return;
    }
    if (answer.category_id == kLobbyCategory) {
        if (state == R4X_LOGGING_IN || state == R4X_LOBBY_LOST) {
            state = R4X_LOBBY;
            if (logic) logic->on_login_success();
        } else if (state == R4X_ROOM_LOST) {
            // A reconnect lands in the lobby first. enter_room leaves it again, on_leave_room
            // sends the room join, and the caller gets on_room_enter_success instead of
            // on_login_success.
            enter_room();
        } else {
            state = R4X_LOBBY;
            if (logic) logic->on_room_exit();
        }
        return;
    }
    state = R4X_ROOM;
    if (logic) logic->on_room_enter_success();
}

void R4XNetImple::on_leave_room() {
    // The leave answer carries no destination, so the state supplies it; in other states the
    // answer is ignored.
    if (state == R4X_ENTERING_ROOM || state == R4X_ROOM_LOST)
        send_room_join();
    else if (state == R4X_LEAVING_ROOM)
        send_lobby_join();
}

void R4XNetImple::on_recv_r4x_msg(const std::string& contents) {
    std::pair<bool, ChatMsg> read = deserialize(contents);
    if (!read.first || !logic) return;  // contents that do not parse are dropped
    const ChatMsg& m = read.second;
    Msg msg;
    msg.number = ReadNumber(m.number);
    if (m.type == "chat") {
        // Lines that arrive while entering or leaving a room are dropped.
        if (state != R4X_ROOM) return;
        msg.text = filter_with_ban_words(m.body, ban_words);
        logic->on_chat_msg_in_room(User{m.first, m.second}, msg);
    } else if (m.type == "chat_to") {
        if (state != R4X_ROOM) return;
        User target;
        std::string text;
        // The whisper's body packs three more fields: the target's id, the target's name and the
        // text. Only that text goes through the ban words.
        if (!parse_whisper_body(m.body, &target, &text)) return;
        msg.text = filter_with_ban_words(text, ban_words);
        logic->on_friend_chat_msg_in_room(User{m.first, m.second}, target, msg);
    } else if (m.type == "system") {
        msg.text = m.body;
        // In a room, "L" in the sender field marks a system message meant for the lobby. In every
        // other state, even between rooms, system messages go to the lobby callback, while game
        // messages below need R4X_ROOM or R4X_LOBBY.
        if (state == R4X_ROOM && m.first == "L")
            logic->on_system_lobbymsg_in_room(msg);
        else if (state == R4X_ROOM)
            logic->on_system_msg_in_room(msg);
        else
            logic->on_system_msg_in_lobby(msg);
    } else if (m.type == "game") {
        msg.text = m.body;
        if (state == R4X_ROOM)
            logic->on_gameserver_msg_in_room(msg);
        else if (state == R4X_LOBBY)
            logic->on_gameserver_msg_in_lobby(msg);
    }
}

// ---- the facade ----

void R4XNet::login(const ServerList& servers, const std::string& id) {
    // Callers always start with retry false; only add_login_timer's queued call passes true.
    R4XNetImple::instance().login(servers, id, false);
}
void R4XNet::logout() {
    R4XNetImple::instance().logout();
}
void R4XNet::enter_room() {
    R4XNetImple::instance().enter_room();
}
void R4XNet::exit_room() {
    R4XNetImple::instance().exit_room();
}
void R4XNet::send_msg_in_room(const std::string& text) {
    R4XNetImple::instance().send_msg_in_room(text);
}
void R4XNet::send_friend_msg_in_room(const User& target, const std::string& text) {
    R4XNetImple::instance().send_friend_msg_in_room(target, text);
}
void R4XNet::set_ban_word_list(const std::vector<std::string>& words) {
    R4XNetImple::instance().set_ban_word_list(words);
}
void R4XNet::on_tick(GameLogic* logic) {
    R4XNetImple::instance().on_tick(logic);
}
int R4XNet::state() {
    return R4XNetImple::instance().state;
}
void R4XNet::set_time_source(std::function<int64_t()> now) {
    // An empty function brings back std::time. Queue keys and ping times already stored are not
    // converted to the new clock.
    R4XNetImple::instance().time_source = std::move(now);
}
void R4XNet::reset() {
    R4XNetImple::instance().reset();
}

}  // namespace ver_01
}  // namespace client
}  // namespace r4x
