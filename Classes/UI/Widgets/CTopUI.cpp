/*
 * Runs one shared status bar with the club's name, money, balls, level, power and teamwork, and
 * moves it from screen to screen instead of rebuilding it. The first InitTopUI builds sprites and
 * labels from the level file and later calls reattach them; a set m_pLoader marks a built bar, and
 * setters such as SetGP do nothing without it. A one-second timer counts down to the next ball and
 * writes earned balls back to the club. Button releases change the screen or start the teamwork
 * block request, whose reply takes one item off the inventory and refreshes the bar.
 */
#include "CTopUI.h"
#include "UiConventions.h"
#include "XBPushAndPurchaseManager.h"

#include "JqStaticInstance.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "CChatRole.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CManagementScreenRole.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "PacketsTraining.h"
#include "CConnectingRole.h"
#include "CScreenNavigationRole.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/TextLabel.h"

CTopUI* CTopUI::m_Inst = nullptr;

namespace {

constexpr const char* kLevelFile = "Levels/TopUI.plhs";
constexpr const char* kGameDb = "GameData.sqlite";
constexpr int kBlockNoticeText = 1170073;
constexpr int kNoticeZ = 100;
// Compared after a cast to uint8_t, so a club value of -1 counts as 255 too.
constexpr uint8_t kNoRankEmblem = 255;
constexpr int64_t kCountdownBound = 1 << 30;  // seconds; keeps a wild server value inside int arithmetic

// The team name's places: alone, beside the rank emblem, beside both emblems.
constexpr stage::Point kNameAlone{123, 806};
constexpr stage::Point kNameRank{145, 806};
constexpr stage::Point kNameRankVip{166, 806};
constexpr stage::Point kVipAlone{132, 806};
constexpr stage::Point kVipBesideRank{153, 806};

constexpr float kEmblemScale = 0.5f;
constexpr float kEmblemPressedScale = 0.45f;

// Pulses: four scales, 0.1 s each.
constexpr float kNumberPulse[4] = {0.8f, 0.5f, 0.7f, 0.6f};
// The label stays at the last scale, so money labels end at their normal 1.0.
constexpr float kMoneyPulse[4] = {1.2f, 0.9f, 1.1f, 1.0f};

constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kTeamworkFair{255, 203, 0};  // 81..90
constexpr stage::Color3 kTeamworkLow{255, 13, 0};    // 80 and below

// The bar's labels, all children of the main layer.
enum LabelSlot { L_TEAM_NAME, L_DIAMOND, L_GP, L_BALL_COUNT, L_BALL_TIME, L_LEVEL, L_POWER, L_TEAMWORK };
// One row per label. sizeOrScale is a font size for TTF text but a node scale for bitmap glyphs,
// and color is read only when coloured is set.
struct TopLabelSpec {
    LabelSlot slot;
    bool glyph;  // bitmap font (scale) or TTF (size)
    const char* font;
    float sizeOrScale;
    stage::Point place;
    stage::Point anchor;
    bool coloured;
    stage::Color3 color;
};
// The anchor decides which way a text grows: diamonds and GP end at x 516 and grow to the left,
// the team name starts at its place and grows to the right.
constexpr TopLabelSpec kTopLabels[] = {
    {L_TEAM_NAME, false, "fonts/DFYuanW7-GBK.ttfBD", 14, kNameAlone, {0, 0.5f}, false, {}},
    {L_DIAMOND, false, "fonts/arialbd.ttf", 14, {516, 836}, {1, 0.5f}, true, {255, 222, 0}},
    {L_GP, false, "fonts/arialbd.ttf", 14, {516, 807}, {1, 0.5f}, false, {}},
    {L_BALL_COUNT, true, "fonts/ChallengeNumber.fnt", 0.45f, {304, 778}, {0.5f, 0.5f}, false, {}},
    {L_BALL_TIME, false, "fonts/arialbd.ttf", 16, {359, 778}, {0, 0.5f}, true, {76, 219, 255}},
    {L_LEVEL, true, "fonts/ChallengeNumber.fnt", 0.4f, {145, 838}, {0, 0.5f}, false, {}},
    {L_POWER, true, "fonts/ChallengeNumber.fnt", 0.6f, {260, 835}, {0.5f, 0.5f}, false, {}},
    {L_TEAMWORK, true, "fonts/ChallengeNumber.fnt", 0.6f, {369, 835}, {0.5f, 0.5f}, false, {}},
};

// A label of the table, placed and coloured, not yet attached.
stage::Node* MakeLabel(const TopLabelSpec& spec) {
    // Created with an empty text; the setters fill it in once AddLabels has stored the pointer.
    stage::Node* label = nullptr;
    if (spec.glyph) {
        stage::GlyphLabel* glyph = stage::GlyphLabel::create("", spec.font);
        glyph->setScale(spec.sizeOrScale);
        if (spec.coloured) glyph->setColor(spec.color);
        label = glyph;
    } else {
        stage::TextLabel* text = stage::TextLabel::create("", spec.font, spec.sizeOrScale);
        if (spec.coloured) text->setColor(spec.color);
        label = text;
    }
    label->setAnchorPoint(spec.anchor);
    label->setPosition(spec.place);
    return label;
}

CClubInfoManager* Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

stage::LevelSprite* BallIcon(stage::LevelLoader* loader, int index) {
    // Sixteen bytes hold "Ball", the longest int of eleven characters and the terminator.
    char name[16];
    std::snprintf(name, sizeof(name), "Ball%d", index);
    return loader->sprite(name);
}

// A missing record or sprite matches no name, so callers can chain these tests freely.
bool Named(const stage::TouchRecord* record, const char* name) {
    return record && record->sprite && record->sprite->name() == name;
}

}  // namespace

CTopUI* CTopUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CTopUI::CTopUI() = default;

CTopUI::~CTopUI() {
    // Detaching the bar leaves the loader alone; its reference is given up with the bar itself.
    if (m_pLoader) m_pLoader->release();
}

void CTopUI::onExit() {
    stage::Layer::onExit();
}

void CTopUI::draw() {
    // InitTopUI sets the flag and the first frame after it clears it, so the remaining block time
    // is asked for once per attach here and not on each frame.
    if (m_bRefreshIndicator) {
        RefreshBlockIndicator(true);
        m_bRefreshIndicator = 0;
    }
    stage::Layer::draw();
}

stage::LevelSprite* CTopUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

int CTopUI::OwnTeamPower() {
    const CClubInfoManager* club = Club();
    if (!club) return 0;
    const tagTeamInfo& team = club->my_team;
    int sum = 0;
    for (int i = 0; i < SQUAD_STARTERS; ++i) sum += team.GetPlayerPower(i, STAT_TYPE_POSITION, -1);
    // Integer steps from left to right: the average of the starters, cut by half of the missing
    // teamwork in percent. With an average of 705 and teamwork 85, the cut is 15 / 2 = 7, and 705
    // * 93 / 100 gives 655. Reordering the divisions changes the rounding and so the number shown.
    return sum / SQUAD_STARTERS * (100 - (100 - team.team_work) / 2) / 100;
}

int CTopUI::LevelStartExp(int level) {
    stage::Dict* row = uikit::FirstRow(kGameDb, "LevelUp", "Level", uikit::Decimal(level));
    // A level without a row starts at 0, which leaves SetLevelGuage without a positive span and so
    // with an empty gauge.
    return row ? row->getInt("Exp") : 0;
}

bool CTopUI::IsInputLocked() const {
    // Both button handlers ask this first. The game data, the notice and the chat are tested for
    // null, so the bar also works while they do not exist.
    const CGameData* data = CGameData::sharedGameData();
    return CConnectingRole::ConnectLayerShowing() || m_bTouchBlock || (data && data->touch_lock) ||
           (CPopupNoticeTopUI::m_Inst && CPopupNoticeTopUI::m_Inst->m_bShow) ||
           (CChatRole::Installed() && CChatRole::Installed()->ChatWindowVisible());
}

void CTopUI::Pulse(stage::Node* label, const float (&scales)[4]) {
    if (!label) return;
    using namespace stage::act;
    // An older pulse must end first, or two sequences would set the scale of the same label at
    // once.
    label->stopAllActions();
    label->runAction(
        sequence({scaleTo(0.1, scales[0]), scaleTo(0.1, scales[1]), scaleTo(0.1, scales[2]), scaleTo(0.1, scales[3])}));
}

void CTopUI::RegisterButtons(bool withEmblem) {
    std::initializer_list<const char*> names = {"BallPlus", "common_up_shadow"};
    for (const char* name : names) {
        stage::LevelSprite* button = m_pLoader->sprite(name);
        button->onTouchBegan(this, &CTopUI::EventButtonDown);
        button->onTouchEnded(this, &CTopUI::EventButtonUp);
    }
    // BuildBar passes false because it hooks up the emblem itself after setting its frame;
    // ReattachBar passes true.
    if (withEmblem) {
        stage::LevelSprite* emblem = m_pLoader->sprite("Emblem");
        emblem->onTouchBegan(this, &CTopUI::EventButtonDown);
        emblem->onTouchEnded(this, &CTopUI::EventButtonUp);
    }
}

void CTopUI::ScheduleBallTimer() {
    // The interval only sets how often the label is renewed. BallCountUpdate measures elapsed time
    // on the clock, so late or missed steps lose no seconds.
    schedule(&CTopUI::BallCountUpdate, 1.0);
}

void CTopUI::StopBallTimer() {
    // The key must come from the same method that ScheduleBallTimer passes, otherwise the timer
    // keeps running.
    unschedule(stage::TimerKey(&CTopUI::BallCountUpdate));
}

void CTopUI::ShowMax() {
    // A full period is put back so that no used-up remainder is left behind at the cap.
    m_nBallTime = kBallSeconds;
    if (m_pBallTime) m_pBallTime->setString("MAX");
    StopBallTimer();
}

void CTopUI::ShowBallIcons(int balls) {
    for (int i = 0; i < kBallIcons; ++i) {
        stage::LevelSprite* icon = BallIcon(m_pLoader, i);
        // Undoes the scale of a pop animation that was cut short.
        icon->setScale(1.0f);
        // With 3 balls, icons 0 to 2 show; at the cap every icon does.
        icon->setVisible(balls >= kMaxBalls || i < balls);
    }
}

int CTopUI::InitTopUI(stage::Node* parent, int z) {
    if (!parent) {
        stage::log("CTopUI: InitTopUI without a parent layer");
        // Without a parent nothing has been changed yet, neither the shown values nor the refresh
        // flag.
        return 0;
    }
    CClubInfoManager* club = Club();
    // The teamwork block may have started or run out while the bar was away, so the next draw
    // checks it again.
    m_bRefreshIndicator = 1;
    m_nDiamond = club->Dia;
    m_nGP = club->game_point;

    if (!m_pLoader)
        BuildBar(parent, z);
    else
        ReattachBar(parent, z);
    // The shown values are what the labels say.
    m_pDiamond->setString(CommaString(m_nDiamond));
    m_pGP->setString(CommaString(m_nGP));
    return 1;
}

// The first attach builds the bar from its level and fills it with the club's values.
void CTopUI::BuildBar(stage::Node* parent, int z) {
    CClubInfoManager* club = Club();
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    parent->addChild(this, z);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pLevelGuage = m_pLoader->sprite("LevelGuage");
    // Anchored at its left edge, the gauge grows to the right when SetLevelGuage widens its
    // texture rect.
    m_pLevelGuage->setAnchorPoint(stage::Point(0.0f, 0.5f));

    RegisterButtons(false);
    m_pLoader->sprite("teamwork_lock")->setVisible(false);

    ShowBallIcons(club->ball_all);
    // Must be set before StartBallCountdown, whose first step adds overdue balls to m_nBall.
    m_nBall = club->ball_all;

    // The labels have to exist before the next two calls, which write into them.
    AddLabels();
    ShowTeamName();
    StartBallCountdown();

    stage::LevelSprite* emblem = m_pLoader->sprite("Emblem");
    uikit::SetFrameClamped(emblem, club->my_team.team_emblem);
    emblem->onTouchBegan(this, &CTopUI::EventButtonDown);
    emblem->onTouchEnded(this, &CTopUI::EventButtonUp);

    SetLevel(club->Level);
    RefreshGauge();
    // Reads the club's count afresh, because the countdown step above may have raised it.
    SetBall(club->ball_all, false);
    SetPower999(OwnTeamPower(), false);
    SetTeamwork(club->my_team.team_work, false);
}

// The bar's labels from their table, each kept in its member.
void CTopUI::AddLabels() {
    for (const TopLabelSpec& spec : kTopLabels) {
        stage::Node* label = MakeLabel(spec);
        m_pMainLayer->addChild(label);
        // The casts are not checked at run time, so each must agree with the glyph flag in the
        // table: GlyphLabel for rows marked true, TextLabel for the others. A new row needs a slot
        // and a case here.
        switch (spec.slot) {
            case L_TEAM_NAME:
                m_pTeamName = static_cast<stage::TextLabel*>(label);
                break;
            case L_DIAMOND:
                m_pDiamond = static_cast<stage::TextLabel*>(label);
                break;
            case L_GP:
                m_pGP = static_cast<stage::TextLabel*>(label);
                break;
            case L_BALL_COUNT:
                m_pBallCount = static_cast<stage::GlyphLabel*>(label);
                break;
            case L_BALL_TIME:
                m_pBallTime = static_cast<stage::TextLabel*>(label);
                break;
            case L_LEVEL:
                m_pLevel = static_cast<stage::GlyphLabel*>(label);
                break;
            case L_POWER:
                m_pPower = static_cast<stage::GlyphLabel*>(label);
                break;
            case L_TEAMWORK:
                m_pTeamwork = static_cast<stage::GlyphLabel*>(label);
                break;
        }
    }
}

// The club's name; a club with a rank league emblem shows it, the name moved aside for it.
void CTopUI::ShowTeamName() {
    CClubInfoManager* club = Club();
    m_pTeamName->setString(club->my_team.team_name);
    const uint8_t rank = static_cast<uint8_t>(club->my_team.rank_league_emblem);
    // The name then stays at kNameAlone, where the table put it.
    if (rank == kNoRankEmblem) return;
    m_pTeamName->setPosition(kNameRank);
    stage::LevelSprite* rankEmblem = m_pLoader->sprite("RankEmblem");
    uikit::SetFrameClamped(rankEmblem, rank);
    rankEmblem->setVisible(true);
}

// The ball refill countdown from the club's seconds left (bounded), or MAX at the cap.
void CTopUI::StartBallCountdown() {
    CClubInfoManager* club = Club();
    // Taken before the first step, so that step measures from now and not from an unset tick.
    m_nLastTick = stage::Clock::nowSeconds();
    if (club->ball_all >= kMaxBalls) {
        ShowMax();
        return;
    }
    // Negative seconds are kept, as they mean a refill is already overdue: -100 makes the first
    // step below grant one ball and leave 800 seconds.
    m_nBallTime = static_cast<int>(std::clamp<int64_t>(club->ball_time, -kCountdownBound, kCountdownBound));
    m_pBallTime->setString("15:00");
    // The timer first, so a step that reaches the cap stops it again.
    ScheduleBallTimer();
    BallCountUpdate(0);
}

// A later attach moves the built bar to the new screen and resumes its countdown.
void CTopUI::ReattachBar(stage::Node* parent, int z) {
    CClubInfoManager* club = Club();
    // A node hangs under one parent at a time, so the bar leaves the old screen first. This also
    // lifts a touch block which that screen left behind.
    DisableTopUI();
    parent->addChild(this, z);
    if (club->ball_all >= kMaxBalls) {
        ShowMax();
    } else {
        // Catches up the time the bar was off the stage.
        ScheduleBallTimer();
        BallCountUpdate(0);
    }
    // Comes after the countdown step, so the count includes balls earned while the bar was away.
    SetBall(club->ball_all, false);
    RegisterButtons(true);
    stage::LevelSprite* lock = m_pLoader->sprite("teamwork_lock");
    // Drops the old delay and fade and hides the lock for now; the next draw shows it again if a
    // block is still running.
    lock->stopAllActions();
    lock->setOpacity(255);
    lock->setVisible(false);
}

void CTopUI::DisableTopUI() {
    m_bTouchBlock = 0;
    // m_pLoader stays set, so the next InitTopUI reattaches the bar instead of building it again.
    // Calling this on a detached bar only clears the touch block.
    if (parent()) removeFromParent(true);
}

void CTopUI::EnableTopUI(stage::Node* layer) {
    if (!layer || !m_pMainLayer) return;
    // Between leaving the old parent and joining the new one no parent holds the layer, so this
    // reference keeps it alive. Only the main layer moves; the bar node stays where it is.
    m_pMainLayer->retain();
    m_pMainLayer->removeFromParent(false);
    layer->addChild(m_pMainLayer);
    m_pMainLayer->release();
}

void CTopUI::RefreshGauge() {
    const CClubInfoManager* club = Club();
    const int level = club->Level;
    const int start = LevelStartExp(level);
    // At the top level both bounds are equal, so the span is 0 and no level beyond the table is
    // looked up.
    const int next = level >= kMaxLevel ? start : LevelStartExp(level + 1);
    SetLevelGuage(club->Exp, start, next);
}

void CTopUI::ResetInfo() {
    // Everything below writes into sprites and labels that exist only after the first attach.
    if (!m_pLoader) return;
    CClubInfoManager* club = Club();
    m_pTeamName->setString(club->my_team.team_name);
    m_nDiamond = club->Dia;
    m_pDiamond->setString(CommaString(m_nDiamond));
    m_nGP = club->game_point;
    // Written directly, so the text is renewed even when the amount is unchanged, where SetGP
    // would return early.
    m_pGP->setString(CommaString(m_nGP));
    SetBall(club->ball_all, false);
    SetLevel(club->Level);
    SetPower999(OwnTeamPower(), false);
    SetTeamwork(club->my_team.team_work, false);
    uikit::SetFrameClamped(m_pLoader->sprite("Emblem"), club->my_team.team_emblem);
    SetVIPEmblem();
    RefreshGauge();
}

void CTopUI::SetLevel(int level) {
    if (!m_pLoader) return;
    m_pLevel->setString(uikit::Decimal(level));
}

void CTopUI::SetLevelGuage(int experience, int levelStart, int nextLevelStart) {
    if (!m_pLevelGuage) return;
    // Stays 0, an empty gauge, unless the test below finds a usable span.
    float width = 0;
    const int span = nextLevelStart - levelStart;
    // No width above level 59, and none for a level table whose next level does not start later.
    if (Club()->Level <= kMaxLevel - 1 && span > 0) {
        // With bounds 1000 and 3000, an experience of 1500 fills 500 / 2000, a quarter of the
        // width.
        width = static_cast<float>(experience - levelStart) / static_cast<float>(span) * kGaugeWidth;
        // Experience outside its level's bounds shows as empty or full, never beyond the frame.
        width = std::clamp(width, 0.0f, kGaugeWidth);
    }
    stage::Rect rect = m_pLevelGuage->textureRect();
    // A rect without height would draw nothing at any width, so the sprite's own height stands in.
    if (rect.size.height <= 0) rect.size.height = m_pLevelGuage->contentSize().height;
    rect.size.width = width;
    m_pLevelGuage->setTextureRect(rect);
}

void CTopUI::SetPower999(int power, bool animate) {
    if (!m_pLoader) return;
    const std::string text = uikit::Decimal(power);
    // An unchanged number neither redraws nor pulses, which lets SetTeamwork call this every time.
    if (m_pPower->string() == text) return;
    m_pPower->setString(text);
    if (animate) Pulse(m_pPower, kNumberPulse);
}

void CTopUI::RefreshBlockIndicator(bool fullOpacity) {
    // m_pLoader is not tested here, so the bar must be built before the call.
    stage::LevelSprite* lock = m_pLoader->sprite("teamwork_lock");
    // The delay of an earlier block would otherwise end in the middle of a renewed one and fade
    // the lock too soon.
    lock->stopAllActions();
    const int seconds = static_cast<int>(CPacketsTraining::GetBlockTimeTeamwork());
    if (seconds > 0) {
        if (fullOpacity) lock->setOpacity(255);
        lock->setVisible(true);
        // With 30 seconds left the lock stands for 30 seconds, then fades within 0.2.
        lock->runAction(stage::act::sequence({stage::act::delay(seconds), stage::act::fadeOut(0.2)}));
    } else {
        lock->setVisible(false);
    }
}

void CTopUI::SetTeamwork(int teamwork, bool animate) {
    if (!m_pLoader) return;
    // A block shown again after an earlier one faded out must not stay transparent.
    RefreshBlockIndicator(true);
    m_pTeamwork->setString(uikit::Decimal(teamwork));
    // Team power depends on teamwork, but OwnTeamPower reads it from the club and not from the
    // argument. A caller must update the club first, or the power shown belongs to the old value.
    SetPower999(OwnTeamPower(), animate);
    if (animate) Pulse(m_pTeamwork, kNumberPulse);
    // 91 and up is white, 81 to 90 yellow, 80 and below red.
    m_pTeamwork->setColor(teamwork > 90 ? kWhite : (teamwork > 80 ? kTeamworkFair : kTeamworkLow));
}

void CTopUI::SetDiamond(int diamonds, bool animate) {
    if (!m_pLoader) return;
    m_pDiamond->setString(CommaString(diamonds));
    m_nDiamond = diamonds;
    // Pulses even when the amount is the same, unlike SetGP.
    if (animate) Pulse(m_pDiamond, kMoneyPulse);
}

void CTopUI::SetGP(int gp, bool animate) {
    // An equal amount returns before the pulse, so only a real change is animated.
    if (!m_pLoader || gp == m_nGP) return;
    m_pGP->setString(CommaString(gp));
    m_nGP = gp;
    if (animate) Pulse(m_pGP, kMoneyPulse);
}

void CTopUI::SetBall(int balls, bool animate) {
    if (!m_pLoader) return;
    // Remembered because m_nBall is overwritten below, and the pulse must run only on a change.
    const int before = m_nBall;
    ShowBallIcons(balls);
    if (balls >= kMaxBalls) ShowMax();
    if (balls > kMaxShownBalls) {
        balls = kMaxShownBalls;
        // The cut goes into the club as well, so the label, m_nBall and ball_all agree. Below this
        // limit the club's count is left to the caller.
        Club()->ball_all = kMaxShownBalls;
    }
    m_pBallCount->setString(uikit::Decimal(balls));
    m_nBall = balls;
    if (animate && balls != before) Pulse(m_pBallCount, kNumberPulse);
}

void CTopUI::BallCountUpdate(float) {
    if (!m_pLoader) return;
    const int64_t now = stage::Clock::nowSeconds();
    // The step length comes from the clock and not from the timer's argument, so passing 0 simply
    // means an immediate step. Time spent off the stage is counted the same way.
    int64_t countdown = static_cast<int64_t>(m_nBallTime) - (now - m_nLastTick);
    m_nLastTick = now;

    // Exactly 0 is not yet overdue: the label shows 00:00 and the ball arrives with a later step.
    if (countdown < 0) {
        if (m_nBall >= kMaxBalls) {
            ShowMax();
            return;
        }
        // One ball per started 900 s overdue; the next ball keeps its share of the time already spent.
        const int64_t overdue = -countdown;
        // Rounds up. 1000 seconds overdue earn (1000 + 899) / 900 = 2 balls and leave 1800 - 1000
        // = 800 seconds; exactly 900 earn 1 and leave 0.
        const int64_t earned = (overdue + kBallSeconds - 1) / kBallSeconds;
        countdown = earned * kBallSeconds - overdue;
        // Capped in 64 bits before narrowing, so a long absence cannot overflow the int.
        const int balls = static_cast<int>(std::min<int64_t>(m_nBall + earned, kMaxBalls));
        // Only the icon of the last ball pops, even when several were earned at once; SetBall
        // below shows the others. A count beyond the icons has none to animate.
        if (balls <= kBallIcons) {
            stage::LevelSprite* icon = BallIcon(m_pLoader, balls - 1);
            icon->stopAllActions();
            icon->setScale(0.5f);
            icon->setVisible(true);
            using namespace stage::act;
            icon->runAction(sequence({scaleTo(0.1, 1.2f), scaleTo(0.1, 0.8f), scaleTo(0.1, 1.0f)}));
        }
        // Stored before SetBall, which may reach the cap and put a full period in its place
        // through ShowMax.
        m_nBallTime = static_cast<int>(countdown);
        Club()->ball_all = balls;
        SetBall(balls, false);
        // The return matters here: going on would write a time over the MAX text and replace the
        // full period.
        if (balls >= kMaxBalls) {
            ShowMax();
            return;
        }
    }

    // The countdown is at least 0 by now, and the upper bound keeps a larger server value from
    // showing more than 15:00.
    m_nBallTime = static_cast<int>(std::min<int64_t>(countdown, kBallSeconds));
    const int minutes = std::min(m_nBallTime / 60, 15);
    char text[16];
    // 754 seconds give 12 minutes and 754 - 720 = 34, shown as 12:34.
    std::snprintf(text, sizeof(text), "%.2d:%.2d", minutes, m_nBallTime - 60 * minutes);
    m_pBallTime->setString(text);
}

void CTopUI::RestartBallTime(int seconds) {
    m_nBallTime = seconds;
    // A fresh countdown starts now, not at the last step before the bar's timer stopped at the cap.
    m_nLastTick = stage::Clock::nowSeconds();
    if (!m_pLoader) return;
    // The timer is off after a stay at the cap, so it is started again before the first step,
    // which may stop it once more.
    ScheduleBallTimer();
    BallCountUpdate(0);
}

void CTopUI::ResetTime(int seconds) {
    // Touches neither label nor timer; a running timer shows the new time with its next step.
    m_nBallTime = seconds;
    m_nLastTick = stage::Clock::nowSeconds();
}

void CTopUI::SetVIPEmblem() {
    if (!m_pLoader) return;
    stage::LevelSprite* vip = m_pLoader->sprite("VIPEmblem");
    const int level = Club()->my_team.vip_grade;
    if (level < 1) {
        vip->setVisible(false);
        return;
    }
    // The layout depends on whether the rank emblem is showing, so that one has to be settled
    // before this call.
    if (m_pLoader->sprite("RankEmblem")->isVisible()) {
        m_pTeamName->setPosition(kNameRankVip);
        vip->setPosition(kVipBesideRank);
    } else {
        // A lone VIP emblem takes the place beside the name, which moves as far as for a lone rank
        // emblem.
        m_pTeamName->setPosition(kNameRank);
        vip->setPosition(kVipAlone);
    }
    // Grades count from 1 and frames from 0, so grade 3 uses frame 2.
    uikit::SetFrameClamped(vip, level - 1);
    vip->setVisible(true);
}

void CTopUI::SetRankEmblem(float duration) {
    if (!m_pLoader) return;
    stage::LevelSprite* rankEmblem = m_pLoader->sprite("RankEmblem");
    const uint8_t rank = static_cast<uint8_t>(Club()->my_team.rank_league_emblem);
    // A slide still running would go on moving the name away from the place set below.
    m_pTeamName->stopAllActions();
    if (XBPushAndPurchaseManager::getInstance()->IsSameAlarmRankEmbleData(-1) || rank == kNoRankEmblem) {
        m_pTeamName->setPosition(kNameAlone);
        rankEmblem->setVisible(false);
        return;
    }
    if (duration == 0) {
        m_pTeamName->setPosition(kNameRank);
    } else if (m_pLoader->sprite("VIPEmblem")->isVisible()) {
        m_pTeamName->setPosition(kNameRankVip);
        m_pLoader->sprite("VIPEmblem")->setPosition(kVipBesideRank);
    } else {
        // Put back to the start first, so the slide covers the same path wherever the name stood.
        m_pTeamName->setPosition(kNameAlone);
        m_pTeamName->runAction(stage::act::moveTo(duration, kNameRank));
    }
    rankEmblem->stopAllActions();
    // Starts transparent for the fade below; a fade stopped halfway leaves no trace.
    rankEmblem->setOpacity(0);
    rankEmblem->setVisible(true);
    rankEmblem->setScale(1.4f);
    uikit::SetFrameClamped(rankEmblem, rank);
    using namespace stage::act;
    // The bounce waits 0.5 s and takes 0.4 s, so it ends at 0.9 s, inside the one-second fade.
    rankEmblem->runAction(
        spawn({fadeIn(1.0), sequence({delay(0.5), scaleTo(0.2, 0.8f), scaleTo(0.1, 1.2f), scaleTo(0.1, 1.0f)})}));
}

void CTopUI::EventButtonDown(stage::TouchRecord* record) {
    if (IsInputLocked() || !record || !record->sprite) return;
    // The teamwork button has no pressed look, so it matches neither branch.
    if (Named(record, "BallPlus"))
        record->levelSprite()->setFrame(1);
    else if (Named(record, "Emblem"))
        record->sprite->setScale(kEmblemPressedScale);
}

void CTopUI::EventButtonUp(stage::TouchRecord* record) {
    if (IsInputLocked() || !record || !record->sprite) return;
    if (Named(record, "BallPlus"))
        record->levelSprite()->setFrame(0);
    else if (Named(record, "Emblem"))
        record->sprite->setScale(kEmblemScale);
    // The pressed look is undone before this test, so a finger that slides off restores the button
    // without triggering it.
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);

    CGameData* data = CGameData::sharedGameData();
    if (Named(record, "BallPlus")) {
        // An open shop just switches its tab; the other scenes have to travel there.
        if (data->next_scene == JQSCENE_SHOP) {
            CScreenNavigationRole::ShopInitFirstTab(4);
        } else if (data->next_scene == JQSCENE_MANAGEMENT) {
            if (data->prev_scene == JQSCENE_ELITE_WORLDCUP) {
                data->prev_scene = JQSCENE_MANAGEMENT;
                data->next_scene = JQSCENE_ELITE_WORLDCUP;
            }
            if (CManagementScreenRole* hub = CManagementScreenRole::FindFromOrScreen(parent())) hub->GoNextScene(1);
        } else {
            JQScene::GoThroughLoading(parent(), JQSCENE_SHOP);
            // Carries the same 4 that an open shop gets through ShopInitFirstTab.
            data->scene_arg = 4;
        }
    } else if (Named(record, "Emblem")) {
        if (data->next_scene == JQSCENE_HOME) {
            return;
        } else if (data->next_scene == JQSCENE_MANAGEMENT) {
            if (CManagementScreenRole* hub = CManagementScreenRole::FindFromOrScreen(parent())) hub->keyBackClicked();
        } else if (data->next_scene == JQSCENE_ENTERANCE) {
            CScreenNavigationRole::EnteranceKeyBack(true);
        } else {
            JQScene::GoThroughLoading(parent(), JQSCENE_HOME);
        }
    } else if (Named(record, "common_up_shadow")) {
        if (m_pLoader->sprite("teamwork_lock")->isVisible()) return;
        const int index = Club()->GetBlockTeamworkItemIndex();
        if (index < 0) return;
        // The reply brings only its id, so the entry to charge is remembered here until
        // OnNetReceive.
        m_nBlockItemIdx = index;
        CPopupNoticeUI::GetInstance()->ShowOKPopup(parent(), kBlockNoticeText, this, &CTopUI::EventUseSkillItemPopupUp,
                                                   true, kNoticeZ, true);
    }
}

void CTopUI::EventUseSkillItemPopupUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    // Serves the popup's buttons alike: any name other than OK closes the popup without sending.
    if (!sprite) return;
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    sprite->setFrame(0);
    const bool ok = sprite->name() == "OK";
    if (ok && notice->m_pOKText) notice->m_pOKText->setFrame(0);
    // A release outside the button leaves the popup open.
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    notice->DisablePopUp(false);
    if (ok) SendBlockTeamwork();
}

int CTopUI::UseBlockItem() {
    const int index = Club()->GetBlockTeamworkItemIndex();
    if (index < 0) return -1;
    m_nBlockItemIdx = index;
    SendBlockTeamwork();
    // 0 means that an item was found, not that the request went out: SendBlockTeamwork can drop it
    // silently.
    return 0;
}

void CTopUI::SendBlockTeamwork() {
    CYvNet* net = CYvNet::getInstance();
    // Only one request may be under way, and a detached bar sends none. The caller is not told
    // when the request is dropped.
    if (!parent() || net->m_nState != NET_STATE_IDLE || CConnectingRole::ConnectLayerShowing()) return;
    // Set before sending, so the answer is directed to this bar.
    net->recv_target = this;
    net->Send(kBlockRequest, false);
}

void CTopUI::OnNetReceive(int replyId) {
    if (replyId == kBlockReply) {
        // The entry is found again by its index; a list rebuilt meanwhile no longer holds it there.
        std::vector<tagInvenItem>& others = Club()->inventory[INVEN_TAB_OTHER];
        if (m_nBlockItemIdx >= 0 && m_nBlockItemIdx < static_cast<int>(others.size())) {
            tagInvenItem& item = others[static_cast<std::size_t>(m_nBlockItemIdx)];
            // The code and count are checked again at the stored index, so a different entry is
            // not charged and a count does not fall below 0. An entry that reaches 0 stays in the
            // list.
            if (item.item_seq == kBlockItemCode && item.item_count > 0) --item.item_count;
        }
        // Forgotten once used, so a repeated reply cannot charge a second item.
        m_nBlockItemIdx = kNoEntry;
        uikit::RunAfter(this, 0.1, [this] {
            ResetInfo();
            // The parent is looked up when the delay ends, as the bar may have changed screens by
            // then.
            if (CManagementScreenRole* hub = CManagementScreenRole::FindFrom(parent())) hub->RefreshItem();
        });
    }
    // Runs for any reply id, so the waiting layer does not stay up and lock the bar's input.
    CConnectingRole::DisableConnectLayer();
}

void CTopUI::OnNetError(int cmd, int) {
    // Nothing was charged yet, so forgetting the entry is all there is to undo.
    if (cmd == kBlockReply) m_nBlockItemIdx = kNoEntry;
    CConnectingRole::DisableConnectLayer();
}
