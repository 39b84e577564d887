/*
 * Builds one animated row of a rank list and plays its effects: emblem, grade badge, rank, name
 * and points. Creation only stores the values; the level objects and labels are made on entering
 * the stage and dropped on leaving it, so they share the loader's lifetime. The rank count runs on
 * a timer that rolls digits inside a clip pane, then refreshes the panel and starts the badge
 * bounce, which in turn ends in a white flash. A negative grade marks a row without a grade: it
 * gets placeholder texts, no badge and no count.
 */
#include "CRankingListNode.h"

#include <cstdio>

#include "GameStrings.h"
#include "JqHelpers.h"
#include "RankRules.h"
#include "stage/Actions.h"
#include "stage/ColorLayer.h"
#include "stage/Ease.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevel = "Levels/Ranking_Node2.plhs";
constexpr const char* kRankFont = "fonts/Ranknum.fnt";
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kFlashImage = "Images/rm_rank_white.png";
constexpr int kPointUnitText = 1070008;
constexpr int kNoGradeText = 2030057;
constexpr float kClipWidth = 569;
constexpr int kCellZ = 108;
constexpr int kFlashZ = 100;

// 24 bytes hold any 32-bit int, which needs at most 11 characters and the terminator.
std::string Num(int v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d", v);
    return buf;
}

}  // namespace

// The node is autoreleased, so the caller has to add it to a parent or retain it to keep it.
CRankingListNode* CRankingListNode::create() {
    auto* node = new CRankingListNode();
    node->autorelease();
    return node;
}

CRankingListNode* CRankingListNode::create(int rank, int point, int grade, const std::string& name, int emblem,
                                           int8_t kind, bool gradeChanged) {
    CRankingListNode* node = create();
    if (node) node->initListNode(rank, point, grade, name, emblem, kind, gradeChanged);
    return node;
}

// Covers a row destroyed while it still holds its loader; onExit nulls the pointer, so the loader
// is not released twice.
CRankingListNode::~CRankingListNode() {
    if (m_pLoader) m_pLoader->release();
}

// Stores values only. Call it before the row enters the stage, because onEnter reads the fields
// once; later changes need RefreshNowPanel to show.
void CRankingListNode::initListNode(int rank, int point, int grade, const std::string& name, int emblem, int8_t kind,
                                    bool gradeChanged) {
    m_nRank = rank;
    m_nPoint = point;
    m_nGrade = grade;
    m_strName = name;
    m_nEmblem = emblem;
    m_nKind = kind;
    m_bGradeChanged = gradeChanged;
}

// The grade decides, not the points: a negative grade gives the no-grade text even when m_nPoint
// is set.
std::string CRankingListNode::PointText() const {
    if (m_nGrade < 0) return GetStringData(kNoGradeText);
    char buf[50];
    NumToCommaString(m_nPoint, buf, sizeof buf);
    return std::string(buf) + GetStringData(kPointUnitText);
}

void CRankingListNode::onEnter() {
    stage::Layer::onEnter();
    // A row that still has its loader keeps its objects; building again would add a second set of
    // labels and lose the first loader.
    if (m_pLoader) return;
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    m_pMain = m_pLoader->layer("MAIN_LAYER");
    m_pMain->setPositionX(0);
    const bool own = m_nKind == KIND_OWN;
    stage::LevelSprite* panel = m_pLoader->sprite("rm_panel_01");
    panel->setFrame(own ? 1 : 0);
    m_pLoader->sprite("Rm_Panel_Txt0")->setFrame(own ? 1 : 0);
    stage::LevelSprite* badge = m_pLoader->sprite("Rm_Panel_Rank0");
    // The frame is set only for a grade that HasGrade accepts, while visibility depends on the
    // sign alone.
    if (rankrules::HasGrade(m_nGrade)) badge->setFrame(m_nGrade);
    badge->setVisible(m_nGrade >= 0);
    m_pLoader->sprite("Emblem")->setFrame(m_nEmblem);
    stage::LevelSprite* under = m_pLoader->sprite("rm_under_txt");
    // Only a neighbour row created with gradeChanged shows this text; frame 1 is for the row
    // below, frame 0 otherwise.
    under->setVisible(!own && m_bGradeChanged);
    under->setFrame(m_nKind == KIND_BELOW ? 1 : 0);
    m_pLoader->sprite("RmEmpty")->setVisible(false);

    const float h = panel->contentSize().height;
    stage::ColorLayer* container = stage::ColorLayer::create({255, 0, 0, 0}, kClipWidth, h);
    // The pane masks the rolling digits, trimmed by 20 at the top and bottom of the panel. With a
    // panel height of 140 the view is 100 high and starts 50 under the panel's y. Touch is off, so
    // the player can't scroll it.
    m_pClip = stage::ScrollPane::create({kClipWidth, h - 40}, container);
    m_pClip->setTouchEnabled(false);
    m_pClip->setDirection(stage::ScrollDirection::Vertical);
    m_pClip->setPosition(0, panel->positionY() - h * 0.5f + 20);
    m_pMain->addChild(m_pClip);

    m_pRankLabel = stage::GlyphLabel::create(m_nGrade < 0 ? "--" : Num(m_nRank), kRankFont);
    m_pRankLabel->setAnchorPoint({0.5f, 0.5f});
    m_pRankLabel->setPosition(107, 35);
    m_pRankLabel->setColor(own ? stage::Color3{255, 255, 255} : stage::Color3{70, 103, 157});
    m_pMain->addChild(m_pRankLabel);

    m_pNameLabel = stage::TextLabel::create(m_strName, kTextFont, 16);
    m_pNameLabel->setAnchorPoint({0, 0.5f});
    m_pNameLabel->setPosition(230, 49);
    m_pMain->addChild(m_pNameLabel);

    m_pPointLabel = stage::TextLabel::create(PointText(), kTextFont, 18);
    m_pPointLabel->setAnchorPoint({0, 0.5f});
    m_pPointLabel->setPosition(230, 26);
    m_pPointLabel->setColor(own ? stage::Color3{0, 246, 255} : stage::Color3{80, 195, 255});
    m_pMain->addChild(m_pPointLabel);
}

// Nulling the pointers lets the next onEnter rebuild the row from its fields, and makes the
// methods that check them return early.
void CRankingListNode::onExit() {
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
        m_pMain = nullptr;
        m_pClip = nullptr;
        m_pRankLabel = nullptr;
        m_pNameLabel = nullptr;
        m_pPointLabel = nullptr;
    }
    stage::Layer::onExit();
}

// Writes the current fields into the existing objects. The loader check also covers the labels,
// which are created and cleared together with it. Badge visibility is left alone here;
// effectGradeFadeIn sets it.
void CRankingListNode::RefreshNowPanel() {
    if (!m_pLoader) return;
    const bool own = m_nKind == KIND_OWN;
    m_pLoader->sprite("rm_panel_01")->setFrame(own ? 1 : 0);
    m_pLoader->sprite("Rm_Panel_Txt0")->setFrame(own ? 1 : 0);
    stage::LevelSprite* badge = m_pLoader->sprite("Rm_Panel_Rank0");
    badge->setScale(1);
    if (rankrules::HasGrade(m_nGrade)) badge->setFrame(m_nGrade);
    m_pLoader->sprite("Emblem")->setFrame(m_nEmblem);
    m_pRankLabel->setString(Num(m_nRank));
    m_pRankLabel->setColor(own ? stage::Color3{255, 255, 255} : stage::Color3{70, 103, 157});
    m_pNameLabel->setString(m_strName);
    m_pPointLabel->setString(PointText());
    m_pPointLabel->setColor(own ? stage::Color3{0, 246, 255} : stage::Color3{80, 195, 255});
}

void CRankingListNode::ShowOnlyPanel() {
    if (!m_pMain) return;
    for (stage::Node* child : m_pMain->children()) {
        auto* sprite = dynamic_cast<stage::LevelSprite*>(child);
        if (sprite && sprite->name() == "RmEmpty") {
            sprite->setVisible(true);
            // Frames count from 0, so kind 1 picks frame 0 and kind 2 frame 1.
            sprite->setFrame(m_nKind - 1);
            continue;
        }
        if (sprite && sprite->name() == "rm_panel_01") continue;
        if (auto* tint = dynamic_cast<stage::Tintable*>(child)) tint->setOpacity(0);
    }
}

void CRankingListNode::animationFadeIn() {
    if (!m_pMain) return;
    for (stage::Node* child : m_pMain->children()) {
        // Opacity goes to 0 at once, otherwise the children would stay visible during the 0.4 s
        // delay. The fade is complete after 1 second.
        if (auto* tint = dynamic_cast<stage::Tintable*>(child)) tint->setOpacity(0);
        child->runAction(stage::act::sequence({stage::act::delay(0.4), stage::act::fadeIn(0.6)}));
    }
}

void CRankingListNode::Slide(float dx, float dy) {
    // A slide begun halfway through another would take the displaced position as home and leave
    // the row there, so a request is dropped while the row runs an action. From x 100 with dx -30
    // the row goes to 70 in 0.5 s and returns to 100 in 0.1 s.
    if (numberOfRunningActions() > 0) return;
    const stage::Point here = position();
    runAction(stage::act::sequence({stage::act::easeExponentialOut(stage::act::moveTo(0.5, {here.x + dx, here.y + dy})),
                                    stage::act::moveTo(0.1, here)}));
}

void CRankingListNode::animationMoveLeft() {
    Slide(-kSlideX, 0);
}
void CRankingListNode::animationMoveRight() {
    Slide(kSlideX, 0);
}
void CRankingListNode::animationMoveUp() {
    Slide(0, kSlideY);
}
void CRankingListNode::animationMoveDown() {
    Slide(0, -kSlideY);
}

// Asks the timer itself instead of keeping a flag; true from animationRanking until the tick that
// reaches the rank.
bool CRankingListNode::Counting() const {
    return isScheduled(stage::TimerKey(&CRankingListNode::ScheduleRanking));
}

void CRankingListNode::animationRanking() {
    if (m_nGrade < 0 || !m_pRankLabel) return;
    // The step is the whole distance, applied per second, so a count lasts about one second
    // however far it goes. From 50 to rank 20 the step is -30, and 0.1 s moves the counter by 3.
    m_nStep = static_cast<int>(static_cast<float>(m_nRank) - m_fCounter);
    // The label is hidden but still in use: its glyph layout tells PlaceCell where the rolling
    // digits belong.
    m_pRankLabel->setVisible(false);
    schedule(&CRankingListNode::ScheduleRanking, kTick);
}

// Turns a glyph's x inside the label into the pane's x by taking off the label's anchor offset.
// With the label at 107, an offset of 30 and a glyph at 10, the cell lands at 87. Without a glyph
// the label's left edge is used.
void CRankingListNode::PlaceCell(stage::Node* cell, int index) {
    stage::Sprite* glyph = m_pRankLabel->glyph(index);
    const float gx = glyph ? glyph->positionX() : 0;
    const float x = m_pRankLabel->positionX() + gx - m_pRankLabel->anchorPointInPoints().x;
    cell->setPosition(x, m_pClip->viewSize().height * 0.5f);
}

void CRankingListNode::ScheduleRanking(float dt) {
    const float prev = m_fCounter;
    m_fCounter += static_cast<float>(m_nStep) * dt;
    const float rank = static_cast<float>(m_nRank);
    // The test follows the direction of the count, since a tick may jump past the rank. A step of
    // 0 ends at once; the counter would otherwise stand still and the timer run on.
    const bool done = m_nStep == 0 || (m_nStep > 0 && m_fCounter >= rank) || (m_nStep < 0 && m_fCounter <= rank);
    stage::Node* container = m_pClip->container();
    if (done) {
        m_fCounter = rank;
        unschedule(stage::TimerKey(&CRankingListNode::ScheduleRanking));
        const int glyphs = static_cast<int>(m_pRankLabel->string().size());
        for (int i = 0; i < glyphs; ++i) container->removeChildByTag(kCellTag + i, true);
        m_pRankLabel->setVisible(true);
        // Must come before effectGrade: the refresh sets the badge scale to 1, which would undo
        // the 0 the bounce starts from.
        RefreshNowPanel();
        effectGrade();
        m_pMain->setScale(1);
        return;
    }
    const int now = static_cast<int>(m_fCounter);
    const int before = static_cast<int>(prev);
    const std::string text = Num(now);
    // Set before any cell is placed, because PlaceCell reads the glyph positions of the new
    // number.
    m_pRankLabel->setString(text);
    const int n = static_cast<int>(text.size());
    // Counting up, new digits start kRoll below and old ones leave upwards; counting down reverses
    // both.
    const float from = m_nStep > 0 ? -kRoll : kRoll;
    const float by = m_nStep > 0 ? kRoll : -kRoll;
    // d becomes the place value of the leading digit, 100 for a three-digit number. Going from 119
    // to 123 compares 1 with 1, 1 with 2 and 9 with 3, so only the last two digits roll.
    int d = 1;
    for (int k = 1; k < n; ++k) d *= 10;
    for (int i = 0; i < n; ++i, d /= 10) {
        const int oldDigit = (before / d) % 10;
        const int newDigit = (now / d) % 10;
        stage::Node* cell = container->childByTag(kCellTag + i);
        // A position seen for the first time gets a cell and an incoming digit only; there is no
        // old digit to roll out.
        if (!cell) {
            stage::Sprite* glyph = m_pRankLabel->glyph(i);
            const stage::Size size = glyph ? glyph->contentSize() : stage::Size(m_pRankLabel->advance(), 0);
            cell = stage::ColorLayer::create({255, 255, 255, 0}, size.width, size.height);
            cell->setTag(kCellTag + i);
            PlaceCell(cell, i);
            container->addChild(cell, kCellZ);
            stage::GlyphLabel* digit = stage::GlyphLabel::create(Num(newDigit), kRankFont);
            digit->setTag(kNewDigitTag + i);
            digit->setPositionY(from);
            cell->addChild(digit);
            digit->runAction(stage::act::moveBy(kTick, {0, by}));
            continue;
        }
        if (newDigit == oldDigit) continue;
        PlaceCell(cell, i);
        if (auto* digit = cell->childByTag<stage::GlyphLabel>(kNewDigitTag + i)) {
            // A move left over from the previous tick would add to the new one and push the digit
            // off its resting place at 0.
            digit->stopAllActions();
            digit->setString(Num(newDigit));
            digit->setPositionY(from);
            digit->runAction(stage::act::moveBy(kTick, {0, by}));
        }
        auto* old = cell->childByTag<stage::GlyphLabel>(kOldDigitTag + i);
        if (!old) {
            old = stage::GlyphLabel::create(Num(oldDigit), kRankFont);
            old->setTag(kOldDigitTag + i);
            cell->addChild(old);
        }
        old->stopAllActions();
        old->setString(Num(oldDigit));
        old->setPositionY(0);
        old->runAction(stage::act::moveBy(kTick, {0, by}));
    }
}

// The bounce swings around full size with shrinking overshoot and takes 0.7 s, then hands over to
// effectGradeFadeIn.
void CRankingListNode::effectGrade() {
    if (!m_pLoader) return;
    stage::LevelSprite* badge = m_pLoader->sprite("Rm_Panel_Rank0");
    if (rankrules::HasGrade(m_nGrade)) badge->setFrame(m_nGrade);
    badge->setScale(0);
    badge->runAction(stage::act::sequence({stage::act::scaleTo(0.2, 2.0f), stage::act::scaleTo(0.1, 0.8f),
                                           stage::act::scaleTo(0.1, 1.5f), stage::act::scaleTo(0.1, 0.9f),
                                           stage::act::scaleTo(0.1, 1.1f), stage::act::scaleTo(0.1, 1.0f),
                                           stage::act::callFunc(this, &CRankingListNode::effectGradeFadeIn)}));
}

void CRankingListNode::effectGradeFadeIn() {
    // Runs as an action callback, so the loader is checked again before the badge is looked up.
    if (!m_pLoader) return;
    stage::LevelSprite* badge = m_pLoader->sprite("Rm_Panel_Rank0");
    badge->setVisible(m_nGrade >= 0);
    stage::Sprite* flash = stage::Sprite::create(kFlashImage);
    if (!flash) return;
    // Additive blending makes the white image brighten the badge under it instead of covering it,
    // and fade away as its alpha falls.
    flash->setBlendFunc({0x0302, 1});  // source alpha, one
    flash->setPosition(badge->position());
    m_pMain->addChild(flash, kFlashZ, kFlashTag);
    flash->runAction(stage::act::sequence({stage::act::easeIn(stage::act::fadeOut(3.0), 0.4),
                                           stage::act::callFunc(this, &CRankingListNode::RemoveEffectGradeFadeIn)}));
}

// Finds the flash by its tag, as no pointer to it is kept.
void CRankingListNode::RemoveEffectGradeFadeIn() {
    if (m_pMain) m_pMain->removeChildByTag(kFlashTag, true);
}
