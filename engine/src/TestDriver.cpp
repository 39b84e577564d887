/*
 * Runs the engine inside a test: it sets up a temporary folder, a test clock, a fake Java backend
 * and a view, then steps frames and sends touches by hand. start() and shutdown() are
 * counterparts, and reset() runs both to give the next test a new state. Touch calls turn a target
 * into a point through resolve() and flip it into view coordinates with toView(). Problems go to
 * fail(), which calls the installed handler or throws, so code after a fail() call runs only when
 * a handler returned.
 */
#include "stage/TestDriver.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "stage/ActionManager.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/Fixture.h"
#include "stage/Http.h"
#include "stage/Ime.h"
#include "stage/JavaBridge.h"
#include "stage/Keypad.h"
#include "stage/Node.h"
#include "stage/ResetRegistry.h"
#include "stage/NotificationCenter.h"
#include "stage/Scene.h"
#include "stage/Scheduler.h"
#include "stage/Settings.h"
#include "stage/Sound.h"
#include "stage/TextLabel.h"
#include "stage/TextureStore.h"
#include "stage/Thread.h"
#include "stage/TouchRouter.h"
#include "stage/Transition.h"

namespace stage {

namespace {

// One handler is shared by all drivers in the process, and it is never destroyed.
std::function<void(const std::string&)>& failureHandler() {
    static auto* fn = new std::function<void(const std::string&)>();
    return *fn;
}

// Frames for t seconds at 60 per second, robust to t·60 landing a hair above a whole number.
int framesFor(double t) {
    // Rounds up, so a part of a frame counts as a whole one: 0.5 s gives 30 frames, and 0.51 s is
    // 30.6 and gives 31. Zero and negative times give none.
    return t <= 0 ? 0 : static_cast<int>(std::ceil(t * 60.0 - 1e-9));
}

// A node counts as visible only if its ancestors are too. A null node gives true.
bool chainVisible(const Node* n) {
    for (; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

void collect(Node* n, const std::function<bool(Node*)>& match, std::vector<Node*>& out) {
    for (Node* c : n->children()) {
        // Skips the whole subtree of a child that is not running. The starting node itself is
        // never tested, and matches come out parents before children, which fixes what nth means
        // in pick().
        if (!c->isRunning()) continue;
        if (match(c)) out.push_back(c);
        collect(c, match, out);
    }
}

void detachStatic(Node* n) {
    if (!n) return;
    // A copy with its own references, because removeFromParent() changes the child list during the
    // loop.
    std::vector<Ref<Node>> kids(n->children().begin(), n->children().end());
    for (auto& c : kids) {
        if (c->isStatic())
            c->removeFromParent(true);
        else
            detachStatic(c.get());
    }
}

}  // namespace

TouchTarget TouchTarget::named(std::string name, Node* scope, int nth) {
    TouchTarget t(std::move(name));
    // For a name target m_node holds the scope to search in, not the node to touch; resolveNode()
    // passes it on as the root.
    t.m_node = scope;
    t.m_nth = nth;
    return t;
}

// ---- life cycle ----

TestDriver::TestDriver(DriverOptions options) : m_options(std::move(options)) {
    // Comes first, since engine calls made from here on may check the thread, as shutdown() does.
    setEngineThread(std::this_thread::get_id());
    std::string base = "/tmp";
    if (const char* t = std::getenv("TMPDIR"); t && *t) base = t;
    std::string pattern = base + "/stage-XXXXXX";
    // mkdtemp() replaces the X characters in place, so it needs a writable buffer with a
    // terminating zero.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data())) {
        m_tempDir = buf.data();
        m_writable = m_tempDir + "/";
    } else {
        // Without its own folder the driver writes nowhere (settings stay in memory), never into "/".
        fail("cannot make a temporary folder under " + base);
    }
    start();
}

TestDriver::~TestDriver() {
    // Has to run while the view still exists, because it makes the view forget its touches. The
    // temporary folder goes last, after the settings have been reset.
    shutdown();
    if (m_view) m_view->release();
    m_view = nullptr;
    JavaBridge::shared().setBackend(nullptr);
    if (!m_tempDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_tempDir, ec);
    }
}

void TestDriver::start() {
    std::string root = m_options.resourceRoot;
    // The root comes from the options, then from the environment variable, and otherwise from a
    // "res/" folder inside the temporary one.
    if (root.empty())
        if (const char* env = std::getenv("GAME_RESOURCE_ROOT"); env && *env) root = env;
    if (root.empty() && !m_writable.empty()) {
        root = m_writable + "res/";
        std::error_code ec;
        std::filesystem::create_directories(root, ec);
    }
    FileUtils::shared().setWritablePath(m_writable);
    FileUtils::shared().setResourceRoot(root);
    // With an empty path the settings stay in memory. After reset() the folder is the same as
    // before, so a settings file kept by keepSettingsFile is read again here, much like a game
    // being started a second time.
    Settings::shared().open(m_writable);

    Clock::resetEngineTime();
    // The option is in seconds and the clock takes microseconds.
    Clock::useTestClock(m_options.epochSeconds * 1000000);
    Clock::setTimeZone(m_options.timeZone);

    m_java = std::make_shared<FakeJavaBackend>();
    JavaBridge::shared().setBackend(m_java);

    if (!m_options.fixtures.empty()) Fixture::load(m_options.fixtures);
    TextureStore::shared().setStrict(m_options.strictImages);

    // After reset() the view of the previous round is still held, so it is released before a new
    // one takes its place.
    if (m_view) m_view->release();
    m_view = new View();
    m_view->setFrameSize(m_options.frameWidth, m_options.frameHeight);
    m_view->setDesignResolution(m_options.designWidth, m_options.designHeight, m_options.letterbox);
    Engine::shared().setView(m_view);
    Engine::shared().setAnimationInterval(1.0 / 60);
}

void TestDriver::shutdown() {
    STAGE_ASSERT_ENGINE_THREAD();
    Engine& engine = Engine::shared();
    // Static nodes leave the tree before any scene goes away.
    Scene* running = engine.runningScene();
    // During a transition the running scene is the transition itself, so the static nodes of both
    // scenes it joins are detached through it.
    if (auto* t = dynamic_cast<Transition*>(running)) {
        detachStatic(t->outScene());
        detachStatic(t->inScene());
    }
    detachStatic(running);
    detachStatic(engine.pendingScene());

    engine.reset();
    Http::shared().reset();
    Sound::shared().reset();
    ActionManager::shared().clear();
    Scheduler::shared().clear();
    AutoreleasePool::drain();
    TouchRouter::shared().clear();
    Keypad::shared().clear();
    Ime::shared().reset();
    if (m_view) m_view->forgetTouches();

    ResetRegistry::runEngineResets();

    NotificationCenter::shared().reset();
    Settings::shared().reset(m_options.keepSettingsFile);
    FileUtils::shared().reset();
    TextureStore::shared().reset();
    Fixture::clear();
    LogCapture::shared().clear();
    if (m_java) m_java->reset();
    Clock::resetEngineTime();

    ResetRegistry::runGameResets();
    // Drains once more, because the game's reset functions may have autoreleased objects after the
    // first drain.
    AutoreleasePool::drain();
    // Workers registered through registerWorker() must be registered again after a reset.
    // m_nextWorker goes on counting, so an old id never matches a new worker.
    m_workers.clear();
    m_lastError.clear();
}

void TestDriver::reset() {
    shutdown();
    start();
}

void TestDriver::onReset(std::function<void()> fn) {
    ResetRegistry::onReset(std::move(fn));
}

void TestDriver::onEngineReset(const std::string& name, std::function<void()> fn) {
    ResetRegistry::onEngineReset(name, std::move(fn));
}

// ---- time ----

void TestDriver::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // Waiting before each frame keeps the result independent of how fast background threads
        // happen to run.
        if (m_options.workersBeforeFrames) waitWorkers();
        Engine::shared().frame(Engine::kFrameMicros);
    }
}

void TestDriver::seconds(double t) {
    frames(framesFor(t));
}

void TestDriver::step(double dtSeconds) {
    if (m_options.workersBeforeFrames) waitWorkers();
    // Runs one frame of the given length, unlike frames() with its fixed one: 0.25 becomes 250000
    // microseconds. Zero or a negative length runs a frame in which no time passes.
    Engine::shared().frame(dtSeconds > 0 ? static_cast<std::int64_t>(std::llround(dtSeconds * 1e6)) : 0);
}

double TestDriver::now() const {
    return Clock::engineSeconds();
}

std::int64_t TestDriver::wallSeconds() const {
    return Clock::nowSeconds();
}

void TestDriver::setWallClock(std::int64_t epochSeconds) {
    Clock::setWallClock(epochSeconds);
}

void TestDriver::setTimeZone(const std::string& tz) {
    Clock::setTimeZone(tz);
}

// ---- scenes ----

void TestDriver::runScene(Scene* scene) {
    Engine::shared().replaceScene(scene);
    // The engine can hold a scene as pending, so one frame is run to let the change take effect.
    frames(1);
}

Scene* TestDriver::runningScene() const {
    return Engine::shared().runningScene();
}

bool TestDriver::isTransition() const {
    return Engine::shared().isRunningSceneTransition();
}

// ---- workers ----

int TestDriver::registerWorker(std::function<bool()> idle, std::function<bool()> pending) {
    const int id = m_nextWorker++;
    m_workers.push_back({id, std::move(idle), std::move(pending)});
    return id;
}

void TestDriver::unregisterWorker(int id) {
    for (auto it = m_workers.begin(); it != m_workers.end(); ++it)
        if (it->id == id) {
            m_workers.erase(it);
            // Returns at once, as erasing has made the iterator invalid. An unknown id is ignored.
            return;
        }
}

void TestDriver::addEngineWorker(const std::string& name, std::function<bool()> idle, std::function<bool()> pending,
                                 std::function<bool(double)> wait) {
    ResetRegistry::addEngineWorker(name, std::move(idle), std::move(pending), std::move(wait));
}

// Probes all workers over and over until one pass finds them idle. A worker without an idle
// function counts as idle.
bool TestDriver::waitWorkers(double timeoutSeconds) {
    using Clk = std::chrono::steady_clock;
    const auto deadline = Clk::now() + std::chrono::duration<double>(timeoutSeconds);
    std::mutex m;
    std::condition_variable cv;  // never signalled: a bounded wait between probes of game workers
    for (;;) {
        bool allIdle = true;
        bool waited = false;
        for (auto& w : ResetRegistry::engineWorkers()) {
            if (!w.idle || w.idle()) continue;
            allIdle = false;
            if (w.wait) {
                const double left = std::chrono::duration<double>(deadline - Clk::now()).count();
                // The result of the wait is not used; allIdle stays false, so the next pass probes
                // the worker again. Each wait gets only the time left until the common deadline.
                if (left > 0) w.wait(left);
                waited = true;
            }
        }
        for (auto& w : m_workers)
            if (w.idle && !w.idle()) allIdle = false;
        // Tested before the deadline, so a time-out of zero still succeeds when nothing is busy.
        if (allIdle) return true;
        if (Clk::now() >= deadline) {
            fail("waitWorkers: workers still busy after the time-out");
            return false;
        }
        // Sleeps for a millisecond only when no worker did the waiting itself; otherwise the loop
        // would spin.
        if (!waited) {
            std::unique_lock<std::mutex> lock(m);
            cv.wait_for(lock, std::chrono::milliseconds(1));
        }
    }
}

// Alternates between waiting for workers and running a frame until no worker reports pending work.
// Returns the number of frames run. A result equal to maxFrames does not tell whether work is
// left.
int TestDriver::settle(int maxFrames) {
    auto pending = [this] {
        for (auto& w : ResetRegistry::engineWorkers())
            if (w.pending && w.pending()) return true;
        for (auto& w : m_workers)
            if (w.pending && w.pending()) return true;
        return false;
    };
    if (!waitWorkers()) return 0;
    int n = 0;
    while (n < maxFrames && pending()) {
        frames(1);
        ++n;
        // A time-out ends the loop, and the frames run so far are returned.
        if (!waitWorkers()) break;
    }
    return n;
}

// ---- lookups ----

void TestDriver::setFailureHandler(std::function<void(const std::string&)> fn) {
    failureHandler() = std::move(fn);
}

void TestDriver::fail(const std::string& message) {
    // Stored before the handler is called, so the message is kept even if the handler throws.
    m_lastError = message;
    log("TestDriver: %s", message.c_str());
    if (failureHandler())
        failureHandler()(message);
    else
        throw std::runtime_error(message);
}

Node* TestDriver::searchRoot(Node* root) const {
    if (root) return root;
    Scene* s = Engine::shared().runningScene();
    // While a transition runs, lookups without a root search the outgoing scene; pass a root to
    // search the incoming one.
    if (auto* t = dynamic_cast<Transition*>(s)) return t->outScene();
    return s;
}

std::vector<Node*> TestDriver::findAll(const std::string& name, Node* root) const {
    std::vector<Node*> out;
    if (Node* r = searchRoot(root))
        collect(
            r, [&](Node* n) { return n->name() == name; }, out);
    return out;
}

std::vector<Node*> TestDriver::findAll(int tag, Node* root) const {
    std::vector<Node*> out;
    if (Node* r = searchRoot(root))
        collect(
            r, [&](Node* n) { return n->tag() == tag; }, out);
    return out;
}

// Chooses one node by name. With nth of 0 or more it takes that match in tree order, so nth 2
// fails when two are found. With -1 the choice must be clear without it.
Node* TestDriver::pick(const std::string& name, Node* root, int nth) {
    std::vector<Node*> all = findAll(name, root);
    if (all.empty()) {
        fail("no running node named \"" + name + "\"");
        return nullptr;
    }
    if (nth >= 0) {
        if (static_cast<std::size_t>(nth) < all.size()) return all[static_cast<std::size_t>(nth)];
        fail("node \"" + name + "\" #" + std::to_string(nth) + " requested, " + std::to_string(all.size()) + " found");
        return nullptr;
    }
    // A single match is returned even if it is hidden or off the screen.
    if (all.size() == 1) return all[0];
    const Rect screen(Engine::shared().visibleOrigin(), Engine::shared().visibleSize());
    std::vector<Node*> preferred;
    for (Node* n : all)
        if (chainVisible(n) && screen.containsPoint(n->worldBoundingBox().center())) preferred.push_back(n);
    // Of three matches, one hidden and one centred off the screen, the third is returned. If none
    // or several remain, the message lists all matches with their centres to help choose a scope
    // or nth.
    if (preferred.size() == 1) return preferred[0];
    std::ostringstream msg;
    msg << "name \"" << name << "\" is ambiguous (" << all.size() << " running matches; pass a scope or nth):";
    for (Node* n : all) {
        const Point c = n->worldBoundingBox().center();
        msg << "\n  centre (" << c.x << ", " << c.y << ")" << (chainVisible(n) ? "" : " hidden") << " tag " << n->tag();
    }
    fail(msg.str());
    return nullptr;
}

Node* TestDriver::find(const std::string& name, Node* root) {
    return pick(name, root, -1);
}

Node* TestDriver::resolveNode(const TouchTarget& target) {
    if (target.m_kind == TouchTarget::Kind::NodePtr) return target.m_node;
    if (target.m_kind == TouchTarget::Kind::Name) return pick(target.m_name, target.m_node, target.m_nth);
    return nullptr;
}

bool TestDriver::resolve(const TouchTarget& target, Point& gl) {
    if (target.m_kind == TouchTarget::Kind::Point) {
        // A point given in view coordinates has y running down, so it is flipped: with a design
        // height of 320, y 100 becomes 220.
        gl = target.m_view ? Point(target.m_point.x, m_view->designSize().height - target.m_point.y) : target.m_point;
        return true;
    }
    Node* n = resolveNode(target);
    if (!n) {
        // A failed name lookup was already reported by pick(), so only the null pointer is
        // reported here.
        if (target.m_kind == TouchTarget::Kind::NodePtr) fail("touch target is a null node");
        return false;
    }
    gl = n->worldBoundingBox().center();
    return true;
}

// If the target cannot be resolved and a handler returned, the result is a default Point, so check
// the last error before using it.
Point TestDriver::pointOf(const TouchTarget& target) {
    Point gl;
    resolve(target, gl);
    return gl;
}

Point TestDriver::toView(Point gl) const {
    // The same flip as in resolve(); applying it twice gives the original point.
    return Point(gl.x, m_view->designSize().height - gl.y);
}

std::string TestDriver::text(Node* node) const {
    if (!node) return {};
    if (auto* label = dynamic_cast<TextLabel*>(node)) return label->string();
    std::string out;
    // Readers are asked in their stored order and the first that returns true wins. If none does,
    // whatever they left in out is dropped and the result is empty.
    for (auto& reader : ResetRegistry::textReaders())
        if (reader && reader(node, out)) return out;
    return {};
}

std::string TestDriver::text(const std::string& name) {
    return text(find(name));
}

void TestDriver::addTextReader(std::function<bool(Node*, std::string&)> reader) {
    ResetRegistry::addTextReader(std::move(reader));
}

// ---- touches ----

bool TestDriver::touchBegan(const TouchTarget& target, int id) {
    Point gl;
    if (!resolve(target, gl)) return false;
    return m_view->touchBegan(id, toView(gl));
}

bool TestDriver::touchMoved(int id, const TouchTarget& target) {
    Point gl;
    if (!resolve(target, gl)) return false;
    return m_view->touchMoved(id, toView(gl));
}

bool TestDriver::touchMoved(int id, Delta delta) {
    Touch* t = m_view->touch(id);
    if (!t) {
        fail("touch " + std::to_string(id) + " is not down");
        return false;
    }
    // The offset is added to the touch's current location, so repeated calls add up; a positive dy
    // moves up.
    const Point gl = t->location() + Point(delta.dx, delta.dy);
    return m_view->touchMoved(id, toView(gl));
}

bool TestDriver::touchEnded(int id) {
    Touch* t = m_view->touch(id);
    if (!t) {
        fail("touch " + std::to_string(id) + " is not down");
        return false;
    }
    // Lifts the finger where it last was. The location is already in view coordinates, so it does
    // not go through toView().
    return m_view->touchEnded(id, t->locationInView());
}

bool TestDriver::touchEnded(int id, const TouchTarget& target) {
    Point gl;
    if (!resolve(target, gl)) return false;
    return m_view->touchEnded(id, toView(gl));
}

bool TestDriver::touchCancelled(int id) {
    return m_view->touchCancelled(id);
}

bool TestDriver::tap(const TouchTarget& target) {
    Point gl;
    // Resolved once, so the finger goes up at the same point even if the node moves when touched.
    if (!resolve(target, gl)) return false;
    const int id = 0;
    const bool claimed = m_view->touchBegan(id, toView(gl));
    // Sent whether or not the touch was claimed, so touch 0 does not stay down. No frame runs
    // between the two calls.
    m_view->touchEnded(id, toView(gl));
    return claimed;
}

bool TestDriver::drag(const TouchTarget& target, float dx, float dy, int steps) {
    Point gl;
    if (!resolve(target, gl)) return false;
    const int id = 0;
    const bool claimed = m_view->touchBegan(id, toView(gl));
    if (steps < 1) steps = 1;
    // Each position is computed from the start, so rounding does not build up: dx 90 in 3 steps
    // moves to 30, 60 and 90. All moves happen without a frame in between.
    for (int i = 1; i <= steps; ++i) m_view->touchMoved(id, toView(gl + Point(dx * i / steps, dy * i / steps)));
    m_view->touchEnded(id, toView(gl + Point(dx, dy)));
    return claimed;
}

// ---- keys and keyboard ----

bool TestDriver::back() {
    return Keypad::shared().backPressed();
}
bool TestDriver::imeInsert(const std::string& text) {
    return Ime::shared().insertText(text);
}
bool TestDriver::imeDelete() {
    return Ime::shared().deleteBackward();
}
bool TestDriver::imeEnter() {
    // Enter reaches the input as an inserted line break.
    return Ime::shared().insertText("\n");
}
bool TestDriver::keyboardShown() const {
    return m_view->keyboardShown();
}
int TestDriver::keyboardKind() const {
    return m_view->keyboardKind();
}
void TestDriver::setKeyboardHeight(float h) {
    m_view->setKeyboardHeight(h);
}

// ---- records ----

std::vector<std::string> TestDriver::logLines() const {
    // The captured lines are cleared by shutdown(), so read them before reset(). The same goes for
    // logContains().
    return LogCapture::shared().lines();
}
bool TestDriver::logContains(const std::string& part) const {
    return LogCapture::shared().contains(part);
}
std::vector<MessageBoxRecord> TestDriver::messageBoxes() const {
    return LogCapture::shared().messageBoxes();
}
const ContextLossCounters& TestDriver::contextLossCounters() const {
    // The reference is obtained from the current view, which start() replaces, so fetch it again
    // after reset().
    return m_view->contextLossCounters();
}

}  // namespace stage
