#pragma once
// What the pack screen's three source files share: its numbers (sounds, z orders, positions, files) and small
// lookups of the club and the game data. Private to the screen.

#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "UIKitHelpers.h"
#include "stage/Geometry.h"

namespace cardopen_detail {

constexpr const char* kLevelFile = "Levels/CardOpen.plhs";
constexpr const char* kRowLevelFile = "Levels/CardOpen_Node.plhs";
constexpr const char* kDefaultTimeline = "Default Timeline";
constexpr const char* kRevealFolder = "ccb/CardOpen";
constexpr const char* kSearchFolder = "ccb/Searching";
constexpr const char* kItemFolder = "ccb/ConditionPosition";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kNumberFont = "fonts/arialbd.ttf";
constexpr const char* kSheet = "CardOpen.pshs";
constexpr int kConditionSound = 2024;
constexpr int kPositionSound = 2025;
constexpr int kRevealSink = 21;
constexpr int kNoticeZ = 100;
constexpr int kMissionZ = 500;
constexpr int kTickerZ = 10;
constexpr int kTutorialZ = 510;
constexpr float kButtonY = 48;
constexpr float kButtonX = 285;
constexpr float kHiddenY = -100;
constexpr float kParkedX = 2000;
constexpr stage::Point kCardAt{240, -363};
constexpr float kRevealScale = 1.4f;
constexpr float kItemScale = 1.2f;
// The tap band of the opened-card list (view y, downward) and the slop of a tap.
constexpr float kRowTapTop = 545;
constexpr float kRowTapBottom = 760;

inline CClubInfoManager& Club() {
    return *CClubInfoManager::sharedClubInfoManager();
}

inline CGameData& Data() {
    return *CGameData::sharedGameData();
}

inline void Toast(stage::Node* parent, int textId) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup<stage::Node>(parent, textId, nullptr, UI_Z_TOAST, kToastSeconds);
}

inline std::string Number(int n) {
    return uikit::Decimal(n);
}

inline std::string Times(int n) {
    return "x" + uikit::Decimal(n);
}

}  // namespace cardopen_detail
