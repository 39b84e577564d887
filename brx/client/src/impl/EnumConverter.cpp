#include "impl/EnumConverter.h"

namespace qmo {
namespace brx {
namespace client {

namespace {

struct CodePair {
    int32_t protocol;
    ErrorCode client;
};

constexpr CodePair kErrorCodes[] = {
    {1, kSuccess},          {2, kInvalidVersion},     {3, kUnknown},          {4, kDuplicated},
    {5, kIncorrectServer},  {6, kInvalidState},       {7, kInvalidParameter}, {8, kRossaWeb},
    {9, kRejectByContents}, {10, kErrorAuthContents}, {1000, kInternal},
};

}  // namespace

ErrorCode EnumConverter::error_code(::qmo::brx::protocol::error::ErrorCode::type code) {
    for (const CodePair& p : kErrorCodes)
        if (p.protocol == static_cast<int32_t>(code)) return p.client;
    return kInternal;
}

RemoveUserReason EnumConverter::remove_user_reason(::qmo::brx::protocol::RemoveUserReason::type reason) {
    int32_t v = static_cast<int32_t>(reason);
    return (v >= 1 && v <= 6) ? static_cast<RemoveUserReason>(v) : RemoveUserReason::kInternal;
}

UserLocationType EnumConverter::user_location_type(::qmo::brx::protocol::UserLocationType::type type) {
    return static_cast<int32_t>(type) == 2 ? kRoom : kLobby;
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
