#pragma once
// The short, non-blocking message: a strip with an icon and one line of text that drops in at the top of the
// screen, rests, slides back up and is removed by a 3-second time-out. One instance serves every screen
// (GetInstance; m_Inst is null until the first use); its content is built on the first show from
// "Levels/Popup_NoticeTop.plhs" and kept for the run. The newest message replaces the one on show at once.

#include <string>

#include "CPopupHandler.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CPopupNoticeTopUI : public stage::Layer {
public:
    static CPopupNoticeTopUI* m_Inst;
    // The instance, made on first use (its content waits for the first show).
    static CPopupNoticeTopUI* GetInstance();
    // The toast the data model shows (the training-finished notice): the text for the seconds given, on the
    // layer, above the screen's popups. Nothing without a layer.
    static void ShowModelNotice(stage::Node* layer, int stringId, float seconds);

    CPopupNoticeTopUI();
    ~CPopupNoticeTopUI() override;

    void onEnter() override;
    // Ends a toast on show: the container goes back up, its actions stop.
    void onExit() override;
    void draw() override;

    // The text and colour kind of a string id; with a handler (the parent's) the strip shows its "Close" button.
    template <class P>
    void ShowPopup(P* parent, int textId, typename PopupNonDeduced<PopupHandlerFn<P>>::type handler, int z,
                   float seconds) {
        int kind = 0;
        const std::string text = TextOf(textId, kind);
        Show(parent, text, kind, CPopupHandler::Of(parent, handler), z, seconds);
    }
    // Ready text with a colour kind.
    template <class P>
    void ShowPopup(P* parent, const std::string& text, int kind,
                   typename PopupNonDeduced<PopupHandlerFn<P>>::type handler, int z, float seconds) {
        Show(parent, text, kind, CPopupHandler::Of(parent, handler), z, seconds);
    }

    // Closes the toast at once.
    void DisablePopUp();
    // The time-out: closes the toast whatever the elapsed time.
    void SetTimeOut(float elapsed);
    // Builds the toast on the parent; the first show calls it.
    void InitPopUp(stage::Node* parent, int z, int kind);
    // Touch-began of "Close": the pressed look.
    void EventButtonDown(stage::TouchRecord* record);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    // A layout sprite by unique name; null before the first show.
    stage::LevelSprite* GetLHSprite(const std::string& name) const;

    // The icon frame and the text colour of a colour kind.
    static int IconFrameOf(int kind) { return kind; }
    static stage::Color3 TextColorOf(int kind);

    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until the first show
    stage::Layer* m_pMainLayer = nullptr;     // the layout's "MAIN_LAYER"
    stage::Layer* m_pContainer = nullptr;     // child of the toast; carries the layout and moves
    stage::LevelSprite* m_pClose = nullptr;   // frame 0 normal, 1 pressed
    stage::LevelSprite* m_pIcon = nullptr;    // frame = colour kind
    stage::TextLabel* m_pLabel = nullptr;     // on the main layer
    float m_fTimeOut = 3.0f;                  // seconds from a show to the automatic close
    float m_fHideY = 85.0f;                   // container y while no toast is up
    bool m_bShow = false;                     // a toast is up

private:
    static std::string TextOf(int textId, int& kind);
    void Show(stage::Node* parent, const std::string& text, int kind, const CPopupHandler& handler, int z,
              float seconds);
    void ApplyKind(int kind);
};
