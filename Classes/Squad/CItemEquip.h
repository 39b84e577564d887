#pragma once
// CItemEquip: the items page, tab 2 of the management hub and the screen layer of CItemEquipScene. The club's
// inventory as cards in three tabs (0 card packs, 1 position items, 2 other items), four to a row in one scroll
// view per tab; the lists are built each time the page enters the running scene and torn down when it leaves.
// A tap on a card uses its item: a pack opens in the pack-opening scene, a position item is equipped on (or taken
// off) its line of the edited team, the skill items open the skill-item card list, the team-work block item asks
// for confirmation and the top bar sends it; a card whose count is 0 offers the shop. The page sends nothing
// itself: the hub saves the position items when the flag below is set.
//
// Elite-cup squad mode (entered from the elite world cup): only the position items, edited on the elite-cup copy
// of the team. Engine thread only.

#include <string>
#include <vector>

#include "CTutorialRoles.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

namespace stage {
class Dict;
class LevelLoader;
class LevelSprite;
class Node;
struct TouchRecord;
}  // namespace stage

class CPopupChangeSkillUI;
struct tagInvenItem;
struct tagTeamInfo;

class CItemEquip : public stage::Layer, public stage::ScrollPaneDelegate, public CTutorialItemsPageRole {
public:
    static constexpr int kTabs = 3;
    static constexpr int kLines = 4;

    // Autoreleased (the stand-alone scene).
    static CItemEquip* create();

    CItemEquip();
    ~CItemEquip() override;

    void InitGUI();
    void onEnter() override;
    void onExit() override;
    void draw() override {}

    void InitItemScroll();
    void InitReset();
    // Visibility and count labels after counts changed (an item used elsewhere).
    void RefreshItem();

    void EventTabDown(stage::TouchRecord* record);
    void EventTabUp(stage::TouchRecord* record);
    void EventItemButtonDown(stage::TouchRecord* record);
    void EventItemButtonUp(stage::TouchRecord* record);
    void EventPopupButtonUp(stage::TouchRecord* record);
    void EventUseSkillItemPopupUp(stage::TouchRecord* record);
    void ShowSelectUseSkillItemPopup(bool variant, bool change);
    void EventSelectPopupUp(stage::TouchRecord* record);
    // The tutorial's hook: opens the first record of the current tab as a card pack.
    void TutorialFunc0() override;

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    // Whether the page edits the elite-cup copy (entered from the elite world cup).
    static bool IsEliteMode();
    // The team whose position items the page edits.
    static tagTeamInfo& EditedTeam();
    // Code of line l (0..3) in a team's position-item block; -1 for a line outside it.
    static int LineItem(const tagTeamInfo& team, int line);

    int CurrentTab() const { return m_nCurrentTab; }
    int EquippedCard(int line) const { return line >= 0 && line < kLines ? m_nEquipped[line] : -1; }
    stage::ScrollPane* ScrollView(int tab) const { return tab >= 0 && tab < kTabs ? m_pScroll[tab] : nullptr; }
    stage::Node* Container(int tab) const;
    // The card level of card i of a tab, or null.
    stage::LevelLoader* CardLoader(int tab, int i) const;
    stage::LevelSprite* TabSprite(int k) const { return k >= 0 && k < kTabs ? m_pTab[k] : nullptr; }
    stage::LevelSprite* TabText(int k) const { return k >= 0 && k < kTabs ? m_pTabText[k] : nullptr; }
    stage::LevelSprite* EmptyMark() const { return m_pNoItem; }
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    CPopupChangeSkillUI* SkillPopup() const { return m_pSkillPopup; }

    // The equipped position items changed since the last save (read and cleared by the hub).
    bool m_bChangePositionItem = false;

private:
    void BuildTab(int tab);
    void BuildCard(int tab, int i, stage::Node* container, int rows, const tagInvenItem& item);
    // A step of BuildCard: the position item tab's marks.
    void ShowLineMarks(stage::LevelLoader* loader, const stage::Dict* row, int i, const tagInvenItem& item,
                       stage::LevelSprite* card, stage::LevelSprite* action);
    void SetCountLabel(int tab, int i, int count, const std::string& suffix);
    void BindCard(int tab, int i);
    void HideIconWhenEmpty(int tab, int i);
    stage::LevelSprite* CardButton(int tab, int tag) const;
    stage::LevelSprite* CardSprite(int tab, int i, const char* name) const;
    stage::LevelSprite* ActiveButton(int i) const;
    void EquipPositionItem(int i);
    void UseOtherItem(int i);
    void OpenPack(int i);
    bool HasCountAboveZero(int tab) const;
    static std::vector<tagInvenItem>& List(int tab);
    static int IndexFromName(const std::string& name, const char* prefix);

    stage::LevelLoader* m_pLoader = nullptr;  // owned
    stage::LevelSprite* m_pTab[kTabs] = {};
    stage::LevelSprite* m_pTabText[kTabs] = {};
    stage::LevelSprite* m_pNoItem = nullptr;
    std::vector<stage::LevelLoader*> m_CardLoaders[kTabs];  // owned, one per card
    stage::ScrollPane* m_pScroll[kTabs] = {};
    int m_nCurrentTab = 0;
    int m_nEquipped[kLines] = {-1, -1, -1, -1};
    stage::Point m_TouchDown;
    tagTeamInfo* m_pEditedTeam = nullptr;           // not owned
    CPopupChangeSkillUI* m_pSkillPopup = nullptr;   // retained while the page runs
    stage::LevelSprite* m_pRaisedButton = nullptr;  // the active button the last press raised
};
