#pragma once
// CTitle: the title screen, the layer of CTitleScene. Entering it loads the tables and the sound options, re-arms
// a pending purchase, logs in through the platform SDK (or takes the stored login at once), refreshes the zone
// states when the nickname changed or no club is known, settles the zones (maintenance notices, the force-update
// popup, the zone picker) and, when the start button is let go, connects to the chosen zone's game server. The
// login chain that follows (CTitleChain.cpp) fills the data model one reply at a time and ends in the home screen
// through the loading scene, or, for a user without a club, directly in club creation.
// Engine thread only: the platform login, HTTP completions and the packet singleton's callbacks arrive there.

#include <map>
#include <string>
#include <vector>

#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/TimelineReader.h"

namespace stage {
class Dict;
class LevelLoader;
class LevelSprite;
class Node;
class Object;
class ScrollPane;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

struct _serverInfoSt;

class CTitle : public stage::Layer, public CYkRecvTarget, public stage::TimelineDelegate {
public:
    // Where the screen stands (for the suites and the log).
    enum class State { Created, WaitingLogin, Refreshing, Settled, Connecting, Chain, Done };
    // Maintenance states of the settings key INSPECTION_WORKING.
    enum { INSPECT_NONE = 0, INSPECT_WORKING = 1, INSPECT_SCHEDULED = 2 };

    static constexpr int kTextGeneral = 993000;
    static constexpr int kTextLoginFailed = 993001;
    static constexpr int kTextConnectFailed = 993004;
    static constexpr int kTextForceUpdate = 993005;
    static constexpr int kTextPictureFailed = 993006;
    static constexpr int kTextZoneClosed = 993016;
    static constexpr int kTextLoginRefused = 991014;
    // A match table that failed to load: the damaged-download text; OK runs the resource patch again.
    static constexpr int kTextTableDamaged = 991015;
    static constexpr int kTitleMusic = 1000;
    static constexpr int kStoredZones = 15;  // ChannelTeamName0 .. ChannelTeamName14
    static constexpr int kLoginFailuresShown = 5;
    static constexpr float kOffScreenX = 2000;
    static constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";

    // Autoreleased.
    static CTitle* create();
    ~CTitle() override;

    void onEnter() override;
    void onExit() override;
    void sequenceCompleted(const std::string& name) override;

    // ---- title screen ----
    void InitGUI();
    void RQLoginSuccess(stage::Object* payload);
    void RQLoginFail(stage::Object* payload);
    void refreshSuccess(stage::Node* sender, void* data);
    void refreshError(stage::Node* sender, void* data);
    void SettingChannel();
    void InitChannel();
    void MakeChannelNode(_serverInfoSt* zone, stage::Node* parent, int selectedId, int index, stage::Point pos);
    void RefreshSelectChannel();
    void EventTitleDown(stage::TouchRecord* touch);
    void EventTitletUp(stage::TouchRecord* touch);
    void EventChannelListUp(stage::TouchRecord* touch);
    void EventInspectDown(stage::TouchRecord* touch);
    void EventInspectUp(stage::TouchRecord* touch);
    void EventButtonDown(stage::TouchRecord* touch);
    void EventButtonUp(stage::TouchRecord* touch);
    void EventButtonForceUp(stage::TouchRecord* touch);
    void EventNoticePopup(stage::TouchRecord* touch);
    void EventNoticeCloseUp(stage::TouchRecord* touch);
    // The download-error popup with the text; without a handler its OK runs EventButtonUp.
    void showErrorPopup(const std::string& text, void (CTitle::*handler)(stage::TouchRecord*) = nullptr,
                        bool compact = false);
    // OK of the damaged-table popup: the patch scene replaces the title and verifies every file again.
    void EventTableErrorUp(stage::TouchRecord* touch);
    void showErrorForceUpdatePopup(const std::string& text);
    void SetReloadScene();
    void RecoveryScreen(float dt);

    // ---- login chain (CTitleChain.cpp) ----
    void OnNetConnect() override;
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;
    void OnNetConnectError(int code) override;
    void CheckState(float dt);
    void CheckState2(float dt);
    void CheckUpdatePlayerSlot2(float dt);
    void CheckUpdatePlayerSlot3(float dt);
    void cdnFileDown();
    void cdnFileReciver(stage::Node* sender, void* data);
    void FileDownError(float dt);
    void ShowPopupGoTitle(float dt);
    void ShowPopupGoTitle2(float dt);

    // ---- rules (pure; the suites walk them) ----
    // The access token: the fourth "|"-separated field, the whole text without "|", empty with fewer fields.
    static std::string AccessTokenOf(const std::string& text);
    // EpisodeLevel as stored -> the level used (1 outside 1..48).
    static int EpisodeLevelOf(int stored);
    // Frame of "cs_pop_chinfo_cool" for a zone state.
    static int StateFrameOf(int state);
    // A stored club-name value counts as a club (neither empty nor "NULL").
    static bool IsClubName(const std::string& value);
    // The new-user wipe: keeps NickName, ChannelName, "productsList", HV_VERSION and the notice times up to the
    // first gap, clears every other key.
    static void WipeForNewUser();

    // ---- inspection ----
    State state() const { return m_state; }
    int inspectState() const { return m_inspect; }
    int loginFailures() const { return m_loginFailures; }
    bool chainDone() const { return m_chainDone; }
    bool clubExists() const { return m_clubExists; }
    bool loginFailed() const { return m_loginFailed; }
    bool noZone() const { return m_noZone; }
    bool downloadError() const { return m_downloadError; }
    bool tableError() const { return m_tableError; }
    const std::map<std::string, std::string>& clubNames() const { return m_clubNames; }
    const std::vector<int>& downloadList() const { return m_downloadList; }
    stage::Layer* pickerLayer() const { return m_pickerLayer; }
    stage::LevelLoader* errorPopup() const { return m_errorPopup; }
    stage::LevelLoader* forcePopup() const { return m_forcePopup; }
    stage::TextLabel* zoneLabel() const { return m_zoneLabel; }
    stage::TextLabel* nickLabel() const { return m_nickLabel; }
    stage::TextLabel* periodLabel() const { return m_periodLabel; }
    stage::Sprite* scheduleNotice() const { return m_schedulePicture; }
    stage::Sprite* workingNotice() const { return m_workingPicture; }
    const std::vector<stage::LevelLoader*>& zoneNodes() const { return m_zoneNodes; }
    stage::LevelSprite* titleSprite(const std::string& name) const;

private:
    CTitle() = default;
    void hidePicker();
    void dropErrorPopup();
    void showOverlay();
    void hideOverlay();
    void connect();
    void sendLogin();
    void goHome();
    void stopCheckState();
    bool titleTouchBlocked(stage::LevelSprite* s) const;
    static bool touchInside(stage::TouchRecord* touch);

    State m_state = State::Created;
    stage::LevelLoader* m_titleLoader = nullptr;   // owned
    stage::LevelLoader* m_pickerLoader = nullptr;  // owned
    stage::LevelLoader* m_errorPopup = nullptr;    // owned, set while an error popup is open
    stage::LevelLoader* m_forcePopup = nullptr;    // owned
    std::vector<stage::LevelLoader*> m_zoneNodes;  // owned
    stage::Layer* m_errorLayer = nullptr;          // holder of the open error popup
    stage::LevelSprite* m_popupOk = nullptr;
    stage::LevelSprite* m_popupOkText = nullptr;
    stage::Layer* m_pickerLayer = nullptr;
    stage::ScrollPane* m_scroll = nullptr;
    stage::Sprite* m_dim = nullptr;
    stage::Sprite* m_schedulePicture = nullptr;
    stage::Sprite* m_workingPicture = nullptr;
    stage::TextLabel* m_periodLabel = nullptr;
    stage::LevelSprite* m_checkButton = nullptr;
    stage::LevelSprite* m_checkButtonText = nullptr;
    stage::LevelSprite* m_selectButton = nullptr;
    stage::Sprite* m_recovery = nullptr;
    stage::TextLabel* m_zoneLabel = nullptr;
    stage::TextLabel* m_nickLabel = nullptr;
    stage::Ref<stage::TimelineReader> m_downReader, m_upReader;
    stage::Node* m_downNode = nullptr;
    stage::Node* m_upNode = nullptr;
    stage::Point m_touchBegan;
    std::map<std::string, std::string> m_clubNames;  // zone name -> the user's club there

    int m_inspect = INSPECT_NONE;
    int m_loginFailures = 0;
    bool m_noZone = false;
    bool m_chainDone = false;
    bool m_clubExists = false;
    bool m_downloadError = false;
    bool m_tableError = false;                 // a match table failed to load: the title went no further
    std::vector<std::string> m_damagedTables;  // the table files it stopped at: kept aside by the notice's OK
    std::string m_damagedWords;                // what they are, for the log: "match tables", "club tables", ...
    bool m_loginFailed = false;
    bool m_crash = false;
    bool m_checkRunning = false;
    bool m_errorPopupPending = false;  // a delayed error popup is scheduled
    double m_userRecordTime = 0;       // seconds (engine clock) when the user record arrived
    int m_downloadItem = -1;
    std::vector<int> m_downloadList;
};
