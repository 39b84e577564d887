// The board's plain rules, one table per rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TeamBoardRules.h"

using namespace teamboard;

namespace {

constexpr float kBodyW = 77;  // the card fixture's "CardBody"
constexpr float kBodyH = 110;

}  // namespace

// Ties the three conversions together: layer position to cell, cell to spot and spot back to layer
// position must agree, or a card would be put down on another cell than the one it was released
// over.
TEST(TeamBoardGrid, CellOfLayerRoundsHalfUpAndAgreesWithTheStandingPoints) {
    struct Case {
        float v;
        int rounded;
    };
    // Exact halves go up, so 2.5 gives 3 and -0.5 gives 0. The -1.7 row pins the negative side:
    // adding a half gives -1.2, and the expected -1 is that value cut towards zero, where a floor
    // would give -2.
    const Case rounding[] = {{2.49f, 2}, {2.5f, 3}, {2.0f, 2}, {0.0f, 0}, {-0.5f, 0}, {-1.7f, -1}, {7.999f, 8}};
    for (const Case& c : rounding) EXPECT_EQ(RoundHalfUp(c.v), c.rounded) << c.v;

    // A body centre exactly between two columns goes to the higher one.
    struct CellCase {
        float x, y;
        GridCell cell;
    };
    // Columns are 19 points apart and rows 22, with y falling down the pitch. The offsets count
    // from cell (1, 1): 1.5 steps round to 2 and land on cell 3, while 1.49 steps round to 1 and
    // land on cell 2.
    const CellCase cells[] = {
        {101 - kBodyW / 2 + 19 * 1.5f, -132 + kBodyH / 2 - 22 * 1.5f, {3, 3}},  // both halves round up
        {101 - kBodyW / 2 + 19 * 1.49f, -132 + kBodyH / 2 - 22 * 1.49f, {2, 2}},
        {289, -603, {13, 25}},  // the goalkeeper's place lies on the goalkeeper line
    };
    for (const CellCase& c : cells) {
        const GridCell got = CellOfLayer(c.x, c.y, kBodyW, kBodyH);
        EXPECT_EQ(got, c.cell) << c.x << "," << c.y << " -> " << got.col << "," << got.row;
    }
    // Every spot's standing point lies on the cell whose spot it is.
    for (int sx = 0; sx <= 26; ++sx) {
        // Runs over 27 columns by 21 rows of spots. ASSERT stops at the first spot that fails to
        // come back, since one wrong offset would otherwise report hundreds of failures.
        for (int sy = 0; sy <= 20; ++sy) {
            const BoardPoint p = StandPointOfSpot(static_cast<float>(sx), static_cast<float>(sy));
            const GridCell cell = CellOfLayer(p.x, p.y, kBodyW, kBodyH);
            const BoardPoint spot = SpotOfCell(cell);
            ASSERT_EQ(spot.x, sx);
            ASSERT_EQ(spot.y, sy);
        }
    }
    EXPECT_EQ(StandPointOfCell({10, 18}).x, 19 * 10 + 42);
    EXPECT_EQ(StandPointOfCell({10, 18}).y, -22 * 18 - 73);
}

TEST(TeamBoardGrid, LinesOfRowsBandsAndColours) {
    struct Case {
        int row, line;
        float bandTop;
    };
    // The rows sit on both sides of each border: 8|9, 15|16 and 20|21. Row -3 shows that rows
    // above the board still count as forwards. Goalkeeper rows have a line of their own (0) but
    // share the band top of the defenders, 400.
    const Case cases[] = {{-3, 3, 708}, {8, 3, 708},  {9, 2, 554},  {15, 2, 554},
                          {16, 1, 400}, {20, 1, 400}, {21, 0, 400}, {30, 0, 400}};
    for (const Case& c : cases) {
        EXPECT_EQ(LineOfRow(c.row), c.line) << c.row;
        EXPECT_EQ(BandOfRow(c.row).from.y, c.bandTop) << c.row;
    }
    EXPECT_FLOAT_EQ(BandOfRow(4).r, 0.3f);
    EXPECT_FLOAT_EQ(BandOfRow(12).g, 0.2f);
    EXPECT_FLOAT_EQ(BandOfRow(18).b, 0.5f);
    const Tint forward = LineColour(3), mid = LineColour(2), back = LineColour(1), keeper = LineColour(0);
    EXPECT_EQ(forward.r, 255);
    EXPECT_EQ(forward.g, 0);
    EXPECT_EQ(mid.g, 255);
    EXPECT_EQ(back.b, 255);
    EXPECT_EQ(keeper.r, 255);
    EXPECT_EQ(keeper.g, 255);
}

TEST(TeamBoardGrid, DropRectanglesStripAndOverlap) {
    // The drop rectangle is smaller than the card body: 14 points come off the left and 19 off the
    // height, so 77 x 110 becomes 63 x 91. The right edge stays at 114 + 63 = 177 = 100 + 77.
    const BoardRect r = DropRect(100, -300, kBodyW, kBodyH);
    EXPECT_EQ(r.x, 114);
    EXPECT_EQ(r.y, -319);
    EXPECT_EQ(r.w, 63);
    EXPECT_EQ(r.h, 91);
    // The strip is one point wide, starts at the middle of the drop rectangle (114 + 63 / 2) and
    // keeps the full height.
    const BoardRect strip = SubstituteStrip(r);
    EXPECT_EQ(strip.x, 114 + 31.5f);
    EXPECT_EQ(strip.w, 1);
    EXPECT_EQ(strip.h, 91);

    struct Case {
        BoardRect a, b;
        bool meets;
    };
    // Touching counts as meeting: an edge shared at x = 10 overlaps, a gap of half a point does
    // not. The last row checks the same for two one-point strips side by side.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true},    {{0, 0, 10, 10}, {10, 0, 10, 10}, true},  // a shared edge
        {{0, 0, 10, 10}, {10.5f, 0, 5, 5}, false}, {{0, 0, 10, 10}, {0, -20, 10, 10}, false},
        {{0, 0, 1, 10}, {1, 0, 1, 10}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Overlaps(c.a, c.b), c.meets);
    // Each axis is clamped on its own, x to 98..478 and y to -602..-138. As y is negative down the
    // pitch, 0 is too high and ends at -138, and -999 is too low and ends at -602.
    EXPECT_EQ(ClampDrag({0, 0}).x, 98);
    EXPECT_EQ(ClampDrag({0, 0}).y, -138);
    EXPECT_EQ(ClampDrag({999, -999}).x, 478);
    EXPECT_EQ(ClampDrag({999, -999}).y, -602);
}

namespace {

// A candidate that passes both filters. Serial 0 stands for the default of 1000 + index, which the
// pending-pair cases rely on: partner 1003 is Target(3) and partner 1013 is Target(13). Indices
// from 11 up are substitutes.
DropCandidate Target(int index, uint32_t serial = 0, bool red = false) {
    DropCandidate c;
    c.index = index;
    c.eligible = true;
    c.overlaps = true;
    c.substitute = index >= 11;
    c.serial = serial ? serial : 1000 + static_cast<uint32_t>(index);
    c.redCard = red;
    return c;
}

// Differs from Target only in the overlap, so a case that uses it tests the overlap filter and
// nothing else.
DropCandidate Miss(int index) {
    DropCandidate c = Target(index);
    c.overlaps = false;
    return c;
}

}  // namespace

// Each case is a full set of facts with the one outcome expected. Outcomes are compared whole, so
// a refusal must also carry the right text, and a swap the right target index.
TEST(TeamBoardDrop, DecisionsAndRefusalTexts) {
    struct Case {
        const char* what;
        DropFacts facts;
        DropOutcome outcome;
    };
    // Neutral facts: the card is released on its starting cell, high enough on the pitch, with
    // four starters on its line and no match running. Without a candidate a midfielder built this
    // way is a tap, so each case changes only the facts it is about.
    auto base = [](int dragged, int line) {
        DropFacts f;
        f.dragged = dragged;
        f.shownLine = line;
        f.panelLine = line;
        f.layerY = -300;
        f.start = {10, 12};
        f.now = {10, 12};
        f.startersOnOldLine = 4;
        f.touchY = 300;
        return f;
    };
    std::vector<Case> cases;
    {
        DropFacts f = base(5, 2);
        f.candidates = {Miss(1), Target(6), Miss(7)};
        cases.push_back({"one target: a swap", f, {DropKind::Swap, 6, 0}});
    }
    {
        DropFacts f = base(5, 2);
        f.candidates = {Target(6), Target(7)};
        cases.push_back({"two targets, each valid alone", f, {DropKind::Refuse, -1, TEXT_COVERS_TWO}});
    }
    {
        // Index 5 is the dragged card and index 6 is filtered out, so no target remains. As the
        // cell has not changed either, the release counts as a tap.
        DropFacts f = base(5, 2);
        DropCandidate hidden = Target(6);
        hidden.eligible = false;
        f.candidates = {hidden, Target(5)};
        cases.push_back({"filtered views and the card itself do not count", f, {DropKind::Tap, -1, 0}});
    }
    {
        // The line check compares the line the card came from (3) with the line it is released on.
        // With two starters on the old line one may leave; with one the move is refused, unless
        // panelLine is 3 again and the line keeps its player.
        DropFacts f = base(9, 3);
        f.now = {10, 12};
        f.start = {9, 4};
        f.panelLine = 2;
        f.startersOnOldLine = 2;
        cases.push_back({"a forward to an empty midfield cell", f, {DropKind::Move, -1, 0}});
        f.startersOnOldLine = 1;
        cases.push_back({"the last forward leaves his line", f, {DropKind::Refuse, -1, TEXT_LINE_EMPTIES}});
        f.panelLine = 3;
        cases.push_back({"the last forward moves within his line", f, {DropKind::Move, -1, 0}});
    }
    {
        // One point past the limit of -502. The card stays on its own line and the line has four
        // starters, so only the height can cause the refusal.
        DropFacts f = base(3, 1);
        f.layerY = -503;
        f.now = {10, 20};
        cases.push_back({"a starter below -502", f, {DropKind::Refuse, -1, TEXT_TOO_LOW}});
    }
    {
        // The goalkeeper released on his own cell gets a tap kind of his own. Any other empty cell
        // is refused, even (11, 22), three rows away.
        DropFacts f = base(0, 0);
        f.start = f.now = {11, 25};
        cases.push_back({"the goalkeeper released in place", f, {DropKind::GoalkeeperTap, -1, 0}});
        f.now = {11, 22};
        cases.push_back({"the goalkeeper moved", f, {DropKind::Refuse, -1, TEXT_GOALKEEPER}});
    }
    {
        // Start and now are equal here too, yet the result is a refusal and not a tap: a
        // substitute who hits no target has nowhere to stand.
        DropFacts f = base(12, 1);
        f.candidates = {Miss(3)};
        cases.push_back({"a substitute dropped on nothing", f, {DropKind::Refuse, -1, TEXT_SUB_ON_NOTHING}});
    }
    // The match rules.
    {
        // The limit of three stops only a new substitution. Starters may still change places, and
        // a substitute whose partner serial (1003) is that of the target may swap back, because
        // this takes back a change already counted.
        DropFacts f = base(12, 1);
        f.match = true;
        f.substitutionsUsed = 3;
        f.candidates = {Target(3)};
        cases.push_back({"three used: no substitute comes on", f, {DropKind::Refuse, -1, TEXT_LIMIT}});
        DropFacts g = base(5, 2);
        g.match = true;
        g.substitutionsUsed = 3;
        g.candidates = {Target(6)};
        cases.push_back({"three used: starters still swap", g, {DropKind::Swap, 6, 0}});
        f.hasPartner = true;
        f.partner = 1003;
        cases.push_back({"three used: the pending pair may undo", f, {DropKind::Swap, 3, 0}});
    }
    {
        // Fixes which text wins when two rules apply: the goalkeeper text comes before the
        // sent-off text, whichever of the two cards is dragged. A red card blocks a substitute
        // from coming on, but not a swap between two starters.
        DropFacts f = base(4, 1);
        f.match = true;
        f.draggedRedCard = true;
        f.candidates = {Target(0)};
        cases.push_back({"a sent-off starter onto the goalkeeper", f, {DropKind::Refuse, -1, TEXT_GOALKEEPER}});
        DropFacts g = base(13, 2);
        g.match = true;
        g.candidates = {Target(6, 0, true)};
        cases.push_back({"a substitute onto a sent-off player", g, {DropKind::Refuse, -1, TEXT_SENT_OFF}});
        DropFacts k = base(0, 0);
        k.match = true;
        k.candidates = {Target(2, 0, true)};
        cases.push_back({"the goalkeeper onto a sent-off player", k, {DropKind::Refuse, -1, TEXT_GOALKEEPER}});
        DropFacts s = base(5, 2);
        s.match = true;
        s.candidates = {Target(6, 0, true)};
        cases.push_back({"starters swap with a sent-off starter", s, {DropKind::Swap, 6, 0}});
    }
    {
        // A player with a pending change may only go back to his partner, serial 1013.
        DropFacts f = base(5, 2);
        f.match = true;
        f.hasPartner = true;
        f.partner = 1013;
        f.substitutionsUsed = 1;
        f.candidates = {Target(6)};
        cases.push_back(
            {"a pending player onto anyone but his partner", f, {DropKind::Refuse, -1, TEXT_PENDING_PARTNER}});
        // Two cards overlap here, which would normally be refused as covering two. The partner is
        // picked out first, so the swap with 13 goes through.
        f.candidates = {Target(6), Target(13)};
        cases.push_back({"a pending player back onto his partner", f, {DropKind::Swap, 13, 0}});
    }
    {
        // With the panel up, the touch height decides whether the target counts: 250 is above the
        // panel and 200 is on it. Even on the panel, a starter whose layer is still at z 0 is not
        // a target.
        DropFacts f = base(12, 1);
        f.match = true;
        f.panelUpOrSliding = true;
        f.touchY = 250;
        f.candidates = {Target(3)};
        cases.push_back({"the panel up, released above it", f, {DropKind::Refuse, -1, TEXT_SUB_ON_NOTHING}});
        f.touchY = 200;
        cases.push_back({"the panel up, released on it", f, {DropKind::Swap, 3, 0}});
        f.candidates[0].layerAtZ0 = true;
        cases.push_back({"the panel up, a starter not raised", f, {DropKind::Refuse, -1, TEXT_SUB_ON_NOTHING}});
    }
    for (const Case& c : cases) {
        const DropOutcome got = DecideDrop(c.facts);
        EXPECT_EQ(got, c.outcome) << c.what << ": kind " << static_cast<int>(got.kind) << " target " << got.target
                                  << " text " << got.textId;
    }
}

TEST(TeamBoardBoostRules, IconFramesAndValueRows) {
    struct Frame {
        int code, frame;
    };
    // Codes come in threes with consecutive frames, and several groups share them: 0 to 2 and 30
    // to 32 both give 9 to 11, and the 60s, 70s and 80s all give 12 to 14. Together the listed
    // codes use the frames 1 to 14.
    const Frame frames[] = {{0, 9},   {30, 9},  {1, 10},  {31, 10}, {2, 11},  {32, 11}, {10, 6},  {40, 6},
                            {11, 7},  {41, 7},  {12, 8},  {42, 8},  {20, 3},  {50, 3},  {21, 4},  {51, 4},
                            {22, 5},  {52, 5},  {60, 12}, {70, 12}, {80, 12}, {61, 13}, {71, 13}, {81, 13},
                            {62, 14}, {72, 14}, {82, 14}, {91, 1},  {92, 2}};
    std::vector<int> listed;
    for (const Frame& f : frames) {
        EXPECT_EQ(ChangeToBoostIconIndex(f.code), f.frame) << f.code;
        listed.push_back(f.code);
    }
    // Every other code from -5 to 129 must give 0, a frame none of the listed codes uses, so gaps
    // such as 3 or 90 cannot pick up a neighbour's icon.
    for (int code = -5; code < 130; ++code) {
        if (std::find(listed.begin(), listed.end(), code) != listed.end()) continue;
        EXPECT_EQ(ChangeToBoostIconIndex(code), 0) << code;
    }
    const int rows[] = {8, 8, 8, 9, 9, 9, 10, 11, 11, 12, 12, 12, 12};
    for (int family = 0; family <= 12; ++family) EXPECT_EQ(BoostValueRow(family), rows[family]) << family;
}

namespace {

// A squad in squad order from compact rows.
struct Row {
    // A playerId of 0 asks Squad for a unique id, 500 plus the row's index. A test makes a
    // duplicate by naming such an id, as 506 for the player at index 6.
    int position, power, playerId;
};

std::vector<LineUpEntry> Squad(const std::vector<Row>& rows) {
    std::vector<LineUpEntry> squad;
    for (std::size_t i = 0; i < rows.size(); ++i)
        squad.push_back({static_cast<uint32_t>(100 + i),
                         rows[i].playerId ? rows[i].playerId : 500 + static_cast<int>(i), rows[i].position,
                         rows[i].power});
    return squad;
}

// The order holds indices into the squad, not cards, so each entry is looked up there. The range
// is half open: 0 is the goalkeeper, 1 to 10 the outfield starters and 11 to 17 the bench.
std::vector<int> Positions(const std::vector<LineUpEntry>& squad, const LineUpResult& r, int from, int to) {
    std::vector<int> out;
    for (int k = from; k < to; ++k)
        out.push_back(squad[static_cast<std::size_t>(r.order[static_cast<std::size_t>(k)])].position);
    return out;
}

std::vector<int> Powers(const std::vector<LineUpEntry>& squad, const LineUpResult& r, int from, int to) {
    std::vector<int> out;
    for (int k = from; k < to; ++k)
        out.push_back(squad[static_cast<std::size_t>(r.order[static_cast<std::size_t>(k)])].power);
    return out;
}

}  // namespace

TEST(TeamBoardLineUp, CapsColumnsAndTheTopBarFormula) {
    struct Caps {
        int index, d, m, f, fd, fm, ff;
    };
    // For formations 1 to 6 both sets of caps are equal and add up to ten. Index 0 and the unknown
    // index 9 differ: the choice may go up to 5-4-3, twelve places for ten players, while the
    // filling pass uses 4-4-2.
    const Caps caps[] = {{1, 5, 3, 2, 5, 3, 2}, {2, 4, 4, 2, 4, 4, 2}, {3, 3, 4, 3, 3, 4, 3}, {4, 4, 5, 1, 4, 5, 1},
                         {5, 4, 3, 3, 4, 3, 3}, {6, 3, 5, 2, 3, 5, 2}, {0, 5, 4, 3, 4, 4, 2}, {9, 5, 4, 3, 4, 4, 2}};
    for (const Caps& c : caps) {
        const LineCaps a = FormationCaps(c.index), b = FillingCaps(c.index);
        // Packs the three caps into one number, 5-3-2 as 532, so that one comparison covers them;
        // each cap is a single digit.
        EXPECT_EQ(a.defenders * 100 + a.midfielders * 10 + a.forwards, c.d * 100 + c.m * 10 + c.f) << c.index;
        EXPECT_EQ(b.defenders * 100 + b.midfielders * 10 + b.forwards, c.fd * 100 + c.fm * 10 + c.ff) << c.index;
    }
    // Columns lie around the middle column 13, the innermost first, in pairs that add up to 26 (10
    // and 16, 4 and 22). An odd count starts with 13 itself. Counts 0 and 6 have no columns.
    EXPECT_EQ(SpotColumns(1), std::vector<int>({13}));
    EXPECT_EQ(SpotColumns(4), std::vector<int>({10, 16, 4, 22}));
    EXPECT_EQ(SpotColumns(5), std::vector<int>({13, 8, 18, 3, 23}));
    EXPECT_TRUE(SpotColumns(0).empty());
    EXPECT_TRUE(SpotColumns(6).empty());

    struct Power {
        int sum, teamwork, rating;
    };
    // (100 - (100 - teamwork) / 2) * (sum / 11) / 100, each step truncating.
    const Power powers[] = {{770, 100, 70}, {775, 100, 70}, {770, 51, 53}, {770, 0, 35}, {10, 100, 0}};
    // For 770 and 51: (100 - 51) / 2 truncates to 24, 76 * 70 / 100 is 53.2 and the rating is 53.
    // A sum of 775 gives 70 like 770, and a sum of 10 is lost entirely in the division by 11.
    for (const Power& p : powers) EXPECT_EQ(TopBarPower(p.sum, p.teamwork), p.rating) << p.sum << "," << p.teamwork;
}

TEST(TeamBoardLineUp, EdgeCases) {
    // 1 keeper, 5 defenders, 6 midfielders, 4 forwards, 2 more keepers: the ten strongest outfield players are
    // split by the caps, each line strongest first.
    const std::vector<Row> base = {{0, 70, 0}, {1, 81, 0}, {1, 82, 0}, {1, 83, 0}, {1, 84, 0}, {1, 85, 0},
                                   {2, 91, 0}, {2, 92, 0}, {2, 93, 0}, {2, 94, 0}, {2, 95, 0}, {2, 96, 0},
                                   {3, 71, 0}, {3, 72, 0}, {3, 73, 0}, {3, 74, 0}, {0, 50, 0}, {0, 40, 0}};
    {
        const auto squad = Squad(base);
        // The caps outrank power: midfielders 92 and 91 stay out of the eleven although both are
        // stronger than the forwards 74 and 73.
        const LineUpResult r = LineUp(squad, 2, true);
        ASSERT_TRUE(r.changed);
        EXPECT_EQ(Powers(squad, r, 0, 11), std::vector<int>({70, 85, 84, 83, 82, 96, 95, 94, 93, 74, 73}));
        // The spots leave out the goalkeeper, so spots[k] belongs to order[k + 1]. Within a line
        // the strongest card takes the first, innermost column: defender 85 goes to (10, 18) and
        // defender 82 to (22, 18).
        const int expect[10][2] = {{10, 18}, {16, 18}, {4, 18},  {22, 18}, {10, 11},
                                   {16, 11}, {4, 11},  {22, 11}, {9, 4},   {17, 4}};
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(r.spots[k].x, expect[k][0]) << k;
            EXPECT_EQ(r.spots[k].y, expect[k][1]) << k;
        }
        EXPECT_EQ(r.order.size(), squad.size());
    }
    {
        // Index 0: the ten strongest outfield players while no line passes 5, 4 and 3.
        const auto squad = Squad(base);
        // Midfielders 96 to 93 reach their cap of four, so 92 and 91 are passed over. Five
        // defenders follow, and the tenth place goes to forward 74, who stands alone in the middle
        // column.
        const LineUpResult r = LineUp(squad, 0, true);
        EXPECT_EQ(Positions(squad, r, 1, 11), std::vector<int>({1, 1, 1, 1, 1, 2, 2, 2, 2, 3}));
        EXPECT_EQ(r.spots[9].x, 13);
        EXPECT_EQ(r.spots[9].y, 4);
    }
    {
        // Only two forwards for a 3-4-3: the third place goes in the filling pass to the strongest card left.
        std::vector<Row> rows = base;
        // Turns the forwards of power 73 and 74 into a defender and a midfielder, which leaves
        // only 72 and 71 for three places. The squad still has 18 players.
        rows[14] = {1, 60, 0};
        rows[15] = {2, 61, 0};
        const auto squad = Squad(rows);
        const LineUpResult r = LineUp(squad, 3, true);
        ASSERT_TRUE(r.changed);
        EXPECT_EQ(r.defenders, 3);
        EXPECT_EQ(r.midfielders, 4);
        EXPECT_EQ(r.forwards, 3);
        // The forwards: the two real ones, then the strongest card left (a midfielder, out of position).
        EXPECT_EQ(Positions(squad, r, 8, 11), std::vector<int>({3, 3, 2}));
        EXPECT_EQ(Powers(squad, r, 8, 11), std::vector<int>({72, 71, 92}));
    }
    {
        // Two cards of one real player in the own club: only the first competes, the other ends the squad.
        std::vector<Row> rows = base;
        rows.push_back({2, 99, 506});  // a second card of the player at index 6, the strongest of all
        const auto squad = Squad(rows);
        // The card of power 99 would lead the midfield, yet it ends last because the player's
        // first card, of power 91, has taken his place in the contest. Passing false turns this
        // check off, and the same card becomes the first midfielder.
        const LineUpResult r = LineUp(squad, 2, true);
        ASSERT_TRUE(r.changed);
        EXPECT_EQ(r.order.back(), 18);
        const LineUpResult other = LineUp(squad, 2, false);
        EXPECT_EQ(other.order[5], 18);  // another club's squad: every card competes
    }
    {
        // 17 candidates: nothing changes.
        std::vector<Row> rows = base;
        // A line-up needs 18 different players, eleven starters and seven substitutes. The card
        // added next has id 500, the player at index 0, so the squad has 18 cards but still only
        // 17 candidates.
        rows.pop_back();
        EXPECT_FALSE(LineUp(Squad(rows), 2, true).changed);
        rows.push_back({0, 40, 500});  // a duplicate does not count
        EXPECT_FALSE(LineUp(Squad(rows), 2, true).changed);
    }
    {
        // No goalkeeper at all: the strongest card left after the lines keeps goal.
        std::vector<Row> rows = base;
        // The three goalkeepers become midfielders of power 30. Goal is filled after the lines
        // have taken 96 to 93, so the strongest card left is midfielder 92.
        for (Row& row : rows) {
            if (row.position == 0) row = {2, 30, 0};
        }
        const auto squad = Squad(rows);
        const LineUpResult r = LineUp(squad, 2, true);
        ASSERT_TRUE(r.changed);
        EXPECT_EQ(squad[static_cast<std::size_t>(r.order[0])].power, 92);
    }
    {
        // Equal power keeps squad order.
        std::vector<Row> rows(18, Row{2, 50, 0});
        rows[0] = {0, 50, 0};
        for (int i = 1; i <= 6; ++i) rows[static_cast<std::size_t>(i)] = {1, 50, 0};
        for (int i = 12; i <= 15; ++i) rows[static_cast<std::size_t>(i)] = {3, 50, 0};
        const auto squad = Squad(rows);
        const LineUpResult r = LineUp(squad, 2, true);
        EXPECT_EQ(std::vector<int>(r.order.begin(), r.order.begin() + 11),
                  std::vector<int>({0, 1, 2, 3, 4, 7, 8, 9, 10, 12, 13}));
        EXPECT_EQ(LineUp(squad, 2, true).order, r.order);
    }
}

TEST(TeamBoardLineUp, BenchOrderWithMoreThanThirteenLeft) {
    // 30 cards: after the eleven, 19 remain; the bench takes a keeper (entry 11), two midfielders, two defenders,
    // two forwards, and the rest strongest first.
    std::vector<Row> rows;
    rows.push_back({0, 90, 0});
    for (int i = 0; i < 8; ++i) rows.push_back({1, 80 - i, 0});
    for (int i = 0; i < 8; ++i) rows.push_back({2, 70 - i, 0});
    for (int i = 0; i < 8; ++i) rows.push_back({3, 60 - i, 0});
    rows.push_back({0, 20, 0});
    rows.push_back({0, 10, 0});
    for (int i = 0; i < 3; ++i) rows.push_back({2, 5, 0});
    const auto squad = Squad(rows);
    const LineUpResult r = LineUp(squad, 2, true);
    ASSERT_TRUE(r.changed);
    // The eleven take defenders 80 to 77, midfielders 70 to 67 and forwards 60 and 59, so the
    // bench pairs are the next two of each line. Midfielders come before defenders here, although
    // the defenders are stronger.
    EXPECT_EQ(Positions(squad, r, 11, 18), std::vector<int>({0, 2, 2, 1, 1, 3, 3}));
    EXPECT_EQ(Powers(squad, r, 11, 18), std::vector<int>({20, 66, 65, 76, 75, 58, 57}));
    // Without a keeper left, entry 11 takes the strongest of any position.
    std::vector<Row> noKeeper = rows;
    // Rows 25 and 26 are the two spare goalkeepers. Once they are weak midfielders, entry 11 goes
    // to defender 76, and the midfield pair 66 and 65 follows as before.
    noKeeper[25] = {2, 4, 0};
    noKeeper[26] = {2, 3, 0};
    const auto other = Squad(noKeeper);
    const LineUpResult o = LineUp(other, 2, true);
    EXPECT_EQ(Powers(other, o, 11, 14), std::vector<int>({76, 66, 65}));
    EXPECT_EQ(r.order.size(), squad.size());
    // Sorted, the order must read 0 to 29: each card is in it exactly once, so a line-up neither
    // loses nor doubles a card.
    std::vector<int> sorted = r.order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < static_cast<int>(sorted.size()); ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
}
