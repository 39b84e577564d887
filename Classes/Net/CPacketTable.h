#pragma once
// The packet table: one row per request id with the builder of its body and the parser of its reply (reply id =
// request id + 1). Each feature group keeps its rows as a constexpr array beside its builders and parsers and is
// listed once in CPacketTable.cpp; lookups go through one sorted index built on first use.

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
    using BuildFn = void (CYvNet::*)(CPacketWriter& w);
    using ParseFn = void (CYvNet::*)(CPacketReader& r, int replyId);

    uint16_t id;        // request id (even)
    const char* name;   // "LOGIN": titles "[ JQ_CS_LOGIN ]" and "[ JQ_SC_LOGIN ]"
    BuildFn build;      // null: an empty body
    ParseFn parse;      // null: the reply is not parsed
    unsigned trace;     // ePacketTrace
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
};

// The groups' tables (defined beside their builders and parsers).
extern const tagPacketGroup kPacketGroupPing;     // 0x90 keep-alive
extern const tagPacketGroup kPacketGroupAccount;  // 0x01 account and login, 0x90 display
extern const tagPacketGroup kPacketGroupUser;     // 0x02 user
