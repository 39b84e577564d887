// The sample caption pictures, looked up by a placeholder's names.

#include "PlaceholderCaptions.h"

#include <utility>
#include <vector>

#include "Placeholder.h"
#include "stage/FileUtils.h"
#include "stage/LevelSprite.h"
#include "stage/ResetRegistry.h"

namespace stage {
namespace canvas {

CaptionStore::CaptionStore() {
    ResetRegistry::onEngineReset("canvas-captions", [this] { m_captions.clear(); });
}

Caption CaptionStore::of(const Sprite* sprite) {
    std::vector<std::string> names{placeholderName(sprite)};
    std::string anim;
    std::string frame;
    if (const auto* level = dynamic_cast<const LevelSprite*>(sprite)) {
        anim = level->animationName();
        frame = "#" + std::to_string(level->frame());
        if (!level->sheetSprite().empty() && level->sheetSprite() != names[0]) names.push_back(level->sheetSprite());
    }
    for (const std::string& name : names) {
        if (name.empty()) continue;
        // A frame that means a word of its own ("half time" / "full time" of one title) comes before the
        // picture's word for all its frames.
        if (!anim.empty()) {
            if (!frame.empty())
                if (Caption c = find(name + "@" + anim + frame)) return c;
            if (Caption c = find(name + "@" + anim)) return c;
        }
        if (!frame.empty())
            if (Caption c = find(name + frame)) return c;
        if (Caption c = find(name)) return c;
    }
    return {};
}

Caption CaptionStore::find(const std::string& name) {
    std::string stem = name;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
    const std::string root = FileUtils::shared().resourceRoot() + kFolder;
    if (Image* img = load(root + stem + ".png")) return {img, false};
    if (Image* img = load(root + kPanelFolder + stem + ".png")) return {img, true};
    return {};
}

Image* CaptionStore::load(const std::string& path) {
    auto it = m_captions.find(path);
    if (it == m_captions.end()) {
        Ref<Image> img;
        if (FileUtils::shared().isFileOnDisk(path)) {
            img = Ref<Image>::adopt(new Image());
            if (!img->initWithFile(path)) img = Ref<Image>();
        }
        it = m_captions.emplace(path, std::move(img)).first;
    }
    return it->second.get();
}

CaptionStore& captions() {
    static CaptionStore* s = new CaptionStore();
    return *s;
}

}  // namespace canvas
}  // namespace stage
