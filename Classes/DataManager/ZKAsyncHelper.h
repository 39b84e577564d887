#pragma once
// Preloads a batch of images into the texture cache without blocking the engine thread: the engine's loader
// decodes them on its own thread and completes each on the engine thread. A notify action runs as each image but
// the last arrives, a finish action when the last one does (the loading scene advances its bar with them).

#include <initializer_list>
#include <string>
#include <vector>

#include "stage/Actions.h"
#include "stage/Object.h"
#include "stage/Texture.h"

// ZKAsyncHelper: the single instance; one batch at a time (a new batch replaces the pending count).
class ZKAsyncHelper : public stage::Object {
public:
    static ZKAsyncHelper* sharedZKAsyncHelper();

    virtual stage::CallFunc* getFinishAction() const { return m_finish; }
    virtual void setFinishAction(stage::CallFunc* action);
    virtual stage::CallFunc* getNotifiAction() const { return m_notify; }
    virtual void setNotifiAction(stage::CallFunc* action);
    // No actions, nothing pending.
    virtual bool init();

    // Sets the finish action, then the notify action (either may be null).
    void setAsyncImageCallback(stage::CallFunc* finish, stage::CallFunc* notify);
    // Starts a batch: the first path, then the following ones up to the first null or empty one.
    template <class... Paths>
    void runAsyncImage(const char* first, Paths... rest) {
        runAsyncImageList({first, static_cast<const char*>(rest)...});
    }
    void runAsyncImageList(std::initializer_list<const char*> paths);
    // Completion of each image of the batch (null when the image did not load).
    void finishAsyncImage(stage::Texture* texture);

    int pending() const { return m_pending; }

    ~ZKAsyncHelper() override;

private:
    ZKAsyncHelper() = default;

    int m_pending = 0;                    // images of the current batch not yet loaded
    stage::CallFunc* m_finish = nullptr;  // retained
    stage::CallFunc* m_notify = nullptr;  // retained
};
