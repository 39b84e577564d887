#pragma once
// The shared screen stage with the local patch server on a folder of the suite's own, for the title and the road
// through it: the zones it lists name the scripted game server; and the stored platform login they start with.

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChannelManager.h"
#include "PatchServer.h"
#include "ScreenStage.h"
#include "StartScreenReads.h"
#include "ZKHttpHelper.h"
#include "stage/Dict.h"
#include "stage/Http.h"
#include "stage/Settings.h"

// Counts the answers of the zone manager's refreshes.
class Caller : public stage::Node {
public:
    void ok(stage::Node*, void*) { ++oks; }
    void err(stage::Node*, void*) { ++errs; }
    int oks = 0, errs = 0;
};

// The platform login data the SDK leaves (autoreleased).
inline stage::Dict* LoginDict(const std::string& memberId, const std::string& nick, const std::string& token,
                              const std::string& uid = "u-1", const std::string& portalToken = "PORTAL-SECRET") {
    auto* login = new stage::Dict();
    login->autorelease();
    auto* member = new stage::Dict();
    member->setString("member_id", memberId);
    member->setString("nickname", nick);
    login->set("member", member);
    member->release();
    login->setString("access_token", token);
    auto* data = new stage::Dict();
    data->setInt("channelId", 7);
    data->setString("plAppId", "app9");
    data->setString("uid", uid);
    data->setString("token", portalToken);
    login->set("data", data);
    data->release();
    return login;
}

class PatchServerScreen : public ScreenStage {
public:
    void TearDown() override {
        ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
        stage::Http::shared().waitIdle(5);
        while (stage::Http::shared().pump()) {
        }
        ScreenStage::TearDown();
        patch.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // The patch server (not started) on a fresh temporary folder whose name starts with `prefix`, listing the
    // zones, the first of them the default.
    void OpenPatchServer(const std::string& prefix, const std::vector<PatchServer::Zone>& zones) {
        namespace fs = std::filesystem;
        // A folder of its own: suites run in parallel processes, where object addresses can be the same.
        folder = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(folder.data()))
            folder = (fs::temp_directory_path() / (prefix + "-" + std::to_string(getpid()))).string();
        fs::create_directories(folder + "/Resources");
        patch = std::make_unique<PatchServer>(folder);
        patch->zones = zones;
        patch->defaultZone = zones.front().name;
    }
    // Zone 11, "Zone One": open, hot, on the scripted game server.
    PatchServer::Zone ZoneOne() const {
        PatchServer::Zone one;
        one.id = 11;
        one.name = "Zone One";
        one.state = 5;
        one.hot = true;
        one.gameServer = server->address();
        return one;
    }

    // Frames, waiting for the workers between them, until `done` or the limit.
    bool RunUntil(const std::function<bool()>& done, int frames = 3000) { return RunFramesUntil(*d, done, frames); }

    // The zones as the splash screen leaves them: list and states fetched from the patch server.
    void LoadZones() {
        if (!patchStarted) patchStarted = patch->start();
        stage::Settings::shared().setString(ChannelManager::kListAddressKey, patch->base());
        auto* caller = new Caller();
        ChannelManager::sharedChannelManager()->refreshChannelList(caller, &Caller::ok, &Caller::err);
        ASSERT_TRUE(RunUntil([&] { return caller->oks + caller->errs > 0; }));
        ASSERT_EQ(caller->oks, 1);
        ChannelManager::sharedChannelManager()->refreshChannelState(caller, &Caller::ok, &Caller::err);
        ASSERT_TRUE(RunUntil([&] { return caller->oks + caller->errs > 1; }));
        ASSERT_EQ(caller->oks, 2);
        caller->release();
    }

    std::string folder;
    std::unique_ptr<PatchServer> patch;
    bool patchStarted = false;
};
