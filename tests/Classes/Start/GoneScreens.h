#pragma once
// For the suites that take a screen away while one of its HTTP requests is held: frames that do not wait for the
// held transfer (the stages' own frames wait for every worker), and the count of the HTTP helper's requests that
// would still call a given object back.
#include "ZKHttpHelper.h"
#include "http_callfunc.h"
#include "stage/Engine.h"
#include "stage/Http.h"

namespace gonescreens {

inline void FrameWithoutWaiting() {
    stage::Engine::shared().frame(stage::Engine::kFrameMicros);
}

inline int LiveCallbacksTo(const stage::Object* target) {
    int n = 0;
    for (stage::Object* o : *ZKHttpHelper::sharedZKHttpHelper()->getRequestPool()) {
        auto* f = static_cast<http_callfunc*>(static_cast<stage::HttpRequest*>(o)->userData());
        if (f && f->target() == target && !f->getCanceled()) ++n;
    }
    return n;
}

}  // namespace gonescreens
