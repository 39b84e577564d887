#pragma once
// Group 0x02, user, club and player list: the user record (old and new form), club creation and the club record,
// the starting squad, the paged player download with its formation-preset bookkeeping, the inventory, and the
// rebuild of the own squad from the downloaded cards. The members are the packet singleton's for these packets;
// the parsers write them, the user block and the own club of the club-information manager, and the game data.

#include <cstdint>
#include <string>
#include <vector>

#include "CPacketReader.h"
#include "tagPlayerInfo.h"

class CPacketWriter;
class CYvNet;

class CPacketsClub {
public:
    static constexpr int kPlayerRecordBytes = 91;    // one card of a player page
    static constexpr int kPurchaseEntryBytes = 5;    // one pending-purchase entry of the user record
    static constexpr int kResultNothingStored = -3;  // user, club and player list: nothing stored yet

    struct State {
        std::string team_name;            // club to create
        std::string recommend_team_name;  // the server's proposal the user took, empty for his own name
        int32_t team_emblem = 0;
        int32_t player_cnt = 0;                       // total cards, from the page count reply; kept
        int8_t player_loop_idx = 0;                   // pages to fetch
        int8_t player_page = 0;                       // last requested page, 1-based; 0 before the first
        int32_t first_new_player_cnt = 0;             // trailing byte of the last page; 0 before each page request
        std::vector<tagPlayerInfo> recv_player_list;  // the downloaded cards, wire order
        bool update_player_slot2 = false;             // preset 1 (resp. 2) holds no line-up and must be written
        bool update_player_slot3 = false;
        bool bCheckRankLeagueIndemItem = false;
        int8_t slm_league_status = 1;
        bool slm_league_indem_item = false;
        int64_t first_slm_league_chk_time = -1;
        int64_t left_team_work_item_time = 0;  // end of the team-work block, s on the server clock; -1 none
    };

    static void SetLoginData(const char* accountId, const char* passwordHash);
    static void SetMakeTeamData(const char* teamName, const char* recommendName, int emblem);
    // Rebuilds the own squad from recv_player_list: mode 1 InitSort, 2 InitSort2, else MakeTeamInfo.
    static void MakeClubInfoFromRecvPlayerList(int mode);
    // How many cards a VIP grade may hold: 99 + 10 x grade, plus 1 above grade 0.
    static int32_t PlayerCapacity(int32_t vipGrade);

    // Builders and parsers.
    static void API_JQ_CS_INFO_USER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_USER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_CREATE_TEAM(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_CREATE_TEAM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_TEAM(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_CREATE_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_PLAYER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_PLAYER(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_USER_INVEN(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_INFO_USER_V2(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_INFO_PLAYER_CHECK(CYvNet& net, CPacketWriter& w);
    // The session check the reconnect overlay sends after a new connection.
    static void API_JQ_CS_GET_USER_UIN(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_PLAYER_CHECK(CYvNet& net, CPacketReader& r, int replyId);

private:
    // The user record of 513 (old form) and 537.
    static void ReadUserRecord(CYvNet& net, CPacketReader& r, bool newForm);
    static void ReadPlayerRecord(CPacketReader::Record& r, tagPlayerInfo& card);
};
