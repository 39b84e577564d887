#pragma once
// Decoded pictures the software painter draws from (engine internal): canvas textures by key, with their rows as
// a GL texture holds them (bottom first), and image files by full path (null when the file does not decode).

#include <functional>
#include <string>

#include "stage/Image.h"
#include "stage/Texture.h"

namespace stage {
namespace pictures {

// The picture a texture shows, decoding its file on first use; null when there is none.
Image* of(const Texture* t);
// A file decoded elsewhere (the async loader's worker).
void rememberFile(const std::string& fullPath, Image* image);
// A canvas texture's picture comes from its canvas, made when it is read (the canvas keeps it).
void setCanvas(const std::string& key, std::function<Image*()> rowsBottomFirst);
void forgetCanvas(const std::string& key);

}  // namespace pictures
}  // namespace stage
