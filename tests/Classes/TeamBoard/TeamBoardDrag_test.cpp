// Dragging, dropping and swapping cards with real touches: the drop outcomes and their toasts, the in-match
// substitutions against the match data, a second finger, and the busy flag and touch id that every touch gives
// back whatever path it takes.
#include <gtest/gtest.h>

#include <functional>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupPlayerInfo.h"
#include "GameStrings.h"
#include "StandInManagementScreen.h"
#include "TeamBoardStage.h"
#include "stage/LevelSprite.h"
#include "stage/ColorLayer.h"
#include "stage/LevelLoader.h"

namespace {

// Drives the squad board with simulated touches and checks the released card, the squad data and
// the toast. A case prepares the shared club or match data first, then attaches the board, drags
// or taps by view index, and settles the flight before reading final positions. Squad slot 0 is
// the goalkeeper, so the outfield card in slot i has its cell in spot[i - 1] and rests at (19 * x
// + 42, -22 * y - 73). Touch flag, match lists and player records sit in shared game data, so a
// case that changes them has to put them back or start by clearing them.
class TeamBoardDrag : public TeamBoardStage {
public:
    StandInManagementScreen* hub = nullptr;  // the stand-in management screen of a case that needs one
    tagTeamInfo& Own() { return CClubInfoManager::sharedClubInfoManager()->my_team; }
    // Looks a player up by serial because slots are not stable: a drop or a selection can reorder
    // the squad. The first match wins, and -1 means the serial is not in the squad, so callers
    // assert the range before indexing with it.
    int IndexOf(const tagTeamInfo& team, uint32_t serial) {
        for (std::size_t i = 0; i < team.squad.size(); ++i)
            if (team.squad[i].player_seq == serial) return static_cast<int>(i);
        return -1;
    }
    // The match team is filled from the own club on each call, so changes to the own club must
    // come before it, and swaps made in one case do not reach the next. The board then works on
    // my_match_team, which is where the match tests read their results.
    CTeamManager* AttachMatch() {
        CGameData* data = CGameData::sharedGameData();
        data->my_match_team.CopyClubFrom(Own());
        return Attach(TYPE_SQUAD_MATCH, &data->my_match_team, 2, true, 2);
    }
    // The 0.6 seconds let the panel finish its move before its state is read. A failed ASSERT
    // leaves just this helper, not the calling test, which then goes on with the panel in the
    // wrong state.
    void OpenPanel() {
        d->tap(Board()->m_pPanelText);
        d->seconds(0.6);
        ASSERT_TRUE(Board()->IsUpSubPlayerPanel());
    }
    // A substitute pressed on the open panel (which closes), moved onto a view once the panel rests, released.
    void SubstituteOnto(int sub, int view, int id = 0) {
        d->touchBegan(Body(sub), id);
        d->seconds(0.6);
        // Both positions are read after the wait, because the press sets the panel moving and a
        // substitute's place taken earlier would be out of date. The finger moves by the
        // difference between the two layers, so the card lands exactly on the target wherever it
        // was gripped.
        const stage::Point from = Layer(sub)->position();
        const stage::Point to = Layer(view)->position();
        d->touchMoved(id, stage::Delta{to.x - from.x, to.y - from.y});
        d->frames(1);
        d->touchEnded(id);
        d->frames(1);
    }
    std::string Text(int id) { return GetStringData(id); }
    // Reads 1 while a card is held and 0 once the touch has been given back.
    uint8_t Busy() { return CGameData::sharedGameData()->touch_lock; }
};

}  // namespace

TEST_F(TeamBoardDrag, DropsOutcomesAndToasts) {
    // One row is one drag on a freshly filled team: an optional change to the team, the view to
    // drag, the drop point worked out after the board is attached, the expected toast and a check
    // run once the cards have settled.
    struct Case {
        const char* what;
        std::function<void(tagTeamInfo&)> team;  // changes to the stage's 4-3-3
        int view;
        std::function<stage::Point(TeamBoardDrag&)> to;
        int toast;  // 0: none
        std::function<void(TeamBoardDrag&, const tagTeamInfo&)> check;
    };
    const Case cases[] = {
        {"a forward onto a free midfield cell takes that line and spot", nullptr, 8,
         [](TeamBoardDrag&) { return LayerAtCell(8, 11); }, 0,
         [](TeamBoardDrag& t, const tagTeamInfo& team) {
             // The forward's new line can change his slot, so he is found again by serial. Dropped
             // at row 11, he ends on row 10, where the stage's midfielders stand, and the forward
             // line falls from three to two.
             const int i = t.IndexOf(team, 1008);
             ASSERT_GE(i, 1);
             EXPECT_EQ(team.GetPlayerEntryPos(i), POS_MF);
             EXPECT_EQ(team.spot[i - 1].x, 8);
             EXPECT_EQ(team.spot[i - 1].y, 10);
             EXPECT_EQ(team.line_count[3], 2);
             EXPECT_TRUE(t.Board()->m_pPlayerCard[i]->GetLHSprite("Warning")->isVisible());
         }},
        {"a card covering two cards", nullptr, 5, [](TeamBoardDrag&) { return LayerAtCell(7, 18); }, 1170002,
         [](TeamBoardDrag& t, const tagTeamInfo& team) {
             EXPECT_EQ(team.squad[5].player_seq, 1005u);
             EXPECT_EQ(t.Layer(5)->position(), stage::Point(19 * 4 + 42, -22 * 10 - 73));
         }},
        {"the last forward leaving his line",
         [](tagTeamInfo& team) {
             // Builds a 5-4-1: five defenders on row 19, four midfielders on row 8 and a single
             // forward at (13, 3). With one forward in the line, moving him out would leave it
             // empty, which is the case being refused.
             const tagPoint spots[SPOT_COUNT] = {{2, 19}, {7, 19}, {12, 19}, {17, 19}, {22, 19},
                                                 {3, 8},  {9, 8},  {15, 8},  {21, 8},  {13, 3}};
             for (int k = 0; k < SPOT_COUNT; ++k) team.spot[k] = spots[k];
             for (int i = 1; i <= 10; ++i) team.squad[i].player_position = i <= 5 ? POS_DF : (i <= 9 ? POS_MF : POS_FW);
             // Runs after the positions are rewritten, so that the formation data is worked out
             // from the new 5-4-1 and not from the 4-3-3 it replaces.
             team.MakeFormation();
         },
         10, [](TeamBoardDrag&) { return LayerAtCell(13, 14); }, 1170003,
         [](TeamBoardDrag& t, const tagTeamInfo& team) {
             EXPECT_EQ(team.spot[9].y, 3);
             // The refused forward is back at his cell: 19 * 13 + 42 = 289 and -22 * 3 - 73 =
             // -139.
             EXPECT_EQ(t.Layer(10)->position(), stage::Point(19 * 13 + 42, -22 * 3 - 73));
         }},
        {"the goalkeeper moved", nullptr, 0, [](TeamBoardDrag&) { return stage::Point(200, -603); }, 1170004,
         [](TeamBoardDrag& t, const tagTeamInfo&) { EXPECT_EQ(t.Layer(0)->position(), stage::Point(289, -603)); }},
        {"a starter dropped below -502", nullptr, 1, [](TeamBoardDrag&) { return stage::Point(118, -520); }, 1170005,
         [](TeamBoardDrag& t, const tagTeamInfo& team) {
             // Row 19 rests at -22 * 19 - 73 = -491, still above the -502 limit, while the drop at
             // -520 is past it. The defender goes back to row 17, that is -22 * 17 - 73 = -447.
             EXPECT_EQ(team.spot[0].y, 17);
             EXPECT_EQ(t.Layer(1)->position(), stage::Point(118, -447));
         }},
        {"a starter onto another: a swap", nullptr, 5, [](TeamBoardDrag& t) { return t.Layer(6)->position(); }, 0,
         [](TeamBoardDrag& t, const tagTeamInfo& team) {
             // A swap exchanges the players and leaves the cells alone: slot 5 still rests at x
             // 118 and slot 6 at x 270, with the other man in each.
             EXPECT_EQ(team.squad[5].player_seq, 1006u);
             EXPECT_EQ(team.squad[6].player_seq, 1005u);
             EXPECT_EQ(t.Layer(5)->position(), stage::Point(19 * 4 + 42, -293));
             EXPECT_EQ(t.Layer(6)->position(), stage::Point(19 * 12 + 42, -293));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillTeam(Own());
        // The change has to come before Attach, so that the board builds its cards from the
        // altered team.
        if (c.team) c.team(Own());
        CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
        DragTo(c.view, c.to(*this));
        // Checked before Settle on purpose: drag flag, touch id and busy flag come back with the
        // release itself and do not wait for the card's flight. The move flag is checked after the
        // flight.
        EXPECT_FALSE(board->m_bDragCard);
        EXPECT_EQ(board->m_nCardTouch, -1);
        EXPECT_EQ(Busy(), 0);
        EXPECT_EQ(Toast(), c.toast ? Text(c.toast) : std::string());
        Settle();
        EXPECT_FALSE(board->m_bMoveCard);
        EXPECT_EQ(board->m_nSelectCard, -1);
        c.check(*this, Own());
        board->DisableSquadUI();
        // Without this wait the swap case, which expects no toast, could still read the text of
        // the refusal before it.
        d->seconds(3);  // the toast goes
    }
}

TEST_F(TeamBoardDrag, TapSelectsASecondTapOpensThePlayerPopup) {
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    Tap(5);
    EXPECT_EQ(board->m_nSelectCard, 5);
    EXPECT_TRUE(board->m_pPlayerCard[5]->GetLHSprite("SelectLine")->isVisible());
    EXPECT_TRUE(board->m_pPlayerCard[5]->GetLHSprite("Info")->isVisible());
    EXPECT_EQ(board->m_pPlayerCard[5]->GetLHSprite("SelectLine")->color(), (stage::Color3{0, 255, 0}));
    // The popup instance is static and may survive from an earlier test, so either no instance or
    // one without a parent counts as closed.
    EXPECT_TRUE(CPopupPlayerInfo::m_Inst == nullptr || CPopupPlayerInfo::m_Inst->parent() == nullptr);
    d->frames(20);
    Tap(5);
    ASSERT_NE(CPopupPlayerInfo::m_Inst, nullptr);
    EXPECT_EQ(CPopupPlayerInfo::m_Inst->parent(), scene->screen());
    CPopupPlayerInfo::m_Inst->DisablePopup();
    // The busy flag is shared data, so it is set to 0 by hand here to let the next tap start from
    // a free board.
    CGameData::sharedGameData()->touch_lock = 0;
    // A tap on the pitch clears the selection.
    d->tap(board->m_pLoader->sprite("Ground"));
    EXPECT_EQ(board->m_nSelectCard, -1);
    EXPECT_FALSE(board->m_pPlayerCard[5]->GetLHSprite("SelectLine")->isVisible());
}

TEST_F(TeamBoardDrag, AReadOnlyBoardOpensThePopupOnATap) {
    tagTeamInfo other;
    FillTeam(other);
    // The fourth argument, false, makes the board read-only. The team is a separate one, so the
    // own club plays no part.
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT, &other, 2, false);
    d->touchBegan(Body(4), 0);
    d->touchMoved(0, stage::Delta{40, 0});
    // The card stays at 19 * 22 + 42 = 460; a drag would have taken it to 500. The release after
    // this 40-point move still opens the popup.
    EXPECT_EQ(Layer(4)->positionX(), 19 * 22 + 42);  // not dragged
    d->touchEnded(0);
    ASSERT_NE(CPopupPlayerInfo::m_Inst, nullptr);
    EXPECT_NE(CPopupPlayerInfo::m_Inst->parent(), nullptr);
    EXPECT_EQ(board->m_nSelectCard, -1);
    EXPECT_EQ(board->m_nCardTouch, -1);
}

TEST_F(TeamBoardDrag, MatchSubstitutionIsRecordedAndUndoneOnThePartner) {
    CTeamManager* board = AttachMatch();
    CGameData* data = CGameData::sharedGameData();
    tagTeamInfo& team = data->my_match_team;
    OpenPanel();
    SubstituteOnto(12, 1);
    ASSERT_EQ(data->pending_changes[0].size(), 1u);
    // The pair holds the player going out first and the one coming in second. It is recorded at
    // the release, before the cards have settled.
    EXPECT_EQ(data->pending_changes[0][0], (std::pair<uint32_t, uint32_t>(1001, 1012)));
    EXPECT_EQ(team.squad[1].player_seq, 1012u);
    Settle();
    EXPECT_TRUE(board->m_pPlayerCard[1]->GetLHSprite("Reservation")->isVisible());
    // The replaced player is looked up again because his bench slot need not be the 12 his
    // substitute came from. Starters fill slots 0 to 10, so 11 is the lowest slot he may have.
    const int out = IndexOf(team, 1001);
    ASSERT_GE(out, 11);
    EXPECT_TRUE(board->m_pPlayerCard[out]->GetLHSprite("Reservation")->isVisible());

    // The pending player may only go back onto his partner.
    d->touchBegan(Body(1), 1);
    d->touchMoved(1, stage::Delta{0, 300});
    d->touchEnded(1);
    EXPECT_EQ(Toast(), Text(7010004));
    Settle();
    // The refusal must leave the recorded pair in place, neither dropped nor doubled.
    ASSERT_EQ(data->pending_changes[0].size(), 1u);

    OpenPanel();
    // SubstituteOnto does not fit here: it drags from the bench and waits for the panel to close,
    // while this drag takes a starter to his partner's bench card without that wait.
    d->touchBegan(Body(1), 2);
    const stage::Point from = Layer(1)->position();
    const stage::Point to = Layer(out)->position();
    d->touchMoved(2, stage::Delta{to.x - from.x, to.y - from.y});
    d->frames(1);
    d->touchEnded(2);
    // Going back onto the partner removes the pair; it does not add a second, reversed
    // substitution, so no change is left pending.
    EXPECT_TRUE(data->pending_changes[0].empty());
    EXPECT_EQ(team.squad[1].player_seq, 1001u);
    Settle();
    for (int i = 0; i < CTeamManager::kCardViews; ++i)
        EXPECT_FALSE(board->m_pPlayerCard[i]->GetLHSprite("Reservation")->isVisible()) << i;
}

TEST_F(TeamBoardDrag, MatchRulesRefuseWithTheirTexts) {
    struct Case {
        const char* what;
        std::function<void(CGameData&)> data;
        bool substitute;  // a substitute from the panel, else starter `from` dragged onto `to`
        int from, to;
        const char* toast;  // a text, or a string id as decimal
        int textId;
    };
    const Case cases[] = {
        {"three substitutions used",
         [](CGameData& g) {
             // These serials belong to neither player in the drag, so they use up the three
             // changes without marking either of them as already substituted.
             g.applied_changes[0] = {1997, 1998, 1999};
         },
         true, 12, 1, nullptr, 7010005},
        {"a substitute onto a sent-off player", [](CGameData& g) { g.player_record[0][1].m_nRed = 1; }, true, 12, 1,
         nullptr, 7010041},
        {"a sent-off starter onto the goalkeeper", [](CGameData& g) { g.player_record[0][4].m_nRed = 1; }, false, 4, 0,
         nullptr, 1170004},
        {"a substitute dropped on nothing", nullptr, true, 12, -1, nullptr, 7010006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGameData* data = CGameData::sharedGameData();
        // The game data outlives a case, so used substitutions, pending pairs and red cards left
        // by the previous row would otherwise decide this one.
        for (auto& list : data->applied_changes) list.clear();
        for (auto& list : data->pending_changes) list.clear();
        for (auto& r : data->player_record[0]) r = tagRecordPlayer{};
        // Applied before the board is attached, so that it starts with the row's cards and
        // substitutions already in place.
        if (c.data) c.data(*data);
        CTeamManager* board = AttachMatch();
        // The serial is kept from before the drag. Finding the same player in the same slot
        // afterwards shows that the refusal changed nothing.
        const uint32_t before = data->my_match_team.squad[static_cast<std::size_t>(c.from)].player_seq;
        if (c.substitute) {
            OpenPanel();
            if (c.to >= 0) {
                SubstituteOnto(c.from, c.to);
            } else {
                d->touchBegan(Body(c.from), 0);
                d->seconds(0.6);
                d->touchMoved(0, stage::Delta{0, 47});  // clear of every card
                d->touchEnded(0);
            }
        } else {
            DragTo(c.from, Layer(c.to)->position());
        }
        EXPECT_EQ(Toast(), Text(c.textId));
        EXPECT_EQ(Busy(), 0);
        Settle();
        EXPECT_EQ(data->my_match_team.squad[static_cast<std::size_t>(c.from)].player_seq, before);
        EXPECT_TRUE(data->pending_changes[0].empty());
        EXPECT_FALSE(board->m_bMoveCard);
        board->DisableSquadUI();
        d->seconds(3);
    }
}

// Player records are kept by squad slot, not by serial, so a swap has to exchange them along with
// the players. Otherwise the yellow card would pass to whoever takes slot 5. The limit of three
// counts substitutions and does not stop two starters from changing places.
TEST_F(TeamBoardDrag, MatchStartersStillSwapAfterThreeSubstitutionsAndKeepTheirBookings) {
    CGameData* data = CGameData::sharedGameData();
    data->applied_changes[0] = {1997, 1998, 1999};
    data->player_record[0][5].m_nYellow = 1;
    CTeamManager* board = AttachMatch();
    DragTo(5, Layer(6)->position());
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(data->my_match_team.squad[6].player_seq, 1005u);
    // The booking follows the booked player to his new slot.
    EXPECT_EQ(data->player_record[0][6].m_nYellow, 1);
    EXPECT_EQ(data->player_record[0][5].m_nYellow, 0);
    Settle();
    EXPECT_TRUE(board->m_pPlayerCard[6]->GetLHSprite("NotiCard")->isVisible());
    EXPECT_FALSE(board->m_pPlayerCard[5]->GetLHSprite("NotiCard")->isVisible());
}

TEST_F(TeamBoardDrag, SecondFingerIsIgnored) {
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    d->touchBegan(Body(5), 0);
    d->touchBegan(Body(6), 1);
    EXPECT_EQ(board->m_nCardTouch, 0);
    EXPECT_EQ(board->m_nSelectCard, 5);
    d->touchMoved(1, stage::Delta{30, 30});
    // Slot 6 is still at 19 * 12 + 42 = 270, so the second finger's move had no effect on the card
    // under it.
    EXPECT_EQ(Layer(6)->position(), stage::Point(19 * 12 + 42, -293));
    EXPECT_FALSE(board->m_bDragCard);
    d->touchEnded(1);
    // Lifting the ignored finger must not free the board: touch 0 still owns it, and the busy flag
    // stays at 1 until that one is released.
    EXPECT_EQ(board->m_nCardTouch, 0);
    EXPECT_EQ(Busy(), 1);
    d->touchEnded(0);
    EXPECT_EQ(board->m_nCardTouch, -1);
    EXPECT_EQ(Busy(), 0);
    // The first finger never moved, so its release counts as a tap and the selection stays.
    EXPECT_EQ(board->m_nSelectCard, 5);
}

// The busy flag and the recorded touch come back on every path: a refused press keeps neither, so the host's
// buttons and later fingers keep working.
TEST_F(TeamBoardDrag, RefusedPressesLeaveNoBusyFlagOrTouchBehind) {
    // `refuse` brings the board into a state that turns a press down, and `undo` takes it out
    // again, so that the same board can then show it accepts a new finger.
    struct Case {
        const char* what;
        eTypeSquad type;
        int view;
        std::function<void(TeamBoardDrag&)> refuse;
        std::function<void(TeamBoardDrag&)> undo;
        stage::Point at{0, 0};  // where to press when the view's centre is covered; (0, 0): the centre
    };
    const Case cases[] = {
        {"during a flight", TYPE_SQUAD_MANAGEMENT, 5,
         [](TeamBoardDrag& t) { t.DragTo(0, stage::Point(200, -603)); },  // refused: the keeper flies home
         [](TeamBoardDrag& t) { t.Settle(); }},
        {"formation list open, below y 180", TYPE_SQUAD_MANAGEMENT, 0,
         [](TeamBoardDrag& t) {
             t.Board()->SetShowFormation(true);
             // Lowers the keeper by 17 so that a press on him falls below the limit; the undo step
             // puts him back at his resting -603.
             t.Layer(0)->setPositionY(-620);
         },
         [](TeamBoardDrag& t) {
             t.Board()->SetShowFormation(false);
             t.Layer(0)->setPositionY(-603);
         }},
        {"a starter under the open panel", TYPE_SQUAD_PREMATCH, 0, [](TeamBoardDrag& t) { t.OpenPanel(); },
         [](TeamBoardDrag& t) {
             t.Board()->MoveSubPlayerPanel();
             t.d->seconds(0.6);
         },
         stage::Point(290, 208)},  // the keeper's top edge, clear of the raised substitutes and the tab
        {"the board locked", TYPE_SQUAD_MANAGEMENT, 5, [](TeamBoardDrag& t) { t.Board()->m_bLockTouch = true; },
         [](TeamBoardDrag& t) { t.Board()->m_bLockTouch = false; }},
        {"the preset panel shown", TYPE_SQUAD_MANAGEMENT, 5,
         [](TeamBoardDrag& t) {
             // Kept in the fixture because the undo step is a separate lambda without captures and
             // has no other way to reach it.
             t.hub = StandInManagementScreen::create();
             t.hub->presetShown = true;
             t.scene->screen()->addChild(t.hub);
             // The loop took its `board` pointer before this second Attach and goes on using it,
             // so the case relies on Attach handing out the same board again.
             t.Attach(TYPE_SQUAD_MANAGEMENT, nullptr, 1, true, 1, t.hub);
         },
         [](TeamBoardDrag& t) {
             // The board is attached without the screen first and the screen removed after, so the
             // board is not left tied to a node that has gone.
             t.Attach(TYPE_SQUAD_MANAGEMENT, nullptr, 1);
             t.hub->removeFromParent();
             t.hub = nullptr;
         }},
        {"a player substituted out", TYPE_SQUAD_MATCH, 5,
         [](TeamBoardDrag&) { CGameData::sharedGameData()->applied_changes[0] = {1005}; },
         [](TeamBoardDrag&) { CGameData::sharedGameData()->applied_changes[0].clear(); }},
        {"three used with a substitute selected", TYPE_SQUAD_MATCH, 5,
         [](TeamBoardDrag& t) {
             CGameData::sharedGameData()->applied_changes[0] = {1997, 1998, 1999};
             // With a substitute selected, pressing a starter would ask for a substitution, and
             // all three are used. The same press with nothing selected is not what this row
             // tests.
             t.Board()->m_nSelectCard = 13;
         },
         [](TeamBoardDrag& t) {
             CGameData::sharedGameData()->applied_changes[0].clear();
             t.Board()->m_nSelectCard = -1;
         }},
    };
    // Each press gets a number of its own, 11 and 12 in the first row, 13 and 14 in the next. A
    // touch id left behind by a refused press therefore cannot pass for the later finger's.
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGameData* data = CGameData::sharedGameData();
        data->my_match_team.CopyClubFrom(Own());
        CTeamManager* board = Attach(c.type, c.type == TYPE_SQUAD_MANAGEMENT ? nullptr : &data->my_match_team, 1);
        c.refuse(*this);
        const int pressed = ++id;
        // Only x is tested, so a press point with x 0 would be taken as the view's centre.
        if (c.at.x != 0)
            d->touchBegan(stage::GlPt{c.at.x, c.at.y}, pressed);
        else
            d->touchBegan(Body(c.view), pressed);
        // Checked after the press and again after the release, since either could leave the flag
        // or the touch id set.
        EXPECT_EQ(Busy(), 0);
        EXPECT_EQ(board->m_nCardTouch, -1);
        d->touchEnded(pressed);
        EXPECT_EQ(Busy(), 0);
        EXPECT_EQ(board->m_nCardTouch, -1);
        // Picks out the row with a substitute selected; the other match row is refused without
        // this text being checked.
        if (c.type == TYPE_SQUAD_MATCH && board->m_nSelectCard == 13) {
            EXPECT_EQ(Toast(), "Over");
        }
        c.undo(*this);
        // A later finger is taken.
        const int next = ++id;
        d->touchBegan(Body(5), next);
        EXPECT_EQ(board->m_nCardTouch, next);
        EXPECT_EQ(Busy(), 1);
        d->touchEnded(next);
        EXPECT_EQ(Busy(), 0);
        Settle();
        board->DisableSquadUI();
        d->seconds(3);
    }
}

TEST_F(TeamBoardDrag, LockedOrCancelledMidDragTheCardFliesHomeAndEverythingIsReleased) {
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    const stage::Point home = Layer(5)->position();
    d->touchBegan(Body(5), 0);
    d->touchMoved(0, stage::Delta{60, -40});
    // The lock arrives while the card is in the air. The release must still run its clean-up, or
    // the card would hang where it was and the busy flag would stay set.
    board->m_bLockTouch = true;  // e.g. the match HUD parks the board
    d->touchEnded(0);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(board->m_nCardTouch, -1);
    EXPECT_FALSE(board->m_bDragCard);
    Settle();
    EXPECT_EQ(Layer(5)->position(), home);
    EXPECT_EQ(Layer(5)->zOrder(), 0);
    board->m_bLockTouch = false;

    d->touchBegan(Body(5), 1);
    d->touchMoved(1, stage::Delta{60, -40});
    EXPECT_TRUE(board->m_bDragCard);
    EXPECT_EQ(Busy(), 1);
    // A cancelled touch gives back the same state as a release, but it is no drop: the card flies
    // home, the selection goes and the spot keeps its x of 4.
    d->touchCancelled(1);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(board->m_nCardTouch, -1);
    EXPECT_FALSE(board->m_bDragCard);
    Settle();
    EXPECT_EQ(Layer(5)->position(), home);
    EXPECT_FALSE(board->m_bMoveCard);
    EXPECT_EQ(board->m_nSelectCard, -1);
    EXPECT_EQ(board->m_pTeamInfo->spot[4].x, 4);

    // The screen refreshes the board under a held card: the release puts the lifted card down at its spot.
    d->touchBegan(Body(5), 3);
    d->touchMoved(3, stage::Delta{30, 30});
    board->ReloadData();
    d->touchEnded(3);
    EXPECT_EQ(Busy(), 0);
    // There is no Settle before this check: after a reload the card is put down at once instead of
    // flying home.
    EXPECT_EQ(Layer(5)->position(), home);
    EXPECT_EQ(Layer(5)->zOrder(), 0);
    EXPECT_TRUE(board->m_pPlayerCard[5]->GetLHSprite("Shadow")->isVisible());

    // In the formation list a release below y 180 takes the card home without a toast.
    board->SetShowFormation(true);
    d->touchBegan(Body(5), 2);
    // From -293 this goes down to -623, far past the -502 limit that otherwise brings a toast.
    // With the formation list open the card goes home silently.
    d->touchMoved(2, stage::Delta{0, -330});
    d->touchEnded(2);
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(Busy(), 0);
    Settle();
    EXPECT_EQ(Layer(5)->position(), home);
}

TEST_F(TeamBoardDrag, DragScreenshotWithTheBand) {
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    d->touchBegan(Body(8), 0);
    // Brings a forward down into midfield without releasing him. The band and the card's panel
    // already show the midfield line while he is held, and the band goes once he is let go.
    d->touchMoved(0, stage::Delta{75, -150});
    d->frames(1);
    EXPECT_TRUE(board->m_bDragCard);
    EXPECT_TRUE(board->m_pBand->isVisible());
    EXPECT_EQ(board->m_pBand->positionY(), 400);  // the midfield band
    EXPECT_EQ(board->m_pPlayerCard[8]->GetLHSprite("CardPanel")->frame(), POS_MF);
    EXPECT_FALSE(Shot("drag_band").empty());
    d->touchEnded(0);
    d->frames(1);
    EXPECT_FALSE(board->m_pBand->isVisible());
}
