#pragma once
// The tutorial's two tables: the script (what a step shows and does, row by level and sub-step) and the staging
// (where the next highlight goes: arrow, touch button and the hole in the dimming). Each is read by one
// interpreter in CTutorialManagerUI; the suite walks the same rows.

#include <cstddef>

namespace tutorial {

// The roles a step's hook is called on (see CTutorialRoles.h).
enum eRole {
    ROLE_HOME,
    ROLE_CHALLENGE,
    ROLE_ENTRANCE,
    ROLE_MANAGEMENT,
    ROLE_PLAYERS_PAGE,
    ROLE_ITEMS_PAGE,
    ROLE_BOARD,
    ROLE_PACK,
    ROLE_STRENGTHEN,
    ROLE_SETTINGS,
    ROLE_COUNT,
};

// One action of a script row; the rows run their actions in order.
enum class Op {
    None,
    Clear,             // hole removed, touch button parked at (478, -1000), arrow hidden
    Dim,               // x: delay before the fade screen fades in
    ShowDim,           // fade screen shown at opacity 0
    HideDim,           // fade screen hidden
    Talk,              // n: text id, x: delay; the manager slides in with the balloon, the staging after x + 1
    Bye,               // balloon out, manager away
    RemoveHole,        // the hole only
    HideArrow,         // the arrow only
    Arrow,             // the arrow at (x - ox, y + oy)
    MoveButton,        // the touch button's menu at (x, y)
    Button,            // the touch button scaled (x, y)
    Stage,             // the staging after x seconds
    Level,             // n: the new level, sub-step 0
    Go,                // n: scene id, m: sub-tab (-1 none), through the loading scene
    Close,             // the club-creation ending
    Hook,              // n: role, m: hook number
    MissionSubPopup,   // n: mission index, on the home's mission popup
    MissionDisable,    // n: the popup-busy flag, on the home's mission popup
    SetStep,           // n: the sub-step
    MatchMode,         // n: the club manager's match mode
    EpisodeStage,      // n: the current challenge-league stage
    PrepareCondition,  // the condition item for squad entry 10
    End,               // the tutorial's end on the home screen
};

struct Action {
    Op op = Op::None;
    int n = 0;
    int m = 0;
    float x = 0;
    float y = 0;
};

constexpr Action Clear() {
    return {Op::Clear, 0, 0, 0, 0};
}
constexpr Action Dim(float delay) {
    return {Op::Dim, 0, 0, delay, 0};
}
constexpr Action ShowDim() {
    return {Op::ShowDim, 0, 0, 0, 0};
}
constexpr Action HideDim() {
    return {Op::HideDim, 0, 0, 0, 0};
}
constexpr Action Talk(int textId, float delay) {
    return {Op::Talk, textId, 0, delay, 0};
}
constexpr Action Bye() {
    return {Op::Bye, 0, 0, 0, 0};
}
constexpr Action RemoveHole() {
    return {Op::RemoveHole, 0, 0, 0, 0};
}
constexpr Action HideArrow() {
    return {Op::HideArrow, 0, 0, 0, 0};
}
constexpr Action Arrow(float x, float y) {
    return {Op::Arrow, 0, 0, x, y};
}
constexpr Action MoveButton(float x, float y) {
    return {Op::MoveButton, 0, 0, x, y};
}
constexpr Action Button(float sx, float sy) {
    return {Op::Button, 0, 0, sx, sy};
}
constexpr Action Stage(float delay) {
    return {Op::Stage, 0, 0, delay, 0};
}
constexpr Action Level(int level) {
    return {Op::Level, level, 0, 0, 0};
}
constexpr Action Go(int scene, int tab = -1) {
    return {Op::Go, scene, tab, 0, 0};
}
constexpr Action Close() {
    return {Op::Close, 0, 0, 0, 0};
}
constexpr Action Hook(eRole role, int number) {
    return {Op::Hook, role, number, 0, 0};
}
constexpr Action MissionSubPopup(int index) {
    return {Op::MissionSubPopup, index, 0, 0, 0};
}
constexpr Action MissionDisable(bool busy) {
    return {Op::MissionDisable, busy ? 1 : 0, 0, 0, 0};
}
constexpr Action SetStep(int step) {
    return {Op::SetStep, step, 0, 0, 0};
}
constexpr Action MatchMode(int mode) {
    return {Op::MatchMode, mode, 0, 0, 0};
}
constexpr Action EpisodeStage(int stage) {
    return {Op::EpisodeStage, stage, 0, 0, 0};
}
constexpr Action PrepareCondition() {
    return {Op::PrepareCondition, 0, 0, 0, 0};
}
constexpr Action End() {
    return {Op::End, 0, 0, 0, 0};
}

constexpr int kAnyStep = -1;  // levels 0, 1 and 2 ignore the sub-step
constexpr std::size_t kMaxActions = 8;

// How the user reaches a row.
enum class Reached { Attach, Touch, Press, Scheduled };

struct ScriptRow {
    int level;
    int step;  // kAnyStep at levels 0 to 2
    Reached reached;
    Action actions[kMaxActions];
};

// Scene ids the script goes to (the scene switch's ids).
constexpr int kSceneHome = 6;
constexpr int kSceneChallenge = 8;
constexpr int kSceneManagement = 11;
constexpr int kSceneCardOpen = 15;
constexpr int kSceneEpisode = 16;
constexpr int kSceneSetting = 19;
constexpr int kSceneStrengthen = 20;
constexpr int kMatchModeChallenge = 2;

using R = Reached;

// clang-format off
constexpr ScriptRow kScript[] = {
    // Club creation: one balloon per stage, then the ending that detaches the overlay.
    {-3, 0, R::Attach, {Talk(3000012, 0)}},
    {-3, 1, R::Touch, {Close()}},
    {-2, 0, R::Attach, {Talk(3000013, 0)}},
    {-2, 1, R::Touch, {Close()}},
    {-1, 0, R::Attach, {Talk(3000014, 0)}},
    {-1, 1, R::Touch, {Close()}},
    // The home introduction and the first challenge-league match.
    {0, kAnyStep, R::Attach, {Talk(3000000, 5.0f)}},
    {1, kAnyStep, R::Touch, {Clear(), Bye(), Button(1.9f, 1.9f), Stage(0.9f)}},
    {2, kAnyStep, R::Press, {RemoveHole(), HideArrow(), Hook(ROLE_HOME, 0), Arrow(89, 250), MoveButton(120, 192),
                              Button(1.9f, 2.2f), Stage(0.5f)}},
    {3, 0, R::Press, {SetStep(1), MatchMode(kMatchModeChallenge), Go(kSceneEpisode)}},
    {3, 1, R::Attach, {Clear(), Talk(3000001, 0.5f)}},
    {3, 2, R::Touch, {Bye(), Stage(1.5f)}},
    {3, 3, R::Press, {Level(4), EpisodeStage(1), Go(kSceneChallenge)}},
    {4, 0, R::Attach, {Clear(), Talk(3000002, 0.5f)}},
    {4, 1, R::Touch, {Bye(), Stage(1.5f)}},
    {4, 2, R::Press, {Level(5), Hook(ROLE_CHALLENGE, 0)}},
    {5, 0, R::Attach, {Clear(), Dim(0.5f), Stage(1.5f)}},
    {5, 1, R::Press, {Clear(), Level(7), Hook(ROLE_ENTRANCE, 0)}},
    {7, 0, R::Attach, {Clear(), Talk(3000003, 0.5f)}},
    {7, 1, R::Touch, {Bye(), Stage(1.5f)}},
    // Back in the challenge league, home and the first mission reward.
    {11, 0, R::Attach, {Clear(), Talk(3000004, 0.5f)}},
    {11, 1, R::Touch, {Bye(), Stage(0.9f)}},
    {11, 2, R::Press, {Level(12), Go(kSceneHome)}},
    {12, 0, R::Attach, {Clear(), Dim(0.5f), Stage(1.0f)}},
    {12, 1, R::Press, {Clear(), Dim(0), Hook(ROLE_HOME, 1), Stage(0.5f)}},
    {12, 2, R::Press, {Clear(), Dim(0), MissionSubPopup(0), Stage(0.5f)}},
    {12, 3, R::Press, {Clear(), HideDim(), Hook(ROLE_HOME, 2)}},
    {12, 4, R::Press, {Clear(), MissionDisable(false), Talk(3000005, 0.5f)}},
    {12, 5, R::Touch, {Bye(), Stage(0.9f)}},
    {12, 6, R::Press, {Clear(), HideDim(), Hook(ROLE_HOME, 3), Stage(0.5f)}},
    {12, 7, R::Press, {Level(17), Go(kSceneManagement, 2)}},
    // Items and a card pack, then squad management.
    {17, 0, R::Attach, {Clear(), Dim(0.5f), Stage(1.4f)}},
    {17, 1, R::Press, {Level(19), Hook(ROLE_ITEMS_PAGE, 0)}},
    {19, 0, R::Attach, {Clear(), Talk(3000006, 0.5f)}},
    {19, 1, R::Touch, {Bye(), Stage(0.9f)}},
    {19, 2, R::Press, {Hook(ROLE_MANAGEMENT, 0), Stage(0)}},
    {19, 3, R::Press, {Hook(ROLE_PLAYERS_PAGE, 0), Stage(0)}},
    {19, 4, R::Press, {Clear(), Hook(ROLE_PLAYERS_PAGE, 1), Talk(3000007, 0.5f)}},
    {19, 5, R::Touch, {Bye(), Stage(1.0f)}},
    {19, 6, R::Press, {MoveButton(478, -1000), HideArrow(), Hook(ROLE_MANAGEMENT, 1)}},
    {19, 7, R::Scheduled, {Stage(0)}},
    {19, 8, R::Touch, {Bye(), Stage(0.9f)}},
    {19, 9, R::Press, {Clear(), Dim(0), Hook(ROLE_BOARD, 0), Stage(0.5f)}},
    {19, 10, R::Press, {Level(20), PrepareCondition(), Go(kSceneCardOpen)}},
    // A condition item and boosts.
    {20, 0, R::Attach, {Stage(0)}},
    {20, 1, R::Press, {Clear(), ShowDim(), Hook(ROLE_PACK, 0), Talk(3000017, 4.0f)}},
    {20, 2, R::Touch, {Bye(), Stage(0.9f)}},
    {20, 3, R::Press, {Level(21), Go(kSceneManagement, 0)}},
    {21, 0, R::Attach, {Stage(0)}},
    {21, 1, R::Press, {Clear(), Hook(ROLE_BOARD, 1), Talk(3000018, 2.5f)}},
    {21, 2, R::Touch, {Bye(), Stage(0.9f)}},
    {21, 3, R::Press, {Level(22), Go(kSceneHome)}},
    {22, 0, R::Attach, {Stage(0)}},
    {22, 1, R::Press, {Level(23), Go(kSceneStrengthen)}},
    // Strengthening: a strength build, then a potential training.
    {23, 0, R::Attach, {Stage(0)}},
    {23, 1, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 0), Stage(0.5f)}},
    {23, 2, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 1), Stage(0.5f)}},
    {23, 3, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 2), Stage(0.5f)}},
    {23, 4, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 3), Stage(0.5f)}},
    {23, 5, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 4), Talk(3000010, 0.5f)}},
    {23, 6, R::Touch, {Bye(), Stage(0.9f)}},
    {23, 7, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 5), Stage(6.0f)}},
    {23, 8, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 6), Talk(3000019, 0.5f)}},
    {23, 9, R::Touch, {Bye(), Stage(0.9f)}},
    {23, 10, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 7), Stage(0)}},
    {23, 11, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 8), Stage(0.5f)}},
    {23, 12, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 9), Stage(0)}},
    {23, 13, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 10), Stage(0.5f)}},
    {23, 14, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 11), Talk(3000020, 0.5f)}},
    {23, 15, R::Touch, {Bye(), Stage(0.9f)}},
    {23, 16, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 12), Stage(6.0f)}},
    {23, 17, R::Press, {Clear(), Hook(ROLE_STRENGTHEN, 13), Talk(3000021, 0.5f)}},
    {23, 18, R::Touch, {Bye(), Stage(0.9f)}},
    {23, 19, R::Press, {Level(24), Go(kSceneHome)}},
    // Strategy, the help pages and the mailbox.
    {24, 0, R::Attach, {Clear(), ShowDim(), Stage(0)}},
    {24, 1, R::Press, {Clear(), Hook(ROLE_HOME, 3), Stage(0.5f)}},
    {24, 2, R::Press, {Level(25), Go(kSceneManagement, 4)}},
    {25, 0, R::Attach, {Clear(), ShowDim(), Stage(0)}},
    {25, 1, R::Press, {Clear(), Talk(3000022, 0.5f)}},
    {25, 2, R::Touch, {Bye(), Stage(0.9f)}},
    {25, 3, R::Press, {Level(26), Go(kSceneHome)}},
    {26, 0, R::Attach, {Clear(), ShowDim(), Stage(0)}},
    {26, 1, R::Press, {Level(27), Go(kSceneSetting, 1)}},
    {27, 0, R::Attach, {Clear(), ShowDim(), Stage(0)}},
    {27, 1, R::Press, {Clear(), Hook(ROLE_SETTINGS, 0), Talk(3000024, 0.5f)}},
    {27, 2, R::Touch, {Bye(), Stage(0.9f)}},
    {27, 3, R::Press, {Level(28), Go(kSceneHome)}},
    {28, 0, R::Attach, {Clear(), Talk(3000025, 0.5f)}},
    {28, 1, R::Touch, {Bye(), Stage(0.9f)}},
    {28, 2, R::Press, {End()}},
};
// clang-format on

constexpr std::size_t kScriptRows = sizeof(kScript) / sizeof(kScript[0]);

// The script row of a level and sub-step, or null (levels 0 to 2 ignore the sub-step).
constexpr const ScriptRow* FindScriptRow(int level, int step) {
    for (const ScriptRow& row : kScript)
        if (row.level == level && (row.step == kAnyStep || row.step == step)) return &row;
    return nullptr;
}

// One highlight of the staging. The arrow's x is always taken less the device's x offset, its y plus `oyTimes`
// times the y offset; the hole image "whitehole.png" shows through the texture rectangle (hx, hy, w, h) at scale
// (sx, sy) over a dimming copy of copyW x copyH. The corner is where the hole image's top-left corner lands on the
// design screen: (285 + sx (-hx - w / 2), 428 + sy (hy + h / 2)); it is checked, not used.
struct StagingRow {
    int level;
    int from;  // kAnyStep at levels 1 and 2 (the level moves on instead)
    int card;  // the card picker's position for the card-slot row, else -1
    bool arrowAt;
    float ax, ay;
    int oyTimes;
    int arrowScaleY;  // 1, -1 mirrored, 0 unchanged
    bool buttonAt;
    float bx, by;
    bool buttonScale;
    float bsx, bsy;
    float w, h;
    float copyW, copyH;
    float hx, hy;
    float sx, sy;
    float cornerX, cornerY;
};

// A row with every cell given and a dimming copy of the hole area's size.
constexpr StagingRow Row(int level, int from, float ax, float ay, int oyTimes, int arrowScaleY, float bx, float by,
                         float bsx, float bsy, float w, float h, float hx, float hy, float sx, float sy, float cornerX,
                         float cornerY) {
    return {level, from, -1, true, ax, ay, oyTimes, arrowScaleY, true, bx, by,      true,
            bsx,   bsy,  w,  h,    w,  h,  hx,      hy,          sx,   sy, cornerX, cornerY};
}

constexpr StagingRow WithCopy(StagingRow row, float copyW, float copyH) {
    row.copyW = copyW;
    row.copyH = copyH;
    return row;
}

constexpr StagingRow WithCard(StagingRow row, int card) {
    row.card = card;
    return row;
}

// The level 1 row: the script has scaled the touch button already.
constexpr StagingRow kLevelOneRow = {1, kAnyStep, -1,   true, 447,  90,   1,    0,    true, 478,  54,     false,
                                     0, 0,        1280, 1280, 1280, 1280, -753, -913, 1.1f, 1.1f, 409.3f, 127.7f};
// The level 2 row: the script has placed the arrow and the touch button already.
constexpr StagingRow kLevelTwoRow = {2, kAnyStep, -1,   false, 0,    0,    0,    0,    false, 0,    0,     false,
                                     0, 0,        1280, 1280,  1280, 1280, -426, -758, 1.1f,  1.3f, 49.6f, 274.6f};

// clang-format off
constexpr StagingRow kStaging[] = {
    kLevelOneRow,
    kLevelTwoRow,
    //  level from  arrow          oy  sy   button      scale        area        offset            scale         corner
    Row(3,  2,  254, 560, -2, -1, 288, 682,  7.4f, 2.4f, 1280, 1280, -577.5f, -418,  4.8f, 1.6f,   -15, 783.2f),
    Row(4,  1,  254, 440, -1, -1, 285, 546,  7.8f, 1.6f, 1280, 1280, -577, -469,     4.8f, 1.1f,   -17.4f, 616.1f),
    Row(5,  0,  254, 60,   1,  1, 285, 42,   3.5f, 1.2f, 1280, 1280, -577, -964,     2.4f, 1,      133.8f, 104),
    Row(11, 1,  50,  720, -2, -1, 78,  807,  1.3f, 1.3f, 1280, 1280, -302, -63,      0.75f, 0.75f, 31.5f, 860.8f),
    Row(12, 0,  148, 265, -2,  1, 180, 240,  1.5f, 1.8f, 1280, 1280, -458.5f, -748,  0.9f, 1.1f,   121.7f, 309.2f),
    Row(12, 1,  254, 370, -2, -1, 285, 460,  6.8f, 1.4f, 1280, 1280, -577, -541,     4.34f, 0.9f,  11.6f, 517.1f),
    Row(12, 2,  254, 280,  1,  1, 285, 266,  2.5f, 1,    1280, 1280, -577, -807,     1.7f, 0.7f,   177.9f, 311.1f),
    Row(12, 3,  449, 630, -2, -1, 479, 720,  1.1f, 1.1f, 1480, 1780, -954.5f, -242,  0.7f, 0.5f,   435.1f, 752),
    Row(12, 5,  51,  90,   1,  1, 82,  44,   1.4f, 1.8f, 1280, 1280, -351, -949,     0.9f, 1,      24.9f, 119),
    Row(12, 6,  254, 210,  1,  1, 287, 182,  1.6f, 1.7f, 1280, 1280, -579, -800,     1,    1.1f,   224, 252),
    Row(17, 0,  79,  330, -2, -1, 108, 502,  2.1f, 3.6f, 1280, 1280, -441, -544,     1.3f, 2.3f,   26.3f, 648.8f),
    Row(19, 1,  160, 645, -2, -1, 190, 738,  1.4f, 0.9f, 1280, 1480, -471, -157,     0.9f, 0.6f,   132.9f, 777.8f),
    Row(19, 2,  254, 120,  1,  1, 285, 107,  7.5f, 0.9f, 1480, 1780, -676.7f, -1361, 4.8f, 0.6f,   -18.8f, 145.4f),
    Row(19, 3,  450, 590,  1,  1, 481, 580,  1.1f, 0.8f, 1480, 1780, -957, -524,     0.7f, 0.5f,   436.9f, 611),
    Row(19, 5,  64,  650, -2, -1, 93,  738,  1.5f, 0.8f, 1480, 1780, -464, -191,     0.9f, 0.49f,  36.6f, 770.5f),
    WithCopy(
    Row(19, 8,  335, 675,  1,  1, 365, 630,  1.5f, 2.1f, 1480, 1280, -767, -414,     0.9f, 1.25f,  309.3f, 710.5f),
        1480, 1780),
    Row(19, 9,  147, 160,  1,  1, 178, 140,  3.5f, 1.5f, 1480, 1780, -627, -1186,    2.15f, 0.8f,  42.1f, 191.2f),
    Row(20, 0,  254, 70,   1,  1, 285, 50,   3.4f, 1.4f, 1480, 1780, -677, -1247,    2.18f, 0.9f,  147.7f, 106.7f),
    Row(20, 2,  53,  75,   1,  1, 86,  45,   1.4f, 1.4f, 1480, 1780, -424, -1306,    0.8f, 0.8f,   32.2f, 95.2f),
    Row(21, 0,  93,  120,  1,  1, 123, 104,  1,    1,    1480, 1480, -407, -1215,    0.6f, 0.6f,   85.2f, 143),
    Row(21, 2,  70,  60,   1,  1, 102, 40,   1.3f, 1.2f, 1480, 1480, -447, -1233,    0.8f, 0.7f,   50.6f, 82.9f),
    Row(22, 0,  127, 85,   1,  1, 160, 45,   1.4f, 1.8f, 1480, 1480, -529, -1026,    0.85f, 1.1f,  105.7f, 113.4f),
    Row(23, 0,  79,  475,  1,  1, 110, 425,  2,    2.6f, 1480, 1480, -517, -682,     1.1f, 1.5f,   39.7f, 515),
    Row(23, 1,  306, 280,  1,  1, 338, 245,  1.5f, 2.1f, 1480, 1480, -734, -823,     0.9f, 1.25f,  279.6f, 324.2f),
    Row(23, 2,  243, 505,  1,  1, 274, 462,  1.5f, 2,    1480, 1480, -665, -647,     0.9f, 1.2f,   217.5f, 539.6f),
    WithCard(
    Row(23, 3,  106, 580,  1,  1, 135, 545,  1.5f, 2.1f, 1480, 1480, -512, -583,     0.9f, 1.25f,  79.8f, 624.2f), 0),
    WithCard(
    Row(23, 3,  206, 580,  1,  1, 236, 545,  1.5f, 2.1f, 1480, 1480, -623, -583,     0.9f, 1.25f,  179.7f, 624.2f), 1),
    Row(23, 4,  253, 70,   1,  1, 285, 40,   2.7f, 1.5f, 1480, 1480, -677, -1060,    1.8f, 1,      171.6f, 108),
    Row(23, 6,  254, 60,   1,  1, 285, 35,   4,    1.5f, 1480, 1480, -678, -1111,    2.4f, 0.9f,   136.2f, 94.1f),
    Row(23, 7,  254, 175, -2, -1, 285, 270,  3,    1.3f, 1480, 1480, -676.8f, -889,  1.75f, 0.75f, 174.4f, 316.2f),
    Row(23, 9,  370, 620, -2, -1, 403, 705,  3.8f, 1.2f, 1480, 1480, -726, -216,     2.4f, 0.6f,   251.4f, 742.4f),
    Row(23, 10, 159, 465,  1,  1, 190, 405,  2,    2.6f, 1480, 1480, -590, -690,     1.1f, 1.5f,   120, 503),
    Row(23, 11, 306, 280,  1,  1, 338, 245,  1.5f, 2.1f, 1480, 1480, -734, -823,     0.9f, 1.25f,  279.6f, 324.2f),
    Row(23, 12, 349, 460,  1,  1, 382, 414,  1.8f, 2.4f, 1480, 1480, -764, -688,     1.1f, 1.5f,   311.4f, 506),
    Row(23, 13, 106, 580,  1,  1, 135, 545,  1.5f, 2.1f, 1480, 1480, -512, -583,     0.9f, 1.25f,  79.8f, 624.2f),
    Row(23, 15, 254, 60,   1,  1, 285, 35,   4,    1.5f, 1480, 1480, -678, -1111,    2.4f, 0.9f,   136.2f, 94.1f),
    Row(23, 16, 254, 175, -2, -1, 285, 270,  3,    1.3f, 1480, 1480, -676.8f, -889,  1.75f, 0.75f, 174.4f, 316.2f),
    Row(23, 18, 70,  62,   1,  1, 102, 40,   1.3f, 1.2f, 1480, 1480, -447, -1234,    0.8f, 0.7f,   50.6f, 82.2f),
    Row(24, 0,  51,  90,   1,  1, 82,  44,   1.4f, 1.8f, 1280, 1280, -351, -949,     0.9f, 1,      24.9f, 119),
    Row(24, 1,  434, 210,  2,  1, 467, 182,  1.6f, 1.7f, 1280, 1280, -756, -800,     1,    1.1f,   401, 252),
    Row(25, 0,  254, 300, -2,  1, 285, 200,  7.7f, 3.9f, 1480, 1480, -676.5f, -775,  4.9f, 2.3f,   -26.2f, 347.5f),
    Row(25, 2,  70,  62,   1,  1, 102, 40,   1.3f, 1.2f, 1480, 1480, -447, -1234,    0.8f, 0.7f,   50.6f, 82.2f),
    Row(26, 0,  180, 615, -2, -1, 210, 716,  1.1f, 1.2f, 1480, 1480, -563, -265,     0.65f, 0.7f,  169.9f, 760.5f),
    WithCopy(
    Row(27, 0,  62,  645, -2, -1, 93,  736,  1.5f, 0.9f, 1700, 1700, -561, -170,     0.85f, 0.5f,  39.3f, 768),
        1800, 1800),
    Row(27, 2,  50,  720, -2, -1, 78,  807,  1.3f, 1.3f, 1280, 1280, -302, -63,      0.75f, 0.75f, 31.5f, 860.8f),
    Row(28, 1,  60,  625, -2, -1, 90,  715,  1.2f, 1.4f, 1480, 1480, -376, -265,     0.65f, 0.7f,  48.4f, 760.5f),
};
// clang-format on

constexpr std::size_t kStagingRows = sizeof(kStaging) / sizeof(kStaging[0]);

// The staging row of a level and the sub-step it starts from (card: the picker's position, for the card-slot row).
constexpr const StagingRow* FindStagingRow(int level, int from, int card = -1) {
    for (const StagingRow& row : kStaging)
        if (row.level == level && (row.from == kAnyStep || row.from == from) && row.card == card) return &row;
    return nullptr;
}

// Rows that only advance the sub-step and leave the screen as the script step left it.
struct AdvanceRow {
    int level;
    int from;
};
constexpr AdvanceRow kAdvanceOnly[] = {
    {3, 1},  {4, 0},  {11, 0},  {12, 4},  {19, 0}, {19, 4}, {19, 7}, {20, 1},
    {23, 5}, {23, 8}, {23, 14}, {23, 17}, {25, 1}, {27, 1}, {28, 0},
};

constexpr bool IsAdvanceOnly(int level, int from) {
    for (const AdvanceRow& row : kAdvanceOnly)
        if (row.level == level && row.from == from) return true;
    return false;
}

}  // namespace tutorial
