#pragma once
// The packet table: one row per request id with the builder of its body and the parser of its reply (reply id =
// request id + 1). Builders and parsers are free functions over the packet singleton; the members they read and
// write are the singleton's (each group declares its own as a State the singleton takes in). Each feature group
// keeps its rows as an array beside its builders and parsers and is listed once in CPacketTable.cpp; lookups go
// through one index sorted by request id.

#include <cstddef>
#include <cstdint>

class CPacketReader;
class CPacketWriter;
class CYvNet;

// Trace switches of a row.
enum ePacketTrace : unsigned {
    kPacketTraced = 0,
    kPacketRequestUntraced = 1u << 0,  // no SEND banner or title (the ping)
    kPacketReplyUntraced = 1u << 1,    // no RECV banner or title
    kPacketOwnTitle = 1u << 2,         // the builder writes its own title line (it carries a value)
};

struct tagPacketRow {
    using BuildFn = void (*)(CYvNet& net, CPacketWriter& w);
    using ParseFn = void (*)(CYvNet& net, CPacketReader& r, int replyId);

    uint16_t id;       // request id (even)
    const char* name;  // "LOGIN": titles "[ JQ_CS_LOGIN ]" and "[ JQ_SC_LOGIN ]"
    BuildFn build;     // null: an empty body
    ParseFn parse;     // null: the reply is not parsed
    unsigned trace;    // ePacketTrace
};

struct tagPacketGroup {
    const tagPacketRow* rows;
    std::size_t count;
};

class CPacketTable {
public:
    // The row of a request id, null when none is registered.
    static const tagPacketRow* FindRequest(uint16_t id);
    // The row whose reply id this is (id - 1 for an odd id), null otherwise.
    static const tagPacketRow* FindReply(uint16_t id);
    // Every row, sorted by request id.
    static const tagPacketRow* const* Rows(std::size_t& count);

    // Builds the body of request `id` into the connection's buffer (banner, title, fields, closing line); false
    // when no row exists.
    static bool Build(CYvNet& net, uint16_t id);
    // Parses a reply body that follows its result byte through its row; false when no row or no parser exists.
    static bool Parse(CYvNet& net, CPacketReader& r, int replyId);

    // The parser of a reply with nothing to read: notifies the receive target.
    static void ParseNotify(CYvNet& net, CPacketReader& r, int replyId);
    // The parser of a reply with nothing to read and nobody to tell.
    static void ParseSilent(CYvNet& net, CPacketReader& r, int replyId);
};

// The groups' tables (defined beside their builders and parsers).
extern const tagPacketGroup kPacketGroupPing;       // 0x90 keep-alive
extern const tagPacketGroup kPacketGroupAccount;    // 0x01 account and login, 0x90 display
extern const tagPacketGroup kPacketGroupClub;       // 0x02 user, club, player list and session check
extern const tagPacketGroup kPacketGroupMail;       // 0x02 mail and coupons
extern const tagPacketGroup kPacketGroupMission;    // 0x02 missions and attendance
extern const tagPacketGroup kPacketGroupManage;     // 0x02 / 0x03 monthly item, skill costs, crash, managers
extern const tagPacketGroup kPacketGroupSquad;      // 0x04 squad save
extern const tagPacketGroup kPacketGroupGrowth;     // 0x04 / 0x09 card growth and latent card change
extern const tagPacketGroup kPacketGroupTraining;   // 0x04 team-work training
extern const tagPacketGroup kPacketGroupChallenge;  // 0x05 challenge league
extern const tagPacketGroup kPacketGroupFriend;     // 0x06 friends
extern const tagPacketGroup kPacketGroupOtherClub;  // 0x06 another user's club
extern const tagPacketGroup kPacketGroupShop;       // 0x07 shop lists and shop purchases
extern const tagPacketGroup kPacketGroupPurchase;   // 0x07 real-money purchases and the monthly item
extern const tagPacketGroup kPacketGroupItem;       // 0x07 card packs and item use
extern const tagPacketGroup kPacketGroupRank;       // 0x08 rank-league matches
extern const tagPacketGroup kPacketGroupRanking;    // 0x08 rank-league rankings and reward tables
extern const tagPacketGroup kPacketGroupChance;     // 0x09 chance card and pre-match items
extern const tagPacketGroup kPacketGroupMarket;     // 0x0A transfer market, 0x0D free draw
extern const tagPacketGroup kPacketGroupLegend;     // 0x0B legend-match league
extern const tagPacketGroup kPacketGroupToto;       // 0x0C TOTO betting
extern const tagPacketGroup kPacketGroupElite;      // 0x0E elite cup
