/*
 * Builds a node tree from a timeline document and plays the named sequences that move it. The
 * reader finds the document in the fixture, creates nodes that point into it, and gives the root a
 * manager that shares ownership of the document. The manager starts a sequence by applying time
 * zero, then a timer on the root advances it and writes interpolated key values to the nodes. At
 * the end it starts a chained sequence, if there is one, and tells its delegate.
 */
#include "stage/TimelineReader.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "AssetDocs.h"
#include "stage/FileUtils.h"
#include "stage/Fixture.h"
#include "stage/Log.h"
#include "stage/ResetRegistry.h"

namespace stage {

namespace {

const char* const kStepTimer = "stage-timeline";
const char* const kDefaultTimeline = "Default Timeline";

// A linear track's value at t (held before the first key and after the last).
float trackValue(const docs::Track& track, double t) {
    // The track must have at least one key, because front() and back() are read without a check.
    if (t <= track.front().first) return track.front().second;
    for (std::size_t i = 1; i < track.size(); ++i) {
        const auto& a = track[i - 1];
        const auto& b = track[i];
        if (t <= b.first) {
            const double span = b.first - a.first;
            // With keys (0, 10) and (2, 20), t = 0.5 gives f = 0.25 and a value of 12.5.
            const double f = span > 0 ? (t - a.first) / span : 1.0;
            return static_cast<float>(a.second + (b.second - a.second) * f);
        }
    }
    return track.back().second;
}

// A step track (visibility): the value of the last key at or before t.
float stepValue(const docs::Track& track, double t) {
    // Before the first key its value already holds. With keys (0, 1) and (1, 0), t = 1 gives 0,
    // since a key counts from its own time on.
    float v = track.front().second;
    for (const auto& k : track)
        if (k.first <= t) v = k.second;
    return v;
}

// Properties with other names are ignored. Opacity is rounded and then clamped before the cast to
// a byte, so 254.6 becomes 255 and -3 becomes 0 rather than wrapping.
void applyKeys(TimelineNode* node, const docs::TimelineNode& doc, double t) {
    for (const auto& [name, track] : doc.keys) {
        if (name == "visible") {
            node->setVisible(stepValue(track, t) != 0);
            continue;
        }
        const float v = trackValue(track, t);
        if (name == "x")
            node->setPositionX(v);
        else if (name == "y")
            node->setPositionY(v);
        else if (name == "scale")
            node->setScale(v);
        else if (name == "scaleX")
            node->setScaleX(v);
        else if (name == "scaleY")
            node->setScaleY(v);
        else if (name == "rotation")
            node->setRotation(v);
        else if (name == "opacity")
            node->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
    }
}

// Fixture entries are keyed by resource-relative names; the game reads through a temporary search path.
Json::Value findTimeline(const std::string& file, std::string& key) {
    Json::Value v = Fixture::timeline(file);
    // When nothing matches, the key stays the name that was asked for, and the reader records
    // that.
    key = file;
    if (!v.isNull()) return v;
    FileUtils& fu = FileUtils::shared();
    const std::string root = fu.resourceRoot();
    for (const std::string& sp : fu.searchPaths()) {
        std::string rel = sp;
        // A search path under the resource root loses that prefix: with root "res/", "res/hd/"
        // becomes "hd/", which is then put before the file name.
        if (!root.empty() && rel.compare(0, root.size(), root) == 0) rel = rel.substr(root.size());
        v = Fixture::timeline(rel + file);
        if (!v.isNull()) {
            key = rel + file;
            return v;
        }
    }
    return Json::Value();
}

}  // namespace

// ---- library ----

TimelineLibrary& TimelineLibrary::shared() {
    static TimelineLibrary* instance = [] {
        auto* lib = new TimelineLibrary();
        // Registered inside the static's initialiser, so the reset callback is added once, on
        // first use.
        ResetRegistry::onEngineReset("timelines", [] { TimelineLibrary::shared().reset(); });
        return lib;
    }();
    return *instance;
}

void TimelineLibrary::reset() {
    m_purges = 0;
    // A negative override means none; zero is a real override and makes sequences end on their
    // first step.
    m_override = -1;
    m_reads.clear();
}

// ---- nodes ----

TimelineNode::TimelineNode() = default;

TimelineNode::~TimelineNode() {
    if (m_manager) m_manager->release();
}

// Looking up a tag that has no child creates an empty one and adds it under that tag, so the next
// lookup returns the same node. After release() the parent holds the reference.
Node* TimelineNode::childByTag(int tag) const {
    if (Node* n = Node::childByTag(tag)) return n;
    auto* self = const_cast<TimelineNode*>(this);
    auto* child = new TimelineNode();
    self->addChild(child, 0, tag);
    child->release();
    return child;
}

// ---- manager ----

Node* TimelineManager::root() const {
    return m_root;
}

double TimelineManager::duration(const std::string& name) const {
    // The library's override wins over the document's length, and the default covers a name the
    // document lacks.
    const double o = TimelineLibrary::shared().durationOverride();
    if (o >= 0) return o;
    auto it = m_doc->sequences.find(name);
    return it != m_doc->sequences.end() ? it->second : kDefaultSeconds;
}

bool TimelineManager::hasSequence(const std::string& name) const {
    // A file the fixture does not describe has every sequence.
    return !m_doc->found || m_doc->sequences.count(name) != 0;
}

void TimelineManager::run(const std::string& name) {
    if (!m_root) return;
    if (!hasSequence(name)) log("TimelineManager: no sequence \"%s\"; it runs %.1f s", name.c_str(), kDefaultSeconds);
    m_running = name;
    m_elapsedMicros = 0;
    // Shows the first pose at once instead of waiting for the timer's next step.
    apply(0);
    // One timer serves successive sequences. A chained run started from step() finds it still
    // scheduled and adds no second one.
    if (!m_timer) {
        m_timer = true;
        m_root->schedule(
            kStepTimer, [this](float dt) { step(dt); }, 0);
    }
}

void TimelineManager::stopTimer() {
    if (m_timer && m_root) m_root->unschedule(kStepTimer);
    m_timer = false;
}

void TimelineManager::apply(double t) {
    // An explicit stack, kept as a member so its storage is reused between steps, replaces
    // recursion over the tree.
    m_walk.assign(1, m_root);
    while (!m_walk.empty()) {
        Node* n = m_walk.back();
        m_walk.pop_back();
        // An exact type test (the class is final) instead of a cast: it runs for every node on every step.
        if (typeid(*n) == typeid(TimelineNode)) {
            auto* tn = static_cast<TimelineNode*>(n);
            if (tn->m_doc && !tn->m_doc->keys.empty()) applyKeys(tn, *tn->m_doc, t);
        }
        for (Node* c : n->children()) m_walk.push_back(c);
    }
}

void TimelineManager::step(float dt) {
    if (m_running.empty()) {
        stopTimer();
        return;
    }
    // Time is summed in whole microseconds, so a long sequence does not gather float error in its
    // total. Two steps of 0.5 s reach 1000000 and complete a sequence of 1 s.
    m_elapsedMicros += std::llround(static_cast<double>(dt) * 1e6);
    const double d = duration(m_running);
    const std::int64_t end = std::llround(d * 1e6);
    if (m_elapsedMicros < end) {
        apply(elapsed());
        return;
    }
    // The last step usually overshoots, so the pose is set at exactly the end time. The excess is
    // dropped: a chained sequence starts from zero.
    apply(d);
    const std::string done = m_running;
    // Cleared before anything new can start, so that a non-empty name at the end of this method
    // means another sequence is running and the timer must stay.
    m_running.clear();
    // Chained first, then the delegate (which may start another sequence itself).
    auto next = m_doc->chained.find(done);
    if (next != m_doc->chained.end()) run(next->second);
    // The delegate may let go of the root, whose destructor releases this manager. Both are held
    // because m_running and the timer are still used after the call.
    Ref<Node> keep(m_root);
    Ref<TimelineManager> self(this);
    if (m_delegate) m_delegate->sequenceCompleted(done);
    if (m_running.empty()) stopTimer();
}

// ---- reader ----

TimelineReader* TimelineReader::create(TimelineLibrary& library) {
    auto* r = new TimelineReader(library);
    r->autorelease();
    return r;
}

TimelineNode* TimelineReader::buildNode(const docs::TimelineNode& n) {
    auto* node = new TimelineNode();
    node->autorelease();
    // Points into the parsed document without owning it. The manager keeps that document alive,
    // and its child lists must not change once nodes refer to them.
    node->m_doc = &n;
    if (!n.image.empty()) node->initWithFile(n.image);
    // A size in the document overrides the image's own rectangle; with an image and a size of 0x0
    // the texture's rectangle stays.
    if (!node->texture() || n.size.width > 0 || n.size.height > 0)
        node->setTextureRect(Rect(0, 0, n.size.width, n.size.height));
    node->setPosition(n.pos);
    node->setTag(n.tag);
    for (const auto& c : n.children) {
        TimelineNode* child = buildNode(c);
        node->addChild(child, 0, c.tag);
    }
    return node;
}

Node* TimelineReader::read(const std::string& file, Object*) {
    std::string key;
    const Json::Value v = findTimeline(file, key);
    m_library.m_reads.push_back(key);
    // A timeline that was not found still yields a usable root with an empty document, and the
    // default timeline runs on it.
    auto doc = std::make_shared<docs::TimelineDoc>(v.isNull() ? docs::TimelineDoc() : docs::parseTimeline(v));
    auto* root = new TimelineNode();
    root->autorelease();
    root->setAnchorPoint(Point(0, 0));
    root->setTextureRect(Rect(0, 0, doc->size.width, doc->size.height));
    root->setPosition(doc->pos);
    auto* manager = new TimelineManager();
    manager->m_doc = doc;
    manager->m_root = root;
    root->m_manager = manager;  // takes the one reference
    m_manager = manager;
    for (const auto& c : doc->children) root->addChild(buildNode(c), 0, c.tag);
    const std::string autoplay = v.isNull() ? std::string(kDefaultTimeline) : doc->autoplay;
    // Runs after the children are attached, because run() applies the first pose to the whole
    // tree.
    if (!autoplay.empty()) manager->run(autoplay);
    return root;
}

}  // namespace stage
