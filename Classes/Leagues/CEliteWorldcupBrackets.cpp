// The elite world cup's brackets: the 32 drawn clubs in eight groups, the bracket of 16 on the level's table batch
// with the winners of the played rounds drawn in white, and the final four (the final pair and the third-place
// pair). Each page is built once per screen from the main data's team list and faded in whenever it is put up.
#include <cstdio>
#include <string>
#include <vector>

#include "CEliteWorldcup.h"
#include "GameStrings.h"
#include "stage/Actions.h"
#include "stage/Layer.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "tagEliteRecords.h"

namespace {

// The level sheet, its set of sprite names and the two fonts that the three pages share.
constexpr const char* kSheet = "Tournament.pshs";
constexpr const char* kCommon = "CUP_COMMONM";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kGroupFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr stage::Color3 kBlue{100, 184, 255};
constexpr stage::Color3 kPairBlue{106, 177, 255};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr float kFadeSeconds = 1.0f;
// An x far to the right, where the bracket's trophies are parked while they are hidden.
constexpr float kOffScreen = 2000;
constexpr int kGroupText = 2120009;
constexpr int kThirdPlaceText = 2120016;
// Tags in the bracket layer must not overlap: emblems take 10 to 25, names 50 to 65, the own mark
// 100 and the trophies 500 to 503. The final layer uses 10 to 13 again for the two finalists.
constexpr int kEmblemTag = 10;
constexpr int kNameTag = 50;
constexpr int kOwnMarkTag = 100;
constexpr int kTrophyTag = 500;
constexpr int kBracketClubs = 16;

// The name is built in a 64-byte buffer, so a longer one would be cut. "%.2d" pads with a zero: 3
// gives "03".
std::string Numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The cast yields null for a null node as well as for one that has no opacity, so both are passed
// over.
void Transparent(stage::Node* node) {
    if (auto* tint = dynamic_cast<stage::Tintable*>(node)) tint->setOpacity(0);
}

// Every sprite and label child of `layer` becomes transparent and fades in.
void FadeChildrenIn(stage::Node* layer, bool stop) {
    // Only direct children are reached, and their visibility is not touched, so a hidden child
    // stays hidden. Opacity goes to 0 first so that a repeated fade starts from nothing. With
    // `stop` the child's running actions end before the new fade begins; without it they run on
    // beside it.
    if (!layer) return;
    for (stage::Node* child : layer->children()) {
        auto* sprite = dynamic_cast<stage::Sprite*>(child);
        if (!sprite) continue;
        if (stop) sprite->stopAllActions();
        sprite->setOpacity(0);
        sprite->runAction(stage::act::fadeIn(kFadeSeconds));
    }
}

// A null sprite is passed over.
void Show(stage::LevelSprite* sprite) {
    if (sprite) sprite->setVisible(true);
}

// Text `id` with its mark filled by `fill`.
std::string Filled(int id, const std::string& fill) {
    // Only the first mark is replaced; a text without one comes back unchanged.
    std::string text = GetStringData(id);
    const std::size_t mark = text.find("#[]");
    if (mark != std::string::npos) text.replace(mark, 3, fill);
    return text;
}

// The anchor at the left edge and half height lets a caller give the row's y and the x where the
// text starts. The label stays transparent until its page fades in.
stage::TextLabel* ClubName(const char* text, float size, stage::Size box) {
    stage::TextLabel* label = stage::TextLabel::create(text, kNameFont, size, box, stage::HAlign::Left);
    label->setAnchorPoint({0, 0.5f});
    label->setColor(kBlue);
    Transparent(label);
    return label;
}

}  // namespace

// The animation is prepared before setFrame, since `frame` picks the club's picture out of it.
// Callers that need a certain z-order or tag pass a null parent and add the emblem themselves.
stage::LevelSprite* CEliteWorldcup::Emblem(int frame, stage::Node* parent) {
    stage::LevelSprite* emblem = m_pLoader->newSprite("0011", "em_Image0", "Emblem.pshs", parent);
    emblem->prepareAnimation("em_Emblem", "Emblem.pshs");
    emblem->setFrame(frame);
    Transparent(emblem);
    return emblem;
}

// ---- the 32 clubs ----------------------------------------------------------------------------------------------

void CEliteWorldcup::Init32Match() {
    // Later calls keep the layer as it was built and only schedule the fade.
    if (m_bGroupsBuilt) {
        scheduleOnce(&CEliteWorldcup::FadeIn32Match, 0);
        return;
    }
    m_pGroupLayer = stage::Layer::create();
    m_pMainLayer->addChild(m_pGroupLayer);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Groups run left to right, then down: r = 1, c = 2 gives group 6, letter G, x = 330
            // and h = -203, so its panel stands at (340, 273).
            const int g = 4 * r + c;
            const float x = static_cast<float>(90 + 120 * c);
            const float h = static_cast<float>(-203 * r);
            stage::LevelSprite* panel = m_pLoader->newSprite("sg_teampanel_32", kCommon, kSheet, nullptr);
            panel->setPosition({x + 10, 476 + h});
            Transparent(panel);
            m_pGroupLayer->addChild(panel, 0);
            const std::string letter(1, static_cast<char>('A' + g));
            stage::TextLabel* group = stage::TextLabel::create(Filled(kGroupText, letter), kGroupFont, 24);
            group->setPosition(x + 10, 543 + h);
            Transparent(group);
            m_pGroupLayer->addChild(group, 10);
            for (int k = 0; k < 4; ++k) {
                // The team list holds the groups one after another, four clubs each. The last club
                // of group 6 is entry 27, at y = 505 - 203 - 102 = 200.
                const int i = 4 * g + k;
                const float y = 505 + h - static_cast<float>(34 * k);
                stage::LevelSprite* emblem = Emblem(m_pCupData->emblem[i], nullptr);
                emblem->setPosition({x - 15, y});
                emblem->setScale(0.18f);
                m_pGroupLayer->addChild(emblem, 11);
                stage::TextLabel* name = ClubName(m_pCupData->team_name[i], 16, {65, 16});
                name->setPosition(x, y);
                m_pGroupLayer->addChild(name, 12);
                // The own club's bar goes in at z 1, above the group panel at 0 and below the
                // emblem and name at 11 and 12. If my_slot matches none of the 32 entries, no row
                // is marked.
                if (i == m_pCupData->my_slot) {
                    name->setColor(kWhite);
                    stage::LevelSprite* own = m_pLoader->newSprite("sg_teampanel_32_myteam", kCommon, kSheet, nullptr);
                    own->setPosition({x + 10, y});
                    Transparent(own);
                    m_pGroupLayer->addChild(own, 1);
                }
            }
        }
    }
    m_bGroupsBuilt = true;
    scheduleOnce(&CEliteWorldcup::FadeIn32Match, 0);
}

void CEliteWorldcup::FadeIn32Match(float) {
    // The scheduled call does nothing as long as there is no group layer.
    if (!m_pGroupLayer) return;
    m_pGroupLayer->setVisible(true);
    FadeChildrenIn(m_pGroupLayer, false);
    PlayTitleCCB();
}

// ---- the bracket of 16 -----------------------------------------------------------------------------------------

void CEliteWorldcup::Init16Match() {
    // Unlike the group and final layers, the bracket layer and the table batch are not created
    // here; both must exist before the first call.
    if (m_bBracketBuilt) {
        scheduleOnce(&CEliteWorldcup::FadeIn16Match, 0);
        return;
    }
    // One looping mark serves the whole bracket. It stays hidden unless the loop below finds the
    // own club among the 16 entries.
    stage::LevelSprite* own = m_pLoader->newSprite("tm_gradebtn_click01", kCommon, kSheet, nullptr);
    own->prepareAnimation("CUP_MyTeam", kSheet);
    own->setAnimationLoop(true);
    own->restartAnimation();
    own->setScaleX(0.65f);
    own->setScaleY(0.3f);
    own->setVisible(false);
    Transparent(own);
    m_pBracketLayer->addChild(own, 2, kOwnMarkTag);
    for (int c = 0; c < 2; ++c) {
        // Entries 0 to 7 fill the left column and 8 to 15 the right. c = 1, k = 2 is entry 10: x =
        // 424, emblem tag 20, name tag 60.
        const float x = static_cast<float>(80 + 344 * c);
        for (int k = 0; k < 8; ++k) {
            const int i = 8 * c + k;
            stage::LevelSprite* panel = m_pLoader->sprite(Numbered("tm_teampanel_%d", i));
            // The row's height comes from the level's own panel, so emblem and name follow the
            // panel if the level moves it.
            const float y = panel->position().y;
            stage::LevelSprite* emblem = Emblem(m_pCupData->emblem[i], nullptr);
            emblem->setPosition({x - 14, y});
            emblem->setScale(0.17f);
            m_pBracketLayer->addChild(emblem, 11, i + kEmblemTag);
            stage::TextLabel* name = ClubName(m_pCupData->team_name[i], 16, {88, 16});
            name->setPosition(x, y);
            m_pBracketLayer->addChild(name, 12, i + kNameTag);
            if (i == m_pCupData->my_slot) {
                own->restartAnimation();
                own->setPosition({panel->position().x - 0.5f, y + 1});
                own->setVisible(true);
            }
        }
    }
    // The level's sprites start transparent like the new ones, so nothing shows at full strength
    // before the fade.
    for (stage::LevelSprite* sprite : m_pTableBatch->sprites()) Transparent(sprite);
    // The four trophies wait hidden and off the screen under tags 500 to 503; RefreshMatch returns
    // them to that state.
    for (int p = 1; p <= 4; ++p) {
        stage::LevelSprite* trophy =
            m_pLoader->newSprite(Numbered("sg_resultbtn_trophy%.2d", p), kCommon, kSheet, nullptr);
        trophy->setPositionX(kOffScreen);
        trophy->setVisible(false);
        m_pBracketLayer->addChild(trophy, 15, kTrophyTag + p - 1);
    }
    m_bBracketBuilt = true;
    scheduleOnce(&CEliteWorldcup::FadeIn16Match, 0);
}

void CEliteWorldcup::FadeIn16Match(float) {
    // Showing the batch shows every sprite in it; the lines, junctions and marks keep what the page drew on them.
    std::vector<stage::LevelSprite*> drawn;
    // The visible sprites with tag 2 must be noted before the batch is shown, because afterwards
    // all of them count as visible. They are then all hidden, and only the noted ones are shown
    // again.
    for (stage::LevelSprite* sprite : m_pTableBatch->sprites())
        if (sprite->tag() == 2 && sprite->isVisible()) drawn.push_back(sprite);
    m_pTableBatch->setVisible(true);
    for (stage::LevelSprite* sprite : m_pTableBatch->sprites())
        if (sprite->tag() == 2) sprite->setVisible(false);
    for (stage::LevelSprite* sprite : drawn) sprite->setVisible(true);
    m_pBracketLayer->setVisible(true);
    FadeChildrenIn(m_pBracketLayer, true);
    // The batch's sprites need their own loop, as the call above reaches only direct children of
    // the bracket layer. Stopping their actions keeps an unfinished earlier fade from running
    // beside the new one.
    for (stage::LevelSprite* sprite : m_pTableBatch->sprites()) {
        sprite->stopAllActions();
        sprite->setOpacity(0);
        sprite->runAction(stage::act::fadeIn(kFadeSeconds));
    }
    PlayTitleCCB();
}

void CEliteWorldcup::RefreshMatch() {
    // Names and trophies go back to their plain state first, so colours from an earlier winner
    // list do not remain. childByTag may find nothing, and such entries are passed over.
    for (int i = 0; i < kBracketClubs; ++i)
        if (auto* name = m_pBracketLayer->childByTag<stage::TextLabel>(i + kNameTag)) name->setColor(kBlue);
    for (int p = 0; p < 4; ++p) {
        if (stage::Node* trophy = m_pBracketLayer->childByTag(kTrophyTag + p)) {
            trophy->setPositionX(kOffScreen);
            Transparent(trophy);
            trophy->setVisible(false);
        }
    }
    const int status = m_pCupData->status_seq;
    // Winners are drawn only after the round of 16 and after the quarter-finals; at any other
    // status the reset above is all that happens.
    if (status != 5 && status != 6) return;
    const std::vector<int32_t>& winners = m_pCupData->advance_slots;
    for (std::size_t k = 0; k < winners.size(); ++k) {
        const int w = winners[k];
        // An entry outside 0 to 15 names no club. Skipping it does not shift the later ones, as k
        // still counts it.
        if (w < 0 || w >= kBracketClubs) continue;
        // Round of 16: position k of the list stands for match k; quarter-finals: the winner's own match.
        const int match = status == 5 ? static_cast<int>(k) : w / 2;
        m_pLoader->sprite(Numbered("tm_teampanel_%d", w))->setFrame(1);
        Show(m_pLoader->sprite(Numbered("tm_backline_white_1st_%d", w)));
        Show(m_pLoader->sprite(Numbered("tm_backline_white_2nd_%d", match)));
        Show(m_pLoader->sprite(Numbered("tm_backline_whitecircle_%d", match)));
        if (auto* name = m_pBracketLayer->childByTag<stage::TextLabel>(w + kNameTag)) name->setColor(kWhite);
    }
    // The "VS" marks announce the round to come: four for the quarter-finals here, two for the
    // semi-finals at status 6.
    if (status == 5) {
        for (int q = 0; q < 4; ++q) Show(m_pLoader->sprite(Numbered("VS_8_%d", q)));
        return;
    }
    // Circles 8 to 11 and the third lines depend on the status alone, not on which clubs are in
    // the winner list.
    for (int q = 0; q < 4; ++q) {
        Show(m_pLoader->sprite(Numbered("tm_backline_whitecircle_%d", 8 + q)));
        Show(m_pLoader->sprite(Numbered("tm_backline_white_3rd_%d", q)));
    }
    for (int h = 0; h < 2; ++h) Show(m_pLoader->sprite(Numbered("VS_4_%d", h)));
}

// ---- the final four --------------------------------------------------------------------------------------------

void CEliteWorldcup::Init2Match() {
    // As with the groups, the layer is built on the first call and only faded in on later ones.
    if (m_bFinalBuilt) {
        scheduleOnce(&CEliteWorldcup::FadeIn2Match, 0);
        return;
    }
    m_pFinalLayer = stage::Layer::create();
    m_pMainLayer->addChild(m_pFinalLayer);
    stage::LevelSprite* back = m_pLoader->newSprite("sg_final_back", kCommon, kSheet, m_pFinalLayer);
    back->setPosition({285, 389});
    stage::LevelSprite* vs = m_pLoader->newSprite("ge_vs", "GE_Back2", "Enterance.pshs", m_pFinalLayer);
    vs->setPosition({285, 460});

    struct Finalist {
        int entry;
        stage::Point emblem, name;
    };
    // Entries 0 and 2 of the team list are the finalists; entries 1 and 3 play for third place
    // below.
    const Finalist finalists[2] = {{0, {154, 469}, {154, 381}}, {2, {413, 469}, {413, 381}}};
    for (int f = 0; f < 2; ++f) {
        const Finalist& one = finalists[f];
        stage::LevelSprite* emblem = Emblem(m_pCupData->emblem[one.entry], nullptr);
        emblem->setPosition(one.emblem);
        // The left club's emblem and name get tags 10 and 11, the right club's 12 and 13.
        // FadeIn2Match finds them by these numbers.
        m_pFinalLayer->addChild(emblem, 0, kEmblemTag + 2 * f);
        stage::TextLabel* name = stage::TextLabel::create(m_pCupData->team_name[one.entry], kNameFont, 16);
        name->setPosition(one.name);
        m_pFinalLayer->addChild(name, 0, kEmblemTag + 2 * f + 1);
    }

    stage::LevelSprite* third = m_pLoader->newSprite("sg_thirdplacematch_back", kCommon, kSheet, m_pFinalLayer);
    third->setPosition({285, 229});
    stage::TextLabel* title = stage::TextLabel::create(GetStringData(kThirdPlaceText), kNameFont, 24);
    title->setPosition(285, 258);
    title->setColor(kBlue);
    m_pFinalLayer->addChild(title);

    struct Pair {
        int entry;
        stage::Point emblem, name, anchor;
    };
    // The left name is anchored at its right edge and the right name at its left edge, so long
    // names grow outwards, away from the emblems between them.
    const Pair pair[2] = {{1, {241, 208}, {224, 200}, {1, 0}}, {3, {329, 208}, {347, 200}, {0, 0}}};
    for (const Pair& one : pair) {
        stage::LevelSprite* emblem = Emblem(m_pCupData->emblem[one.entry], m_pFinalLayer);
        emblem->setPosition(one.emblem);
        emblem->setScale(0.2f);
        stage::TextLabel* name = stage::TextLabel::create(m_pCupData->team_name[one.entry], kNameFont, 16);
        name->setAnchorPoint(one.anchor);
        name->setColor(kPairBlue);
        name->setPosition(one.name);
        m_pFinalLayer->addChild(name);
    }
    // One pass covers the backgrounds and labels that were added without being made transparent.
    for (stage::Node* child : m_pFinalLayer->children()) Transparent(child);
    m_bFinalBuilt = true;
    scheduleOnce(&CEliteWorldcup::FadeIn2Match, 0);
}

void CEliteWorldcup::FadeIn2Match(float) {
    if (!m_pFinalLayer) return;
    m_pFinalLayer->setVisible(true);
    FadeChildrenIn(m_pFinalLayer, false);
    struct Sway {
        int tag;
        stage::Point there, back;
    };
    // Tags and positions must match what Init2Match laid out. The left club starts at x = 154 and
    // sways between 159 and 144; the right one mirrors it from 413, between 408 and 423. Emblem
    // and name share the same x values, so they move together.
    static constexpr Sway kSways[] = {{10, {159, 469}, {144, 469}},
                                      {11, {159, 381}, {144, 381}},
                                      {12, {408, 469}, {423, 469}},
                                      {13, {408, 381}, {423, 381}}};
    for (const Sway& sway : kSways) {
        auto* node = m_pFinalLayer->childByTag<stage::Sprite>(sway.tag);
        if (!node) continue;
        // Stopping the actions also ends the fade just started, so full opacity is set by hand;
        // otherwise these four would stay at 0. It also ends the sway of an earlier visit, which
        // would run beside the new one.
        node->setOpacity(255);
        node->stopAllActions();
        node->runAction(stage::act::repeatForever(stage::act::sequence(
            {stage::act::moveTo(kFadeSeconds, sway.there), stage::act::moveTo(kFadeSeconds, sway.back)})));
    }
    PlayTitleCCB();
}

void CEliteWorldcup::PutThirdPlaceMark() {
    // Made again each time the page is put up. The third entry of the winner list is the club of the third-place
    // pair (entry 1 or 3) that won; with fewer entries the mark stays where the kit puts it.
    // The previous mark goes, so that a changed winner list never leaves two.
    if (m_pThirdMark) m_pThirdMark->removeFromParent();
    // The mark is a child of the final layer, so Init2Match has to come first, and a FadeIn2Match
    // that runs later fades it in with the rest.
    m_pThirdMark = m_pLoader->createSprite("win_small", m_pFinalLayer);
    m_pThirdMark->setVisible(true);
    const std::vector<int32_t>& winners = m_pCupData->advance_slots;
    // A winner list of {0, 2, 3} has 3 as its third entry, so the mark goes to x = 376 on the
    // right club's side; a 1 there puts it at 192 on the left.
    if (winners.size() >= 3)
        m_pThirdMark->setPosition(winners[2] == 1 ? stage::Point{192, 234} : stage::Point{376, 234});
}
