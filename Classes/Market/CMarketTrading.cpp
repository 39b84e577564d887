// CMarket: buying offers, registering a reserve for sale at a price, collecting and taking back own sales.

#include <cstdlib>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CMarket.h"
#include "CMarketNet.h"
#include "CPlayerCard.h"
#include "CPopupHandler.h"
#include "CPopupMarket.h"
#include "CPopupNoticeUI.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ListView.h"
#include "stage/TextLabel.h"

namespace {

constexpr int kSquadFull = 1090005;
constexpr int kGPShort = 1230009;
constexpr int kPriceOutside = 1270002;
constexpr int kTooManySales = 1270008;
constexpr int kTakeBackOnSale = 1270009;
constexpr int kTakeBackEnded = 1270010;
constexpr const char* kPriceFont = "fonts/arialbd.ttf";

// The register step bar: tag, sprite, animation, unique name, position, shown at the start.
struct tagRegiBarSprite {
    int tag;
    const char* sprite;
    const char* anim;
    const char* name;
    float x, y;
    bool shown;
};
// EventStepButtonUp reads the step from the fifth character of the names "Step0" and "Step1", so
// those names are fixed. Tags 1 and 2 are the touchable titles, 3 and 4 the dots, and 6 the marker
// that takes a dot's x, 95 or 284.
constexpr tagRegiBarSprite kRegiBar[] = {
    {0, "ts_cg_line", "", "RegiLine", 284, 630, true},
    {1, "ts_regi_txt01_dis", "Market_Tab2_Step0", "Step0", 95, 666, true},
    {2, "ts_regi_txt02_dis", "Market_Tab2_Step1", "Step1", 284, 666, false},
    {3, "ts_currentposition_dis", "", "RegiDot0", 95, 654, true},
    {4, "ts_currentposition_dis", "", "RegiDot1", 284, 654, false},
    {5, "ts_currentposition_line", "", "RegiConnector", 96, 654, false},
    {6, "ts_currentposition", "", "RegiMarker", 95, 654, true},
};

// The price panel's rows: title and box sprites with the y of their row.
struct tagPriceRow {
    const char* title;
    const char* box;
    const char* boxName;
    float y;
};
// InitPriceRows repeats the y values 348, 288 and 128 for its amount labels and looks for the name
// "SalePriceBox", so a moved or renamed row needs both places changed.
constexpr tagPriceRow kPriceRows[] = {
    {"ts_pricetitle_01", "ts_pricebox", "MaxPriceBox", 348},
    {"ts_pricetitle_02", "ts_pricebox", "MinPriceBox", 288},
    {"ts_pricetitle_03", "ts_pricebox_2", "SalePriceBox", 188},
    {"ts_pricetitle_04", "ts_pricebox", "FeeBox", 128},
};

// The cast is unchecked: the tag must exist and its child must be a LevelSprite, as the ones
// InitRegiStepBar adds are.
stage::LevelSprite* BarSprite(stage::Node* bar, int tag) {
    return static_cast<stage::LevelSprite*>(bar->childByTag(tag));
}

// A reference to the club's own list, so writes through it change the club's data.
std::vector<tagPlayerInfo>& Squad() {
    return CClubInfoManager::sharedClubInfoManager()->my_team.squad;
}

bool SquadFull() {
    const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    return static_cast<int>(club->my_team.squad.size()) >= club->player_capacity;
}

stage::TextLabel* AmountLabel(stage::Node* parent, const char* name, float y, stage::Color3 colour) {
    stage::TextLabel* label = stage::TextLabel::create("", kPriceFont, 24);
    label->setName(name);
    // Anchored at its right end, so amounts of any length end at x 452.
    label->setAnchorPoint(stage::Point(1, 0.5f));
    label->setPosition(452, y);
    label->setColor(colour);
    parent->addChild(label);
    return label;
}

}  // namespace

// Builds from the outside in, as each part is added to a node made before it. Root and panel are
// both parked at kOffX, and the panel sits inside the root, so it is in view only once both
// offsets are gone.
void CMarket::InitTab2() {
    m_pRegiRoot = stage::Node::create();
    m_pRegiRoot->setName("RegiRoot");
    m_pRegiRoot->setPositionX(kOffX);
    m_pMainLayer->addChild(m_pRegiRoot);
    InitRegiStepBar();

    m_pPricePanel = stage::Node::create();
    m_pPricePanel->setName("PricePanel");
    m_pPricePanel->setPositionX(kOffX);
    m_pRegiRoot->addChild(m_pPricePanel);
    InitRegiCard();
    InitPriceRows();
    InitPriceField();
}

void CMarket::InitRegiStepBar() {
    m_pRegiStepBar = stage::Node::create();
    m_pRegiStepBar->setName("RegiStepBar");
    m_pRegiRoot->addChild(m_pRegiStepBar);
    for (const tagRegiBarSprite& s : kRegiBar) {
        stage::LevelSprite* sprite = m_pLoader->newSprite(s.sprite, kSheetName, kSheet, nullptr);
        if (s.anim[0]) sprite->prepareAnimation(s.anim, kSheet);
        sprite->setUniqueName(s.name);
        sprite->setPosition(s.x, s.y);
        sprite->setVisible(s.shown);
        m_pRegiStepBar->addChild(sprite, 0, s.tag);
        // Anchored at its left end, so the connector starts beside the first dot, at x 96, and
        // reaches right.
        if (s.tag == 5) sprite->setAnchorPoint(stage::Point(0, 0.5f));
        if (s.tag == 1 || s.tag == 2) {
            sprite->onTouchBegan(this, &CMarket::EventStepButtonDown);
            sprite->onTouchEnded(this, &CMarket::EventStepButtonUp);
        }
    }
    BarSprite(m_pRegiStepBar, 1)->setFrame(1);
    BarSprite(m_pRegiStepBar, 2)->setTouchDisabled(true);
}

void CMarket::InitRegiCard() {
    const char* lines[2] = {"pop_cardline2", "pop_cardline1"};
    const stage::Point linePos[2] = {stage::Point(270, 523), stage::Point(336, 465)};
    for (int k = 0; k < 2; ++k) {
        m_pCardLine[k] = m_pLoader->newSprite(lines[k], "PS_Image0", "Popup_Shop.pshs", nullptr);
        m_pCardLine[k]->setPosition(linePos[k]);
        m_pCardLine[k]->setRotation(45);
        m_pPricePanel->addChild(m_pCardLine[k]);
    }

    // The card is made with blank values; SetRegiPlayer fills it in for the chosen reserve.
    m_pRegiCard = new CPlayerCard();
    m_pRegiCard->MakePlayerCard(m_pPricePanel, 0, 0, 2, 0, "", "", 0, stage::Point(0, 0), 0, nullptr, 0, 1.0f);
    if (stage::Layer* cardLayer = m_pRegiCard->GetMainLayer()) {
        // Scaled about its bottom-left corner (a layer's own pivot is its centre), as the place below reckons.
        cardLayer->setAnchorPoint(stage::Point(0, 0));
        // The place below takes off the scaled offset of the card's panel so that the panel lands
        // at (170, 520). With the panel at (100, 400) in the level, the layer goes to (50, 40): 50
        // + 120 = 170 and 40 + 480 = 520.
        cardLayer->setScale(1.2f);
        // The card's level is laid out for the top left of a screen: its panel goes above the price rows.
        if (stage::LevelSprite* cardPanel = m_pRegiCard->GetLHSprite("CardPanel"))
            cardLayer->setPosition(170 - cardPanel->position().x * 1.2f, 520 - cardPanel->position().y * 1.2f);
        // Up 10 and down 10 over three seconds. The moves are relative and cancel out, so the card
        // bobs without drifting from its place.
        cardLayer->runAction(stage::act::repeatForever(
            stage::act::sequence({stage::act::easeInOut(stage::act::moveBy(1.5, stage::Point(0, 10)), 2),
                                  stage::act::easeInOut(stage::act::moveBy(1.5, stage::Point(0, -10)), 2)})));
    }
    if (stage::LevelSprite* shadow = m_pRegiCard->GetLHSprite("Shadow")) shadow->setVisible(false);
}

void CMarket::InitPriceRows() {
    for (const tagPriceRow& row : kPriceRows) {
        stage::LevelSprite* title = m_pLoader->newSprite(row.title, kSheetName, kSheet, nullptr);
        title->setPosition(150, row.y);
        m_pPricePanel->addChild(title);
        stage::LevelSprite* box = m_pLoader->newSprite(row.box, kSheetName, kSheet, nullptr);
        box->setUniqueName(row.boxName);
        box->setPosition(380, row.y);
        m_pPricePanel->addChild(box);
        // Compared as a string, since == on the char pointers would compare addresses. Only this
        // box takes touches.
        if (std::string(row.boxName) == "SalePriceBox") {
            box->onTouchBegan(this, &CMarket::EventSaleCostInputDown);
            box->onTouchEnded(this, &CMarket::EventSaleCostInputUp);
        }
    }
    stage::LevelSprite* divider = m_pLoader->newSprite("ts_cg_line", kSheetName, kSheet, nullptr);
    divider->setPosition(284, 240);
    m_pPricePanel->addChild(divider);

    m_pMaxLabel = AmountLabel(m_pPricePanel, "MaxPrice", 348, stage::Color3{84, 113, 182});
    m_pMinLabel = AmountLabel(m_pPricePanel, "MinPrice", 288, stage::Color3{157, 107, 84});
    m_pFeeLabel = AmountLabel(m_pPricePanel, "Fee", 128, stage::Color3{69, 94, 154});
}

// The sale price field (typed in hundreds: the "00" after it stays), the hidden label that measures the typed
// text for the cursor, and the cursor.
void CMarket::InitPriceField() {
    // Right-aligned, so the digits grow leftwards from the "00". The x of 311 plus half the width
    // of 216 gives 419, the x of the cursor, which stays put as digits are added.
    m_pPriceField = stage::TextInput::create("", stage::Size(216, 54), stage::HAlign::Right, kPriceFont, 30);
    m_pPriceField->setName("SalePriceField");
    m_pPriceField->setPosition(311, 185);
    m_pPriceField->setColor(stage::Color3{60, 60, 60});
    m_pPriceField->setDelegate(this);
    m_pPriceField->setAutoScroll(true, m_pMainLayer, kPriceFont, 30);
    m_pPricePanel->addChild(m_pPriceField);

    m_pPriceZeros = stage::TextLabel::create("00", kPriceFont, 30);
    m_pPriceZeros->setAnchorPoint(stage::Point(1, 0.5f));
    m_pPriceZeros->setPosition(453, 191);
    m_pPriceZeros->setColor(stage::Color3{60, 60, 60});
    m_pPricePanel->addChild(m_pPriceZeros);

    // Same font and size as the field, or the measured width would differ from the typed text.
    m_pPriceMeasure = stage::TextLabel::create("", kPriceFont, 30);
    m_pPriceMeasure->setVisible(false);
    m_pPriceMeasure->setPositionX(kOffX);
    m_pPricePanel->addChild(m_pPriceMeasure);

    m_pPriceCursor = stage::TextLabel::create("|", kPriceFont, 30);
    m_pPriceCursor->setName("PriceCursor");
    m_pPriceCursor->setColor(stage::Color3{34, 199, 252});
    m_pPriceCursor->setPosition(419, 196);
    m_pPriceCursor->setVisible(false);
    m_pPricePanel->addChild(m_pPriceCursor);
}

void CMarket::ShowRegiStep(int step) {
    m_nRegiStep = step;
    BarSprite(m_pRegiStepBar, 1)->setFrame(step == 0 ? 1 : 0);
    BarSprite(m_pRegiStepBar, 2)->setFrame(step == 1 ? 1 : 0);
    // Closed before the panel is shifted, so the detach handler has tidied the price and stopped
    // the cursor by then.
    ClosePriceField();
    m_pTable->setPositionX(kOffX);
    if (step == 0) {
        m_pPricePanel->setPositionX(kOffX);
        m_pRegiStepBar->childByTag(6)->setPositionX(m_pRegiStepBar->childByTag(3)->position().x);
        SetSearchButton(false, 0);
        // m_nRowCount is shared by the lists of several tabs, so it is set only while this tab is
        // current. It has to be set before the reload, which runs 0.01 seconds later.
        if (m_nTab == 2) {
            m_nRowCount = ListSize(MARKET_LIST_RESERVE);
            if (m_nRowCount == 0) ShowEmptyText(2);
            scheduleOnce(&CMarket::ListReload, 0.01);
        }
    } else {
        HideEmptyText();
        m_pPricePanel->setPositionX(0);
        m_pRegiStepBar->childByTag(6)->setPositionX(m_pRegiStepBar->childByTag(4)->position().x);
        SetSearchButton(true, 2);
    }
}

void CMarket::SetRegiPlayer() {
    std::vector<tagPlayerInfo>& squad = Squad();
    if (m_nRegiIndex < CMarketRules::kFirstReserve || static_cast<std::size_t>(m_nRegiIndex) >= squad.size()) return;
    const tagPlayerInfo rec = squad[static_cast<std::size_t>(m_nRegiIndex)];
    m_pRegiCard->RefreshCard(rec.player_position, rec.player_card_class, rec.player_condition, rec.player_potenial,
                             rec.Tran_CN, std::to_string(rec.GetPowerCmp(false)), rec.player_re_level, rec.CardCategory,
                             rec.face_image[0] ? rec.face_image : nullptr, 0, 1.0f);
    // Set again after the refresh, which is passed 1.0, because the card's place was worked out
    // for a scale of 1.2.
    if (stage::Layer* cardLayer = m_pRegiCard->GetMainLayer()) cardLayer->setScale(1.2f);
    m_pMaxLabel->setString(CMarketRules::Comma(CMarketNet::MaxPrice()));
    m_pMinLabel->setString(CMarketRules::Comma(CMarketNet::MinPrice()));
    m_pFeeLabel->setString(CMarketRules::Comma(CMarketNet::Fee()));
    m_pPriceField->setText(CMarketRules::PrefillPrice(CMarketNet::MarketPrice()));

    // The lines slide in along the diagonal, 200 points in x and in y, to the places InitRegiCard
    // gave them: (70, 323) to (270, 523), and (536, 665) back to (336, 465). The end points in
    // both methods must agree.
    const stage::Point from[2] = {stage::Point(70, 323), stage::Point(536, 665)};
    const stage::Point to[2] = {stage::Point(270, 523), stage::Point(336, 465)};
    for (int k = 0; k < 2; ++k) {
        m_pCardLine[k]->stopAllActions();
        m_pCardLine[k]->setPosition(from[k]);
        m_pCardLine[k]->setOpacity(0);
        m_pCardLine[k]->runAction(stage::act::spawn({stage::act::fadeIn(0.4), stage::act::moveTo(0.2, to[k])}));
    }
}

// ---- row taps ---------------------------------------------------------------------------------------------------

void CMarket::OnOfferTap(int n) {
    // Touch is blocked before the popup opens and stays so for its handler to lift. If the popup
    // does not open, that handler will not run, so touch has to be given back here.
    SetTouchBlock(true);
    SaveOffset(m_nTab == 0 ? MARKET_OFFSET_TAB0 : MARKET_OFFSET_SEARCH2);
    const int list = m_nTab == 1 ? 1 : 0;
    if (!m_pPopup->EnablePopupBuy(this, list, n, CPopupHandler::Of(this, &CMarket::EventMarketPopupUp), true,
                                  UI_Z_POPUP))
        scheduleOnce(&CMarket::EnableTouch, 0.01);
}

void CMarket::OnReserveTap(int n) {
    if (m_nRegiStep != 0) return;
    // Rows count backwards through the squad. With 5 rows, n = 0 gives index 22 and n = 4 gives
    // 18.
    const int index = m_nRowCount - n + 17;
    std::vector<tagPlayerInfo>& squad = Squad();
    if (index < CMarketRules::kFirstReserve || static_cast<std::size_t>(index) >= squad.size()) return;
    m_nRegiIndex = index;
    const tagPlayerInfo& rec = squad[static_cast<std::size_t>(index)];
    // These players cannot be put up for sale; the tap ends without a message or a request.
    if (rec.player_attrib == 1 || rec.limit_sale_player_cnt < 1) return;
    // The index goes to CMarketNet ahead of the request, as SendRequest takes no argument that
    // says which player is meant.
    CMarketNet::SetRegisterIndex(index);
    SendRequest(MARKET_STATE_WAIT_PRICE, API_JQ_CS_INFO_SALE_TRANSFER_PLAYER);
}

void CMarket::OnOwnSaleTap(int n) {
    // The last row is the first sale: with 3 rows, n = 0 gives 2 and n = 2 gives 0. The check
    // below covers a row count that no longer matches the sales.
    const int k = m_nRowCount - n - 1;
    const std::vector<tagPlayerInfo>& sales = CMarketNet::OwnSales();
    if (k < 0 || static_cast<std::size_t>(k) >= sales.size()) return;
    SaveOffset(MARKET_OFFSET_TAB3);
    // Status 1 is collected through the popup. 0 and 2 are taken back, each with its own notice;
    // other values do nothing.
    const int status = sales[static_cast<std::size_t>(k)].sale_status;
    if (status == 1) {
        SetTouchBlock(true);
        CMarketNet::SetOwnSaleIndex(k);
        if (!m_pPopup->EnablePopupGet(this, n, 0, 0, 0, CPopupHandler::Of(this, &CMarket::EventMarketPopupUp), true,
                                      UI_Z_POPUP))
            scheduleOnce(&CMarket::EnableTouch, 0.01);
        return;
    }
    if (status != 0 && status != 2) return;
    // Taking back needs room in the squad. The check comes before the touch block, so this return
    // has nothing to undo.
    if (SquadFull()) {
        Toast(kSquadFull);
        return;
    }
    SetTouchBlock(true);
    CMarketNet::SetOwnSaleIndex(k);
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, status == 0 ? kTakeBackOnSale : kTakeBackEnded, this,
                                               &CMarket::EventMarketSaleCancelPopupUp, true, UI_Z_POPUP, true);
}

// ---- the confirmations -------------------------------------------------------------------------------------------

void CMarket::EventMarketPopupUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(0);
    const int mode = m_pPopup->GetMode();
    const bool isButton = sprite->uniqueName() == "Button";
    // Released frames of the button text: 0 for mode 0, 2 for mode 1, 4 for any other mode.
    if (isButton) m_pPopup->GetLHSprite("ButtonTxt")->setFrame(mode == 0 ? 0 : mode == 1 ? 2 : 4);
    if (!IsTouchInside(record)) return;
    m_pPopup->DisablePopUp(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // Any sprite but the button means no: nothing is sent and touch comes back.
    if (!isButton) {
        scheduleOnce(&CMarket::EnableTouch, 0.01);
        return;
    }
    // The tab, not the popup's mode, decides what is sent; tabs 0 and 1 both buy.
    switch (m_nTab) {
        case 2:
            RegisterFromPopup();
            break;
        case 3:
            CollectFromPopup();
            break;
        default:
            BuyFromPopup();
            break;
    }
}

void CMarket::BuyFromPopup() {
    // OnOfferTap left touch blocked, so each refusal has to schedule EnableTouch or the screen
    // would stay dead.
    if (SquadFull()) {
        Toast(kSquadFull);
        scheduleOnce(&CMarket::EnableTouch, 0.01);
        return;
    }
    // Points equal to the price are enough. The price is read after the popup was closed, so
    // DisablePopUp has to leave it in place.
    if (CClubInfoManager::sharedClubInfoManager()->game_point < m_pPopup->GetPrice()) {
        Toast(kGPShort);
        scheduleOnce(&CMarket::EnableTouch, 0.01);
        return;
    }
    SendRequest(MARKET_STATE_WAIT_BUY, API_JQ_CS_BUY_SALE_TRANSFER_PLAYER);
}

void CMarket::RegisterFromPopup() {
    SaveOffset(MARKET_OFFSET_TAB2);
    SendRequest(MARKET_STATE_WAIT_REGISTER, API_JQ_CS_REG_SALE_TRANSFER_PLAYER);
}

void CMarket::CollectFromPopup() {
    SendRequest(MARKET_STATE_WAIT_COLLECT, API_JQ_CS_GET_USER_ON_SALE_TRANSFER_PLAYER);
}

void CMarket::EventMarketSaleCancelPopupUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(0);
    const bool ok = sprite->uniqueName() == "OK";
    if (ok) CPopupNoticeUI::GetInstance()->GetLHSprite("OKText")->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    if (!ok) {
        scheduleOnce(&CMarket::EnableTouch, 0.01);
        return;
    }
    // Like collecting, this relies on the index OnOwnSaleTap stored before the question was shown.
    SendRequest(MARKET_STATE_WAIT_CANCEL, API_JQ_CS_CANCEL_USER_ON_SALE_TRANSFER_PLAYER);
}

// ---- the bottom action button: search in tab 1, register in tab 2 ------------------------------------------------

void CMarket::EventTryButtonDown(stage::TouchRecord*) {
    if (Blocked()) return;
    m_pLoader->sprite("SearchButton")->setFrame(1);
    // Frames come in pairs, released then pressed: 0 and 1 for search, 2 and 3 for register.
    m_pLoader->sprite("SearchButtonTxt")->setFrame(m_nTab == 2 ? 3 : 1);
}

void CMarket::EventTryButtonUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    m_pLoader->sprite("SearchButton")->setFrame(0);
    m_pLoader->sprite("SearchButtonTxt")->setFrame(m_nTab == 2 ? 2 : 0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (m_nTab == 1) {
        RunSearch();
        return;
    }
    if (m_nTab != 2) return;
    // Must come before the price is read: detaching normalises the field's text and may change it.
    ClosePriceField();
    std::vector<tagPlayerInfo>& squad = Squad();
    if (m_nRegiIndex < 0 || static_cast<std::size_t>(m_nRegiIndex) >= squad.size()) return;
    const int32_t price = CMarketRules::PriceOfField(m_pPriceField->text());
    // The popup below is given only the squad index, so the price is put in the record at that
    // index.
    squad[static_cast<std::size_t>(m_nRegiIndex)].CARD_PRICE = price;
    if (price < CMarketNet::MinPrice() || price > CMarketNet::MaxPrice()) {
        Toast(kPriceOutside);
        return;
    }
    if (CClubInfoManager::sharedClubInfoManager()->game_point < CMarketNet::Fee()) {
        Toast(kGPShort);
        return;
    }
    if (CMarketNet::OwnSales().size() >= static_cast<std::size_t>(CMarketRules::kMaxOwnSales)) {
        Toast(kTooManySales);
        return;
    }
    // Blocked only after the last check, so the refusals above can simply return.
    SetTouchBlock(true);
    if (!m_pPopup->EnablePopupRegi(this, 2, m_nRegiIndex, CPopupHandler::Of(this, &CMarket::EventMarketPopupUp), true,
                                   UI_Z_POPUP))
        scheduleOnce(&CMarket::EnableTouch, 0.01);
}

// ---- the step bars ------------------------------------------------------------------------------------------------

void CMarket::EventStepButtonDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    record->levelSprite()->setFrame(1);
}

void CMarket::EventStepButtonUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    // Skips the four letters of "Step", so "Step1" gives 1. The name must be at least that long.
    const int n = std::atoi(sprite->uniqueName().c_str() + 4);  // "Step%d"
    const int current = m_nTab == 2 ? m_nRegiStep : m_nSearchStep;
    // The current step stays lit wherever the finger is lifted, and choosing it again does
    // nothing.
    if (n == current) {
        sprite->setFrame(1);
        return;
    }
    sprite->setFrame(0);
    if (!IsTouchInside(record)) return;
    if (m_nTab == 2) {
        if (n == 0 || n == 1) ShowRegiStep(n);
    } else if (m_nTab == 1) {
        // The offset belongs to the step being left, so it is saved before RevealSearchStep moves
        // on. Step 0 saves none.
        if (m_nSearchStep == 1) SaveOffset(MARKET_OFFSET_SEARCH1);
        if (m_nSearchStep == 2) SaveOffset(MARKET_OFFSET_SEARCH2);
        if (n >= 0 && n <= 2) RevealSearchStep(n);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CMarket::EventSaleCostInputDown(stage::TouchRecord*) {
    if (Blocked() || OverlayShown()) return;
}

void CMarket::EventSaleCostInputUp(stage::TouchRecord* record) {
    if (Blocked() || OverlayShown()) return;
    if (!IsTouchInside(record)) return;
    m_pPriceField->setKeyboardKind(2);
    // A field about to be attached is given its text without commas: "12,300" becomes "12300".
    // When it is already attached the text is left alone and the attach handler is run again to
    // restore the cursor and the raised panel.
    if (!m_bTextAttached) {
        std::string text;
        for (char c : m_pPriceField->text())
            if (c != ',') text += c;
        m_pPriceField->setText(text);
        m_pPriceField->attach();
    } else {
        onTextFieldAttachWithIME(m_pPriceField);
        m_pPriceField->attach();
    }
}
