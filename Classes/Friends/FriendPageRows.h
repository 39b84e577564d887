#pragma once
// What the two result pages of the friends screen share: the seven rows they show, the local date text of a
// record and the labels of a row.

#include <cstdint>
#include <string>

#include "stage/Geometry.h"

namespace stage {
class Layer;
class TextLabel;
}  // namespace stage

namespace friendpage {

constexpr int kRows = 7;
constexpr float kRowStep = -74;  // row i stands 74 points below row i - 1
constexpr float kHiddenX = 20000;

// "%Y.%m.%d %H:%M" of the date's low 32 bits as a time value, in local time.
std::string DateText(int64_t date);
// The GP amount with a comma every three digits, whole for any int.
std::string AmountText(int32_t amount);
// An empty, hidden label added to the main layer.
stage::TextLabel* RowLabel(stage::Layer* main, const char* font, float size, stage::Point anchor, stage::Point at);

}  // namespace friendpage
