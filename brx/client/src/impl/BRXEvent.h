// What happened on a client's connection, as the caller polls it from BRXClient::pop_event. Each accessor that
// does not belong to the event's kind returns null.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include <boost/noncopyable.hpp>

#include "impl/BrxMessage.h"

namespace qmo {
namespace brx {
namespace client {

enum BRXCLIENT_EVENT : int32_t {
    CONNECT = 0,      // connected(): a connect started by the caller completed
    DISCONNECT = 1,   // a connection that was up (or closing gracefully) is closed
    MESSAGE = 2,      // message(): an answer or notice arrived
    ERR_RECV = 3,     // error(): reading failed or a received frame was refused; DISCONNECT follows
    ERR_SEND = 4,     // error(): writing failed; DISCONNECT follows
    ERR_CONNECT = 5,  // error(): a connect attempt failed
};

class BRXEvent : private boost::noncopyable {
public:
    struct Connected {
        std::string host;  // as passed to the connect that succeeded
        uint16_t port = 0;
    };
    struct BRXError {
        int32_t code = 0;  // errno
        std::string text;  // strerror(code)
    };

    virtual ~BRXEvent() {}
    virtual BRXCLIENT_EVENT event_type() const = 0;
    virtual const Answer* message() const = 0;
    virtual const Connected* connected() const = 0;
    virtual const BRXError* error() const = 0;
    // "BRXEvent: " and the kind's label; error kinds add the code and its text. No line end.
    virtual void print(std::ostream& out) const = 0;
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
