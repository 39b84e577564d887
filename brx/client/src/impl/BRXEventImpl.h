// The events the I/O thread creates. Each setter first drops whatever the event held; the event owns the
// answer, host text and error text it carries and frees them with itself.
#pragma once

#include "impl/BRXEvent.h"

namespace qmo {
namespace brx {
namespace client {

class BRXEventImpl : public BRXEvent {
public:
    static constexpr int32_t kUnset = 6;  // the kind of a new event, one no queued event keeps

    BRXEventImpl() {}
    ~BRXEventImpl() override { clear(); }

    BRXCLIENT_EVENT event_type() const override { return static_cast<BRXCLIENT_EVENT>(kind_); }
    const Answer* message() const override { return message_; }
    const Connected* connected() const override { return connected_; }
    const BRXError* error() const override { return error_; }
    void print(std::ostream& out) const override;

    void set_event_connected(const std::string& host, uint16_t port);
    void set_event_disconnected(int32_t reason);
    void set_event_message(const Answer* answer);  // takes the answer over
    void set_event_errrecv(int32_t unused, int32_t code);
    void set_event_errsend(int32_t unused, int32_t code);
    void set_event_errconnect(int32_t unused, int32_t code);
    void set_event_err(BRXCLIENT_EVENT kind, int32_t unused, int32_t code);

private:
    void clear();

    int32_t kind_ = kUnset;            // BRXCLIENT_EVENT
    Connected* connected_ = nullptr;   // CONNECT only
    BRXError* error_ = nullptr;        // error kinds only
    const Answer* message_ = nullptr;  // MESSAGE only
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
