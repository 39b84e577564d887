#pragma once
// The notice a screen shows when store purchases were delivered while the player was elsewhere (the purchase
// poll's reply lists them): text 991003 on the screen at z 900, touch lock on; its OK leads to the shop's item tab
// through the loading scene. Every screen that takes purchase results opens it the same way and hands its button
// callback to ButtonUp.

#include "CPopupNoticeUI.h"

namespace stage {
class Node;
struct TouchRecord;
}  // namespace stage

class CPurchaseArrivedNotice {
public:
    static constexpr int kText = 991003;
    static constexpr int kZ = 900;
    static constexpr int kShopItemTab = 4;

    enum class Sound { Click, None };

    // Opens the notice on `screen`, whose `handler` is the button callback.
    template <class T>
    static void Show(T* screen, void (T::*handler)(stage::TouchRecord*)) {
        CPopupNoticeUI::GetInstance()->ShowOKPopup(screen, kText, screen, handler, true, kZ, false);
    }

    // The button callback: ignored while the connecting overlay shows; the touched button returns to its released
    // frame (and the notice's "OKText" caption with "OK"); a touch that ended inside closes the notice and leaves
    // `screen` for the shop's item tab, with the click sound unless `sound` is None. Answers whether it left.
    static bool ButtonUp(stage::Node* screen, stage::TouchRecord* record, Sound sound = Sound::Click);
};
