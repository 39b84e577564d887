/*
 * Gives a test its own temporary directory and points the shared FileUtils and Settings at it. The
 * resource root is either the sample assets or an empty directory, which tests fill with databases
 * built from SQL, tables compiled from text, or raw files; a failed step returns false. Since
 * those two objects are process-wide, sandboxes must not overlap in time. The destructor drains
 * the autorelease pool, resets both and deletes the directory.
 */
#include "AssetSandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "GameSampleAssets.h"
#include "GxlTextCompiler.h"
#include "SqliteScriptRunner.h"
#include "stage/FileUtils.h"
#include "stage/Object.h"
#include "stage/Settings.h"

namespace fs = std::filesystem;

AssetSandbox::AssetSandbox(Root root) {
    std::string pattern = (fs::temp_directory_path() / "game-assets-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const char* made = mkdtemp(buf.data());
    m_base = made ? std::string(made) : pattern;
    m_writable = m_base + "/writable/";
    fs::create_directories(m_writable);
    if (root == Root::Sample) {
        // Lies outside m_base, so the destructor leaves it alone, and files added under this root
        // outlive the sandbox.
        m_root = sampleRoot();
    } else {
        m_root = m_base + "/res/";
        fs::create_directories(m_root);
    }
    stage::FileUtils& files = stage::FileUtils::shared();
    files.reset();
    files.setWritablePath(m_writable);
    files.setResourceRoot(m_root);
    stage::Settings::shared().reset();
}

AssetSandbox::~AssetSandbox() {
    stage::AutoreleasePool::drain();
    stage::Settings::shared().reset();
    stage::FileUtils::shared().reset();
    // With an error code, a directory that cannot be removed does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(m_base, ec);
}

bool AssetSandbox::addDatabase(const std::string& name, const std::string& sql) {
    fs::create_directories(m_root + "data/SqliteDB");
    return assetbuild::SqliteScriptRunner::build(sql, m_root + "data/SqliteDB/" + name, m_error);
}

bool AssetSandbox::addTable(const std::string& path, const std::string& gxtText) {
    std::vector<std::uint8_t> bytes;
    if (!assetbuild::GxlTextCompiler::compile(gxtText, bytes, m_error)) return false;
    return addFile(path, std::string(bytes.begin(), bytes.end()));
}

bool AssetSandbox::addFile(const std::string& path, const std::string& bytes) {
    fs::path full = fs::path(m_root) / path;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Covers a failed open too: writing to an unopened stream leaves it in a failed state.
    if (!out) {
        m_error = "cannot write " + full.string();
        return false;
    }
    return true;
}

std::string AssetSandbox::workingCopy(const std::string& dbName) const {
    if (dbName == "TempReposit.sqlite") return m_writable + dbName;
    return m_writable + "Resources/data/SqliteDB/" + dbName;
}

std::string AssetSandbox::sampleRoot() {
    return std::string(GAME_SAMPLE_ASSET_DIR) + "/";
}

std::string AssetSandbox::sampleSourceDir() {
    return GAME_SAMPLE_ASSET_SOURCE_DIR;
}
