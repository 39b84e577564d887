#pragma once
// The game's modal message box: one text with one or two buttons above the layer the caller names. One
// instance serves every screen (GetInstance; m_Inst is null until the first use); its content is built on the
// first show from "Levels/Popup_Notice.plhs" on a touch-swallowing layer and kept for the run. Every button
// calls back a handler of the caller, which restores the button picture, closes the notice and acts; an OK
// notice without a target uses the built-in end-of-notice handler. A show while a notice is up replaces it.

#include <cstddef>
#include <string>

#include "CPopupHandler.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CTouchSwallowLayer;

class CPopupNoticeUI : public stage::Layer {
public:
    static constexpr int kButtonPriority = -128;  // the modal layer's priority
    static constexpr int kFirstCloseTextPriority = -129;

    static CPopupNoticeUI* m_Inst;
    // The instance, made on first use (its content waits for the first show).
    static CPopupNoticeUI* GetInstance();

    CPopupNoticeUI();
    ~CPopupNoticeUI() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    // One button ("Close"); the handler is the parent's.
    template <class P>
    void ShowPopup(P* parent, int textId, typename PopupNonDeduced<PopupHandlerFn<P>>::type handler, bool touchLock,
                   int z) {
        Show(VARIANT_CLOSE, parent, TextOf(textId), true, CPopupHandler::Of(parent, handler), touchLock, z, true);
    }
    template <class P>
    void ShowPopup(P* parent, const std::string& text, typename PopupNonDeduced<PopupHandlerFn<P>>::type handler,
                   bool touchLock, int z) {
        Show(VARIANT_CLOSE, parent, text, false, CPopupHandler::Of(parent, handler), touchLock, z, true);
    }

    // "OK" (and "Close" when showClose); the handler is the target's. A null parent shows on the running scene;
    // without a target the end-of-notice handler closes it (and quits when a handler was named).
    template <class T>
    void ShowOKPopup(stage::Node* parent, int textId, T* target,
                     typename PopupNonDeduced<PopupHandlerFn<T>>::type handler, bool touchLock, int z, bool showClose) {
        Show(VARIANT_OK, parent, TextOf(textId), true, CPopupHandler::Of(target, handler), touchLock, z, showClose);
    }
    template <class T>
    void ShowOKPopup(stage::Node* parent, const std::string& text, T* target,
                     typename PopupNonDeduced<PopupHandlerFn<T>>::type handler, bool touchLock, int z, bool showClose) {
        Show(VARIANT_OK, parent, text, false, CPopupHandler::Of(target, handler), touchLock, z, showClose);
    }
    void ShowOKPopup(stage::Node* parent, int textId, std::nullptr_t, std::nullptr_t, bool touchLock, int z,
                     bool showClose);
    void ShowOKPopup(stage::Node* parent, const std::string& text, std::nullptr_t, std::nullptr_t, bool touchLock,
                     int z, bool showClose);

    // "Close" and "Button" with the shop caption; the handler is the parent's.
    template <class P>
    void ShowGotoShopPopup(P* parent, int textId, typename PopupNonDeduced<PopupHandlerFn<P>>::type handler,
                           bool touchLock, int z) {
        Show(VARIANT_SHOP, parent, TextOf(textId), true, CPopupHandler::Of(parent, handler), touchLock, z, true);
    }
    template <class P>
    void ShowGotoShopPopup(P* parent, const std::string& text,
                           typename PopupNonDeduced<PopupHandlerFn<P>>::type handler, bool touchLock, int z) {
        Show(VARIANT_SHOP, parent, text, false, CPopupHandler::Of(parent, handler), touchLock, z, true);
    }

    // The same with the handler of a target other than the parent.
    template <class T>
    void ShowGotoShopPopup(stage::Node* parent, int textId, T* target,
                           typename PopupNonDeduced<PopupHandlerFn<T>>::type handler, bool touchLock, int z) {
        Show(VARIANT_SHOP, parent, TextOf(textId), true, CPopupHandler::Of(target, handler), touchLock, z, true);
    }

    // "Close" and "Button" with the strengthen caption; the handler is the parent's.
    template <class P>
    void ShowStrengthenPopup(P* parent, int textId, typename PopupNonDeduced<PopupHandlerFn<P>>::type handler,
                             bool touchLock, int z) {
        Show(VARIANT_STRENGTHEN, parent, TextOf(textId), true, CPopupHandler::Of(parent, handler), touchLock, z, true);
    }
    template <class P>
    void ShowStrengthenPopup(P* parent, const std::string& text,
                             typename PopupNonDeduced<PopupHandlerFn<P>>::type handler, bool touchLock, int z) {
        Show(VARIANT_STRENGTHEN, parent, text, false, CPopupHandler::Of(parent, handler), touchLock, z, true);
    }

    // Closes the notice and writes the touch lock of CGameData.
    void DisablePopUp(bool touchLock);
    // Builds the notice on the parent (the running scene when null); the first show calls it.
    void InitPopUp(stage::Node* parent, int z);
    // Touch-began of every button: the pressed look.
    void EventButtonDown(stage::TouchRecord* record);
    // The built-in touch-ended handler of an OK notice without a target.
    void EventEndNoticePopup(stage::TouchRecord* record);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    // A layout sprite by unique name; null before the first show.
    stage::LevelSprite* GetLHSprite(const std::string& name) const;

    stage::LevelLoader* m_pLoader = nullptr;        // owned; null until the first show
    stage::Layer* m_pMainLayer = nullptr;           // the layout's "MAIN_LAYER"
    CTouchSwallowLayer* m_pSwallowLayer = nullptr;  // child of the notice; carries the layout, pops in
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pButton = nullptr;      // the shop or strengthen action button
    stage::LevelSprite* m_pButtonText = nullptr;  // shop caption of "Button"
    stage::LevelSprite* m_pOK = nullptr;
    stage::LevelSprite* m_pOKText = nullptr;         // caption of "OK"
    stage::LevelSprite* m_pStrengthenTxt = nullptr;  // strengthen caption of "Button"
    stage::TextLabel* m_pLabel = nullptr;            // on the main layer
    bool m_bQuitOnClose = true;                      // read by the end-of-notice handler
    bool m_bShow = false;                            // a notice is up

private:
    enum Variant {
        VARIANT_CLOSE,       // ShowPopup
        VARIANT_OK,          // ShowOKPopup
        VARIANT_SHOP,        // ShowGotoShopPopup
        VARIANT_STRENGTHEN,  // ShowStrengthenPopup
    };

    static std::string TextOf(int textId);
    void Show(Variant variant, stage::Node* parent, const std::string& text, bool byId, const CPopupHandler& handler,
              bool touchLock, int z, bool showClose);
    // Hooks the pressed look and the touch-ended handler on a button.
    void SetUpButton(stage::LevelSprite* button, const stage::TouchObserverFn& ended);
    // Button sprites back to their closed state: "Close" alone shown and enabled.
    void ResetSprites();
    // Touch-ended of a button whose show named no handler: restores the picture and closes.
    void EventCloseOnly(stage::TouchRecord* record);
};
