/*
 * Builds one club row from a level file and later rewrites it in place. MakeNode must come first,
 * as it creates the loader, main layer and labels that the other methods use. RefreshNode then
 * changes club and place, SetResult the score, mark and trophies, and SetInvisible puts the row
 * aside. RefreshNode leaves the last result standing, so a row reused for another club needs
 * SetResult as well.
 */
#include "CLeagueNode.h"

#include <cstdio>

#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevel = "Levels/LeagueNode.plhs";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kScoreFont = "fonts/arialbd.ttf";
constexpr const char* kNumberFont = "fonts/ChallengeNumber.fnt";
constexpr int kTrophies = 3;

// Frames of the Result sprite, seen from the side of myScore.
enum eResultFrame { RESULT_WIN = 0, RESULT_LOSS = 1, RESULT_DRAW = 2 };

std::string TrophyName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "Trophy%d", i);
    return name;
}

}  // namespace

CLeagueNode::~CLeagueNode() {
    if (m_pLoader) m_pLoader->release();
}

void CLeagueNode::MakeNode(stage::Node* container, void*, float y, const std::string& name, int ability) {
    m_pLoader = stage::LevelLoader::createFromCache(kLevel);
    m_pLoader->addObjects(container);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    // The level's own y is kept so that later moves start from it: with a base of 20 and y = -106
    // the row sits at -86 however often RefreshNode repeats it.
    m_fBaseY = m_pMainLayer->position().y;
    m_pMainLayer->setPosition(m_pMainLayer->position().x, m_fBaseY + y);
    m_pResult = m_pLoader->sprite("Result");

    m_pNameLabel = stage::TextLabel::create(name, kNameFont, 20, {150, 50}, stage::HAlign::Left, stage::VAlign::Center);
    // Anchored at its left edge, so names begin at x 180 whatever their length.
    m_pNameLabel->setAnchorPoint({0, 0.5f});
    m_pNameLabel->setPosition(180, 52);
    m_pMainLayer->addChild(m_pNameLabel);

    m_pAbilityLabel = stage::GlyphLabel::create(std::to_string(ability), kNumberFont);
    m_pAbilityLabel->setAnchorPoint({0.5f, 0.5f});
    m_pAbilityLabel->setPosition(40, 60);
    m_pAbilityLabel->setColor({255, 192, 0});
    m_pMainLayer->addChild(m_pAbilityLabel);

    m_pScoreLabel = stage::TextLabel::create("0-0", kScoreFont, 25);
    m_pScoreLabel->setPosition(382, 32);
    m_pScoreLabel->setVisible(false);
    m_pMainLayer->addChild(m_pScoreLabel);
}

void CLeagueNode::RefreshNode(stage::Node*, float y, const std::string& name, int ability) {
    if (!m_pMainLayer) return;
    m_pMainLayer->setVisible(true);
    if (stage::LevelSprite* node = GetSprite("Node")) node->setTouchDisabled(false);
    m_pMainLayer->setPosition(m_pMainLayer->position().x, m_fBaseY + y);
    m_pNameLabel->setString(name);
    m_pAbilityLabel->setString(std::to_string(ability));
}

void CLeagueNode::SetResult(int trophies, int myScore, int aiScore) {
    // All trophies are hidden first, since a reused row may show more than the new result earns.
    for (int i = 0; i < kTrophies; ++i)
        if (stage::LevelSprite* trophy = GetSprite(TrophyName(i))) trophy->setVisible(false);
    if (myScore == -1 && aiScore == -1) {
        m_pScoreLabel->setVisible(false);
        if (m_pResult) m_pResult->setVisible(false);
        return;
    }
    char score[32];
    std::snprintf(score, sizeof score, "%d-%d", myScore, aiScore);
    m_pScoreLabel->setString(score);
    m_pScoreLabel->setVisible(true);
    if (m_pResult) {
        // A score of 2-1 gives frame 0, 1-2 gives frame 1 and 1-1 gives frame 2.
        m_pResult->setFrame(myScore > aiScore ? RESULT_WIN : myScore < aiScore ? RESULT_LOSS : RESULT_DRAW);
        m_pResult->setVisible(true);
    }
    // A count of 5 shows three trophies; 0 or less shows none.
    for (int i = 0; i < trophies && i < kTrophies; ++i)
        if (stage::LevelSprite* trophy = GetSprite(TrophyName(i))) trophy->setVisible(true);
}

void CLeagueNode::SetInvisible() {
    if (!m_pMainLayer) return;
    m_pMainLayer->setVisible(false);
    // Visibility and touch are switched separately, here and in RefreshNode.
    if (stage::LevelSprite* node = GetSprite("Node")) node->setTouchDisabled(true);
}

stage::LevelSprite* CLeagueNode::GetSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}
