/*
 * Turns record values into display text and creates the labels that the result pages place in
 * their rows.
 */
#include "FriendPageRows.h"

#include <cstring>
#include <ctime>

#include "JqHelpers.h"
#include "stage/Layer.h"
#include "stage/TextLabel.h"

namespace friendpage {

std::string DateText(int64_t date) {
    // The low 32 bits are read as signed: 0xFFFFFFFF becomes -1, one second before the 1970 epoch,
    // and the upper half is ignored.
    const time_t when = static_cast<time_t>(static_cast<int32_t>(static_cast<uint32_t>(date & 0xFFFFFFFF)));
    std::tm local{};
    if (!localtime_r(&when, &local)) return "";
    char text[64];
    std::memset(text, 0, sizeof text);
    std::strftime(text, sizeof text, "%Y.%m.%d %H:%M", &local);
    return text;
}

std::string AmountText(int32_t amount) {
    char text[16];  // "-2,147,483,648" and its end
    NumToCommaString(amount, text, sizeof text);
    return text;
}

stage::TextLabel* RowLabel(stage::Layer* main, const char* font, float size, stage::Point anchor, stage::Point at) {
    stage::TextLabel* label = stage::TextLabel::create("", font, size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setVisible(false);
    main->addChild(label);
    return label;
}

}  // namespace friendpage
