/*
 * Formats numbers with commas, crops a sprite from one side and hit-tests a touch; the three jobs
 * are independent and keep no state.
 */
#include "JqHelpers.h"

#include <cstdio>
#include <cstring>

#include "stage/Node.h"
#include "stage/Sprite.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

void NumToCommaString(int value, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    char digits[260];
    std::snprintf(digits, sizeof(digits), "%d", value);
    std::memset(buffer, 0, static_cast<std::size_t>(size));

    const char* p = digits;
    int out = 0;
    const int limit = size - 1;
    if (*p == '-') {
        if (out < limit) buffer[out++] = *p;
        ++p;
    }
    const int length = static_cast<int>(std::strlen(p));
    for (int i = 0; i < length && out < limit; ++i) {
        buffer[out++] = p[i];
        const int position = i + 1;  // counted from 1
        // A comma follows each position that leaves a multiple of three digits: 1234567 has length
        // 7, remainder 1, so commas come after positions 1 and 4, and position < length stops one
        // after the 7.
        if (position % 3 == length % 3 && position < length && out < limit) buffer[out++] = ',';
    }
}

std::string CommaString(int value) {
    // Room for the longest int, -2,147,483,648, at 14 characters plus the terminator.
    char buffer[32];
    NumToCommaString(value, buffer, sizeof(buffer));
    return buffer;
}

void SetLHSpriteClip(stage::Sprite* sprite, int x, int y, bool flip, const stage::Rect* bounds, float width,
                     float height) {
    if (!sprite) return;
    sprite->setFlipX(flip);
    // The anchored edge stays at x, so narrowing takes the width off the opposite side.
    sprite->setAnchorPoint(flip ? stage::Point(1.0f, 0.5f) : stage::Point(0.0f, 0.5f));
    const bool fitsBounds = bounds && width <= bounds->size.width && height <= bounds->size.height && width != -1.0f;
    if (fitsBounds || height != -1.0f) {
        stage::Rect rect = sprite->textureRect();
        rect.size.width = width;
        sprite->setTextureRect(rect);
    }
    sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
}

bool IsTouchInside(const stage::TouchRecord* record) {
    if (!record || !record->sprite || !record->touch) return false;
    return record->sprite->worldBoundingBox().containsPoint(record->touch->location());
}
