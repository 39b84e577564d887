#include "stage/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
constexpr std::uint32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at s[i]; advances i. An invalid or truncated sequence consumes one byte.
std::uint32_t decodeOne(const std::string& s, std::size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    std::uint32_t cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + len > s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += len;
    return cp;
}

// Greedy wrap of one paragraph (no "\n") into lines no wider than maxWidth.
void wrapParagraph(const std::string& para, float size, float maxWidth, std::vector<std::string>& out) {
    const int space = TextMetrics::advance(' ', size);
    std::string line;
    int lineW = 0;
    bool placed = false;  // a word (maybe empty) already sits on the line
    std::size_t pos = 0;
    while (true) {
        std::size_t end = para.find(' ', pos);
        const std::string word = para.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        const int wordW = TextMetrics::lineWidth(word, size);
        if (placed && lineW + space + wordW <= maxWidth) {
            line += ' ';
            line += word;
            lineW += space + wordW;
        } else {
            if (placed) {
                out.push_back(line);  // the space at the break is dropped
                line.clear();
                lineW = 0;
            }
            if (wordW <= maxWidth) {
                line = word;
                lineW = wordW;
            } else {
                // A run without spaces wider than the line breaks anywhere; each line takes at least one character.
                std::size_t i = 0;
                while (i < word.size()) {
                    std::size_t j = i;
                    const int w = TextMetrics::advance(decodeOne(word, j), size);
                    if (!line.empty() && lineW + w > maxWidth) {
                        out.push_back(line);
                        line.clear();
                        lineW = 0;
                    }
                    line.append(word, i, j - i);
                    lineW += w;
                    i = j;
                }
            }
            placed = true;
        }
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    out.push_back(line);
}
}  // namespace

int TextMetrics::advance(std::uint32_t codePoint, float size) {
    if (codePoint < 0x80) return static_cast<int>(std::ceil(size / 2.0f));
    return static_cast<int>(std::ceil(size));
}

int TextMetrics::lineHeight(float size) {
    return static_cast<int>(std::ceil(1.25f * size));
}

int TextMetrics::lineWidth(const std::string& utf8, float size) {
    int w = 0;
    std::size_t i = 0;
    while (i < utf8.size()) w += advance(decodeOne(utf8, i), size);
    return w;
}

std::vector<std::uint32_t> TextMetrics::decode(const std::string& utf8) {
    std::vector<std::uint32_t> out;
    std::size_t i = 0;
    while (i < utf8.size()) out.push_back(decodeOne(utf8, i));
    return out;
}

TextLayout TextMetrics::layout(const std::string& text, float size, float width, float height) {
    TextLayout result;
    if (!text.empty()) {
        std::size_t pos = 0;
        while (true) {
            std::size_t nl = text.find('\n', pos);
            std::string para = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
            if (width > 0)
                wrapParagraph(para, size, width, result.lines);
            else
                result.lines.push_back(para);
            if (nl == std::string::npos) break;
            pos = nl + 1;
        }
    }
    // A box of fixed height shows the lines that fit in it whole, and at least the first: a text longer than its
    // box ends at a line's end instead of showing the cut halves of the lines around its middle.
    if (height > 0 && !result.lines.empty()) {
        const std::size_t fit = static_cast<std::size_t>(std::max(1.0f, std::floor(height / lineHeight(size))));
        if (result.lines.size() > fit) result.lines.resize(fit);
    }
    int widest = 0;
    for (const auto& l : result.lines) widest = std::max(widest, lineWidth(l, size));
    result.width = width > 0 ? static_cast<int>(width) : widest;
    result.height = height > 0 ? static_cast<int>(height) : static_cast<int>(result.lines.size()) * lineHeight(size);
    return result;
}

}  // namespace stage
