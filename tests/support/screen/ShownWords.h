// Whether a written picture shows given words inside a node's box: the words are drawn as the sample captions draw
// theirs (the screens' pixel font with its outline) and looked for as a caption is (FindCaption, at a whole scale
// the canvas draws captions at). The words come from the test, not from the caption table, so a caption that reads
// other words, or a caption crossed by something drawn over it, is not found.
#pragma once

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "CaptionInk.h"
#include "CaptionPictures.h"
#include "stage/Image.h"
#include "stage/Node.h"

namespace screenpaint {

// The picture of the words, written under the build's folder: first under a name of the process's own, then renamed,
// so suites that run at once may draw the same words; "" when it cannot be written.
inline std::string WordsPicture(const std::string& words) {
    assetbuild::CaptionRow row;
    row.name = "words";
    row.words = words;
    row.r = row.g = row.b = 255;
    const assetbuild::CaptionPicture drawn = assetbuild::CaptionPictures::draw(row);
    std::string stem;
    for (char ch : words) stem += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    const std::filesystem::path dir = std::filesystem::path(GAME_BINARY_DIR) / "shown_words";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = (dir / (stem + "_" + std::to_string(words.size()) + ".png")).string();
    const std::string own = path + "." + std::to_string(static_cast<long>(::getpid()));
    stage::Image picture;
    if (!picture.initWithPixels(drawn.width, drawn.height, drawn.rgba, true) || !picture.save(own, true)) return "";
    std::filesystem::rename(own, path, ec);
    return ec ? "" : path;
}

inline stage::Rect FindWords(const std::string& png, const stage::Node* node, const std::string& words) {
    return FindCaption(png, node, WordsPicture(words));
}

inline bool ShowsWords(const std::string& png, const stage::Node* node, const std::string& words) {
    return FindWords(png, node, words).size.width > 0;
}

}  // namespace screenpaint
