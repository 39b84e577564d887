#pragma once
// What the reply harnesses reset after each input, so that every input meets the stores of a fresh install.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "ZKSQLiteHelper.h"
#include "stage/Settings.h"

namespace fuzz_game {

inline bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Replies that store purchases or markers write to the writable repository; a copy that a reply changed is
// dropped and a fresh one made from the package, so every input meets the same repository (and the rows that
// the purchase replies read back do not pile up over the run).
inline void KeepRepositoryFresh() {
    static struct stat fresh {};
    static bool known = false;
    const std::string path = ZKSQLiteHelper::dataFolder() + "TempReposit.sqlite";
    struct stat now {};
    const bool exists = ::stat(path.c_str(), &now) == 0;
    if (known && exists && SameFile(now, fresh)) return;
    if (exists) std::remove(path.c_str());
    ZKSQLiteHelper::excute("SELECT 1", {}, "TempReposit.sqlite");  // the fresh copy
    known = ::stat(path.c_str(), &fresh) == 0;
}

// Replies that keep markers in the settings (the missions' announced states, one key per mission number) would
// otherwise grow the store over the run, and every later write rewrites the whole file: each input meets the
// empty store of a fresh install, through the store's own reset.
inline void KeepSettingsFresh() {
    stage::Settings& settings = stage::Settings::shared();
    struct stat st {};
    if (::stat(settings.filePath().c_str(), &st) == 0) settings.clear();
}

}  // namespace fuzz_game
