#pragma once
// The team-strategy panel: four strategy kinds (match, attack, defence, pass) in a column of three buttons each,
// one choice (0, 1 or 2) per kind. Picking another choice starts a transition: the pending marker grows towards
// the kind's column (in the match; its length follows the match speed) or fades in on the new button (on the
// strategy page, 0.5 s); at its end the choice is stored and the observer hears (kind, choice). In the match the
// panel has a sliding title and slides away by itself 5.5 s after the last touch on a button. The board switches
// its touches off while a period panel shows.

#include <functional>
#include <string>

#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
struct TouchRecord;
}  // namespace stage

class CStrategyLayer : public stage::Layer {
public:
    static constexpr int kKinds = 4;
    static constexpr int kChoices = 3;
    static constexpr float kChangeSeconds = 3.7f;  // an in-match change at normal speed
    static constexpr float kFadeSeconds = 0.5f;    // the choice marker's fade, the page form's change
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideAwaySeconds = 5.5f;
    static constexpr float kHiddenY = -244;
    static constexpr int kChoiceMarkerTag = 100;   // + kind
    static constexpr int kButtonTag = 104;         // + 3 x kind + choice
    static constexpr int kPendingMarkerTag = 116;  // + kind
    static constexpr int kSlideActionTag = 0x5354;

    static CStrategyLayer* create();
    ~CStrategyLayer() override;

    void onExit() override;

    // Builds the panel with the four current choices; slide: the in-match form with its sliding title. The last
    // argument has no effect. A second call changes nothing and answers false.
    bool InitStrategy(int match, int attack, int defense, int pass, bool slide, int unused);

    template <class T>
    void registerSetStrategyObserver(T* target, void (T::*fn)(int, int)) {
        m_pObserverTarget = target;
        m_Observer = [target, fn](int kind, int choice) { (target->*fn)(kind, choice); };
    }
    // Stores the choice and tells the observer.
    void SetStrategy(int kind, int choice);

    // true: the panel, its choice markers and its twelve buttons take touches.
    void SetDisable(bool enable);
    // true: the title takes touches.
    void SetDisableHideBtn(bool enable);

    // Transition time scale by match speed 0, 1, 2: 1.0, 0.25, 0.125 (other values leave it); the changes under way
    // run their rest at the new scale.
    void SetActTimeRate(int speed);

    // Slides the in-match panel away, or back.
    void MoveLayer();
    // Arms and disarms the slide-away timer.
    void closeAction();
    void RemovecloseAction();

    void EventStrategyBackTouchDrag(stage::TouchRecord* touch);
    void EventStrategyBackTouchUp(stage::TouchRecord* touch);
    void EventHidePanelTouchDown(stage::TouchRecord* touch);
    void EventHidePanelTouchUp(stage::TouchRecord* touch);
    // End of a change transition: `node` is the kind's pending marker.
    void finishMoveDragBtn(stage::Node* node);

    bool IsBuilt() const { return m_pLoader != nullptr; }
    bool IsHidden() const { return m_bHidden; }
    bool IsReady(int kind) const { return kind >= 0 && kind < kKinds && m_bReady[kind]; }
    int Current(int kind) const { return kind >= 0 && kind < kKinds ? m_nCurrent[kind] : -1; }
    int Pending(int kind) const { return kind >= 0 && kind < kKinds ? m_nPending[kind] : -1; }
    float TimeRate() const { return m_fActTimeRate; }
    stage::LevelSprite* Button(int kind, int choice) const;
    stage::LevelSprite* Caption(int kind, int choice) const;
    stage::LevelSprite* ChoiceMarker(int kind) const;
    stage::LevelSprite* PendingMarker(int kind) const;
    stage::LevelSprite* Title() const { return m_pTitle; }
    stage::LevelSprite* TitleArrow() const { return m_pTitleArrow; }
    stage::Layer* MainLayer() const { return m_pMain; }

private:
    bool TakesTouches() const;
    static int KindOfButton(const stage::Node* node);
    int ButtonUnder(int kind, const stage::TouchRecord* touch) const;
    void ShowCaptions(int kind, int choice);
    void RunGrow(int kind, float seconds);

    stage::LevelLoader* m_pLoader = nullptr;  // owned
    stage::Layer* m_pMain = nullptr;
    bool m_bSlide = false;
    bool m_bHidden = false;
    stage::LevelSprite* m_pChoiceMarker[kKinds] = {};
    stage::LevelSprite* m_pPendingMarker[kKinds] = {};
    stage::LevelSprite* m_pButton[kKinds][kChoices] = {};
    stage::LevelSprite* m_pCaption[kKinds][kChoices] = {};
    stage::LevelSprite* m_pTitleArrow = nullptr;
    stage::LevelSprite* m_pTitle = nullptr;
    int m_nCurrent[kKinds] = {1, 1, 1, 1};
    int m_nPending[kKinds] = {1, 1, 1, 1};
    bool m_bReady[kKinds] = {true, true, true, true};
    void* m_pObserverTarget = nullptr;
    std::function<void(int, int)> m_Observer;
    float m_fActTimeRate = 1.0f;
};
