#pragma once
// The replies of the login chain: what the game server answers to each request the title sends from the login to
// the elite-cup history, with small but real bodies (the sample user's club and its 18 cards of the sample
// catalogue, an empty mailbox, the notices given). Used by the title's suites to script the chain step by step and
// by the local game peer, which answers each request by its id.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ClubWire.h"
#include "PeerBalance.h"
#include "ScriptedGameServer.h"

struct tagNoticeWire {
    std::string img_url;
    std::string link_url;
    int64_t reg_time = 0;
};

struct tagLoginAccount {
    uint64_t server_seconds = 1700000000;
    tagUserWire user;
    tagClubWire club;
    std::vector<tagPageCardWire> cards = SampleSquad();
    std::vector<tagNoticeWire> notices;
    bool has_club = true;                     // false: the club request answers -3
    std::string proposed_name = "Northgate";  // the server's proposal for a new club
    bool legend_listed = false;      // the club is listed in the legend-match season: it comments instead of voting
    bool legend_league = false;      // the season is in its league phase: a listed club plays the other listed clubs
    bool potential_fails = false;    // every potential training fails (the GP and the material are spent all the same)
    int elite_status = 0;            // the elite cup's stage (0 registration, 3 round of 32 ... 9 and 10 results)
    loginwire::PeerBalance balance;  // what strengthening costs (none read: nothing)
    // Told the club's name when club creation has made the club, before the creation is answered (so before the
    // game's chat login, which follows the club record); may be empty.
    std::function<void(const std::string& name)> club_named;

    // The sample squad: cards 100101..100118 (serials 1..18; 1..11 starters, 12..18 bench), every formation preset
    // saved.
    static std::vector<tagPageCardWire> SampleSquad();
};

namespace loginwire {

// The result of a request the local game peer cannot serve.
constexpr int8_t kNotServed = -8;

// Request ids of the chain's normal road, in order (25 requests; the players come in one page).
std::vector<uint16_t> NormalRoad(bool crashReport);
// Request ids of club creation's data chain after the player list, in order (the squad saved, then the lists the
// home screen needs; the crash report between the skill data and the monthly item when asked).
std::vector<uint16_t> CreationChain(bool crashReport);

// The notice list reply body.
gameserver::Bytes NoticeList(const std::vector<tagNoticeWire>& notices);
// Saved positions of the sample squad: the goalkeeper on code 0, the outfield starters on a 4-4-2.
gameserver::Bytes SavedPositions();
// The reply id and body the server sends to a request of the chain; false for an id the chain does not send.
bool ReplyTo(uint16_t requestId, const tagLoginAccount& account, uint16_t& replyId, int8_t& result, std::string& body);

// Scripts the chain from the request `from` on (its normal road, one step per request) with the replies above.
// Request bodies are not checked here; the suites check the ones they care about.
void ScriptRoad(gameserver::ScriptedGameServer& server, const tagLoginAccount& account,
                const std::vector<uint16_t>& requests);

// Answers every request of the login chain and of club creation by its id, in any order (the local game peer's
// way). An account without a club answers the club and the player list with -3 until the club (514) and the
// players (518) have been created.
void ServeAccount(gameserver::ScriptedGameServer& server, const tagLoginAccount& account);

// Answers every request nothing else answers with the refusal kNotServed (the local game peer's way: its
// connection stays up); `refused` hears each such id on the server's thread.
void RefuseTheRest(gameserver::ScriptedGameServer& server, std::function<void(uint16_t)> refused);

// The keep-alive answer of every connection.
void StandingPing(gameserver::ScriptedGameServer& server);

}  // namespace loginwire
