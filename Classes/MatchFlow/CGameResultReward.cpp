// The result screen's reward panel: the GP reels and total, the experience bar with the levels it crosses, the
// trophies, the friend record or the rank points, the level-up popup; and the help character.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CGPTableViewCell.h"
#include "CGameData.h"
#include "CGameResult.h"
#include "CPlayerCard.h"
#include "CPopupLevelUpUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "ModelTypes.h"
#include "PacketsFriend.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kFont = "fonts/arialbd.ttf";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kRankFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kHelpLevel = "Levels/Popup_VantreelHelp.plhs";
constexpr const char* kHelpFolder = "Images/Tutorial";
constexpr const char* kHelpPicture = "tutorial_manager.png";
// Indexes run left to right, the reverse of the order in ReelDigits, where 0 is the units.
constexpr float kReelX[CGameResult::kReels] = {216, 262, 321, 367, 413};  // ten-thousands .. units
constexpr float kReelY = 582;
constexpr int kReelLabelTag = 1;
constexpr float kTrophyX[3] = {169, 285, 401};
const stage::Color3 kBlue{60, 198, 255};

std::string Format(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

stage::TextLabel* MakeLabel(stage::Node* parent, const std::string& text, const char* font, float size,
                            stage::Point anchor, stage::Point at, int z = 0) {
    stage::TextLabel* label = stage::TextLabel::create(text, font, size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

// Scale to 0.9, 1.1 and 1.0 (0.2, 0.1, 0.1 s): the pop of a trophy or a rank emblem.
stage::FiniteAction* Pop() {
    return stage::act::sequence(
        {stage::act::scaleTo(0.2, 0.9f), stage::act::scaleTo(0.1, 1.1f), stage::act::scaleTo(0.1, 1.0f)});
}

CClubInfoManager* Club() {
    return CClubInfoManager::sharedClubInfoManager();
}

// A null sprite is skipped, so a lookup that finds nothing needs no check at the call.
void ShowSprite(stage::LevelSprite* sprite, bool shown) {
    if (sprite) sprite->setVisible(shown);
}

}  // namespace

// The digit reels --------------------------------------------------------------------------------------------------

void CGameResult::InitGPScroll() {
    // Builds the reels hidden and at offset 0; ShowReward makes them visible and ShowGP rolls
    // them. Both use m_pReel without a null check, so this has to run first.
    for (int i = 0; i < kReels; ++i) {
        stage::ListView* reel = stage::ListView::create(this, stage::Size(kReelWidth, kReelHeight));
        reel->setDelegate(this);
        reel->setDirection(stage::ScrollDirection::Vertical);
        reel->setPosition(kReelX[i], kReelY);
        reel->reloadData();
        reel->setContentOffset(stage::Point(0, 0), false);
        reel->setTouchEnabled(false);
        reel->setVisible(false);
        addChild(reel);
        m_pReel[i] = reel;
    }
}

stage::Size CGameResult::cellSizeForTable(stage::ListView*) {
    return stage::Size(kReelWidth, kReelHeight);
}

// One count serves all reels, so it has to cover the farthest stop: digit 9 on the ten-thousands
// reel rests on cell 9 + 10 x 5 = 59.
unsigned CGameResult::numberOfCellsInTableView(stage::ListView*) {
    return kReelCells;
}

// The strip repeats 0 to 9, so cell 41 shows 1 just as cell 1 does. ShowGP relies on this: it
// rolls a reel through whole tens of cells and still stops on the wanted digit.
stage::ListCell* CGameResult::tableCellAtIndex(stage::ListView* list, unsigned idx) {
    const std::string digit = Format("%d", static_cast<int>(idx % 10));
    if (stage::ListCell* cell = list->dequeueCell()) {
        // A recycled cell still carries the label added below, so only its text changes; adding
        // another would draw two digits over each other.
        if (auto* label = dynamic_cast<stage::TextLabel*>(cell->childByTag(kReelLabelTag))) label->setString(digit);
        return cell;
    }
    CGPTableViewCell* cell = CGPTableViewCell::create();
    stage::TextLabel* label = stage::TextLabel::create(digit, kFont, 52);
    label->setAnchorPoint(stage::Point(0, 0));
    label->setPosition(0, -11);
    cell->addChild(label, 0, kReelLabelTag);
    cell->m_pLabel = label;
    return cell;
}

// The reward panel -------------------------------------------------------------------------------------------------

void CGameResult::SetExpBar(int experience) {
    // The argument is the player's total experience, not the part within the level, and
    // m_LevelSpan must already belong to the current Level. With a span of 100 to 300, a total of
    // 150 gives 0.25: a quarter of the bar and "25%". At the level cap the bar is empty.
    const float fraction =
        m_pUserInfo->Level > result::kLevelCap - 1 ? 0.0f : result::LevelFraction(experience, m_LevelSpan);
    if (stage::LevelSprite* bar = Sprite("Guage")) {
        const stage::Rect rect = bar->textureRect();
        // The bar is cropped and not scaled, so its picture isn't squeezed; with the left anchor
        // set in InitReward it grows to the right.
        bar->setTextureRect(stage::Rect(rect.origin.x, rect.origin.y, fraction * kExpBarWidth, rect.size.height));
    }
    if (m_pPercentLabel) m_pPercentLabel->setString(Format("%d%%", static_cast<int>(fraction * 100)));
}

void CGameResult::InitReward() {
    // Prepares the panel's sprites and labels for ShowReward, which uses the labels without a null
    // check, so this has to run before it. m_LevelSpan, m_nGpGained and m_nExpBefore must be set
    // by then, as the starting figures come from them.
    if (stage::LevelSprite* ok = Sprite("OK")) {
        ok->setSwallow(true);  // buttons above the board take their touches alone
        ok->onTouchBegan(this, &CGameResult::EventBottomButtonDown);
        ok->onTouchEnded(this, &CGameResult::EventBottomButtonUp);
        // The button is visible but fully transparent here, so without this it would take touches
        // before the player can see it.
        ok->setTouchDisabled(true);
        ok->setVisible(true);
        ok->setOpacity(0);
    }
    if (stage::LevelSprite* text = Sprite("OKText")) {
        text->setOpacity(0);
        text->setVisible(true);
    }
    if (stage::LevelSprite* bar = Sprite("Guage")) {
        bar->setAnchorPoint(stage::Point(0, 0.5f));
        bar->setVisible(false);
    }
    const std::string bonus = GetStringData(kBonusText);
    m_pLevelGpLabel = MakeLabel(this, bonus + "+0", kFont, 20, {0, 0.5f}, {135, 537});
    m_pBoosterLabel = MakeLabel(this, bonus + "+0", kFont, 20, {0, 0.5f}, {370, 537});
    for (stage::TextLabel* label : {m_pLevelGpLabel, m_pBoosterLabel}) {
        label->setColor(kBlue);
        label->setVisible(false);
    }
    // game_point already includes this match's gain, so the count starts below it: with 5000
    // points and a gain of 300, the label begins at 4700 and ShowNowGP runs it up to 5000.
    m_fGpCounter = static_cast<float>(m_pUserInfo->game_point - m_nGpGained);
    m_pTotalGpLabel = MakeLabel(this, CommaString(static_cast<int>(m_fGpCounter)), kFont, 20, {0.5f, 0.5f}, {319, 486});
    m_pTotalGpLabel->setVisible(false);
    m_pLevelLabel = MakeLabel(this, Format("Lv.%d", m_pUserInfo->Level), kFont, 16, {1, 0.5f}, {150, 403});
    m_pLevelLabel->setVisible(false);
    m_pPercentLabel = MakeLabel(this, "0%", kFont, 16, {1, 0.5f}, {458, 408}, 10);
    // Has to follow the creation of m_pPercentLabel, since SetExpBar skips a label that is still
    // null and the text would stay at 0%.
    SetExpBar(m_nExpBefore);
    if (stage::LevelSprite* bar = Sprite("Guage")) bar->setVisible(false);
    m_pExpLabel = MakeLabel(this, "EXP 0", kFont, 16, {0.5f, 0.5f}, {285, 375}, 10);
    m_pExpLabel->setColor(kBlue);
    m_pExpLabel->setVisible(false);

    m_pTrophyFx = m_pLoader->newSprite("particle_01", "TFX_Image0", "Trophy_FX0.pshs", this);
    if (m_pTrophyFx) {
        m_pTrophyFx->prepareAnimation("TFX_FX0", "Trophy_FX0.pshs");
        m_pTrophyFx->setPosition(169, 182);
        m_pTrophyFx->setVisible(false);
    }

    // now_point is the figure after the match, and point_gain may be below 0. With 1200 now and a
    // change of -15, the counter starts at 1215 and ShowRankPoint brings it down to 1200.
    m_fNewPoint = static_cast<float>(Club()->my_team.now_point);
    m_fPointCounter = static_cast<float>(Club()->my_team.now_point - Club()->my_team.point_gain);
    m_nPointChange = Club()->my_team.point_gain;
    m_nNewGrade = CYvNet::getInstance()->rank_main.now_grade;
    const std::string unit = GetStringData(kPointUnitText);
    m_pRankPointLabel = MakeLabel(this, Format("%d", static_cast<int>(m_fPointCounter)) + unit, kRankFont, 30,
                                  {0.5f, 0.5f}, {290, 141});
    m_pRankPointLabel->setVisible(false);
    m_pPointChangeLabel = MakeLabel(this, "0", kRankFont, 18, {1, 0.5f}, {370, 141});
    m_pPointChangeLabel->setColor(kBlue);
    m_pPointChangeLabel->setVisible(false);

    ShowSprite(Sprite("FriendInfo"), false);
    const float recordX[3] = {160, 268.5f, 374};
    for (int i = 0; i < 3; ++i) {
        m_pRecordLabel[i] = MakeLabel(this, "10", kRankFont, 32, {1, 0.5f}, {recordX[i], 193});
        m_pRecordLabel[i]->setVisible(false);
    }
}

// Clears away the card choice, shows the panel and starts its chain of timers. At 0.5 s the reels
// roll and the coin spins, at 1.9 s ShowNowGP counts the total; then each step starts the next:
// ShowShowEXP, ShowEXP, ShowTrophy, and last the level-up popup or ShowEnd. InitGPScroll and
// InitReward must have run.
void CGameResult::ShowReward() {
    ShowSprite(Sprite("CardOpenTitle"), false);
    for (stage::LevelSprite* icon : m_pDiamondIcon) ShowSprite(icon, false);
    if (m_pDiamondLabel) m_pDiamondLabel->setVisible(false);
    for (int p = 0; p < 3; ++p) {
        if (m_pCardSprite[p]) {
            m_pCardSprite[p]->setTouchDisabled(true);
            m_pCardSprite[p]->setVisible(false);
            m_pCardSprite[p]->setPositionX(2000);
        }
        if (m_pItemFace[p]) m_pItemFace[p]->setVisible(false);
        // m_PickCards may hold fewer than three cards or null entries, so the size is checked
        // before the entry and the entry before its layer.
        if (p < static_cast<int>(m_PickCards.size()) && m_PickCards[p] && m_PickCards[p]->GetMainLayer())
            m_PickCards[p]->GetMainLayer()->setVisible(false);
    }
    if (m_pRetryPanel) {
        m_pRetryPanel->setVisible(false);
        m_pRetryPanel->setPositionY(-300);
    }
    if (stage::LevelSprite* next = Sprite("Next")) {
        next->setTouchDisabled(true);
        next->setVisible(false);
    }
    ShowSprite(Sprite("NextText"), false);
    for (stage::TimelineNode* node : {m_pDealNode, m_pRedealNode})
        if (node) static_cast<stage::Node*>(node)->removeFromParent();

    m_bButtonsAllowed = true;

    if (stage::LevelSprite* coin = Sprite("CoinIcon")) {
        coin->setScale(3.0f);
        coin->setOpacity(0);
        coin->setVisible(true);
        coin->runAction(
            stage::act::spawn({stage::act::fadeIn(0.3),
                               stage::act::sequence({stage::act::scaleTo(0.3, 0.8f), stage::act::scaleTo(0.2, 1.1f),
                                                     stage::act::scaleTo(0.1, 1.0f)})}));
    }
    for (const char* name : {"CoinPanel0", "CoinPanel1", "CoinPanel2", "CoinPanel3", "CoinPanel4", "CoinComma",
                             "RewardLine0", "RewardLine1", "TotalGPTitle", "MiniGPIcon", "GuageBack", "Guage"})
        ShowSprite(Sprite(name), true);
    for (stage::ListView* reel : m_pReel) reel->setVisible(true);
    m_pTotalGpLabel->setVisible(true);
    m_pLevelLabel->setVisible(true);
    m_pPercentLabel->setVisible(true);

    // The rank flag is tested first, so it wins over the match mode. A mode that fits no branch
    // leaves these title, trophy and rank sprites as they were.
    if (m_bRank) {
        ShowSprite(Sprite("TrophyTitle"), false);
        ShowSprite(Sprite("TitlePanel"), false);
        for (int i = 0; i < 3; ++i) {
            ShowSprite(Sprite(Format("TRBack%d", i)), false);
            ShowSprite(Sprite(Format("TR%d", i)), false);
        }
        ShowSprite(Sprite("rs_ranktitle"), true);
        if (stage::LevelSprite* box = Sprite("rank_box")) {
            box->setFrame(m_nOldGrade);
            box->setVisible(true);
        }
        m_pRankPointLabel->setVisible(true);
    } else if (m_nMatchMode == MATCH_CHALLENGE_LEAGUE) {
        ShowSprite(Sprite("TrophyTitle"), true);
        ShowSprite(Sprite("TitlePanel"), true);
        for (int i = 0; i < 3; ++i) {
            ShowSprite(Sprite(Format("TRBack%d", i)), true);
            // Only the trophies held before the match are shown: with one held, TR0 is visible and
            // ShowNextTrophy later pops up TR1.
            ShowSprite(Sprite(Format("TR%d", i)), i < m_nOldTrophies);
        }
        ShowSprite(Sprite("rs_ranktitle"), false);
        ShowSprite(Sprite("rank_box"), false);
    } else if (m_nMatchMode == MATCH_FRIEND) {
        ShowSprite(Sprite("rs_matchtitle"), true);
        ShowSprite(Sprite("TitlePanel"), true);
        for (int i = 0; i < 3; ++i) {
            ShowSprite(Sprite(Format("TRBack%d", i)), false);
            ShowSprite(Sprite(Format("TR%d", i)), false);
        }
    }
    scheduleOnce(&CGameResult::ShowGP, 0.5);
    scheduleOnce(&CGameResult::StartGPAni, 0.5);
    ShowSprite(Sprite("LVBonusPanel"), true);
    ShowSprite(Sprite("GPBoosterPanel"), true);

    const std::string bonus = GetStringData(kBonusText);
    const int levelGp = CYvNet::getInstance()->lv_gp;
    m_pLevelGpLabel->setString(bonus + "+" + Format("%d", levelGp));
    m_pLevelGpLabel->setVisible(true);
    m_pLevelGpLabel->setOpacity(0);
    m_pLevelGpLabel->setPositionX(150);
    // The last reel stops at 0.5 + 0.9 = 1.4 s, when this label starts to slide 15 units left into
    // place. The booster label follows at 1.6 s and is done at 1.9 s, just when the total starts
    // to count. A change to one of these times needs the others checked.
    m_pLevelGpLabel->runAction(stage::act::sequence(
        {stage::act::delay(1.4),
         stage::act::spawn({stage::act::fadeIn(0.3), stage::act::moveTo(0.3, stage::Point(135, 537))})}));
    m_pBoosterLabel->setString(bonus + "+" + Format("%d", m_nBoosterShare));
    m_pBoosterLabel->setVisible(true);
    m_pBoosterLabel->setOpacity(0);
    m_pBoosterLabel->setPositionX(385);
    m_pBoosterLabel->runAction(stage::act::sequence(
        {stage::act::delay(1.6),
         stage::act::spawn({stage::act::fadeIn(0.3), stage::act::moveTo(0.3, stage::Point(370, 537))})}));
    schedule(&CGameResult::ShowNowGP, 0.01, stage::kRepeatForever, 1.9);
}

// Rolls each reel to its digit; the units stop first and the ten-thousands last. For a gain of
// 1234, reel 1 shows digit 1 with k = 3: it scrolls to -54 x 41 = -2214 in 0.8 s, and cell 41
// reads 1.
void CGameResult::ShowGP(float) {
    const std::array<int, 5> digits = result::ReelDigits(m_nGpGained);
    void (CGameResult::*stops[kReels])() = {&CGameResult::GPSlot0, &CGameResult::GPSlot1, &CGameResult::GPSlot2,
                                            &CGameResult::GPSlot3, &CGameResult::GPSlot4};
    for (int i = 0; i < kReels; ++i) {
        const int k = kReels - 1 - i;  // the digit this reel shows: 4 ten-thousands .. 0 units
        const double seconds = result::ReelSeconds(k);
        const float offset = result::ReelOffset(k, m_nGpGained > 0 ? digits[static_cast<std::size_t>(k)] : 0);
        // Kept for the GPSlot methods, which run when the scroll time is over and set this offset
        // again.
        m_fReelOffset[i] = offset;
        m_pReel[i]->setContentOffsetInDuration(stage::Point(0, offset), seconds);
        // Without a gain the reels still roll and come to rest on 0, but they get no bounce at the
        // stop.
        if (m_nGpGained <= 0) continue;
        // The delay equals the scroll time, so the bounce starts as the reel stops. The moves of
        // -10, +20 and -10 add up to 0, which leaves the reel at its own height.
        m_pReel[i]->runAction(stage::act::sequence({stage::act::delay(seconds), stage::act::callFunc(this, stops[i]),
                                                    stage::act::moveBy(0.05, stage::Point(0, -10)),
                                                    stage::act::moveBy(0.025, stage::Point(0, 20)),
                                                    stage::act::moveBy(0.05, stage::Point(0, -10))}));
    }
}

// Sets the offset without animation, first to the start and then to the value ShowGP stored, so
// the reel rests on its digit wherever the timed scroll has got to. The other four GPSlot methods
// do the same for their reels.
void CGameResult::GPSlot0() {
    m_pReel[0]->setContentOffset(stage::Point(0, 0), false);
    m_pReel[0]->setContentOffset(stage::Point(0, m_fReelOffset[0]), false);
}
void CGameResult::GPSlot1() {
    m_pReel[1]->setContentOffset(stage::Point(0, 0), false);
    m_pReel[1]->setContentOffset(stage::Point(0, m_fReelOffset[1]), false);
}
void CGameResult::GPSlot2() {
    m_pReel[2]->setContentOffset(stage::Point(0, 0), false);
    m_pReel[2]->setContentOffset(stage::Point(0, m_fReelOffset[2]), false);
}
void CGameResult::GPSlot3() {
    m_pReel[3]->setContentOffset(stage::Point(0, 0), false);
    m_pReel[3]->setContentOffset(stage::Point(0, m_fReelOffset[3]), false);
}
void CGameResult::GPSlot4() {
    m_pReel[4]->setContentOffset(stage::Point(0, 0), false);
    m_pReel[4]->setContentOffset(stage::Point(0, m_fReelOffset[4]), false);
}

// Each turn narrows the coin to nothing, mirrors it and brings it back through the horizontal
// scale alone, in 0.2 s; five turns take 1 s. A turn ends at scale 1, so the coin is left
// unmirrored.
void CGameResult::StartGPAni(float) {
    stage::LevelSprite* coin = Sprite("CoinIcon");
    if (!coin) return;
    coin->setScale(1.0f);
    coin->runAction(
        stage::act::repeat(stage::act::sequence({stage::act::easeOut(stage::act::scaleTo(0.1, -1.0f, 1.0f), 2),
                                                 stage::act::easeOut(stage::act::scaleTo(0.1, 1.0f, 1.0f), 2)}),
                           5));
}

// Adds twice the gain per second, so a gain of any size takes about half a second: 300 points run
// at 600 a second. The step that reaches the total is cut back to it, stops the timer and starts
// the experience part.
void CGameResult::ShowNowGP(float dt) {
    // A frame longer than a second counts as no time, so a stall doesn't swallow the count in one
    // jump.
    if (dt > 1.0f) dt = 0;
    const float total = static_cast<float>(m_pUserInfo->game_point);
    const float before = m_fGpCounter;
    m_fGpCounter += 2.0f * static_cast<float>(m_nGpGained) * dt;
    // The count ends when it reaches the total from either side (a gain below 0 counts down).
    const bool reached = m_nGpGained >= 0 ? m_fGpCounter >= total : m_fGpCounter <= total;
    if (reached || before == total) {
        m_fGpCounter = total;
        unschedule(stage::TimerKey(&CGameResult::ShowNowGP));
        scheduleOnce(&CGameResult::ShowShowEXP, 0);
    }
    m_pTotalGpLabel->setString(CommaString(static_cast<int>(m_fGpCounter)));
}

void CGameResult::ShowShowEXP(float) {
    m_pExpLabel->setString(Format("EXP +%d", m_nExpGained));
    m_pExpLabel->setScale(0.8f);
    m_pExpLabel->setVisible(true);
    m_pExpLabel->runAction(stage::act::sequence({stage::act::scaleTo(0.1, 1.2f), stage::act::scaleTo(0.1, 1.0f)}));
    schedule(&CGameResult::ShowEXP, 0.01, stage::kRepeatForever, 0.5);
}

// Moves the player one level up, or ends the count at the cap, and empties the bar for the new
// span. Level is changed in m_pUserInfo itself, not in a copy. ShowEXP calls this and decides when
// a threshold is passed.
void CGameResult::LevelStep() {
    int& level = m_pUserInfo->Level;
    if (level > result::kLevelCap - 1) {
        level = result::kLevelCap;
        // Setting the counted amount to the whole gain makes the next tick of ShowEXP take its
        // final branch.
        m_fExpCounted = static_cast<float>(m_nExpGained);
    } else {
        m_bLevelUpSeen = true;
        ++level;
        if (level >= result::kLevelCap) m_fExpCounted = static_cast<float>(m_nExpGained);
        // The span must follow the level: with the old one, the threshold just passed would stay
        // passed and each tick would raise the level again.
        m_LevelSpan = result::LevelSpanOf(level, &result::LevelExpFromDatabase);
    }
    m_pLevelLabel->setString(Format("Lv.%d", level));
    if (stage::LevelSprite* bar = Sprite("Guage")) {
        const stage::Rect rect = bar->textureRect();
        bar->setTextureRect(stage::Rect(rect.origin.x, rect.origin.y, 0, rect.size.height));
    }
    m_pPercentLabel->setString("0%");
}

// Counts the gain up in about half a second. m_nExpBefore keeps the value from before the match
// until the count is over, so the current total is that plus the counted part. While the count
// runs, a tick takes at most one level step; thresholds still open at the end are handled by the
// loop below.
void CGameResult::ShowEXP(float dt) {
    if (dt > 0.4f) dt = 0;
    m_fExpCounted += 2.0f * static_cast<float>(m_nExpGained) * dt;
    const int level = m_pUserInfo->Level;
    if (m_fExpCounted < static_cast<float>(m_nExpGained)) {
        const int current = static_cast<int>(m_fExpCounted + static_cast<float>(m_nExpBefore));
        if (m_LevelSpan.capped) {
            // The top level, or a level without its threshold row: an empty bar and no level step.
            SetExpBar(current);
            if (level > result::kLevelCap - 1) LevelStep();
        } else if (current < m_LevelSpan.next) {
            SetExpBar(current);
        } else {
            LevelStep();
        }
        return;
    }
    unschedule(stage::TimerKey(&CGameResult::ShowEXP));
    m_nExpBefore += m_nExpGained;
    SetExpBar(m_nExpBefore);
    // Every threshold the final experience has passed is a level step.
    while (!m_LevelSpan.capped && m_pUserInfo->Level < result::kLevelCap && m_nExpBefore >= m_LevelSpan.next) {
        // With thresholds at 300 and 500 and a final total of 520, the loop runs twice. It ends
        // because each step raises the level and loads a new span, up to the cap or a level
        // without its row.
        LevelStep();
        // LevelStep has emptied the bar, so it is filled again for the new span; at the cap it
        // stays empty.
        if (!m_LevelSpan.capped) SetExpBar(m_nExpBefore);
    }
    schedule(&CGameResult::ShowTrophy, 0.3);
}

// One step of the reward panel's last part, every 0.3 s: a trophy of a match that is neither a rank nor a friend
// match, or the friend record, or the rank change once; when no step is left, the level-up popup or the end.
void CGameResult::ShowTrophy(float) {
    if (m_nTrophySteps <= 0) {
        EndTrophySteps();
        return;
    }
    if (!m_bRank && m_nMatchMode != MATCH_FRIEND) {
        ShowNextTrophy();
        return;
    }
    if (m_nMatchMode == MATCH_FRIEND) {
        ShowFriendRecord();
        return;
    }
    // A rank match shows its change once; 100 marks it started while the point count runs.
    if (!m_bRank || m_nTrophySteps == 100) return;
    ShowRankChange();
}

// The steps are over: the level-up popup when the match raised the level, else the end right away.
void CGameResult::EndTrophySteps() {
    // Stopped first, or the next tick 0.3 s later would open the popup again.
    unschedule(stage::TimerKey(&CGameResult::ShowTrophy));
    if (m_bLevelUpSeen) {
        if (!m_pLevelUpPopup) {
            m_pLevelUpPopup = CPopupLevelUpUI::create();
            m_pLevelUpPopup->retain();
        }
        // EndLevelUpPopUP is handed over as the way on, so ShowEnd isn't scheduled in this branch.
        m_pLevelUpPopup->MakePopup(this, nullptr, m_pUserInfo->Level - 1, m_nBallsBefore, m_nShownTeamwork,
                                   &CGameResult::EndLevelUpPopUP);
    } else {
        scheduleOnce(&CGameResult::ShowEnd, 0);
    }
}

// The next trophy pops up with its own effect, and the shared effect moves to it (to the third's place for any
// later one).
void CGameResult::ShowNextTrophy() {
    // Limits the index to the three places in kTrophyX, while the sprite names below use the count
    // as it is. With one trophy held, the effect goes to x 285 and TR1 pops up.
    const int t = std::max(0, std::min(2, m_nOldTrophies));
    if (m_pTrophyFx) {
        m_pTrophyFx->setPositionX(kTrophyX[t]);
        m_pTrophyFx->setVisible(true);
        m_pTrophyFx->restartAnimation();
    }
    if (stage::LevelSprite* trophy = Sprite(Format("TR%d", m_nOldTrophies))) {
        trophy->setVisible(true);
        trophy->setScale(1.2f);
        trophy->runAction(Pop());
    }
    if (stage::LevelSprite* fx = Sprite(Format("TRFX%d", m_nOldTrophies))) {
        fx->setVisible(true);
        fx->setScale(1.2f);
        fx->runAction(stage::act::spawn({stage::act::fadeOut(0.4), Pop()}));
    }
    ++m_nOldTrophies;
    JqPlaySound(2032, false, SOUND_TYPE_EFFECT);
    --m_nTrophySteps;
}

// A friend match: the record against the friend, the count of this match's outcome popping in.
void CGameResult::ShowFriendRecord() {
    CGameData* data = CGameData::sharedGameData();
    ShowSprite(Sprite("FriendInfo"), true);
    const int own = data->team_record[0].m_nGoal;
    const int opp = data->team_record[1].m_nGoal;
    // The outcome is 0 for a win, 1 for a draw and 2 for a loss, the same order as the values and
    // labels below, so it picks the label that pops in.
    const int outcome = own > opp ? 0 : (own == opp ? 1 : 2);
    CYvNet* net = CYvNet::getInstance();
    // An index outside the friend list leaves the pointer null, and the record then reads 0, 0, 0.
    const int index = net->match_friend_index;
    const tagFriendListInfo* f = index >= 0 && index < static_cast<int>(net->friend_list.size())
                                     ? &net->friend_list[static_cast<std::size_t>(index)]
                                     : nullptr;
    const int values[3] = {f ? f->match_win : 0, f ? f->match_draw : 0, f ? f->match_lose : 0};
    for (int i = 0; i < 3; ++i) {
        m_pRecordLabel[i]->setString(Format("%d", values[i]));
        m_pRecordLabel[i]->setVisible(true);
    }
    stage::TextLabel* label = m_pRecordLabel[outcome];
    label->setScale(3.0f);
    label->setOpacity(0);
    label->runAction(stage::act::spawn(
        {stage::act::fadeIn(0.3), stage::act::sequence({stage::act::scaleTo(0.2, 0.8f), stage::act::scaleTo(0.2, 1.1f),
                                                        stage::act::scaleTo(0.1, 1.0f)})}));
    JqPlaySound(2002, false, SOUND_TYPE_EFFECT);
    --m_nTrophySteps;
}

// A rank match: the new grade's box (flashing when the grade changed, with the sound of a rise or a fall), the
// points counting up or down to the new figure, and the change with its arrow.
void CGameResult::ShowRankChange() {
    // 100 is above 0 and keeps ShowTrophy from both ending the panel and starting this change
    // again; ShowRankPoint sets it to 0 when the points are counted.
    m_nTrophySteps = 100;
    int sound = 2002;
    if (m_nOldGrade != m_nNewGrade) {
        sound = m_nOldGrade > m_nNewGrade ? 2009 : 2008;
        if (stage::LevelSprite* white = Sprite("rankbox_white")) {
            white->setVisible(true);
            white->setScale(1.2f);
            white->runAction(stage::act::spawn({stage::act::fadeOut(0.4), Pop()}));
        }
    }
    if (stage::LevelSprite* box = Sprite("rank_box")) {
        box->setFrame(m_nNewGrade);
        box->setVisible(true);
        box->setScale(1.2f);
        box->runAction(Pop());
    }
    JqPlaySound(sound, false, SOUND_TYPE_EFFECT);
    schedule(&CGameResult::ShowRankPoint, 0.001, stage::kRepeatForever, 1.0);
    // Moving left by half its width puts the label's right edge where its centre was, at x 290,
    // and makes room for the change beside it.
    m_pRankPointLabel->runAction(stage::act::moveBy(0.2, stage::Point(-m_pRankPointLabel->contentSize().width / 2, 0)));
    const std::string unit = GetStringData(kPointUnitText);
    m_pPointChangeLabel->setOpacity(0);
    m_pPointChangeLabel->setVisible(true);
    // Without a change there is nothing to count, so the steps end here. ShowRankPoint still runs
    // once after its 1 s delay, finds the target reached and stops itself.
    if (m_fPointCounter == m_fNewPoint) {
        m_pPointChangeLabel->setString("0" + unit);
        m_pPointChangeLabel->runAction(stage::act::fadeIn(0.5));
        m_nTrophySteps = 0;
        ShowSprite(Sprite("RankPoint"), true);
        return;
    }
    m_pPointChangeLabel->setString(Format("%d", std::abs(m_nPointChange)) + unit);
    m_pPointChangeLabel->runAction(stage::act::fadeIn(0.5));
    if (stage::LevelSprite* arrow = Sprite("RankArrow")) {
        arrow->setOpacity(0);
        arrow->setVisible(true);
        // The text above has lost its sign, so the arrow shows the direction. It slides 10 units
        // to y 141, from 151 for a loss and from 131 for a gain.
        const bool down = m_nPointChange < 1;
        arrow->setFlipY(down);
        arrow->setPositionY(down ? 151 : 131);
        arrow->runAction(stage::act::spawn({stage::act::moveTo(1.0, stage::Point(317, 141)), stage::act::fadeIn(1.0)}));
    }
    ShowSprite(Sprite("RankPoint"), true);
}

// Runs the points to the new figure in about half a second. The signed change sets the direction,
// so 1215 with -15 falls at 30 a second and is held at 1200. Setting the steps to 0 lets the next
// ShowTrophy tick end the panel.
void CGameResult::ShowRankPoint(float dt) {
    if (dt > 1.0f) dt = 0;
    m_fPointCounter += 2.0f * static_cast<float>(m_nPointChange) * dt;
    const bool done = m_nPointChange > 0 ? m_fPointCounter >= m_fNewPoint : m_fPointCounter <= m_fNewPoint;
    if (done) {
        m_fPointCounter = m_fNewPoint;
        m_nTrophySteps = 0;
        unschedule(stage::TimerKey(&CGameResult::ShowRankPoint));
    }
    m_pRankPointLabel->setString(Format("%d", static_cast<int>(m_fPointCounter)) + GetStringData(kPointUnitText));
}

// The help character ---------------------------------------------------------------------------------------------

void CGameResult::InitVantreelHelp() {
    // Builds the help character and parks it at x 2000 with its touches off until ShowVantreelHelp
    // brings it in. MAIN_LAYER and Touch must exist in the level, as they are used without a null
    // check; the picture may be missing.
    m_pHelpLoader = stage::LevelLoader::create(kHelpLevel);
    m_pHelpLoader->addObjects(this);
    m_pHelpLayer = m_pHelpLoader->layer("MAIN_LAYER");
    m_pHelpLayer->setPositionX(2000);
    stage::LevelSprite* touch = m_pHelpLoader->sprite("Touch");
    touch->setSwallow(true);  // buttons above the board take their touches alone
    touch->onTouchBegan(this, &CGameResult::EventVantreelHelpDown);
    touch->onTouchEnded(this, &CGameResult::EventVantreelHelpUp);
    touch->setTouchDisabled(true);
    m_pHelpLabel =
        stage::TextLabel::create("", kNameFont, 20, stage::Size(300, 130), stage::HAlign::Left, stage::VAlign::Center);
    m_pHelpLabel->setPosition(225, 373);
    m_pHelpLayer->addChild(m_pHelpLabel, 5);
    stage::FileUtils& files = stage::FileUtils::shared();
    // The folder is on the search path only while the picture loads, so later lookups by file name
    // don't search it.
    files.addSearchPath(kHelpFolder);
    m_pHelpPicture = stage::Sprite::create(kHelpPicture);
    files.removeSearchPath(kHelpFolder);
    if (m_pHelpPicture) {
        m_pHelpPicture->setPosition(446, 192);
        m_pHelpLayer->addChild(m_pHelpPicture, 10);
    }
}

void CGameResult::ShowVantreelHelp(float) {
    if (!m_pHelpLoader) return;
    // Puts a node at its starting height, transparent where it can be tinted, then lets it fade in
    // and move to its place in 0.3 s. A null node is skipped.
    const auto slideIn = [](stage::Node* node, float fromY, stage::Point to) {
        if (!node) return;
        if (auto* tint = dynamic_cast<stage::Tintable*>(node)) tint->setOpacity(0);
        node->setPositionY(fromY);
        node->runAction(
            stage::act::easeIn(stage::act::spawn({stage::act::fadeIn(0.3), stage::act::moveTo(0.3, to)}), 2));
    };
    slideIn(m_pHelpLoader->findSprite("Body"), 423, {285, 373});
    slideIn(m_pHelpLoader->findSprite("Line"), 424, {285, 374});
    // The id is kept because the choice has a random part: asking again could give another text.
    m_nHelpTextId = GetVantreelHelpString();
    m_pHelpLabel->setString(GetStringData(m_nHelpTextId));
    slideIn(m_pHelpLabel, 423, {225, 373});
    if (m_pHelpPicture) {
        m_pHelpPicture->setPositionX(646);
        m_pHelpPicture->runAction(stage::act::easeIn(stage::act::moveTo(0.3, stage::Point(446, 192)), 2));
    }
    m_pHelpLayer->setPositionX(0);
    // Touches come on only when the 0.3 s slide is over, so a tap can't close the help while it is
    // still moving in.
    scheduleOnce(&CGameResult::EnableVantreelHelpTouchEnable, 0.3);
}

void CGameResult::EnableVantreelHelpTouchEnable(float) {
    if (stage::LevelSprite* touch = m_pHelpLoader ? m_pHelpLoader->findSprite("Touch") : nullptr)
        touch->setTouchDisabled(false);
}

void CGameResult::EventVantreelHelpDown(stage::TouchRecord*) {}

void CGameResult::EventVantreelHelpUp(stage::TouchRecord*) {
    if (!m_pHelpLoader) return;
    // Switched off first, so a second tap can't start the slide out again.
    if (stage::LevelSprite* touch = m_pHelpLoader->findSprite("Touch")) touch->setTouchDisabled(true);
    const auto slideOut = [](stage::Node* node, stage::Point to) {
        if (!node) return;
        node->runAction(
            stage::act::easeInOut(stage::act::spawn({stage::act::fadeOut(0.3), stage::act::moveTo(0.3, to)}), 2));
    };
    slideOut(m_pHelpLoader->findSprite("Body"), {285, 423});
    slideOut(m_pHelpLoader->findSprite("Line"), {285, 424});
    slideOut(m_pHelpLabel, {225, 423});
    if (m_pHelpPicture)
        m_pHelpPicture->runAction(stage::act::easeInOut(stage::act::moveTo(0.3, stage::Point(646, 192)), 2));
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    scheduleOnce(&CGameResult::ShowOutVantreelHelp, 0.3);
}

// Runs when the 0.3 s slide out is over and parks the layer again. The nodes stay transparent and
// shifted; ShowVantreelHelp sets their opacity, height and the picture's position anew, so the
// help can be shown again.
void CGameResult::ShowOutVantreelHelp(float) {
    m_bHelpActive = false;
    if (m_pHelpLayer) m_pHelpLayer->setPositionX(2000);
}

int CGameResult::GetVantreelHelpString() {
    CGameData* data = CGameData::sharedGameData();
    return result::HelpTextId(data->team_record, data->player_record, data->my_match_team, data->opp_match_team);
}
