#pragma once
// The guided tutorial of a new club: one overlay that every screen of the tutorial attaches on top of itself while
// the tutorial is unfinished. It dims the screen, slides in the manager with a speech balloon, cuts a clear hole
// around the one control to press, takes every touch and performs the screen's action through the screen's
// tutorial hooks (CTutorialRoles.h), switching scenes itself. A step runs in two halves: the script
// (ShowNextTutorialStep) and, after a delay, the staging (NextStepReady), which re-enables taps, advances the
// sub-step and highlights the next control. Nothing of the progress is stored.
// One instance (GetInstance; m_Inst is null until the first use) whose constructor touches no engine state;
// attaching retains it, detaching releases it back to its static life. Engine thread only.

#include "stage/Layer.h"
#include "CTutorialSteps.h"

namespace stage {
class Menu;
class ImageItem;
class Node;
class Object;
class Sprite;
class TextLabel;
class TimelineReader;
}  // namespace stage

class CTouchSwallowLayer;

class CTutorialManagerUI : public stage::Layer {
public:
    static constexpr int kTutorialZ = 510;  // every screen attaches the overlay here
    static constexpr float kIPadOffsetX = 31.0f;
    static constexpr float kIPadOffsetY = 33.0f;
    static constexpr float kFadeOpacity = 102.0f;
    static constexpr int kFirstLevel = -3;

    static CTutorialManagerUI* m_Inst;
    static CTutorialManagerUI* GetInstance();

    CTutorialManagerUI();
    ~CTutorialManagerUI() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    // Attaches the overlay to `layer` at `z`, building it on the first call; the current step shows at the next
    // frame.
    void EnableTutorialLayer(stage::Node* layer, int z);
    // Leaves the current parent, if any: pending script and staging runs and running fades and moves stop.
    void DisableTutorialLayer();
    // Builds the parts and attaches (the first attach only).
    void InitTutorial(stage::Node* layer, int z);
    // Level -3 (club creation) or level 0 (the home introduction), sub-step 0, and pending work dropped.
    void ResetTutorial();
    void ResetTutorialLevel0();
    // The staging once, after `delay` seconds: a screen's own part of a step is done.
    void SetNextStep(float delay);
    // Hides the highlight hole and the arrow.
    void BlackScreenOut();
    // A new sprite: `textureSprite` seen through `maskSprite`'s alpha, on a canvas of the mask's size.
    stage::Sprite* MaskedSpriteWithSprite(stage::Sprite* textureSprite, stage::Sprite* maskSprite);

    // The handlers of the two invisible menu items.
    void EventTouchButton(stage::Object* sender);
    void EventTouchFadeScreen(stage::Object* sender);

    // The script and the staging, run through the scheduler only.
    void ShowNextTutorialStep(float dt);
    void NextStepReady(float dt);

    // Parts and state (the suite reads them).
    int Level() const { return m_nTutorialLevel; }
    int Step() const { return m_nTutorialStep; }
    void SetLevelAndStep(int level, int step) {
        m_nTutorialLevel = level;
        m_nTutorialStep = step;
    }
    bool IsBuilt() const { return m_bInitTutorial; }
    bool IsTouchLocked() const { return m_bLockTouch; }
    float OffsetX() const { return m_fOffsetX; }
    float OffsetY() const { return m_fOffsetY; }
    float FadeOpacity() const { return m_fFadeOpacity; }
    CTouchSwallowLayer* TouchLayer() const { return m_pTouchLayer; }
    stage::Sprite* ManagerSprite() const { return m_pManagerSprite; }
    stage::Sprite* BalloonSprite() const { return m_pBalloonSprite; }
    stage::TextLabel* BalloonLabel() const { return m_pBalloonLabel; }
    stage::Sprite* HoleSprite() const { return m_pHoleSprite; }
    stage::Sprite* FadeSprite() const { return m_pFadeSprite; }
    stage::Menu* FadeMenu() const { return m_pFadeMenu; }
    stage::ImageItem* FadeItem() const { return m_pFadeItem; }
    stage::Menu* ButtonMenu() const { return m_pButtonMenu; }
    stage::ImageItem* ButtonItem() const { return m_pButtonItem; }
    stage::Node* ArrowNode() const { return m_pArrowNode; }

private:
    void Reset(int level);
    void AcceptTouch();
    void BuildArrow();
    void DestroyArrow();
    void RemoveHole();
    bool RoleOffered(tutorial::eRole role) const;
    void RunAction(const tutorial::Action& action);
    void CallHook(int role, int number);
    void Talk(int textId, float delay);
    void Dim(float delay, bool keepVisibility);
    void Bye();
    void Close();
    void Go(int scene, int tab);
    void PrepareConditionItem();
    void EndTutorial();
    void StageRow(const tutorial::StagingRow& row);
    void TalkRow();
    bool LevelChange();
    void CardSlotRow();

    CTouchSwallowLayer* m_pTouchLayer = nullptr;  // the only child; parent of every other part
    stage::Sprite* m_pManagerSprite = nullptr;
    stage::Sprite* m_pBalloonSprite = nullptr;
    stage::Sprite* m_pHoleSprite = nullptr;  // the current highlight, or none
    stage::Sprite* m_pFadeSprite = nullptr;
    float m_fFadeOpacity = 0;  // 102 from the first attach on; used as a byte
    stage::TextLabel* m_pBalloonLabel = nullptr;
    stage::Menu* m_pFadeMenu = nullptr;
    stage::ImageItem* m_pFadeItem = nullptr;
    stage::Menu* m_pButtonMenu = nullptr;
    stage::ImageItem* m_pButtonItem = nullptr;
    stage::Node* m_pArrowNode = nullptr;
    stage::TimelineReader* m_pArrowReader = nullptr;  // retained while the arrow exists
    int m_nTutorialLevel = kFirstLevel;               // -3 to 28
    int m_nTutorialStep = 0;                          // sub-step within the level
    bool m_bInitTutorial = false;
    bool m_bLockTouch = false;
    float m_fOffsetX = 0;
    float m_fOffsetY = 0;
};
