#pragma once
// Small shared steps of the UI kit's widgets: null-safe show and frame setters (frames taken from server or
// database values are kept inside the sprite's frame list), decimal texts, the first row of a one-row lookup in
// the game database, the "0.1 s later" calls the popups run as actions on themselves, and the popups' light streaks.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Dict.h"
#include "stage/Ease.h"
#include "stage/LevelSprite.h"
#include "stage/Node.h"

namespace uikit {

// One pass of a popup's light streak: the line moves by `distance` in 1.5 s while it fades in over 0.5 s and out over
// 1 s, the whole eased exponentially in.
inline stage::FiniteAction* StreakPass(stage::Point distance) {
    using namespace stage::act;
    return easeExponentialIn(spawn({moveBy(1.5, distance), sequence({fadeIn(0.5), fadeOut(1.0)})}));
}

// Starts a popup's light streak, to run for ever beside any action the line already runs: the line, transparent,
// jumps to `start`, waits 1 s, passes by `distance`, then waits `rest` seconds.
inline void StartStreak(stage::LevelSprite* line, stage::Point start, stage::Point distance, double rest = 4.0) {
    using namespace stage::act;
    if (!line) return;
    line->setOpacity(0);
    line->runAction(repeatForever(sequence({place(start), delay(1.0), StreakPass(distance), delay(rest)})));
}

// The streak started afresh: what the line ran before stops first.
inline void RunStreak(stage::LevelSprite* line, stage::Point start, stage::Point distance, double rest = 4.0) {
    if (!line) return;
    line->stopAllActions();
    StartStreak(line, start, distance, rest);
}

inline void SetShown(stage::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// True when n is one of the sprite's frames; the frame is then shown. Otherwise the sprite keeps its frame.
inline bool SetFrameIfValid(stage::LevelSprite* sprite, int n) {
    if (!sprite || n < 0 || n >= sprite->frameCount()) return false;
    sprite->setFrame(n);
    return true;
}

// The frame n cut into the sprite's frame list (a grade, position or condition the list does not hold shows
// the nearest frame it does).
inline void SetFrameClamped(stage::LevelSprite* sprite, int n) {
    if (!sprite || sprite->frameCount() <= 0) return;
    const int last = sprite->frameCount() - 1;
    sprite->setFrame(n < 0 ? 0 : (n > last ? last : n));
}

// The number a name ends with ("Body12" -> 12, the index of a product card or a tab); -1 when it ends with no digit.
inline int TrailingNumber(const std::string& name) {
    std::size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
    if (i == name.size()) return -1;
    return std::atoi(name.c_str() + i);
}

inline std::string Decimal(long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%lld", value);
    return buffer;
}

// The first row (rowid order) of a table where one column equals a value; null when there is none.
inline stage::Dict* FirstRow(const std::string& db, const std::string& table, const std::string& column,
                             const std::string& value) {
    stage::Dict* where = stage::Dict::create();
    where->setString(column, value);
    stage::Array* rows = ZKSQLiteHelper::selectQuery(db, table, where, "rowid", true);
    if (!rows || rows->empty()) return nullptr;
    stage::Dict* row = rows->at<stage::Dict>(0);
    if (!row || row->has("query_result")) return nullptr;
    return row;
}

// Runs fn on the node after `seconds` (an action of the node, so it waits while the node is off the stage and
// goes with its clean-up).
inline void RunAfter(stage::Node* node, double seconds, std::function<void()> fn) {
    if (!node) return;
    node->runAction(stage::act::sequence({stage::act::delay(seconds), stage::act::callFunc(std::move(fn))}));
}

}  // namespace uikit
