// Team boosts of the starting eleven and the position-item effects.
#include "tagTeamInfo.h"

#include <algorithm>
#include <cstring>

#include "CClubInfoManager.h"

namespace {

// Which group list of the grouping step a boost kind reads.
enum class GroupSource {
    FwUniform,
    MfUniform,
    DfUniform,
    FwClub,
    MfClub,
    DfClub,
    AllClub,
    AllCountry,
    SamePlayer,
    DefenceLine,
};

// Who receives a boost's bonus: the whole line of the kind, all eleven starters or the goalkeeper.
enum class Recipients { Forwards, Midfielders, Defenders, All, Goalkeeper };

// One row per boost kind. source and thresholdRow decide whether a group earns it and at which
// tier; bonusRow, recipients and slot say what it gives, to whom and where it is counted.
struct BoostKind {
    int base;  // eTypeBoost
    GroupSource source;
    int thresholdRow;
    int bonusRow;
    Recipients recipients;
    int slot;
    bool needsNoDuplicate;  // left out when two starters show the same footballer
    bool fixedTier0;        // the defence line has one tier only
};

// Record order of MakeBoost.
constexpr BoostKind kBoostKinds[] = {
    {BOOST_FW_UNIFORM, GroupSource::FwUniform, 0, 8, Recipients::Forwards, 1, true, false},
    {BOOST_MF_UNIFORM, GroupSource::MfUniform, 0, 8, Recipients::Midfielders, 2, true, false},
    {BOOST_DF_UNIFORM, GroupSource::DfUniform, 0, 8, Recipients::Defenders, 3, true, false},
    {BOOST_FW_CLUB, GroupSource::FwClub, 1, 9, Recipients::Forwards, 6, true, false},
    {BOOST_MF_CLUB, GroupSource::MfClub, 2, 9, Recipients::Midfielders, 7, true, false},
    {BOOST_DF_CLUB, GroupSource::DfClub, 3, 9, Recipients::Defenders, 8, true, false},
    {BOOST_ALL_CLUB, GroupSource::AllClub, 4, 10, Recipients::All, 5, true, false},
    {BOOST_ALL_COUNTRY, GroupSource::AllCountry, 5, 11, Recipients::All, 0, true, false},
    {BOOST_SAME_PLAYER, GroupSource::SamePlayer, 6, 11, Recipients::All, 0, false, false},
    {BOOST_DEFENCE_LINE, GroupSource::DefenceLine, 7, 12, Recipients::Goalkeeper, 4, true, true},
};

// Must equal the number of GroupSource values, because each value is used as an index into the
// groups array.
constexpr int kGroupSources = 10;

struct Group {
    int32_t key;
    std::vector<int> members;
};
using GroupList = std::vector<Group>;

// Adds a member to the group of key (created at the end when first met); answers the group's new size.
std::size_t AddToGroup(GroupList& list, int32_t key, int index) {
    for (Group& g : list) {
        if (g.key == key) {
            g.members.push_back(index);
            return g.members.size();
        }
    }
    list.push_back(Group{key, {index}});
    return 1;
}

// Tier of a group size from its threshold row: -1 below Plus1.
int TierOf(const CClubInfoManager& m, int row, std::size_t size) {
    // The limits are expected to rise: with 3, 5 and 7 a group of 2 gives -1, 4 gives tier 0, 5
    // gives tier 1 and 7 gives tier 2.
    const int s = static_cast<int>(size);
    if (s < m.GetDataBoost(row, 0)) return -1;
    if (s < m.GetDataBoost(row, 1)) return 0;
    if (s < m.GetDataBoost(row, 2)) return 1;
    return 2;
}

bool Receives(Recipients r, int entryLine) {
    switch (r) {
        case Recipients::Forwards:
            return entryLine == POS_FW;
        case Recipients::Midfielders:
            return entryLine == POS_MF;
        case Recipients::Defenders:
            return entryLine == POS_DF;
        case Recipients::All:
            return true;
        case Recipients::Goalkeeper:
            return entryLine == POS_GK;
    }
    return false;
}

}  // namespace

// Works in three steps: group the starters, turn each large enough group into a record, then
// derive flags, counts and bonuses from the records. Lines come from line_count, so MakeFormation
// has to run first when the spots have changed.
void tagTeamInfo::MakeBoost() {
    boost_list.clear();

    GroupList groups[kGroupSources];
    auto at = [&groups](GroupSource s) -> GroupList& { return groups[static_cast<int>(s)]; };
    bool duplicate = false;
    const int starters = std::min<int>(SQUAD_STARTERS, static_cast<int>(squad.size()));
    for (int i = 0; i < starters; ++i) {
        const tagPlayerInfo& c = squad[i];
        AddToGroup(at(GroupSource::AllClub), c.Club, i);
        AddToGroup(at(GroupSource::AllCountry), c.Country, i);
        // The size is 2 exactly when a second card of the same footballer joins. Once that has
        // happened only the same-player kind can yield a record, as every other row of the table
        // has needsNoDuplicate set.
        if (AddToGroup(at(GroupSource::SamePlayer), c.player_id, i) == 2) duplicate = true;
        // The goalkeeper falls to the default branch, so he counts only in the club, country and
        // same-player groups.
        switch (i == 0 ? POS_GK : GetPlayerEntryPos(i)) {
            case POS_DF:
                // A single group under key 0 collects the defenders, so its size is simply how
                // many there are.
                AddToGroup(at(GroupSource::DefenceLine), 0, i);
                AddToGroup(at(GroupSource::DfUniform), c.UniformNum, i);
                AddToGroup(at(GroupSource::DfClub), c.Club, i);
                break;
            case POS_MF:
                AddToGroup(at(GroupSource::MfUniform), c.UniformNum, i);
                AddToGroup(at(GroupSource::MfClub), c.Club, i);
                break;
            case POS_FW:
                AddToGroup(at(GroupSource::FwUniform), c.UniformNum, i);
                AddToGroup(at(GroupSource::FwClub), c.Club, i);
                break;
            default:
                break;
        }
    }

    const CClubInfoManager& m = *CClubInfoManager::sharedClubInfoManager();
    for (const BoostKind& kind : kBoostKinds) {
        if (kind.needsNoDuplicate && duplicate) continue;
        for (const Group& g : at(kind.source)) {
            const int tier = TierOf(m, kind.thresholdRow, g.members.size());
            if (tier < 0) continue;
            tagBoostInfo record;
            // The tier goes into the last digit of the code. The defence line must still pass its
            // threshold, but is recorded with the plain base.
            record.code = static_cast<uint32_t>(kind.base + (kind.fixedTier0 ? 0 : tier));
            record.key = g.key;
            record.members = g.members;
            boost_list.push_back(std::move(record));
        }
    }

    std::memset(boost_flag, 0, sizeof(boost_flag));
    std::memset(boost_count, 0, sizeof(boost_count));
    std::memset(bonus, 0, sizeof(bonus));
    for (const tagBoostInfo& record : boost_list) {
        // Splits the code back into tier and kind, which works only while the base codes are
        // multiples of ten: a base of 50 at tier 2 is stored as 52 and gives t = 2 and base 50
        // again.
        const int t = static_cast<int>(record.code % 10);
        const BoostKind* kind = nullptr;
        for (const BoostKind& k : kBoostKinds) {
            if (static_cast<int>(record.code) - t == k.base) kind = &k;
        }
        if (!kind) continue;
        boost_flag[t][kind->slot] = 1;
        ++boost_count[t][kind->slot];
        // The bonus goes to every recipient of the kind, not just the group's members, and adds up
        // over records: two forward groups of one kind at tier 0 give each forward the value
        // twice.
        const int value = m.GetDataBoost(kind->bonusRow, t);
        for (int i = 0; i < starters; ++i) {
            if (Receives(kind->recipients, i == 0 ? POS_GK : GetPlayerEntryPos(i)))
                bonus[i] = static_cast<uint8_t>(bonus[i] + value);
        }
    }
}

void tagTeamInfo::MakeEquipEffect() {
    std::memset(equip_effect, 0, sizeof(equip_effect));
    for (int i = 0; i < SQUAD_STARTERS; ++i) {
        // Indexes 0..10 have a line even without a card, so a short squad still gets values. An
        // item 12345 gives 12345 / 1000 = 12 and the effect 2.
        const int32_t v = GetPositionItem(GetPlayerEntryPos(i));
        // -1 (and any other negative value) is no item; otherwise the thousands digit.
        equip_effect[i] = v < 0 ? 0 : static_cast<uint8_t>((v / 1000) % 10);
    }
}
