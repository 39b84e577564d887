#include "LayoutAccepted.h"

namespace shots {

// Texts and names match as shell patterns ("*" any run, digits of counters included); an unnamed piece is "".
// Each row says why the case is what the screen should show; a fault the check finds that is not mended yet would
// be listed as "found by the layout check, not mended yet", so that every other fault still fails its test.
const AcceptedFault kAcceptedFaults[] = {
    {"chat", "*", "edge", "*", "", "the ticker's line scrolls across the screen and leaves it at the left"},
    {"ui_kit", "reward_*card", "covered", "X*", "CardBody",
     "a card reward keeps the count label at (285, 573) and lays the 1.2-scaled card at (285, -425) over it: the "
     "card's top edge crosses the count"},
    {"friends", "*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"home", "*", "covered", "*", "Body",
     "the attendance gift popup opens on the board's own layer: the board's labels under its window are hidden as "
     "under a popup"},
    {"home", "*", "covered", "*", "at_popup_stampmark_*", "the check-in stamp is stamped over the day it marks"},
    {"leagues", "*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"market", "*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"match", "formation_board_*", "edge", "*", "",
     "the substitutes' panel rests down with only the top of its cards above the screen's bottom edge; it slides up "
     "130 points to show them whole"},
    {"match", "kickoff*", "edge", "*", "",
     "a HUD player card slides in from a fifth of the screen's width outside its place"},
    {"match", "half_time_panel", "edge", "*", "",
     "a HUD player card slides in from a fifth of the screen's width outside its place"},
    {"match", "hud_cards", "edge", "*", "",
     "a HUD player card slides in from a fifth of the screen's width outside its place"},
    {"match", "*", "covered", "*", "player_*.png",
     "the pitch's players run over each other's name labels as they move"},
    {"matchflow", "rank_search*", "covered", "*", "Background_Image0.png",
     "the opponent search's full-screen background stands over the entrance while the search runs"},
    {"matchflow", "*", "covered", "*", "ItemPanel",
     "the opened item panel lies over the other slots, whose widgets stay under it by the stated depths"},
    {"matchflow", "*", "edge", "*", "",
     "the substitutes' panel rests down with only the top of its cards above the screen's bottom edge; it slides up "
     "130 points to show them whole"},
    {"rank", "*", "clip", "*", "",
     "the rank counter's digits roll through their window: a digit between two places is cut, as intended"},
    {"result", "*", "clip", "*", "",
     "the level-up digits roll through their window: a digit between two places is cut, as intended"},
    {"shop", "*", "covered", "*", "Gift",
     "with a package the purchase popup moves Buy to y 162 but leaves Gift at its single-product place (y 261), over "
     "the package's title"},
    {"shop", "*", "covered", "*", "SelectFX", "the selection glow is drawn over the chosen card"},
    {"shop", "*", "covered", "*", "Block",
     "a product above the user's level is covered by its lock (z 15, over the count at z 5 and the price at z 8; "
     "the tab's fade-in leaves it opaque); the level it needs and the lock mark stand above the cover"},
    {"squad", "*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"squad", "*", "edge", "*", "",
     "the substitutes' panel rests down with only the top of its cards above the screen's bottom edge; it slides up "
     "130 points to show them whole"},
    {"squad", "*release_popup*", "covered", "*", "CardBody",
     "the selected cards fan out 20 points apart, each over most of the card before it"},
    {"squad", "type*_panel_up", "covered", "+*", "Card*",
     "the seven substitutes stand 66 points apart on their panel, nearer than a card is wide: each card lies over "
     "the strengthen number at its left neighbour's edge"},
    {"squad", "type*_panel_up", "covered", "*", "gp_playerpanel",
     "the substitutes' panel slides up over the bottom of the pitch, where the goalkeeper's card stands under it"},
    {"squad", "own_players_preset_panel", "covered", "*", "FPBack",
     "the preset panel opens over the own-players list, whose rows at its edges show part-way under it"},
    {"toto", "*", "covered", "*", "Slot*",
     "a choice not taken: the betting popup puts its slot batch at z 20, over the choice's own labels"},
    {"chat", "*", "overlap", "Say something", "|",
     "the caret blinks at the start of the empty input field, over the first letter of its placeholder"},
    {"home", "*", "covered", "*", "MainNotice.png",
     "the main notice's picture is built at z 10 over the notice's text, both on the popup's middle"},
    {"market", "*", "covered", "*", "ts_playerpanel",
     "a row that cannot be traded (a locked reserve, an ended sale) is dimmed: its panel shows the dimmed frame above "
     "the row at z 10"},
    {"shop", "contract_list", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"toto", "*", "covered", "*", "Line1", "the product popup's light line sweeps in over the card as the popup opens"},
    {"cards", "*", "covered", "*", "pop_body_bottom",
     "the build result popup is loaded into the strengthen screen's own layer: its window lies over the screen's "
     "preview of the next level (284.5, 215) and the powers (y 189), as a popup over the screen"},
    {"tutorial", "*", "covered", "Next: +*", "pop_body_bottom",
     "the build result popup is loaded into the strengthen screen's own layer: its window lies over the screen's "
     "preview of the next level (284.5, 215), as a popup over the screen"},
    {"leagues", "*", "hidden", "tm_teampanel_*", "tm_gradebtn_click01",
     "the own club's mark is laid on its panel (scaled 0.65 by 0.3 at the panel's place), a frame a little wider than "
     "the panel"},
    {"leagues", "*", "hidden", "tm_backline_white_1st_*", "sg_resultbtn_trophy0*",
     "a place's trophy stands 64 points beside its club's panel, on the start of the line from that panel"},
    {"leagues", "*", "hidden", "tm_teampanel_*", "sg_noticebox",
     "on the last day's results the bracket of 16 is built under the notice, whose boxes stand at (96, 311) and "
     "(476, 311) over the lower panels"},
    {"start", "title_*", "covered", "*", "Back",
     "an error popup opens at z 99 on the title's own layer: the nickname label at (174, 553) lies under its window"},
    {"squad", "strategy_*", "hidden", "CardBack*", "*",
     "a set-piece taker's card lies in its slot: the slot's back frames the card and shows only around it"},
    {"squad", "strategy_*", "hidden", "CardSlot*", "*",
     "a set-piece taker's card lies in its slot: the slot frames the card and shows only around it"},
    {"friends", "tab3_*", "overlap", "*:   /*", "*",
     "the invitation page's friend count (120, 686) stands in the gap its header \"<caption>:   /30\" (70, 686) "
     "leaves for it after the colon"},
};
const std::size_t kAcceptedFaultCount = sizeof(kAcceptedFaults) / sizeof(kAcceptedFaults[0]);

}  // namespace shots
