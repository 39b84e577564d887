#pragma once
// The user's squad of the sample catalogue that the match suites, the match driver and the match benchmarks play
// with, and the card serials the server gives a match copy.

#include <cstdint>
#include <string>

#include "CClubInfoManager.h"
#include "CGameData.h"

namespace samplesquad {

// The user's sample cards: keeper, four defenders, four midfielders, two forwards, then seven substitutes.
constexpr int kOwnCards[18] = {100101, 100102, 100103, 100104, 100105, 100106, 100107, 100108, 100109,
                               100110, 100111, 100112, 100113, 100114, 100115, 100116, 100117, 100118};

// The eighteen sample cards added to the own club's squad, made as the club information makes a catalogue card.
inline void AddTheOwnCards(CClubInfoManager* club) {
    for (int id : kOwnCards) club->my_team.squad.push_back(club->MakePlayerInfo(std::to_string(id).c_str(), 0));
}

// Distinct card serials in the own match copy, 7000 on, as the server gives them.
inline void NumberTheMatchCards(CGameData* data) {
    for (size_t i = 0; i < data->my_match_team.squad.size(); ++i)
        data->my_match_team.squad[i].player_seq = static_cast<uint32_t>(7000 + i);
}

}  // namespace samplesquad
