#pragma once
// A finger-drawing widget: a layer over the window with an off-screen drawing surface on which a brush is
// stamped along the path of a moving finger. It saves the drawing as PNG and JPEG files and shows a small turned
// thumbnail of each saved drawing on itself. A screen adds it with ShowDrawUI.

#include <vector>

#include "stage/Layer.h"

namespace stage {
class Canvas;
class Object;
class Sprite;
class Touch;
}  // namespace stage

class CDrawUI : public stage::Layer {
public:
    static constexpr const char* kBrushImage = "Images/DrawBrush.png";

    CDrawUI();
    ~CDrawUI() override;
    // Autoreleased.
    static CDrawUI* create();

    void onEnter() override;
    void onExit() override;
    void draw() override;
    // Stamps the brush from the first touch's previous place to its current one.
    void touchesMoved(const std::vector<stage::Touch*>& touches) override;

    // Adds the layer to the parent and scales the brush.
    void ShowDrawUI(stage::Node* parent, float scale);
    // The picture drawn so far (the surface's own sprite).
    stage::Sprite* GetSprite() const;
    // Writes "image-<n>.png" and "image-<n>.jpg" under the writable folder, caches the picture and shows its
    // thumbnail turned by 3n degrees; n counts the saves of every drawing layer.
    void SaveImage(stage::Object* sender);
    // Saves so far (the n of the next save).
    static int SavedCount();

    stage::Canvas* m_pCanvas = nullptr;  // child at order -1, the window's size, centred
    stage::Sprite* m_pBrush = nullptr;   // retained; null when the brush picture cannot be loaded
};
