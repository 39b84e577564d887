#pragma once
// The result screen on the shared screen stage: both clubs handed over as the match board leaves them, the
// scripted game server with the reply bodies of the result's requests, entering the result scene and running it
// to a display state, the pick and the reward count-up.

#include <string>
#include <vector>

#include "CGameResult.h"
#include "GameResultTestView.h"
#include "JQScene.h"
#include "ScreenStage.h"
#include "stage/Object.h"

namespace resultstage {

using gameserver::Bytes;

// Reply bodies of the end requests: totals after the match, the mission flags, the level-up GP.
struct tagEndReply {
    int gp = 5000;
    int exp = 250;
    int teamwork = 90;
    int balls = 4;
    bool mission = false;
    bool daily = false;
    int levelGp = 0;
    int grade = 3;  // rank league: the held grade after the match
    int point = 1200;
    int trophies = 0;  // challenge league: trophies of the match
};
Bytes FriendEnd(const tagEndReply& r);
Bytes RankEnd(const tagEndReply& r);
Bytes ChallengeEnd(const tagEndReply& r);
Bytes LegendEnd(int teamwork);
Bytes EmptyMissions();
// The challenge-league progress: one stage with one match and its trophies.
Bytes ChallengeLeague(int stageSeq, int ownScore, int aiScore, int trophies);
// The chance-card table: diamonds after the draw, re-draw price, winning card id, daily flag, three cards
// (type, id, count).
struct tagCard {
    int type, id, count;
};
Bytes ChanceTable(int dia, int price, int winning, bool daily, const std::vector<tagCard>& cards);
// The prize: the eight totals, then a player card (kind 1) or an item (kind 2).
Bytes PrizeCard(int serial, int cardId, int playerId);
Bytes PrizeItem(int itemSeq, int count);

class ResultStage : public ScreenStage {
public:
    void SetUp() override;
    void TearDown() override;

    // Fills both clubs and hands them to the match data with the goals given.
    void HandOver(int ownGoals, int oppGoals);
    // Enters the result scene in a mode; the script must hold the end request already.
    CGameResult* Open(int mode);
    // Runs frames until the predicate holds (at most `frames`).
    template <class F>
    bool RunUntil(F pred, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            d->frames(1);
        }
        return pred();
    }
    // Runs frames until the scene of that id is the current and running scene, no transition on, and `extra`
    // holds (the road's next screen has settled).
    template <class F>
    void Arrive(int sceneId, F extra) {
        ASSERT_TRUE(RunUntil(
            [&] {
                return g_pJqScene && g_pJqScene->GetSceneState() == sceneId && !d->isTransition() &&
                       d->runningScene() == g_pJqScene && extra();
            },
            3000))
            << sceneId;
    }
    void Arrive(int sceneId) {
        Arrive(sceneId, [] { return true; });
    }
    // Requests after the login, keep-alives left out.
    std::vector<uint16_t> Requests() const;
    // Runs until the display state is reached and the connection is idle.
    bool RunToState(int state, int frames = 600);
    // Touches a kit sprite of the screen by its pointer (names such as "OK" are shared with popups).
    bool TapSprite(stage::Node* node);
    // "Next" in the chance table: the deal, then the choice of a card (or a random one), up to the opened card.
    void DealAndOpen(int position);
    // From an opened card: takes the prize and runs the reward panel to its end (OK enabled).
    void TakePrizeAndCount(const Bytes& prize);
    bool OkEnabled() const;
    // The own club as a login leaves it, with eighteen catalogue cards, and the match generator seeded: what a
    // whole match from the entrance or the match scene starts from.
    void SeededClub(int seed);
    // On the running match scene: skip speed (outside the rank league) and frames until full time; the match
    // hands over to the result scene.
    void PlayToFullTime(int mode);
    // The running result screen, held, run to its chance table, its help page (when it shows) passed.
    void HoldTheChanceTable();
    // Scripts the chance table and the prize after the end chain, runs the result screen from its arrival to the
    // opened card and the reward count-up, and presses OK.
    void RunResultToOk();

    // What the suites may observe of the screen entered last.
    GameResultTestView view() const { return GameResultTestView(screen); }

    CGameResult* screen = nullptr;
    stage::Ref<CGameResult> keep;
};

}  // namespace resultstage
