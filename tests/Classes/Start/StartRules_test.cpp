// The start-up screens' rules without their screens: the pre-install's version comparison, the title's access
// token, episode level, state frame and club-name test, and the login's recommender cut to the wire's width.
#include <gtest/gtest.h>

#include <string>

#include "CLogin.h"
#include "CTitle.h"
#include "PreInstallLayer.h"

namespace {

TEST(PreInstallVersionRule, Table) {
    struct Row {
        const char* server;
        const char* local;
        bool update;
    };
    const Row rows[] = {
        {"0.0.0", "1.2.0.0", true},   {"1.2.0.0", "", true},         {"1.2.0.0", "1.2.0.0", false},
        {"1.5.0.0", "2.0.0.0", true}, {"1.0.0.0", "1.0.0.1", false}, {"1.0.0.1", "1.0.0.0", true},
        {"1.2", "1.1.9.9", true},     {"2.0.0.0", "1.9.9.9", true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(PreInstallLayer::isVersionUpdate(r.server, r.local), r.update) << r.server << " vs " << r.local;
}

TEST(TitleRules, AccessTokenEpisodeLevelStateFrameAndClubNames) {
    struct TokenCase {
        const char* text;
        // Text without a bar is the token itself. With bars, the token is the fourth field and
        // counts only when another bar closes it: "a|b|c|TOKEN|e" gives TOKEN, "a|b|c|TOKEN" gives
        // nothing.
        const char* token;
    } tokens[] = {{"plain-token", "plain-token"},
                  {"a|b|c|TOKEN|e", "TOKEN"},
                  {"a|b|c|TOKEN", ""},
                  {"a|b", ""},
                  {"", ""},
                  {"|||x|", "x"}};
    for (const TokenCase& c : tokens) EXPECT_EQ(CTitle::AccessTokenOf(c.text), c.token) << c.text;
    // Levels up to 48 stay as they are; 0, negative numbers and 49 fall back to 1.
    const int levels[][2] = {{0, 1}, {1, 1}, {48, 48}, {49, 1}, {-5, 1}, {12, 12}};
    for (const auto& l : levels) EXPECT_EQ(CTitle::EpisodeLevelOf(l[0]), l[1]) << l[0];
    // States 0, 4, 5 and 6 have frames of their own; the other states tried share frame 4.
    const int frames[][2] = {{0, 3}, {4, 0}, {5, 2}, {6, 1}, {3, 4}, {1, 4}, {7, 4}};
    for (const auto& f : frames) EXPECT_EQ(CTitle::StateFrameOf(f[0]), f[1]) << f[0];
    EXPECT_FALSE(CTitle::IsClubName(""));
    // The literal text NULL counts as no club name, just like the empty text.
    EXPECT_FALSE(CTitle::IsClubName("NULL"));
    EXPECT_TRUE(CTitle::IsClubName("Zone One_Northgate"));
}

TEST(LoginRules, TheRecommenderIsCutAtTheLastWholeCharacter) {
    const std::string ideograph = "中";  // three bytes
    struct Case {
        std::string text;
        // The expected length in bytes, at most 63. With 60 letters the ideograph fills bytes 61
        // to 63 exactly and the "b" is dropped.
        std::size_t bytes;
    } cases[] = {
        {std::string(63, 'a'), 63},
        {std::string(64, 'a'), 63},
        {std::string(62, 'a') + ideograph, 62},  // the ideograph would need bytes 63 to 65
        {std::string(60, 'a') + ideograph + "b", 63},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CLogin::CutToWireWidth(c.text).size(), c.bytes) << c.text.size();
    // The length alone would not show which bytes were kept, so one cut is compared as text.
    EXPECT_EQ(CLogin::CutToWireWidth(std::string(62, 'a') + ideograph), std::string(62, 'a'));
}

}  // namespace
