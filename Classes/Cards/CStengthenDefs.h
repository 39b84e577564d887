#pragma once
// What the strengthen screen's three source files share: its numbers (sounds, z orders, scenes, card points) and
// small lookups of the club, the game data and the toast. Private to the screen.

#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "UIKitHelpers.h"
#include "stage/Geometry.h"

namespace stengthen_detail {

constexpr const char* kLevelFile = "Levels/TrainingStrenthen.plhs";
constexpr const char* kTimelineFolder = "ccb/CardUpgrade";
constexpr const char* kDefaultTimeline = "Default Timeline";
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kCostFont = "fonts/arialbd.ttf";
constexpr int kBuildSound = 2007;
constexpr int kChangeDoneSound = 2008;
constexpr int kFailSound = 2009;
constexpr int kGaugeSound = 2037;
constexpr int kStrengthSuccessSound = 2038;
constexpr int kStrengthFailSound = 2039;
constexpr int kConnectZ = 500;
constexpr int kCardZ = 30;
constexpr int kResultCardZ = 150;
constexpr int kMaterialSlots = 6;
constexpr int kSceneLoading = 5;
constexpr int kSceneHome = 6;
constexpr int kSceneSettings = 19;
constexpr int kHelpTopic = 4;
constexpr float kFullGauge = 250;
constexpr float kHidden = -1000;
constexpr float kCancelShownX = 33;
constexpr float kCancelHiddenX = -5000;
constexpr stage::Point kPotentialFirst[2] = {{146, -538}, {337, -538}};
constexpr stage::Point kStrengthTargetFirst{110, -533};
constexpr stage::Point kStrengthMaterialFirst[kMaterialSlots] = {{273, -329}, {367, -329}, {461, -329},
                                                                 {273, -455}, {367, -455}, {461, -455}};
constexpr stage::Point kResultCardAt{288, -465};  // the target's place over a success, as a main layer's place
constexpr stage::Point kGrayCardAt{285, -472};    // the gray fail card's, likewise
constexpr int kDisplayGrades[2] = {2, 3};         // Gold and Red potential successes are announced

// The sprites bound to the slot handlers.
constexpr const char* kTargetSlots[2] = {"LeftSelect", "TR_LeftSelect"};
constexpr const char* kMaterialSlotPrefix = "tr_material_small";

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

}  // namespace stengthen_detail
