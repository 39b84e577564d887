#pragma once
// The outcome of a card build: a strengthening of either category (success or failure; on success the new
// strengthen level, the power before and after and a newly opened skill, or the potential star) or a latent
// card change (the names of the card given up and of the card received). A controller: its layout is loaded
// into the owner's layer and the object itself is not in the scene. Its one button, OK, reports its release to
// the owner; it plays no sound and sends nothing.

#include <string>

#include "CPopupHandler.h"
#include "stage/Object.h"

namespace stage {
class Layer;
class LevelLoader;
class LevelSprite;
class Node;
class TextLabel;
}  // namespace stage

class CPopupBuildResultUI : public stage::Object {
public:
    enum eKind { KIND_STRENGTH = 0, KIND_POTENTIAL = 1, KIND_CHANGE = 2 };
    static constexpr int kTextLevel = 1190017;
    static constexpr int kTextSkill = 1190018;
    static constexpr int kTextChange = 1290007;
    static constexpr float kHiddenX = 20000;
    static constexpr float kRaise = 10;        // shown elements sit this much above their layout y
    static constexpr float kNoSkillLift = 13;  // rows move down by this without a skill row

    CPopupBuildResultUI() = default;
    ~CPopupBuildResultUI() override;

    // False (and nothing done) when the layout exists; else builds it into the owner's layer, hidden.
    template <class T>
    bool MakePopup(T* owner, typename PopupNonDeduced<PopupHandlerFn<T>>::type handler) {
        return MakePopup(static_cast<stage::Node*>(owner), CPopupHandler::Of(owner, handler));
    }
    bool MakePopup(stage::Node* owner, const CPopupHandler& handler);
    void SetVisible(bool show, int kind, int squadIndex, bool failed);
    void startAniStrengthen(int squadIndex, int levelY, int powerY);
    void startAniSkill(int skillY);
    void startAniStar(bool maximum);
    void startAniChangePlayer(int y);
    void SelectOK() {}
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    void EventButtonDown(stage::TouchRecord* record);
    void EventButtonUp(stage::TouchRecord* record);

    bool IsVisible() const;
    stage::TextLabel* LevelLabel() const { return m_pLevelText; }
    stage::TextLabel* InfoLabel() const { return m_pInfoText; }
    stage::TextLabel* OldPowerLabel() const { return m_pOldPower; }
    stage::TextLabel* NewPowerLabel() const { return m_pNewPower; }
    float LevelRowY() const { return m_fLevelY; }
    float PowerRowY() const { return m_fPowerY; }
    float SkillRowY() const { return m_fSkillY; }

    stage::Layer* m_pMainLayer = nullptr;
    std::string m_strOldName;
    std::string m_strNewName;

private:
    void PopIn(stage::Node* node, double delay);
    void HideRows();

    CPopupHandler m_handler;
    stage::LevelLoader* m_pLoader = nullptr;
    stage::TextLabel* m_pLevelText = nullptr;
    stage::TextLabel* m_pInfoText = nullptr;
    stage::TextLabel* m_pOldPower = nullptr;
    stage::TextLabel* m_pNewPower = nullptr;
    float m_fRaisedY[5] = {0, 0, 0, 0, 0};
    float m_fLevelY = 0;
    float m_fPowerY = 0;
    float m_fSkillY = 0;
    float m_fPower1X = 0;
    float m_fPower2X = 0;
};
