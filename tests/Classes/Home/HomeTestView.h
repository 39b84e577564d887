#pragma once
// HomeTestView: what the home suites may observe of the home screen beyond its public face. The screen keeps its
// loaders, nodes and reply bookkeeping to itself; the suites read them here, by name, so a test that looks at a
// panel, a badge or the reply state says so in one place and the screen's public section stays what the rest of
// the game calls. A view is a borrowed pointer: it may be made from a null screen, and is read only while the
// screen lives.
//
// Most reads are values. The few references that a suite writes stand for what a player or the server would have
// done by then (a button held, a day on the board, a reply state the script jumps to, the first-attendance flag of
// the run), and are marked so.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CHome.h"
#include "CHomeReplyState.h"

class CEventUI;
class CPlayerCard;

struct HomeTestView {
    explicit HomeTestView(CHome* home) : h(home) {}

    template <std::size_t N>
    using Labels = stage::TextLabel* const (&)[N];

    // ---- the run: the first-attendance popup was shown (suites set it so the board opens, or stays shut) ----
    static bool& FirstAttendanceShown() { return CHome::m_sIsFirst; }

    // ---- the levels the screen loaded ----
    stage::LevelLoader* HomeLoader() const { return h->m_pHomeLoader; }
    stage::LevelLoader* AttendanceLoader() const { return h->m_pAttendanceLoader; }
    stage::LevelLoader* MonthItemLoader() const { return h->m_pMonthItemLoader; }
    stage::LevelLoader* ItemCardLoader() const { return h->m_pItemCardLoader; }  // null once the board closes
    stage::LevelLoader* FreeTimerLoader() const { return h->m_pFreeTimerLoader; }
    stage::LevelLoader* ReviewLoader() const { return h->m_pReviewLoader; }

    // ---- the hub: the mode button and its panels, the fade screen behind them ----
    stage::LevelSprite* ModeButton() const { return h->m_pModeButton; }
    stage::LevelSprite* ModeInfo() const { return h->m_pModeInfo; }
    stage::LevelSprite* FadeScreen() const { return h->m_pFadeScreen; }
    stage::Layer* PanelLayer() const { return h->m_pPanelLayer; }
    stage::Layer* ModeMenuLayer() const { return h->m_pModeMenuLayer; }
    stage::Layer* ManageMenuLayer() const { return h->m_pManageMenuLayer; }
    stage::Layer* FriendMenuLayer() const { return h->m_pFriendMenuLayer; }
    stage::Layer* ShopMenuLayer() const { return h->m_pShopMenuLayer; }
    stage::Node* VIPEffectNode() const { return h->m_pVIPEffectNode; }
    CPopupTeamInfo* TeamInfoPopup() const { return h->m_pTeamInfoPopup; }  // the other-club popup, kept

    // ---- the club summary and the chat line ----
    Labels<4> LinePowerLabels() const { return h->m_pLinePowerLabel; }
    stage::TextLabel* RankPointLabel() const { return h->m_pRankPointLabel; }
    stage::TextLabel* StageNumberLabel() const { return h->m_pStageNumberLabel; }
    stage::TextLabel* MiniChatLabel() const { return h->m_pMiniChatLabel; }

    // ---- the side menu's marks and counts ----
    stage::LevelSprite* MissionNew() const { return h->m_pMissionNew; }
    stage::LevelSprite* MailNew() const { return h->m_pMailNew; }
    stage::LevelSprite* AttendanceNew() const { return h->m_pAttendanceNew; }
    stage::LevelSprite* GiftBoxNew() const { return h->m_pGiftBoxNew; }
    stage::LevelSprite* FreeTimerNew() const { return h->m_pFreeTimerNew; }
    stage::LevelSprite* AlarmBadge() const { return h->m_pAlarmBadge; }
    stage::LevelSprite* NewPlayerMark() const { return h->m_pNewPlayerMark; }
    stage::LevelSprite* NewItemMark() const { return h->m_pNewItemMark; }
    stage::TextLabel* NewMailCountLabel() const { return h->m_pNewMailCountLabel; }
    stage::TextLabel* AttendanceCountLabel() const { return h->m_pAttendanceCountLabel; }
    stage::TextLabel* GiftBallCountLabel() const { return h->m_pGiftBallCountLabel; }
    stage::TextLabel* AlarmCountLabel() const { return h->m_pAlarmCountLabel; }

    // ---- the attendance board, the month item and the gift popup ----
    stage::Layer* PopupParentLayer() const { return h->m_pPopupParentLayer; }
    stage::Layer* AttendanceGiftPopup() const { return h->m_pAttendanceGiftPopup; }  // null when closed
    stage::TextLabel* AttendanceLabel() const { return h->m_pAttendanceLabel; }
    stage::Node* AttendanceEffectNode() const { return h->m_pAttendanceEffectNode; }
    Labels<4> MonthItemLabels() const { return h->m_pMonthItemLabel; }
    const std::vector<CPlayerCard*>& RewardCards() const { return h->m_vecRewardCards; }
    // Written: the board's day as the server would have counted it.
    int& AttendanceDay() const { return h->m_nAttendanceDay; }
    int MonthTab() const { return h->m_nMonthTab; }
    // 0 not bought, 1 today's diamonds open, 2 taken, 3 payment started.
    int MonthItemView() const { return h->m_nMonthItemView; }

    // ---- the free-card timers and the review ----
    stage::Layer* FreeTimerPopupLayer() const { return h->m_pFreeTimerPopupLayer; }
    // Slot-0 countdown, slot-1 countdown, slot-0 count.
    Labels<3> FreeTimerLabels() const { return h->m_pFreeTimerLabel; }
    stage::Layer* ReviewPopupLayer() const { return h->m_pReviewPopupLayer; }
    CPlayerCard* ReviewRewardCard() const { return h->m_pReviewRewardCard; }

    // ---- the event popup ----
    CEventUI* EventUI() const { return h->m_pEventUI; }

    // ---- the reply state and the input guards ----
    // Written: a reply state a script jumps to.
    eHomeReplyState& ReplyState() const { return h->m_nReplyState; }
    const std::vector<eHomeReplyState>& DeferredStates() const { return h->m_vecDeferredStates; }
    const std::vector<eHomeReplyState>& MissionRereads() const { return h->m_vecMissionRereads; }
    // Written: a button held down.
    uint8_t& ButtonDown() const { return h->m_bButtonDown; }
    uint8_t MessageBoxUp() const { return h->m_bMessageBox; }
    int64_t EntryTime() const { return h->m_nEntryTime; }  // seconds, 0 before the layout is built

    CHome* h;
};
