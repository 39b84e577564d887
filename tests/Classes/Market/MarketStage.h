#pragma once
// The stage of the market suites, on the light stage with the scripted game server (test driver, sample assets,
// layout fixtures, no wiring) with the packet singleton logged in, a squad made from the sample catalogue, and the
// market entered through its scene with a scripted list of recommended offers (the market's scene the one product
// scene registered, with a loading scene that only records a switch to it). The market's wire records (built by
// the shared market replies) and a software screenshot of the running scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMarket.h"
#include "CYvNet.h"
#include "MarketReplies.h"
#include "LightServerStage.h"
#include "ScriptedGameServer.h"
#include "stage/TestDriver.h"

using gameserver::Bytes;
using gameserver::ScriptedGameServer;

namespace stage {
class LevelSprite;
}

// One offer as the lists carry it (the shared market replies' record).
using tagOfferSpec = gameserver::MarketOfferSpec;

class MarketStage : public LightServerStage {
public:
    void SetUp() override;
    void TearDown() override;

    // The squad: n cards of the sample catalogue, serials 1001.., sale count 3.
    void MakeSquad(int n);
    // Enters the market; the server answers 2560 with these offers.
    // With `hold` the request waits in the packet singleton's queue until Release().
    void Enter(const std::vector<tagOfferSpec>& offers, bool hold = false);
    // Requests wait in the queue (the reply comes late) / go out again at the next frames.
    void Hold() { net->send_ready = false; }
    void Release(int frames = 6);
    CMarket* market() const { return m_market; }
    // Runs frames until the state machine is idle and the list has been reloaded.
    void Settle(int frames = 4);
    // Taps the button of row n of the shown table (press and release on it).
    void TapRow(int n);
    stage::LevelSprite* RowButton(int n);
    // Taps a node in the middle.
    void Tap(stage::Node* node);
    // Taps the tab.
    void ShowTab(int tab);
    // Taps the popup's button by name ("Button" or "Close").
    void TapPopup(const std::string& name);
    // Writes <build>/screenshots/market/<name>.png; the path, empty on failure.
    std::string Screenshot(const std::string& name);
    // The empty-list text of the picture reads the words of the frame it shows (0 offers, 1 offers of a card, 2
    // reserves, 3 own sales) and none of the other frames'.
    void ExpectEmptyTextWords(const std::string& shot);
    // The text of the toast that is up ("" when none), and closing it.
    static std::string ToastText();
    static void ClearToast();
    // The text of a string id as the screen shows it.
    static std::string Text(int id);
    // Taps "OK" or "Close" of the notice popup.
    void TapNotice(const std::string& name);
    // Takes the received-item popup off the screen (it covers the screen while it announces).
    static void DismissGetItem();
    // The squad's size.
    static int SquadSize();
    // Asserts the server saw every scripted step without a complaint.
    void ExpectServerDone();
    // Whether one of the five pickers still has its delayed release of the screen's touch block to come (each one
    // is hidden with one as the screen enters).
    bool PickerReleasePending() const;

    static Bytes OfferBytes(const tagOfferSpec& o);
    static std::string OfferList(const std::vector<tagOfferSpec>& offers);
    // An own sale: status, then the offer, then got and fee.
    static std::string OwnSaleList(const std::vector<std::pair<int, tagOfferSpec>>& sales, int32_t got = 9000,
                                   int32_t fee = 1000);
    // The 2575 body: GP, then the bought card.
    static std::string BoughtBody(int32_t gp, int32_t serial, int32_t cardId, int32_t level = 0);
    static std::string PriceRange(int32_t fee, int32_t maxPrice, int32_t minPrice, int32_t marketPrice);

    CMarket* m_market = nullptr;
};

// The market entered with no offers and settled on its search tab (tab 1).
class MarketSearchTabStage : public MarketStage {
public:
    void SetUp() override {
        MarketStage::SetUp();
        if (HasFatalFailure()) return;
        Enter({});
        if (HasFatalFailure()) return;
        ShowTab(1);
        Settle();
    }
};
