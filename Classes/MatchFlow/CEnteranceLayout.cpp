// The layout side of the match entrance: the labels (title by mode, club names, countdowns, rank points, line
// powers, prices, gauge values), the screen's sprites and their touch observers, the rank emblem and VIP mark
// beside each club's name, the eight line-power gauges, the opponent refresh and the two arrows to the squad view.
#include <algorithm>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CEnterance.h"
#include "CGameData.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "ModelTypes.h"
#include "PacketsIds.h"
#include "UIKitHelpers.h"
#include "XBPushAndPurchaseManager.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kTitleFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kNumberFont = "fonts/arialbd.ttf";
constexpr const char* kTopSheet = "TopUI.pshs";
constexpr stage::Color3 kNameColour{0, 222, 255};
constexpr stage::Color3 kLinePowerColour{15, 46, 0};
// Shown as the own club's points when its grade reads as negative, in place of the stored points.
constexpr int kUnrankedPoints = 1500;
constexpr float kNameY = 566;
// Height UpdateGUInInfoLabel first gives the opponent's marks. In the modes where the name line is
// already final it then lifts them to kNameY.
constexpr float kFoundY = 419;
constexpr float kMarkGap = 2;
constexpr int kOwnSquadTab = 10;
constexpr int kOppSquadTab = 11;
// In the ranked league an arrow tap is ignored once this many seconds or fewer remain: 3 still
// goes through, 2 does not.
constexpr int kArrowCutoffSeconds = 2;

// Title string by match mode.
struct tagTitleRow {
    // Compared with match_mode; the matching row's text is a string id for GetStringData.
    int mode;
    int text;
};
constexpr tagTitleRow kTitleRows[] = {
    {MATCH_FRIEND, 7000013},
    {MATCH_RANK_LEAGUE, 7000012},
    {MATCH_CHALLENGE_LEAGUE, 7000000},
    {MATCH_LEGEND_LEAGUE, 7000014},
};

// Where each club's name, rank emblem and VIP mark start.
constexpr float kBaseX[2] = {165, 405};

CGameData* Data() {
    return CGameData::sharedGameData();
}

CClubInfoManager* Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

// Creates, places and attaches a label in one step, and returns it so the caller can keep the
// pointer and change the text later.
stage::TextLabel* AddLabel(stage::Node* parent, const std::string& text, const char* font, float size, stage::Point at,
                           int z) {
    stage::TextLabel* label = stage::TextLabel::create(text, font, size);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

std::string PointsText(int points, const std::string& unit) {
    return uikit::Decimal(points) + " " + unit;
}

}  // namespace

// Walks the table for the mode's string id. A mode without a row gives 0, which InitInfoLabel
// passes to GetStringData as it is.
int CEnterance::TitleStringFor(int matchMode) {
    for (const tagTitleRow& row : kTitleRows)
        if (row.mode == matchMode) return row.text;
    return 0;
}

// Labels -----------------------------------------------------------------------------------------------------------

void CEnterance::InitInfoLabel() {
    // Has to run before InitGUI: the mark placement there measures the name labels made here and
    // returns early while they are null.
    stage::Node* main = m_pMainLayer;
    const CGameData* data = Data();
    const CClubInfoManager* club = Club();
    const int mode = club->match_mode;
    // Coming back from the squad view keeps the rank points visible below; a first arrival outside
    // the search hides them.
    const bool fromSquad = data->prev_scene == JQSCENE_ENTERANCE_SQUARD;

    m_pTitleLabel = stage::TextLabel::create(GetStringData(TitleStringFor(mode)), kTitleFont, 15, stage::Size(200, 30),
                                             stage::HAlign::Center, stage::VAlign::Center);
    m_pTitleLabel->setPosition(stage::Point(284.5f, 698));
    main->addChild(m_pTitleLabel, 6);

    const tagTeamInfo* teams[2] = {&data->my_match_team, &data->opp_match_team};
    for (int side = 0; side < 2; ++side) {
        std::string name = teams[side]->team_name;
        // During a search there is no opponent yet, so the own name comes from the club's team
        // rather than the match team, and the other side gets a placeholder that
        // UpdateGUInInfoLabel overwrites.
        if (m_bSearching) name = side == 0 ? std::string(club->my_team.team_name) : std::string("??????");
        m_pNameLabel[side] = AddLabel(main, name, kNameFont, 16, stage::Point(kBaseX[side], kNameY), 6);
        m_pNameLabel[side]->setColor(kNameColour);
    }

    m_pStartCountLabel =
        AddLabel(main, uikit::Decimal(m_nStartCount) + m_strCountUnit, kNameFont, 28, stage::Point(284.5f, 570), 6);
    m_pStartCountLabel->setVisible(false);

    if (mode == MATCH_RANK_LEAGUE) {
        // The cast to a signed byte lets a stored 255 read as -1, so such a club takes the
        // unranked branch and shows 1500 points.
        const int8_t ownGrade = static_cast<int8_t>(club->my_team.now_grade);
        const int ownPoints = ownGrade < 0 ? kUnrankedPoints : club->my_team.now_point;
        m_pRankPointLabel[0] =
            AddLabel(main, PointsText(ownPoints, m_strPointUnit), kNameFont, 22, stage::Point(165, 540), 6);
        m_pRankPointLabel[1] = AddLabel(main, PointsText(data->opp_match_team.now_point, m_strPointUnit), kNameFont, 22,
                                        stage::Point(405, 540), 6);
        if (m_bSearching) {
            // While searching, names and points are hidden through opacity, not visibility.
            // Whatever reveals them must raise the opacity; setVisible(true) would change nothing.
            m_pRankPointLabel[1]->setString("---");
            for (int side = 0; side < 2; ++side) {
                m_pNameLabel[side]->setOpacity(0);
                m_pRankPointLabel[side]->setOpacity(0);
            }
        } else if (!fromSquad) {
            // Here the visibility flag does the hiding and opacity is untouched, the reverse of
            // the search case above.
            m_pRankPointLabel[0]->setVisible(false);
            m_pRankPointLabel[1]->setVisible(false);
        }
    }
    m_pSearchCountLabel =
        AddLabel(main, uikit::Decimal(kSearchTicks) + m_strCountUnit, kNameFont, 40, stage::Point(285, 330), 6);
    m_pSearchCountLabel->setVisible(false);

    for (int i = 0; i < 4; ++i) {
        // Four columns 120 apart: x is 106, 226, 346 and 466.
        const float x = 106 + 120.0f * i;
        m_pLinePowerLabel[i] = AddLabel(main, "0", kNumberFont, 30, stage::Point(x, 217), 3);
        m_pLinePowerLabel[i]->setColor(kLinePowerColour);
        // Columns follow the position index directly, so column 0 is the goalkeeper. The gauges
        // run the other way, with the goalkeeper in row 3.
        m_pLinePowerLabel[i]->setString(uikit::Decimal(data->my_match_team.GetPower999ByPos(i)));
        m_pSlotPriceLabel[i] = AddLabel(main, "0", kNumberFont, 16, stage::Point(x, 282), 4);
        m_pSlotPriceLabel[i]->setVisible(false);
    }
    m_pBoostPriceLabel = AddLabel(main, "x0", kNumberFont, 16, stage::Point(467, 104), 4);
    if (mode == MATCH_LEGEND_LEAGUE) m_pBoostPriceLabel->setVisible(false);

    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < 4; ++row) {
            stage::TextLabel* label =
                AddLabel(main, "90", kNumberFont, 14, stage::Point(251 + 240.0f * side, 467 - 16.0f * row), 4);
            // Anchored at the right edge, so numbers of different lengths stay flush at x 251 or
            // 491. The "90" is a placeholder until FillGauge writes the real power.
            label->setAnchorPoint(stage::Point(1, 0.5f));
            m_pGaugeLabel[side][row] = label;
        }

    m_pCancelButton = m_pLoader->sprite("Cancel");
    m_pCancelButton->setVisible(false);
    m_pLoader->sprite("CancelText")->setVisible(false);
}

// Sprites ----------------------------------------------------------------------------------------------------------

void CEnterance::InitGUI() {
    const CGameData* data = Data();
    m_pFadeScreen = m_pLoader->sprite("FadeScreen");
    m_pFadeScreen->onTouchBegan(this, &CEnterance::EventFadeScreenDown);
    m_pFadeScreen->onTouchEnded(this, &CEnterance::EventFadeScreenUp);
    // Starts both hidden and closed to touches; showing it as a working dimmer means undoing both.
    m_pFadeScreen->setVisible(false);
    m_pFadeScreen->setTouchDisabled(true);
    for (const char* name : {"Back", "StartButton"}) {
        stage::LevelSprite* button = m_pLoader->sprite(name);
        button->onTouchBegan(this, &CEnterance::EventBottomButtonDown);
        button->onTouchEnded(this, &CEnterance::EventBottomButtonUp);
    }
    m_pLeftEmblem = m_pLoader->sprite("LeftEmblem");
    m_pRightEmblem = m_pLoader->sprite("RightEmblem");
    uikit::SetFrameClamped(m_pLeftEmblem, data->my_match_team.team_emblem);
    uikit::SetFrameClamped(m_pRightEmblem, data->opp_match_team.team_emblem);
    m_pVS = m_pLoader->sprite("VS");
    m_pLeftArrow = m_pLoader->sprite("LeftArrow");
    m_pRightArrow = m_pLoader->sprite("RightArrow");
    for (stage::LevelSprite* arrow : {m_pLeftArrow, m_pRightArrow}) {
        arrow->onTouchBegan(this, &CEnterance::EventArrowButtonDown);
        arrow->onTouchEnded(this, &CEnterance::EventArrowButtonUp);
    }
    using namespace stage::act;
    // The four moves add up to zero on both axes (-90 -90 +90 +90 and 50 -50 +50 -50), so the 60
    // second loop ends where it began and the background never drifts. Changing one step means
    // balancing the others.
    m_pLoader->sprite("MoveBackground")
        ->runAction(repeatForever(sequence({moveBy(15, stage::Point(-90, 50)), moveBy(15, stage::Point(-90, -50)),
                                            moveBy(15, stage::Point(90, 50)), moveBy(15, stage::Point(90, -50))})));
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < 4; ++row) {
            // Builds names from "Guage0-0" to "Guage1-3", side first and then row. The spelling
            // must match the sprite names in the level.
            m_pGauge[side][row] = m_pLoader->sprite("Guage" + std::to_string(side) + "-" + std::to_string(row));
            // With the anchor on the left edge, the horizontal scaling in FillGauge shortens a bar
            // from its right end.
            m_pGauge[side][row]->setAnchorPoint(stage::Point(0.0f, 0.5f));
        }

    InitItemGUI();

    for (int side = 0; side < 2; ++side) {
        m_pRankEmblem[side] = m_pLoader->newSprite("grade_icon_bronze", "TopUI_Back1", kTopSheet, m_pMainLayer);
        m_pRankEmblem[side]->prepareAnimation("TopUI_RankEmblem", kTopSheet);
        m_pVipEmblem[side] = m_pLoader->newSprite("vipicon_01_small", "TopUI_Back1", kTopSheet, m_pMainLayer);
        m_pVipEmblem[side]->prepareAnimation("TopUI_VIPEmblem", kTopSheet);
        // Both marks get a starting position before PlaceMarks, because MarkPlacesFor reads their
        // current x as the value for a mark that is not shown.
        m_pRankEmblem[side]->setPosition(stage::Point(kBaseX[side], kNameY));
        m_pVipEmblem[side]->setPosition(stage::Point(kBaseX[side], kNameY));
        // Needs both sprites of this side to exist already, otherwise it returns without placing
        // anything.
        PlaceMarks(side, kNameY);
        if (m_bSearching) {
            // Matches the transparent name labels of the ranked search, so the marks do not appear
            // before the names.
            m_pRankEmblem[side]->setOpacity(0);
            m_pVipEmblem[side]->setOpacity(0);
        }
    }
}

// The mark rule: the rank emblem left of the name, the VIP mark between them, the name moved right to make room.
// The own club's rank emblem stays hidden while a season reward waits to be shown.
CEnterance::tagMarkPlaces CEnterance::MarkPlacesFor(int side, float base) const {
    // Computes places without moving anything; PlaceMarksAt applies them. If the label or either
    // sprite is missing, the default places come back.
    tagMarkPlaces places;
    const tagTeamInfo& team = side == 0 ? Data()->my_match_team : Data()->opp_match_team;
    const stage::TextLabel* name = m_pNameLabel[side];
    const stage::LevelSprite* rank = m_pRankEmblem[side];
    const stage::LevelSprite* vip = m_pVipEmblem[side];
    if (!name || !rank || !vip) return places;
    // Left edge of the name when centred on base. The width comes from the current text, so a new
    // name must be set before the marks are placed.
    const float left = base - name->contentSize().width / 2;
    places.nameX = base;
    places.rankX = rank->position().x;
    places.vipX = vip->position().x;
    // An emblem value of -1 means the team has no rank emblem.
    places.rankShown = team.rank_league_emblem != -1;
    if (places.rankShown && side == 0) {
        XBPushAndPurchaseManager* alarms = XBPushAndPurchaseManager::getInstance();
        // Without an alarm manager the emblem stays shown.
        places.rankShown = !(alarms && alarms->IsSameAlarmRankEmbleData(-1));
    }
    places.vipShown = team.vip_grade >= 1;
    if (places.rankShown && places.vipShown) {
        // With base 165 and a name 80 wide, left is 125: the VIP mark goes to 135, the rank emblem
        // to 115 and the name's centre to 187.
        places.vipX = left - kMarkGap + 12;
        places.rankX = places.vipX - 20;
        places.nameX = base + 22;
    } else if (places.rankShown) {
        // A single mark needs less room. With the same numbers it sits at 123 and the name moves
        // to 175.
        places.rankX = left - kMarkGap;
        places.nameX = base + 10;
    } else if (places.vipShown) {
        places.vipX = left - kMarkGap;
        places.nameX = base + 10;
    }
    return places;
}

void CEnterance::PlaceMarks(int side, float y) {
    PlaceMarksAt(side, kBaseX[side], y);
}

// The y applies to the two marks; the name keeps its height and changes only its x. Places are
// worked out from base each time, so repeated calls do not push the name further along.
void CEnterance::PlaceMarksAt(int side, float base, float y) {
    stage::TextLabel* name = m_pNameLabel[side];
    stage::LevelSprite* rank = m_pRankEmblem[side];
    stage::LevelSprite* vip = m_pVipEmblem[side];
    if (!name || !rank || !vip) return;
    const tagTeamInfo& team = side == 0 ? Data()->my_match_team : Data()->opp_match_team;
    const tagMarkPlaces places = MarkPlacesFor(side, base);
    rank->setVisible(places.rankShown);
    if (places.rankShown) {
        uikit::SetFrameClamped(rank, team.rank_league_emblem);
        rank->setPosition(stage::Point(places.rankX, y));
    }
    vip->setVisible(places.vipShown);
    if (places.vipShown) {
        // VIP grades start at 1 and frames at 0, so grade 1 shows frame 0.
        uikit::SetFrameClamped(vip, team.vip_grade - 1);
        vip->setPosition(stage::Point(places.vipX, y));
    }
    name->setPositionX(places.nameX);
}

// Gauges -----------------------------------------------------------------------------------------------------------

void CEnterance::FillGauges() {
    const CGameData* data = Data();
    // One scale for both teams, set before any bar is filled, since FillGauge divides by it. This
    // keeps the two sides' bars comparable.
    m_fGaugeMax = GaugeScale(data->my_match_team, data->opp_match_team);
    const tagTeamInfo* teams[2] = {&data->my_match_team, &data->opp_match_team};
    // Row 0 is the forwards, row 3 the goalkeeper.
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < 4; ++row) FillGauge(side, row, teams[side]->GetPower999ByPos(3 - row));
}

void CEnterance::FillGauge(int side, int row, int power) {
    stage::LevelSprite* gauge = m_pGauge[side][row];
    if (!gauge) return;
    const float width = GaugeWidth(power, m_fGaugeMax);
    // An empty gauge is hidden rather than squeezed to nothing.
    gauge->setVisible(width > 0);
    // The scale is the share of the full width: a width of half kGaugeWidth gives 0.5. A hidden
    // gauge keeps its old scale, but its number is still updated below.
    if (width > 0) gauge->setScaleX(width / kGaugeWidth);
    if (m_pGaugeLabel[side][row]) m_pGaugeLabel[side][row]->setString(uikit::Decimal(power));
}

// The opponent refresh ---------------------------------------------------------------------------------------------

void CEnterance::UpdateGUInInfoLabel() {
    const CGameData* data = Data();
    const int mode = Club()->match_mode;
    if (mode == MATCH_RANK_LEAGUE) {
        stage::LevelSprite* back = m_pLoader->sprite("Back");
        back->setVisible(false);
        // Back loses its touch observers as well as its visibility, and this method does not
        // attach them again. The timer sprites are shown instead.
        back->stopTouchObservers();
        m_pLoader->sprite("BackText")->setVisible(false);
        m_pLoader->sprite("Timerback")->setVisible(true);
        m_pLoader->sprite("Timertxt")->setVisible(true);
    }
    uikit::SetFrameClamped(m_pLeftEmblem, data->my_match_team.team_emblem);
    // Set ahead of PlaceMarks, which measures this text to find where the marks go.
    m_pNameLabel[1]->setString(data->opp_match_team.team_name);
    if (mode != MATCH_CHALLENGE_LEAGUE) {
        // PlaceMarks returns without touching the name if a mark sprite is missing; this reset
        // still puts the name at its base x.
        m_pNameLabel[1]->setPositionX(kBaseX[1]);
        PlaceMarks(1, kFoundY);
        // Friend and legend matches, and a return from the squad view, have the name line at its
        // final height. A ranked match reached any other way leaves the marks at kFoundY.
        const bool finalLine =
            mode == MATCH_FRIEND || mode == MATCH_LEGEND_LEAGUE || data->prev_scene == JQSCENE_ENTERANCE_SQUARD;
        if (finalLine) {
            if (m_pRankEmblem[1]->isVisible()) m_pRankEmblem[1]->setPositionY(kNameY);
            if (m_pVipEmblem[1]->isVisible()) m_pVipEmblem[1]->setPositionY(kNameY);
        }
    }
    uikit::SetFrameClamped(m_pRightEmblem, data->opp_match_team.team_emblem);
    FillGauges();
}

// Arrows to the squad view -----------------------------------------------------------------------------------------

void CEnterance::EventArrowButtonDown(stage::TouchRecord* record) {
    if (InputClosed()) return;
    // Frame 1 is more than the pressed look: EventArrowButtonUp reads it as proof that the touch
    // began here.
    if (stage::LevelSprite* arrow = record ? record->levelSprite() : nullptr) uikit::SetFrameIfValid(arrow, 1);
}

void CEnterance::EventArrowButtonUp(stage::TouchRecord* record) {
    if (InputClosed()) return;
    stage::LevelSprite* arrow = record ? record->levelSprite() : nullptr;
    if (!arrow) return;
    // Only a touch that began on the button while input was open acts (a tap that closes the item panel lands
    // on the dimmer and on whatever lies beneath it).
    const bool pressed = arrow->frame() == 1;
    // Reset before the remaining checks, so the arrow looks released even when the tap is then
    // ignored.
    uikit::SetFrameIfValid(arrow, 0);
    if (!pressed) return;
    CGameData* data = Data();
    if (Club()->match_mode == MATCH_RANK_LEAGUE && data->GetLastRankingStartTime() <= kArrowCutoffSeconds) return;
    // Lifting the finger outside the arrow cancels the tap.
    if (!IsTouchInside(record)) return;
    // Tells the squad view which team to open: 10 for the own squad, 11 for the opponent's.
    data->scene_arg = arrow == m_pLeftArrow ? kOwnSquadTab : kOppSquadTab;
    m_nNextScene = JQSCENE_ENTERANCE_SQUARD;
    if (m_bItemChanged) {
        m_bLockInput = true;
        // Cleared before the request goes out, so a flag left from an earlier reply cannot pass
        // for the answer to this one. This branch leaves the scene unchanged and keeps the target
        // in m_nNextScene.
        m_bReplyDone = false;
        ScheduleCheckState();
        CYvNet::getInstance()->Send(API_JQ_CS_UPDATE_POSIT_ITEM, true);
    } else {
        // Must come before the next line: in the other order both fields would hold the squad
        // scene and the way back would be lost.
        data->prev_scene = data->next_scene;
        data->next_scene = JQSCENE_ENTERANCE_SQUARD;
        if (JQScene* owner = findParent<JQScene>(this)) owner->SetState(JQSCENE_ENTERANCE_SQUARD);
    }
    // Reached from both branches, while every ignored tap has returned earlier and stays silent.
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
