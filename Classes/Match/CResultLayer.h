#pragma once
// The short-lived panels over the pitch, built from the level "Levels/GAMEPLAY/Gameplay_popup.plhs" when the layer
// enters the stage: the goal panel (2.0 s, with its light streak), a side notice for match events and strategy
// changes (about 2.4 s, entering from the edge of the club's side), the substitution panel with its display
// queue (1.4 s per pair, in order) and the reserved-substitution notice. A hidden overlay shows and queues
// nothing. Every element keeps its layout position as its home; a Show puts its elements back home and restarts
// their actions, and the panels end themselves through the ends of their action sequences.

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "stage/Geometry.h"
#include "stage/Layer.h"

struct tagTeamInfo;
struct tagPlayerInfo;
struct tagRecordPlayer;

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
}  // namespace stage

class CResultLayer : public stage::Layer {
public:
    static constexpr const char* kLevelFile = "Levels/GAMEPLAY/Gameplay_popup.plhs";
    static constexpr const char* kStreakPicture = "ccb/CardUpgrade/success_effect01.png";

    // The goal panel's labels.
    enum GoalLabel { GOAL_CLUB = 0, GOAL_PLAYER, GOAL_NUMBER, GOAL_LINE, GOAL_COUNT, GOAL_LABELS };
    // The substitution panel's pictures and labels.
    enum ChangePicture { CHANGE_IN_ICON = 0, CHANGE_OUT_ICON, CHANGE_PANEL, CHANGE_PANEL_1, CHANGE_PICTURES };
    enum ChangeLabel { CHANGE_IN = 0, CHANGE_OUT, CHANGE_LABELS };

    static CResultLayer* create();
    ~CResultLayer() override;

    // Loads the level and builds the labels and the streak (once per stay on the stage), all panels hidden.
    void onEnter() override;
    // Stops every panel's actions and frees the level.
    void onExit() override;

    void ShowGoalPanel(tagTeamInfo* club, tagPlayerInfo* scorer, int line, tagRecordPlayer* record);
    void closeGoalPanel();
    // side: true for the club on the left; kind: eNoticePanelType (strategy changes 10..21); name shown for kinds
    // 2, 3 and 4 only.
    void ShowNoticePanel(bool side, int kind, const char* name);
    // Names are copied: the queue never points into the squads.
    void ShowChangePanel(const char* outgoing, const char* incoming);
    void EndChangePanel();
    void ShowReservePanel();
    void closeReservePanel();

    // Visibility of each panel's elements.
    void InitGoalPanel(bool show);
    void InitNoticePanel(bool show, bool left);
    void InitReservePanel(bool show);
    void InitChangePanel(bool show);

    bool IsGoalPanelShown() const { return m_bGoalShown; }
    bool IsChangePanelShown() const { return m_bChangeShown; }
    bool IsReservePanelShown() const { return m_bReserveShown; }
    const std::deque<std::pair<std::string, std::string>>& ChangeQueue() const { return m_Queue; }
    // Picture frame of a notice kind (-1: a kind without picture).
    static int NoticeFrame(int kind);
    // Strategy text frame of a notice kind (-1: the text is hidden).
    static int NoticeTextFrame(int kind);

    // The drawn elements (null until the layer has entered the stage).
    stage::LevelSprite* GoalPanel() const { return m_pGoalPanel; }
    stage::LevelSprite* GoalEmblem() const { return m_pGoalEmblem; }
    stage::TextLabel* GoalText(int which) const;
    stage::Sprite* Streak() const { return m_pStreak; }
    stage::Point StreakStart() const { return m_ptStreakStart; }
    stage::Point StreakEnd() const { return m_ptStreakEnd; }
    stage::LevelSprite* NoticePanel(int side) const { return side == 0 || side == 1 ? m_Notice[side].panel : nullptr; }
    stage::LevelSprite* NoticePicture(int side) const {
        return side == 0 || side == 1 ? m_Notice[side].picture : nullptr;
    }
    stage::LevelSprite* NoticeText(int side) const { return side == 0 || side == 1 ? m_Notice[side].text : nullptr; }
    stage::TextLabel* NoticeName(int side) const { return side == 0 || side == 1 ? m_Notice[side].name : nullptr; }
    stage::LevelSprite* ReservePanel() const { return m_pReserve; }
    stage::LevelSprite* ChangePictureAt(int which) const;
    stage::TextLabel* ChangeText(int which) const;

    int m_nGoalPanels = 0;                      // goal panels shown
    int m_nNotices = 0;                         // side notices shown
    int m_nLastNotice = 0;                      // kind of the last notice
    int m_nNoticeSide = -1;                     // 0 left, 1 right, of the last notice
    std::string m_strNoticeName;                // the name shown with the last notice ("" when hidden)
    uint32_t m_nLastScorer = 0;                 // card serial of the last scorer shown
    std::string m_strChangeOut, m_strChangeIn;  // the pair on screen
    int m_nChangeDisplays = 0;                  // substitution displays started

private:
    struct Notice {
        stage::LevelSprite* panel = nullptr;
        stage::LevelSprite* picture = nullptr;  // event picture, frame by kind
        stage::LevelSprite* text = nullptr;     // strategy text picture
        stage::TextLabel* name = nullptr;       // player name
        stage::Point home[4];                   // panel, picture, text, name
        // Each element's slide in, hold and slide back, kept (retained) and run again by every notice of the
        // side while the slide distance stays the same.
        stage::Action* slide[4] = {};
        float dx = 0;
    };

    void Build();
    void Release();
    stage::TextLabel* MakeLabel(const char* marker, const char* text, float size, int z);
    void StartChangeDisplay();
    void StopChange();
    void StopGoal();
    void StopNotice(int side);
    void ReleaseNoticeSlides(Notice& n);
    stage::Node* NoticeNode(int side, int k) const;
    stage::Node* ChangeNode(int k) const;

    bool m_bGoalShown = false;
    bool m_bChangeShown = false;
    bool m_bReserveShown = false;
    std::deque<std::pair<std::string, std::string>> m_Queue;

    stage::LevelLoader* m_pLoader = nullptr;  // owned while on stage
    stage::Node* m_pMain = nullptr;           // the level's "MAIN_LAYER"
    stage::LevelSprite* m_pGoalPanel = nullptr;
    stage::LevelSprite* m_pGoalEmblem = nullptr;
    stage::TextLabel* m_pGoalLabel[GOAL_LABELS] = {};
    stage::Sprite* m_pStreak = nullptr;  // in "MAIN_LAYER", removed with the level
    stage::Point m_ptStreakStart, m_ptStreakEnd;
    Notice m_Notice[2];
    stage::LevelSprite* m_pReserve = nullptr;
    stage::LevelSprite* m_pChangePicture[CHANGE_PICTURES] = {};
    stage::TextLabel* m_pChangeLabel[CHANGE_LABELS] = {};
    stage::Point m_ptChangeHome[CHANGE_PICTURES + CHANGE_LABELS];
};
