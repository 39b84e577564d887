/*
 * Runs a squad page with two views over one team record: a strategy panel with an animation for
 * the chosen option, and a player list from which set-piece takers are picked. The constructor
 * builds the list, slots and cards; onEnter adds the strategy panel and animations, and onExit
 * drops them. Choices are written straight into the team behind m_pTeamInfo. m_nKickSlot tells
 * which slot the list serves and m_nSelectRow which row each slot marks, where row r stands for
 * squad index r + 1.
 */
#include "CStrategy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CManagement.h"
#include "CPlayerCard.h"
#include "CPlayerNode.h"
#include "CStrategyLayer.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "SquadPageTables.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {
constexpr const char* kGroundFile = "Levels/Strategy_Tab0.plhs";
constexpr const char* kTakersFile = "Levels/Strategy_Tab1.plhs";
constexpr const char* kAnimationFolder = "ccb/Strategy";
constexpr const char* kDefaultTimeline = "Default Timeline";
constexpr const char* kBoldFont = "fonts/arialbd.ttf";
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttf";
// Tags for the children of a list row. InitPlayerList sets them and RefreshKicker finds the
// children by them, so they must differ within a row.
constexpr int kTagPosition = 50;
constexpr int kTagLevel = 52;
constexpr int kTagName = 53;
constexpr int kTagMain = 54;
constexpr int kTagPass = 55;
constexpr int kTagPanel = 100;
constexpr int kTagGrade = 101;
constexpr int kTagSkill = 102;
constexpr int kPanelZ = -20;
constexpr int kAnimationZ = 100;
constexpr float kCardY = -365;
constexpr float kSlotY = 568;
// Both back heights are starting points of a 0.2 s move, not resting places: marking goes from 643
// by +8 to 651, unmarking from 651 by -8 to 643.
constexpr float kBackY = 651;
constexpr float kMarkedBackY = 643;
constexpr float kTapTop = 395;
constexpr float kTapBottom = 775;
constexpr float kTapMove = 9;
constexpr stage::Color3 kStatHighColour{255, 234, 0};
constexpr stage::Color3 kStatColour{0, 186, 255};

// The limits match the loops that fill m_pAniReader and m_pAniNode, so a pair that passes can
// index both arrays.
bool ValidKind(int kind, int choice) {
    return kind >= 0 && kind < 4 && choice >= 0 && choice < 3;
}

// Takes the first band whose upTo reaches the level, so the bands have to be in ascending order; a
// level above them all gets frame 2.
int PanelFrame(int level) {
    for (const squad::tagLevelBand& band : squad::kStrategyPanelBands)
        if (level <= band.upTo) return band.frame;
    return 2;
}

// Gives SetTaker the place of the player_seq that belongs to a kicker_index field. A field other
// than the three named cases ends at the penalty taker.
uint32_t* TakerSerial(tagTeamInfo& team, int field) {
    switch (field) {
        case squad::KICK_LONG_FREE:
            return &team.take_long_free_player_seq;
        case squad::KICK_FREE:
            return &team.take_free_player_seq;
        case squad::KICK_CORNER:
            return &team.take_corner_player_seq;
        default:
            return &team.take_penalty_player_seq;
    }
}
}  // namespace

// The layer is returned autoreleased, so the caller must add it to a parent or retain it to keep
// it.
CStrategy* CStrategy::create() {
    auto* layer = new CStrategy();
    layer->autorelease();
    return layer;
}

CStrategy::CStrategy() {
    InitGUI();
}

CStrategy::~CStrategy() {
    // Has to precede the release of the nodes, as it looks up and detaches the one on show. After
    // onExit the pointers are null, and this call and the two loops find nothing to do.
    HideAnimation();
    for (auto& kind : m_pAniReader)
        for (stage::TimelineReader*& reader : kind)
            if (reader) reader->release();
    for (auto& kind : m_pAniNode)
        for (stage::Node*& node : kind)
            if (node) node->release();
    if (m_pStrategyLayer) m_pStrategyLayer->release();
    for (CPlayerCard* card : m_pSlotCard)
        if (card) card->Destroy();
    for (CPlayerNode* node : m_vecPlayerNode) delete node;
    if (m_pTab0Loader) m_pTab0Loader->release();
    if (m_pTab1Loader) m_pTab1Loader->release();
}

// Returns a pointer into a shared object, not a copy, so edits on this page change that team
// directly. onEnter asks again because the mode may have changed since construction.
tagTeamInfo* CStrategy::ChooseTeam() {
    if (CManagement::IsEliteMode()) return &CGameData::sharedGameData()->elite_cup_team;
    return &CClubInfoManager::sharedClubInfoManager()->my_team;
}

// The team's set-piece fields ----------------------------------------------------------------------------------------

int CStrategy::TakerIndex(const tagTeamInfo& team, int slot) {
    if (slot < 0 || slot >= kSlots) return -1;
    // The stored index is returned as it is and may lie outside the squad; TakerCard turns such an
    // index into -1.
    return team.kicker_index[squad::kKickSlots[slot].teamField];
}

void CStrategy::SetTaker(tagTeamInfo& team, int slot, int squadIndex) {
    if (slot < 0 || slot >= kSlots || squadIndex < 0 || squadIndex >= static_cast<int>(team.squad.size())) return;
    // Slots have their own order; teamField converts to the numbering that kicker_index and
    // TakerSerial share.
    const int field = squad::kKickSlots[slot].teamField;
    // Index and player_seq are written together so that both name the same player. The int8_t
    // holds squad indexes up to 127.
    team.kicker_index[field] = static_cast<int8_t>(squadIndex);
    *TakerSerial(team, field) = team.squad[static_cast<std::size_t>(squadIndex)].player_seq;
}

int CStrategy::TakerCard(const tagTeamInfo& team, int slot) {
    const int i = TakerIndex(team, slot);
    return i >= 0 && i < static_cast<int>(team.squad.size()) ? i : -1;
}

// Walks the slot's skills in table order, so for a player with two fitting skills the table
// decides which one is returned. Entries of -1 are unused and skipped, as they could match a skill
// value of -1 and end the search early.
int CStrategy::SlotSkill(int slot, int first, int second) {
    if (slot < 0 || slot >= kSlots) return -1;
    for (int skill : squad::kKickSlots[slot].skills)
        if (skill != -1 && (first == skill || second == skill)) return skill;
    return -1;
}

// Building ---------------------------------------------------------------------------------------------------------

void CStrategy::MakeRecord(CPlayerNode& node, int s) const {
    const tagTeamInfo& team = *m_pTeamInfo;
    if (s < 0 || s >= static_cast<int>(team.squad.size())) {
        // An index past the squad resets the record, so a row doesn't keep a player who is no
        // longer there.
        node = CPlayerNode();
        return;
    }
    const tagPlayerInfo& card = team.squad[static_cast<std::size_t>(s)];
    // The level is stored with a leading "+", which RefreshKicker skips when it reads the number
    // back.
    node.MakeStrategyNode(team.GetPlayerEntryPos(s), "+" + uikit::Decimal(card.player_re_level), card.Tran_CN, "",
                          uikit::Decimal(card.GetStat(STAT_MAIN, -1)), uikit::Decimal(card.GetStat(STAT_PASS, -1)),
                          card.player_card_class);
}

// Joins a name and a slot number: "CardBack" and 2 give the sprite "CardBack2".
stage::LevelSprite* CStrategy::Tab1(const char* name, int n) const {
    char text[32];
    std::snprintf(text, sizeof(text), "%s%d", name, n);
    return m_pTab1Loader->sprite(text);
}

void CStrategy::InitGUI() {
    m_pTeamInfo = ChooseTeam();
    m_pTab0Loader = stage::LevelLoader::createFromCache(kGroundFile);
    m_pTab0Loader->addObjects(this);
    m_pGround0 = m_pTab0Loader->sprite("Ground0");
    m_pGround1 = m_pTab0Loader->sprite("Ground1");
    m_pTab1Loader = stage::LevelLoader::createFromCache(kTakersFile);
    m_pTab1Loader->addObjects(this);
    stage::Layer* takers = m_pTab1Loader->layer("MAIN_LAYER");
    // Starts in the state that ShowView gives this layer while the strategy view is on: hidden and
    // moved to x 2000.
    takers->setVisible(false);
    takers->setPositionX(2000);

    // The cards must exist before InitPlayerList, which already moves the card of the current
    // slot.
    for (int s = 0; s < kSlots; ++s) {
        // Squad index 5 becomes row 4, while index 0 has no row and gives -1, the value for no
        // marked row.
        m_nSelectRow[s] = TakerIndex(*m_pTeamInfo, s) - 1;
        m_pSlotCard[s] = new CPlayerCard();
        FillSlotCard(s, true);
    }
    for (int r = 0; r < kRows; ++r) {
        auto* node = new CPlayerNode();
        MakeRecord(*node, r + 1);
        m_vecPlayerNode.push_back(node);
    }
    InitPlayerList();
}

// With make the card is built at its slot, starting at x 63 and 118 apart, so slot 2 stands at
// 299. Without it the existing card is refilled from the team.
void CStrategy::FillSlotCard(int s, bool make) {
    CPlayerCard* card = m_pSlotCard[s];
    const tagTeamInfo& team = *m_pTeamInfo;
    const int i = TakerCard(team, s);
    if (i < 0) {
        // A taker index outside the squad: the slot shows no card.
        if (card->GetMainLayer()) card->GetMainLayer()->setVisible(false);
        // A card is built even without a taker, so that later calls with make false have one to
        // refill.
        if (make)
            card->MakePlayerCard(m_pTab1Loader->layer("MAIN_LAYER"), 0, 0, 2, 0, "", "0", 0,
                                 {63 + 118.0f * static_cast<float>(s), -369}, 0, nullptr, 0, 1.0f);
        if (card->GetMainLayer()) card->GetMainLayer()->setVisible(false);
        return;
    }
    const tagPlayerInfo& p = team.squad[static_cast<std::size_t>(i)];
    // Only squad indexes 0 to 10 take a value from team.bonus; the rest count as 0.
    const int bonus = i <= 10 ? team.bonus[i] : 0;
    const std::string power = uikit::Decimal(team.GetPlayerPower(i, 3, -1));
    if (make)
        card->MakePlayerCard(m_pTab1Loader->layer("MAIN_LAYER"), team.GetPlayerEntryPos(i), p.player_card_class,
                             p.player_condition, p.player_potenial, p.Tran_CN, power, p.player_re_level,
                             {63 + 118.0f * static_cast<float>(s), -369}, p.CardCategory, p.face_image, bonus, 1.0f);
    else
        card->RefreshCard(team.GetPlayerEntryPos(i), p.player_card_class, p.player_condition, p.player_potenial,
                          p.Tran_CN, power, p.player_re_level, p.CardCategory, p.face_image, bonus, 1.0f);
    if (stage::Layer* main = card->GetMainLayer()) {
        // Scaled about its bottom-left corner (a layer's own pivot is its centre): the slot's place at 1.2 is
        // written for that corner and stands the card in its slot, under the slot's caption.
        main->setAnchorPoint(stage::Point(0, 0));
        main->setScale(1.2f);
        main->setVisible(true);
    }
}

// Builds the rows as copies of the level's "Bar" sprite, which stays hidden as a template. Their
// labels are empty until RefreshKicker fills them.
void CStrategy::InitPlayerList() {
    m_pListLayer = stage::Layer::create();
    m_pListLayer->setContentSize({569, kRowHeight * kRows});
    stage::LevelSprite* bar = m_pTab1Loader->sprite("Bar");
    bar->setVisible(false);
    for (int r = 0; r < kRows; ++r) {
        stage::LevelSprite* row = bar->duplicate();
        row->setVisible(true);
        // EventListUp reads this tag to learn which row was tapped.
        row->setTag(r);
        row->setPositionY(bar->positionY() + kRowHeight * static_cast<float>(r));
        struct Part {
            const char* name;
            int tag;
        };
        for (const Part& part : {Part{"Position", kTagPosition}, Part{"STPanel", kTagPanel}, Part{"Grade", kTagGrade},
                                 Part{"Skill", kTagSkill}}) {
            stage::LevelSprite* copy = m_pTab1Loader->sprite(part.name)->duplicate();
            copy->setTag(part.tag);
            // The skill icon starts hidden; RefreshKicker shows it for players with a skill that
            // fits the slot.
            copy->setVisible(part.tag != kTagSkill);
            row->addChild(copy, 10);
        }
        auto label = [row](int tag, const char* font, float size, stage::Point at, bool left) {
            stage::TextLabel* l = stage::TextLabel::create("", font, size);
            // Anchored at the left edge, so names of different lengths start at the same x.
            if (left) l->setAnchorPoint({0, 0.5f});
            l->setPosition(at);
            l->setTag(tag);
            row->addChild(l, 50);
            return l;
        };
        label(kTagLevel, kBoldFont, 10, {82, 26}, false)->setColor({0, 0, 0});
        label(kTagName, kTextFont, 15, {150, 28.5f}, true);
        label(kTagMain, kBoldFont, 18, {375, 28.5f}, false);
        label(kTagPass, kBoldFont, 18, {437, 28.5f}, false);
        m_pListLayer->addChild(row);
        m_pRows[r] = row;
    }
    m_pScrollView = stage::ScrollPane::create({569, kViewHeight}, m_pListLayer);
    m_pScrollView->setDirection(stage::ScrollDirection::Vertical);
    m_pScrollView->setPosition({48, 80});
    m_pScrollView->setAnchorPoint({0, 1});
    m_pScrollView->setDelegate(this);
    m_pScrollView->setContentOffset({0, kTopOffset - kRowHeight * kRows});
    m_pTab1Loader->layer("MAIN_LAYER")->addChild(m_pScrollView, -1);

    // Gives the starting slot the look that MarkSlot gives later ones. Its CardSlot sprite is
    // handled in onEnter.
    const int s = m_nKickSlot;
    Tab1("CardBack", s)->setFrame(1);
    Tab1("CardBack", s)->setPositionY(kMarkedBackY);
    Tab1("CardBack", s)->runAction(stage::act::moveBy(0.2, {0, 8}));
    Tab1("Text", s)->setFrame(1);
    Tab1("SlotText", s)->setFrame(1);
    if (stage::Layer* card = m_pSlotCard[s]->GetMainLayer()) {
        card->setPositionY(kCardY);
        card->runAction(stage::act::moveBy(0.2, {0, -4}));
    }
    const int r = m_nSelectRow[s];
    if (r >= 0 && r < kRows) {
        SetRowBar(r, 1);
        ScrollToRow(r);
    }
}

stage::Node* CStrategy::Row(int r) const {
    return r >= 0 && r < kRows ? m_pRows[r] : nullptr;
}

void CStrategy::SetRowBar(int r, int frame) {
    // Row returns null for a row out of range and the cast keeps it null, so callers may pass -1
    // for no marked row.
    if (auto* bar = dynamic_cast<stage::LevelSprite*>(Row(r))) bar->setFrame(frame);
}

void CStrategy::ScrollToRow(int r) {
    // The offset cancels the height at which row r was placed and brings it to where row 0 stands
    // at offset 0. The max stops high rows from pushing the list past its lower offset limit.
    const float y = std::max(kTopOffset - kRowHeight * kRows, -kRowHeight * static_cast<float>(r));
    m_pScrollView->setContentOffset({0, y}, true);
}

// Null for an invalid pair and for an animation that isn't loaded, so callers have to check.
stage::Node* CStrategy::AnimationNode(int kind, int choice) const {
    return ValidKind(kind, choice) ? m_pAniNode[kind][choice] : nullptr;
}

// Entry, exit and showing ------------------------------------------------------------------------------------------

void CStrategy::onEnter() {
    stage::Layer::onEnter();
    m_pTeamInfo = ChooseTeam();
    m_bShowStrategy = true;
    m_bShowOwnPlayer = true;
    // The page opens on kind 0 with the team's stored match strategy; a stored value above 2 finds
    // no animation and shows none.
    m_nShowKind = 0;
    m_nShowChoice = m_pTeamInfo->team_strategy_match;
    const tagTeamInfo& team = *m_pTeamInfo;

    // onExit drops the panel, so each new entry builds it from the strategies the team holds at
    // that moment.
    if (!m_pStrategyLayer) {
        m_pStrategyLayer = CStrategyLayer::create();
        m_pStrategyLayer->retain();
        m_pStrategyLayer->InitStrategy(team.team_strategy_match, team.team_strategy_attack, team.team_strategy_defense,
                                       team.team_strategy_pass, false, 0);
        m_pStrategyLayer->registerSetStrategyObserver(this, &CStrategy::ChangeStrategy);
        addChild(m_pStrategyLayer, kPanelZ);
    }

    for (int s = 0; s < kSlots; ++s) {
        stage::LevelSprite* slot = Tab1("CardSlot", s);
        // The page can be entered again with the same sprites, so old observers are removed before
        // the handlers are registered.
        slot->stopTouchObservers();
        slot->onTouchBegan(this, &CStrategy::EventCardSlotDown);
        slot->onTouchEnded(this, &CStrategy::EventCardSlotUp);
    }
    stage::LevelSprite* current = Tab1("CardSlot", m_nKickSlot);
    current->setFrame(1);
    current->setScale(1.05f);
    current->setPositionY(kSlotY);
    current->runAction(stage::act::moveBy(0.2, {0, -4}));

    // The folder is on the search path only during these reads, so its files don't take part in
    // later lookups.
    stage::FileUtils::shared().addSearchPath(kAnimationFolder);
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c) {
            if (m_pAniReader[k][c]) continue;
            stage::TimelineReader* reader = stage::TimelineReader::create();
            reader->retain();
            stage::Node* node = reader->read(squad::kStrategyAnimations[k][c], this);
            if (reader->animationManager()) reader->animationManager()->setDelegate(this);
            if (node) {
                // The page keeps its own reference because HideAnimation detaches the node and
                // ShowAnimation attaches it again.
                node->retain();
                node->setPosition({0, node->positionY() - 30});
            }
            m_pAniReader[k][c] = reader;
            m_pAniNode[k][c] = node;
        }
    stage::FileUtils::shared().removeSearchPath(kAnimationFolder);

    for (stage::Node* row : m_pRows) {
        auto* bar = dynamic_cast<stage::LevelSprite*>(row);
        if (!bar) continue;
        bar->stopTouchObservers();
        bar->onTouchBegan(this, &CStrategy::EventListDown);
        bar->onTouchEnded(this, &CStrategy::EventListUp);
    }
    ShowView();
    RefreshKicker();
}

void CStrategy::onExit() {
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c) {
            if (stage::TimelineReader* reader = m_pAniReader[k][c]) {
                // Cleared before the release, so that a manager that lives on holds no pointer to
                // this page.
                if (reader->animationManager()) reader->animationManager()->setDelegate(nullptr);
                reader->release();
                // Null marks the entry as not loaded: onEnter reads it again and the destructor
                // doesn't release it twice.
                m_pAniReader[k][c] = nullptr;
            }
            if (stage::Node* node = m_pAniNode[k][c]) {
                node->removeFromParent(true);
                node->release();
                m_pAniNode[k][c] = nullptr;
            }
        }
    if (m_pStrategyLayer) {
        m_pStrategyLayer->removeFromParent(true);
        m_pStrategyLayer->release();
        m_pStrategyLayer = nullptr;
    }
    stage::Layer::onExit();
}

// With replay the timeline starts from its beginning. The node is attached here, not when it is
// loaded, so unused animations stay out of the scene.
void CStrategy::ShowAnimation(bool replay) {
    stage::Node* node = AnimationNode(m_nShowKind, m_nShowChoice);
    if (!node) return;
    if (replay)
        if (stage::TimelineReader* reader = m_pAniReader[m_nShowKind][m_nShowChoice])
            if (reader->animationManager()) reader->animationManager()->run(kDefaultTimeline);
    if (!node->parent()) addChild(node, kAnimationZ);
    node->setVisible(true);
}

void CStrategy::HideAnimation() {
    // Finds the node through m_nShowKind and m_nShowChoice, so it must be called while they still
    // name the animation on show.
    stage::Node* node = AnimationNode(m_nShowKind, m_nShowChoice);
    if (node && node->parent()) node->removeFromParent(false);
}

// The view in use stands at x 0 and the other is hidden at x 2000. The animation only changes
// visibility here; attaching and detaching is left to ShowAnimation and HideAnimation.
void CStrategy::ShowView() {
    stage::Layer* takers = m_pTab1Loader->layer("MAIN_LAYER");
    stage::Layer* panel = m_pStrategyLayer ? m_pStrategyLayer->MainLayer() : nullptr;
    m_pGround0->setVisible(m_bShowStrategy);
    m_pGround1->setVisible(m_bShowStrategy);
    if (panel) {
        panel->setVisible(m_bShowStrategy);
        panel->setPositionX(m_bShowStrategy ? 0 : 2000);
    }
    takers->setVisible(!m_bShowStrategy);
    takers->setPositionX(m_bShowStrategy ? 2000 : 0);
    if (stage::Node* node = AnimationNode(m_nShowKind, m_nShowChoice)) node->setVisible(m_bShowStrategy);
}

void CStrategy::SetShowLayer(bool show) {
    setVisible(show);
    setPositionX(show ? 0 : 2000);
    if (!show) {
        HideAnimation();
        return;
    }
    if (m_bShowStrategy) ShowAnimation(true);
}

void CStrategy::ChangeStrategy(int kind, int choice) {
    if (!ValidKind(kind, choice)) return;
    tagTeamInfo& team = *m_pTeamInfo;
    // This order defines the kinds and must agree with the first index of kStrategyAnimations:
    // kind 2 with choice 1 writes 1 to team_strategy_defense.
    uint8_t* bytes[4] = {&team.team_strategy_match, &team.team_strategy_attack, &team.team_strategy_defense,
                         &team.team_strategy_pass};
    *bytes[kind] = static_cast<uint8_t>(choice);
    // Comes before the two assignments, or the lookup would find the new animation and leave the
    // old one attached.
    HideAnimation();
    m_nShowKind = kind;
    m_nShowChoice = choice;
    ShowAnimation(true);
    // ShowAnimation has just made the node visible, so it is hidden again while the takers view is
    // on.
    if (!m_bShowStrategy)
        if (stage::Node* node = AnimationNode(kind, choice)) node->setVisible(false);
}

// Rows and slots ---------------------------------------------------------------------------------------------------

void CStrategy::RefreshKicker() {
    // Rows are refilled in place from the team. Their mark and skill icon depend on m_nKickSlot,
    // so a change of slot needs another call.
    const tagTeamInfo& team = *m_pTeamInfo;
    for (int r = 0; r < kRows; ++r) {
        CPlayerNode& node = *m_vecPlayerNode[static_cast<std::size_t>(r)];
        const int s = r + 1;
        MakeRecord(node, s);
        auto* bar = dynamic_cast<stage::LevelSprite*>(m_pRows[r]);
        if (!bar) continue;
        bar->setFrame(r == m_nSelectRow[m_nKickSlot] ? 1 : 0);
        uikit::SetFrameClamped(bar->childByTag<stage::LevelSprite>(kTagPosition), node.m_nEntryPos);
        // "+7" is read from its second character and gives 7; an empty text is read from its start
        // and gives 0.
        const int level = std::atoi(node.m_strStrengthen.c_str() + (node.m_strStrengthen.empty() ? 0 : 1));
        uikit::SetFrameClamped(bar->childByTag<stage::LevelSprite>(kTagPanel), PanelFrame(level));
        auto* grade = bar->childByTag<stage::LevelSprite>(kTagGrade);
        if (grade) {
            // Grade 0 has no badge; the others use the frame one lower, so grade 3 shows frame 2.
            grade->setVisible(node.m_nGrade != 0);
            if (node.m_nGrade != 0) uikit::SetFrameClamped(grade, node.m_nGrade - 1);
        }
        if (auto* l = bar->childByTag<stage::TextLabel>(kTagLevel)) l->setString(node.m_strStrengthen);
        if (auto* l = bar->childByTag<stage::TextLabel>(kTagName)) l->setString(node.m_strName);
        for (int tag : {kTagMain, kTagPass}) {
            auto* l = bar->childByTag<stage::TextLabel>(tag);
            if (!l) continue;
            const std::string& text = tag == kTagMain ? node.m_strMainStat : node.m_strPassStat;
            l->setString(text);
            l->setColor(std::atoi(text.c_str()) >= kStatHigh ? kStatHighColour : kStatColour);
        }
        auto* icon = bar->childByTag<stage::LevelSprite>(kTagSkill);
        if (!icon) continue;
        // The icon needs both a skill that fits the slot and a DataSet_Skill row for it, whose
        // ImageID selects the frame.
        int skill = -1;
        if (s < static_cast<int>(team.squad.size())) {
            const tagPlayerInfo& card = team.squad[static_cast<std::size_t>(s)];
            skill = SlotSkill(m_nKickSlot, card.player_first_skill, card.player_second_skill);
        }
        stage::Dict* row = skill >= 0
                               ? uikit::FirstRow("GameData.sqlite", "DataSet_Skill", "SkillID", uikit::Decimal(skill))
                               : nullptr;
        icon->setVisible(row != nullptr);
        if (row) uikit::SetFrameClamped(icon, row->getInt("ImageID"));
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        const int i = TakerIndex(team, slot);
        // A taker index outside the outfield rows marks no row.
        m_nSelectRow[slot] = i >= 1 && i <= kRows ? i - 1 : -1;
        FillSlotCard(slot, false);
    }
}

void CStrategy::EventBottomButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s) return;
    // The frame is put back before the inside test, so a button released outside doesn't stay
    // pressed.
    s->setFrame(0);
    if (!IsTouchInside(record)) return;
    if (s->uniqueName() == "Strategy") {
        m_bShowStrategy = true;
        ShowView();
        ShowAnimation(true);
    } else if (s->uniqueName() == "OwnPlayer") {
        m_bShowStrategy = false;
        ShowView();
        HideAnimation();
    }
    m_bShowOwnPlayer = m_bShowStrategy;
    // The pressed button goes away because its view is now the one on show.
    s->setVisible(false);
    s->setTouchDisabled(true);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Each piece is first set to a fixed place and then moved, so the offsets of successive marks
// don't add up: the slot goes from 568 to 564.
void CStrategy::MarkSlot(int n) {
    stage::LevelSprite* slot = Tab1("CardSlot", n);
    slot->setFrame(1);
    slot->setScale(1.05f);
    slot->setPositionY(kSlotY);
    slot->runAction(stage::act::moveBy(0.2, {0, -4}));
    stage::LevelSprite* back = Tab1("CardBack", n);
    back->setFrame(1);
    back->setPositionY(kMarkedBackY);
    back->runAction(stage::act::moveBy(0.2, {0, 8}));
    Tab1("Text", n)->setFrame(1);
    Tab1("SlotText", n)->setFrame(1);
    if (stage::Layer* card = m_pSlotCard[n]->GetMainLayer()) {
        card->setPositionY(kCardY);
        card->runAction(stage::act::moveBy(0.2, {0, -4}));
    }
    const int r = m_nSelectRow[n];
    if (r >= 0 && r < kRows) {
        SetRowBar(r, 1);
        ScrollToRow(r);
    }
}

void CStrategy::UnmarkSlot(int o) {
    stage::LevelSprite* slot = Tab1("CardSlot", o);
    slot->setFrame(0);
    slot->setScale(1.0f);
    // Slot and card return with absolute moves, so they end at kSlotY and kCardY wherever they
    // stand now.
    slot->runAction(stage::act::moveTo(0.2, {slot->positionX(), kSlotY}));
    Tab1("Text", o)->setFrame(0);
    Tab1("SlotText", o)->setFrame(0);
    stage::LevelSprite* back = Tab1("CardBack", o);
    back->setFrame(0);
    back->setPositionY(kBackY);
    back->runAction(stage::act::moveBy(0.2, {0, -8}));
    SetRowBar(m_nSelectRow[o], 0);
    if (stage::Layer* card = m_pSlotCard[o]->GetMainLayer())
        card->runAction(stage::act::moveTo(0.2, {card->positionX(), kCardY}));
}

void CStrategy::EventCardSlotDown(stage::TouchRecord* record) {
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    int n = -1;
    // The slot number is read from the sprite's name, so "CardSlot3" gives 3; a name without a
    // number in range is ignored.
    if (!s || std::sscanf(s->uniqueName().c_str(), "CardSlot%d", &n) != 1 || n < 0 || n >= kSlots) return;
    for (const char* name : {"CardSlot", "Text", "SlotText", "CardBack"}) Tab1(name, n)->setFrame(1);
}

void CStrategy::EventCardSlotUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    int n = -1;
    if (!s || std::sscanf(s->uniqueName().c_str(), "CardSlot%d", &n) != 1 || n < 0 || n >= kSlots) return;
    // The press set frame 1, which is also the marked look, so the current slot needs no reset.
    if (n == m_nKickSlot) return;
    if (!IsTouchInside(record)) {
        for (const char* name : {"CardSlot", "Text", "SlotText", "CardBack"}) Tab1(name, n)->setFrame(0);
        return;
    }
    // The old slot is unmarked first, so a row shared by both slots ends up marked. m_nKickSlot
    // changes after that but before RefreshKicker, which reads it.
    UnmarkSlot(m_nKickSlot);
    MarkSlot(n);
    m_nKickSlot = n;
    RefreshKicker();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CStrategy::EventListDown(stage::TouchRecord* record) {
    if (record && record->touch) m_ptTouchBegin = record->touch->locationInView();
}

void CStrategy::EventListUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s || !record->touch) return;
    // A touch that began outside the band from 395 to 775 in view coordinates doesn't count as a
    // tap on the list.
    if (m_ptTouchBegin.y < kTapTop || m_ptTouchBegin.y > kTapBottom) return;
    // Only the vertical distance counts, rounded down: 9.8 passes as 9, while 10 is taken as a
    // scroll.
    const float moved = std::floor(std::fabs(record->touch->locationInView().y - m_ptTouchBegin.y));
    if (moved > kTapMove) return;
    const int r = s->tag();
    if (r < 0 || r >= kRows) return;
    // A reference, so the assignment below updates the slot's entry in m_nSelectRow.
    int& marked = m_nSelectRow[m_nKickSlot];
    if (r != marked) {
        if (marked >= 0) SetRowBar(marked, 0);
        marked = r;
        SetRowBar(r, 1);
        // The taker is stored before FillSlotCard, which reads it back from the team.
        SetTaker(*m_pTeamInfo, m_nKickSlot, r + 1);
        FillSlotCard(m_nKickSlot, false);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
