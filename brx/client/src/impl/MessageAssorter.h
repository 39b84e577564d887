// Reads and classifies frame headers: the big-endian category and type words at the start of a frame
// (without its length word), and the client kinds they stand for.
#pragma once

#include <cstdint>
#include <string>

#include "impl/MessageTypes.h"

namespace qmo {
namespace brx {
namespace client {

class MessageAssorter {
public:
    // A frame shorter than its four header bytes reads as category 0 and type 0, which name nothing.
    static void make_message_category_and_type(const std::string& frame, int16_t* category, int16_t* type);
    static int16_t message_category_from_buffer(const std::string& frame);
    static int16_t message_type_from_buffer(const std::string& frame);

    // Client numbering to the protocol's; -1 for a value outside the tables.
    static int16_t convert_to_message_category_from_request(MessageCategory category);
    static int16_t convert_to_message_type_from_request(ReqMessageType type);

    // True when (category, type) is a public answer kind, written to *kind. A type of an answer category
    // without a kind gives kNone and false; other categories leave *kind alone.
    static bool make_answer_message_type(int16_t category, int16_t type, AnsMessageType* kind);
    static bool make_answer_message_type(const std::string& frame, AnsMessageType* kind);
    static bool user_gateway_message_type(int16_t type, AnsMessageType* kind);
    static bool lobby_message_type(int16_t type, AnsMessageType* kind);
    static bool room_message_type(int16_t type, AnsMessageType* kind);
    static bool web_gateway_message_type(int16_t type, AnsMessageType* kind);

    static bool is_public_message(int16_t category, int16_t type);
    static bool is_answer_message(const std::string& frame);  // categories 2, 4, 6, 8
    static bool is_ping(const std::string& frame);            // (2, 5)
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
