/*
 * Runs frame animations on a sprite by turning elapsed time into a frame index. prepareAnimation
 * looks up an animation in its sheet and leaves it stopped at frame 0; playAnimation or
 * restartAnimation must follow before update moves anything. The frame setters and update share
 * m_frame, which also selects the alpha that pictureAlpha returns.
 */
#include "stage/LevelSprite.h"

#include <algorithm>
#include <cmath>

#include "AssetDocs.h"
#include "stage/LevelLoader.h"
#include "stage/Log.h"

namespace stage {

LevelSprite::LevelSprite() = default;

LevelSprite* LevelSprite::create(const std::string& uniqueName, Size size) {
    auto* s = new LevelSprite();
    s->setName(uniqueName);
    s->setTextureRect(Rect(0, 0, size.width, size.height));
    s->autorelease();
    return s;
}

void LevelSprite::prepareAnimation(const std::string& animName, const std::string& sheetFile) {
    m_anim = animName;
    m_sheet = sheetFile;
    m_alpha.clear();
    const docs::SheetDoc& sheet = LevelLoader::sheet(sheetFile);
    auto it = sheet.anims.find(animName);
    if (it == sheet.anims.end()) {
        // An unknown animation name is not an error: defaults apply, the alpha list stays empty
        // and the texture rect keeps its size.
        m_frames = kDefaultFrames;
        m_delay = kDefaultDelay;
        m_loop = false;
    } else {
        m_frames = it->second.frames;
        m_delay = it->second.delay;
        m_loop = it->second.loop;
        for (int a : it->second.alpha) m_alpha.push_back(static_cast<std::uint8_t>(a));
        const Size s = it->second.size;
        // Only the size comes from the sheet; the rect's origin is kept.
        setTextureRect(Rect(textureRect().origin.x, textureRect().origin.y, s.width, s.height));
    }
    m_frame = 0;
    m_elapsed = 0;
    m_playing = false;
}

void LevelSprite::setFrameCount(int n) {
    m_frames = n > 0 ? n : 1;
    // Shrinking the count pulls the frame back into range: at frame 7, a new count of 5 gives
    // frame 4.
    if (m_frame >= m_frames) m_frame = m_frames - 1;
}

std::uint8_t LevelSprite::pictureAlpha() const {
    if (m_alpha.empty()) return 255;
    // Frames beyond the alpha list reuse its last entry: with 3 values, frame 5 reads index 2. The
    // empty check above keeps size() - 1 from wrapping.
    return m_alpha[std::min(static_cast<std::size_t>(std::max(0, m_frame)), m_alpha.size() - 1)];
}

void LevelSprite::setFrame(int n) {
    if (n < 0 || n >= m_frames) {
        // A bad frame is ignored rather than clamped, and only the first is logged, so a repeated
        // bad call cannot flood the log.
        if (!m_loggedBadFrame) {
            m_loggedBadFrame = true;
            log("LevelSprite %s: frame %d outside 0..%d, kept %d", name().c_str(), n, m_frames - 1, m_frame);
        }
        return;
    }
    m_frame = n;
}

void LevelSprite::nextFrame() {
    if (m_frame + 1 < m_frames) ++m_frame;
}

void LevelSprite::prevFrame() {
    if (m_frame > 0) --m_frame;
}

void LevelSprite::playAnimation() {
    // Resumes from the current frame and leftover time, unlike restartAnimation.
    m_playing = true;
}

void LevelSprite::pauseAnimation() {
    m_playing = false;
}

void LevelSprite::restartAnimation() {
    m_frame = 0;
    m_elapsed = 0;
    m_playing = true;
}

void LevelSprite::update(float dt) {
    if (!m_playing) return;
    // A delay of 0 moves one frame per update; otherwise every whole delay elapsed is one frame, worked out at once
    // so that a tiny delay or a long step costs the same as one frame.
    double steps = 1;
    if (m_delay > 0) {
        m_elapsed += dt;
        steps = std::floor(m_elapsed / m_delay);
        if (steps < 1) return;
        // The remainder carries over: with a delay of 0.1 and 0.25 elapsed, 2 frames pass and 0.05
        // stays for the next update.
        m_elapsed = std::fmod(m_elapsed, m_delay);
    }
    if (m_loop) {
        // Wraps over any number of loops: frame 4 plus 3 steps of 6 frames gives 1.
        m_frame = static_cast<int>(std::fmod(m_frame + steps, static_cast<double>(m_frames)));
    } else if (m_frame + steps <= m_frames - 1) {
        m_frame += static_cast<int>(steps);
    } else {
        // The step past the last frame ends the animation on it.
        m_frame = m_frames - 1;
        m_playing = false;
        m_elapsed = 0;
    }
}

// m_playing and m_elapsed are not copied, so the duplicate does not take over a running clock.
LevelSprite* LevelSprite::duplicate() const {
    auto* s = new LevelSprite();
    s->setName(name());
    if (texture()) s->setTexture(texture());
    s->setTextureRect(textureRect());
    s->setPosition(position());
    s->setAnchorPoint(anchorPoint());
    s->setScaleX(scaleX());
    s->setScaleY(scaleY());
    s->setRotation(rotation());
    s->setVisible(isVisible());
    s->setZOrder(zOrder());
    s->setTag(tag());
    s->setOpacity(opacity());
    s->setColor(color());
    s->setFlipX(isFlipX());
    s->setFlipY(isFlipY());
    s->setBlendFunc(blendFunc());
    s->m_anim = m_anim;
    s->m_sheet = m_sheet;
    s->m_sheetSprite = m_sheetSprite;
    s->m_frames = m_frames;
    s->m_alpha = m_alpha;
    s->m_frame = m_frame;
    s->m_loop = m_loop;
    s->m_delay = m_delay;
    // Only the touch settings are carried over here, not the registered observers.
    s->m_observers.setPriority(m_observers.priority());
    s->m_observers.setSwallow(m_observers.swallows());
    s->m_observers.setNoTouch(m_observers.noTouch());
    s->autorelease();
    return s;
}

void LevelSprite::onExit() {
    // Leaving the stage unregisters and forgets the observers; a popup shown again registers them again.
    m_observers.stop();
    Sprite::onExit();
}

}  // namespace stage
