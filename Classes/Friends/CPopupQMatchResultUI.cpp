/*
 * Shows friend-match results from CYvNet's match_friend_list in a fixed set of rows.
 * MakeRowSprites and MakeRowLabels supply each row's nodes, which SetVisible then fills or hides.
 * SelectGet switches the shown rows to their collected look without redrawing the rest.
 */
#include "CPopupQMatchResultUI.h"

#include <cstdio>

#include "CYvNet.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kNumberFont = "fonts/arialbd.ttf";
constexpr int kGiftWaiting = 1;  // gift status of a GP reward still to collect

const CFriendResultPage::tagPageLook kLook = {"Levels/Popup_Friend_QMatch.plhs", "GetTXT", 651, 631, false};

}  // namespace

CPopupQMatchResultUI::CPopupQMatchResultUI() : CFriendResultPage(kLook) {}

CPopupQMatchResultUI* CPopupQMatchResultUI::create() {
    auto* page = new CPopupQMatchResultUI();
    page->autorelease();
    return page;
}

// The one buffer is reused for each name, so every lookup must come before the next snprintf; row
// 2 yields "Result2", "Complete2", "TxtShadow2" and "GP2".
void CPopupQMatchResultUI::MakeRowSprites(int row, char* name, std::size_t size) {
    std::snprintf(name, size, "Result%d", row);
    m_pResult[row] = m_pLoader->sprite(name);
    std::snprintf(name, size, "Complete%d", row);
    m_pComplete[row] = m_pLoader->sprite(name);
    std::snprintf(name, size, "TxtShadow%d", row);
    m_pShadow[row] = m_pLoader->sprite(name);
    std::snprintf(name, size, "GP%d", row);
    m_pGP[row] = m_pLoader->sprite(name);
}

// RowLabel returns hidden labels. The score is made visible at once, the amount only when
// SetVisible finds a waiting reward.
void CPopupQMatchResultUI::MakeRowLabels(int row, float dy) {
    m_pScore[row] = friendpage::RowLabel(m_pMainLayer, kNumberFont, 36, {0, 0.5f}, {285, 641 + dy});
    m_pScore[row]->setVisible(true);
    m_pAmount[row] = friendpage::RowLabel(m_pMainLayer, kNumberFont, 15, {0.5f, 0.5f}, {447, 638 + dy});
}

void CPopupQMatchResultUI::SetVisible(bool show) {
    if (!m_pLoader) return;
    if (!show) {
        ShowPage(false);
        return;
    }
    const std::vector<tagFriendMatchInfo>& list = CYvNet::getInstance()->match_friend_list;
    const int n = static_cast<int>(list.size());
    bool reward = false;
    for (int i = 0; i < kRows; ++i) {
        const bool shown = i < n;
        // Every node of the row is switched first; for shown rows the amount, GP and complete
        // nodes are then set again according to the gift status.
        for (stage::Node* node :
             std::initializer_list<stage::Node*>{m_pEmblem[i], m_pDate[i], m_pName[i], m_pScore[i], m_pResult[i],
                                                 m_pAmount[i], m_pGP[i], m_pComplete[i], m_pShadow[i]})
            node->setVisible(shown);
        if (!shown) continue;
        const tagFriendMatchInfo& m = list[static_cast<std::size_t>(i)];
        m_pEmblem[i]->setFrame(m.f_emblem);
        m_pDate[i]->setString(friendpage::DateText(m.match_date));
        m_pName[i]->setString(m.f_team_name);
        // Large enough for two ints of 11 characters each, the dash and the terminator.
        char score[32];
        std::snprintf(score, sizeof score, "%d-%d", m.f_score, m.my_score);
        m_pScore[i]->setString(score);
        // Frame 0 is a win for the user, 1 a loss, 2 a draw. With f_score 2 and my_score 3 the
        // label reads "2-3" and the frame is 0.
        m_pResult[i]->setFrame(m.my_score > m.f_score ? 0 : m.my_score < m.f_score ? 1 : 2);
        const bool waiting = m.gift_status == kGiftWaiting;
        // The amount text is written only for a waiting reward; otherwise the label may keep older
        // text, which stays hidden.
        if (waiting) {
            m_pAmount[i]->setString(friendpage::AmountText(m.gift_amount));
            reward = true;
        }
        m_pAmount[i]->setVisible(waiting);
        m_pGP[i]->setVisible(waiting);
        m_pComplete[i]->setVisible(!waiting);
    }
    SetButton(reward);
    ShowPage(true);
}

// Goes by the list's length alone and does not look at gift_status. A later SetVisible(true)
// decides again from the list, so the statuses there determine what is shown then.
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
