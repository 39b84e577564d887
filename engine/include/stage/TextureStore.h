#pragma once
// The texture cache, synchronous. Images are found through the search paths; a name that is nowhere loads as a
// 64 x 64 placeholder (logged once per name, exists() false), except names the layout fixture lists as missing
// and, in strict mode, every absent image: those fail to load (null) so the caller's fallback runs.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "stage/Object.h"
#include "stage/Texture.h"

namespace stage {

class TextureStore {
public:
    static constexpr int kPlaceholderSize = 64;  // pixels, both sides

    static TextureStore& shared();

    // Cached by full path. Order: fixture "missing" list -> null; a real PNG or JPEG file -> its header size
    // (null when unreadable); a fixture image -> its size; strict mode -> null; else the placeholder.
    // The store keeps its own reference; the caller retains what it keeps.
    Texture* add(const std::string& path);
    // A named texture without an image file (the game stores copies under a name); replaces a texture already
    // cached under that key.
    Texture* add(const std::string& key, int pixelWidth, int pixelHeight);
    // By key as given, or by the full path it resolves to; null when not cached.
    Texture* find(const std::string& key);
    bool remove(Texture* texture);
    bool remove(const std::string& key);
    // Drops the textures only the store holds (count 1); returns how many.
    std::size_t removeUnused();
    void removeAll();
    // One log line per texture, then a total.
    void dump() const;
    std::size_t count() const { return m_textures.size(); }
    std::vector<Texture*> all() const;
    // Context loss: every cached texture is reloaded once; returns how many.
    std::size_t reloadAll();

    // Strict: every absent image fails to load.
    void setStrict(bool strict) { m_strict = strict; }
    bool strict() const { return m_strict; }

    // A placeholder logs one line the first time its picture is asked for, unless the lines are off (the desktop
    // host's quiet log, which says how many at its end); the names are kept either way, in name order.
    void setPlaceholderLines(bool on) { m_placeholderLines = on; }
    const std::set<std::string>& placeholderNames() const { return m_placeholderLogged; }

    // Empties the cache, strict off, placeholder names cleared and their lines on.
    void reset();

private:
    TextureStore() = default;
    Texture* insert(const std::string& key, Texture* texture);

    std::map<std::string, Ref<Texture>> m_textures;  // key -> texture
    std::set<std::string> m_placeholderLogged;       // names already given a placeholder
    bool m_strict = false;
    bool m_placeholderLines = true;
};

}  // namespace stage
