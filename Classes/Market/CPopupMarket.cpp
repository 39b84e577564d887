/*
 * Fills and shows one market popup from a player record. Each EnablePopup method picks its record
 * and hands it to Show, which copies it into m_record, sets m_nMode, builds the scene on the first
 * call or re-attaches it on later ones, and ends by drawing the card, amounts and opening
 * animation. m_nMode then decides which labels, sprite batch and frames are used, both when
 * drawing and in DisablePopUp. Presses are handled here only to change frames, while releases go
 * straight to the caller's handler. The sprite and label pointers are null until InitPopUp has
 * run.
 */
#include "CPopupMarket.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "UIKitHelpers.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CMarketNet.h"
#include "CMarketRules.h"
#include "CPlayerCard.h"
#include "CPopupNoticeUI.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kFont = "fonts/arialbd.ttf";
constexpr int kCardZ = 8;

struct tagPopupLabel {
    float size;
    stage::Point anchor;
    stage::Point pos;
    stage::Color3 colour;
    const char* name;
};
// The order must match the labels array in InitPopUp, which pairs the entries by index. The first
// two serve buying and registering, the last three collecting. An anchor x of 1 keeps the right
// edge at x 419, so longer amounts grow to the left.
constexpr tagPopupLabel kLabels[] = {
    {30, {0.5f, 0.5f}, {312, 415}, {255, 255, 255}, "PopupPrice"},
    {30, {0.5f, 0.5f}, {334, 368}, {255, 255, 255}, "PopupCount"},
    {22, {1, 0}, {419, 409}, {97, 164, 213}, "PopupSale"},
    {22, {1, 0}, {419, 379}, {97, 164, 213}, "PopupFee"},
    {30, {1, 0.5f}, {419, 328}, {255, 255, 255}, "PopupNet"},
};

// By mode: "Title" frame, "Line" y, "ButtonTxt" normal frame, "QText" frame (-1 unchanged), batch shown.
struct tagModeLook {
    int title;
    float lineY;
    int buttonTxt;
    int question;
    const char* batch;
};
// Indexed directly by m_nMode, so the rows must stay in eMode order. The normal button frames are
// 0, 2 and 4; EventButtonDown uses the frame after each for the pressed look.
constexpr tagModeLook kModes[] = {
    {0, 390, 0, 0, "MP_Buy"},
    {1, 360, 2, -1, "MP_Get"},
    {2, 390, 4, 1, "MP_Buy"},
};

}  // namespace

// The popup comes back autoreleased, so whoever keeps it between shows needs a reference of its
// own.
CPopupMarket* CPopupMarket::create() {
    auto* popup = new CPopupMarket();
    popup->autorelease();
    return popup;
}

CPopupMarket::CPopupMarket() = default;

// The card and the loader exist only once the popup has been shown, hence the null tests.
CPopupMarket::~CPopupMarket() {
    if (m_pCard) m_pCard->Destroy();
    m_pCard = nullptr;
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
}

void CPopupMarket::onEnter() {
    stage::Layer::onEnter();
}

void CPopupMarket::onExit() {
    // DisablePopUp detaches without cleanup, so the streak actions are stopped here; Show starts
    // them again from their start points. The pointers are null if nothing was ever shown.
    for (stage::LevelSprite* line : m_pELine)
        if (line) line->stopAllActions();
    stage::Layer::onExit();
}

void CPopupMarket::draw() {
    stage::Node::draw();
}

stage::LevelSprite* CPopupMarket::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

bool CPopupMarket::EnablePopupBuy(stage::Node* parent, int list, int row, const CPopupHandler& handler, bool lock,
                                  int z) {
    const std::vector<tagPlayerInfo>& records = list == 1 ? CMarketNet::SearchList() : CMarketNet::RecommendList();
    // Rows count from the newest end of the vector, its last element: with 5 records, row 0 gives
    // index 4 and row 4 gives index 0. Row 5, or row 0 of an empty list, gives -1 and is refused.
    const int index = static_cast<int>(records.size()) - 1 - row;
    // A negative row needs its own test, because row -1 of 5 records would give index 5, past the
    // end.
    if (row < 0 || index < 0) return false;
    m_nRecordIndex = index;
    Show(parent, MODE_BUY, records[static_cast<std::size_t>(index)], handler, lock, z);
    return true;
}

// Uses the same reversed row order as buying, but leaves m_nRecordIndex as it was, since that
// index has a meaning only for buying and registering.
bool CPopupMarket::EnablePopupGet(stage::Node* parent, int row, int, int, int, const CPopupHandler& handler, bool lock,
                                  int z) {
    const std::vector<tagPlayerInfo>& records = CMarketNet::OwnSales();
    const int index = static_cast<int>(records.size()) - 1 - row;
    if (row < 0 || index < 0) return false;
    Show(parent, MODE_GET, records[static_cast<std::size_t>(index)], handler, lock, z);
    return true;
}

bool CPopupMarket::EnablePopupRegi(stage::Node* parent, int, int squadIndex, const CPopupHandler& handler, bool lock,
                                   int z) {
    const std::vector<tagPlayerInfo>& squad = CClubInfoManager::sharedClubInfoManager()->my_team.squad;
    // The negative test comes first, as a negative index cast to size_t would turn into a huge
    // number.
    if (squadIndex < 0 || static_cast<std::size_t>(squadIndex) >= squad.size()) return false;
    m_nRecordIndex = squadIndex;
    // Works on a copy: CARD_LATENT is overwritten with the computed power because RefreshItemCard
    // prints that field on the card, and the squad's own record must not change.
    tagPlayerInfo record = squad[static_cast<std::size_t>(squadIndex)];
    record.CARD_LATENT = record.GetPowerCmp(false);
    Show(parent, MODE_REGI, record, handler, lock, z);
    return true;
}

// Common path of the three modes. The record, mode and price are stored before anything is drawn,
// because RefreshItemCard reads them from the members.
void CPopupMarket::Show(stage::Node* parent, int mode, const tagPlayerInfo& record, const CPopupHandler& handler,
                        bool lock, int z) {
    CGameData::sharedGameData()->SetTouchLock(lock);
    m_record = record;
    m_nMode = mode;
    m_nPrice = record.CARD_PRICE;
    if (mode == MODE_BUY) CMarketNet::SetBuySequence(static_cast<int32_t>(record.player_seq));

    // Read before InitPopUp creates the loader, since the button loop below still has to tell a
    // first show from a reuse.
    const bool existed = m_pLoader != nullptr;
    if (!existed) {
        InitPopUp(parent, z);
    } else {
        DisablePopUp(false);
        // Set a second time because DisablePopUp(false) clears the lock when the popup was still
        // attached.
        CGameData::sharedGameData()->SetTouchLock(lock);
        parent->addChild(this, z);
    }
    // Registered on each show, as the handler may differ from the last one. A handler that is not
    // callable leaves the release registration untouched.
    for (stage::LevelSprite* button : {m_pClose, m_pButton}) {
        if (existed && mode != MODE_GET) button->setSwallow(true);
        button->onTouchBegan(this, &CPopupMarket::EventButtonDown);
        if (handler.callable()) button->onTouchEnded(handler.target, handler.fn);
    }

    // Restarts at half size so that a reused popup also springs open, overshooting to 1.1 before
    // it settles at 1.0.
    m_pRootLayer->setScale(0.5f);
    m_pRootLayer->runAction(stage::act::sequence({stage::act::scaleTo(0.1, 1.1f), stage::act::scaleTo(0.1, 1.0f)}));
    RefreshItemCard();

    // The two lines cross in opposite directions: 700 - 850 = -150 for the first and -150 + 850 =
    // 700 for the second.
    const stage::Point start[2] = {stage::Point(700, 646), stage::Point(-150, 208)};
    const stage::Point by[2] = {stage::Point(-850, 0), stage::Point(850, 0)};
    for (int k = 0; k < 2; ++k) {
        uikit::RunStreak(m_pELine[k], start[k], by[k]);
    }
}

// Runs once, on the first show. It caches the sprites and labels that the other methods use
// without further tests, so nothing may draw before it has finished.
void CPopupMarket::InitPopUp(stage::Node* parent, int z) {
    parent->addChild(this, z);
    m_pRootLayer = stage::Layer::create();
    addChild(m_pRootLayer);
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(m_pRootLayer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");

    m_pCardLayer = stage::Layer::create();
    m_pCardLayer->setPositionX(0);
    m_pMainLayer->addChild(m_pCardLayer, kCardZ);
    m_pCard = new CPlayerCard();
    // Made with blank values; RefreshItemCard puts the real player in before Show returns.
    m_pCard->MakePlayerCard(m_pCardLayer, 0, 0, 0, 0, "", "", 0, stage::Point(0, 0), 0, nullptr, 0, 1.0f);
    if (stage::Layer* cardLayer = m_pCard->GetMainLayer()) cardLayer->setPosition(284, -278);
    // The card's level is laid out for the top left of a screen; (284, -278) brings it to the popup's middle.
    if (stage::LevelSprite* shadow = m_pCard->GetLHSprite("Shadow")) shadow->setVisible(false);
    if (stage::LevelSprite* shadow = m_pCard->GetLHSprite("Shadow2")) shadow->setVisible(true);

    m_pClose = m_pLoader->sprite("Close");
    m_pButton = m_pLoader->sprite("Button");
    m_pButtonTxt = m_pLoader->sprite("ButtonTxt");
    m_pELine[0] = m_pLoader->sprite("ELine0");
    m_pELine[1] = m_pLoader->sprite("ELine1");

    // Same order as kLabels, and the loop's 5 is the length of both, so a new label has to be
    // added in all three places.
    stage::TextLabel** labels[] = {&m_pPriceLabel, &m_pCountLabel, &m_pSaleLabel, &m_pFeeLabel, &m_pNetLabel};
    for (std::size_t i = 0; i < 5; ++i) {
        const tagPopupLabel& look = kLabels[i];
        stage::TextLabel* label = stage::TextLabel::create("", kFont, look.size);
        label->setName(look.name);
        label->setAnchorPoint(look.anchor);
        label->setPosition(look.pos);
        label->setColor(look.colour);
        m_pMainLayer->addChild(label, 10);
        *labels[i] = label;
    }
}

// Switches the batch's level sprites one by one and skips children of other types. The name must
// be a batch of the loaded level, because the result is used directly.
void CPopupMarket::ShowBatch(const char* name, bool shown) {
    stage::LevelBatch* batch = m_pLoader->batch(name);
    for (stage::Node* child : batch->children())
        if (auto* sprite = dynamic_cast<stage::LevelSprite*>(child)) sprite->setVisible(shown);
}

void CPopupMarket::RefreshItemCard() {
    char power[16];
    // A 32-bit int needs at most 11 characters and the terminator, so 16 bytes are enough.
    std::snprintf(power, sizeof(power), "%d", m_record.CARD_LATENT);
    m_pCard->RefreshCard(m_record.player_position, m_record.player_card_class, m_record.player_condition,
                         m_record.player_potenial, m_record.Tran_CN, power, m_record.player_re_level,
                         m_record.CardCategory, m_record.face_image[0] ? m_record.face_image : nullptr, 0, 1.0f);
    const tagModeLook& look = kModes[m_nMode];
    if (m_nMode == MODE_GET) {
        // The fee and the net amount are taken from the record as they are, not calculated from
        // the price; only the minus sign is added here.
        m_pSaleLabel->setString(CMarketRules::Comma(m_record.CARD_PRICE));
        m_pSaleLabel->setVisible(true);
        m_pFeeLabel->setString("-" + CMarketRules::Comma(m_record.CARD_PRICE_fee));
        m_pFeeLabel->setVisible(true);
        m_pNetLabel->setString(CMarketRules::Comma(m_record.CARD_PRICE_get));
        m_pNetLabel->setVisible(true);
        // Both branches place this icon because the modes share it, and a reused popup would
        // otherwise keep the previous mode's position.
        m_pLoader->sprite("GPIcon")->setPosition(436, 328);
    } else {
        m_pPriceLabel->setString(CMarketRules::Comma(m_record.CARD_PRICE));
        m_pPriceLabel->setVisible(true);
        const float x = m_pPriceLabel->position().x;
        // Measured after setString, so the text and icon hug the new price. With the label centred
        // at x 312 and 101 wide, half is 50, which puts BuyTxt0 at 202 and GPIcon at 387.
        const float half = std::trunc(m_pPriceLabel->contentSize().width * 0.5f);
        m_pLoader->sprite("BuyTxt0")->setPositionX(x - half - 60);
        m_pLoader->sprite("GPIcon")->setPosition(x + half + 25, 413);
        m_pCountLabel->setString(std::to_string(static_cast<int>(m_record.limit_sale_player_cnt)));
        m_pCountLabel->setVisible(true);
    }
    m_pLoader->sprite("Title")->setFrame(look.title);
    m_pLoader->sprite("Line")->setPositionY(look.lineY);
    // Also undoes the pressed frame that EventButtonDown may have left from the last show.
    m_pButtonTxt->setFrame(look.buttonTxt);
    if (look.question >= 0) m_pLoader->sprite("QText")->setFrame(look.question);
    ShowBatch(look.batch, true);
}

void CPopupMarket::EventButtonDown(stage::TouchRecord* record) {
    // While the loading display or an attached notice is up, a press changes no frame.
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return;
    if (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent()) return;
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(1);
    // Close carries no caption, so only the other button changes it, to the mode's normal frame
    // plus one: 0 to 1, 2 to 3 or 4 to 5.
    if (sprite->uniqueName() != "Close") m_pButtonTxt->setFrame(m_nMode == MODE_BUY ? 1 : m_nMode == MODE_GET ? 3 : 5);
}

// Hides what the current mode shows and detaches the popup, keeping the built scene for the next
// show. Before the first show there is nothing to hide.
void CPopupMarket::DisablePopUp(bool flag) {
    if (m_pLoader) {
        if (m_nMode == MODE_GET) {
            m_pSaleLabel->setVisible(false);
            m_pFeeLabel->setVisible(false);
            m_pNetLabel->setVisible(false);
            ShowBatch("MP_Get", false);
        } else {
            m_pPriceLabel->setVisible(false);
            m_pCountLabel->setVisible(false);
            ShowBatch("MP_Buy", false);
        }
    }
    // The touch lock changes only if the popup was really attached, so a repeated call leaves the
    // lock alone.
    if (parent()) {
        removeFromParent(false);
        CGameData::sharedGameData()->SetTouchLock(flag);
    }
}
