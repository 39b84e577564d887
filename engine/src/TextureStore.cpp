/*
 * Keeps textures in a map by key, with the store holding a reference to what it lists, and decides
 * where a texture's size comes from. A path is resolved to a full path and looked up, then tried
 * as a file on disk, as a fixture size and finally as a placeholder, unless strict mode turns that
 * last step into a failure. Results are cached under the full path, while textures added with an
 * explicit size keep the key they were given, so lookups try both forms.
 */
#include "stage/TextureStore.h"

#include "CacheSweep.h"
#include "stage/FileUtils.h"
#include "stage/Fixture.h"
#include "stage/Image.h"
#include "stage/Log.h"
#include "stage/Thread.h"

namespace stage {

namespace {
const char* formatName(PixelFormat f) {
    return f == PixelFormat::RGBA4444 ? "RGBA4444" : "RGBA8888";
}
}  // namespace

TextureStore& TextureStore::shared() {
    static TextureStore s;
    return s;
}

// The map takes over the reference made by new, so the returned pointer is borrowed and must not
// be released by the caller. A key already in use has its old entry replaced.
Texture* TextureStore::insert(const std::string& key, Texture* texture) {
    m_textures[key] = Ref<Texture>::adopt(texture);
    return texture;
}

Texture* TextureStore::add(const std::string& path) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (path.empty()) return nullptr;
    if (Fixture::isMissing(path)) {
        log("texture: %s is missing (fixture)", path.c_str());
        return nullptr;
    }
    FileUtils& files = FileUtils::shared();
    const std::string full = files.fullPath(path);
    // The fixture's missing check has already run, so a path marked missing gives null even if its
    // texture is still cached.
    auto cached = m_textures.find(full);
    if (cached != m_textures.end()) return cached->second.get();

    if (files.isFileOnDisk(full)) {
        // Only the header is read: the size is all a texture needs here.
        Image::Format format = Image::Format::Unknown;
        int w = 0, h = 0;
        if (!Image::probeFile(full, format, w, h)) {
            log("texture: %s is not a readable PNG or JPEG image", full.c_str());
            return nullptr;
        }
        return insert(full, new Texture(full, w, h, true));
    }
    if (auto size = Fixture::imageSize(path)) return insert(full, new Texture(full, size->width, size->height, true));
    if (m_strict) {
        log("texture: %s not found (strict)", path.c_str());
        return nullptr;
    }
    // The path is remembered even while placeholder lines are off, so turning them on later does
    // not report it.
    if (m_placeholderLogged.insert(path).second && m_placeholderLines)
        log("texture: %s not found, using a %dx%d placeholder", path.c_str(), kPlaceholderSize, kPlaceholderSize);
    // The placeholder is cached like a real texture: a file that appears later is not picked up
    // until this entry is removed.
    return insert(full, new Texture(full, kPlaceholderSize, kPlaceholderSize, false));
}

// Unlike the path overload, this replaces a texture already stored under the key. Zero sizes are
// accepted, negative ones are not.
Texture* TextureStore::add(const std::string& key, int pixelWidth, int pixelHeight) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (key.empty() || pixelWidth < 0 || pixelHeight < 0) return nullptr;
    return insert(key, new Texture(key, pixelWidth, pixelHeight, true));
}

Texture* TextureStore::find(const std::string& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) it = m_textures.find(FileUtils::shared().fullPath(key));
    return it == m_textures.end() ? nullptr : it->second.get();
}

bool TextureStore::remove(Texture* texture) {
    STAGE_ASSERT_ENGINE_THREAD();
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second.get() == texture) {
            m_textures.erase(it);
            return true;
        }
    }
    return false;
}

bool TextureStore::remove(const std::string& key) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (m_textures.erase(key)) return true;
    return m_textures.erase(FileUtils::shared().fullPath(key)) != 0;
}

std::size_t TextureStore::removeUnused() {
    STAGE_ASSERT_ENGINE_THREAD();
    return eraseUnused(m_textures);
}

void TextureStore::removeAll() {
    STAGE_ASSERT_ENGINE_THREAD();
    m_textures.clear();
}

void TextureStore::dump() const {
    for (const auto& e : m_textures) {
        const Texture* t = e.second.get();
        log("texture: \"%s\" rc=%d %dx%d %s%s", e.first.c_str(), t->refCount(), t->pixelWidth(), t->pixelHeight(),
            formatName(t->pixelFormat()), t->exists() ? "" : " placeholder");
    }
    log("texture: %zu textures", m_textures.size());
}

std::vector<Texture*> TextureStore::all() const {
    std::vector<Texture*> out;
    for (const auto& e : m_textures) out.push_back(e.second.get());
    return out;
}

std::size_t TextureStore::reloadAll() {
    for (auto& e : m_textures) e.second->markReloaded();
    return m_textures.size();
}

void TextureStore::reset() {
    m_textures.clear();
    m_placeholderLogged.clear();
    m_strict = false;
    m_placeholderLines = true;
}

}  // namespace stage
