#pragma once
// The rank league suites' stage: the shared screen stage, logged in against the scripted server, with the reply
// bodies of the rank league (RankReplies.h) and the screen entered as the home screen opens it.

#include <string>
#include <vector>

#include "RankReplies.h"
#include "ScreenStage.h"

class CRanking;

class RankStage : public ScreenStage {
public:
    void SetUp() override;
    void TearDown() override;

    // The screen of the running rank scene (after Enter).
    CRanking* Screen();
    // Enters the rank scene the way the home opens it, then runs frames until the state words have settled.
    CRanking* EnterRank(int settleFrames = 10, int prevScene = 6);
    // Scripts the normal entry: 2068 → 2069, 2050 → 2051 (and 2052 → 2053 when `legendPage`).
    void ScriptEntry(const rankwire::Main& m, bool legendPage = true);
    void Frames(int n) { d->frames(n); }
    std::vector<uint16_t> Ids() const { return server->ids(); }
    // "RankEmblem" markers of the real alarm store.
    static void ClearMarkers();
    static void AddMarker(int seq);
    int RankFrames() const { return rankFrames; }

    int rankFrames = 0;
};
