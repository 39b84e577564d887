#pragma once
// The level-design kit's loader. A level (".plhs") is described by the layout fixture; its objects (layers,
// sprites, batches) are added to a target layer and handed out by unique name. Whatever is absent is created on
// demand at its first lookup, so every screen builds:
//   - a layer at (0, 0), 569 x 853, added to the target layer ("MAIN_LAYER" always exists);
//   - a sprite or batch in "MAIN_LAYER", 30 x 30, visible, z 0, tag -1, 128 frames, at the centre of grid cell k
//     (k = the run's count of on-demand objects): x = 16 + 32·(k mod 17), y = 853 − 16 − 32·((k div 17) mod 26).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Object.h"

namespace stage {

class Layer;
class LevelBatch;
class LevelSprite;
class Node;

namespace docs {
struct LevelDoc;
struct LevelObject;
struct SheetDoc;
}  // namespace docs

class LevelLoader : public Object {
public:
    static constexpr float kCell = 32;  // points, side of an on-demand grid cell
    static constexpr int kColumns = 17;
    static constexpr int kRows = 26;

    LevelLoader();
    ~LevelLoader() override;
    // Reads the level from the layout fixture (absent: an empty level). The caller owns the one reference (not
    // autoreleased): releasing the loader removes every object it made, wherever it now sits, with clean-up,
    // except those taken out.
    static LevelLoader* create(const std::string& levelFile);
    // The same through the file utilities' cache of parsed level files (one parse per file for the run).
    static LevelLoader* createFromCache(const std::string& levelFile);

    const std::string& levelFile() const { return m_file; }
    // Adds the level's objects to `target`. The physics world is accepted and ignored.
    void addObjects(Node* target, void* world = nullptr);
    Node* target() const { return m_target; }

    // Lookups by unique name; absent objects are created on demand (see above).
    Layer* layer(const std::string& name);
    LevelSprite* sprite(const std::string& name);
    LevelBatch* batch(const std::string& name);
    // Without creating anything.
    LevelSprite* findSprite(const std::string& name) const;
    // Every kit sprite this loader made, in creation order.
    std::vector<LevelSprite*> allSprites() const;
    // The level's game-screen size (569 x 853 unless the level says otherwise).
    Size gameScreenSize() const;

    // A new sprite from a sheet: size from the sheet's entry for `name` (or its animation, or 30 x 30), at (0, 0),
    // with the animation `name` (else `sheetName`) of the sheet prepared. Added to `parent` when given.
    LevelSprite* newSprite(const std::string& name, const std::string& sheetName, const std::string& sheetFile,
                           Node* parent);
    // A new sprite made like the level's object of that name (on-demand defaults when the level lacks it).
    LevelSprite* createSprite(const std::string& uniqueName, Node* parent);
    // A copy of a batch and its sprites under a new unique name, beside the original.
    LevelBatch* copyBatch(LevelBatch* source, const std::string& newName);

    // The loader stops owning the sprite: the loader's end leaves it where it is.
    void takeOut(LevelSprite* sprite);
    // Removes every object it made now (the loader's end does the same).
    void removeAll();

    // Parsed documents of the kit (levels, sheets), kept for the run until cleared.
    static void clearDocumentCache();
    static void clearSheetCache();
    static const docs::SheetDoc& sheet(const std::string& sheetFile);
    // On-demand objects made so far in this run (the driver's reset sets it back to 0).
    static int onDemandCount();
    static void resetOnDemandCount();
    // Centre of on-demand grid cell k.
    static Point gridPosition(int k);

private:
    void load(std::shared_ptr<const docs::LevelDoc> doc);
    Node* build(const docs::LevelObject& o, Node* defaultParent);
    LevelSprite* makeSprite(const docs::LevelObject& o) const;
    Node* parentFor(const docs::LevelObject& o);
    void own(Node* n);
    Node* findNamed(const std::string& name) const;
    Layer* mainLayer();
    Point nextOnDemandPosition();

    std::string m_file;
    std::shared_ptr<const docs::LevelDoc> m_doc;
    Node* m_target = nullptr;   // weak: the caller's layer
    std::vector<Node*> m_made;  // retained, creation order
};

}  // namespace stage
