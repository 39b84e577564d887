#pragma once
// ---------------------------------------------------------------------------------------------------------------
// CEnteranceSquard: the squad check before a match, the screen layer of CEnteranceSquardScene. The entrance's
// arrows open it with sub-tab 10 (the own match copy, editable) or 11 (the opponent's, read-only) on the shared
// formation board. A View button switches between the two squads, a list of seven formations and an auto button
// line the own squad up. Back, the device's back key and, in the rank league, the start countdown at 3 s return
// straight to the entrance. Edits reach only the own match copy; nothing is sent to the server.
// ---------------------------------------------------------------------------------------------------------------

#include <string>

#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/ListView.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CEnteranceSquard : public stage::Layer,
                         public stage::ListViewDataSource,
                         public stage::ListViewDelegate,
                         public CYkRecvTarget {
public:
    static constexpr int kFormations = 7;
    static constexpr int kNotEnoughPlayersText = 1170063;
    static constexpr int kOwnSquadTab = 10;
    static constexpr int kReturnSeconds = 3;

    // Autoreleased.
    static CEnteranceSquard* create();
    CEnteranceSquard();
    ~CEnteranceSquard() override;

    void onEnter() override;
    void onExit() override;
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();

    // CYkRecvTarget
    void OnNetReceive(int replyId) override;
    void OnNetError(int replyId, int code) override;

    // The formation list.
    stage::Size cellSizeForTable(stage::ListView* list) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* list, unsigned idx) override;
    unsigned numberOfCellsInTableView(stage::ListView* list) override;
    void tableCellTouched(stage::ListView* list, stage::ListCell* cell) override;

    void InitGUI();
    void InitFormationList();
    void EventSquardDown(stage::TouchRecord* record);
    void EventSquardUp(stage::TouchRecord* record);
    void EventFormationDown(stage::TouchRecord* record);
    void EventFormationUp(stage::TouchRecord* record);
    void EventBottomAutoButtonDown(stage::TouchRecord* record);
    void EventBottomAutoButtonUp(stage::TouchRecord* record);
    void EventBackDown(stage::TouchRecord* record);
    void EventBackUp(stage::TouchRecord* record);
    void UpdateEnterGame(float dt);
    void EventOpenOKPopup(float dt);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);

    // The seconds value the countdown label last showed, shared by every squad view.
    static int s_nLastStartCount;

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    stage::LevelSprite* m_pFormationPanel = nullptr;
    stage::LevelSprite* m_pBack = nullptr;
    stage::LevelSprite* m_pBackText = nullptr;
    stage::LevelSprite* m_pFormationBtn = nullptr;
    stage::LevelSprite* m_pFormationText = nullptr;
    stage::LevelSprite* m_pViewBtn = nullptr;
    stage::LevelSprite* m_pViewText = nullptr;
    stage::LevelSprite* m_pMoveBackground = nullptr;
    stage::LevelSprite* m_pAutoBtn = nullptr;
    stage::LevelSprite* m_pAutoText = nullptr;
    stage::TextLabel* m_pCountLabel = nullptr;
    stage::ListView* m_pFormationList = nullptr;
    std::string m_strCountUnit;
    int m_nFormationCount = kFormations;
    int m_nFormation = 0;
    bool m_bFormationOpen = false;
    bool m_bShowOwn = false;
    int m_nStartCount = 50;

private:
    void OpenFormationList();
    void CloseFormationList();
    void ShowAutoButton(bool shown);
    void SetFormationButton(bool enabled);
    void ReturnToEntrance();
};
