// The result screen's fixed layout and its statistics tabs: goals, pass rates, possession by thirds, attacks by
// lanes and bookings, for the user's club or the opponent, over the formation board in its result kind.
#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CGameResult.h"
#include "CPlayerCard.h"
#include "CTeamManager.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kFont = "fonts/arialbd.ttf";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kValueFont = "fonts/result_font.fnt";
constexpr float kWindowHeight = 853;
constexpr float kWindowWidth = 569;
// Draw order in the main layer: the arrows lie above the value labels and the share labels above
// the arrows, so a long arrow does not cover its own figure.
constexpr int kLabelZ = 20;
constexpr int kArrowZ = 100;
constexpr int kArrowLabelZ = 110;

// Possession arrow rows: attacking, middle, defending third.
struct tagThirdRow {
    float y;
    const char* tail;
    const char* body;
    const char* head;
};
// The row order must match the order of the shares in tagThirdShares, since ShowThirdShares hands
// share i to its arrow without any lookup.
constexpr tagThirdRow kThirdRows[3] = {
    {527, "Result/rs_fw_arrow_bottom.png", "Result/rs_fw_arrow_mid.png", "Result/rs_fw_arrow_top.png"},
    {400, "Result/rs_mf_arrow_bottom.png", "Result/rs_mf_arrow_mid.png", "Result/rs_mf_arrow_top.png"},
    {260, "Result/rs_df_arrow_bottom.png", "Result/rs_df_arrow_mid.png", "Result/rs_df_arrow_top.png"},
};
// Each label stands 5 above the centre of its arrow row, for example 532 over 527.
constexpr float kThirdLabelY[3] = {532, 405, 265};

// Lane columns: left, centre, right.
struct tagLaneColumn {
    float x;
    // Part of a file name: InitLaneArrows joins "yellow" into "Result/rs_at_arrow_mid_yellow.png",
    // so another colour needs its own tail, body and head pictures.
    const char* colour;
    const char* picture;
};
constexpr tagLaneColumn kLaneColumns[3] = {
    {152, "yellow", "Result/rs_attack_left.png"},
    {285, "red", "Result/rs_attack_center.png"},
    {418, "yellow", "Result/rs_attack_right.png"},
};

// The format must hold exactly one int conversion; text beyond 31 characters is cut off.
std::string Format(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

// Only the text is rounded, so 33.4 reads "33%" while the arrows are drawn from the unrounded
// share.
std::string Percent(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.0f%%", static_cast<double>(value));
    return text;
}

// Reads the index back out of a sprite name: "Emblem1" with "Emblem%d" gives 1. A name that does
// not fit gives -1, which the touch handlers reject before they use the number.
int NumberIn(const std::string& name, const char* format) {
    int n = -1;
    if (std::sscanf(name.c_str(), format, &n) != 1) return -1;
    return n;
}

// The picture starts hidden because the tabs decide when it shows. When the sprite cannot be
// created the caller stores null, so later uses have to check for it.
stage::Sprite* Picture(stage::Node* parent, const char* file, stage::Point at, int z) {
    stage::Sprite* sprite = stage::Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    sprite->setVisible(false);
    parent->addChild(sprite, z);
    return sprite;
}

// Accepts null so that callers can pass pictures that failed to load, or a card layer when there
// is no board.
void SetShown(stage::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// Follows m_nShownClub: 0 is the user's club, any other value the opponent's. The result changes
// when an emblem touch switches the club, so ask again instead of keeping the reference.
const tagTeamInfo& CGameResult::ShownTeam() const {
    const CGameData* data = CGameData::sharedGameData();
    return m_nShownClub == 0 ? data->my_match_team : data->opp_match_team;
}

// The reference leads into the shared match data, so a write through it changes the club's match
// team itself and not a copy.
tagTeamInfo& CGameResult::ShownTeamMutable() {
    CGameData* data = CGameData::sharedGameData();
    return m_nShownClub == 0 ? data->my_match_team : data->opp_match_team;
}

// m_Thirds covers both clubs and stays valid when the shown club changes. m_Lanes covers the shown
// club only, which is why ShowLaneShares works it out again whenever the lanes tab is drawn.
void CGameResult::MakeShares() {
    const CGameData* data = CGameData::sharedGameData();
    m_Thirds = result::ThirdShares(data->team_record[0].m_nThird, data->team_record[1].m_nThird);
    m_Lanes = result::LaneShares(data->team_record[m_nShownClub].m_nFlank);
}

// Layout ------------------------------------------------------------------------------------------------------------

void CGameResult::InitGUI() {
    // The score board: both scores, the club emblems (a touch shows that club's board) and Next.
    InitScoreBoard();
    // The club names under it, each with the emblems it carries.
    InitClubNames();
    // The window's fixed parts: the background, its slow drift, the tab buttons and the starters' value labels,
    // which the tabs fill.
    InitWindow();
    // The substitution list, up to three rows.
    InitChangeList();
    // The statistics tab's arrows: possession by third for both clubs, then the attacks by lane.
    InitThirdArrows();
    InitLaneArrows();
    // Must come last: it fills the labels and rows made above and uses the starter and change
    // labels without a null check.
    RefreshTeamInfo();
}

void CGameResult::InitScoreBoard() {
    CGameData* data = CGameData::sharedGameData();
    for (int i = 0; i < 2; ++i) {
        m_pScoreLabel[i] = stage::TextLabel::create("", kFont, 50);
        m_pScoreLabel[i]->setPosition(i == 0 ? 240 : 332, 773);
        addChild(m_pScoreLabel[i]);
    }
    m_pSmallScoreLabel = stage::TextLabel::create("", kFont, 18);
    m_pSmallScoreLabel->setColor(stage::Color3{82, 172, 255});
    m_pSmallScoreLabel->setPosition(285, 742);
    m_pSmallScoreLabel->setVisible(false);
    addChild(m_pSmallScoreLabel);

    const tagTeamInfo* teams[2] = {&data->my_match_team, &data->opp_match_team};
    for (int i = 0; i < 2; ++i) {
        // The digit in the sprite name is the club index. EventEmblemButtonUp reads it back from
        // the name, so the level has to keep "Emblem0" and "Emblem1".
        stage::LevelSprite* emblem = m_pLoader->sprite(Format("Emblem%d", i));
        emblem->setFrame(teams[i]->team_emblem);
        emblem->setSwallow(true);  // buttons above the board take their touches alone
        emblem->onTouchBegan(this, &CGameResult::EventEmblemButtonDown);
        emblem->onTouchEnded(this, &CGameResult::EventEmblemButtonUp);
    }
    stage::LevelSprite* next = m_pLoader->sprite("Next");
    next->setSwallow(true);  // buttons above the board take their touches alone
    next->onTouchBegan(this, &CGameResult::EventBottomButtonDown);
    next->onTouchEnded(this, &CGameResult::EventBottomButtonUp);
}

// Club names, with the rank and VIP emblems moved to the left of the name; the user's rank emblem is left out
// while the push markers hold the rank emblem marker -1.
void CGameResult::InitClubNames() {
    // The emblems are moved relative to where the level put them, so this may run only once per
    // loaded level. A second run would push them further left and add a second pair of name
    // labels.
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const tagTeamInfo* named[2] = {&club->my_team, &club->opp_team};
    struct tagNamePlaces {
        // The name's x with no emblem, one emblem or both; each emblem pushes the name to the
        // right, for the user's club from 128 to 137 to 149.
        float plain, withOne, withBoth;
    };
    const tagNamePlaces places[2] = {{128, 137, 149}, {440, 449, 461}};
    XBPushAndPurchaseManager* alarms = XBPushAndPurchaseManager::getInstance();
    for (int i = 0; i < 2; ++i) {
        const tagTeamInfo& team = *named[i];
        m_pNameLabel[i] = stage::TextLabel::create(team.team_name, kNameFont, 14);
        m_pMainLayer->addChild(m_pNameLabel[i]);
        // Half the drawn width, known only once the label has its text and font. The emblems move
        // left by it so that they clear a long name.
        const float half = m_pNameLabel[i]->contentSize().width / 2;
        stage::LevelSprite* rank = m_pLoader->sprite(Format("RankEmblem%d", i));
        stage::LevelSprite* vip = m_pLoader->sprite(Format("VIPEmblem%d", i));
        rank->setVisible(false);
        vip->setVisible(false);
        // A rank of -1 means no emblem. The opponent's emblem skips the alarm test, and without an
        // alarm manager the user's emblem stays shown.
        const bool showRank =
            team.rank_league_emblem != -1 && (i == 1 || !(alarms && alarms->IsSameAlarmRankEmbleData(-1)));
        float nameX = places[i].plain;
        if (showRank) {
            nameX = places[i].withOne;
            rank->setFrame(team.rank_league_emblem);
            rank->setVisible(true);
            // With a name 60 wide, half is 30 and the emblem moves 33 to the left of its place in
            // the level.
            rank->setPositionX(rank->positionX() - half - 3);
            if (team.vip_grade > 0) {
                // Grades count from 1 and frames from 0, so grade 1 shows frame 0; the test above
                // keeps grade 0 from asking for frame -1.
                vip->setFrame(team.vip_grade - 1);
                vip->setVisible(true);
                // The order matters: the VIP emblem takes its place from the shifted rank emblem,
                // and only then does the rank emblem move away from it. A rank emblem at 100 puts
                // the VIP emblem at 112 and itself ends at 92.
                vip->setPositionX(rank->positionX() + 12);
                rank->setPositionX(vip->positionX() - 20);
                nameX = places[i].withBoth;
            }
        } else if (team.vip_grade > 0) {
            vip->setFrame(team.vip_grade - 1);
            vip->setVisible(true);
            // On its own the VIP emblem shifts from its own place in the level, because the hidden
            // rank emblem was not moved.
            vip->setPositionX(vip->positionX() - half - 3);
            nameX = places[i].withOne;
        }
        m_pNameLabel[i]->setPosition(nameX, 736);
    }
}

void CGameResult::InitWindow() {
    if (stage::Sprite* back = stage::Sprite::create("common_background.png")) {
        back->setPosition(kWindowWidth / 2, kWindowHeight / 2);
        addChild(back, -100);
    }
    if (stage::LevelSprite* drift = m_pLoader->findSprite("MoveBackground")) {
        // The four moves add up to zero (x -90 -90 +90 +90, y +50 -50 +50 -50), so after 60
        // seconds the picture is back at its start and the loop repeats without a jump.
        drift->runAction(stage::act::repeatForever(stage::act::sequence(
            {stage::act::moveBy(15, stage::Point(-90, 50)), stage::act::moveBy(15, stage::Point(-90, -50)),
             stage::act::moveBy(15, stage::Point(90, 50)), stage::act::moveBy(15, stage::Point(90, -50))})));
    }
    for (int t = 0; t < kTabs; ++t) {
        // EventTabButtonUp takes the tab number from this sprite name, so the digits must follow
        // the tab constants.
        stage::LevelSprite* tab = m_pLoader->sprite(Format("Tab%d", t));
        tab->setSwallow(true);  // buttons above the board take their touches alone
        tab->onTouchBegan(this, &CGameResult::EventTabButtonDown);
        tab->onTouchEnded(this, &CGameResult::EventTabButtonUp);
    }
    for (int i = 0; i < kStarters; ++i) {
        // Made without a position: RefreshTeamInfo places the labels over the cards, and only the
        // goals and passes tabs show them.
        m_pStarterLabel[i] = stage::GlyphLabel::create("0", kValueFont);
        m_pStarterLabel[i]->setVisible(false);
        m_pMainLayer->addChild(m_pStarterLabel[i], kLabelZ);
    }
}

// The substitution list: its title sits above the last shown row, and of the three rows only as many show as
// changes were made.
void CGameResult::InitChangeList() {
    if (m_nChangeCount > 0) {
        stage::LevelSprite* title = m_pLoader->sprite("ChangeTitle");
        // The rows stand 26 apart from 97 upward and the title takes the next slot: with two
        // changes the rows are at 97 and 123 and the title at 149.
        title->setPositionY(26.0f * m_nChangeCount + 97);
        title->setVisible(true);
    }
    for (int k = 0; k < 3; ++k) {
        // Frame 3 is also the icon RefreshChangeRows falls back to when a substitute is not found
        // in the squad.
        m_pLoader->sprite(Format("CH_Posi%d", k))->setFrame(3);
        // The fixed box with left alignment, anchored at its left edge, makes every name start at
        // x 372 whatever its length.
        m_pChangeName[k] = stage::TextLabel::create("", kNameFont, 13, stage::Size(105, 13), stage::HAlign::Left,
                                                    stage::VAlign::Center);
        m_pChangeName[k]->setAnchorPoint(stage::Point(0, 0.5f));
        m_pChangeName[k]->setPosition(372, 97.0f + 26 * k);
        m_pChangeName[k]->setVisible(false);
        m_pMainLayer->addChild(m_pChangeName[k], kLabelZ);
        m_pChangeValue[k] = stage::TextLabel::create("0/0", kNameFont, 14);
        m_pChangeValue[k]->setColor(stage::Color3{255, 234, 0});
        m_pChangeValue[k]->setPosition(485, 98.0f + 26 * k);
        m_pChangeValue[k]->setVisible(false);
        m_pMainLayer->addChild(m_pChangeValue[k], kLabelZ);
        const bool shown = k < m_nChangeCount;
        SetShown(m_pLoader->sprite(Format("CH_Panel%d", k)), shown);
        SetShown(m_pLoader->sprite(Format("CH_Posi%d", k)), shown);
        SetShown(m_pChangeName[k], shown);
        SetShown(m_pChangeValue[k], shown);
    }
}

// Possession by third: the user's arrows on the left, the opponent's mirrored on the right, each a tail, a
// stretching body and a head, with the six thirds' share labels beside them and both clubs' possession under
// them.
void CGameResult::InitThirdArrows() {
    for (int side = 0; side < 2; ++side) {
        const bool mirrored = side == 1;
        for (int row = 0; row < 3; ++row) {
            // Slots 0 to 2 are the user's thirds and 3 to 5 the opponent's; ShowThirdShares relies
            // on this numbering.
            tagArrow& a = m_Thirdarrow[side * 3 + row];
            const float y = kThirdRows[row].y;
            a.mirrored = mirrored;
            // The places on the two sides mirror each other about the window's middle: each pair
            // adds up to the width of 569, as 70 and 499 do.
            a.tail = Picture(m_pMainLayer, kThirdRows[row].tail, {mirrored ? 499.0f : 70.0f, y}, kArrowZ);
            a.body =
                stage::NineSlice::create(kThirdRows[row].body, stage::Rect(0, 0, 10, 66), stage::Rect(2, 2, 6, 62));
            if (a.body) {
                // Anchored at the edge next to the tail, the body grows away from it. With the
                // opponent's negative scale the same edge stays put and the body grows to the
                // left.
                a.body->setAnchorPoint(stage::Point(0, 0.5f));
                a.body->setPosition(mirrored ? 494 : 75, y);
                a.body->setVisible(false);
                m_pMainLayer->addChild(a.body, kArrowZ);
            }
            // The head's x for a share of 0; ShowArrow puts the head back here before each move.
            a.head_base = mirrored ? 461 : 108;
            a.head = Picture(m_pMainLayer, kThirdRows[row].head, {a.head_base, y}, kArrowZ);
            // The cast gives the three pointers one common type, which the braced list needs.
            // ShowArrow sets the body's scale anew and has to repeat this sign.
            for (stage::Sprite* s : {a.tail, static_cast<stage::Sprite*>(a.body), a.head})
                if (s && mirrored) s->setScaleX(-1);
        }
    }
    // Labels 0 to 2 are the user's thirds, 3 to 5 the opponent's, 6 and 7 the possession of each.
    // Label 4, for example, gets x 469 and, as 4 % 3 is 1, the middle third's height of 405.
    for (int i = 0; i < 8; ++i) {
        m_pThirdLabel[i] = stage::GlyphLabel::create("0%", kValueFont);
        if (i < 6)
            m_pThirdLabel[i]->setPosition(i < 3 ? 100 : 469, kThirdLabelY[i % 3]);
        else
            m_pThirdLabel[i]->setPosition(i == 6 ? 135 : 435, 140);
        m_pThirdLabel[i]->setVisible(false);
        m_pMainLayer->addChild(m_pThirdLabel[i], kArrowLabelZ);
    }
}

// The attacks by lane: one upward arrow per lane (left, centre, right) with its picture and share label.
void CGameResult::InitLaneArrows() {
    for (int c = 0; c < 3; ++c) {
        const tagLaneColumn& col = kLaneColumns[c];
        tagArrow& a = m_LaneArrow[c];
        const std::string stem = std::string("Result/rs_at_arrow_");
        // The joined name is a temporary that lives until the call has returned, so Picture may
        // read the pointer but must not keep it.
        a.tail = Picture(m_pMainLayer, (stem + "bottom_" + col.colour + ".png").c_str(), {col.x, 98}, kArrowZ);
        a.body = stage::NineSlice::create(stem + "mid_" + col.colour + ".png", stage::Rect(0, 0, 54, 10),
                                          stage::Rect(2, 2, 50, 6));
        if (a.body) {
            // Anchored at the bottom centre, so that scaling in y stretches the body upward from
            // the tail.
            a.body->setAnchorPoint(stage::Point(0.5f, 0));
            a.body->setPosition(col.x, 113);
            a.body->setVisible(false);
            m_pMainLayer->addChild(a.body, kArrowZ);
        }
        a.head_base = 158;
        a.head = Picture(m_pMainLayer, (stem + "top_" + col.colour + ".png").c_str(), {col.x, 158}, kArrowZ);
        m_pLanePicture[c] = Picture(m_pMainLayer, col.picture, {col.x, 238}, kArrowZ);
        // Text and height are only starting values; ShowLaneShares writes both again before it
        // shows the label.
        m_pLaneLabel[c] = stage::GlyphLabel::create(Percent(m_Lanes[static_cast<std::size_t>(c)]), kValueFont);
        m_pLaneLabel[c]->setPosition(col.x, 200);
        m_pLaneLabel[c]->setVisible(false);
        m_pMainLayer->addChild(m_pLaneLabel[c], kArrowLabelZ);
    }
}

// Tabs --------------------------------------------------------------------------------------------------------------

void CGameResult::ShowArrow(tagArrow& a, float v, bool lane) {
    // v is a share from 0 to 100. Each moving part is set back to its start before its action
    // runs, so a repeated show grows from the short arrow again and not from the length of the
    // last share.
    SetShown(a.tail, true);
    if (lane) {
        if (a.body) {
            a.body->setScaleY(1);
            // The body is 10 high, so a scale of v * 0.5 makes it 5 * v high, the same distance
            // the head travels below. A share of 40 gives 200 for both, which keeps the arrow
            // closed.
            a.body->runAction(stage::act::scaleTo(0.2, 1.0f, v * 0.5f));
            a.body->setVisible(true);
        }
        if (a.head) {
            a.head->setPositionY(a.head_base);
            a.head->runAction(stage::act::moveTo(0.2, stage::Point(a.head->positionX(), a.head_base + 5 * v)));
            a.head->setVisible(true);
        }
        return;
    }
    if (a.body) {
        a.body->setScaleX(a.mirrored ? -1.0f : 1.0f);
        // The body is 10 wide, so its final width of 2 * v equals the head's travel. For an
        // opponent's share of 50 the scale is -10: the body reaches 100 to the left and the head
        // goes from 461 to 361.
        a.body->runAction(stage::act::scaleTo(0.1, (a.mirrored ? -v : v) * 0.2f, 1.0f));
        a.body->setVisible(true);
    }
    if (a.head) {
        a.head->setPositionX(a.head_base);
        a.head->runAction(stage::act::moveTo(
            0.1, stage::Point(a.mirrored ? a.head_base - 2 * v : a.head_base + 2 * v, a.head->positionY())));
        a.head->setVisible(true);
    }
}

// Scales and positions stay as they are, since ShowArrow resets them at the next show.
void CGameResult::HideArrow(tagArrow& a) {
    SetShown(a.tail, false);
    SetShown(a.body, false);
    SetShown(a.head, false);
}

// Draws the tab in m_nTab for the club in m_nShownClub but does not clear away the previous tab.
// When either changes, SetDisableTab has to run first with the old tab.
void CGameResult::RefreshTeamInfo() {
    CTeamManager* board = CTeamManager::m_Inst;
    const bool cardTab = m_nTab == RESULT_TAB_GOALS || m_nTab == RESULT_TAB_PASSES || m_nTab == RESULT_TAB_BOOKINGS;

    // The starters' cards show on the card tabs only, each with the tab's value of its player.
    RefreshStarterValues(cardTab);
    if (cardTab) {
        // The substitutes' rows under the board, with the same value.
        RefreshChangeRows();
        if (board) board->ShowSquardInfo(true);
    } else if (m_nTab == RESULT_TAB_THIRDS) {
        ShowThirdShares();
        if (board) board->ShowSquardInfo(false);
    } else if (m_nTab == RESULT_TAB_LANES) {
        ShowLaneShares();
        if (board) board->ShowSquardInfo(false);
    }

    // The starter values stand over their cards.
    for (int i = 0; i < kStarters; ++i) {
        stage::Layer* layer = board ? board->CardLayer(i) : nullptr;
        if (!layer) continue;
        const stage::Point at = layer->position();
        // The labels belong to the main layer and not to the cards, so the card's position is
        // carried over with a fixed offset: 0.75 * 853 - 105 is 534.75, and a card at y 100 gets
        // its label at 634.75.
        m_pStarterLabel[i]->setPosition(at.x, at.y + 0.75f * kWindowHeight - 105);
    }
}

// The goals, the pass rate or the bookings of each starter, as the tab asks.
void CGameResult::RefreshStarterValues(bool cardTab) {
    CGameData* data = CGameData::sharedGameData();
    CTeamManager* board = CTeamManager::m_Inst;
    // The record index equals the card slot, so record i always belongs to the card and the label
    // of slot i.
    const tagRecordPlayer* records = data->player_record[m_nShownClub];
    for (int i = 0; i < kStarters; ++i) {
        stage::Layer* layer = board ? board->CardLayer(i) : nullptr;
        SetShown(layer, cardTab);
        const tagRecordPlayer& r = records[i];
        if (m_nTab == RESULT_TAB_GOALS) {
            m_pStarterLabel[i]->setString(Format("%d", r.m_nGoal));
            m_pStarterLabel[i]->setVisible(true);
        } else if (m_nTab == RESULT_TAB_PASSES) {
            // PassRate starts at 50: 10 completed of 20 tried shows 75%, and a player without a
            // pass shows 50%.
            m_pStarterLabel[i]->setString(Format("%d%%", result::PassRate(r.m_nPass, r.m_nPassSuccess)));
            m_pStarterLabel[i]->setVisible(true);
        } else if (m_nTab == RESULT_TAB_BOOKINGS && board && board->m_pPlayerCard[i]) {
            // Bookings are marked on the card itself, so the value labels stay hidden as
            // SetDisableTab left them.
            if (stage::LevelSprite* mark = board->m_pPlayerCard[i]->GetLHSprite("NotiCard")) {
                mark->setVisible(r.m_nYellow > 0 || r.m_nRed > 0);
                // A red card outranks a yellow one: a player with both gets frame 1.
                if (r.m_nYellow > 0 || r.m_nRed > 0) mark->setFrame(r.m_nRed > 0 ? 1 : 0);
            }
        }
    }
}

// The shown club's substitutions, up to three rows: the player who came on, his line, and the tab's value (a
// booking mark on the bookings tab).
void CGameResult::RefreshChangeRows() {
    CGameData* data = CGameData::sharedGameData();
    const tagTeamInfo& team = ShownTeam();
    const tagRecordPlayer* records = data->player_record[m_nShownClub];
    const std::vector<int32_t>& applied = data->applied_changes[m_nShownClub];
    // Capped at the three rows the layout has. SetDisableTab later uses this count to know which
    // rows to hide, so it must describe the club whose rows are on screen.
    m_nChangeCount = static_cast<int>(std::min<std::size_t>(applied.size(), 3));
    stage::LevelSprite* title = m_pLoader->sprite("ChangeTitle");
    title->setVisible(m_nChangeCount > 0);
    if (m_nChangeCount > 0) title->setPositionY(26.0f * m_nChangeCount + 97);
    for (int k = 0; k < 3; ++k) {
        const bool shown = k < m_nChangeCount;
        stage::LevelSprite* panel = m_pLoader->sprite(Format("CH_Panel%d", k));
        stage::LevelSprite* icon = m_pLoader->sprite(Format("CH_Posi%d", k));
        stage::LevelSprite* booking = m_pLoader->sprite(Format("Card%d", k));
        panel->setVisible(shown);
        icon->setVisible(shown);
        m_pChangeName[k]->setVisible(shown);
        m_pChangeValue[k]->setVisible(shown && m_nTab != RESULT_TAB_BOOKINGS);
        // Also keeps applied[k] below within the list, because a shown row is always below the
        // count.
        if (!shown) continue;
        int found = -1;
        // Only the bench is searched, from the first slot after the starters. The list holds
        // player_seq values, and the slot found serves as index into the squad and the match
        // records alike.
        for (int s = kStarters; s < static_cast<int>(team.squad.size()); ++s)
            if (static_cast<int32_t>(team.squad[static_cast<std::size_t>(s)].player_seq) == applied[k]) found = s;
        // Every card tab writes the names and lines, so a club switch never shows the other club's list.
        if (found >= 0) {
            const tagPlayerInfo& p = team.squad[static_cast<std::size_t>(found)];
            m_pChangeName[k]->setString(p.Tran_CN);
            icon->setFrame(p.player_position);
        } else {
            m_pChangeName[k]->setString("");
            icon->setFrame(3);
        }
        // Null when the player was not found or his squad slot lies beyond the match records, so
        // every use below has to test it.
        const tagRecordPlayer* r = found >= 0 && found < SQUAD_MATCH_SIZE ? &records[found] : nullptr;
        if (m_nTab == RESULT_TAB_GOALS) {
            m_pChangeValue[k]->setString(r ? Format("%d", r->m_nGoal) : "0/0");
        } else if (m_nTab == RESULT_TAB_PASSES) {
            m_pChangeValue[k]->setString(r ? Format("%d%%", result::PassRate(r->m_nPass, r->m_nPassSuccess)) : "10%");
        } else {
            const bool booked = r && (r->m_nYellow > 0 || r->m_nRed > 0);
            // The mark is set for shown rows only. Rows skipped above keep theirs, so
            // SetDisableTab must hide the old marks before a redraw.
            booking->setVisible(booked);
            if (booked) booking->setFrame(r->m_nRed > 0 ? 1 : 0);
        }
    }
}

// The thirds tab: both clubs' shares by third as arrows and labels, and the possession of each.
void CGameResult::ShowThirdShares() {
    for (int i = 0; i < 6; ++i) {
        const float v =
            i < 3 ? m_Thirds.own[static_cast<std::size_t>(i)] : m_Thirds.opponent[static_cast<std::size_t>(i - 3)];
        ShowArrow(m_Thirdarrow[i], v, false);
        m_pThirdLabel[i]->setString(Percent(v));
    }
    m_pThirdLabel[6]->setString(Percent(static_cast<float>(m_Thirds.possession)));
    // Taken as the rest to 100 so that the two figures always add up: 57 leaves 43.
    m_pThirdLabel[7]->setString(Percent(static_cast<float>(100 - m_Thirds.possession)));
    for (stage::GlyphLabel* label : m_pThirdLabel) label->setVisible(true);
    if (stage::LevelBatch* batch = m_pLoader->batch("Tab_2")) batch->setVisible(true);
}

// The lanes tab: the shown club's attacks by lane, each arrow, picture and label rising with its share.
void CGameResult::ShowLaneShares() {
    CGameData* data = CGameData::sharedGameData();
    // Worked out afresh because the shown club may have changed since m_Lanes was last filled.
    m_Lanes = result::LaneShares(data->team_record[m_nShownClub].m_nFlank);
    for (int c = 0; c < 3; ++c) {
        const float v = m_Lanes[static_cast<std::size_t>(c)];
        const float x = kLaneColumns[c].x;
        m_pLaneLabel[c]->setString(Percent(v));
        ShowArrow(m_LaneArrow[c], v, true);
        if (m_pLanePicture[c]) {
            // Back to the base first, so that the rise starts over each time. Picture, label and
            // arrow head all climb 5 * v in 0.2 seconds and stay together: a share of 40 lifts the
            // picture from 238 to 438.
            m_pLanePicture[c]->setPosition(x, 238);
            m_pLanePicture[c]->runAction(stage::act::moveTo(0.2, stage::Point(x, 238 + 5 * v)));
            m_pLanePicture[c]->setVisible(true);
        }
        m_pLaneLabel[c]->setPosition(x, 215);
        m_pLaneLabel[c]->runAction(stage::act::moveTo(0.2, stage::Point(x, 215 + 5 * v)));
        m_pLaneLabel[c]->setVisible(true);
    }
}

// Hides everything the given tab may have shown, for use before RefreshTeamInfo draws the next
// state. Cards and starter labels go for every tab, as the refresh brings back those it needs.
void CGameResult::SetDisableTab(int tab) {
    CTeamManager* board = CTeamManager::m_Inst;
    for (int i = 0; i < kStarters; ++i) {
        SetShown(board ? board->CardLayer(i) : nullptr, false);
        m_pStarterLabel[i]->setVisible(false);
    }
    switch (tab) {
        case RESULT_TAB_GOALS:
        case RESULT_TAB_PASSES:
        case RESULT_TAB_BOOKINGS:
            // Without changes there are no rows to hide. The break leaves only the switch, so the
            // marks on the starters' cards are still cleared below.
            if (tab == RESULT_TAB_BOOKINGS && m_nChangeCount == 0) break;
            SetShown(m_pLoader->sprite("ChangeTitle"), false);
            for (int k = 0; k < m_nChangeCount; ++k) {
                SetShown(m_pLoader->sprite(Format("CH_Panel%d", k)), false);
                SetShown(m_pLoader->sprite(Format("CH_Posi%d", k)), false);
                SetShown(m_pChangeName[k], false);
                SetShown(m_pChangeValue[k], false);
                if (tab == RESULT_TAB_BOOKINGS) SetShown(m_pLoader->sprite(Format("Card%d", k)), false);
            }
            break;
        case RESULT_TAB_THIRDS:
            for (tagArrow& a : m_Thirdarrow) HideArrow(a);
            for (stage::GlyphLabel* label : m_pThirdLabel) label->setVisible(false);
            if (stage::LevelBatch* batch = m_pLoader->batch("Tab_2")) batch->setVisible(false);
            break;
        case RESULT_TAB_LANES:
            for (int c = 0; c < 3; ++c) {
                HideArrow(m_LaneArrow[c]);
                SetShown(m_pLanePicture[c], false);
                m_pLaneLabel[c]->setVisible(false);
            }
            break;
        default:
            break;
    }
    // The marks sit on the cards, which the goals and passes tabs show too, so a mark left visible
    // would appear there as well.
    if (tab == RESULT_TAB_BOOKINGS && board)
        for (int i = 0; i < kStarters; ++i)
            if (board->m_pPlayerCard[i])
                if (stage::LevelSprite* mark = board->m_pPlayerCard[i]->GetLHSprite("NotiCard"))
                    mark->setVisible(false);
}

// Asked on both press and release, so a popup, the help character or the loading overlay that
// comes up in between also stops the release. No overlay object counts as not shown.
bool CGameResult::TabTouchesClosed() const {
    const CConnectLoadingUI* overlay = CConnectLoadingUI::m_Inst;
    return (overlay && overlay->m_bShown) || m_bErrorPopup || m_bHelpActive;
}

void CGameResult::EventTabButtonDown(stage::TouchRecord* record) {
    if (TabTouchesClosed()) return;
    if (stage::LevelSprite* tab = record ? record->levelSprite() : nullptr) tab->setFrame(1);
}

void CGameResult::EventTabButtonUp(stage::TouchRecord* record) {
    if (TabTouchesClosed()) return;
    stage::LevelSprite* tab = record ? record->levelSprite() : nullptr;
    if (!tab) return;
    const int n = NumberIn(tab->uniqueName(), "Tab%d");
    // A release on the open tab returns before the frame is reset, so that tab keeps its selected
    // look, frame 1.
    if (n == m_nTab || n < 0 || n >= kTabs) return;
    // Takes back the pressed look first; if the finger was lifted outside, the tab stays
    // unselected and nothing else changes.
    tab->setFrame(0);
    if (!IsTouchInside(record)) return;
    m_pLoader->sprite(Format("Tab%d", m_nTab))->setFrame(0);
    // Has to run while m_nTab still names the old tab; RefreshTeamInfo below then reads the new
    // number.
    SetDisableTab(m_nTab);
    m_nTab = n;
    tab->setFrame(1);
    // The tabs are 96 apart, starting at 93, so tab 2 puts the backing at 285.
    if (stage::LevelSprite* back = m_pLoader->findSprite("TabBack")) back->setPositionX(96.0f * n + 93);
    RefreshTeamInfo();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CGameResult::EventEmblemButtonDown(stage::TouchRecord* record) {
    if (TabTouchesClosed()) return;
    if (stage::LevelSprite* emblem = record ? record->levelSprite() : nullptr) emblem->setScale(0.45f);
}

void CGameResult::EventEmblemButtonUp(stage::TouchRecord* record) {
    if (TabTouchesClosed()) return;
    stage::LevelSprite* emblem = record ? record->levelSprite() : nullptr;
    if (!emblem) return;
    // Undoes the pressed scale of 0.45, also when the finger was lifted outside the emblem.
    emblem->setScale(0.5f);
    if (!IsTouchInside(record)) return;
    const int n = NumberIn(emblem->uniqueName(), "Emblem%d");
    if (n != 0 && n != 1) return;
    // The club is already on screen, so the board is not attached again and no click sounds.
    if (n == m_nShownClub) return;
    AttachBoard(n);
    // The board's cards register their touches again when it is attached; the tabs, emblems and "Next" stay
    // above them.
    for (int t = 0; t < kTabs; ++t) {
        stage::LevelSprite* tab = m_pLoader->sprite(Format("Tab%d", t));
        tab->stopTouchObservers();
        tab->setSwallow(true);  // buttons above the board take their touches alone
        tab->onTouchBegan(this, &CGameResult::EventTabButtonDown);
        tab->onTouchEnded(this, &CGameResult::EventTabButtonUp);
    }
    for (int i = 0; i < 2; ++i) {
        stage::LevelSprite* other = m_pLoader->sprite(Format("Emblem%d", i));
        other->stopTouchObservers();
        other->setSwallow(true);  // buttons above the board take their touches alone
        other->onTouchBegan(this, &CGameResult::EventEmblemButtonDown);
        other->onTouchEnded(this, &CGameResult::EventEmblemButtonUp);
    }
    stage::LevelSprite* next = m_pLoader->sprite("Next");
    next->stopTouchObservers();
    next->setSwallow(true);  // buttons above the board take their touches alone
    next->onTouchBegan(this, &CGameResult::EventBottomButtonDown);
    next->onTouchEnded(this, &CGameResult::EventBottomButtonUp);
    // Must come before RefreshTeamInfo recounts the changes. On the bookings tab, going from a
    // club with three changes to one with a single change, the marks of rows 1 and 2 are hidden
    // only here, with the old count.
    SetDisableTab(m_nTab);
    m_nShownClub = n;
    RefreshTeamInfo();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
