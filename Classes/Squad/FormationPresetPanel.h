#pragma once
// The formation-preset panel that the management hub and the own-players page each show: the level's "MultiSquad"
// batch taken into a layer of its own (slots "FPButton%d" tagged 0..2, their captions "FPButtonTxt%d" tagged
// kCaptionTag + n, the backdrop and the rest kBackTag). Showing it unlocks the usable slots; it fades in and out
// slot by slot.

#include <functional>

namespace stage {
class Layer;
class LevelLoader;
}  // namespace stage

namespace squad {

class FormationPresetPanel {
public:
    static constexpr int kSlots = 3;
    static constexpr int kCaptionTag = 10;
    static constexpr int kBackTag = 100;

    using UsableFn = std::function<bool(int slot)>;

    // A new hidden layer holding the batch's sprites, retagged (not added anywhere).
    static stage::Layer* Build(stage::LevelLoader* loader);
    // Shows the panel: a usable slot at frame 0 taking touches, its caption at z `captionZ`; the others show their
    // locked frame, take no touches and their captions go behind.
    static void Show(stage::Layer* panel, const UsableFn& usable, int captionZ);
    // Hides the panel; no slot takes touches.
    static void Hide(stage::Layer* panel);
    // A fade of the backdrop is under way.
    static bool IsAnimating(const stage::Layer* panel);
    // Shows and fades in, or fades out and hides; nothing while a fade runs.
    static void Animate(stage::Layer* panel, bool show, const UsableFn& usable, int captionZ);
};

}  // namespace squad
