#include "CPacketTable.h"

#include <algorithm>
#include <vector>

namespace {

// Every feature group's table; a new group adds its line here.
const tagPacketGroup* const kGroups[] = {
    &kPacketGroupPing,
    &kPacketGroupAccount,
    &kPacketGroupUser,
};

const std::vector<const tagPacketRow*>& Index()
{
    static const std::vector<const tagPacketRow*> index = [] {
        std::vector<const tagPacketRow*> rows;
        for (const tagPacketGroup* g : kGroups)
            for (std::size_t i = 0; i < g->count; ++i)
                rows.push_back(&g->rows[i]);
        std::stable_sort(rows.begin(), rows.end(),
                         [](const tagPacketRow* a, const tagPacketRow* b) { return a->id < b->id; });
        return rows;
    }();
    return index;
}

}  // namespace

const tagPacketRow* CPacketTable::FindRequest(uint16_t id)
{
    const auto& rows = Index();
    auto it = std::lower_bound(rows.begin(), rows.end(), id,
                               [](const tagPacketRow* r, uint16_t v) { return r->id < v; });
    return it != rows.end() && (*it)->id == id ? *it : nullptr;
}

const tagPacketRow* CPacketTable::FindReply(uint16_t id)
{
    if ((id & 1) == 0)
        return nullptr;
    return FindRequest(static_cast<uint16_t>(id - 1));
}

const tagPacketRow* const* CPacketTable::Rows(std::size_t& count)
{
    const auto& rows = Index();
    count = rows.size();
    return rows.data();
}
