// The chat wire text: incoming contents are five length-prefixed fields ("4$chat2$17..."), outgoing ones plain
// "$"-separated text. And the ban-word filter that masks banned words in received chat lines and whispers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "r4x/ChatTypes.h"

namespace r4x {
namespace client {
namespace ver_01 {

// One length-prefixed field starting at `offset`: (next offset, field). The length is the decimal number
// before the next "$"; a field cut short by the end of the text is returned short. The next offset is -1 when
// no field can be read there: the offset lies outside the text, no "$" follows, or the length is negative.
std::pair<int, std::string> parse_submsg(const std::string& text, int offset);

// The five fields in wire order (type, id, number, name, body). false when the text does not hold five
// readable fields; the caller drops such a message.
std::pair<bool, ChatMsg> deserialize(const std::string& text);

// The three fields of a whisper body: target id, target name and the text. false when they cannot be read.
bool parse_whisper_body(const std::string& body, User* target, std::string* text);

// True for the 40 characters the ban-word filter skips.
bool is_ban_ignored(unsigned char c);

// The text with every banned word masked: the stretch from its first to its last matched character (with the
// skipped characters in it) becomes one "*". Empty words are skipped.
std::string filter_with_ban_words(const std::string& text, const std::vector<std::string>& words);

// Outgoing contents.
std::string chat_contents(const std::string& text);
std::string whisper_contents(const User& target, const std::string& text);

}  // namespace ver_01
}  // namespace client
}  // namespace r4x
