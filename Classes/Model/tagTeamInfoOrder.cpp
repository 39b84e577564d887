// Squad order of a club: line counts from the spots, the normalised order, the three line-up builders, the swap
// of two entries and the choice of set-piece takers.
#include "tagTeamInfo.h"

#include <algorithm>
#include <limits>

#include "CModelHostRole.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

enum SpotLine { LINE_DEFENCE = 0, LINE_DEF_MIDFIELD = 1, LINE_MIDFIELD = 2, LINE_ATTACK = 3 };

// Spot zones in the order they are tested: lower y bound (inclusive), upper y bound (exclusive), x range
// (inclusive both ends). A spot that matches none (NaN) counts as defence.
struct SpotZone {
    float yMin, yMax, xMin, xMax;
    SpotLine line;
};

// The second zone overlaps the third and has to stay ahead of it: (10, 14) is defensive midfield,
// while (2, 14) misses the x range and falls through to midfield.
constexpr SpotZone kSpotZones[] = {
    {-kInf, 8.0f, -kInf, kInf, LINE_ATTACK},
    {13.0f, 15.0f, 5.0f, 18.0f, LINE_DEF_MIDFIELD},
    {8.0f, 15.0f, -kInf, kInf, LINE_MIDFIELD},
    {15.0f, kInf, -kInf, kInf, LINE_DEFENCE},
};

// Order of the ten outfield places by line.
constexpr SpotLine kLineOrder[] = {LINE_DEFENCE, LINE_DEF_MIDFIELD, LINE_MIDFIELD, LINE_ATTACK};

// Set-piece takers in the order they are chosen: the kicker_index entry, the weights of main and pass in
// percent (each product divided before the sum) and the serial field.
struct KickerRule {
    int entry;
    int mainPercent;
    int passPercent;
    uint32_t tagTeamPlain::*serial;
};

constexpr KickerRule kKickerRules[] = {
    {3, 100, 0, &tagTeamPlain::take_penalty_player_seq},
    {1, 70, 30, &tagTeamPlain::take_free_player_seq},
    {0, 30, 70, &tagTeamPlain::take_long_free_player_seq},
    {2, 0, 100, &tagTeamPlain::take_corner_player_seq},
};

constexpr uint32_t kNoSerial = 0xFFFFFFFFu;
constexpr int32_t kHeldOutCardId = 20103143;  // kept out of the new club's line-up, appended last

bool IsOutfieldStarter(int index) {
    return index >= 1 && index <= SQUAD_LAST_STARTER;
}

}  // namespace

int tagTeamInfo::GetSpotLine(const tagPoint& s) {
    for (const SpotZone& z : kSpotZones) {
        if (s.y >= z.yMin && s.y < z.yMax && s.x >= z.xMin && s.x <= z.xMax) return z.line;
    }
    return LINE_DEFENCE;
}

void tagTeamInfo::MakeFormation() {
    for (uint8_t& c : line_count) c = 0;
    for (const tagPoint& s : spot) ++line_count[GetSpotLine(s)];
}

// The second stable sort keeps the power order inside equal positions, so the range ends up by
// position with the strongest card first in each. last is exclusive.
void tagTeamInfo::SortRange(int first, int last) {
    auto b = squad.begin() + first;
    auto e = squad.begin() + last;
    std::stable_sort(b, e, cmpKeyPlayerPower);
    std::stable_sort(b, e, cmpKeyPlayerPos);
}

// Brings spots, starters, bench and reserves into the fixed order, then refreshes what depends on
// it. keepDerived leaves line counts, boosts and item effects as they were; the set-piece takers
// are looked up again either way.
void tagTeamInfo::SortFormationPos(bool keepDerived) {
    // Spots by line, each line left to right; the starter on a spot moves with it.
    int order[SPOT_COUNT];
    int placed = 0;
    for (SpotLine line : kLineOrder) {
        const int begin = placed;
        for (int i = 0; i < SPOT_COUNT; ++i) {
            // order[k] is the old spot that moves to place k: if order[0] is 6, spot 6 becomes
            // spot 0 and the card at squad index 7 goes to index 1.
            if (GetSpotLine(spot[i]) == line) order[placed++] = i;
        }
        std::stable_sort(order + begin, order + placed,
                         [this](int a, int b) { return cmprelatepos(spot[a], spot[b]); });
    }
    tagPoint spots[SPOT_COUNT];
    for (int k = 0; k < SPOT_COUNT; ++k) spots[k] = spot[order[k]];
    std::copy(spots, spots + SPOT_COUNT, spot);
    if (squad.size() >= static_cast<std::size_t>(SQUAD_STARTERS)) {
        // Works from a copy, because writing in place would overwrite cards still to be read. A
        // squad of fewer than eleven keeps its card order.
        std::vector<tagPlayerInfo> starters(squad.begin() + 1, squad.begin() + SQUAD_STARTERS);
        for (int k = 0; k < SPOT_COUNT; ++k) squad[1 + k] = starters[order[k]];
    }

    const int n = static_cast<int>(squad.size());
    // Bench and reserves are sorted apart so that no card crosses index 18. With 25 cards the
    // ranges are 11..17 and 18..24; with 15 only 11..14 is sorted.
    if (n >= SQUAD_FIRST_RESERVE + 1) {
        SortRange(SQUAD_FIRST_BENCH, SQUAD_FIRST_RESERVE);
        SortRange(SQUAD_FIRST_RESERVE, n);
    } else if (n >= SQUAD_FIRST_BENCH + 1) {
        SortRange(SQUAD_FIRST_BENCH, n);
    }

    if (!keepDerived) {
        // The counts come first, since the boosts and item effects both find a starter's line
        // through them.
        MakeFormation();
        MakeBoost();
        MakeEquipEffect();
    }
    CheckKicker();
    CheckCaptain();
}

void tagTeamInfo::MakeTeamInfo() {
    const int p = (preset_index >= 0 && preset_index <= 2) ? preset_index : 0;
    tagFormationSlot* slots = CModelHostRole::FormationSlots();
    for (int k = 0; k < FORMATION_SLOT_COUNT; ++k) {
        slots[k].player_seq = slots[k].preset_seq[p];
        slots[k].player_xy = slots[k].preset_xy[p];
    }
    for (tagPlayerInfo& c : squad) c.player_key = c.preset_group[p];

    // Sorting by power and then stably by player_key gives starters, bench, reserves and unplaced
    // cards, each group strongest first.
    std::stable_sort(squad.begin(), squad.end(), cmpKeyPlayerPower);
    std::stable_sort(squad.begin(), squad.end(), cmpKeyPlayerFlag);

    // The goalkeeper is the serial of the last slot on code 0.
    bool haveKeeper = false;
    uint32_t keeper = 0;
    for (int k = 0; k < FORMATION_SLOT_COUNT; ++k) {
        if (slots[k].player_xy == 0) {
            haveKeeper = true;
            keeper = static_cast<uint32_t>(slots[k].player_seq);
        }
    }
    if (haveKeeper) {
        for (std::size_t i = 0; i < squad.size(); ++i) {
            if (squad[i].player_seq == keeper) {
                if (i != 0) std::swap(squad[0], squad[i]);
                break;
            }
        }
    }

    int j = 1;
    for (std::size_t i = 1; i < squad.size() && j <= SPOT_COUNT; ++i) {
        for (int k = 0; k < FORMATION_SLOT_COUNT; ++k) {
            if (static_cast<uint32_t>(slots[k].player_seq) != squad[i].player_seq) continue;
            const int xy = slots[k].player_xy;
            // The code holds x in the hundreds and y below: 916 becomes x 9, y 16, a defence spot.
            spot[j - 1] = tagPoint{static_cast<float>(xy / 100), static_cast<float>(xy % 100)};
            ++j;
            break;
        }
    }
    SortFormationPos(false);
}

void tagTeamInfo::InitSort() {
    InitSort(CModelHostRole::FirstNewPlayerCount());
}

void tagTeamInfo::InitSort(int firstNewPlayerCount) {
    // The line counts are needed below, when GetPlayerEntryPos assigns places to lines.
    MakeFormation();

    bool holding = false;
    tagPlayerInfo held{};
    for (std::size_t i = 0; i < squad.size(); ++i) {
        if (squad[i].player_cardId == kHeldOutCardId) {
            // Copied out before the erase and put back after SortFormationPos, so none of the
            // sorts here can move it.
            held = squad[i];
            holding = true;
            squad.erase(squad.begin() + i);
            break;
        }
    }

    if (firstNewPlayerCount <= 0) {
        std::stable_sort(squad.begin(), squad.end(), testcmp);
    } else {
        std::stable_sort(squad.begin(), squad.end(), Seqcmp);
        // At most seven cards with the largest serials stay in front and so get first claim on the
        // places: a count of 10 gives 7, a count of 3 gives 3. The rest follow by power.
        const std::size_t from = std::min<std::size_t>(std::min(firstNewPlayerCount, 7), squad.size());
        std::stable_sort(squad.begin() + from, squad.end(), testcmp);
    }

    // Lists by the card's own position, kept to a 4-4-2 with one keeper; the excess goes to the spare list,
    // each list's excess taken from its end backwards. Cards of an unknown position are spare as well.
    std::vector<tagPlayerInfo> byPos[4];
    std::vector<tagPlayerInfo> unknown;
    for (const tagPlayerInfo& c : squad) {
        if (c.player_position >= POS_GK && c.player_position <= POS_FW)
            byPos[c.player_position].push_back(c);
        else
            unknown.push_back(c);
    }
    const int keep[4] = {1, 4, 4, 2};
    std::vector<tagPlayerInfo> spare;
    for (int pos : {POS_FW, POS_MF, POS_DF, POS_GK}) {
        while (static_cast<int>(byPos[pos].size()) > keep[pos]) {
            spare.push_back(byPos[pos].back());
            byPos[pos].pop_back();
        }
    }
    spare.insert(spare.end(), unknown.begin(), unknown.end());

    // Indexes 0..10 by entry line, each from its list or else from the spare list. A place with neither stays
    // empty; the cards left over are appended below, so none is lost.
    std::size_t next[4] = {0, 0, 0, 0};
    std::size_t nextSpare = 0;
    squad.clear();
    for (int i = 0; i < SQUAD_STARTERS; ++i) {
        // The lines come from the actual spots, not from 4-4-2. With three defenders and five
        // midfielders the fifth midfield place is filled from the spare list, and the fourth
        // defender goes to the rest.
        const int line = i == 0 ? POS_GK : GetPlayerEntryPos(i);
        if (next[line] < byPos[line].size())
            squad.push_back(byPos[line][next[line]++]);
        else if (nextSpare < spare.size())
            squad.push_back(spare[nextSpare++]);
    }

    std::vector<tagPlayerInfo> rest;
    for (int pos : {POS_DF, POS_MF, POS_FW, POS_GK})
        rest.insert(rest.end(), byPos[pos].begin() + next[pos], byPos[pos].end());
    rest.insert(rest.end(), spare.begin() + nextSpare, spare.end());
    // Power order decides who gets the bench places; the later sort by position works only inside
    // bench and reserves.
    std::stable_sort(rest.begin(), rest.end(), cmpKeyPlayerPower);
    squad.insert(squad.end(), rest.begin(), rest.end());

    SortFormationPos(false);
    if (holding) squad.push_back(held);
}

// Builds a 4-4-2 and a bench from different footballers, strongest cards first. It works on copies
// and replaces the squad only at the end.
void tagTeamInfo::InitSort2() {
    std::vector<tagPlayerInfo> dups;
    std::vector<tagPlayerInfo> L;
    std::vector<int32_t> seen;
    for (const tagPlayerInfo& c : squad) {
        // The first card in squad order is kept and later cards of the same footballer are set
        // aside, even stronger ones.
        if (std::find(seen.begin(), seen.end(), c.player_id) != seen.end()) {
            dups.push_back(c);
            continue;
        }
        seen.push_back(c.player_id);
        L.push_back(c);
        L.back().power_cache = c.GetPowerCmp(false);
    }
    // Fewer than 18 different footballers cannot fill starters and bench, so the squad is left
    // exactly as it was.
    if (L.size() < static_cast<std::size_t>(SQUAD_FIRST_RESERVE)) return;

    // Lowest power first, so the best card is at the back.
    std::stable_sort(L.begin(), L.end(),
                     [](const tagPlayerInfo& a, const tagPlayerInfo& b) { return a.power_cache < b.power_cache; });
    auto takeBest = [&L](auto pred, tagPlayerInfo& out) {
        // Scans from the back, so the first match is the strongest; without a match out is
        // unchanged.
        for (std::size_t i = L.size(); i-- > 0;) {
            if (pred(L[i])) {
                out = L[i];
                L.erase(L.begin() + i);
                return true;
            }
        }
        return false;
    };
    auto any = [](const tagPlayerInfo&) { return true; };
    auto ofPos = [](int pos) { return [pos](const tagPlayerInfo& c) { return c.player_position == pos; }; };

    tagPlayerInfo keeper{};
    const bool haveKeeper = takeBest(ofPos(POS_GK), keeper);

    std::vector<tagPlayerInfo> df, mf, fw;
    auto taken = [&] { return df.size() + mf.size() + fw.size(); };
    for (std::size_t i = L.size(); i-- > 0 && taken() < 10;) {
        const tagPlayerInfo& c = L[i];
        std::vector<tagPlayerInfo>* into = nullptr;
        if (c.player_position == POS_DF && df.size() < 4)
            into = &df;
        else if (c.player_position == POS_MF && mf.size() < 4)
            into = &mf;
        else if (c.player_position == POS_FW && fw.size() < 2)
            into = &fw;
        if (into) {
            // c refers into L, so it must be copied before the erase. Going backwards, the erase
            // shifts only entries already visited.
            into->push_back(c);
            L.erase(L.begin() + i);
        }
    }
    // Without a goalkeeper card the strongest one left stands in, chosen only after the lines had
    // their pick.
    if (!haveKeeper) takeBest(any, keeper);
    tagPlayerInfo c{};
    while (taken() < 10 && takeBest(any, c)) {
        // If only 3 defenders and 1 forward were found beside 4 midfielders, the first extra card
        // goes to defence and the second to attack.
        if (mf.size() < 4)
            mf.push_back(c);
        else if (df.size() < 4)
            df.push_back(c);
        else
            fw.push_back(c);
    }

    std::vector<tagPlayerInfo> out;
    out.push_back(keeper);
    out.insert(out.end(), df.begin(), df.end());
    out.insert(out.end(), mf.begin(), mf.end());
    out.insert(out.end(), fw.begin(), fw.end());

    auto k = [&out] { return static_cast<int>(out.size()); };
    auto fillUntil = [&](int upTo, auto pred) {
        while (k() < upTo && takeBest(pred, c)) out.push_back(c);
    };
    // Applies from 25 different footballers on, as eleven are already placed. The bench becomes a
    // goalkeeper, two midfielders, two defenders and two forwards, with the strongest card left
    // standing in for a missing kind. Otherwise it is filled by power alone.
    if (L.size() > 13) {
        if (takeBest(ofPos(POS_GK), c)) out.push_back(c);
        fillUntil(12, any);
        fillUntil(14, ofPos(POS_MF));
        fillUntil(14, any);
        fillUntil(16, ofPos(POS_DF));
        fillUntil(16, any);
        fillUntil(18, ofPos(POS_FW));
        fillUntil(18, any);
    }
    while (takeBest(any, c)) out.push_back(c);

    if (dups.size() > 13) {
        auto gk = std::find_if(dups.begin(), dups.end(), ofPos(POS_GK));
        if (gk != dups.end()) std::rotate(dups.begin(), gk, gk + 1);
    }
    // At least 18 different footballers come before them, so the duplicates start among the
    // reserves.
    out.insert(out.end(), dups.begin(), dups.end());
    squad.swap(out);
    SortFormationPos(false);
}

void tagTeamInfo::SwapPlayer(int a, int b) {
    if (!HasCard(a) || !HasCard(b)) return;
    std::swap(squad[a], squad[b]);
    if (IsOutfieldStarter(a) == IsOutfieldStarter(b)) return;
    // Exactly one index is in 1..10 here. If swapping 5 and 13 removes the corner taker from 5,
    // the role is cleared and CheckKicker picks the best passer of the new ten.
    const int starter = IsOutfieldStarter(a) ? a : b;
    bool cleared = false;
    for (const KickerRule& r : kKickerRules) {
        if (kicker_index[r.entry] == starter) {
            kicker_index[r.entry] = -1;
            this->*r.serial = kNoSerial;
            cleared = true;
        }
    }
    if (cleared) CheckKicker();
}

// The serials are the lasting record and the indexes are rebuilt from them. A taker still among
// 1..10 keeps the role even if another card now rates higher.
void tagTeamInfo::CheckKicker() {
    for (int8_t& k : kicker_index) k = -1;
    const int last = std::min<int>(SQUAD_LAST_STARTER, static_cast<int>(squad.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        for (const KickerRule& r : kKickerRules) {
            if (squad[i].player_seq == this->*r.serial) kicker_index[r.entry] = static_cast<int8_t>(i);
        }
    }
    for (const KickerRule& r : kKickerRules) {
        if (kicker_index[r.entry] != -1) continue;
        std::vector<std::pair<int, uint16_t>> candidates;
        for (int i = 1; i <= last; ++i) {
            const int main = squad[i].GetStat(STAT_MAIN, -1);
            const int pass = squad[i].GetStat(STAT_PASS, -1);
            // Free kick with main 81 and pass 66: 81 * 70 / 100 = 56 and 66 * 30 / 100 = 19, so
            // 75; dividing the sum once would give 76.
            const int value = main * r.mainPercent / 100 + pass * r.passPercent / 100;
            candidates.emplace_back(i, static_cast<uint16_t>(value));
        }
        // Ties go to the lower squad index, since candidates were added in that order and the sort
        // is stable.
        std::stable_sort(candidates.begin(), candidates.end(), cmpStat);
        if (candidates.empty()) {
            this->*r.serial = kNoSerial;
            continue;
        }
        kicker_index[r.entry] = static_cast<int8_t>(candidates.front().first);
        this->*r.serial = squad[candidates.front().first].player_seq;
    }
}

void tagTeamInfo::InitKicker() {
    // With the serials dropped, CheckKicker has no earlier taker to keep and chooses all four by
    // stats.
    for (const KickerRule& r : kKickerRules) this->*r.serial = kNoSerial;
    CheckKicker();
}
