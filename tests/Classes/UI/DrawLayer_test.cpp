// The finger-drawing layer: stamps along a moving finger, saved drawings and their thumbnails.

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "CDrawUI.h"
#include "UiKitStage.h"
#include "stage/Canvas.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"
#include "stage/TextureStore.h"

namespace {

// Feeds simulated touches to a freshly opened drawing layer and checks the brush stamps its canvas
// recorded, the pixels left behind and the files saved. SetUp opens the layer on the stage's
// screen with a brush scale of 2, so the canvas and brush exist before a test body runs. The tests
// drive touches through the stage driver and read the outcome back from BrushStamps or straight
// from the layer's members.
class DrawLayerTest : public UiKitStage {
public:
    void SetUp() override {
        UiKitStage::SetUp();
        layer = CDrawUI::create();
        layer->ShowDrawUI(scene->screen(), 2.0f);
    }
    // The brush stamps of the canvas (the canvas also records the brush's children, it has none).
    std::vector<stage::CanvasStamp> BrushStamps() const {
        std::vector<stage::CanvasStamp> out;
        // Keeps the recording order, so index 0 is the stamp laid first; the ten-point test relies
        // on that.
        for (const stage::CanvasStamp& s : layer->m_pCanvas->stamps())
            if (s.node == layer->m_pBrush) out.push_back(s);
        return out;
    }
    CDrawUI* layer = nullptr;
};

TEST_F(DrawLayerTest, TheLayerCoversTheWindowWithItsSurface) {
    EXPECT_EQ(layer->parent(), scene->screen());
    ASSERT_NE(layer->m_pCanvas, nullptr);
    // One canvas pixel per point: the world box below has the same 569 by 853 size.
    EXPECT_EQ(layer->m_pCanvas->pixelWidth(), 569);
    EXPECT_EQ(layer->m_pCanvas->pixelHeight(), 853);
    EXPECT_EQ(layer->m_pCanvas->zOrder(), -1);
    EXPECT_EQ(layer->m_pCanvas->worldBoundingBox(), stage::Rect(0, 0, 569, 853));
    ASSERT_NE(layer->m_pBrush, nullptr);
    EXPECT_FLOAT_EQ(layer->m_pBrush->scale(), 2.0f);
    EXPECT_EQ(layer->m_pBrush->color(), (stage::Color3{255, 255, 255}));
    EXPECT_EQ(layer->GetSprite(), layer->m_pCanvas->sprite());
}

TEST_F(DrawLayerTest, AMoveOfHalfAPointStampsOnceAtTheFinger) {
    // An angle set by hand, so the check further down can tell that a move shorter than one point
    // leaves the rotation alone.
    layer->m_pBrush->setRotation(33);
    d->touchBegan(stage::GlPt{100, 200});
    d->touchMoved(0, stage::GlPt{100.5f, 200});
    const auto stamps = BrushStamps();
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_FLOAT_EQ(stamps[0].world.x, 100.5f);
    EXPECT_FLOAT_EQ(stamps[0].world.y, 200);
    EXPECT_FLOAT_EQ(layer->m_pBrush->rotation(), 33);  // keeps its last angle
    d->touchEnded(0);
}

TEST_F(DrawLayerTest, AMoveOfTenPointsStampsTenTimesFromTheFingerBack) {
    // The expected angles are drawn first from the seeded generator, then the same seed is set
    // again so that the layer draws the same numbers. This holds only while the layer takes one
    // lrand48() value per stamp, reduced modulo 360; another draw in between would shift the
    // sequence.
    srand48(42);
    std::vector<long> angles;
    for (int i = 0; i < 10; ++i) angles.push_back(lrand48() % 360);
    srand48(42);
    d->touchBegan(stage::GlPt{100, 200});
    d->touchMoved(0, stage::GlPt{110, 200});
    const auto stamps = BrushStamps();
    ASSERT_EQ(stamps.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // Stamp 0 lies at the new finger position, x 110, and stamp 9 at x 101; the starting point
        // at x 100 gets none.
        EXPECT_FLOAT_EQ(stamps[static_cast<std::size_t>(i)].world.x, 110.0f - i) << i;
        EXPECT_FLOAT_EQ(stamps[static_cast<std::size_t>(i)].world.y, 200) << i;
    }
    EXPECT_FLOAT_EQ(layer->m_pBrush->rotation(), static_cast<float>(angles.back()));
    // The surface holds the stroke.
    EXPECT_NE(layer->m_pCanvas->pixel(105, 200) & 0xFF, 0u);
    // A point far from the stroke stays blank, so the check above cannot pass on a canvas that is
    // filled all over.
    EXPECT_EQ(layer->m_pCanvas->pixel(400, 600) & 0xFF, 0u);
    d->touchEnded(0);
}

TEST_F(DrawLayerTest, ThreeSavesWriteTheirFilesAndTurnedThumbnails) {
    srand48(7);  // each stamp turns the brush by a random angle: the same strokes for every run
    d->drag(stage::GlPt{60, 300}, 300, 200, 20);
    d->drag(stage::GlPt{500, 100}, -100, 500, 20);
    for (int i = 0; i < 3; ++i) layer->SaveImage(nullptr);
    // The counter is static, so 3 means that it stood at 0 when this test began, which also fits
    // the file names image-0 to image-2.
    EXPECT_EQ(CDrawUI::SavedCount(), 3);
    for (int i = 0; i < 3; ++i) {
        for (const char* ext : {".png", ".jpg"}) {
            const std::string file = d->writablePath() + "image-" + std::to_string(i) + ext;
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
            EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
        }
        // The PNG must also be in the shared texture store under its full path; the JPEG is
        // checked on disk only.
        EXPECT_NE(stage::TextureStore::shared().find(d->writablePath() + "image-" + std::to_string(i) + ".png"),
                  nullptr);
    }
    std::vector<stage::Sprite*> thumbnails;
    // The thumbnails are found as the layer's sprite children other than the canvas. The count of
    // 3 therefore also requires that no other direct child, the brush included, is a sprite.
    for (stage::Node* child : layer->children()) {
        auto* sprite = dynamic_cast<stage::Sprite*>(child);
        if (sprite && child != layer->m_pCanvas) thumbnails.push_back(sprite);
    }
    ASSERT_EQ(thumbnails.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const stage::Sprite* t = thumbnails[static_cast<std::size_t>(i)];
        EXPECT_EQ(t->position(), stage::Point(40, 40));
        EXPECT_FLOAT_EQ(t->scale(), 0.3f);
        // The thumbnails share one position and differ by their turn: 0, 3 and 6 degrees in the
        // order of the children.
        EXPECT_FLOAT_EQ(t->rotation(), 3.0f * i);
    }
    EXPECT_NE(Screenshot("draw_layer"), "");
}

}  // namespace
