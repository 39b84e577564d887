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

// The contact sheet's note beside the picture: the program, the suite and the test that took it.
void WriteNote(const std::filesystem::path& png) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::ofstream note(png.parent_path() / ("." + png.stem().string() + ".test"), std::ios::trunc);
    note << program_invocation_short_name << '\n'
         << (test ? test->test_suite_name() : "") << '\n'
         << (test ? test->name() : "") << '\n';
}

}  // namespace

std::string Write(const std::string& area, const std::string& name, const ShotOptions& options) {
    stage::Scene* running = stage::Engine::shared().runningScene();
    stage::Canvas* canvas = stage::Canvas::create(kScreenWidth, kScreenHeight);
    if (!running || !canvas) return "";
    const bool names = stage::Canvas::placeholderNames();
    stage::Canvas::setPlaceholderNames(options.names);
    canvas->beginWithClear(15 / 255.0f, 32 / 255.0f, 66 / 255.0f, 1);
    canvas->drawNode(running);
    canvas->end();
    stage::Canvas::setPlaceholderNames(names);

    // LAYOUT_CHECK_ALL=1 in the environment reports the accepted faults too (to review the table).
    const bool all = std::getenv("LAYOUT_CHECK_ALL") != nullptr;
    for (const LayoutFault& fault : CheckLayout(running, kScreenWidth, kScreenHeight))
        if (all || !IsAccepted(area, name, fault))
            ADD_FAILURE() << "layout of " << area << "/" << name << ": " << Describe(fault);

    const std::filesystem::path dir = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / area;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path path = dir / (name + ".png");
    stage::Image* image = canvas->newImage();
    if (!image || !image->save(path.string(), true)) return "";
    WriteNote(path);
    return path.string();
}

}  // namespace shots
