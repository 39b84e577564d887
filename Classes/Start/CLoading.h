#pragma once
// CLoading: the loading screen between two screens, the layer of CLoadingScene. It shows one picture and one tip,
// preloads the target screen's pictures on the engine's texture loader and then switches to the scene id that
// CGameData holds as next (it never changes the previous or next id). Engine thread only.

#include <string>
#include <vector>

#include "stage/Layer.h"

namespace stage {
class TextLabel;
}

class CLoading : public stage::Layer {
public:
    enum class State { Entering, Preloading, Loaded, Switched };

    static constexpr int kFirstTipId = 6050001;
    static constexpr int kTipCount = 11;
    static constexpr int kMatchTextId = 6070006;
    static constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
    // How many of the home pictures a low-memory device preloads.
    static constexpr int kLowMemoryHomePictures = 10;

    // Autoreleased.
    static CLoading* create();
    ~CLoading() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    void InitGUI();
    void LoadTexture(float dt);
    void EventTextureLoadFinish();
    void ChangeText(float dt);
    void LoadScene();

    // The pictures preloaded before a scene id (empty: switch at once), low-memory rule included.
    static std::vector<std::string> PreloadList(int sceneId, bool lowMemory);

    static std::vector<std::string> s_vStringList;
    static bool s_InitString;

    stage::TextLabel* tipLabel() const { return m_label; }
    const std::string& picture() const { return m_picture; }
    bool loadFinished() const { return m_loadFinished; }
    State state() const { return m_state; }

private:
    CLoading() = default;

    stage::TextLabel* m_label = nullptr;
    bool m_loadFinished = false;
    std::string m_picture;
    State m_state = State::Entering;
};
