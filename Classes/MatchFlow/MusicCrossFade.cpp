/*
 * Shifts the music volume by half of dt on each call, in the direction the caller's fadingOut flag
 * gives, so 2 s lead from full volume to silence.
 */
#include "MusicCrossFade.h"

#include "stage/Sound.h"

namespace musicfade {

namespace {

constexpr float kFadeRate = 0.5f;  // volume per second

}  // namespace

bool Step(float dt, bool& fadingOut, const std::function<void()>& startOwnMusic) {
    stage::Sound& sound = stage::Sound::shared();
    if (fadingOut) {
        const float volume = sound.musicVolume() - dt * kFadeRate;
        if (volume <= 0) {
            sound.setMusicVolume(0);
            sound.stopMusic();
            // Called at volume 0, so the new music starts silent; the rise begins with the next
            // call.
            startOwnMusic();
            fadingOut = false;
        } else {
            sound.setMusicVolume(volume);
        }
        return false;
    }
    const float volume = sound.musicVolume() + dt * kFadeRate;
    if (volume >= 1.0f) {
        sound.setMusicVolume(1.0f);
        return true;
    }
    sound.setMusicVolume(volume);
    return false;
}

}  // namespace musicfade
