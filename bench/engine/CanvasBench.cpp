// Software frames of the canvas (clear, paint the tree, hand the frame over as the canvas's picture) for two
// trees of a screen's size: a list of 20 cards (348 nodes: per card a frame picture, nine small pictures of one
// shared sheet and six text lines), a popup (41 nodes: a dimmed back, a panel, 14 pictures and 25 text lines) and
// a list view of 20 rows of placeholder cards (pictures missing from the assets) inside a clipping pane, and the
// popup under two additive glows (a 540 x 210 placeholder and a scaled picture), blended pixel by pixel.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "stage/Canvas.h"
#include "stage/ColorLayer.h"
#include "stage/FileUtils.h"
#include "stage/Image.h"
#include "stage/LevelSprite.h"
#include "stage/Node.h"
#include "stage/Scene.h"
#include "stage/ScrollPane.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"

namespace {

constexpr int kWidth = 569;
constexpr int kHeight = 853;

// A picture of the given size in the resource root: a gradient with a transparent border and a soft edge.
void WritePicture(const std::string& name, int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            const bool edge = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            p[0] = static_cast<std::uint8_t>(x * 255 / w);
            p[1] = static_cast<std::uint8_t>(y * 255 / h);
            p[2] = 128;
            p[3] = border ? 0 : edge ? 128 : 255;
        }
    stage::Image img;
    img.initWithPixels(w, h, px, true);
    img.save(stage::FileUtils::shared().resourceRoot() + name, true);
}

stage::TextLabel* Text(stage::Node* parent, const std::string& text, float size, float x, float y) {
    stage::TextLabel* l = stage::TextLabel::create(text, "", size);
    l->setPosition(x, y);
    parent->addChild(l);
    return l;
}

stage::Sprite* Picture(stage::Node* parent, const std::string& file, float x, float y, float scale) {
    stage::Sprite* s = stage::Sprite::create(file);
    s->setPosition(x, y);
    s->setScale(scale);
    parent->addChild(s);
    return s;
}

// The root, 20 cards of 17 nodes (the card, its frame, nine icons, six lines) and a title group of 7: 348.
stage::Node* CardList() {
    stage::Node* root = stage::Node::create();
    for (int c = 0; c < 20; ++c) {
        stage::Node* card = stage::Node::create();
        card->setPosition(70.0f + 140.0f * static_cast<float>(c % 4), 90.0f + 150.0f * static_cast<float>(c / 4));
        root->addChild(card);
        Picture(card, "bench_card.png", 0, 0, 1);
        for (int i = 0; i < 9; ++i) Picture(card, "bench_icon.png", -50.0f + 11.0f * static_cast<float>(i), -55, 0.3f);
        Text(card, "Player " + std::to_string(c), 14, 0, 50);
        Text(card, std::to_string(70 + c), 20, -40, 30);
        Text(card, "+" + std::to_string(c % 10), 12, 40, 30);
        Text(card, "MF", 12, -40, -30);
        Text(card, "Lv. 12", 10, 30, -30);
        Text(card, "2014", 10, 0, -40);
    }
    stage::Node* title = stage::Node::create();
    title->setPosition(284, 820);
    root->addChild(title);
    Picture(title, "bench_card.png", 0, 0, 0.5f);
    for (int i = 0; i < 4; ++i) Picture(title, "bench_icon.png", -100.0f + 60.0f * static_cast<float>(i), 0, 0.5f);
    Text(title, "SQUAD", 24, 0, 0);
    return root;
}

// The root, the dimmed back, the panel, 14 pictures and 25 text lines: 42 nodes with the root, 41 below it.
stage::Node* Popup() {
    stage::Node* root = stage::Node::create();
    auto* back = stage::ColorLayer::create({0, 0, 0, 160}, kWidth, kHeight);
    root->addChild(back);
    Picture(root, "bench_card.png", 284, 426, 3.5f);
    for (int i = 0; i < 14; ++i)
        Picture(root, "bench_icon.png", 120.0f + 50.0f * static_cast<float>(i % 7),
                300.0f + 60.0f * static_cast<float>(i / 7), 0.6f);
    for (int i = 0; i < 25; ++i)
        Text(root, "Stat line " + std::to_string(i) + ": " + std::to_string(40 + i), 14,
             200.0f + 180.0f * static_cast<float>(i % 2), 700.0f - 16.0f * static_cast<float>(i / 2));
    return root;
}

// A scroll pane of 500 x 600 at (35, 150) holding 20 rows of 80 points: per row a placeholder panel, four
// placeholder icons and three text lines; the rows past the view are cut by its scissor.
stage::Node* PlaceholderList() {
    stage::Node* root = stage::Node::create();
    stage::ScrollPane* pane = stage::ScrollPane::create(stage::Size(500, 600), nullptr);
    pane->setPosition(35, 150);
    pane->setContentSize(stage::Size(500, 1600));
    root->addChild(pane);
    for (int r = 0; r < 20; ++r) {
        stage::Node* row = stage::Node::create();
        row->setPosition(250, 40.0f + 80.0f * static_cast<float>(r));
        pane->addChild(row);
        stage::LevelSprite* panel =
            stage::LevelSprite::create("ListPanel" + std::to_string(r % 3), stage::Size(480, 74));
        row->addChild(panel);
        for (int i = 0; i < 4; ++i) {
            stage::LevelSprite* icon = stage::LevelSprite::create("Icon" + std::to_string(i), stage::Size(40, 40));
            icon->setPosition(-200.0f + 50.0f * static_cast<float>(i), 0);
            row->addChild(icon);
        }
        Text(row, "Player " + std::to_string(r), 14, 60, 15);
        Text(row, std::to_string(60 + r), 20, 190, 0);
        Text(row, "Lv. " + std::to_string(r), 10, 60, -15);
    }
    return root;
}

// The popup with two additive glows over it at half opacity: a missing picture of 540 x 210 (the shop banner's) and
// the card picture scaled to about 250 x 270.
stage::Node* GlowPopup() {
    stage::Node* root = Popup();
    stage::LevelSprite* glow = stage::LevelSprite::create("BannerBackFX", stage::Size(540, 210));
    glow->setPosition(284, 595);
    glow->setBlendFunc({770, 1});
    glow->setOpacity(128);
    root->addChild(glow);
    stage::Sprite* light = Picture(root, "bench_card.png", 284, 300, 1.9f);
    light->setBlendFunc({770, 1});
    light->setOpacity(128);
    return root;
}

void Frame(benchmark::State& state, stage::Node* (*build)()) {
    stage::TestDriver d;
    stage::Scene* scene = stage::Scene::create();
    d.runScene(scene);
    WritePicture("bench_card.png", 128, 140);
    WritePicture("bench_icon.png", 32, 32);
    stage::Node* tree = build();
    scene->addChild(tree);
    d.frames(1);
    stage::Canvas* canvas = stage::Canvas::create(kWidth, kHeight);
    for (auto _ : state) {
        canvas->beginWithClear(15 / 255.0f, 32 / 255.0f, 66 / 255.0f, 1);
        canvas->drawNode(tree);
        canvas->end();
        benchmark::DoNotOptimize(canvas->pixel(10, 10));
    }
}

void BM_CardListFrame(benchmark::State& state) {
    Frame(state, CardList);
}
BENCHMARK(BM_CardListFrame)->Unit(benchmark::kMillisecond);

void BM_PopupFrame(benchmark::State& state) {
    Frame(state, Popup);
}
BENCHMARK(BM_PopupFrame)->Unit(benchmark::kMillisecond);

void BM_PlaceholderListFrame(benchmark::State& state) {
    Frame(state, PlaceholderList);
}
BENCHMARK(BM_PlaceholderListFrame)->Unit(benchmark::kMillisecond);

void BM_GlowPopupFrame(benchmark::State& state) {
    Frame(state, GlowPopup);
}
BENCHMARK(BM_GlowPopupFrame)->Unit(benchmark::kMillisecond);

}  // namespace
