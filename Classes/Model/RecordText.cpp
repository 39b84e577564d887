#include "RecordText.h"

#include <cstring>

void SetRecordText(char* dst, std::size_t size, const std::string& src) {
    if (!dst || size == 0) return;
    std::size_t n = src.size();
    if (n > size - 1) {
        n = size - 1;
        // Step back over continuation bytes (10xxxxxx) to the start of the character that was cut.
        while (n > 0 && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(dst, src.data(), n);
    std::memset(dst + n, 0, size - n);
}
