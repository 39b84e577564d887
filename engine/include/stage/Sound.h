#pragma once
// The sound module: background music and effects. There is no audio device; every call is appended to a log the
// test driver reads, and a test may also listen to each call as it is made. File names are kept as given and
// missing files still "play".

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace stage {

// One logged call: the operation name ("playEffect", "stopMusic", ...), its file, effect id, loop flag and volume
// where they apply.
struct SoundRecord {
    std::string op;
    std::string file;
    unsigned id = 0;  // effect id, 0 where none applies
    bool loop = false;
    float volume = 0.0f;  // for the volume setters, 0..1
};

class Sound {
public:
    static Sound& shared();

    // Music.
    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop = false);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    bool isMusicPlaying() const { return m_musicPlaying; }
    const std::string& currentMusic() const { return m_music; }
    float musicVolume() const { return m_musicVolume; }
    void setMusicVolume(float v);

    // Effects; ids are 1, 2, 3 ... per run.
    void preloadEffect(const std::string& file);
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void pauseAllEffects();
    void resumeEffect(unsigned id);
    void resumeAllEffects();
    void stopAllEffects();
    void unloadEffect(const std::string& file);
    float effectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float v);
    // Effects started and not stopped (a non-looping effect has no length here, so it counts until stopped).
    bool isEffectActive(unsigned id) const { return m_effects.count(id) != 0; }
    bool isEffectPaused(unsigned id) const;

    const std::vector<SoundRecord>& log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    // Files of the logged calls with the given operation, in order.
    std::vector<std::string> filesOf(const std::string& op) const;

    // A test's ear on every call: called with each record as it is logged, while the caller is still inside the
    // call, so the listener can read the state the sound was played in (the log alone shows only the order).
    // One listener at a time; an empty one removes it. Not for game code.
    using Listener = std::function<void(const SoundRecord&)>;
    void setListener(Listener listener) { m_listener = std::move(listener); }

    // Back to the start of a run: log cleared, listener removed, ids from 1, volumes 1, nothing playing.
    void reset();

private:
    Sound() = default;
    void record(const char* op, const std::string& file = {}, unsigned id = 0, bool loop = false, float volume = 0);

    std::vector<SoundRecord> m_log;
    Listener m_listener;
    std::string m_music;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    float m_musicVolume = 1.0f;    // 0..1
    float m_effectsVolume = 1.0f;  // 0..1
    unsigned m_nextId = 1;
    std::map<unsigned, bool> m_effects;  // id -> paused
};

}  // namespace stage
