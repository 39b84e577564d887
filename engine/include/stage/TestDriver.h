#pragma once
// The test driver: starts the engine headless (temporary writable folder, design and frame 569 × 853, fixed
// wall-clock epoch, TZ UTC, fake Java bridge), moves time by frames, touches nodes by name through the real
// router, inspects the tree and the records, and resets every engine service (then the game's own hooks) between
// tests. Engine thread: the thread that constructs it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Http.h"
#include "stage/FakeJavaBackend.h"
#include "stage/Log.h"
#include "stage/Sound.h"
#include "stage/View.h"

namespace stage {

class Node;
class Scene;

// A point in view coordinates (design points, origin top-left, y down).
struct ViewPt {
    float x = 0, y = 0;
};
// A point in GL coordinates (design points, origin bottom-left, y up).
struct GlPt {
    float x = 0, y = 0;
};
// A finger movement in GL units (y up).
struct Delta {
    float dx = 0, dy = 0;
};

// Where a touch lands: a node name (looked up below a scope, default the running scene), a node, or a point.
class TouchTarget {
public:
    TouchTarget(const char* name) : m_kind(Kind::Name), m_name(name ? name : "") {}
    TouchTarget(std::string name) : m_kind(Kind::Name), m_name(std::move(name)) {}
    TouchTarget(Node* node) : m_kind(Kind::NodePtr), m_node(node) {}
    TouchTarget(ViewPt p) : m_kind(Kind::Point), m_point(p.x, p.y), m_view(true) {}
    TouchTarget(GlPt p) : m_kind(Kind::Point), m_point(p.x, p.y) {}
    // The nth match (0-based, in tree order) of a name below a scope, or the single preferred one when nth < 0.
    static TouchTarget named(std::string name, Node* scope, int nth = -1);

private:
    friend class TestDriver;
    enum class Kind { Name, NodePtr, Point };
    Kind m_kind;
    std::string m_name;
    Node* m_node = nullptr;  // the node, or the scope of a name
    int m_nth = -1;
    Point m_point;
    bool m_view = false;
};

struct DriverOptions {
    float frameWidth = 569, frameHeight = 853;    // device pixels
    float designWidth = 569, designHeight = 853;  // points
    Letterbox letterbox = Letterbox::Crop;
    std::int64_t epochSeconds = 1700000000;  // wall clock at engine time 0 (2023-11-14 22:13:20 UTC)
    std::string timeZone = "UTC";
    // Resource root; empty: $GAME_RESOURCE_ROOT when set, else "res/" inside the temporary folder.
    std::string resourceRoot;
    std::vector<std::string> fixtures;  // layout fixture files, later ones override earlier ones
    bool strictImages = false;          // every absent image fails to load
    bool keepSettingsFile = false;      // reset() leaves settings.kv in place
    // Every frame first waits until the workers are idle (waitWorkers), so what a frame delivers from a worker
    // thread (a decoded picture, an unpacked file) depends on the frame count only, never on how fast the thread
    // ran: for suites that run whole screens, whose loading scenes wait on decodes.
    bool workersBeforeFrames = false;
};

class TestDriver {
public:
    explicit TestDriver(DriverOptions options = DriverOptions());
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    // ---- time ----
    void frames(int n = 1);
    // ceil(t·60) frames.
    void seconds(double t);
    // One frame of any dt (for the game's dt guards).
    void step(double dtSeconds);
    // Engine time, seconds.
    double now() const;
    // Wall clock, whole seconds since 1970.
    std::int64_t wallSeconds() const;
    void setWallClock(std::int64_t epochSeconds);
    void setTimeZone(const std::string& tz);

    // ---- scenes ----
    // Replaces the scene and runs one frame, so it is running on return.
    void runScene(Scene* scene);
    Scene* runningScene() const;
    bool isTransition() const;

    // ---- workers ----
    // A game worker: `idle` answers whether it has nothing in progress; `pending` whether completions wait for
    // delivery on the engine thread (optional). Returns an id for unregisterWorker(); forgotten at reset().
    int registerWorker(std::function<bool()> idle, std::function<bool()> pending = {});
    void unregisterWorker(int id);
    // An engine module's worker (kept across resets; the same as ResetRegistry::addEngineWorker). `wait(seconds)`
    // blocks until idle or the time-out.
    static void addEngineWorker(const std::string& name, std::function<bool()> idle, std::function<bool()> pending,
                                std::function<bool(double)> wait = {});
    // Blocks until every worker is idle; false after the time-out.
    bool waitWorkers(double timeoutSeconds = 10);
    // Waits, then runs frames until no completion is pending (at most maxFrames); returns the frames run.
    int settle(int maxFrames = 1000);

    // ---- touches (each returns whether a handler claimed; false during a transition) ----
    bool touchBegan(const TouchTarget& target, int id = 0);
    bool touchMoved(int id, const TouchTarget& target);
    bool touchMoved(int id, Delta delta);
    bool touchEnded(int id);
    bool touchEnded(int id, const TouchTarget& target);
    bool touchCancelled(int id);
    // Began and ended at one point.
    bool tap(const TouchTarget& target);
    // Began at the target, `steps` equal moves by (dx, dy) in all (GL units), ended at the last point.
    bool drag(const TouchTarget& target, float dx, float dy, int steps = 5);
    // The GL point a target resolves to (the centre of a node's world bounding box).
    Point pointOf(const TouchTarget& target);

    // ---- keys and keyboard ----
    bool back();
    // Typed text, the delete key and the enter key (a line feed) for the attached text input; false when none is.
    bool imeInsert(const std::string& text);
    bool imeDelete();
    bool imeEnter();
    bool keyboardShown() const;
    int keyboardKind() const;
    void setKeyboardHeight(float h);

    // ---- inspection ----
    // The single match (with the preference rule), or null after reporting the failure.
    Node* find(const std::string& name, Node* root = nullptr);
    // Every running match below the root, in tree order.
    std::vector<Node*> findAll(const std::string& name, Node* root = nullptr) const;
    std::vector<Node*> findAll(int tag, Node* root = nullptr) const;
    // The text of a label (or of any node a text reader knows); "" otherwise.
    std::string text(Node* node) const;
    std::string text(const std::string& name);
    // Later label kinds register how their text is read (the same as ResetRegistry::addTextReader).
    static void addTextReader(std::function<bool(Node*, std::string&)> reader);

    // ---- records ----
    std::vector<std::string> logLines() const;
    bool logContains(const std::string& part) const;
    std::vector<MessageBoxRecord> messageBoxes() const;
    const std::vector<SoundRecord>& soundLog() const { return Sound::shared().log(); }
    void clearSoundLog() { Sound::shared().clearLog(); }
    const std::vector<HttpStarted>& httpStarted() const { return Http::shared().startedLog(); }
    FakeJavaBackend& java() const { return *m_java; }
    View* view() const { return m_view; }
    const ContextLossCounters& contextLossCounters() const;
    const std::string& writablePath() const { return m_writable; }
    const DriverOptions& options() const { return m_options; }

    // ---- failures ----
    // Called with a message when a lookup fails (ambiguous or missing name). Default: throws std::runtime_error,
    // which fails the running test with the message.
    static void setFailureHandler(std::function<void(const std::string&)> fn);
    const std::string& lastError() const { return m_lastError; }

    // ---- reset ----
    // Ends the stage and clears every engine service, then runs the game's reset hooks, then starts again with
    // the same options.
    void reset();
    // The same as ResetRegistry::onReset / onEngineReset (where game singletons and engine modules register).
    static void onReset(std::function<void()> fn);
    static void onEngineReset(const std::string& name, std::function<void()> fn);

private:
    void start();
    void shutdown();
    void fail(const std::string& message);
    Node* resolveNode(const TouchTarget& target);
    bool resolve(const TouchTarget& target, Point& gl);
    Point toView(Point gl) const;
    Node* searchRoot(Node* root) const;
    Node* pick(const std::string& name, Node* root, int nth);

    DriverOptions m_options;
    std::string m_tempDir;   // removed by the destructor
    std::string m_writable;  // ends with "/"
    View* m_view = nullptr;  // retained
    std::shared_ptr<FakeJavaBackend> m_java;
    struct Worker {
        int id;
        std::function<bool()> idle, pending;
    };
    std::vector<Worker> m_workers;
    int m_nextWorker = 1;
    std::string m_lastError;
};

}  // namespace stage
