// The string cipher and Base64 on hostile text: decoding, the fixed-key and explicit-key decryption, and
// encrypting what came out (the first byte chooses the key length and the split of the rest).
#include <cstddef>
#include <cstdint>
#include <string>

#include "GLVCrypto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = text.empty() ? 0 : data[0] % (text.size() + 1);
    const std::string key = text.substr(0, cut);
    const std::string rest = text.substr(cut);
    GLVCrypto::base64decode(text, static_cast<int>(text.size()));
    GLVCrypto::base64decode(rest, static_cast<int>(data[0]));
    GLVCrypto::decrypt(text);
    const std::string plain = GLVCrypto::decrypt(GLVCrypto::getIV(key, false), GLVCrypto::getKey(key, true), rest);
    GLVCrypto::encrypt(GLVCrypto::getIV(key, false), GLVCrypto::getKey(key, true), plain);
    GLVCrypto::subKey(text);
    GLVCrypto::subIV(text);
    return 0;
}
