#pragma once
// A sprite of the level-design kit: a unique name (the node's name; renamed at run time), a frame list from a
// sheet animation, a frame animation advanced by its own per-frame update, touch observers and a no-touch flag.
// Frames by convention: 0 normal, 1 pressed, 2 disabled, 3 and up defined by data. Without an image the sprite
// has no texture; its size comes from the level, the animation or the defaults.

#include <cstdint>
#include <string>
#include <vector>

#include "stage/Sprite.h"
#include "stage/TouchObservers.h"

namespace stage {

class LevelSprite : public Sprite {
public:
    static constexpr int kDefaultFrames = 128;    // frames of an unknown animation
    static constexpr float kDefaultDelay = 0.1f;  // seconds per frame

    LevelSprite();
    // Autoreleased, no texture, of the given size.
    static LevelSprite* create(const std::string& uniqueName, Size size);

    const std::string& uniqueName() const { return name(); }
    void setUniqueName(const std::string& n) { setName(n); }

    // ---- frames ----
    // The frame list of an animation of a sheet (".pshs"); an animation absent from the sheet has 128 frames,
    // 0.1 s per frame and no looping. The sprite takes the animation's size when the sheet gives one.
    void prepareAnimation(const std::string& animName, const std::string& sheetFile);
    const std::string& animationName() const { return m_anim; }
    // The sheet's sprite the sprite was made from (LevelLoader::newSprite), kept when the game renames it.
    const std::string& sheetSprite() const { return m_sheetSprite; }
    void setSheetSprite(const std::string& name) { m_sheetSprite = name; }
    const std::string& sheetFile() const { return m_sheet; }
    int frameCount() const { return m_frames; }
    int frame() const { return m_frame; }
    // Outside 0..count-1 (negatives included) the frame stays and the sprite logs it (once per sprite).
    void setFrame(int n);
    // Nothing at the ends.
    void nextFrame();
    void prevFrame();
    // The frame list itself (prepareAnimation sets it too).
    void setFrameCount(int n);
    // How opaque the shown frame's picture is, 0..255, as its sheet describes the animation (255 unless the sheet
    // gives the frame an alpha: a glow, a selection frame, a dimming frame). It does not change with the node's
    // opacity: a fade-in to full opacity leaves a glow a glow.
    std::uint8_t pictureAlpha() const;

    // ---- animation (advanced only by update, which the game schedules) ----
    void playAnimation();
    void pauseAnimation();
    // Back to frame 0 and playing.
    void restartAnimation();
    bool isAnimationPlaying() const { return m_playing; }
    bool isAnimationLooping() const { return m_loop; }
    void setAnimationLoop(bool loop) { m_loop = loop; }
    float animationDelay() const { return m_delay; }
    void setAnimationDelay(float seconds) { m_delay = seconds; }
    void update(float dt) override;

    // ---- touches ----
    template <class T>
    void onTouchBegan(T* target, void (T::*fn)(TouchRecord*)) {
        m_observers.onTouchBegan(target, fn);
    }
    template <class T>
    void onTouchMoved(T* target, void (T::*fn)(TouchRecord*)) {
        m_observers.onTouchMoved(target, fn);
    }
    template <class T>
    void onTouchEnded(T* target, void (T::*fn)(TouchRecord*)) {
        m_observers.onTouchEnded(target, fn);
    }
    template <class T>
    void onTouchCancelled(T* target, void (T::*fn)(TouchRecord*)) {
        m_observers.onTouchCancelled(target, fn);
    }
    void onTouchBegan(Object* target, TouchObserverFn fn) { m_observers.onTouchBegan(target, std::move(fn)); }
    void onTouchMoved(Object* target, TouchObserverFn fn) { m_observers.onTouchMoved(target, std::move(fn)); }
    void onTouchEnded(Object* target, TouchObserverFn fn) { m_observers.onTouchEnded(target, std::move(fn)); }
    void onTouchCancelled(Object* target, TouchObserverFn fn) { m_observers.onTouchCancelled(target, std::move(fn)); }
    void stopTouchObservers() { m_observers.stop(); }
    int touchPriority() const { return m_observers.priority(); }
    void setTouchPriority(int p) { m_observers.setPriority(p); }
    bool swallowsTouches() const { return m_observers.swallows(); }
    void setSwallow(bool b) { m_observers.setSwallow(b); }
    // The kit's flag that makes a sprite take no touches (screens set it to disable buttons).
    bool isTouchDisabled() const { return m_observers.noTouch(); }
    void setTouchDisabled(bool b) { m_observers.setNoTouch(b); }
    bool isTouchedAt(Point gl) const { return m_observers.isTouchedAt(gl); }
    TouchObservers& touchObservers() { return m_observers; }

    // A copy with the same properties, frames and name, not attached, without observers (autoreleased).
    LevelSprite* duplicate() const;

    void onExit() override;

private:
    std::string m_anim;
    std::string m_sheet;
    std::string m_sheetSprite;
    int m_frames = kDefaultFrames;
    std::vector<std::uint8_t> m_alpha;  // per frame from frame 0, the last one for the rest; empty: solid
    int m_frame = 0;
    bool m_loggedBadFrame = false;
    bool m_playing = false;
    bool m_loop = false;
    float m_delay = kDefaultDelay;  // seconds per frame
    float m_elapsed = 0;            // seconds into the current frame
    TouchObservers m_observers{this};
};

}  // namespace stage
