/*
 * Renames damaged files out of the way. KeepDamagedResource resolves a name, checks that it lies
 * in the writable folder and leaves the move to KeepDamagedCopy.
 */
#include "DamagedCopy.h"

#include <filesystem>
#include <system_error>

#include "stage/FileUtils.h"
#include "stage/Log.h"

std::string KeepDamagedCopy(const std::string& path, std::string* error) {
    std::error_code ec;
    std::string aside = path + ".damaged";
    // A free name is searched because a rename may replace an existing file. A failing exists
    // counts as false and ends the loop; the rename then reports its own error.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = path + ".damaged." + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        if (error) *error = ec.message();
        return std::string();
    }
    return aside;
}

bool KeepDamagedResource(const std::string& name) {
    stage::FileUtils& files = stage::FileUtils::shared();
    const std::string writable = files.writablePath();
    const std::string path = files.fullPath(name);
    // An empty writable path is refused first, since as a prefix it would match every path.
    if (writable.empty() || path.compare(0, writable.size(), writable) != 0 || !files.isFileOnDisk(path)) return false;
    std::string error;
    const std::string aside = KeepDamagedCopy(path, &error);
    // The name resolves afresh: to the packaged copy now, or to a copy fetched later.
    files.forget(name);
    if (aside.empty()) {
        stage::log("%s: the damaged copy %s cannot be moved aside: %s", name.c_str(), path.c_str(), error.c_str());
        return false;
    }
    stage::log("%s: the damaged copy in the data folder is kept as %s; the packaged copy or a fetched one serves",
               name.c_str(), aside.c_str());
    return true;
}
