// What the item shop shows around its lists and after a purchase paid with diamonds or GP. The banner, the shine
// over the cards and the card-pack opening come with the banner and delivery part of the screen; until then the
// banner stays empty, the shine does not run, and a delivery only announces what it brought.
#include "CShop.h"

#include "CClubInfoManager.h"
#include "CPopupGetItemUI.h"
#include "CYvNet.h"
#include "ShopItemRow.h"
#include "tagShopItem.h"

void CShop::AddItem() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    const tagShopItem* product = SelectedProduct();
    const int delivered = club->buy_dia_check == 2 ? kFirstPurchaseItem : (product ? product->item_id : 0);
    const PackageRow package = PackageRow::ByPackage(delivered);
    if (package.found) {
        for (int i = 0; i < PackageRow::kContents; ++i) {
            const int item = package.itemId[i];
            const int count = package.count[i];
            if (item == 0 || count <= 0) continue;
            if (package.type[i] == 1) {
                for (int n = 0; n < count; ++n) {
                    CYvNet::getInstance()->GetCardOpenPlayer();
                    CPopupGetItemUI::GetInstance()->AddMessage(0, 4, item, count);
                }
            } else {
                CPopupGetItemUI::GetInstance()->AddMessage(0, package.type[i], item, count);
            }
        }
    } else {
        RealAddItem(delivered);
    }
    if (club->buy_dia_check == 2) {
        club->buy_dia_check = 1;
        scheduleOnce(&CShop::RefreshList, 0.1);
    }
}

void CShop::RealAddItem(int itemId) {
    const tagShopItem* product = SelectedProduct();
    CPopupGetItemUI::GetInstance()->AddMessage(1, 0, itemId, product ? product->item_count : 1);
}

void CShop::CheckBannerItem() {}

void CShop::ResetBannerItemCard() {}

void CShop::StartShopItemEffect(float) {}

void CShop::EndShopItemEffect(float) {}
