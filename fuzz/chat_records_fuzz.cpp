// The chat records above the wire layer on hostile text. An input takes one of two roads (bit 4 of byte 0):
// - one message of the chat server goes through the game's routing (chat lines and whispers to the window,
//   notices to the window or the ticker queue) with the chat window open or hidden, and the ticker then runs
//   over what was queued: one second per queued notice, at most two (it pulls one a second); a line in the
//   window is laid out as it arrives and nothing of it is drawn or timed, so it takes no frame;
// - the text is read as the chat body (kind, grade, content, notice) and as a display record with its card
//   (the card link's player, the marked notice), with no window and no frames.
// The room is left and entered again (the window emptied) once the lines that earlier inputs left in it reach
// kKeptLines, not before every input: leaving and entering cost more than the message itself. So an input meets
// a room just entered or one with a few earlier lines, as the product's window after a few messages (it keeps
// the newest 150 of each view itself); a fault that needs the earlier lines may need the inputs before the
// crash input replayed ahead of it.
// Input: byte 0 the road (low 3 bits), the window's visibility (bit 3) and the readers instead (bit 4); bytes
// 1-2 the message's age in seconds (little-endian); then "sender id\nsender name\ntarget id\ntarget name\ntext"
// (missing fields empty).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "CChattingUI.h"
#include "ChatBody.h"
#include "ChatCard.h"
#include "DisplayInfo.h"
#include "R2X.h"
#include "stage/Clock.h"
#include "stage/Layer.h"
#include "stage/Log.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

namespace {

constexpr int kKeptLines = 4;  // lines of earlier inputs in the window before the room is entered again

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static stage::TestDriver* driver = fuzz_game::Start();
    static stage::Layer* home = [] {
        stage::Scene* scene = stage::Scene::create();
        stage::Layer* layer = stage::Layer::create();
        scene->addChild(layer);
        driver->runScene(scene);
        driver->frames(1);
        R2X::m_Inst.EnableDisplayLayer(layer, 10);
        return layer;
    }();
    fuzz_game::ForgetRecords(driver);
    if (size < 3) return 0;
    stage::LogCapture::shared().clear();
    const int age = data[1] | (data[2] << 8);
    std::vector<std::string> fields;
    const std::string rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    std::size_t from = 0;
    while (fields.size() < 4) {
        const std::size_t nl = rest.find('\n', from);
        if (nl == std::string::npos) break;
        fields.push_back(rest.substr(from, nl - from));
        from = nl + 1;
    }
    const std::string text = rest.substr(std::min(from, rest.size()));

    if (data[0] & 16) {
        int grade = 0;
        chatbody::Kind(text);
        chatbody::Grade(text, grade);
        chatbody::Content(text);
        chatbody::NoticeBody(text);
        const Display_Info record(text);
        if (record.IsValid()) {
            chatcard::CardOf(record);
            chatcard::MarkedNotice(record);
        }
        return 0;
    }

    // The room as after leaving the home screen and coming back (the window, made once, empty) when earlier
    // inputs filled it; the ticker's queue empty.
    R2X& chat = R2X::m_Inst;
    const CChattingUI* kept = chat.ChattingUI();
    if (!kept || !kept->parent() || kept->ChatLineCount() + kept->SecretLineCount() >= kKeptLines) {
        chat.DisableChattingLayer();
        chat.EnableChattingLayer(home, 0, false);
        chat.on_room_enter_success();
    }
    chat.DisplayQueue().clear();
    const int road = data[0] & 7;
    if (CChattingUI* window = chat.ChattingUI()) window->setVisible((data[0] & 8) != 0);
    fields.resize(4);
    const R2X::User sender{fields[0], fields[1]}, target{fields[2], fields[3]};
    R2X::Msg msg;
    msg.number = static_cast<int>(stage::Clock::nowSeconds() - age);
    msg.text = text;

    switch (road) {
        case 0:
            chat.on_chat_msg_in_room(sender, msg);
            break;
        case 1:
            chat.on_friend_chat_msg_in_room(sender, target, msg);
            break;
        case 2:
            chat.on_gameserver_msg_in_lobby(msg);
            break;
        case 3:
            chat.on_gameserver_msg_in_room(msg);
            break;
        case 4:
            chat.on_system_msg_in_room(msg);
            break;
        case 5:
            chat.on_system_lobbymsg_in_room(msg);
            break;
        case 6:
            chat.on_system_msg_in_lobby(msg);
            break;
        default:
            chat.on_send_msg_in_room_fail(msg, age, text);
            break;
    }

    // Whole-second frames, one per queued notice (at most two): the ticker pulls once a second and a timer
    // fires at most once a frame, so it pulls as often as in half-second frames.
    const std::size_t queued = chat.DisplayQueue().size();
    for (std::size_t i = 0; i < queued && i < 2; ++i) driver->step(1.0);
    return 0;
}
