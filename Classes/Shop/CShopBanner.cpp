// What the item shop shows around its lists and after a purchase paid with diamonds or GP: the banner with the
// contents of the banner package, the shine that walks over the cards of the current tab, and the delivery of a
// bought product (package contents with their player cards, inventory items with their "new" marker, a card pack
// opened at once on the card-opening screen).
#include "CShop.h"

#include <algorithm>
#include <string>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupBuyItem.h"
#include "CPopupGetItemUI.h"
#include "CShopBannerRules.h"
#include "CVIPShopRows.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "Rand.h"
#include "ShopItemCard.h"
#include "ShopItemRow.h"
#include "XBPushAndPurchaseManager.h"
#include "findParent.h"
#include "stage/Clock.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "tagShopItem.h"

namespace shopbanner {

// The first band that contains the class decides, so the order of kClassBands matters where bands
// overlap. A fixed frame of 0 or more wins over the offset; with a negative one the frame is the
// class minus the offset, so class 5 in a band of offset 3 would show frame 2.
ClassMarks MarksOf(int cls) {
    ClassMarks m;
    for (const ClassBand& b : kClassBands) {
        if (cls < b.lo || cls > b.hi) continue;
        m.gradeShown = b.gradeShown;
        m.gradeFrame = b.gradeFixed >= 0 ? b.gradeFixed : cls - b.gradeOffset;
        m.scoutShown = b.scoutShown;
        m.scoutFrame = b.scoutFixed >= 0 ? b.scoutFixed : cls - b.scoutOffset;
        return m;
    }
    // A class outside the bands keeps the defaults of ClassMarks except for the scout frame, which
    // is the class itself.
    m.scoutFrame = cls;
    return m;
}

// Searches the table by player id; a player without an entry gets the shared title frame.
int PlayerTitleFrame(int playerId) {
    for (const PlayerTitle& t : kPlayerTitles)
        if (t.playerId == playerId) return t.frame;
    return kOtherPlayerTitle;
}

}  // namespace shopbanner

namespace {

constexpr int kFirstPurchaseText = 1230012;
constexpr int kCountSuffixText = 1170016;
// ResetBannerItemCard finds the count label by this tag, so the label must be a child of the
// card's MAIN_LAYER under the same number.
constexpr int kCountLabelTag = 100;
constexpr int kPlayerHolderZ = 4;
constexpr float kPlayerCardScale = 0.9f;
constexpr stage::Point kPlayerCardAt{63, -620};
constexpr int kCardPackCategory = 1;
constexpr double kShineStep = 0.2;
constexpr double kShineFirst = 1.0;
constexpr int kShinePauseMin = 5;
constexpr int kShinePauseMax = 10;
constexpr float kRefreshAfterClaim = 0.1f;

// Card-open kinds of the two special pack pictures; any other pack opens as its class.
struct PackPicture {
    int mainImage;
    int kind;
};
constexpr PackPicture kPackPictures[] = {{42, 80}, {43, 81}};

// The picture is checked before the class: main image 42 opens as kind 80 whatever its class,
// while an image outside the table with class 7 opens as kind 7.
int CardOpenKind(int mainImage, int cls) {
    for (const PackPicture& p : kPackPictures)
        if (p.mainImage == mainImage) return p.kind;
    return cls;
}

void Shown(stage::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void Frame(stage::LevelSprite* sprite, int frame) {
    if (sprite) sprite->setFrame(frame);
}

std::string CountText(int count) {
    return CommaString(count) + GetStringData(kCountSuffixText);
}

// An empty face_image goes to the player card as a null pointer, not as an empty text.
const char* FaceOf(const tagPlayerInfo& info) {
    return info.face_image[0] ? info.face_image : nullptr;
}

}  // namespace

// ---- the banner ------------------------------------------------------------------------------------------------

void CShop::CheckBannerItem() {
    // Chooses the package, copies its contents into the m_nBanner arrays, places as many cards as
    // there are contents and leaves the drawing to ResetBannerItemCard. It returns untouched until
    // both the layout and the bound lists exist.
    if (!m_pShopLoader || !m_pUser || !m_pBannerItemId) return;
    int package = kFirstPurchaseItem;
    // While buy_dia_check is 0 the first-purchase package takes the banner, even if the banner
    // record names another item.
    if (m_pUser->buy_dia_check != 0) {
        package = *m_pBannerItemId;
        m_pBannerLabel->setString(CYvNet::getInstance()->banner_comment);
    } else {
        m_pBannerLabel->setString(GetStringData(kFirstPurchaseText));
    }
    m_pBannerLabel->setVisible(true);

    const PackageRow row = PackageRow::ByPackage(package);
    m_nBannerContents = 0;
    for (int n = 0; n < kBannerCards; ++n) {
        m_nBannerItem[n] = row.itemId[n];
        m_nBannerCount[n] = row.count[n];
        // A slot that counts nothing keeps no type of an earlier banner.
        m_nBannerType[n] = 0;
        if (row.count[n] <= 0) continue;
        // The package table marks player cards with its own type; it is mapped here to
        // kPlayerType, the one value ResetBannerItemCard tests for.
        m_nBannerType[n] = row.type[n] == shopbanner::kPackageCardType ? shopbanner::kPlayerType : row.type[n];
        // The count also serves as the index limit below, so a package is expected to fill its
        // slots from the first one on without gaps.
        ++m_nBannerContents;
    }
    // A package without its row shows one content, drawn from the cleared slots.
    if (!row.found) m_nBannerContents = 1;

    for (int i = 0; i < kBannerCards; ++i) {
        if (!m_pBannerCard[i]) continue;
        stage::Layer* main = m_pBannerCard[i]->layer("MAIN_LAYER");
        main->setVisible(i < m_nBannerContents);
        // Each holder is hidden first, and ResetBannerItemCard shows again those whose slot now
        // holds a player.
        Shown(m_pBannerPlayerHolder[i], false);
        // The table row is chosen by the number of contents: with two, cards 0 and 1 take
        // kCardX[1][0] and kCardX[1][1]. With none the test fails for every i, so the row index -1
        // is never used.
        if (i < m_nBannerContents) main->setPosition(shopbanner::kCardX[m_nBannerContents - 1][i], shopbanner::kCardY);
    }
    ResetBannerItemCard();
}

// Redraws the visible banner cards from the m_nBanner arrays. The loaders are reused from banner
// to banner, so a slot may have shown a player before and an item now; both branches therefore set
// the visibility of Item, Grade, Scout, Title, Position and Add explicitly.
void CShop::ResetBannerItemCard() {
    for (int i = 0; i < m_nBannerContents && i < kBannerCards; ++i) {
        stage::LevelLoader* card = m_pBannerCard[i];
        if (!card) continue;
        stage::Layer* main = card->layer("MAIN_LAYER");
        auto* count = main->childByTag<stage::TextLabel>(kCountLabelTag);
        if (count) count->setString(CountText(m_nBannerCount[i]));

        if (m_nBannerType[i] == shopbanner::kPlayerType) {
            const tagPlayerInfo player =
                CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(std::to_string(m_nBannerItem[i]).c_str(), 0);
            const std::string power = std::to_string(player.GetPowerCmp(false));
            CPlayerCard*& widget = m_pBannerPlayerCard[i];
            // The widget is built the first time its slot holds a player and then kept until the
            // shop is destroyed; later banners only refresh it.
            if (!widget) {
                m_pBannerPlayerHolder[i] = stage::Layer::create();
                widget = new CPlayerCard();
                widget->MakePlayerCard(m_pBannerPlayerHolder[i], player.player_position, player.player_card_class,
                                       player.player_condition, player.player_potenial, player.Tran_CN, power,
                                       player.player_re_level, {0, 0}, player.CardCategory, FaceOf(player), 0,
                                       kPlayerCardScale);
                if (stage::Layer* node = widget->GetMainLayer()) {
                    // The card's place and scale are written for its bottom-left corner: so scaled, it stands on
                    // the content card's body below the ribbon (a layer scales about its centre by default).
                    node->setAnchorPoint({0, 0});
                    node->setPosition(kPlayerCardAt);
                }
                Shown(widget->GetLHSprite("Shadow"), false);
                // Attached only once, since the holder stays a child of the card and is merely
                // hidden while the slot shows an item.
                main->addChild(m_pBannerPlayerHolder[i], kPlayerHolderZ);
            } else {
                widget->RefreshCard(player.player_position, player.player_card_class, player.player_condition,
                                    player.player_potenial, player.Tran_CN, power, player.player_re_level,
                                    player.CardCategory, FaceOf(player), 0, kPlayerCardScale);
            }
            Shown(m_pBannerPlayerHolder[i], true);
            // Body frames for players lie two above the class, so class 3 shows frame 5.
            Frame(card->sprite("Body"), player.player_card_class + 2);
            Shown(card->sprite("Item"), false);
            for (const char* name : {"Grade", "Scout", "Position", "Add"}) Shown(card->sprite(name), false);
            stage::LevelSprite* title = card->sprite("Title");
            Frame(title, shopbanner::PlayerTitleFrame(player.player_id));
            Shown(title, true);
            continue;
        }

        const ShopItemRow row = ShopItemRow::ByItem(m_nBannerItem[i]);
        Frame(card->sprite("Body"), row.CardImage);
        stage::LevelSprite* item = card->sprite("Item");
        Frame(item, row.MainImage);
        Shown(item, true);
        const shopbanner::ClassMarks marks = shopbanner::MarksOf(row.Class);
        stage::LevelSprite* grade = card->sprite("Grade");
        // The frame is set only for a mark that is shown; a hidden one keeps its old frame.
        Shown(grade, marks.gradeShown);
        if (marks.gradeShown) Frame(grade, marks.gradeFrame);
        stage::LevelSprite* scout = card->sprite("Scout");
        Shown(scout, marks.scoutShown);
        if (marks.scoutShown) Frame(scout, marks.scoutFrame);
        stage::LevelSprite* title = card->sprite("Title");
        if (shopbanner::ItemTitleShown(row.Title, row.CardImage)) {
            title->setPositionY(shopbanner::kTitleY);
            Frame(title, row.Title);
            Shown(title, true);
        } else {
            Shown(title, false);
        }
        // Only items of category 2 have the two extra pictures, so the sprites are hidden for the
        // others and a previous item's frames cannot show through.
        const bool subPictures = row.Category == 2;
        if (subPictures) {
            Frame(card->sprite("Position"), row.SubImage1);
            Frame(card->sprite("Add"), row.SubImage2);
        }
        Shown(card->sprite("Position"), subPictures);
        Shown(card->sprite("Add"), subPictures);
    }
}

// ---- the shine -------------------------------------------------------------------------------------------------

// The cards of the current tab that stand in its grid (cards left over from a longer list stand in none).
void CShop::CopyShineList() {
    m_vShineList.clear();
    if (m_nCurrentTab < 0 || m_nCurrentTab >= kTabs || !m_pProductLists) return;
    const std::vector<stage::LevelLoader*>& cards = m_vCardList[m_nCurrentTab];
    // The loader list never shrinks: with 12 loaders and 9 products only the first 9 cards take
    // part in the shine.
    const std::size_t onGrid = std::min(cards.size(), m_pProductLists[m_nCurrentTab].size());
    m_vShineList.assign(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(onGrid));
}

// Starts the walk from the first card. A pending EndShopItemEffect is cancelled first, as it would
// otherwise copy the list and schedule the steps again in the middle of the new walk.
void CShop::StartShineWalk() {
    SeedRand(static_cast<long>(stage::Clock::nowSeconds()));
    CopyShineList();
    m_nShineIndex = 0;
    unschedule(&CShop::EndShopItemEffect);
    schedule(&CShop::StartShopItemEffect, kShineStep, stage::kRepeatForever, kShineFirst);
}

void CShop::StartShopItemEffect(float) {
    // A list that shrank under the walk starts it again at its first card.
    if (m_nShineIndex < 0 || static_cast<std::size_t>(m_nShineIndex) >= m_vShineList.size()) m_nShineIndex = 0;
    // The step timer fires every 0.2 s until ShineStep returns true. Then it is stopped and
    // EndShopItemEffect takes over, which schedules it again after a pause, so the two methods
    // keep each other going.
    if (!shopcard::ShineStep(m_vShineList, m_nShineIndex)) return;
    unschedule(&CShop::StartShopItemEffect);
    scheduleOnce(&CShop::EndShopItemEffect, 0);
}

// Copies the list anew at the end of each round, so a change of tab or a rebuilt grid is picked up
// here at the latest. The next round begins after a random pause between 5 and 10 seconds.
void CShop::EndShopItemEffect(float) {
    CopyShineList();
    schedule(&CShop::StartShopItemEffect, kShineStep, stage::kRepeatForever,
             static_cast<double>(Random(kShinePauseMin, kShinePauseMax)));
}

// ---- deliveries ------------------------------------------------------------------------------------------------

const tagShopItem* CShop::DeliveredProduct() {
    // The recorded product comes first because CheckRestrictionItem sets the selection to -1 when
    // a limit is reached, and the delivery still has to know what was bought.
    return m_pDeliveredProduct ? m_pDeliveredProduct : SelectedProduct();
}

// Announces what a purchase brought. A delivered id with a package row is split into its contents;
// an id without one goes to RealAddItem as a single item.
void CShop::AddItem() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const tagShopItem* product = DeliveredProduct();
    // A buy_dia_check of 2 marks the first-purchase claim and overrides the product. Without a
    // claim or a product the id is 0.
    const int delivered = club->buy_dia_check == 2 ? kFirstPurchaseItem : (product ? product->item_id : 0);
    const PackageRow package = PackageRow::ByPackage(delivered);
    CPopupGetItemUI* announce = CPopupGetItemUI::GetInstance();
    if (package.found) {
        for (int i = 0; i < PackageRow::kContents; ++i) {
            const int item = package.itemId[i];
            const int count = package.count[i];
            if (item == 0 || count <= 0) continue;
            if (package.type[i] == shopbanner::kPackageCardType) {
                // Each player needs its own GetCardOpenPlayer call, so a content with count 3
                // makes three calls and three messages, while other contents are announced once
                // with their count.
                for (int n = 0; n < count; ++n) {
                    CYvNet::getInstance()->GetCardOpenPlayer();
                    announce->AddMessage(0, shopbanner::kPlayerType, item, count);
                }
            } else {
                announce->AddMessage(0, package.type[i], item, count);
            }
        }
    } else {
        RealAddItem(delivered);
    }
    if (club->buy_dia_check == 2) {
        // Moves the state on from 2 so that the next delivery goes by its product again instead of
        // repeating the claim. The id above has to be worked out before this.
        club->buy_dia_check = 1;
        // The grids and the banner are rebuilt shortly afterwards, not inside the delivery, which
        // may still be using a product from the lists.
        scheduleOnce(&CShop::RefreshList, kRefreshAfterClaim);
    }
}

// Delivers one item according to its inventory category: a card pack leads straight to the
// card-opening screen without an announcement, and the rest are announced in the popup. The
// category comes from itemId, but the id and count shown come from the product when there is one.
void CShop::RealAddItem(int itemId) {
    const tagShopItem* product = DeliveredProduct();
    // Without a product (the first-purchase claim) the delivered id stands for itself, once.
    const int shownId = product ? product->item_id : itemId;
    const int shownCount = product ? product->item_count : 1;
    CPopupGetItemUI* announce = CPopupGetItemUI::GetInstance();
    switch (vipshop::InvenCategoryOf(itemId)) {
        case kCardPackCategory: {
            CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
            const std::vector<tagInvenItem>& packs = club->inventory[INVEN_TAB_PACKS];
            // The pack is found by comparing the entry's item_seq with the product's item id. The
            // first match is taken, and slot 0 stands if none matches.
            int slot = 0;
            for (std::size_t i = 0; i < packs.size(); ++i) {
                if (packs[i].item_seq != shownId) continue;
                slot = static_cast<int>(i);
                break;
            }
            ApplyScrollRule(false);
            // The product popup is closed before the scene changes.
            if (CPopupBuyItem::m_Inst) CPopupBuyItem::m_Inst->DisablePopUp(false);
            // A product names its own row by sequence number; the first-purchase claim may have
            // none, so the row is then looked up by item id.
            const ShopItemRow row = product ? ShopItemRow::ByProduct(product->item_seq) : ShopItemRow::ByItem(itemId);
            club->SetSelectedInvenItem(INVEN_TAB_PACKS, slot);
            CYvNet::getInstance()->SetUseItemID(shownId);
            CGameData* data = CGameData::sharedGameData();
            data->card_open_class = CardOpenKind(row.MainImage, row.Class);
            // The old next_scene has to be saved before the next line overwrites it; in the
            // reverse order prev_scene would hold JQSCENE_CARDOPEN and the way back would be lost.
            data->prev_scene = data->next_scene;
            data->next_scene = JQSCENE_CARDOPEN;
            // Straight to the pack: the card-opening screen needs nothing the loading scene would prepare.
            if (JQScene* scene = findParent<JQScene>(this)) scene->SetState(JQSCENE_CARDOPEN);
            break;
        }
        case 2:
        case 3:
            // Categories 2 and 3 are also registered with the purchase manager under the item id
            // before they are announced; the default case only announces.
            XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData(XBPushAndPurchaseManager::kItem, itemId);
            announce->AddMessage(1, 0, shownId, shownCount);
            break;
        default:
            announce->AddMessage(1, 0, shownId, shownCount);
            break;
    }
}
