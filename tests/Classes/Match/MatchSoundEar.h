#pragma once
// Test support of the match suites: the match's sounds as the engine's sound stand-in hears them. An ear turns
// the three sound options on (and puts them back), listens to every call the stand-in takes and keeps the sounds
// played (their number read back from the file name) and the effects stopped; a look given to it runs at the
// moment a sound plays, so a suite reads the board as it stood then. Sink delays: the sandbox's sound-sink table
// rewritten so that each sink has a delay of its own, which tells the sink a reserved sound came from.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CGameData.h"
#include "JQScene.h"
#include "JqSound.h"
#include "ZKSQLiteHelper.h"
#include "stage/Scheduler.h"
#include "stage/Sound.h"

namespace matchtest {

// The number of a sound file ("sound/10054.ogg" -> 10054); -1 for any other name.
inline int SoundNumber(const std::string& file) {
    int n = -1;
    char tail = 0;
    if (std::sscanf(file.c_str(), "sound/%d.og%c", &n, &tail) != 2 || tail != 'g') return -1;
    return n;
}

struct HeardSound {
    int id;           // sound number
    bool music;       // played on the music channel (the ambience and music types)
    unsigned effect;  // the engine's effect id, 0 for music
    double at;        // the ear's clock when it played, in seconds
};

class SoundEar {
public:
    using Look = std::function<void(const HeardSound&)>;

    SoundEar() {
        CGameData* data = CGameData::sharedGameData();
        m_Saved[0] = data->fx_on;
        m_Saved[1] = data->voice_on;
        m_Saved[2] = data->bgm_on;
        SetOptions(true, true, true);
        stage::Sound::shared().reset();
        stage::Sound::shared().setListener([this](const stage::SoundRecord& r) { Hear(r); });
    }
    ~SoundEar() {
        stage::Sound::shared().reset();
        CGameData* data = CGameData::sharedGameData();
        data->fx_on = m_Saved[0];
        data->voice_on = m_Saved[1];
        data->bgm_on = m_Saved[2];
    }
    SoundEar(const SoundEar&) = delete;
    SoundEar& operator=(const SoundEar&) = delete;

    // The options of the effects, voice and music channels.
    static void SetOptions(bool fx, bool voice, bool bgm) {
        CGameData* data = CGameData::sharedGameData();
        data->fx_on = fx ? 1 : 0;
        data->voice_on = voice ? 1 : 0;
        data->bgm_on = bgm ? 1 : 0;
    }
    // Runs at each sound played, after it is recorded.
    void OnPlay(Look look) { m_Look = std::move(look); }
    // The clock the ear stamps the sounds with (a suite that runs the scheduler advances it with Tick).
    void Tick(double seconds) {
        stage::Scheduler::shared().tick(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
        m_dNow += seconds;
    }
    double Now() const { return m_dNow; }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const HeardSound& h : played) ids.push_back(h.id);
        return ids;
    }
    bool Heard(int id) const {
        for (const HeardSound& h : played)
            if (h.id == id) return true;
        return false;
    }
    void Clear() {
        played.clear();
        stopped.clear();
    }

    std::vector<HeardSound> played;
    std::vector<unsigned> stopped;

private:
    void Hear(const stage::SoundRecord& r) {
        if (r.op == "stopEffect") {
            stopped.push_back(r.id);
            return;
        }
        if (r.op != "playEffect" && r.op != "playMusic") return;
        played.push_back({SoundNumber(r.file), r.op == "playMusic", r.id, m_dNow});
        if (m_Look) m_Look(played.back());
    }

    uint8_t m_Saved[3] = {};
    Look m_Look;
    double m_dNow = 0;
};

// The sandbox's sound-sink table with a delay per sink that no other sink has, (sink + 1) x kStep; the rows as
// they were come back at the end. A scene of its own is the current scene meanwhile, so reserved sounds play.
class SinkDelays {
public:
    static constexpr double kStep = 0.01;
    static constexpr int kSinks = SOUND_SINK_LAST + 1;

    SinkDelays() {
        for (int s = 0; s < kSinks; ++s) {
            m_Saved[s] = ZKSQLiteHelper::firstValue("SELECT Term FROM SoundSink WHERE SinkID = ?",
                                                    {std::to_string(s + 1)}, "GameData.sqlite", "Term");
            Write(s, std::to_string((s + 1) * kStep));
        }
        m_pPrevious = g_pJqScene;
        m_pScene = new Scene();
        m_pScene->onEnter();
        g_pJqScene = m_pScene;
    }
    ~SinkDelays() {
        g_pJqScene = m_pPrevious;
        m_pScene->onExit();
        m_pScene->release();
        for (int s = 0; s < kSinks; ++s) Write(s, m_Saved[s]);
    }
    SinkDelays(const SinkDelays&) = delete;
    SinkDelays& operator=(const SinkDelays&) = delete;

    // The sink whose delay the sound took: it was reserved at `reservedAt` and played at `playedAt`; -1 when no
    // sink has that delay or that sink's sound is not `id`.
    static int SinkOf(int id, double reservedAt, double playedAt) {
        const int s = static_cast<int>(std::lround((playedAt - reservedAt) / kStep)) - 1;
        return s >= 0 && s < kSinks && GetSinkSound(s) == id ? s : -1;
    }
    // The sink of the first sound of `ear` from a sink group `id` heard after `reservedAt`; -1 when none.
    static int Heard(const SoundEar& ear, int id, double reservedAt) {
        for (const HeardSound& h : ear.played)
            if (h.id == id && h.at > reservedAt) return SinkOf(id, reservedAt, h.at);
        return -1;
    }

private:
    struct Scene : JQScene {
        void runScene() override {}
    };
    static void Write(int sink, const std::string& term) {
        ZKSQLiteHelper::excute("UPDATE SoundSink SET Term = ? WHERE SinkID = ?", {term, std::to_string(sink + 1)},
                               "GameData.sqlite");
    }

    std::string m_Saved[kSinks];
    JQScene* m_pPrevious = nullptr;
    Scene* m_pScene = nullptr;
};

}  // namespace matchtest
