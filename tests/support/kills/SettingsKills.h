#pragma once
// Kills at a settings file's changes: a child process (a fork of the test program) runs a settings write on a real
// file and is killed with SIGKILL before or after one of its changes to that file. The changes are seen by this
// library's own unlink(2) and rename(2), which the engine's calls reach before the C library's, so no product code
// knows of the test. A program that links it has those two calls watched, so it holds only the kill suites.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace settingskills {

using Keys = std::map<std::string, std::string>;

// A fresh folder under the temporary directory, ending in '/' (empty when none could be made).
std::string NewFolder(const char* prefix);

// Runs `write` in a child forked with the settings of `folder` open, killed at `point`: 2 * n before the n-th change
// of the settings file, 2 * n + 1 after it. True when it was killed there; a child that neither is killed nor exits
// with 0 fails the test.
bool RunKilledAt(const std::string& folder, int point, const std::function<void()>& write);

// The keys of `names` in the settings file as written, read through the store itself (a fresh load of the folder).
Keys Read(const std::string& folder, std::initializer_list<const char*> names);

// A settings write proven all or nothing: the file as it stands before it, the keys read back, the write itself.
struct Sweep {
    std::function<void()> writeOld;  // makes the file anew, holding the old keys
    std::function<Keys()> read;      // the keys the write keeps or drops, as the file holds them
    std::function<void()> write;     // the write, run in the child
};

// Runs the write killed at each point in turn, on a file made anew each time, until a run reaches its end. Fails
// the test when the file is gone, or holds other than `old` or `done` after a kill, or other than `done` after
// the end. The number of points the write was killed at.
int KillAtEachPoint(const std::string& folder, const Sweep& sweep, const Keys& old, const Keys& done);

// A kill suite's fixture: a fresh folder for the settings file, removed with the store's state after the test.
class KillSuite : public ::testing::Test {
protected:
    explicit KillSuite(const char* prefix) : m_prefix(prefix) {}
    void SetUp() override;
    void TearDown() override;

    std::string folder;

private:
    const char* m_prefix;
};

}  // namespace settingskills
