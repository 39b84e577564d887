// Home spots: the keeper's line, the offside cap without the ball, the corner reference point, the kick-off circle,
// the pull toward the ball, the last rule of the chain, and the short position forecasts.
#include <gtest/gtest.h>

#include <string>

#include "AITestSupport.h"
#include "JqAngle.h"

namespace {

using aitest::TableSwap;

// XlsGameValue with every base forward shift (rows 78-125) at `base`; other rows 0.
std::unique_ptr<GVXLLoader> GameValues(int base) {
    std::vector<std::vector<int>> rows(160, std::vector<int>{0});
    for (int r = 78; r <= 125; ++r) rows[r][0] = base;
    return matchtest::Table(aitest::CellTableText(1, rows));
}

// XlsStrategy whose open-play pull (attack choice 0, row 0) is `pull` pitch units.
std::unique_ptr<GVXLLoader> Pull(int pull) {
    return matchtest::Table(aitest::CellTableText(7, {{pull}, {0}, {0}, {0}, {0}, {0}}));
}

class FormationTest : public aitest::DecisionTest {
protected:
    void SetUp() override {
        DecisionTest::SetUp();
        m_pFormPos = std::make_unique<TableSwap>(&CGameData::form_pos_table, nullptr);
        m_pGameValue = std::make_unique<TableSwap>(&CGameData::game_value_table, nullptr);
        m_pStrategy = std::make_unique<TableSwap>(&CGameData::strategy_table, nullptr);
        Reset();
    }
    void TearDown() override {
        m_pStrategy.reset();
        m_pGameValue.reset();
        m_pFormPos.reset();
        DecisionTest::TearDown();
    }

    std::unique_ptr<TableSwap> m_pFormPos, m_pGameValue, m_pStrategy;
};

TEST_F(FormationTest, WithoutTheBallNobodyWaitsBeyondIt) {
    // Slot 9 of the 4-4-2 (diagram spot 9, 4) with a base shift of 44 stands at per mille x 699, y -284.
    TableSwap values(&CGameData::game_value_table, GameValues(44));
    CJqPlayer& f = *P(0, 9);
    struct Case {
        int ballX;     // sub-units
        bool ownBall;  // the working record's flag
        int wantX;     // per mille
    } cases[] = {
        {30240, false, 685},    // ball at per mille 900: back to the cap
        {10080, false, 350},    // ball at 300: 50 beyond it
        {-26880, false, -795},  // ball at -800: held at -795
        {10080, true, 699},     // with the ball the spot stays
        {-26880, true, 699},
    };
    for (const Case& c : cases) {
        *Ball().m_pPos = JqP3D(c.ballX, 0, 0);
        Pv().m_bOwnBall = c.ownBall;
        EXPECT_EQ(f.GetDefaultPos(), Jq3DPermil(c.wantX, -284)) << c.ballX << " " << c.ownBall;
    }
    // A spot within 685 is not capped: base 20 puts slot 9 at per mille 447.
    TableSwap lower(&CGameData::game_value_table, GameValues(20));
    *Ball().m_pPos = JqP3D(-26880, 0, 0);
    Pv().m_bOwnBall = false;
    EXPECT_EQ(f.GetDefaultPos(), Jq3DPermil(447, -284));
}

TEST_F(FormationTest, KeeperKeepsHisGoalLineAndFollowsTheBallAcross) {
    TableSwap values(&CGameData::game_value_table, GameValues(90));
    *Ball().m_pPos = JqP3D(10000, 21800, 0);
    CJqPlayer& k0 = *P(0, 0);
    CJqPlayer& k1 = *P(1, 0);
    const int y = 21800 * 30000 / 2180096;
    EXPECT_EQ(k0.GetDefaultPos(), Jq3DPermil(-980, y));
    EXPECT_EQ(k1.GetDefaultPos(), Jq3DPermil(980, y));

    // In open play the spot is drawn toward the ball by the strategy's pull.
    TableSwap pull(&CGameData::strategy_table, Pull(10));
    *k0.m_pPos = JqP3D(-30000, 0, 0);
    EXPECT_EQ(k0.GetDefaultPos(), Jq3DPermil(-980, y).GetMovePos(k0.m_pPos->GetAngle(*Ball().m_pPos), 320));
}

TEST_F(FormationTest, CornerReferenceLiesOppositeTheBallAtPlusX) {
    board->m_eState = GAME_CORNERKICK;
    CJqPlayer& k = *P(0, 0);
    for (int ballX : {32000, -32000}) {
        for (int ballY : {15000, -15000, 0}) {
            *Ball().m_pPos = JqP3D(ballX, ballY, 0);
            const JqP3D r = Jq3DPermil(750, ballY > 0 ? -149 : (ballY < 0 ? 149 : 0));
            EXPECT_EQ(k.GetDefaultPos(), Jq3DPermil(-980, r.y * 30000 / 2180096)) << ballX << " " << ballY;
        }
    }
}

TEST_F(FormationTest, AtKickOffEverySpotIsOutsideTheCircleInTheOwnHalf) {
    // The sample tables, both directions, many draws.
    m_pFormPos.reset();
    m_pGameValue.reset();
    m_pStrategy.reset();
    board->m_eState = GAME_KICKOFF;
    SeedRand(7);
    for (int round = 0; round < 20; ++round) {
        for (int t = 0; t < 2; ++t) {
            for (int s = 1; s <= 10; ++s) {
                const JqP3D spot = P(t, s)->GetDefaultPos();
                EXPECT_GE(spot.GetRange(JqP3D(0, 0, 0)), 4318u) << t << " " << s;
                if (t == 0)
                    EXPECT_LE(spot.x, 0) << s;
                else
                    EXPECT_GT(spot.x, 0) << s;
            }
        }
    }
}

TEST_F(FormationTest, AtKickOffTheBookkeepingDrawsAsWorkingOutTheSpotDoes) {
    // A spot in the other half is moved back over the half-way line by a random few metres; every player's
    // bookkeeping at a kick-off takes that draw, and no other, whether or not it works the spot out.
    board->m_eState = GAME_KICKOFF;
    int drawing = 0;
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < 11; ++s) {
            CJqPlayer fresh(board, t, s, s);
            std::size_t bySpot = 0;
            {
                aitest::ConstRand rand(0);
                fresh.GetDefaultPos();
                bySpot = rand.Drawn();
            }
            aitest::ConstRand rand(0);
            P(t, s)->CheckInfo();
            EXPECT_EQ(rand.Drawn(), bySpot) << t << " " << s;
            drawing += static_cast<int>(bySpot);
        }
    }
    EXPECT_GT(drawing, 0) << "some spots lie in the other half";
    EXPECT_LT(drawing, 22) << "and some in the own";
}

TEST_F(FormationTest, AKeptSpotFollowsATableLoad) {
    // The fixture plays without the three tables; loading them must move a spot that was kept without them.
    CJqPlayer& p = *P(0, 6);
    *p.m_pPos = JqP3D(-4000, 3000, 0);
    const JqP3D without = p.GetDefaultPos();
    ASSERT_EQ(p.GetDefaultPos(), without);
    ASSERT_TRUE(CGameData::sharedGameData()->LoadXlsData());
    CJqPlayer fresh(board, 0, 6, 6);
    *fresh.m_pPos = *p.m_pPos;
    const JqP3D loaded = fresh.GetDefaultPos();
    EXPECT_NE(loaded, without) << "the sample tables shift the spot";
    EXPECT_EQ(p.GetDefaultPos(), loaded);
}

TEST_F(FormationTest, RepeatedQuestionsAnswerAsAFreshPlayerWould) {
    // The spot is kept between questions with the same inputs; every input that moves it must be seen.
    m_pFormPos.reset();
    m_pGameValue.reset();
    TableSwap pull(&CGameData::strategy_table, Pull(5));
    CJqPlayer& p = *P(0, 6);
    *p.m_pPos = JqP3D(-4000, 3000, 0);
    const auto fresh = [this, &p]() {
        CJqPlayer q(board, 0, 6, 6);
        *q.m_pPos = *p.m_pPos;
        return q.GetDefaultPos();
    };
    const std::function<void()> changes[] = {
        [] {},
        [this] { *Ball().m_pPos = JqP3D(12000, -9000, 0); },
        [this] { Ball().m_nTouchTeam = 0; },
        [this] { Pv().m_bOwnBall = true; },
        [this] {
            Ball().m_nPeakZ = 80;
            Ball().m_pPos->z = 2000;
            Pv().m_BallPredPos = JqP3D(28000, 0, 1500);
        },
        [this] { Pv().m_BallPredPos = JqP3D(-28000, 0, 1500); },
        [&p] { *p.m_pPos = JqP3D(9000, -3000, 0); },
        [this] { board->m_GameTeam[0].m_Info.team_strategy_match = 2; },
        [this] { board->m_GameTeam[0].m_Info.team_strategy_attack = 1; },
        [this] { board->m_SetPiece.m_nKind = SETPIECE_CORNER; },
        [this] { board->m_eState = GAME_GOALKICK; },
        [this] { Ball().m_bHeld = true; },
        [this] { board->m_GameTeam[0].m_bDirection = false; },
    };
    for (size_t i = 0; i < sizeof(changes) / sizeof(changes[0]); ++i) {
        changes[i]();
        const JqP3D want = fresh();
        EXPECT_EQ(p.GetDefaultPos(), want) << i;
        EXPECT_EQ(p.GetDefaultPos(), want) << i;
    }
}

TEST_F(FormationTest, AKeptSpotFollowsTheFormation) {
    // A formation table that shifts each role by its own amount (40 a role, every zone and column alike), so that
    // the slot's role moves the spot as well as its place on the diagram.
    std::vector<std::vector<int>> rows(48);
    for (int r = 0; r < 48; ++r) rows[r] = std::vector<int>(12, r / 8 * 40);
    TableSwap formPos(&CGameData::form_pos_table, matchtest::Table(aitest::CellTableText(12, rows)));
    CJqPlayer& p = *P(0, 6);
    *p.m_pPos = JqP3D(-4000, 3000, 0);
    const auto fresh = [this, &p]() {
        CJqPlayer q(board, 0, 6, 6);
        *q.m_pPos = *p.m_pPos;
        return q.GetDefaultPos();
    };
    tagTeamInfo& club = board->m_GameTeam[0].m_Info;
    const std::function<void()> changes[] = {
        [&club] { club.spot[5].x += 1.0f; },
        [&club] { club.spot[5].y += 1.0f; },
        // Two defenders, a holding midfielder, two midfielders and five forwards: slot 6 leads the attack.
        [&club, &p] {
            const uint8_t lines[4] = {2, 1, 2, 5};
            std::copy(lines, lines + 4, club.line_count);
            p.GetPosByFormation(0, 6);
        },
    };
    JqP3D before = p.GetDefaultPos();
    for (size_t i = 0; i < sizeof(changes) / sizeof(changes[0]); ++i) {
        changes[i]();
        const JqP3D want = fresh();
        ASSERT_NE(want, before) << i << ": the change moves the spot";
        EXPECT_EQ(p.GetDefaultPos(), want) << i;
        before = want;
    }
}

TEST_F(FormationTest, ASpotDoesNotDependOnWhoAskedBefore) {
    // A formation table that shifts by the zone (40 a zone), so that the ball's zone moves the spot; the two
    // sides see the ball's zones from opposite ends.
    std::vector<std::vector<int>> rows(48);
    for (int r = 0; r < 48; ++r) rows[r] = std::vector<int>(12, r % 8 * 40);
    TableSwap formPos(&CGameData::form_pos_table, matchtest::Table(aitest::CellTableText(12, rows)));
    CJqPlayer& p = *P(0, 6);
    CJqPlayer& other = *P(1, 6);
    const JqP3D middle(0, 0, 0);
    const JqP3D box(30000, 2000, 0);  // the box side 0 attacks, side 1 defends
    *Ball().m_pPos = middle;
    const JqP3D atMiddle = p.GetDefaultPos();
    *Ball().m_pPos = box;
    const JqP3D alone = p.GetDefaultPos();  // the ball moved since his last ask
    ASSERT_NE(alone, atMiddle) << "the zone moves the spot";
    *Ball().m_pPos = middle;
    ASSERT_EQ(p.GetDefaultPos(), atMiddle);
    *Ball().m_pPos = box;
    other.GetDefaultPos();  // the other side asks first, with the ball where it is
    EXPECT_EQ(p.GetDefaultPos(), alone);
}

TEST_F(FormationTest, LastRuleRunsHomeByTheDistance) {
    struct Case {
        int dist;
        long draw;
        bool result;
        int state;
        int sprint;  // -1 not checked
    } cases[] = {
        {9700, aitest::kNever, true, PLAYER_MOVE, 1}, {6000, aitest::kAlways, true, PLAYER_MOVE, 1},
        {6000, aitest::kNever, true, PLAYER_MOVE, 0}, {4000, aitest::kAlways, true, -1, -1},
        {1000, aitest::kAlways, false, -1, -1},
    };
    for (const Case& c : cases) {
        Reset();
        CJqPlayer& p = *P(0, 6);
        const JqP3D spot = p.GetDefaultPos();
        *p.m_pPos = spot.GetMovePos(0, c.dist);
        ASSERT_EQ(p.GetDefaultPos(), spot);
        aitest::ConstRand rand(c.draw);
        EXPECT_EQ(p.DoAIDefaultPosition(), c.result) << c.dist;
        EXPECT_EQ(p.m_nState, c.state) << c.dist;
        if (c.sprint >= 0) {
            EXPECT_EQ(p.m_pCurMsg->m_nParam1, c.sprint) << c.dist;
        }
    }
}

// In open play the spot is pulled toward the ball along the whole degree of the way there; the last rule tells the
// near bands (standing, close, near) without that heading when the band is certain. Over players swept across
// every band's edges, with the ball on every side and a long pull, the rule acts as the pulled spot's own
// distance says: its answer, the draws it takes and whether the player sets off.
TEST_F(FormationTest, LastRuleInPlayActsOnTheDistanceOfThePulledSpot) {
    TableSwap strategy(&CGameData::strategy_table, Pull(48));  // 1536 sub-units
    const JqP3D balls[] = {JqP3D(0, 0, 0), JqP3D(9000, -6000, 0), JqP3D(-15000, 12000, 0), JqP3D(20000, 3000, 0),
                           JqP3D(-3000, -18000, 0)};
    int seen[5] = {};  // standing, close, near, away, far
    for (const JqP3D& ballAt : balls) {
        for (int k = 0; k <= 2400; ++k) {
            Reset();
            CJqPlayer& p = *P(0, 6);
            *Ball().m_pPos = ballAt;
            *p.m_pPos = JqP3D(0, 0, 0);
            const JqP3D home = p.GetDefaultPos();
            // Along a line through the home spot, 9 sub-units apart, askew to the axes.
            *p.m_pPos = JqP3D(home.x - 10800 + 9 * k, home.y + 3600 - 3 * k, 0);
            const JqP3D spot = p.GetDefaultPos();
            const uint32_t r = p.m_pPos->GetRange(spot);
            const int band = r >= 9601 ? 4 : r >= 4801 ? 3 : r >= 3201 ? 2 : r >= 321 ? 1 : 0;
            ++seen[band];
            const int stateBefore = p.m_nState;
            ASSERT_NE(stateBefore, PLAYER_MOVE);
            aitest::ConstRand rand(aitest::kNever);
            const bool result = p.DoAIDefaultPosition();
            const std::string at = std::to_string(ballAt.x) + "/" + std::to_string(k) + " at " + std::to_string(r);
            ASSERT_EQ(result, band >= 2) << at;
            if (band <= 2) {
                ASSERT_EQ(rand.Drawn(), band == 1 ? 1u : 0u) << at;  // only the close band draws (a stand, no slowing)
                ASSERT_EQ(p.m_nState, stateBefore) << at;
            } else {
                ASSERT_EQ(p.m_nState, PLAYER_MOVE) << at;
            }
        }
    }
    for (int b = 0; b < 5; ++b) EXPECT_GT(seen[b], 20) << "band " << b << " is crossed";
}

TEST_F(FormationTest, ForecastsFollowTheRunningMotion) {
    CJqPlayer& p = *P(0, 6);
    *p.m_pPos = JqP3D(1000, 2000, 0);
    p.m_nAngle = 37;
    p.InitMotion(MOTION_RUN, true);
    p.m_nMotionFrm = 3;
    // Step by step, each step truncated, the step factor from the motion's frame cells.
    JqP3D want = *p.m_pPos;
    for (int i = 0; i < 8; ++i) {
        const int s = p.GetAniVal(i + p.m_nMotionFrm / g_nFrmRate + ANI_FIRST_FRAME);
        want = want.GetMovePos(37, p.GetHPMov100() * ((s & 15) * p.GetInitSpeed() >> 2) / 100);
    }
    EXPECT_EQ(p.GetPredictPos(8), want);
    EXPECT_EQ(p.GetPredictMovePos(6), p.m_pPos->GetMovePos(37, 6 * p.GetInitSpeed() * p.GetHPMov100() / 100));
    // Standing, both forecasts are the position.
    p.InitMotion(MOTION_STAND, true);
    EXPECT_EQ(p.GetPredictPos(8), *p.m_pPos);
    EXPECT_EQ(p.GetPredictMovePos(6), *p.m_pPos);
}

// The place eight frames on moves as the frame-by-frame walk does from every frame of the run and the sprint,
// through frames that do not move, factors that come back, contact marks, the end of the frame cells (the control
// columns after them are not steps) and a tired player's shorter steps.
TEST_F(FormationTest, ForecastsWalkEveryFrameOfTheRunAndTheSprint) {
    const int cells[24] = {3, 5, 0, 3, 0x45, 7, 7, 0, 15, 3, 5, 0, 2, 2, 2, 2, 9, 0, 0, 4, 0x43, 5, 6, 1};
    std::vector<std::vector<int>> rows(kAniTableRows, std::vector<int>(kAniTableColumns, 0));
    for (int c = 0; c < 24; ++c) {
        rows[MOTION_RUN][ANI_FIRST_FRAME + c] = cells[c];
        rows[MOTION_SPRINT][ANI_FIRST_FRAME + c] = cells[23 - c];
    }
    for (int motion : {MOTION_RUN, MOTION_SPRINT}) {
        rows[motion][ANI_LENGTH] = 24;
        for (int c = ANI_CONTROL_LOW; c < kAniTableColumns; ++c) rows[motion][c] = 7;
    }
    const std::unique_ptr<GVXLLoader> table = matchtest::Table(aitest::CellTableText(kAniTableColumns, rows));
    board->LoadMotionTable(table.get());

    CJqPlayer& p = *P(0, 6);
    for (int motion : {MOTION_RUN, MOTION_SPRINT})
        for (int stamina : {kFullStamina, kFullStamina / 3})
            for (int angle : {0, 37, 135, 271})
                for (int frm = 0; frm <= 52; ++frm)
                    for (int frames : {8, 3}) {
                        p.InitMotion(motion, true);
                        p.m_nMotionFrm = frm;
                        p.m_nAngle = angle;
                        p.m_nStamina = stamina;
                        *p.m_pPos = JqP3D(-1000, 2000, 0);
                        JqP3D want = *p.m_pPos;
                        for (int i = 0; i < frames; ++i) {
                            const int column = i + frm / g_nFrmRate + ANI_FIRST_FRAME;
                            const int s = column < ANI_CONTROL_LOW ? p.GetAniVal(column) & 15 : 0;
                            want = want.GetMovePos(angle, p.GetHPMov100() * (s * p.GetInitSpeed() >> 2) / 100);
                        }
                        EXPECT_EQ(p.GetPredictPos(frames), want)
                            << motion << " " << stamina << " " << angle << " " << frm << " " << frames;
                    }
}

}  // namespace
