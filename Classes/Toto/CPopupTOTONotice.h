#pragma once
// The bet notice: the confirmation over the bet popup that shows the chosen outcome (a club's flag and name, or
// the draw), the amount and the expected payout. Its "OK" and "Close" belong to the bet popup.

#include <cstdint>
#include <string>

#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CPopupTOTOBatting;

class CPopupTOTONotice : public stage::Layer {
public:
    using Handler = void (CPopupTOTOBatting::*)(stage::TouchRecord*);

    // Autoreleased.
    static CPopupTOTONotice* create();
    ~CPopupTOTONotice() override;

    void EnablePopup(CPopupTOTOBatting* parent, int choice, int32_t emblem, const std::string& name, int32_t amount,
                     int64_t payout, Handler handler, bool touchLock, int z);
    void DisablePopUp(bool touchLock);
    void EventPopupButtonDown(stage::TouchRecord* record);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    bool IsShown() const { return parent() != nullptr; }
    // For the suites.
    stage::TextLabel* NameLabel() const { return m_pName; }
    stage::TextLabel* AmountLabel() const { return m_pAmount; }
    stage::TextLabel* PayoutLabel() const { return m_pPayout; }

private:
    CPopupTOTONotice() = default;
    void InitPopUp(stage::Node* parent, int z);
    void ResetPopup(CPopupTOTOBatting* parent, int choice, int32_t emblem, const std::string& name, int32_t amount,
                    int64_t payout, Handler handler);

    stage::LevelLoader* m_pLoader = nullptr;  // owned
    stage::Layer* m_pContainer = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    stage::Sprite* m_pFlag = nullptr;
    stage::TextLabel* m_pName = nullptr;
    stage::TextLabel* m_pAmount = nullptr;
    stage::TextLabel* m_pCaption = nullptr;
    stage::TextLabel* m_pPayout = nullptr;
};
