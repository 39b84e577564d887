// The store's product document on hostile text: the "productsList" settings value, as the platform stored it, read
// by the two look-ups the shop screens make (a product code's sell price from the "valid" list of an object, a
// product id by any key from an array of items).
// Input: byte 0 picks the key of the id look-up, then the wanted value up to the first newline, then the document.
// The settings store stays in memory (no folder is opened), so an input costs no file write.
#include <cstddef>
#include <cstdint>
#include <string>

#include "PlatformBridge.h"
#include "stage/Settings.h"

namespace {

const char* const kKeys[] = {"productCode", "inapp_id", "name", "sellPrice", ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = rest.find('\n');
    const std::string wanted = cut == std::string::npos ? rest : rest.substr(0, cut);
    const std::string document = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    stage::Settings::shared().setString("productsList", document);
    (void)PlatformBridge::getItemPrice(wanted);
    (void)PlatformBridge::getProductID(kKeys[data[0] % (sizeof kKeys / sizeof kKeys[0])], wanted);
    return 0;
}
