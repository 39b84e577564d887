#pragma once
// The legend-match season result: shown once when the season the user's club took part in has ended and its
// reward was fetched (2830): the season, the club's final status, rank, emblem, name, record and points, and the
// legend points and GP received (no GP when the reward carries -1). A panel popup: a child of the screen that
// holds the touch lock while shown; "OK" hides it (x 2000) 0.1 s later. It sends nothing. Engine thread only.

#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CSLMResultPopup : public stage::Layer {
public:
    static constexpr float kHiddenX = 2000;

    // Label slots, in the order InitGUI makes them.
    enum eLabel { LABEL_SEASON, LABEL_STATUS, LABEL_RANK, LABEL_NAME, LABEL_RECORD, LABEL_POINTS, LABEL_GP, LABEL_SLP };

    // Autoreleased.
    static CSLMResultPopup* create();
    ~CSLMResultPopup() override;

    void onEnter() override;
    void onExit() override;
    void draw() override { stage::Layer::draw(); }

    void InitGUI();
    void EnablePopup();
    void DisablePopup(float dt);
    void EventCloseButtonDown(stage::TouchRecord* record);
    void EventCloseButtonUp(stage::TouchRecord* record);

    stage::LevelLoader* Loader() const { return m_pLoader; }
    // Null when not made (the GP label without GP).
    stage::TextLabel* Label(eLabel which) const { return m_pLabels[which]; }

private:
    CSLMResultPopup() = default;

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    stage::LevelSprite* m_pLines[2] = {};
    stage::LevelSprite* m_pItems[2] = {};
    stage::TextLabel* m_pLabels[8] = {};
};
