#pragma once
// One row of the game database's product table "ShopItem" as the shop cards and popups read it, and the one
// package row of "PackageData". Lookups take the first row by rowid; a product or package without its row reads
// as the all-zero row (every column 0, texts empty), which is how the cards draw a row that is not there.

#include <string>

struct ShopItemRow {
    bool found = false;  // a real row answered the lookup
    int ProductID = 0;
    int ItemID = 0;
    int NameStringID = 0;
    int TextStringID = 0;
    int RestrictionCnt = 0;  // purchases allowed, 0 = no limit
    int Count = 0;
    int Price = 0;
    int Money = 0;  // cost kind: 0 diamonds, 1 GP, 2 and above real money
    int MainImage = 0;
    int CardImage = 0;
    int Class = 0;  // card pack kind, -1 none
    int Title = 0;  // title ribbon frame, -1 none
    int Category = 0;
    int ShowCount = 0;
    int SubImage1 = 0;  // -1 none
    int SubImage2 = 0;
    int LevelLimit = 0;
    int Market = 0;
    std::string AppID;

    // The first row whose "ProductID" is the id.
    static ShopItemRow ByProduct(int productId);
    // The first row whose "ItemID" is the id.
    static ShopItemRow ByItem(int itemId);
};

struct PackageRow {
    static constexpr int kContents = 5;

    bool found = false;  // a real row answered the lookup
    int PackageID = 0;
    int StringID = 0;            // the package name's text id
    int itemId[kContents] = {};  // "ItemID1" .. "ItemID5"
    int count[kContents] = {};   // "Count1" .. "Count5"
    int type[kContents] = {};    // "Type1" .. "Type5": 1 or 4 a player card whose item id is a card id

    static PackageRow ByPackage(int packageId);
};
