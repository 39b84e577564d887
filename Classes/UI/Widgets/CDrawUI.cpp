/*
 * Turns finger movement into brush stamps on an off-screen canvas that the layer shows as its
 * child. The constructor makes canvas and brush, ShowDrawUI puts the layer into a parent,
 * touchesMoved draws and SaveImage writes the result out. Either object can be null, so drawing
 * and saving test for what they use. One save counter, shared by all layers, sets the file names
 * and the turn of the thumbnails.
 */
#include "CDrawUI.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "stage/Canvas.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Image.h"
#include "stage/Log.h"
#include "stage/Sprite.h"
#include "stage/ResetRegistry.h"
#include "stage/Texture.h"
#include "stage/TextureStore.h"
#include "stage/Touch.h"

namespace {

constexpr stage::Point kThumbnailPlace{40, 40};
constexpr float kThumbnailScale = 0.3f;
constexpr float kThumbnailTurn = 3;  // degrees per saved drawing

// The reset hook is registered once, on first use, and puts the counter back to 0. Callers get a
// reference, which is how SaveImage advances the shared count.
int& SavedImages() {
    static int n = 0;
    static bool registered = false;
    if (!registered) {
        registered = true;
        stage::ResetRegistry::onReset([] { n = 0; });
    }
    return n;
}

}  // namespace

CDrawUI::CDrawUI() {
    const stage::Size window = stage::Engine::shared().windowSize();
    m_pCanvas = stage::Canvas::create(window.width, window.height);
    if (m_pCanvas) {
        m_pCanvas->setAnchorPoint(stage::Point(0.5f, 0.5f));
        m_pCanvas->setPosition(window.width / 2, window.height / 2);
        addChild(m_pCanvas, -1);
    }
    m_pBrush = stage::Sprite::create(kBrushImage);
    if (m_pBrush) {
        // The brush is not a child of the layer, so this reference, given back in the destructor,
        // is the layer's only hold on it.
        m_pBrush->retain();
        m_pBrush->setColor(stage::Color3{255, 255, 255});
    } else {
        stage::log("CDrawUI: no brush picture %s", kBrushImage);
    }
    setTouchEnabled(true);
}

CDrawUI::~CDrawUI() {
    if (m_pBrush) m_pBrush->release();
}

CDrawUI* CDrawUI::create() {
    auto* layer = new CDrawUI();
    layer->autorelease();
    return layer;
}

void CDrawUI::onEnter() {
    stage::Layer::onEnter();
}

void CDrawUI::onExit() {
    stage::Layer::onExit();
}

void CDrawUI::draw() {
    stage::Layer::draw();
}

int CDrawUI::SavedCount() {
    return SavedImages();
}

void CDrawUI::ShowDrawUI(stage::Node* parent, float scale) {
    if (parent) parent->addChild(this);
    if (m_pBrush) m_pBrush->setScale(scale);
}

stage::Sprite* CDrawUI::GetSprite() const {
    return m_pCanvas ? m_pCanvas->sprite() : nullptr;
}

void CDrawUI::touchesMoved(const std::vector<stage::Touch*>& touches) {
    if (touches.empty() || !m_pCanvas || !m_pBrush) return;
    const stage::Touch* touch = touches.front();
    const stage::Point current = touch->location();
    const stage::Point previous = touch->previousLocation();
    const float dx = previous.x - current.x;
    const float dy = previous.y - current.y;
    const float distance = std::sqrt(dx * dx + dy * dy);

    m_pCanvas->begin();
    if (distance > 1) {
        // A trail of stamps one point apart, from the current place back towards the previous one.
        const int stamps = static_cast<int>(distance);
        // A move from (10, 0) to (13, 4) has distance 5 and gives 5 stamps at t = 0, 0.2, 0.4, 0.6
        // and 0.8. The previous place itself is left out.
        for (int i = 0; i < stamps; ++i) {
            const float t = static_cast<float>(i) / distance;
            m_pBrush->setPosition(current.x + dx * t, current.y + dy * t);
            // Each stamp of a trail gets its own turn of 0 to 359 degrees; a move of one point or
            // less keeps the last turn.
            m_pBrush->setRotation(static_cast<float>(lrand48() % 360));
            m_pCanvas->drawNode(m_pBrush);
        }
    } else {
        m_pBrush->setPosition(current);
        m_pCanvas->drawNode(m_pBrush);
    }
    m_pCanvas->end();
}

void CDrawUI::SaveImage(stage::Object*) {
    if (!m_pCanvas) return;
    int& n = SavedImages();
    char png[32];
    char jpg[32];
    std::snprintf(png, sizeof(png), "image-%d.png", n);
    std::snprintf(jpg, sizeof(jpg), "image-%d.jpg", n);
    const bool savedPng = m_pCanvas->saveToFile(png, stage::Image::Format::Png);
    const bool savedJpg = m_pCanvas->saveToFile(jpg, stage::Image::Format::Jpeg);
    if (!savedPng || !savedJpg) stage::log("CDrawUI: drawing %d not saved completely", n);

    // The cache keeps the saved picture under its file; the thumbnail shows it.
    const std::string path = stage::FileUtils::shared().writablePath() + png;
    stage::Texture* texture = savedPng ? stage::TextureStore::shared().add(path) : nullptr;
    // Reached when the PNG was not written or could not be loaded back; the entry then goes under
    // the bare file name with the canvas's pixel size.
    if (!texture) texture = stage::TextureStore::shared().add(png, m_pCanvas->pixelWidth(), m_pCanvas->pixelHeight());
    if (stage::Sprite* thumbnail = stage::Sprite::createWithTexture(texture)) {
        thumbnail->setPosition(kThumbnailPlace);
        thumbnail->setScale(kThumbnailScale);
        thumbnail->setRotation(kThumbnailTurn * static_cast<float>(n));
        addChild(thumbnail);
    }
    // The number is used up even when a file failed to save, so the next save takes new names.
    ++n;
}
