#pragma once
// Shared helpers of the match suites: clubs and cards built in code, motion tables from their text form, and a
// fixture with a board (not on stage) whose 22 players are bound to those clubs. The board reads the sample
// motion table unless a test loads its own.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CGameBoard.h"
#include "GameBoardTestView.h"
#include "CGameData.h"
#include "CGamePlayLayer.h"
#include "CJqBall.h"
#include "CJqPlayer.h"
#include "GVXLLoader.h"
#include "GxlTextCompiler.h"
#include "JqPitch.h"
#include "tagRecordPlayer.h"
#include "tagRecordTeam.h"
#include "stage/Object.h"
#include "stage/Text.h"

namespace matchtest {

// A card in normal condition with the given position and base stats (main, speed, physical, pass).
inline tagPlayerInfo Card(uint32_t serial, int position, std::array<int, 4> stats = {70, 70, 70, 70}) {
    tagPlayerInfo c = tagPlayerInfo::MakeBlank();
    c.player_seq = serial;
    c.player_id = static_cast<int32_t>(serial);
    c.player_position = position;
    for (int s = 0; s < 4; ++s) c.base_stat[s] = static_cast<uint16_t>(stats[s]);
    c.player_condition = CONDITION_NORMAL;
    return c;
}

// The default 4-4-2: defenders, midfielders, forwards.
constexpr tagPoint kSpots442[SPOT_COUNT] = {
    {5, 19}, {10, 18}, {16, 18}, {21, 19}, {4, 10}, {10, 11}, {16, 11}, {22, 10}, {9, 4}, {17, 4},
};

// A club in 4-4-2, teamwork 100, eleven starters in line order and `bench` substitutes.
inline tagTeamInfo Club(uint32_t firstSerial, int bench = 0, std::array<int, 4> stats = {70, 70, 70, 70}) {
    tagTeamInfo t;
    t.team_work = 100;
    std::copy(kSpots442, kSpots442 + SPOT_COUNT, t.spot);
    t.MakeFormation();
    t.gk_item_seq = t.df_item_seq = t.mf_item_seq = t.fw_item_seq = -1;
    static constexpr int kPositions[11] = {POS_GK, POS_DF, POS_DF, POS_DF, POS_DF, POS_MF,
                                           POS_MF, POS_MF, POS_MF, POS_FW, POS_FW};
    for (int i = 0; i < 11 + bench; ++i)
        t.squad.push_back(Card(firstSerial + i, i < 11 ? kPositions[i] : POS_MF, stats));
    for (int8_t& k : t.kicker_index) k = 10;
    return t;
}

// A motion table from its text form ("gxl 1", columns, rows); null when the text does not compile.
inline std::unique_ptr<GVXLLoader> Table(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!assetbuild::GxlTextCompiler::compile(text, bytes, error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    auto loader = std::make_unique<GVXLLoader>();
    stage::Bytes* block = stage::Bytes::create(bytes);
    if (loader->Create(block, static_cast<int>(bytes.size())) != 0) {
        ADD_FAILURE() << "table does not load";
        return nullptr;
    }
    return loader;
}

// Text of a motion table with 62 rows of 33 u8 columns: each listed row given as its length, frame cells and
// the control chances; every other cell 0.
struct MotionRow {
    int motion;
    int length;
    std::vector<int> frames;    // cells 1..
    std::array<int, 3> chance;  // columns 25..27
    int feet = 0;               // column 29
    int noInterrupt = 0;        // column 31
    int direction = 0;          // column 32
};
inline std::string MotionTableText(const std::vector<MotionRow>& rows) {
    std::string text = "gxl 1\n";
    for (int c = 0; c < 33; ++c) text += "column c" + std::to_string(c) + " u8\n";
    for (int m = 0; m < 62; ++m) {
        int cells[33] = {};
        for (const MotionRow& r : rows) {
            if (r.motion != m) continue;
            cells[0] = r.length;
            for (size_t i = 0; i < r.frames.size() && i < 24; ++i) cells[1 + i] = r.frames[i];
            cells[25] = r.chance[0];
            cells[26] = r.chance[1];
            cells[27] = r.chance[2];
            cells[29] = r.feet;
            cells[31] = r.noInterrupt;
            cells[32] = r.direction;
        }
        text += "row";
        for (int c : cells) text += " " + std::to_string(c);
        text += "\n";
    }
    return text;
}

// A board off the stage with two synthetic clubs and its 22 players; team 0 attacks +x.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pClub = CClubInfoManager::sharedClubInfoManager();
        ASSERT_NE(m_pClub, nullptr);
        m_nSavedMode = m_pClub->match_mode;
        m_pClub->match_mode = MATCH_FRIEND;
        board = new CGameBoard();
        board->m_GameTeam[0].m_Info = Club(1, 7);
        board->m_GameTeam[1].m_Info = Club(101);
        board->m_GameTeam[0].m_bDirection = true;
        board->m_GameTeam[1].m_bDirection = false;
        board->m_pRecord[0] = &records[0];
        board->m_pRecord[1] = &records[1];
        board->m_eState = GAME_INPLAY;
        MakePlayers();
    }

    void TearDown() override {
        board->release();
        m_pClub->match_mode = m_nSavedMode;
        stage::AutoreleasePool::drain();
    }

    // (Re)binds the 22 players to the clubs as they stand.
    void MakePlayers() {
        for (int t = 0; t < 2; ++t) {
            for (int s = 0; s < 11; ++s) {
                delete view().Players()[t][s];
                view().Players()[t][s] = new CJqPlayer(board, t, s, s);
                view().Players()[t][s]->m_pRecord = &players[t][s];
            }
        }
    }

    // A play layer of its own for the board (its cut-scene, period panel and result overlay layers), retained: the
    // caller releases it.
    CGamePlayLayer* AttachPlayLayer() {
        CGamePlayLayer* play = CGamePlayLayer::create();
        play->retain();
        view().PlayLayer() = play;
        board->m_pAniLayer = play->m_pAniLayer;
        view().AlarmLayer() = play->m_pAlarmLayer;
        board->m_pResultLayer = play->m_pResultLayer;
        return play;
    }

    // The board's fields beyond what the players and screens use.
    GameBoardTestView view() const { return GameBoardTestView(board); }
    CJqPlayer* P(int team, int slot) { return view().Players()[team][slot]; }
    CJqBall& Ball() { return *board->GetBall(); }

    // Every player far away from the point, out of the way of a test about one or two of them.
    void ClearPitch() {
        for (int t = 0; t < 2; ++t)
            for (int s = 0; s < 11; ++s) *P(t, s)->m_pPos = JqP3D(-30000 + 2000 * s, t == 0 ? 20000 : -20000, 0);
    }

    CGameBoard* board = nullptr;
    tagRecordTeam records[2] = {};
    tagRecordPlayer players[2][11] = {};

private:
    CClubInfoManager* m_pClub = nullptr;
    int m_nSavedMode = 0;
};

}  // namespace matchtest
