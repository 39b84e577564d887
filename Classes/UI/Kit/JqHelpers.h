#pragma once
// Small helpers shared by the screens: numbers with thousands separators for labels, gauge sprites narrowed
// from one edge, and the "touch ended inside the button" test of every button handler.

#include <string>

#include "stage/Geometry.h"

namespace stage {
class Sprite;
struct TouchRecord;
}  // namespace stage

// Writes the value with a comma every three digits ("1,234,567"; a minus sign stays in front) into the buffer,
// zero-filled over its size and always terminated; a text longer than size - 1 is cut. Nothing for size <= 0.
void NumToCommaString(int value, char* buffer, int size);
// The same as a string.
std::string CommaString(int value);

// Flips the sprite and anchors it at the right middle (flipped) or left middle, narrows its picture to `width`
// when bounds are given and the size fits them (width not -1) or when the height is not -1, and places it.
void SetLHSpriteClip(stage::Sprite* sprite, int x, int y, bool flip, const stage::Rect* bounds, float width,
                     float height);

// True when the touch of the record lies inside the touched node's bounding box (in world space).
bool IsTouchInside(const stage::TouchRecord* record);
