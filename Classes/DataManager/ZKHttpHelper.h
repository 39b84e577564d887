#pragma once
// The road to the HTTP servers outside the game-server connection (patch server, message board, downloads):
// requests through the engine's HTTP client, each with its completion functor, kept in a pool while in flight.
// With the error check on, a failed request does not reach its handler: an unsent copy of it is parked in the
// error pool for the caller to try again. Engine thread only (completions arrive there too).

#include <json/json.h>

#include <string>

#include "ScopedDelete.h"
#include "ZKMessagePack.h"
#include "http_callfunc.h"
#include "stage/Array.h"
#include "stage/Http.h"
#include "stage/Node.h"

// ZKHttpHelper: the single instance, created on first use and kept for the run; no scene holds it.
class ZKHttpHelper : public stage::Node {
public:
    enum Method { kGet = 0, kPost = 1 };

    static ZKHttpHelper* sharedZKHttpHelper();
    // Connect and read time-outs of 10 seconds, empty pools, error check on.
    bool init();

    virtual stage::Array* getRequestPool() const { return m_requestPool; }
    virtual void setRequestPool(stage::Array* pool);
    virtual stage::Array* getErrorReqestPool() const { return m_errorPool; }
    virtual void setErrorReqestPool(stage::Array* pool);
    virtual bool getErrorCheck() const { return m_errorCheck; }
    virtual void setErrorCheck(bool on) { m_errorCheck = on; }

    // A new request (one reference) completing on this helper, tagged "Request to <url>", without user data.
    stage::HttpRequest* makeHttpRequest(const std::string& url, int method);
    // Sends `body` (when not empty) to `url`; the functor (may be null) receives the result record.
    void runHttpRequestOtherServer(const std::string& url, const std::string& body, http_callfunc* functor, int method);
    // Sends a request from makeHttpRequest and keeps it in the request pool (taking over its reference).
    void runHttpRequest(stage::HttpRequest* request);
    // Completion of every request.
    void onHttpRequestCompleted(stage::Node* sender, stage::HttpResponse* response);
    // Cancels the functors of every pooled request and empties both pools.
    void cancelAllRequest();
    // Cancels the functors that call `target` back, in flight or parked, and leaves every other request alone.
    // The functors do not retain their target: an object that may go while its requests run calls this as it
    // goes, so that no completion reaches it afterwards.
    void cancelRequestsFor(const stage::Object* target);

    static Json::Value charBufToJson(const std::string& text);
    static std::string jsonToCharBuf(const Json::Value& value);
    static std::string getMD5(const std::string& text);
    static std::string getSHA1(const std::string& text);
    static std::string getBase64encode(const std::string& text);
    static std::string getBase64decode(const std::string& text);
    // The fixed-key cipher of the value's compact JSON, and back (null when nothing deciphers).
    static std::string makeDataSet(const Json::Value& value);
    static Json::Value resolveDataSet(const std::string& text);

    ~ZKHttpHelper() override;

private:
    ZKHttpHelper() = default;
    void park(stage::HttpRequest* request, http_callfunc* functor);
    void forgetAll();

    stage::Array* m_requestPool = nullptr;  // retained: sent and not yet completed
    stage::Array* m_errorPool = nullptr;    // retained: unsent copies of failed requests
    bool m_errorCheck = false;
};
