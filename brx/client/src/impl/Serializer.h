// Writes a protocol struct as a frame and reads one back, with Thrift's binary protocol over a memory buffer
// (a bare struct, no message header).
//
// serialize appends   [length word, category 1 only] category, type, body   to *out; the length word counts
// category, type and body. deserialize reads a struct from   category, type, body   (the category and type are
// skipped: the caller chose the struct by them). Reading is bounded by the frame: Thrift's message size is set
// to the body's length, and strings and list counts to at most that many bytes, so an announced count cannot
// make the reader allocate for more elements than the frame could hold. A body that is not a complete
// encoding of the struct gives false, never an exception.
#pragma once

#include <arpa/inet.h>
#include <cstdint>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>
#include <thrift/TConfiguration.h>
#include <thrift/Thrift.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

namespace qmo {
namespace brx {
namespace client {

class Serializer {
public:
    static constexpr uint32_t kHeaderBytes = 4;         // category and type
    static constexpr uint32_t kMaxFrameBytes = 524288;  // the receive buffer; no frame is longer

    template <typename T>
    static bool serialize(const T& message, int16_t category, int16_t type, std::string* out) {
        auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
        auto protocol = std::make_shared<apache::thrift::protocol::TBinaryProtocol>(buffer);
        try {
            message.write(protocol.get());
        } catch (const apache::thrift::TException&) {
            return false;
        }
        int16_t category_be = static_cast<int16_t>(htons(static_cast<uint16_t>(category)));
        int16_t type_be = static_cast<int16_t>(htons(static_cast<uint16_t>(type)));
        append_size(category_be, *buffer, out);
        out->append(reinterpret_cast<const char*>(&category_be), 2);
        out->append(reinterpret_cast<const char*>(&type_be), 2);
        uint8_t* body = nullptr;
        uint32_t body_size = 0;
        buffer->getBuffer(&body, &body_size);
        out->append(reinterpret_cast<const char*>(body), body_size);
        return true;
    }

    template <typename T>
    static bool deserialize(const uint8_t* data, uint32_t size, boost::shared_ptr<T>& out) {
        if (!data || size < kHeaderBytes || size - kHeaderBytes > kMaxFrameBytes) return false;
        const uint32_t body_size = size - kHeaderBytes;
        const int32_t limit = body_size > 0 ? static_cast<int32_t>(body_size) : 1;
        auto config = std::make_shared<apache::thrift::TConfiguration>(kMaxFrameBytes, kMaxFrameBytes);
        out.reset(new T());
        try {
            auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>(
                const_cast<uint8_t*>(data + kHeaderBytes), body_size, apache::thrift::transport::TMemoryBuffer::OBSERVE,
                config);
            buffer->updateKnownMessageSize(body_size);
            apache::thrift::protocol::TBinaryProtocol protocol(buffer, limit, limit, false, true);
            out->read(&protocol);
        } catch (const apache::thrift::TException&) {
            return false;
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    template <typename T>
    static bool deserialize(const std::string& frame, boost::shared_ptr<T>& out) {
        return deserialize(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<uint32_t>(frame.size()), out);
    }

    // The length word step: category arrives in network byte order; only category 1 gets a length word.
    static bool append_size(int16_t category_be, apache::thrift::transport::TMemoryBuffer& buffer, std::string* out) {
        if (static_cast<int16_t>(ntohs(static_cast<uint16_t>(category_be))) != 1) return false;
        uint32_t length_be = htonl(buffer.available_read() + kHeaderBytes);
        out->append(reinterpret_cast<const char*>(&length_be), 4);
        return true;
    }
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
