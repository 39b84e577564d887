// The settings file on hostile bytes: the file is read, one value set (which rewrites it) and read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "stage/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/settings_fuzz_XXXXXX";
        const char* made = mkdtemp(pattern.data());
        return std::string(made ? made : "/tmp") + "/";
    }();
    {
        std::ofstream out(folder + "settings.kv", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::remove((folder + "settings.kv.damaged").c_str());
    stage::Settings& s = stage::Settings::shared();
    s.open(folder);
    s.setInt("fuzz", 1);
    s.reload();
    if (s.getInt("fuzz") != 1) std::abort();  // a write must read back
    return 0;
}
