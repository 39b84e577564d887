#pragma once
// The release confirmation popup: the cards chosen on the own-players page, their number, the GP the release pays
// (counted up over about 0.67 s) and a red warning when a Gold or Legend card is among them. Close and OK go to
// the caller, which closes the popup and sends the release. One static instance (m_Inst), built on its first show.

#include <string>
#include <vector>

#include "CPopupHandler.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CPlayerCard;

class CPopupRelease : public stage::Layer {
public:
    static constexpr int kCountText = 1170064;
    static constexpr int kWarningText = 1170065;
    static constexpr float kCardY = -575;
    static constexpr float kCardScale = 1.2f;
    static constexpr double kCloseDelay = 0.2;

    static CPopupRelease* m_Inst;
    static CPopupRelease* GetInstance();

    CPopupRelease();
    ~CPopupRelease() override;

    template <class T>
    void ShowPopup(stage::Node* parent, T* target, typename PopupNonDeduced<PopupHandlerFn<T>>::type callback,
                   bool warning, bool busy, int z) {
        Show(parent, CPopupHandler::Of(target, callback), warning, busy, z);
    }
    void DisablePopUp(bool busy);
    void InitPopUp(stage::Node* parent, int z);
    void RefreshPlayerCard();
    void ShowGetGP(float dt);
    void DelaySetTouch(float dt);
    void EventButtonDown(stage::TouchRecord* record);
    void onEnter() override;
    void onExit() override;

    // The GP a card of that strengthen level and grade pays (0 without a row or for another grade).
    static int ReleaseGP(int level, int grade);
    // The x of card i of n.
    static float CardX(int i, int n) { return 295.0f - 10.0f * static_cast<float>(n) + 20.0f * static_cast<float>(i); }

    int GPTotal() const { return m_nGPTotal; }
    float ShownGP() const { return m_fShownGP; }
    const std::vector<CPlayerCard*>& Cards() const { return m_Cards; }
    stage::TextLabel* GPLabel() const { return m_pGPLabel; }
    stage::TextLabel* CountLabel() const { return m_pCountLabel; }
    stage::TextLabel* WarningLabel() const { return m_pWarningLabel; }
    stage::Layer* ContentLayer() const { return m_pContentLayer; }

private:
    void Show(stage::Node* parent, CPopupHandler handler, bool warning, bool busy, int z);

    stage::LevelLoader* m_pLoader = nullptr;  // owned
    stage::Layer* m_pMainLayer = nullptr;
    stage::Layer* m_pContentLayer = nullptr;
    std::vector<CPlayerCard*> m_Cards;  // owned
    stage::Layer* m_pCardLayer = nullptr;
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pOK = nullptr;
    stage::LevelSprite* m_pOKText = nullptr;
    stage::LevelSprite* m_pLine0 = nullptr;
    stage::LevelSprite* m_pLine1 = nullptr;
    stage::TextLabel* m_pGPLabel = nullptr;
    stage::TextLabel* m_pCountLabel = nullptr;
    stage::TextLabel* m_pWarningLabel = nullptr;
    bool m_bClosing = false;
    bool m_bWarning = false;
    int m_nGPTotal = 0;
    float m_fShownGP = 0;
};
