#pragma once
// The season reward result: opened over the current scene when the season reward reply carries a grade. It shows
// the grade panel (badge, final points, grade reward items) and then, when there are hall-of-fame rewards, the
// hall-of-fame panel (final ranking and its items); its one button goes on or closes. It reads the packet
// singleton's season reward, sends nothing and removes itself. Engine thread only.

#include "stage/Layer.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CPopupRankResultUI : public stage::Layer {
public:
    static constexpr int kSceneZ = 2;

    // Autoreleased; null when the layer cannot be initialised.
    static CPopupRankResultUI* create();
    ~CPopupRankResultUI() override;

    void onEnter() override;
    // Adds the popup to the current scene and shows the first panel; 1.
    int AddPopup();
    void SetRewardPanel(bool gradePanel);

    void EventDummy(stage::TouchRecord* record);
    void EventButtonDown(stage::TouchRecord* record);
    void EventButtonUp(stage::TouchRecord* record);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    bool GradePanel() const { return m_bGradePanel; }
    stage::TextLabel* Title() const { return m_pTitle; }
    stage::TextLabel* ItemLabel(int i) const { return m_pItem[i]; }

private:
    void PopIn();

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMain = nullptr;
    stage::LevelSprite* m_pButton = nullptr;
    stage::LevelSprite* m_pLines[2] = {};
    stage::TextLabel* m_pItem[3] = {};
    stage::TextLabel* m_pTitle = nullptr;
    bool m_bGradePanel = true;
};
