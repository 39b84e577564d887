/*
 * Fills the fixed rows of a gift page from CYvNet's gift_ball_list. MakeRowSprites fetches the
 * ball sprites by name, SetVisible redraws everything from the list, and SelectGetAll updates only
 * balls, button and caption. Both read the list afresh, so it must be current before they are
 * called.
 */
#include "CPopupGiftUI.h"

#include <cstdio>

#include "CYvNet.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr int kBallTaken = 1;

const CFriendResultPage::tagPageLook kLook = {"Levels/Popup_Friend_Gift.plhs", "GetAllTXT", 652, 632, true};

}  // namespace

CPopupGiftUI::CPopupGiftUI() : CFriendResultPage(kLook) {}

CPopupGiftUI* CPopupGiftUI::create() {
    auto* page = new CPopupGiftUI();
    page->autorelease();
    return page;
}

// The name buffer belongs to the caller; row 3 looks up "Ball3".
void CPopupGiftUI::MakeRowSprites(int row, char* name, std::size_t size) {
    std::snprintf(name, size, "Ball%d", row);
    m_pBall[row] = m_pLoader->sprite(name);
}

void CPopupGiftUI::SetVisible(bool show) {
    if (!m_pLoader) return;
    if (!show) {
        ShowPage(false);
        return;
    }
    const std::vector<tagFriendBallInfo>& list = CYvNet::getInstance()->gift_ball_list;
    const int n = static_cast<int>(list.size());
    // Becomes true when a shown row has a ball not yet taken, and alone decides the button's
    // state. Entries past the seventh are neither shown nor counted, and an empty list leaves it
    // false.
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
    ShowPage(true);
}

void CPopupGiftUI::SelectGetAll() {
    if (!m_pLoader) return;
    const std::vector<tagFriendBallInfo>& list = CYvNet::getInstance()->gift_ball_list;
    // Starts true, so an empty list also ends with the button disabled.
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
    if (stage::LevelSprite* text = Caption()) text->setFrame(2);
}
