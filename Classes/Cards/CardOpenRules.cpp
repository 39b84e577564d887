/*
 * Answers the pack screen's questions from fixed tables and small formulas, without touching a
 * screen object. Reveal tiers and picture names come from tables searched from the top, so the
 * first matching row wins. The two position functions share one frame numbering, and
 * TakeConditionItems is the only function here that changes what it is given.
 */
#include "CardOpenRules.h"

#include "tagInvenItem.h"

namespace cardopen {

// Within a grade the higher threshold must stand first and the -1 row last, because the search
// stops at the first match; a -1 row moved up would hide the rows below it.
const tagRevealTierRow kRevealTierRows[] = {
    {0, 54, 2}, {0, -1, 1}, {1, 69, 2}, {1, -1, 1}, {2, 89, 3}, {2, 84, 2}, {2, -1, 1}, {3, -1, 3},
};
const int kRevealTierRowCount = static_cast<int>(sizeof(kRevealTierRows) / sizeof(kRevealTierRows[0]));

// Thresholds are exclusive: at grade 2 a power of 90 gives tier 3, 89 gives tier 2 and 84 falls
// through to tier 1.
int RevealTier(int grade, int basePower) {
    for (const tagRevealTierRow& row : kRevealTierRows)
        if (row.grade == grade && (row.powerAbove < 0 || basePower > row.powerAbove)) return row.tier;
    return 1;  // grade 4 and above
}

namespace {

struct tagPackPictures {
    int kind;
    const char* first;
    const char* second;
};

constexpr tagPackPictures kPackPictures[] = {
    {0, "goldcard_01_green.png", "goldcard_02_green.png"},
    {1, "goldcard_01_blue.png", "goldcard_02_blue.png"},
    {2, "goldcard_01.png", "goldcard_02.png"},
    {3, "goldcard_01_red.png", "goldcard_02_red.png"},
    {4, "france_01.png", "france_02.png"},
    {5, "france_p_01.png", "france_p_02.png"},
    {6, "italy_01.png", "italy_02.png"},
    {7, "italy_p_01.png", "italy_p_02.png"},
    {8, "portugal_01.png", "portugal_02.png"},
    {9, "portugal_p_01.png", "portugal_p_02.png"},
    {10, "netherland_01.png", "netherland_02.png"},
    {11, "netherland_p_01.png", "netherland_p_02.png"},
    {12, "eng_01.png", "eng_02.png"},
    {13, "eng_p_01.png", "eng_p_02.png"},
    {14, "esp_01.png", "esp_02.png"},
    {15, "esp_p_01.png", "esp_p_02.png"},
    {16, "goldcard_01_green2014.png", "goldcard_02_green2014.png"},
    {17, "goldcard_01_blue2014.png", "goldcard_02_blue2014.png"},
    {18, "goldcard_01_2014.png", "goldcard_02_2014.png"},
    {19, "goldcard_01_red2014.png", "goldcard_02_red2014.png"},
    {20, "goldcard_01_greenevent.png", "goldcard_02_greenevent.png"},
    {30, "sh_nationcard_arg_01.png", "sh_nationcard_arg_02.png"},
    {31, "sh_nationcard__brazil_01.png", "sh_nationcard__brazil_02.png"},
    {32, "sh_nationcard_eng_01.png", "sh_nationcard_eng_02.png"},
    {33, "sh_nationcard_esp_01.png", "sh_nationcard_esp_02.png"},
    {34, "sh_nationcard__france_01.png", "sh_nationcard__france_02.png"},
    {35, "sh_nationcard_italy_01.png", "sh_nationcard_italy_02.png"},
    {36, "sh_nationcard_netherland_01.png", "sh_nationcard_netherland_02.png"},
    {37, "sh_nationcard_portugal_01.png", "sh_nationcard_portugal_02.png"},
    {38, "goldcard_01_green_all.png", "goldcard_02_green.png"},
    {39, "goldcard_01_blue_all.png", "goldcard_02_blue.png"},
    {40, "goldcard_01_all.png", "goldcard_02.png"},
    {41, "goldcard_01_red_all.png", "goldcard_02_red.png"},
    {80, "goldcard_01_venus02.png", "goldcard_02_venus02.png"},
    {81, "goldcard_01_venus01.png", "goldcard_02_venus01.png"},
};

constexpr int kFirstClubPack = 21;
constexpr int kLastClubPack = 29;

}  // namespace

std::pair<std::string, std::string> CardOpenFileNames(int kind) {
    // Kinds 21 to 29 get their names from the number, so 25 gives "sh_clubcard_club25_01.png"
    // without a table row.
    if (kind >= kFirstClubPack && kind <= kLastClubPack) {
        // The club packs' picture words are "club21" to "club29".
        const std::string word = "club" + std::to_string(kind);
        return {"sh_clubcard_" + word + "_01.png", "sh_clubcard_" + word + "_02.png"};
    }
    for (const tagPackPictures& row : kPackPictures)
        if (row.kind == kind) return {row.first, row.second};
    return {};
}

// The normal frame is 2 x position, and the added 2 skips the card's own position: for a card of
// position 1 the buttons give 6, 4 and 0, which are positions 3, 2 and 0.
int PositionTextFrame(int button, int cardPosition) {
    return 4 - 2 * button + (button < 3 - cardPosition ? 2 : 0);
}

// Undoes the selected frame, 2 x position + 1: frame 5 gives position 2.
int PositionOfFrame(int frame) {
    return (frame - 1) / 2;
}

int ConditionAnimation(int condition) {
    return condition >= 0 && condition <= 3 ? condition + 1 : 0;
}

int TakeConditionItems(std::vector<tagInvenItem>& list, int from, int need) {
    int taken = 0;
    const std::size_t start = from < 0 ? 0 : static_cast<std::size_t>(from);
    for (std::size_t i = start; i < list.size() && taken < need; ++i) {
        tagInvenItem& item = list[i];
        if (item.item_seq != kConditionItem || item.item_count <= 0) continue;
        // One record may cover just part of the need: counts 3 and 5 with a need of 4 become 0 and
        // 4. If the records run out, the result is below need and the items found are already
        // taken.
        const int take = item.item_count < need - taken ? item.item_count : need - taken;
        item.item_count -= take;
        taken += take;
    }
    return taken;
}

}  // namespace cardopen
