#pragma once
// The legend-match league's small rules, kept apart from the screens so their tables can be walked directly: the
// row count of a received table held to the places the records have, the comment as it goes on the wire, the
// countdown and the final ranking's time left, the local date of a season end, the own rank of the invitation and
// the legend points paid by final rank.

#include <cstdint>
#include <string>

namespace slm {

constexpr int kCommentBytes = 72;   // the comment field on the wire
constexpr int kCommentChars = 24;   // characters a comment may hold
constexpr int kRewardRanks = 32;    // ranks of the reward table
constexpr int kRankNotListed = 31;  // the invitation's rank of a club in no slot

// A received count held to 0..places (the tables hold that many places; a count outside reads nothing beyond).
int ClampCount(int32_t received, int places);

// The comment as stored for the wire: its bytes up to the last whole UTF-8 character within 72 bytes, the rest of
// the 72 bytes zero. `out` has room for 73 bytes (always terminated).
void StoreComment(const std::string& text, char out[kCommentBytes + 1]);

// Characters of a UTF-8 text: every byte that is not a continuation byte (10xxxxxx) counts one.
int CharacterCount(const std::string& text);

// The countdown of the season header: hours and minutes of the seconds left, a started minute counting in full,
// without the days ("%02d:%02d").
std::string CountdownText(int64_t secondsLeft);

// Days, hours and minutes the final ranking shows for its seconds left (left_time - now); once passed all 0.
struct tagTimeLeft {
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
};
tagTimeLeft FinalTimeLeft(int64_t secondsLeft);

// Month (1..12) and day of the month of a server time in the device's local time zone.
struct tagLocalDate {
    int month = 1;
    int day = 1;
};
tagLocalDate LocalDate(int64_t seconds);

// The legend-point amount of a final rank (1..32) as shown, commas included; "" for any other rank.
const char* RewardAmount(int rank);

}  // namespace slm
