/*
 * Gives an event one kind and the payload that goes with it. Each setter empties the event, sets
 * the kind and then fills at most one of the three payload pointers, so the accessors of the other
 * kinds return null.
 */
#include "impl/BRXEventImpl.h"

#include <cstring>

namespace qmo {
namespace brx {
namespace client {

namespace {

// print labels by kind.
constexpr const char* kEventLabels[] = {"CONNECT ",  "DISCONNECT ", "MESSAGE ",
                                        "ERR_RECV ", "ERR_SEND ",   "ERR_CONNECT "};

}  // namespace

// The pointers go back to null because the destructor runs this again after a setter has; kind_ is
// left for the setter to replace.
void BRXEventImpl::clear() {
    delete connected_;
    delete error_;
    delete message_;
    connected_ = nullptr;
    error_ = nullptr;
    message_ = nullptr;
}

void BRXEventImpl::print(std::ostream& out) const {
    out << "BRXEvent: ";
    // A new event has kind 6, outside the label table's 0 to 5, so it prints the prefix alone.
    if (kind_ < CONNECT || kind_ > ERR_CONNECT) return;
    out << kEventLabels[kind_];
    if (error_ && kind_ >= ERR_RECV) out << error_->code << ' ' << error_->text;
}

void BRXEventImpl::set_event_connected(const std::string& host, uint16_t port) {
    clear();
    kind_ = CONNECT;
    connected_ = new Connected;
    connected_->host = host;
    connected_->port = port;
}

void BRXEventImpl::set_event_disconnected(int32_t) {
    clear();
    kind_ = DISCONNECT;
}

void BRXEventImpl::set_event_message(const Answer* answer) {
    clear();
    kind_ = MESSAGE;
    message_ = answer;
}

void BRXEventImpl::set_event_errrecv(int32_t unused, int32_t code) {
    set_event_err(ERR_RECV, unused, code);
}
void BRXEventImpl::set_event_errsend(int32_t unused, int32_t code) {
    set_event_err(ERR_SEND, unused, code);
}
void BRXEventImpl::set_event_errconnect(int32_t unused, int32_t code) {
    set_event_err(ERR_CONNECT, unused, code);
}

void BRXEventImpl::set_event_err(BRXCLIENT_EVENT kind, int32_t, int32_t code) {
    clear();
    kind_ = kind;
    error_ = new BRXError;
    error_->code = code;
    char text[256];
    // GNU strerror_r may return a fixed string and leave the buffer untouched, so its return value
    // is copied.
    error_->text = strerror_r(code, text, sizeof(text));
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
