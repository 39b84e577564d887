#pragma once
// The application base: the platform calls run() on its first native initialisation, which launches once.

namespace stage {

class App {
public:
    App();
    virtual ~App();
    // The most recently constructed application, or null.
    static App* shared();

    virtual bool onLaunch() { return true; }
    virtual void onBackground() {}
    virtual void onForeground() {}

    // Calls onLaunch() the first time; later calls do nothing. Returns onLaunch's result (true when already
    // launched).
    bool run();
    bool hasLaunched() const { return m_launched; }

private:
    bool m_launched = false;
    bool m_launchResult = true;
};

}  // namespace stage
