#pragma once
// What the market's two pickers (the search form's filters and the result filters) do alike with their rows: the
// catalogue rows a query gave, how a row shows whether it is chosen, and whether a row's release was a tap. Each picker
// has its own row sprite, tags and colours (`tagPickerLook`).

#include <vector>

#include "stage/Geometry.h"

namespace stage {
class Array;
class Dict;
class ListCell;
class ListView;
class LevelSprite;
struct TouchRecord;
}  // namespace stage

namespace marketpicker {

// A picker's row: the tags of the row sprite and of its label in the cell's layer, and the label's colours.
struct tagPickerLook {
    int spriteTag;
    int labelTag;
    stage::Color3 selected;
    stage::Color3 normal;
};

// How a picker's row is made: its sprite (sheet sprite and animation, anchored at its bottom left) and the label
// over it (font, size, place in the row).
struct tagPickerCell {
    const char* sprite;
    const char* anim;
    const char* font;
    float fontSize;
    stage::Point labelAt;
};

// Rows of a query; none for a failed query or the one "not found" marker.
std::vector<stage::Dict*> Rows(stage::Array* rows);

// Frame 1 and the selected colour for a chosen row, frame 0 and the normal colour for any other.
void ShowRow(stage::LevelSprite* sprite, const tagPickerLook& look, bool selected);
void ShowCell(stage::ListCell* cell, const tagPickerLook& look, bool selected);

// Shows the row of the value chosen so far as not chosen (when its cell is on screen).
void UnselectRow(stage::ListView* table, int rowCount, int selectedValue, const tagPickerLook& look);

// True when the touch ends on the row sprite it began on, having moved 9 view points or less since `startView`.
bool IsTap(stage::TouchRecord* record, const stage::Point& startView);

}  // namespace marketpicker
