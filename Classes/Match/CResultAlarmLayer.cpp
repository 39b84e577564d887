/*
 * Fills, animates and closes the period result panel, whose level is loaded once and kept until
 * the layer leaves the stage. Build finds the sprites, creates the labels and records their home
 * positions; ShowPeriodPanel then fills in names, scores and columns, and RunEntrances animates
 * the elements to those homes. PlaceEmblemRow has to run between the two, because it shifts each
 * name and rewrites its home. Two paths lead to closeLayer: the touch observers and a timed
 * sequence run on the layer itself. m_pLoader doubles as the built flag, and Release clears it
 * along with the element pointers.
 */
#include "CResultAlarmLayer.h"

#include <cstdio>

#include "MatchSounds.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"
#include "tagRecordTeam.h"
#include "tagTeamInfo.h"

namespace {
constexpr const char* kScoreFont = "fonts/arialbd.ttf";
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr int kLabelZ = 5;

constexpr double kAutoCloseSeconds = 10.0;  // left alone, the panel presses its own button
constexpr double kCloseAfterClick = 0.2;
constexpr double kUnfoldSeconds = 0.15;  // the frame unfolds downwards from its top edge
constexpr double kEntranceMove = 0.5;
constexpr double kEntranceFade = 0.4;
constexpr float kFirstDelay = 0.15f;  // score row, title, divider, emblems and line 1
constexpr float kLineDelay = 0.1f;    // each further line

constexpr const char* kSideSuffix[2] = {"left", "right"};

std::string Num(int v) {
    return std::to_string(v);
}

// The format must take exactly one int. Names are cut at 47 characters, well above the longest one
// built here.
std::string NameOf(const char* format, int n) {
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

void FillColumn(const tagRecordTeam& r, int possession, CResultAlarmLayer::Column& c) {
    char cards[32];
    std::snprintf(cards, sizeof cards, "%d/%d", r.m_nYellow, r.m_nRed);
    c.line[0] = Num(r.m_nGoal);
    c.line[1] = Num(r.m_nShootOnTarget);
    c.line[2] = Num(possession);
    c.line[3] = cards;
    c.line[4] = Num(r.m_nFoul);
    c.line[5] = Num(r.m_nCorner);
    c.line[6] = Num(r.m_nOffside);
    // Whole per cent, rounded down: 2 goals from 7 shots give 28. Without a shot the line is 0,
    // which also avoids dividing by zero.
    c.line[7] = Num(r.m_nShoot > 0 ? r.m_nGoal * 100 / r.m_nShoot : 0);
}
}  // namespace

// Loads nothing yet: the level comes with onEnter or with the first ShowPeriodPanel, whichever is
// earlier.
CResultAlarmLayer* CResultAlarmLayer::create() {
    auto* layer = new CResultAlarmLayer();
    layer->autorelease();
    return layer;
}

CResultAlarmLayer::~CResultAlarmLayer() {
    // Still set only if the panel was built and no onExit followed, for example when it was shown
    // off the stage and the layer never entered. Release nulls the pointer, so the level is not
    // released twice.
    if (m_pLoader) m_pLoader->release();
}

void CResultAlarmLayer::MakeColumns(const tagRecordTeam& own, const tagRecordTeam& opponent, Column& ownColumn,
                                    Column& opponentColumn) {
    // The three counters are added as long so that neither the sum nor the product with 100 is
    // forced into int.
    const long s0 = static_cast<long>(own.m_nThird[0]) + own.m_nThird[1] + own.m_nThird[2];
    const long s1 = static_cast<long>(opponent.m_nThird[0]) + opponent.m_nThird[1] + opponent.m_nThird[2];
    // Sums of 30 and 60 give 33 for own and, by subtraction, 67 for the opponent, so the two
    // columns add up to 100 despite the rounding down. When both sums are 0 the division is
    // skipped and the split is 0 and 100.
    const int p = s0 + s1 > 0 ? static_cast<int>(s0 * 100 / (s0 + s1)) : 0;
    FillColumn(own, p, ownColumn);
    FillColumn(opponent, 100 - p, opponentColumn);
}

void CResultAlarmLayer::onEnter() {
    stage::Layer::onEnter();
    // A panel already built by ShowPeriodPanel off the stage is kept, with its texts and
    // visibility.
    if (!m_pLoader) Build();
    // The OK button's observers go with every stay on the stage.
    if (m_pOk && !m_pOk->touchObservers().hasObservers()) {
        m_pOk->onTouchBegan(this, &CResultAlarmLayer::EventButtonTouchDown);
        m_pOk->onTouchEnded(this, &CResultAlarmLayer::EventButtonTouchUp);
    }
}

void CResultAlarmLayer::onExit() {
    // Ends a pending auto-close before the elements it works on are freed.
    stopAllActions();
    Release();
    stage::Layer::onExit();
}

stage::LevelSprite* CResultAlarmLayer::Sprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

// Null for an index out of range, and also while the panel is not built.
stage::TextLabel* CResultAlarmLayer::ValueLabel(int side, int line) const {
    if (side < 0 || side > 1 || line < 0 || line >= kLines) return nullptr;
    return m_pValue[side * kLines + line];
}

// Only the marker's position is used. Both m_pLoader and m_pMain must be set already, so Build
// calls this after it has fetched the layer.
stage::TextLabel* CResultAlarmLayer::MakeLabel(const std::string& marker, const char* text, const char* font,
                                               float size) {
    stage::TextLabel* label = stage::TextLabel::create(text, font, size);
    label->setPosition(m_pLoader->sprite(marker)->position());
    m_pMain->addChild(label, kLabelZ);
    return label;
}

void CResultAlarmLayer::Build() {
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMain = m_pLoader->layer("MAIN_LAYER");
    m_pMain->setPositionX(0);

    m_pFadeScreen = m_pLoader->sprite("FadeScreen");
    m_pFrame = m_pLoader->sprite("game_infopanel");
    m_pTitle = m_pLoader->sprite("game_infopanel_title01");
    for (int k = 0; k < kLines; ++k) m_pLinePicture[k] = m_pLoader->sprite(NameOf("game_infopanel_txt%02d", k + 1));
    m_pOk = m_pLoader->sprite("pop_btn04");
    m_pOkCaption = m_pLoader->sprite("pop_btn_confirm_txt");
    m_pDivider = m_pLoader->sprite("game_infopanel_line");
    for (int s = 0; s < 2; ++s) {
        m_pEmblem[s] = m_pLoader->sprite(std::string("infopanel_emblem_") + kSideSuffix[s]);
        m_pRank[s] = m_pLoader->sprite(NameOf("RankEmblem%d", s));
        m_pVip[s] = m_pLoader->sprite(NameOf("VIPEmblem%d", s));
    }

    // The labels, white, on their markers.
    m_pSlash = MakeLabel("infopanel_score_slash", "-", kScoreFont, 55);
    for (int s = 0; s < 2; ++s) {
        m_pScore[s] = MakeLabel(std::string("infopanel_score_") + kSideSuffix[s], "0", kScoreFont, 55);
        // The left score is anchored at its right edge and the right one at its left edge, so a
        // two-digit score does not run into the dash.
        m_pScore[s]->setAnchorPoint(stage::Point(s == 0 ? 1.0f : 0.0f, 0.5f));  // both grow away from the "-"
        m_pName[s] =
            MakeLabel(std::string("infopanel_name_") + kSideSuffix[s], s == 0 ? "TeamA" : "TeamB", kTextFont, 16);
    }
    for (int v = 0; v < 2 * kLines; ++v) m_pValue[v] = MakeLabel(NameOf("infopanel_txt%d", v + 1), "0", kTextFont, 16);

    // The homes are read before any entrance has moved an element. Later shows start from these
    // copies, not from wherever an interrupted animation left things.
    m_ptFrame = m_pFrame->position();
    m_ptTitle = m_pTitle->position();
    m_ptDivider = m_pDivider->position();
    m_ptSlash = m_pSlash->position();
    for (int k = 0; k < kLines; ++k) m_ptLinePicture[k] = m_pLinePicture[k]->position();
    for (int s = 0; s < 2; ++s) {
        m_ptEmblem[s] = m_pEmblem[s]->position();
        m_ptScore[s] = m_pScore[s]->position();
        // The marker position stays fixed, while m_ptName is rewritten on each show to make room
        // for the emblems.
        m_ptNameMarker[s] = m_ptName[s] = m_pName[s]->position();
    }
    for (int v = 0; v < 2 * kLines; ++v) m_ptValue[v] = m_pValue[v]->position();
    InitPeriodPanel(false);
}

void CResultAlarmLayer::Release() {
    if (!m_pLoader) return;
    // The members are cleared before the loader is released, so code that runs during the release
    // finds the panel unbuilt instead of dangling pointers.
    stage::LevelLoader* loader = m_pLoader;
    m_pLoader = nullptr;
    m_pMain = nullptr;
    m_pFadeScreen = m_pFrame = m_pTitle = m_pOk = m_pOkCaption = m_pDivider = nullptr;
    for (stage::LevelSprite*& p : m_pLinePicture) p = nullptr;
    for (int s = 0; s < 2; ++s) m_pEmblem[s] = m_pRank[s] = m_pVip[s] = nullptr;
    m_pSlash = nullptr;
    for (int s = 0; s < 2; ++s) m_pScore[s] = m_pName[s] = nullptr;
    for (stage::TextLabel*& l : m_pValue) l = nullptr;
    loader->release();  // the labels go with "MAIN_LAYER"
}

void CResultAlarmLayer::InitPeriodPanel(bool show) {
    // One check covers all the elements below, since Build sets them together and Release clears
    // them together.
    if (!m_pLoader) return;
    for (stage::Node* n : {static_cast<stage::Node*>(m_pFadeScreen), static_cast<stage::Node*>(m_pFrame),
                           static_cast<stage::Node*>(m_pTitle), static_cast<stage::Node*>(m_pOk),
                           static_cast<stage::Node*>(m_pOkCaption), static_cast<stage::Node*>(m_pDivider),
                           static_cast<stage::Node*>(m_pSlash)})
        n->setVisible(show);
    for (stage::LevelSprite* p : m_pLinePicture) p->setVisible(show);
    for (int s = 0; s < 2; ++s) {
        m_pEmblem[s]->setVisible(show);
        m_pScore[s]->setVisible(show);
        m_pName[s]->setVisible(show);
    }
    for (stage::TextLabel* l : m_pValue) l->setVisible(show);
}

bool CResultAlarmLayer::IsPeriodPanelVisible() const {
    return m_pFadeScreen && m_pFadeScreen->isVisible();
}

void CResultAlarmLayer::SetButtonFrame(int frame) {
    m_nButtonFrame = frame;
    if (m_pOk) m_pOk->setFrame(frame);
    if (m_pOkCaption) m_pOkCaption->setFrame(frame);
}

// Needs the name's text set beforehand, because the emblems are placed by its width. With the
// marker at x 200 and a name 60 wide, left is 167. One emblem alone goes to 167 and the name to
// 209. With both, the rank emblem ends at 166, the VIP emblem at 179 and the name at 221.
void CResultAlarmLayer::PlaceEmblemRow(int side, const tagTeamInfo* club, bool own) {
    // The name and the rank emblem start on the side's marker; the emblems go left of the name, which moves
    // right to make room (9 points for the first emblem, 12 more for the second).
    stage::TextLabel* name = m_pName[side];
    stage::LevelSprite* rank = m_pRank[side];
    stage::LevelSprite* vip = m_pVip[side];
    const stage::Point marker = m_ptNameMarker[side];
    name->setPosition(marker);
    rank->setPosition(marker);
    vip->setPosition(marker.x, marker.y);
    const float left = marker.x - name->contentSize().width / 2 - 3;

    // Rank-league emblem: none for -1 (255 read unsigned); the user's own also waits while its new-emblem marker
    // -1 is stored.
    bool showRank = club && club->rank_league_emblem != -1;
    if (showRank && own) showRank = !XBPushAndPurchaseManager::getInstance()->IsSameAlarmRankEmbleData(-1);
    m_bRankEmblem[side] = showRank;
    m_nRankFrame[side] = showRank ? club->rank_league_emblem : -1;
    rank->setVisible(showRank);
    if (showRank) {
        rank->setFrame(club->rank_league_emblem);
        rank->setPositionX(left);
        name->setPositionX(name->positionX() + 9);
    }

    const bool showVip = club && club->vip_grade > 0;
    // Grades count from 1 and frames from 0, so grade 1 shows frame 0.
    m_nVipFrame[side] = showVip ? club->vip_grade - 1 : -1;
    vip->setVisible(showVip);
    if (showVip) {
        vip->setFrame(club->vip_grade - 1);
        if (showRank) {
            vip->setPositionX(rank->positionX() + 12);
            // Moves the rank emblem 1 point further left than it was placed above, leaving the
            // pair 13 points apart.
            rank->setPositionX(vip->positionX() - 13);
            name->setPositionX(name->positionX() + 12);
        } else {
            vip->setPositionX(left);
            name->setPositionX(name->positionX() + 9);
        }
    }
    // RunEntrances reads this as the name's target; the plain marker would put the name over its
    // emblems.
    m_ptName[side] = name->position();
    // Started only now because the VIP branch may still have moved the rank emblem. The current
    // position is passed by value as home before the entrance displaces the sprite.
    if (showRank) RunActionObject(kFirstDelay, rank, rank->position());
    if (showVip) RunActionObject(kFirstDelay, vip, vip->position());
}

void CResultAlarmLayer::ShowPeriodPanel(int period, tagTeamInfo* own, tagTeamInfo* opponent, tagRecordTeam* ownRecord,
                                        tagRecordTeam* opponentRecord) {
    if (!m_pLoader) Build();
    m_nPanelPeriod = period;
    // The period is also the frame number of the title sprite.
    m_nTitleFrame = period;
    ++m_nPanelsShown;
    // Cancels the auto-close of an earlier show, which would otherwise shut this panel too soon.
    stopAllActions();
    InitPeriodPanel(true);
    m_pTitle->setFrame(period);

    // After the first half the user's club is on the left, after the second on the right.
    m_nOwnColumn = period % 2;
    // The XOR picks the opposite column: 0 becomes 1 and 1 becomes 0.
    const int other = m_nOwnColumn ^ 1;
    const tagTeamInfo* club[2] = {};
    club[m_nOwnColumn] = own;
    club[other] = opponent;
    const tagRecordTeam* record[2] = {};
    record[m_nOwnColumn] = ownRecord;
    record[other] = opponentRecord;
    for (int side = 0; side < 2; ++side) {
        const tagTeamInfo* c = club[side];
        m_strName[side] = c ? c->team_name : "";
        // Only the low byte selects the frame. Without a club the name is empty and the emblem
        // keeps its previous frame.
        if (c) m_pEmblem[side]->setFrame(c->team_emblem & 0xFF);
        m_pName[side]->setString(m_strName[side]);
        m_pScore[side]->setString(Num(record[side] ? record[side]->m_nGoal : 0));
        PlaceEmblemRow(side, c, side == m_nOwnColumn);
    }

    // A missing record counts as all zeros, so the lines are filled even when no statistics were
    // passed.
    tagRecordTeam none{};
    // The arguments go in as own and opponent, while the output columns are chosen by side. At
    // full time own's figures therefore land in m_Column[1], on the right.
    MakeColumns(ownRecord ? *ownRecord : none, opponentRecord ? *opponentRecord : none, m_Column[m_nOwnColumn],
                m_Column[other]);
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < kLines; ++k) m_pValue[side * kLines + k]->setString(m_Column[side].line[k]);

    RunEntrances();
    SetButtonFrame(0);
    // Runs on the layer, not on the button, so the stopAllActions in closeLayer cancels it when
    // the user closes first. Pressing the button alone does not stop it: a finger held down past
    // the limit still sees the panel close.
    runAction(stage::act::sequence(
        {stage::act::delay(kAutoCloseSeconds), stage::act::callFunc(this, &CResultAlarmLayer::ClickButton),
         stage::act::delay(kCloseAfterClick), stage::act::callFunc(this, &CResultAlarmLayer::closeLayer)}));
}

void CResultAlarmLayer::RunEntrances() {
    // The frame unfolds downwards from its top edge.
    m_pFrame->stopAllActions();
    m_pFrame->setScaleY(0);
    // Starting half a height up and flat, the frame moves and scales over the same time, which
    // keeps its top edge still. With height 200 and home y 160 it starts at 260; halfway it is at
    // 210 and half as tall, so its top is still at 260.
    m_pFrame->setPosition(m_ptFrame.x, m_ptFrame.y + m_pFrame->contentSize().height / 2);
    m_pFrame->runAction(stage::act::spawn(
        {stage::act::moveTo(kUnfoldSeconds, m_ptFrame), stage::act::scaleTo(kUnfoldSeconds, 1.0f, 1.0f)}));

    // The score row, the title, the divider and the emblems together; then the lines one after another.
    RunActionObject(kFirstDelay, m_pSlash, m_ptSlash);
    for (int s = 0; s < 2; ++s) {
        RunActionObject(kFirstDelay, m_pScore[s], m_ptScore[s]);
        RunActionObject(kFirstDelay, m_pName[s], m_ptName[s]);
        RunActionObject(kFirstDelay, m_pEmblem[s], m_ptEmblem[s]);
    }
    RunActionObject(kFirstDelay, m_pTitle, m_ptTitle);
    RunActionObject(kFirstDelay, m_pDivider, m_ptDivider);
    for (int k = 0; k < kLines; ++k) {
        // The delays run from 0.15 s for the first line to 0.85 s for the eighth, whose move ends
        // 1.35 s after opening.
        const float delay = kFirstDelay + kLineDelay * static_cast<float>(k);
        RunActionObject(delay, m_pLinePicture[k], m_ptLinePicture[k]);
        for (int side = 0; side < 2; ++side)
            RunActionObject(delay, m_pValue[side * kLines + k], m_ptValue[side * kLines + k]);
    }
}

void CResultAlarmLayer::RunActionObject(float delay, stage::Node* element, stage::Point home) {
    // Fading needs a Sprite; an element of another kind is left where it is, without an entrance.
    auto* sprite = dynamic_cast<stage::Sprite*>(element);
    if (!sprite) return;
    // A leftover entrance from an earlier show would compete with the new one for position and
    // opacity.
    sprite->stopAllActions();
    sprite->setOpacity(0);
    // Only x differs from home, so elements slide sideways out of the centre. The dash starts on
    // its own home and just fades in.
    sprite->setPosition(m_ptSlash.x, home.y);
    sprite->runAction(stage::act::sequence(
        {stage::act::delay(delay),
         stage::act::spawn({stage::act::easeExponentialOut(stage::act::moveTo(kEntranceMove, home)),
                            stage::act::fadeIn(kEntranceFade)})}));
}

void CResultAlarmLayer::ClickButton() {
    SetButtonFrame(1);
    ++m_nClicks;
    JqPlaySound(MATCH_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Hides the panel but keeps the level loaded, so the next show reuses it. The null checks here and
// in the two helpers let it run after Release as well.
void CResultAlarmLayer::closeLayer() {
    stopAllActions();
    SetButtonFrame(0);
    for (int s = 0; s < 2; ++s) {
        if (m_pRank[s]) m_pRank[s]->setVisible(false);
        if (m_pVip[s]) m_pVip[s]->setVisible(false);
    }
    InitPeriodPanel(false);
}

void CResultAlarmLayer::EventButtonTouchDown(stage::TouchRecord* touch) {
    // The observers stay registered while the panel is closed, so a touch on the hidden button has
    // to be ignored here.
    if (!m_pOk || !m_pOk->isVisible() || !touch || !touch->touch) return;
    if (m_pOk->isTouchedAt(touch->touch->location())) ClickButton();
}

void CResultAlarmLayer::EventButtonTouchUp(stage::TouchRecord* touch) {
    (void)touch;  // wherever the finger is now
    OnOkTouchEnded();
}

void CResultAlarmLayer::OnOkTouchEnded() {
    // The timer may have closed the panel while the finger was still down; the end of that touch
    // then does nothing.
    if (!m_pOk || !m_pOk->isVisible()) return;
    SetButtonFrame(0);
    closeLayer();
}
