#include "ZKAsyncHelper.h"

#include "RetainSwap.h"
#include "stage/ResetRegistry.h"
#include "stage/TextureLoader.h"

ZKAsyncHelper* ZKAsyncHelper::sharedZKAsyncHelper() {
    static ZKAsyncHelper* instance = nullptr;
    if (!instance) {
        instance = new ZKAsyncHelper();
        if (!instance->init()) {
            delete instance;
            instance = nullptr;
        } else {
            instance->markStatic();
            // The driver's reset drops undelivered loads: start again idle.
            stage::ResetRegistry::onReset([] { instance->init(); });
        }
    }
    return instance;
}

ZKAsyncHelper::~ZKAsyncHelper() {
    RetainSwap(m_finish, nullptr);
    RetainSwap(m_notify, nullptr);
}

bool ZKAsyncHelper::init() {
    m_pending = 0;
    RetainSwap(m_finish, nullptr);
    RetainSwap(m_notify, nullptr);
    return true;
}

void ZKAsyncHelper::setFinishAction(stage::CallFunc* action) {
    RetainSwap(m_finish, action);
}

void ZKAsyncHelper::setNotifiAction(stage::CallFunc* action) {
    RetainSwap(m_notify, action);
}

void ZKAsyncHelper::setAsyncImageCallback(stage::CallFunc* finish, stage::CallFunc* notify) {
    setFinishAction(finish);
    setNotifiAction(notify);
}

void ZKAsyncHelper::runAsyncImageList(std::initializer_list<const char*> paths) {
    std::vector<std::string> batch;
    for (const char* p : paths) {
        if (!batch.empty() && (!p || !*p)) break;
        batch.push_back(p ? p : "");
    }
    // Counted before queueing: an image already cached completes during its addAsync call.
    m_pending = static_cast<int>(batch.size());
    for (const std::string& path : batch)
        stage::TextureLoader::shared().addAsync(path, this, &ZKAsyncHelper::finishAsyncImage);
}

void ZKAsyncHelper::finishAsyncImage(stage::Texture* /*texture*/) {
    if (m_pending-- == 1) {
        // Taken out before the finish action runs, so actions it sets for a next batch are kept.
        stage::Ref<stage::CallFunc> finish(m_finish);
        RetainSwap(m_finish, nullptr);
        RetainSwap(m_notify, nullptr);
        if (finish) finish->execute();
    } else if (m_notify) {
        stage::Ref<stage::CallFunc> notify(m_notify);
        notify->execute();
    }
}
