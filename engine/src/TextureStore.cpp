#include "stage/TextureStore.h"

namespace stage {

TextureStore& TextureStore::shared() {
    static TextureStore s;
    return s;
}
Texture* TextureStore::add(const std::string& path) {
    return insert(path, new Texture(path, kPlaceholderSize, kPlaceholderSize, false));
}
Texture* TextureStore::add(const std::string& key, int w, int h) { return insert(key, new Texture(key, w, h)); }
Texture* TextureStore::insert(const std::string& key, Texture* texture) {
    m_textures[key] = Ref<Texture>::adopt(texture);
    return texture;
}
Texture* TextureStore::find(const std::string& key) {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.get();
}
bool TextureStore::remove(Texture*) { return false; }
bool TextureStore::remove(const std::string& key) { return m_textures.erase(key) != 0; }
std::size_t TextureStore::removeUnused() { return 0; }
void TextureStore::removeAll() { m_textures.clear(); }
void TextureStore::dump() const {}
std::vector<Texture*> TextureStore::all() const { return {}; }
std::size_t TextureStore::reloadAll() { return 0; }
void TextureStore::reset() { m_textures.clear(); m_placeholderLogged.clear(); m_strict = false; }

}  // namespace stage
