// What every screen shares: the layers a screen stacks its pieces in, the interface's own sounds, how far a
// finger may move and still tap, and how long a toast stays. A screen whose own value differs keeps a name of its
// own that says why.
#pragma once

// The z order of a screen's pieces, over its own content (z 0 and up to the top bar).
enum eUiZ : int {
    UI_Z_TOP_BAR = 50,   // the top bar with the club's money and the back button
    UI_Z_POPUP = 100,    // a screen's own popups and message boxes
    UI_Z_OVERLAY = 500,  // the connecting overlay and the pickers above a popup
    UI_Z_TOAST = 50000,  // the top toast, above everything a screen shows
};

// The interface's sounds, played as effects (sound/%04d.ogg).
enum eUiSound : int {
    UI_SOUND_CLICK = 2000,  // a button or a row pressed
};

// Seconds a top toast stays before it fades.
constexpr float kToastSeconds = 2.0f;

// Points a touch may move along a list's axis between down and up and still be a tap; beyond it, it was a drag.
constexpr int kTapSlop = 9;

// The tap rule of the lists: a touch that moved more than the slop in whole points (the move cut towards zero) is
// no tap.
inline bool MovedPastTapSlop(float moved) {
    return static_cast<int>(moved < 0 ? -moved : moved) > kTapSlop;
}
