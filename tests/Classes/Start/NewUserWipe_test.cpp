// The new-user wipe under real kills: a child process (a fork of this one) runs the wipe on a real settings file
// and is killed with SIGKILL before and after each change to that file; the file left must hold the old keys or
// the new ones, whole.
// The changes are seen by the kill support's own unlink(2) and rename(2) (tests/support/kills), which the
// engine's calls reach before the C library's, so no product code knows of the test.
#include <gtest/gtest.h>

#include <string>

#include "CTitle.h"
#include "SettingsKills.h"
#include "stage/Settings.h"

namespace {

using settingskills::Keys;

// The keys the wipe keeps or drops, read back from the file.
Keys Read(const std::string& folder) {
    return settingskills::Read(folder, {"NickName", "ChannelName", "productsList", "HV_VERSION", "Notice_00",
                                        "Notice_01", "Notice_03", "OP_BGM", "recent_zone_1"});
}

class NewUserWipeKill : public settingskills::KillSuite {
protected:
    NewUserWipeKill() : KillSuite("new-user-wipe") {}

    void WriteOld() {
        stage::Settings& s = stage::Settings::shared();
        s.reset();
        s.open(folder);
        s.setString("NickName", "Tester");
        s.setString("ChannelName", "Zone One");
        s.setString("productsList", R"([{"inapp_id":"p1"}])");
        s.setBool("HV_VERSION", true);
        s.setDouble("Notice_00", 11);
        s.setDouble("Notice_01", 12);
        s.setDouble("Notice_03", 14);
        s.setString("recent_zone_1", "Zone Two");
        s.setBool("OP_BGM", false);
        s.reset(true);
    }

    // The wipe, killed at each change of the file in turn.
    settingskills::Sweep Wipe() {
        return {[this] { WriteOld(); }, [this] { return Read(folder); }, [] { CTitle::WipeForNewUser(); }};
    }
};

TEST_F(NewUserWipeKill, AKillAtAnyChangeLeavesTheOldKeysOrTheNewOnes) {
    WriteOld();
    const Keys old = Read(folder);
    ASSERT_EQ(old.size(), 9u);
    Keys fresh = old;
    for (const char* gone : {"Notice_03", "OP_BGM", "recent_zone_1"}) fresh.erase(gone);

    // Before and after its one replace of the file: the kill points were reached.
    EXPECT_EQ(settingskills::KillAtEachPoint(folder, Wipe(), old, fresh), 2);
}

}  // namespace
