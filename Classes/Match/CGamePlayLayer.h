#pragma once
// The match HUD of the match scene: it builds the board inside a container node of its own, holds the cut-scene
// layer, the goal and notice panels, the period panel and the strategy panel, and shows what the board hands it:
// clock, score, player cards and commentary. The board reads its match speed, its result-only flag and its
// visibility (a hidden play layer freezes the match). The HUD pictures are drawn by the match screens; what the
// board asked for is kept here.

#include <cstdint>
#include <string>
#include <vector>

#include "stage/Layer.h"
#include "stage/TimelineReader.h"

class CAnimationLayer;
class CCommentarySlide;
class CGameBoard;
class CJqPlayer;
class CPlayerCard;
class CResultAlarmLayer;
class CResultLayer;
class CStrategyLayer;

namespace stage {
class LevelLoader;
class LevelSprite;
class ScrollPane;
class Sprite;
class TextLabel;
}  // namespace stage

// What the play layer forwards to the match HUD above it (the HUD implements it; the play layer works without one).
class IGamePlayHud {
public:
    virtual ~IGamePlayHud() = default;
    virtual void SetGameTimer(int minutes, int seconds, bool highlight) = 0;
    virtual void SetGameScore(int left, int right) = 0;
    virtual void ChangeEmblem(int period) = 0;
};

// The commentary's text rules, kept apart so they can be checked on their own.
namespace commentary {
// Puts minute and second into a headline row. Only integer conversions (flags, width and precision allowed,
// d i u) and "%%" are read; any other '%' stays text, and a conversion past the two values reads 0.
std::string FormatClock(const std::string& row, int minute, int second);
// The events that pass at match speed 1 and 2.
bool PassesAtSpeed(int event, int speed);
struct EventRow {
    int first = -1;         // first row of the range (or the headline row)
    int count = 0;          // rows in the range; 0: no line
    bool headline = false;  // formatted with minute and second
    int icon = 0;           // 0 none, 1 ball, 2 shoe, 3 yellow card, 4 red card
    uint32_t colour = 0xFFFFFF;
    int banner = -1;  // 0 goal, 2 yellow card, 3 red card
};
EventRow RowOf(int event);
}  // namespace commentary

class CGamePlayLayer : public stage::Layer, public stage::TimelineDelegate {
public:
    static constexpr int kCommentaryLines = 8;
    static constexpr int kLastEventAtStart = 33;

    static constexpr int kStaminaFull = 320000;
    static constexpr int kGaugeMaximum = 10000;

    static CGamePlayLayer* create();
    CGamePlayLayer();
    ~CGamePlayLayer() override;

    void onEnter() override;
    void onExit() override;
    // The possession gauge, every frame.
    void draw() override;

    // Zeroes both team records of CGameData and seeds the possession (120) and third (40) counters, clears the
    // substitution lists, then adds a container node holding a new board. The board sets itself up when the
    // layer is on stage. Returns the board (held by the container).
    CGameBoard* CreateBoard();
    CGameBoard* GetBoard() const { return m_pBoard; }

    // A match picture of the sheet "Gameplay.pshs" by name, autoreleased.
    stage::Sprite* CreatePicture(const char* name);

    void SetHud(IGamePlayHud* hud) { m_pHud = hud; }
    // The HUD's period panel replaces the play layer's own (before the board is created; the board reads it then).
    void UsePeriodPanel(CResultAlarmLayer* panel);
    IGamePlayHud* GetHud() const { return m_pHud; }

    void SetTimer(int minutes, int seconds, bool endOfPeriod);
    // Goals of the side attacking +x first.
    void SetScore(int first, int second);
    void SetPPLKickOffAni(int side);
    // The banners by kind: goal, kick-off, yellow card, red card.
    enum BannerKind { BANNER_GOAL = 0, BANNER_KICKOFF = 1, BANNER_YELLOW = 2, BANNER_RED = 3, BANNER_COUNT = 4 };
    // Plays a banner with a club's emblem when none plays (a request meanwhile is dropped); false when dropped.
    bool PlayBanner(int kind, int emblem);
    // Ends the banner that plays (its sequence's end): the next banner may start.
    void EndBanner();
    void sequenceCompleted(const std::string& name) override;
    static constexpr double kBannerSeconds = 1.0;  // the banner files' timelines (a file that is absent: 1.0 s)
    // The banner strip's content node (holds the banner that plays) and its clip view.
    stage::Node* BannerStrip() const { return m_pBannerStrip; }
    stage::ScrollPane* BannerClip() const { return m_pBannerClip; }
    // The picture "Images/rank_ppl_01.png" over the banner strip.
    stage::Sprite* RankPicture() const { return m_pRankPicture; }
    stage::Node* BannerRoot(int kind) const { return kind >= 0 && kind < BANNER_COUNT ? m_Banner[kind].root : nullptr; }
    stage::LevelSprite* BannerEmblem(int kind) const {
        return kind >= 0 && kind < BANNER_COUNT ? m_Banner[kind].emblem : nullptr;
    }
    bool IsBannerPlaying() const { return m_bBannerPlaying; }
    // 0 normal, 1 fast, 2 skip.
    void SetFastGame(int speed);
    // Shows and enables this layer and the strategy panel, or hides and disables them (the match pauses).
    void SetDisable(bool enable);
    // The strategy panel's observer: writes the choice into the board's copy of the user's club only.
    void changeStrategy(int kind, int choice);
    // Team 0's share of possession in per cent, from the three counters of both records.
    static int PossessionPercent(const int32_t own[3], const int32_t other[3]);
    void SetPlayerCard(int side, CJqPlayer* player, bool force, bool animate);
    // End of a highlighted slide: the card's mark shows and the card flashes.
    void EndMovePlayerCard(stage::Node* cardLayer);
    // Both HUD cards' stamina gauges, every frame while this layer shows.
    void updateHPGauge(float dt);
    // The card of a HUD slot (0 left, 1 right).
    CPlayerCard* HudCard(int slot) const { return slot == 0 || slot == 1 ? m_pHudCard[slot] : nullptr; }
    // The gauge frame of a kit picture name, -1 for a name that is none of the kits.
    static int KitFrameOf(const char* shirt);
    // Gives both gauge parts the frames of the two clubs' kits.
    void ProceGuageColor();
    // The gauge part's flip and anchor, its width cut to `width` (when the rectangle allows it), at (x, y).
    void SetLHSpriteClip(stage::Sprite* sprite, float x, float y, bool flip, const stage::Rect* rect, float width,
                         float height);
    stage::LevelSprite* ShareRed() const { return m_pShareRed; }
    stage::LevelSprite* ShareBlue() const { return m_pShareBlue; }
    stage::TextLabel* ShareLabel(int side) const { return side == 0 || side == 1 ? m_pShareLabel[side] : nullptr; }
    bool IsNowPlayerCard(int side, const CJqPlayer* player) const;
    // slot: eNameType 0..11; a copy of the text is kept (cut to 63 bytes).
    void SetCommentaryName(int slot, const char* text);
    void SetCommentary(int screenSide, int minute, int second, int code, int emblem);
    // The text with the first occurrence of each placeholder, in slot order, replaced by that slot's name.
    std::string GetConversionCommantary(const std::string& text) const;
    void InitCommentary();

    struct CommentaryLine {
        std::string text;
        int side = 0;
        int height = 50;
        int event = -1;
        uint32_t colour = 0xFFFFFF;
        bool icon = false;
        bool separator = true;
        int iconKind = 0;                   // commentary::EventRow::icon
        stage::TextLabel* label = nullptr;  // in the panel's content node, owned by the layer's node pool
        stage::Node* iconNode = nullptr;
        stage::Node* separatorNode = nullptr;
        CCommentarySlide* slide[3] = {};  // the reusable slides of the label, the icon and the separator
    };
    int CommentaryCount() const { return m_nLines; }
    // slot 0 = newest.
    const CommentaryLine& CommentaryAt(int slot) const { return m_Line[slot]; }
    stage::Node* CommentaryPanel() const { return m_pCommentaryContent; }
    // The panel's clip view and the backdrop it is placed from.
    stage::ScrollPane* CommentaryClip() const { return m_pCommentaryClip; }
    stage::LevelSprite* CommentaryBack() const { return m_pCommentaryBack; }
    // Nodes the commentary has made so far: a line takes the nodes the oldest line gave back.
    int CommentaryNodesMade() const { return m_nCommentaryNodesMade; }
    // Rebinds the pitch players of the pending substitutions to their incoming cards.
    void ApplyChangePlayer();
    // Rebinds team 0's slots to the cards now playing in them.
    void ReloadPlayer();
    void ChangeEmblem(int period);
    // The result-only mode: the pitch is hidden and, when switched on, the board makes its simulated figures.
    void SetSimulResultMode(bool on);

    int m_nSpeed = 0;              // 0 normal, 1 fast, 2 skip
    uint8_t m_bResultOnly = 0;     // result-only mode
    CAnimationLayer* m_pAniLayer;  // children of this layer
    CResultLayer* m_pResultLayer;
    CResultAlarmLayer* m_pAlarmLayer;
    CStrategyLayer* m_pStrategyLayer;
    stage::Node* m_pReplayMarker;  // shown and blinked while a replay runs
    char m_szShirt[2][64] = {};    // shirt textures of side 0 and side 1, written by the board
    char m_szName[12][64] = {};    // commentary name slots

    // What the HUD was last asked to show.
    int m_nTimerMin = 0, m_nTimerSec = 0;
    bool m_bTimerEnd = false;
    int m_nScore[2] = {};
    int m_nKickOffAnis = 0;
    int m_nBanners = 0;                // banners started (kick-off, goal, cards)
    const CJqPlayer* m_pCard[2] = {};  // player in each card slot (0 left, 1 right)
    stage::Node* m_pCardNode[2] = {};  // the two HUD card layers (the cards' main layers, children of this layer)
    int m_nCommentaries = 0;
    int m_nLastCommentary = kLastEventAtStart;
    int m_nEmblemPeriod = 0;

private:
    int CardSlotOf(int side, const CJqPlayer* player) const;
    int DrawCommentaryRow(int count);
    void BuildBanners();
    void ReleaseBanners();
    void AddCommentaryNodes(CommentaryLine& line);
    // A line's nodes go back to the pool, off the panel.
    void RecycleCommentaryNodes(CommentaryLine& line);
    void ReleaseCommentaryNodes();
    void LoadLevel();
    void AddRankPicture();

    void BuildPossessionGauge();
    void BuildHudCards();

    CGameBoard* m_pBoard = nullptr;  // held by its container child
    stage::Node* m_pBoardHolder = nullptr;
    stage::LevelLoader* m_pLoader = nullptr;  // owned: the in-game level (gauge frame)
    CPlayerCard* m_pHudCard[2] = {};          // owned
    stage::Point m_ptCardHome[2];
    stage::LevelSprite* m_pShareBack = nullptr;
    stage::LevelSprite* m_pShareRed = nullptr;   // team 0's part
    stage::LevelSprite* m_pShareBlue = nullptr;  // team 1's part, the whole bar behind it
    stage::TextLabel* m_pShareLabel[2] = {};
    stage::Rect m_rcShare;  // the gauge's full texture rectangle
    struct Banner {
        stage::TimelineReader* reader = nullptr;  // retained
        stage::Node* root = nullptr;              // retained
        stage::LevelSprite* emblem = nullptr;     // in the root's tree
    };
    Banner m_Banner[BANNER_COUNT];
    stage::ScrollPane* m_pBannerClip = nullptr;  // child of this layer
    stage::Node* m_pBannerStrip = nullptr;       // the clip's content node: holds the banner that plays
    stage::Sprite* m_pRankPicture = nullptr;     // child of this layer
    IGamePlayHud* m_pHud = nullptr;              // not owned
    bool m_bBannerPlaying = false;
    CommentaryLine m_Line[kCommentaryLines];
    int m_nLines = 0;
    stage::ScrollPane* m_pCommentaryClip = nullptr;   // child of this layer
    stage::Node* m_pCommentaryContent = nullptr;      // the clip's content node: the lines
    stage::LevelSprite* m_pCommentaryBack = nullptr;  // "gp_msgpanel_blue" of the level
    // Nodes of lines no longer shown, by kind: text labels, separators and the icons by icon kind 1..4. Every
    // pooled or shown node holds one reference of this layer, released when the layer goes.
    struct PooledNode {
        stage::Node* node = nullptr;
        CCommentarySlide* slide = nullptr;  // owned
    };
    std::vector<PooledNode> m_FreeLabels, m_FreeSeparators, m_FreeIcons[5];
    std::vector<PooledNode> m_AllCommentaryNodes;
    int m_nCommentaryNodesMade = 0;
};
