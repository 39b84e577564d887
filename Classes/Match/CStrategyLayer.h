#pragma once
// The in-match strategy panel with its four strategy buttons and its hide button. The board switches off its
// touches while a period panel shows.

#include "stage/Layer.h"

class CStrategyLayer : public stage::Layer {
public:
    static CStrategyLayer* create();

    // true: the panel and its four buttons take touches.
    void SetDisable(bool takesTouches) { m_bTakesTouches = takesTouches; }
    // The same for the hide button.
    void SetDisableHideBtn(bool takesTouches) { m_bHideTakesTouches = takesTouches; }

    // Transition time scale by match speed: 1.0, 0.25, 0.125.
    void SetActTimeRate(int speed) { m_fActTimeRate = speed <= 0 ? 1.0f : speed == 1 ? 0.25f : 0.125f; }

    float m_fActTimeRate = 1.0f;
    bool m_bTakesTouches = true;
    bool m_bHideTakesTouches = true;
};
