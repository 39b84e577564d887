/*
 * Turns plain values such as tab, row number, price and level into what the market screen shows,
 * without keeping any state. List rules hang on eMarketList: ListOf picks the list, and
 * RecordIndex, the offset functions, RowLook and InBand then answer for it. Price rules pass
 * through Hundreds and PriceOfField, which convert between a full price and the shorter text of
 * the field. NormalisePrice builds on both to bring typed text within its limits.
 */
#include "CMarketRules.h"

#include <cstdlib>

#include "JqHelpers.h"

namespace {

// One row per list in eMarketList order: the view y band of a counted press (0, 0: every height counts).
struct tagBandRow {
    eMarketList list;
    int top;
    int bottom;
};
constexpr tagBandRow kBands[] = {
    {MARKET_LIST_RECOMMEND, 330, 775}, {MARKET_LIST_CATALOGUE, 242, 775}, {MARKET_LIST_SEARCH, 0, 0},
    {MARKET_LIST_RESERVE, 250, 775},   {MARKET_LIST_OWN_SALE, 174, 775},
};

// Both numbers are frames of the same animation as the skill images, so an image id of 19 or 20
// would look like one of these states.
constexpr int kClosedSlot = 19;  // skill icon frame of a slot the level has not opened
constexpr int kNoSkill = 20;     // skill icon frame of an open slot without a skill

}  // namespace

eMarketList CMarketRules::ListOf(int tab, int searchStep) {
    switch (tab) {
        case 0:
            return MARKET_LIST_RECOMMEND;
        case 1:
            if (searchStep == 1) return MARKET_LIST_CATALOGUE;
            if (searchStep == 2) return MARKET_LIST_SEARCH;
            return MARKET_LIST_NONE;
        case 2:
            return MARKET_LIST_RESERVE;
        case 3:
            return MARKET_LIST_OWN_SALE;
        default:
            return MARKET_LIST_NONE;
    }
}

// Apart from the catalogue the lists run backwards, last record on top: with 5 rows, row 0 shows
// record 4 and row 4 record 0. With 7 reserves, row 0 is squad index 24 and row 6 is 18.
int CMarketRules::RecordIndex(eMarketList list, int rows, int n) {
    if (n < 0 || n >= rows) return -1;
    switch (list) {
        case MARKET_LIST_CATALOGUE:
            return n;
        case MARKET_LIST_RESERVE:
            return kFirstReserve + rows - 1 - n;
        case MARKET_LIST_NONE:
            return -1;
        default:
            return rows - 1 - n;
    }
}

// For a view 600 high and 5 rows this is 600 - 800 = -200; the recommended offers get -201.
int CMarketRules::BaseOffset(eMarketList list, int viewHeight, int rows) {
    const int base = viewHeight - kRowHeight * rows;
    return list == MARKET_LIST_RECOMMEND ? base - 1 : base;
}

int CMarketRules::RestoreOffset(eMarketList list, int viewHeight, int rows, int saved) {
    if (list == MARKET_LIST_CATALOGUE) return saved;  // the card list keeps its saved offset as it is
    const int base = BaseOffset(list, viewHeight, rows);
    const int fewest = (list == MARKET_LIST_RESERVE || list == MARKET_LIST_OWN_SALE) ? 4 : 3;
    // A saved offset below the base would lie beyond the first row. With a base of -200, a saved
    // -120 is kept and -260 becomes -200.
    if (rows < fewest || saved == -1 || saved < base) return base;
    return saved;
}

bool CMarketRules::Scrolls(int tab, int rows) {
    return (tab == 0 || tab == 1) ? rows > 2 : rows > 3;
}

tagMarketRowLook CMarketRules::RowLook(eMarketList list, const tagPlayerInfo& r) {
    //                       button caption panel z   shown  lock   price  status count
    switch (list) {
        case MARKET_LIST_RECOMMEND:
        case MARKET_LIST_SEARCH:
            return {2, 4, 0, -1, true, false, true, false, true};
        case MARKET_LIST_CATALOGUE:
            return {0, 0, 0, -1, true, false, false, false, false};
        case MARKET_LIST_RESERVE:
            // Tested first, so a reserve with player_attrib 1 stays locked even when its sale
            // count is above 0.
            if (r.player_attrib == 1) return {0, 2, 1, 10, false, true, false, false, true};
            if (r.limit_sale_player_cnt > 0) return {0, 2, 0, -1, true, false, false, false, true};
            return {2, 10, 1, 10, false, true, false, false, true};
        case MARKET_LIST_OWN_SALE:
            if (r.sale_status == 1) return {0, 6, 0, -1, true, false, true, true, true};
            if (r.sale_status == 2) return {0, 12, 1, 10, true, false, true, true, true};
            return {2, 8, 0, -1, true, false, true, true, true};
        default:
            return {0, 0, 0, -1, false, false, false, false, false};
    }
}

bool CMarketRules::Band(eMarketList list, int& top, int& bottom) {
    for (const tagBandRow& row : kBands) {
        if (row.list != list) continue;
        top = row.top;
        bottom = row.bottom;
        // The search list has a row but no band: top and bottom become 0 and the answer is false.
        return row.bottom != 0;
    }
    return false;
}

bool CMarketRules::InBand(eMarketList list, float viewY) {
    int top = 0, bottom = 0;
    // Must come before Band, which also returns false for this value and would make each press
    // count.
    if (list == MARKET_LIST_NONE) return false;
    if (!Band(list, top, bottom)) return true;
    return viewY >= static_cast<float>(top) && viewY <= static_cast<float>(bottom);
}

void CMarketRules::SkillFrames(int level, int firstImage, int secondImage, int& first, int& second) {
    const int a = firstImage < 0 ? kNoSkill : firstImage;
    const int b = secondImage < 0 ? kNoSkill : secondImage;
    // Level 7 with images 4 and -1 gives frames 4 and 19; level 9 gives 4 and 20.
    first = level >= 6 ? a : kClosedSlot;
    second = level >= 9 ? b : kClosedSlot;
}

std::string CMarketRules::Comma(int32_t value) {
    char buffer[50];
    NumToCommaString(value, buffer, sizeof(buffer));
    return buffer;
}

std::string CMarketRules::Hundreds(int32_t value) {
    std::string s = Comma(value);
    // The comma stays where the full price has it: 12,400 becomes "12,4" and 1,000 becomes "1,0".
    // A one-digit price such as 0 gives an empty text.
    return s.size() >= 2 ? s.substr(0, s.size() - 2) : std::string();
}

std::string CMarketRules::PrefillPrice(int32_t marketPrice) {
    int64_t p = marketPrice;
    if (p % 100 != 0) p = (p / 100 + 1) * 100;
    return Hundreds(static_cast<int32_t>(p));
}

int32_t CMarketRules::PriceOfField(const std::string& fieldText) {
    std::string digits;
    for (char c : fieldText)
        if (c != ',') digits += c;
    // "12,4" becomes "12400"; an empty field reads as 0.
    digits += "00";
    return static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
}

namespace {
// The minimum as the field can hold it: the next whole hundred.
int32_t MinimumInHundreds(int32_t minPrice) {
    if (minPrice % 100 == 0) return minPrice;
    // Division cuts towards zero, so a positive minimum needs one more hundred (12,345 gives
    // 12,400), while -150 is already raised to -100.
    const int64_t up = (static_cast<int64_t>(minPrice) / 100 + (minPrice > 0 ? 1 : 0)) * 100;
    return static_cast<int32_t>(up);
}
}  // namespace

std::string CMarketRules::NormalisePrice(const std::string& typed, int32_t minPrice, int32_t maxPrice, bool& adjusted) {
    adjusted = false;
    int32_t price = 0;
    if (typed.empty()) {
        price = MinimumInHundreds(minPrice);
        adjusted = true;
    } else if (typed.size() >= 7) {
        // Seven or more characters count as too high without being read.
        price = maxPrice;
        adjusted = true;
    } else {
        price = PriceOfField(typed);
        if (price < minPrice) {
            price = MinimumInHundreds(minPrice);
            adjusted = true;
        } else if (price > maxPrice) {
            // Hundreds drops the last two digits, so a maximum of 99,950 stands in the field as
            // "99,9", that is 99,900, and stays within the limit.
            price = maxPrice;
            adjusted = true;
        }
    }
    return Hundreds(price);
}

bool CMarketRules::IsPriceInsertion(const char* text, int length) {
    if (!text || length <= 0) return false;
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        // Line breaks pass, so the return key is not refused; a comma is.
        if (c == '\n') continue;
        if (c < '0' || c > '9') return false;
    }
    return true;
}
