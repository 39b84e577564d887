/*
 * Holds the popup order and the movement limit that CScreen::Press compares against.
 */
#pragma once
enum eUiZ : int { UI_Z_POPUP = 100 };
constexpr int kTapSlop = 9;
