#pragma once
// The formation board's rules as plain functions of plain values: the pitch grid a dragged card snaps to, the
// lines of its rows, the drop rectangles and their overlap, the decision a card's touch-up takes, the boost icon
// frames and value rows, and the automatic line-up of a squad for a formation. The board only applies what these
// answer, so every rule is tested on its own with tables of cases.

#include <cstdint>
#include <vector>

namespace teamboard {

// ---- pitch grid ------------------------------------------------------------------------------------------------

struct GridCell {
    int col = 0;
    int row = 0;
    bool operator==(const GridCell& o) const { return col == o.col && row == o.row; }
    bool operator!=(const GridCell& o) const { return !(*this == o); }
};

struct BoardPoint {
    float x = 0;
    float y = 0;
};

struct BoardRect {
    float x = 0;  // origin (lower left)
    float y = 0;
    float w = 0;
    float h = 0;
};

// Integer part, plus one when the remaining fraction is at least 0.5 (a negative value never gains one).
int RoundHalfUp(float v);
// Grid cell of a card view whose layer stands at (layerX, layerY) and whose "CardBody" is bodyW x bodyH: the
// body's centre is (layer x + w / 2, layer y - h / 2).
GridCell CellOfLayer(float layerX, float layerY, float bodyW, float bodyH);
// Line (ePosition) of a grid row: 8 or less forward, 9-15 midfielder, 16-20 defender, above 20 goalkeeper.
int LineOfRow(int row);
// Where a starter placed at a cell stands, and the formation spot it gets: (column, row - 1).
BoardPoint StandPointOfCell(const GridCell& cell);
BoardPoint SpotOfCell(const GridCell& cell);
// Where the card view of a starter on spot (sx, sy) stands, and the goalkeeper's place.
BoardPoint StandPointOfSpot(float sx, float sy);
constexpr BoardPoint kGoalkeeperPoint{289, -603};
// Bounds of a dragged card's layer.
constexpr BoardPoint kDragMin{98, -602};
constexpr BoardPoint kDragMax{478, -138};
BoardPoint ClampDrag(BoardPoint p);

// Drop rectangle of a card view: origin (layer x + 14, layer y - 19), size (body w - 14, body h - 19).
BoardRect DropRect(float layerX, float layerY, float bodyW, float bodyH);
// The dragged card's rectangle as tested against a substitute view: a strip one point wide at its centre.
BoardRect SubstituteStrip(const BoardRect& r);
// Overlap of two rectangles (touching edges count, as the engine's rectangle test does).
bool Overlaps(const BoardRect& a, const BoardRect& b);

// The translucent band over the line a dragged card is in, in screen points, and its colour.
struct LineBand {
    BoardPoint from;
    BoardPoint to;
    float r, g, b, a;
};
LineBand BandOfRow(int row);

// Tint of "SelectLine" by line (ePosition), and the tint while a boost icon is held.
struct Tint {
    uint8_t r, g, b;
};
Tint LineColour(int line);
constexpr Tint kBoostOutline{0, 255, 162};

// ---- touch-up decision -------------------------------------------------------------------------------------------

// Text ids of the refused drops.
enum eDropText {
    TEXT_COVERS_TWO = 1170002,
    TEXT_LINE_EMPTIES = 1170003,
    TEXT_GOALKEEPER = 1170004,
    TEXT_TOO_LOW = 1170005,
    TEXT_PENDING_PARTNER = 7010004,
    TEXT_LIMIT = 7010005,
    TEXT_SUB_ON_NOTHING = 7010006,
    TEXT_SENT_OFF = 7010041,
};

// One card view tested as a drop target. `eligible` holds the view filters the board applies first (panel
// mode, visibility, starters hidden under the panel); `overlaps` whether its drop rectangle meets the dragged
// card's. The type-2 facts are only read in the match.
struct DropCandidate {
    int index = 0;  // card view 0..17
    bool eligible = false;
    bool overlaps = false;
    bool substitute = false;  // index 11 or above
    bool redCard = false;
    uint32_t serial = 0;
    bool layerAtZ0 = false;  // the view's layer stands at z order 0 (a starter not raised)
};

struct DropFacts {
    int dragged = 0;    // card view index of the dragged card
    int shownLine = 0;  // line the dragged card shows (CPlayerCard::GetPosition)
    int panelLine = 0;  // the "CardPanel" frame of the dragged card now (the new line)
    float layerY = 0;   // the dragged card's layer y
    GridCell start;
    GridCell now;
    int startersOnOldLine = 0;  // starters 1-10 that show the dragged card's old line (the card included)
    bool match = false;         // type 2
    bool draggedRedCard = false;
    bool hasPartner = false;  // the dragged card has a pending substitution
    uint32_t partner = 0;     // serial of that pending partner
    int substitutionsUsed = 0;
    bool panelUpOrSliding = false;
    float touchY = 0;  // GL y of the release
    std::vector<DropCandidate> candidates;
};

enum class DropKind {
    Swap,           // exchange with `target`
    Refuse,         // fly back, toast `textId`
    Tap,            // a starter released on its own cell
    Move,           // a starter takes a new cell (and possibly a new line)
    GoalkeeperTap,  // the goalkeeper released on his own cell
};

struct DropOutcome {
    DropKind kind = DropKind::Refuse;
    int target = -1;
    int textId = 0;
    bool operator==(const DropOutcome& o) const { return kind == o.kind && target == o.target && textId == o.textId; }
};

constexpr int kSubstitutionLimit = 3;

DropOutcome DecideDrop(const DropFacts& f);

// ---- boosts ---------------------------------------------------------------------------------------------------

// Icon frame of a boost code (any code outside the table: 0).
int ChangeToBoostIconIndex(int code);
// Row of the boost value table for a family (code / 10).
int BoostValueRow(int family);

// ---- automatic line-up -------------------------------------------------------------------------------------------

struct LineCaps {
    int defenders, midfielders, forwards;
};
// Caps of a formation index (0 and any unknown index: 5, 4, 3) and the caps of the filling pass (index 0: 4, 4, 2).
LineCaps FormationCaps(int index);
LineCaps FillingCaps(int index);
// Columns of the spots of a line of n players (1..5), in line order; empty for other n.
std::vector<int> SpotColumns(int n);
constexpr int kDefenderRow = 18;
constexpr int kMidfielderRow = 11;
constexpr int kForwardRow = 4;

struct LineUpEntry {
    uint32_t serial = 0;
    int playerId = 0;
    int position = 0;  // the card's own ePosition
    int power = 0;     // tagPlayerInfo::GetPowerCmp(false)
};

struct LineUpResult {
    bool changed = false;    // false: fewer than 18 candidates, the squad stays
    std::vector<int> order;  // new squad order: order[k] = old squad index now at entry k
    struct Spot {
        int x, y;
    } spots[10] = {};   // spot k belongs to entry k + 1
    int defenders = 0;  // line sizes chosen
    int midfielders = 0;
    int forwards = 0;
};

// Lines a squad (in squad order) up for a formation index. With `setAsideDuplicates` (the own club and the
// elite-cup squad) a card of a real player already seen earlier is set aside and ends the squad. Candidates
// of equal power keep squad order, so a line-up is deterministic.
LineUpResult LineUp(const std::vector<LineUpEntry>& squad, int formation, bool setAsideDuplicates);

// The top bar's club rating after a change: (100 - (100 - teamwork) / 2) * (sum / 11) / 100, integer steps.
int TopBarPower(int powerSum, int teamwork);

}  // namespace teamboard
