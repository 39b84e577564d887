#pragma once
// The sample captions that stand in for missing caption pictures (engine internal): a picture of the caption's
// words, made by the sample asset build, under "Captions/<name>.png" of the resource root (<name> as the
// placeholder would be labelled, without a ".png"), or under "Captions/OnPanel/" for a button or tab whose picture
// carries its word (its words are shown on its panel). So a screen built from sample assets reads as it would.

#include <string>
#include <unordered_map>

#include "stage/Image.h"
#include "stage/Sprite.h"

namespace stage {
namespace canvas {

// The largest whole scale a caption is shown at: its words grow with the box, in whole glyph pixels, up to this.
constexpr int kMaxCaptionScale = 2;

struct Caption {
    Image* image = nullptr;
    bool onPanel = false;
    explicit operator bool() const { return image != nullptr; }
};

// Looked up once per resource root and name, the misses too; the answer for a sprite is kept by what decides it
// (its names, animation and shown frame), so a sprite asked again, in this pass or the next, costs one look-up.
class CaptionStore {
public:
    CaptionStore();
    // The caption of a sprite: by its name with its animation and shown frame ("ResultTXT@TS_ResultTXT#1"), with
    // its animation ("Tab0Text@FR_TabText"), by its name and frame ("game_infopanel_title01#1"), by its name, then
    // the same for the sheet sprite it was made from (the game may have renamed it).
    Caption of(const Sprite* sprite);
    // The caption of one name (a ".png" at its end left out): a plain caption first, else one shown on a panel.
    Caption find(const std::string& name);

private:
    // The search `of` describes, name by name.
    Caption lookUp(const Sprite* sprite);
    Image* load(const std::string& path);

    static constexpr const char* kFolder = "Captions/";
    static constexpr const char* kPanelFolder = "OnPanel/";
    std::unordered_map<std::string, Ref<Image>> m_captions;
    // The answers of `of` by the sprite's names, animation and frame (the key), for the resource root they were
    // found under. Each comes from paths of m_captions, which keep their answer until the engine resets.
    std::unordered_map<std::string, Caption> m_answers;
    std::string m_answersRoot;
    std::string m_key;  // built anew for each question, kept for its capacity
};

CaptionStore& captions();

}  // namespace canvas
}  // namespace stage
