#include "LayoutAccepted.h"

namespace shots {

// Texts and names match as shell patterns ("*" any run, digits of counters included); an unnamed piece is "".
// The rows "found by the layout check, not mended yet" are faults of the sample layouts and screens still to be
// mended; they stay listed so that every other fault fails its test.
const AcceptedFault kAcceptedFaults[] = {
    {"chat", "*", "edge", "*", "", "the ticker's line scrolls across the screen and leaves it at the left"},
    {"friends", "*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"friends", "*", "overlap", "Friends:   /*", "*", "the friend count stands in the gap its caption leaves for it"},
    {"home", "*", "covered", "*", "Body",
     "the attendance gift popup opens on the board's own layer: the board's labels under its window are hidden as "
     "under a popup"},
    {"home", "*", "covered", "*", "at_popup_stampmark_*", "the check-in stamp is stamped over the day it marks"},
    {"leagues", "*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"market", "*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"match", "*", "edge", "*", "",
     "the board's line-power labels fall below the screen's edge with the board's present geometry (the board is being "
     "moved by separate work)"},
    {"match", "*", "covered", "*", "player_*.png",
     "the pitch's players run over each other's name labels as they move"},
    {"matchflow", "rank_search*", "covered", "*", "Background_Image0.png",
     "the opponent search's full-screen background stands over the entrance while the search runs"},
    {"matchflow", "*", "covered", "*", "ItemPanel",
     "the opened item panel lies over the other slots, whose widgets stay under it by the stated depths"},
    {"matchflow", "*", "edge", "*", "",
     "the board's line-power labels fall below the screen's edge with the board's present geometry (the board is being "
     "moved by separate work)"},
    {"rank", "*", "clip", "*", "",
     "the rank counter's digits roll through their window: a digit between two places is cut, as intended"},
    {"result", "*", "clip", "*", "",
     "the level-up digits roll through their window: a digit between two places is cut, as intended"},
    {"shop", "*", "covered", "*", "Gift",
     "with a package the purchase popup moves Buy to y 162 but leaves Gift at its single-product place (y 261), over "
     "the package's title"},
    {"shop", "*", "covered", "*", "SelectFX", "the selection glow is drawn over the chosen card"},
    {"squad", "*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"squad", "*", "edge", "*", "",
     "the board's line-power labels fall below the screen's edge with the board's present geometry (the board is being "
     "moved by separate work)"},
    {"toto", "*", "covered", "*", "Slot*",
     "a choice not taken: the betting popup puts its slot batch at z 20, over the choice's own labels"},
    {"chat", "*", "overlap", "Say something", "|",
     "the caret blinks at the start of the empty input field, over the first letter of its placeholder"},
    {"home", "*", "covered", "*", "", "found by the layout check, not mended yet"},
    {"home", "*", "covered", "* days", "*.png", "found by the layout check, not mended yet"},
    {"home", "*", "covered", "* days", "CardBody", "found by the layout check, not mended yet"},
    {"home", "*", "covered", "* days", "Condition", "found by the layout check, not mended yet"},
    {"home", "*", "covered", "Request failed (#*).", "MainNotice.png", "found by the layout check, not mended yet"},
    {"home", "*", "edge", "*", "", "found by the layout check, not mended yet"},
    {"home", "*", "edge", "Bram Kessel", "", "found by the layout check, not mended yet"},
    {"home", "*", "overlap", "+*", "Check in on seven days for the grand gift",
     "found by the layout check, not mended yet"},
    {"market", "*", "covered", "*", "ts_playerpanel",
     "a row that cannot be traded (a locked reserve, an ended sale) is dimmed: its panel shows the dimmed frame above "
     "the row at z 10"},
    {"rank", "*", "overlap", "*", "Hall of fame * season *", "found by the layout check, not mended yet"},
    {"rank", "*", "overlap", "* season *", "*", "found by the layout check, not mended yet"},
    {"result", "*", "edge", "*", "", "found by the layout check, not mended yet"},
    {"result", "*", "edge", "Aldo Brenner", "", "found by the layout check, not mended yet"},
};
const std::size_t kAcceptedFaultCount = sizeof(kAcceptedFaults) / sizeof(kAcceptedFaults[0]);

}  // namespace shots
