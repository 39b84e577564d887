#pragma once
// The packet rows of the feature groups built beside the packet singleton's own table: one row per request id
// with the builder of its body and the parser of its reply (reply id = request id + 1). Builders and parsers are
// free functions over the packet singleton, so a group adds packets without touching CYvNet's declaration. Each
// group file keeps its rows as an array beside its functions; lookups go through one sorted index.

#include <cstddef>
#include <cstdint>

#include "CPacketTable.h"

class CPacketReader;
class CPacketWriter;
class CYvNet;

struct tagPacketsRow {
    using BuildFn = void (*)(CYvNet& net, CPacketWriter& w);
    using ParseFn = void (*)(CYvNet& net, CPacketReader& r, int replyId);

    uint16_t id;       // request id (even)
    const char* name;  // "INFO_USER": titles "[ JQ_CS_INFO_USER ]" and "[ JQ_SC_INFO_USER ]"
    BuildFn build;     // null: an empty body
    ParseFn parse;     // null: the reply is not parsed
    unsigned trace;    // ePacketTrace
};

struct tagPacketsGroup {
    const tagPacketsRow* rows;
    std::size_t count;
};

class CPacketsTable {
public:
    // The row of a request id, null when none is registered here.
    static const tagPacketsRow* FindRequest(uint16_t id);
    // The row whose reply id this is, null otherwise.
    static const tagPacketsRow* FindReply(uint16_t id);
    // Every row, sorted by request id.
    static const tagPacketsRow* const* Rows(std::size_t& count);

    // Builds the body of request `id` into the connection's buffer (banner, title, fields, closing line) when a
    // row exists here; false otherwise.
    static bool Build(CYvNet& net, uint16_t id);
    // Parses a reply body that follows its result byte through its row; false when no row exists here.
    static bool Parse(CYvNet& net, CPacketReader& r, int replyId);
    // The packet singleton, for the operations that take no instance.
    static CYvNet& Net();
    // Every group's members and the balance changes back to their start values. The groups' accessors hook it
    // into the test driver's reset on first use, as the packet singleton starts again between tests.
    static void ResetAll();
    static void WatchReset();

    // The parser of a reply with nothing to read: notifies the target.
    static void ParseNotify(CYvNet& net, CPacketReader& r, int replyId);
};

// The groups' tables (defined beside their builders and parsers).
extern const tagPacketsGroup kPacketsGroupClub;       // 0x02 user, club and player list
extern const tagPacketsGroup kPacketsGroupMail;       // 0x02 mail and coupons
extern const tagPacketsGroup kPacketsGroupMission;    // 0x02 missions and attendance
extern const tagPacketsGroup kPacketsGroupManage;     // 0x02 / 0x03 monthly item, skill costs, crash, managers
extern const tagPacketsGroup kPacketsGroupSquad;      // 0x04 squad save
extern const tagPacketsGroup kPacketsGroupGrowth;     // 0x04 / 0x09 card growth and latent card change
extern const tagPacketsGroup kPacketsGroupTraining;   // 0x04 team-work training
extern const tagPacketsGroup kPacketsGroupChallenge;  // 0x05 challenge league
extern const tagPacketsGroup kPacketsGroupMarket;     // 0x0A transfer market, 0x0D free draw
extern const tagPacketsGroup kPacketsGroupChance;     // 0x09 chance card and pre-match items
extern const tagPacketsGroup kPacketsGroupPackets2;   // shops, purchases, items, TOTO, rank league, rankings,
                                                      // other clubs, friends, legend match, elite cup
