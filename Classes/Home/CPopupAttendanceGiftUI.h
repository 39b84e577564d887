#pragma once
// The small popup of one day's attendance gift: a title naming the day, a line with the gift's name and count,
// and either the player card or the item icon with its grade mark, framed by two shine lines. The home screen
// opens one at a time, as the preview of a day box or as the gift just received, and closes it when "Close" or
// the popup's fade screen is released outside its body.

#include <string>

#include "stage/Layer.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CPlayerCard;

class CPopupAttendanceGiftUI : public stage::Layer {
public:
    static constexpr const char* kLevel = "Levels/Popup_AttendaceGift.plhs";
    static constexpr int kTextSeventhDay = 5030052;

    // "ItemIcon" frame and "Grade" frame of an item gift.
    struct ItemLook {
        int iconFrame;
        int gradeFrame;  // -1: no grade mark
    };
    // The game-money item's icon follows its count; any other item shows its picture, with a grade mark for the
    // pictures 13 to 16.
    static ItemLook ItemLookOf(int itemId, int count, int mainImage);

    CPopupAttendanceGiftUI() = default;
    ~CPopupAttendanceGiftUI() override;

    // Builds the popup once (false when it was built before). The callback runs when "Close" or "FadeScreen" is
    // released; `busy` goes to the input-busy flag.
    bool MakeAttedancePopup(stage::Object* target, const std::string& title, const std::string& line,
                            stage::TouchObserverFn callback, int busy);
    void SetShowItemIcon(int iconFrame, int gradeFrame, bool seventhDay);
    // The card of a card id, as the catalogue describes it.
    void AddPlayerCard(int cardId);
    // The squad's newest card (the one just received).
    void AddGetlayerCard();
    void EventButtonDown(stage::TouchRecord* record);

    void onExit() override;

    stage::LevelSprite* GetLHSprite(const std::string& name) const;

    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until built
    stage::Layer* m_pMainLayer = nullptr;
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pLines[2] = {nullptr, nullptr};
    stage::TextLabel* m_pTitleLabel = nullptr;
    stage::TextLabel* m_pLineLabel = nullptr;
    stage::TextLabel* m_pSeventhDayLabel = nullptr;
    CPlayerCard* m_pPlayerCard = nullptr;  // owned (Destroy); null when none

private:
    CPlayerCard* NewCard();
};
