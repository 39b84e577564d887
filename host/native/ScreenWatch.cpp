#include "ScreenWatch.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <typeinfo>
#include <vector>

#include "CDisPlay.h"
#include "CPopupMissionNoticeUI.h"
#include "CSceneFactory.h"
#include "CYvNet.h"
#include "GameApplication.h"
#include "JQScene.h"
#include "JniThreadSafeHelper.h"
#include "JQSceneTable.h"
#include "LayoutCheck.h"
#include "stage/Canvas.h"
#include "stage/ColorLayer.h"
#include "stage/Engine.h"
#include "stage/Http.h"
#include "stage/ActionManager.h"
#include "stage/Actions.h"
#include "stage/Image.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/Object.h"
#include "stage/Particles.h"
#include "stage/ResetRegistry.h"
#include "stage/Scene.h"
#include "stage/Scheduler.h"
#include "stage/Sprite.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"
#include "stage/Tintable.h"
#include "stage/GlyphLabel.h"
#include "stage/Menu.h"
#include "stage/TouchableLabel.h"
#include "stage/TimelineReader.h"
#include "stage/Transition.h"
#include "stage/View.h"

namespace {

struct Watch : stage::Object {
    // Not retained: compared only, with its name (a new scene may take the address of the one it replaced).
    stage::Scene* lastScene = nullptr;
    std::string lastName;
    std::string folder;
    int shots = 0;
    // What the last frame looked like, and for how many frames it has stayed so.
    double signature = -1;
    int still = 0;
    bool shot = false;  // the pictures of this stillness are taken
    bool settled = false;
    std::string settledWords;  // what SettledScene answers, set by the frame that found it settled
    // The scene's picture is taken once it first settles; after it, one of every popup that opens.
    bool sceneShot = false;
    std::set<const stage::Node*> shownTop;  // not retained: compared only
    // The nodes near the top that opened over the scene since its switch, as its pictures name them: a popup.
    std::set<const stage::Node*> popups;  // not retained: compared only
    long sceneFrames = 0;                 // the watch's frames since the running scene's switch line
};

Watch* g_watch = nullptr;  // for the run

// How many still frames past the settling ones a popup's picture waits for its entrance to end (two seconds at the
// host's sixty frames a second: a popup's entrance takes a fraction of one).
constexpr int kEntranceFrames = 120;

std::string ClassName(const stage::Object* o) {
    const char* mangled = typeid(*o).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

bool ChainVisible(const stage::Node* n) {
    for (; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

// Shown along the whole parent chain with none of it shrunk to nothing: a popup kept hidden by a zero scale draws
// nothing, whatever its nodes' own visibility says.
bool ChainShown(const stage::Node* n) {
    for (; n; n = n->parent())
        if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
    return true;
}

// Fully transparent itself. Opacity does not pass down to the children: a transparent holder still shows what it
// holds.
bool Transparent(const stage::Node* n) {
    const stage::Tintable* tint = const_cast<stage::Node*>(n)->tintable();
    return tint && tint->opacity() == 0;
}

bool TakesTouches(stage::Node* n);

stage::Rect ScreenRect() {
    return stage::Rect(stage::Engine::shared().visibleOrigin(), stage::Engine::shared().visibleSize());
}

// Some of the box lies on the screen (a box of no size: its point does).
bool OnScreen(const stage::Rect& box) {
    const stage::Rect screen = ScreenRect();
    if (box.size.width <= 0 || box.size.height <= 0) return screen.containsPoint(box.center());
    return box.maxX() > screen.minX() && box.minX() < screen.maxX() && box.maxY() > screen.minY() &&
           box.minY() < screen.maxY();
}

// What a player can see or touch of the node: shown along its chain, on the screen, and not transparent unless it
// takes touches (a button's transparent touch area over its picture).
bool Seen(const stage::Node* n) {
    return ChainShown(n) && OnScreen(n->worldBoundingBox()) &&
           (!Transparent(n) || TakesTouches(const_cast<stage::Node*>(n)));
}

// Where a tap can reach the node for a player: what Seen asks, or a hidden touch area of a shown parent (the game's
// buttons take touches whether shown or not; a banner's is hidden over the picture a player sees).
bool Tappable(const stage::Node* n) {
    if (Seen(n)) return true;
    stage::Node* self = const_cast<stage::Node*>(n);
    return !n->isVisible() && TakesTouches(self) && n->scaleX() != 0 && n->scaleY() != 0 &&
           (!n->parent() || ChainShown(n->parent())) && OnScreen(n->worldBoundingBox());
}

bool Inside(const stage::Rect& inner, const stage::Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// The visible nodes near the top of the scene: a popup that opens adds one of them or shows it. The scene's
// children and theirs count whatever their size; one level further down only a node that covers a quarter of the
// screen (a popup inside a screen's frame, not one more card of a list).
void AddShown(const stage::Node* n, int depth, std::vector<const stage::Node*>& top) {
    constexpr float kPopupArea = GameApplication::kDesignWidth * GameApplication::kDesignHeight / 4;
    for (const stage::Node* c : n->children()) {
        if (!c->isVisible() || !c->isRunning()) continue;
        const stage::Rect box = c->worldBoundingBox();
        if (depth < 2 || box.size.width * box.size.height >= kPopupArea) top.push_back(c);
        if (depth < 2) AddShown(c, depth + 1, top);
    }
}

std::vector<const stage::Node*> ShownTop(stage::Scene* scene) {
    std::vector<const stage::Node*> top;
    AddShown(scene, 0, top);
    return top;
}

// A node whose own action repeats for good (a text field's blinking caret, a pulsing hint): it may show and hide
// on its own for as long as the screen stays, so its visibility says nothing about the screen settling.
bool IdleAnimated(stage::Node* n) {
    if (n->numberOfRunningActions() == 0) return false;
    return dynamic_cast<stage::RepeatForever*>(stage::ActionManager::shared().byTag(-1, n)) != nullptr;
}

// A passing banner plays past on its own time, over whatever screen holds it: the notice ticker (each notice slides
// in, stands and slides out, one after another for as long as the chat sends them) and the mission banner (a short
// animation per mission that appears or is cleared, one after another). They say nothing about the screen under
// them settling, so they neither hold a wait nor count in the figure below, and the settled pictures are taken with
// them hidden, as they stand at no fixed place.
bool PassingBanner(const stage::Node* n) {
    return dynamic_cast<const CDisPlay*>(n) != nullptr || dynamic_cast<const CPopupMissionNoticeUI*>(n) != nullptr;
}

// Hides the shown passing banners of the scene for the life of the object (the pictures of a settled scene).
class BannersHidden {
public:
    explicit BannersHidden(stage::Node* scene) { Hide(scene); }
    ~BannersHidden() {
        for (stage::Node* n : m_hidden) n->setVisible(true);
    }
    BannersHidden(const BannersHidden&) = delete;
    BannersHidden& operator=(const BannersHidden&) = delete;

private:
    void Hide(stage::Node* n) {
        for (stage::Node* c : n->children()) {
            if (!c->isVisible()) continue;
            if (PassingBanner(c)) {
                c->setVisible(false);
                m_hidden.push_back(c);
            } else {
                Hide(c);
            }
        }
    }
    std::vector<stage::Node*> m_hidden;
};

// A shown node plays an action that ends (a popup's entrance, a received item's bounce, a card that flies in) or a
// sequence of its animation file: the screen is still on its way. A node with one action that repeats for good is
// idle.
bool Animating(const stage::Node* n) {
    for (stage::Node* c : n->children()) {
        if (!c->isRunning() || !c->isVisible() || PassingBanner(c)) continue;
        const std::size_t actions = c->numberOfRunningActions();
        if (actions > 1 || (actions == 1 && !IdleAnimated(c))) return true;
        // A sequence of a read animation file plays (a card's reveal, a build): it ends too.
        if (auto* timeline = dynamic_cast<const stage::TimelineNode*>(c))
            if (timeline->manager() && !timeline->manager()->runningSequence().empty()) return true;
        if (Animating(c)) return true;
    }
    return false;
}

// A figure that changes when nodes come or go and when they show or hide. Motion does not count: the screens keep
// animations running for good (banners, pulsing buttons); a popup's entrance ends within the settling frames. Nor
// does the showing and hiding of a node that repeats an action for good: it counts the same either way.
void Sum(const stage::Node* n, double& sig) {
    for (stage::Node* c : n->children()) {
        if (!c->isRunning() || PassingBanner(c)) continue;
        sig += IdleAnimated(c) ? 2.0 : c->isVisible() ? 3.0 : 1.0;
        Sum(c, sig);
    }
}

// The classes of the game's own nodes shown on the scene (the engine's kinds left out) and the names of the shown
// nodes, each once: a wait for a popup that opens well after the command that set it off names one of them. A shown
// button (a level sprite with touch observers) that takes touches adds "touchable:" and its name: a wait for a
// button that the screen enables later (an exit button once a run has ended) names it so.
void Shown(stage::Node* n, std::set<std::string>& out) {
    for (stage::Node* c : n->children()) {
        if (!c->isRunning() || !c->isVisible()) continue;
        const std::string name = ClassName(c);
        if (name.compare(0, 7, "stage::") != 0) out.insert(name);
        if (!c->name().empty()) out.insert(c->name());
        if (auto* button = dynamic_cast<stage::LevelSprite*>(c))
            if (!c->name().empty() && button->touchObservers().hasObservers() && !button->isTouchDisabled())
                out.insert(std::string(ScreenWatch::kTouchableWord) + c->name());
        Shown(c, out);
    }
}

// A request of the game connection, an HTTP transfer or a platform answer still waits to go out or for its reply. The
// game connection is asked only on a game scene, whose base has made its object already (the watch makes nothing).
bool NetBusy(stage::Scene* scene) {
    const stage::Http& http = stage::Http::shared();
    if (!http.idle() || http.pendingCompletions() != 0) return true;
    // The platform's answers (the SDK login) wait for their delivery to the engine thread.
    if (JniThreadSafeHelper::getInst()->pendingCount() != 0) return true;
    if (!dynamic_cast<JQScene*>(scene)) return false;
    CYvNet* net = CYvNet::getInstance();
    return net && (!net->cmd_queue.empty() || net->m_bReadPending);
}

bool GameClass(const stage::Node* n) {
    return ClassName(n).compare(0, 7, "stage::") != 0;
}

// The game's class of the node or of the nearest node below it (a holder of a popup), or "".
std::string GameClassAtOrBelow(const stage::Node* top) {
    std::vector<const stage::Node*> level{top};
    for (int depth = 0; depth < 5 && !level.empty(); ++depth) {
        std::vector<const stage::Node*> next;
        for (const stage::Node* n : level) {
            if (GameClass(n)) return ClassName(n);
            for (const stage::Node* c : n->children())
                if (c->isVisible()) next.push_back(c);
        }
        level.swap(next);
    }
    return "";
}

// The name of the node or of the nearest named node below it, or the file of a sprite's picture, or "".
std::string NamedAtOrBelow(const stage::Node* top) {
    std::vector<const stage::Node*> level{top};
    for (int depth = 0; depth < 5 && !level.empty(); ++depth) {
        std::vector<const stage::Node*> next;
        for (const stage::Node* n : level) {
            if (!n->name().empty()) return n->name();
            if (auto* sprite = dynamic_cast<const stage::Sprite*>(n))
                if (sprite->texture()) return std::filesystem::path(sprite->texture()->key()).stem().string();
            for (const stage::Node* c : n->children())
                if (c->isVisible()) next.push_back(c);
        }
        level.swap(next);
    }
    return "";
}

// What names the picture of a popup that opened: its own class. A node of the engine's kinds (a plain layer, a
// level's sprite, an animation node) stands for the popup of the game's class at or below it (a holder of the
// popup), else for the one it belongs to above it (a popup's level layer; not the screen itself), else for one
// shown with it (a dimming sprite opens beside its popup), else it names the picture by its own name, its nearest
// named node or its picture's file.
std::string PopupName(const stage::Node* opened, const stage::Scene* scene) {
    std::string name = GameClassAtOrBelow(opened);
    for (const stage::Node* p = opened->parent(); name.empty() && p && p->parent() && p->parent() != scene;
         p = p->parent())
        if (GameClass(p)) name = ClassName(p);
    for (const stage::Node* n : ShownTop(const_cast<stage::Scene*>(scene)))
        if (name.empty() && !g_watch->shownTop.count(n)) name = GameClassAtOrBelow(n);
    if (name.empty()) name = NamedAtOrBelow(opened);
    return name.empty() ? ClassName(opened) : name;
}

// A PNG of the running scene at the design size.
// The running scene drawn by the engine's canvas at the design size (autoreleased); null when none runs.
stage::Image* DrawRunningScene() {
    stage::Scene* running = stage::Engine::shared().runningScene();
    stage::Canvas* canvas = stage::Canvas::create(GameApplication::kDesignWidth, GameApplication::kDesignHeight);
    if (!running || !canvas) return nullptr;
    canvas->beginWithClear(15 / 255.0f, 32 / 255.0f, 66 / 255.0f, 1);
    canvas->drawNode(running);
    canvas->end();
    return canvas->newImage();
}

bool DrawShot(const std::string& path) {
    stage::Image* image = DrawRunningScene();
    if (!image) return false;
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return image->save(path, true);
}

// The notes beside a picture for the contact sheet: who took it (the host, on which scene, of which popup) and
// what the layout check finds on it (accepted faults with their reason). The host's pictures are checked against
// the accepted table's rows of the area "host", by their name without its number ("CHomeScene-CPopupMail").
void WriteShotNotes(const std::string& png, const std::string& scene, const std::string& popup) {
    const std::filesystem::path path(png);
    const std::filesystem::path dir = path.parent_path();
    const std::string stem = path.stem().string();
    std::string shot = stem;
    const std::size_t dash = shot.find('-');
    if (dash != std::string::npos && shot.find_first_not_of("0123456789") == dash) shot = shot.substr(dash + 1);
    std::ofstream(dir / ("." + stem + ".test"), std::ios::trunc)
        << "game-host\n"
        << scene << "\n"
        << popup << "\n"
        << shots::ShownGameClasses({stage::Engine::shared().runningScene()}) << "\n";
    const std::vector<shots::LayoutFault> faults = shots::CheckLayout(
        stage::Engine::shared().runningScene(), GameApplication::kDesignWidth, GameApplication::kDesignHeight);
    std::ofstream(dir / ("." + stem + ".layout"), std::ios::trunc) << shots::LayoutNote("host", shot, faults);
    std::size_t open = 0;
    for (const shots::LayoutFault& f : faults)
        if (!shots::IsAccepted("host", shot, f)) ++open;
    if (open) stage::log("layout of %s: %zu faults (%s)", stem.c_str(), open, shots::Describe(faults[0]).c_str());
}

void Numbered(const std::string& scene, const std::string& popup) {
    if (g_watch->folder.empty()) return;
    char name[64];
    std::snprintf(name, sizeof name, "%03d-", ++g_watch->shots);
    const std::string what = popup.empty() ? scene : scene + "-" + popup;
    const std::string path = (std::filesystem::path(g_watch->folder) / (name + what + ".png")).string();
    if (!DrawShot(path)) return;
    WriteShotNotes(path, scene, popup);
    stage::log("shot %s", path.c_str());
}

void Settled(stage::Scene* scene) {
    const std::vector<const stage::Node*> top = ShownTop(scene);
    const std::string name = ScreenWatch::SceneName();
    if (!g_watch->sceneShot) {
        g_watch->sceneShot = true;
        if (name != "CLoadingScene") Numbered(name, "");
    } else {
        // A node shown since the last settled frame is a popup; the outermost one names the picture.
        const stage::Node* opened = nullptr;
        for (const stage::Node* n : top)
            if (!opened && !g_watch->shownTop.count(n)) opened = n;
        if (opened && name != "CLoadingScene") Numbered(name, PopupName(opened, scene));
        if (opened) g_watch->popups.insert(opened);
    }
    g_watch->shownTop = std::set<const stage::Node*>(top.begin(), top.end());
}

void Tick(float) {
    stage::Scene* scene = stage::Engine::shared().runningScene();
    if (!scene || dynamic_cast<stage::Transition*>(scene)) {
        g_watch->still = 0;
        g_watch->shot = false;
        g_watch->settled = false;
        return;
    }
    const std::string name = ScreenWatch::SceneName();
    if (scene != g_watch->lastScene || name != g_watch->lastName) {
        g_watch->lastScene = scene;
        g_watch->lastName = name;
        g_watch->sceneShot = false;
        g_watch->shownTop.clear();
        g_watch->popups.clear();
        g_watch->still = 0;
        g_watch->shot = false;
        g_watch->settled = false;
        g_watch->sceneFrames = 0;
        stage::log("scene: %s", name.c_str());
    }
    ++g_watch->sceneFrames;
    double sig = 0;
    Sum(scene, sig);
    if (sig != g_watch->signature || NetBusy(scene)) {
        g_watch->signature = sig;
        g_watch->still = 0;
        g_watch->shot = false;
        g_watch->settled = false;
        return;
    }
    if (++g_watch->still < ScreenWatch::kSettleFrames) return;
    // Still: what shows is taken once (a toast that slides away again is taken too), then the scene settles once
    // nothing shown plays an action that ends. The scene's own first picture waits for that: what its entrance
    // brings in (a tutorial balloon that fades in) is in it, and no picture catches an entrance halfway.
    // A popup's picture waits, a while at most, for what comes in with it (a balloon that fades in, a window that
    // scales up) to arrive, as the layout check would find it on its way; a toast that has arrived and waits to
    // leave is at rest, and one still on its way when the wait is over is taken all the same.
    if (!g_watch->shot && (g_watch->sceneShot || !Animating(scene))) {
        BannersHidden hidden(scene);
        if (!g_watch->sceneShot || g_watch->still >= ScreenWatch::kSettleFrames + kEntranceFrames ||
            shots::Entrances({scene}, GameApplication::kDesignWidth, GameApplication::kDesignHeight).empty()) {
            g_watch->shot = true;
            Settled(scene);
        }
    }
    if (Animating(scene)) {
        g_watch->settled = false;
        return;
    }
    if (g_watch->settled) return;
    g_watch->settled = true;
    g_watch->settledWords = name;
    if (auto* game = dynamic_cast<JQScene*>(scene)) {
        const int id = JQSceneTable::IdOf(*game);
        if (const JQSceneTable::Row* row = JQSceneTable::Find(id))
            g_watch->settledWords += std::string(" ") + row->name + " " + std::to_string(id);
    }
    std::set<std::string> shown;
    Shown(scene, shown);
    g_watch->settledWords += " |";
    for (const std::string& word : shown)
        if (word.find_first_of(" |") == std::string::npos) g_watch->settledWords += " " + word;
}

void Collect(stage::Node* n, const std::string& name, std::vector<stage::Node*>& out) {
    for (stage::Node* c : n->children()) {
        if (!c->isRunning()) continue;
        if (c->name() == name) out.push_back(c);
        Collect(c, name, out);
    }
}

// GL points (y up) to design points from the top left.
void ToTopLeft(const stage::Point& gl, float& x, float& y) {
    x = gl.x;
    y = GameApplication::kDesignHeight - gl.y;
}

// What a node shows in words: a label's or a text field's text ("" for none).
std::string TextOf(const stage::Node* n) {
    if (auto* field = dynamic_cast<const stage::TextInput*>(n)) return field->text();
    if (auto* label = dynamic_cast<const stage::TextLabel*>(n)) return label->string();
    if (auto* glyphs = dynamic_cast<const stage::GlyphLabel*>(n)) return glyphs->string();
    return "";
}

// Whether a touch on the node reaches the game: a button with observers not switched off, a touchable label, an
// enabled menu item, a layer that takes touches.
bool TakesTouches(stage::Node* n) {
    if (auto* button = dynamic_cast<stage::LevelSprite*>(n))
        return button->touchObservers().hasObservers() && !button->isTouchDisabled();
    if (auto* label = dynamic_cast<stage::TouchableLabel*>(n)) return label->touchObservers().hasObservers();
    if (auto* item = dynamic_cast<stage::ImageItem*>(n)) return item->isEnabled();
    if (auto* layer = dynamic_cast<stage::Layer*>(n)) return layer->isTouchEnabled();
    return false;
}

bool Holds(const std::string& text, const std::string& word) {
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    return lower(text).find(lower(word)) != std::string::npos;
}

// The node draws something of its own: a picture, a text, a coloured panel, particles.
bool Draws(const stage::Node* n) {
    return dynamic_cast<const stage::Sprite*>(n) || dynamic_cast<const stage::TextLabel*>(n) ||
           dynamic_cast<const stage::GlyphLabel*>(n) || dynamic_cast<const stage::TextInput*>(n) ||
           dynamic_cast<const stage::ColorLayer*>(n) || dynamic_cast<const stage::ParticleSystem*>(n);
}

// The box around what a player sees drawn by the node and the nodes under it; false when they draw nothing seen (a
// holder whose pictures are shrunk to nothing or transparent).
bool SeenDrawing(const stage::Node* n, stage::Rect& box) {
    bool any = false;
    const auto add = [&](const stage::Rect& r) {
        if (!any) {
            box = r;
            any = true;
            return;
        }
        const float minX = std::min(box.minX(), r.minX()), minY = std::min(box.minY(), r.minY());
        const float maxX = std::max(box.maxX(), r.maxX()), maxY = std::max(box.maxY(), r.maxY());
        box = stage::Rect(minX, minY, maxX - minX, maxY - minY);
    };
    if (Draws(n) && Seen(n)) add(n->worldBoundingBox());
    for (const stage::Node* c : n->children()) {
        if (!c->isRunning() || !c->isVisible()) continue;
        stage::Rect below;
        if (SeenDrawing(c, below)) add(below);
    }
    return any;
}

// The popup that runs over the scene: of the nodes near the top that opened over it since its switch or that are
// of a popup class of the game, the last in tree order that draws something a player sees (null for none), and the
// box of what it draws. The passing banners run over any screen and cover nothing.
const stage::Node* RunningPopup(stage::Scene* scene, stage::Rect& covers) {
    if (!g_watch) return nullptr;
    const stage::Node* popup = nullptr;
    for (const stage::Node* n : ShownTop(scene)) {
        if (PassingBanner(n) || !(g_watch->popups.count(n) || ClassName(n).compare(0, 6, "CPopup") == 0)) continue;
        stage::Rect box;
        if (Seen(n) && SeenDrawing(n, box)) {
            popup = n;
            covers = box;
        }
    }
    return popup;
}

struct NodeList {
    std::string word;
    bool all = false;                    // every running node, seen or not
    const stage::Node* popup = nullptr;  // the running popup, which covers what lies under it
    stage::Rect covers;
    bool pastPopup = false;  // the walk has left the popup: what follows is drawn over it
    std::string lines;
    int count = 0;
};

// A player sees the node: shown along its chain, on the screen, and not wholly under the running popup.
bool SeenInList(const stage::Node* n, const NodeList& list, bool inPopup) {
    stage::Rect drawn;
    if (!Seen(n) || !SeenDrawing(n, drawn)) return false;
    return inPopup || list.pastPopup || !list.popup || !Inside(drawn, list.covers);
}

// One line per node worth naming (a name, a text, a game class or touches) that a player sees, or of every running
// one, in tree order.
void ListNodes(stage::Node* n, NodeList& list, bool inPopup) {
    for (stage::Node* c : n->children()) {
        if (!c->isRunning() || (!list.all && !c->isVisible())) continue;
        const bool popup = inPopup || c == list.popup;
        const std::string cls = ClassName(c);
        const std::string text = TextOf(c);
        const bool touches = TakesTouches(c);
        const bool worth = !c->name().empty() || !text.empty() || touches || cls.compare(0, 7, "stage::") != 0;
        const std::string& word = list.word;
        if (worth && (list.all || SeenInList(c, list, popup)) &&
            (word.empty() || Holds(c->name(), word) || Holds(cls, word) || Holds(text, word))) {
            float x = 0, y = 0;
            ToTopLeft(c->worldBoundingBox().center(), x, y);
            char at[48];
            std::snprintf(at, sizeof at, "%.1f %.1f", x, y);
            std::string shown = text;
            for (std::size_t i = 0; (i = shown.find('\n', i)) != std::string::npos;) shown.replace(i, 1, "\\n");
            list.lines +=
                (c->name().empty() ? "-" : c->name()) + "  " + cls + "  " + at + "  " + (touches ? "touch" : "-");
            if (!text.empty()) list.lines += "  \"" + shown + "\"";
            list.lines += "\n";
            ++list.count;
        }
        ListNodes(c, list, popup);
        if (c == list.popup) list.pastPopup = true;
    }
}

// The node, or a node it stands on, takes touches: the touch on it reaches the game.
bool TouchReaches(stage::Node* n) {
    for (; n; n = n->parent())
        if (TakesTouches(n)) return true;
    return false;
}

// A running hash of bytes (FNV-1a).
void Mix(std::uint64_t& h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ULL;
}

// A time that counts on by itself ("14:59", "01:02:03"): digits and colons only.
bool RunningClock(const std::string& text) {
    return text.find(':') != std::string::npos && text.find_first_not_of("0123456789:") == std::string::npos;
}

// What the scene shows, as a figure: every shown node's place, size, opacity, picture, frame and text. A node that
// repeats an action for good and a passing banner are left out with what they hold, and so is the text of a running
// time: they change whatever the player does.
void AddLook(const stage::Node* n, std::uint64_t& h) {
    for (stage::Node* c : n->children()) {
        if (!c->isRunning() || PassingBanner(c) || IdleAnimated(c)) continue;
        const stage::Node* self = c;
        Mix(h, &self, sizeof self);
        const bool visible = c->isVisible();
        Mix(h, &visible, sizeof visible);
        if (!visible) continue;
        const float values[] = {c->position().x, c->position().y, c->scaleX(), c->scaleY(), c->rotation()};
        Mix(h, values, sizeof values);
        if (const stage::Tintable* tint = c->tintable()) {
            const std::uint8_t opacity = tint->opacity();
            Mix(h, &opacity, sizeof opacity);
        }
        if (auto* sprite = dynamic_cast<const stage::Sprite*>(c)) {
            const stage::Texture* texture = sprite->texture();
            Mix(h, &texture, sizeof texture);
        }
        if (auto* level = dynamic_cast<const stage::LevelSprite*>(c)) {
            const int frame = level->frame();
            Mix(h, &frame, sizeof frame);
        }
        const std::string text = TextOf(c);
        if (!RunningClock(text)) Mix(h, text.data(), text.size());
        AddLook(c, h);
    }
}

}  // namespace

void ScreenWatch::Install() {
    if (g_watch) return;
    static const bool hooked = [] {
        // The driver's reset clears the scheduler: the next launch installs the watch again.
        stage::ResetRegistry::onReset([] {
            if (g_watch) g_watch->release();
            g_watch = nullptr;
        });
        return true;
    }();
    (void)hooked;
    g_watch = new Watch();
    stage::Scheduler::shared().scheduleUpdate(g_watch, 1000, Tick);
}

std::string ScreenWatch::SceneName() {
    stage::Scene* scene = stage::Engine::shared().runningScene();
    if (auto* t = dynamic_cast<stage::Transition*>(scene)) scene = t->inScene();
    if (!scene) return "";
    const std::string name = ClassName(scene);
    if (name == "stage::Scene" && !scene->children().empty()) return ClassName(scene->children()[0]);
    return name;
}

std::string ScreenWatch::SettledScene() {
    // The scene may have been switched after the watch's turn in this frame: it counts from its own turn on.
    if (!g_watch || !g_watch->settled || stage::Engine::shared().runningScene() != g_watch->lastScene) return "";
    return g_watch->settledWords;
}

std::string ScreenWatch::Locate(const std::string& name, int nth) {
    stage::Scene* scene = stage::Engine::shared().runningScene();
    if (!scene || dynamic_cast<stage::Transition*>(scene)) return "no running scene (a transition is under way)";
    std::vector<stage::Node*> all;
    Collect(scene, name, all);
    if (all.empty()) return "no node named " + name + " on " + SceneName();
    stage::Node* pick = nullptr;
    if (nth >= 0) {
        if (static_cast<std::size_t>(nth) >= all.size())
            return std::to_string(all.size()) + " nodes named " + name + ", no #" + std::to_string(nth);
        pick = all[static_cast<std::size_t>(nth)];
    } else if (all.size() == 1) {
        pick = all[0];
    } else {
        // As the suites pick: of several, the one shown with its centre on the screen.
        const stage::Rect screen(stage::Engine::shared().visibleOrigin(), stage::Engine::shared().visibleSize());
        std::vector<stage::Node*> shown;
        for (stage::Node* n : all)
            if (ChainVisible(n) && screen.containsPoint(n->worldBoundingBox().center())) shown.push_back(n);
        if (shown.size() != 1)
            return std::to_string(all.size()) + " nodes named " + name + " (" + std::to_string(shown.size()) +
                   " shown): tap " + name + " N picks the N-th, from 0";
        pick = shown[0];
    }
    float x = 0, y = 0;
    ToTopLeft(pick->worldBoundingBox().center(), x, y);
    char out[64];
    std::snprintf(out, sizeof out, "%.1f %.1f", x, y);
    return out;
}

std::string ScreenWatch::Nodes(const std::string& word, bool all) {
    stage::Scene* scene = stage::Engine::shared().runningScene();
    if (!scene || dynamic_cast<stage::Transition*>(scene)) return "no running scene (a transition is under way)\n";
    NodeList list;
    list.word = word;
    list.all = all;
    if (!all) list.popup = RunningPopup(scene, list.covers);
    ListNodes(scene, list, false);
    return std::to_string(list.count) + (list.count == 1 ? " node" : " nodes") + (all ? " running on " : " shown on ") +
           SceneName() + (word.empty() ? "" : " holding " + word) + " (name, class, centre X Y, touch, text):\n" +
           list.lines;
}

std::string ScreenWatch::TapPoint(const std::string& name, int nth, bool touches) {
    stage::Scene* scene = stage::Engine::shared().runningScene();
    if (SettledScene().empty() || !scene) return "";
    std::vector<stage::Node*> all;
    Collect(scene, name, all);
    stage::Node* pick = nullptr;
    if (nth >= 0) {
        if (static_cast<std::size_t>(nth) < all.size() && Tappable(all[static_cast<std::size_t>(nth)]))
            pick = all[static_cast<std::size_t>(nth)];
    } else {
        for (stage::Node* n : all) {
            if (!Tappable(n) || (touches && !TouchReaches(n))) continue;
            if (pick) return "";  // several: the tap names which
            pick = n;
        }
    }
    if (!pick || (touches && !TouchReaches(pick))) return "";
    float x = 0, y = 0;
    ToTopLeft(pick->worldBoundingBox().center(), x, y);
    char out[64];
    std::snprintf(out, sizeof out, "%.1f %.1f", x, y);
    return out;
}

std::uint64_t ScreenWatch::Look() {
    std::uint64_t h = 14695981039346656037ULL;
    stage::Scene* scene = stage::Engine::shared().runningScene();
    const stage::Node* self = scene;
    Mix(h, &self, sizeof self);
    if (scene && !dynamic_cast<stage::Transition*>(scene)) AddLook(scene, h);
    return h;
}

bool ScreenWatch::KnowsScene(const std::string& word) {
    // The start's screens run as layers of a plain scene, which the switch line names by the layer.
    static constexpr const char* kStartLayers[] = {"SplashLayer", "PreInstallLayer", "stage::Scene"};
    for (const char* layer : kStartLayers)
        if (word == layer) return true;
    const JQSceneTable::Row* rows = JQSceneTable::Rows();
    for (int id = 0; id < JQSCENE_COUNT; ++id) {
        if (word == rows[id].name || word == std::to_string(rows[id].id)) return true;
        const std::type_info* type = CSceneFactory::TypeOf(rows[id].id);
        if (!type) continue;
        int status = 0;
        char* plain = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
        const bool same = status == 0 && plain && word == plain;
        std::free(plain);
        if (same) return true;
    }
    return false;
}

bool ScreenWatch::NetworkBusy() {
    stage::Scene* scene = stage::Engine::shared().runningScene();
    if (auto* t = dynamic_cast<stage::Transition*>(scene)) scene = t->inScene();
    return scene && NetBusy(scene);
}

long ScreenWatch::SceneFrames() {
    return g_watch ? g_watch->sceneFrames : 0;
}

bool ScreenWatch::ToDevice(float x, float y, float& deviceX, float& deviceY) {
    stage::View* view = stage::Engine::shared().view();
    if (!view) return false;
    // The inverse of the view's own device-to-design step: p = design * scale + offset.
    const stage::Point offset = view->viewportOffset();
    deviceX = x * view->scaleX() + offset.x;
    deviceY = y * view->scaleY() + offset.y;
    return true;
}

std::string ScreenWatch::SceneList() {
    std::string out;
    const JQSceneTable::Row* rows = JQSceneTable::Rows();
    for (int id = 0; id < JQSCENE_COUNT; ++id) {
        out += std::to_string(rows[id].id) + " " + rows[id].name;
        if (!JQSceneTable::IsRegistered(rows[id].id)) out += " (no class)";
        out += "\n";
    }
    return out;
}

bool ScreenWatch::SaveShot(const std::string& path) {
    if (!DrawShot(path)) return false;
    WriteShotNotes(path, SceneName(), "");
    return true;
}

bool ScreenWatch::DrawPixels(std::vector<std::uint32_t>& rgb) {
    const stage::Image* image = DrawRunningScene();
    if (!image) return false;
    const std::vector<std::uint8_t>& rgba = image->pixels();
    rgb.resize(rgba.size() / 4);
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = std::uint32_t{rgba[4 * i]} << 16 | std::uint32_t{rgba[4 * i + 1]} << 8 | rgba[4 * i + 2];
    return true;
}

void ScreenWatch::SetShotFolder(const std::string& folder) {
    Install();
    g_watch->folder = folder;
}
