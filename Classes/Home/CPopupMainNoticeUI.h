#pragma once
// The main notice popup: a notice text with a picture, a close button and a do-not-show-today check. It shows at
// most once per run, and not again on the day of the month on which the user ticked the check ("MAIN_NOTI_SHOW",
// "MAIN_NOTI_DAY"). One instance for the run (m_Inst); the caller's handler serves its Close and DayShow buttons.

#include "CPopupHandler.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CTouchSwallowLayer;

class CPopupMainNoticeUI : public stage::Layer {
public:
    static CPopupMainNoticeUI* m_Inst;
    static CPopupMainNoticeUI* GetInstance();

    CPopupMainNoticeUI();
    ~CPopupMainNoticeUI() override;

    // The day rule: reads the stored choice and day.
    void Init();
    // Shows the notice text on the parent at z unless it was shown in this run or ticked today.
    void ShowPopup(stage::Node* parent, int textId, const CPopupHandler& handler, bool busy, int z);
    void InitPopUp(stage::Node* parent, int z);
    void InitEvent(const CPopupHandler& handler);
    // Closes the popup, writes `busy` to the input-busy flag and stores the day choice.
    void DisablePopUp(bool busy);
    // Flips the do-not-show-today choice.
    void SetDayShow();
    void EventButtonDown(stage::TouchRecord* record);

    stage::LevelLoader* m_pLoader = nullptr;  // owned, null until first shown
    stage::Layer* m_pMainLayer = nullptr;
    CTouchSwallowLayer* m_pSwallow = nullptr;
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pCheck = nullptr;
    stage::Sprite* m_pPicture = nullptr;
    stage::TextLabel* m_pText = nullptr;
    bool m_bPending = true;
    bool m_bShowChoice = true;
    bool m_bInitialised = false;
    int m_nToday = 0;
};
