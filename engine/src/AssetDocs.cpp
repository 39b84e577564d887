#include "AssetDocs.h"

namespace stage {
namespace docs {

namespace {

float num(const Json::Value& v, float fallback) { return v.isNumeric() ? v.asFloat() : fallback; }

bool readPair(const Json::Value& v, float& a, float& b) {
    if (!v.isArray() || v.size() < 2 || !v[0].isNumeric() || !v[1].isNumeric()) return false;
    a = v[0].asFloat();
    b = v[1].asFloat();
    return true;
}

bool readSize(const Json::Value& v, Size& s) { return readPair(v, s.width, s.height); }
bool readPoint(const Json::Value& v, Point& p) { return readPair(v, p.x, p.y); }

std::string str(const Json::Value& v, const char* key) {
    const Json::Value& x = v[key];
    return x.isString() ? x.asString() : std::string();
}

LevelObject parseObject(const Json::Value& o) {
    LevelObject obj;
    obj.kind = str(o, "kind");
    if (obj.kind.empty()) obj.kind = "sprite";
    obj.name = str(o, "name");
    obj.parent = str(o, "parent");
    readPoint(o["pos"], obj.pos);
    obj.hasSize = readSize(o["size"], obj.size);
    obj.z = o["z"].isNumeric() ? o["z"].asInt() : 0;
    obj.tag = o["tag"].isNumeric() ? o["tag"].asInt() : -1;
    obj.visible = o["visible"].isBool() ? o["visible"].asBool() : true;
    obj.sheet = str(o, "sheet");
    obj.anim = str(o, "anim");
    obj.image = str(o, "image");
    obj.frame = o["frame"].isNumeric() ? o["frame"].asInt() : 0;
    const Json::Value& sc = o["scale"];
    if (sc.isNumeric()) {
        obj.scaleX = obj.scaleY = sc.asFloat();
    } else {
        readPair(sc, obj.scaleX, obj.scaleY);
    }
    obj.rotation = num(o["rotation"], 0);
    obj.opacity = o["opacity"].isNumeric() ? o["opacity"].asInt() : 255;
    readPoint(o["anchor"], obj.anchor);
    obj.flipX = o["flipX"].isBool() && o["flipX"].asBool();
    obj.flipY = o["flipY"].isBool() && o["flipY"].asBool();
    const Json::Value& kids = o["objects"];
    if (kids.isArray())
        for (const Json::Value& k : kids) obj.objects.push_back(parseObject(k));
    return obj;
}

TimelineNode parseTimelineNode(const Json::Value& v) {
    TimelineNode n;
    n.tag = v["tag"].isNumeric() ? v["tag"].asInt() : 0;
    readPoint(v["pos"], n.pos);
    readSize(v["size"], n.size);
    n.image = str(v, "image");
    const Json::Value& keys = v["keys"];
    if (keys.isObject()) {
        for (const std::string& name : keys.getMemberNames()) {
            Track track;
            for (const Json::Value& k : keys[name]) {
                float t = 0, x = 0;
                if (readPair(k, t, x)) track.emplace_back(t, x);
            }
            if (!track.empty()) n.keys[name] = track;
        }
    }
    const Json::Value& kids = v["children"];
    if (kids.isArray())
        for (const Json::Value& k : kids) n.children.push_back(parseTimelineNode(k));
    return n;
}

}  // namespace

SheetDoc parseSheet(const Json::Value& v) {
    SheetDoc doc;
    const Json::Value& sprites = v["sprites"];
    if (sprites.isObject()) {
        for (const std::string& name : sprites.getMemberNames()) {
            Size s{kDefaultSide, kDefaultSide};
            readSize(sprites[name]["size"], s);
            doc.sprites[name] = s;
        }
    }
    const Json::Value& anims = v["anims"];
    if (anims.isObject()) {
        for (const std::string& name : anims.getMemberNames()) {
            const Json::Value& a = anims[name];
            SheetAnim anim;
            if (a["frames"].isNumeric() && a["frames"].asInt() > 0) anim.frames = a["frames"].asInt();
            readSize(a["size"], anim.size);
            anim.delay = num(a["delay"], kDefaultDelay);
            anim.loop = a["loop"].isBool() && a["loop"].asBool();
            doc.anims[name] = anim;
        }
    }
    return doc;
}

LevelDoc parseLevel(const Json::Value& v) {
    LevelDoc doc;
    readSize(v["size"], doc.size);
    const Json::Value& objects = v["objects"];
    if (objects.isArray())
        for (const Json::Value& o : objects) doc.objects.push_back(parseObject(o));
    return doc;
}

TimelineDoc parseTimeline(const Json::Value& v) {
    TimelineDoc doc;
    doc.found = true;
    readPoint(v["pos"], doc.pos);
    readSize(v["size"], doc.size);
    if (v.isMember("autoplay")) doc.autoplay = v["autoplay"].isString() ? v["autoplay"].asString() : std::string();
    const Json::Value& seqs = v["sequences"];
    if (seqs.isObject()) {
        for (const std::string& name : seqs.getMemberNames()) {
            const Json::Value& s = seqs[name];
            if (s.isNumeric()) {
                doc.sequences[name] = s.asFloat();
            } else if (s.isObject()) {
                doc.sequences[name] = num(s["duration"], 1.0f);
                if (s["next"].isString()) doc.chained[name] = s["next"].asString();
            }
        }
    }
    const Json::Value& kids = v["children"];
    if (kids.isArray())
        for (const Json::Value& k : kids) doc.children.push_back(parseTimelineNode(k));
    return doc;
}

}  // namespace docs
}  // namespace stage
