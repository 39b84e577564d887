/*
 * Joins a kind, a club name and numbers into one ticker text: kind 2, name "A/B" and numbers 7 and
 * 30 give "2/A B/7/30".
 */
#include "CardDisplayText.h"

namespace carddisplay {

std::string MakeDisplayText(int kind, const std::string& clubName, const std::vector<int>& numbers) {
    std::string name = clubName;
    for (char& c : name)
        if (c == '/') c = ' ';
    std::string text = std::to_string(kind) + "/" + name;
    for (int n : numbers) text += "/" + std::to_string(n);
    if (text.size() > kFieldBytes - 1) text.resize(kFieldBytes - 1);
    return text;
}

}  // namespace carddisplay
