// Protocol enums to the client's own.
#pragma once

#include "common_types.h"
#include "error_types.h"
#include "impl/MessageTypes.h"

namespace qmo {
namespace brx {
namespace client {

class EnumConverter {
public:
    // Unknown protocol codes (the server-side 1000 range included) become kInternal.
    static ErrorCode error_code(::qmo::brx::protocol::error::ErrorCode::type code);
    // 1 to 6 keep their value; anything else is kInternal.
    static RemoveUserReason remove_user_reason(::qmo::brx::protocol::RemoveUserReason::type reason);
    // Protocol 1 lobby, 2 room; anything else is kLobby.
    static UserLocationType user_location_type(::qmo::brx::protocol::UserLocationType::type type);
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
