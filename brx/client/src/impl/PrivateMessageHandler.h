// Consumes the library-internal frames of the user gateway (all category 2): ping (5), pong (16), forward
// envelope (12) and log-level notice (15). An envelope's inner frame goes back to the receive path.
#pragma once

#include <cstdint>
#include <string>

namespace qmo {
namespace brx {
namespace client {

class BRXClientImpl;

enum PrivateMessageType : int32_t {
    kPrivatePing = 0,
    kPrivatePong = 1,
    kPrivateForward = 2,
    kPrivateClientLogLevel = 3,
};

// Outcome of handle_private_message.
enum PrivateMessageResult : int32_t {
    kPrivateBadFrame = -1,   // a known kind whose body is not its struct: the connection ends with ERR_RECV
    kPrivateNotHandled = 0,  // not internal (dropped), or an envelope whose inner frame is now in *inner
    kPrivateHandled = 1,
};

class PrivateMessageHandler {
public:
    // frame: the unscrambled frame without its length word.
    static PrivateMessageResult handle_private_message(const std::string& frame, int16_t category, int16_t type,
                                                       BRXClientImpl* client, std::string* inner);
    static bool message_type(int16_t category, int16_t type, PrivateMessageType* kind);
    static bool is_ping_message(int16_t category, int16_t type);
    static bool is_pong_message(int16_t category, int16_t type);
    static bool is_forward_message(int16_t category, int16_t type);
    static bool is_client_log_level_message(int16_t category, int16_t type);

    static bool handle_ping_message(const std::string& frame, BRXClientImpl* client);
    static bool handle_pong_message(const std::string& frame, BRXClientImpl* client);
    static bool handle_forward_message(const std::string& frame, std::string* inner);
    // Where a forward envelope's inner frame lies within the envelope's own bytes (frame: header and body), read
    // in place without copying it; false when the envelope is not a well-formed forward message.
    static bool forward_range(const uint8_t* frame, uint32_t size, uint32_t* offset, uint32_t* length);
    static bool handle_client_log_level_message(const std::string& frame, BRXClientImpl* client);
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
