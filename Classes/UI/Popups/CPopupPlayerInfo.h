#pragma once
// The full-screen detail view of one player card: identity (season, name, number, country and flag, league and
// club, face, grade, position, strengthen level, stars, condition), power and four stats, and two skill slots on
// two tabs (skills; captain skill with the set-captain button). Inside club management it also carries the card
// actions: skill level-up, skill restore or change, set captain, a condition item and going to strengthening,
// whose requests (1064, 1066, 1840, 1842) it sends as its own receive target. One instance (GetInstance; m_Inst
// is null until the first use), built on the first opening and re-attached afterwards; while it is up the touch
// lock of CGameData is set.

#include <string>

#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/TouchObservers.h"
#include "tagPlayerInfo.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class Sprite;
class TextLabel;
}  // namespace stage

struct tagInvenItem;
struct tagTeamInfo;

class CPopupPlayerInfo : public stage::Layer, public CYkRecvTarget {
public:
    // The 22 labels, in the order they are created.
    enum LabelSlot {
        LABEL_SEASON,
        LABEL_UNIFORM,
        LABEL_NAME,
        LABEL_LEAGUE,
        LABEL_STRENGTHEN,
        LABEL_POWER,
        LABEL_STAT_MAIN,
        LABEL_STAT_SPEED,
        LABEL_STAT_PHYSICAL,
        LABEL_STAT_PASS,
        LABEL_SKILL_TITLE_1,
        LABEL_SKILL_TITLE_2,
        LABEL_SKILL_LEVEL_1,
        LABEL_SKILL_LEVEL_2,
        LABEL_SKILL_TEXT_1,
        LABEL_SKILL_TEXT_2,
        LABEL_EMPTY_1,
        LABEL_EMPTY_2,
        LABEL_UNLOCK_6,
        LABEL_UNLOCK_9,
        LABEL_UNLOCK_10,
        LABEL_COUNTRY,
        LABEL_COUNT,
    };
    // Level-up kinds.
    enum { LVUP_CAPTAIN = 0, LVUP_FIRST = 1, LVUP_SECOND = 2 };
    static constexpr int kFaceTag = 1234;
    static constexpr int kNoticeZ = 100;

    static CPopupPlayerInfo* m_Inst;
    // The instance, made on first use (its content waits for the first opening).
    static CPopupPlayerInfo* GetInstance();

    CPopupPlayerInfo();
    ~CPopupPlayerInfo() override;

    // Recomputes the top bar's team power, stops the light streaks, and marks the potential mark for a restart.
    void onExit() override;

    // CYkRecvTarget
    void OnNetConnect() override {}
    void OnNetConnectError(int) override {}
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    // Opens the popup on the parent; the caller then fills it with one of the SetPopupInfo forms.
    void InitPopup(stage::Node* parent, bool showManage, bool keepFlag, int z);
    // A loose card (no club: power and stats from the record alone).
    void SetPopupInfo(const tagPlayerInfo& player);
    // A squad entry of a club (null: the own club); an index outside the squad shows nothing new.
    void SetPopupInfo(int squadIndex, tagTeamInfo* team);
    void DisablePopup();

    void SetPopup(tagPlayerInfo* player);
    // Tab 0 skills, 1 captain.
    void SetCategory(int tab);
    void SetFirstSkillSlot(int skill, int level, bool unlocked, bool captainForm, bool restorable, bool changeable,
                           bool raisable, bool showHelp);
    void SetSecondSkillSlot(int skill, int level, bool unlocked, bool restorable, bool changeable, bool raisable,
                            bool showHelp);
    void InitLabel();
    void InitEvent();
    void EventButtonDown(stage::TouchRecord* record);
    void EventButtonUp(stage::TouchRecord* record);
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::TextLabel* GetLabel(int slot) const;
    // The card shown: the squad entry when one is set, else the loose record.
    const tagPlayerInfo* ShownPlayer() const { return m_pPlayer ? m_pPlayer : &m_Player; }
    // The selected tab: 0 skills ("Category1" at frame 1), 1 captain.
    int SelectedTab() const;

    // Card actions ---------------------------------------------------------------------------------------------
    void MakeLvUpData();
    void EventLevelUpButtonUp(stage::TouchRecord* record);
    void EventUsePopupUp(stage::TouchRecord* record);
    void SendCaptainPacket();
    void EventPopupButtonUp(stage::TouchRecord* record);
    void SuccessLevelUp();
    void SuccessSetCaptain();
    void SuccessChangeSkill();
    void SuccessSkillRepair();
    void FailSkillLvPacketByGP();
    void FailSkillLvPacketByItem();
    void FailChangeSkillPacketByGp();
    void FailChangeSkillPacketByItem();
    void FailChangeSkillPacketByDia();
    void FailSkillPacket();

    stage::TextLabel* m_pLabel[LABEL_COUNT] = {};
    stage::LevelSprite* m_pFadeScreen = nullptr;  // behind everything; dims the screen and takes stray touches
    stage::LevelSprite* m_pGrade = nullptr;
    stage::LevelSprite* m_pELine[2] = {nullptr, nullptr};
    stage::LevelSprite* m_pHelp[2] = {nullptr, nullptr};
    stage::LevelSprite* m_pPotential = nullptr;
    stage::LevelSprite* m_pCaptain = nullptr;
    stage::LevelSprite* m_pMsgBox = nullptr;
    stage::LevelSprite* m_pCaptainBtn = nullptr;      // "iv_btn": 0 active, 1 pressed, 2 inactive
    stage::LevelSprite* m_pCaptainBtnText = nullptr;  // "pi_setcaptain_txt"
    stage::Sprite* m_pFlag = nullptr;
    int m_nLvUpGP[3] = {0, 0, 0};    // GP of the next level by level-up kind, 0 when it cannot be raised
    int m_nLvUpCard[3] = {0, 0, 0};  // level-up cards of the next level by level-up kind
    int m_nLvUpKind = 0;             // level-up kind of the pending confirmation
    tagTeamInfo* m_pTeam = nullptr;  // club of the shown squad entry, null for a loose record
    int m_nPlayerIdx = 0;            // squad index of the shown entry
    bool m_bKeepFlag = false;
    bool m_bShowManage = false;  // management buttons, potential mark and strengthen-button state wanted
    bool m_bFirstShow = true;
    bool m_bRestartAnim = true;               // the potential mark's animation must be started again
    stage::LevelLoader* m_pLoader = nullptr;  // owned; "Levels/Popup_PlayerInfo.plhs"
    stage::Layer* m_pMainLayer = nullptr;
    tagPlayerInfo* m_pPlayer = nullptr;  // into m_pTeam's squad, or null
    tagInvenItem* m_pUseItem = nullptr;  // the inventory record a pending request uses, or null
    tagPlayerInfo m_Player;              // the loose record

private:
    void FillSkillSlot(int slot, int skill, int level, bool unlocked, bool captainForm, bool restorable,
                       bool changeable, bool raisable, bool showHelp);
    void StartLightStreaks();
    // Whether the popup sits on the club management screen.
    bool OnManagement() const;
    // Closes the skill popup, forgets the used item and shows a notice of the result on the parent.
    void ShowFailure(int textId);
    void ShowResultNotice(int textId);
    // Refills the popup with its squad entry and selects the tab again.
    void Refill(int tab);
    // The inventory record at an index of list 2, or null.
    static tagInvenItem* OtherItemAt(int index);
    void SendRequest(unsigned short id, int useKind);
    void RunAfterTenth(void (CPopupPlayerInfo::*fn)());
    // The button actions.
    void ActLevelUp(bool firstButton);
    void ActUseSkillItem(stage::LevelSprite* button, bool firstSlot);
    void ActSetCaptain();
    void ActConditionItem();
    void ActStrengthen();
    // To a scene through the loading scene, then closed.
    void GoThroughLoading(int sceneId);
};
