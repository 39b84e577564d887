// The result screen's reward panel after the prize, against the scripted server: the GP reels and the total count,
// experience raised on the device from the "LevelUp" rows with the level-up popup, the level cap, trophies of a
// replayed stage, the friend record, the rank points; the help character and its text rules.
#include <gtest/gtest.h>

#include "JQSceneState.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupLevelUpUI.h"
#include "CYvNet.h"
#include "GameResultStage.h"
#include "JQSceneState.h"
#include "GameStrings.h"
#include "ModelTypes.h"
#include "PacketsIds.h"
#include "Rand.h"
#include "ScriptedRand.h"
#include "ShownWords.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/Sound.h"
#include "stage/TextLabel.h"

namespace {

// A node's box on the screen.
stage::Rect WorldBox(stage::Node* n) {
    // The box goes through the node's full transform, so nodes under different parents can be
    // compared with each other.
    return n->nodeToWorldTransform().apply(stage::Rect(0, 0, n->contentSize().width, n->contentSize().height));
}

using namespace resultstage;

// Rows of type, id and count. The third row's id, 140042, is also the winner that ToPrize names
// and the item it pays out, so these places must change together.
const std::vector<tagCard> kCards = {{1, 100101, 1}, {2, 101000, 250}, {2, 140042, 1}};

// Takes a finished match as far as the paid-out prize, so that a test only scripts the end reply
// and then times the reward panel. The starting values come from the base SetUp: 4000 GP, level 5,
// 1000 experience, 3 balls, teamwork 95.
class ResultReward : public ResultStage {
public:
    // Through the end request and the pick up to the prize reply; the reward panel starts 0.5 s later.
    void ToPrize(int mode, const tagEndReply& end, int own, int opp) {
        // HandOver resets the match records and writes the goals, so it runs before Open for the
        // screen to start on this score.
        HandOver(own, opp);
        const int request = CGameResult::EndRequestFor(mode);
        // The three end replies have different layouts; a mode that is neither friend nor rank
        // league gets the challenge layout.
        const Bytes body =
            mode == MATCH_FRIEND ? FriendEnd(end) : (mode == MATCH_RANK_LEAGUE ? RankEnd(end) : ChallengeEnd(end));
        // The reply id is the request id plus 1. Replies are queued before Open because the screen
        // sends its requests by itself once it is up.
        server->expect(static_cast<uint16_t>(request)).reply(static_cast<uint16_t>(request + 1), 0, body);
        // A challenge also asks for the league's state. Stage 4 is the episode_seq that
        // Challenge() puts in the club's list, and the trophies repeat those of the end reply.
        if (mode == MATCH_CHALLENGE_LEAGUE)
            server->expect(API_JQ_CS_INFO_CH_LEAGUE)
                .reply(API_JQ_CS_INFO_CH_LEAGUE + 1, 0, ChallengeLeague(4, own, opp, end.trophies));
        server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
            .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, ChanceTable(30, 20, 140042, false, kCards));
        ASSERT_NE(Open(mode), nullptr);
        ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
        // A match not won brings up the help character, and Next does not deal while it is there.
        if (view().HelpActive()) CloseHelp();
        DealAndOpen(2);
        server->expect(API_JQ_CS_GET_CHANCE_CARD_ITEM).reply(API_JQ_SC_GET_CHANCE_CARD_ITEM, 0, PrizeItem(140042, 1));
        ASSERT_TRUE(TapSprite(screen->Sprite("Next")));
        // This moment is time zero for the waits in the tests that call ToPrize.
        ASSERT_TRUE(RunUntil([&] { return view().PickPhase() == PICK_DONE; }));
    }
    void CloseHelp() {
        // The touch area is disabled at first, and a tap sent before it opens would be lost.
        ASSERT_TRUE(RunUntil([&] { return !view().HelpLoader()->findSprite("Touch")->isTouchDisabled(); }));
        ASSERT_TRUE(TapSprite(view().HelpLoader()->findSprite("Touch")));
        d->seconds(0.4);
        ASSERT_FALSE(view().HelpActive());
    }
    float ReelY(int i) const { return view().Reels()[i]->positionY(); }
    // Leaves the club with one stage of one match that already holds the given trophies. The
    // screen counts up from this number: 1 here and 3 in the end reply make two steps. Call it
    // before ToPrize.
    void Challenge(int trophiesBefore) {
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->episode_list.clear();
        tagCEpisodeInfo s;
        s.episode_seq = 4;
        s.trophy_need = 99;
        tagChallengeInfo m;
        m.episode_trophy_num = trophiesBefore;
        s.matches.push_back(m);
        club->episode_list.push_back(s);
        club->episode_level = 1;
        club->episode_match_index = 0;
    }
};

TEST_F(ResultReward, ReelsStopOnTheDigitsUnitsFirstAndTheTotalCountsInHalfASecond) {
    tagEndReply end;
    // The reply carries the new total, not the gain. The club starts at 4000, so the reels have to
    // show 12345.
    end.gp = 4000 + 12345;
    ToPrize(MATCH_FRIEND, end, 3, 1);
    EXPECT_EQ(view().GpGained(), 12345);
    d->seconds(0.5);  // the panel starts
    ASSERT_TRUE(view().Reels()[0]->isVisible());
    d->seconds(0.5);  // the reels start
    // Reels()[0] is the ten-thousands reel and Reels()[4] the units. One digit is 54 high, and
    // reel i shows the digit i + 1: reel 0 stops at -54 * (1 + 50) = -2754, reel 4 at -54 * (5 +
    // 10) = -810.
    const float base[5] = {50, 40, 30, 20, 10};
    // The targets are already fixed while the reels turn; the real offsets are compared with them
    // only after the last bounce.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(view().ReelOffsets()[i], -54 * (i + 1 + base[i])) << i;
    d->frames(2);  // the units reel has stopped and bounces, the ten-thousands reel still spins
    EXPECT_LT(ReelY(4), 582.0f);
    EXPECT_FLOAT_EQ(ReelY(0), 582.0f);
    // The ten-thousands reel runs 0.9 s and the units reel 0.5 s, so 0.4 s later it is the slow
    // one that dips below the resting height of 582.
    d->seconds(0.4);
    EXPECT_LT(ReelY(0), 582.0f);
    Screenshot("result", "reward_counting");
    d->seconds(0.3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(view().Reels()[i]->contentOffset().y, view().ReelOffsets()[i]) << i;
        EXPECT_NEAR(ReelY(i), 582.0f, 0.01f) << i;
    }
    // The total counts from 1.9 s for about half a second.
    d->seconds(0.2);  // 1.9 s + 0.06 s
    // The count has only just begun, so the label must not show the end value yet.
    EXPECT_NE(view().TotalGpLabel()->string(), "16,345");
    d->seconds(0.6);
    EXPECT_EQ(view().TotalGpLabel()->string(), "16,345");
    // The counting timer has to take itself off the schedule once the total is reached.
    EXPECT_FALSE(screen->isScheduled(stage::TimerKey(&CGameResult::ShowNowGP)));
    ASSERT_TRUE(RunUntil([&] { return OkEnabled(); }, 1200));
    d->seconds(0.6);
    Screenshot("result", "reward_end_friend");
}

TEST_F(ResultReward, ZeroGpShowsZeroOnEveryReelWithoutBounce) {
    tagEndReply end;
    // The same as the club's GP before the match, so the gain is 0.
    end.gp = 4000;
    ToPrize(MATCH_FRIEND, end, 1, 0);
    d->seconds(1.0);
    // Checked on each frame, since a bounce is short and one look after a long wait could miss it.
    for (int f = 0; f < 80; ++f) {
        d->frames(1);
        for (int i = 0; i < 5; ++i) ASSERT_FLOAT_EQ(ReelY(i), 582.0f) << i;
    }
    // Digit 0 lies on a different row of each strip: -54 * 50 for the ten-thousands reel, down to
    // -54 * 10 for the units.
    const float zero[5] = {-2700, -2160, -1620, -1080, -540};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(view().Reels()[i]->contentOffset().y, zero[i]) << i;
    d->seconds(0.7);
    EXPECT_EQ(view().TotalGpLabel()->string(), "4,000");
}

TEST_F(ResultReward, ExperienceCrossingTwoThresholdsRaisesTheLevelTwiceAndShowsThePopup) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->Level = 5;  // levels start at 1000, 1500 (6) and 2100 (7) experience
    club->Exp = 1000;
    tagEndReply end;
    // Also a total: 2200 is past 1500 and 2100 but short of 2800, so level 5 becomes 7 in one go.
    end.exp = 2200;
    ToPrize(MATCH_FRIEND, end, 2, 0);
    ASSERT_TRUE(RunUntil([&] { return view().LevelUpPopup() != nullptr; }, 1200));
    EXPECT_EQ(club->Level, 7);
    EXPECT_TRUE(view().LevelUpSeen());
    EXPECT_EQ(view().LevelLabel()->string(), "Lv.7");
    EXPECT_EQ(view().PercentLabel()->string(), "14%");  // (2200 - 2100) / (2800 - 2100)
    EXPECT_EQ(view().LevelUpPopup()->m_nOldLevel, 6) << "the final level minus 1";
    EXPECT_EQ(view().LevelUpPopup()->m_nBallCount, 3) << "the balls held before the match";
    EXPECT_EQ(view().LevelUpPopup()->m_nTeamwork, 93) << "the teamwork before the match after a win, minus 2";
    // The popup holds OK back. Nothing below taps it, so it has to end by itself and report to the
    // screen.
    EXPECT_FALSE(OkEnabled());
    d->seconds(1.0);
    Screenshot("result", "levelup_over_result");
    ASSERT_TRUE(RunUntil([&] { return OkEnabled(); }, 900)) << "the popup's callback enables OK";
}

TEST_F(ResultReward, AtTheLevelCapTheBarStaysEmpty) {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // Level 60 has no next threshold, so 500 more experience neither fills the bar nor opens the
    // popup.
    club->Level = 60;
    club->Exp = 200000;
    tagEndReply end;
    end.exp = 200500;
    ToPrize(MATCH_FRIEND, end, 2, 0);
    ASSERT_TRUE(RunUntil([&] { return OkEnabled(); }, 1200));
    EXPECT_EQ(club->Level, 60);
    EXPECT_EQ(view().PercentLabel()->string(), "0%");
    // The bar is drawn by cropping its texture, so an empty bar is one of width 0.
    EXPECT_FLOAT_EQ(screen->Sprite("Guage")->textureRect().size.width, 0.0f);
    EXPECT_EQ(view().LevelUpPopup(), nullptr);
}

TEST_F(ResultReward, AReplayedStageWithoutNewTrophiesGoesStraightToTheEnd) {
    struct Row {
        int before, after;
        int steps;
    };
    // Trophies before, trophies after and the steps between them: 3 to 3 leaves nothing to count,
    // 1 to 3 lights two.
    const Row rows[] = {{3, 3, 0}, {1, 3, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        Challenge(r.before);
        // The log is emptied so that the sounds counted below belong to this row alone.
        stage::Sound::shared().reset();
        tagEndReply end;
        end.trophies = r.after;
        ToPrize(MATCH_CHALLENGE_LEAGUE, end, 3, 0);
        // The number of steps is known as soon as the prize is in, before the panel counts.
        EXPECT_EQ(view().TrophySteps(), r.steps);
        ASSERT_TRUE(RunUntil([&] { return OkEnabled(); }, 1500));
        int trophySounds = 0;
        for (const stage::SoundRecord& s : stage::Sound::shared().log())
            if (s.file.find("2032") != std::string::npos) ++trophySounds;
        EXPECT_EQ(trophySounds, r.steps);
        EXPECT_EQ(view().TrophiesLit(), r.after);
        // The sprites follow the total, not the gain: after 3 to 3 all three are visible although
        // no step ran.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->Sprite("TR" + std::to_string(i))->isVisible(), i < r.after) << i;
        // Leaving the scene lets the next row open a new result screen.
        Enter(JQSCENE_ITEMEQUIP);
    }
}

// The reward panel's title says what the row under it counts, by mode: a friend match's title, a challenge's
// trophies, a rank match's points; the GP total is named in every mode.
TEST_F(ResultReward, ThePanelsTitlesSayWhatTheyCountByMode) {
    // The words are read back from the screenshot, so a sprite of the right name with the wrong
    // picture still fails.
    const struct {
        int mode;
        const char* title;
        const char* words;
    } modes[] = {{MATCH_FRIEND, "rs_matchtitle", "Friendly match"},
                 {MATCH_CHALLENGE_LEAGUE, "TrophyTitle", "Trophies"},
                 {MATCH_RANK_LEAGUE, "rs_ranktitle", "Rank points"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.title);
        // Values equal before and after, here and in the rank branch, leave nothing to count, so
        // the titles are the only thing that differs.
        if (m.mode == MATCH_CHALLENGE_LEAGUE) Challenge(1);
        tagEndReply end;
        if (m.mode == MATCH_CHALLENGE_LEAGUE) end.trophies = 1;
        if (m.mode == MATCH_RANK_LEAGUE) {
            // RankEnd adds 1 to the grade it sends, so the same 3 on both sides means an unchanged
            // grade.
            CClubInfoManager::sharedClubInfoManager()->my_team.now_grade = 3;
            net->rank_main.now_point = 1200;
            end.grade = 3;
            end.point = 1200;
        }
        ToPrize(m.mode, end, 1, 0);
        ASSERT_TRUE(RunUntil([&] { return OkEnabled(); }, 1500));
        d->seconds(0.6);
        ShowPlaceholderNames(false);
        const std::string shot = Screenshot("result", std::string("reward_title_") + m.title);
        EXPECT_TRUE(screenpaint::ShowsWords(shot, screen->Sprite(m.title), m.words));
        EXPECT_TRUE(screenpaint::ShowsWords(shot, screen->Sprite("TotalGPTitle"), "Total GP"));
        // Each title must also fail to match the other modes' words; without this a comparison
        // that accepts anything would pass.
        for (const auto& other : modes) {
            if (other.mode == m.mode) continue;
            EXPECT_FALSE(screenpaint::ShowsWords(shot, screen->Sprite(m.title), other.words)) << other.words;
        }
        Enter(JQSCENE_ITEMEQUIP);
    }
}

TEST_F(ResultReward, FriendRecordEnlargesTheOutcomeLabel) {
    tagFriendListInfo f{};
    f.match_win = 4;
    f.match_draw = 1;
    f.match_lose = 2;
    net->friend_list.push_back(f);
    // Selects the record of the opponent just played. SetUp empties the list, so index 0 is the
    // record pushed here.
    net->match_friend_index = 0;
    // 1:1 is a draw, so match_draw goes from 1 to 2, and the middle label of win, draw and lose is
    // the one enlarged.
    ToPrize(MATCH_FRIEND, {}, 1, 1);
    EXPECT_EQ(net->friend_list[0].match_draw, 2) << "the end reply counted the draw";
    // RunUntil stops as soon as the label shows, while it is still large; a wait before the scale
    // check could miss that.
    ASSERT_TRUE(RunUntil([&] { return view().RecordLabels()[1]->isVisible(); }, 1500));
    EXPECT_EQ(view().RecordLabels()[0]->string(), "4");
    EXPECT_EQ(view().RecordLabels()[1]->string(), "2");
    EXPECT_EQ(view().RecordLabels()[2]->string(), "2");
    EXPECT_GT(view().RecordLabels()[1]->scale(), 1.5f) << "the draw label pops in large";
    EXPECT_FLOAT_EQ(view().RecordLabels()[0]->scale(), 1.0f);
    EXPECT_TRUE(screen->Sprite("FriendInfo")->isVisible());
}

TEST_F(ResultReward, RankPointsCountOrShowZeroAndEnd) {
    struct Row {
        int before, after;
        std::string change;
    };
    // The change is shown without a sign: 1200 to 1170 reads 30 pts, and only the flipped arrow
    // tells that points were lost.
    const Row rows[] = {{1200, 1200, "0 pts"}, {1200, 1260, "60 pts"}, {1200, 1170, "30 pts"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.after);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        club->my_team.now_grade = 3;
        net->rank_main.now_point = r.before;
        tagEndReply end;
        end.grade = 3;
        end.point = r.after;
        ToPrize(MATCH_RANK_LEAGUE, end, 1, 0);
        // Equal points never step, so a wait for 100 steps alone would run out; for that row the
        // visible label ends the wait.
        ASSERT_TRUE(
            RunUntil([&] { return view().TrophySteps() == 100 || view().PointChangeLabel()->isVisible(); }, 1500));
        EXPECT_EQ(view().PointChangeLabel()->string(), r.change);
        if (r.before == r.after) {
            EXPECT_EQ(view().TrophySteps(), 0) << "nothing to count";
            d->seconds(0.31);
            EXPECT_TRUE(OkEnabled()) << "ends one tick later";
        } else {
            EXPECT_TRUE(screen->Sprite("RankArrow")->isVisible());
            EXPECT_EQ(screen->Sprite("RankArrow")->isFlipY(), r.after < r.before);
            ASSERT_TRUE(RunUntil([&] { return OkEnabled(); }, 1500));
            EXPECT_EQ(view().RankPointLabel()->string(), std::to_string(r.after) + " pts");
        }
        Enter(JQSCENE_ITEMEQUIP);
    }
}

TEST_F(ResultReward, HelpCharacterOnlyAfterAMatchNotWonAndItsTextByTheRules) {
    struct Row {
        const char* name;
        int own, opp;            // goals
        int ownThird, oppThird;  // possession counters (one third each)
        int oppPassesKept;       // the opponent's starters: passes kept of 10
        int ownTeamwork;
        long draw;
        int text;  // 0: no help character
    };
    // Each row with a text breaks one rule and keeps the others: possession of 10 against 90, an
    // opponent who keeps 10 of 10 passes against 5, or teamwork of 90 instead of 95. The won row
    // has the same poor possession as the second, so it is the result that keeps the character
    // away.
    const Row rows[] = {
        {"won", 2, 1, 10, 90, 5, 95, 0, 0},
        {"less possession", 0, 1, 10, 90, 5, 95, 2, 3001016},
        {"better passing opponent", 1, 1, 60, 40, 10, 95, 3, 3001005},
        {"low teamwork", 0, 0, 60, 40, 5, 90, 4, 3001009},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Set ahead of HandOver, which passes my_team on to the match data.
        CClubInfoManager::sharedClubInfoManager()->my_team.team_work = static_cast<uint8_t>(r.ownTeamwork);
        HandOver(r.own, r.opp);
        CGameData* data = CGameData::sharedGameData();
        // Written after HandOver, which clears the records. One counter per side is enough: 10
        // against 90 is a possession of 10 percent.
        data->team_record[0].m_nThird[0] = r.ownThird;
        data->team_record[1].m_nThird[0] = r.oppThird;
        for (int i = 0; i < 11; ++i) {
            data->player_record[0][i].m_nPass = 10;
            data->player_record[0][i].m_nPassSuccess = 5;
            data->player_record[1][i].m_nPass = 10;
            data->player_record[1][i].m_nPassSuccess = r.oppPassesKept;
        }
        // The text depends on a random draw, and a scripted one makes its id predictable. The
        // source lives in this loop body, so the previous one is put back before the row ends.
        ScriptedRand draws({r.draw});
        CRandSource* previous = SetRandSource(&draws);
        server->expect(API_JQ_CS_END_MATCH_FRIEND).reply(API_JQ_CS_END_MATCH_FRIEND + 1, 0, FriendEnd({}));
        server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
            .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0, ChanceTable(30, 20, 140042, false, kCards));
        ASSERT_NE(Open(MATCH_FRIEND), nullptr);
        ASSERT_TRUE(RunToState(RESULT_CHANCE_READY));
        EXPECT_EQ(view().HelpActive(), r.text != 0);
        if (r.text != 0) {
            EXPECT_EQ(view().HelpTextId(), r.text);
            EXPECT_EQ(view().HelpLabel()->string(), GetStringData(r.text));
            EXPECT_TRUE(TapSprite(screen->Sprite("Next")));
            EXPECT_EQ(view().PickPhase(), PICK_NONE) << "the buttons wait for the help character";
            d->seconds(0.4);
            if (std::string(r.name) == "less possession") {
                // The balloon's text, left-aligned in its box of 300 by 130 at (225, 373), starts at x 75: the
                // bubble under it (centred at 285) reaches past both ends of that box, so no line runs out of it.
                const stage::Rect text = WorldBox(view().HelpLabel());
                // The box is centred on its position: 225 - 150 = 75 and 373 - 65 = 308.
                EXPECT_EQ(text, stage::Rect(75, 308, 300, 130));
                const stage::Rect body = WorldBox(view().HelpLoader()->findSprite("Body"));
                EXPECT_LE(body.origin.x, text.origin.x);
                EXPECT_GE(body.origin.x + body.size.width, text.origin.x + text.size.width);
                EXPECT_LE(body.origin.y, text.origin.y);
                EXPECT_GE(body.origin.y + body.size.height, text.origin.y + text.size.height);
                Screenshot("result", "help_character");
            }
        }
        SetRandSource(previous);
        Enter(JQSCENE_ITEMEQUIP);
    }
}

}  // namespace
