/*
 * Copies protocol structs field by field into the client's value types. Enum fields pass through
 * EnumConverter, while ids, counts and strings are copied as they are. The methods share no state,
 * and each returns true whatever the input holds, so the result tells a caller nothing about the
 * data.
 */
#include "impl/BRXDataConverter.h"

#include "impl/EnumConverter.h"

namespace qmo {
namespace brx {
namespace client {

bool BRXDataConverter::convert_to_brx_error(const ::qmo::brx::protocol::error::Error& from, Error* to) {
    to->error_code = EnumConverter::error_code(from.error_code);
    to->error_string = from.error_string;
    return true;
}

bool BRXDataConverter::convert_to_brx_categories(
    const std::vector<::qmo::brx::protocol::lobby_to_client::CategoryInfo>& from, std::vector<CategoryInfo>* to) {
    // Order is kept and duplicates are not filtered: with two entries in *to and three in from,
    // *to ends with five. An empty from leaves *to unchanged.
    for (const auto& c : from) {
        CategoryInfo info;
        info.category_id = c.category_id;
        info.title = c.title;
        info.max_user_count = c.max_user_count;
        info.current_user_count = c.current_user_count;
        to->push_back(info);
    }
    return true;
}

bool BRXDataConverter::convert_to_brx_rooms_info(const std::vector<::qmo::brx::protocol::RoomInfo>& from,
                                                 std::vector<RoomInfo>* to) {
    for (const auto& r : from) {
        RoomInfo info;
        info.ssn = r.ssn;
        info.room_id = r.room_id;
        info.category_id = r.category_id;
        info.room_contents_data = r.room_contents_data;
        to->push_back(info);
    }
    return true;
}

// Both ids are copied for every location type; neither is cleared here.
bool BRXDataConverter::convert_to_brx_user_location(const ::qmo::brx::protocol::UserLocation& from, UserLocation* to) {
    to->type = EnumConverter::user_location_type(from.type);
    to->category_id = from.category_id;
    to->room_id = from.room_id;
    return true;
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
