/*
 * Works out where cards stand on the pitch grid, what a released card does, which boost icon and
 * value row apply, and how a squad lines up. The functions answer from their arguments and the
 * constant tables below and keep no state between calls, so they can be called in any order. For a
 * drag, a layer position becomes a cell, the cell's row gives the line, and DecideDrop turns the
 * collected facts into one outcome. LineUp ranks the candidates in a Pool, takes players out of it
 * for goal, lines and bench, and returns old squad indexes together with pitch spots. Applying the
 * answers is left to the caller.
 */
#include "TeamBoardRules.h"

#include <algorithm>
#include <cmath>

namespace teamboard {

namespace {

// Grid origin: column = (centre x - 57 - 44) / 19 + 1, row = -(centre y + 132) / 22 + 1.
constexpr float kGridLeft = 57 + 44;
constexpr float kColumnWidth = 19;
constexpr float kGridTop = 132;
constexpr float kRowHeight = 22;

// Bands per line: the last row of the band (inclusive), corners and colour.
struct BandRow {
    int lastRow;
    LineBand band;
};
// Scanned from the top, so the rows must stay in ascending order. The limits 8 and 15 match those
// in LineOfRow; change them together, or the band shown will differ from the line assigned.
constexpr BandRow kBands[] = {
    {8, {{57, 708}, {513, 554}, 0.3f, 0, 0, 0.1f}},
    {15, {{57, 554}, {513, 400}, 0, 0.2f, 0, 0.1f}},
};
constexpr LineBand kBackBand{{57, 400}, {513, 246}, 0, 0, 0.5f, 0.1f};

// "SelectLine" tints by ePosition: goalkeeper, defender, midfielder, forward.
constexpr Tint kLineColours[] = {{255, 255, 0}, {0, 0, 255}, {0, 255, 0}, {255, 0, 0}};

// Icon frames of the boost codes.
struct BoostFrame {
    int code;
    int frame;
};
// No listed code uses frame 0, which ChangeToBoostIconIndex returns for a code it doesn't find.
constexpr BoostFrame kBoostFrames[] = {
    {0, 9},   {30, 9},  {1, 10},  {31, 10}, {2, 11},  {32, 11}, {10, 6},  {40, 6}, {11, 7},  {41, 7},
    {12, 8},  {42, 8},  {20, 3},  {50, 3},  {21, 4},  {51, 4},  {22, 5},  {52, 5}, {60, 12}, {70, 12},
    {80, 12}, {61, 13}, {71, 13}, {81, 13}, {62, 14}, {72, 14}, {82, 14}, {91, 1}, {92, 2},
};

// Boost value rows by family: families up to `lastFamily` read `row`.
struct BoostRow {
    int lastFamily;
    int row;
};
// The first row whose lastFamily is not below the family wins, so the order must stay ascending:
// family 3 passes 2, stops at 5 and reads row 9, while family 9 passes them all and reads row 12.
constexpr BoostRow kBoostRows[] = {{2, 8}, {5, 9}, {6, 10}, {8, 11}};
constexpr int kBoostRowHigh = 12;

// Formation caps by index; index 0 and unknown indexes take the free choice.
struct FormationRow {
    int index;
    LineCaps caps;
};
// Each row adds up to ten outfield players, so the filling pass ends at exactly the formation
// asked for.
constexpr FormationRow kFormations[] = {
    {1, {5, 3, 2}}, {2, {4, 4, 2}}, {3, {3, 4, 3}}, {4, {4, 5, 1}}, {5, {4, 3, 3}}, {6, {3, 5, 2}},
};
// These add up to twelve, so with ten places the strongest players decide the shape; the filling
// caps below add up to ten.
constexpr LineCaps kFreeCaps{5, 4, 3};
constexpr LineCaps kFreeFillingCaps{4, 4, 2};

// Spot columns of a line of 1..5 players.
constexpr int kColumns[5][5] = {
    {13}, {9, 17}, {13, 6, 20}, {10, 16, 4, 22}, {13, 8, 18, 3, 23},
};

constexpr int kMatchSize = 18;
constexpr int kLineUpSize = 10;
constexpr int kBenchAllInOrder = 13;  // at most this many left: the bench takes them strongest first

}  // namespace

// Truncation goes towards zero, so 2.5 gives 3 but -2.7 gives -2.
int RoundHalfUp(float v) {
    const float whole = std::trunc(v);
    int n = static_cast<int>(whole);
    if (v - whole >= 0.5f) ++n;
    return n;
}

// With an 80 x 74 body and the layer at (289, -469), the centre is (329, -506): column 228 / 19 +
// 1 = 13 and row 374 / 22 + 1 = 18.
GridCell CellOfLayer(float layerX, float layerY, float bodyW, float bodyH) {
    const float cx = layerX + bodyW / 2;
    const float cy = layerY - bodyH / 2;
    return {RoundHalfUp((cx - kGridLeft) / kColumnWidth + 1), RoundHalfUp(-(cy + kGridTop) / kRowHeight + 1)};
}

// There is no lower bound, so row 0 or a negative row also counts as forward.
int LineOfRow(int row) {
    if (row <= 8) return 3;
    if (row <= 15) return 2;
    if (row <= 20) return 1;
    return 0;
}

BoardPoint StandPointOfCell(const GridCell& cell) {
    return {19.0f * static_cast<float>(cell.col) + 42, -22.0f * static_cast<float>(cell.row) - 73};
}

BoardPoint SpotOfCell(const GridCell& cell) {
    return {static_cast<float>(cell.col), static_cast<float>(cell.row - 1)};
}

BoardPoint StandPointOfSpot(float sx, float sy) {
    return {19 * sx + 42, -22 * sy - 73};
}

BoardPoint ClampDrag(BoardPoint p) {
    return {std::clamp(p.x, kDragMin.x, kDragMax.x), std::clamp(p.y, kDragMin.y, kDragMax.y)};
}

BoardRect DropRect(float layerX, float layerY, float bodyW, float bodyH) {
    return {layerX + 14, layerY - 19, bodyW - 14, bodyH - 19};
}

// Being so narrow, the strip meets a substitute when the middle of the dragged card is over him,
// not when just an edge touches. It also makes covering two neighbours at once less likely.
BoardRect SubstituteStrip(const BoardRect& r) {
    return {r.x + r.w / 2, r.y, 1, r.h};
}

bool Overlaps(const BoardRect& a, const BoardRect& b) {
    return !(a.x + a.w < b.x || b.x + b.w < a.x || a.y + a.h < b.y || b.y + b.h < a.y);
}

LineBand BandOfRow(int row) {
    for (const BandRow& b : kBands) {
        if (row <= b.lastRow) return b.band;
    }
    // Rows past 20 get the defenders' band too, as the goalkeeper's rows have none of their own.
    return kBackBand;
}

Tint LineColour(int line) {
    // A line outside 0..3 would read past the table, so it takes the defenders' tint.
    if (line < 0 || line > 3) line = 1;
    return kLineColours[line];
}

// Goes through all the candidates first, counting those accepted and noting why others were turned
// down. The checks after the loop then rank the results, so their order decides which text the
// player sees when several reasons apply.
DropOutcome DecideDrop(const DropFacts& f) {
    const bool draggedSub = f.dragged >= 11;
    const bool limitReached = f.substitutionsUsed >= kSubstitutionLimit;
    bool limitMark = false;
    bool redMark = false;
    bool keeperRedMark = false;
    int accepted = 0;
    int target = -1;
    for (const DropCandidate& c : f.candidates) {
        if (c.index == f.dragged || !c.eligible || !c.overlaps) continue;
        if (f.match) {
            // At the limit, a drop that involves a substitute is turned down unless the dragged
            // card already has a pending partner. Two starters can still change places.
            if (limitReached && (c.substitute || draggedSub) && !f.hasPartner) {
                limitMark = true;
                continue;
            }
            // A sent-off starter can't take the goalkeeper's place.
            if (!draggedSub && f.draggedRedCard && c.index == 0) {
                keeperRedMark = true;
                continue;
            }
            // A substitute can't replace a sent-off player, and the goalkeeper can't change places
            // with one, as that would put the sent-off player in goal.
            if ((draggedSub || f.dragged == 0) && c.redCard) {
                redMark = true;
                if (f.dragged == 0) keeperRedMark = true;
                continue;
            }
            // While a substitution is pending, the card may be dropped on its partner and nobody
            // else. No mark is set here, because the partner check after the loop gives the text.
            if (f.hasPartner && c.serial != f.partner) continue;
            if (f.panelUpOrSliding && (f.touchY >= 240 || c.layerAtZ0)) continue;
        }
        ++accepted;
        target = c.index;
    }
    // One accepted target wins over any marks left by other cards. With two or more the choice is
    // unclear, and target just holds the last one.
    if (accepted == 1) return {DropKind::Swap, target, 0};
    if (accepted >= 2) return {DropKind::Refuse, -1, TEXT_COVERS_TWO};
    if (f.match && f.hasPartner) return {DropKind::Refuse, -1, TEXT_PENDING_PARTNER};
    if (f.match && limitMark) return {DropKind::Refuse, -1, TEXT_LIMIT};
    // A sent-off starter refused by the goalkeeper carries only the goalkeeper mark; it is refused the same way.
    if (f.match && (redMark || keeperRedMark))
        return {DropKind::Refuse, -1, keeperRedMark ? TEXT_GOALKEEPER : TEXT_SENT_OFF};
    if (draggedSub) return {DropKind::Refuse, -1, TEXT_SUB_ON_NOTHING};
    if (f.shownLine != 0) {
        if (f.layerY < -502) return {DropKind::Refuse, -1, TEXT_TOO_LOW};
        if (f.now == f.start) return {DropKind::Tap, -1, 0};
        // The count includes the dragged card, so 1 means it is the last on its old line and
        // leaving would empty that line. Moves within the same line pass.
        if (f.panelLine != f.shownLine && f.startersOnOldLine <= 1) return {DropKind::Refuse, -1, TEXT_LINE_EMPTIES};
        return {DropKind::Move, -1, 0};
    }
    if (f.now == f.start) return {DropKind::GoalkeeperTap, -1, 0};
    return {DropKind::Refuse, -1, TEXT_GOALKEEPER};
}

int ChangeToBoostIconIndex(int code) {
    for (const BoostFrame& b : kBoostFrames) {
        if (b.code == code) return b.frame;
    }
    return 0;
}

int BoostValueRow(int family) {
    for (const BoostRow& r : kBoostRows) {
        if (family <= r.lastFamily) return r.row;
    }
    return kBoostRowHigh;
}

LineCaps FormationCaps(int index) {
    for (const FormationRow& r : kFormations) {
        if (r.index == index) return r.caps;
    }
    return kFreeCaps;
}

LineCaps FillingCaps(int index) {
    for (const FormationRow& r : kFormations) {
        if (r.index == index) return r.caps;
    }
    return kFreeFillingCaps;
}

std::vector<int> SpotColumns(int n) {
    if (n < 1 || n > 5) return {};
    return std::vector<int>(kColumns[n - 1], kColumns[n - 1] + n);
}

namespace {

// Candidates strongest first; `pool` holds old squad indexes.
class Pool {
public:
    // The pool keeps a reference to the squad, which must outlive it. The stable sort leaves equal
    // powers in the order given, and the sorted list lets Take return the first match as the
    // strongest.
    Pool(const std::vector<LineUpEntry>& squad, std::vector<int> indexes) : m_squad(squad), m_list(std::move(indexes)) {
        std::stable_sort(m_list.begin(), m_list.end(),
                         [&](int a, int b) { return m_squad[a].power > m_squad[b].power; });
    }
    bool empty() const { return m_list.empty(); }
    std::size_t size() const { return m_list.size(); }
    const std::vector<int>& list() const { return m_list; }
    // The strongest of a position (-1 any), taken out; -1 when there is none.
    int Take(int position) {
        for (auto it = m_list.begin(); it != m_list.end(); ++it) {
            if (position >= 0 && m_squad[*it].position != position) continue;
            const int i = *it;
            m_list.erase(it);
            return i;
        }
        return -1;
    }
    // The index must still be in the pool: erasing the end iterator is undefined behaviour.
    void Remove(int index) { m_list.erase(std::find(m_list.begin(), m_list.end(), index)); }

private:
    const std::vector<LineUpEntry>& m_squad;
    std::vector<int> m_list;
};

// Fills `bench` up to `size` entries with the strongest of a position, then with any.
void FillBench(Pool& pool, std::vector<int>& bench, std::size_t size, int position) {
    // size is the total the bench should reach, not a number to add. If the position runs out, the
    // second loop fills the rest with the strongest left.
    while (bench.size() < size) {
        const int i = pool.Take(position);
        if (i < 0) break;
        bench.push_back(i);
    }
    while (bench.size() < size) {
        const int i = pool.Take(-1);
        if (i < 0) break;
        bench.push_back(i);
    }
}

}  // namespace

LineUpResult LineUp(const std::vector<LineUpEntry>& squad, int formation, bool setAsideDuplicates) {
    LineUpResult result;
    std::vector<int> candidates;
    std::vector<int> duplicates;
    for (int i = 0; i < static_cast<int>(squad.size()); ++i) {
        bool seen = false;
        if (setAsideDuplicates) {
            // Compares with the candidates kept so far, so the card that comes first in the squad
            // stays, even if a later one of the same player is stronger.
            for (int c : candidates) seen = seen || squad[c].playerId == squad[i].playerId;
        }
        (seen ? duplicates : candidates).push_back(i);
    }
    if (candidates.size() < static_cast<std::size_t>(kMatchSize)) return result;

    Pool pool(squad, candidates);
    const LineCaps caps = FormationCaps(formation);
    int keeper = pool.Take(0);

    std::vector<int> lines[3];  // defenders, midfielders, forwards
    const int capOf[3] = {caps.defenders, caps.midfielders, caps.forwards};
    auto total = [&] { return lines[0].size() + lines[1].size() + lines[2].size(); };
    // Iterates over a copy, because Remove changes the pool's own list during the loop.
    for (int i : std::vector<int>(pool.list())) {
        if (total() >= static_cast<std::size_t>(kLineUpSize)) break;
        const int position = squad[i].position;
        if (position < 1 || position > 3) continue;
        std::vector<int>& line = lines[position - 1];
        if (static_cast<int>(line.size()) >= capOf[position - 1]) continue;
        line.push_back(i);
        pool.Remove(i);
    }
    // Without a real goalkeeper, the strongest player left over goes in goal. This waits until the
    // lines have picked players for their own positions, but comes before the filling pass can use
    // him up.
    if (keeper < 0) keeper = pool.Take(-1);
    if (total() < static_cast<std::size_t>(kLineUpSize)) {
        const LineCaps fill = FillingCaps(formation);
        const int fillOf[3] = {fill.defenders, fill.midfielders, fill.forwards};
        // Midfield first, then defence, then attack.
        constexpr int kFillOrder[3] = {1, 0, 2};
        // Position no longer counts here: each player, strongest first, joins the first line with
        // room. With caps 4, 4, 2 and lines of 4, 3, 1, the next player goes to midfield and the
        // one after him to attack.
        for (int i : std::vector<int>(pool.list())) {
            if (total() >= static_cast<std::size_t>(kLineUpSize)) break;
            for (int line : kFillOrder) {
                if (static_cast<int>(lines[line].size()) < fillOf[line]) {
                    lines[line].push_back(i);
                    pool.Remove(i);
                    break;
                }
            }
        }
    }

    std::vector<int> bench;
    // With 25 candidates, 14 are left after the starters, so the first seven bench places are
    // spread over positions: a goalkeeper, two midfielders, two defenders and two forwards. With
    // 24, 13 are left and all follow by power.
    if (pool.size() > static_cast<std::size_t>(kBenchAllInOrder)) {
        const int spareKeeper = pool.Take(0);
        if (spareKeeper >= 0) bench.push_back(spareKeeper);
        FillBench(pool, bench, 1, -1);
        FillBench(pool, bench, 3, 2);
        FillBench(pool, bench, 5, 1);
        FillBench(pool, bench, 7, 3);
    }
    for (int i : pool.list()) bench.push_back(i);

    if (duplicates.size() > static_cast<std::size_t>(kBenchAllInOrder)) {
        auto gk = std::find_if(duplicates.begin(), duplicates.end(), [&](int i) { return squad[i].position == 0; });
        // Moves the first goalkeeper to the front of the duplicates and shifts those before him
        // back by one, keeping their order.
        if (gk != duplicates.end()) std::rotate(duplicates.begin(), gk, gk + 1);
    }

    // Entry 0 is the goalkeeper and entries 1 to 10 are the lines from defence to attack. The
    // spots below are written in the same line order, so spot k fits entry k + 1.
    result.order.push_back(keeper);
    for (const auto& line : lines) result.order.insert(result.order.end(), line.begin(), line.end());
    result.order.insert(result.order.end(), bench.begin(), bench.end());
    result.order.insert(result.order.end(), duplicates.begin(), duplicates.end());

    constexpr int kRows[3] = {kDefenderRow, kMidfielderRow, kForwardRow};
    int k = 0;
    for (int line = 0; line < 3; ++line) {
        const std::vector<int> cols = SpotColumns(static_cast<int>(lines[line].size()));
        // The lines hold ten players in total, so k stays within the ten spots.
        for (int col : cols) result.spots[k++] = {col, kRows[line]};
    }
    result.defenders = static_cast<int>(lines[0].size());
    result.midfielders = static_cast<int>(lines[1].size());
    result.forwards = static_cast<int>(lines[2].size());
    result.changed = true;
    return result;
}

// Each division drops its remainder, so the order of the steps matters. A sum of 890 with teamwork
// 80 gives 90 * 80 / 100 = 72.
int TopBarPower(int powerSum, int teamwork) {
    return (100 - (100 - teamwork) / 2) * (powerSum / 11) / 100;
}

}  // namespace teamboard
