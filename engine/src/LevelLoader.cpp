#include "stage/LevelLoader.h"

#include <algorithm>
#include <map>

#include "AssetDocs.h"
#include "stage/FileUtils.h"
#include "stage/Fixture.h"
#include "stage/Layer.h"
#include "stage/LevelBatch.h"
#include "stage/LevelSprite.h"
#include "stage/ResetRegistry.h"

namespace stage {

namespace {

const char* const kMainLayer = "MAIN_LAYER";

// The kit's per-run state: parsed documents and the on-demand counter. Reset by the test driver.
struct KitState {
    std::map<std::string, std::shared_ptr<const docs::LevelDoc>> levels;
    std::map<std::string, docs::SheetDoc> sheets;
    int onDemand = 0;
};

KitState& kit() {
    static KitState* state = [] {
        auto* s = new KitState();
        ResetRegistry::onEngineReset("levelkit", [] {
            kit().levels.clear();
            kit().sheets.clear();
            kit().onDemand = 0;
        });
        return s;
    }();
    return *state;
}

std::shared_ptr<const docs::LevelDoc> levelDoc(const std::string& file) {
    auto& levels = kit().levels;
    auto it = levels.find(file);
    if (it != levels.end()) return it->second;
    const Json::Value v = Fixture::level(file);
    auto doc = std::make_shared<const docs::LevelDoc>(v.isNull() ? docs::LevelDoc() : docs::parseLevel(v));
    // Absent levels are not kept, so a fixture loaded later still counts.
    if (!v.isNull()) levels[file] = doc;
    return doc;
}

const docs::LevelObject* findObject(const std::vector<docs::LevelObject>& objects, const std::string& name) {
    for (const auto& o : objects) {
        if (o.name == name) return &o;
        if (const auto* inner = findObject(o.objects, name)) return inner;
    }
    return nullptr;
}

}  // namespace

LevelLoader::LevelLoader() : m_doc(std::make_shared<const docs::LevelDoc>()) {
    kit();
}

LevelLoader::~LevelLoader() {
    removeAll();
}

LevelLoader* LevelLoader::create(const std::string& levelFile) {
    auto* l = new LevelLoader();
    l->m_file = levelFile;
    l->load(levelDoc(levelFile));
    return l;
}

LevelLoader* LevelLoader::createFromCache(const std::string& levelFile) {
    FileUtils& fu = FileUtils::shared();
    auto json = fu.cachedDocument(fu.fullPath(levelFile), [&levelFile](const std::string&, Json::Value& out) {
        out = Fixture::level(levelFile);
        return !out.isNull();
    });
    auto* l = new LevelLoader();
    l->m_file = levelFile;
    l->load(std::make_shared<const docs::LevelDoc>(json ? docs::parseLevel(*json) : docs::LevelDoc()));
    return l;
}

void LevelLoader::load(std::shared_ptr<const docs::LevelDoc> doc) {
    m_doc = std::move(doc);
}

Size LevelLoader::gameScreenSize() const {
    return m_doc->size;
}

void LevelLoader::own(Node* n) {
    n->retain();
    m_made.push_back(n);
}

Node* LevelLoader::findNamed(const std::string& name) const {
    for (Node* n : m_made)
        if (n->name() == name) return n;
    return nullptr;
}

Point LevelLoader::gridPosition(int k) {
    const int col = k % kColumns;
    const int row = (k / kColumns) % kRows;
    return {kCell / 2 + kCell * static_cast<float>(col),
            docs::kScreenHeight - kCell / 2 - kCell * static_cast<float>(row)};
}

Point LevelLoader::nextOnDemandPosition() {
    return gridPosition(kit().onDemand++);
}

int LevelLoader::onDemandCount() {
    return kit().onDemand;
}

void LevelLoader::resetOnDemandCount() {
    kit().onDemand = 0;
}

void LevelLoader::clearDocumentCache() {
    kit().levels.clear();
}

void LevelLoader::clearSheetCache() {
    kit().sheets.clear();
}

const docs::SheetDoc& LevelLoader::sheet(const std::string& sheetFile) {
    auto& sheets = kit().sheets;
    auto it = sheets.find(sheetFile);
    if (it != sheets.end()) return it->second;
    const Json::Value v = Fixture::sheet(sheetFile);
    if (v.isNull()) {
        static const docs::SheetDoc empty;
        return empty;
    }
    return sheets[sheetFile] = docs::parseSheet(v);
}

LevelSprite* LevelLoader::makeSprite(const docs::LevelObject& o) const {
    auto* s = new LevelSprite();
    s->autorelease();
    s->setName(o.name);
    if (!o.image.empty()) s->initWithFile(o.image);
    if (!s->texture()) s->setTextureRect(Rect(0, 0, docs::kDefaultSide, docs::kDefaultSide));
    if (!o.sheet.empty() || !o.anim.empty()) s->prepareAnimation(o.anim, o.sheet);
    if (o.hasSize) s->setTextureRect(Rect(0, 0, o.size.width, o.size.height));
    s->setPosition(o.pos);
    s->setAnchorPoint(o.anchor);
    s->setZOrder(o.z);
    s->setTag(o.tag);
    s->setVisible(o.visible);
    s->setScaleX(o.scaleX);
    s->setScaleY(o.scaleY);
    s->setRotation(o.rotation);
    s->setOpacity(static_cast<std::uint8_t>(std::min(255, std::max(0, o.opacity))));
    s->setFlipX(o.flipX);
    s->setFlipY(o.flipY);
    s->setFrame(o.frame);
    return s;
}

Node* LevelLoader::parentFor(const docs::LevelObject& o) {
    if (o.parent.empty()) return nullptr;
    if (Node* n = findNamed(o.parent)) return n;
    return layer(o.parent);
}

Node* LevelLoader::build(const docs::LevelObject& o, Node* defaultParent) {
    Node* parent = parentFor(o);
    if (!parent) parent = defaultParent;
    Node* made = nullptr;
    if (o.kind == "layer") {
        Layer* l = Layer::create();
        l->setName(o.name);
        l->setContentSize(o.hasSize ? o.size : m_doc->size);
        l->setPosition(o.pos);
        l->setTag(o.tag);
        l->setVisible(o.visible);
        l->setZOrder(o.z);
        made = l;
    } else if (o.kind == "batch") {
        LevelBatch* b = LevelBatch::create(o.name);
        b->setPosition(o.pos);
        if (o.hasSize) b->setContentSize(o.size);
        b->setTag(o.tag);
        b->setZOrder(o.z);
        made = b;
    } else {
        made = makeSprite(o);
    }
    own(made);
    if (parent) parent->addChild(made);
    if (o.kind == "batch") {
        for (const auto& inner : o.objects) build(inner, made);
        // Visibility given to a batch covers its sprites.
        if (!o.visible) static_cast<LevelBatch*>(made)->setVisible(false);
    }
    return made;
}

void LevelLoader::addObjects(Node* target, void*) {
    m_target = target;
    // Layers first, so sprites naming a layer defined later still land in it.
    for (const auto& o : m_doc->objects)
        if (o.kind == "layer" && !findNamed(o.name)) build(o, target);
    for (const auto& o : m_doc->objects)
        if (o.kind != "layer") build(o, mainLayer());
    // A layer made on demand before the target was known joins it now.
    if (target)
        for (Node* n : m_made)
            if (!n->parent() && dynamic_cast<Layer*>(n)) target->addChild(n);
}

Layer* LevelLoader::mainLayer() {
    return layer(kMainLayer);
}

// The lookups compare the name before the kind: a cast costs far more than a name that differs, and the screens
// look their sprites up by name many times over.
Layer* LevelLoader::layer(const std::string& name) {
    for (Node* n : m_made)
        if (n->name() == name)
            if (auto* l = dynamic_cast<Layer*>(n)) return l;
    Layer* l = Layer::create();
    l->setName(name);
    l->setPosition(0, 0);
    l->setContentSize(Size(docs::kScreenWidth, docs::kScreenHeight));
    own(l);
    if (m_target) m_target->addChild(l);
    return l;
}

LevelSprite* LevelLoader::findSprite(const std::string& name) const {
    for (Node* n : m_made)
        if (n->name() == name)
            if (auto* s = dynamic_cast<LevelSprite*>(n)) return s;
    return nullptr;
}

LevelSprite* LevelLoader::sprite(const std::string& name) {
    if (LevelSprite* s = findSprite(name)) return s;
    LevelSprite* s = LevelSprite::create(name, Size(docs::kDefaultSide, docs::kDefaultSide));
    s->setFrameCount(docs::kDefaultFrames);
    s->setPosition(nextOnDemandPosition());
    own(s);
    mainLayer()->addChild(s);
    return s;
}

LevelBatch* LevelLoader::batch(const std::string& name) {
    for (Node* n : m_made)
        if (n->name() == name)
            if (auto* b = dynamic_cast<LevelBatch*>(n)) return b;
    LevelBatch* b = LevelBatch::create(name);
    b->setContentSize(Size(docs::kDefaultSide, docs::kDefaultSide));
    b->setPosition(nextOnDemandPosition());
    own(b);
    mainLayer()->addChild(b);
    return b;
}

std::vector<LevelSprite*> LevelLoader::allSprites() const {
    std::vector<LevelSprite*> out;
    for (Node* n : m_made)
        if (auto* s = dynamic_cast<LevelSprite*>(n)) out.push_back(s);
    return out;
}

LevelSprite* LevelLoader::newSprite(const std::string& name, const std::string& sheetName, const std::string& sheetFile,
                                    Node* parent) {
    const docs::SheetDoc& sd = sheet(sheetFile);
    LevelSprite* s = LevelSprite::create(name, Size(docs::kDefaultSide, docs::kDefaultSide));
    s->setSheetSprite(name);
    s->prepareAnimation(sd.anims.count(name) ? name : sheetName, sheetFile);
    auto it = sd.sprites.find(name);
    if (it != sd.sprites.end()) s->setTextureRect(Rect(0, 0, it->second.width, it->second.height));
    s->setPosition(0, 0);
    own(s);
    if (parent) parent->addChild(s);
    return s;
}

LevelSprite* LevelLoader::createSprite(const std::string& uniqueName, Node* parent) {
    LevelSprite* s = nullptr;
    if (const docs::LevelObject* o = findObject(m_doc->objects, uniqueName); o && o->kind == "sprite") {
        s = makeSprite(*o);
    } else {
        s = LevelSprite::create(uniqueName, Size(docs::kDefaultSide, docs::kDefaultSide));
        s->setFrameCount(docs::kDefaultFrames);
        s->setPosition(nextOnDemandPosition());
    }
    own(s);
    if (parent) parent->addChild(s);
    return s;
}

LevelBatch* LevelLoader::copyBatch(LevelBatch* source, const std::string& newName) {
    if (!source) return nullptr;
    LevelBatch* b = LevelBatch::create(newName);
    b->setPosition(source->position());
    b->setContentSize(source->contentSize());
    b->setTag(source->tag());
    b->setZOrder(source->zOrder());
    b->setScaleX(source->scaleX());
    b->setScaleY(source->scaleY());
    b->SpriteGroup::setVisible(source->isVisible());
    own(b);
    for (LevelSprite* s : source->sprites()) {
        LevelSprite* d = s->duplicate();
        own(d);
        b->addChild(d);
    }
    if (source->parent()) source->parent()->addChild(b);
    return b;
}

void LevelLoader::takeOut(LevelSprite* sprite) {
    auto it = std::find(m_made.begin(), m_made.end(), sprite);
    if (it == m_made.end()) return;
    m_made.erase(it);
    sprite->release();
}

void LevelLoader::removeAll() {
    // Newest first: a batch's sprites leave it before the batch goes.
    std::vector<Node*> made;
    made.swap(m_made);
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        if ((*it)->parent()) (*it)->removeFromParent(true);
    }
    for (Node* n : made) n->release();
}

}  // namespace stage
