#include "JqTrig.h"

#include "JqAngle.h"

#include <cmath>

namespace {

tagJqSinCos Compute(int angle)
{
    const float r = static_cast<float>(angle) * kJqDegToRad;
    return tagJqSinCos{std::sin(r), std::cos(r)};
}

struct HeadingTable {
    HeadingTable()
    {
        for (int a = 0; a < 360; ++a)
            rows[a] = Compute(a);
    }
    tagJqSinCos rows[360];
};

}  // namespace

tagJqSinCos JqHeadingSinCos(int angle)
{
    static const HeadingTable table;  // filled on first use
    if (angle >= 0 && angle < 360)
        return table.rows[angle];
    return Compute(angle);
}
