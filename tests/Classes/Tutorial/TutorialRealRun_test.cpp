// The tutorial through the product's own screens, in two runs: club creation on the login screen for an account
// without a club, and a level-1 club as the title leaves it from the home introduction to the mailbox. The scripted
// game server answers every screen's requests (exact bytes where the tutorial's own steps send them), the highlighted
// control's button item touched where a row is reached by a press and the full-screen item where by a touch, every
// scene switch through the product's loading scene, and the parts of the road the tutorial leaves to the user (the
// match, the result's card pick, a card pack's reveal) played as a user plays them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>
#include <cstdio>
#include <string>
#include <vector>

#include "CChallengeLeague.h"
#include "CClubInfoManager.h"
#include "CEpisode.h"
#include "CEpisodeTableViewCell.h"
#include "CHome.h"
#include "CItemEquip.h"
#include "CLeagueNode.h"
#include "CPlayerCard.h"
#include "CPlayerManagement.h"
#include "CPopupSelectCardUI.h"
#include "CStengthen.h"
#include "CTopUI.h"
#include "CLogin.h"
#include "CManagement.h"
#include "CPopupMailUI.h"
#include "CPopupMissionUI.h"
#include "CSetting.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupPlayerInfo.h"
#include "CTeamManager.h"
#include "CGameData.h"
#include "CGameResult.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "GameResultStage.h"
#include "HomeTestView.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "LoginWire.h"
#include "ModelTypes.h"
#include "NetTypes.h"
#include "PacketsIds.h"
#include "RestClock.h"
#include "stage/Canvas.h"
#include "stage/Engine.h"
#include "stage/ListView.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/Touch.h"

namespace {

using gameserver::Bytes;
using tutorial::Reached;

// Where the user is asked to tap: the control each highlight opens, by the press row the highlight leads to (the
// script step that the tap runs). Most are found by their unique name among the shown nodes of the running scene;
// the rows, cards and icons the screens build themselves have a finder of their own.
enum class Find {
    Named,           // the one shown node of that name (the overlay's own nodes left out)
    EpisodeStage1,   // the episode list's row of the first stage
    LeagueClub0,     // the challenge league's row of its first club ("Node")
    FirstMission,    // the mission list's row of the first record ("ms_panel")
    MissionClose,    // the mission popup's own close button
    TopEmblem,       // the top bar's club emblem, which leads home
    FirstPack,       // the items page's first card of its first list ("Body")
    PlayersRow,      // the own-players page's row of list index `index` ("Bar")
    PlayersButton,   // that row's list button ("ListButton")
    BoardCard,       // the formation board's card view `index` ("CardBody")
    FirstBoost,      // the board's first boost icon
    PickerCard,      // the card picker's card at list position `index` ("CardBody")
    PickerTutorial,  // the card picker's card at the position it names for the tutorial's card
};

struct Highlight {
    const char* row;   // the press row, "level/step"
    const char* what;  // the control, as the script step names it
    Find find;
    const char* name;
    int index;
    // Set where a position a Part states keeps the control away from the staging's point; the run then checks
    // that the clash still stands, so that a later layout that resolves it drops the entry.
    const char* clash;
};

constexpr const char* kStrengthCardsClash =
    "the strength material cards stand where the strengthen screen's rules build them (a built card stands 44 "
    "points right of its point), and their slots lie under them";

// clang-format off
constexpr Highlight kHighlights[] = {
    {"2/0",   "the mode button",                              Find::Named,         "Mode",           0, nullptr},
    {"3/0",   "the mode panel's challenge league",            Find::Named,         "League0",        0, nullptr},
    {"3/3",   "the first stage of the episode list",          Find::EpisodeStage1, nullptr,          0, nullptr},
    {"4/2",   "the first club of the stage",                  Find::LeagueClub0,   nullptr,          0, nullptr},
    {"5/1",   "the entrance's start button",                  Find::Named,         "StartButton",    0, nullptr},
    {"11/2",  "the top bar's emblem (home)",                  Find::TopEmblem,     nullptr,          0, nullptr},
    {"12/1",  "the home's mission entry",                     Find::Named,         "Mission",        0, nullptr},
    {"12/2",  "the first mission's row",                      Find::FirstMission,  nullptr,          0, nullptr},
    {"12/3",  "the mission detail's claim button",            Find::Named,         "GetButton",      0, nullptr},
    {"12/4",  "the mission popup's close button",             Find::MissionClose,  nullptr,          0, nullptr},
    {"12/6",  "the club-management entry",                    Find::Named,         "Team",           0, nullptr},
    {"12/7",  "the management panel's items button",          Find::Named,         "Item",           0, nullptr},
    {"17/1",  "the first card pack of the items page",        Find::FirstPack,     nullptr,          0, nullptr},
    {"19/2",  "the own-players tab",                          Find::Named,         "TabButton1",     0, nullptr},
    {"19/3",  "the bottom row of the own players",            Find::PlayersRow,    nullptr,          0, nullptr},
    {"19/4",  "the list button of list row 10",               Find::PlayersButton, nullptr,         10, nullptr},
    {"19/6",  "the formation board's tab",                    Find::Named,         "TabButton0",     0, nullptr},
    {"19/9",  "the card of starter 10",                       Find::BoardCard,     nullptr,         10, nullptr},
    {"19/10", "the player information's condition button",    Find::Named,         "Button1",        0, nullptr},
    {"20/1",  "the condition screen's start button",          Find::Named,         "StartButton",    0, nullptr},
    {"20/3",  "the condition screen's back button",           Find::Named,         "Back",           0, nullptr},
    {"21/1",  "the first boost icon",                         Find::FirstBoost,    nullptr,          0, nullptr},
    {"21/3",  "the management screen's back button",          Find::Named,         "Back",           0, nullptr},
    {"22/1",  "the home's strengthen entry",                  Find::Named,         "Enhance",        0, nullptr},
    {"23/1",  "the strength target slot",                     Find::Named,         "TR_LeftSelect",  0, nullptr},
    {"23/2",  "the picker's card 10",                         Find::PickerCard,    nullptr,         10, nullptr},
    {"23/3",  "the first strength material slot",             Find::Named,         "tr_material_small", 0, kStrengthCardsClash},
    {"23/4",  "the picker's tutorial card",                   Find::PickerTutorial, nullptr,         0, nullptr},
    {"23/5",  "the picker's OK button",                       Find::Named,         "OKButton",       0, nullptr},
    {"23/7",  "the strengthen start button",                  Find::Named,         "UpStartButton",  0,
     "the start button carries the cost label the strengthen screen writes at (393.5, 114)"},
    {"23/8",  "the build result's OK button",                 Find::Named,         "OKButton",       0, nullptr},
    {"23/10", "the potential tab",                            Find::Named,         "Tab1",           0, nullptr},
    {"23/11", "the potential target slot",                    Find::Named,         "LeftSelect",     0, nullptr},
    {"23/12", "the picker's card 10",                         Find::PickerCard,    nullptr,         10, nullptr},
    {"23/13", "the potential material slot",                  Find::Named,         "RightSelect",    0, nullptr},
    {"23/14", "the picker's first card",                      Find::PickerCard,    nullptr,          0, nullptr},
    {"23/16", "the strengthen start button",                  Find::Named,         "UpStartButton",  0,
     "the start button carries the cost label the strengthen screen writes at (393.5, 114)"},
    {"23/17", "the potential result's OK button",             Find::Named,         "OKButton",       0, nullptr},
    {"23/19", "the strengthen screen's back button",          Find::Named,         "Back",           0, nullptr},
    {"24/1",  "the club-management entry",                    Find::Named,         "Team",           0, nullptr},
    {"24/2",  "the management panel's strategy button",       Find::Named,         "Strategy",       0, nullptr},
    {"25/1",  "the strategy page's pitch",                    Find::Named,         "Ground1",        0, nullptr},
    {"25/3",  "the management screen's back button",          Find::Named,         "Back",           0, nullptr},
    {"26/1",  "the home's settings button",                   Find::Named,         "Menu",           0, nullptr},
    {"27/1",  "the settings' help tab",                       Find::Named,         "TabButton0",     0, nullptr},
    {"27/3",  "the top bar's emblem (home)",                  Find::TopEmblem,     nullptr,          0, nullptr},
    {"28/2",  "the home's mail entry",                        Find::Named,         "Mail",           0, nullptr},
};
// clang-format on

const Highlight* HighlightOf(const std::string& row) {
    for (const Highlight& h : kHighlights)
        if (row == h.row) return &h;
    return nullptr;
}

// Shown: the node and every parent visible.
bool Shown(const stage::Node* node) {
    for (const stage::Node* n = node; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

bool Within(const stage::Node* node, const stage::Node* ancestor) {
    for (const stage::Node* n = node; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

// The union of the world boxes of a node's shown parts that have a size.
stage::Rect DrawnBox(const stage::Node* node) {
    stage::Rect out;
    if (!node->isVisible()) return out;
    const stage::Rect own = node->worldBoundingBox();
    auto empty = [](const stage::Rect& r) { return r.size.width <= 0 || r.size.height <= 0; };
    if (!empty(own)) out = own;
    for (const stage::Node* child : node->children()) {
        const stage::Rect c = DrawnBox(child);
        if (empty(c)) continue;
        if (empty(out)) {
            out = c;
            continue;
        }
        const float x0 = std::min(out.minX(), c.minX()), y0 = std::min(out.minY(), c.minY());
        const float x1 = std::max(out.maxX(), c.maxX()), y1 = std::max(out.maxY(), c.maxY());
        out = stage::Rect(x0, y0, x1 - x0, y1 - y0);
    }
    return out;
}

std::string Text(const stage::Rect& r) {
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), "(%.1f, %.1f)-(%.1f, %.1f)", r.minX(), r.minY(), r.maxX(), r.maxY());
    return buffer;
}

constexpr float kFadeTouchX = 20;  // inside the full-screen item, away from every highlighted control
constexpr float kFadeTouchY = 840;

// One stage of the sample ladder for a new club: four clubs, none played.
tagCEpisodeInfo FirstStage() {
    tagCEpisodeInfo stage;
    stage.episode_seq = 0;
    stage.matches.assign(4, tagChallengeInfo{});
    for (tagChallengeInfo& m : stage.matches) m.episode_my_score = m.episode_ai_score = -1;
    stage.trophy_sum = 0;
    stage.trophy_max = 12;
    return stage;
}

class TutorialRealRun : public resultstage::ResultStage {
public:
    void SetUp() override {
        ResultStage::SetUp();
        if (HasFatalFailure()) return;
        SeededClub(11);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        for (std::size_t i = 0; i < club->my_team.squad.size(); ++i)
            club->my_team.squad[i].player_seq = static_cast<uint32_t>(kFirstSerial + i);
        // The two tutorial cards a new club holds among its reserves (after the 18 placed cards): the strength
        // build's and the potential training's material; their real player makes every card a potential target.
        for (int i = 0; i < 2; ++i) {
            tagPlayerInfo card = club->MakePlayerInfo("100118", 0);
            card.player_seq = static_cast<uint32_t>(kFirstSerial + kTutorialCardEntry + i);
            card.player_cardId = kTutorialCardId;
            card.player_id = kTutorialPlayerId;
            card.CardCategory = 1;
            club->my_team.squad.push_back(card);
        }
        club->Level = 1;
        club->Exp = 0;
        club->ball_all = 3;
        club->episode_list = {FirstStage()};
        club->episode_clear_count = 1;
        club->episode_level = 1;
        club->episode_cleared = 0;
        club->home_refresh_time = 0;
        net->mission_flg = false;
        net->daily_mission_flg = false;
        net->gift_ball_list.clear();
        net->notice_list.clear();
        net->month_item_check = 0;
        net->month_item_ev_check = 0;
        net->player_reset_flag = 0;
        CGameData* data = CGameData::sharedGameData();
        data->home_attendance = 0;
        data->prev_scene = JQSCENE_LOADING;
        // As the title leaves a club of level 1: the tutorial at the home introduction.
        data->tutorial_finished = 0;
        CTutorialManagerUI::GetInstance()->ResetTutorialLevel0();
        server->standing(API_JQ_CS_INFO_USER_FREE_LOT, API_JQ_CS_INFO_USER_FREE_LOT + 1, 0,
                         Bytes().s32(0).s64(3600).s32(0).s64(600));
        // Three missions, the first one to claim (the list shows the first record at its bottom, under the other
        // two), a card pack on the items page's first list, condition items among the others.
        net->mission_list = {tabMissionInfo{1, kMission, 5}, tabMissionInfo{0, 3002, 2}, tabMissionInfo{0, 3003, 3}};
        club->inventory[0] = {{1000, kPackItem, 1}};
        club->inventory[2] = {{1001, kConditionItem, 5}};
        club->player_capacity = 40;
        club->my_team.boost_list = {{30, 1, {2, 5, 9}}};
    }

    static constexpr int kFirstSerial = 1000;
    static constexpr int kPackCard = 81001;
    static constexpr int kTutorialCardId = 20003139;
    static constexpr int kTutorialCardEntry = 18;  // the first reserve
    static constexpr int kTutorialPlayerId = 31380;
    static constexpr int kMission = 3001;
    static constexpr int kConditionPack = 100;
    static constexpr int kPackItem = 401002;
    static constexpr int kConditionItem = 302000;

    // The requests of the tutorial's road, in order, with the bytes its own steps send.
    void ScriptTheRoad() {
        // The entrance's start: nothing bought, then the stage's start with its episode and match seq.
        server->expect(API_JQ_CS_BUY_POSIT_ITEM)
            .body(Bytes().zeros(25))
            .reply(API_JQ_CS_BUY_POSIT_ITEM + 1, 0, Bytes().s32(100).s32(4000).u8(0).u8(0));
        server->expect(API_JQ_CS_START_CH_LEAGUE)
            .body(Bytes().s32(0).s32(101))
            .reply(API_JQ_SC_START_CH_LEAGUE, 0, Bytes().s32(2).s64(1200));
        // The result: the report, the progress re-read, the chance table; the prize when a card is taken.
        resultstage::tagEndReply end;
        end.trophies = 3;
        end.exp = 20;  // within level 1: no level-up on the way
        server->expect(API_JQ_CS_UPDATE_RESULT_CH_SCORE)
            .reply(API_JQ_CS_UPDATE_RESULT_CH_SCORE + 1, 0, resultstage::ChallengeEnd(end));
        server->expect(API_JQ_CS_INFO_CH_LEAGUE)
            .body("")
            .reply(API_JQ_SC_INFO_CH_LEAGUE, 0, resultstage::ChallengeLeague(0, 3, 0, 3));
        server->expect(API_JQ_CS_INFO_CHANCE_CARD_ITEM)
            .reply(API_JQ_SC_INFO_CHANCE_CARD_ITEM, 0,
                   resultstage::ChanceTable(30, 20, 101000, false, {{1, 100101, 1}, {2, 101000, 250}, {2, 140042, 1}}));
        server->expect(API_JQ_CS_GET_CHANCE_CARD_ITEM)
            .body("")
            .reply(API_JQ_SC_GET_CHANCE_CARD_ITEM, 0, resultstage::PrizeItem(140042, 1));
        // The home's mission claim, then the list read again.
        server->expect(API_JQ_CS_END_MISSION_INDEMN_ITEM)
            .body(Bytes().s32(kMission))
            .reply(API_JQ_SC_END_MISSION_INDEMN_ITEM, 0, Bytes().u8(0));
        server->expect(API_JQ_CS_INFO_MISSION)
            .body("")
            .reply(API_JQ_SC_INFO_MISSION, 0, Bytes().s32(1).s8(0).s32(3002).s32(0));
        // The items page's pack: one card.
        Bytes card;
        card.s32(kPackCard).s32(100105).s32(5005).u8(1).u8(3).u8(0).u8(0).u8(2).s32(1).s32(1).s32(0).u8(1).u8(0);
        server->expect(kOpenPack)
            .body(Bytes().s32(kPackItem).s8(0))
            .reply(kOpenPack + 1, 0, Bytes().s32(1).raw(card).u8(0).u8(0));
        // Back on the line-up: the pack's card (first in the own-players list) took line-up slot 10 from squad
        // entry 10, which went to the reserves; both entries as the squad's saving writes them (serial, group,
        // spot, position, line-up number). From here on the pack's card is squad entry 10.
        server->expect(API_JQ_CS_UPDATE_POSITION_PLAYER)
            .body(Bytes()
                      .s32(2)
                      .s32(kPackCard)
                      .u8(0)
                      .s32(1704)
                      .u8(3)
                      .s32(1)
                      .s32(kFirstSerial + 10)
                      .u8(2)
                      .s32(0)
                      .u8(3)
                      .s32(1))
            .reply(API_JQ_SC_UPDATE_POSITION_PLAYER, 0, Bytes().u8(0));
        // The boost records go with the same saving.
        server->expect(API_JQ_CS_UPDATE_BOOST_TEAM_PM).reply(API_JQ_SC_UPDATE_BOOST_TEAM_PM, 0, Bytes().u8(0));
        server->expect(API_JQ_CS_UPDATE_KICK_PLAYER).reply(API_JQ_SC_UPDATE_KICK_PLAYER, 0, Bytes().u8(0));
        // The condition item on squad entry 10, the pack's card.
        server->expect(API_JQ_CS_UPDATE_CONDITION_PLAYER)
            .body(Bytes().s32(kPackCard))
            .reply(API_JQ_SC_UPDATE_CONDITION_PLAYER, 0, Bytes().u8(0));
        // The strength build of entry 10 with the first tutorial card; the potential training of entry 10 with the
        // first listed material.
        Bytes strength;
        strength.s32(kPackCard).s32(kFirstSerial + kTutorialCardEntry);
        for (int i = 0; i < 5; ++i) strength.s32(-1);
        server->expect(API_JQ_CS_UPDATE_STRENGTH_PLAYER)
            .body(strength.s8(0))
            .reply(API_JQ_SC_UPDATE_STRENGTH_PLAYER, 0,
                   Bytes().s8(1).s32(0).u16(1).s32(1101).s32(1102).u8(3).s32(900000).s32(40).s8(0).s8(0).s32(240));
        server->expect(API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER)
            .body(Bytes().s32(kPackCard).s32(kFirstSerial + kTutorialCardEntry + 1).s8(0))
            .reply(API_JQ_SC_UPDATE_LATENT_STRENGTH_PLAYER, 0, Bytes().s8(1).u8(4).s32(880000).s32(45).s8(0));
    }
    static constexpr uint16_t kOpenPack = API_JQ_CS_OPEN_PLAYER_CARD_ITEM_V2;

    // The result after the tutorial has left it: the card pick's help page, a card dealt and opened, its prize
    // taken and counted, OK.
    void PickTheResultCard() {
        ASSERT_NO_FATAL_FAILURE(HoldTheChanceTable());
        DealAndOpen(1);
        ASSERT_TRUE(TapSprite(screen->Sprite("Next")));
        ASSERT_TRUE(RunUntil([&] { return view().PickPhase() == PICK_DONE; }));
        ASSERT_TRUE(RunUntil([&] { return OkEnabled(); }, 2400));
        ASSERT_TRUE(TapSprite(screen->Sprite("OK")));
        EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_CHALLENGE);
        screen = nullptr;
        keep = nullptr;
    }

    static CTutorialManagerUI* Overlay() { return CTutorialManagerUI::GetInstance(); }

    // The staging row a press row is reached through: the level 1 row, the level 2 row (the mode panel), else the
    // row of the sub-step before (the card-slot row by the point its touch button took).
    const tutorial::StagingRow* StagingRowFor(int level, int step) const {
        if (level == 2) return &tutorial::kLevelOneRow;
        if (level == 3 && step == 0) return &tutorial::kLevelTwoRow;
        const stage::Node* menu = Overlay()->ButtonMenu();
        for (int card : {-1, 0, 1}) {
            const tutorial::StagingRow* row = tutorial::FindStagingRow(level, step - 1, card);
            if (row && (card < 0 || menu->position() == stage::Point(row->bx, row->by))) return row;
        }
        return nullptr;
    }
    // Its "Button at" point; the level 2 row keeps the point the script step gave the touch button.
    stage::Point ButtonAtFor(int level, int step) const {
        if (level == 3 && step == 0) {
            for (const tutorial::Action& a : tutorial::FindScriptRow(2, 0)->actions)
                if (a.op == tutorial::Op::MoveButton) return {a.x, a.y};
        }
        const tutorial::StagingRow* row = StagingRowFor(level, step);
        return row ? stage::Point(row->bx, row->by) : stage::Point(-1, -1);
    }

    // The one shown node of a name (the overlay's own nodes left out); null when none or several are shown.
    stage::Node* NamedControl(const char* name) const {
        stage::Node* found = nullptr;
        for (stage::Node* n : d->findAll(name, g_pJqScene)) {
            if (!Shown(n) || Within(n, Overlay())) continue;
            if (found) return nullptr;
            found = n;
        }
        return found;
    }

    stage::Node* ControlOf(const Highlight& h) const {
        CManagement* hub = SceneOf(JQSCENE_MANAGEMENT) ? CManagement::m_Inst : nullptr;
        CStengthen* strengthen = ScreenOf<CStengthen>();
        CPopupSelectCardUI* picker = strengthen ? strengthen->Picker() : nullptr;
        CPlayerManagement* players = hub ? hub->GetPlayerManagement() : nullptr;
        switch (h.find) {
            case Find::Named:
                return NamedControl(h.name);
            case Find::EpisodeStage1: {
                CEpisode* episode = ScreenOf<CEpisode>();
                stage::ListCell* cell =
                    episode ? episode->GetTableView()->cellAtIndex(static_cast<unsigned>(episode->GetRowCount() - 1))
                            : nullptr;
                return cell ? cell->childByTag(CEpisodeTableViewCell::TAG_PANEL) : nullptr;
            }
            case Find::LeagueClub0: {
                CChallengeLeague* league = ScreenOf<CChallengeLeague>();
                if (!league || league->GetClubRows().empty()) return nullptr;
                return league->GetClubRows().back()->GetSprite("Node");
            }
            case Find::FirstMission: {
                stage::Node* row = CPopupMissionUI::m_Inst ? CPopupMissionUI::m_Inst->RowAt(0, 0) : nullptr;
                return row ? row->childByTag(CPopupMissionUI::kPanelTag) : nullptr;
            }
            case Find::MissionClose: {
                // The detail's own close button is not shown any more once its reward is claimed.
                if (!CPopupMissionUI::m_Inst) return nullptr;
                for (stage::Node* n : d->findAll("Close", CPopupMissionUI::m_Inst))
                    if (Shown(n)) return n;
                return nullptr;
            }
            case Find::TopEmblem:
                return CTopUI::m_Inst && CTopUI::m_Inst->GetLoader() ? CTopUI::m_Inst->GetLoader()->sprite("Emblem")
                                                                     : nullptr;
            case Find::FirstPack: {
                stage::LevelLoader* pack = hub && hub->GetItemEquip() ? hub->GetItemEquip()->CardLoader(0, 0) : nullptr;
                return pack ? pack->sprite("Body") : nullptr;
            }
            case Find::PlayersRow:
            case Find::PlayersButton: {
                stage::LevelLoader* row = players ? players->RowLoader(h.index) : nullptr;
                return row ? row->sprite(h.find == Find::PlayersRow ? "Bar" : "ListButton") : nullptr;
            }
            case Find::BoardCard:
                return CTeamManager::m_Inst ? CTeamManager::m_Inst->m_pPlayerCard[h.index]->GetLHSprite("CardBody")
                                            : nullptr;
            case Find::FirstBoost: {
                CTeamManager* board = CTeamManager::m_Inst;
                if (!board || !board->m_pBoostList) return nullptr;
                for (stage::Node* n : d->findAll("BoostIcon", board->m_pBoostList))
                    if (Shown(n)) return n;
                return nullptr;
            }
            case Find::PickerCard:
            case Find::PickerTutorial: {
                const int p = h.find == Find::PickerCard ? h.index : picker ? picker->GetTutorialLatencyCardIDX() : -1;
                CPlayerCard* card = picker ? picker->ViewAt(p) : nullptr;
                return card ? card->GetLHSprite("CardBody") : nullptr;
            }
        }
        return nullptr;
    }

    // The screen as the user sees it: the clear middle of the hole lies on the control and shows it undimmed
    // (the same pixel as without the overlay), a far corner of the screen is dimmed, and the arrow stands over the
    // control's column on the side its scale says (above when upright, below when mirrored). "" when so.
    std::string HoleAndArrowFault(const std::string& row) const {
        const Highlight* h = HighlightOf(row);
        stage::Node* control = h ? ControlOf(*h) : nullptr;
        const tutorial::StagingRow* staged = StagingRowFor(Overlay()->Level(), Overlay()->Step());
        if (!control || !staged) return "no control or staging row";
        const stage::Rect r = control->worldBoundingBox();
        const stage::Point hole(staged->cornerX + staged->sx * kHoleImage / 2,
                                staged->cornerY - staged->sy * kHoleImage / 2);
        if (!r.containsPoint(hole))
            return "the hole's middle " + Text(stage::Rect(hole, {0, 0})) + " is off " + Text(r);
        const stage::Point corner(hole.x < kDesignW / 2 ? kDesignW - 5 : 5, hole.y < kDesignH / 2 ? kDesignH - 5 : 5);
        uint32_t with[2], without[2];
        for (uint32_t* out : {with, without}) {
            Overlay()->setVisible(out == with);
            stage::Canvas* canvas = stage::Canvas::create(kDesignW, kDesignH);
            canvas->beginWithClear(0, 0, 0, 1);
            canvas->drawNode(stage::Engine::shared().runningScene());
            canvas->end();
            out[0] = canvas->pixel(static_cast<int>(hole.x), static_cast<int>(hole.y));
            out[1] = canvas->pixel(static_cast<int>(corner.x), static_cast<int>(corner.y));
        }
        Overlay()->setVisible(true);
        if (with[0] != without[0]) return "the hole's middle is dimmed";
        if (Brightness(with[1]) >= Brightness(without[1])) return "the far corner is not dimmed";
        stage::Node* arrow = Overlay()->ArrowNode();
        const stage::Rect drawn = DrawnBox(arrow);
        const bool column = drawn.maxX() >= r.minX() && drawn.minX() <= r.maxX();
        const bool side = arrow->scaleY() > 0 ? drawn.midY() >= r.midY() : drawn.midY() <= r.midY();
        if (!column || !side) return "the arrow at " + Text(drawn) + " does not point at " + Text(r);
        return "";
    }
    static int Brightness(uint32_t rgba) {
        return ((rgba >> 24) & 0xFF) + ((rgba >> 16) & 0xFF) + ((rgba >> 8) & 0xFF);
    }
    static constexpr float kHoleImage = 128;  // "whitehole.png": clear inside an ellipse around its middle
    static constexpr float kDesignW = 569;
    static constexpr float kDesignH = 853;

    // The highlight of a press row lies on the control the row's step expects: the control is shown and its
    // on-screen rectangle holds the staging's point (or, for a stated clash, still does not). "" when so.
    std::string HighlightFault(const std::string& row) const {
        const Highlight* h = HighlightOf(row);
        if (!h) return "no control listed for the row";
        const stage::Point at = ButtonAtFor(Overlay()->Level(), Overlay()->Step());
        stage::Node* control = ControlOf(*h);
        if (!control) return std::string(h->what) + " is not on the screen, or not once";
        const stage::Rect r = control->worldBoundingBox();
        const bool holds = r.containsPoint(at);
        if (holds == !h->clash) return "";
        char point[48];
        std::snprintf(point, sizeof(point), "(%.0f, %.0f)", at.x, at.y);
        return std::string(h->what) + " at " + Text(r) + (holds ? " now holds " : " misses ") + point;
    }
    int SceneId() const { return g_pJqScene ? g_pJqScene->GetSceneState() : -1; }
    bool Settled() const { return g_pJqScene && d->runningScene() == g_pJqScene && !d->isTransition(); }

    bool TouchButton() {
        stage::Node* item = Overlay()->ButtonItem();
        const stage::Point at = item->parent()->convertToWorldSpace(item->position());
        return d->tap(stage::TouchTarget(stage::GlPt{at.x, at.y}));
    }
    bool TouchFade() { return d->tap(stage::TouchTarget(stage::GlPt{kFadeTouchX, kFadeTouchY})); }

    // The press and touch rows of the script from `fromLevel` on, in order, up to and including (level, step).
    static std::vector<std::string> ScriptRows(int fromLevel, int level, int step) {
        std::vector<std::string> out;
        for (const tutorial::ScriptRow& row : tutorial::kScript) {
            if (row.level < fromLevel) continue;
            if (row.reached == Reached::Press || row.reached == Reached::Touch)
                out.push_back(RowName(row.level, row.step == tutorial::kAnyStep ? 0 : row.step));
            if (row.level == level && row.step == step) break;
        }
        return out;
    }
    static std::string RowName(int level, int step) { return std::to_string(level) + "/" + std::to_string(step); }

    static bool SceneOf(int id) { return g_pJqScene && g_pJqScene->GetSceneState() == id; }
    template <class T>
    static T* ScreenOf() {
        return g_pJqScene ? dynamic_cast<T*>(g_pJqScene->GetScreenLayer()) : nullptr;
    }
    // What a row's hook left on its real screen, looked at when the next row is ready for the user.
    static std::string HookEffect(const std::string& row) {
        CHome* home = ScreenOf<CHome>();
        CManagement* hub = SceneOf(JQSCENE_MANAGEMENT) ? CManagement::m_Inst : nullptr;
        CPopupMissionUI* mission = CPopupMissionUI::m_Inst;
        if (row == "2/0") return home && HomeTestView(home).ModeMenuLayer()->isVisible() ? "" : "the mode panel is up";
        if (row == "12/1") return mission && home && mission->parent() == home ? "" : "the mission popup is open";
        if (row == "12/2") return mission && mission->m_bShowSubPopup ? "" : "the mission's detail is open";
        if (row == "12/4") return !mission || !mission->parent() ? "" : "the mission popup is closed";
        if (row == "12/6")
            return home && HomeTestView(home).ManageMenuLayer()->isVisible() ? "" : "the management panel is up";
        if (row == "19/2") return hub && hub->CurrentTab() == 1 ? "" : "the own-players tab";
        if (row == "19/6") return hub && hub->CurrentTab() == 0 ? "" : "the formation board's tab, the squad saved";
        if (row == "19/9")
            return CPopupPlayerInfo::m_Inst && hub && CPopupPlayerInfo::m_Inst->parent() == hub
                       ? ""
                       : "the player information of entry 10";
        if (row == "24/1")
            return home && HomeTestView(home).ManageMenuLayer()->isVisible() ? "" : "the management panel is up";
        if (row == "27/1") return CSetting::m_Inst && CSetting::m_Inst->currentTab() == 0 ? "" : "the help topics' tab";
        if (row == "21/1")
            return CTeamManager::m_Inst && CTeamManager::m_Inst->m_nSelectBoost == -1 ? ""
                                                                                      : "the boost marks cleared again";
        return "";
    }
};

}  // namespace

// From the home introduction of a level-1 club to the mailbox: the home, the episode list, the challenge league, the
// entrance, the match, the result, the league again, the home's mission claim, the management hub's items page, a
// card pack, the own-players page and the board, the condition item, the boosts, the strength build and the
// potential training, the strategy page, the help topics and the home's end.
TEST_F(TutorialRealRun, FromTheHomeIntroductionToTheMailboxThroughTheRealScreens) {
    CTutorialManagerUI* t = Overlay();
    CGameData* data = CGameData::sharedGameData();
    const auto began = std::chrono::steady_clock::now();
    ScriptTheRoad();
    Enter(JQSCENE_HOME);

    // Rows whose highlight is photographed: the mode button, the mode panel's challenge league, the management
    // panel's items button, the player information's condition button and the home's settings button.
    const std::pair<const char*, const char*> kShots[] = {{"2/0", "real_home_mode_button"},
                                                          {"3/0", "real_mode_panel_league0"},
                                                          {"12/7", "real_manage_panel_items"},
                                                          {"19/10", "real_board_player_info"},
                                                          {"26/1", "real_home_settings_button"}};
    std::vector<std::string> rows;  // every press and touch, as "level/step"
    std::vector<int> scenes = {SceneId()};
    std::string lastRow, checkedFor;
    int frames = 0, repeats = 0;
    bool matchPlayed = false, resultDone = false, packDone = false;
    while (frames < 60 * 300 && !HasFatalFailure() && !data->tutorial_finished) {
        if (SceneId() != scenes.back()) scenes.push_back(SceneId());
        if (t->parent() && !t->IsTouchLocked() && t->parent()->isRunning() && Settled()) {
            if (!lastRow.empty() && checkedFor != lastRow) {
                checkedFor = lastRow;
                const std::string missing = HookEffect(lastRow);
                EXPECT_EQ(missing, "") << "after " << lastRow;
            }
            const tutorial::ScriptRow* row = tutorial::FindScriptRow(t->Level(), t->Step());
            const std::string at = RowName(t->Level(), t->Step());
            for (const auto& shot : kShots) {
                if (at != shot.first) continue;
                shots::RunToRest(*d);  // the highlighted screen at rest, as the user meets it
                EXPECT_EQ(HoleAndArrowFault(at), "") << at;
                EXPECT_FALSE(Screenshot("tutorial", shot.second).empty());
            }
            if (!rows.empty() && rows.back() == at && ++repeats > 3) {
                ADD_FAILURE() << "the run stands still at " << at;
                break;
            }
            if (rows.empty() || rows.back() != at) repeats = 0;
            if (row && row->reached == Reached::Press) {
                rows.push_back(at);
                lastRow = at;
                EXPECT_EQ(HighlightFault(at), "") << at;
                EXPECT_TRUE(t->ArrowNode() && t->ArrowNode()->isVisible()) << at;
                EXPECT_TRUE(TouchButton()) << at;
            } else if (row && row->reached == Reached::Touch) {
                rows.push_back(at);
                lastRow = at;
                EXPECT_TRUE(TouchFade()) << at;
            }
        } else if (!t->parent() && Settled()) {
            // The parts of the road the tutorial leaves to the user.
            if (SceneId() == JQSCENE_SIMUL && !matchPlayed) {
                matchPlayed = true;
                PlayToFullTime(MATCH_CHALLENGE_LEAGUE);
            } else if (SceneId() == JQSCENE_RESULT && !resultDone && t->Level() == 11) {
                resultDone = true;
                PickTheResultCard();
            } else if (SceneId() == JQSCENE_CARDOPEN && data->card_open_class != kConditionPack && !packDone) {
                // The pack's card has been revealed once OK takes touches: back to the management hub.
                auto* ok = dynamic_cast<stage::LevelSprite*>(d->find("OK", g_pJqScene));
                if (ok && ok->isVisible() && !ok->isTouchDisabled() && !data->touch_lock) {
                    packDone = true;
                    EXPECT_TRUE(d->tap(stage::TouchTarget(ok)));
                }
            }
        }
        d->waitWorkers(1);  // the loading scene's preloading
        d->frames(1);
        ++frames;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    std::printf("[ real run ] %d frames (%.1f s on the test clock), %zu presses and touches, %.0f ms\n", frames,
                frames / 60.0, rows.size(), ms);

    // Every press and touch row of the script from the home introduction on, each once and in order.
    EXPECT_EQ(rows, ScriptRows(1, 28, 2));
    // Every switch through the loading scene (the match scene too).
    const std::vector<int> road = {
        JQSCENE_HOME,       JQSCENE_LOADING,    JQSCENE_EPISODE,    JQSCENE_LOADING,    JQSCENE_CHALLENGE,
        JQSCENE_LOADING,    JQSCENE_ENTERANCE,  JQSCENE_LOADING,    JQSCENE_SIMUL,      JQSCENE_RESULT,
        JQSCENE_LOADING,    JQSCENE_CHALLENGE,  JQSCENE_LOADING,    JQSCENE_HOME,       JQSCENE_LOADING,
        JQSCENE_MANAGEMENT, JQSCENE_LOADING,    JQSCENE_CARDOPEN,   JQSCENE_LOADING,    JQSCENE_MANAGEMENT,
        JQSCENE_LOADING,    JQSCENE_CARDOPEN,   JQSCENE_LOADING,    JQSCENE_MANAGEMENT, JQSCENE_LOADING,
        JQSCENE_HOME,       JQSCENE_LOADING,    JQSCENE_STRENGTHEN, JQSCENE_LOADING,    JQSCENE_HOME,
        JQSCENE_LOADING,    JQSCENE_MANAGEMENT, JQSCENE_LOADING,    JQSCENE_HOME,       JQSCENE_LOADING,
        JQSCENE_SETTING,    JQSCENE_LOADING,    JQSCENE_HOME};
    EXPECT_EQ(scenes, road);
    // The requests of the road, in order (the home's free-draw record on each entry).
    const std::vector<uint16_t> sent = {API_JQ_CS_INFO_USER_FREE_LOT,
                                        API_JQ_CS_BUY_POSIT_ITEM,
                                        API_JQ_CS_START_CH_LEAGUE,
                                        API_JQ_CS_UPDATE_RESULT_CH_SCORE,
                                        API_JQ_CS_INFO_CH_LEAGUE,
                                        API_JQ_CS_INFO_CHANCE_CARD_ITEM,
                                        API_JQ_CS_GET_CHANCE_CARD_ITEM,
                                        API_JQ_CS_INFO_USER_FREE_LOT,
                                        API_JQ_CS_END_MISSION_INDEMN_ITEM,
                                        API_JQ_CS_INFO_MISSION,
                                        kOpenPack,
                                        API_JQ_CS_UPDATE_POSITION_PLAYER,
                                        API_JQ_CS_UPDATE_BOOST_TEAM_PM,
                                        API_JQ_CS_UPDATE_KICK_PLAYER,
                                        API_JQ_CS_UPDATE_CONDITION_PLAYER,
                                        API_JQ_CS_INFO_USER_FREE_LOT,
                                        API_JQ_CS_UPDATE_STRENGTH_PLAYER,
                                        API_JQ_CS_UPDATE_LATENT_STRENGTH_PLAYER,
                                        API_JQ_CS_INFO_USER_FREE_LOT,
                                        API_JQ_CS_INFO_USER_FREE_LOT,
                                        API_JQ_CS_INFO_USER_FREE_LOT};
    EXPECT_EQ(Requests(), sent);
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_TRUE(matchPlayed && resultDone && packDone);
    // The end on the home screen: the flag set, the overlay off, the mailbox open and the mode button's highlight
    // looping.
    ASSERT_EQ(data->tutorial_finished, 1);
    EXPECT_EQ(t->parent(), nullptr);
    CHome* home = ScreenOf<CHome>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->m_strOpenPopup, "Mail");
    ASSERT_NE(CPopupMailUI::m_Inst, nullptr);
    EXPECT_EQ(CPopupMailUI::m_Inst->parent(), home);
    EXPECT_TRUE(HomeTestView(home).ModeButton()->isAnimationPlaying());
    d->frames(30);
    Screenshot("tutorial", "real_end_mailbox");
}

namespace {

// Club creation on the product's login screen, the game server answering as it does for an account without a club.
class TutorialRealClubCreation : public ScreenStage {
public:
    void SetUp() override {
        ScreenStage::SetUp();
        if (HasFatalFailure()) return;
        account.has_club = false;
        loginwire::ServeAccount(*server, account);
        ConnectAndLogin(account.server_seconds);
        CGameData* data = CGameData::sharedGameData();
        data->touch_lock = 0;
        data->home_attendance = 0;
        // As the title leaves a new user: the tutorial at club creation.
        CTutorialManagerUI::GetInstance()->ResetTutorial();
    }
    static CLogin* Login() {
        return g_pJqScene && g_pJqScene->GetSceneState() == JQSCENE_LOGIN && g_pJqScene->childCount() > 0
                   ? dynamic_cast<CLogin*>(g_pJqScene->childAt(0))
                   : nullptr;
    }
    void TypeName(const std::string& name) {
        ASSERT_TRUE(Tap("InputImage3"));
        d->frames(15);  // the main layer's raise settles
        ASSERT_TRUE(d->imeInsert(name));
        d->frames(1);
        d->imeEnter();
        d->frames(15);
    }
    tagLoginAccount account;
};

}  // namespace

// The three club-creation balloons on the real login screen, each passed with a touch, the club made between the
// second and the third, and the home screen through the loading scene taking the tutorial on at its introduction.
TEST_F(TutorialRealClubCreation, TheBalloonsOfTheThreeStagesThenTheHomeIntroduction) {
    CTutorialManagerUI* t = CTutorialManagerUI::GetInstance();
    CGameData* data = CGameData::sharedGameData();
    Enter(JQSCENE_LOGIN);
    std::vector<std::string> rows;
    std::vector<int> scenes = {g_pJqScene->GetSceneState()};
    bool named = false, created = false, showed = false, entered = false;
    for (int frames = 0; frames < 60 * 60 && !HasFatalFailure(); ++frames) {
        const int scene = g_pJqScene ? g_pJqScene->GetSceneState() : -1;
        if (scene != scenes.back()) scenes.push_back(scene);
        const bool settled = g_pJqScene && d->runningScene() == g_pJqScene && !d->isTransition();
        if (scene == JQSCENE_HOME && t->parent() && t->Level() == 1) break;  // the introduction's balloon passed
        CLogin* login = Login();
        if (t->parent() && !t->IsTouchLocked() && t->parent()->isRunning() && settled) {
            const tutorial::ScriptRow* row = tutorial::FindScriptRow(t->Level(), t->Step());
            if (row && row->reached == Reached::Touch) {
                rows.push_back(std::to_string(t->Level()) + "/" + std::to_string(t->Step()));
                EXPECT_TRUE(d->tap(stage::TouchTarget(stage::GlPt{kFadeTouchX, kFadeTouchY})));
            }
        } else if (!t->parent() && login && settled) {
            // Between the balloons the screen is the user's: the emblem kept, a name typed, the club made, the
            // first players shown, into the game.
            if (t->Level() == -2 && login->state() == CLogin::STATE_EMBLEM) {
                EXPECT_TRUE(Tap("Button1"));
            } else if (t->Level() == -1 && login->state() == CLogin::STATE_NAMING && !named) {
                named = true;
                TypeName("Hilltop");
                if (CPopupNoticeTopUI::m_Inst) CPopupNoticeTopUI::m_Inst->DisablePopUp();
                EXPECT_TRUE(Tap("Button1"));
            } else if (t->Level() == 0 && login->step() == 3 && !showed) {
                showed = true;
                created = login->clubCreated();
                EXPECT_TRUE(Tap("OK"));
            } else if (t->Level() == 0 && login->state() == CLogin::STATE_FIRST_PLAYERS && !entered) {
                entered = true;
                EXPECT_TRUE(Tap("Button1"));
            }
        }
        d->waitWorkers(1);
        d->frames(1);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"-3/1", "-2/1", "-1/1"}));
    EXPECT_EQ(scenes, (std::vector<int>{JQSCENE_LOGIN, JQSCENE_LOADING, JQSCENE_HOME}));
    EXPECT_TRUE(named && created && showed && entered);
    // The club was made once, with the typed name and the emblem shown; the tutorial goes on at the home.
    int creations = 0;
    for (const gameserver::Frame& f : server->frames())
        if (f.id == API_JQ_CS_CREATE_TEAM) {
            ++creations;
            EXPECT_EQ(f.body.substr(0, 64), Bytes().text("Hilltop", 64).str());
        }
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(data->tutorial_finished, 0);
    ASSERT_NE(t->parent(), nullptr);
    EXPECT_EQ(t->parent(), g_pJqScene->childByTag(CHome::kSceneTag));
    EXPECT_EQ(t->Level(), 1);
}
