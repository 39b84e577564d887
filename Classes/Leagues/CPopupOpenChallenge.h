#pragma once
// The stage-opened popup: the short celebration the challenge league shows when a result has cleared a stage for
// the first time. It shows the opened stage's emblem and a text with its number, bounces in, stays three seconds,
// shrinks away; a tap on its body ends it at once. One instance (m_Inst), built on first use and moved onto
// whichever screen shows it.

#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class Sprite;
class TextLabel;
class TimelineNode;
class TimelineReader;
struct TouchRecord;
}  // namespace stage

class CPopupOpenChallenge : public stage::Layer {
public:
    static CPopupOpenChallenge* m_Inst;
    static CPopupOpenChallenge* GetInstance();
    // Drops the instance (the suites' reset).
    static void ResetInstance();

    ~CPopupOpenChallenge() override;
    void onEnter() override;
    void onExit() override;
    void draw() override;

    // Detaches from an earlier parent, joins the parent at z, clears the stage-opened flag and runs the show after
    // the delay.
    void ShowPopup(stage::Node* parent, float delay, int z);
    void InitPopup();
    void RealShow(float delay);
    void EventBodyDown(stage::TouchRecord* record);
    void EventBodyUp(stage::TouchRecord* record);
    void ClosePopup(stage::Node* node);
    void DisablePopUp();

    stage::Layer* GetContainer() const { return m_pContainer; }
    stage::TextLabel* GetMessageLabel() const { return m_pMessage; }
    stage::Sprite* GetEmblem() const { return m_pEmblem; }
    stage::LevelLoader* GetLoader() const { return m_pLoader; }

private:
    CPopupOpenChallenge() = default;

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    stage::Layer* m_pContainer = nullptr;
    stage::TimelineReader* m_pReader = nullptr;
    stage::TimelineNode* m_pAnimation = nullptr;
    stage::TextLabel* m_pMessage = nullptr;
    stage::Sprite* m_pEmblem = nullptr;
};
