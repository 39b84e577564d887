#include "JqTrig.h"

#include "JqAngle.h"

#include <cmath>

namespace {

tagJqSinCos Compute(int angle) {
    const float r = static_cast<float>(angle) * kJqDegToRad;
    return tagJqSinCos{std::sin(r), std::cos(r)};
}

tagJqSinCosD ComputeD(int angle) {
    const float r = static_cast<float>(angle) * kJqDegToRad;
    return tagJqSinCosD{std::sin(static_cast<double>(r)), std::cos(static_cast<double>(r))};
}

struct HeadingTable {
    HeadingTable() {
        for (int a = 0; a < 360; ++a) {
            rows[a] = Compute(a);
            rowsD[a] = ComputeD(a);
        }
    }
    tagJqSinCos rows[360];
    tagJqSinCosD rowsD[360];
};

const HeadingTable& Table() {
    static const HeadingTable table;  // filled on first use
    return table;
}

}  // namespace

tagJqSinCos JqHeadingSinCos(int angle) {
    if (angle >= 0 && angle < 360) return Table().rows[angle];
    return Compute(angle);
}

tagJqSinCosD JqHeadingSinCosD(int angle) {
    if (angle >= 0 && angle < 360) return Table().rowsD[angle];
    return ComputeD(angle);
}
