#pragma once
// The formation board's stage: the shared light stage (sample databases, where the board's texts come from its
// own script, every layout fixture; no wiring, no connection), a running scene of the scene base with a plain
// screen layer the board attaches to, the own club filled with a known squad on a 4-3-3, the match data cleared,
// and helpers that press, drag and release card views with real touches. Nothing is sent to the server.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CTeamManager.h"
#include "JQScene.h"
#include "LightStage.h"
#include "stage/Layer.h"

struct tagPlayerInfo;
struct tagTeamInfo;

class BoardScene : public JQScene {
public:
    void runScene() override;
    stage::Layer* screen() const { return GetScreenLayer(); }
};

class TeamBoardStage : public LightStage {
public:
    void SetUp() override;
    void TearDown() override;

    // A card: serial, real player, own position, the four base stats.
    static tagPlayerInfo MakeCard(uint32_t serial, int playerId, int position, int stat);
    // The own club: 1 goalkeeper, 4 defenders, 3 midfielders, 3 forwards on a 4-3-3, then 7 substitutes
    // (goalkeeper, two of each line) and `reserves` more cards; serial 1000 + index, stats 60 + index.
    static void FillTeam(tagTeamInfo& team, int reserves = 0);

    CTeamManager* Board() { return CTeamManager::GetInstance(); }
    // InitSquadUI on the screen layer (or on `parent`) with emblem 7, then one frame.
    CTeamManager* Attach(eTypeSquad type, tagTeamInfo* team = nullptr, int boostMode = 1, bool editable = true,
                         int z = 1, stage::Node* parent = nullptr);
    stage::Node* Body(int view);
    stage::Layer* Layer(int view);
    // The layer position that puts a view's body on a grid cell.
    static stage::Point LayerAtCell(int col, int row);
    // Presses a view, moves it so that its layer stands at `to`, releases; frames run between.
    void DragTo(int view, stage::Point to, int id = 0);
    // Presses and releases a view without moving.
    void Tap(int view, int id = 0);
    // The toast's text when one is up, "" otherwise.
    std::string Toast() const;
    // Runs the flights and the re-enable delay out.
    void Settle() { d->seconds(0.6); }
    // Draws the running scene into <build>/screenshots/squad/<name>.png; the path, "" on failure.
    std::string Shot(const std::string& name) { return Screenshot("squad", name); }

    BoardScene* scene = nullptr;
};
