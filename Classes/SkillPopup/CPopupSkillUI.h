#pragma once
// The popup in which the user pays for changing or restoring one skill slot of one card, and in which the outcome
// then plays as an animation. One instance (GetInstance), re-parented onto whoever shows it: the skill item list
// and the player information popup. It sends nothing: the caller's handler receives the button releases, sends the
// request, and on success calls StartChangeSkill or StartSkillRepair; the end of that animation announces the
// outcome and closes the popup.

#include <string>

#include "stage/Layer.h"
#include "stage/TimelineReader.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class TextLabel;
}  // namespace stage

class CTouchSwallowLayer;
struct tagPlayerInfo;

class CPopupSkillUI : public stage::Layer, public stage::TimelineDelegate {
public:
    enum eEffect { EFFECT_NONE = 0, EFFECT_REPAIR = 1, EFFECT_CHANGE = 2 };
    static constexpr int kTextInfoChange = 1170071;
    static constexpr int kTextInfoRestore = 1170068;
    static constexpr int kTextFirstItem = 5010110;
    static constexpr int kTextSecondItem = 5010111;
    static constexpr int kTextFirstRestored = 5010108;
    static constexpr int kTextSecondRestored = 5010109;
    static constexpr int kTextNoChange = 1170090;
    static constexpr int kUnknownIconFrame = 29;
    static constexpr int kRestoreIconFrame = 30;

    static CPopupSkillUI* m_Inst;
    static CPopupSkillUI* GetInstance();

    CPopupSkillUI() = default;
    ~CPopupSkillUI() override;

    // False (nothing shown, nothing changed) when the price table has no row for the slot's change count.
    bool ShowChangeskillPopup(stage::Node* parent, tagPlayerInfo* player, bool firstSkill,
                              stage::TouchObserverFn handler, bool busy, int z);
    void ShowSkillRepairPopup(stage::Node* parent, bool firstSkill, stage::TouchObserverFn handler, bool busy, int z);
    bool IsAbleButton(int button) const;
    void StartChangeSkill(int newSkill);
    void StartSkillRepair();
    void DisablePopUp(bool busy);
    void EventButtonDown(stage::TouchRecord* record);
    void EventButtonUp(stage::TouchRecord* record);
    void InitPopUp(stage::Node* parent, int z);
    void ShowItemCard(float dt);
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    // The change choice: "SkillText0" at frame 2.
    bool IsChangeMode() const;

    void onExit() override;
    void sequenceCompleted(const std::string& name) override;

    stage::TextLabel* NameLabel() const { return m_pNameLabel; }
    stage::TextLabel* InfoLabel() const { return m_pInfoLabel; }
    stage::TextLabel* PriceLabel(int i) const { return i >= 0 && i < 3 ? m_pPriceLabel[i] : nullptr; }
    stage::Node* EffectNode() const { return m_pEffectNode; }

    stage::Layer* m_pMainLayer = nullptr;
    int m_nEffectKind = EFFECT_NONE;
    int m_nNewSkill = 0;
    bool m_bFirstSkill = true;

private:
    void Attach(stage::Node* parent, int z, bool busy, const stage::TouchObserverFn& handler);
    void LayOutButtons(bool change, int grade, const stage::TouchObserverFn& handler);
    void SetPrice(int i, const std::string& text, bool red);
    void PopIn();
    void StartEffect(int kind, const char* file);
    void ReleaseEffect();
    void HidePayButtons();
    void IconInto(stage::Node* holder, int frame);

    stage::LevelLoader* m_pLoader = nullptr;
    CTouchSwallowLayer* m_pSwallowLayer = nullptr;
    stage::TextLabel* m_pNameLabel = nullptr;
    stage::TextLabel* m_pInfoLabel = nullptr;
    stage::TextLabel* m_pPriceLabel[3] = {nullptr, nullptr, nullptr};
    stage::TimelineReader* m_pEffectReader = nullptr;
    stage::Node* m_pEffectNode = nullptr;
};
