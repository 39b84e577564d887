// CMarket: the reply state machine and the error texts.

#include <cstring>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CMarket.h"
#include "CMarketNet.h"
#include "CPopupGetItemUI.h"
#include "CPopupMarket.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "GameStrings.h"
#include "NetPacketIds.h"
#include "PacketsIds.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"

namespace {

// Reply id -> the state OnNetReceive records.
struct tagReplyState {
    int reply;
    int state;
};
// A reply added here also needs a case in CheckState; without one its state falls into the default
// branch and nothing happens.
constexpr tagReplyState kReplyStates[] = {
    {API_JQ_SC_INFO_RECOMMEND_TRANSFER_LIST, MARKET_STATE_RECOMMEND},
    {API_JQ_SC_SEARCH_TRANSFER_LIST, MARKET_STATE_SEARCH},
    {API_JQ_SC_INFO_SALE_TRANSFER_PLAYER, MARKET_STATE_PRICE},
    {API_JQ_SC_REG_SALE_TRANSFER_PLAYER, MARKET_STATE_REGISTERED},
    {API_JQ_SC_INFO_USER_ON_SALE_TRANSFER_PLAYER, MARKET_STATE_OWN_SALES},
    {API_JQ_SC_GET_USER_ON_SALE_TRANSFER_PLAYER, MARKET_STATE_COLLECTED},
    {API_JQ_SC_CANCEL_USER_ON_SALE_TRANSFER_PLAYER, MARKET_STATE_CANCELLED},
    {API_JQ_SC_BUY_SALE_TRANSFER_PLAYER, MARKET_STATE_BOUGHT},
};

// Market error code -> its toast and what follows it.
enum eErrorEffect { ERROR_TOAST_ONLY, ERROR_REMOVE_OFFER, ERROR_REFETCH_SALES, ERROR_CLOSE_NOTICE };
struct tagErrorRow {
    int code;
    int text;
    eErrorEffect effect;
};
// Each code stands here once. A code that is not listed gets kOtherErrorText in ActOnError.
constexpr tagErrorRow kErrorRows[] = {
    {-51, 1230009, ERROR_TOAST_ONLY}, {-52, 1270006, ERROR_REMOVE_OFFER},  {-53, 1270007, ERROR_TOAST_ONLY},
    {-54, 1270008, ERROR_TOAST_ONLY}, {-55, 1270011, ERROR_REFETCH_SALES}, {-56, 1270012, ERROR_CLOSE_NOTICE},
};
constexpr int kOtherErrorText = 993000;  // "#[]" takes the code

constexpr int kViewRecommend = 438;
// Goes to both BaseOffset and PresentList for the search list, so the saved offset and the shown
// list rest on the same figure.
constexpr int kViewSearch = 457;
constexpr int kViewOwnSale = 598;

}  // namespace

// MARKET_STATE_IDLE doubles as the answer for a reply that is not in the table; both network
// callbacks test for it before they touch the state.
int MarketStateOfReply(int replyId) {
    for (const tagReplyState& row : kReplyStates)
        if (row.reply == replyId) return row.state;
    return MARKET_STATE_IDLE;
}

// Only records what arrived; CheckState does the work later, from its timer. There is one state
// and no queue, so a second mapped reply that comes before the next check replaces the first.
void CMarket::OnNetReceive(int replyId) {
    if (replyId == API_JQ_SC_BUY_ITEM_RESULT) {
        // Scheduled with delay 0 instead of called, so the popup opens from the scheduler and not
        // inside the network callback.
        if (CMarketNet::PayInfoCount() > 0) scheduleOnce(&CMarket::EventOpenOKPopup, 0);
        return;
    }
    const int state = MarketStateOfReply(replyId);
    // An unmapped reply must not write idle here, or it would wipe a state that CheckState has yet
    // to handle.
    if (state != MARKET_STATE_IDLE) m_nState = state;
}

void CMarket::OnNetError(int replyId, int code) {
    // The code is kept for every failed reply, but only a failed market reply moves the state on
    // to ActOnError, which reads it.
    m_nLastError = code;
    if (MarketStateOfReply(replyId) != MARKET_STATE_IDLE) m_nState = MARKET_STATE_ERROR;
}

// Makes sure a reply is acted on once: the loading layer goes, the timer stops and the state is
// idle. It has to run before the state's own action, since afterwards it would cancel any state or
// timer which that action had set up.
void CMarket::StateHead() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    unschedule(stage::TimerKey(&CMarket::CheckState));
    m_nState = MARKET_STATE_IDLE;
}

// Fills in, in place, the card details of each offer, looked up by player_cardId. The other fields
// of the offer stay as they were received, and running it twice on the same list just copies the
// same details again.
void CMarket::CompleteOffers(std::vector<tagPlayerInfo>& list) {
    const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    for (tagPlayerInfo& offer : list) {
        const std::string id = std::to_string(offer.player_cardId);
        const tagPlayerInfo card = club->MakePlayerInfo(id.c_str(), 0);
        offer.UniformNum = card.UniformNum;
        offer.Country = card.Country;
        // These fields are arrays inside the struct, so sizeof covers the whole text. If one
        // became a pointer, this would copy only the pointer's own size.
        std::memcpy(offer.Country_String, card.Country_String, sizeof(offer.Country_String));
        std::memcpy(offer.face_image, card.face_image, sizeof(offer.face_image));
        std::memcpy(offer.Tran_CN, card.Tran_CN, sizeof(offer.Tran_CN));
        std::memcpy(offer.League_String, card.League_String, sizeof(offer.League_String));
        std::memcpy(offer.Club_String, card.Club_String, sizeof(offer.Club_String));
    }
}

// Every tab but 0 means the search list here, so callers first make sure that tab 0 or the search
// results are showing. The index is a row of the list as it was when the popup opened, so the
// removal has to come before other changes to that list.
void CMarket::RemoveBoughtOffer() {
    // The offer the popup showed leaves the list of its own tab; a stale index removes nothing.
    const int index = m_pPopup ? m_pPopup->GetRecordIndex() : -1;
    std::vector<tagPlayerInfo>& list = m_nTab == 0 ? CMarketNet::RecommendList() : CMarketNet::SearchList();
    if (index >= 0 && static_cast<std::size_t>(index) < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// Polled by a timer while a request is out. The waiting states have no case, so they fall to the
// default and the next tick looks again.
void CMarket::CheckState(float) {
    switch (m_nState) {
        case MARKET_STATE_RECOMMEND:
            StateHead();
            InitTab0();
            break;
        case MARKET_STATE_PRICE:
            StateHead();
            ShowPriceRange();
            break;
        case MARKET_STATE_SEARCH:
            StateHead();
            ShowSearchResults();
            break;
        case MARKET_STATE_OWN_SALES:
            StateHead();
            CompleteOffers(CMarketNet::OwnSales());
            // If the user has left the tab, the offers are still completed above, but the row
            // count and the list on screen belong to another tab and stay untouched.
            if (m_nTab != 3) break;
            m_nRowCount = ListSize(MARKET_LIST_OWN_SALE);
            if (m_nRowCount == 0) ShowEmptyText(3);
            PresentList(MARKET_LIST_OWN_SALE, kViewOwnSale, m_nSavedOffset[MARKET_OFFSET_TAB3]);
            break;
        case MARKET_STATE_REGISTERED:
            StateHead();
            FinishRegistration();
            break;
        case MARKET_STATE_CANCELLED:
            CMarketNet::GetCardOpenPlayer();
            RefreshHeader();
            CPopupNoticeUI::GetInstance()->DisablePopUp(false);
            // The sales are fetched again instead of edited here, so the list is redrawn by the
            // MARKET_STATE_OWN_SALES case when that reply arrives.
            SendRequest(MARKET_STATE_WAIT_OWN_SALES, API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER);
            break;
        case MARKET_STATE_COLLECTED:
            StateHead();
            CTopUI::GetInstance()->SetGP(CClubInfoManager::sharedClubInfoManager()->game_point, true);
            CPopupGetItemUI::GetInstance()->AddMessage(0, 1, 101000, CMarketNet::GPChange());
            SendRequest(MARKET_STATE_WAIT_OWN_SALES, API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER, false);
            break;
        case MARKET_STATE_BOUGHT:
            StateHead();
            FinishPurchase();
            break;
        case MARKET_STATE_ERROR:
            StateHead();
            ActOnError();
            break;
        default:
            break;
    }
}

// The price range arrived: the registration's price step opens, if the tab is still the registration's.
void CMarket::ShowPriceRange() {
    if (m_nTab != 2) return;  // the reply came late: the price range waits for the next tap
    ShowRegiStep(1);
    // Shows the parts with tags 2, 4 and 5 and lets tag 2 take touches; FinishRegistration
    // reverses exactly this, so both must name the same tags.
    m_pRegiStepBar->childByTag(2)->setVisible(true);
    static_cast<stage::LevelSprite*>(m_pRegiStepBar->childByTag(2))->setTouchDisabled(false);
    m_pRegiStepBar->childByTag(4)->setVisible(true);
    m_pRegiStepBar->childByTag(5)->setVisible(true);
    SetRegiPlayer();
}

// The search results arrived: kept with the list's base offset, and shown at once while the search tab shows its
// results step.
void CMarket::ShowSearchResults() {
    CompleteOffers(CMarketNet::SearchList());
    m_pResultHeader->setPositionX(0);
    const int rows = ListSize(MARKET_LIST_SEARCH);
    // Saved before the tab check, so results that arrive while another tab is open have their
    // offset ready.
    m_nSavedOffset[MARKET_OFFSET_SEARCH2] = CMarketRules::BaseOffset(MARKET_LIST_SEARCH, kViewSearch, rows);
    if (m_nTab != 1 || m_nSearchStep != 2) return;
    m_nRowCount = rows;
    if (rows == 0)
        ShowEmptyText(1);
    else
        HideEmptyText();
    PresentList(MARKET_LIST_SEARCH, kViewSearch, -1);
}

// A player was put on sale: he leaves the squad, the top bar shows the GP left, and the registration starts again.
void CMarket::FinishRegistration() {
    std::vector<tagPlayerInfo>& squad = CClubInfoManager::sharedClubInfoManager()->my_team.squad;
    if (m_nRegiIndex >= 0 && static_cast<std::size_t>(m_nRegiIndex) < squad.size())
        squad.erase(squad.begin() + m_nRegiIndex);
    // Erasing moves the later players down by one: after removing index 2, the player from 3 sits
    // at 2. An index left as it was would name somebody else.
    m_nRegiIndex = 0;
    RefreshHeader();
    CTopUI::GetInstance()->SetGP(CClubInfoManager::sharedClubInfoManager()->game_point, true);
    ShowRegiStep(0);
    // The step bar starts again: the price step is hidden until the next price range.
    static_cast<stage::LevelSprite*>(m_pRegiStepBar->childByTag(2))->setTouchDisabled(true);
    for (int tag : {2, 4, 5}) m_pRegiStepBar->childByTag(tag)->setVisible(false);
    // The own sales now hold one more entry, so the old scroll position is dropped and that tab
    // opens from its top.
    m_nSavedOffset[MARKET_OFFSET_TAB3] = -1;
    if (m_nTab == 2) {
        // Moved off 2 first, so that ShowTab meets a switch to tab 2 and not the tab already
        // shown.
        m_nTab = 0;
        ShowTab(2, false);
    }
    Toast(1270013);
}

// A player was bought: he joins the squad, his offer leaves the list shown, and the new player is announced.
void CMarket::FinishPurchase() {
    CMarketNet::SetBuySequence(-1);
    // Has to come before RefreshHeader, so the header is drawn with the new player counted. The
    // index is kept for the announcement at the end, which is left out when it is negative.
    const int index = CMarketNet::GetCardOpenPlayer();
    RefreshHeader();
    CTopUI::GetInstance()->SetGP(CClubInfoManager::sharedClubInfoManager()->game_point, true);
    if (m_nTab == 0 || (m_nTab == 1 && m_nSearchStep == 2)) {
        RemoveBoughtOffer();
        const eMarketList list = m_nTab == 0 ? MARKET_LIST_RECOMMEND : MARKET_LIST_SEARCH;
        m_nRowCount = ListSize(list);
        if (m_nRowCount == 0)
            ShowEmptyText(m_nTab == 0 ? 0 : 1);
        else
            HideEmptyText();
        // Drawn at the saved offset so the user keeps his place; the vanished-offer case in
        // ActOnError passes -1 and starts from the top.
        PresentList(list, m_nTab == 0 ? kViewRecommend : kViewSearch,
                    m_nSavedOffset[m_nTab == 0 ? MARKET_OFFSET_TAB0 : MARKET_OFFSET_SEARCH2]);
    } else {
        EnableTouch(0);
    }
    if (index >= 0) CPopupGetItemUI::GetInstance()->AddMessage(1, 100, index, 1);
}

void CMarket::InitTab0() {
    CompleteOffers(CMarketNet::RecommendList());
    if (m_nTab != 0) {
        // Kept for when the tab is shown again, then from its top like a list that has just arrived.
        m_nSavedOffset[MARKET_OFFSET_TAB0] = -1;
        return;
    }
    m_nRowCount = ListSize(MARKET_LIST_RECOMMEND);
    if (m_nRowCount == 0)
        ShowEmptyText(0);
    else
        HideEmptyText();
    PresentList(MARKET_LIST_RECOMMEND, kViewRecommend, -1);
}

// Runs after StateHead, which resets the state but leaves m_nLastError alone, so the code can
// still be looked up. Both ways out end with EnableTouch(0), so input comes back whatever the
// error was.
void CMarket::ActOnError() {
    const tagErrorRow* row = nullptr;
    for (const tagErrorRow& r : kErrorRows)
        if (r.code == m_nLastError) row = &r;
    if (!row) {
        std::string text = GetStringData(kOtherErrorText);
        const std::size_t mark = text.find("#[]");
        // The number goes in with its sign: code -60 turns "#[]" into "-60". A text without the
        // mark is shown unchanged.
        if (mark != std::string::npos) text.replace(mark, 3, std::to_string(m_nLastError));
        CPopupNoticeTopUI::GetInstance()->ShowPopup<CMarket>(this, text, 0, nullptr, UI_Z_TOAST, kToastSeconds);
        EnableTouch(0);
        return;
    }
    switch (row->effect) {
        case ERROR_REMOVE_OFFER:
            // This break leaves only the switch, so EnableTouch at the end still runs.
            if (m_nTab != 0 && m_nTab != 1) break;  // nothing is shown for a vanished offer elsewhere
            Toast(row->text);
            CMarketNet::SetBuySequence(-1);
            // Tab 1 is the only other tab possible here, so the step check alone tells whether the
            // results are showing. In an earlier search step the toast appears, but the list keeps
            // the offer.
            if (m_nTab == 0 || m_nSearchStep == 2) {
                RemoveBoughtOffer();
                const eMarketList list = m_nTab == 0 ? MARKET_LIST_RECOMMEND : MARKET_LIST_SEARCH;
                m_nRowCount = ListSize(list);
                if (m_nRowCount == 0)
                    ShowEmptyText(m_nTab == 0 ? 0 : 2);
                else
                    HideEmptyText();
                PresentList(list, m_nTab == 0 ? kViewRecommend : kViewSearch, -1);
            }
            break;
        case ERROR_REFETCH_SALES:
            Toast(row->text);
            CPopupNoticeUI::GetInstance()->DisablePopUp(false);
            SendRequest(MARKET_STATE_WAIT_OWN_SALES, API_JQ_CS_INFO_USER_ON_SALE_TRANSFER_PLAYER);
            break;
        case ERROR_CLOSE_NOTICE:
            Toast(row->text);
            CPopupNoticeUI::GetInstance()->DisablePopUp(false);
            break;
        default:
            Toast(row->text);
            break;
    }
    EnableTouch(0);
}
