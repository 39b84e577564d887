/*
 * Makes the latest constructed App the shared one and launches it once, repeating that result on
 * later calls.
 */
#include "stage/App.h"

namespace stage {

namespace {
App* g_app = nullptr;
}

App::App() {
    g_app = this;
}

App::~App() {
    if (g_app == this) g_app = nullptr;
}

App* App::shared() {
    return g_app;
}

bool App::run() {
    if (m_launched) return m_launchResult;
    m_launched = true;
    m_launchResult = onLaunch();
    return m_launchResult;
}

}  // namespace stage
