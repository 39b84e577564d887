/*
 * Builds the reward popup from its level when it enters the stage, then fills the same widgets for
 * one panel or the other. AddPopup sets the order: adding the popup to the scene leads to onEnter,
 * which creates the loader, labels and button handlers; PopIn then animates the main layer, and
 * SetRewardPanel writes the packet singleton's values into labels and sprites. m_bGradePanel
 * remembers which panel is up, and the button's release handler reads it to choose between the
 * second panel and closing.
 */
#include "CPopupRankResultUI.h"

#include <cstdio>
#include <string>
#include <vector>

#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "RankRules.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/View.h"

namespace {
constexpr const char* kLevel = "Levels/Popup_Ranking_Reward.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr int kPointUnitText = 1070008;
constexpr int kRankingUnitText = 2030019;
// Slot centres 128 apart, the middle one at about half of the 569 fallback width.
constexpr float kItemX[3] = {156, 284, 412};

stage::Size WindowSize() {
    if (stage::View* view = stage::Engine::shared().view()) return view->designSize();
    return {569, 853};
}
}  // namespace

CPopupRankResultUI* CPopupRankResultUI::create() {
    auto* popup = new CPopupRankResultUI();
    popup->autorelease();
    return popup;
}

CPopupRankResultUI::~CPopupRankResultUI() {
    // The streak actions are stopped while the loader still holds the line sprites; its release
    // comes after.
    for (stage::LevelSprite* line : m_pLines)
        if (line) line->stopAllActions();
    if (m_pLoader) m_pLoader->release();
}

stage::LevelSprite* CPopupRankResultUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

void CPopupRankResultUI::onEnter() {
    stage::Layer::onEnter();
    // Entering the stage again keeps the widgets already built; a second build would overwrite
    // m_pLoader and lose its reference.
    if (m_pLoader) return;
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    m_pMain = m_pLoader->layer("MAIN_LAYER");
    stage::LevelSprite* fade = m_pLoader->sprite("FadeScreen");
    // The fade sprite moves from the level to this layer. The extra reference keeps it alive
    // between removeFromParent and addChild, and release() below gives it back once this layer
    // owns the sprite.
    fade->retain();
    fade->removeFromParent(true);
    m_pLoader->takeOut(fade);
    fade->setAnchorPoint({0.5f, 0.5f});
    const stage::Size win = WindowSize();
    fade->setPosition(win.width / 2, win.height / 2);
    // As a child of the popup and not of m_pMain, the fade keeps its size and place while PopIn
    // scales the panel; order -1 puts it behind.
    addChild(fade, -1);
    fade->release();
    // Swallowing needs a began handler to take the touch, so the empty EventDummy is enough to
    // keep touches from reaching the scene below.
    fade->setSwallow(true);
    fade->onTouchBegan(this, &CPopupRankResultUI::EventDummy);
    m_pButton = m_pLoader->sprite("pop_btn");
    m_pButton->setSwallow(true);
    m_pButton->onTouchBegan(this, &CPopupRankResultUI::EventButtonDown);
    m_pButton->onTouchEnded(this, &CPopupRankResultUI::EventButtonUp);
    m_pTitle = stage::TextLabel::create("", kFont, 26);
    m_pTitle->setPosition(m_pLoader->gameScreenSize().width / 2, 486);
    m_pMain->addChild(m_pTitle, 2);
    for (int i = 0; i < 3; ++i) {
        m_pItem[i] = stage::TextLabel::create("", kFont, 16);
        m_pItem[i]->setPosition(kItemX[i], 288);
        m_pMain->addChild(m_pItem[i]);
    }
    m_pLines[0] = m_pLoader->sprite("ELine0");
    m_pLines[1] = m_pLoader->sprite("ELine1");
    uikit::StartStreak(m_pLines[0], {700, 678}, {-850, 0});
    uikit::StartStreak(m_pLines[1], {-150, 119}, {850, 0});
}

// Needs m_pLoader and m_pMain, so onEnter must have run. at(s) gives the position that keeps the
// panel centred at scale s: with window and level both 569 wide, s = 0.3 gives x = 284.5 - 85.35 =
// 199.15, and s = 1.1 gives -28.45.
void CPopupRankResultUI::PopIn() {
    const stage::Size win = WindowSize();
    const stage::Size screen = m_pLoader->gameScreenSize();
    auto at = [&](float s) {
        return stage::Point(win.width / 2 - screen.width / 2 * s, win.height / 2 - screen.height / 2 * s);
    };
    m_pMain->stopAllActions();
    m_pMain->setScale(0.3f);
    m_pMain->setPosition(at(0.3f));
    using namespace stage::act;
    // Move and scale run side by side with equal durations, so the panel stays centred while it
    // overshoots to 1.1 and settles at 1.0 and the origin after 0.25 seconds.
    m_pMain->runAction(spawn({sequence({moveTo(0.15, at(1.1f)), moveTo(0.1, {0, 0})}),
                              sequence({scaleTo(0.15, 1.1f), scaleTo(0.1, 1.0f)})}));
}

int CPopupRankResultUI::AddPopup() {
    if (!g_pJqScene) return 0;
    g_pJqScene->addChild(this, kSceneZ);
    setTouchEnabled(true);
    PopIn();
    // Without grade items the popup opens straight on the hall-of-fame panel.
    SetRewardPanel(!CYvNet::getInstance()->grade_indemn_items.empty());
    return 1;
}

void CPopupRankResultUI::SetRewardPanel(bool gradePanel) {
    if (!m_pLoader) return;
    const CYvNet* net = CYvNet::getInstance();
    m_bGradePanel = gradePanel;
    // Sprites that belong to one panel only are hidden first, so switching panels leaves nothing
    // of the previous one.
    for (const char* name : {"Block0", "rp_rankback", "rp_ranktitle_sub"}) m_pLoader->sprite(name)->setVisible(false);
    char buf[128];
    NumToCommaString(gradePanel ? net->rank_point : net->ranking, buf, sizeof buf);
    m_pTitle->setString(std::string(buf) + GetStringData(gradePanel ? kPointUnitText : kRankingUnitText));
    const std::vector<tagRankGift>& items = gradePanel ? net->grade_indemn_items : net->legend_indemn_items;
    // Three slots are filled in order: two items show slots 0 and 1 and hide slot 2, and items
    // after the third are not shown.
    for (int i = 0; i < 3; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Item0-%d", i);
        stage::LevelSprite* icon = m_pLoader->sprite(name);
        const bool has = i < static_cast<int>(items.size());
        m_pItem[i]->setVisible(has);
        icon->setVisible(has);
        if (!has) continue;
        int mainImage = 0;
        const tagRankGift& g = items[static_cast<std::size_t>(i)];
        // mainImage is an output argument of this call, so the icon frame can be set only
        // afterwards.
        m_pItem[i]->setString(GetStringItemCount(g.item_seq, g.item_count, mainImage));
        icon->setFrame(mainImage);
    }
    stage::LevelSprite* caption = m_pLoader->sprite("rp_rewardtxt_01");
    if (gradePanel) {
        caption->setFrame(0);
        stage::LevelSprite* badge = m_pLoader->sprite("Block0");
        badge->setVisible(true);
        if (rankrules::HasGrade(net->rank_grade)) badge->setFrame(net->rank_grade);
    } else {
        caption->setFrame(1);
        m_pLoader->sprite("rp_rankback")->setVisible(true);
        m_pLoader->sprite("rp_ranktitle_sub")->setVisible(true);
    }
}

void CPopupRankResultUI::EventDummy(stage::TouchRecord*) {}

void CPopupRankResultUI::EventButtonDown(stage::TouchRecord*) {
    m_pButton->setFrame(1);
    m_pLoader->sprite("pop_btn_confirm_txt")->setFrame(1);
}

void CPopupRankResultUI::EventButtonUp(stage::TouchRecord* record) {
    // The pressed look is undone before the inside test, so a release outside the button restores
    // it too.
    m_pButton->setFrame(0);
    m_pLoader->sprite("pop_btn_confirm_txt")->setFrame(0);
    if (!IsTouchInside(record)) return;
    if (m_bGradePanel && !CYvNet::getInstance()->legend_indemn_items.empty()) {
        // This clears m_bGradePanel, so the next release inside the button falls through to the
        // close below.
        SetRewardPanel(false);
        PopIn();
        return;
    }
    removeFromParent(true);
}
