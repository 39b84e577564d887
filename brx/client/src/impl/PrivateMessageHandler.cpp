#include "impl/PrivateMessageHandler.h"

#include <boost/shared_ptr.hpp>

#include "impl/BRXLog.h"
#include "impl/PingPongHandler.h"
#include "impl/Serializer.h"
#include "impl/linux/BRXClientImpl.h"
#include "user_gateway_to_client_types.h"

namespace qmo {
namespace brx {
namespace client {

namespace pgc = ::qmo::brx::protocol::user_gateway_to_client;

namespace {

struct PrivateKind {
    int16_t type;  // within category 2
    PrivateMessageType kind;
};

// In the order of the tests.
constexpr PrivateKind kPrivateKinds[] = {
    {pgc::MessageType::kPing, kPrivatePing},
    {pgc::MessageType::kForwardMessage, kPrivateForward},
    {pgc::MessageType::kNtfClientNetLibConfig, kPrivateClientLogLevel},
    {pgc::MessageType::kPong, kPrivatePong},
};

bool Is(int16_t category, int16_t type, PrivateMessageType kind) {
    PrivateMessageType k;
    return PrivateMessageHandler::message_type(category, type, &k) && k == kind;
}

PrivateMessageResult Outcome(bool read) {
    return read ? kPrivateHandled : kPrivateBadFrame;
}

}  // namespace

bool PrivateMessageHandler::message_type(int16_t category, int16_t type, PrivateMessageType* kind) {
    if (category != 2) return false;
    for (const PrivateKind& p : kPrivateKinds) {
        if (p.type == type) {
            *kind = p.kind;
            return true;
        }
    }
    return false;
}

bool PrivateMessageHandler::is_ping_message(int16_t c, int16_t t) {
    return Is(c, t, kPrivatePing);
}
bool PrivateMessageHandler::is_pong_message(int16_t c, int16_t t) {
    return Is(c, t, kPrivatePong);
}
bool PrivateMessageHandler::is_forward_message(int16_t c, int16_t t) {
    return Is(c, t, kPrivateForward);
}
bool PrivateMessageHandler::is_client_log_level_message(int16_t c, int16_t t) {
    return Is(c, t, kPrivateClientLogLevel);
}

PrivateMessageResult PrivateMessageHandler::handle_private_message(const std::string& frame, int16_t category,
                                                                   int16_t type, BRXClientImpl* client,
                                                                   std::string* inner) {
    PrivateMessageType kind;
    if (!message_type(category, type, &kind)) return kPrivateNotHandled;
    switch (kind) {
        case kPrivatePing:
            BRX_LOG_TRACE("Handle a ping message");
            return Outcome(handle_ping_message(frame, client));
        case kPrivatePong:
            BRX_LOG_TRACE("Handle a pong message");
            return Outcome(handle_pong_message(frame, client));
        case kPrivateForward:
            BRX_LOG_TRACE("Handle a forward message");
            return handle_forward_message(frame, inner) ? kPrivateNotHandled : kPrivateBadFrame;
        case kPrivateClientLogLevel:
            BRX_LOG_TRACE("Handle a client log level message");
            return Outcome(handle_client_log_level_message(frame, client));
    }
    return kPrivateNotHandled;
}

bool PrivateMessageHandler::handle_ping_message(const std::string& frame, BRXClientImpl* client) {
    boost::shared_ptr<pgc::Ping> ping;
    if (!Serializer::deserialize(frame, ping)) return false;
    if (client && client->ping_pong_handler()) client->ping_pong_handler()->send_pong(ping->time_stamp);
    return true;
}

bool PrivateMessageHandler::handle_pong_message(const std::string& frame, BRXClientImpl* client) {
    boost::shared_ptr<pgc::Pong> pong;
    if (!Serializer::deserialize(frame, pong)) return false;
    if (client && client->ping_pong_handler()) client->ping_pong_handler()->receive_pong(pong->time_stamp);
    return true;
}

bool PrivateMessageHandler::handle_forward_message(const std::string& frame, std::string* inner) {
    uint32_t offset = 0;
    uint32_t length = 0;
    if (!forward_range(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<uint32_t>(frame.size()), &offset,
                       &length))
        return false;
    inner->assign(frame, offset, length);
    return true;
}

// The envelope's fields are walked as its generated reader would (both are required; a field seen twice counts
// as its last), but the inner frame is only located, not copied: a frame of envelopes nested to any depth is then
// opened in time linear in its length.
bool PrivateMessageHandler::forward_range(const uint8_t* frame, uint32_t size, uint32_t* offset, uint32_t* length) {
    using apache::thrift::protocol::TType;
    constexpr uint32_t kHeader = Serializer::kHeaderBytes;
    if (!frame || size < kHeader || size - kHeader > Serializer::kMaxFrameBytes) return false;
    const uint32_t body_size = size - kHeader;
    const int32_t limit = body_size > 0 ? static_cast<int32_t>(body_size) : 1;
    auto config =
        std::make_shared<apache::thrift::TConfiguration>(Serializer::kMaxFrameBytes, Serializer::kMaxFrameBytes);
    try {
        auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>(
            const_cast<uint8_t*>(frame + kHeader), body_size, apache::thrift::transport::TMemoryBuffer::OBSERVE,
            config);
        buffer->updateKnownMessageSize(body_size);
        apache::thrift::protocol::TBinaryProtocol protocol(buffer, limit, limit, false, true);
        std::string name;
        TType type;
        int16_t id;
        bool have_server_type = false;
        bool have_inner = false;
        protocol.readStructBegin(name);
        for (;;) {
            protocol.readFieldBegin(name, type, id);
            if (type == apache::thrift::protocol::T_STOP) break;
            if (id == 1 && type == apache::thrift::protocol::T_I32) {
                int32_t server_type;
                protocol.readI32(server_type);
                have_server_type = true;
            } else if (id == 2 && type == apache::thrift::protocol::T_STRING) {
                int32_t n;
                protocol.readI32(n);
                if (n < 0 || static_cast<uint32_t>(n) > buffer->available_read()) return false;
                *offset = kHeader + (body_size - buffer->available_read());
                *length = static_cast<uint32_t>(n);
                buffer->consume(static_cast<uint32_t>(n));
                have_inner = true;
            } else {
                protocol.skip(type);
            }
            protocol.readFieldEnd();
        }
        protocol.readStructEnd();
        return have_server_type && have_inner;
    } catch (const apache::thrift::TException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool PrivateMessageHandler::handle_client_log_level_message(const std::string& frame, BRXClientImpl* client) {
    boost::shared_ptr<pgc::NtfClientNetLibConfig> config;
    if (!Serializer::deserialize(frame, config)) return false;
    if (client) client->initialize_logger(config->contents);
    return true;
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
