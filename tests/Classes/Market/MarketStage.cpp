/*
 * Drives the market screen against a scripted server and gives the suites helpers to tap it and
 * read it back. SetUp puts the shared singletons into a known state and logs in; Enter then opens
 * the scene and keeps its CMarket in m_market, which most of the tap and read helpers go through,
 * so they may run only after Enter has succeeded. A test scripts a reply first, taps second, and
 * lets Settle run the frames in which request and reply are handled. TearDown empties the squad
 * and frees the touch lock, because both live in singletons shared with the next test.
 */
#include "MarketStage.h"

#include <typeinfo>

#include "CClubInfoManager.h"
#include "CaptionInk.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CMarketPickerLayer.h"
#include "CMarketScene.h"
#include "CMarketSelectPopup.h"
#include "CMarketTapdownPopup.h"
#include "CPopupGetItemUI.h"
#include "CPopupMarket.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "GameStrings.h"
#include "stage/TextLabel.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JQSceneTable.h"
#include "PacketsIds.h"
#include "PacketsMarket.h"
#include "PacketsReward.h"
#include "SceneEntry.h"
#include "StubLoadingScene.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"

void MarketStage::SetUp() {
    LightServerStage::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before net is used.
    if (HasFatalFailure()) return;
    JQSceneTable::Register(
        JQSCENE_LOADING, []() -> JQScene* { return new StubLoadingScene(); }, typeid(StubLoadingScene));
    JQSceneTable::Register(
        JQSCENE_MARKET, []() -> JQScene* { return new CMarketScene(); }, typeid(CMarketScene));
    // The cast picks the market's State base inside net, so the assignment resets that part alone
    // and leaves the other members of the packet singleton as they are. The lists cleared below
    // are therefore reset one by one.
    static_cast<CPacketsMarket::State&>(*net) = CPacketsMarket::State{};
    net->pay_info_list.clear();
    net->received_cards.clear();
    net->player_id_count.clear();
    net->cmd_queue.clear();
    net->send_ready = true;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->InitMyClubInfo();
    club->game_point = 100000;
    club->player_capacity = 99;
    CGameData* data = CGameData::sharedGameData();
    data->touch_lock = 0;
    data->tutorial_finished = 1;
    data->next_scene = JQSCENE_HOME;
    data->prev_scene = JQSCENE_HOME;
    // Twenty cards give the reserves tab exactly two rows, since it starts at squad index 18:
    // index 18 is the top row (row 1) and index 19 is row 0. Tests that tap those rows rely on
    // this number.
    MakeSquad(20);
    ConnectAndLogin();
}

void MarketStage::TearDown() {
    // Dropped before the base takes the stage down, so the fixture holds no pointer to the screen
    // during or after that.
    m_market = nullptr;
    LightServerStage::TearDown();
    CClubInfoManager::sharedClubInfoManager()->my_team.squad.clear();
    CGameData::sharedGameData()->touch_lock = 0;
}

void MarketStage::MakeSquad(int n) {
    static const char* kCards[] = {"100101", "100102", "100103", "100104", "100105", "100106", "100107",
                                   "100108", "100109", "100110", "100111", "100112", "100113", "100114",
                                   "100115", "100116", "100117", "100118", "200101", "200102", "200103",
                                   "200104", "200105", "200106", "200107", "200108"};
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    club->my_team.squad.clear();
    for (int i = 0; i < n; ++i) {
        // The catalogue ids repeat after 26 cards, so a larger squad holds equal cards that differ
        // only by serial: index 0 and index 26 are both 100101, with serials 1001 and 1027.
        tagPlayerInfo p = club->MakePlayerInfo(kCards[i % 26], 0);
        p.player_seq = static_cast<uint32_t>(1001 + i);
        p.limit_sale_player_cnt = 3;
        p.player_condition = 2;
        club->my_team.squad.push_back(p);
    }
}

void MarketStage::Release(int frames) {
    net->send_ready = true;
    Settle(frames);
}

void MarketStage::Enter(const std::vector<tagOfferSpec>& offers, bool hold) {
    // Holding has to come before the scene is entered, because entering is what issues the list
    // request.
    if (hold) Hold();
    server->expect(API_JQ_CS_INFO_RECOMMEND_TRANSFER_LIST)
        .body("")
        .reply(API_JQ_SC_INFO_RECOMMEND_TRANSFER_LIST, 0, OfferList(offers));
    JQScene* scene = lightscenes::Enter(*d, JQSCENE_MARKET);
    // ASSERT only leaves this function, so a caller must test HasFatalFailure() before using
    // market(), which is still null if either check fails.
    ASSERT_NE(scene, nullptr);
    m_market = dynamic_cast<CMarket*>(scene->childByTag(CMarket::kSceneTag));
    ASSERT_NE(m_market, nullptr);
    Settle();
}

void MarketStage::Settle(int frames) {
    d->frames(frames);
}

stage::LevelSprite* MarketStage::RowButton(int n) {
    stage::ListView* table = m_market->GetTable();
    for (stage::ListCell* cell : table->shownCells()) {
        // Matches the cell's own index and not its place among the shown cells. A row scrolled out
        // of view has no shown cell and yields nullptr.
        if (static_cast<int>(cell->idx()) != n) continue;
        stage::Node* row = cell->childByTag(0);
        return row ? static_cast<stage::LevelSprite*>(row->childByTag(2)) : nullptr;
    }
    return nullptr;
}

void MarketStage::TapRow(int n) {
    stage::LevelSprite* button = RowButton(n);
    ASSERT_NE(button, nullptr) << "row " << n << " not shown";
    Tap(button);
}

void MarketStage::Tap(stage::Node* node) {
    ASSERT_NE(node, nullptr);
    d->tap(stage::TouchTarget(node));
    d->frames(1);
}

void MarketStage::ShowTab(int tab) {
    Tap(m_market->GetLoader()->sprite("Tab" + std::to_string(tab)));
}

void MarketStage::TapPopup(const std::string& name) {
    Tap(m_market->GetPopup()->GetLHSprite(name));
}

std::string MarketStage::Screenshot(const std::string& name) {
    return LightServerStage::Screenshot("market", name);
}

void MarketStage::ExpectEmptyTextWords(const std::string& shot) {
    const std::string captions = stage::FileUtils::shared().resourceRoot() + "Captions/";
    stage::LevelSprite* text = m_market->GetEmptyText();
    ASSERT_TRUE(text->isVisible());
    // Tries all four captions against the same picture, and exactly the one of the current frame
    // may match. With frame 3 showing, captions 0, 1 and 2 must be absent and caption 3 present.
    for (int f : {0, 1, 2, 3})
        EXPECT_EQ(
            screenpaint::ShowsCaption(shot, text, captions + "ts_msg_03@Market_EmptyTxt#" + std::to_string(f) + ".png"),
            f == text->frame())
            << "frame " << f << " of the empty-list text, frame " << text->frame() << " shown";
}

std::string MarketStage::ToastText() {
    CPopupNoticeTopUI* toast = CPopupNoticeTopUI::m_Inst;
    if (!toast || !toast->m_bShow || !toast->m_pLabel) return "";
    return toast->m_pLabel->string();
}

// Called before the step under test, so that a toast left from an earlier step is not read as the
// new one.
void MarketStage::ClearToast() {
    if (CPopupNoticeTopUI::m_Inst && CPopupNoticeTopUI::m_Inst->m_bShow) CPopupNoticeTopUI::m_Inst->DisablePopUp();
}

std::string MarketStage::Text(int id) {
    return GetStringData(id);
}

void MarketStage::TapNotice(const std::string& name) {
    CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
    ASSERT_NE(notice, nullptr);
    Tap(notice->GetLHSprite(name));
}

void MarketStage::DismissGetItem() {
    if (CPopupGetItemUI::m_Inst && CPopupGetItemUI::m_Inst->parent()) CPopupGetItemUI::m_Inst->DisablePopUp();
}

int MarketStage::SquadSize() {
    return static_cast<int>(CClubInfoManager::sharedClubInfoManager()->my_team.squad.size());
}

void MarketStage::ExpectServerDone() {
    EXPECT_EQ(server->stepsLeft(), 0u);
    EXPECT_TRUE(server->failures().empty()) << ::testing::PrintToString(server->failures());
}

bool MarketStage::PickerReleasePending() const {
    // The key is made from the callback's address, so isScheduled finds this one timer and ignores
    // others a picker may run.
    const stage::TimerKey release(&CMarketPickerLayer::ParentTouchDelay);
    for (int kind = 0; kind < 3; ++kind)
        if (m_market->GetSelectPopup(kind)->isScheduled(release)) return true;
    for (int kind = 0; kind < 2; ++kind)
        if (m_market->GetTapdownPopup(kind)->isScheduled(release)) return true;
    return false;
}

Bytes MarketStage::OfferBytes(const tagOfferSpec& o) {
    return gameserver::MarketOfferBytes(o);
}

std::string MarketStage::OfferList(const std::vector<tagOfferSpec>& offers) {
    return gameserver::MarketOfferList(offers);
}

std::string MarketStage::OwnSaleList(const std::vector<std::pair<int, tagOfferSpec>>& sales, int32_t got, int32_t fee) {
    return gameserver::MarketOwnSaleList(sales, got, fee);
}

std::string MarketStage::BoughtBody(int32_t gp, int32_t serial, int32_t cardId, int32_t level) {
    return gameserver::MarketBoughtBody(gp, serial, cardId, level);
}

// The order is that of the reply: fee, maximum, minimum, market price. All four are int32_t, so a
// swapped pair compiles unnoticed.
std::string MarketStage::PriceRange(int32_t fee, int32_t maxPrice, int32_t minPrice, int32_t marketPrice) {
    return gameserver::MarketPriceRange(fee, maxPrice, minPrice, marketPrice);
}
