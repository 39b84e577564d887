// Protocol data structs to the client's value types.
#pragma once

#include <vector>

#include "common_types.h"
#include "error_types.h"
#include "impl/MessageTypes.h"
#include "lobby_to_client_types.h"

namespace qmo {
namespace brx {
namespace client {

class BRXDataConverter {
public:
    static bool convert_to_brx_error(const ::qmo::brx::protocol::error::Error& from, Error* to);
    // The two list conversions append to what *to holds already.
    static bool convert_to_brx_categories(const std::vector<::qmo::brx::protocol::lobby_to_client::CategoryInfo>& from,
                                          std::vector<CategoryInfo>* to);
    static bool convert_to_brx_rooms_info(const std::vector<::qmo::brx::protocol::RoomInfo>& from,
                                          std::vector<RoomInfo>* to);
    static bool convert_to_brx_user_location(const ::qmo::brx::protocol::UserLocation& from, UserLocation* to);
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
