// Sprite frames and their store, batches, and the recorded no-ops: scissor, primitives, shader programs,
// particles and nine-slice sprites.
#include <gtest/gtest.h>

#include "stage/ClipArea.h"
#include "stage/Engine.h"
#include "stage/FrameStore.h"
#include "stage/GlRecord.h"
#include "stage/NineSlice.h"
#include "stage/Particles.h"
#include "stage/Scene.h"
#include "stage/Shader.h"
#include "stage/Sprite.h"
#include "stage/SpriteFrame.h"
#include "stage/SpriteGroup.h"
#include "stage/TestDriver.h"
#include "stage/TextureStore.h"

using namespace stage;

namespace {

// Each test gets its own driver and a running scene, so a node needs only addChild() on it to take
// part in d.frames(). The fixture keeps a plain pointer to the scene and takes no reference of its
// own.
class FramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        d.runScene(scene);
    }
    TestDriver d;
    Scene* scene = nullptr;
};

TEST_F(FramesTest, SpritesShowFramesAndTheStoreDropsUnusedOnes) {
    Texture* sheet = TextureStore::shared().add("Images/sheet.png");  // a 64 x 64 placeholder
    SpriteFrame* a = SpriteFrame::create(sheet, Rect(0, 0, 32, 16));
    // The rectangle ends at 32 + 20 = 52 and 16 + 40 = 56, inside the 64 x 64 sheet and clear of
    // frame a.
    SpriteFrame* b = SpriteFrame::create(sheet, Rect(32, 16, 20, 40));
    FrameStore::shared().add(a, "a");
    FrameStore::shared().add(b, "b");
    Sprite* s = createSprite(FrameStore::shared().find("a"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->contentSize(), Size(32, 16));
    EXPECT_TRUE(isFrameDisplayed(s, a));
    setDisplayFrame(s, b);
    EXPECT_EQ(s->contentSize(), Size(20, 40));
    EXPECT_FALSE(isFrameDisplayed(s, a));
    // The result is compared by rectangle and texture, not by pointer, so displayFrame() may hand
    // back a different object from the one that was set.
    Ref<SpriteFrame> shown(displayFrame(s));
    EXPECT_EQ(shown->rect(), b->rect());
    EXPECT_EQ(shown->texture(), sheet);
    EXPECT_EQ(FrameStore::shared().find("nothing"), nullptr);

    // Purging cached data drops the frames only the store holds.
    d.frames(1);  // the autoreleased references go
    // This reference must be taken after the pool has drained. Then b has an owner outside the
    // store and a has none, which is the difference the purge below goes by.
    Ref<SpriteFrame> held(FrameStore::shared().find("b"));
    Engine::shared().purgeCachedData();
    EXPECT_EQ(FrameStore::shared().find("a"), nullptr);
    EXPECT_EQ(FrameStore::shared().find("b"), held.get());
    // Unlike the purge, a reset empties the store even though held still refers to b.
    d.reset();
    EXPECT_EQ(FrameStore::shared().count(), 0u);
}

TEST_F(FramesTest, BatchesKeepTheirTextureAndSprites) {
    SpriteGroup* g = SpriteGroup::create("Images/players.png");
    ASSERT_NE(g, nullptr);
    Sprite* s = Sprite::createWithTexture(g->texture(), Rect(0, 0, 10, 10));
    g->addChild(s);
    g->setBlendFunc(BlendFunc{770, 1});
    EXPECT_EQ(g->childCount(), 1u);
    EXPECT_EQ(g->blendFunc(), (BlendFunc{770, 1}));
    // In strict mode a missing picture makes create() return null, with no placeholder texture
    // standing in for it.
    TextureStore::shared().setStrict(true);
    EXPECT_EQ(SpriteGroup::create("Images/absent.png"), nullptr);
}

TEST_F(FramesTest, ClippingAndPrimitivesAreRecorded) {
    GlRecord& gl = GlRecord::shared();
    // Entries logged before this point are dropped, so the sizes checked below count from zero.
    gl.clearLog();
    ClipArea* clip = ClipArea::create(Rect(10, 10, 100, 50));
    clip->setPosition(200, 300);
    clip->setScale(2);
    scene->addChild(clip);
    d.frames(1);
    ASSERT_EQ(gl.scissorLog().size(), 2u);
    // The clip rectangle is in the node's own space and is recorded after scale and position: 200
    // + 2 * 10 = 220, 300 + 2 * 10 = 320, and 100 x 50 doubles to 200 x 100.
    EXPECT_EQ(gl.scissorLog()[0].rect, Rect(220, 320, 200, 100));
    EXPECT_FALSE(gl.scissorOn());
    clip->setVisible(false);
    d.frames(1);
    EXPECT_EQ(gl.scissorLog().size(), 2u);  // an invisible subtree is not visited

    // Draw colour and line width are kept as state. The line below picks them up, while the solid
    // rectangle brings its own colour.
    gl.setDrawColor(Color4F{1, 0, 0, 1});
    gl.setLineWidth(3);
    gl.drawLine(Point(0, 0), Point(10, 10));
    gl.drawSolidRect(Point(0, 0), Point(5, 5), Color4F{0, 1, 0, 0.5f});
    gl.drawCircle(Point(50, 50), 10, 0, 4, false);
    gl.blendFunc(772, 0);
    ASSERT_EQ(gl.primitives().size(), 3u);
    EXPECT_EQ(gl.primitives()[0].kind, PrimitiveRecord::Kind::Line);
    EXPECT_EQ(gl.primitives()[0].color, (Color4F{1, 0, 0, 1}));
    EXPECT_EQ(gl.primitives()[0].lineWidth, 3.0f);
    EXPECT_EQ(gl.primitives()[1].color, (Color4F{0, 1, 0, 0.5f}));
    EXPECT_EQ(gl.primitives()[1].points.size(), 4u);
    // With four segments from angle 0, point 1 lies a quarter turn on: y = 50 + 10 * sin(90°) =
    // 60. The tolerance allows for rounding in the trigonometry.
    EXPECT_NEAR(gl.primitives()[2].points[1].y, 60.0f, 1e-4f);
    EXPECT_EQ(gl.blendLog().back(), (BlendFunc{772, 0}));
    d.reset();
    EXPECT_TRUE(GlRecord::shared().primitives().empty());
}

TEST_F(FramesTest, ShaderProgramsGoStaleAfterAContextLoss) {
    Shader* sh = Shader::create("ccPositionTextureColor_vert", "shaders/gray.fsh");
    sh->addAttribute("a_position", 0);
    sh->addAttribute("a_texCoord", 2);
    // Binding attributes alone does not make a program valid; it has to be linked first.
    EXPECT_FALSE(sh->isValid());
    EXPECT_TRUE(sh->link());
    sh->updateUniforms();
    EXPECT_TRUE(sh->isValid());
    EXPECT_EQ(sh->attributeIndex("a_texCoord"), 2);
    EXPECT_EQ(sh->attributeIndex("a_color"), -1);
    EXPECT_EQ(sh->uniformUpdates(), 1);
    d.view()->reloadAfterContextLoss();
    EXPECT_FALSE(sh->isValid());
    // Linking again is enough to revive the same object, with no second updateUniforms().
    sh->link();
    EXPECT_TRUE(sh->isValid());

    // A node keeps its program until it goes away.
    Sprite* s = Sprite::create();
    setShaderProgram(s, sh);
    EXPECT_EQ(shaderProgram(s), sh);
    // This extra reference keeps the program alive past the frame below, so its count can still be
    // read. With no holders but pool, node and watch, the count goes from 3 to 1.
    Ref<Shader> watch(sh);
    const int refs = sh->refCount();
    d.frames(1);                          // the sprite is released with the pool
    EXPECT_EQ(sh->refCount(), refs - 2);  // the pool's reference and the node's
}

TEST_F(FramesTest, ParticlesAndNineSlicesStoreWhatTheyAreGiven) {
    ParticleSystem* p = ParticleSystem::create("extensions/pef_01.plist");
    p->setPositionType(ParticlePositionType::Free);
    p->setPosition(110, 338);
    p->setVisible(false);
    p->restart();
    p->restart();
    EXPECT_EQ(p->plistFile(), "extensions/pef_01.plist");
    // Only the explicit restart() calls count; create() adds none.
    EXPECT_EQ(p->restartCount(), 2);
    p->stop();
    EXPECT_FALSE(p->isActive());

    NineSlice* n = NineSlice::create("Images/frame.png", Rect(0, 0, 30, 30), Rect(10, 10, 10, 10));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->contentSize(), Size(30, 30));
    // The preferred size replaces the content size only. The original size and the cap insets stay
    // as they were created.
    n->setPreferredSize(Size(200, 80));
    EXPECT_EQ(n->contentSize(), Size(200, 80));
    EXPECT_EQ(n->originalSize(), Size(30, 30));
    EXPECT_EQ(n->capInsets(), Rect(10, 10, 10, 10));
}

}  // namespace
