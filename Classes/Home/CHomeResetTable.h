#pragma once
// The settings keys that belong to the device and survive the club settings reset, and the local markers the
// reset removes.

namespace home {

enum eKeptType { KEPT_STRING, KEPT_INT };

struct tagKeptKey {
    const char* name;
    eKeptType type;
};

// Kept as they stand, a missing zone as 0; beside them "HV_VERSION", a bool.
constexpr tagKeptKey kKeptKeys[] = {
    {"ChannelName", KEPT_STRING}, {"NickName", KEPT_STRING},   {"productsList", KEPT_STRING},
    {"recent_zone_1", KEPT_INT},  {"recent_zone_2", KEPT_INT},
};
constexpr const char* kKeptVersionKey = "HV_VERSION";
// The notice times from index 0 up to the first 0.
constexpr const char* kNoticeKey = "Notice_%02d";
// The non-empty team names of indexes 0 to 14, written back from index 0.
constexpr const char* kTeamNameKey = "ChannelTeamName%d";
constexpr int kTeamNameKeys = 15;

constexpr const char* kRemovedMarkers[] = {"Training", "Player", "Item", "RankEmblem"};
constexpr int kResetMusic = 1000;

}  // namespace home
