#include "MusicCrossFade.h"

#include "stage/Sound.h"

namespace musicfade {

namespace {

constexpr float kFadeRate = 0.5f;  // volume per second

}  // namespace

eStep Step(float dt, bool fadingOut) {
    stage::Sound& sound = stage::Sound::shared();
    if (fadingOut) {
        const float volume = sound.musicVolume() - dt * kFadeRate;
        if (volume <= 0) {
            sound.setMusicVolume(0);
            sound.stopMusic();
            return eStep::Silent;
        }
        sound.setMusicVolume(volume);
        return eStep::FadingOut;
    }
    const float volume = sound.musicVolume() + dt * kFadeRate;
    if (volume >= 1.0f) {
        sound.setMusicVolume(1.0f);
        return eStep::Full;
    }
    sound.setMusicVolume(volume);
    return eStep::FadingIn;
}

}  // namespace musicfade
