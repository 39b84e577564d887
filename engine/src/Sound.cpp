/*
 * Keeps the state of music and effects and logs the calls made to it; the code here does no audio
 * output. Methods update their state first and then call record(), so a listener that queries the
 * object sees the new state. Requests that change nothing, such as pausing music that is not
 * playing, are logged all the same.
 */
#include "stage/Sound.h"

#include <algorithm>

namespace stage {

namespace {
// The order of the two calls also maps NaN to 0, because max() keeps its first argument when the
// comparison is false.
float clampVolume(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}
}  // namespace

Sound& Sound::shared() {
    static Sound instance;
    return instance;
}

void Sound::record(const char* op, const std::string& file, unsigned id, bool loop, float volume) {
    m_log.push_back({op, file, id, loop, volume});
    // A copy: the listener may replace itself, and the log may grow while it runs.
    if (m_listener) {
        // Calling m_listener directly would destroy the running function if it set a new listener,
        // and a reference into m_log would dangle once a nested call made the vector grow.
        const Listener listener = m_listener;
        const SoundRecord record = m_log.back();
        listener(record);
    }
}

void Sound::preloadMusic(const std::string& file) {
    record("preloadMusic", file);
}

void Sound::playMusic(const std::string& file, bool loop) {
    m_music = file;
    m_musicPlaying = true;
    m_musicPaused = false;
    record("playMusic", file, 0, loop);
}

void Sound::stopMusic(bool releaseData) {
    m_musicPlaying = false;
    m_musicPaused = false;
    // Logged before the name is cleared, so the entry still says which music was stopped.
    record("stopMusic", m_music);
    if (releaseData) m_music.clear();
}

void Sound::pauseMusic() {
    // Playing and paused are never both true. Pausing stopped music leaves both false, so a later
    // resumeMusic() does not start it.
    if (m_musicPlaying) {
        m_musicPlaying = false;
        m_musicPaused = true;
    }
    record("pauseMusic", m_music);
}

void Sound::resumeMusic() {
    if (m_musicPaused) {
        m_musicPlaying = true;
        m_musicPaused = false;
    }
    record("resumeMusic", m_music);
}

void Sound::rewindMusic() {
    record("rewindMusic", m_music);
}

void Sound::setMusicVolume(float v) {
    m_musicVolume = clampVolume(v);
    record("setMusicVolume", {}, 0, false, m_musicVolume);
}

void Sound::preloadEffect(const std::string& file) {
    record("preloadEffect", file);
}

unsigned Sound::playEffect(const std::string& file, bool loop) {
    unsigned id = m_nextId++;
    // The mapped value is the paused state. An effect stays in the map until it is stopped or
    // reset() is called, since nothing here notices that it has finished.
    m_effects[id] = false;
    record("playEffect", file, id, loop);
    return id;
}

void Sound::stopEffect(unsigned id) {
    m_effects.erase(id);
    record("stopEffect", {}, id);
}

bool Sound::isEffectPaused(unsigned id) const {
    auto it = m_effects.find(id);
    // An unknown or stopped id counts as not paused.
    return it != m_effects.end() && it->second;
}

void Sound::pauseEffect(unsigned id) {
    auto it = m_effects.find(id);
    if (it != m_effects.end()) it->second = true;
    record("pauseEffect", {}, id);
}

void Sound::pauseAllEffects() {
    for (auto& e : m_effects) e.second = true;
    record("pauseAllEffects");
}

void Sound::resumeEffect(unsigned id) {
    auto it = m_effects.find(id);
    if (it != m_effects.end()) it->second = false;
    record("resumeEffect", {}, id);
}

void Sound::resumeAllEffects() {
    for (auto& e : m_effects) e.second = false;
    record("resumeAllEffects");
}

void Sound::stopAllEffects() {
    m_effects.clear();
    record("stopAllEffects");
}

void Sound::unloadEffect(const std::string& file) {
    record("unloadEffect", file);
}

void Sound::setEffectsVolume(float v) {
    m_effectsVolume = clampVolume(v);
    record("setEffectsVolume", {}, 0, false, m_effectsVolume);
}

// Lists files in call order with repeats kept. Operations logged without a file, such as
// setMusicVolume, add empty strings.
std::vector<std::string> Sound::filesOf(const std::string& op) const {
    std::vector<std::string> files;
    for (const auto& r : m_log)
        if (r.op == op) files.push_back(r.file);
    return files;
}

void Sound::reset() {
    m_log.clear();
    m_listener = nullptr;
    m_music.clear();
    m_musicPlaying = false;
    m_musicPaused = false;
    m_musicVolume = 1.0f;
    m_effectsVolume = 1.0f;
    // Numbering starts over at 1, so ids kept from before a reset can match new effects.
    m_nextId = 1;
    m_effects.clear();
}

}  // namespace stage
