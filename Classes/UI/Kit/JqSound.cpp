#include "JqSound.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "CGameData.h"
#include "JQScene.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Dict.h"
#include "stage/Sound.h"
#include "stage/ResetRegistry.h"

int m_nSoundID = -1;
int m_nNowBGMSoundIdx = 1000;

namespace {

constexpr int kFirstPlayableSound = 564;
constexpr int kAnimationSinkSound = 2029;

// Per type: music or effect, and the CGameData option that gates it.
struct SoundChannel {
    bool music;
    uint8_t CGameData::*gate;
};
constexpr SoundChannel kChannels[] = {
    {false, &CGameData::fx_on},     // SOUND_TYPE_EFFECT
    {true, &CGameData::bgm_on},     // SOUND_TYPE_BGM
    {false, &CGameData::voice_on},  // SOUND_TYPE_VOICE
    {true, &CGameData::fx_on},      // SOUND_TYPE_AMBIENCE
};

// Sinks first..last share one sound.
struct SinkSound {
    int first, last, sound;
};
constexpr SinkSound kSinkSounds[] = {
    {0, 3, 2029},   {4, 5, 2015},   {6, 12, 2013},  {13, 16, 2014}, {17, 20, 2027}, {21, 21, 2026},
    {22, 22, 2033}, {23, 23, 2028}, {24, 24, 2031}, {25, 25, 2035}, {26, 26, 2036},
};

void RegisterResetOnce() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    stage::ResetRegistry::onReset([] {
        m_nSoundID = -1;
        m_nNowBGMSoundIdx = 1000;
    });
}

}  // namespace

int JqPlaySound(int sound, bool loop, eSoundType type) {
    RegisterResetOnce();
    if (sound < kFirstPlayableSound) return -1;
    if (type < SOUND_TYPE_EFFECT || type > SOUND_TYPE_AMBIENCE) return m_nSoundID;
    const SoundChannel& channel = kChannels[type];
    CGameData* data = CGameData::sharedGameData();
    if (!data || !(data->*channel.gate)) return -1;
    // The file's name only once the option lets the sound play: a match with sound off calls this at every kick.
    char file[32];
    std::snprintf(file, sizeof(file), sound < 1000 ? "sound/%03d.ogg" : "sound/%04d.ogg", sound);
    stage::Sound& audio = stage::Sound::shared();
    if (channel.music) {
        audio.setMusicVolume(1.0f);
        audio.playMusic(file, loop);
        m_nNowBGMSoundIdx = sound;
        return m_nSoundID;
    }
    audio.setEffectsVolume(1.0f);
    m_nSoundID = static_cast<int>(audio.playEffect(file, loop));
    return m_nSoundID;
}

int GetSinkSound(int sink) {
    for (const SinkSound& s : kSinkSounds) {
        if (sink >= s.first && sink <= s.last) return s.sound;
    }
    return -1;
}

void JqReserveSound(int sink) {
    const int sound = GetSinkSound(sink);
    if (sound < 0 || !g_pJqScene) return;
    stage::Dict* where = stage::Dict::create();
    where->setString("SinkID", std::to_string(sink + 1));
    stage::Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", "SoundSink", where, "rowid", true);
    stage::Dict* row = rows ? rows->at<stage::Dict>(0) : nullptr;
    if (!row || !row->objectForKey("Term")) return;
    const double delay = row->valueForKey("Term")->doubleValue();
    // The action runs on the scene itself, so it goes when the scene is replaced before the delay is over.
    g_pJqScene->runAction(stage::act::sequence({
        stage::act::delay(delay),
        stage::act::callFuncN([sound](stage::Node* node) {
            if (auto* scene = dynamic_cast<JQScene*>(node))
                scene->PlaySoundCallFunc(node, reinterpret_cast<void*>(static_cast<intptr_t>(sound)));
        }),
    }));
}

bool IsAnimationSinkSound(int sound) {
    return sound == kAnimationSinkSound;
}
