/*
 * Turns raw legend-match values into bounded or displayable ones: counts, comment bytes, time
 * texts, dates and reward amounts. The functions do not call one another and keep no state between
 * calls. A count or rank out of range gives a clamped count or an empty text, not an error.
 */
#include "CSLMRules.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace slm {

namespace {

constexpr const char* kRewardAmounts[kRewardRanks] = {
    "3,000", "2,000", "1,500", "1,000", "900", "800", "780", "760", "740", "720", "710",
    "700",   "690",   "680",   "670",   "660", "650", "640", "630", "620", "610", "600",
    "590",   "580",   "570",   "560",   "550", "540", "530", "520", "510", "500",
};

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

int ClampCount(int32_t received, int places) {
    if (received < 0) return 0;
    return received > places ? places : static_cast<int>(received);
}

void StoreComment(const std::string& text, char out[kCommentBytes + 1]) {
    std::memset(out, 0, kCommentBytes + 1);
    std::size_t n = text.size();
    if (n > static_cast<std::size_t>(kCommentBytes)) {
        // Cut before the character that the 72nd byte does not finish.
        n = kCommentBytes;
        // text[n] is the first byte left out. With 71 ASCII bytes and one three-byte character,
        // text[72] is a continuation byte, so n steps back to 71 and the whole character is
        // dropped.
        if (IsContinuation(static_cast<unsigned char>(text[n])))
            while (n > 0 && IsContinuation(static_cast<unsigned char>(text[n]))) --n;
    }
    std::memcpy(out, text.data(), n);
}

int CharacterCount(const std::string& text) {
    int n = 0;
    for (char c : text) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

std::string CountdownText(int64_t secondsLeft) {
    // Adding 59 rounds a started minute up: 61 s becomes 120 and shows 00:02. The % 24 below drops
    // whole days, so 25 hours show 01:00.
    const int64_t s = secondsLeft + 59;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>((s / 3600) % 24), static_cast<int>((s / 60) % 60));
    return buf;
}

tagTimeLeft FinalTimeLeft(int64_t secondsLeft) {
    tagTimeLeft t;
    const int64_t s = secondsLeft + 59;
    if (s <= 0) return t;
    t.days = s / 86400;
    // For 90061 s left, s is 90120: 1 day, 25 - 24 = 1 hour and 1502 - 1500 = 2 minutes.
    t.hours = s / 3600 - t.days * 24;
    t.minutes = s / 60 - (s / 3600) * 60;
    return t;
}

tagLocalDate LocalDate(int64_t seconds) {
    tagLocalDate d;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // If the conversion fails, the default date, month 1 and day 1, is returned.
    if (!localtime_r(&t, &local)) return d;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    return d;
}

const char* RewardAmount(int rank) {
    if (rank < 1 || rank > kRewardRanks) return "";
    return kRewardAmounts[rank - 1];
}

}  // namespace slm
