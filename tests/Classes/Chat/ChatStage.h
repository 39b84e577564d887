// The chat suites' stage: the screen stage with the chat peer on loopback, the club "Lions" (VIP grade 7) whose
// member-info text the peer knows, and a stand-in for the home screen that hosts the chat window (it records the
// chat labels it is given and the pressed-button clears). Pump() runs the chat bridge and engine frames until a
// condition holds, with a bound and a millisecond poll, never a sleep.
#pragma once

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CChatRole.h"
#include "CChattingUI.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "ChatPeer.h"
#include "ChatRoles.h"
#include "R2X.h"
#include "ScreenStage.h"
#include "r4x/R4XNet.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/Scene.h"
#include "stage/TextLabel.h"

class HomeStandIn : public stage::Layer, public CChatHostRole {
public:
    void SetChatLabel(const std::string& text) override { labels.push_back(text); }
    void ClearPressedButton() override { ++cleared; }
    std::vector<std::string> labels;
    int cleared = 0;
};

class ChatStage : public ScreenStage {
public:
    static constexpr const char* kMemberInfo = "member-info-lions";

    void SetUp() override {
        ScreenStage::SetUp();
        R2X::m_Inst.Reset();
        // A case that ended over an open popup left its touch lock behind.
        CGameData::sharedGameData()->touch_lock = 0;
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        std::snprintf(club->my_team.team_name, sizeof(club->my_team.team_name), "%s", "Lions");
        club->my_team.vip_grade = 7;
        club->my_team.chat_login_id = kMemberInfo;
        club->my_team.squad.clear();
        for (const char* id : {"100101", "100102", "100103", "100104"})
            club->my_team.squad.push_back(club->MakePlayerInfo(id, 0));
        peer = std::make_unique<realtime_peer::ChatPeer>();
        peer->add_user(kMemberInfo, "4711", "Lions");
        peer->add_user("member-info-tigers", "12", "Tigers");
        peer->set_time(d->wallSeconds());
        scene = stage::Scene::create();
        host = new HomeStandIn();
        host->autorelease();
        scene->addChild(host);
        d->runScene(scene);
    }
    void TearDown() override {
        R2X::m_Inst.Reset();
        ScreenStage::TearDown();
        peer.reset();
    }

    // Runs the bridge and one frame at a time until done() holds (at most 5 s of real time).
    bool Pump(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            R2X::m_Inst.on_tick();
            d->frames(1);
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            poll(nullptr, 0, 1);
        }
    }
    static int ChatState() { return r4x::client::ver_01::R4XNet::state(); }
    // The chat logged in to the peer and sitting in the lobby.
    void InLobby() {
        R2X::m_Inst.login("127.0.0.1", peer->port());
        ASSERT_TRUE(Pump([] { return ChatState() == r4x::client::ver_01::R4X_LOBBY; }));
    }
    // In a chat room with the window attached to the stand-in (shown unless hidden).
    CChattingUI* InRoom(bool hidden = false) {
        InLobby();
        R2X::m_Inst.EnableChattingLayer(host, 500, hidden);
        EXPECT_TRUE(Pump([] { return ChatState() == r4x::client::ver_01::R4X_ROOM; }));
        d->frames(20);  // the slide ends
        return R2X::m_Inst.ChattingUI();
    }
    // The texts of a line's labels, left to right as added.
    std::vector<std::string> Texts(stage::Node* line) const {
        std::vector<std::string> out;
        for (stage::Node* n : line->children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(n)) out.push_back(label->string());
        return out;
    }
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const std::string& c : peer->contents())
            if (!c.empty()) out.push_back(c);
        return out;
    }

    std::unique_ptr<realtime_peer::ChatPeer> peer;
    stage::Scene* scene = nullptr;
    HomeStandIn* host = nullptr;
};
