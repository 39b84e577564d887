#pragma once
// The legend-match invitation: the card that greets the user while a season runs, with the season's number, a
// date and either the own club's rank (mode 1, the league phase: the day after the phase end) or the vote phase's
// fixed text (mode 0: the day of the phase end). Its one button and the back key close it. A modal box above a
// touch-swallowing layer; it reads the main data and hands nothing back. Engine thread only.

#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CSLMInvitation : public stage::Layer {
public:
    static constexpr int kButtonPriority = -128;

    // Autoreleased, in mode 0.
    static CSLMInvitation* create();
    ~CSLMInvitation() override;

    // Set before the invitation is added: true mode 1, false mode 0.
    void SetMode(bool mode1) { m_bMode1 = mode1; }
    bool Mode1() const { return m_bMode1; }

    void onEnter() override;
    void onExit() override;
    void draw() override { stage::Layer::draw(); }
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();

    void RemoveSelf();
    void EventBtnButtonDown(stage::TouchRecord* record);
    void EventBtnButtonUp(stage::TouchRecord* record);

    stage::LevelLoader* Loader() const { return m_pLoader; }
    stage::TextLabel* SeasonLabel() const { return m_pLabels[0]; }
    stage::TextLabel* DateLabel() const { return m_pLabels[1]; }
    stage::TextLabel* MessageLabel() const { return m_pLabels[2]; }
    // The own club's rank in the 32 slots, 31 when it is in none.
    static int OwnRank();

private:
    CSLMInvitation() = default;

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    stage::TextLabel* m_pLabels[3] = {};
    bool m_bMode1 = false;
};
