#pragma once
// A small client of the shared message board: fetches the board's recent messages from its HTTP service as JSON,
// hands them one at a time, 10 to 14 seconds apart, to the observers of "SignBoardMessageNotification", polls
// again every 150 seconds and posts a message of its own on request. The user's own messages are never handed
// back. An engine node that works off the stage (it runs its own enter hook for its timer and actions).
// Engine thread only; the HTTP completions arrive there.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "stage/Node.h"

namespace stage {
class Array;
}

class http_callfunc;

class SignBoard : public stage::Node {
public:
    static constexpr const char* kNotification = "SignBoardMessageNotification";
    static constexpr int kDefaultPort = 30001;
    static constexpr double kPollSeconds = 150.0;
    static constexpr int kFirstDelaySeconds = 10;  // a message waits 10 + (0..4) seconds
    static constexpr int kDelaySpread = 5;

    // Reserved for one shared board; the deployment decides whether to make it.
    static SignBoard* _inst;

    // Autoreleased; the owner retains it.
    static SignBoard* create();
    SignBoard();
    ~SignBoard() override;
    bool init();

    // The service's host (a setting of the deployment): "host" (port 30001) or "host:port". Empty: nothing is
    // requested.
    static void SetServiceHost(const std::string& host);
    static const std::string& ServiceHost();
    // The request URL for the query parameters in order, every value percent-encoded; "" without a host.
    static std::string MakeUrl(const std::vector<std::pair<std::string, std::string>>& params);
    // RFC 3986: letters, digits and "-._~" stay, every other byte becomes %XX.
    static std::string PercentEncode(const std::string& text);

    // Stores the user, starts a new empty message list and fetches the board.
    void startInitial(const char* user, const char* userId);
    // The 150-second poll: drops a pending show and fetches again.
    void runUpdate(float dt);
    // Posts a message of the user's own.
    void sendSignMessage(std::string msg);
    // Completion of both requests.
    void initialCB(stage::Node* sender, void* data);
    // Keeps the new messages of others and starts showing them.
    void initialData(stage::Array* messages);
    void runSignBoard();
    void showSignMessage();
    // A message already shown, or older than the board's start.
    bool IsOldSeq(double seq) const;

    stage::Array* GetMessages() const { return m_pMessages; }

    uint64_t m_nLastSeq = 0;   // messages with a seq from here on are new (ms since 1970 at the start)
    bool m_bSeqAtEnd = false;  // a message with the largest seq was shown: every later one is old
    bool m_bReady = false;     // the service has answered with a valid result
    std::string m_strUser;
    std::string m_strUserID;
    stage::Array* m_pMessages = nullptr;  // retained; waiting to be shown, in the service's order

private:
    void Request(const std::vector<std::pair<std::string, std::string>>& params);
    void NewMessageList();
    // Functors of requests in flight, held so a board that goes first can cancel them.
    void ForgetCompleted();
    std::vector<http_callfunc*> m_pInFlight;  // retained
};
