#pragma once
// SplashLayer: the program's first screen. While the logo fades in it seeds the random generator, sets the
// low-memory flag from the device's free memory, fetches the server list and then every zone's state; when both
// the logo and the zone states are done it replaces the running scene by the resource patcher's. A failed request
// shows the download-error popup, whose OK starts a fresh splash layer over this one (removed 2.3 s later). Toasts
// the Java shell asks for show while the logo is up. Engine thread only.

#include <string>

#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class LevelSprite;
struct TouchRecord;
}  // namespace stage

class SplashLayer : public stage::Layer {
public:
    enum class State { Starting, HandedOver, Error };

    static constexpr const char* kLogo = "Splash_Tornvikquillon.png";
    static constexpr const char* kToastNotification = "showtoastnotification";

    static SplashLayer* create();
    bool init();
    ~SplashLayer() override;

    void ShowLogo();
    void setSplashFinish();
    void startNetworkConnect();
    void refreshSuccess(stage::Node* sender, void* data);
    void runRefreshServerState();
    void refreshSuccess1(stage::Node* sender, void* data);
    void refreshError(stage::Node* sender, void* data);
    void finishChecker(float dt);
    void finishNetworkConnect();
    void showToast(stage::Object* payload);
    using ButtonHandler = void (SplashLayer::*)(stage::TouchRecord*);
    void showErrorPopup(const std::string& text, ButtonHandler onOk = nullptr);
    void EventButtonDown(stage::TouchRecord* touch);
    void EventButtonUp(stage::TouchRecord* touch);

    bool zoneStatesDone() const { return m_statesDone; }
    bool logoDone() const { return m_logoDone; }
    State state() const { return m_state; }
    stage::LevelLoader* popup() const { return m_popup; }

private:
    SplashLayer() = default;
    void dropPopup();

    bool m_statesDone = false;
    bool m_logoDone = false;
    stage::LevelSprite* m_ok = nullptr;
    stage::LevelSprite* m_okText = nullptr;
    stage::LevelLoader* m_popup = nullptr;  // owned
    stage::Layer* m_popupLayer = nullptr;   // the popup's own layer, a child while the popup shows
    bool m_observing = false;
    State m_state = State::Starting;
};
