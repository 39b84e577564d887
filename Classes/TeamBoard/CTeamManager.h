#pragma once
// The formation board: the game's one squad widget, shared by every screen that shows a club on a pitch (club
// management, club creation, the pre-match squad, the in-match substitutions, the match result, the club-info
// popups of rankings, friends and home, the legend match). It draws eleven starters at their formation spots,
// seven substitutes on a slide-up panel in the substitution kinds, the club's boost strip and four line-power
// labels; the user drags cards to move and swap players (substitutions in the match) or lets the board line the
// squad up for a formation. It edits the club record it is given in place and never talks to the server.
//
// One instance for the run (GetInstance); built on the first InitSquadUI, afterwards only re-parented and
// refreshed. A screen attaches it with InitSquadUI when it enters and detaches it with DisableSquadUI when it
// leaves. The grid, drop and line-up rules are the plain functions of TeamBoardRules.h.

#include <cstdint>
#include <string>
#include <vector>

#include "TeamBoardRules.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ListView.h"
#include "stage/TouchObservers.h"

namespace stage {
class ColorLayer;
class LevelLoader;
class LevelSprite;
class Node;
class TextLabel;
class Touch;
}  // namespace stage

class CPlayerCard;
struct tagPlayerInfo;
struct tagPoint;
struct tagTeamInfo;

// What the board is used for; it decides the strip, the substitutes and which views take touches.
enum eTypeSquad {
    TYPE_SQUAD_MANAGEMENT = 0,  // club management; another club read-only (rank league, club-info popups)
    TYPE_SQUAD_CREATE = 1,      // club creation at login
    TYPE_SQUAD_MATCH = 2,       // in-match substitutions
    TYPE_SQUAD_PREMATCH = 3,    // own squad before a match (modes other than the rank league)
    TYPE_SQUAD_RESULT = 4,      // match result
};

class CTeamManager : public stage::Layer, public stage::ListViewDataSource, public stage::ListViewDelegate {
public:
    static constexpr int kCardViews = 18;
    static constexpr int kStarters = 11;
    static constexpr int kOverlayTag = 4000;
    static constexpr float kScreenHeight = 853;
    static constexpr int kSwapSound = 2001;

    static CTeamManager* m_Inst;
    // The instance, made on first use (nothing is built before the first InitSquadUI).
    static CTeamManager* GetInstance();
    // Refreshes the board when it has been built (the player information popup's refresh after a level-up or a
    // captain change).
    static void ReloadBuiltBoard();

    CTeamManager();
    ~CTeamManager() override;

    // ---- attaching --------------------------------------------------------------------------------------------
    // Attaches the board to `parent` for a use: emblem frame, editable (false: a tap opens the player popup),
    // kind, the club (null: the own club, or the elite-cup squad while management was opened from the elite
    // cup), boost strip 0 none / 1 bottom / 2 top, z order.
    void InitSquadUI(stage::Node* parent, int emblemFrame, bool editable, eTypeSquad type, tagTeamInfo* team,
                     int boostMode, int z);
    // Shows another club without rebuilding; the last flag is not used. Callers follow with ReloadData.
    void SetTeamInfoClub(tagTeamInfo* team, eTypeSquad type, bool editable, bool unused);
    void ReloadData();
    void DisableSquadUI();
    void ShowSquardInfo(bool show);
    void SetPlayerCardScale(float scale);
    void SetShowFormation(bool on);
    bool IsShowFormationPreset();
    // Asks the management hub to hide its formation-preset panel.
    void SetHideForamtionPreset();

    // ---- substitutes panel ------------------------------------------------------------------------------------
    void SetSubPlayerPanel(bool on);
    void MoveSubPlayerPanel();
    bool IsUpSubPlayerPanel();
    void CloseSubPlayerPanel();

    // ---- card touches -----------------------------------------------------------------------------------------
    void EventNewCardTouchDown(stage::TouchRecord* record);
    void EventNewCardDrag(stage::TouchRecord* record);
    void EventNewCardTouchUp(stage::TouchRecord* record);
    // A touch the platform took away: the card flies back and the touch's state is released.
    void EventNewCardTouchCancel(stage::TouchRecord* record);
    void RollbackDragCard(stage::Node* layer);
    void CardMoveFinished(stage::Node* node);
    void EnableCardDrag(float delay);
    void CheckChangeState();

    // ---- boost strip ------------------------------------------------------------------------------------------
    void InitBoostList();
    void RegisterBoostIcons();
    void EventBoostDown(stage::TouchRecord* record);
    void EventBoostUp(stage::TouchRecord* record);
    void EventBoostLeftButtonDown(stage::TouchRecord*) {}
    void EventBoostLeftButtonUp(stage::TouchRecord*) {}
    void EventBoostRightButtonDown(stage::TouchRecord*) {}
    void EventBoostRightButtonUp(stage::TouchRecord*) {}
    void Update(float dt);
    static int ChangeToBoostIconIndex(int code) { return teamboard::ChangeToBoostIconIndex(code); }
    // The description of boost record n of the shown club.
    std::string BoostDescription(int n) const;
    void TutorialFunc0();
    void TutorialFunc1();
    void TutorialFunc2();

    // ---- automatic line-up ------------------------------------------------------------------------------------
    // Lines the squad up for a formation index (-1: the last one); moves of 0.1 s when animating.
    void SetFormation(int index, bool animate);
    static bool cmpPlayerPower(const tagPlayerInfo& a, const tagPlayerInfo& b);
    void RefreshPlayer(stage::Node* node, void* data);
    void ResetPlayerPosition(stage::Node* node, void* data);

    // ---- table view -------------------------------------------------------------------------------------------
    stage::Size cellSizeForTable(stage::ListView* list) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* list, unsigned idx) override;
    unsigned numberOfCellsInTableView(stage::ListView* list) override;

    // ---- engine hooks -----------------------------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    void draw() override;

    // ---- pitch and tab touches --------------------------------------------------------------------------------
    void EventGroundDown(stage::TouchRecord* record);
    void EventGroundUp(stage::TouchRecord* record);
    void EventPanelDown(stage::TouchRecord* record);
    void EventPanelUp(stage::TouchRecord* record);

    // The card view whose "CardBody" is `sprite`, -1 none.
    int CardIndexOf(const stage::Node* sprite) const;
    // The layer a card view moves (its level's main layer).
    stage::Layer* CardLayer(int index) const;
    // Squad entries the views show: min(squad size, 18).
    int ShownEntries() const;

    CPlayerCard* m_pPlayerCard[kCardViews] = {};  // view i shows squad entry i of m_pTeamInfo
    tagTeamInfo* m_pTeamInfo = nullptr;           // not owned
    stage::Layer* m_pBoardLayer = nullptr;        // "MAIN_LAYER" of the board's level
    stage::LevelLoader* m_pLoader = nullptr;      // owned; present once built
    eTypeSquad m_eTypeSquad = TYPE_SQUAD_MANAGEMENT;
    bool m_bEditable = true;
    bool m_bLockTouch = false;  // set by the screens: card touches, the pitch tap and the tab are ignored
    bool m_bDragCard = false;   // a card is being dragged
    bool m_bMoveCard = false;   // a card is flying back or swapping; card touches are ignored
    bool m_bShowFormation = false;
    bool m_bBoostList = false;
    bool m_bBoostTop = false;
    bool m_bSubPanel = false;
    bool m_bPanelMoving = false;
    bool m_bReselect = false;
    bool m_bBusyByCard = false;  // the input-busy flag was set by the recorded card touch
    int m_nSelectCard = -1;
    int m_nSelectBoost = -1;
    int m_nFormation = 0;
    int m_nBoostCount = 0;
    int m_nDragLine = 0;
    int m_nStartCol = 0, m_nStartRow = 0, m_nCol = 0, m_nRow = 0;
    stage::Point m_ptDragStart;
    stage::Point m_ptDragMin;
    stage::Point m_ptDragMax;
    int m_nCardTouch = -1;
    int m_nGroundTouch = -1;
    int m_nPanelTouch = -1;
    stage::LevelSprite* m_pDragSprite = nullptr;
    stage::ListView* m_pBoostList = nullptr;
    stage::LevelSprite* m_pLeftArrow = nullptr;
    stage::LevelSprite* m_pRightArrow = nullptr;
    stage::LevelSprite* m_pEmblem = nullptr;
    stage::LevelSprite* m_pSubPanel = nullptr;
    stage::LevelSprite* m_pPanelText = nullptr;
    stage::LevelSprite* m_pPanelButton = nullptr;
    stage::TextLabel* m_pLinePower[4] = {};  // forwards, midfielders, defenders, goalkeeper
    stage::ColorLayer* m_pBand = nullptr;    // the dragged card's line band, shown by draw

private:
    void InitGUI();
    void InitEvent();
    void InitSubPlayerPanel();
    // Card view touches: the body's four observers, or none.
    void ObserveCard(int view, bool on);
    // Refills view i from squad entry i (line, grade, condition, marks) as a refresh does.
    void FillCard(int view, int entry, bool hidePower);
    void PlaceStarter(int i);
    void ShowSelectLine(int view, bool show, teamboard::Tint tint);
    void ShowInfo(int view, bool show, int frame);
    void ClearSelection();
    void ResortStep();
    // The steps of SetFormation's card animation: a card's move from one place to another.
    struct tagCardMove {
        int from, to;
        bool newcomer;
    };
    std::vector<tagCardMove> FormationMoves(const uint32_t* oldSerial, const tagPoint* oldSpot) const;
    void RunFormationMoves(const std::vector<tagCardMove>& moves, double d);
    void SetTopBarPower();
    stage::Node* PopupParent() const;
    void ShowToast(int textId);
    void OpenPlayerInfo(int index, bool first, bool second);
    void PopInfo(int view);
    void ApplyDrop(const teamboard::DropOutcome& outcome, int index, stage::Layer* layer);
    void SwapWith(int dragged, int target);
    void ReleaseCardTouch();
    bool CardVisible(int index) const;
    bool IsRedCard(int index) const;
    bool IsSubstitutedOut(int index) const;
    int SubstitutionsUsed() const;
    bool PendingPartner(int index, uint32_t& partner) const;
    teamboard::BoardRect DropRectOf(int index) const;
    stage::Size BodySize(int index) const;
    bool IsOwnOrEliteTeam() const;
    void ShowBoostOutlines(bool show);
    void ShowBoostToast(int n);
};
