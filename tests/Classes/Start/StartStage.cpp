/*
 * Builds and tears down the surroundings in which the start-up suites run the real screens. The
 * constructor lays out a resource root, starts the driver on it, resets the shared game data,
 * defines the fake Java shell's answers and makes a patch folder for the local server. StartServer
 * then points the stored addresses at that server, so it must run before a screen asks for its
 * lists. RunUntil moves the frames on while the workers and transfers answer on their own threads.
 * The destructor ends the transfers first and takes the parts down afterwards.
 */
#include "StartStage.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "CGameData.h"
#include "ChannelManager.h"
#include "GameStrings.h"
#include "JQSceneTable.h"
#include "PreInstallLayer.h"
#include "ZKHttpHelper.h"
#include "Screenshot.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Http.h"
#include "stage/JniHelper.h"
#include "stage/Scene.h"
#include "stage/Settings.h"

namespace fs = std::filesystem;

namespace {

// The texts the suites expect, by id. Row 6050012 stands right behind the eleven tips, so a tip
// picked one past the end would show up as "Not a tip".
const char* const kGameDataSql = R"(
CREATE TABLE StringData (StringID INTEGER, String TEXT, Color INTEGER);
INSERT INTO StringData VALUES
  (991001, 'Maintenance: day#[] at#[]:#[]', 0),
  (991002, 'Not enough free storage.', 0),
  (991015, 'A downloaded file is damaged.', 0),
  (993004, 'The patch server cannot be reached.', 0),
  (993005, 'Please update the game.', 0),
  (993012, 'The server list has no file servers.', 0),
  (993013, 'The server list has no zones.', 0),
  (993014, 'The server list has no entry for this platform.', 0),
  (993015, 'No zone answered.', 0),
  (6050001, 'Tip one', 0), (6050002, 'Tip two', 0), (6050003, 'Tip three', 0), (6050004, 'Tip four', 0),
  (6050005, 'Tip five', 0), (6050006, 'Tip six', 0), (6050007, 'Tip seven', 0), (6050008, 'Tip eight', 0),
  (6050009, 'Tip nine', 0), (6050010, 'Tip ten', 0), (6050011, 'Tip eleven', 0), (6050012, 'Not a tip', 0),
  (6070006, 'The match is about to start', 0);
)";

}  // namespace

// Reads through the game's own look-up, so an expected text comes from the same table the screens
// use.
std::string StageText(int id) {
    return GetStringData(id);
}

// The order matters: the box gives the driver its resource root, and the file paths and Java
// answers need the driver. The server comes last, once its folder exists.
StartStage::StartStage(bool startServer) {
    box = std::make_unique<AssetSandbox>(AssetSandbox::Root::Own);
    box->addDatabase("GameData.sqlite", kGameDataSql);
    // The asset copy of the resource list: empty, so a first start fetches the server's.
    box->addFile("list_resource.json", "[]");
    stage::DriverOptions options;
    options.resourceRoot = box->resourceRoot();
    options.fixtures = {std::string(GAME_SOURCE_DIR) + "/assets/layout/net_overlays.json",
                        std::string(GAME_SOURCE_DIR) + "/assets/layout/start.json"};
    d = std::make_unique<stage::TestDriver>(options);
    stage::FileUtils& files = stage::FileUtils::shared();
    // The first folder wins, so a downloaded file hides the packaged one of the same name.
    files.setSearchPaths({files.writablePath() + "Resources", ""});

    // The game data is shared by the whole process, so values left by an earlier test are put back
    // here.
    CGameData* data = CGameData::sharedGameData();
    data->low_memory = 0;
    data->prev_scene = -1;
    data->next_scene = 0;
    CGameData::s_nChannelID = 1000;

    const char* helper = stage::JniHelper::kHelperClass;
    // The answers capture the stage and read its fields on every call, so a test can change
    // freeMemory or freeDiskKb between two screens.
    d->java().define(helper, "getFreeMemorySpace", "()J",
                     [this](const std::vector<stage::JavaValue>&) { return stage::JavaValue(freeMemory); });
    d->java().define(helper, "getFreeDiskSpace", "()J", [this](const std::vector<stage::JavaValue>&) {
        // The Java signature returns a long, so the 32-bit field is widened first.
        return stage::JavaValue(static_cast<std::int64_t>(freeDiskKb));
    });
    d->java().define(helper, "createDirectoryInPath", "(Ljava/lang/String;)Z",
                     [this](const std::vector<stage::JavaValue>& args) {
                         // With the flag cleared the shell reports failure and creates nothing.
                         if (!createDirectories) return stage::JavaValue(false);
                         std::error_code ec;
                         fs::create_directories(std::get<std::string>(args.at(0)), ec);
                         return stage::JavaValue(true);
                     });
    d->java().define(helper, "getDeviceModel", "()Ljava/lang/String;",
                     [](const std::vector<stage::JavaValue>&) { return stage::JavaValue(std::string("Test Phone")); });

    // A folder of its own: suites run in parallel processes, where object addresses can be the same.
    std::string pattern = (fs::temp_directory_path() / "patchfolder-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself and creates the folder. If it fails, the
    // process id gives the name and create_directories below makes the folder.
    if (!mkdtemp(pattern.data()))
        pattern = (fs::temp_directory_path() / ("patchfolder-" + std::to_string(getpid()))).string();
    folder = pattern;
    fs::create_directories(folder + "/Resources");
    server = std::make_unique<PatchServer>(folder);
    if (startServer) StartServer();
}

StartStage::~StartStage() {
    ZKHttpHelper::sharedZKHttpHelper()->cancelAllRequest();
    // A file answer held at the gate would otherwise keep its transfer open during the wait below.
    if (server && server->fileGate) server->fileGate->open();
    // Transfers still in flight complete (canceled), so their functors go with them.
    stage::Http::shared().waitIdle(5);
    // Each pump hands finished transfers to their callbacks; the loop runs until none is left,
    // while the driver and the server still exist.
    while (stage::Http::shared().pump()) {
    }
    // The driver goes before the server its screens talk to, and the box holding its resource root
    // goes after both.
    d.reset();
    server.reset();
    JQSceneTable::Clear();
    box.reset();
    std::error_code ec;
    // The error-code form does not throw on a file system error, which must not leave a
    // destructor.
    fs::remove_all(folder, ec);
}

void StartStage::StartServer() {
    server->start();
    // Both the server list address and the patch's default host lead to the local server, and both
    // are written after start, from its base address.
    stage::Settings::shared().setString(ChannelManager::kListAddressKey, server->base());
    stage::Settings::shared().setString(PreInstallLayer::kDefaultHostKey, server->base());
}

// Creates missing parent folders and replaces an existing file.
void StartStage::AddPatchFile(const std::string& rel, const std::string& bytes) {
    const fs::path p = fs::path(folder) / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

void StartStage::AddWritable(const std::string& rel, const std::string& bytes) {
    const fs::path p = fs::path(d->writablePath()) / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A missing file reads as an empty string; WritableExists tells the two apart. The path is joined
// without a separator, so writablePath must end with one.
std::string StartStage::ReadWritable(const std::string& rel) const {
    std::ifstream in(d->writablePath() + rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool StartStage::WritableExists(const std::string& rel) const {
    return fs::exists(d->writablePath() + rel);
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last frame, so that frame's effect still counts. False means the frame budget ran
// out.
bool StartStage::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        d->waitWorkers(2);
        // The patch server answers on its own thread: a frame waits a little for a transfer under way, so a slow
        // (sanitizer or loaded) machine does not run the frame budget out before the answer arrives. A transfer
        // the suite holds open just costs the bounded wait.
        if (!stage::Http::shared().idle()) stage::Http::shared().waitIdle(0.005);
        d->frames(1);
    }
    return done();
}

std::string StartStage::Shot(const std::string& name) {
    return shots::Write("start", name);
}
