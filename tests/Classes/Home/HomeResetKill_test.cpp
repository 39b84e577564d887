// The club settings reset under real kills: a child process (a fork of this one) runs the reset on a real settings
// file and is killed with SIGKILL before and after each change to that file; the file left must hold the user's
// old keys or the reset's kept ones, whole.
// The changes are seen by the kill support's own unlink(2) and rename(2) (tests/support/kills), which the
// engine's calls reach before the C library's, so no product code knows of the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CHome.h"
#include "SettingsKills.h"
#include "stage/FileUtils.h"
#include "stage/Settings.h"

namespace fs = std::filesystem;

namespace {

using settingskills::Keys;

// The keys the reset keeps or drops, read back from the file.
Keys Read(const std::string& folder) {
    return settingskills::Read(
        folder, {"NickName", "ChannelName", "productsList", "HV_VERSION", "recent_zone_1", "recent_zone_2", "Notice_00",
                 "Notice_01", "ChannelTeamName0", "ChannelTeamName1", "ChannelTeamName4", "id", "OP_BGM"});
}

class HomeResetKill : public settingskills::KillSuite {
protected:
    HomeResetKill() : KillSuite("home-reset") {}

    void WriteOld() {
        // A fresh file: the reset of an unopened store leaves the last run's file, whose keys would mix in.
        std::error_code ec;
        fs::remove(folder + "settings.kv", ec);
        stage::Settings& s = stage::Settings::shared();
        s.reset();
        s.open(folder);
        s.setString("NickName", "Tester");
        s.setString("ChannelName", "Zone One");
        s.setString("productsList", "p1,p2");
        s.setBool("HV_VERSION", true);
        s.setInt("recent_zone_1", 11);
        s.setDouble("Notice_00", 1700000001.0);
        s.setDouble("Notice_01", 1700000100.0);
        s.setString("ChannelTeamName4", "Fifth");
        s.setString("id", "member");
        s.setBool("OP_BGM", false);
        s.reset(true);
    }

    // The reset, killed at each change of the file in turn.
    settingskills::Sweep Reset() {
        return {[this] { WriteOld(); }, [this] { return Read(folder); },
                [this] {
                    stage::FileUtils::shared().setWritablePath(folder);
                    CHome::ResetUserSetting(false);
                }};
    }
};

TEST_F(HomeResetKill, AKillAtAnyChangeLeavesTheUsersKeysOrTheKeptOnes) {
    WriteOld();
    const Keys old = Read(folder);
    ASSERT_EQ(old.size(), 10u);
    // What the reset keeps of them: the device's keys, the second zone as 0, the first team name moved to index 0;
    // the club's own keys ("id", "OP_BGM") gone.
    const Keys kept = {{"NickName", "Tester"},      {"ChannelName", "Zone One"}, {"productsList", "p1,p2"},
                       {"HV_VERSION", "true"},      {"recent_zone_1", "11"},     {"recent_zone_2", "0"},
                       {"Notice_00", "1700000001"}, {"Notice_01", "1700000100"}, {"ChannelTeamName0", "Fifth"}};

    // Before and after its one replace of the file: the kill points were reached.
    EXPECT_EQ(settingskills::KillAtEachPoint(folder, Reset(), old, kept), 2);
}

}  // namespace
