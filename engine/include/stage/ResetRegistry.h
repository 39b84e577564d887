#pragma once
// What engine modules and game singletons leave for the test driver: their reset between tests, the background
// workers the driver waits for, and how the driver reads the text of a node kind. Production code only registers
// here; the test driver runs what is registered. Entries stay for the whole run. Engine thread.

#include <functional>
#include <string>
#include <vector>

namespace stage {

class Node;

class ResetRegistry {
public:
    struct Worker {
        std::string name;
        std::function<bool()> idle;        // nothing in progress
        std::function<bool()> pending;     // completions wait for delivery on the engine thread (optional)
        std::function<bool(double)> wait;  // blocks until idle or the time-out in seconds (optional)
    };
    using TextReader = std::function<bool(Node*, std::string&)>;

    // ---- registration ----
    // A game singleton's reset (static popups detached, m_Inst members zeroed, counters); run in registration
    // order after every engine service is reset.
    static void onReset(std::function<void()> fn);
    // An engine module's reset (IME, kit and timeline caches, frame store); run before the notification centre,
    // settings and file utilities are reset. A second registration under a name replaces the first.
    static void onEngineReset(const std::string& name, std::function<void()> fn);
    // An engine module's worker; a second registration under a name replaces the first.
    static void addEngineWorker(const std::string& name, std::function<bool()> idle, std::function<bool()> pending,
                                std::function<bool(double)> wait = {});
    // Reads the text of a node kind other than TTF labels (false when the node is not of that kind).
    static void addTextReader(TextReader reader);

    // ---- the driver's side ----
    static void runEngineResets();
    static void runGameResets();
    static const std::vector<Worker>& engineWorkers();
    static const std::vector<TextReader>& textReaders();
};

}  // namespace stage
