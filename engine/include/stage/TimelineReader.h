#pragma once
// The node-graph animation reader (".ccbi"). Content comes from the layout fixture: the root's position and size,
// a tree of child sprites with tags, sequences with durations, optional linear keyframes per child (x, y, scale,
// scaleX, scaleY, rotation, opacity, visible) and an autoplay sequence. A missing file still builds: a root at
// (0, 0) of size 0 x 0 where every sequence name exists with 1.0 s and "Default Timeline" autoplays.
// A child looked up by tag on a node the reader built is created on demand (an empty sprite with that tag).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/Object.h"
#include "stage/Sprite.h"

namespace stage {

namespace docs {
struct TimelineDoc;
struct TimelineNode;
}  // namespace docs

// The receiver of end-of-sequence calls.
class TimelineDelegate {
public:
    virtual ~TimelineDelegate() = default;
    virtual void sequenceCompleted(const std::string& name) = 0;
};

class TimelineNode;

// The animation manager of one read file: runs one sequence at a time on the root's subtree.
class TimelineManager : public Object {
public:
    static constexpr double kDefaultSeconds = 1.0;  // sequences a file does not describe

    // Replaces a sequence in progress (whose end call then never comes). The sequence starts in the next
    // scheduler phase; its end is applied and the delegate called in the phase where its time is reached.
    void run(const std::string& name);
    // "" when none runs.
    const std::string& runningSequence() const { return m_running; }
    // Seconds (the driver's override applies to every sequence).
    double duration(const std::string& name) const;
    bool hasSequence(const std::string& name) const;
    void setDelegate(TimelineDelegate* d) { m_delegate = d; }
    void clearDelegate() { m_delegate = nullptr; }
    TimelineDelegate* delegate() const { return m_delegate; }
    Node* root() const;
    // Seconds into the running sequence.
    double elapsed() const { return static_cast<double>(m_elapsedMicros) / 1e6; }

private:
    friend class TimelineReader;
    friend class TimelineNode;
    void step(float dt);
    void apply(double t);
    void stopTimer();

    std::shared_ptr<const docs::TimelineDoc> m_doc;
    TimelineNode* m_root = nullptr;  // weak: the root owns this manager
    TimelineDelegate* m_delegate = nullptr;
    std::string m_running;
    std::int64_t m_elapsedMicros = 0;
    bool m_timer = false;
    std::vector<Node*> m_walk;  // apply()'s stack, kept for its storage
};

// A node the reader built: a sprite whose textures the game can set by file name. Final: the manager tells its
// nodes apart from the game's by exact type.
class TimelineNode final : public Sprite {
public:
    TimelineNode();
    ~TimelineNode() override;
    // The child with that tag; made on demand (an empty sprite with that tag) when absent.
    Node* childByTag(int tag) const override;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    // The root's animation manager (null below the root).
    TimelineManager* manager() const { return m_manager; }

private:
    friend class TimelineReader;
    friend class TimelineManager;
    const docs::TimelineNode* m_doc = nullptr;  // keyframes, owned by the manager's document
    TimelineManager* m_manager = nullptr;       // retained, root only
};

// The shared loader library readers are made from.
class TimelineLibrary {
public:
    static TimelineLibrary& shared();
    void purge() { ++m_purges; }
    int purgeCount() const { return m_purges; }
    // The driver's override of every sequence's duration in seconds (< 0: none; 0 = the end call comes in the
    // next frame).
    void setDurationOverride(double seconds) { m_override = seconds; }
    double durationOverride() const { return m_override; }
    // Files read so far, in order (for tests).
    const std::vector<std::string>& readLog() const { return m_reads; }
    void reset();

private:
    friend class TimelineReader;
    TimelineLibrary() = default;
    int m_purges = 0;
    double m_override = -1;
    std::vector<std::string> m_reads;
};

class TimelineReader : public Object {
public:
    explicit TimelineReader(TimelineLibrary& library = TimelineLibrary::shared()) : m_library(library) {}
    static TimelineReader* create(TimelineLibrary& library = TimelineLibrary::shared());

    // The root node of the file (autoreleased), at the position the file gives, with its animation manager;
    // the autoplay sequence is started. The owner is accepted (member assignment is not modelled).
    Node* read(const std::string& file, Object* owner = nullptr);
    // The manager of the last file read.
    TimelineManager* animationManager() const { return m_manager.get(); }

private:
    TimelineNode* buildNode(const docs::TimelineNode& n);
    TimelineLibrary& m_library;
    Ref<TimelineManager> m_manager;
};

}  // namespace stage
