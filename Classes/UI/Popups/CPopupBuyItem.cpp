/*
 * Builds the popup on its first show and afterwards refills and re-attaches the same node tree.
 * The show entry points first store price, count, badge and ids in members, because the window and
 * card refreshes read their values from there. A purchase show and a reward show then run in a
 * fixed order: attach, reset the window, fill the contents, start the animations; buttons are
 * registered after the attach, so that they come in front of the touch swallow. Two one-shot
 * timers open the single card and light the select glow once the window is up. Closing detaches
 * the popup without destroying it and writes the touch lock shared through CGameData.
 */
#include "CPopupBuyItem.h"

#include "UiConventions.h"
#include "UIKitHelpers.h"
#include "CGameData.h"
#include "CClubInfoManager.h"
#include "CPlayerCard.h"
#include "CPopupNoticeUI.h"
#include "CPopupPlayerInfo.h"
#include "CTouchSwallowLayer.h"
#include "CConnectingRole.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "JqStaticInstance.h"
#include "ShopItemCard.h"
#include "ShopItemRow.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

CPopupBuyItem* CPopupBuyItem::m_Inst = nullptr;

namespace {

constexpr const char* kLevelFile = "Levels/Popup_ItemBuy.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr int kContainerZ = 8;
constexpr int kSwallowPriority = 0;
constexpr int kUnitText = 1170016;
constexpr int kNoteText = 5030072;

// Positions for the two window sizes. The package window is taller, so Close goes up from y 617 to
// 707 and the buy row goes down from 261 to 162.
constexpr stage::Point kCardPos{222, 405};
constexpr stage::Point kSlotPos{221, 405};
constexpr stage::Point kCloseSingle{480, 617};
constexpr stage::Point kClosePackage{480, 707};
// Beside a gift button Buy stands at x 391; alone it moves to 285, the x on which the title and
// the text are placed too.
constexpr float kBuyXWithGift = 391;
constexpr float kBuyXAlone = 285;
constexpr float kBuyYSingle = 261;
constexpr float kBuyYPackage = 162;
// The two light streaks run against each other. Each offset spans exactly the distance between the
// two start x values: 700 - 850 = -150 for the first, -150 + 850 = 700 for the second. Change a
// start and its offset together.
constexpr stage::Point kELineStartSingle[2] = {{700, 646}, {-150, 208}};
constexpr stage::Point kELineStartPackage[2] = {{700, 734}, {-150, 113}};
constexpr stage::Point kELineOffset[2] = {{-850, 0}, {850, 0}};
constexpr stage::Point kRewardCardPos{222, 355};

// Without a CGameData instance nothing is written.
void WriteTouchLock(bool touchLock) {
    if (CGameData* data = CGameData::sharedGameData()) data->touch_lock = touchLock ? 1 : 0;
}

// A null node is skipped, as the piece pointers stay null until InitPopUp has run.
void Shown(stage::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void Frame(stage::LevelSprite* sprite, int frame) {
    if (sprite) sprite->setFrame(frame);
}

// A select glow: shown and running from its first frame, or hidden and still.
void Glow(stage::LevelSprite* fx, bool on) {
    if (!fx) return;
    fx->setVisible(on);
    if (on) {
        fx->restartAnimation();
        fx->scheduleUpdate();
    } else {
        fx->pauseAnimation();
    }
}

// Looping is set once, when the card is built, so Glow has only to restart or pause the animation.
// The level must hold a "SelectFX" sprite, because the result is used untested.
stage::LevelSprite* LoopingGlow(stage::LevelLoader* loader) {
    stage::LevelSprite* fx = loader->sprite("SelectFX");
    fx->setAnimationLoop(true);
    return fx;
}

}  // namespace

CPopupBuyItem* CPopupBuyItem::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CPopupBuyItem::CPopupBuyItem() = default;

// The pointers are tested because an instance that was never shown has built nothing, and a
// content card exists only for a slot that has once held a player.
CPopupBuyItem::~CPopupBuyItem() {
    if (m_pPlayerCard) m_pPlayerCard->Destroy();
    for (CPlayerCard* card : m_pContentPlayerCard)
        if (card) card->Destroy();
    if (m_pCardLoader) m_pCardLoader->release();
    for (stage::LevelLoader* loader : m_pPackageLoader)
        if (loader) loader->release();
    if (m_pLoader) m_pLoader->release();
}

// A block left over from an earlier stay would make IgnoresTouches drop every press, so it is
// cleared on each entry. On the first show this can run before InitPopUp has made the swallow,
// hence the null test below.
void CPopupBuyItem::onEnter() {
    stage::Layer::onEnter();
    m_bDoubleChance = false;
    // Leaving the stage forgot the buttons' observers; until a show registers them again the popup must not
    // swallow, or a popup that comes back with its screen would hold every touch with no live button.
    if (m_pSwallow) m_pSwallow->setTouchEnabled(false);
}

void CPopupBuyItem::onExit() {
    for (stage::LevelSprite* line : m_pELine)
        if (line) line->stopAllActions();
    // EventButtonDown leaves a pressed Gift or Buy and its text on frame 1, and no other code of
    // the popup puts them back to 0.
    for (stage::LevelSprite* sprite : {m_pGift, m_pGiftText, m_pBuy, m_pBuyText}) Frame(sprite, 0);
    // RefreshItemCard does not hide this layer, so without this line a player card could still
    // stand on the item card of the next show.
    Shown(m_pPlayerCardLayer, false);
    stage::Layer::onExit();
}

void CPopupBuyItem::draw() {
    stage::Layer::draw();
}

// Searches the window's own level, not the card levels, which have loaders of their own. Gives
// null before the first show.
stage::LevelSprite* CPopupBuyItem::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

// Builds the single card and all five package cards whichever kind is shown first, so later shows
// just move, fill and reveal them. A second call would overwrite the owned loader pointers, which
// is why Attach tests m_pLoader before calling.
void CPopupBuyItem::InitPopUp(stage::Node* parent, int z) {
    if (parent) parent->addChild(this, z);
    // The popup is modal: the screen under it takes no touch, not even beside the window. The swallow sits at the
    // screens' own priority, not at the message boxes': the gift and double-chance popups and the player info that
    // open over this one register later at that priority and so stay in front of it.
    m_pSwallow = CTouchSwallowLayer::create(kSwallowPriority);
    addChild(m_pSwallow);
    // The root layer is a sibling of the swallow, not its parent, so the scaling in PopIn does not
    // shrink the area that takes touches.
    m_pRootLayer = stage::Layer::create();
    addChild(m_pRootLayer);

    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(m_pRootLayer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");

    // The single card.
    m_pSingleContainer = stage::Layer::create();
    m_pSingleContainer->setPositionX(0);
    m_pMainLayer->addChild(m_pSingleContainer, kContainerZ);
    // The single card and the five package cards are six copies of one level with the same sprite
    // names. Each keeps its own loader, and a name must be looked up through the loader of the
    // card that is meant.
    m_pCardLoader = stage::LevelLoader::createFromCache(shopcard::kCardLevel);
    m_pCardLoader->addObjects(m_pSingleContainer);
    m_pCardLayer = m_pCardLoader->layer("MAIN_LAYER");
    m_pCardLayer->setPosition(kCardPos);
    MakeCardLabels();

    // The player card of player products, built empty.
    m_pPlayerCardLayer = stage::Layer::create();
    m_pPlayerCard = new CPlayerCard();
    m_pPlayerCard->MakePlayerCard(m_pPlayerCardLayer, 0, 0, 0, 1, "NoName", "00", 0, {0, 0}, 0, nullptr, 0, 0.9f);
    if (stage::Layer* node = m_pPlayerCard->GetMainLayer()) {
        // Scaled about its bottom-left corner (a layer's own pivot is its centre): (63, -620) at 0.9 is written
        // for that corner and stands the card on the item card's body.
        node->setAnchorPoint(stage::Point(0, 0));
        node->setPosition(63, -620);
    }
    Shown(m_pPlayerCard->GetLHSprite("Shadow"), false);
    // At z 4 the player card lies under the labels from MakeCardLabels, which sit at z 5 to 20, so
    // the price and the level stay readable over it.
    m_pCardLayer->addChild(m_pPlayerCardLayer, 4);
    m_pPlayerCardLayer->setVisible(false);

    // The package cards.
    m_pPackageContainer = stage::Layer::create();
    m_pPackageContainer->setPositionX(0);
    m_pMainLayer->addChild(m_pPackageContainer, kContainerZ);
    const std::string unit = GetStringData(kUnitText);
    for (int slot = 0; slot < kContents; ++slot) {
        stage::LevelLoader* loader = stage::LevelLoader::createFromCache(shopcard::kCardLevel);
        m_pPackageLoader[slot] = loader;
        loader->addObjects(m_pPackageContainer);
        // A content has no price of its own; the package's one price stands in
        // m_pPackagePriceLabel.
        Shown(loader->sprite("Cost"), false);
        stage::Layer* main = loader->layer("MAIN_LAYER");
        main->setPosition(kSlotPos);
        // The "0" is a placeholder. ResetPackageItemCard finds the label again by kSlotLabelTag
        // and writes the real amount.
        stage::TextLabel* label = stage::TextLabel::create("0" + unit, shopcard::kPriceFont, 16);
        label->setPosition(64, 24);
        main->addChild(label, 8, kSlotLabelTag);
        m_pPackageSelectFX[slot] = LoopingGlow(loader);
    }

    m_pClose = m_pLoader->sprite("Close");
    m_pClose->setPosition(kCloseSingle);
    m_pGift = m_pLoader->sprite("Gift");
    m_pGiftText = m_pLoader->sprite("GiftText");
    m_pBuy = m_pLoader->sprite("Buy");
    m_pBuyText = m_pLoader->sprite("BuyText");
    m_pLine[0] = m_pLoader->sprite("Line0");
    m_pLine[1] = m_pLoader->sprite("Line1");
    m_pSelectFX = LoopingGlow(m_pCardLoader);

    m_pTitleLabel = stage::TextLabel::create("", kFont, 22);
    m_pTitleLabel->setPosition(285, 360);
    m_pMainLayer->addChild(m_pTitleLabel);
    m_pTextLabel = stage::TextLabel::create("", kFont, 16, {400, 50}, stage::HAlign::Center, stage::VAlign::Center);
    m_pTextLabel->setColor({91, 155, 221});
    m_pTextLabel->setPosition(285, 325);
    m_pMainLayer->addChild(m_pTextLabel);
    m_pPackagePriceLabel = stage::TextLabel::create("", shopcard::kPriceFont, 22);
    m_pPackagePriceLabel->setPosition(294.5f, 214);
    m_pMainLayer->addChild(m_pPackagePriceLabel);
    // The note's text is fixed here; later code just shows or hides the label.
    m_pNoteLabel = stage::TextLabel::create(GetStringData(kNoteText), kFont, 16);
    m_pNoteLabel->setColor({241, 200, 73});
    m_pNoteLabel->setPosition(285, 352);
    m_pNoteLabel->setVisible(false);
    m_pMainLayer->addChild(m_pNoteLabel);
    m_pELine[0] = m_pLoader->sprite("ELine0");
    m_pELine[1] = m_pLoader->sprite("ELine1");
}

// These labels are kept in no member. The refresh methods fetch them from the card layer by tag
// and by label class, so a tag must stay unique among that layer's children and keep its type.
void CPopupBuyItem::MakeCardLabels() {
    stage::TextLabel* price = stage::TextLabel::create("", shopcard::kPriceFont, 16);
    price->setPosition(72, 24);
    m_pCardLayer->addChild(price, 8, TAG_PRICE);
    stage::GlyphLabel* count = stage::GlyphLabel::create("", shopcard::kCountFont);
    // Anchored at its right edge, so a longer count grows to the left from x 112 and does not run
    // off the card.
    count->setAnchorPoint({1, 0.5f});
    count->setScale(0.7f);
    count->setPosition(112, 48);
    m_pCardLayer->addChild(count, 5, TAG_COUNT);
    stage::TextLabel* level = stage::TextLabel::create("", shopcard::kPriceFont, 16);
    level->setPosition(72, 158);
    m_pCardLayer->addChild(level, 20, TAG_LEVEL);
    stage::TextLabel* bonus = stage::TextLabel::create("", shopcard::kPriceFont, 11);
    bonus->setColor({120, 238, 255});
    bonus->setAnchorPoint({0.5f, 0.5f});
    // The bonus amount is written over the "BonusDia" picture, so it takes that sprite's position
    // from the level.
    if (stage::LevelSprite* dia = m_pCardLoader->sprite("BonusDia")) bonus->setPosition(dia->position());
    bonus->setVisible(false);
    m_pCardLayer->addChild(bonus, 10, TAG_BONUS);
}

// A popup that is still attached is taken off first, as a node has one parent at a time.
// DisablePopUp returns at once when there is none; otherwise it also stops the glows and closes an
// open player info.
void CPopupBuyItem::Attach(stage::Node* parent, int z) {
    if (m_pLoader) {
        DisablePopUp(false);
        if (parent) parent->addChild(this, z);
    } else {
        InitPopUp(parent, z);
    }
    SwallowBelowButtons();
}

void CPopupBuyItem::SwallowBelowButtons() {
    // At equal priority the later registration takes a touch first: the swallow registers anew on every show,
    // before the show registers the buttons and the card, so they stay in front of it however often the popup
    // was taken off and put back.
    m_pSwallow->setTouchEnabled(false);
    m_pSwallow->setTouchEnabled(true);
}

// Must run again on every show, after Attach. The press goes to the popup for the pressed look,
// the release straight to the opener. With a handler that cannot be called the button still reacts
// to the press but reports nothing.
void CPopupBuyItem::Register(stage::LevelSprite* button, const CPopupHandler& handler) {
    if (!button) return;
    button->onTouchBegan(this, &CPopupBuyItem::EventButtonDown);
    if (handler.callable()) button->onTouchEnded(handler.target, handler.fn);
}

// Stops a pop-in that is still running, then goes from half size to 1.1 and back to 1.0, 0.1 s
// each, so the window is at rest after 0.2 s.
void CPopupBuyItem::PopIn() {
    m_pRootLayer->stopAllActions();
    m_pRootLayer->setScale(0.5f);
    m_pRootLayer->runAction(stage::act::sequence({stage::act::scaleTo(0.1, 1.1f), stage::act::scaleTo(0.1, 1.0f)}));
}

void CPopupBuyItem::StartLightLines(stage::Point start0, stage::Point start1) {
    const stage::Point starts[2] = {start0, start1};
    for (int i = 0; i < 2; ++i) uikit::RunStreak(m_pELine[i], starts[i], kELineOffset[i]);
}

void CPopupBuyItem::ShowSingle(stage::Node* parent, int productId, int price, int count, int badge,
                               const std::string& title, const std::string& text, const CPopupHandler& handler,
                               bool showGift, bool touchLock, int z) {
    WriteTouchLock(touchLock);
    m_nPrice = price;
    m_nCount = count;
    m_nBadge = badge;
    ShowPurchase(Mode::Single, parent, productId, title, &text, handler, showGift, z);
    // A show over an attached popup detaches it first, which clears the lock; the new show keeps the one it asked.
    WriteTouchLock(touchLock);
}

// The product id picks the shop row with currency, title and level limit; the card id picks the
// player. The card id is kept because a tap on the card later opens the info of that same player.
void CPopupBuyItem::ShowPlayer(stage::Node* parent, int productId, int cardId, int price, int count, int badge,
                               const std::string& title, const std::string& text, const CPopupHandler& handler,
                               bool showGift, bool touchLock, int z) {
    WriteTouchLock(touchLock);
    m_nPrice = price;
    m_nCount = count;
    m_nBadge = badge;
    m_nCardId = cardId;
    ShowPurchase(Mode::Player, parent, productId, title, &text, handler, showGift, z);
    WriteTouchLock(touchLock);
}

// The id and the price must be stored before ShowPurchase, as ResetPopupWindow writes the price
// and fills the contents from them. The title is passed empty because the package table supplies
// it.
void CPopupBuyItem::ShowPackage(stage::Node* parent, int packageId, int price, const CPopupHandler& handler,
                                bool showGift, const char* text, bool touchLock, int z) {
    WriteTouchLock(touchLock);
    m_nPackageId = packageId;
    m_nPrice = price;
    // A local copy that outlives the call, because ShowPurchase takes the text by pointer.
    const std::string body = text ? text : "";
    ShowPurchase(Mode::Package, parent, packageId, "", text ? &body : nullptr, handler, showGift, z);
    WriteTouchLock(touchLock);
}

void CPopupBuyItem::ShowPurchase(Mode mode, stage::Node* parent, int productId, const std::string& title,
                                 const std::string* text, const CPopupHandler& handler, bool showGift, int z) {
    using namespace stage::act;
    const bool package = mode == Mode::Package;
    Attach(parent, z);
    // Comes before the card refresh: it puts the title at its default y 360, which RefreshItemCard
    // then raises for products with a note.
    ResetPopupWindow(package);

    m_pClose->setPosition(package ? kClosePackage : kCloseSingle);
    Register(m_pClose, handler);

    const float buyY = package ? kBuyYPackage : kBuyYSingle;
    if (showGift) {
        Shown(m_pGift, true);
        Shown(m_pGiftText, true);
        Register(m_pGift, handler);
        // A reward show switches the touch of Gift and Buy off, so a purchase has to switch it
        // back on; the same goes for Buy below.
        m_pGift->setTouchDisabled(false);
        m_pBuy->setPosition(kBuyXWithGift, buyY);
        m_pBuyText->setPosition(kBuyXWithGift, buyY);
    } else {
        Shown(m_pGift, false);
        Shown(m_pGiftText, false);
        m_pBuy->setPosition(kBuyXAlone, buyY);
        m_pBuyText->setPosition(kBuyXAlone, buyY);
    }
    Register(m_pBuy, handler);
    m_pBuy->setTouchDisabled(false);
    Shown(m_pBuy, true);
    Shown(m_pBuyText, true);

    // A copy, so that SetRemakeEnterLine works on it and not on the opener's string.
    std::string body = text ? *text : std::string();
    SetRemakeEnterLine(body);
    // For a package the title was already set inside ResetPopupWindow, and writing the empty title
    // here would erase it.
    if (!package) m_pTitleLabel->setString(title);
    m_pTextLabel->setString(body);

    PopIn();
    if (mode == Mode::Single) RefreshItemCard(productId, false);
    if (mode == Mode::Player) RefreshPlayerCard(productId, false);

    if (!package) {
        // The float is relative: 10 points up in 1.5 s, 10 down in 1.5 s. A show in the middle of
        // a cycle would make the reached height the new base, so the card is stopped and put back
        // first.
        m_pCardLayer->stopAllActions();
        m_pCardLayer->setPosition(kCardPos);
        m_pCardLayer->runAction(repeatForever(sequence({
            stage::act::easeInOut(moveBy(1.5, {0, 10}), 2),
            stage::act::easeInOut(moveBy(1.5, {0, -10}), 2),
        })));
        // Squeezed to zero width, the card stays unseen until ShowItemCard opens it; the two lines
        // are transparent for the same reason.
        m_pSingleContainer->setScaleX(0);
        for (stage::LevelSprite* line : m_pLine)
            if (line) line->setOpacity(0);
        scheduleOnce(&CPopupBuyItem::ShowItemCard, 0);
    }
    // 0.3 s is longer than both the pop-in and the opening of the card, 0.2 s each, so the glow
    // starts on a card at full size.
    scheduleOnce(&CPopupBuyItem::ShowSelectFX, 0.3);
    if (package)
        StartLightLines(kELineStartPackage[0], kELineStartPackage[1]);
    else
        StartLightLines(kELineStartSingle[0], kELineStartSingle[1]);
}

// The kind is tested before the package table, so a player card whose id also happens to be a
// package id still shows as a player.
CPopupBuyItem::Reward CPopupBuyItem::RewardOf(int id, int kind) {
    if (kind == 1) return Reward::Player;
    return PackageRow::ByPackage(id).found ? Reward::Package : Reward::Item;
}

void CPopupBuyItem::ShowReward(stage::Node* parent, int id, int kind, int count, const CPopupHandler& handler,
                               bool touchLock, int z) {
    WriteTouchLock(touchLock);
    const Reward reward = RewardOf(id, kind);
    if (reward == Reward::Package) {
        m_nPackageId = id;
    } else {
        m_nCardId = id;
        m_nCount = count;
        // No badge for a reward. The value also reaches PopupBonusOf, where the badge of an
        // earlier product would otherwise count.
        m_nBadge = -1;
    }

    Attach(parent, z);
    WriteTouchLock(touchLock);
    ResetPopupWindow(reward == Reward::Package);
    if (reward == Reward::Player) {
        m_pTitleLabel->setString("");
        RefreshPlayerCard(id, true);
    } else if (reward == Reward::Item) {
        m_pTitleLabel->setString("");
        RefreshItemCard(id, true);
    }
    // Must follow ResetPopupWindow, which for a package shows the price label and the currency
    // sprite that this hides again.
    HideRewardCommerce(reward == Reward::Package, handler);

    PopIn();
    scheduleOnce(&CPopupBuyItem::ShowSelectFX, 0.3);
    if (reward == Reward::Package) {
        StartLightLines(kELineStartPackage[0], kELineStartPackage[1]);
        return;
    }
    // Must follow ResetPopupWindow, which puts the shadows at y 391. All pieces drop by the same
    // 50 points: the card from 405 to 355, the shadows from 391 to 341, the lines from 513 and 451
    // to 463 and 401.
    PlaceRewardCard();
    StartLightLines(kELineStartSingle[0], kELineStartSingle[1]);
}

// A reward costs nothing: no price, no gift or buy button, no text; only Close, placed for the window's size.
void CPopupBuyItem::HideRewardCommerce(bool package, const CPopupHandler& handler) {
    Shown(m_pPackagePriceLabel, false);
    Shown(m_pLoader->sprite("CostType"), false);

    m_pClose->setPosition(package ? kClosePackage : kCloseSingle);
    Register(m_pClose, handler);
    for (stage::LevelSprite* sprite : {m_pGift, m_pGiftText, m_pBuy, m_pBuyText}) Shown(sprite, false);
    m_pGift->setTouchDisabled(true);
    m_pBuy->setTouchDisabled(true);
    m_pTextLabel->setString("");
}

// The single reward card stands still, lower than a product's, its shadows and light lines moved with it.
void CPopupBuyItem::PlaceRewardCard() {
    m_pCardLayer->stopAllActions();
    m_pCardLayer->setPosition(kRewardCardPos);
    m_pLoader->sprite("Shadow")->setPositionY(341);
    m_pLoader->sprite("Shadow0")->setPositionY(341);
    if (m_pLine[0]) m_pLine[0]->setPosition(270, 463);
    if (m_pLine[1]) m_pLine[1]->setPosition(370, 401);
}

// True under the connecting overlay, during the double-chance block or with a message box
// attached; a box that exists but is detached does not count. The opener's release handler is
// called without this test.
bool CPopupBuyItem::IgnoresTouches() const {
    if (CConnectingRole::ConnectLayerShowing() || m_bDoubleChance) return true;
    return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent();
}

void CPopupBuyItem::EventButtonDown(stage::TouchRecord* record) {
    if (IgnoresTouches()) return;
    stage::LevelSprite* button = record ? record->levelSprite() : nullptr;
    if (!button) return;
    button->setFrame(1);
    // The caption is a sprite of its own and has to change frame together with its button.
    if (button->uniqueName() == "Gift") Frame(m_pGiftText, 1);
    if (button->uniqueName() == "Buy") Frame(m_pBuyText, 1);
}

void CPopupBuyItem::EventPlayerCardDown(stage::TouchRecord*) {
    // Only guards: taking the touch lets the kit deliver its end to EventPlayerCardUp.
}

void CPopupBuyItem::EventPlayerCardUp(stage::TouchRecord* record) {
    if (IgnoresTouches()) return;
    // A finger that slid off the card before lifting opens nothing.
    if (!IsTouchInside(record)) return;
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (!club) return;
    const tagPlayerInfo info = club->MakePlayerInfo(std::to_string(m_nCardId).c_str(), 0);
    CPopupPlayerInfo* popup = CPopupPlayerInfo::GetInstance();
    // The info hangs on this popup as a child, which is why DisablePopUp closes it before
    // detaching.
    popup->InitPopup(this, false, true, kPlayerInfoZ);
    popup->SetPopupInfo(info);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// The card unfolds from zero width in 0.2 s while the two lines slide in from opposite corners.
// Move and fade run together: a line reaches its place at 0.2 s, half faded in, and is fully
// visible at 0.4 s.
void CPopupBuyItem::ShowItemCard(float) {
    using namespace stage::act;
    m_pSingleContainer->setScaleX(0);
    m_pSingleContainer->runAction(scaleTo(0.2, 1.0f, 1.0f));
    if (stage::LevelSprite* line = m_pLine[0]) {
        line->setPosition(70, 313);
        line->setOpacity(0);
        line->runAction(spawn({fadeIn(0.4), moveTo(0.2, {270, 513})}));
    }
    if (stage::LevelSprite* line = m_pLine[1]) {
        line->setPosition(557, 651);
        line->setOpacity(0);
        line->runAction(spawn({fadeIn(0.4), moveTo(0.2, {370, 451})}));
    }
}

// The visible container, chosen by ResetPopupWindow, tells which kind of card is up.
void CPopupBuyItem::ShowSelectFX(float) {
    if (m_pSingleContainer && m_pSingleContainer->isVisible()) {
        Glow(m_pSelectFX, true);
    } else if (m_pPackageContainer && m_pPackageContainer->isVisible()) {
        for (stage::LevelSprite* fx : m_pPackageSelectFX) Glow(fx, true);
    }
}

void CPopupBuyItem::DisablePopUp(bool touchLock) {
    if (!parent()) return;
    if (CPopupPlayerInfo::m_Inst) CPopupPlayerInfo::m_Inst->DisablePopup();
    // Glows go off here so that the next show starts without them until its own timer fires.
    Glow(m_pSelectFX, false);
    for (stage::LevelSprite* fx : m_pPackageSelectFX) Glow(fx, false);
    removeFromParent(false);
    WriteTouchLock(touchLock);
}
