// Differential match check between two builds of the match engine. Not a test: a developer's program, run before
// and after a change to the match code that must not change any match.
//
//   match_diff record OUT [--matches N] [--first-seed S] [--jobs J]
//       plays N seeded matches (default 1000, from seed S = 1) through the headless driver and writes one hash of
//       the whole board state per tick to OUT. Each seed fixes its match: the mode (every match mode in turn),
//       the speed (normal, fast, skip), the clubs, and the substitutions and strategy changes the user makes.
//       With J jobs the seeds are played by J processes at once.
//   match_diff compare A B --program-a PA --program-b PB [--max-dumps K]
//       reads two recordings tick by tick; at the first differing tick of a match it runs "PA dump" and
//       "PB dump" for that seed and tick and prints the fields that differ (at most K matches, default 1).
//       Prints the matches and ticks compared and the matches that differ; exits 1 when any differs.
//   match_diff dump SEED TICK
//       replays the seed's match to that tick (0 = the kick-off as set up) and prints every field of the state,
//       one "name value" line each.
//
// The state hashed and dumped: the board's game state, clock, periods, working and restart records, offside and
// sound fields; both sides' blocks, line-ups and strategies; the 22 players (position, motion, state machine,
// abilities, stamina, cards); the ball; the match records of both clubs and their players; the play layer's
// score and clock; the cut-scene layer's state; and the random generator's 48-bit state.

#include "AssetSandbox.h"
#include "CAnimationLayer.h"
#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "CGameData.h"
#include "CGamePlayLayer.h"
#include "CJqBall.h"
#include "CJqPlayer.h"
#include "CMatchDriver.h"
#include "GameBoardTestView.h"
#include "Rand.h"
#include "stage/FileUtils.h"
#include "stage/Settings.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- the state, one field at a time -------------------------------------------------------------------------

// Receives every field of the state: hashed (FNV-1a over the values) or printed with its name.
class Sink {
public:
    explicit Sink(std::FILE* text = nullptr) : m_pText(text) {}
    void Field(const std::string& name, int64_t v) {
        uint64_t u = static_cast<uint64_t>(v);
        for (int i = 0; i < 8; ++i) {
            m_nHash ^= (u >> (8 * i)) & 0xFF;
            m_nHash *= 0x100000001B3ULL;
        }
        if (m_pText) std::fprintf(m_pText, "%s %" PRId64 "\n", name.c_str(), v);
    }
    void Float(const std::string& name, float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Field(name, bits);
    }
    bool printing() const { return m_pText != nullptr; }
    uint64_t hash() const { return m_nHash; }

private:
    std::FILE* m_pText;
    uint64_t m_nHash = 0xCBF29CE484222325ULL;
};

// Names are only built when printing.
class Scope {
public:
    Scope(Sink& s, std::string prefix) : m_Sink(s), m_Prefix(std::move(prefix)) {}
    void F(const char* name, int64_t v) { m_Sink.Field(m_Sink.printing() ? m_Prefix + name : std::string(), v); }
    void Fl(const char* name, float v) { m_Sink.Float(m_Sink.printing() ? m_Prefix + name : std::string(), v); }
    void P(const char* name, const JqP3D& p) {
        const std::string n = m_Sink.printing() ? m_Prefix + name : std::string();
        m_Sink.Field(m_Sink.printing() ? n + ".x" : n, p.x);
        m_Sink.Field(m_Sink.printing() ? n + ".y" : n, p.y);
        m_Sink.Field(m_Sink.printing() ? n + ".z" : n, p.z);
    }
    template <typename T>
    void A(const char* name, const T* v, int n) {
        for (int i = 0; i < n; ++i)
            m_Sink.Field(m_Sink.printing() ? m_Prefix + name + "[" + std::to_string(i) + "]" : std::string(),
                         static_cast<int64_t>(v[i]));
    }
    Scope Sub(const std::string& name) const { return Scope(m_Sink, m_Sink.printing() ? m_Prefix + name : ""); }

private:
    Sink& m_Sink;
    std::string m_Prefix;
};

#define FIELD(s, obj, f) (s).F(#f, static_cast<int64_t>((obj).f))

void VisitObject(Scope s, const CJqObject& o) {
    s.P("pos", *o.m_pPos);
    FIELD(s, o, m_nAngle);
    FIELD(s, o, m_nSpeed);
    FIELD(s, o, m_nSpeedZ);
}

void VisitMsg(Scope s, const tagFSMMsg& m) {
    FIELD(s, m, m_nFsm);
    FIELD(s, m, m_nParam1);
    FIELD(s, m, m_nParam2);
    FIELD(s, m, m_nParam3);
    FIELD(s, m, m_nParam4);
    FIELD(s, m, m_nParam5);
    FIELD(s, m, m_bBusy);
}

void VisitPlayer(Scope s, const CJqPlayer& p) {
    VisitObject(s, p);
    FIELD(s, p, m_nMotion);
    FIELD(s, p, m_nHoldMode);
    FIELD(s, p, m_nAIWait);
    FIELD(s, p, m_bPushRefused);
    FIELD(s, p, m_bMoveLock);
    FIELD(s, p, m_nMotionFrm);
    FIELD(s, p, m_nMotionLen);
    FIELD(s, p, m_bMotionLoop);
    FIELD(s, p, m_nAIDelay);
    FIELD(s, p, m_nGKReach);
    FIELD(s, p, m_nRunRate);
    FIELD(s, p, m_nShotAlert);
    s.F("m_bSentOff", static_cast<int64_t>(p.IsSentOff()));
    FIELD(s, p, m_bBooked);
    FIELD(s, p, m_nCardState);
    FIELD(s, p, m_nLine);
    FIELD(s, p, m_nRole);
    FIELD(s, p, m_nFirstSquadIdx);
    FIELD(s, p, m_nSquadIdx);
    FIELD(s, p, m_nInitSpeed);
    FIELD(s, p, m_nTopSpeed);
    FIELD(s, p, m_nAccel);
    FIELD(s, p, m_nDiveRate);
    FIELD(s, p, m_nGravity);
    FIELD(s, p, m_nBoxHold);
    FIELD(s, p, m_nDashRate);
    FIELD(s, p, m_bTouchSkill);
    FIELD(s, p, m_nStamina);
    FIELD(s, p, m_nBurst);
    FIELD(s, p, m_nMain);
    FIELD(s, p, m_nPass);
    FIELD(s, p, m_nPhysical);
    FIELD(s, p, m_nSpeedAbility);
    FIELD(s, p, m_nDribbleAngle);
    s.F("visible", p.IsVisible());
    s.F("fsm.state", p.m_nState);
    s.F("fsm.current", p.m_pCurMsg ? 1 : 0);
    if (p.m_pCurMsg) VisitMsg(s.Sub("fsm.cur."), *p.m_pCurMsg);
    const int n = p.m_pStack ? p.m_pStack->Count() : 0;
    s.F("fsm.posted", n);
    for (int i = 0; i < n; ++i) VisitMsg(s.Sub("fsm.msg" + std::to_string(i) + "."), *(*p.m_pStack)[i]);
}

void VisitBall(Scope s, const CJqBall& b) {
    VisitObject(s, b);
    FIELD(s, b, m_nDropX);
    FIELD(s, b, m_nDropY);
    FIELD(s, b, m_nStopX);
    FIELD(s, b, m_nStopY);
    FIELD(s, b, m_nPeakZ);
    FIELD(s, b, m_nTouchTeam);
    FIELD(s, b, m_nTouchIdx);
    FIELD(s, b, m_nTouchLock);
    FIELD(s, b, m_nHardFrm);
    FIELD(s, b, m_nSpin);
    FIELD(s, b, m_bHeld);
    FIELD(s, b, m_nHeldFrm);
    FIELD(s, b, m_nHoldLen);
}

void VisitTeam(Scope s, const tagGameTeamInfo& t) {
    FIELD(s, t, m_bDirection);
    FIELD(s, t, m_nNearIdx);
    FIELD(s, t, m_nNearDist);
    FIELD(s, t, m_nKeeperMark);
    FIELD(s, t, m_nReceiverIdx);
    FIELD(s, t, m_nLastLineX);
    FIELD(s, t, m_Info.team_strategy_match);
    FIELD(s, t, m_Info.team_strategy_attack);
    FIELD(s, t, m_Info.team_strategy_defense);
    FIELD(s, t, m_Info.team_strategy_pass);
    const int n = static_cast<int>(t.m_Info.squad.size());
    s.F("squad.size", n);
    for (int i = 0; i < n; ++i) s.F(("squad[" + std::to_string(i) + "].serial").c_str(), t.m_Info.squad[i].player_seq);
}

void VisitRecordTeam(Scope s, const tagRecordTeam& r) {
    FIELD(s, r, m_nGoal);
    s.A("m_nPeriodGoal", r.m_nPeriodGoal, 5);
    FIELD(s, r, m_nPossession);
    s.A("m_nThird", r.m_nThird, 3);
    s.A("m_nFlank", r.m_nFlank, 3);
    FIELD(s, r, m_nShoot);
    FIELD(s, r, m_nShootOnTarget);
    FIELD(s, r, m_nUnused);
    FIELD(s, r, m_nFoul);
    FIELD(s, r, m_nYellow);
    FIELD(s, r, m_nRed);
    FIELD(s, r, m_nCorner);
    FIELD(s, r, m_nOffside);
    s.A("m_nGoalTime", r.m_nGoalTime, 32);
    s.A("m_nGoalScorer", r.m_nGoalScorer, 32);
    FIELD(s, r, m_nSpare);
}

void VisitRecordPlayer(Scope s, const tagRecordPlayer& r) {
    // Every counter of the record, in order (the record is a plain block of 32-bit counters).
    static_assert(sizeof(tagRecordPlayer) % sizeof(int32_t) == 0, "a player record is a block of counters");
    int32_t v[sizeof(tagRecordPlayer) / sizeof(int32_t)];
    std::memcpy(v, &r, sizeof v);
    s.A("counter", v, static_cast<int>(sizeof v / sizeof v[0]));
}

void VisitProcess(Scope s, const tagProcessValue& p) {
    FIELD(s, p, m_nShotNearFrm);
    s.P("m_ShotNearPos", p.m_ShotNearPos);
    s.P("m_ShotGoalPos", p.m_ShotGoalPos);
    s.P("m_BallPredPos", p.m_BallPredPos);
    s.P("m_BallReachPos", p.m_BallReachPos);
    FIELD(s, p, m_bOwnBall);
    FIELD(s, p, m_nBallArea);
    FIELD(s, p, m_nBallDist);
    FIELD(s, p, m_nAheadCount);
    FIELD(s, p, m_nBehindCount);
    FIELD(s, p, m_nBallGoalDist);
    FIELD(s, p, m_nForceFrm);
    FIELD(s, p, m_bKeeperAni);
    FIELD(s, p, m_nKeeperAniTeam);
    FIELD(s, p, m_nKeeperAniIdx);
    FIELD(s, p, m_bKeeperAniHeader);
    FIELD(s, p, m_nPassTeam);
    FIELD(s, p, m_nPassIdx);
    FIELD(s, p, m_nAssistCode);
    FIELD(s, p, m_nStepOverPhase);
}

void VisitSetPiece(Scope s, const tagSetPiece& p) {
    FIELD(s, p, m_nKind);
    FIELD(s, p, m_nTeam);
    FIELD(s, p, m_nTaker);
    FIELD(s, p, m_nWait);
    s.P("m_Spot", p.m_Spot);
    FIELD(s, p, m_nPlayerA);
    FIELD(s, p, m_nPlayerB);
    FIELD(s, p, m_nMarkA);
    FIELD(s, p, m_nMarkB);
    s.P("m_Target", p.m_Target);
    FIELD(s, p, m_nReceiver);
    for (int i = 0; i < 4; ++i) s.Fl(("m_rcZoneA[" + std::to_string(i) + "]").c_str(), p.m_rcZoneA[i]);
    for (int i = 0; i < 4; ++i) s.Fl(("m_rcZoneB[" + std::to_string(i) + "]").c_str(), p.m_rcZoneB[i]);
}

void VisitMatch(Sink& sink, const CMatchDriver& driver) {
    const CGameBoard& b = *driver.board();
    const GameBoardTestView v(driver.board());
    Scope s(sink, "board.");
    FIELD(s, b, m_eState);
    s.F("m_nStateFrm", v.StateFrm());
    FIELD(s, b, m_nGoalTeam);
    FIELD(s, b, m_nGoalScorer);
    s.F("m_nFoulCard", v.FoulCard());
    s.F("m_nMatchKind", v.MatchKind());
    FIELD(s, b, m_nPeriod);
    s.Fl("m_fClockRate", b.m_fClockRate);
    s.F("m_nPeriodFrm", v.PeriodFrm());
    s.F("clock_seconds", b.GetClockSeconds());
    s.F("m_nAddedMin", v.AddedMin());
    s.F("m_nEndGrace", v.EndGrace());
    s.F("m_bAddedSound", v.AddedSound());
    s.F("m_nGround", v.Ground());
    s.F("m_bTouchSkillOn", v.TouchSkillOn());
    s.F("m_bFirstStep", v.FirstStep());
    FIELD(s, b, m_nPowerDiff);
    FIELD(s, b, m_bAssist);
    s.F("m_bNoOffside", v.NoOffside());
    s.F("m_nOffsideTeam", v.OffsideTeam());
    s.F("m_nOffsideLineX", v.OffsideLineX());
    s.A("m_bOffside", v.Offside(), 11);
    s.A("m_nOffsideX", v.OffsideX(), 11);
    s.F("m_nMentEffect", v.MentEffect());
    s.F("m_nMentWait", v.MentWait());
    s.F("m_nSoundID", v.SoundID());
    FIELD(s, b, m_nSpeedAvg);
    FIELD(s, b, m_nSpeedMin);
    FIELD(s, b, m_nSpeedMax);
    s.Fl("m_fSpeedMid", b.m_fSpeedMid);
    s.Fl("m_fSpeedLow", b.m_fSpeedLow);
    s.Fl("m_fSpeedHigh", b.m_fSpeedHigh);
    FIELD(s, b, m_bSpeedWideHigh);
    FIELD(s, b, m_bSpeedWideLow);
    s.F("m_bCamSmooth", v.CamSmooth());
    s.Fl("m_fCamX", v.CamX());
    s.A("m_nBoxFreeze", b.m_nBoxFreeze, 2);
    FIELD(s, b, m_nRunFacing);
    // Two slots of a card memory the board no longer keeps, hashed as it always held them (-1) so that recordings
    // of older builds still compare.
    s.F("m_nCardMemory[0]", -1);
    s.F("m_nCardMemory[1]", -1);
    s.F("m_nLogicSteps", v.LogicSteps());
    s.F("m_bMatchOver", v.MatchOver());
    s.F("m_nReplayCount", v.ReplayCount());
    s.F("m_nReplayHead", v.ReplayHead());
    s.F("replay_running", b.IsReplayRunning());
    VisitProcess(s.Sub("process."), b.m_Process);
    VisitSetPiece(s.Sub("setpiece."), b.m_SetPiece);
    for (int t = 0; t < 2; ++t) {
        VisitTeam(s.Sub("team" + std::to_string(t) + "."), b.m_GameTeam[t]);
        for (int slot = 0; slot < 11; ++slot)
            if (const CJqPlayer* p = b.GetPlayer(t, slot))
                VisitPlayer(s.Sub("player" + std::to_string(t) + "." + std::to_string(slot) + "."), *p);
    }
    VisitBall(Scope(sink, "ball."), *v.Ball());

    const CGameData& data = *CGameData::sharedGameData();
    for (int t = 0; t < 2; ++t) {
        VisitRecordTeam(Scope(sink, "record" + std::to_string(t) + "."), data.team_record[t]);
        for (int i = 0; i < 18; ++i)
            VisitRecordPlayer(Scope(sink, "record" + std::to_string(t) + ".player" + std::to_string(i) + "."),
                              data.player_record[t][i]);
        Scope c(sink, "changes" + std::to_string(t) + ".");
        c.F("pending", static_cast<int64_t>(data.pending_changes[t].size()));
        c.A("applied", data.applied_changes[t].data(), static_cast<int>(data.applied_changes[t].size()));
    }
    const CGamePlayLayer& play = *driver.playLayer();
    Scope l(sink, "layer.");
    l.A("m_nScore", play.m_nScore, 2);
    FIELD(l, play, m_nTimerMin);
    FIELD(l, play, m_nTimerSec);
    if (play.m_pAniLayer) l.F("cutscene.m_nAniState", play.m_pAniLayer->m_nAniState);
    Scope(sink, "rand.").F("state48", static_cast<int64_t>(rand_stream::State48()));
}

uint64_t HashOf(const CMatchDriver& driver) {
    Sink sink;
    VisitMatch(sink, driver);
    return sink.hash();
}

// ---- the seeded matches -------------------------------------------------------------------------------------

constexpr int kModes[] = {MATCH_FRIEND, MATCH_RANK_LEAGUE, MATCH_CHALLENGE_LEAGUE, MATCH_LEGEND_LEAGUE};
constexpr int kModeCount = 4;

// What the user does in the match of a seed: reserve substitutions and change the strategy at given ticks.
struct Plan {
    CMatchDriver::Options options;
    struct Change {
        int tick, slot, bench;
    };
    std::vector<Change> changes;
    struct Strategy {
        int tick, kind, choice;
    };
    std::vector<Strategy> strategies;
};

Plan PlanOf(long seed) {
    Plan plan;
    CMatchDriver::Options& o = plan.options;
    o.seed = seed;
    o.mode = kModes[seed % kModeCount];
    o.speed = static_cast<int>((seed / kModeCount) % 3);
    o.requireTables = true;
    // Mostly the user's sample cards against the computer club; every fifth seed two computer clubs, and every
    // seventh the other computer club as the opponent.
    if (seed % 5 == 4) o.ownFromCatalogue = false;
    if (seed % 7 == 6) o.opponent = "9001";
    // Up to three substitutions, spread over the match by the seed; a fourth that the cap refuses.
    const int count = static_cast<int>(seed % 5);  // 0..4
    for (int i = 0; i < count; ++i) {
        const int tick = i == 0 ? 1 + static_cast<int>(seed % 3) * 700 : 900 + 1300 * i + static_cast<int>(seed % 97);
        plan.changes.push_back({tick, 1 + static_cast<int>((seed + 3 * i) % 10), 11 + i});
    }
    if (seed % 3 == 0)
        plan.strategies.push_back(
            {400 + static_cast<int>(seed % 211), static_cast<int>(seed % 4), static_cast<int>((seed / 3) % 3)});
    return plan;
}

// Plays a seed's match: calls step(driver, tick) on the state as set up (tick 0) and after every tick, until the
// match is over or step returns false.
template <typename Step>
bool PlayMatch(long seed, Step step) {
    const Plan plan = PlanOf(seed);
    CMatchDriver driver(plan.options);
    if (!driver.SetUp()) return false;
    CGameData* data = CGameData::sharedGameData();
    std::vector<tagPlayerInfo>& squad = driver.board()->m_GameTeam[0].m_Info.squad;
    for (size_t i = 0; i < squad.size(); ++i) squad[i].player_seq = 50000 + static_cast<uint32_t>(i);
    int tick = 0;
    if (!step(driver, tick)) return true;
    while (!driver.IsOver() && tick < plan.options.maxTicks) {
        for (const Plan::Change& c : plan.changes) {
            if (c.tick != tick || c.bench >= static_cast<int>(squad.size())) continue;
            const uint32_t out = squad[static_cast<size_t>(c.slot)].player_seq;
            const uint32_t in = squad[static_cast<size_t>(c.bench)].player_seq;
            const size_t before = data->pending_changes[0].size();
            data->SetChangePlayer(0, out, in);
            if (data->pending_changes[0].size() > before) {
                std::swap(squad[static_cast<size_t>(c.slot)], squad[static_cast<size_t>(c.bench)]);
                driver.playLayer()->ReloadPlayer();
            }
        }
        for (const Plan::Strategy& s : plan.strategies)
            if (s.tick == tick) driver.playLayer()->changeStrategy(s.kind, s.choice);
        driver.Tick();
        ++tick;
        if (!step(driver, tick)) return true;
    }
    return true;
}

// The sample assets and the singletons built from them, for the whole run.
void EnsureAssets() {
    stage::FileUtils::shared();
    stage::Settings::shared();
    static AssetSandbox box(AssetSandbox::Root::Sample);
    CClubInfoManager::sharedClubInfoManager();
    CGameData::sharedGameData()->LoadXlsData();
}

// ---- the recording file -------------------------------------------------------------------------------------
// "MDH1", then per match: int64 seed, int32 ticks recorded, that many uint64 hashes.

struct Recording {
    std::map<long, std::vector<uint64_t>> matches;
};

bool ReadRecording(const char* path, Recording& out) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    char magic[4];
    bool ok = std::fread(magic, 1, 4, f) == 4 && std::memcmp(magic, "MDH1", 4) == 0;
    while (ok) {
        int64_t seed;
        int32_t n;
        if (std::fread(&seed, sizeof seed, 1, f) != 1) break;
        if (std::fread(&n, sizeof n, 1, f) != 1 || n < 0) {
            ok = false;
            break;
        }
        std::vector<uint64_t>& h = out.matches[static_cast<long>(seed)];
        h.resize(static_cast<size_t>(n));
        ok = std::fread(h.data(), sizeof(uint64_t), h.size(), f) == h.size();
    }
    std::fclose(f);
    return ok;
}

// Records the seeds [first, first + count) into f; adds what the matches held to the counters.
struct Tally {
    long long ticks = 0;
    long substitutions = 0;
    long setPieces = 0;
    long perMode[kModeCount] = {};
    long perSpeed[3] = {};
};

bool RecordSeeds(std::FILE* f, long first, long count, Tally& tally) {
    for (long seed = first; seed < first + count; ++seed) {
        std::vector<uint64_t> hashes;
        hashes.reserve(8000);
        int kind = 0;
        const bool played = PlayMatch(seed, [&](const CMatchDriver& d, int) {
            hashes.push_back(HashOf(d));
            const int k = d.board()->m_SetPiece.m_nKind;
            if (k != 0 && k != kind) ++tally.setPieces;
            kind = k;
            return true;
        });
        if (!played) {
            std::fprintf(stderr, "seed %ld: the match did not set up\n", seed);
            return false;
        }
        const Plan plan = PlanOf(seed);
        ++tally.perMode[seed % kModeCount];
        ++tally.perSpeed[plan.options.speed];
        tally.substitutions += static_cast<long>(CGameData::sharedGameData()->applied_changes[0].size());
        const int64_t s = seed;
        const int32_t n = static_cast<int32_t>(hashes.size());
        std::fwrite(&s, sizeof s, 1, f);
        std::fwrite(&n, sizeof n, 1, f);
        std::fwrite(hashes.data(), sizeof(uint64_t), hashes.size(), f);
        tally.ticks += n;
    }
    return true;
}

// With jobs > 1 the seeds are split between child processes, each writing its own part; the parts are then
// joined in seed order (every match depends on its seed alone).
int Record(const char* path, long first, long count, int jobs) {
    if (jobs < 1) jobs = 1;
    std::vector<std::string> parts;
    std::vector<pid_t> children;
    const long per = (count + jobs - 1) / jobs;
    for (int j = 0; j < jobs; ++j) {
        const long a = first + j * per;
        const long n = std::min(per, first + count - a);
        if (n <= 0) break;
        const std::string part = std::string(path) + ".part" + std::to_string(j);
        parts.push_back(part);
        std::fflush(stdout);
        const pid_t pid = jobs == 1 ? 0 : fork();
        if (pid < 0) {
            std::perror("fork");
            return 2;
        }
        if (pid > 0) {
            children.push_back(pid);
            continue;
        }
        EnsureAssets();
        std::FILE* f = std::fopen(part.c_str(), "wb");
        Tally tally;
        const bool ok = f && RecordSeeds(f, a, n, tally);
        if (f) std::fclose(f);
        std::FILE* t = std::fopen((part + ".tally").c_str(), "wb");
        if (t) {
            std::fwrite(&tally, sizeof tally, 1, t);
            std::fclose(t);
        }
        if (jobs > 1) _exit(ok ? 0 : 2);
        if (!ok) return 2;
    }
    bool ok = true;
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::FILE* out = std::fopen(path, "wb");
    if (!out || !ok) {
        std::fprintf(stderr, "recording %s failed\n", path);
        return 2;
    }
    std::fwrite("MDH1", 1, 4, out);
    Tally total;
    for (const std::string& part : parts) {
        std::FILE* in = std::fopen(part.c_str(), "rb");
        char buf[1 << 16];
        size_t n;
        while (in && (n = std::fread(buf, 1, sizeof buf, in)) > 0) std::fwrite(buf, 1, n, out);
        if (in) std::fclose(in);
        std::remove(part.c_str());
        Tally t;
        std::FILE* tf = std::fopen((part + ".tally").c_str(), "rb");
        if (tf && std::fread(&t, sizeof t, 1, tf) == 1) {
            total.ticks += t.ticks;
            total.substitutions += t.substitutions;
            total.setPieces += t.setPieces;
            for (int m = 0; m < kModeCount; ++m) total.perMode[m] += t.perMode[m];
            for (int v = 0; v < 3; ++v) total.perSpeed[v] += t.perSpeed[v];
        }
        if (tf) std::fclose(tf);
        std::remove((part + ".tally").c_str());
    }
    std::fclose(out);
    std::printf(
        "recorded %ld matches (modes %ld/%ld/%ld/%ld, speeds %ld/%ld/%ld), %lld ticks, %ld substitutions, %ld "
        "set pieces, into %s\n",
        count, total.perMode[0], total.perMode[1], total.perMode[2], total.perMode[3], total.perSpeed[0],
        total.perSpeed[1], total.perSpeed[2], total.ticks, total.substitutions, total.setPieces, path);
    return 0;
}

int Dump(long seed, int tick) {
    EnsureAssets();
    bool reached = false;
    PlayMatch(seed, [&](const CMatchDriver& d, int t) {
        if (t < tick) return true;
        std::printf("seed %ld\ntick %d\n", seed, t);
        Sink sink(stdout);
        VisitMatch(sink, d);
        std::printf("hash %016" PRIx64 "\n", sink.hash());
        reached = true;
        return false;
    });
    if (!reached) std::fprintf(stderr, "seed %ld ended before tick %d\n", seed, tick);
    return reached ? 0 : 1;
}

std::vector<std::string> RunDump(const std::string& program, long seed, int tick) {
    std::vector<std::string> lines;
    const std::string cmd = "'" + program + "' dump " + std::to_string(seed) + " " + std::to_string(tick);
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p) return lines;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) lines.emplace_back(buf);
    pclose(p);
    return lines;
}

void ShowDifference(const std::string& pa, const std::string& pb, long seed, int tick) {
    const std::vector<std::string> a = RunDump(pa, seed, tick);
    const std::vector<std::string> b = RunDump(pb, seed, tick);
    std::printf("seed %ld, tick %d: fields that differ (A | B)\n", seed, tick);
    // Both dumps list the same fields in the same order while the line-ups agree; a line that differs is shown
    // with its counterpart.
    const size_t n = std::max(a.size(), b.size());
    int shown = 0;
    for (size_t i = 0; i < n && shown < 60; ++i) {
        const std::string& x = i < a.size() ? a[i] : std::string("(none)\n");
        const std::string& y = i < b.size() ? b[i] : std::string("(none)\n");
        if (x == y) continue;
        std::string xs = x.substr(0, x.size() - (x.empty() || x.back() != '\n' ? 0 : 1));
        std::printf("  %s | %s", xs.c_str(), y.c_str());
        ++shown;
    }
    if (shown == 0) std::printf("  (the dumps agree: the difference is in the hash alone)\n");
}

int Compare(const char* fa, const char* fb, const std::string& pa, const std::string& pb, int maxDumps) {
    Recording a, b;
    if (!ReadRecording(fa, a) || !ReadRecording(fb, b)) {
        std::fprintf(stderr, "cannot read the recordings\n");
        return 2;
    }
    long long ticks = 0;
    long matches = 0, differing = 0;
    for (const auto& [seed, ha] : a.matches) {
        const auto it = b.matches.find(seed);
        if (it == b.matches.end()) continue;
        const std::vector<uint64_t>& hb = it->second;
        ++matches;
        const size_t n = std::min(ha.size(), hb.size());
        size_t i = 0;
        while (i < n && ha[i] == hb[i]) ++i;
        ticks += static_cast<long long>(i);
        if (i == n && ha.size() == hb.size()) continue;
        ++differing;
        std::printf("seed %ld differs at tick %zu (A %zu ticks, B %zu ticks)\n", seed, i, ha.size(), hb.size());
        if (differing <= maxDumps && !pa.empty() && !pb.empty()) ShowDifference(pa, pb, seed, static_cast<int>(i));
    }
    std::printf("compared %ld matches, %lld ticks: %ld matches differ\n", matches, ticks, differing);
    if (matches != static_cast<long>(a.matches.size()) || matches != static_cast<long>(b.matches.size()))
        std::printf("note: the recordings hold %zu and %zu matches\n", a.matches.size(), b.matches.size());
    return differing == 0 && matches > 0 ? 0 : 1;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: match_diff record OUT [--matches N] [--first-seed S] [--jobs J]\n"
                 "       match_diff compare A B --program-a PA --program-b PB [--max-dumps K]\n"
                 "       match_diff dump SEED TICK\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string cmd = argv[1];
    auto option = [&](const char* name, const char* fallback) -> std::string {
        for (int i = 2; i + 1 < argc; ++i)
            if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
        return fallback;
    };
    if (cmd == "record" && argc >= 3)
        return Record(argv[2], std::atol(option("--first-seed", "1").c_str()),
                      std::atol(option("--matches", "1000").c_str()), std::atoi(option("--jobs", "1").c_str()));
    if (cmd == "compare" && argc >= 4)
        return Compare(argv[2], argv[3], option("--program-a", ""), option("--program-b", ""),
                       std::atoi(option("--max-dumps", "1").c_str()));
    if (cmd == "dump" && argc >= 4) return Dump(std::atol(argv[2]), std::atoi(argv[3]));
    return Usage();
}
