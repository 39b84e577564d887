/*
 * Holds one process-wide set of hooks that other code adds to and runs: reset callbacks for the
 * engine and for the game, probes of background workers, and text readers. Engine resets and
 * workers are keyed by name, so registering a name again replaces its entry, while game resets and
 * text readers simply accumulate. Each group is run or handed out in the order of registration.
 */
#include "stage/ResetRegistry.h"

#include <utility>

#include "stage/Http.h"

namespace stage {

namespace {

struct Registry {
    std::vector<ResetRegistry::Worker> workers;
    std::vector<std::pair<std::string, std::function<void()>>> engineResets;
    std::vector<std::function<void()>> gameResets;
    std::vector<ResetRegistry::TextReader> textReaders;
};

Registry& registry() {
    // Built on first use and never deleted, so code that runs during static destruction can still
    // reach it.
    static Registry* r = [] {
        auto* reg = new Registry();
        // The engine's own worker: HTTP transfers on stage-http.
        reg->workers.push_back({"stage-http", [] { return Http::shared().idle(); },
                                [] { return Http::shared().pendingCompletions() > 0; },
                                [](double s) { return Http::shared().waitIdle(s); }});
        return reg;
    }();
    return *r;
}

}  // namespace

void ResetRegistry::onReset(std::function<void()> fn) {
    registry().gameResets.push_back(std::move(fn));
}

void ResetRegistry::onEngineReset(const std::string& name, std::function<void()> fn) {
    // A name registered again keeps its first place in the run order: after a, b and a again, the
    // new a still runs before b.
    for (auto& hook : registry().engineResets)
        if (hook.first == name) {
            hook.second = std::move(fn);
            return;
        }
    registry().engineResets.emplace_back(name, std::move(fn));
}

void ResetRegistry::addEngineWorker(const std::string& name, std::function<bool()> idle, std::function<bool()> pending,
                                    std::function<bool(double)> wait) {
    Worker w{name, std::move(idle), std::move(pending), std::move(wait)};
    for (auto& old : registry().workers)
        if (old.name == name) {
            old = std::move(w);
            return;
        }
    registry().workers.push_back(std::move(w));
}

void ResetRegistry::addTextReader(TextReader reader) {
    registry().textReaders.push_back(std::move(reader));
}

void ResetRegistry::runEngineResets() {
    // An empty function is skipped, since calling one would throw.
    for (auto& hook : registry().engineResets)
        if (hook.second) hook.second();
}

void ResetRegistry::runGameResets() {
    for (auto& hook : registry().gameResets)
        if (hook) hook();
}

const std::vector<ResetRegistry::Worker>& ResetRegistry::engineWorkers() {
    return registry().workers;
}

const std::vector<ResetRegistry::TextReader>& ResetRegistry::textReaders() {
    return registry().textReaders;
}

}  // namespace stage
