#include "impl/Req.h"

#include <cstring>

namespace qmo {
namespace brx {
namespace client {

Req::Req(uint32_t n, const uint8_t* bytes) : size(n), data(nullptr) {
    if (size == 0) return;
    data = new uint8_t[size];
    std::memcpy(data, bytes, size);
}

Req::~Req() {
    delete[] data;
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
