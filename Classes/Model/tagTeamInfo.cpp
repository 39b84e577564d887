/*
 * Copies a club's data between objects and answers small questions about its captain, items,
 * teamwork and lines. CopyClubFrom sets the order: the plain block and chat text first, which
 * drops the captain, then the cards, and last the captain, because it is found again by serial
 * among the new starters. The line lookup reads line_count, so callers need counts that fit the
 * current spots.
 */
#include "tagTeamInfo.h"

#include <algorithm>

void tagTeamInfo::ClearPlainPart() {
    static_cast<tagTeamPlain&>(*this) = tagTeamPlain{};
    chat_login_id.clear();
}

void tagTeamInfo::CopyPlainPart(const tagTeamInfo& src) {
    if (&src == this) return;
    static_cast<tagTeamPlain&>(*this) = static_cast<const tagTeamPlain&>(src);
    chat_login_id = src.chat_login_id;
    captain = -1;
}

void tagTeamInfo::RelinkCaptain(const tagTeamInfo& src) {
    const tagPlayerInfo* theirs = src.GetCaptain();
    if (&src == this) return;
    captain = -1;
    if (!theirs) return;
    const int starters = std::min<int>(SQUAD_STARTERS, static_cast<int>(squad.size()));
    for (int i = 0; i < starters; ++i) {
        if (squad[i].player_seq == theirs->player_seq) {
            captain = static_cast<int8_t>(i);
            return;
        }
    }
}

void tagTeamInfo::CopyClubFrom(const tagTeamInfo& src, int maxCards) {
    if (&src == this) {
        if (maxCards >= 0 && static_cast<int>(squad.size()) > maxCards) squad.resize(maxCards);
        if (!HasCard(captain)) captain = -1;
        return;
    }
    CopyPlainPart(src);
    // With maxCards 18 a source of 25 cards gives 18 and a source of 12 gives 12; a negative
    // maxCards takes the whole squad.
    const std::size_t n = maxCards < 0 ? src.squad.size() : std::min<std::size_t>(maxCards, src.squad.size());
    squad.assign(src.squad.begin(), src.squad.begin() + n);
    RelinkCaptain(src);
}

const tagPlayerInfo* tagTeamInfo::GetCaptain() const {
    if (captain < 0 || captain > SQUAD_LAST_STARTER || !HasCard(captain)) return nullptr;
    return &squad[captain];
}

int32_t tagTeamInfo::GetPositionItem(int position) const {
    switch (position) {
        case POS_GK:
            return gk_item_seq;
        case POS_DF:
            return df_item_seq;
        case POS_MF:
            return mf_item_seq;
        case POS_FW:
            return fw_item_seq;
        default:
            return -1;
    }
}

int tagTeamInfo::GetTeamworkFactor() const {
    // The integer division drops the half: team_work 75 gives 100 - 25 / 2 = 88, while 0 gives 50.
    return 100 - (100 - static_cast<int>(team_work)) / 2;
}

int tagTeamInfo::GetPlayerEntryPos(int index) const {
    if (index == SQUAD_GOALKEEPER) return POS_GK;
    if (index >= 1 && index <= SQUAD_LAST_STARTER) {
        // With line_count {4, 1, 3, 2} indexes 1..4 are defenders, 5..8 midfielders (both midfield
        // counts together) and 9..10 forwards.
        const int place = index - 1;
        const int defenders = line_count[0];
        if (place < defenders) return POS_DF;
        if (place >= defenders + line_count[1] + line_count[2]) return POS_FW;
        return POS_MF;
    }
    return HasCard(index) ? squad[index].player_position : -1;
}

bool cmprelatepos(const tagPoint& a, const tagPoint& b) {
    return a.x < b.x;
}

bool cmpStat(const std::pair<int, uint16_t>& a, const std::pair<int, uint16_t>& b) {
    return a.second > b.second;
}
