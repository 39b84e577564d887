#include "CPopupQMatchResultUI.h"

#include <cstdio>

#include "CYvNet.h"
#include "FriendPageRows.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevelFile = "Levels/Popup_Friend_QMatch.plhs";
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kNumberFont = "fonts/arialbd.ttf";
constexpr int kGiftWaiting = 1;  // gift status of a GP reward still to collect

}  // namespace

CPopupQMatchResultUI* CPopupQMatchResultUI::create() {
    auto* page = new CPopupQMatchResultUI();
    page->autorelease();
    return page;
}

CPopupQMatchResultUI::~CPopupQMatchResultUI() {
    if (m_pLoader) m_pLoader->release();
}

bool CPopupQMatchResultUI::MakePopup(stage::Node* owner, void* world, stage::TouchObserverFn handler) {
    if (m_pLoader || !owner) return false;
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(owner, world);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pMainLayer->setZOrder(-1);
    m_pButton = m_pLoader->sprite("pop_btn");
    m_pButton->onTouchBegan(this, &CPopupQMatchResultUI::EventButtonDown);
    m_pButton->onTouchEnded(owner, std::move(handler));

    char name[32];
    for (int i = 0; i < kRows; ++i) {
        const float d = friendpage::kRowStep * static_cast<float>(i);
        std::snprintf(name, sizeof name, "Emblem%d", i);
        m_pEmblem[i] = m_pLoader->sprite(name);
        std::snprintf(name, sizeof name, "Result%d", i);
        m_pResult[i] = m_pLoader->sprite(name);
        std::snprintf(name, sizeof name, "Complete%d", i);
        m_pComplete[i] = m_pLoader->sprite(name);
        std::snprintf(name, sizeof name, "TxtShadow%d", i);
        m_pShadow[i] = m_pLoader->sprite(name);
        std::snprintf(name, sizeof name, "GP%d", i);
        m_pGP[i] = m_pLoader->sprite(name);
        m_pDate[i] = friendpage::RowLabel(m_pMainLayer, kTextFont, 14, {0, 0.5f}, {130, 651 + d});
        m_pDate[i]->setColor({0, 228, 255});
        m_pName[i] = friendpage::RowLabel(m_pMainLayer, kTextFont, 15, {0, 0.5f}, {130, 631 + d});
        m_pScore[i] = friendpage::RowLabel(m_pMainLayer, kNumberFont, 36, {0, 0.5f}, {285, 641 + d});
        m_pScore[i]->setVisible(true);
        m_pAmount[i] = friendpage::RowLabel(m_pMainLayer, kNumberFont, 15, {0.5f, 0.5f}, {447, 638 + d});
    }
    SetVisible(false);
    return true;
}

void CPopupQMatchResultUI::SetButton(bool enabled) {
    const int frame = enabled ? 0 : 2;
    m_pButton->setFrame(frame);
    if (stage::LevelSprite* text = m_pLoader->sprite("GetTXT")) text->setFrame(frame);
    m_pButton->setTouchDisabled(!enabled);
}

void CPopupQMatchResultUI::SetVisible(bool show) {
    if (!m_pLoader) return;
    if (!show) {
        m_pMainLayer->setPositionX(friendpage::kHiddenX);
        m_pMainLayer->setVisible(false);
        return;
    }
    const std::vector<tagFriendMatchInfo>& list = CYvNet::getInstance()->match_friend_list;
    const int n = static_cast<int>(list.size());
    bool reward = false;
    for (int i = 0; i < kRows; ++i) {
        const bool shown = i < n;
        for (stage::Node* node :
             std::initializer_list<stage::Node*>{m_pEmblem[i], m_pDate[i], m_pName[i], m_pScore[i], m_pResult[i],
                                                 m_pAmount[i], m_pGP[i], m_pComplete[i], m_pShadow[i]})
            node->setVisible(shown);
        if (!shown) continue;
        const tagFriendMatchInfo& m = list[static_cast<std::size_t>(i)];
        m_pEmblem[i]->setFrame(m.f_emblem);
        m_pDate[i]->setString(friendpage::DateText(m.match_date));
        m_pName[i]->setString(m.f_team_name);
        char score[32];
        std::snprintf(score, sizeof score, "%d-%d", m.f_score, m.my_score);
        m_pScore[i]->setString(score);
        m_pResult[i]->setFrame(m.my_score > m.f_score ? 0 : m.my_score < m.f_score ? 1 : 2);
        const bool waiting = m.gift_status == kGiftWaiting;
        if (waiting) {
            m_pAmount[i]->setString(friendpage::AmountText(m.gift_amount));
            reward = true;
        }
        m_pAmount[i]->setVisible(waiting);
        m_pGP[i]->setVisible(waiting);
        m_pComplete[i]->setVisible(!waiting);
    }
    SetButton(reward);
    m_pMainLayer->setPositionX(0);
    m_pMainLayer->setVisible(true);
}

void CPopupQMatchResultUI::SelectGet() {
    if (!m_pLoader) return;
    const int n = static_cast<int>(CYvNet::getInstance()->match_friend_list.size());
    for (int i = 0; i < kRows && i < n; ++i) {
        m_pAmount[i]->setVisible(false);
        m_pGP[i]->setVisible(false);
        m_pComplete[i]->setVisible(true);
    }
    SetButton(false);
}

void CPopupQMatchResultUI::EventButtonDown(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    sprite->setFrame(1);
    const char* text = sprite->uniqueName() == "CloseButton" ? "CloseTXT" : "GetTXT";
    if (stage::LevelSprite* caption = m_pLoader->sprite(text)) caption->setFrame(1);
}

stage::LevelSprite* CPopupQMatchResultUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}
