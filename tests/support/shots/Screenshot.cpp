/*
 * Draws the given roots, or the running scene, on a canvas, runs the layout check on the same
 * roots, then saves the picture with two dot-named notes beside it. Faults are reported as
 * non-fatal failures before the save, so a faulty screen still leaves its picture to look at.
 */
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LayoutCheck.h"
#include "stage/Canvas.h"
#include "stage/Engine.h"
#include "stage/Image.h"
#include "stage/Scene.h"

namespace shots {

namespace {

constexpr float kScreenWidth = 569, kScreenHeight = 853;  // the design size, in points and pixels

// The contact sheet's note beside the picture: the program, the suite and the test that took it, and the game's
// classes the picture shows, space-separated.
void WriteNote(const std::filesystem::path& png, const std::vector<stage::Node*>& roots) {
    // Null outside a running test; the suite and test lines then stay empty, which keeps the order
    // of the lines.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::ofstream note(png.parent_path() / ("." + png.stem().string() + ".test"), std::ios::trunc);
    note << program_invocation_short_name << '\n'
         << (test ? test->test_suite_name() : "") << '\n'
         << (test ? test->name() : "") << '\n'
         << ShownGameClasses(roots) << '\n';
}

}  // namespace

std::string Write(const std::string& area, const std::string& name, const ShotOptions& options) {
    std::vector<stage::Node*> roots = options.only;
    if (roots.empty()) roots.push_back(stage::Engine::shared().runningScene());
    stage::Canvas* canvas = stage::Canvas::create(kScreenWidth, kScreenHeight);
    // With no scene running the one root is null, and the call ends before the shared names
    // setting is touched.
    if (!roots[0] || !canvas) return "";
    // The setting is static on Canvas, so it is put back after drawing; otherwise this picture's
    // choice would carry over to later ones.
    const bool names = stage::Canvas::placeholderNames();
    stage::Canvas::setPlaceholderNames(options.names);
    canvas->beginWithClear(15 / 255.0f, 32 / 255.0f, 66 / 255.0f, 1);
    for (stage::Node* root : roots) canvas->drawNode(root);
    canvas->end();
    stage::Canvas::setPlaceholderNames(names);
    if (options.stamps) *options.stamps = canvas->stamps();

    // LAYOUT_CHECK_ALL=1 in the environment reports the accepted faults too (to review the table).
    const bool all = std::getenv("LAYOUT_CHECK_ALL") != nullptr;
    // Kept whole, since the layout note gets the accepted faults as well as the reported ones.
    const std::vector<LayoutFault> faults = CheckLayout(roots, kScreenWidth, kScreenHeight);
    for (const LayoutFault& fault : faults)
        if (all || !IsAccepted(area, name, fault))
            ADD_FAILURE() << "layout of " << area << "/" << name << ": " << Describe(fault);

    const std::filesystem::path dir = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / area;
    // With an error code the call does not throw; a directory that can't be made shows as a failed
    // save and an empty path.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path path = dir / (name + ".png");
    stage::Image* image = canvas->newImage();
    if (!image || !image->save(path.string(), true)) return "";
    WriteNote(path, roots);
    std::ofstream(dir / ("." + name + ".layout"), std::ios::trunc) << LayoutNote(area, name, faults);
    return path.string();
}

}  // namespace shots
