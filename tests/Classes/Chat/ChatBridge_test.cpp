// The chat bridge: where every kind of message goes (window, ticker queue, nowhere) as a table, the retried
// login, the ban-word files, and the whole chat end to end against the loopback peer with a second real user.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CDisPlay.h"
#include "ChatRemoteUser.h"
#include "ChatStage.h"
#include "RestClock.h"
#include "stage/Log.h"
#include "stage/FileUtils.h"
#include "stage/JavaBridge.h"
#include "stage/JniHelper.h"

namespace {

using r4x::client::ver_01::Msg;
using r4x::client::ver_01::User;

class ChatBridgeTest : public ChatStage {
protected:
    std::vector<std::string> Queue() {
        std::vector<std::string> out;
        for (const Msg& m : R2X::m_Inst.DisplayQueue()) out.push_back(m.text);
        return out;
    }
    std::string LastWorldLine(CChattingUI* ui) {
        if (!ui->ChatList()->childCount()) return "";
        std::string out;
        for (const std::string& t : Texts(ui->ChatList()->children().back())) out += t;
        return out;
    }
    void Fill(int n) {
        R2X::m_Inst.DisplayQueue().clear();
        for (int i = 0; i < n; ++i) R2X::m_Inst.DisplayQueue().push_back(Msg{0, "0/old " + std::to_string(i)});
    }
};

}  // namespace

TEST_F(ChatBridgeTest, MessagesAreRoutedByKindWindowAndPlace) {
    CChattingUI* ui = InRoom();
    const int now = static_cast<int>(d->wallSeconds());
    struct Row {
        const char* what;
        bool shown;
        int waiting;
        std::function<void()> call;
        const char* line;   // the newest world line afterwards, "" none added
        const char* front;  // the queue's first text afterwards, "" unchanged
        int queued;         // the queue's length afterwards
    } rows[] = {
        {"room notice", false, 0,
         [] {
             R2X::m_Inst.on_system_msg_in_room(Msg{0, "room"});
         },
         "[Notice] room", "", 0},
        {"lobby notice, window shown", true, 0,
         [] {
             R2X::m_Inst.on_system_lobbymsg_in_room(Msg{0, "all"});
         },
         "[Notice] all", "", 0},
        {"lobby notice, window hidden", false, 2,
         [] {
             R2X::m_Inst.on_system_lobbymsg_in_room(Msg{0, "all"});
         },
         "", "0/all", 3},
        {"lobby notice in the lobby", true, 30,
         [] {
             R2X::m_Inst.on_system_msg_in_lobby(Msg{0, "lobby"});
         },
         "", "0/lobby", 31},
        {"game notice above 2 in the lobby", false, 30,
         [] {
             R2X::m_Inst.on_gameserver_msg_in_lobby(Msg{0, "3/Tigers"});
         },
         "", "3/Tigers", 31},
        {"game notice 1 in the lobby, 30 waiting", false, 30,
         [] {
             R2X::m_Inst.on_gameserver_msg_in_lobby(Msg{0, "1/Tigers/1/1/1/1/1"});
         },
         "", "0/old 0", 30},
        {"game notice 1 in the lobby, 29 waiting", false, 29,
         [] {
             R2X::m_Inst.on_gameserver_msg_in_lobby(Msg{0, "1/Tigers/1/1/1/1/1"});
         },
         "", "0/old 0", 30},
        {"game notice in a room, window shown", true, 0,
         [] {
             R2X::m_Inst.on_gameserver_msg_in_room(Msg{0, "3/Tigers"});
         },
         "[Notice] ", "", 0},
        {"game notice in a room, window hidden", false, 0,
         [] {
             R2X::m_Inst.on_gameserver_msg_in_room(Msg{0, "3/Tigers"});
         },
         "", "3/Tigers", 1},
        {"game notice in a room, hidden, 30 waiting", false, 30,
         [] {
             R2X::m_Inst.on_gameserver_msg_in_room(Msg{0, "3/Tigers"});
         },
         "", "0/old 0", 30},
        {"chat 899 s old", true, 0,
         [now] {
             R2X::m_Inst.on_chat_msg_in_room(User{"12", "Tigers"}, Msg{now - 899, "100old"});
         },
         "[World] Tigers : old", "", 0},
        {"chat 900 s old", true, 0,
         [now] {
             R2X::m_Inst.on_chat_msg_in_room(User{"12", "Tigers"}, Msg{now - 900, "100older"});
         },
         "", "", 0},
        {"refused send", true, 0,
         [] {
             R2X::m_Inst.on_send_msg_in_room_fail(Msg{0, "x"}, 4, "not chatting room");
         },
         "[Notice] The chat is not available.\nTry again later.", "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.shown)
            R2X::m_Inst.ShowChatting();
        else
            ui->setVisible(false);
        Fill(r.waiting);
        const size_t lines = ui->ChatList()->childCount();
        r.call();
        if (*r.line) {
            EXPECT_EQ(ui->ChatList()->childCount(), lines + 1);
            EXPECT_EQ(LastWorldLine(ui), r.line);
        } else {
            EXPECT_EQ(ui->ChatList()->childCount(), lines);
        }
        EXPECT_EQ(static_cast<int>(Queue().size()), r.queued);
        if (*r.front) {
            EXPECT_EQ(Queue().front(), r.front);
        }
        if (std::string(r.what) == "game notice 1 in the lobby, 29 waiting") {
            EXPECT_EQ(Queue().back(), "1/Tigers/1/1/1/1/1");
        }
    }
}

TEST_F(ChatBridgeTest, ARefusedSecondLoginBecomesLogoutThenAFreshLogin) {
    InLobby();
    R2X::m_Inst.on_login_fail(3, "login fail in library");
    EXPECT_EQ(R2X::m_Inst.LastError(), 3);
    R2X::m_Inst.on_logout();
    EXPECT_EQ(peer->frames_of(3).size(), 0u);  // no logout was asked
    // The chain logs in again while the chat is in the lobby: code 2, the connection closed, and a fresh login
    // 10 s later on the test clock.
    R2X::m_Inst.login("127.0.0.1", peer->port());
    ASSERT_TRUE(Pump([&] { return R2X::m_Inst.LastError() == 2; }));
    ASSERT_TRUE(peer->wait_hangups(1));
    d->seconds(10.1);
    ASSERT_TRUE(Pump([&] { return peer->frames_of(2).size() == 2; }));  // a second ReqLogin
    ASSERT_TRUE(Pump([] { return ChatState() == r4x::client::ver_01::R4X_LOBBY; }));
}

// A cut file (here: empty, or ended inside an element) loaded as an empty list without a word, for good.
TEST_F(ChatBridgeTest, TheBanWordFileIsReadOnceAndACutOneIsSaidAndReadAgain) {
    const std::string folder = d->writablePath() + "curse/";
    stage::FileUtils& files = stage::FileUtils::shared();
    const std::string root = files.resourceRoot();
    struct Row {
        const char* what;
        const char* content;  // null: no file
        std::vector<std::string> words;
        bool whole;
    } rows[] = {
        {"sample", "<t><c><w>bad</w></c><c><w>darn</w><w>x</w></c><c/><c><w></w></c></t>", {"bad", "darn"}, true},
        {"cut to nothing", "", {}, false},
        {"cut inside an element", "<t><c><w>bad</w></c", {}, false},
        {"missing", nullptr, {}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        R2X::m_Inst.Reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder + "data");
        if (r.content) std::ofstream(folder + "data/Curse_Table.dat") << r.content;
        files.setResourceRoot(folder);
        stage::LogCapture::shared().clear();
        EXPECT_EQ(R2X::m_Inst.ReadCurseTable(), r.whole);
        EXPECT_EQ(R2X::m_Inst.BanWords(), r.words);
        EXPECT_EQ(d->logContains("data/Curse_Table.dat failed to load"), !r.whole);
        if (!r.whole) {
            // The whole copy the patch fetched is read on the next call.
            std::ofstream(folder + "data/Curse_Table.dat") << rows[0].content;
            EXPECT_TRUE(R2X::m_Inst.ReadCurseTable());
            EXPECT_EQ(R2X::m_Inst.BanWords(), rows[0].words);
        }
        files.setResourceRoot(root);
    }
    // Read once: a second read keeps the list.
    R2X::m_Inst.ReadCurseTable();
    EXPECT_TRUE(R2X::m_Inst.BanWords().empty());
    // The sample asset.
    R2X::m_Inst.Reset();
    R2X::m_Inst.ReadCurseTable();
    EXPECT_EQ(R2X::m_Inst.BanWords(), (std::vector<std::string>{"badword", "darn", "heck"}));
}

TEST_F(ChatBridgeTest, TheChatCarriesLinesBothWaysAndComesBackAfterACut) {
    CChattingUI* ui = InRoom(true);
    R2X::m_Inst.EnableDisplayLayer(host, 10);
    realtime_peer::ChatRemoteUser tigers;
    ASSERT_TRUE(tigers.enter(peer->port(), "member-info-tigers"));
    // A remote user's line, masked by the ban words of the sample file.
    tigers.say("100what the heck");
    ASSERT_TRUE(Pump([&] { return ui->ChatList()->childCount() == 1; }));
    EXPECT_EQ(LastWorldLine(ui), "[World] Tigers : what the *");
    EXPECT_EQ(host->labels.back(), "[World] Tigers : what the *");
    // The user's own line, relayed back by the room.
    R2X::m_Inst.ShowChatting();
    d->frames(20);
    d->imeInsert("");  // nothing attached yet
    ASSERT_TRUE(d->tap(ui->Sprite("chat_panel_bottom")));
    d->seconds(0.3);  // this keyboard reports no height: the bar stays and the field is free at once
    d->imeInsert("Hello");
    d->imeEnter();
    ASSERT_TRUE(Pump([&] { return ui->ChatList()->childCount() == 2; }));
    EXPECT_EQ(LastWorldLine(ui), "[World] Lions : Hello");
    ASSERT_TRUE(tigers.wait_received(2));
    d->seconds(0.3);  // the input bar is back at rest
    // A whisper each way.
    tigers.whisper("4711", "Lions", "2psst");
    ASSERT_TRUE(Pump([&] { return ui->SecretList()->childCount() == 1; }));
    EXPECT_EQ(LastWorldLine(ui), "[Whisper] From Tigers : psst");
    ui->ChangeChatView(CChattingUI::kChatWhisper, "Tigers");
    const_cast<User&>(ui->SecretUser()).first = "12";
    d->frames(2);
    ASSERT_TRUE(d->tap(ui->Sprite("chat_panel_bottom")));
    d->seconds(0.3);
    d->imeInsert("hi back");
    d->imeEnter();
    ASSERT_TRUE(Pump([&] { return ui->SecretList()->childCount() == 2; }));
    EXPECT_EQ(LastWorldLine(ui), "[Whisper] To Tigers : hi back");
    shots::RunToRest(*d);  // the window's slide ends however late the last line came
    Screenshot("chat", "whisper_both_ways");
    // A game notice while the window is hidden goes to the ticker.
    d->seconds(0.3);  // the input bar is back at rest
    ASSERT_TRUE(d->tap(ui->Sprite("chat_close_btn")));
    ASSERT_FALSE(R2X::m_Inst.IsChatWindowVisible());
    peer->send_game("5/Tigers", true);
    CDisPlay* ticker = R2X::m_Inst.Display();
    ASSERT_TRUE(Pump([&] { return ticker->Shown().nType == 5 && ticker->Shown().strName == "Tigers"; }))
        << R2X::m_Inst.DisplayQueue().size();
    // A cut, and the way back into the room 10 s later on the test clock.
    peer->close_user("4711");
    ASSERT_TRUE(Pump([] { return ChatState() == r4x::client::ver_01::R4X_ROOM_LOST; }));
    d->seconds(10.1);
    ASSERT_TRUE(Pump([] { return ChatState() == r4x::client::ver_01::R4X_ROOM; }));
    tigers.say("100again");
    ASSERT_TRUE(Pump([&] { return LastWorldLine(ui) == "[World] Tigers : again"; }));
}
