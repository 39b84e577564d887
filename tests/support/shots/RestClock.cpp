/*
 * Steps the driver one frame at a time, asking the layout check before each step whether an
 * entrance is left, and stops at the first look that finds none.
 */
#include "RestClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LayoutCheck.h"
#include "stage/Scene.h"
#include "stage/TestDriver.h"

namespace shots {

namespace {

constexpr float kScreenWidth = 569, kScreenHeight = 853;  // the design size the pictures are drawn at
constexpr double kFramesPerSecond = 60;                   // the driver's frame

// Looked up again on each call, so a scene that changes between frames is followed.
std::vector<stage::Node*> Drawn(stage::TestDriver& d, const std::vector<stage::Node*>& roots) {
    if (!roots.empty()) return roots;
    return {d.runningScene()};
}

}  // namespace

int RunToRest(stage::TestDriver& d, const std::vector<stage::Node*>& roots, double limitSeconds) {
    // Rounded up to whole frames: 5 s gives 300, 0.01 s gives 1.
    const int limit = static_cast<int>(std::ceil(limitSeconds * kFramesPerSecond));
    int run = 0;
    for (; run < limit; ++run) {
        if (Entrances(Drawn(d, roots), kScreenWidth, kScreenHeight).empty()) return run;
        d.frames(1);
    }
    // The loop's last frame runs after its look, so a screen that settles on exactly the limit
    // frame passes only here.
    if (Entrances(Drawn(d, roots), kScreenWidth, kScreenHeight).empty()) return run;
    std::string moving;
    for (const LayoutFault& f : CheckLayout(Drawn(d, roots), kScreenWidth, kScreenHeight))
        if (f.kind == "entrance") moving += "\n  " + Describe(f);
    ADD_FAILURE() << "the screen did not come to rest within " << limitSeconds << " s of engine time:" << moving;
    return run;
}

}  // namespace shots
