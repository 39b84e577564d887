// start_bench: the resource patcher side by side with md5sum and curl, on files it makes, page cache warm.
//   start_bench [--quick] [verify|download|hash ...]   (no name: all three)
// (1) the install worker's verification of a list against md5sum over the same files: a few large files
//     (256 MiB in all) and 2,000 files of 4 KiB;
// (2) the patcher downloading 2,000 files of 4 KiB from the local patch server, the engine's frames run back to
//     back, against curl --parallel --parallel-max 31 fetching the same URLs into files;
// (3) the time the engine thread spends hashing one 64 MiB body (the longest frame of such a download).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "CTitleScene.h"
#include "CYvNet.h"
#include "GLVInstallAsync.h"
#include "JQScene.h"
#include "PatchServer.h"
#include "PreInstallLayer.h"
#include "StartStage.h"
#include "ZKHttpHelper.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Scene.h"
#include "stage/TimelineReader.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

std::string RandomBytes(std::size_t n, std::mt19937_64& rng) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        const std::uint64_t v = rng();
        std::memcpy(&s[i], &v, 8);
    }
    return s;
}

void Write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

double Shell(const std::string& command) {
    const Clock::time_point t = Clock::now();
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "command failed: %s\n", command.c_str());
    return Since(t);
}

// Makes `count` files of `size` bytes under root/Resources/<folder>/ and their list entries.
Json::Value MakeFiles(const fs::path& root, const std::string& folder, int count, std::size_t size,
                      std::mt19937_64& rng) {
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        const std::string bytes = RandomBytes(size, rng);
        const std::string name = "f" + std::to_string(i) + ".dat";
        Write(root / "Resources" / folder / name, bytes);
        Json::Value e;
        e["TYPE"] = "DATA";
        e["SIZE"] = static_cast<Json::UInt64>(size);
        e["PATH"] = "Resources/" + folder;
        e["NAME"] = name;
        e["HASH"] = PatchServer::Md5Hex(bytes);
        list.append(e);
    }
    return list;
}

void Verification(const fs::path& root, const std::string& folder, const Json::Value& list, double bytes) {
    const std::string dir = (root / "Resources" / folder).string();
    Shell("cat " + dir + "/* > /dev/null");  // warm the page cache
    stage::FileUtils::shared().setSearchPaths({(root / "Resources").string() + "/"});
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const Clock::time_point t = Clock::now();
        stage::Array* result = GLVInstallAsync::VerifyList(list);
        best = std::min(best, Since(t));
        if (result) {
            std::fprintf(stderr, "verification found %zu files to download\n", result->count());
            result->release();
        }
    }
    double tool = 1e9;
    for (int run = 0; run < 3; ++run)
        tool = std::min(tool, Shell("find " + dir + " -type f -print0 | xargs -0 md5sum > /dev/null"));
    std::printf("verify %-28s worker %7.3f s (%7.1f MiB/s)   md5sum %7.3f s (%7.1f MiB/s)   ratio %.2f\n",
                folder.c_str(), best, bytes / best / 1048576, tool, bytes / tool / 1048576, tool / best);
}

}  // namespace

int main(int argc, char** argv) {
    bool quick = false;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            quick = true;
        } else if (std::strcmp(argv[i], "verify") == 0 || std::strcmp(argv[i], "download") == 0 ||
                   std::strcmp(argv[i], "hash") == 0) {
            only.emplace_back(argv[i]);
        } else {
            std::fprintf(stderr, "usage: start_bench [--quick] [verify|download|hash ...]\n");
            return 2;
        }
    }
    const auto wanted = [&](const char* part) {
        return only.empty() || std::find(only.begin(), only.end(), part) != only.end();
    };
    std::mt19937_64 rng(7);
    const fs::path root = fs::temp_directory_path() / "start_bench";
    fs::remove_all(root);

    // (1) verification
    if (wanted("verify")) {
        const int big = 4;
        const std::size_t bigSize = (quick ? 8u : 64u) << 20;
        const Json::Value bigList = MakeFiles(root, "big", big, bigSize, rng);
        Verification(root, "big", bigList, static_cast<double>(big) * static_cast<double>(bigSize));
        const int small = 2000;
        const Json::Value smallList = MakeFiles(root, "small", small, 4096, rng);
        Verification(root, "small", smallList, small * 4096.0);
    }

    // (2) download
    if (wanted("download")) {
        StartStage stage;
        const int files = quick ? 500 : 2000;
        std::string config;
        for (int i = 0; i < files; ++i) {
            const std::string rel = "Resources/dl/f" + std::to_string(i) + ".dat";
            stage.AddPatchFile(rel, RandomBytes(4096, rng));
            config += "url = \"" + stage.server->primary() + rel + "\"\noutput = \"" +
                      (root / "curl" / ("f" + std::to_string(i))).string() + "\"\n";
        }
        fs::create_directories(root / "curl");
        Write(root / "curl.cfg", config);
        stage::TimelineLibrary::shared().setDurationOverride(0.05);
        CYvNet* net = CYvNet::getInstance();
        net->force_update = 0;
        net->file_server = stage.server->primary();
        net->file_server_fallback = stage.server->fallback();
        stage::Scene* scene = stage::Scene::create();
        PreInstallLayer* layer = PreInstallLayer::create("");
        scene->addChild(layer);
        stage.d->runScene(scene);
        // The documents and the verification first; the download is timed from its first request.
        while (layer->state() != PreInstallLayer::State::Downloading) {
            stage.d->waitWorkers(2);
            stage.d->frames(1);
        }
        // Frames run back to back, so their count says nothing of the time: the guard is a minute of wall time,
        // and a download it stops is a failed run, not a figure.
        const Clock::time_point t = Clock::now();
        int frames = 0;
        while (!dynamic_cast<CTitleScene*>(g_pJqScene) && Since(t) < 60.0) {
            stage.d->frames(1);
            ++frames;
        }
        const double patcher = Since(t);
        if (!dynamic_cast<CTitleScene*>(g_pJqScene)) {
            std::fprintf(stderr, "download %d x 4 KiB: not finished after %.1f s (%d frames); no figure\n", files,
                         patcher, frames);
            fs::remove_all(root);
            return 1;
        }
        const double curl = Shell("curl --parallel --parallel-max 31 -s -K " + (root / "curl.cfg").string());
        std::printf(
            "download %d x 4 KiB        patcher %7.3f s in %d frames (%.1f s at 60 frames/s)   curl %7.3f s"
            "   patcher/curl %.2f\n",
            files, patcher, frames, frames / 60.0, curl, patcher / curl);
    }

    // (3) one 64 MiB body hashed on the engine thread
    if (wanted("hash")) {
        const std::string body = RandomBytes(64u << 20, rng);
        const Clock::time_point t = Clock::now();
        const std::string md5 = ZKHttpHelper::getMD5(body);
        std::printf("engine-thread MD5 of a 64 MiB body: %.3f s (the longest frame of such a download)\n", Since(t));
    }
    fs::remove_all(root);
    return 0;
}
