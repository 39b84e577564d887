/*
 * Plays sounds and sets blend functions, with arguments given partly as bare numbers and partly by
 * name.
 */
#include "UiConventions.h"

namespace {
constexpr int kPopupZ = 100;
static constexpr float kToastSeconds = 2.0f;
constexpr int kClickSound = 2000;
constexpr unsigned kGlOne = 1;
}  // namespace

void CScreen::Press() {
    JqPlaySound(2000, false, SOUND_TYPE_EFFECT);
    JqPlaySound(UI_SOUND_CLICK, false, 0);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    glow->setBlendFunc(stage::BlendFunc{770, stage::kGlOne});
    mask->setBlendFunc(stage::BlendFunc{stage::kGlSrcAlpha, 771});
    fine->setBlendFunc(stage::BlendFunc{stage::kGlSrcAlpha, stage::kGlOne});
    // Strictly greater: a move of 9 goes on, 10 returns.
    if (moved > kTapSlop) return;
}
