// The sample caption pictures, looked up by a placeholder's names.

#include "PlaceholderCaptions.h"

#include <utility>
#include <vector>

#include "Placeholder.h"
#include "stage/FileUtils.h"
#include "stage/LevelSprite.h"
#include "stage/ResetRegistry.h"
#include "stage/Texture.h"

namespace stage {
namespace canvas {

CaptionStore::CaptionStore() {
    ResetRegistry::onEngineReset("canvas-captions", [this] {
        m_captions.clear();
        m_answers.clear();
        m_answersRoot.clear();
    });
}

Caption CaptionStore::of(const Sprite* sprite) {
    const std::string root = FileUtils::shared().resourceRoot();
    if (root != m_answersRoot) {
        m_answers.clear();
        m_answersRoot = root;
    }
    // Everything lookUp reads of the sprite, each part ended by a zero byte: its own name, else its picture's
    // file; then, for a sheet's sprite, its animation, the sheet sprite it was made from and its shown frame.
    m_key.clear();
    const Texture* texture = sprite->texture();
    if (!sprite->name().empty() || !texture) {
        m_key += sprite->name();
    } else {
        const std::string& file = texture->key();
        m_key.append(file, file.find_last_of('/') + 1);
    }
    m_key += '\0';
    if (const auto* level = dynamic_cast<const LevelSprite*>(sprite)) {
        m_key += level->animationName();
        m_key += '\0';
        m_key += level->sheetSprite();
        m_key += '\0';
        m_key += std::to_string(level->frame());
    }
    auto it = m_answers.find(m_key);
    if (it == m_answers.end()) it = m_answers.emplace(m_key, lookUp(sprite)).first;
    return it->second;
}

Caption CaptionStore::lookUp(const Sprite* sprite) {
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
