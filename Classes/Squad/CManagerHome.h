#pragma once
// The manager room (JQSCENE_MANAGER_HOME): the club's managers as tabs, the chosen manager's picture and speech, the
// main-manager choice, a buy button for a manager not owned, and the work and costume middle tabs. It runs on its
// own built-in sample state only: no request, no club data, nothing stored; the buy, work, costume and arrow
// buttons only give their pressed look and a click.

#include <string>

#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CManagerHome : public stage::Layer, public stage::ScrollPaneDelegate {
public:
    static constexpr int kManagers = 5;
    static constexpr float kTabWidth = 126;
    static constexpr const char* kNotOwnedSpeech = "Nice to meet you~\nBuy me!!";
    // The costume strip's tags: panel, picture, in-use badge, lock, lock icon (+ slot), ball and price.
    static constexpr int kCostumePanelTag = 10, kCostumePictureTag = 20, kCostumeUseTag = 30, kCostumeLockTag = 40,
                         kCostumeLockIconTag = 50, kCostumeBallTag = 90, kCostumePriceTag = 91;

    // Autoreleased.
    static CManagerHome* create();
    ~CManagerHome() override;

    void onEnter() override;
    void onExit() override;

    void InitGUI();
    void InitManagerList();
    void InitCostumeList();
    void InitLabel();

    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventManagerListDown(stage::TouchRecord* record);
    void EventManagerListUp(stage::TouchRecord* record);
    void EventMidTabDown(stage::TouchRecord* record);
    void EventMidTabUp(stage::TouchRecord* record);
    void EventArrowDown(stage::TouchRecord* record);
    void EventArrowUp(stage::TouchRecord* record);
    void EventPressDown(stage::TouchRecord* record);  // work buttons and the costume button
    void EventPressUp(stage::TouchRecord* record);
    void ManagerOutFinished();

    bool IsOwned(int manager) const { return manager >= 0 && manager < 8 && m_nCostume[manager] >= 0; }
    static std::string PicturePath(int manager, int costume);

    int SelectedManager() const { return m_nSelected; }
    int MainManager() const { return m_nMain; }
    int MidTab() const { return m_nMidTab; }
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::Sprite* Silhouette() const { return m_pSilhouette; }
    stage::Sprite* MainMarker() const { return m_pMainMarker; }
    stage::Sprite* SelectFrame() const { return m_pSelectFrame; }
    stage::TextLabel* SpeechLabel() const { return m_pSpeech; }
    stage::TextLabel* PriceLabel() const { return m_pPrice; }
    stage::Layer* WorkLayer() const { return m_pWorkLayer; }
    stage::Layer* CostumeLayer() const { return m_pCostumeLayer; }
    stage::Node* CostumeContainer() const { return m_pCostumeContainer; }

private:
    stage::LevelSprite* Take(const char* name);

    stage::ScrollPane* m_pManagerList = nullptr;
    stage::ScrollPane* m_pCostumeView = nullptr;
    stage::LevelLoader* m_pLoader = nullptr;  // owned, released in onExit
    stage::Layer* m_pMainLayer = nullptr;
    stage::Sprite* m_pBackground = nullptr;
    stage::Sprite* m_pPicture = nullptr;
    stage::Sprite* m_pSilhouette = nullptr;
    stage::Layer* m_pWorkLayer = nullptr;
    stage::Layer* m_pCostumeLayer = nullptr;
    stage::Node* m_pCostumeContainer = nullptr;
    stage::Sprite* m_pMainMarker = nullptr;
    stage::Sprite* m_pSelectFrame = nullptr;
    stage::TextLabel* m_pSpeech = nullptr;
    stage::TextLabel* m_pPrice = nullptr;
    stage::Point m_ptTouchDown;
    int m_nMain = 0;
    int m_nSelected = 0;
    int m_nCostume[8] = {0, 0, -1, -1, -1, -1, -1, -1};
    int m_nMidTab = 0;
};
