#pragma once
// The layout fixture's entries for sheets, levels and timelines, parsed into plain records (engine internal).
// Absent keys take the defaults of the missing-asset rules.

#include <json/json.h>

#include <map>
#include <string>
#include <vector>

#include "stage/Geometry.h"

namespace stage {
namespace docs {

constexpr int kDefaultFrames = 128;     // frames of an unknown animation or on-demand sprite
constexpr float kDefaultDelay = 0.1f;   // seconds per frame
constexpr float kMinDelay = 0.001f;     // shortest positive delay a sheet may give, seconds per frame
constexpr int kMaxFrames = 4096;        // most frames a sheet animation may have
constexpr float kDefaultSide = 30.0f;   // points, on-demand sprites and unknown sheet sprites
constexpr float kScreenWidth = 569.0f;  // points, the game screen of a level
constexpr float kScreenHeight = 853.0f;

struct SheetAnim {
    int frames = kDefaultFrames;
    Size size{kDefaultSide, kDefaultSide};
    float delay = kDefaultDelay;  // seconds per frame
    bool loop = false;
    // How opaque the animation's pictures are, 0..255, one value per frame from frame 0 (a frame past the list
    // takes the last value); empty for solid pictures. A glow or a dimming frame lets what lies under it show.
    std::vector<int> alpha;
};

struct SheetDoc {
    std::map<std::string, Size> sprites;
    std::map<std::string, SheetAnim> anims;
};

struct LevelObject {
    std::string kind;  // "layer", "sprite" or "batch"
    std::string name;
    std::string parent;  // unique name of the parent layer or batch; empty = the level's MAIN_LAYER (or target)
    Point pos;
    bool hasSize = false;
    Size size{kDefaultSide, kDefaultSide};
    int z = 0;
    int tag = -1;
    bool visible = true;
    std::string sheet;  // ".pshs" file of the sprite's animation
    std::string anim;   // animation name in the sheet
    std::string image;  // plain image file instead of a sheet animation
    int frame = 0;      // frame shown at load
    float scaleX = 1, scaleY = 1;
    float rotation = 0;  // degrees
    int opacity = 255;
    Point anchor{0.5f, 0.5f};
    bool flipX = false, flipY = false;
    std::vector<LevelObject> objects;  // the sprites of a batch
};

struct LevelDoc {
    Size size{kScreenWidth, kScreenHeight};
    std::vector<LevelObject> objects;
};

// One keyframe track value at a time (seconds, value), linear in between.
using Track = std::vector<std::pair<float, float>>;

struct TimelineNode {
    int tag = 0;
    Point pos;
    Size size;
    std::string image;                  // texture file of the child sprite, optional
    std::map<std::string, Track> keys;  // "x", "y", "scale", "scaleX", "scaleY", "opacity", "visible", "rotation"
    std::vector<TimelineNode> children;
};

struct TimelineDoc {
    bool found = false;
    Point pos;
    Size size;
    std::string autoplay;                        // empty: nothing autoplays
    std::map<std::string, float> sequences;      // name -> seconds
    std::map<std::string, std::string> chained;  // sequence -> the one it starts when it ends
    std::vector<TimelineNode> children;
};

SheetDoc parseSheet(const Json::Value& v);
LevelDoc parseLevel(const Json::Value& v);
TimelineDoc parseTimeline(const Json::Value& v);

}  // namespace docs
}  // namespace stage
