/*
 * Finds the row for a packet id and runs its builder or parser between trace banners. The groups'
 * rows are gathered and sorted on the first lookup, and the index does not change afterwards.
 * Build and Parse both go through FindRequest, Parse by way of FindReply, which turns a reply id
 * into its request id. The packet content itself is handled by the row's functions.
 */
#include "CPacketTable.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYkNetBuffer.h"
#include "CYvNet.h"
#include "MC_net.h"

namespace {

// Every feature group's table; a new group adds its line here.
const tagPacketGroup* const kGroups[] = {
    &kPacketGroupPing,   &kPacketGroupAccount,   &kPacketGroupClub,   &kPacketGroupMail,     &kPacketGroupMission,
    &kPacketGroupManage, &kPacketGroupSquad,     &kPacketGroupGrowth, &kPacketGroupTraining, &kPacketGroupChallenge,
    &kPacketGroupFriend, &kPacketGroupOtherClub, &kPacketGroupShop,   &kPacketGroupPurchase, &kPacketGroupItem,
    &kPacketGroupRank,   &kPacketGroupRanking,   &kPacketGroupChance, &kPacketGroupMarket,   &kPacketGroupLegend,
    &kPacketGroupToto,   &kPacketGroupElite,
};

const std::vector<const tagPacketRow*>& Index() {
    static const std::vector<const tagPacketRow*> rows = [] {
        std::vector<const tagPacketRow*> all;
        for (const tagPacketGroup* g : kGroups)
            for (std::size_t i = 0; i < g->count; ++i) all.push_back(&g->rows[i]);
        // The stable sort keeps the order of kGroups among equal ids and lower_bound finds the
        // first, so for a duplicate id the earlier group's row wins.
        std::stable_sort(all.begin(), all.end(),
                         [](const tagPacketRow* a, const tagPacketRow* b) { return a->id < b->id; });
        return all;
    }();
    return rows;
}

}  // namespace

const tagPacketRow* CPacketTable::FindRequest(uint16_t id) {
    const std::vector<const tagPacketRow*>& rows = Index();
    auto it =
        std::lower_bound(rows.begin(), rows.end(), id, [](const tagPacketRow* r, uint16_t v) { return r->id < v; });
    return it != rows.end() && (*it)->id == id ? *it : nullptr;
}

// Reply 0x0205 looks up request 0x0204; an even id is never a reply and gives null.
const tagPacketRow* CPacketTable::FindReply(uint16_t id) {
    return (id & 1) ? FindRequest(static_cast<uint16_t>(id - 1)) : nullptr;
}

// The pointer leads into the static index, so the caller must not free it.
const tagPacketRow* const* CPacketTable::Rows(std::size_t& count) {
    count = Index().size();
    return Index().data();
}

bool CPacketTable::Build(CYvNet& net, uint16_t id) {
    const tagPacketRow* row = FindRequest(id);
    if (!row) return false;
    CPacketWriter w(*net.m_pBuffer);
    // Banner lines: "SEND" and "[ JQ_CS_<name> ]" unless the row is untraced or the body writes its own title.
    const bool traced = !(row->trace & kPacketRequestUntraced);
    if (traced && !(row->trace & kPacketOwnTitle) && MC_knlTraceOn()) {
        char title[96];
        std::snprintf(title, sizeof(title), "JQ_CS_%s", row->name);
        w.Begin(title);
    }
    // A row without a builder is still a valid request with an empty body, so Build returns true.
    if (row->build) row->build(net, w);
    if (traced) w.End();
    return true;
}

// The reader must already stand after the result byte. Unlike a missing builder, a missing parser
// gives false. The lookup uses only the low 16 bits of replyId, while the parser receives the
// whole value.
bool CPacketTable::Parse(CYvNet& net, CPacketReader& r, int replyId) {
    const tagPacketRow* row = FindReply(static_cast<uint16_t>(replyId));
    if (!row || !row->parse) return false;
    // Banner lines: "RECV" and "[ JQ_SC_<name> ]" unless the row is untraced.
    const bool traced = !(row->trace & kPacketReplyUntraced) && MC_knlTraceOn();
    if (traced) {
        char title[96];
        std::snprintf(title, sizeof(title), "JQ_SC_%s", row->name);
        r.Begin(title);
    }
    row->parse(net, r, replyId);
    if (traced) r.End();
    return true;
}

// Leaves the reader untouched and passes on only the reply id.
void CPacketTable::ParseNotify(CYvNet& net, CPacketReader&, int replyId) {
    net.NotifyReceive(replyId);
}

void CPacketTable::ParseSilent(CYvNet&, CPacketReader&, int) {}
