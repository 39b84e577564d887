#pragma once
// What the desktop host shows of the running game and how it reaches in: one log line per scene switch naming the
// scene; a PNG of the running scene on request (drawn by the engine's canvas); when a folder is set, a numbered
// picture of every scene once it has settled and of every popup that opens (the loading scene is skipped); whether
// the running scene has settled (no transition, no request waiting for its reply, no node come, gone, shown or
// hidden for half a second; a node that repeats an action for good, such as a blinking caret, may show and hide; the
// passing banners, the notice ticker and the mission banner, do not count at all, and the settled pictures are taken
// without them);
// the screen point of a named node; the scene ids the factory knows. Points are design
// points with the origin at the top left, the pixels of the pictures; the view's letterbox transform turns them into
// device pixels. Engine thread only.

#include <cstdint>
#include <string>
#include <vector>

class ScreenWatch {
public:
    // Frames with nothing changed before a scene counts as settled.
    static constexpr int kSettleFrames = 30;

    // Starts watching (the application's launch).
    static void Install();
    // A PNG of the running scene at the design size; false when there is none or the file cannot be written.
    static bool SaveShot(const std::string& path);
    // The running scene drawn as SaveShot draws it, as 0xRRGGBB words (top row first, kDesignWidth x kDesignHeight)
    // for the host's window; false when no scene runs.
    static bool DrawPixels(std::vector<std::uint32_t>& rgb);
    // Numbered pictures into the folder from now on (empty: none).
    static void SetShotFolder(const std::string& folder);
    // The name of the running scene as the switch line gives it: the scene's class, or for a plain scene the
    // class of its first layer.
    static std::string SceneName();
    // When the running scene has settled, the words it answers to: its class as the switch line names it, then
    // for a game scene its id's name and number ("CHomeScene JQSCENE_HOME 6"), then after a " |" the classes of
    // the game's nodes shown on it and the names of its shown nodes, each once, and kTouchableWord before the name
    // of each shown button that takes touches; empty while it has not.
    static std::string SettledScene();
    static constexpr const char* kTouchableWord = "touchable:";
    // The centre of the running scene's node of that name, in design points from the top left ("X Y"), or why
    // there is none: no such node, or several (nth >= 0 picks one, in tree order).
    static std::string Locate(const std::string& name, int nth);
    // The nodes of the running scene that a player sees and that have a name, a text, a game class or take touches,
    // one a line in tree order: name ("-" for none), class, centre in design points from the top left, "touch" or
    // "-", and the text in quotes when there is one; only those whose name, class or text holds `word` (any case)
    // when it is not empty. A node is seen when it is shown along its whole parent chain with no zero scale on it,
    // is not itself fully transparent (opacity does not pass down) unless it takes touches, draws something seen
    // (itself or a node under it), lies at least in part on the screen and is not wholly under the popup running over
    // the scene; `all` lists every running node instead. A first line counts them.
    static std::string Nodes(const std::string& word, bool all);
    // Where a tap on the node of that name lands ("X Y", design points from the top left) once the running scene
    // has settled and shows that node to a player, with a touch reaching it (the node or one it stands on takes
    // touches) when `touches`; "" until then. nth >= 0 picks one of several in tree order, as Locate does; of
    // several, the one seen.
    static std::string TapPoint(const std::string& name, int nth, bool touches);
    // A figure of what the running scene shows (each shown node's place, size, opacity, picture, frame and text),
    // which a change on the screen changes; nodes that repeat an action for good and the passing banners are left
    // out.
    static std::uint64_t Look();
    // Whether a wait can name the word: a scene class as the switch line names it, a scene id or an id's name.
    static bool KnowsScene(const std::string& word);
    // A request of the game connection, an HTTP transfer or a platform answer waits to go out or for its reply.
    static bool NetworkBusy();
    // The watch's frames since the running scene's switch line.
    static long SceneFrames();
    // A design point (from the top left) in device pixels, through the view's letterbox transform.
    static bool ToDevice(float x, float y, float& deviceX, float& deviceY);
    // One line per scene id: "ID NAME", with "(no class)" for an id the factory left without a screen.
    static std::string SceneList();
};
