#pragma once
// Sound playback by number: sound/%03d.ogg below 1000, sound/%04d.ogg from 1000 on, as an effect or as background
// music, gated by the three sound options of CGameData. Numbers below 564 are never played. Engine thread only.

// The channel and gate of a play request.
enum eSoundType {
    SOUND_TYPE_EFFECT = 0,    // effect, gated by "OP_FX": clicks and screen effects
    SOUND_TYPE_BGM = 1,       // music, gated by "OP_BGM": screen music
    SOUND_TYPE_VOICE = 2,     // effect, gated by "OP_VOICE": commentary voice
    SOUND_TYPE_AMBIENCE = 3,  // music, gated by "OP_FX": the entrance and match crowd loops
};

// A sound group whose sound plays after a delay read from table "SoundSink" (0 to 26).
enum eSoundSink {
    SOUND_SINK_FIRST = 0,
    SOUND_SINK_LAST = 26,
};

// Engine id of the last effect JqPlaySound started, -1 at start.
extern int m_nSoundID;
// Number of the music last started, 1000 at start; screens set -1 when they fade their music out.
extern int m_nNowBGMSoundIdx;

// The effect id of an effect that started; -1 when the number is below 564 or the type's option is off;
// otherwise (music, unknown type) m_nSoundID.
int JqPlaySound(int sound, bool loop, eSoundType type);
// Plays the group's sound as an effect on the current scene after the group's delay; nothing for a sink outside
// 0 to 26, without a table row, or without a current scene.
void JqReserveSound(int sink);
// True exactly for the animation sinks' group sound, 2029.
bool IsAnimationSinkSound(int sound);
// The sound of a sink, -1 outside 0 to 26.
int GetSinkSound(int sink);
