/*
 * Finds the row for a packet id across the feature groups and runs its builder or parser inside
 * the common framing. Build and Parse first make sure the reset hook is registered, then look the
 * id up in one shared index. An id without a row gives false, which leaves the packet to the
 * caller.
 */
#include "PacketsTable.h"

#include "CYkNetBuffer.h"
#include "CYvNet.h"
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
#include "stage/ResetRegistry.h"

namespace {

const tagPacketsGroup* const kGroups[] = {
    &kPacketsGroupClub,   &kPacketsGroupMail,   &kPacketsGroupMission,  &kPacketsGroupManage,
    &kPacketsGroupSquad,  &kPacketsGroupGrowth, &kPacketsGroupTraining, &kPacketsGroupChallenge,
    &kPacketsGroupMarket, &kPacketsGroupChance, &kPacketsGroupPackets2,
};

const PacketIndex<tagPacketsRow>& Index() {
    // Built at the first lookup and kept from then on, rather than during this file's static
    // initialisation.
    static const PacketIndex<tagPacketsRow> index(kGroups);
    return index;
}

}  // namespace

const tagPacketsRow* CPacketsTable::FindRequest(uint16_t id) {
    return Index().FindRequest(id);
}

const tagPacketsRow* CPacketsTable::FindReply(uint16_t id) {
    return Index().FindReply(id);
}

const tagPacketsRow* const* CPacketsTable::Rows(std::size_t& count) {
    return Index().Rows(count);
}

bool CPacketsTable::Build(CYvNet& net, uint16_t id) {
    WatchReset();
    const tagPacketsRow* row = FindRequest(id);
    if (!row) return false;
    // Reached only for a known id, and net.m_pBuffer must not be null here. A row without a
    // builder is still framed and counts as built.
    CPacketWriter w(*net.m_pBuffer);
    BuildFramed(w, *row, [&] {
        if (row->build) row->build(net, w);
    });
    return true;
}

bool CPacketsTable::Parse(CYvNet& net, CPacketReader& r, int replyId) {
    WatchReset();
    const tagPacketsRow* row = FindReply(static_cast<uint16_t>(replyId));
    // Nothing has been read from r at this point, so on false the caller still has the whole body.
    if (!row || !row->parse) return false;
    ParseFramed(r, *row, [&] { row->parse(net, r, replyId); });
    return true;
}

void CPacketsTable::ParseNotify(CYvNet& net, CPacketReader&, int replyId) {
    net.NotifyReceive(replyId);
}

CYvNet& CPacketsTable::Net() {
    return *CYvNet::getInstance();
}

// A group that gains state of its own needs its Reset called here, or its values survive a reset.
void CPacketsTable::ResetAll() {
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

void CPacketsTable::WatchReset() {
    // The static initialiser runs once, so repeated calls do not register ResetAll again; the
    // comma expression just supplies the bool.
    static const bool hooked = (stage::ResetRegistry::onReset([] { ResetAll(); }), true);
    (void)hooked;
}
