/*
 * Compiles table text line by line into a binary file: a header, one type code per column, then
 * the packed rows. Row bytes are collected while the text is read and the header is put in front
 * at the end, because its counts are known only then. A column's type code drives everything about
 * its cells, from their width to whether they must be quoted. The file version of the compiler
 * writes to a temporary name and renames it when complete.
 */
#include "GxlTextCompiler.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assetbuild {
namespace {

// The code is what goes into the file; the name serves only in error messages.
struct Column {
    std::string name;
    int code;
};

// Splits a line into words; a double-quoted word keeps its spaces and takes \" \\ \n \t \0 escapes.
bool tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted, std::string& error) {
    // The two lists grow together: quoted[i] tells whether words[i] stood in quotes, which later
    // separates the text "12" from the number 12. Commas count as blanks.
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == ',' || c == '\r') {
            ++i;
            continue;
        }
        // Reached only outside quotes, since the quoted branch below consumes its whole word, so a
        // '#' inside a text is kept.
        if (c == '#') break;
        if (c == '"') {
            std::string w;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size()) {
                    // The escaped character is consumed here, so \" cannot reach the test that
                    // closes the word.
                    char e = line[i++];
                    switch (e) {
                        case 'n':
                            w += '\n';
                            break;
                        case 't':
                            w += '\t';
                            break;
                        case '0':
                            w += '\0';
                            break;
                        // Covers \" and \\; for any other character the backslash is simply
                        // dropped.
                        default:
                            w += e;
                            break;
                    }
                    continue;
                }
                w += d;
            }
            if (!closed) {
                error = "unterminated text";
                return false;
            }
            words.push_back(w);
            quoted.push_back(true);
            continue;
        }
        // An unquoted word also ends at '#', so "s8#note" is the word "s8" and a comment. A quote
        // in the middle of such a word is an ordinary character.
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != ',' && line[j] != '\r' &&
               line[j] != '#')
            ++j;
        words.push_back(line.substr(i, j - i));
        quoted.push_back(false);
        i = j;
    }
    return true;
}

// Base 0 accepts decimal and 0x hex, and reads a leading zero as octal: "010" is 8. The whole word
// must be used up, so "12x" fails. Overflow is reported only through errno, which is why it is
// cleared first.
bool parseNumber(const std::string& w, long long& v) {
    if (w.empty()) return false;
    errno = 0;
    char* end = nullptr;
    v = std::strtoll(w.c_str(), &end, 0);
    return errno == 0 && end && *end == '\0';
}

// Writes the lowest byte first and drops what lies above the width: 0x1234 in two bytes gives 34
// 12. A negative number cast to unsigned keeps its two's complement bytes, so -2 gives FE FF.
void put(std::vector<std::uint8_t>& out, std::uint64_t v, int width) {
    for (int k = 0; k < width; ++k) out.push_back(static_cast<std::uint8_t>((v >> (8 * k)) & 0xFF));
}

}  // namespace

// Codes 0 to 4 are numbers, and from 11 on the code is the text's length plus 10. Anything else,
// negative codes included, has no width.
int GxlTextCompiler::widthOf(int code) {
    static constexpr int kWidths[5] = {1, 1, 2, 2, 4};
    if (code >= 0 && code <= 4) return kWidths[code];
    if (code >= 11) return code - 10;
    return 0;
}

// "text16" gives 26, which widthOf turns back into 16. The text limit of 65525 keeps the code
// within the 16 bits it has in the file. "s32" and "u32" share code 4, so the file does not tell
// them apart.
int GxlTextCompiler::codeOf(const std::string& word) {
    static constexpr struct {
        const char* word;
        int code;
    } kTypes[] = {{"s8", 0}, {"u8", 1}, {"s16", 2}, {"u16", 3}, {"s32", 4}, {"u32", 4}};
    for (const auto& t : kTypes)
        if (word == t.word) return t.code;
    long long n = 0;
    if (word.rfind("text", 0) == 0 && parseNumber(word.substr(4), n) && n >= 1 && n <= 65535 - 10)
        return static_cast<int>(n + 10);
    if (word.rfind("code", 0) == 0 && parseNumber(word.substr(4), n) && n >= 0 && n <= 65535)
        return static_cast<int>(n);
    return -1;
}

// The output is first touched after all checks have passed, so a failed compile leaves the
// caller's bytes as they were.
bool GxlTextCompiler::compile(const std::string& text, std::vector<std::uint8_t>& out, std::string& error) {
    int version = -1;
    long long extra = 0;
    long long bplOverride = -1, rowsOverride = -1, truncateTo = -1;
    std::string magic = "GXL";
    std::vector<Column> columns;
    std::vector<std::uint8_t> rowBytes;
    long long rowCount = 0;

    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::vector<std::string> w;
        std::vector<bool> q;
        std::string terr;
        if (!tokenize(line, w, q, terr)) return fail(terr);
        if (w.empty()) continue;
        const std::string& d = w[0];
        long long n = 0;
        // Both words set the same byte and the last one wins; "gxl" admits 1 and 2, "version" any
        // byte value.
        if (d == "gxl" || d == "version") {
            if (w.size() != 2 || !parseNumber(w[1], n) || n < 0 || n > 255) return fail("bad version");
            if (d == "gxl" && n != 1 && n != 2) return fail("version must be 1 or 2");
            version = static_cast<int>(n);
        } else if (d == "extra") {
            if (w.size() != 2 || !parseNumber(w[1], n) || n < -32768 || n > 32767) return fail("bad extra field");
            extra = n;
        } else if (d == "column") {
            // Earlier rows were packed for the columns known at that point. The row count is
            // tested too, because rows made only of zero-width columns leave no bytes.
            if (!rowBytes.empty() || rowCount) return fail("columns must come before the rows");
            if (w.size() != 3) return fail("column needs a name and a type");
            int code = codeOf(w[2]);
            if (code < 0) return fail("unknown type " + w[2]);
            columns.push_back({w[1], code});
        } else if (d == "row") {
            if (w.size() - 1 != columns.size())
                return fail("row has " + std::to_string(w.size() - 1) + " cells, expected " +
                            std::to_string(columns.size()));
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const Column& col = columns[c];
                const std::string& cell = w[c + 1];
                int width = widthOf(col.code);
                if (col.code > 10) {
                    if (!q[c + 1]) return fail("column " + col.name + " takes a quoted text");
                    // The length counts bytes after escapes. A text may fill its column exactly,
                    // and then no zero follows it; in a text4 column "ab" becomes 61 62 00 00.
                    if (static_cast<int>(cell.size()) > width) return fail("text longer than column " + col.name);
                    rowBytes.insert(rowBytes.end(), cell.begin(), cell.end());
                    rowBytes.insert(rowBytes.end(), width - cell.size(), 0);
                    continue;
                }
                // Codes 5 to 10 need a word in the row to keep the cell count right, but it is not
                // checked and adds no bytes.
                if (width == 0) continue;
                if (q[c + 1] || !parseNumber(cell, n)) return fail("column " + col.name + " takes a number");
                // A cell takes either signedness of its width, so raw bit patterns can be written.
                long long lo = width == 1 ? -128 : width == 2 ? -32768 : -2147483648LL;
                // In a one-byte column both -1 and 255 are accepted and stored as FF.
                long long hi = width == 1 ? 255 : width == 2 ? 65535 : 4294967295LL;
                if (n < lo || n > hi) return fail("value " + cell + " out of range for column " + col.name);
                put(rowBytes, static_cast<std::uint64_t>(n), width);
            }
            ++rowCount;
        } else if (d == "bpl" || d == "rows" || d == "truncate") {
            if (w.size() != 2 || !parseNumber(w[1], n) || n < 0) return fail("bad " + d);
            // bpl and rows replace 16-bit header fields; truncate is a length in bytes and has no
            // such limit.
            if (d != "truncate" && n > 65535) return fail(d + " beyond 16 bits");
            (d == "bpl" ? bplOverride : d == "rows" ? rowsOverride : truncateTo) = n;
        } else if (d == "magic") {
            if (w.size() != 2 || w[1].size() != 3) return fail("magic takes three characters");
            magic = w[1];
        } else {
            return fail("unknown directive " + d);
        }
    }
    if (version < 0) {
        lineNo = 0;
        return fail("missing gxl version line");
    }
    long long bpl = 0;
    for (const Column& c : columns) bpl += widthOf(c.code);
    // The real counts are tested even when overrides are given. Without this, put would silently
    // keep the low 16 bits and 65536 rows would be written as 0.
    if (columns.size() > 65535 || bpl > 65535 || rowCount > 65535) {
        error = "table too large for 16-bit header fields";
        return false;
    }
    out.clear();
    out.insert(out.end(), magic.begin(), magic.end());
    out.push_back(static_cast<std::uint8_t>(version));
    // Only version 2 has this field, so its header is two bytes longer; in other versions an
    // "extra" line has no effect.
    if (version == 2) put(out, static_cast<std::uint64_t>(extra), 2);
    // Overrides change the header number alone, while the row bytes stay as given. A version 1
    // table with one u8 column and one row comes to 13 bytes: 3 magic, 1 version, 6 for the
    // counts, 2 for the column code and 1 cell.
    put(out, static_cast<std::uint64_t>(bplOverride >= 0 ? bplOverride : bpl), 2);
    put(out, columns.size(), 2);
    put(out, static_cast<std::uint64_t>(rowsOverride >= 0 ? rowsOverride : rowCount), 2);
    for (const Column& c : columns) put(out, static_cast<std::uint64_t>(c.code), 2);
    out.insert(out.end(), rowBytes.begin(), rowBytes.end());
    // Only shortens: a length at or beyond the file's end changes nothing.
    if (truncateTo >= 0 && static_cast<std::size_t>(truncateTo) < out.size()) out.resize(truncateTo);
    return true;
}

bool GxlTextCompiler::compileFile(const std::string& inPath, const std::string& outPath, std::string& error) {
    std::ifstream in(inPath, std::ios::binary);
    if (!in) {
        error = "cannot read " + inPath;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::uint8_t> bytes;
    if (!compile(ss.str(), bytes, error)) {
        error = inPath + ": " + error;
        return false;
    }
    std::string tmp = outPath + ".tmp";
    {
        // The enclosing block closes the stream before the rename, so buffered bytes are written
        // out under the temporary name first.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + tmp;
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "short write to " + tmp;
            return false;
        }
    }
    if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
        error = "cannot rename " + tmp;
        return false;
    }
    return true;
}

}  // namespace assetbuild
