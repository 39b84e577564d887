// Screenshots of PlatformBridge: the running scene (or one node) drawn into a render texture and saved as
// "screenshot.png" under the writable path.

#include "PlatformBridge.h"

#include "stage/Canvas.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Image.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"

namespace {
constexpr const char* kScreenshotFile = "screenshot.png";

// The node drawn over a transparent white into a render texture of the window's size, placed at its centre.
stage::Canvas* renderWindow(stage::Node* node) {
    const stage::Size size = stage::Engine::shared().windowSize();
    stage::Canvas* canvas = stage::Canvas::create(size.width, size.height);
    if (!canvas) return nullptr;
    canvas->setPosition(size.width / 2, size.height / 2);
    canvas->beginWithClear(1, 1, 1, 0);
    if (node) canvas->drawNode(node);
    canvas->end();
    return canvas;
}
}  // namespace

stage::Sprite* PlatformBridge::saveScreenShot() {
    return saveScreenShot(static_cast<stage::Node*>(stage::Engine::shared().runningScene()));
}

stage::Sprite* PlatformBridge::saveScreenShot(stage::Node* node) {
    stage::Canvas* canvas = renderWindow(node);
    if (!canvas) return nullptr;
    savePNG(canvas, kScreenshotFile);
    return stage::Sprite::createWithTexture(canvas->texture());
}

stage::Sprite* PlatformBridge::saveScreenShot(const stage::Rect& rect) {
    stage::Canvas* whole = renderWindow(stage::Engine::shared().runningScene());
    if (!whole) return nullptr;
    // The render target holds its picture upside down.
    stage::Sprite* sprite = stage::Sprite::createWithTexture(whole->texture());
    sprite->setFlipY(true);
    stage::Canvas* part = stage::Canvas::create(static_cast<float>(static_cast<int>(rect.size.width)),
                                                static_cast<float>(static_cast<int>(rect.size.height)));
    if (part) {
        part->beginWithClear(1, 1, 1, 0);
        sprite->setAnchorPoint(stage::Point(0, 0));
        sprite->setPosition(-rect.origin.x, -rect.origin.y);
        part->drawNode(sprite);
        part->end();
    }
    sprite->setPosition(0, 0);
    sprite->setAnchorPoint(stage::Point(0.5f, 0.5f));
    if (part) savePNG(part, kScreenshotFile);
    return sprite;
}

void PlatformBridge::savePNG(stage::Canvas* texture, const std::string& name) {
    if (!texture) return;
    if (stage::Image* image = texture->newImage())
        image->save(stage::FileUtils::shared().writablePath() + name, true, stage::Image::Format::Png);
}
