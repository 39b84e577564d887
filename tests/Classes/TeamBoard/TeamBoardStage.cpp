/*
 * Sets up the club, the scene and the touches that the formation board's tests work with. SetUp
 * first puts the shared game data and club data into a known state, then fills the club's team,
 * and only then starts an empty scene. A test calls Attach to open the board on that scene, and
 * then drags or taps cards through the view index. The helpers act on the one board that Board()
 * returns and run a frame after their input, so a test can check the result straight away.
 */
#include "TeamBoardStage.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupNoticeTopUI.h"
#include "stage/Engine.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

// Spots of the 4-3-3 the stage's club plays: defenders, midfielders, forwards. The midfield and the attack leave
// free cells between their cards (drop rectangles are 63 points wide).
constexpr tagPoint kSpots[SPOT_COUNT] = {{4, 17},  {10, 17}, {16, 17}, {22, 17}, {4, 10},
                                         {12, 10}, {20, 10}, {4, 3},   {13, 3},  {22, 3}};
// One goalkeeper and two of each other line. FillTeam repeats this pattern for reserves, so a
// larger squad keeps the same mix.
constexpr int kSubPositions[7] = {POS_GK, POS_DF, POS_DF, POS_MF, POS_MF, POS_FW, POS_FW};

}  // namespace

void BoardScene::runScene() {
    addChild(stage::Layer::create());
    stage::Engine::shared().replaceScene(this);
}

// Starts from a blank card so that fields not set here have known values. All base stats are
// equal, and the name is made from the serial, such as P1003.
tagPlayerInfo TeamBoardStage::MakeCard(uint32_t serial, int playerId, int position, int stat) {
    tagPlayerInfo c = tagPlayerInfo::MakeBlank();
    c.player_seq = serial;
    c.player_id = playerId;
    c.player_position = position;
    for (uint16_t& s : c.base_stat) s = static_cast<uint16_t>(stat);
    c.player_condition = CONDITION_NORMAL;
    c.CardCategory = 14;
    std::snprintf(c.Tran_CN, sizeof(c.Tran_CN), "P%u", serial);
    return c;
}

// Card i has serial 1000 + i, player id 5000 + i and stat 60 + i, so a test can tell from any of
// these which card it holds: card 5 is midfielder 1005 with stat 65.
void TeamBoardStage::FillTeam(tagTeamInfo& team, int reserves) {
    team.ClearPlainPart();
    std::snprintf(team.team_name, sizeof(team.team_name), "%s", "Harbour City");
    team.team_emblem = 7;
    team.team_work = 100;
    team.squad.clear();
    team.boost_list.clear();
    for (int k = 0; k < SPOT_COUNT; ++k) team.spot[k] = kSpots[k];
    for (int i = 0; i < 18 + reserves; ++i) {
        int position = POS_GK;
        if (i >= 1 && i <= 4) position = POS_DF;
        if (i >= 5 && i <= 7) position = POS_MF;
        if (i >= 8 && i <= 10) position = POS_FW;
        // Card 11 is the substitute goalkeeper and card 17 a forward; the first reserve, card 18,
        // starts the pattern again with a goalkeeper.
        if (i >= 11) position = kSubPositions[(i - 11) % 7];
        team.squad.push_back(MakeCard(1000 + i, 5000 + i, position, 60 + i));
    }
    team.captain_player_seq = 1000;
    // Comes last, when the spots, the squad and the captain are all in place.
    team.MakeFormation();
}

void TeamBoardStage::SetUp() {
    LightStage::SetUp();
    CGameData* data = CGameData::sharedGameData();
    data->touch_lock = 0;
    data->low_memory = 0;
    data->prev_scene = JQSCENE_HOME;
    data->next_scene = JQSCENE_MANAGEMENT;
    // The game data is shared, so changes left in these lists by one test could otherwise show up
    // in the next.
    for (auto& list : data->pending_changes) list.clear();
    for (auto& list : data->applied_changes) list.clear();
    for (auto& team : data->player_record)
        for (auto& r : team) r = tagRecordPlayer{};
    for (int32_t& s : data->record_serials) s = -1;

    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->AddStat.assign(16, 0);
    club->StatEff = {80, 90, 100, 110, 120};
    FillTeam(club->my_team);

    scene = new BoardScene();
    g_pJqScene = scene;
    scene->runScene();
    scene->autorelease();
    d->frames(1);
}

void TeamBoardStage::TearDown() {
    LightStage::TearDown();
}

// Without a parent the board goes on the scene's own screen.
CTeamManager* TeamBoardStage::Attach(eTypeSquad type, tagTeamInfo* team, int boostMode, bool editable, int z,
                                     stage::Node* parent) {
    CTeamManager* board = Board();
    board->InitSquadUI(parent ? parent : scene->screen(), 7, editable, type, team, boostMode, z);
    d->frames(1);
    return board;
}

stage::Node* TeamBoardStage::Body(int view) {
    return Board()->m_pPlayerCard[view]->GetLHSprite("CardBody");
}

stage::Layer* TeamBoardStage::Layer(int view) {
    return Board()->CardLayer(view);
}

// For cell (10, 18) this gives the standing point of spot (10, 17), the place of the second
// defender in kSpots.
stage::Point TeamBoardStage::LayerAtCell(int col, int row) {
    // A starter on spot (col, row - 1) stands on that cell.
    const teamboard::BoardPoint p = teamboard::StandPointOfSpot(static_cast<float>(col), static_cast<float>(row - 1));
    return stage::Point(p.x, p.y);
}

void TeamBoardStage::DragTo(int view, stage::Point to, int id) {
    d->touchBegan(Body(view), id);
    // Read after the touch has begun, so a shift caused by the press itself is included. The
    // finger moves by the layer's distance to the goal, not to the goal itself.
    const stage::Point from = Layer(view)->position();
    d->touchMoved(id, stage::Delta{to.x - from.x, to.y - from.y});
    d->frames(1);
    d->touchEnded(id);
    d->frames(1);
}

void TeamBoardStage::Tap(int view, int id) {
    d->touchBegan(Body(view), id);
    d->touchEnded(id);
    d->frames(1);
}

// Gives an empty string when there is no toast, when it is hidden and when it has no label, so a
// test can compare texts without checking pointers.
std::string TeamBoardStage::Toast() const {
    CPopupNoticeTopUI* toast = CPopupNoticeTopUI::m_Inst;
    if (!toast || !toast->m_bShow || !toast->m_pLabel) return "";
    return toast->m_pLabel->string();
}
