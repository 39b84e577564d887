/*
 * Copies rows of the product and package tables into plain structs, so that callers work with
 * values and not with the database's dictionary. Each lookup goes through FirstRow; when that
 * returns null, the struct goes back with its defaults and found stays false.
 */
#include "ShopItemRow.h"

#include <cstdio>

#include "UIKitHelpers.h"
#include "stage/Dict.h"

namespace {

constexpr const char* kGameDb = "GameData.sqlite";

// The first row by rowid where the column equals the value; null for the no-row marker or a failed query.
stage::Dict* FirstRow(const char* table, const char* column, int value) {
    return uikit::FirstRow(kGameDb, table, column, std::to_string(value));
}

// The row must not be null; both readers test it before their first column.
int IntOf(stage::Dict* row, const char* column) {
    return row->valueForKey(column)->intValue();
}

ShopItemRow ReadShopItem(const char* column, int value) {
    ShopItemRow r;
    stage::Dict* row = FirstRow("ShopItem", column, value);
    if (!row) return r;
    // Set apart from the columns because a real row may also hold only zeros; found alone tells
    // the two cases apart.
    r.found = true;
    r.ProductID = IntOf(row, "ProductID");
    r.ItemID = IntOf(row, "ItemID");
    r.NameStringID = IntOf(row, "NameStringID");
    r.TextStringID = IntOf(row, "TextStringID");
    r.RestrictionCnt = IntOf(row, "RestrictionCnt");
    r.Count = IntOf(row, "Count");
    r.Price = IntOf(row, "Price");
    r.Money = IntOf(row, "Money");
    r.MainImage = IntOf(row, "MainImage");
    r.CardImage = IntOf(row, "CardImage");
    r.Class = IntOf(row, "Class");
    r.Title = IntOf(row, "Title");
    r.Category = IntOf(row, "Category");
    r.ShowCount = IntOf(row, "ShowCount");
    r.SubImage1 = IntOf(row, "SubImage1");
    r.SubImage2 = IntOf(row, "SubImage2");
    r.LevelLimit = IntOf(row, "LevelLimit");
    r.Market = IntOf(row, "Market");
    // This column's name has a space in it, unlike the field, and its value is kept as text.
    r.AppID = row->valueForKey("App ID")->str();
    return r;
}

}  // namespace

ShopItemRow ShopItemRow::ByProduct(int productId) {
    return ReadShopItem("ProductID", productId);
}

ShopItemRow ShopItemRow::ByItem(int itemId) {
    return ReadShopItem("ItemID", itemId);
}

PackageRow PackageRow::ByPackage(int packageId) {
    PackageRow p;
    stage::Dict* row = FirstRow("PackageData", "PackageID", packageId);
    if (!row) return p;
    p.found = true;
    p.PackageID = IntOf(row, "PackageID");
    p.StringID = IntOf(row, "StringID");
    char column[16];
    // Columns are numbered from 1 and the arrays from 0, so "ItemID1" lands in itemId[0]. The
    // longest name, "ItemID5", fits the 16-byte buffer, which is reused for all three names.
    for (int n = 1; n <= kContents; ++n) {
        std::snprintf(column, sizeof column, "ItemID%d", n);
        p.itemId[n - 1] = IntOf(row, column);
        std::snprintf(column, sizeof column, "Count%d", n);
        p.count[n - 1] = IntOf(row, column);
        std::snprintf(column, sizeof column, "Type%d", n);
        p.type[n - 1] = IntOf(row, column);
    }
    return p;
}
