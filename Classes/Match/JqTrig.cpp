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

const tagHeadingTable g_table = [] {
    tagHeadingTable t;
    for (int a = 0; a < 360; ++a) {
        t.rows[a] = Compute(a);
        t.rowsD[a] = ComputeD(a);
    }
    return t;
}();

}  // namespace jqtrig
