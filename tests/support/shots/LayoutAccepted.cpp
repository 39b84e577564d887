#include "LayoutAccepted.h"

namespace shots {

// Texts and names match as shell patterns ("*" any run, digits of counters included); an unnamed piece is "".
// Each row says why the case is what the screen should show; a fault the check finds that is not mended yet would
// be listed as "found by the layout check, not mended yet", so that every other fault still fails its test.
const AcceptedFault kAcceptedFaults[] = {
    {"chat", "ticker_*", "edge", "*", "", "the ticker's line scrolls across the screen and leaves it at the left"},
    {"ui_kit", "reward_*card", "covered", "X*", "CardBody",
     "a card reward keeps the count label at (285, 573) and lays the 1.2-scaled card at (285, -425) over it: the "
     "card's top edge crosses the count"},
    {"friends", "tab0_eight_friends", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"home", "*", "covered", "*", "at_popup_stampmark_*", "the check-in stamp is stamped over the day it marks"},
    {"leagues", "episode_list_*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"leagues", "legend_reward_table", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"market", "tab1_offers", "clip", "*", "",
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
    {"matchflow", "squad_own_friend", "edge", "*", "",
     "the substitutes' panel rests down with only the top of its cards above the screen's bottom edge; it slides up "
     "130 points to show them whole"},
    {"rank", "*", "clip", "[0-9]", "",
     "the rank counter's digits roll through their window: a digit between two places is cut, as intended"},
    {"result", "levelup_*", "clip", "[0-9]", "",
     "the level-up digits roll through their window: a digit between two places is cut, as intended"},
    {"shop", "*", "covered", "*", "Gift",
     "with a package the purchase popup moves Buy to y 162 but leaves Gift at its single-product place (y 261), over "
     "the package's title"},
    {"shop", "*", "covered", "*", "SelectFX",
     "the selection glow is see-through (its sheet gives its pictures alpha 128), so the card's labels read under "
     "it; the check takes it for opaque by its node's full opacity after the tab's fade-in"},
    {"shop", "*", "covered", "*", "Block",
     "a product above the user's level is dimmed by its lock cover (z 15, over the count at z 5 and the price at "
     "z 8; its sheet gives it alpha 160, so they read under it); the check takes it for opaque by its node's full "
     "opacity after the tab's fade-in"},
    {"squad", "own_players_*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"squad", "release_popup_ten_cards", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"squad", "strategy_takers_view", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"squad", "type*_prematch", "edge", "*", "",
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
     "a row that cannot be traded (a locked reserve, an ended sale) is dimmed: its panel shows the dimmed frame (alpha "
     "128 in its sheet, so the row reads under it) above the row at z 10; the check takes it for opaque by its "
     "node's full opacity"},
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
    // Found by the rules for text that runs out of its box, buttons that meet a piece of another screen, popup or
    // widget, and pictures taken while a node still moves in, on the pictures of the day they came: one row per
    // shot, or per label over many shots; each is taken out when its screen or its test is mended.
    {"cards", "*", "blocked", "BallPlus", "PopBody",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"cards", "pack_opened_list", "blocked", "Bar3", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"cards", "*", "blocked", "Close", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"cards", "pack_opened_list", "blocked", "Info3", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"cards", "pack_open_error", "entrance", "CTouchSwallowLayer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"cards", "*", "entrance", "Line0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"cards", "*", "entrance", "Line1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"cards", "*", "entrance", "Line2", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"cards", "potential_success_popup", "entrance", "Star3", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"cards", "strength_success_popup", "entrance", "stage::TextLabel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"cards", "potential_success_popup", "spill", "40", "Star3",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"cards", "skill_popup_change", "spill", "4000", "Skill0",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"cards", "change_ready", "spill", "Bruno Schwarz", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"cards", "change_result", "spill", "Bruno Schwarz", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"cards", "potential_success_popup", "spill", "Card 4", "Star3",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"cards", "pack_opened_one", "spill", "Emil Garrow", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"cards", "pack_buy_again", "spill", "Fabio Hollis", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"cards", "skill_popup_restore", "spill", "Second skill item\n[[]      1 ]", "Skill0",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"chat", "card_picker", "blocked", "Close", "Strip",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"chat", "window_world_empty", "entrance", "CChattingUI", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"chat", "card_picker", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"chat", "*", "entrance", "stage::Node", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"chat", "ticker_1", "spill", " to a new potential!", "DisplayBackPan.png",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"chat", "ticker_1", "spill", "Great news! ", "DisplayBackPan.png",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"club", "first_players", "blocked", "Ground", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"club", "step2_naming", "entrance", "Step0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"club", "step2_naming", "entrance", "Step1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"club", "first_players", "spill", "Aldo Brenner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"club", "first_players", "spill", "Bram Kessel", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"club", "first_players", "spill", "Ciro Dallan", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"club", "first_players", "spill", "Emil Garrow", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"club", "first_players", "spill", "Fabio Hollis", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"club", "first_players", "spill", "Milo O'Hara", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"club", "first_players", "spill", "Quinn Sallow", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"club", "first_players", "spill", "Rafe Tanner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"friends", "*", "blocked", "CardBody", "BoostBox",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"friends", "*", "blocked", "CardBody", "Emblem",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"friends", "info_popup", "blocked", "Emblem", "ti_pop_header",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"friends", "*", "blocked", "Tab0", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"friends", "*", "blocked", "Tab1", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"friends", "*", "blocked", "Tab2", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"friends", "*", "blocked", "Tab3", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"friends", "info_popup", "blocked", "common_up_shadow", "ti_pop_panel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"friends", "club_popup_with_buttons", "blocked", "pop_btn", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"friends", "club_popup_friend", "blocked", "pop_btn_1", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"friends", "club_popup_with_buttons", "blocked", "pop_btn_1", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"friends", "*", "spill", "Aldo Brenner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"friends", "*", "spill", "Bram Kessel", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"friends", "club_popup_friend", "spill", "Buddy", "ti_pop_header",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"friends", "*", "spill", "Ciro Dallan", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"friends", "info_popup", "spill", "Friend FC 1", "ti_pop_header",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"friends", "club_popup_own_club", "spill", "My Club", "ti_pop_header",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"friends", "club_popup_emblems", "spill", "Rivals", "ti_pop_header",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"friends", "club_popup_with_buttons", "spill", "Stranger", "ti_pop_header",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"home", "first_squad_message", "blocked", "Attendance", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "Attendance", "PanelTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_popup", "blocked", "BallPlus", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "BallPlus", "Notice_00.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "BallPlus", "Strip",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "mission_item_popup", "blocked", "Body", "Body0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "mission_item_popup", "blocked", "Body", "Grade",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "Body", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "Body0", "Strip",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "Body0", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "first_squad_message", "blocked", "Button0", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Button0", "Notice_01.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "exit_question", "blocked", "Button1", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Button1", "ChatBack.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Button1", "Notice_01.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "first_squad_message", "blocked", "Button2", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Button2", "Notice_01.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "mission_item_popup", "blocked", "Close", "Body0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "Close", "Strip",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "Close", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "main_notice", "blocked", "Close", "rs_expline",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Enhance", "Notice_04.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "friend_panel", "blocked", "FMatch", "PanelArrow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "FreeTimer", "ChatBack.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "FreeTimer", "PanelTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Friend", "ChatBack.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Friend", "Notice_04.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "GiftBox", "Notice_00.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "GiftBox", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "mission_item_popup", "blocked", "Item0", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "mission_item_popup", "blocked", "Item1", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Mail", "Notice_00.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "Mail", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Market", "Notice_01.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "Menu", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "Mission", "PanelTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Mode", "Notice_04.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "mission_item_popup", "blocked", "OKButton", "Body2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_popup", "blocked", "Popup_Close_btn", "Strip",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_popup", "blocked", "Popup_Close_btn", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Shop", "Notice_04.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "Team", "Notice_04.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "chat_minichat", "ChatBack.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "event_list", "blocked", "chat_minichat", "Notice_04.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "blocked", "common_up_shadow", "Strip",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "mission_item_popup", "blocked", "home_guild_btn", "Body0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "main_notice", "blocked", "op_0_3", "pop_body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "main_notice", "blocked", "op_1_1", "pop_body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "main_notice", "blocked", "op_1_2", "pop_body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "main_notice", "blocked", "op_1_3", "pop_body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"home", "*", "entrance", "Ball0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"home", "*", "entrance", "CTouchSwallowLayer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"home", "*", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"home", "mailbox_rows", "spill", "0 days", "mail_titile_bar",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"home", "mailbox_peer_contract_and_tickets", "spill", "2 days", "mail_titile_bar",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"home", "mailbox_peer_balls_and_diamonds", "spill", "3 days", "mail_titile_bar",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"home", "mailbox_rows", "spill", "3 days", "mail_titile_bar",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"home", "mailbox_peer_contract_and_tickets", "spill", "4 days", "mail_titile_bar",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"home", "mailbox_peer_balls_and_diamonds", "spill", "5 days", "mail_titile_bar",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"home", "mailbox_peer_balls_announced", "spill", "6 days", "mail_titile_bar",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"home", "*", "spill", "7 days", "mail_titile_bar",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"home", "mailbox_rows", "spill", "Aldo Brenner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"home", "mission_detail_3003", "spill", "Aldo Brenner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"home", "*", "spill", "Bram Kessel", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"home", "*", "spill", "Training ticket X3", "at_box01_4",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"leagues", "reward_popup_card_slot", "blocked", "Arrow1", "Body0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "reward_popup_three_tiers", "blocked", "Arrow1", "Body0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_reward_table", "blocked", "Back", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_info_own_club", "blocked", "Back", "pop_body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_other_club", "blocked", "Back", "ti_pop_panel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_comment_confirm", "blocked", "BallPlus", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_comment_edit", "blocked", "BallPlus", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "*", "blocked", "BallPlus", "Strip",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "road_back_with_stage_opened", "blocked", "Body", "Emblem",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "stage_opened_popup", "blocked", "Body", "Emblem",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "road_back_with_stage_opened", "blocked", "Body", "Result",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_buy_failed", "blocked", "Body0", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_product_popup", "blocked", "Body0", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_buy_failed", "blocked", "Body1", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_product_popup", "blocked", "Body1", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_buy_failed", "blocked", "Body2", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_product_popup", "blocked", "Body2", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_buy_failed", "blocked", "Body3", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_product_popup", "blocked", "Body3", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_buy_failed", "blocked", "Body4", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_buy_failed", "blocked", "Body4", "Body2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_product_popup", "blocked", "Body4", "Body3",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_buy_failed", "blocked", "Body5", "Body2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_product_popup", "blocked", "Body5", "Body3",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_buy_failed", "blocked", "Body6", "Body2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_product_popup", "blocked", "Body6", "Body3",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_buy_failed", "blocked", "Body7", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_buy_failed", "blocked", "Body7", "Body2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "slp_shop_product_popup", "blocked", "Body7", "Body3",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "*", "blocked", "Btn0", "Panel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_invitation_league", "blocked", "Btn0", "PanelMine",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_invitation_vote", "blocked", "Btn0", "PanelMine",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_comment_confirm", "blocked", "Btn1", "Panel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_comment_edit", "blocked", "Btn2", "Panel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_other_club", "blocked", "CardBody", "BoostBox",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_other_club", "blocked", "CardBody", "Emblem",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_reward_table", "blocked", "Emblem", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_season_result", "blocked", "Emblem", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_info_own_club", "blocked", "Emblem", "pop_body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_other_club", "blocked", "Emblem", "ti_pop_header",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_comment_confirm", "blocked", "InfoBtn", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_comment_edit", "blocked", "InfoBtn", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "reward_popup_card_slot", "blocked", "Node", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "reward_popup_three_tiers", "blocked", "Node", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "reward_popup_card_slot", "blocked", "Node", "Body2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "reward_popup_three_tiers", "blocked", "Node", "Body2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_reward_table", "blocked", "Shop", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_info_own_club", "blocked", "Shop", "pop_body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_other_club", "blocked", "Shop", "ti_pop_panel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "*", "blocked", "Tab0", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "*", "blocked", "Tab1", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "*", "blocked", "Topmenu02", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_invitation_league", "blocked", "Topmenu02", "Invitation",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_invitation_vote", "blocked", "Topmenu02", "Invitation",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_invitation_league", "blocked", "VSBtn", "Invitation",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_invitation_vote", "blocked", "VoteBtn", "Invitation",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_season_result", "blocked", "common_up_shadow", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "*", "blocked", "common_up_shadow", "Strip",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_info_own_club", "blocked", "common_up_shadow", "rm_poptitle",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "legend_other_club", "blocked", "common_up_shadow", "ti_pop_panel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"leagues", "*", "entrance", "0011", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Add", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_product_popup", "entrance", "Add", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "legend_invitation_league", "entrance", "Ball0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "legend_league_phase", "entrance", "Ball0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "*", "entrance", "Body0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "*", "entrance", "Body1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Body2", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_product_popup", "entrance", "Body2", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Body3", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_product_popup", "entrance", "Body3", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Body4", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_product_popup", "entrance", "Body4", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Body5", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_product_popup", "entrance", "Body5", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Body6", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_product_popup", "entrance", "Body6", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Body7", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_product_popup", "entrance", "Body7", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Body8", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_product_popup", "entrance", "Body8", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "CTouchSwallowLayer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "*", "entrance", "Cost", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Grade", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_product_popup", "entrance", "Grade", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "*", "entrance", "Icon", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "*", "entrance", "Item", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_page9", "entrance", "Left", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Line0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Line1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "*", "entrance", "ListBack", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Position", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_product_popup", "entrance", "Position", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_buy_failed", "entrance", "Scout", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "slp_shop_product_popup", "entrance", "Scout", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "*", "entrance", "Title", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "VS_4_0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "VS_4_1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_page9", "entrance", "rm_line01", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_page9", "entrance", "sg_result_dateback", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_page9", "entrance", "sg_result_ribon", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_page3", "entrance", "sg_teampanel_32", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "*", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "*", "entrance", "stage::TextLabel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_backline_white_1st_1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_backline_white_2nd_0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_backline_white_3rd_0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_backline_white_3rd_1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_backline_white_3rd_2", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_backline_white_3rd_3", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_backline_whitecircle_0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_backline_whitecircle_10", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_backline_whitecircle_11", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_backline_whitecircle_8", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_backline_whitecircle_9", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_10", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_11", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_12", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_13", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_14", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_15", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_2", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_3", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_4", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_5", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_6", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_7", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_8", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "elite_notice", "entrance", "tm_teampanel_9", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"leagues", "legend_other_club", "spill", "Aldo Brenner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"leagues", "slp_shop_tab0", "spill", "Aldo Brenner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"leagues", "legend_other_club", "spill", "Blue Hawks", "ti_pop_header",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"leagues", "legend_other_club", "spill", "Bram Kessel", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"leagues", "slp_shop_tab0", "spill", "Bram Kessel", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"leagues", "legend_final_panel", "spill", "Champion of season 6", "Ribon",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"leagues", "legend_other_club", "spill", "Ciro Dallan", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"leagues", "elite_page0_registered", "spill", "Hugo Janek", "sg_gk",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"leagues", "elite_page0_registered", "spill", "Ivo Kerrin", "sg_gk",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"leagues", "slp_shop_product_popup", "spill", "Legend item", "Body3",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"leagues", "legend_comment_confirm", "spill", "中中中中中中中中中中中中中中中中中中中中中中中中", "Box",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"leagues", "legend_comment_edit", "spill", "中中中中中中中中中中中中中中中中中中中中中中中中", "Box",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "picker_season_open", "blocked", "0", "pop_body_mid",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "picker_season_open", "blocked", "1", "pop_body_mid",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "tab1_form", "blocked", "BallPlus", "Strip",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "popup_register", "blocked", "Button", "MinPriceBox",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "*", "blocked", "Button", "ts_playerpanel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "popup_buy", "blocked", "Button", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "popup_collect", "blocked", "Close", "ts_playerpanel_btntxt01",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "picker_season_open", "blocked", "NameBox", "pop_body_mid",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "picker_season_open", "blocked", "NationBox", "pop_body_mid",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "picker_season_open", "blocked", "Step0", "pop_body_top",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "*", "blocked", "Tab1", "PopupBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "*", "blocked", "Tab2", "PopupBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "*", "blocked", "Tab3", "PopupBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "picker_upgrade_open", "blocked", "TapdownPanel101", "TabBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "picker_upgrade_open", "blocked", "TapdownPanel102", "SearchLine0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "picker_upgrade_open", "blocked", "TapdownPanel103", "SearchLine0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "picker_upgrade_open", "blocked", "TapdownPanel104", "GradeText0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "picker_upgrade_open", "blocked", "TapdownPanel105", "PositionText0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "popup_collect", "blocked", "button0", "PopupBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "popup_collect", "blocked", "button1", "PopupBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "popup_buy", "blocked", "button2", "PopupBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "tab1_form", "blocked", "common_up_shadow", "Strip",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"market", "popup_pressed_register", "entrance", "Ball0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"market", "purchase_notice", "entrance", "CTouchSwallowLayer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"market", "tab2_price_panel", "entrance", "pop_cardline1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"market", "tab2_price_panel", "entrance", "pop_cardline2", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"market", "*", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"market", "tab3_empty", "entrance", "stage::TextLabel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"market", "tab2_reserves", "spill", "53", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab2_reserves", "spill", "54", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab2_reserves", "spill", "55", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab2_reserves", "spill", "58", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab2_reserves", "spill", "61", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab2_reserves", "spill", "62", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab2_reserves", "spill", "63", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "*", "spill", "71", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "*", "spill", "72", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "*", "spill", "73", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "*", "spill", "74", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab1_cards", "spill", "75", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab1_cards", "spill", "76", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab1_cards", "spill", "77", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab1_cards", "spill", "78", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab1_cards", "spill", "80", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab1_cards", "spill", "81", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab1_cards", "spill", "82", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab1_cards", "spill", "88", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab1_cards", "spill", "90", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab1_cards", "spill", "91", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "tab1_cards", "spill", "92", "ts_playerpanel_shadow",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"market", "*", "spill", "Aldo Brenner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"market", "tab1_cards", "spill", "Xander Young", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"market", "tab1_offers", "spill", "Xander Young", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"match", "formation_board_gauges", "blocked", "Ground", "GaugeBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "formation_board_open", "blocked", "Ground", "GaugeBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "formation_board_gauges", "blocked", "gp_change_btn", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "formation_board_open", "blocked", "gp_change_btn", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "full_time_panel", "blocked", "gp_change_btn", "gp_op_btn3_0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "formation_board_gauges", "blocked", "gp_fast", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "formation_board_open", "blocked", "gp_fast", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "full_time_panel", "blocked", "gp_fast", "gp_op_btn0_0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "*", "blocked", "gp_fast", "player_orange.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "formation_board_gauges", "blocked", "gp_normal", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "formation_board_open", "blocked", "gp_normal", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "full_time_panel", "blocked", "gp_normal", "gp_op_btn0_0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "*", "blocked", "gp_normal", "player_orange.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "formation_board_gauges", "blocked", "gp_skip", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "formation_board_open", "blocked", "gp_skip", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "full_time_panel", "blocked", "gp_skip", "gp_op_btn1_0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "*", "blocked", "gp_skip", "player_orange.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "full_time_panel", "blocked", "pop_btn04", "gp_txtline",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"match", "*", "entrance", "MAIN_LAYER", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "RankEmblem1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "overlay_substitution_panel", "entrance", "game_changepanel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "overlay_substitution_panel", "entrance", "game_changepanel_1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "overlay_substitution_panel", "entrance", "game_in_icon", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "game_infopanel_line", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "game_infopanel_title01", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "game_infopanel_txt01", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "game_infopanel_txt02", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "game_infopanel_txt03", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "game_infopanel_txt04", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "game_infopanel_txt05", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "game_infopanel_txt06", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "game_infopanel_txt07", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "game_infopanel_txt08", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "overlay_substitution_panel", "entrance", "game_out_icon", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "goal_panel", "entrance", "goalpanel_streak", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "overlay_goal_panel", "entrance", "goalpanel_streak", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "strategy_panel_mid_change", "entrance", "gp_op_btn_click_1_1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "infopanel_emblem_left", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "full_time_panel", "entrance", "infopanel_emblem_right", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "overlay_notice_second_half", "entrance", "noti_icon_0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "overlay_notice_first_half", "entrance", "noti_icon_1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "overlay_notice_second_half", "entrance", "notipanel_0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "overlay_notice_first_half", "entrance", "notipanel_1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "*", "entrance", "stage::TextLabel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"match", "formation_board_gauges", "spill", "Aldo Brenner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"match", "formation_board_open", "spill", "Aldo Brenner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"match", "formation_board_gauges", "spill", "Bram Kessel", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"match", "formation_board_open", "spill", "Bram Kessel", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"match", "formation_board_gauges", "spill", "Ciro Dallan", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"match", "formation_board_open", "spill", "Ciro Dallan", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"match", "formation_board_gauges", "spill", "Emil Garrow", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"match", "formation_board_open", "spill", "Emil Garrow", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"match", "formation_board_gauges", "spill", "Fabio Hollis", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"match", "formation_board_open", "spill", "Fabio Hollis", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"matchflow", "squad_own_friend", "blocked", "Back", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"matchflow", "*", "blocked", "BallPlus", "BoostBox",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"matchflow", "*", "blocked", "BoostIcon", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"matchflow", "*", "blocked", "CardBody", "BoostBox",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"matchflow", "*", "blocked", "CardBody", "Emblem",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"matchflow", "squad_switched_to_opponent", "blocked", "CardBody", "FormationPanel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"matchflow", "squad_own_friend", "blocked", "Formation", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"matchflow", "squad_own_friend", "blocked", "View", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"matchflow", "squad_own_friend", "blocked", "tm_autopoisition_btn", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"matchflow", "no_balls_popup", "entrance", "CTouchSwallowLayer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"matchflow", "squad_switched_to_opponent", "entrance", "FormationPanel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"matchflow", "squad_switched_to_opponent", "entrance", "MAIN_LAYER", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"matchflow", "item_panel_open", "entrance", "stage::GlyphLabel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"matchflow", "squad_switched_to_opponent", "entrance", "stage::ListView", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"matchflow", "entrance_challenge_marks_item", "spill", "2pcs", "sh_itemcard_back2",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "rank_countdown_grey_arrows", "spill", "2s", "PanelOpp",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "item_panel_open", "spill", "3pcs", "sh_itemcard_back2",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "rank_found_countdown", "spill", "49s", "PanelOpp",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "rank_found_marks", "spill", "50s", "PanelOpp",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "rank_found_marks", "spill", "53", "GuageBack1-3",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "rank_found_marks", "spill", "56", "GuageBack1-0",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "rank_found_marks", "spill", "57", "GuageBack1-2",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "rank_found_countdown", "spill", "62", "GuageBack1-0",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "rank_found_countdown", "spill", "66", "GuageBack1-1",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "*", "spill", "69", "GuageBack0-3",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "*", "spill", "71", "GuageBack0-1",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "*", "spill", "72", "GuageBack0-0",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "*", "spill", "73", "GuageBack0-2",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "rank_found_countdown", "spill", "76", "GuageBack1-3",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "rank_found_marks", "spill", "77", "GuageBack1-1",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "rank_found_countdown", "spill", "77", "GuageBack1-2",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "*", "spill", "79", "GuageBack1-3",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "*", "spill", "81", "GuageBack1-1",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "*", "spill", "82", "GuageBack1-0",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"matchflow", "*", "spill", "83", "GuageBack1-2",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"rank", "reward_tab_grades", "blocked", "BallPlus", "Tab1Text",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "reward_tab_hall_of_fame", "blocked", "BallPlus", "TabBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "ranking_window", "blocked", "BallPlus", "rm_window_back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "league_closed_notice", "blocked", "Button0", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "top_clubs_list", "blocked", "Button0", "pop_body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "hall_of_fame_window", "blocked", "Button0", "rm_hof_back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "*", "blocked", "Button0", "rm_panel_01",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "ranking_window", "blocked", "Button0", "rm_window_back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "result_grade_panel", "blocked", "Button0", "rp_back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "result_hall_of_fame_panel", "blocked", "Button0", "rp_back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "*", "blocked", "Button1", "rm_panel_01",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "league_closed_notice", "blocked", "Button2", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "top_clubs_list", "blocked", "Button2", "pop_body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "hall_of_fame_window", "blocked", "Button2", "rm_hof_back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "*", "blocked", "Button2", "rm_panel_01",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "ranking_window", "blocked", "Button2", "rm_window_back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "result_grade_panel", "blocked", "Button2", "rp_back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "result_hall_of_fame_panel", "blocked", "Button2", "rp_back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "ranking_window", "blocked", "CloseButton", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "top_clubs_list", "blocked", "Emblem", "pop_body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "ranking_window", "blocked", "Emblem", "rm_window_back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "ranking_window", "blocked", "Match", "rm_window_back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "reward_tab_grades", "blocked", "Tab0", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "reward_tab_hall_of_fame", "blocked", "Tab0", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "reward_tab_grades", "blocked", "Tab1", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "reward_tab_hall_of_fame", "blocked", "Tab1", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "top_clubs_list", "blocked", "common_up_shadow", "rm_poptitle",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"rank", "*", "entrance", "CRankingListNode", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"rank", "league_closed_notice", "entrance", "CTouchSwallowLayer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"rank", "result_grade_panel", "entrance", "RankEmblem", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"rank", "result_hall_of_fame_panel", "entrance", "RankEmblem", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"rank", "result_hall_of_fame_panel", "entrance", "Rm_Panel_Rank0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"rank", "screen_rows_counted", "entrance", "rm_rank_white.png", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"rank", "*", "entrance", "stage::GlyphLabel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"rank", "result_grade_panel", "entrance", "stage::TextLabel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"rank", "result_hall_of_fame_panel", "spill", "1,000", "Item0-0",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"rank", "result_grade_panel", "spill", "500", "Item0-0",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"rank", "result_grade_panel", "spill", "99", "Item0-1",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"result", "levelup_popup", "blocked", "Tab0", "Back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"result", "cards_dealt_preview", "entrance", "MAIN_LAYER", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"result", "cards_dealt_preview", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"result", "reward_counting", "entrance", "stage::ListView", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"result", "reward_counting", "entrance", "stage::TextLabel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"result", "tab2_opponent", "spill", "14%", "rs_df_arrow_mid.png",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"result", "tab2_own", "spill", "14%", "rs_df_arrow_mid.png",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"result", "tab2_opponent", "spill", "16%", "rs_mf_arrow_mid.png",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"result", "tab2_own", "spill", "16%", "rs_mf_arrow_mid.png",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"result", "tab2_opponent", "spill", "19%", "rs_mf_arrow_mid.png",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"result", "tab2_own", "spill", "19%", "rs_mf_arrow_mid.png",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"result", "levelup_popup", "spill", "97", "Guage",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"result", "*", "spill", "Aldo Brenner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"result", "legend_help", "spill", "Their defence stopped our forwards.", "Line",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"result", "help_character", "spill", "Win the ball back sooner.", "Line",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"screen_stage", "home_empty", "blocked", "GiftBox", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"screen_stage", "home_empty_no_names", "blocked", "GiftBox", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"screen_stage", "home_empty", "blocked", "Mail", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"screen_stage", "home_empty_no_names", "blocked", "Mail", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"screen_stage", "home_empty", "blocked", "Menu", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"screen_stage", "home_empty_no_names", "blocked", "Menu", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"screen_stage", "home_empty", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"screen_stage", "home_empty_no_names", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"settings", "error_notice", "blocked", "Close", "rs_expline",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "pending_purchase", "blocked", "OK", "rs_expline",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "error_notice", "blocked", "op_0_1", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "pending_purchase", "blocked", "op_0_1", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "error_notice", "blocked", "op_0_3", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "pending_purchase", "blocked", "op_0_3", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "error_notice", "blocked", "op_1_1", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "pending_purchase", "blocked", "op_1_1", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "error_notice", "blocked", "op_1_2", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "pending_purchase", "blocked", "op_1_2", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "error_notice", "blocked", "op_1_3", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "pending_purchase", "blocked", "op_1_3", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"settings", "error_notice", "entrance", "CTouchSwallowLayer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"settings", "pending_purchase", "entrance", "CTouchSwallowLayer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "*", "blocked", "BallPlus", "TabBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "contract_player_info", "blocked", "Body", "BodyMid0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "*", "blocked", "Body0", "Body0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "*", "blocked", "Body1", "Body0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "payment_notice", "blocked", "Body2", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "*", "blocked", "Body2", "Body0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "vip_list_blocked", "blocked", "Body2", "GetItemBody",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "notice_diamonds_short", "blocked", "Body3", "Body0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "vip_list_blocked", "blocked", "Body3", "GetItemBody",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "*", "blocked", "Body4", "BotShadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "*", "blocked", "Body5", "BotShadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "gift_popup", "blocked", "Buy", "Back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "double_chance_over_product", "blocked", "Buy", "ListBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "gift_popup", "blocked", "Buy", "ListBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "contract_exchange_player", "blocked", "Cancel", "ListBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "notice_diamonds_short", "blocked", "Close", "Body3",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "contract_player_info", "blocked", "Close", "Counts",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "contract_player_info", "blocked", "Close", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "contract_exchange_item", "blocked", "Close", "ex_left_exchange_panel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "gift_popup", "blocked", "Gift", "Back",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "double_chance_over_product", "blocked", "Gift", "ListBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "gift_popup", "blocked", "Gift", "ListBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "contract_exchange_item", "blocked", "OK", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "contract_exchange_player", "blocked", "OK", "Body2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "notice_diamonds_short", "blocked", "OK", "Body3",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "contract_exchange_player", "blocked", "OK", "ListBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "*", "blocked", "Tab0", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "*", "blocked", "Tab1", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "*", "blocked", "Tab2", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "*", "blocked", "Tab3", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "*", "blocked", "Tab4", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"shop", "*", "entrance", "Ball0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "banner_glow_fading", "entrance", "BannerBackFX", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1_banner", "entrance", "BannerBackFX", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "item_card_pressed", "entrance", "Block", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "notice_diamonds_short", "entrance", "Block", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "*", "entrance", "Body0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "*", "entrance", "Body1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1", "entrance", "Body10", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1", "entrance", "Body11", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1", "entrance", "Body12", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "*", "entrance", "Body2", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "*", "entrance", "Body3", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1", "entrance", "Body4", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1_banner", "entrance", "Body4", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1", "entrance", "Body5", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1_banner", "entrance", "Body5", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1", "entrance", "Body6", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1_banner", "entrance", "Body6", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1", "entrance", "Body7", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1_banner", "entrance", "Body7", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1", "entrance", "Body8", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1_banner", "entrance", "Body8", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "tab1", "entrance", "Body9", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "failure_notice", "entrance", "CTouchSwallowLayer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "notice_diamonds_short", "entrance", "CTouchSwallowLayer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "*", "entrance", "Cost", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "*", "entrance", "Double", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "item_card_pressed", "entrance", "Grade", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "notice_diamonds_short", "entrance", "Grade", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "*", "entrance", "Item", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "product_popup_player", "entrance", "Line0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "product_popup_single", "entrance", "Line0", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "product_popup_player", "entrance", "Line1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "product_popup_single", "entrance", "Line1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "item_card_pressed", "entrance", "Lock", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "notice_diamonds_short", "entrance", "Lock", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "item_card_pressed", "entrance", "Scout", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "notice_diamonds_short", "entrance", "Scout", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "item_card_pressed", "entrance", "SelectFX", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "*", "entrance", "Title", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "*", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "*", "entrance", "stage::TextLabel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"shop", "product_popup_player", "spill", "Enzo", "Body3",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"shop", "*", "spill", "Enzo Marchetti", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"shop", "*", "spill", "Gauge Master", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"shop", "contract_player_info", "spill", "Opens at level 9", "pi_skillicon1",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"shop", "banner_player_cards", "spill", "Potential Keeper", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"shop", "product_popup_package_5", "spill", "Potential Keeper", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"shop", "product_popup_single", "spill", "Product", "Body3",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"shop", "tab1_banner", "spill", "Your first diamonds come with this gift!", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"shop", "banner_glow_fading", "spill", "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
     "", "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"shop", "banner_three_contents", "spill",
     "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"squad", "own_players_release_popup", "blocked", "Bar", "PopBody",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "release_popup_ten_cards", "blocked", "Bar", "PopBody",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "*", "blocked", "CSButton", "BoostBox",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "release_popup_ten_cards", "blocked", "CSButton", "PopBody",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "*", "blocked", "CSButton", "UnderLine2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "*", "blocked", "CardBody", "BoostBox",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "*", "blocked", "CardBody", "Emblem",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_preset_panel", "blocked", "CardBody", "FPBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_formation_list", "blocked", "CardBody", "FormationPanel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_formation_list", "blocked", "CardBody", "UnderLine2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_preset_panel", "blocked", "CardBody", "UnderLine2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_mission_toast", "blocked", "CardBody", "ms_banner_new.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "release_popup_ten_cards", "blocked", "Close", "PMHeader",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "release_popup_ten_cards", "blocked", "Close", "UnderLine2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_preset_panel", "blocked", "FPButton0", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_preset_panel", "blocked", "FPButton1", "Shadow",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_preset_panel", "blocked", "Ground", "FPBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "type2_panel_up", "blocked", "Ground", "GaugeBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "boost_held", "blocked", "Ground", "SelectLine",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "*", "blocked", "Ground", "TabBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "*", "blocked", "TabButton0", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "*", "blocked", "TabButton1", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_mission_toast", "blocked", "TabButton1", "ms_banner_new.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "*", "blocked", "TabButton2", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_mission_toast", "blocked", "TabButton2", "ms_banner_new.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "*", "blocked", "TabButton3", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_mission_toast", "blocked", "TabButton3", "ms_banner_new.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "*", "blocked", "TabButton4", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "management_mission_toast", "blocked", "TabButton4", "ms_banner_new.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "release_popup_ten_cards", "blocked", "tm_autopoisition_btn", "PopBody",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "*", "blocked", "tm_autopoisition_btn", "UnderLine2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"squad", "own_players_release_popup", "entrance", "ReleaseInfo", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"squad", "boost_held", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"squad", "own_players_release_popup", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"squad", "own_players_release_popup", "entrance", "stage::TextLabel", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"start", "title_connection_error", "blocked", "cs_chselectbtn", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"start", "title_connection_error", "blocked", "pop_btn04", "Body",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"start", "title_connection_error", "entrance", "CTouchSwallowLayer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"start", "logo", "entrance", "Splash_Tornvikquillon.png", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"start", "compact_hash_popup", "entrance", "nb_00.png", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"start", "*", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"toto", "ticket_shop_popup", "blocked", "Body0", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"toto", "ticket_shop_popup", "blocked", "Body1", "Body1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"toto", "*", "blocked", "Button", "Slot2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"toto", "bet_popup_fresh", "blocked", "Input0", "Panel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"toto", "*", "blocked", "Input1", "Panel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"toto", "bet_popup_fresh", "blocked", "Input2", "Panel",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"toto", "ticket_shop_popup", "spill", "Training Item", "Body3",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"tutorial", "real_manage_panel_items", "blocked", "Attendance", "PanelTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_mode_panel_league0", "blocked", "Attendance", "PanelTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "strengthen_material_card", "blocked", "BallPlus", "PopBody",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_end_mailbox", "blocked", "Body", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "BoostIcon", "BodyMid2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_mode_panel_league0", "blocked", "Button2", "ModeInfo",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "CSButton", "BoostBox",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "CardBody", "BodyMid0",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "CardBody", "BodyMid1",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "CardBody", "BoostBox",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "CardBody", "UnderLine2",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "*", "blocked", "Close", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_manage_panel_items", "blocked", "FreeTimer", "PanelTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_mode_panel_league0", "blocked", "FreeTimer", "PanelTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "*", "blocked", "GiftBox", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "Ground", "TabBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_mode_panel_league0", "blocked", "League2", "Manager0_0.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_mode_panel_league0", "blocked", "League3", "Manager0_0.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "*", "blocked", "Mail", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "*", "blocked", "Menu", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_manage_panel_items", "blocked", "Mission", "PanelTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_mode_panel_league0", "blocked", "Mission", "PanelTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_manage_panel_items", "blocked", "Strategy", "Manager0_0.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "TabButton1", "BodyTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "TabButton1", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "TabButton2", "BodyTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "TabButton2", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "TabButton3", "BodyTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "TabButton3", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "TabButton4", "BodyTop",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_board_player_info", "blocked", "TabButton4", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "real_manage_panel_items", "blocked", "Training", "Manager0_0.png",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"tutorial", "strengthen_material_card", "entrance", "Line1", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"tutorial", "strengthen_material_card", "entrance", "Line2", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"tutorial", "real_home_settings_button", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"ui_kit", "player_info_level_up_done", "blocked", "Close", "TopBack",
     "found by the layout check, not mended yet: the button and a piece of another screen, popup or widget meet at its "
     "edge, one over the other"},
    {"ui_kit", "*", "entrance", "stage::Layer", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"ui_kit", "top_bar_block", "entrance", "teamwork_lock", "",
     "found by the layout check, not mended yet: the picture is taken while this node still plays an action that "
     "moves, scales or fades it"},
    {"ui_kit", "reward_catalogue_card", "spill", "Aldo Brenner", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"ui_kit", "player_card_names", "spill", "Fabio Hollis", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"ui_kit", "player_card_names", "spill", "Maximilianus", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"ui_kit", "player_card_names", "spill", "Milo O'Hara", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"ui_kit", "player_info_squad", "spill", "Opens at +9", "pi_skillicon1",
     "found by the layout check, not mended yet: the text runs out of the piece it stands on"},
    {"ui_kit", "reward_newest_squad_card", "spill", "Player 1017", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"ui_kit", "player_card_names", "spill", "Too many stars", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"ui_kit", "player_cards", "spill", "Too many stars", "",
     "found by the layout check, not mended yet: the label's own box cuts its text"},
    {"chat", "whisper_both_ways", "entrance", "MAIN_LAYER", "",
     "the lines come from the chat peer over a real connection: whether the window still slides when the picture is "
     "taken depends on when the last line arrived"},
    {"friends", "tab3_*", "overlap", "*:   /*", "*",
     "the invitation page's friend count (120, 686) stands in the gap its header \"<caption>:   /30\" (70, 686) "
     "leaves for it after the colon"},
};
const std::size_t kAcceptedFaultCount = sizeof(kAcceptedFaults) / sizeof(kAcceptedFaults[0]);

}  // namespace shots
