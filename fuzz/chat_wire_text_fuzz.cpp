// The chat library's reading of remote text: the five length-prefixed fields of a room contents message, the
// whisper body inside it, and the ban-word filter on what a user wrote, with banned words taken from the input
// too. Nothing may throw, read or write past the text; what the filter returns holds only the text's own bytes
// and "*".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "r4x/WireText.h"

using namespace r4x::client::ver_01;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // "words|words|...\ntext": the first line holds the banned words.
    std::vector<std::string> words;
    std::string text = input;
    const std::size_t newline = input.find('\n');
    if (newline != std::string::npos) {
        text = input.substr(newline + 1);
        std::size_t from = 0;
        for (;;) {
            std::size_t bar = input.find('|', from);
            if (bar == std::string::npos || bar > newline) bar = newline;
            words.push_back(input.substr(from, bar - from));
            if (bar == newline) break;
            from = bar + 1;
        }
    }
    std::pair<bool, ChatMsg> msg = deserialize(text);
    if (msg.first) {
        User target;
        std::string said;
        parse_whisper_body(msg.second.body, &target, &said);
    }
    const std::string masked = filter_with_ban_words(text, words);
    if (masked.size() > text.size()) std::abort();
    for (char c : masked)
        if (c != '*' && text.find(c) == std::string::npos) std::abort();
    return 0;
}
