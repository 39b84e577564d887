#pragma once
// Compiles the readable text form of a binary table file (".gxt") into the "GXL" bytes the game reads.
//
// Text form, one directive per line, '#' starts a comment:
//   gxl 1 | gxl 2            version byte
//   extra <int16>            the version-2 header field (default 0)
//   column <name> <type>     one per column, in order; type s8 u8 s16 u16 s32 u32 textN (N bytes) or codeK
//   row <cell> <cell> ...    one per row; numbers in decimal or 0x hex, texts in double quotes
// Directives for broken fixtures (tests only): bpl N, rows N, magic XYZ, version K, truncate N.

#include <cstdint>
#include <string>
#include <vector>

namespace assetbuild {

class GxlTextCompiler {
public:
    // True and the file bytes in `out`; false with a message naming the line.
    static bool compile(const std::string& text, std::vector<std::uint8_t>& out, std::string& error);
    static bool compileFile(const std::string& inPath, const std::string& outPath, std::string& error);

    // Width in bytes of a column type code (0 for codes 5 to 10).
    static int widthOf(int code);
    // Type code of a type word ("s8", "text16", "code7"), or -1.
    static int codeOf(const std::string& word);
};

}  // namespace assetbuild
