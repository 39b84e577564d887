/*
 * Polls a message service over HTTP and releases what it gets to notification observers with a
 * random pause before each message. A timer or a caller starts a request; its completion parses
 * the reply, filters the messages into m_pMessages and arms a delayed action, which posts one
 * message and re-arms itself while entries remain. m_nLastSeq ties the rounds together: it moves
 * past each message shown, so a later reply holding the same message does not show it twice. The
 * service host is shared by all boards and must be set before a request can go out.
 */
#include "SignBoard.h"

#include <cstdio>
#include <cstdlib>

#include "ScopedDelete.h"
#include "ZKGameDataManager.h"
#include "ZKHttpHelper.h"
#include "ZKMessagePack.h"
#include "http_callfunc.h"
#include "stage/Actions.h"
#include "stage/Array.h"
#include "stage/Clock.h"
#include "stage/Dict.h"
#include "stage/Log.h"
#include "stage/NotificationCenter.h"
#include "stage/Text.h"

SignBoard* SignBoard::_inst = nullptr;

namespace {

constexpr const char* kGameId = "QZ";
constexpr const char* kPath = "/api.json";

// A function-local static is built on first use, so the host can be set during static
// initialisation too.
std::string& HostSetting() {
    static std::string host;
    return host;
}

// A seq as a count of milliseconds; values past the 64-bit range stay at its end.
uint64_t SeqOf(double seq) {
    // Written as a negated test so that NaN gives 0 as well as zero and negative values.
    if (!(seq > 0)) return 0;
    // As a double this constant rounds to 2^64, the first value that does not fit; converting it
    // or anything larger would be undefined.
    if (seq >= 18446744073709551615.0) return UINT64_MAX;
    return static_cast<uint64_t>(seq);
}

}  // namespace

SignBoard* SignBoard::create() {
    auto* board = new SignBoard();
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

SignBoard::SignBoard() = default;

// Cancelling comes before the release because the HTTP side may still hold a functor that points
// at this board.
SignBoard::~SignBoard() {
    for (http_callfunc* f : m_pInFlight) {
        f->setCanceled(true);
        f->release();
    }
    if (m_pMessages) m_pMessages->release();
    if (_inst == this) _inst = nullptr;
}

bool SignBoard::init() {
    // Messages up to 30 seconds old at creation still count as new. The cast drops the fraction
    // before scaling: 1000.7 seconds gives 970, then 970000 ms.
    m_nLastSeq = static_cast<uint64_t>(stage::Clock::nowSeconds() - 30) * 1000;
    schedule(&SignBoard::runUpdate, kPollSeconds);
    // Off the stage: the enter hook makes the timer and the actions run.
    onEnter();
    return true;
}

void SignBoard::SetServiceHost(const std::string& host) {
    HostSetting() = host;
}

const std::string& SignBoard::ServiceHost() {
    return HostSetting();
}

std::string SignBoard::PercentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are read as unsigned so that those from 0x80 up give a valid kHex index: 0xE9 splits
    // into 14 and 9 and becomes "%E9".
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// Keys go in unencoded, so they must already be valid in a URL. The pairs user = "a b", api = "x"
// end the URL with "?user=a%20b&api=x".
std::string SignBoard::MakeUrl(const std::vector<std::pair<std::string, std::string>>& params) {
    const std::string& host = ServiceHost();
    if (host.empty()) return std::string();
    std::string url = "http://" + host;
    // A colon anywhere in the host is taken to mean that it already carries a port.
    if (host.find(':') == std::string::npos) url += ":" + std::to_string(kDefaultPort);
    url += kPath;
    char separator = '?';
    for (const auto& p : params) {
        url += separator;
        url += p.first + "=" + PercentEncode(p.second);
        separator = '&';
    }
    return url;
}

void SignBoard::NewMessageList() {
    if (m_pMessages) m_pMessages->release();
    m_pMessages = new stage::Array();
}

// Runs only when the next request starts, so a finished functor stays in the list until then or
// until the destructor.
void SignBoard::ForgetCompleted() {
    // A functor only this board still holds has completed (or been parked as a copy).
    for (auto it = m_pInFlight.begin(); it != m_pInFlight.end();) {
        if ((*it)->refCount() == 1) {
            (*it)->release();
            it = m_pInFlight.erase(it);
        } else {
            ++it;
        }
    }
}

void SignBoard::Request(const std::vector<std::pair<std::string, std::string>>& params) {
    const std::string url = MakeUrl(params);
    if (url.empty()) {
        stage::log("SignBoard: no service host set, nothing requested");
        return;
    }
    ForgetCompleted();
    http_callfunc* functor = http_callfunc::make(this, &SignBoard::initialCB, nullptr, "SignBoard::initialCB");
    // This reference is the board's own; ForgetCompleted or the destructor gives it back.
    functor->retain();
    m_pInFlight.push_back(functor);
    ZKHttpHelper::sharedZKHttpHelper()->runHttpRequestOtherServer(url, std::string(), functor, ZKHttpHelper::kGet);
}

void SignBoard::startInitial(const char* user, const char* userId) {
    m_strUser = user ? user : "";
    m_strUserID = userId ? userId : "";
    NewMessageList();
    Request({{"game_id", kGameId}, {"user", m_strUser}, {"api", "get_chat"}});
}

void SignBoard::runUpdate(float) {
    // Removes the pending delay so that two show chains don't run side by side. Messages not yet
    // shown remain newer than m_nLastSeq and are accepted again if the next reply holds them.
    stopAllActions();
    const std::string user = m_strUser;
    const std::string id = m_strUserID;
    startInitial(user.c_str(), id.c_str());
}

void SignBoard::sendSignMessage(std::string msg) {
    stopAllActions();
    NewMessageList();
    Request({{"game_id", kGameId}, {"user", m_strUser}, {"user_id", m_strUserID}, {"msg", msg}, {"api", "set_chat"}});
}

// A missing body, a reply that is not a dictionary or a result other than "true" ends here without
// touching the list. Data of "false" still marks the board ready, but starts no show.
void SignBoard::initialCB(stage::Node*, void* data) {
    ScopedDelete<ZKMessagePack> pack(static_cast<ZKMessagePack*>(data));
    if (!pack.get() || pack->body.empty()) return;
    auto* reply =
        dynamic_cast<stage::Dict*>(ZKGameDataManager::JsonToDict(ZKGameDataManager::CharBufToJson(pack->body)));
    if (!reply || reply->getString("result") != "true") return;
    m_bReady = true;
    stage::Object* list = reply->objectForKey("data");
    if (auto* text = dynamic_cast<stage::Text*>(list)) {
        if (text->str() == "false") return;
    }
    // Anything but a list of messages leaves the waiting ones as they are.
    if (auto* messages = dynamic_cast<stage::Array*>(list)) initialData(messages);
}

// With m_nLastSeq at 5001, a seq of 5000 is old and 5001 is new.
bool SignBoard::IsOldSeq(double seq) const {
    return m_bSeqAtEnd || seq < static_cast<double>(m_nLastSeq);
}

void SignBoard::initialData(stage::Array* messages) {
    if (!m_bReady || !messages) return;
    NewMessageList();
    for (stage::Object* o : *messages) {
        auto* message = dynamic_cast<stage::Dict*>(o);
        if (!message || IsOldSeq(message->valueForKey("seq")->doubleValue())) continue;
        if (!message->has("user_id")) continue;
        const std::string user = message->getString("user_id");
        // Messages without a sender are dropped along with the user's own.
        if (user.empty() || user == m_strUserID) continue;
        m_pMessages->add(message);
    }
    runSignBoard();
}

void SignBoard::runSignBoard() {
    if (!m_pMessages) return;
    srand48(static_cast<long>(stage::Clock::nowSeconds()));
    // A draw of 13 gives 13 % 5 = 3, hence a wait of 13 seconds.
    const double wait = kFirstDelaySeconds + lrand48() % kDelaySpread;
    runAction(stage::act::sequence({stage::act::delay(wait), stage::act::callFunc(this, &SignBoard::showSignMessage)}));
}

// Posts the first entry that is not old, then stops. Entries are not removed: after a seq of 5000
// is shown the mark is 5001, so the next call skips that entry, and any later one with an equal or
// smaller seq.
void SignBoard::showSignMessage() {
    if (!m_pMessages) return;
    const std::size_t count = m_pMessages->count();
    for (std::size_t i = 0; i < count; ++i) {
        auto* message = m_pMessages->at<stage::Dict>(i);
        if (!message) continue;
        const double seq = message->valueForKey("seq")->doubleValue();
        if (IsOldSeq(seq)) continue;
        // An observer may cause the list to be replaced during the post; this reference keeps the
        // message alive until the post is over.
        stage::Ref<stage::Dict> keep(message);
        stage::NotificationCenter::shared().post(kNotification, message);
        // The next seq saturates at the end of the range: once a message there was shown nothing newer can come,
        // and a wrap to 0 would show every old message again.
        const uint64_t shownSeq = SeqOf(seq);
        if (shownSeq == UINT64_MAX)
            m_bSeqAtEnd = true;
        else
            m_nLastSeq = shownSeq + 1;
        // Entries behind this one may all turn out old; the next call then posts nothing and the
        // chain ends.
        if (i + 1 < count) runSignBoard();
        return;
    }
}
