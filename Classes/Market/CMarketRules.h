#pragma once
// The transfer market's rules that need no screen: which list a tab shows, which record a row shows, where a list
// opens, the look of a row by list and sale status, the touch bands of the lists, the skill icons by strengthen
// level and the sale-price field's texts (the field holds the price in hundreds, the label beside it shows "00").

#include <cstdint>
#include <string>

#include "tagPlayerInfo.h"

// The five lists of the screen's one table view.
enum eMarketList {
    MARKET_LIST_NONE = -1,  // search step 0: the table is not shown
    MARKET_LIST_RECOMMEND = 0,
    MARKET_LIST_CATALOGUE,
    MARKET_LIST_SEARCH,
    MARKET_LIST_RESERVE,
    MARKET_LIST_OWN_SALE,
};

// How a row shows a record: frames of the button (tag 2), caption (tag 20) and panel (tag 0), and what is shown.
struct tagMarketRowLook {
    int button;        // frame
    int caption;       // frame
    int panel;         // 0 normal, 1 dimmed
    int panelZ;        // -1 behind everything, 10 over the card and labels (dimmed)
    bool buttonShown;  // also whether the button takes touches
    bool lock;         // tag 21
    bool price;        // tags 8 and 9
    bool saleStatus;   // tag 19
    bool saleCount;    // tags 22 and 23
};

class CMarketRules {
public:
    static constexpr int kFirstReserve = 18;  // squad index of the first reserve
    static constexpr int kRowHeight = 160;    // points
    static constexpr int kRowWidth = 490;
    static constexpr int kMaxOwnSales = 10;

    // The list a tab shows in a step (the search step for tab 1).
    static eMarketList ListOf(int tab, int searchStep);
    // The record shown by row n of a list of R rows: offers, search results and own sales R - 1 - n; catalogue
    // ids n; reserves the squad index 18 + R - 1 - n. -1 when n lies outside 0..R-1.
    static int RecordIndex(eMarketList list, int rows, int n);
    // The offset that shows the first row at the top: H - 1 - 160 R for the recommended offers, H - 160 R else.
    static int BaseOffset(eMarketList list, int viewHeight, int rows);
    // The offset a list is shown at, from its saved offset (-1 none).
    static int RestoreOffset(eMarketList list, int viewHeight, int rows, int saved);
    // Scrolling: the recommended offers and the search lists above 2 rows, the reserves and own sales above 3.
    static bool Scrolls(int tab, int rows);
    // The row's look for a record of the list.
    static tagMarketRowLook RowLook(eMarketList list, const tagPlayerInfo& record);
    // The view y band (top, bottom) in which a press on a row counts; false when the list has none.
    static bool Band(eMarketList list, int& top, int& bottom);
    // A press at view y counts for the list.
    static bool InBand(eMarketList list, float viewY);
    // Frames of the two skill icons by strengthen level: 19 a closed slot, otherwise the skill's image (given
    // by the caller as the image id, or -1 when the card has no skill there: frame 20).
    static void SkillFrames(int strengthenLevel, int firstImage, int secondImage, int& first, int& second);
    // The sale-price field's prefill: the market price raised to a whole hundred, in comma form, without its
    // last two characters ("12,4" for 12,345).
    static std::string PrefillPrice(int32_t marketPrice);
    // The price the field stands for: its text without commas, "00" appended, read as a decimal number.
    static int32_t PriceOfField(const std::string& fieldText);
    // The end of typing: the field's new text for the typed digits, and whether the toast 1270002 is due. A
    // minimum that is taken is raised to a whole hundred first, so the field never stands below it.
    static std::string NormalisePrice(const std::string& typed, int32_t minPrice, int32_t maxPrice, bool& adjusted);
    // Every character is a digit 0 to 9 or a line break.
    static bool IsPriceInsertion(const char* text, int length);
    // The comma form of a value (NumToCommaString).
    static std::string Comma(int32_t value);
    // The comma form without its last two characters (what the price field shows).
    static std::string Hundreds(int32_t value);
};
