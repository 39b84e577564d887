#pragma once
// Makes the sample caption pictures: one picture per row of the caption table, showing the row's words in the
// screens' pixel font, in the row's colour with a one-pixel outline that keeps them readable on any panel, on a
// clear ground. The engine shows such a picture in place of a missing picture of the same name.
//
// Table, one row a line, fields separated by tabs; '#' at the start of a line makes it a comment:
//   <picture name> <TAB> <words> <TAB> #RRGGBB [<TAB> panel]
// A name may end in "#<frame>": the words of that frame only, for a picture whose frames mean different words
// (a title's "half time" and "full time").
// The words are printable ASCII; "\n" in them starts a second line. "panel" marks a picture that is a button or tab
// with its word on it: its picture goes to the folder's "OnPanel/", and the engine shows the words on the button's
// placeholder panel rather than alone.

#include <cstdint>
#include <string>
#include <vector>

namespace assetbuild {

struct CaptionRow {
    std::string name;
    std::string words;  // lines separated by '\n'
    std::uint8_t r = 0, g = 0, b = 0;
    bool onPanel = false;
};

// A picture as straight RGBA bytes, row by row from the top.
struct CaptionPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

class CaptionPictures {
public:
    // The rows of a table; false with a message naming the line (a missing field, a bad colour, a character the
    // font lacks, a name given twice).
    static bool parse(const std::string& text, std::vector<CaptionRow>& rows, std::string& error);
    static CaptionPicture draw(const CaptionRow& row);
    // Every row as <outDir>/<name>.png (a panel row as <outDir>/OnPanel/<name>.png); pictures of the folder that the
    // table no longer names are removed, so a row taken out of the table takes its picture with it.
    static bool buildFolder(const std::string& tablePath, const std::string& outDir, std::string& error);
};

}  // namespace assetbuild
