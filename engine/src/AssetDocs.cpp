/*
 * Turns JSON for sprite sheets, levels and timelines into plain records. The readers check the
 * JSON kind before taking a value, so a missing or wrongly typed entry leaves the record's default
 * or a given fallback. Small helpers handle single values and pairs; the three parse functions
 * build on them, and level objects and timeline nodes are read recursively to follow their
 * nesting. Animation frame counts, delays and alpha values are also held to limits.
 */
#include "AssetDocs.h"

#include <algorithm>
#include <limits>

namespace stage {
namespace docs {

namespace {

// The member `key` of an object, or null when `v` is not an object (indexing any other kind would throw).
const Json::Value& field(const Json::Value& v, const char* key) {
    // Static because a reference to it is returned and must outlive the call.
    static const Json::Value none;
    return v.isObject() ? v[key] : none;
}

// A number as an int, truncated; the fallback when it is not a number or lies outside the int range.
int whole(const Json::Value& v, int fallback) {
    if (!v.isNumeric()) return fallback;
    const double d = v.asDouble();
    // The bounds lie one past the int range because truncation drops the fraction: 2147483647.5
    // gives 2147483647. NaN fails the comparisons and takes the fallback, so the cast is not
    // reached with a value int cannot hold.
    return d > std::numeric_limits<int>::min() - 1.0 && d < std::numeric_limits<int>::max() + 1.0 ? static_cast<int>(d)
                                                                                                  : fallback;
}

float num(const Json::Value& v, float fallback) {
    return v.isNumeric() ? v.asFloat() : fallback;
}

// Writes both values or neither, so callers preload the defaults and a bad pair leaves them
// untouched. Entries after the second are ignored.
bool readPair(const Json::Value& v, float& a, float& b) {
    if (!v.isArray() || v.size() < 2 || !v[0].isNumeric() || !v[1].isNumeric()) return false;
    a = v[0].asFloat();
    b = v[1].asFloat();
    return true;
}

bool readSize(const Json::Value& v, Size& s) {
    return readPair(v, s.width, s.height);
}
bool readPoint(const Json::Value& v, Point& p) {
    return readPair(v, p.x, p.y);
}

std::string str(const Json::Value& v, const char* key) {
    const Json::Value& x = field(v, key);
    return x.isString() ? x.asString() : std::string();
}

LevelObject parseObject(const Json::Value& o) {
    LevelObject obj;
    obj.kind = str(o, "kind");
    if (obj.kind.empty()) obj.kind = "sprite";
    obj.name = str(o, "name");
    obj.parent = str(o, "parent");
    readPoint(field(o, "pos"), obj.pos);
    // hasSize tells a size read from the level apart from the default that stays when reading
    // fails.
    obj.hasSize = readSize(field(o, "size"), obj.size);
    obj.z = whole(field(o, "z"), 0);
    obj.tag = whole(field(o, "tag"), -1);
    obj.visible = field(o, "visible").isBool() ? field(o, "visible").asBool() : true;
    obj.sheet = str(o, "sheet");
    obj.anim = str(o, "anim");
    obj.image = str(o, "image");
    obj.frame = whole(field(o, "frame"), 0);
    const Json::Value& sc = field(o, "scale");
    // A single number scales both axes, [2, 3] sets them separately, and anything else leaves both
    // at 1.
    if (sc.isNumeric()) {
        obj.scaleX = obj.scaleY = sc.asFloat();
    } else {
        readPair(sc, obj.scaleX, obj.scaleY);
    }
    obj.rotation = num(field(o, "rotation"), 0);
    obj.opacity = whole(field(o, "opacity"), 255);
    readPoint(field(o, "anchor"), obj.anchor);
    obj.flipX = field(o, "flipX").isBool() && field(o, "flipX").asBool();
    obj.flipY = field(o, "flipY").isBool() && field(o, "flipY").asBool();
    const Json::Value& kids = field(o, "objects");
    if (kids.isArray())
        for (const Json::Value& k : kids) obj.objects.push_back(parseObject(k));
    return obj;
}

TimelineNode parseTimelineNode(const Json::Value& v) {
    TimelineNode n;
    n.tag = whole(field(v, "tag"), 0);
    readPoint(field(v, "pos"), n.pos);
    readSize(field(v, "size"), n.size);
    n.image = str(v, "image");
    const Json::Value& keys = field(v, "keys");
    if (keys.isObject()) {
        for (const std::string& name : keys.getMemberNames()) {
            Track track;
            for (const Json::Value& k : keys[name]) {
                float t = 0, x = 0;
                if (readPair(k, t, x)) track.emplace_back(t, x);
            }
            // Pairs that fail to read are skipped, and a track with none left is not stored, so a
            // stored track has at least one key.
            if (!track.empty()) n.keys[name] = track;
        }
    }
    const Json::Value& kids = field(v, "children");
    if (kids.isArray())
        for (const Json::Value& k : kids) n.children.push_back(parseTimelineNode(k));
    return n;
}

}  // namespace

SheetDoc parseSheet(const Json::Value& v) {
    SheetDoc doc;
    const Json::Value& sprites = field(v, "sprites");
    if (sprites.isObject()) {
        for (const std::string& name : sprites.getMemberNames()) {
            Size s{kDefaultSide, kDefaultSide};
            readSize(field(sprites[name], "size"), s);
            doc.sprites[name] = s;
        }
    }
    const Json::Value& anims = field(v, "anims");
    if (anims.isObject()) {
        for (const std::string& name : anims.getMemberNames()) {
            const Json::Value& a = anims[name];
            SheetAnim anim;
            // Zero, negative or unreadable counts keep the default of 128, and larger ones stop at
            // kMaxFrames: 10000 becomes 4096.
            if (whole(field(a, "frames"), 0) > 0) anim.frames = std::min(whole(field(a, "frames"), 0), kMaxFrames);
            readSize(field(a, "size"), anim.size);
            // A negative or NaN delay becomes 0, and 0.0002 is raised to 0.001. The test for the
            // first case is negated because NaN fails anim.delay >= 0.
            anim.delay = num(field(a, "delay"), kDefaultDelay);
            // A positive delay below a millisecond is a damaged sheet, not a faster animation; 0 keeps its meaning of
            // one frame per update.
            if (!(anim.delay >= 0)) anim.delay = 0;
            if (anim.delay > 0 && anim.delay < kMinDelay) anim.delay = kMinDelay;
            anim.loop = field(a, "loop").isBool() && field(a, "loop").asBool();
            // One number for every frame, or a list with one per frame; values outside 0..255 are held to it.
            const Json::Value& alpha = field(a, "alpha");
            // The clamp works on the result of whole(): 300 gives 255, -5 gives 0, and an entry
            // that is not a number counts as 255, solid.
            auto level = [](const Json::Value& x) { return std::min(255, std::max(0, whole(x, 255))); };
            if (alpha.isNumeric()) anim.alpha.push_back(level(alpha));
            if (alpha.isArray())
                for (Json::ArrayIndex k = 0; k < alpha.size() && k < static_cast<Json::ArrayIndex>(kMaxFrames); ++k)
                    anim.alpha.push_back(level(alpha[k]));
            doc.anims[name] = anim;
        }
    }
    return doc;
}

LevelDoc parseLevel(const Json::Value& v) {
    LevelDoc doc;
    readSize(field(v, "size"), doc.size);
    const Json::Value& objects = field(v, "objects");
    if (objects.isArray())
        for (const Json::Value& o : objects) doc.objects.push_back(parseObject(o));
    return doc;
}

TimelineDoc parseTimeline(const Json::Value& v) {
    TimelineDoc doc;
    // Set even when v has no usable entries; a default TimelineDoc has false here.
    doc.found = true;
    readPoint(field(v, "pos"), doc.pos);
    readSize(field(v, "size"), doc.size);
    if (v.isObject() && v.isMember("autoplay")) doc.autoplay = str(v, "autoplay");
    const Json::Value& seqs = field(v, "sequences");
    if (seqs.isObject()) {
        for (const std::string& name : seqs.getMemberNames()) {
            const Json::Value& s = seqs[name];
            // A sequence is either a bare number of seconds or an object with duration and next.
            // An object without a readable duration gets 1 second, and other kinds are skipped.
            if (s.isNumeric()) {
                doc.sequences[name] = s.asFloat();
            } else if (s.isObject()) {
                doc.sequences[name] = num(field(s, "duration"), 1.0f);
                if (field(s, "next").isString()) doc.chained[name] = field(s, "next").asString();
            }
        }
    }
    const Json::Value& kids = field(v, "children");
    if (kids.isArray())
        for (const Json::Value& k : kids) doc.children.push_back(parseTimelineNode(k));
    return doc;
}

}  // namespace docs
}  // namespace stage
