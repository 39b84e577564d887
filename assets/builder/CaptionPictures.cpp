/*
 * Turns a tab-separated caption table into PNG files in three stages: the whole table is parsed
 * and checked, each row is drawn into an RGBA buffer, and the buffer is copied into a cairo
 * surface and written out. Drawing relies on the checks made in parsing, so rows should come from
 * there. The folder is cleared of unnamed pictures only after each row has been written, which
 * means a bad table or a failed write removes nothing.
 */
#include "CaptionPictures.h"

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "PixelFont.h"

namespace assetbuild {

namespace {

namespace font = stage::pixelfont;

constexpr int kCell = font::kColumns + 1;  // a character's advance, its spacing column included
constexpr int kLinePitch = font::kRows + 1;
constexpr int kOutline = 1;  // pixels of outline around the glyphs
constexpr const char* kPanelFolder = "OnPanel";

// Empty parts are kept, so "a", two tabs and "b" give three parts, and an empty string gives one
// empty part. The field count in parse and the blank lines in draw depend on this.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Takes exactly seven characters and changes the row only once all six digits are valid. "#0Fa0ff"
// gives 15, 160 and 255.
bool hexColour(const std::string& s, CaptionRow& row) {
    if (s.size() != 7 || s[0] != '#') return false;
    std::uint8_t c[3];
    for (int k = 0; k < 3; ++k) {
        int v = 0;
        // Digit pair k sits at positions 1 + 2k and 2 + 2k, so blue (k = 2) is read from 5 and 6.
        for (int i = 1 + 2 * k; i < 3 + 2 * k; ++i) {
            const char ch = s[static_cast<std::size_t>(i)];
            const int d = ch >= '0' && ch <= '9'   ? ch - '0'
                          : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                          : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                   : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        c[k] = static_cast<std::uint8_t>(v);
    }
    row.r = c[0], row.g = c[1], row.b = c[2];
    return true;
}

// The text's own "\n" as a line break.
std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only a backslash followed by 'n' is replaced; any other backslash, a final one included,
        // is copied as it stands.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// A caption for one frame ends in "#<frame>"; anything else after a '#' would be looked up by no sprite.
bool frameSuffixIsNumber(const std::string& name) {
    // The first '#' decides. "title" and "title#2" pass; "#2", "title#" and "title#1#2" fail, the
    // last because its second '#' is not a digit.
    const std::size_t hash = name.find('#');
    if (hash == std::string::npos) return true;
    if (hash == 0 || hash + 1 == name.size()) return false;
    for (std::size_t i = hash + 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

}  // namespace

// Rows are appended to what the caller passes in, and those before a faulty line stay there on
// failure, so the result is complete only when this returns true.
bool CaptionPictures::parse(const std::string& text, std::vector<CaptionRow>& rows, std::string& error) {
    std::istringstream in(text);
    std::string line;
    std::set<std::string> names;
    // Blank and comment lines are counted as well, so the number in a message matches the line in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // getline leaves the '\r' of a Windows line ending, which would otherwise become part of
        // the last field and spoil the colour or "panel".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        const std::vector<std::string> fields = split(line, '\t');
        if (fields.size() != 3 && !(fields.size() == 4 && fields[3] == "panel")) {
            error = where + "a row is a name, its words and a colour (and \"panel\"), separated by tabs";
            return false;
        }
        CaptionRow row;
        row.name = fields[0];
        row.words = unescape(fields[1]);
        row.onPanel = fields.size() == 4;
        if (row.name.empty() || row.name.find('/') != std::string::npos) {
            error = where + "the picture name is empty or holds a '/'";
            return false;
        }
        if (!frameSuffixIsNumber(row.name)) {
            error = where + "what follows the '#' of " + row.name + " is not a frame number";
            return false;
        }
        if (row.words.empty()) {
            error = where + "no words for " + row.name;
            return false;
        }
        // draw uses the glyph pointer without testing it, so a character the font lacks has to be
        // refused here.
        for (char ch : row.words)
            if (ch != '\n' && !font::glyph(static_cast<unsigned char>(ch))) {
                error = where + "the font has no glyph for a character of \"" + fields[1] + "\"";
                return false;
            }
        if (!hexColour(fields[2], row)) {
            error = where + "the colour is not #RRGGBB: " + fields[2];
            return false;
        }
        // Names are compared without regard to "panel": a plain row and a panel row cannot share
        // one, though their files would lie in different folders.
        if (!names.insert(row.name).second) {
            error = where + row.name + " is named twice";
            return false;
        }
        rows.push_back(row);
    }
    return true;
}

// Works in two passes: the glyphs are marked in a bitmap first, then each pixel is coloured from
// that bitmap. The outline needs the finished bitmap, since a pixel's neighbours may belong to a
// glyph further on.
CaptionPicture CaptionPictures::draw(const CaptionRow& row) {
    const std::vector<std::string> lines = split(row.words, '\n');
    std::size_t longest = 0;
    for (const std::string& l : lines) longest = std::max(longest, l.size());
    CaptionPicture pic;
    // The last character's spacing column is not part of the picture.
    pic.width = static_cast<int>(longest) * kCell - 1 + 2 * kOutline;
    // The last line's spacing row is dropped in the same way. Two lines make 2 * kRows + 3 rows:
    // the glyphs, one row between them and an outline row at top and bottom.
    pic.height = static_cast<int>(lines.size()) * kLinePitch - 1 + 2 * kOutline;
    const std::size_t w = static_cast<std::size_t>(pic.width), h = static_cast<std::size_t>(pic.height);
    std::vector<bool> lit(w * h, false);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        // Each line centred in the picture, as a caption's lines are.
        const int lineWidth = static_cast<int>(lines[li].size()) * kCell - 1;
        // The longest line starts right at the outline. Each character a line is shorter by moves
        // it half a cell to the right, with an odd pixel left over on the right.
        const int left = kOutline + (pic.width - 2 * kOutline - lineWidth) / 2;
        for (std::size_t ci = 0; ci < lines[li].size(); ++ci) {
            // A glyph is one byte per column, with bit 0 as its top row.
            const std::uint8_t* g = font::glyph(static_cast<unsigned char>(lines[li][ci]));
            for (int col = 0; col < font::kColumns; ++col)
                for (int r = 0; r < font::kRows; ++r)
                    if (g[col] & (1u << r)) {
                        const int x = left + static_cast<int>(ci) * kCell + col;
                        const int y = kOutline + static_cast<int>(li) * kLinePitch + r;
                        lit[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] = true;
                    }
        }
    }
    // The outline: dark under light words, light under dark ones.
    const int luma = (row.r * 299 + row.g * 587 + row.b * 114) / 1000;
    // Full yellow (255, 255, 0) has a luma of 225 and gets the dark edge 16; full blue has 29 and
    // gets the light edge 240.
    const std::uint8_t edge = luma > 110 ? 16 : 240;
    pic.rgba.assign(w * h * 4, 0);
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            std::uint8_t* px = &pic.rgba[(y * w + x) * 4];
            // Lit pixels are settled first, so the outline of one glyph never covers a pixel of
            // its neighbour.
            if (lit[y * w + x]) {
                px[0] = row.r, px[1] = row.g, px[2] = row.b, px[3] = 255;
                continue;
            }
            bool near = false;
            for (int dy = -kOutline; dy <= kOutline && !near; ++dy)
                for (int dx = -kOutline; dx <= kOutline && !near; ++dx) {
                    // Signed coordinates let a neighbour fall at -1 on the border; the range tests
                    // stand before the bitmap lookup so that such an index is never used.
                    const long nx = static_cast<long>(x) + dx, ny = static_cast<long>(y) + dy;
                    near = nx >= 0 && ny >= 0 && nx < pic.width && ny < pic.height &&
                           lit[static_cast<std::size_t>(ny) * w + static_cast<std::size_t>(nx)];
                }
            if (near) px[0] = px[1] = px[2] = edge, px[3] = 255;
        }
    return pic;
}

bool CaptionPictures::buildFolder(const std::string& tablePath, const std::string& outDir, std::string& error) {
    namespace fs = std::filesystem;
    std::ifstream in(tablePath, std::ios::binary);
    if (!in) {
        error = "cannot read " + tablePath;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<CaptionRow> rows;
    if (!parse(text.str(), rows, error)) {
        error = tablePath + ": " + error;
        return false;
    }
    // Errors in making the folders are not reported here; a missing folder surfaces when a picture
    // is written into it.
    std::error_code ec;
    const fs::path panels = fs::path(outDir) / kPanelFolder;
    fs::create_directories(panels, ec);
    std::set<std::string> made;
    for (const CaptionRow& row : rows) {
        const CaptionPicture pic = draw(row);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
        // Cairo wants a flush before its pixels are touched directly and a mark_dirty afterwards,
        // or it may work from stale contents.
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        // Every pixel is clear or opaque, so its premultiplied value is its straight one.
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                const std::uint8_t* px = &pic.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(pic.width) +
                                                    static_cast<std::size_t>(x)) *
                                                   4];
                // ARGB32 is a native-endian 32-bit word with alpha on top, so opaque (255, 128, 0)
                // becomes 0xFFFF8000. The stride is in bytes and is therefore added before the
                // cast.
                reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
                    (static_cast<std::uint32_t>(px[3]) << 24) | (static_cast<std::uint32_t>(px[0]) << 16) |
                    (static_cast<std::uint32_t>(px[1]) << 8) | px[2];
            }
        cairo_surface_mark_dirty(s);
        const fs::path file = fs::path(row.onPanel ? kPanelFolder : "") / (row.name + ".png");
        const std::string path = (fs::path(outDir) / file).string();
        const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
        cairo_surface_destroy(s);
        if (status != CAIRO_STATUS_SUCCESS) {
            error = "cannot write " + path;
            return false;
        }
        // Kept relative to outDir, as "ok.png" or "OnPanel/ok.png", the form the cleanup compares.
        // A row that gains "panel" thus loses its old plain picture.
        made.insert(file.string());
    }
    // Looks at the PNG files directly in these two folders; deeper folders and other file types
    // are left alone.
    for (const fs::path& dir : {fs::path(outDir), panels})
        for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
            if (e.path().extension() == ".png" && !made.count(fs::relative(e.path(), outDir, ec).string()))
                fs::remove(e.path(), ec);
    return true;
}

}  // namespace assetbuild
