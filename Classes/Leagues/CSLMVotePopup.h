#pragma once
// The legend-match vote popup: a modal box naming the club of the chosen table row (slm_ranker_index) with the
// vote's question and its cost note. "OK" removes the box 0.1 s later and then lets the screen send the vote
// (CSLegendMatch::SendVote); "Close" and the back key only remove it. The removal stops the box's pending
// actions, so a second "OK" within the 0.1 s sends nothing more. Engine thread only.

#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CSLMVotePopup : public stage::Layer {
public:
    static constexpr int kButtonPriority = -128;

    // Autoreleased.
    static CSLMVotePopup* create();
    ~CSLMVotePopup() override;

    void onEnter() override;
    void onExit() override;
    void draw() override { stage::Layer::draw(); }
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();

    // Stops the box's actions and timers and takes it off its parent.
    void RemoveSelf();
    void EventBtnButtonDown(stage::TouchRecord* record);
    void EventBtnButtonUp(stage::TouchRecord* record);

    stage::LevelLoader* Loader() const { return m_pLoader; }
    stage::TextLabel* ClubLabel() const { return m_pClub; }

private:
    CSLMVotePopup() = default;
    void Confirm();

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    stage::TextLabel* m_pClub = nullptr;
};
