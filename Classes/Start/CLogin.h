#pragma once
// CLogin: club creation, the layer of CLoginScene, where a user without a club lands after the title's login
// chain. Three steps, marked at the bottom: choose one of 63 emblems on seven swipe pages, name the club (the
// server proposes a name, a recommender club may be typed), then see the created club and its first players fly
// onto the formation board. Between the second and the third step the screen creates the club and its players on
// the game server and runs the data chain the home screen needs (CLoginChain.cpp); the last press of the bottom
// button enters the home screen through the loading scene.
// Engine thread only: touches, timers, the animation callbacks and the packet singleton's replies arrive there.

#include <string>
#include <vector>

#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"
#include "stage/TextInput.h"
#include "stage/TimelineReader.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CLogin : public stage::Layer,
               public stage::TextInputDelegate,
               public CYkRecvTarget,
               public stage::ScrollPaneDelegate,
               public stage::TimelineDelegate {
public:
    // Screen states (which reply or touch is awaited).
    enum eState {
        STATE_NONE = 0,
        STATE_NAMING = 7,
        STATE_CREATING = 8,
        STATE_FAILED = 9,
        STATE_LOADING_PLAYERS = 10,
        STATE_EMBLEM = 11,
        STATE_FIRST_PLAYERS = 13,
        STATE_CREATING_PLAYERS = 14,
        STATE_SAVE_SQUAD = 16,
        STATE_SAVING = 17,
        STATE_SEND_CH_LEAGUE = 19,
        STATE_WAIT_CH_LEAGUE = 21,
        STATE_SEND_TRAINING = 23,
        STATE_WAIT_ITEMS = 24,
        STATE_SEND_POSIT_ITEM = 26,
        STATE_SEND_ATTENDANCE = 29,
        STATE_WAIT_MAIL = 36,
        STATE_SEND_MAIL = 38,
        STATE_CHAIN_DONE = 41,
        STATE_WAIT_RECOMMEND = 42,
        STATE_RECOMMEND_FAILED = 43,
        STATE_RECOMMEND_ARRIVED = 44,
        STATE_LEAVING = 45,
    };

    static constexpr int kEmblems = 63;
    static constexpr int kPages = 7;
    static constexpr int kPerPage = 9;
    static constexpr float kPageWidth = 569;
    static constexpr float kLastPageOffset = -3414;  // six pages
    static constexpr float kListOffsetY = -20;
    static constexpr float kDotX = 230;
    static constexpr float kDotStep = 18;
    static constexpr float kDotY = 245;
    static constexpr float kHiddenY = 2000;
    static constexpr float kOffScreenX = 2000;
    static constexpr float kCursorX = 290;
    static constexpr float kRaise = 100;  // the main layer while the recommender field types
    static constexpr int kHalfOpacity = 127;
    static constexpr int kTutorialZ = 510;
    static constexpr float kRecommendPause = 2.0f;
    static constexpr int kNameRule = 20;  // no punctuation or control byte, no space, bytes of the allowed set
    static constexpr int kNameMin = 4;
    static constexpr int kNameMax = 20;
    static constexpr int kNameCount = 3;   // ASCII 1, anything else 2
    static constexpr int kNameWidth = 64;  // the wire's text fields, NUL included

    // Texts.
    static constexpr int kTextNameHint = 1030030;
    static constexpr int kTextNamePlaceholder = 1030031;
    static constexpr int kTextNameBroken = 1030033;
    static constexpr int kTextNameTaken = 1030034;
    static constexpr int kTextNameOfComputer = 1030035;
    static constexpr int kTextCreated = 1030037;
    static constexpr int kTextRecommenderPlaceholder = 1030039;
    static constexpr int kTextNameRefused = 1030040;
    static constexpr int kTextNameBanned = 1210017;
    static constexpr int kTextFailed = 993004;
    static constexpr int kStepCaptions[3] = {1030018, 1030019, 1030020};

    static constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";
    static constexpr const char* kDateFont = "fonts/DFYuanW7-GBK.ttf";

    // Squad indices in the order the first players arrive (forwards first, the goalkeeper last).
    static constexpr int kArrivalOrder[11] = {9, 10, 5, 6, 7, 8, 1, 2, 3, 4, 0};
    static constexpr float kArrivalStart = 1.4f;
    static constexpr float kArrivalStep = 0.17f;
    static constexpr float kCardOffsetX = -1;
    static constexpr float kCardOffsetY = -793;

    // Autoreleased.
    static CLogin* create();
    ~CLogin() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;
    void sequenceCompleted(const std::string& name) override;

    // ---- text field callbacks ----
    bool onTextInputAttach(stage::TextInput* input) override;
    bool onTextInputDetach(stage::TextInput* input) override;
    bool onTextInputInsert(stage::TextInput* input, const char* text, int length) override;
    bool onTextInputDelete(stage::TextInput* input, const char* text, int length) override;

    // ---- building ----
    void InitGUI();
    void InitInfoLabel();
    void InitEmblemPopup();
    void ShowSelectEmblem();

    // ---- touches ----
    void EventEmblemDown(stage::TouchRecord* touch);
    void EventEmblemUp(stage::TouchRecord* touch);
    void EventScrollCheckDown(stage::TouchRecord* touch);
    void EventScrollCheckMoved(stage::TouchRecord* touch);
    void EventScrollCheckUp(stage::TouchRecord* touch);
    void EventRecommandDown(stage::TouchRecord* touch);
    void EventRecommandUp(stage::TouchRecord* touch);
    void EventInputDown(stage::TouchRecord* touch);
    void EventInputUp(stage::TouchRecord* touch);
    void EventBottomButtonDown(stage::TouchRecord* touch);
    void EventBottomButtonUp(stage::TouchRecord* touch);
    void EventLoadDown(stage::TouchRecord* touch);
    void EventLoadUp(stage::TouchRecord* touch);
    void EnableRecommandButton(float dt);

    // ---- checks ----
    // Validates one field and shows the toast; true when the text breaks a rule. Only the club name has rules.
    bool CheckTextField(stage::TextInput* field, bool onDetach);
    // The width of the text as the measuring label renders it (halved with the flag), plus 2000 when empty.
    float CalcCursorPosition(const std::string& text, bool half);
    // The recommender text as it travels: cut at the last whole character within 63 bytes.
    static std::string CutToWireWidth(const std::string& text);
    // 1 when a computer club has the name (letter case aside), 0 when none, -1 when the lookup failed.
    static int ComputerClubNamed(const std::string& name);

    // ---- states and the chain (CLoginChain.cpp) ----
    void CheckState(float dt);
    void TeamMakeState(float dt);
    void cdnFileDown();
    void cdnFileReciver(stage::Node* sender, void* data);
    void ShowFirstPlayerCard1(float dt);
    void ShowFirstPlayerCard2();

    // ---- inspection ----
    int state() const { return m_nState; }
    int step() const { return m_nStep; }
    int page() const { return m_nPage; }
    int emblem() const { return m_nEmblem; }
    int cardPhase() const { return m_nCardPhase; }
    int selectedInput() const { return m_nSelectedInput; }
    bool nameClearsOnTouch() const { return m_bNameClears; }
    bool crashFlag() const { return m_bCrash; }
    bool clubCreated() const { return m_bClubCreated; }
    bool benchFollow() const { return m_bBenchFollow; }
    stage::TextInput* nameField() const { return m_pNameField; }
    stage::TextInput* recommenderField() const { return m_pRecommenderField; }
    stage::TextLabel* cursor() const { return m_pCursor; }
    stage::TextLabel* dateLabel() const { return m_pDateLabel; }
    stage::Layer* mainLayer() const { return m_pMainLayer; }
    stage::Layer* emblemLayer() const { return m_pEmblemLayer; }
    stage::ScrollPane* emblemList() const { return m_pEmblemList; }
    stage::Sprite* pageDot() const { return m_pPageDot; }
    stage::Sprite* selectionMarker() const { return m_pSelectMark; }
    stage::TextLabel* stepCaption(int i) const { return m_pCaptions[i]; }
    stage::LevelSprite* sprite(const std::string& name) const;
    const std::vector<int>& noticeJobs() const { return m_downloadList; }

private:
    CLogin() = default;
    bool Blocked() const;
    static bool OverlayShown();
    void ShowOverlay(bool back);
    void HideOverlay();
    void StartCheckState();
    void StopCheckState();
    void Toast(int textId);
    void SetButtonFrame(int frame);
    void UnselectInput();
    void DetachField();
    void StepArrives(stage::LevelSprite* step, stage::LevelSprite* from);
    void StartNaming();
    void CreateClub();
    void ShowCompletion();
    void EnterGame();
    // Leaving without a club made here: the tutorial stands where the club's level puts it.
    static void SettleTutorial();
    void MoveDot(int page, bool pop);
    void Send(int request, bool flag = false);

    stage::LevelLoader* m_pLoader = nullptr;  // owned, "Levels/Login.plhs"
    stage::Layer* m_pMainLayer = nullptr;
    stage::Layer* m_pEmblemLayer = nullptr;
    stage::LevelSprite* m_pInput[5] = {};
    stage::LevelSprite* m_pOk = nullptr;
    stage::LevelSprite* m_pOkText = nullptr;
    stage::LevelSprite* m_pBottom = nullptr;
    stage::LevelSprite* m_pBottomText = nullptr;
    stage::LevelSprite* m_pIcon = nullptr;
    stage::LevelSprite* m_pSelectEmblem = nullptr;  // the layout's marker sprite
    stage::LevelSprite* m_pStep[3] = {};
    stage::LevelSprite* m_pRecommend = nullptr;
    stage::LevelSprite* m_pScrollCheck = nullptr;
    stage::LevelSprite* m_pSelectedBox = nullptr;
    stage::Sprite* m_pSelectMark = nullptr;  // blinking frame over the chosen emblem, in the list container
    stage::Sprite* m_pDots[kPages] = {};
    stage::Sprite* m_pPageDot = nullptr;
    stage::TextInput* m_pNameField = nullptr;
    stage::TextInput* m_pRecommenderField = nullptr;
    stage::TextInput* m_pAttached = nullptr;
    stage::TextLabel* m_pMeasure = nullptr;
    stage::TextLabel* m_pCursor = nullptr;
    stage::TextLabel* m_pDateLabel = nullptr;
    stage::TextLabel* m_pNameHint = nullptr;
    stage::TextLabel* m_pCaptions[3] = {};
    stage::TextLabel* m_pClubName = nullptr;
    stage::ScrollPane* m_pEmblemList = nullptr;
    stage::Ref<stage::TimelineReader> m_cardReader[2];
    stage::Node* m_pCardNode[2] = {};

    int m_nState = STATE_NONE;
    bool m_bBenchFollow = false;
    bool m_bImeAttached = false;
    bool m_bNameClears = true;
    bool m_bCheckRunning = false;
    int m_nSelectedInput = -1;
    int m_nEmblem = 0;
    int m_nMessage = 0;
    int m_nStep = 0;
    int m_nPage = 0;
    int m_nCardPhase = 0;
    int m_nLastError = 0;
    float m_fDragDelta = 0;
    stage::Point m_pressPoint;
    bool m_bCrash = false;
    bool m_bBoardAttached = false;
    bool m_bClubCreated = false;  // the club and its players exist: the completion step was shown

    int m_nDownloadItem = -1;
    std::vector<int> m_downloadList;
};
