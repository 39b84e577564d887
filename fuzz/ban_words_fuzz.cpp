// The ban-word list on hostile XML, then the ban-word filter with the words it gave over a hostile text: the
// game reads data/Curse_Table.dat (each entry's first inner element holds one word) and hands the words to the
// chat library, whose filter masks them in received lines. Input: the file's bytes, a zero byte, the text.
// Whatever the file holds, the filter returns only the text's own bytes and "*", never more of them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "R2X.h"
#include "r4x/WireText.h"
#include "stage/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/ban_words_fuzz_XXXXXX";
        const char* made = mkdtemp(pattern.data());
        const std::string dir = std::string(made ? made : "/tmp") + "/";
        (void)!system(("mkdir -p '" + dir + "data'").c_str());
        stage::FileUtils::shared().setSearchPaths({dir});
        return dir;
    }();
    const auto* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const std::size_t fileBytes = zero ? static_cast<std::size_t>(zero - data) : size;
    const std::string text = zero ? std::string(reinterpret_cast<const char*>(zero) + 1, size - fileBytes - 1) : "";
    {
        std::ofstream out(folder + R2X::kCurseFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(fileBytes));
    }
    R2X chat;
    chat.ReadCurseTable();
    const std::string masked = r4x::client::ver_01::filter_with_ban_words(text, chat.BanWords());
    if (masked.size() > text.size()) std::abort();
    for (char c : masked)
        if (c != '*' && text.find(c) == std::string::npos) std::abort();
    return 0;
}
