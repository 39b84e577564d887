// The match board's set-up when it enters the stage, the 0.02 s tick with its logic steps, and what runs once
// per tick after them: statistics, ball pictures, camera and depth order.
#include "CGameBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CAnimationLayer.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "CGamePlayLayer.h"
#include "CJqBall.h"
#include "CJqPlayer.h"
#include "MatchSounds.h"
#include "CResultAlarmLayer.h"
#include "GVXLLoader.h"
#include "JqPitch.h"
#include "Rand.h"
#include "stage/Engine.h"
#include "stage/GlRecord.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "tagRecordTeam.h"

namespace {

// Interval handed to the scheduler in onEnter. At 0.02 s the board ticks 50 times a second, and
// GetStepCount decides how many logic steps a tick holds.
constexpr float kTickSeconds = 0.02f;
constexpr int kTagGround = 1025;
constexpr int kTagBall = 123455;
constexpr int kTagShadow = 1010101;
constexpr int kTagMarker = 1010102;
// A player's node tag is his side's base plus his slot, so slot 3 of side 1 is tagged 10103. The
// bases lie far enough apart for the eleven tags of a side not to run into the other's.
constexpr int kNodeTagBase[2] = {10000, 10100};
constexpr float kDesignWidth = 569.0f;
constexpr float kDesignHeight = 853.0f;
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";

// Shirt textures by the club's uniform colour index.
constexpr const char* kShirtTextures[9] = {
    "game/player_blue.png",   "game/player_line02.png", "game/player_black.png",
    "game/player_line01.png", "game/player_orange.png", "game/player_pink.png",
    "game/player_red.png",    "game/player_white.png",  "game/player_violet.png",
};
constexpr const char* kKeeperShirt = "game/player_yellow.png";
constexpr const char* kGroundPictures[3] = {"ground_01", "ground_02", "ground_03"};

// Frame delay of the ball's rolling animation by ground speed.
struct tagBallDelay {
    int minSpeed;
    float delay;  // seconds
};
// Searched from the top for the first speed the ball reaches, so the rows must stay in falling
// order. The last row's 0 catches all the slower speeds.
constexpr tagBallDelay kBallDelays[] = {{512, 0.01f}, {352, 0.03f}, {192, 0.05f}, {0, 0.1f}};

// Gives -1, 0 or 1. The 0 matters to the camera clamp, where a focus in the middle has no side to
// be pushed to.
int SignOf(int v) {
    return (v > 0) - (v < 0);
}

// Without a play layer the picture is an empty sprite that still carries the name, so the set-up
// can position, scale and add it in the same way. A name the sprite already has is kept.
stage::Sprite* NamedSprite(CGamePlayLayer* play, const char* name) {
    stage::Sprite* s = play ? play->CreatePicture(name) : stage::Sprite::create();
    if (s && s->name().empty()) s->setName(name);
    return s;
}

}  // namespace

// The new board's reference goes to the autorelease pool, so a caller that wants to keep it has to
// add it to a parent or retain it.
CGameBoard* CGameBoard::create() {
    auto* board = new CGameBoard();
    board->autorelease();
    return board;
}

CGameBoard::CGameBoard()
    : m_pRecord{nullptr, nullptr},
      m_pAniLayer(nullptr),
      m_pResultLayer(nullptr),
      m_eState(GAME_STOPPED),
      m_nGoalTeam(1),
      m_nGoalScorer(-1),
      m_Process{},
      m_SetPiece{},
      m_nPeriod(0),
      m_fClockRate(0.8f),
      m_nPowerDiff(0),
      m_bAssist(false),
      m_nSpeedAvg(0),
      m_nSpeedMin(0),
      m_nSpeedMax(0),
      m_fSpeedMid(0),
      m_fSpeedLow(0),
      m_fSpeedHigh(0),
      m_bSpeedWideHigh(false),
      m_bSpeedWideLow(false),
      m_nBoxFreeze{0, 0},
      m_nRunFacing(-1),
      m_pPlayLayer(nullptr),
      m_pAlarmLayer(nullptr),
      m_pGround(nullptr),
      m_nPitchEdgeX(0),
      m_pPlayer{},
      m_pBall(new CJqBall()),
      m_pScratchBall(new CJqBall()),
      m_pBallSprite(nullptr),
      m_pGoalPost{},
      m_pBallShadow(nullptr),
      m_pBallNode(nullptr),
      m_nStateFrm(0),
      m_nFoulCard(0),
      m_nMatchKind(0),
      m_nPeriodFrm(0),
      m_nAddedMin(1),
      m_nEndGrace(0),
      m_bAddedSound(false),
      m_nGround(0),
      m_bTouchSkillOn(false),
      m_bFirstStep(true),
      m_bNoOffside(0),
      m_nOffsideTeam(-1),
      m_nOffsideLineX(0),
      m_bOffside{},
      m_nOffsideX{},
      m_nMentEffect(-1),
      m_nMentWait(0),
      m_nSoundID(-1),
      m_bCamSmooth(true),
      m_fCamX(0),
      m_nLogicSteps(0),
      m_bMatchOver(false),
      m_nAniCells{},
      m_ForecastRuns{},
      m_pDepth{},
      m_nDepthOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
      m_fBallDelay(0.1f),
      m_bBallPaused(false) {
    // Links the prediction copy to the match ball. onExit cuts this link and onEnter ties it
    // again, so it has to be restored whenever the board is set up.
    m_pBall->m_pShadow = m_pScratchBall;
    if (CGameData* data = CGameData::sharedGameData()) LoadMotionTable(data->ani_table.get());
    InitSetPiece();
    // Slot 0 and side 0 are real values, so "nobody yet" has to be -1. The value-initialised
    // record would otherwise name the first side's keeper.
    m_Process.m_nPassTeam = m_Process.m_nPassIdx = m_Process.m_nAssistCode = -1;
    m_Process.m_nKeeperAniTeam = m_Process.m_nKeeperAniIdx = -1;
}

CGameBoard::~CGameBoard() {
    // A board that goes while it waits for the session check's reply is no longer the one to hear it.
    if (CYvNet* net = CYvNet::Peek())
        if (net->recv_target == this) net->recv_target = nullptr;
    // A board that left the stage has already dropped its players in onExit and nulled the slots,
    // so the deletes below do nothing then. The two balls are freed here and not in onExit, which
    // lets a board enter the stage again with the same balls.
    DeleteReplayData();
    for (auto& side : m_pPlayer) {
        for (CJqPlayer*& p : side) {
            delete p;
            p = nullptr;
        }
    }
    delete m_pBall;
    delete m_pScratchBall;
}

// ---- set-up ----------------------------------------------------------------------------------------------

void CGameBoard::InitTeamInfo() {
    CGameData* data = CGameData::sharedGameData();
    const tagTeamInfo* clubs[2] = {data ? &data->my_match_team : nullptr, data ? &data->opp_match_team : nullptr};
    for (int t = 0; t < 2; ++t) {
        tagGameTeamInfo& team = m_GameTeam[t];
        if (clubs[t]) team.m_Info.CopyClubFrom(*clubs[t]);
        team.m_Info.boost_list.clear();
        // Side 0 starts with the direction flag set and side 1 without it. The keepers' starting
        // places and the statistics read this flag rather than the side number.
        team.m_bDirection = t == 0;
        team.m_nNearIdx = -1;
        // The largest unsigned value, so whatever distance is compared with it first counts as
        // nearer.
        team.m_nNearDist = static_cast<unsigned int>(-1);
        team.m_nKeeperMark = -1;
        team.m_nReceiverIdx = -1;
        team.m_nLastLineX = 0;
        for (int s = 0; s < 11; ++s) team.m_nNodeTag[s] = kNodeTagBase[t] + s;
    }
    tagTeamInfo& opp = m_GameTeam[1].m_Info;
    // The opponent's four tactics are drawn after the club copy above, so the draw stands whatever
    // the copy brought along.
    opp.team_strategy_match = static_cast<uint8_t>(Rand(3));
    opp.team_strategy_attack = static_cast<uint8_t>(Rand(3));
    opp.team_strategy_defense = static_cast<uint8_t>(Rand(3));
    opp.team_strategy_pass = static_cast<uint8_t>(Rand(3));
    m_bCamSmooth = true;
    m_fCamX = 0;
}

static_assert(CGameBoard::kAniRows == kAniTableRows && CGameBoard::kAniColumns == kAniTableColumns,
              "the players read the board's motion table in line");

// Reads the whole table into the board once, then condenses the two running motions into
// m_ForecastRuns for each possible first column. The second part depends on the cells, so both
// have to be refilled together.
void CGameBoard::LoadMotionTable(GVXLLoader* table) {
    for (int m = 0; m < kAniRows; ++m)
        for (int c = 0; c < kAniColumns; ++c) m_nAniCells[m][c] = table ? table->GetVal(c, m) : 0;
    // The forecasts' factor counts: the frame cells end before the control columns.
    const int motions[2] = {MOTION_RUN, MOTION_SPRINT};
    for (int r = 0; r < 2; ++r) {
        const int* row = m_nAniCells[motions[r]];
        for (int first = 0; first < kAniColumns; ++first) {
            tagFactorRuns& runs = m_ForecastRuns[r][first];
            runs = tagFactorRuns{};
            // The window is cut short at the control columns, so a first column near the end
            // covers fewer than kForecastFrames frames, and one at or past ANI_CONTROL_LOW leaves
            // an empty entry with count 0.
            for (int column = first; column < first + kForecastFrames && column < ANI_CONTROL_LOW; ++column) {
                // The step factor sits in the low four bits of a cell. Frames with factor 0 do not
                // move the player and are left out. Factors 4, 4, 0, 6, 4, 4, 6, 4 give count 2,
                // factors 4 and 6, and frames 5 and 2.
                const int factor = row[column] & 15;
                if (factor == 0) continue;
                int k = 0;
                while (k < runs.count && runs.factor[k] != factor) ++k;
                // Here k is either the entry found or the first free one. The new entry takes
                // index k before count grows, so the increment below is right in both cases. A
                // window of eight frames cannot yield more than eight factors, so the arrays do
                // not overflow.
                if (k == runs.count) runs.factor[runs.count++] = static_cast<uint8_t>(factor);
                ++runs.frames[k];
            }
        }
    }
}

// The clock and periods of a new match, and the match-long fields every period starts from. A challenge-league
// match runs its clock faster.
void CGameBoard::ResetClock(int mode) {
    m_nMatchKind = 0;
    m_nPeriod = 0;
    // The rate is logic steps per match second, so a larger value makes a half last more steps:
    // about 2160 for its 2700 seconds at 0.8 and about 3510 at 1.3.
    m_fClockRate = mode == MATCH_CHALLENGE_LEAGUE ? 1.3f : 0.8f;
    m_nPeriodFrm = 0;
    m_nAddedMin = 1;
    m_nEndGrace = 0;
    m_bAddedSound = false;
    m_nGoalTeam = 1;
    m_nGoalScorer = -1;
    m_nMentEffect = -1;
    m_nMentWait = 0;
    m_bTouchSkillOn = false;
    m_nRunFacing = -1;
    m_nBoxFreeze[0] = m_nBoxFreeze[1] = 0;
    m_nLogicSteps = 0;
    m_bMatchOver = false;
}

// The power difference: each side's average power of the eleven, scaled by its teamwork factor.
void CGameBoard::SetPowerDifference() {
    int power[2];
    for (int t = 0; t < 2; ++t) {
        const tagTeamInfo& info = m_GameTeam[t].m_Info;
        int sum = 0;
        for (int s = 0; s < SQUAD_STARTERS; ++s) sum += info.GetPlayerPower(s, STAT_TYPE_POSITION, -1);
        // Teamwork below 100 costs half its shortfall in percent, and each division drops the
        // remainder. A sum of 880 over eleven players is 80; with teamwork 80 the factor is 100 -
        // 20 / 2 = 90, which makes 72.
        power[t] = sum / SQUAD_STARTERS * (100 - (100 - info.team_work) / 2) / 100;
    }
    m_nPowerDiff = power[0] - power[1];
    // Clears the assist of an earlier match. AssistFirstMatches therefore has to run afterwards,
    // or its flag and its power difference would be overwritten.
    m_bAssist = false;
}

// Assisted first matches: the first unplayed match of the first challenge episode, and the first rank-league
// match, are played with the own side given the edge.
void CGameBoard::AssistFirstMatches(const CClubInfoManager* club, int mode) {
    // Leaves the computed power difference alone unless one of the two cases holds. A missing club
    // or network object simply means no assistance.
    bool assist = false;
    if (club && mode == MATCH_CHALLENGE_LEAGUE && club->episode_level == 1 && !club->episode_list.empty()) {
        const std::vector<tagChallengeInfo>& clubs = club->episode_list[0].matches;
        const int i = club->episode_match_index;
        // The stored match index is checked against the list before it is used. A score of -1 on
        // both sides marks a match not played yet, as 0 is a real score.
        assist = i >= 0 && i < static_cast<int>(clubs.size()) && clubs[i].episode_my_score == -1 &&
                 clubs[i].episode_ai_score == -1;
    } else if (mode == MATCH_RANK_LEAGUE) {
        const CYvNet* net = CYvNet::Peek();
        assist = net && net->first_rank_league;
    }
    if (assist) {
        m_bAssist = true;
        m_nPowerDiff = 20;
    }
}

// The speed band the players' speeds are mapped into: the average, lowest and highest speed of the own match
// squad and the other side's eleven, a band of 20 either side of the middle, and whether the fastest or slowest
// stand far off it.
void CGameBoard::SetSpeedBand() {
    // Everything is zeroed first, so with too short a squad the early return leaves an empty band
    // and not the last match's values.
    m_nSpeedAvg = m_nSpeedMin = m_nSpeedMax = 0;
    m_fSpeedMid = m_fSpeedLow = m_fSpeedHigh = 0;
    m_bSpeedWideHigh = m_bSpeedWideLow = false;
    const tagTeamInfo& own = m_GameTeam[0].m_Info;
    const tagTeamInfo& opp = m_GameTeam[1].m_Info;
    if (own.squad.size() < SQUAD_MATCH_SIZE || opp.squad.size() < SQUAD_STARTERS) return;
    int sum = 0, lowest = 10000, highest = 0;
    const auto take = [&](const tagTeamInfo& info, int index) {
        const int s = info.GetPlayerStat(index, STAT_SPEED, STAT_TYPE_TEAMWORK, -1);
        sum += s;
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
    };
    for (int i = 0; i < SQUAD_MATCH_SIZE; ++i) take(own, i);
    for (int i = 0; i < SQUAD_STARTERS; ++i) take(opp, i);
    // The divisor stands for the number of players taken by the two loops above and has to change
    // with either loop's bound.
    m_nSpeedAvg = sum / 29;
    m_nSpeedMin = lowest;
    m_nSpeedMax = highest;
    // The middle is half the average, rounded down, plus 50. An average of 80 gives 40 + 50 = 90
    // and a band from 70 to 110.
    m_fSpeedMid = static_cast<float>(static_cast<int>(m_nSpeedAvg * 0.5) + 50);
    m_fSpeedLow = m_fSpeedMid - 20;
    m_fSpeedHigh = m_fSpeedMid + 20;
    // These two flags compare with the plain average, not with the middle of the band. With an
    // average of 80, a fastest player of 101 sets the first one and one of 100 does not.
    m_bSpeedWideHigh = highest - m_nSpeedAvg > 20;
    m_bSpeedWideLow = m_nSpeedAvg - lowest > 20;
}

// Builds a whole match in a fixed order: teams first, since power, speed and shirts are taken from
// them, then clock, balls, pictures and players, and finally the state and the schedule. On
// re-entry it repeats the parts that onExit tore down.
void CGameBoard::onEnter() {
    stage::Layer::onEnter();
    InitTeamInfo();

    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    CGameData* data = CGameData::sharedGameData();
    if (data) LoadMotionTable(data->ani_table.get());
    const int mode = club ? club->match_mode : MATCH_FRIEND;

    // 2. The running score of a rank-league match, for the report of a broken-off match.
    m_pRecord[0] = data ? &data->team_record[0] : nullptr;
    m_pRecord[1] = data ? &data->team_record[1] : nullptr;
    if (mode == MATCH_RANK_LEAGUE) SaveRunningScore();

    // 3. The layers around the board.
    m_nStateFrm = 0;
    // The board expects to hang two levels below the play layer. With another parent the cast
    // gives null, and the board runs without timer, named pictures or commentary names, which is
    // why later uses test the pointer.
    m_pPlayLayer = parent() ? dynamic_cast<CGamePlayLayer*>(parent()->parent()) : nullptr;
    if (m_pPlayLayer) {
        m_pAniLayer = m_pPlayLayer->m_pAniLayer;
        m_pResultLayer = m_pPlayLayer->m_pResultLayer;
        m_pAlarmLayer = m_pPlayLayer->m_pAlarmLayer;
    }

    // 4. Clock and periods.
    ResetClock(mode);

    // 5. Power difference.
    SetPowerDifference();

    // 6. Assisted first matches.
    AssistFirstMatches(club, mode);

    // 7. The speed band the players' speeds are mapped into.
    SetSpeedBand();

    // 8.-12. Set-piece record, pitch, balls, posts and shirts.
    InitSetPiece();
    m_pBall->Init();
    m_pScratchBall->Init();
    // Needed again here although the constructor did it, because onExit sets the link to null.
    m_pBall->m_pShadow = m_pScratchBall;
    SetUpPictures();
    if (data) {
        // The records are emptied in place before SetUpPlayers hands each player the address of
        // his own.
        for (auto& side : data->player_record)
            for (tagRecordPlayer& r : side) r = tagRecordPlayer{};
    }

    // 13.-14. The players and the commentary names.
    SetUpPlayers();

    // 15. The working record.
    m_Process = tagProcessValue{};
    m_Process.m_nPassTeam = m_Process.m_nPassIdx = m_Process.m_nAssistCode = -1;
    m_Process.m_nKeeperAniTeam = m_Process.m_nKeeperAniIdx = -1;
    InitReplayData();
    InitOffsideCheck();

    // 16.-17. Background sound, kick-off and the tick.
    m_nSoundID = JqPlaySound(MATCH_SOUND_CROWD, true, SOUND_TYPE_AMBIENCE);
    // Kick-off is entered once players, pictures and records are in place. The tick is scheduled
    // last, so the first Update finds a complete board.
    SetState(GAME_KICKOFF);
    setTouchEnabled(true);
    schedule(&CGameBoard::Update, kTickSeconds);
}

void CGameBoard::SetUpPictures() {
    m_pGround = stage::Layer::create();
    m_pGround->setPosition(0, 0);
    addChild(m_pGround, -1);
    // The first draw picks 2 or 0, and a 0 is drawn again as 0 or 1. Ground 2 therefore comes up
    // in about half the matches, grounds 0 and 1 in a quarter each.
    m_nGround = 2 * Rand(2);
    if (m_nGround == 0) m_nGround = Rand(2);
    // One picture holds half the pitch. It is placed twice, 242 to either side of the centre, with
    // the right half mirrored.
    for (int i = 0; i < 2; ++i) {
        stage::Sprite* ground = NamedSprite(m_pPlayLayer, kGroundPictures[m_nGround]);
        ground->setAnchorPoint(stage::Point(0.5f, 0.5f));
        ground->setPosition(i == 0 ? -242.0f : 242.0f, 0);
        ground->setFlipX(i == 1);
        m_pGround->addChild(ground, 0, kTagGround);
    }
    // Grounds 0 and 1 get the shade in about half the matches, ground 2 gets none. It is added at
    // order 100, above the 32 that the ball and players can reach.
    if (m_nGround != 2 && Rand(2) == 0) {
        stage::Layer* shade = stage::Layer::create();
        for (int i = 0; i < 2; ++i) {
            stage::Sprite* s = NamedSprite(m_pPlayLayer, "ground_shadow");
            s->setAnchorPoint(stage::Point(0.5f, 0.5f));
            s->setPosition(i == 0 ? -242.0f : 242.0f, 0);
            s->setFlipX(i == 1);
            shade->addChild(s);
        }
        addChild(shade, 100);
    }

    // This invisible node takes part in the depth sorting for the ball. The visible ball sprite
    // copies its order in UpdateDepthOrder.
    m_pBallNode = stage::Node::create();
    m_pBallNode->setVisible(false);
    m_pBallNode->setAnchorPoint(stage::Point(0.5f, 0));
    m_pBallNode->setScale(0.35f);
    addChild(m_pBallNode, 2, kTagBall);
    m_pBallShadow = NamedSprite(m_pPlayLayer, "ball_shadow");
    addChild(m_pBallShadow);
    m_pBallSprite = NamedSprite(m_pPlayLayer, "ball_01");
    m_pBallSprite->setAnchorPoint(stage::Point(0.5f, 0.6f));
    m_pBallSprite->setOpacity(204);
    m_pBallSprite->setScale(0.75f);
    addChild(m_pBallSprite);
    m_bBallPaused = false;
    m_fBallDelay = 0.1f;

    const tagJqP2D p1 = JqDDPermil(-1000, 149);
    const tagJqP2D p2 = JqDDPermil(-1000, -149);
    static constexpr const char* kPosts[4] = {"goalpost1_1_1", "goalpost2_1_1", "goalpost1_1_2", "goalpost2_1_2"};
    const stage::Point places[4] = {
        stage::Point(static_cast<float>(1 - p1.x), static_cast<float>(p1.y - 2)),
        stage::Point(static_cast<float>(-p2.x), static_cast<float>(p2.y - 1)),
        stage::Point(static_cast<float>(p1.x - 1), static_cast<float>(p1.y - 2)),
        stage::Point(static_cast<float>(p2.x), static_cast<float>(p2.y - 1)),
    };
    // Field order: "goalpost2_1_1", "goalpost1_1_1", "goalpost2_1_2", "goalpost1_1_2".
    static constexpr int kField[4] = {1, 0, 3, 2};
    // The posts are made in the order of kPosts but stored through kField, so the first one made,
    // "goalpost1_1_1", lands in m_pGoalPost[1].
    for (int i = 0; i < 4; ++i) {
        stage::Sprite* post = NamedSprite(m_pPlayLayer, kPosts[i]);
        post->setPosition(places[i]);
        addChild(post);
        m_pGoalPost[kField[i]] = post;
    }

    if (m_pPlayLayer) {
        for (int t = 0; t < 2; ++t) {
            // The remainder keeps the index within the nine textures. SetUpPlayers picks the shirt
            // by the same sum, and the two must agree for the play layer's shirts to match the
            // players on the pitch.
            const int colour = m_GameTeam[t].m_Info.uniform_color % 9;
            std::snprintf(m_pPlayLayer->m_szShirt[t], sizeof(m_pPlayLayer->m_szShirt[t]), "%s", kShirtTextures[colour]);
        }
    }
}

void CGameBoard::SetUpPlayers() {
    CGameData* data = CGameData::sharedGameData();
    for (int t = 0; t < 2; ++t) {
        const char* shirt = kShirtTextures[m_GameTeam[t].m_Info.uniform_color % 9];
        for (int s = 0; s < SQUAD_STARTERS; ++s) {
            // Frees a player left in the slot, so a repeated set-up does not leak him. After
            // onExit the slot is null and this does nothing.
            delete m_pPlayer[t][s];
            auto* p = new CJqPlayer(this, t, s, s);
            m_pPlayer[t][s] = p;
            if (data) p->m_pRecord = &data->player_record[t][s];

            stage::Node* node = stage::Node::create();
            stage::Sprite* body = stage::Sprite::create(s == 0 ? kKeeperShirt : shirt);
            // A texture that fails to load is replaced by an empty sprite, since the size, the
            // node and the player below all need a body.
            if (!body) body = stage::Sprite::create();
            const stage::Size size = body->contentSize();
            // The node takes the body's size so that its centre anchor means the middle of the
            // shirt. The body is then moved to that middle, as children are placed from the node's
            // lower left corner.
            node->setContentSize(size);
            node->setAnchorPoint(stage::Point(0.5f, 0.5f));
            node->setScale(0.75f);
            body->setAnchorPoint(stage::Point(0.5f, 0.5f));
            body->setPosition(size.width / 2, size.height / 2);
            node->addChild(body);
            stage::Sprite* shadow = NamedSprite(m_pPlayLayer, "ball_shadow");
            shadow->setAnchorPoint(stage::Point(0.5f, 0.5f));
            node->addChild(shadow, -1, kTagShadow);
            stage::Sprite* marker = NamedSprite(m_pPlayLayer, "player_effect00");
            marker->setAnchorPoint(stage::Point(0.5f, 0.5f));
            node->addChild(marker, -1, kTagMarker);
            p->AttachNode(node, body);

            if (s == 0)
                *p->m_pPos = Jq3DPermil(m_GameTeam[t].m_bDirection ? -980 : 980, 0);
            else
                *p->m_pPos = p->GetDefaultPos();
            addChild(node, 0, m_GameTeam[t].m_nNodeTag[s]);

            if (s != 0) {
                const tagPlayerInfo* card = p->GetCard();
                stage::TextLabel* tag = stage::TextLabel::create(card ? card->Tran_CN : "", kNameFont, 16);
                const float h = size.height;
                // Puts the name seven tenths of the body's height below the node's origin: at a
                // height of 50 that is -25 - 10 = -35.
                tag->setPosition(0, -h * 0.5f - h / 5);
                tag->setColor(stage::Color3{0, 0, 0});
                tag->setScale(0.9f);
                tag->setVisible(false);
                node->addChild(tag);
                p->m_pNameTag = tag;
            }
        }
    }
    if (m_pPlayLayer) {
        // Runs after the players exist, because the names come from their cards. Slots 0 to 10
        // belong to side 0 and the next eleven to side 1, so 14 is side 1, slot 3.
        for (int k = 0; k < NAME_SLOT_COUNT; ++k) m_pPlayLayer->SetCommentaryName(k, GetPlayerName(k / 11, k % 11));
    }
    // The order is fixed: index 0 is the ball, 1 to 11 side 0, 12 to 22 side 1. UpdateDepthOrder
    // fills its y values by the same scheme.
    int n = 0;
    m_pDepth[n++] = m_pBallNode;
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < SQUAD_STARTERS; ++s) m_pDepth[n++] = m_pPlayer[t][s]->GetNode();
}

void CGameBoard::onExit() {
    if (m_nSoundID > 0) StopMatchEffect(m_nSoundID);
    m_nSoundID = -1;
    unschedule(&CGameBoard::Update);
    DeleteReplayData();
    // The prediction copy goes with the stage; the match ball then predicts without it.
    m_pBall->m_pShadow = nullptr;
    stage::Layer::onExit();
    // The pictures go before the players that were attached to them. All pointers to them are
    // nulled below, and DoLogic and UpdateDepthOrder test those pointers before use.
    removeAllChildren(true);
    for (auto& side : m_pPlayer) {
        for (CJqPlayer*& p : side) {
            delete p;
            p = nullptr;
        }
    }
    for (stage::Node*& n : m_pDepth) n = nullptr;
    m_pGround = nullptr;
    m_pBallNode = nullptr;
    m_pBallSprite = nullptr;
    m_pBallShadow = nullptr;
    for (stage::Sprite*& p : m_pGoalPost) p = nullptr;
}

// ---- the tick --------------------------------------------------------------------------------------------

int CGameBoard::GetMatchSpeed() const {
    return m_pPlayLayer ? m_pPlayLayer->m_nSpeed : 0;
}

bool CGameBoard::IsResultOnly() const {
    return m_pPlayLayer && m_pPlayLayer->m_bResultOnly != 0;
}

// The rank league is decided first, so the chosen speed has no effect there. A speed outside 0 to
// 2 falls back to one step.
int CGameBoard::GetStepCount() const {
    const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (club && club->match_mode == MATCH_RANK_LEAGUE) return 2;
    static constexpr int kSteps[3] = {1, 4, 8};
    const int speed = GetMatchSpeed();
    return speed >= 0 && speed < 3 ? kSteps[speed] : 1;
}

// The replay covers steps 31 to 119 of an offside and 32 to 119 of a foul. Update, draw and the
// touch handler rely on these step numbers, so they have to be changed together.
bool CGameBoard::IsReplayRunning() const {
    return (m_eState == GAME_OFFSIDE && m_nStateFrm > 30 && m_nStateFrm <= 119) ||
           (m_eState == GAME_FOUL && m_nStateFrm > 31 && m_nStateFrm <= 119);
}

// One tick. It settles first whether this tick is recorded, then runs either the replay or the
// match logic, never both. Steps 30 of an offside and 30 and 31 of a foul are neither recorded nor
// replayed.
void CGameBoard::Update(float dt) {
    (void)dt;
    if (m_pPlayLayer && !m_pPlayLayer->isVisible()) return;
    if (!IsResultOnly() &&
        (m_eState == GAME_INPLAY || ((m_eState == GAME_FOUL || m_eState == GAME_OFFSIDE) && m_nStateFrm <= 29)))
        ProcessReplayData();
    else
        m_pCurFrame = nullptr;
    // Refreshed before the logic, because UpdateCamera at the end of DoLogic takes its limit from
    // it.
    m_nPitchEdgeX = JqDDPermil(1000, 1000).x;
    if (IsReplayRunning())
        DoReplayLogic();
    else
        DoLogic();
}

// Runs the logic steps of a tick and then the work done once per tick. While the animation layer
// is busy the steps, statistics and period end wait, but the ball picture, camera and depth order
// are still brought up to date.
void CGameBoard::DoLogic() {
    if (m_eState == GAME_STOPPED) return;
    const int steps = GetStepCount();
    if (m_pPlayLayer) {
        // The label is set before the steps, so it shows the clock as the last tick left it. Past
        // the regular length of the half it stands still at 45 or 90 during added time.
        const int s = GetClockSeconds();
        const float regular = m_fClockRate * 2700.0f;
        if (static_cast<float>(m_nPeriodFrm) <= regular)
            m_pPlayLayer->SetTimer(s / 60, s, static_cast<float>(m_nPeriodFrm) == regular);
        else
            m_pPlayLayer->SetTimer(m_nPeriod == 0 ? 45 : 90, 0, true);
    }

    // A missing animation layer counts as idle. It is a function because the question is asked
    // again after the steps, when the answer may have changed.
    const auto idle = [this]() { return !m_pAniLayer || m_pAniLayer->IsIdle(); };
    if (idle()) {
        // The state is tested before each step, so a step that stops the match also ends the rest
        // of the tick's steps.
        for (int i = 0; i < steps && m_eState != GAME_STOPPED; ++i) {
            m_bFirstStep = i == 0;
            // Counted before the state's own step runs, so the step functions see 1 and not 0 in
            // the first step after the counter was reset.
            ++m_nStateFrm;
            ++m_nLogicSteps;
            switch (m_eState) {
                case GAME_KICKOFF:
                    StepKickOff();
                    break;
                case GAME_INPLAY:
                    // The period clock advances in play, after goals, at set pieces and during
                    // fouls. Kick-off, the shoot-out state and the period end leave it standing.
                    ++m_nPeriodFrm;
                    DoLogicInGame();
                    break;
                case GAME_GOAL:
                    ++m_nPeriodFrm;
                    StepGoal();
                    break;
                case GAME_GOALKICK:
                case GAME_CORNERKICK:
                case GAME_THROWIN:
                case GAME_FREEKICK:
                case GAME_OFFSIDE:
                case GAME_PENALTYKICK:
                    ++m_nPeriodFrm;
                    StepSetPiece();
                    break;
                case GAME_FOUL:
                    ++m_nPeriodFrm;
                    StepFoul();
                    break;
                case GAME_PSO:
                    DoLogicPSO();
                    break;
                case GAME_PERIODEND:
                    StepPeriodEnd();
                    break;
                default:
                    break;
            }
            if (m_eState == GAME_STOPPED) break;
            // Players decide and move first, then collisions are settled on their new places, and
            // the animation follows from the result.
            UpdatePlayer(false);
            CollisionPlayer();
            DoAniPlayer();
        }
    }

    // A board stopped at full time (waiting for the session) counts nothing more and ends no period again.
    if (m_eState != GAME_STOPPED && idle() && !(m_SetPiece.m_nKind != SETPIECE_NONE && m_SetPiece.m_nWait > 0)) {
        // Both count ticks, not logic steps, so at a higher speed fewer possession samples are
        // taken. A set piece whose wait is still running holds them back, so a half cannot end
        // during that wait.
        UpdateStatistics();
        ProcessPeriodEnd();
    }

    if (m_pBallSprite) {
        const tagJqP2D air = m_pBall->m_pPos->GetDD(true);
        m_pBallSprite->setPosition(static_cast<float>(air.x), static_cast<float>(air.y));
    }
    if (m_pBallShadow) {
        const tagJqP2D ground = m_pBall->m_pPos->GetDD(false);
        m_pBallShadow->setPosition(static_cast<float>(ground.x), static_cast<float>(ground.y));
    }
    // The camera and the depth order come before WriteReplayFrame, since a recorded frame keeps
    // the board's x and the drawing order of this tick.
    UpdateCamera();
    UpdateDepthOrder();
    UpdateBallAnimation();
    WriteReplayFrame();
}

void CGameBoard::DoAniPlayer() {
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < SQUAD_STARTERS; ++s)
            if (m_pPlayer[t][s]) m_pPlayer[t][s]->DoAnimate();
}

// Adds one sample to the record of the side that touched the ball last. With no such side, or
// without a record, nothing is counted.
void CGameBoard::UpdateStatistics() {
    const int g = m_pBall->m_nTouchTeam;
    if (g != 0 && g != 1) return;
    tagRecordTeam* rec = m_pRecord[g];
    if (!rec) return;
    const bool dir = m_GameTeam[g].m_bDirection;
    const JqP3D& p = *m_pBall->m_pPos;
    ++rec->m_nPossession;
    // The outer thirds are swapped by the direction flag, so the counters follow the side and not
    // the screen. At x = -12000 a side with the flag set counts index 2 and one without it index
    // 0; x = 5000 counts index 1 for both.
    if (std::abs(p.x) < 11425)
        ++rec->m_nThird[1];
    else if ((p.x < 0) == dir)
        ++rec->m_nThird[2];
    else
        ++rec->m_nThird[0];
    if (std::abs(p.y) < 7393)
        ++rec->m_nFlank[1];
    else if ((p.y < 0) == dir)
        ++rec->m_nFlank[0];
    else
        ++rec->m_nFlank[2];
}

float CGameBoard::WindowWidth() const {
    const stage::Size s = stage::Engine::shared().windowSize();
    return s.width > 0 ? s.width : kDesignWidth;
}

float CGameBoard::WindowHeight() const {
    const stage::Size s = stage::Engine::shared().windowSize();
    return s.height > 0 ? s.height : kDesignHeight;
}

void CGameBoard::UpdateCamera() {
    tagJqP2D focus = m_pBall->m_pPos->GetDD(false);
    // After a goal the view follows the scorer. If no scorer is known the lookup gives null and
    // the ball stays the focus.
    if (m_eState == GAME_GOAL) {
        if (const CJqPlayer* scorer = GetPlayer(m_nGoalTeam, m_nGoalScorer)) focus = scorer->m_pPos->GetDD(false);
    }
    const float w = WindowWidth();
    int camX;
    if (m_bCamSmooth) {
        const float d = static_cast<float>(focus.x) - m_fCamX;
        const float t = w * 0.08f;
        // The camera rests while the focus is within 8 % of the window's width and otherwise
        // closes a part of the excess per tick. At a width of 569 the margin is 45.5, so a focus
        // 100 away moves it by 0.002 * 45.5 * 54.5, about 5.
        if (std::fabs(d) > t) m_fCamX += d > 0 ? 0.002f * t * (d - t) : 0.002f * t * (d + t);
        camX = static_cast<int>(m_fCamX);
    } else {
        m_fCamX = static_cast<float>(focus.x);
        camX = focus.x;
    }
    // Keeps the view from running past the pitch's edge. The clamp changes the value used for this
    // tick and leaves m_fCamX as it is.
    if (std::abs(camX) + 216 > m_nPitchEdgeX) camX = SignOf(camX) * (m_nPitchEdgeX - 216);
    // The board moves against the camera: shifting it left by the focus x brings the focus to the
    // middle of the window.
    setPosition(w / 2 - static_cast<float>(camX), WindowHeight() / 2 + 110);
}

void CGameBoard::UpdateDepthOrder() {
    if (!m_pBallNode) return;
    // The ball and the players by pitch y, largest first, drawn in orders 32 down to 10.
    int y[23];
    // The indices must match m_pDepth as SetUpPlayers filled it. An empty player slot counts as y
    // 0, which keeps all 23 entries sortable.
    y[0] = m_pBall->m_pPos->y;
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < SQUAD_STARTERS; ++s) {
            const CJqPlayer* p = m_pPlayer[t][s];
            y[1 + t * SQUAD_STARTERS + s] = p ? p->m_pPos->y : 0;
        }
    }
    // Equal y keeps the lower index in front, so the order is total: its sorted order is the same from any
    // starting order. The last tick's order is sorted again, as the players move little between ticks and an
    // insertion sort passes over a nearly sorted order about once.
    const auto before = [&y](int a, int b) { return y[a] != y[b] ? y[a] > y[b] : a < b; };
    int* order = m_nDepthOrder;
    for (int i = 1; i < 23; ++i) {
        const int v = order[i];
        int k = i;
        for (; k > 0 && before(v, order[k - 1]); --k) order[k] = order[k - 1];
        order[k] = v;
    }
    for (int rank = 0; rank < 23; ++rank) {
        stage::Node* node = m_pDepth[order[rank]];
        const int z = 32 - rank;
        // The order is set just when it differs, as most ranks stay the same from one tick to the
        // next.
        if (node && node->zOrder() != z) node->setZOrder(z);
    }
    if (m_pBallSprite && m_pBallSprite->zOrder() != m_pBallNode->zOrder())
        m_pBallSprite->setZOrder(m_pBallNode->zOrder());
}

void CGameBoard::UpdateBallAnimation() {
    // A resting ball pauses the animation and keeps the last delay.
    if (m_pBall->m_nSpeed == 0) {
        m_bBallPaused = true;
        return;
    }
    m_bBallPaused = false;
    float delay = 0.1f;
    // The first row reached wins: speed 400 misses 512 but reaches 352, which gives 0.03 s.
    for (const tagBallDelay& d : kBallDelays) {
        if (m_pBall->m_nSpeed >= d.minSpeed) {
            delay = d.delay;
            break;
        }
    }
    // Compared in whole hundredths of a second, so float rounding does not count as a change.
    if (static_cast<int>(delay * 100) != static_cast<int>(m_fBallDelay * 100)) m_fBallDelay = delay;
}

// ---- drawing and touches ---------------------------------------------------------------------------------

void CGameBoard::draw() {
    // Draws the offside picture from step 31 on: a tinted band between the player and the
    // defending line, then the two lines themselves.
    if (m_eState != GAME_OFFSIDE || m_nStateFrm <= 30) return;
    const int a = m_SetPiece.m_nPlayerA;
    // The slot is checked before it indexes the eleven stored places; a slot outside them draws
    // the player's line at x 0.
    const int xo = a >= 0 && a < 11 ? m_nOffsideX[a] : 0;
    const int xl = m_nOffsideLineX;
    const auto ground = [](int x, int y) {
        const tagJqP2D p = JqP3D(x, y, 0).GetDD(false);
        return stage::Point(static_cast<float>(p.x), static_cast<float>(p.y));
    };
    stage::GlRecord& gl = stage::GlRecord::shared();
    // The corners run round the band in order, player's line, defending line and back, so the
    // shape does not cross itself.
    gl.drawSolidPoly(
        {ground(xo, kJqTouchLineY), ground(xl, kJqTouchLineY), ground(xl, -kJqTouchLineY), ground(xo, -kJqTouchLineY)},
        stage::Color4F{1.0f, 0.3f, 0.0f, 0.3f});
    gl.setLineWidth(2);
    gl.setDrawColor(stage::Color4F{145 / 255.0f, 41 / 255.0f, 0, 1});
    gl.drawLine(ground(xo, kJqTouchLineY), ground(xo, -kJqTouchLineY));
    gl.setDrawColor(stage::Color4F{1, 1, 1, 1});
    gl.drawLine(ground(xl, kJqTouchLineY), ground(xl, -kJqTouchLineY));
    gl.setLineWidth(1);
}

void CGameBoard::touchesEnded(const std::vector<stage::Touch*>& touches) {
    for (const stage::Touch* t : touches) {
        // Touches more than 50 below the board's own y do not skip. In a window 853 high the board
        // stands at 536.5, so the limit is 486.5. The first touch that counts stops the replay and
        // the others are dropped.
        if (t->location().y >= positionY() - 50 && IsReplayRunning()) {
            StopReplayState();
            return;
        }
    }
}

// ---- lookups ---------------------------------------------------------------------------------------------

CJqPlayer* CGameBoard::GetPlayer(int team, int slot) const {
    // Slots 11 to 17 pass the check but hold no player, so a caller has to expect null for them as
    // well as for bad indices.
    if (team < 0 || team > 1 || slot < 0 || slot >= 18) return nullptr;
    return m_pPlayer[team][slot];
}

const char* CGameBoard::GetPlayerName(int team, int slot) const {
    const CJqPlayer* p = GetPlayer(team, slot);
    const tagPlayerInfo* card = p ? p->GetCard() : nullptr;
    if (!card) {
        // Without a player or card the name is taken from the club's squad list. The mask keeps
        // the side index at 0 or 1 even for a side GetPlayer refuses, and a slot beyond the squad
        // ends in an empty name, not null.
        const std::vector<tagPlayerInfo>& squad = m_GameTeam[team & 1].m_Info.squad;
        if (slot >= 0 && slot < static_cast<int>(squad.size())) card = &squad[slot];
    }
    return card ? card->Tran_CN : "";
}
