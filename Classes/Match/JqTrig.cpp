/*
 * Headings 0..359 are filled at load by the same functions that serve any other heading, so both
 * roads agree exactly.
 */
#include "JqTrig.h"

#include "JqAngle.h"

#include <cmath>

namespace jqtrig {

tagJqSinCos Compute(int angle) {
    const float r = static_cast<float>(angle) * kJqDegToRad;
    return tagJqSinCos{std::sin(r), std::cos(r)};
}

namespace {
tagJqStepD StepD(int angle) {
    const float r = static_cast<float>(angle) * kJqDegToRad;
    // Widening follows the float product; forming r in double would change the result and every
    // move.
    return tagJqStepD{-std::sin(static_cast<double>(r)), std::cos(static_cast<double>(r))};
}
}  // namespace

const tagJqStepD& ComputeStepD(int angle) {
    thread_local tagJqStepD scratch;
    scratch = StepD(angle);
    return scratch;
}

const tagHeadingTable g_table = [] {
    tagHeadingTable t;
    for (int a = 0; a < 360; ++a) {
        t.rows[a] = Compute(a);
        t.stepsD[a] = StepD(a);
    }
    return t;
}();

}  // namespace jqtrig
