// The realtime client's receive path on hostile frames (without their length word): the body is unscrambled
// unless its kind travels in clear, then the frame is dispatched as the I/O thread does: an answer is rebuilt
// from its protocol struct, an internal message handled, an envelope opened and its inner frame dispatched again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "impl/BRXConvertUtil.h"
#include "impl/MessageAssorter.h"
#include "impl/Obfuscation.h"
#include "impl/PrivateMessageHandler.h"
#include "impl/linux/BRXClientImpl.h"

using namespace qmo::brx::client;

namespace {

constexpr std::size_t kHeaderBytes = 4;  // category and type

void Dispatch(std::string frame, BRXClientImpl& client) {
    for (int depth = 0; depth < 16; ++depth) {
        if (frame.size() < kHeaderBytes) return;
        int16_t category = 0, type = 0;
        MessageAssorter::make_message_category_and_type(frame, &category, &type);
        AnsMessageType kind = kNone;
        if (MessageAssorter::make_answer_message_type(category, type, &kind)) {
            Error error;
            delete BRXConvertUtil::answer_deserialize_from_buffer(frame, kind, &error, client);
            return;
        }
        std::string inner;
        const PrivateMessageResult result =
            PrivateMessageHandler::handle_private_message(frame, category, type, &client, &inner);
        if (result != kPrivateNotHandled || inner.empty()) return;
        frame.swap(inner);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static BRXClientImpl* client = new BRXClientImpl();
    std::string frame(reinterpret_cast<const char*>(data), size);
    if (frame.size() >= kHeaderBytes) {
        int16_t category = 0, type = 0;
        MessageAssorter::make_message_category_and_type(frame, &category, &type);
        if (!qmo::brx::util::is_obfuscation_exempt(category, type))
            for (std::size_t i = kHeaderBytes; i < frame.size(); ++i)
                frame[i] = static_cast<char>(qmo::brx::util::unscramble_byte(static_cast<uint8_t>(frame[i])));
    }
    Dispatch(frame, *client);
    return 0;
}
