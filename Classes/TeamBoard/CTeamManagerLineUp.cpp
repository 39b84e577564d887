// The formation board: the automatic line-up and its card animation.
#include <vector>

#include "CPlayerCard.h"
#include "CTeamManager.h"
#include "tagTeamInfo.h"
#include "CTopUI.h"
#include "JqAngle.h"
#include "Rand.h"
#include "stage/Actions.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

// Layer height at which a newcomer's card waits while it is refilled, well under the goalkeeper's
// place at -603.
constexpr float kBelowScreenY = -865;
// Added to a place number to tell RefreshPlayer that the card shows a newcomer: 105 means place 5,
// newcomer. It must stay above the highest place number, or a plain place would be read as marked.
constexpr int kNewcomerMark = 100;
// The same packing for ResetPlayerPosition: 10003 means card view 3 and the closing step of the
// whole animation.
constexpr int kLastStepMark = 10000;
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kBlack{0, 0, 0};

}  // namespace

// Puts the weaker player first, the opposite of the order in which the line-up picks. Equal powers
// compare false both ways, as a standard sort requires.
bool CTeamManager::cmpPlayerPower(const tagPlayerInfo& a, const tagPlayerInfo& b) {
    return a.GetPowerCmp(false) < b.GetPowerCmp(false);
}

void CTeamManager::SetFormation(int index, bool animate) {
    if (!m_pTeamInfo) return;
    // -1 keeps the current formation and lines the squad up again.
    if (index == -1) index = m_nFormation;
    if (m_bSubPanel && IsUpSubPlayerPanel()) MoveSubPlayerPanel();
    // Stored before the line-up runs, so the chosen index stays even when there are too few
    // candidates and the method returns early.
    m_nFormation = index;
    const double d = animate ? 0.1 : 0;

    tagTeamInfo& team = *m_pTeamInfo;
    std::vector<teamboard::LineUpEntry> entries;
    for (const tagPlayerInfo& p : team.squad)
        entries.push_back({p.player_seq, p.player_id, p.player_position, p.GetPowerCmp(false)});
    // The answer refers to players by old squad index, so the entries must be in squad order and
    // the squad must stay untouched until r.order is applied below.
    const teamboard::LineUpResult r = teamboard::LineUp(entries, index, IsOwnOrEliteTeam());
    if (!r.changed) return;
    AssertCondition(r.defenders + r.midfielders + r.forwards == 10, "out");

    // Both copies are taken before the squad and the spots are overwritten, because FormationMoves
    // compares the old line-up with the new one.
    uint32_t oldSerial[kStarters] = {};
    tagPoint oldSpot[SPOT_COUNT];
    for (int a = 0; a < kStarters && a < static_cast<int>(team.squad.size()); ++a)
        oldSerial[a] = team.squad[static_cast<std::size_t>(a)].player_seq;
    std::copy(team.spot, team.spot + SPOT_COUNT, oldSpot);

    std::vector<tagPlayerInfo> squad;
    squad.reserve(team.squad.size());
    // r.order lists each old index once, so nobody is lost or doubled: order[0] = 7 puts old entry
    // 7 in goal.
    for (int i : r.order) squad.push_back(team.squad[static_cast<std::size_t>(i)]);
    team.squad.swap(squad);
    for (int k = 0; k < SPOT_COUNT; ++k)
        team.spot[k] = tagPoint{static_cast<float>(r.spots[k].x), static_cast<float>(r.spots[k].y)};
    ResortStep();

    int sum = 0;
    for (int i = 0; i < kStarters; ++i) sum += team.GetPlayerPower(i, STAT_TYPE_POSITION, -1);
    CTopUI::GetInstance()->SetPower999(teamboard::TopBarPower(sum, team.team_work), true);

    if (!animate) {
        // Without animation the board is reloaded at once. The animated path leaves this to the
        // last card's ResetPlayerPosition, so that the cards don't jump to their places before
        // they slide.
        ReloadData();
        return;
    }

    // Every starter card whose place or spot changed moves there; a card whose player left the starters is
    // refilled with one who came in, rising from below the screen.
    RunFormationMoves(FormationMoves(oldSerial, oldSpot), d);
    ClearSelection();
}

// The card moves from the line-up before the change (each starter's serial, the spots) to the current one: a
// starter still on the pitch moves to its new place when the place or its spot changed, and the card of a starter
// who left takes the first free place as a newcomer.
std::vector<CTeamManager::tagCardMove> CTeamManager::FormationMoves(const uint32_t* oldSerial,
                                                                    const tagPoint* oldSpot) const {
    const tagTeamInfo& team = *m_pTeamInfo;
    std::vector<tagCardMove> moves;
    bool taken[kStarters] = {};
    bool left[kStarters] = {};
    for (int a = 0; a < kStarters; ++a) {
        int b = -1;
        for (int k = 0; k < kStarters; ++k) {
            // Matched by serial, since the swap has already given the players new indexes.
            if (team.squad[static_cast<std::size_t>(k)].player_seq == oldSerial[a]) b = k;
        }
        if (b < 0) {
            left[a] = true;
            continue;
        }
        taken[b] = true;
        // The goalkeeper has no entry in the spot array, so view 0 is left out and view a reads
        // spot a - 1.
        const bool spotChanged =
            a != 0 && (oldSpot[a - 1].x != team.spot[a - 1].x || oldSpot[a - 1].y != team.spot[a - 1].y);
        if (b != a || spotChanged) moves.push_back({a, b, false});
    }
    // Needs the finished first loop, which marks the places of all staying starters. If views 3
    // and 8 lost their players and places 2 and 9 are free, 3 goes to 2 and 8 to 9. Newcomers thus
    // end up behind the staying cards in the list, which the timing in RunFormationMoves relies
    // on.
    for (int a = 0; a < kStarters; ++a) {
        if (!left[a]) continue;
        int b = 0;
        while (b < kStarters && taken[b]) ++b;
        if (b >= kStarters) break;
        taken[b] = true;
        moves.push_back({a, b, true});
    }
    return moves;
}

// Each move runs d seconds apart, the last listed first: a newcomer drops below the screen at a random column, is
// refilled and rises to its place; another card waits, is refilled and moves.
void CTeamManager::RunFormationMoves(const std::vector<tagCardMove>& moves, double d) {
    using namespace stage::act;
    const tagTeamInfo& team = *m_pTeamInfo;
    const int n = static_cast<int>(moves.size());
    for (int p = 0; p < n; ++p) {
        const tagCardMove& m = moves[static_cast<std::size_t>(p)];
        stage::Layer* layer = CardLayer(m.from);
        const teamboard::BoardPoint target =
            m.to == 0 ? teamboard::kGoalkeeperPoint
                      : teamboard::StandPointOfSpot(team.spot[m.to - 1].x, team.spot[m.to - 1].y);
        const int refreshData = m.to + (m.newcomer ? kNewcomerMark : 0);
        // Move 0 finishes last and so carries the closing mark. With three staying cards and d =
        // 0.1 it waits 0.3 s and needs 0.4 s more, ending at 0.7 s, while move 1 ends at 0.6 s.
        const int resetData = m.from + (p == 0 ? kLastStepMark : 0);
        // The handler takes its number through a pointer, so the callback holds a copy and passes
        // the address of a local, valid only during the call.
        auto refresh = callFuncN([this, refreshData](stage::Node* node) {
            int data = refreshData;
            RefreshPlayer(node, &data);
        });
        auto reset = callFuncN([this, resetData](stage::Node* node) {
            int data = resetData;
            ResetPlayerPosition(node, &data);
        });
        std::vector<stage::FiniteAction*> steps{delay((n - p) * d)};
        if (m.newcomer) {
            const float column = static_cast<float>(Rand(24));
            // The same column formula as StandPointOfSpot: column 13 gives x = 289.
            steps.push_back(moveTo(d, stage::Point(19 * column + 42, kBelowScreenY)));
            steps.push_back(refresh);
            steps.push_back(delay(d));
        } else {
            steps.push_back(delay(d));
            steps.push_back(refresh);
            steps.push_back(delay(2 * d));
        }
        steps.push_back(moveTo(d, stage::Point(target.x, target.y)));
        steps.push_back(reset);
        // Ends a slide still running on this layer, along with its pending callbacks, so that two
        // sequences don't pull the card to different places.
        layer->stopAllActions();
        layer->runAction(sequence(steps));
    }
}

void CTeamManager::RefreshPlayer(stage::Node* node, void* data) {
    const int value = *static_cast<const int*>(data);
    const bool newcomer = value >= kNewcomerMark;
    const int entry = newcomer ? value - kNewcomerMark : value;
    int view = -1;
    for (int i = 0; i < kCardViews; ++i) {
        // The callback receives just the node, so the view index is found by comparing layers.
        if (CardLayer(i) == node) view = i;
    }
    if (view < 0 || entry >= ShownEntries()) return;
    FillCard(view, entry, newcomer);
    if (m_bSubPanel) reorderChild(CardLayer(view), 0);
    if (newcomer) m_pPlayerCard[view]->GetLHSprite("Reservation")->setVisible(false);
}

void CTeamManager::ResetPlayerPosition(stage::Node* node, void* data) {
    const int value = *static_cast<const int*>(data);
    const bool last = value >= kLastStepMark;
    const int view = last ? value - kLastStepMark : value;
    if (view < 0 || view >= kCardViews || CardLayer(view) != node) return;
    const stage::Size body = BodySize(view);
    // The line is read from where the card has come to rest, so this must run after the final
    // moveTo.
    const teamboard::GridCell cell =
        teamboard::CellOfLayer(node->positionX(), node->positionY(), body.width, body.height);
    const int line = teamboard::LineOfRow(cell.row);
    CPlayerCard* card = m_pPlayerCard[view];
    card->GetLHSprite("CardPanel")->setFrame(line);
    stage::LevelSprite* select = card->GetLHSprite("SelectLine");
    const teamboard::Tint tint = teamboard::LineColour(line);
    select->setColor(stage::Color3{tint.r, tint.g, tint.b});
    if (view < kStarters) {
        // A starter standing in a line other than his entry's position gets the warning and a
        // black power figure.
        const bool out = m_pTeamInfo->GetPlayerEntryPos(view) != line;
        card->GetLHSprite("Warning")->setVisible(out);
        card->SetPowerColor(out ? kBlack : kWhite);
    }
    // The other cards stop here; the closing one refreshes the totals and reloads the board once
    // for the whole animation.
    if (!last) return;
    ResortStep();
    int sum = 0;
    for (int i = 0; i < kStarters; ++i) sum += m_pTeamInfo->GetPlayerPower(i, STAT_TYPE_POSITION, -1);
    CTopUI::GetInstance()->SetPower999(teamboard::TopBarPower(sum, m_pTeamInfo->team_work), true);
    ReloadData();
}
