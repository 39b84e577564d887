/*
 * Turns bet and match data into numbers and display texts, keeping no state between calls. A typed
 * amount goes through CommitAmount, which returns it with commas, and FocusText takes them out
 * again for the next edit. Choices are numbered 0 to 2, and the two conversions and the odds
 * lookup answer any other input with a fixed value.
 */
#include "TotoRules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace toto {

namespace {
constexpr int32_t kAmountLimit = 100000;
constexpr std::size_t kTooLong = 7;
constexpr int kToastOverLimit = 2090000;
constexpr int kToastOverBalance = 2090001;

std::string LimitNumber(int32_t balance) {
    return balance > kAmountLimit ? Comma(kAmountLimit) : Comma(balance);
}
}  // namespace

int64_t Payout(int64_t n, float odd) {
    // The cast to float keeps about 24 significant bits, so a large n is already rounded here:
    // 16777217 becomes 16777216.
    const float product = static_cast<float>(n) * odd;
    if (std::isnan(product)) return 0;
    // 2^63 is exact in float; anything at or past it would make the conversion undefined.
    constexpr float kTop = 9223372036854775808.0f;
    if (product >= kTop) return std::numeric_limits<int64_t>::max();
    if (product <= -kTop) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(product);
}

std::string Comma(int64_t value) {
    const bool negative = value < 0;
    // Adding 1 before the negation keeps the smallest int64_t from overflowing; for -5 it gives
    // -(-4) + 1 = 5.
    uint64_t magnitude = negative ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: 1234567 gets one at i = 1
        // and i = 4.
        if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

tagAmountCommit CommitAmount(const std::string& typed, int32_t balance) {
    tagAmountCommit c;
    if (typed.empty()) {
        c.shown = "0";
        return c;
    }
    int amount = 0;
    const bool tooLong = typed.size() >= kTooLong;
    // Seven or more characters are not parsed, which keeps atoi within int range. The text must
    // come without commas, because atoi stops at the first one.
    if (!tooLong) amount = std::atoi(typed.c_str());
    if (tooLong || amount >= kAmountLimit) {
        c.amount = balance;
        c.toastId = kToastOverLimit;
        c.toastNumber = LimitNumber(balance);
    } else if (amount > balance) {
        // With a balance of 5000, typing 9000 commits 5000, shows "5,000" and names the same
        // number in the toast.
        c.amount = balance;
        c.toastId = kToastOverBalance;
        c.toastNumber = LimitNumber(balance);
    } else {
        c.amount = amount;
    }
    c.shown = Comma(c.amount);
    return c;
}

std::string FocusText(const std::string& shown) {
    if (shown == "0") return "";
    std::string out;
    for (char ch : shown)
        if (ch != ',') out += ch;
    return out;
}

bool AcceptInsertion(const char* text, int length) {
    if (!text || length <= 0) return false;
    if (text[0] == '\n') return true;
    return text[0] >= '0' && text[0] <= '9';
}

std::string TimeLeftText(int64_t seconds) {
    // Leftover seconds are dropped: 90061 gives 25 hours and 1 minute, so "25:01".
    const int64_t hours = seconds / 3600;
    const int64_t minutes = (seconds - hours * 3600) / 60;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2lld:%.2lld", static_cast<long long>(hours), static_cast<long long>(minutes));
    return buf;
}

std::string PenaltyText(int32_t first, int32_t second) {
    if (first == -1 && second == -1) return "";
    char buf[48];
    std::snprintf(buf, sizeof buf, "( %d - %d )", first, second);
    return buf;
}

std::vector<int> GroupEnds(const std::vector<tagTOTOInfo>& list) {
    // Days 1, 1, 2 give {1, 2}; a day that comes back after another one starts a new group, and an
    // empty list gives no ends.
    std::vector<int> ends;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (i + 1 == list.size() || list[i + 1].day != list[i].day) ends.push_back(static_cast<int>(i));
    return ends;
}

int TeamKindOfChoice(int choice) {
    static constexpr int kKinds[3] = {TOTO_TEAM_1_WIN, TOTO_DRAW, TOTO_TEAM_2_WIN};
    return (choice >= 0 && choice < 3) ? kKinds[choice] : 0;
}

int ChoiceOfTeamKind(int teamKind) {
    switch (teamKind) {
        case TOTO_TEAM_1_WIN:
            return 0;
        case TOTO_DRAW:
            return 1;
        case TOTO_TEAM_2_WIN:
            return 2;
        default:
            return -1;
    }
}

float OddOfChoice(const tagTOTOInfo& match, int choice) {
    switch (choice) {
        case 0:
            return match.team_1_win;
        case 1:
            return match.draw;
        case 2:
            return match.team_2_win;
        default:
            return 0.0f;
    }
}

}  // namespace toto
