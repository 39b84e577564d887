#pragma once
// The free-card timers' rules: whole seconds of a tick, the two countdown texts, the draws of the two slots and
// the card pack kind a drawn item opens.

#include <cstdint>
#include <cstdio>
#include <string>

namespace home::freetimer {

// The two free draws: slot 0 the 55-level card, slot 1 the 70-level card.
struct tagFreeDraw {
    const char* button;   // the draw button's unique name
    const char* caption;  // its caption
    const char* slot;     // the slot frame
    const char* glow;     // the slot's glow
    int cardKind;         // sent as the draw's kind
    int itemId;           // the drawn item
};
inline constexpr tagFreeDraw kFreeDraws[2] = {
    {"55Lv_Card", "timer_receive_txt", "Slot0", "Slot0FX", 2, 221000},
    {"70Lv_Card", "timer_receive_txt_1", "Slot1", "Slot1FX", 1, 252000},
};

// Frames of the draw buttons and their captions.
constexpr int kFrameAvailable = 0;
constexpr int kFramePressed = 1;
constexpr int kFrameDisabled = 2;

constexpr int kTextCount = 1990010;  // its first "#[]" takes " <count>"
constexpr int kTextReady = 1990013;

// Pack kinds of the two pictures that have one of their own; any other picture opens the row's class.
constexpr int kPictureBluePack = 42;
constexpr int kPictureRedPack = 43;
constexpr int kKindBluePack = 80;
constexpr int kKindRedPack = 81;

// Whole seconds in a tick of `dt` seconds (rounded).
inline int64_t WholeSeconds(float dt) {
    return static_cast<int64_t>(dt + 0.5f);
}

// Slot 0: minutes (not limited to two digits) and seconds.
inline std::string MinutesText(int64_t seconds) {
    const int64_t m = seconds / 60;
    const int64_t s = seconds % 60;
    char text[48];
    std::snprintf(text, sizeof text, "%lld%lld:%lld%lld", static_cast<long long>(m / 10),
                  static_cast<long long>(m % 10), static_cast<long long>(s / 10), static_cast<long long>(s % 10));
    return text;
}

// Slot 1: hours, minutes and seconds.
inline std::string HoursText(int64_t seconds) {
    const int64_t h = seconds / 3600;
    const int64_t m = (seconds % 3600) / 60;
    const int64_t s = seconds % 60;
    char text[64];
    std::snprintf(text, sizeof text, "%lld%lld:%lld%lld:%lld%lld", static_cast<long long>(h / 10),
                  static_cast<long long>(h % 10), static_cast<long long>(m / 10), static_cast<long long>(m % 10),
                  static_cast<long long>(s / 10), static_cast<long long>(s % 10));
    return text;
}

inline int PackKindOf(int mainImage, int cls) {
    if (mainImage == kPictureBluePack) return kKindBluePack;
    if (mainImage == kPictureRedPack) return kKindRedPack;
    return cls;
}

}  // namespace home::freetimer
