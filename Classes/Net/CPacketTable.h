#pragma once
// The packet table: one row per request id with the builder of its body and the parser of its reply (reply id =
// request id + 1). Each feature group keeps its rows as a constexpr array beside its builders and parsers and is
// listed once in CPacketTable.cpp; lookups go through one sorted index built on first use.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "MC_net.h"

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

// The rows of a table's groups sorted by request id, with the lookups both tables share. Row and Group are the
// table's row and group types (a group is rows + count).
template <class Row>
class PacketIndex {
public:
    template <class Group, std::size_t N>
    explicit PacketIndex(const Group* const (&groups)[N]) {
        for (const Group* g : groups)
            for (std::size_t i = 0; i < g->count; ++i) m_rows.push_back(&g->rows[i]);
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row* a, const Row* b) { return a->id < b->id; });
    }

    const Row* FindRequest(uint16_t id) const {
        auto it =
            std::lower_bound(m_rows.begin(), m_rows.end(), id, [](const Row* r, uint16_t v) { return r->id < v; });
        return it != m_rows.end() && (*it)->id == id ? *it : nullptr;
    }
    // The row whose reply id this is (id - 1 for an odd id), null otherwise.
    const Row* FindReply(uint16_t id) const { return (id & 1) ? FindRequest(static_cast<uint16_t>(id - 1)) : nullptr; }
    const Row* const* Rows(std::size_t& count) const {
        count = m_rows.size();
        return m_rows.data();
    }

private:
    std::vector<const Row*> m_rows;
};

// A request body between its banner lines: "SEND" and "[ JQ_CS_<name> ]" unless the row is untraced or the body
// writes its own title, the fields, the closing line.
template <class Row, class Body>
void BuildFramed(CPacketWriter& w, const Row& row, Body&& body) {
    const bool traced = !(row.trace & kPacketRequestUntraced);
    if (traced && !(row.trace & kPacketOwnTitle) && MC_knlTraceOn()) {
        char title[96];
        std::snprintf(title, sizeof(title), "JQ_CS_%s", row.name);
        w.Begin(title);
    }
    body();
    if (traced) w.End();
}

// A reply body between its banner lines: "RECV" and "[ JQ_SC_<name> ]" unless the row is untraced, the fields,
// the closing line.
template <class Row, class Body>
void ParseFramed(CPacketReader& r, const Row& row, Body&& body) {
    const bool traced = !(row.trace & kPacketReplyUntraced) && MC_knlTraceOn();
    if (traced) {
        char title[96];
        std::snprintf(title, sizeof(title), "JQ_SC_%s", row.name);
        r.Begin(title);
    }
    body();
    if (traced) r.End();
}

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
