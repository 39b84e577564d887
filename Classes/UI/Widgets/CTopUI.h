#pragma once
// The bar at the top of nearly every screen: club emblem and name with rank and VIP emblems, user level with its
// experience gauge, team power, team work with the block indicator, diamonds, GP and match balls with their
// refill countdown. One instance (GetInstance; m_Inst is null until the first use) that each screen attaches to
// itself with InitTopUI when it enters the stage. While attached it runs the client-side ball refill (one ball
// every 900 s up to 20) and writes the count into the user record; its buttons go home, go to the shop on its
// ball tab and use the team-work block item, whose request (1844) it sends as its own receive target.

#include <cstdint>
#include <string>

#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/TouchObservers.h"

namespace stage {
class GlyphLabel;
class LevelLoader;
class LevelSprite;
class Node;
class TextLabel;
}  // namespace stage

class JQScene;

class CTopUI : public stage::Layer, public CYkRecvTarget {
public:
    static constexpr int kMaxBalls = 20;        // the refill stops here
    static constexpr int kBallSeconds = 900;    // one ball per 900 s
    static constexpr int kBallIcons = 5;        // "Ball0".."Ball4"
    static constexpr int kMaxShownBalls = 999;  // the count label never shows more
    static constexpr int kMaxLevel = 60;
    static constexpr float kGaugeWidth = 52;       // points of the full experience gauge
    static constexpr int kBlockItemCode = 307000;  // team-work block item
    static constexpr int kNoEntry = -1;

    static CTopUI* m_Inst;
    // The instance, made on first use (its content waits for the first InitTopUI).
    static CTopUI* GetInstance();

    CTopUI();
    ~CTopUI() override;

    void onExit() override;
    // Refreshes the block indicator on the first drawn frame after InitTopUI.
    void draw() override;

    // CYkRecvTarget
    void OnNetConnect() override {}
    void OnNetConnectError(int) override {}
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    // Attaches the bar to the screen's layer and fills it; returns 1.
    int InitTopUI(stage::Node* parent, int z);
    // Clears the touch block and takes the bar off its screen (its timers and actions stop).
    void DisableTopUI();
    // Adds the bar's main layer to another layer.
    void EnableTopUI(stage::Node* layer);
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;

    // Every value again from the club manager.
    void ResetInfo();
    void SetLevel(int level);
    void SetLevelGuage(int experience, int levelStart, int nextLevelStart);
    void SetPower999(int power, bool animate);
    void SetTeamwork(int teamwork, bool animate);
    void SetDiamond(int diamonds, bool animate);
    void SetGP(int gp, bool animate);
    void SetBall(int balls, bool animate);
    // A fresh countdown from now: one step at once and the 1-second timer (re)started.
    void RestartBallTime(int seconds);
    // Sets the countdown and the last tick to now; the timer stays as it is.
    void ResetTime(int seconds);
    void SetRankEmblem(float duration);
    void SetVIPEmblem();
    // -1 when the inventory holds no block item; otherwise 0 and the request is sent when it can be.
    int UseBlockItem();
    void SendBlockTeamwork();

    // The 1-second step of the ball countdown.
    void BallCountUpdate(float dt);
    void EventButtonDown(stage::TouchRecord* record);
    void EventButtonUp(stage::TouchRecord* record);
    // Buttons of the block item's message box.
    void EventUseSkillItemPopupUp(stage::TouchRecord* record);

    // Seconds until the next ball (the push reminders read it).
    int GetBallTime() const { return m_nBallTime; }
    // The team power the bar shows for the own club: the starters' average power scaled by the team work.
    static int OwnTeamPower();
    // Experience at which a level starts ("LevelUp" table), 0 when the table has no such row.
    static int LevelStartExp(int level);

    stage::LevelLoader* m_pLoader = nullptr;      // owned; "Levels/TopUI.plhs", null until the first InitTopUI
    stage::Layer* m_pMainLayer = nullptr;         // "MAIN_LAYER"; the labels are its children
    stage::LevelSprite* m_pLevelGuage = nullptr;  // anchored at its left middle
    stage::TextLabel* m_pTeamName = nullptr;
    stage::TextLabel* m_pDiamond = nullptr;
    stage::TextLabel* m_pGP = nullptr;
    stage::TextLabel* m_pBallTime = nullptr;  // "mm:ss" or "MAX"
    stage::GlyphLabel* m_pBallCount = nullptr;
    stage::GlyphLabel* m_pLevel = nullptr;
    stage::GlyphLabel* m_pPower = nullptr;
    stage::GlyphLabel* m_pTeamwork = nullptr;
    int m_nBlockItemIdx = kNoEntry;   // inventory list 2 index of the block item while its use is pending
    int m_nBall = 0;                  // balls shown
    int m_nBallTime = 0;              // seconds until the next ball, 0..900
    int m_nDiamond = 0;               // value last written to the diamonds label
    int m_nGP = 0;                    // value last written to the GP label
    uint8_t m_bTouchBlock = 0;        // set by screens: the buttons ignore touches
    uint8_t m_bRefreshIndicator = 0;  // the next drawn frame refreshes the block indicator
    int64_t m_nLastTick = 0;          // wall clock of the last countdown step, seconds since 1970

private:
    static constexpr int kBlockRequest = 1844;
    static constexpr int kBlockReply = 1845;

    void BuildBar(stage::Node* parent, int z);
    void AddLabels();
    void ShowTeamName();
    void StartBallCountdown();
    void ReattachBar(stage::Node* parent, int z);
    void RegisterButtons(bool withEmblem);
    void ScheduleBallTimer();
    void StopBallTimer();
    void ShowMax();
    void ShowBallIcons(int balls);
    void RefreshGauge();
    void RefreshBlockIndicator(bool fullOpacity);
    // Touches are ignored while another overlay or lock holds the screen.
    bool IsInputLocked() const;
    static void Pulse(stage::Node* label, const float (&scales)[4]);
};
