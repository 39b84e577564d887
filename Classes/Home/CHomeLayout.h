#pragma once
// The home screen's fixed numbers: files, z orders, tags, texts and sounds shared by its sources.

#include "UIKitHelpers.h"

namespace home {

using uikit::SetFrameClamped;
using uikit::SetFrameIfValid;
using uikit::SetShown;

constexpr const char* kHomeLevel = "Levels/Home.plhs";
constexpr const char* kHomeSheet = "Home.pshs";
constexpr const char* kHomeImage = "Home_Img0";
constexpr const char* kFontArial = "fonts/arialbd.ttf";
constexpr const char* kFontYuan = "fonts/DFYuanW7-GBK.ttfBD";

// z orders in the home layer
constexpr int kTickerZ = 10;
constexpr int kModeZ = 10;
constexpr int kMenuEntryZ = 50;
constexpr int kAlarmHolderZ = 51;
constexpr int kFadeScreenZ = 90;
constexpr int kPanelZ = 100;
constexpr int kRaisedZ = 100;
constexpr int kMenuZ = 101;
constexpr int kGetItemZ = 200;
constexpr int kChatZ = 500;
constexpr int kMissionToastZ = 500;
constexpr int kEventZ = 500;
constexpr int kTutorialZ = 510;
constexpr int kFirstSquadZ = 900;
constexpr int kNoticeZ = 900;
constexpr int kExitQuestionZ = 1000;
constexpr int kTeamInfoZ = 2000;
// A message box opened while the other-club popup shows stands just above its window, where it is seen.
constexpr int kOverTeamInfoZ = kTeamInfoZ + 1;
constexpr int kErrorToastZ = 50000;
constexpr int kInfoToastZ = 10000;

// tags
constexpr int kModeTag = 99;
constexpr int kVipIconTag = 7777777;

constexpr float kOffX = 2000;
constexpr float kVipScale = 0.2f;
constexpr float kVipPressedScale = 0.22f;
constexpr float kChatLineWidth = 260;
constexpr int kDefaultRankPoint = 1500;

// blend factors of the recovery pass

// texts
constexpr int kTextRankPointUnit = 1070008;
constexpr int kTextStageCaption = 1070010;
constexpr int kTextFirstSquad = 991008;
constexpr int kTextExitQuestion = 4030004;
constexpr int kTextPurchaseArrived = 991003;

}  // namespace home
