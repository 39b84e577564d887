#include "PacketsTable.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYkNetBuffer.h"
#include "CYvNet.h"
#include "MC_net.h"
#include "PacketsChallenge.h"
#include "PacketsChance.h"
#include "PacketsClub.h"
#include "PacketsGrowth.h"
#include "PacketsMail.h"
#include "PacketsManage.h"
#include "PacketsMarket.h"
#include "PacketsMission.h"
#include "PacketsReward.h"
#include "PacketsSquad.h"
#include "PacketsTraining.h"
#include "stage/TestDriver.h"

namespace {

const tagPacketsGroup* const kGroups[] = {
    &kPacketsGroupClub,     &kPacketsGroupMail,      &kPacketsGroupMission, &kPacketsGroupManage,
    &kPacketsGroupSquad,    &kPacketsGroupGrowth,    &kPacketsGroupTraining, &kPacketsGroupChallenge,
    &kPacketsGroupMarket,   &kPacketsGroupChance,    &kPacketsGroupPackets2,
};

const std::vector<const tagPacketsRow*>& Index()
{
    static const std::vector<const tagPacketsRow*> index = [] {
        std::vector<const tagPacketsRow*> rows;
        for (const tagPacketsGroup* g : kGroups)
            for (std::size_t i = 0; i < g->count; ++i)
                rows.push_back(&g->rows[i]);
        std::stable_sort(rows.begin(), rows.end(),
                         [](const tagPacketsRow* a, const tagPacketsRow* b) { return a->id < b->id; });
        return rows;
    }();
    return index;
}

}  // namespace

const tagPacketsRow* CPacketsTable::FindRequest(uint16_t id)
{
    const auto& rows = Index();
    auto it = std::lower_bound(rows.begin(), rows.end(), id,
                               [](const tagPacketsRow* r, uint16_t v) { return r->id < v; });
    return it != rows.end() && (*it)->id == id ? *it : nullptr;
}

const tagPacketsRow* CPacketsTable::FindReply(uint16_t id)
{
    if ((id & 1) == 0)
        return nullptr;
    return FindRequest(static_cast<uint16_t>(id - 1));
}

const tagPacketsRow* const* CPacketsTable::Rows(std::size_t& count)
{
    const auto& rows = Index();
    count = rows.size();
    return rows.data();
}

bool CPacketsTable::Build(CYvNet& net, uint16_t id)
{
    WatchReset();
    const tagPacketsRow* row = FindRequest(id);
    if (!row)
        return false;
    CPacketWriter w(*net.m_pBuffer);
    const bool traced = !(row->trace & kPacketRequestUntraced);
    if (traced && !(row->trace & kPacketOwnTitle) && MC_knlTraceOn()) {
        char title[96];
        std::snprintf(title, sizeof(title), "JQ_CS_%s", row->name);
        w.Begin(title);
    }
    if (row->build)
        row->build(net, w);
    if (traced)
        w.End();
    return true;
}

bool CPacketsTable::Parse(CYvNet& net, CPacketReader& r, int replyId)
{
    WatchReset();
    const tagPacketsRow* row = FindReply(static_cast<uint16_t>(replyId));
    if (!row || !row->parse)
        return false;
    const bool traced = !(row->trace & kPacketReplyUntraced) && MC_knlTraceOn();
    if (traced) {
        char title[96];
        std::snprintf(title, sizeof(title), "JQ_SC_%s", row->name);
        r.Begin(title);
    }
    row->parse(net, r, replyId);
    if (traced)
        r.End();
    return true;
}

void CPacketsTable::ParseNotify(CYvNet& net, CPacketReader&, int replyId)
{
    net.NotifyReceive(replyId);
}

CYvNet& CPacketsTable::Net()
{
    return *CYvNet::getInstance();
}

void CPacketsTable::ResetAll()
{
    CPacketsClub::Reset();
    CPacketsMail::Reset();
    CPacketsMission::Reset();
    CPacketsManage::Reset();
    CPacketsSquad::Reset();
    CPacketsGrowth::Reset();
    CPacketsTraining::Reset();
    CPacketsChallenge::Reset();
    CPacketsMarket::Reset();
    CPacketsChance::Reset();
    CPacketsReward::Reset();
}

void CPacketsTable::WatchReset()
{
    static const bool hooked = (stage::TestDriver::onReset([] { ResetAll(); }), true);
    (void)hooked;
}
