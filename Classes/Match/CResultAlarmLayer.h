#pragma once
// The half-time and full-time panel, built from the level "Levels/GAMEPLAY/Gameplay_alarm.plhs": the period
// title, both clubs' emblems, names, rank and VIP emblems, the score and eight statistic lines per club. The board
// waits while it shows ("FadeScreen" visible). It closes when a touch on its OK button "pop_btn04" ends, or by
// itself: 10 s after opening it presses the button (click sound) and closes 0.2 s later.

#include <string>

#include "stage/Geometry.h"
#include "stage/Layer.h"

struct tagTeamInfo;
struct tagRecordTeam;

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CResultAlarmLayer : public stage::Layer {
public:
    static constexpr const char* kLevelFile = "Levels/GAMEPLAY/Gameplay_alarm.plhs";
    static constexpr int kLines = 8;  // statistic lines per club

    // The eight lines of one club's column: goals, shots on target, possession, cards "%d/%d", fouls, corners,
    // offsides, goals per shot in per cent.
    struct Column {
        std::string line[kLines];
    };
    // own's possession is own's counters x 100 / both clubs' counters; the other column shows 100 - that.
    static void MakeColumns(const tagRecordTeam& own, const tagRecordTeam& opponent, Column& ownColumn,
                            Column& opponentColumn);

    static CResultAlarmLayer* create();
    ~CResultAlarmLayer() override;

    // Loads the level and builds the labels, the panel closed.
    void onEnter() override;
    // Stops the layer's actions and frees the level.
    void onExit() override;

    // period 0 half time, 1 full time. A panel asked for off the stage builds itself first.
    void ShowPeriodPanel(int period, tagTeamInfo* own, tagTeamInfo* opponent, tagRecordTeam* ownRecord,
                         tagRecordTeam* opponentRecord);
    // Shows or hides everything but the rank and VIP emblems.
    void InitPeriodPanel(bool show);
    // The backdrop "FadeScreen" is visible.
    bool IsPeriodPanelVisible() const;
    // The OK button pressed (frame 1 on the button and its caption, click sound 2000).
    void ClickButton();
    // Hides the panel and stops the auto-close.
    void closeLayer();
    // The OK button's observers: a touch that begins inside it presses it; its end closes the panel wherever the
    // finger is.
    void EventButtonTouchDown(stage::TouchRecord* touch);
    void EventButtonTouchUp(stage::TouchRecord* touch);
    // The touch-ended observer's work (the match driver and the HUD suites close through it).
    void OnOkTouchEnded();
    void ClosePeriodPanel() { closeLayer(); }
    // One element's entrance: transparent on the panel's centre line, then to its home over 0.5 s while it fades
    // in over 0.4 s, after the delay.
    void RunActionObject(float delay, stage::Node* element, stage::Point home);

    // The drawn elements (null until built).
    stage::LevelSprite* Sprite(const std::string& name) const;
    stage::LevelSprite* OkButton() const { return m_pOk; }
    stage::LevelSprite* OkCaption() const { return m_pOkCaption; }
    stage::LevelSprite* Title() const { return m_pTitle; }
    stage::LevelSprite* Emblem(int side) const { return side == 0 || side == 1 ? m_pEmblem[side] : nullptr; }
    stage::LevelSprite* RankEmblem(int side) const { return side == 0 || side == 1 ? m_pRank[side] : nullptr; }
    stage::LevelSprite* VipEmblem(int side) const { return side == 0 || side == 1 ? m_pVip[side] : nullptr; }
    stage::TextLabel* ScoreLabel(int side) const { return side == 0 || side == 1 ? m_pScore[side] : nullptr; }
    stage::TextLabel* NameLabel(int side) const { return side == 0 || side == 1 ? m_pName[side] : nullptr; }
    // side 0 left, 1 right; line 0..7.
    stage::TextLabel* ValueLabel(int side, int line) const;

    int m_nPanelPeriod = -1;  // period of the panel last shown
    int m_nPanelsShown = 0;
    int m_nTitleFrame = -1;
    int m_nButtonFrame = 0;
    int m_nClicks = 0;
    int m_nOwnColumn = 0;        // 0 left, 1 right
    Column m_Column[2];          // left, right
    std::string m_strName[2];    // club names left, right
    bool m_bRankEmblem[2] = {};  // left, right: the rank-league emblem shows
    int m_nRankFrame[2] = {-1, -1};
    int m_nVipFrame[2] = {-1, -1};  // -1: no VIP emblem

private:
    void Build();
    void Release();
    stage::TextLabel* MakeLabel(const std::string& marker, const char* text, const char* font, float size);
    void SetButtonFrame(int frame);
    void PlaceEmblemRow(int side, const tagTeamInfo* club, bool own);
    void RunEntrances();

    stage::LevelLoader* m_pLoader = nullptr;  // owned while built
    stage::Node* m_pMain = nullptr;
    stage::LevelSprite* m_pFadeScreen = nullptr;  // its visibility is the panel's
    stage::LevelSprite* m_pFrame = nullptr;
    stage::LevelSprite* m_pTitle = nullptr;
    stage::LevelSprite* m_pLinePicture[kLines] = {};
    stage::LevelSprite* m_pOk = nullptr;
    stage::LevelSprite* m_pOkCaption = nullptr;
    stage::LevelSprite* m_pDivider = nullptr;
    stage::LevelSprite* m_pEmblem[2] = {};
    stage::LevelSprite* m_pRank[2] = {};
    stage::LevelSprite* m_pVip[2] = {};
    stage::TextLabel* m_pSlash = nullptr;
    stage::TextLabel* m_pScore[2] = {};
    stage::TextLabel* m_pName[2] = {};
    stage::TextLabel* m_pValue[2 * kLines] = {};  // 0..7 the left column, 8..15 the right

    // Home positions, kept once built.
    stage::Point m_ptFrame, m_ptTitle, m_ptDivider, m_ptSlash;
    stage::Point m_ptLinePicture[kLines];
    stage::Point m_ptEmblem[2], m_ptScore[2], m_ptNameMarker[2], m_ptName[2];
    stage::Point m_ptValue[2 * kLines];
};
