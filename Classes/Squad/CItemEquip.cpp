// The items page: the page level, the three card lists and their scroll views, the tabs, the refresh after an
// item was used elsewhere, entering and leaving. What a tap on a card does is in CItemEquipUse.cpp.
#include "CItemEquip.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CItemEquipTables.h"
#include "CManagement.h"
#include "CPopupChangeSkillUI.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "UIKitHelpers.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TouchObservers.h"

using namespace itemequip;

namespace {

constexpr const char* kLevelFile = "Levels/ItemEquip.plhs";
constexpr const char* kCardLevelFile = "Levels/ItemCard.plhs";
constexpr const char* kButtonSheet = "ItemEquip.pshs";
constexpr const char* kButtonImage = "IV_Image0";
constexpr const char* kRowSheet = "Popup_Enchance.pshs";
constexpr const char* kGameDb = "GameData.sqlite";

// A missing row reads as 0 in whatever column is asked for, so the card code needs no null checks
// of its own. A card without a shop row is therefore never locked, as no club level is below 0.
int Column(const stage::Dict* row, const char* name) {
    return row ? row->getInt(name) : 0;
}

void Shown(stage::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The text is cut at 63 characters, because the buffer also holds the terminating zero.
std::string CountText(int count, const std::string& suffix) {
    char text[64];
    std::snprintf(text, sizeof text, "%d%s", count, suffix.c_str());
    return text;
}

// Null and nodes that are not sprites fail the cast and stay as they are. Opacity goes to 0 first,
// so that the fade starts from invisible whatever the sprite showed before.
void FadeIn(stage::Node* node) {
    auto* sprite = dynamic_cast<stage::Sprite*>(node);
    if (!sprite) return;
    sprite->setOpacity(0);
    sprite->runAction(stage::act::fadeIn(kFadeSeconds));
}

}  // namespace

CItemEquip* CItemEquip::create() {
    auto* layer = new CItemEquip();
    layer->autorelease();
    return layer;
}

// The page level is loaded once, here, and lives as long as the layer. The card lists are built on
// each onEnter and taken down in onExit.
CItemEquip::CItemEquip() {
    InitGUI();
}

// After onExit the card loaders are cleared and the popup pointer is null, so normally just the
// page loader is left to release. The first two steps matter when the layer is destroyed with its
// lists still built.
CItemEquip::~CItemEquip() {
    for (auto& loaders : m_CardLoaders)
        for (stage::LevelLoader* loader : loaders) loader->release();
    if (m_pSkillPopup) m_pSkillPopup->release();
    if (m_pLoader) m_pLoader->release();
}

bool CItemEquip::IsEliteMode() {
    return CManagement::IsEliteMode();
}

// Returns a reference to the live team, so what is written through it changes the club's or the
// cup's own data.
tagTeamInfo& CItemEquip::EditedTeam() {
    if (IsEliteMode()) return CGameData::sharedGameData()->elite_cup_team;
    return CClubInfoManager::sharedClubInfoManager()->my_team;
}

// Gives -1 for a line that is none of the four.
int CItemEquip::LineItem(const tagTeamInfo& team, int line) {
    switch (line) {
        case POS_GK:
            return team.gk_item_seq;
        case POS_DF:
            return team.df_item_seq;
        case POS_MF:
            return team.mf_item_seq;
        case POS_FW:
            return team.fw_item_seq;
        default:
            return -1;
    }
}

// This is the club's own inventory, not a copy: removing a record here removes it for all readers
// of that list. The tab is used as an index unchecked, so callers must pass a valid one.
std::vector<tagInvenItem>& CItemEquip::List(int tab) {
    return CClubInfoManager::sharedClubInfoManager()->inventory[tab];
}

// Reads the number behind the prefix: "Tab2" with "Tab" gives 2. A different prefix, no digits at
// all, or anything else after them, as in "Tab2Text", gives -1.
int CItemEquip::IndexFromName(const std::string& name, const char* prefix) {
    const std::string p(prefix);
    if (name.compare(0, p.size(), p) != 0 || name.size() == p.size()) return -1;
    int value = 0;
    for (std::size_t k = p.size(); k < name.size(); ++k) {
        if (name[k] < '0' || name[k] > '9') return -1;
        value = value * 10 + (name[k] - '0');
        // Checked after each digit, so that a long run of digits is refused before the int can
        // overflow.
        if (value > 100000) return -1;
    }
    return value;
}

// Null while the tab's view is not built, that is before onEnter and after onExit.
stage::Node* CItemEquip::Container(int tab) const {
    stage::ScrollPane* view = ScrollView(tab);
    return view ? view->container() : nullptr;
}

stage::LevelLoader* CItemEquip::CardLoader(int tab, int i) const {
    if (tab < 0 || tab >= kTabs || i < 0 || i >= static_cast<int>(m_CardLoaders[tab].size())) return nullptr;
    return m_CardLoaders[tab][static_cast<std::size_t>(i)];
}

// Finds a card's button by tag, which is one of the three button bases plus the card's index. It
// works because BuildCard adds the buttons directly to the container.
stage::LevelSprite* CItemEquip::CardButton(int tab, int tag) const {
    stage::Node* container = Container(tab);
    return container ? container->childByTag<stage::LevelSprite>(tag) : nullptr;
}

// Looks in the card's own level. The three buttons come from the page level instead and are
// reached through CardButton.
stage::LevelSprite* CItemEquip::CardSprite(int tab, int i, const char* name) const {
    stage::LevelLoader* loader = CardLoader(tab, i);
    return loader ? loader->sprite(name) : nullptr;
}

// Asks the inventory and not the cards, so the answer holds even while cards are hidden or not yet
// built.
bool CItemEquip::HasCountAboveZero(int tab) const {
    for (const tagInvenItem& item : List(tab))
        if (item.item_count > 0) return true;
    return false;
}

// Page level -----------------------------------------------------------------------------------------------------

void CItemEquip::InitGUI() {
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pNoItem = m_pLoader->sprite("NoItem");
    m_pNoItem->setVisible(false);
    for (int k = 0; k < kTabs; ++k) {
        m_pTab[k] = m_pLoader->sprite("Tab" + std::to_string(k));
        m_pTabText[k] = m_pLoader->sprite("Tab" + std::to_string(k) + "Text");
        m_pTab[k]->setVisible(k == m_nCurrentTab);
    }
    uikit::SetFrameIfValid(m_pTabText[m_nCurrentTab], 1);
}

// InitItemScroll must come first: InitReset walks the card loaders and binds the buttons it
// creates.
void CItemEquip::onEnter() {
    stage::Layer::onEnter();
    InitItemScroll();
    InitReset();
    if (IsEliteMode()) {
        // Elite mode offers position items only. BuildTab has hidden this view and moved it aside,
        // as it does for each tab but the first, so it is brought back here.
        m_nCurrentTab = 1;
        m_pScroll[1]->setVisible(true);
        m_pScroll[1]->setPositionX(0);
        // Replaces the state InitReset has just set, since that shows the notice in elite mode
        // without looking at the counts.
        m_pNoItem->setVisible(!HasCountAboveZero(1));
        m_pTab[0]->setVisible(false);
        m_pTab[1]->setVisible(true);
        uikit::SetFrameIfValid(m_pTabText[1], 1);
        m_pTabText[0]->setVisible(false);
        m_pTabText[2]->setVisible(false);
    } else {
        // An elite visit hides these two captions and onExit resets only their frames, so they
        // have to be shown again here.
        m_pTabText[0]->setVisible(true);
        m_pTabText[2]->setVisible(true);
    }
}

void CItemEquip::onExit() {
    // The views go first: their containers take the cards' objects with them at once, so the card loaders then
    // have nothing left to take out one by one.
    for (stage::ScrollPane*& view : m_pScroll) {
        if (view) view->removeFromParent(true);
        view = nullptr;
    }
    // Clearing the vectors after the release keeps the destructor from releasing the same loaders
    // again, and lets the next onEnter fill them from index 0.
    for (auto& loaders : m_CardLoaders) {
        for (stage::LevelLoader* loader : loaders) loader->release();
        loaders.clear();
    }
    // The page level outlives the exit, so its tabs are put back to the first one by hand. The old
    // tab is switched off before the index changes, as the index is what finds it.
    m_pTab[m_nCurrentTab]->setVisible(false);
    uikit::SetFrameIfValid(m_pTabText[m_nCurrentTab], 0);
    m_nCurrentTab = 0;
    m_pTab[0]->setVisible(true);
    uikit::SetFrameIfValid(m_pTabText[0], 1);
    if (m_pSkillPopup) {
        // Detached first, then the page's own reference is given up. The null pointer stops the
        // destructor from releasing it twice.
        m_pSkillPopup->removeFromParent(true);
        m_pSkillPopup->release();
        m_pSkillPopup = nullptr;
    }
    m_pRaisedButton = nullptr;
    m_pEditedTeam = nullptr;
    stage::Layer::onExit();
}

// Card lists -----------------------------------------------------------------------------------------------------

void CItemEquip::InitItemScroll() {
    // -1 means that no card is equipped on the line. It is reset before building because
    // ShowLineMarks fills in the entries it finds.
    for (int& card : m_nEquipped) card = -1;
    for (int tab = 0; tab < kTabs; ++tab) BuildTab(tab);
}

void CItemEquip::BuildTab(int tab) {
    std::vector<tagInvenItem>& list = List(tab);
    // Used-up records are dropped before any card is built, so card i and record i start out with
    // the same index. The later updates rely on that pairing.
    list.erase(std::remove_if(list.begin(), list.end(), [](const tagInvenItem& item) { return item.item_count == 0; }),
               list.end());
    // In elite mode the other two tabs still get a view, but without cards, so code that goes
    // through all tabs finds a valid pointer.
    const int n = (IsEliteMode() && tab != 1) ? 0 : static_cast<int>(list.size());
    const int rows = RowsFor(n);

    stage::Layer* container = stage::Layer::create();
    container->setContentSize({kContainerWidth, kRowHeight * static_cast<float>(rows)});
    container->setTag(kContainerTag);
    // Must be set before the cards are built, since ShowLineMarks compares each position item with
    // this team.
    if (tab == 1) m_pEditedTeam = &EditedTeam();

    for (int k = 0; k < rows; ++k) {
        stage::LevelSprite* back = m_pLoader->newSprite("pop_selectback", "pe0", kRowSheet, nullptr);
        // With the anchor at the bottom centre, y is the lower edge of the row, so row k starts at
        // k row heights.
        back->setAnchorPoint({0.5f, 0});
        back->setPosition(kRowBackX, kRowHeight * static_cast<float>(k));
        back->setScaleX(kRowBackScaleX);
        container->addChild(back, kRowBackZ, kRowBackTag);
        m_pLoader->takeOut(back);
    }
    for (int i = 0; i < n; ++i) BuildCard(tab, i, container, rows, list[static_cast<std::size_t>(i)]);

    stage::ScrollPane* view = stage::ScrollPane::create({kViewWidth, kViewHeight}, container);
    view->setDirection(stage::ScrollDirection::Vertical);
    view->setContentSize(container->contentSize());
    view->setPosition(kViewX, kViewY);
    view->setDelegate(this);
    // Offset plus container height comes to kTopOffset for any number of rows, so the list opens
    // at its top end. Each further row lowers the offset by one row height.
    view->setContentOffset({0, kTopOffset - kRowHeight * static_cast<float>(rows)}, false);
    addChild(view, kViewZ);
    // A list with fewer rows than this does not scroll.
    view->setTouchEnabled(rows >= kScrollFromRows);
    // Only the first tab starts in view. The others are both hidden and moved sideways, so showing
    // one later takes setVisible and a new x position.
    if (tab != 0) {
        view->setVisible(false);
        view->setPositionX(kHiddenViewX);
    }
    m_pScroll[tab] = view;
}

namespace {

// The row may be null, in which case the columns read as 0.
void ShowCardFace(stage::LevelLoader* loader, stage::Layer* main, const tagInvenItem& item, const stage::Dict* row) {
    stage::LevelSprite* icon = loader->sprite("Icon");
    const bool fresh = XBPushAndPurchaseManager::getInstance()->IsAlarmItemSeq(item.item_seq);
    icon->setVisible(fresh);
    if (fresh) uikit::SetFrameIfValid(icon, 0);
    stage::LevelSprite* body = loader->sprite("Body");
    uikit::SetFrameIfValid(body, Column(row, "CardImage"));
    const uint32_t userLevel = static_cast<uint32_t>(CClubInfoManager::sharedClubInfoManager()->Level);
    // A club of level 9 finds an item of level 10 locked, and at 10 it opens. Both sides are
    // unsigned, so a negative level in the row would count as a very high one and lock the card.
    if (userLevel < static_cast<uint32_t>(Column(row, "Level"))) {
        // Replaces the body frame set above, so this has to come after it.
        uikit::SetFrameIfValid(body, kLockedBodyFrame);
        loader->sprite("Lock")->setVisible(true);
        stage::TextLabel* lock = stage::TextLabel::create(kLockText, kLabelFont, kLockFontSize);
        lock->setPosition(kLockLabelX, kLockLabelY);
        main->addChild(lock, kLabelZ);
    }
    uikit::SetFrameIfValid(loader->sprite("Item"), Column(row, "MainImage"));
    loader->sprite("Cost")->setVisible(false);
    stage::TextLabel* count = stage::TextLabel::create(CountText(item.item_count, GetStringData(kCountSuffixText)),
                                                       kLabelFont, kCountFontSize);
    count->setPosition(kCountLabelX, kCountLabelY);
    // The tag is how SetCountLabel and the fade in EventTabUp find this label again.
    main->addChild(count, kLabelZ, kCountLabelTag);
}

// A card pack shows its class badge (grade and scout marks), and its title when its body is the locked one.
void ShowPackMarks(stage::LevelLoader* loader, const stage::Dict* row, stage::LevelSprite* grade,
                   stage::LevelSprite* title) {
    const int packClass = Column(row, "Class");
    if (packClass != kNoClass) {
        // A class without a badge row leaves both marks as the level file has them.
        if (const ClassBadgeRow* badge = ClassBadgeOf(packClass)) {
            grade->setVisible(badge->gradeShown);
            // The frame is linear in the class: a scale of 2 and an add of 1 would turn class 3
            // into frame 7. The scout mark uses its own pair of numbers in the same way.
            if (badge->gradeShown) uikit::SetFrameIfValid(grade, badge->gradeScale * packClass + badge->gradeAdd);
            stage::LevelSprite* scout = loader->sprite("Scout");
            uikit::SetFrameIfValid(scout, badge->scoutScale * packClass + badge->scoutAdd);
            scout->setVisible(true);
        }
    }
    // Tests the image named in the row, not the club's level. A pack locked by level alone, whose
    // row names another body, gets no title.
    if (Column(row, "CardImage") == kLockedBodyFrame) {
        title->setPositionY(kTitleY);
        uikit::SetFrameIfValid(title, Column(row, "Title"));
        title->setVisible(true);
    }
}

void ShowItemTitle(const stage::Dict* row, stage::LevelSprite* title) {
    const int titleFrame = Column(row, "Title");
    // -1 marks an item without a title. BuildCard has hidden the sprite already, so nothing is
    // left to do then.
    if (titleFrame != -1) {
        title->setPositionY(kTitleY);
        uikit::SetFrameIfValid(title, titleFrame);
        title->setVisible(true);
    }
}

}  // namespace

void CItemEquip::BuildCard(int tab, int i, stage::Node* container, int rows, const tagInvenItem& item) {
    // Cards fill a row before starting the next: with four to a row, card 5 would be in column 1
    // of row 1, both counted from 0.
    const float x0 = CardX(i % kPerRow);
    const float yb = RowBottom(i / kPerRow, rows);
    const stage::Point at{x0 + kButtonDx, yb + kButtonDy};
    // The card's three buttons at one place (the card, its use or equip text, its buy text), shown by tab: buy
    // where the club holds none (never for a position item), and an unusable held item's card neither shown nor
    // touchable.
    auto button = [&](const char* image, const char* anim, int tag) {
        stage::LevelSprite* s = m_pLoader->newSprite(image, kButtonImage, kButtonSheet, nullptr);
        s->prepareAnimation(anim, kButtonSheet);
        s->setPosition(at);
        container->addChild(s, 0, tag);
        m_pLoader->takeOut(s);
        return s;
    };
    stage::LevelSprite* card = button("iv_btn", "IV_Button0", kCardButtonTag + i);
    // The name carries the index in the form IndexFromName reads: "Button7" with the prefix
    // "Button" gives 7.
    card->setUniqueName("Button" + std::to_string(i));
    stage::LevelSprite* action = tab == 1 ? button("iv_btn_equip", "IV_EquipText", kActionButtonTag + i)
                                          : button("iv_btn_use", "IV_UseText", kActionButtonTag + i);
    stage::LevelSprite* buy = button("iv_btn_buy", "IV_BuyText", kBuyButtonTag + i);
    const bool has = item.item_count > 0;
    switch (tab) {
        case 0:
            action->setVisible(has);
            buy->setVisible(!has);
            break;
        case 1:
            // The equip text is left visible whatever the count.
            buy->setVisible(false);
            break;
        default:
            buy->setVisible(!has);
            if (!IsUsableCode(item.item_seq) && has) {
                card->setVisible(false);
                card->setTouchDisabled(true);
            }
            break;
    }

    // The card level under the buttons, kept per tab for the count and icon updates.
    stage::LevelLoader* loader = stage::LevelLoader::createFromCache(kCardLevelFile);
    // The card's level goes into the same container as its buttons, so removing the view removes
    // both.
    loader->addObjects(container);
    stage::Layer* main = loader->layer("MAIN_LAYER");
    main->setTag(kCardLayerTag);
    main->setPosition(x0, yb + kCardLayerDy);
    // Cards are built in order of i, so the loader's place in this vector is the card's index.
    // onExit or the destructor releases it.
    m_CardLoaders[tab].push_back(loader);

    const stage::Dict* row = uikit::FirstRow(kGameDb, "ShopItem", "ItemID", uikit::Decimal(item.item_seq));
    // What every tab's card shows: the new-item mark, the body (locked below the item's level), the picture and
    // the count.
    ShowCardFace(loader, main, item, row);

    stage::LevelSprite* grade = loader->sprite("Grade");
    // The card level also serves the shop; the title shows here only where the item names one.
    stage::LevelSprite* title = loader->sprite("Title");
    title->setVisible(false);
    // Then the marks of the tab: a pack's class, a position item's line and whether it is equipped, another
    // item's title.
    if (tab == 0) {
        ShowPackMarks(loader, row, grade, title);
    } else if (tab == 1) {
        grade->setVisible(false);
        ShowLineMarks(loader, row, i, item, card, action);
    } else {
        grade->setVisible(false);
        ShowItemTitle(row, title);
    }
}

// A position item shows its line and the line's add mark; the item equipped on its line of the edited team is
// marked used, and its line remembers the card.
void CItemEquip::ShowLineMarks(stage::LevelLoader* loader, const stage::Dict* row, int i, const tagInvenItem& item,
                               stage::LevelSprite* card, stage::LevelSprite* action) {
    const int line = Column(row, "SubImage1");
    stage::LevelSprite* position = loader->sprite("Position");
    uikit::SetFrameIfValid(position, line);
    position->setVisible(true);
    stage::LevelSprite* add = loader->sprite("Add");
    uikit::SetFrameIfValid(add, Column(row, "SubImage2"));
    add->setVisible(true);
    // The range test comes first because the line is read from the database and then indexes
    // m_nEquipped.
    if (line >= 0 && line < kLines && m_pEditedTeam && item.item_seq == LineItem(*m_pEditedTeam, line)) {
        m_nEquipped[line] = i;
        loader->sprite("Used")->setVisible(true);
        card->setFrame(kFrameNormal);
        uikit::SetFrameIfValid(action, kFrameEquipped);
    }
}

// Changes the text of the existing label only. A card that was not built, or has no such label, is
// passed over.
void CItemEquip::SetCountLabel(int tab, int i, int count, const std::string& suffix) {
    stage::LevelLoader* loader = CardLoader(tab, i);
    if (!loader) return;
    if (auto* label = loader->layer("MAIN_LAYER")->childByTag<stage::TextLabel>(kCountLabelTag))
        label->setString(CountText(count, suffix));
}

// Connects only the card button; the action and buy texts over it get no handlers here.
void CItemEquip::BindCard(int tab, int i) {
    if (stage::LevelSprite* card = CardButton(tab, kCardButtonTag + i)) {
        card->onTouchBegan(this, &CItemEquip::EventItemButtonDown);
        card->onTouchEnded(this, &CItemEquip::EventItemButtonUp);
    }
}

// Does not look at the count itself: the caller must have found it to be zero or less.
void CItemEquip::HideIconWhenEmpty(int tab, int i) {
    stage::LevelSprite* icon = CardSprite(tab, i, "Icon");
    if (icon && icon->isVisible()) icon->setVisible(false);
}

// Connects the touches and sets buttons and counts from the current inventory. It needs the lists
// built by InitItemScroll and creates no cards.
void CItemEquip::InitReset() {
    m_bChangePositionItem = false;
    const bool elite = IsEliteMode();
    // In elite mode the tabs get no handlers here, as only the position items are on offer.
    if (!elite) {
        for (stage::LevelSprite* tab : m_pTab) {
            tab->onTouchBegan(this, &CItemEquip::EventTabDown);
            tab->onTouchEnded(this, &CItemEquip::EventTabUp);
        }
    }
    const std::string suffix = GetStringData(kCountSuffixText);
    if (!elite) {
        const std::vector<tagInvenItem>& packs = List(INVEN_TAB_PACKS);
        // Bounded by both sizes, since the inventory may have grown or shrunk since the cards were
        // built.
        for (int i = 0; i < static_cast<int>(m_CardLoaders[0].size()) && i < static_cast<int>(packs.size()); ++i) {
            const int count = packs[static_cast<std::size_t>(i)].item_count;
            BindCard(0, i);
            Shown(CardButton(0, kActionButtonTag + i), count > 0);
            Shown(CardButton(0, kBuyButtonTag + i), count <= 0);
            SetCountLabel(0, i, count, suffix);
        }
    }
    // In elite mode the notice is switched on regardless of the counts; onEnter then sets it from
    // the position items.
    m_pNoItem->setVisible(elite || !HasCountAboveZero(0));
    const std::vector<tagInvenItem>& positions = List(INVEN_TAB_EQUIPMENT);
    for (int i = 0; i < static_cast<int>(m_CardLoaders[1].size()) && i < static_cast<int>(positions.size()); ++i) {
        const int count = positions[static_cast<std::size_t>(i)].item_count;
        // A position item that has run out gets no touch handlers, unlike the cards of the other
        // two tabs.
        if (count <= 0) continue;
        BindCard(1, i);
        Shown(CardButton(1, kActionButtonTag + i), true);
        Shown(CardButton(1, kBuyButtonTag + i), false);
        SetCountLabel(1, i, count, suffix);
    }
    if (!elite) {
        const std::vector<tagInvenItem>& others = List(INVEN_TAB_OTHER);
        for (int i = 0; i < static_cast<int>(m_CardLoaders[2].size()) && i < static_cast<int>(others.size()); ++i) {
            const tagInvenItem& item = others[static_cast<std::size_t>(i)];
            BindCard(2, i);
            stage::LevelSprite* card = CardButton(2, kCardButtonTag + i);
            // With none held, the buy text takes the place of the use text and the card keeps its
            // handlers.
            if (item.item_count <= 0) {
                Shown(CardButton(2, kActionButtonTag + i), false);
                Shown(CardButton(2, kBuyButtonTag + i), true);
            } else {
                if (IsUsableCode(item.item_seq)) {
                    if (card) {
                        // Undoes the hiding that BuildCard and RefreshItem apply to a card.
                        card->setTouchDisabled(false);
                        card->setVisible(true);
                    }
                    Shown(CardButton(2, kActionButtonTag + i), true);
                } else {
                    // The card itself stays as BuildCard left it: hidden and closed to touches.
                    Shown(CardButton(2, kActionButtonTag + i), false);
                }
                Shown(CardButton(2, kBuyButtonTag + i), false);
            }
            SetCountLabel(2, i, item.item_count, suffix);
        }
    }
}

// Brings the existing cards up to date without rebuilding: no record is removed, no handler bound
// and no card moved. A used-up item therefore keeps its index until the lists are built again on
// the next onEnter.
void CItemEquip::RefreshItem() {
    const std::string suffix = GetStringData(kCountSuffixText);
    // Cards address records one to one; a card whose record is gone is left as it is.
    for (int tab = 0; tab < kTabs; ++tab) {
        const std::vector<tagInvenItem>& list = List(tab);
        const int n = std::min(static_cast<int>(m_CardLoaders[tab].size()), static_cast<int>(list.size()));
        for (int i = 0; i < n; ++i) {
            const tagInvenItem& item = list[static_cast<std::size_t>(i)];
            stage::LevelSprite* card = CardButton(tab, kCardButtonTag + i);
            stage::LevelSprite* action = CardButton(tab, kActionButtonTag + i);
            stage::LevelSprite* buy = CardButton(tab, kBuyButtonTag + i);
            if (item.item_count <= 0) {
                // A used-up position item keeps its card in view and loses only its equip text. In
                // the other tabs the whole card goes, and no buy text appears.
                if (tab != 1 && card) {
                    card->setVisible(false);
                    card->setTouchDisabled(true);
                }
                Shown(action, false);
                Shown(buy, false);
            } else if (tab == 2 && !IsUsableCode(item.item_seq)) {
                Shown(action, false);
                Shown(buy, false);
            } else {
                // A card hidden at zero comes back here once its count has risen again.
                if (tab == 2 && card) {
                    card->setTouchDisabled(false);
                    card->setVisible(true);
                }
                Shown(action, true);
                Shown(buy, false);
            }
            SetCountLabel(tab, i, item.item_count, suffix);
            if (item.item_count <= 0) HideIconWhenEmpty(tab, i);
        }
        // There is one notice for the whole page, so setting it once per refresh is enough. It
        // follows the tab in view, not the tab of this loop.
        if (tab == 0) m_pNoItem->setVisible(!HasCountAboveZero(m_nCurrentTab));
    }
}

// Tabs -----------------------------------------------------------------------------------------------------------

void CItemEquip::EventTabDown(stage::TouchRecord* record) {
    if (CGameData::sharedGameData()->touch_lock) return;
    const int k = IndexFromName(record->sprite->name(), "Tab");
    if (k < 0 || k >= kTabs) return;
    m_pTab[k]->setVisible(true);
    uikit::SetFrameIfValid(m_pTabText[k], 1);
}

void CItemEquip::EventTabUp(stage::TouchRecord* record) {
    if (CGameData::sharedGameData()->touch_lock) return;
    const int k = IndexFromName(record->sprite->name(), "Tab");
    // Releasing on the tab already in view changes nothing, so its list is not faded in again.
    if (k < 0 || k >= kTabs || k == m_nCurrentTab) return;
    // The finger left the tab before lifting: the highlight from EventTabDown is taken back and
    // the old tab remains current.
    if (!IsTouchInside(record)) {
        m_pTab[k]->setVisible(false);
        uikit::SetFrameIfValid(m_pTabText[k], 0);
        return;
    }
    // The old tab, caption and view are found through m_nCurrentTab, so they must be put away
    // before it is overwritten.
    m_pTab[m_nCurrentTab]->setVisible(false);
    uikit::SetFrameIfValid(m_pTabText[m_nCurrentTab], 0);
    if (stage::ScrollPane* old = m_pScroll[m_nCurrentTab]) {
        old->setVisible(false);
        old->setPositionX(kSwitchedOffX);
    }
    m_pNoItem->setVisible(false);
    m_nCurrentTab = k;
    m_pTab[k]->setVisible(true);
    uikit::SetFrameIfValid(m_pTabText[k], 1);
    stage::ScrollPane* view = m_pScroll[k];
    if (view) {
        view->setVisible(true);
        view->setPositionX(0);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);

    stage::Node* container = Container(k);
    // The row backs are children too, so a container counts as empty only when it has neither rows
    // nor cards. There is nothing to fade in then.
    if (!container || container->childCount() == 0) {
        m_pNoItem->setVisible(true);
        return;
    }
    // Reaches the direct children that are sprites, such as the row backs and the buttons. What
    // lies inside a card's own level is faded through its loader below.
    for (stage::Node* child : container->children()) FadeIn(child);
    for (stage::LevelLoader* loader : m_CardLoaders[k]) {
        FadeIn(loader->layer("MAIN_LAYER")->childByTag(kCountLabelTag));
        for (stage::LevelSprite* s : loader->allSprites())
            if (s->tag() == 1) FadeIn(s);
    }
    // Cards can be present while their counts are all used up, so the notice depends on the counts
    // and not on the children.
    m_pNoItem->setVisible(!HasCountAboveZero(k));
}
