/*
 * Checks that log, messageBox and platformLog all end up in the one shared LogCapture, written
 * from one thread or from four. The fixture empties that capture before and after a test, so the
 * exact counts cover just what the test itself wrote.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "stage/Log.h"

using namespace stage;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { cap.clear(); }
    void TearDown() override { cap.clear(); }
    LogCapture& cap = LogCapture::shared();
};

TEST_F(LogTest, FormatsLikePrintf) {
    const std::string longText(3000, 'x');
    // %05.1f pads with zeros to five characters, the point included, so 3.14159 becomes 003.1.
    log("[ %s ] %d %05.1f %c", "JQ_CS_LOGIN", -7, 3.14159, 'z');
    log("%s|", longText.c_str());
    // The final newline is not part of the recorded line.
    log("line with newline\n");
    auto lines = cap.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[ JQ_CS_LOGIN ] -7 003.1 z");
    EXPECT_EQ(lines[1], longText + "|");
    EXPECT_EQ(lines[2], "line with newline");
    // count matches part of a line, and just the first of the three holds this text.
    EXPECT_EQ(cap.count("JQ_CS"), 1u);
}

TEST_F(LogTest, MessageBoxesAndPlatformLinesAreRecorded) {
    messageBox("Network error", "Notice");
    platformLog(LogError, "game", "crash");
    platformLog(0, "t", "low");
    platformLog(99, "t", "high");
    auto boxes = cap.messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Network error");
    EXPECT_EQ(boxes[0].title, "Notice");
    EXPECT_TRUE(cap.contains("Network error"));
    auto platform = cap.platformLines();
    ASSERT_EQ(platform.size(), 3u);
    EXPECT_EQ(platform[0].prio, 6);
    EXPECT_EQ(platform[0].tag, "game");
    EXPECT_EQ(platform[1].prio, 2);  // clamped into 2..7
    EXPECT_EQ(platform[2].prio, 7);
    cap.clear();
    EXPECT_TRUE(cap.lines().empty());
    EXPECT_TRUE(cap.messageBoxes().empty());
    EXPECT_TRUE(cap.platformLines().empty());
}

TEST_F(LogTest, ThreadSafeAndWhole) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) {
                log("worker %d line %d", t, i);
                platformLog(LogInfo, "w", "x");
            }
        });
    // Joining first means all 4 x 500 writes are done before anything is counted.
    for (auto& t : threads) t.join();
    auto lines = cap.lines();
    EXPECT_EQ(lines.size(), 2000u);
    // rfind from position 0 can match just at the start of the line.
    for (const auto& l : lines) EXPECT_EQ(l.rfind("worker ", 0), 0u) << l;
    EXPECT_EQ(cap.count("worker 3 line"), 500u);
    EXPECT_EQ(cap.platformLines().size(), 2000u);
}

}  // namespace
