/*
 * Sends HTTP requests through the engine's shared client and routes their completions either to a
 * handler or to a pool of failed requests. A request carries its functor as user data:
 * runHttpRequestOtherServer attaches it, and onHttpRequestCompleted detaches it, calls it or lets
 * park copy it, then releases it. Cancelling does not stop a transfer; it sets a flag on the
 * functor that the completion reads. The JSON, hash and cipher functions at the end keep no state
 * and forward to ZKGameDataManager and GLVCrypto.
 */
#include "ZKHttpHelper.h"

#include <algorithm>
#include <vector>

#include "GLVCrypto.h"
#include "RetainSwap.h"
#include "ZKGameDataManager.h"
#include "stage/ResetRegistry.h"

namespace {

constexpr double kTimeoutSeconds = 10;

// User data is untyped and the cast is unchecked, so a request in either pool must carry an
// http_callfunc or null there.
http_callfunc* functorOf(stage::HttpRequest* request) {
    return static_cast<http_callfunc*>(request->userData());
}

}  // namespace

ZKHttpHelper* ZKHttpHelper::sharedZKHttpHelper() {
    static ZKHttpHelper* instance = nullptr;
    if (!instance) {
        instance = new ZKHttpHelper();
        if (!instance->init()) {
            delete instance;
            instance = nullptr;
        } else {
            instance->markStatic();
            // Between tests the driver drops every transfer: forget the pools and start again as new.
            stage::ResetRegistry::onReset([] { instance->forgetAll(); });
        }
    }
    return instance;
}

void ZKHttpHelper::forgetAll() {
    // Completions of these requests will never come, so their functors go now.
    for (stage::Array* pool : {m_requestPool, m_errorPool}) {
        for (stage::Object* o : *pool) {
            auto* request = static_cast<stage::HttpRequest*>(o);
            if (http_callfunc* f = functorOf(request)) f->release();
            request->setUserData(nullptr);
        }
    }
    // Replaces both pools with empty ones and turns the error check back on, even if
    // setErrorCheck(false) was called before. The instance itself stays the same, so pointers to
    // it remain valid.
    init();
}

bool ZKHttpHelper::init() {
    stage::Http::shared().setConnectTimeout(kTimeoutSeconds);
    stage::Http::shared().setReadTimeout(kTimeoutSeconds);
    stage::Array* requests = new stage::Array();
    stage::Array* errors = new stage::Array();
    setRequestPool(requests);
    setErrorReqestPool(errors);
    // The setters retain the pools, so dropping the creation references leaves the helper as their
    // one holder.
    requests->release();
    errors->release();
    m_errorCheck = true;
    return true;
}

ZKHttpHelper::~ZKHttpHelper() {
    cancelAllRequest();
    RetainSwap(m_requestPool, nullptr);
    RetainSwap(m_errorPool, nullptr);
}

void ZKHttpHelper::setRequestPool(stage::Array* pool) {
    RetainSwap(m_requestPool, pool);
}

void ZKHttpHelper::setErrorReqestPool(stage::Array* pool) {
    RetainSwap(m_errorPool, pool);
}

stage::HttpRequest* ZKHttpHelper::makeHttpRequest(const std::string& url, int method) {
    auto* request = new stage::HttpRequest();
    request->setUrl(url);
    // Any value other than kPost gives a GET.
    request->setMethod(method == kPost ? stage::HttpRequest::Method::Post : stage::HttpRequest::Method::Get);
    request->setTag("Request to " + url);
    request->setResponseCallback(this, [this](stage::HttpResponse* r) { onHttpRequestCompleted(this, r); });
    return request;
}

void ZKHttpHelper::runHttpRequestOtherServer(const std::string& url, const std::string& body, http_callfunc* functor,
                                             int method) {
    stage::HttpRequest* request = makeHttpRequest(url, method);
    if (!body.empty()) request->setBody(body.data(), body.size());
    // The functor's reference passes to the request here, and the completion or a reset releases
    // it; the caller must not release it as well.
    if (functor) request->setUserData(functor);
    runHttpRequest(request);
}

void ZKHttpHelper::runHttpRequest(stage::HttpRequest* request) {
    stage::Http::shared().send(request);
    m_requestPool->add(request);
    // The pool holds the request from here on, so the creation reference can go.
    request->release();
}

void ZKHttpHelper::park(stage::HttpRequest* request, http_callfunc* functor) {
    // The comparison yields true or false, which convert to 1 and 0, the values of kPost and kGet.
    stage::HttpRequest* copy = makeHttpRequest(request->url(), request->method() == stage::HttpRequest::Method::Post);
    copy->setBody(request->body());
    // A copy is needed because the completion releases the original functor as soon as park
    // returns.
    if (functor) copy->setUserData(functor->copy());
    m_errorPool->add(copy);
    copy->release();
}

void ZKHttpHelper::onHttpRequestCompleted(stage::Node* /*sender*/, stage::HttpResponse* response) {
    if (!response) return;
    // Keeps the request alive after it leaves the pool, since its URL and body are still read
    // below.
    stage::Ref<stage::HttpRequest> request(response->request());
    http_callfunc* functor = functorOf(request.get());
    // Detached before the handler runs: a handler that cancels requests cannot reach the functor
    // now executing.
    request->setUserData(nullptr);
    m_requestPool->remove(request.get());

    // With the check off, failures reach the handler too, with succeed false. With it on, they are
    // parked instead, even without a functor; a cancelled functor is neither called nor parked.
    if (!m_errorCheck || response->succeeded()) {
        if (functor && !functor->getCanceled()) {
            const std::vector<std::uint8_t>& body = request->body();
            auto* pack = new ZKMessagePack();
            pack->body = response->bodyText();
            pack->responseData = &response->body();
            pack->linked = functor->linked();
            pack->url = request->url();
            // A request body of 'a', 'b', 0, 'c' gives requestData "ab" but requestDataSize 4.
            pack->requestData.assign(body.begin(), std::find(body.begin(), body.end(), 0));
            pack->requestDataSize = static_cast<int>(body.size());
            pack->succeed = response->succeeded();
            pack->responseCode = static_cast<int>(response->statusCode());
            pack->errorBuffer = response->errorText();
            functor->call(this, pack);
        }
    } else if (!functor || !functor->getCanceled()) {
        // Only the failed request is parked; the others in flight still complete to their own handlers.
        park(request.get(), functor);
    }
    // Runs on every path with a functor, cancelled ones included, and balances the reference taken
    // over when the request was made.
    if (functor) functor->release();
}

void ZKHttpHelper::cancelAllRequest() {
    while (m_requestPool && !m_requestPool->empty()) {
        auto* request = static_cast<stage::HttpRequest*>(m_requestPool->last());
        // Still in flight: the functor stays attached and is deleted when the completion arrives.
        if (http_callfunc* f = functorOf(request)) f->setCanceled(true);
        m_requestPool->removeLast();
    }
    while (m_errorPool && !m_errorPool->empty()) {
        auto* copy = static_cast<stage::HttpRequest*>(m_errorPool->last());
        // Never sent, so nothing else would delete its functor.
        if (http_callfunc* f = functorOf(copy)) {
            f->setCanceled(true);
            copy->setUserData(nullptr);
            f->release();
        }
        m_errorPool->removeLast();
    }
}

// Unlike cancelAllRequest, this leaves in-flight requests in their pool until they complete, and
// only parked copies are removed at once.
void ZKHttpHelper::cancelRequestsFor(const stage::Object* target) {
    if (!target) return;
    if (m_requestPool)
        for (stage::Object* o : *m_requestPool)
            if (http_callfunc* f = functorOf(static_cast<stage::HttpRequest*>(o)); f && f->target() == target)
                f->setCanceled(true);  // deleted when its completion arrives
    if (!m_errorPool) return;
    // Matches are collected first because removing from the pool while iterating over it would
    // disturb the loop.
    std::vector<stage::HttpRequest*> gone;
    for (stage::Object* o : *m_errorPool) {
        auto* copy = static_cast<stage::HttpRequest*>(o);
        if (http_callfunc* f = functorOf(copy); f && f->target() == target) gone.push_back(copy);
    }
    for (stage::HttpRequest* copy : gone) {
        // Never sent: nothing else would delete its functor.
        http_callfunc* f = functorOf(copy);
        copy->setUserData(nullptr);
        f->release();
        m_errorPool->remove(copy);
    }
}

Json::Value ZKHttpHelper::charBufToJson(const std::string& text) {
    return ZKGameDataManager::CharBufToJson(text);
}

std::string ZKHttpHelper::jsonToCharBuf(const Json::Value& value) {
    return ZKGameDataManager::JsonToCharBuf(value);
}

std::string ZKHttpHelper::getMD5(const std::string& text) {
    return GLVCrypto::getMD5(text);
}

std::string ZKHttpHelper::getSHA1(const std::string& text) {
    return GLVCrypto::getSHA1(text);
}

std::string ZKHttpHelper::getBase64encode(const std::string& text) {
    return GLVCrypto::base64encode(text, 0);
}

std::string ZKHttpHelper::getBase64decode(const std::string& text) {
    return GLVCrypto::base64decode(text, 0);
}

std::string ZKHttpHelper::makeDataSet(const Json::Value& value) {
    return GLVCrypto::encrypt(jsonToCharBuf(value));
}

// Two failures look different: text that does not decipher gives null, while deciphered text that
// is not JSON gives the integer 0 from CharBufToJson.
Json::Value ZKHttpHelper::resolveDataSet(const std::string& text) {
    std::string plain = GLVCrypto::decrypt(text);
    if (plain.empty()) return Json::Value();
    return charBufToJson(plain);
}
