/*
 * Finds a texture's decoded image by its key, asking a registered canvas callback first and then a
 * cache of files that fills on first use. Both maps sit in one store made on first call, and an
 * engine reset empties them.
 */
#include "Pictures.h"

#include <map>

#include "stage/FileUtils.h"
#include "stage/ResetRegistry.h"

namespace stage {
namespace pictures {

namespace {

struct Store {
    std::map<std::string, std::function<Image*()>> canvases;
    std::map<std::string, Ref<Image>> files;
};

Store& store() {
    static Store* s = [] {
        auto* p = new Store();
        ResetRegistry::onEngineReset("pictures", [] {
            store().files.clear();
            store().canvases.clear();
        });
        return p;
    }();
    return *s;
}

}  // namespace

Image* of(const Texture* t) {
    if (!t) return nullptr;
    Store& s = store();
    auto c = s.canvases.find(t->key());
    // The callback runs at every lookup and its result is not kept here.
    if (c != s.canvases.end()) return c->second();
    if (!t->exists()) return nullptr;
    auto f = s.files.find(t->key());
    if (f != s.files.end()) return f->second.get();
    Ref<Image> img;
    auto* decoded = new Image();
    if (FileUtils::shared().isFileOnDisk(t->key()) && decoded->initWithFile(t->key())) img = decoded;
    decoded->release();
    // A failed decode is stored as null too, so the file is not tried again until a reset or
    // rememberFile replaces the entry.
    s.files[t->key()] = img;
    return img.get();
}

void rememberFile(const std::string& fullPath, Image* image) {
    store().files[fullPath] = image;
}

void setCanvas(const std::string& key, std::function<Image*()> rowsBottomFirst) {
    store().canvases[key] = std::move(rowsBottomFirst);
}

void forgetCanvas(const std::string& key) {
    store().canvases.erase(key);
}

}  // namespace pictures
}  // namespace stage
