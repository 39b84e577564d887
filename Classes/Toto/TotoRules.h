#pragma once
// The TOTO screens' plain rules: the payout of a bet, the commit of a typed ticket amount, the time-left text and
// the grouping of the match list by day. No engine state; the screen and the bet popup apply the results.

#include <cstdint>
#include <string>
#include <vector>

#include "tagTOTOInfo.h"

namespace toto {

// The single-precision product of n and the odd, truncated toward zero; a product outside the 64-bit range is
// clamped to it before the conversion.
int64_t Payout(int64_t n, float odd);
// A number with a comma every three digits ("-1,234").
std::string Comma(int64_t value);

// What committing a typed amount gives: the amount, its shown text, and the toast (0 for none) with the number it
// names in place of its first "#[]".
struct tagAmountCommit {
    int32_t amount = 0;
    std::string shown;
    int toastId = 0;
    std::string toastNumber;
};
tagAmountCommit CommitAmount(const std::string& typed, int32_t balance);
// The text a field shows once focused: "0" becomes empty, other texts lose their commas.
std::string FocusText(const std::string& shown);
// Whether an insertion is let through: a leading line feed (it closes the keyboard) or a leading digit.
bool AcceptInsertion(const char* text, int length);

// "%.2d:%.2d" of the hours and minutes of the seconds left (hours uncapped).
std::string TimeLeftText(int64_t seconds);
// "( %d - %d )", or "" when both penalty scores are -1.
std::string PenaltyText(int32_t first, int32_t second);

// Runs of consecutive matches with equal day: the index of each group's last match.
std::vector<int> GroupEnds(const std::vector<tagTOTOInfo>& list);

// The three choices of the bet popup: team 1 wins, draw, team 2 wins.
int TeamKindOfChoice(int choice);    // 1, 3, 2
int ChoiceOfTeamKind(int teamKind);  // 0, 1, 2; -1 for no bet or a kind outside 1-3
float OddOfChoice(const tagTOTOInfo& match, int choice);

}  // namespace toto
