#include "JqTrig.h"

#include "JqAngle.h"

#include <cmath>

namespace jqtrig {

tagJqSinCos Compute(int angle) {
    const float r = static_cast<float>(angle) * kJqDegToRad;
    return tagJqSinCos{std::sin(r), std::cos(r)};
}

tagJqSinCosD ComputeD(int angle) {
    const float r = static_cast<float>(angle) * kJqDegToRad;
    return tagJqSinCosD{std::sin(static_cast<double>(r)), std::cos(static_cast<double>(r))};
}

std::atomic<const tagHeadingTable*> g_pTable{nullptr};

const tagHeadingTable& FillTable() {
    static const tagHeadingTable table = [] {
        tagHeadingTable t;
        for (int a = 0; a < 360; ++a) {
            t.rows[a] = Compute(a);
            t.rowsD[a] = ComputeD(a);
        }
        return t;
    }();
    g_pTable.store(&table, std::memory_order_release);
    return table;
}

}  // namespace jqtrig
