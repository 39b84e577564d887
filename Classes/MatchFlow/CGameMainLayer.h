#pragma once
// The match HUD, the screen layer of the match scene: score and clock at the top, both clubs' emblems and names,
// the bottom menu with the three speed buttons (absent in the rank league) and the substitution button, which
// opens the shared formation board over the pitch and pauses the match until it closes. It holds the period panel
// and the play layer, which holds the match board; the play layer forwards the board's clock, score and side
// swap here.

#include <string>

#include "CGamePlayLayer.h"
#include "ChatRoles.h"
#include "stage/Layer.h"

class CResultAlarmLayer;
struct tagTeamInfo;
class CTeamManager;

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CGameMainLayer : public stage::Layer, public IGamePlayHud, public CTickerMatchHost {
public:
    // The notice ticker stands higher on the match screen and takes no touches there.
    bool IsMatchLayer() const override { return true; }
    static constexpr float kBoardParkedX = 2000;
    static constexpr uint8_t kDimmedOpacity = 64;

    // The digits the clock shows: hundreds (-1 hidden), tens and units of minutes, tens and units of seconds.
    struct ClockDigits {
        int hundreds, minTens, minUnits, secTens, secUnits;
    };
    static ClockDigits ClockOf(int minutes, int seconds);
    // The digits of one side's score: single digit (-1 hidden), tens and units (-1 hidden).
    struct ScoreDigits {
        int single, tens, units;
    };
    static ScoreDigits ScoreOf(int value);

    // Autoreleased.
    static CGameMainLayer* create();
    ~CGameMainLayer() override;

    void onEnter() override;
    void onExit() override;

    // IGamePlayHud
    void SetGameTimer(int minutes, int seconds, bool highlight) override;
    void SetGameScore(int left, int right) override;
    void ChangeEmblem(int period) override;

    void EventUnderMenuButtonTouchDown(stage::TouchRecord* touch);
    void EventUnderMenuButtonTouchUp(stage::TouchRecord* touch);

    CGamePlayLayer* GetPlayLayer() const { return m_pPlayLayer; }
    CResultAlarmLayer* GetPeriodPanel() const { return m_pAlarmLayer; }
    bool IsBoardHidden() const { return m_bBoardHidden; }
    stage::LevelSprite* Sprite(const std::string& name) const;
    std::string LeftName() const;
    std::string RightName() const;

    // Rank-league and VIP emblems of one screen side for a club, laid out from x = rankX around its name label.
    void LayOutEmblems(int screenSide, const tagTeamInfo& club, bool userClub, float rankX);
    stage::LevelSprite* RankEmblem(int screenSide) const {
        return screenSide == 0 || screenSide == 1 ? m_pRank[screenSide] : nullptr;
    }
    stage::LevelSprite* VipEmblem(int screenSide) const {
        return screenSide == 0 || screenSide == 1 ? m_pVip[screenSide] : nullptr;
    }
    stage::TextLabel* NameLabel(int screenSide) const {
        return screenSide == 0 || screenSide == 1 ? m_pName[screenSide] : nullptr;
    }

private:
    bool MenuBlocked() const;
    void OpenBoard();
    void CloseBoard();
    void SetBoardGauges();

    stage::LevelLoader* m_pLoader = nullptr;  // owned
    CGamePlayLayer* m_pPlayLayer = nullptr;
    CResultAlarmLayer* m_pAlarmLayer = nullptr;
    stage::Layer* m_pMain = nullptr;
    stage::LevelSprite* m_pScore[2][3] = {};
    stage::LevelSprite* m_pClockHundreds = nullptr;
    stage::LevelSprite* m_pClockSeparator = nullptr;
    stage::LevelSprite* m_pClock[4] = {};
    stage::LevelSprite* m_pSpeed[3] = {};
    stage::LevelSprite* m_pChangeBtn = nullptr;
    stage::LevelSprite* m_pChangeTxt = nullptr;
    stage::LevelSprite* m_pEmblem[2] = {};  // user's club, opponent
    stage::TextLabel* m_pName[2] = {};      // left, right
    stage::LevelSprite* m_pRank[2] = {};    // left, right
    stage::LevelSprite* m_pVip[2] = {};
    CTeamManager* m_pTeamBoard = nullptr;
    bool m_bBoardHidden = true;
    bool m_bRankLeague = false;
};
