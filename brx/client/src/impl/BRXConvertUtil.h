// Requests to frames and frames to answers. Lobby, room and web-gateway requests are written as inner frames
// and wrapped in a forward envelope for the user gateway; answers are rebuilt from the protocol struct that
// their frame's category and type select.
#pragma once

#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>

#include "client_to_user_gateway_types.h"
#include "impl/Answers.h"
#include "impl/Requests.h"

namespace qmo {
namespace brx {
namespace client {

class BRXClientImpl;

class BRXConvertUtil {
public:
    // Appends the request's complete frame (length word included) to *out; false for a category or kind that
    // has no frame, or a request object whose class does not match its kind.
    static bool request_serialize_to_buffer(const Request& request, std::string* out);
    static bool handle_client_to_ug_message(int16_t type, const Request& request, std::string* out);
    static bool handle_client_to_backend_message(int16_t category, int16_t type, const Request& request,
                                                 std::string* out);
    static bool wrapping_forward_message(std::string* out, int16_t inner_category, const std::string& inner);

    // A new answer of the kind read from the frame (category, type, body), owned by the caller. Kinds outside
    // 1 to 18 give a bare Answer of kind kNone. For answers with a result, *error receives the converted result.
    // Null when the body is not a complete encoding of the kind's struct.
    static Answer* answer_deserialize_from_buffer(const std::string& frame, const AnsMessageType& kind, Error* error,
                                                  const BRXClientImpl& client);
    // The request an ErrorForwardMessage returns, or null when the inner frame names none.
    static Request* request_deserialize_from_buffer(const std::string& inner);
    static Request* handle_client_to_lobby_message(int16_t type, const std::string& inner);
    static Request* handle_client_to_room_message(int16_t type, const std::string& inner);
    static Request* handle_client_to_web_gateway_message(int16_t type, const std::string& inner);

    static bool unwrapping_forward_message(
        const boost::shared_ptr<::qmo::brx::protocol::client_to_user_gateway::ForwardMessage>& envelope,
        int16_t* category, int16_t* type, std::string* out);
    static bool check_server_type_with_category(int16_t server_type, int16_t category);
    static bool is_valid_buffer(const std::string& frame);  // the client's own envelope (1, 4)
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
