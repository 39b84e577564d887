#pragma once
// The card list of a skill item: the squad cards the item of that slot and mode (change or restore, first or
// second skill) can be used on, four to a row, with four sort tabs. Tapping a card opens the skill popup for that
// card and slot with this list's handler, which sends the change (1842) or the restore (1840) as this list's own
// request; success plays the popup's effect and refreshes the list, failure shows the message of its code. The
// items page owns one instance and shows it for every tap of a skill item with a count above 0.

#include <string>
#include <vector>

#include "CCardGrid.h"
#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

struct tagInvenItem;
struct tagPlayerInfo;

class CPopupChangeSkillUI : public stage::Layer, public CYkRecvTarget {
public:
    enum eSortTab { SORT_SQUAD = 0, SORT_LEVEL = 1, SORT_POWER = 2, SORT_NAME = 3 };
    static constexpr int kZOrder = 60;
    static constexpr float kHiddenX = 20000;
    static constexpr int kCodeShortGp = -20;
    static constexpr int kCodeShortDia = -21;
    static constexpr int kCodeNoItem = -4;
    static constexpr int kTextShortGp = 1170084;
    static constexpr int kTextShortDia = 1170088;
    static constexpr int kTextNoItem = 1170087;
    static constexpr int kTextFailed = 4050006;

    // Mode text and empty-list notice of a showing.
    static int ModeText(bool firstSkill, bool change);
    static int EmptyText(bool firstSkill, bool change);

    CPopupChangeSkillUI() = default;
    ~CPopupChangeSkillUI() override;

    void MakePopup(stage::Node* parent, stage::Node* owner, stage::TouchObserverFn handler, bool firstSkill,
                   bool change);
    void SetVisible(bool show, bool firstSkill, bool change);
    int GetCardList();
    void SortCardList();
    void SetTableOffset(float y);

    // Handlers.
    void EventUsePopupUp(stage::TouchRecord* record);
    void EventListUp(stage::TouchRecord* record);
    void EventTabDown(stage::TouchRecord* record);
    void EventTabUp(stage::TouchRecord* record);
    void EventButtonDown(stage::TouchRecord* record);
    void EventButtonUp(stage::TouchRecord* record);
    void EventPopupButtonUp(stage::TouchRecord* record);

    void FailSkillPacketByItem();
    void FailSkillPacketByDia();
    void FailSkillPacketByGp();
    void FailSkillPacket();
    void SuccessChangeSkill();
    void SuccessSkillRepair();

    // CYkRecvTarget
    void OnNetConnect() override {}
    void OnNetConnectError(int) override {}
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    void onExit() override;

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::TextLabel* InfoLabel() const { return m_pInfoLabel; }
    CCardGrid& Grid() { return m_Grid; }
    bool IsShown() const;

    std::vector<int> m_vecCardList;
    int m_nCardCount = 16;
    int m_nSortTab = 0;
    bool m_bFirstSkill = true;
    bool m_bChangeMode = false;
    tagPlayerInfo* m_pSelectPlayer = nullptr;
    int m_nUseItemIndex = -1;  // index in inventory list 2 of the item in use, -1 none

private:
    void Build();
    void Refill();
    void Fail(int textId);
    void Send(int id, int useKind);
    tagInvenItem* UseItem() const;

    CCardGrid m_Grid;
    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    stage::TextLabel* m_pInfoLabel = nullptr;
};
