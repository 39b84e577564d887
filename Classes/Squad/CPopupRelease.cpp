/*
 * Drives the release popup from two shared sources: the selection in CYvNet's release_list and the
 * squad in CClubInfoManager's my_team. The first showing loads the level and creates the sprites,
 * labels and one card; later showings reuse them and refill the cards. RefreshPlayerCard has to
 * run before ShowGetGP is scheduled, since it computes the total that the count climbs to. Closing
 * goes through DisablePopUp, which leaves the popup on screen for kCloseDelay until DelaySetTouch
 * sets the touch lock and detaches it.
 */
#include "CPopupRelease.h"

#include <string>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupNoticeUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqStaticInstance.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

CPopupRelease* CPopupRelease::m_Inst = nullptr;

namespace {
constexpr const char* kLevelFile = "Levels/Popup_Release.plhs";
constexpr const char* kFont = "fonts/arialbd.ttf";
// Indexed by card grade, so the order must follow the grade numbers: grade 2 reads the Gold
// column.
constexpr const char* kGradeColumns[] = {"Normal", "Silver", "Gold", "Legend"};
constexpr stage::Point kCardMake{240, -575};

// A card's layer scales about its centre by default; the fanned cards scale about their bottom-left corner, the
// corner their places are written for, so that the enlarged cards stand above the count and GP lines.
void PivotAtCorner(CPlayerCard* card) {
    card->GetMainLayer()->setAnchorPoint(stage::Point(0, 0));
}
}  // namespace

CPopupRelease* CPopupRelease::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CPopupRelease::CPopupRelease() = default;

CPopupRelease::~CPopupRelease() {
    for (CPlayerCard* card : m_Cards) card->Destroy();
    // The loader exists only once InitPopUp has run, hence the check.
    if (m_pLoader) m_pLoader->release();
}

int CPopupRelease::ReleaseGP(int level, int grade) {
    // The grade is checked first because it indexes the four entries of kGradeColumns.
    if (grade < 0 || grade > 3) return 0;
    stage::Dict* row = uikit::FirstRow("GameData.sqlite", "PlayerReleaseGP", "Level", uikit::Decimal(level));
    return row ? row->getInt(kGradeColumns[grade]) : 0;  // a level without a row pays nothing
}

// Runs once per instance: Show takes a non-null m_pLoader as the sign that everything created here
// exists.
void CPopupRelease::InitPopUp(stage::Node* parent, int z) {
    if (parent) parent->addChild(this, z);
    m_pContentLayer = stage::Layer::create();
    addChild(m_pContentLayer);
    m_pLoader = stage::LevelLoader::createFromCache(kLevelFile);
    m_pLoader->addObjects(m_pContentLayer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pCardLayer = stage::Layer::create();
    m_pContentLayer->addChild(m_pCardLayer, 200);
    // The first card of the pool gets placeholder values; RefreshPlayerCard hides it and refills
    // it as soon as one card is selected.
    auto* first = new CPlayerCard();
    first->MakePlayerCard(m_pCardLayer, 0, 0, 2, 0, "NoName", "00", 0, kCardMake, 0, nullptr, 0, 1);
    if (stage::LevelSprite* shadow = first->GetLHSprite("Shadow")) shadow->setVisible(false);
    PivotAtCorner(first);
    m_Cards.push_back(first);
    m_pCardLayer->setPosition({1, 110});
    m_pClose = m_pLoader->sprite("Close");
    m_pOK = m_pLoader->sprite("OK");
    m_pOKText = m_pLoader->sprite("OKText");
    m_pLine0 = m_pLoader->sprite("ELine0");
    m_pLine1 = m_pLoader->sprite("ELine1");
    m_pGPLabel = stage::TextLabel::create("", kFont, 26);
    m_pGPLabel->setPosition({315, 357});
    m_pMainLayer->addChild(m_pGPLabel, 10);
    m_pCountLabel = stage::TextLabel::create("", kFont, 18);
    m_pCountLabel->setPosition({285, 392});
    m_pMainLayer->addChild(m_pCountLabel, 10);
    m_pWarningLabel = stage::TextLabel::create(GetStringData(kWarningText), kFont, 18);
    m_pWarningLabel->setColor({255, 0, 0});
    m_pWarningLabel->setPosition({285, 322});
    m_pMainLayer->addChild(m_pWarningLabel, 10);
}

void CPopupRelease::Show(stage::Node* parent, CPopupHandler handler, bool warning, bool busy, int z) {
    CGameData::sharedGameData()->SetTouchLock(busy);
    if (m_pLoader) {
        // Resets the count and the warning of the last showing. If the popup is still attached,
        // this also schedules DelaySetTouch, which must be cancelled below or it would detach the
        // newly shown popup 0.2 s later.
        DisablePopUp(busy);
        unschedule(&CPopupRelease::DelaySetTouch);
        removeFromParent(false);
        if (parent) parent->addChild(this, z);
    } else {
        InitPopUp(parent, z);
    }
    for (stage::LevelSprite* button : {m_pClose, m_pOK}) {
        // The observers of the previous showing go first, so that a reused popup doesn't call an
        // earlier caller's handler.
        button->stopTouchObservers();
        button->onTouchBegan(this, &CPopupRelease::EventButtonDown);
        if (handler.callable()) button->onTouchEnded(handler.target, handler.fn);
    }
    m_pOK->setVisible(true);
    m_pOKText->setVisible(true);
    m_pContentLayer->setScale(0.5f);
    m_pContentLayer->runAction(stage::act::sequence({stage::act::scaleTo(0.1, 1.1f), stage::act::scaleTo(0.1, 1.0f)}));
    // Set after DisablePopUp, which clears it, and before RefreshPlayerCard, which shows or hides
    // the warning by it.
    m_bWarning = warning;
    RefreshPlayerCard();
    schedule(&CPopupRelease::ShowGetGP);
    // The streaks cross in opposite directions, from x 700 to -150 and from -150 to 700. One round
    // takes 1.0 + 1.5 + 4.0 = 6.5 s, and the fades of 0.5 and 1.0 s fill the 1.5 s move exactly.
    const struct {
        stage::LevelSprite* line;
        stage::Point from;
        float dx;
    } streaks[] = {{m_pLine0, {700, 646}, -850}, {m_pLine1, {-150, 208}, 850}};
    for (const auto& s : streaks) {
        if (!s.line) continue;
        s.line->stopAllActions();
        s.line->setOpacity(0);
        s.line->runAction(stage::act::repeatForever(stage::act::sequence(
            {stage::act::place(s.from), stage::act::delay(1.0),
             stage::act::spawn({stage::act::easeExponentialIn(stage::act::moveBy(1.5, {s.dx, 0})),
                                stage::act::sequence({stage::act::fadeIn(0.5), stage::act::fadeOut(1.0)})}),
             stage::act::delay(4.0)})));
    }
}

// Uses m_Cards as a pool: all cards are hidden, the first n are refilled and shown, and new ones
// are made only when the selection outgrows the pool. With three cards in the pool, a selection of
// five creates two more, and a selection of two leaves the third hidden.
void CPopupRelease::RefreshPlayerCard() {
    m_nGPTotal = 0;
    for (CPlayerCard* card : m_Cards) card->GetMainLayer()->setVisible(false);
    const tagTeamInfo& team = CClubInfoManager::sharedClubInfoManager()->my_team;
    const auto& selection = CYvNet::getInstance()->release_list;
    // Entries outside the squad are skipped.
    std::vector<int> indexes;
    // The indexes are gathered before any card is placed because CardX needs the final count.
    for (const auto& entry : selection)
        if (entry.first >= 0 && static_cast<std::size_t>(entry.first) < team.squad.size())
            indexes.push_back(entry.first);
    const int n = static_cast<int>(indexes.size());
    for (int i = 0; i < n; ++i) {
        const int k = indexes[static_cast<std::size_t>(i)];
        const tagPlayerInfo& p = team.squad[static_cast<std::size_t>(k)];
        const std::string power = uikit::Decimal(team.GetPlayerPower(k, 3, -1));
        CPlayerCard* card = nullptr;
        if (static_cast<std::size_t>(i) < m_Cards.size()) {
            card = m_Cards[static_cast<std::size_t>(i)];
            card->GetMainLayer()->setVisible(true);
            card->RefreshCard(p.player_position, p.player_card_class, p.player_condition, p.player_potenial, p.Tran_CN,
                              power, p.player_re_level, p.CardCategory, p.face_image, 0, kCardScale);
        } else {
            card = new CPlayerCard();
            card->MakePlayerCard(m_pCardLayer, p.player_position, p.player_card_class, p.player_condition,
                                 p.player_potenial, p.Tran_CN, power, p.player_re_level, kCardMake, p.CardCategory,
                                 p.face_image, 0, kCardScale);
            if (stage::LevelSprite* shadow = card->GetLHSprite("Shadow")) shadow->setVisible(false);
            PivotAtCorner(card);
            m_Cards.push_back(card);
        }
        // The fan stays centred on x 285 whatever n is: three cards stand at 265, 285 and 305.
        card->GetMainLayer()->setPosition({CardX(i, n), kCardY});
        m_nGPTotal += ReleaseGP(p.player_re_level, p.player_card_class);
    }
    m_pGPLabel->setString("");
    std::string count = GetStringData(kCountText);
    // The number replaces the #[] mark, or goes at the end of a text without one.
    const std::size_t at = count.find("#[]");
    if (at != std::string::npos)
        count.replace(at, 3, uikit::Decimal(n));
    else
        count += uikit::Decimal(n);
    m_pCountLabel->setString(count);
    m_pWarningLabel->setVisible(m_bWarning);
}

// Each tick adds a share of the total: with 300 GP and a dt of 0.1 the count grows by 45. The last
// step is cut to the exact total, and a total of 0 ends the schedule on the first tick.
void CPopupRelease::ShowGetGP(float dt) {
    m_fShownGP += static_cast<float>(m_nGPTotal) * dt * 1.5f;
    if (m_fShownGP >= static_cast<float>(m_nGPTotal)) {
        m_fShownGP = static_cast<float>(m_nGPTotal);
        unschedule(&CPopupRelease::ShowGetGP);
    }
    char buffer[32];
    NumToCommaString(static_cast<int>(m_fShownGP), buffer, sizeof(buffer));
    m_pGPLabel->setString(buffer);
}

// Keeps busy in m_bClosing, which holds back EventButtonDown and becomes the touch lock when
// DelaySetTouch fires. Without a parent only the fields are reset, as there is nothing to detach.
void CPopupRelease::DisablePopUp(bool busy) {
    m_fShownGP = 0;
    m_bWarning = false;
    m_bClosing = busy;
    if (!parent()) return;
    // Removed at once, so that a second press during the closing delay doesn't reach the caller.
    for (stage::LevelSprite* button : {m_pClose, m_pOK})
        if (button) button->stopTouchObservers();
    unschedule(&CPopupRelease::ShowGetGP);
    scheduleOnce(&CPopupRelease::DelaySetTouch, kCloseDelay);
}

void CPopupRelease::DelaySetTouch(float) {
    CGameData::sharedGameData()->SetTouchLock(m_bClosing);
    removeFromParent(false);
}

void CPopupRelease::EventButtonDown(stage::TouchRecord* record) {
    // No pressed look while the loading display is shown, a busy closing is under way or a notice
    // popup is attached.
    if ((CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) || m_bClosing) return;
    if (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent()) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    sprite->setFrame(1);
    if (sprite == m_pOK && m_pOKText) m_pOKText->setFrame(1);
}

void CPopupRelease::onEnter() {
    stage::Layer::onEnter();
    // Undoes the value that DisablePopUp stores during a busy reshow; otherwise the buttons would
    // show no press.
    m_bClosing = false;
}

void CPopupRelease::onExit() {
    if (m_pLine0) m_pLine0->stopAllActions();
    if (m_pLine1) m_pLine1->stopAllActions();
    // The press handler sets only the pressed frame, so the reused buttons are put back here.
    if (m_pOK) m_pOK->setFrame(0);
    if (m_pOKText) m_pOKText->setFrame(0);
    stage::Layer::onExit();
}
