#pragma once
// CSetting: the settings screen, one instance for the run (m_Inst) that CSettingScene re-parents into a fresh
// holder layer on every visit. Three tabs: the help topics with their page images, the options (music, effects,
// voice and push, the version line, the account and notice buttons) and the coupon code. The level and the tabs are
// built on the first visit and kept (the coupon text survives); the help pages are built on every visit and their
// pictures dropped when the screen leaves. The options and the coupon tab are in CSettingTabs.cpp.
// Engine thread only.

#include <string>

#include "CTutorialRoles.h"
#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"
#include "stage/TextInput.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CSetting : public stage::Layer,
                 public stage::ScrollPaneDelegate,
                 public stage::TextInputDelegate,
                 public CYkRecvTarget,
                 public CTutorialSettingsRole {
public:
    // Request states read by CheckState.
    enum eScreenState {
        SCREEN_IDLE = 0,
        SCREEN_FAILED = 1,
        SCREEN_PUSH_SENT = 2,
        SCREEN_PUSH_ACCEPTED = 3,
        SCREEN_COUPON_SENT = 4,
        SCREEN_COUPON_ACCEPTED = 6,
        SCREEN_MAIL_REFRESHED = 7,
    };
    enum eOption { OPTION_MUSIC = 0, OPTION_EFFECTS = 1, OPTION_VOICE = 2, OPTION_PUSH = 3, OPTION_COUNT = 4 };

    static constexpr int kTabs = 3;
    static constexpr int kTopics = 6;
    static constexpr float kHiddenX = 2000;
    static constexpr int kMusic = 1000;
    static constexpr int kTutorialZ = 510;
    static constexpr int kCouponLength = 12;
    // Page pictures per topic index (topic numbers 6 down to 1).
    static constexpr int kPageImages[kTopics] = {1, 1, 1, 2, 4, 1};

    static constexpr int kTextFailed = 993004;
    static constexpr int kTextPurchasePending = 991003;
    static constexpr int kTextNoticeButton = 1250037;
    static constexpr int kTextCouponPlaceholder = 1250026;
    static constexpr int kTextCouponEmpty = 1250027;
    static constexpr int kTextCouponLength = 1250028;
    static constexpr int kTextCouponCharacters = 1250029;
    static constexpr int kTextCouponUsed = 1250030;
    static constexpr int kTextCouponExpired = 1250032;
    static constexpr int kTextCouponLimit = 1250033;
    static constexpr int kTextCouponDone = 1250034;

    static constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";
    static constexpr const char* kVersionFont = "fonts/DFYuanW7-GBK.ttf";

    static CSetting* m_Inst;
    // The instance, made on first use (nothing is built before the first InitSettingUI).
    static CSetting* GetInstance();
    // The toast of a refused coupon by result code; 0 for the error notice instead.
    static int CouponRefusalText(int code);
    // The local check of a code: 0 when it may be sent, else the toast's string id.
    static int CouponCheck(const std::string& code);

    CSetting();
    ~CSetting() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void backPressed() override { keyBackClicked(); }
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    bool onTextInputAttach(stage::TextInput* input) override;
    bool onTextInputDetach(stage::TextInput* input) override;
    bool onTextInputInsert(stage::TextInput* input, const char* text, int length) override;
    bool onTextInputDelete(stage::TextInput* input, const char* text, int length) override;

    // ---- building ----
    void InitSettingUI(stage::Layer* holder);
    void InitGUI();
    void InitFirstTab(int tab);
    void InitTab0();
    void InitTab1();
    void InitTab2();

    // ---- touches ----
    void EventTabButtonDown(stage::TouchRecord* touch);
    void EventTabButtonUp(stage::TouchRecord* touch);
    void EventBottomButtonDown(stage::TouchRecord* touch);
    void EventBottomButtonUp(stage::TouchRecord* touch);
    void EventHelpNodeDown(stage::TouchRecord* touch);
    void EventHelpNodeUp(stage::TouchRecord* touch);
    void EventHelpArrowDown(stage::TouchRecord* touch);
    void EventHelpArrowUp(stage::TouchRecord* touch);
    void EventNoticeCloseUp(stage::TouchRecord* touch);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* touch);
    void EventOptionDown(stage::TouchRecord* touch);
    void EventOptionUp(stage::TouchRecord* touch);
    void EventBlueDown(stage::TouchRecord* touch);
    void EventBlueUp(stage::TouchRecord* touch);
    void EventCouponInputDown(stage::TouchRecord* touch);
    void EventCouponInputUp(stage::TouchRecord* touch);
    void keyBackClicked();

    // ---- states ----
    void CheckState(float dt);
    void EventOpenOKPopup(float dt);
    void SetReloadScene();
    void RecoveryScreen(float dt);
    void TutorialFunc0() override;

    // ---- inspection ----
    int currentTab() const { return m_nCurrentTab; }
    int currentTopic() const { return m_nCurrentTopic; }
    int screenState() const { return m_nScreenState; }
    bool optionCopy(int option) const { return m_bOption[option]; }
    bool editing() const { return m_bEditing; }
    stage::Node* tabContainer(int tab) const { return m_pTab[tab]; }
    stage::Node* pageNode() const { return m_pPageNode; }
    stage::ScrollPane* helpScroll() const { return m_pHelpScroll; }
    stage::ScrollPane* topicList() const { return m_pTopicList; }
    stage::Layer* helpContent() const { return m_pHelpContent; }
    float pageHeight(int topic) const { return m_fPageHeight[topic]; }
    stage::TextInput* couponField() const { return m_pCouponField; }
    stage::TextLabel* couponCursor() const { return m_pCouponCursor; }
    stage::TextLabel* versionLabel() const { return m_pVersion; }
    stage::LevelSprite* optionButton(int side, int option) const { return m_pOptionButton[option][side]; }
    stage::LevelSprite* accountButton() const { return m_pAccount; }
    stage::Sprite* titleSprite() const { return m_pTitle; }
    stage::LevelSprite* sprite(const std::string& name) const;

private:
    bool Blocked() const;
    static bool OverlayShown();
    void ShowTopic(int topic);
    void HideTopicLayer(int topic);
    void DrawOptionRow(int option);
    void SetOption(int option, bool on);
    void ShowErrorNotice();
    void StartCheckState();
    void StopCheckState();
    void SwitchTo(int scene);
    void Toast(int textId);
    void Toast(const std::string& text);
    void SendCoupon();
    static stage::LevelSprite* CaptionOf(stage::LevelSprite* button);

    stage::LevelLoader* m_pLoader = nullptr;  // owned; built on the first visit
    stage::Layer* m_pMainLayer = nullptr;
    stage::Node* m_pTab[kTabs] = {};
    stage::LevelSprite* m_pTabBack = nullptr;
    stage::LevelSprite* m_pTabText[kTabs] = {};
    stage::Sprite* m_pRecovery = nullptr;
    stage::Node* m_pPageNode = nullptr;
    stage::ScrollPane* m_pTopicList = nullptr;
    stage::ScrollPane* m_pHelpScroll = nullptr;
    stage::Layer* m_pHelpContent = nullptr;
    stage::Point m_touchDown;
    stage::LevelSprite* m_pLeftArrow = nullptr;
    stage::LevelSprite* m_pRightArrow = nullptr;
    stage::Sprite* m_pTitle = nullptr;
    float m_fPageHeight[kTopics] = {};
    stage::LevelSprite* m_pTopicPanel[kTopics] = {};

    // options
    stage::LevelSprite* m_pOptionButton[OPTION_COUNT][2] = {};  // [option][side 0 on, 1 off]
    stage::LevelSprite* m_pOptionCaption[OPTION_COUNT][2] = {};
    bool m_bOption[OPTION_COUNT] = {};
    stage::LevelSprite* m_pAccount = nullptr;
    stage::LevelSprite* m_pNoticeButton = nullptr;
    stage::LevelSprite* m_pNoticeCaption = nullptr;
    stage::TextLabel* m_pVersion = nullptr;

    // coupon
    stage::LevelSprite* m_pCouponBox = nullptr;
    stage::TextInput* m_pCouponField = nullptr;
    stage::TextLabel* m_pCouponMeasure = nullptr;
    stage::TextLabel* m_pCouponCursor = nullptr;
    bool m_bEditing = false;
    stage::LevelSprite* m_pCouponButton = nullptr;
    stage::LevelSprite* m_pCouponCaption = nullptr;

    int m_nCurrentTopic = 0;
    int m_nCurrentTab = -1;
    int m_nTopicCount = kTopics;
    int m_nFailedReply = 0;
    int m_nFailedCode = 0;
    bool m_bTabPressed = false;
    uint8_t* m_pSharedOption[OPTION_COUNT] = {};  // the option flags of CGameData
    int m_nScreenState = SCREEN_IDLE;
    bool m_bCheckRunning = false;
};
