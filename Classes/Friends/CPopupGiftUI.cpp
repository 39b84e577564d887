#include "CPopupGiftUI.h"

#include <cstdio>

#include "CConnectLoadingUI.h"
#include "CYvNet.h"
#include "FriendPageRows.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevelFile = "Levels/Popup_Friend_Gift.plhs";
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttf";
constexpr int kBallTaken = 1;

}  // namespace

CPopupGiftUI* CPopupGiftUI::create() {
    auto* page = new CPopupGiftUI();
    page->autorelease();
    return page;
}

CPopupGiftUI::~CPopupGiftUI() {
    if (m_pLoader) m_pLoader->release();
}

bool CPopupGiftUI::MakePopup(stage::Node* owner, void* world, stage::TouchObserverFn handler) {
    if (m_pLoader || !owner) return false;
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(owner, world);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pMainLayer->setZOrder(-1);
    m_pButton = m_pLoader->sprite("pop_btn");
    m_pButton->onTouchBegan(this, &CPopupGiftUI::EventButtonDown);
    m_pButton->onTouchEnded(owner, std::move(handler));

    char name[32];
    for (int i = 0; i < kRows; ++i) {
        const float d = friendpage::kRowStep * static_cast<float>(i);
        std::snprintf(name, sizeof name, "Emblem%d", i);
        m_pEmblem[i] = m_pLoader->sprite(name);
        std::snprintf(name, sizeof name, "Ball%d", i);
        m_pBall[i] = m_pLoader->sprite(name);
        m_pDate[i] = friendpage::RowLabel(m_pMainLayer, kTextFont, 14, {0, 0.5f}, {130, 652 + d});
        m_pDate[i]->setColor({0, 228, 255});
        m_pName[i] = friendpage::RowLabel(m_pMainLayer, kTextFont, 15, {0, 0.5f}, {130, 632 + d});
    }
    SetVisible(false);
    return true;
}

void CPopupGiftUI::SetButton(bool enabled) {
    const int frame = enabled ? 0 : 2;
    m_pButton->setFrame(frame);
    if (stage::LevelSprite* text = m_pLoader->sprite("GetAllTXT")) text->setFrame(frame);
    m_pButton->setTouchDisabled(!enabled);
}

void CPopupGiftUI::SetVisible(bool show) {
    if (!m_pLoader) return;
    if (!show) {
        m_pMainLayer->setPositionX(friendpage::kHiddenX);
        m_pMainLayer->setVisible(false);
        return;
    }
    const std::vector<tagFriendBallInfo>& list = CYvNet::getInstance()->gift_ball_list;
    const int n = static_cast<int>(list.size());
    bool untaken = false;
    for (int i = 0; i < kRows; ++i) {
        const bool shown = i < n;
        for (stage::Node* node : std::initializer_list<stage::Node*>{m_pEmblem[i], m_pBall[i], m_pDate[i], m_pName[i]})
            node->setVisible(shown);
        if (!shown) continue;
        const tagFriendBallInfo& b = list[static_cast<std::size_t>(i)];
        m_pEmblem[i]->setFrame(b.friend_emblem);
        m_pDate[i]->setString(friendpage::DateText(b.recv_date));
        m_pName[i]->setString(b.friend_team_name);
        const bool taken = b.ball_status == kBallTaken;
        m_pBall[i]->setFrame(taken ? 1 : 0);
        if (!taken) untaken = true;
    }
    SetButton(untaken);
    m_pMainLayer->setPositionX(0);
    m_pMainLayer->setVisible(true);
}

void CPopupGiftUI::SelectGetAll() {
    if (!m_pLoader) return;
    const std::vector<tagFriendBallInfo>& list = CYvNet::getInstance()->gift_ball_list;
    bool all = true;
    for (int i = 0; i < kRows && i < static_cast<int>(list.size()); ++i) {
        if (list[static_cast<std::size_t>(i)].ball_status == kBallTaken)
            m_pBall[i]->setFrame(1);
        else
            all = false;
    }
    if (all) {
        m_pButton->setFrame(2);
        m_pButton->setTouchDisabled(true);
    }
    if (stage::LevelSprite* text = m_pLoader->sprite("GetAllTXT")) text->setFrame(2);
}

void CPopupGiftUI::EventButtonDown(stage::TouchRecord* record) {
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    sprite->setFrame(1);
    const char* text = sprite->uniqueName() == "CloseButton" ? "CloseTXT" : "GetAllTXT";
    if (stage::LevelSprite* caption = m_pLoader->sprite(text)) caption->setFrame(1);
}

stage::LevelSprite* CPopupGiftUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}
