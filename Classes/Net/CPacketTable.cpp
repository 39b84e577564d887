#include "CPacketTable.h"

namespace {

// Every feature group's table; a new group adds its line here.
const tagPacketGroup* const kGroups[] = {
    &kPacketGroupPing,
    &kPacketGroupAccount,
    &kPacketGroupUser,
};

const PacketIndex<tagPacketRow>& Index() {
    static const PacketIndex<tagPacketRow> index(kGroups);
    return index;
}

}  // namespace

const tagPacketRow* CPacketTable::FindRequest(uint16_t id) {
    return Index().FindRequest(id);
}

const tagPacketRow* CPacketTable::FindReply(uint16_t id) {
    return Index().FindReply(id);
}

const tagPacketRow* const* CPacketTable::Rows(std::size_t& count) {
    return Index().Rows(count);
}
