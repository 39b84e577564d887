/*
 * Holds the table of layout faults that the suites' pictures are allowed to show, each with the
 * reason it stands. The strings above the table are reasons that several rows may point at, so one
 * cause is worded once; a reason used in one place is mostly written in its row. A row ties a
 * screen area, a shot, a kind of fault and the one or two pieces concerned to its reason, and the
 * row count is worked out from the table itself. It is constant data with no code that runs, so
 * changing what is accepted means changing a pattern or a row, while changing a reason alters the
 * explanation and not what matches.
 */
#include "LayoutAccepted.h"

namespace shots {

// Texts and names match as shell patterns ("*" any run, digits of counters included); an unnamed piece is "".
// Each row names its shot or its label and says why the case is what the screen shows: what lies over what, and why
// it stands; a row goes when its screen or its test is mended.

// The reasons the rows of one cause share.
constexpr const char* kEliteGroupName =
    "an elite cup group's club name stands in a box of 65 by 16 points, as the groups' board gives it: it holds about "
    "eight letters, so the game peer's longer club names (a town and a number) show their start";
// The rows with this reason spell out each sample name and leave the second piece empty, because
// the name is cut by its own box and not by another picture. The shortest names listed have 11
// characters with the space, as "Player 1017", just over the ten or so that fit; "Potential
// Keeper" has 16. A new long sample name matches none of these rows until it gets its own.
constexpr const char* kCardName =
    "a player card's name box is 75 by 13 points at the card's scale, centred, as the card's label table gives it: it "
    "holds about ten letters, so a longer sample name shows its first word";
// The rows carry the banner's whole line with no wildcard, so the text here and the text the suite
// sends must stay equal to the letter. Lengthening or shortening the run of "c" in the test
// without doing the same in its rows would bring the fault back.
constexpr const char* kBannerLong =
    "the suite sends the banner a line longer than its one-line text box (the box's width as given): the box shows the "
    "line's start and cuts the rest";
// These rows name the small picture as the second piece, such as Guage or Ribon, spelled as the
// rows have it. One text holds a real square bracket: its pattern writes "[[]", a set with the
// single member "[", because a bare "[" would open a set and not match itself. That same text
// spans two lines, so its line break is part of the pattern.
constexpr const char* kOnIcon =
    "the text stands over a small picture (an icon, a star, a plate or a gauge) that the check takes for its box: it "
    "is laid beside or across the picture as the layout places them, not in it";
// The number of days is literal in each row, so "3 days" is accepted on the shots listed for it
// and "1 days" on none. The pattern mailbox_peer_balls_* lets one "5 days" row serve both the
// balls_and_diamonds and the balls_announced picture, and "7 days" is accepted on any home shot.
constexpr const char* kMailDays =
    "a mail row's days-left text stands at the right end of its title bar and reaches past the bar's end (the bar and "
    "the text's places as given)";
// Six rows use this: the own and the opponent picture, each with 14% on the rs_df arrow and 16%
// and 19% on the rs_mf arrow. The percentages come from the sample match, so a change in its
// attack numbers, say from 14% to 15%, needs the rows changed too.
constexpr const char* kShareArrow =
    "a line's share of the attacks stands on the middle piece of its arrow, which is 10 points wide: the percentage "
    "runs past it onto the arrow's other pieces";
// The single row for this uses the pattern [0-9][0-9], which matches a text of exactly two digits:
// "57" is accepted, "7" and "100" are not. It holds for any market shot, so the narrow text
// pattern and the named shadow piece are what keep it from accepting other texts.
constexpr const char* kMarketStats =
    "a market row's statistics numbers stand at the row panel's lower edge, partly past the panel's shadow that lies "
    "under their middle (the row's pieces as given)";
// As the title is centred, a name wider than the header piece sticks out by half the difference at
// each end. The rows give each sample club's name in full against ti_pop_header, so a club renamed
// in the sample data has to be renamed here.
constexpr const char* kClubTitle =
    "the club popup's title (the club's name) is centred on the popup's header and reaches past the header piece under "
    "it";
// The text is "*" here because the line's wording does not matter, only the pan it runs past. The
// ticker shots need separate rows for the line leaving the screen ("edge") and for its still
// moving ("entrance"), since a row accepts one kind of fault.
constexpr const char* kTickerPan =
    "the ticker's line scrolls through its pan from the right edge to the left: part-way it runs past the pan's ends";
// The seconds are literal: "2s", "49s" and "50s", each tied to one shot. They depend on the moment
// the test takes the picture, so a test that waits one second longer would show another number,
// which its row does not match.
constexpr const char* kCountdown =
    "the search countdown's seconds stand at the edge of the opponent panel they count down for";
// The second piece names the exact icon: on the grade panel 500 belongs to Item0-0 and 99 to
// Item0-1. The comma in "1,000" is part of the label's text and of the pattern, so a change in how
// counts are written would stop the match.
constexpr const char* kRewardCount =
    "a reward's count stands at the foot of its item icon and runs past the icon's width (the icon and count places as "
    "given)";
// The y given is the bar's middle: 805 less half of 96 is 757, and 805 plus 48 is 853, the top of
// the 853-point design. The overlap is therefore small, 3 points for hub tabs that end at 760 and
// 7 for shop tabs that end at 764. If the bar or the tabs move so that more is covered, these rows
// would still match by name, so check the numbers again then.
constexpr const char* kTopBar =
    "the top bar's back (TopBack, 569 by 96 at y 805: its lower edge at y 757) reaches over the top edge of the "
    "buttons standing just under the bar (the hub tabs at y 710 to 760, the shop's at 716 to 764); the bar is a widget "
    "laid over the screen, and the part of the button seen below it takes the touch";
// With its middle at 817 the strip runs from y 781 to 853, so it covers the upper 72 points of the
// 96-point top bar and leaves the lowest 24 free. That is why the rows name top-bar pieces such as
// BallPlus, Emblem and common_up_shadow. The strip is the second piece in each row, which keeps
// the same buttons reported when something else lies over them.
constexpr const char* kNoticeStrip =
    "a top notice's strip (569 by 72 at y 817) lies over the top bar and the top of the screen for the few seconds it "
    "shows; the buttons under it take touches again once it goes";
// What makes this acceptable is the home screen's touch lock, not the drawing: without it a touch
// on the panel could set off the button beneath. Keep the lock set for as long as the panel is
// open. The panel is named by its parts, PanelTop over Attendance, FreeTimer and Mission, and
// PanelBody over chat_minichat.
constexpr const char* kHomePanel =
    "a home panel (mode, management, friend) opens over the home buttons under it and lays no touch-swallowing piece "
    "on them: a touch still reaches them, and the home screen's touch lock, set while the panel is open, makes them "
    "ignore it";
// The body spans x 75 to 495 (285 less and plus 210) and y 250 to 550. A row 560 wide is 140
// points wider, so with the same middle it shows 70 points on each side, and there the popup does
// not stop a touch.
constexpr const char* kStageBody =
    "the stage-opened popup's body (420 by 300, centred at (285, 400)) is the piece of the popup that swallows the "
    "touches on it; the stage rows under it are 560 wide and run out past both its sides, where a touch still reaches "
    "them";
// The rows cover the season picker's picture. The row with "*" is tied to pop_body_mid, so it does
// not reach the step button, which lies under pop_body_top and has its own row. A picture of the
// club or country picker would need rows for its own shot name.
constexpr const char* kMarketPicker =
    "the market's list picker (club, season, country) opens over the search form and lays no touch-swallowing piece on "
    "it: its frame and rows lie over the form's step button, name box and select boxes, where a touch still reaches "
    "them, and the market's touch block, set while the picker is open, makes them ignore it";
// The rows name Emblem, BallPlus and common_up_shadow under the popup's Body. The same buttons
// also appear in leagues rows under Strip with the notice's reason: the second piece tells the two
// causes apart, so it should not be widened to "*".
constexpr const char* kSeasonResult =
    "the legend season's result popup stands over the final ranking, whose table is hidden, and lays no "
    "touch-swallowing piece: a touch on a top-bar button still seen above its window reaches the button, and the touch "
    "lock the popup holds while it is shown makes it ignore the touch";
// Each window is known by its own back: pop_body and rm_poptitle for the top clubs, rm_hof_back
// for the hall of fame, rm_window_back for the ranking. The ranking window's CloseButton is not
// among these rows, as what meets it is the top bar, and it carries that reason instead.
constexpr const char* kRankWindow =
    "a rank window (the hall of fame, the friends' ranking, the top clubs) opens over the rank screen and lays no "
    "touch-swallowing piece on it: a touch on a bottom or top-bar button still seen beside the window reaches it, and "
    "the touch lock the screen sets while the window is open makes it ignore the touch";
// The ground for accepting these is the touch lock, which has to be set before the window can be
// touched and held until it closes. The first row takes BallPlus under PopBody on any cards shot;
// the picker_* row takes whatever button lies under PopBody, so a button added to that screen is
// accepted without a new row.
constexpr const char* kLockedTopBar =
    "a popup that covers the screen below the top bar and sets the touch lock while it is open (the card picker, the "
    "card change's own-card list) leaves the top bar's BallPlus seen beside its window: a touch reaches it, and the "
    "top bar ignores every touch while the lock is set";
// Back is kept apart from the locked buttons of the same shot because another rule guards it: the
// screen tests whether the list is open, not the touch lock. If that test went away, a touch on
// Back could leave the screen under the open list while this row still matched.
constexpr const char* kChangeList =
    "the card change's own-card list covers the screen below the top bar, the screen's Back at its foot too; the "
    "screen ignores Back while the list is open, and the list's own Close answers";
// In this reason's row "Back" stands in the second-piece place and is the popup's picture lying
// over Tab0. In the card change list's row "Back" stands in the first place and is the button that
// is covered. The order of the two names carries the meaning, so they cannot be swapped.
constexpr const char* kLevelUpWindow =
    "the level-up popup opens over the screen under it (the result screen after a match, the item screen in its own "
    "picture) with no touch-swallowing piece: the chosen tab shows beside its window and the unchosen ones take "
    "touches there too, and the touch lock the popup sets while it shows makes the screen ignore them";
// The pattern pop_body_* takes pop_body_mid_2 and pop_body_bottom but not a plain pop_body, since
// the underscore must be there. In the same way *Select takes both LeftSelect and TR_LeftSelect.
// As the popup shares the screen's layer, its pieces and the screen's are told apart here by name
// alone.
constexpr const char* kBuildPopup =
    "the build result popup is loaded into the strengthen screen's own layer: its window (pop_body_mid_2, "
    "pop_body_bottom) lies over part of the screen's material slots and its info button; the popup lays no "
    "touch-swallowing piece over them, so where they are still seen a touch reaches them";
// This is for pieces that touch at their edges by a few points, as Body4 and Body5 with BotShadow
// or the hub's tabs with ms_banner_new.png. The same banner over a CardBody is given the panel
// reason instead, so choose by what lies under the piece and not by the piece's name.
constexpr const char* kListFrame =
    "a list's or panel's frame piece (its underline, bottom shadow, tab back, search line or banner) meets the edge of "
    "a button beside it by a few points, as their places are given";
// The board stays in use beside these panels, so a touch on the seen part of a card is meant to
// reach it, and no lock is claimed here as it is for the popups. The rows name the panel's own
// piece: FPBack for the presets, FormationPanel for the list, ms_banner_new.png for the mission
// toast.
constexpr const char* kCardOnPanel =
    "a panel or popup opened over the board (the preset panel, the formation list, the player info popup, the mission "
    "toast, the stage popup) lies over the edge of a card or button under it and swallows no touch over all of it: "
    "where the card or button is still seen a touch reaches it";
// The pitch, named Ground, is the lower piece by design, and what lies on it varies: Shadow,
// GaugeBack, FPBack, SelectLine or TabBack. The squad row for TabBack holds on any shot; the
// others are tied to the shots where their piece is seen, so a new piece laid on the pitch is
// still reported.
constexpr const char* kPitch =
    "the pitch takes touches under the cards and panels laid on it: the card's or panel's piece stands on it, as the "
    "board has it";
// The count's text differs by shop: X10 and X5 are literal, while the ticket shop uses X[0-9]*, an
// X, one digit and then anything. That takes X5 and X10 but not a name such as "Xander", whose
// second letter is no digit. Line1 as the second piece keeps a count hidden by something else
// reported.
constexpr const char* kRestLine =
    "the product popup's light line comes to rest at (370, 451) as its layout places it, a 3-point line across the "
    "foot of the card's count: the count reads above and below it";
// Market rows tie this to PopupBack and squad rows to PopBody. The pattern button[0-2] takes
// button0, button1 and button2, so a fourth such button would be reported. As with the other
// locked popups, the reason holds only while the popup's touch lock is set.
constexpr const char* kPopupOverScreen =
    "the screen's popup (the market's trade popup, the release popup, the closed-league notice) stands over the "
    "screen's tabs, buttons and rows while it is open, its window over what runs out from under it; the screen takes "
    "no touch meanwhile (the popup's touch lock)";
// This and the reasons after it up to the strategy change serve rows of the kind "entrance", where
// a picture is taken with a piece still on its way. Waiting longer would not help here, since the
// next screen takes over on the very frame the fade ends.
constexpr const char* kEnterSplashLogo =
    "the splash's finish poll meets the end of the logo's 0.3 s fade on the frame it ends and hands over at once: the "
    "logo is never drawn at rest, so the picture is the fade's last frames, the logo nearly whole";
// A pulse lasts 0.5 s and the next starts at most 0.4 s after the last one began, so a new one is
// under way before the old one ends and there is no still moment to wait for. A test that waits
// for this screen to come to rest would run to its limit.
constexpr const char* kEnterDigitPulse =
    "under the popup the download's percentage digits pulse one after another for good (a 0.5 s grow and fade on a "
    "random digit every 0.2 to 0.4 s): that screen never comes to rest";
// The lock looks still for most of the block, but the waiting and the fading are one action, so it
// counts as moving from the start. Its row is tied to teamwork_lock in one shot; any other top-bar
// piece caught moving there is still reported.
constexpr const char* kEnterBlockLock =
    "the block's lock stands on the top bar for the block's whole time and fades out as it ends, one wait-and-fade: "
    "the picture shows the block running";
// Two rows share this, one for MAIN_LAYER and one for stage::Layer, as the moving pieces come
// under two names. Both give cards_dealt_preview in full, which does not match cards_dealt: that
// picture is meant to be at rest, and a card still moving in it stays a fault.
constexpr const char* kEnterDealing =
    "the picture shows the three cards on their way while they are dealt, the time Next is ignored; cards_dealt "
    "shows them at rest";
// The rows name stage::ListView and stage::TextLabel, which are kinds of node and not the names of
// single pieces. They would therefore take any list or label reported under those words in
// reward_counting. The picture of the finished prize has no such row, so reels still turning there
// are reported.
constexpr const char* kEnterReels =
    "the prize reels are shot while they stop one after another, units first, as the test checks them; "
    "reward_end_friend shows the counted prize at rest";
// The panel and its streak end together after 2 s, so there is no later moment with the panel at
// rest. A pattern without a wildcard has to match the whole shot name, which is why goal_panel
// does not cover overlay_goal_panel and the latter has a row of its own.
constexpr const char* kEnterStreak =
    "the goal panel lives as long as its light streak crosses it (2 s, fading in and out) and closes at the streak's "
    "end: the panel is never shown without the streak on its way";
// Half of 3.7 s is 1.85 s, so the picture's moment follows from the length of the change: if that
// length is altered, the test's time and the numbers in this text must follow. The row names one
// marker, gp_op_btn_click_1_1, so a test that picks another choice would need another name.
constexpr const char* kEnterMidChange =
    "the picture means to show a strategy change halfway (1.85 s of 3.7): the pending marker grows on the new "
    "choice's row";

// This is the general reason for popups with no text of their own, and it leaves one thing open:
// before giving it to a new row, look in the screen's code for the touch lock, because a button
// that still answers under the popup would be hidden by the row. The pattern [01] in the contract
// exchange rows takes a name that is just "0" or "1", not "10".
constexpr const char* kUnderPopupWindow =
    "the popup's window (or the picture it plays) is laid over the screen's buttons under it and lays no "
    "touch-swallowing piece on them: the engine still hands them a touch there, and whether the screen ignores it "
    "while the popup is open is the screen's own touch lock, which the check does not see";
// Here the button is met by its own caption, not by a foreign piece. The button reaches 15 points
// to each side of its middle, so a centred caption wider than 30 lies over all of its width. Rows
// name the caption's picture, which differs between condition, position and card opening; the
// host's picture of the card opening uses the same reason.
constexpr const char* kItemStartCaption =
    "the item scene's (and the card opening's) start button is a 30 by 30 picture at the foot of the screen, and its "
    "caption picture, wider than it, is centred on it and reaches past it on both sides as the layout sizes them";
// It is kept apart from the reason for the other rank windows because what stops the touch
// differs: there the screen's touch lock, here its popup flag. The row takes any button under
// pop_back in the reward_tab_* shots, so a button that does not look at the flag would go
// unnoticed.
constexpr const char* kRankGiftWindow =
    "the reward tables popup opens over the rank screen and lays no touch-swallowing piece on it: its back covers "
    "the bottom buttons and the rank buttons, where a touch still reaches them, and the screen's popup flag, set "
    "while the popup is open, makes them ignore it";
// Which row ends up under the shadow follows from the row height and the list's place, so the rows
// name it by number: Body12 in the shop's tab1, Body8 in the ticket shop. If the list's contents
// or sizes change, another number may lie there and the row has to follow.
constexpr const char* kRowUnderShadow =
    "a list row scrolled part-way past the list's foot lies under the list's bottom shadow, as a list at rest "
    "shows it";
// The shot pattern type[23]_panel_up takes type2 and type3 and no other type. The same panel also
// has a "covered" row with its own text: that one is about what is painted over the goalkeeper's
// card, this one about a touch on a CardBody, and accepting the one does not accept the other.
constexpr const char* kPlayerPanel =
    "the match's player panel opens over the HUD card it belongs to: the card is under the panel while the panel "
    "shows";

const AcceptedFault kAcceptedFaults[] = {
    {"chat", "ticker_*", "edge", "*", "", "the ticker's line scrolls across the screen and leaves it at the left"},
    {"shop", "product_popup_single", "covered", "X10", "Line1", kRestLine},
    {"leagues", "slp_shop_product_popup", "covered", "X5", "Line1", kRestLine},
    {"shop", "item_card_pressed", "covered", "X10", "Body2",
     "while the finger is down the pressed card is pushed 6 by 8 points and scaled to 0.9 (the press as the shop "
     "shows it): its count runs under the next card's body, which is painted after it, until the touch ends"},
    {"friends", "tab0_eight_friends", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"friends", "tab3_*", "overlap", "*:   /*", "*",
     "the invitation page's friend count (120, 686) stands in the gap its header \"<caption>:   /30\" (70, 686) "
     "leaves for it after the colon"},
    {"home", "attendance_*", "covered", "*", "at_popup_stampmark_*",
     "the check-in stamp is stamped over the day it marks"},
    {"leagues", "episode_list_*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"leagues", "legend_reward_table", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"market", "tab1_offers", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"match", "formation_board_*", "edge", "*", "",
     "the substitutes' panel rests down with only the top of its cards above the screen's bottom edge; it slides up "
     "130 points to show them whole"},
    {"match", "hud_cards", "covered", "*", "player_*.png",
     "the pitch's players run over each other's name labels as they move"},
    {"matchflow", "rank_search*", "covered", "*", "Background_Image0.png",
     "the opponent search's full-screen background stands over the entrance while the search runs"},
    {"matchflow", "item_panel_open", "covered", "*", "ItemPanel",
     "the opened item panel lies over the other slots, whose widgets stay under it by the stated depths"},
    {"matchflow", "squad_own_friend", "edge", "*", "",
     "the substitutes' panel rests down with only the top of its cards above the screen's bottom edge; it slides up "
     "130 points to show them whole"},
    {"matchflow", "squad_own_auto_button", "edge", "*", "",
     "the substitutes' panel rests down with only the top of its cards above the screen's bottom edge; it slides up "
     "130 points to show them whole"},
    {"result", "levelup_*", "clip", "[0-9]", "",
     "the level-up digits roll through their window: a digit between two places is cut, as intended"},
    {"shop", "product_popup_package_*", "covered", "*", "Gift",
     "with a package the purchase popup moves Buy to y 162 but leaves Gift at its single-product place (y 261), over "
     "the package's title"},
    {"squad", "own_players_*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"squad", "release_popup_ten_cards", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"squad", "strategy_takers_*", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"squad", "type*_prematch", "edge", "*", "",
     "the substitutes' panel rests down with only the top of its cards above the screen's bottom edge; it slides up "
     "130 points to show them whole"},
    {"squad", "*release_popup*", "covered", "*", "CardBody",
     "the selected cards fan out 20 points apart, each over most of the card before it"},
    {"squad", "type*_panel_up", "covered", "+*", "Card*",
     "the seven substitutes stand 66 points apart on their panel, nearer than a card is wide: each card lies over the "
     "strengthen number at its left neighbour's edge"},
    {"squad", "type*_panel_up", "covered", "*", "gp_playerpanel",
     "the substitutes' panel slides up over the bottom of the pitch, where the goalkeeper's card stands under it"},
    {"squad", "own_players_preset_panel", "covered", "*", "FPBack",
     "the preset panel opens over the own-players list, whose rows at its edges show part-way under it"},
    {"toto", "bet_*", "covered", "*", "Slot*",
     "a choice not taken: the betting popup puts its slot batch at z 20, over the choice's own labels"},
    {"chat", "*", "overlap", "Say something", "|",
     "the caret blinks at the start of the empty input field, over the first letter of its placeholder"},
    {"home", "main_notice", "covered", "*", "MainNotice.png",
     "the main notice's picture is built at z 10 over the notice's text, both on the popup's middle"},
    {"shop", "contract_list", "clip", "*", "",
     "a list row part-way through its view's edge, as a list at rest shows it (the view and row sizes as given)"},
    {"toto", "ticket_shop_popup", "covered", "X[0-9]*", "Line1", kRestLine},
    {"leagues", "*", "hidden", "tm_teampanel_*", "tm_gradebtn_click01",
     "the own club's mark is laid on its panel (scaled 0.65 by 0.3 at the panel's place), a frame a little wider than "
     "the panel"},
    {"leagues", "*", "hidden", "tm_backline_white_1st_*", "sg_resultbtn_trophy0*",
     "a place's trophy stands 64 points beside its club's panel, on the start of the line from that panel"},
    {"leagues", "*", "hidden", "tm_teampanel_*", "sg_noticebox",
     "on the last day's results the bracket of 16 is built under the notice, whose boxes stand at (96, 311) and (476, "
     "311) over the lower panels"},
    {"squad", "strategy_*", "hidden", "CardBack*", "*",
     "a set-piece taker's card lies in its slot: the slot's back frames the card and shows only around it"},
    {"squad", "strategy_*", "hidden", "CardSlot*", "*",
     "a set-piece taker's card lies in its slot: the slot frames the card and shows only around it"},
    // Text cut by its own box or running out of the piece it stands on.
    {"cards", "change_ready", "spill", "Bruno Schwarz", "", kCardName},
    {"cards", "change_result", "spill", "Bruno Schwarz", "", kCardName},
    {"cards", "pack_opened_one", "spill", "Emil Garrow", "", kCardName},
    {"cards", "pack_buy_again", "spill", "Fabio Hollis", "", kCardName},
    {"club", "first_players*", "spill", "Aldo Brenner", "", kCardName},
    {"club", "first_players*", "spill", "Bram Kessel", "", kCardName},
    {"club", "first_players*", "spill", "Ciro Dallan", "", kCardName},
    {"club", "first_players*", "spill", "Emil Garrow", "", kCardName},
    {"club", "first_players*", "spill", "Fabio Hollis", "", kCardName},
    {"club", "first_players*", "spill", "Milo O'Hara", "", kCardName},
    {"club", "first_players*", "spill", "Quinn Sallow", "", kCardName},
    {"club", "first_players*", "spill", "Rafe Tanner", "", kCardName},
    {"friends", "*", "spill", "Aldo Brenner", "", kCardName},
    {"friends", "*", "spill", "Bram Kessel", "", kCardName},
    {"friends", "*", "spill", "Ciro Dallan", "", kCardName},
    {"home", "mailbox_rows", "spill", "Aldo Brenner", "", kCardName},
    {"home", "mission_detail_3003", "spill", "Aldo Brenner", "", kCardName},
    {"home", "*", "spill", "Bram Kessel", "", kCardName},
    {"home", "*_over_other_club", "spill", "Aldo Brenner", "", kCardName},
    {"home", "*_over_other_club", "spill", "Ciro Dallan", "", kCardName},
    {"leagues", "legend_other_club", "spill", "Aldo Brenner", "", kCardName},
    {"leagues", "slp_shop_tab0", "spill", "Aldo Brenner", "", kCardName},
    {"leagues", "legend_other_club", "spill", "Bram Kessel", "", kCardName},
    {"leagues", "slp_shop_tab0", "spill", "Bram Kessel", "", kCardName},
    {"leagues", "legend_other_club", "spill", "Ciro Dallan", "", kCardName},
    {"market", "*", "spill", "Aldo Brenner", "", kCardName},
    {"market", "purchase_received_player", "spill", "Emil Garrow", "", kCardName},
    {"market", "tab1_cards", "spill", "Xander Young", "", kCardName},
    {"market", "tab1_offers", "spill", "Xander Young", "", kCardName},
    {"match", "formation_board_gauges", "spill", "Aldo Brenner", "", kCardName},
    {"match", "formation_board_open", "spill", "Aldo Brenner", "", kCardName},
    {"match", "formation_board_gauges", "spill", "Bram Kessel", "", kCardName},
    {"match", "formation_board_open", "spill", "Bram Kessel", "", kCardName},
    {"match", "formation_board_gauges", "spill", "Ciro Dallan", "", kCardName},
    {"match", "formation_board_open", "spill", "Ciro Dallan", "", kCardName},
    {"match", "formation_board_gauges", "spill", "Emil Garrow", "", kCardName},
    {"match", "formation_board_open", "spill", "Emil Garrow", "", kCardName},
    {"match", "formation_board_gauges", "spill", "Fabio Hollis", "", kCardName},
    {"match", "formation_board_open", "spill", "Fabio Hollis", "", kCardName},
    {"result", "*", "spill", "Aldo Brenner", "", kCardName},
    {"shop", "*", "spill", "Enzo Marchetti", "", kCardName},
    {"shop", "*", "spill", "Gauge Master", "", kCardName},
    {"shop", "banner_player_cards", "spill", "Potential Keeper", "", kCardName},
    {"shop", "product_popup_package_5", "spill", "Potential Keeper", "", kCardName},
    {"ui_kit", "reward_catalogue_card", "spill", "Aldo Brenner", "", kCardName},
    {"ui_kit", "player_card_names", "spill", "Fabio Hollis", "", kCardName},
    {"ui_kit", "player_card_names", "spill", "Maximilianus", "", kCardName},
    {"ui_kit", "player_card_names", "spill", "Milo O'Hara", "", kCardName},
    {"ui_kit", "reward_newest_squad_card", "spill", "Player 1017", "", kCardName},
    {"ui_kit", "player_card_names", "spill", "Too many stars", "", kCardName},
    {"ui_kit", "player_cards", "spill", "Too many stars", "", kCardName},
    {"chat", "card_picker", "spill", "Aldo Brenner", "", kCardName},
    {"chat", "card_picker", "spill", "Bram Kessel", "", kCardName},
    {"chat", "card_picker", "spill", "Ciro Dallan", "", kCardName},
    {"match", "goal_panel", "spill", "Aldo Brenner", "", kCardName},
    {"shop", "tab1_banner", "spill", "Your first diamonds come with this gift!", "", kBannerLong},
    {"shop", "banner_glow_fading", "spill", "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
     "", kBannerLong},
    {"shop", "banner_three_contents", "spill",
     "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc", "", kBannerLong},
    {"cards", "skill_popup_change", "spill", "4000", "Skill0", kOnIcon},
    {"cards", "skill_popup_restore", "spill", "Second skill item\n[[]      1 ]", "Skill0", kOnIcon},
    {"home", "*", "spill", "Training ticket X3", "at_box01_4", kOnIcon},
    {"leagues", "legend_final_panel", "spill", "Champion of season 6", "Ribon", kOnIcon},
    {"leagues", "elite_page0_registered", "spill", "Hugo Janek", "sg_gk", kOnIcon},
    {"leagues", "elite_page0_registered", "spill", "Ivo Kerrin", "sg_gk", kOnIcon},
    {"leagues", "slp_shop_product_popup", "spill", "Legend item", "Body3", kOnIcon},
    {"matchflow", "entrance_challenge_marks_item", "spill", "2pcs", "sh_itemcard_back2", kOnIcon},
    {"matchflow", "item_panel_open", "spill", "3pcs", "sh_itemcard_back2", kOnIcon},
    {"result", "levelup_popup", "spill", "97", "Guage", kOnIcon},
    {"shop", "product_popup_player", "spill", "Enzo", "Body3", kOnIcon},
    {"shop", "contract_player_info", "spill", "Opens at level 9", "pi_skillicon1", kOnIcon},
    {"shop", "product_popup_single", "spill", "Product", "Body3", kOnIcon},
    {"toto", "ticket_shop_popup", "spill", "Training Item", "Body3", kOnIcon},
    {"ui_kit", "player_info_squad", "spill", "Opens at +9", "pi_skillicon1", kOnIcon},
    {"home", "mailbox_rows", "spill", "0 days", "mail_titile_bar", kMailDays},
    {"home", "mailbox_peer_contract_and_tickets", "spill", "2 days", "mail_titile_bar", kMailDays},
    {"home", "mailbox_peer_balls_and_diamonds", "spill", "3 days", "mail_titile_bar", kMailDays},
    {"home", "mailbox_rows", "spill", "3 days", "mail_titile_bar", kMailDays},
    {"home", "mailbox_peer_contract_and_tickets", "spill", "4 days", "mail_titile_bar", kMailDays},
    {"home", "mailbox_peer_balls_*", "spill", "5 days", "mail_titile_bar", kMailDays},
    {"home", "mailbox_peer_balls_announced", "spill", "6 days", "mail_titile_bar", kMailDays},
    {"home", "*", "spill", "7 days", "mail_titile_bar", kMailDays},
    {"result", "tab2_opponent", "spill", "14%", "rs_df_arrow_mid.png", kShareArrow},
    {"result", "tab2_own", "spill", "14%", "rs_df_arrow_mid.png", kShareArrow},
    {"result", "tab2_opponent", "spill", "16%", "rs_mf_arrow_mid.png", kShareArrow},
    {"result", "tab2_own", "spill", "16%", "rs_mf_arrow_mid.png", kShareArrow},
    {"result", "tab2_opponent", "spill", "19%", "rs_mf_arrow_mid.png", kShareArrow},
    {"result", "tab2_own", "spill", "19%", "rs_mf_arrow_mid.png", kShareArrow},
    {"market", "*", "spill", "[0-9][0-9]", "ts_playerpanel_shadow", kMarketStats},
    {"friends", "club_popup_friend", "spill", "Buddy", "ti_pop_header", kClubTitle},
    {"friends", "info_popup", "spill", "Friend FC 1", "ti_pop_header", kClubTitle},
    {"friends", "club_popup_own_club", "spill", "My Club", "ti_pop_header", kClubTitle},
    {"friends", "club_popup_emblems", "spill", "Rivals", "ti_pop_header", kClubTitle},
    {"friends", "club_popup_with_buttons", "spill", "Stranger", "ti_pop_header", kClubTitle},
    {"leagues", "legend_other_club", "spill", "Blue Hawks", "ti_pop_header", kClubTitle},
    {"home", "*_over_other_club", "spill", "Tigers", "ti_pop_header", kClubTitle},
    {"chat", "ticker_*", "spill", "*", "DisplayBackPan.png", kTickerPan},
    {"matchflow", "rank_countdown_grey_arrows", "spill", "2s", "PanelOpp", kCountdown},
    {"matchflow", "rank_found_countdown", "spill", "49s", "PanelOpp", kCountdown},
    {"matchflow", "rank_found_marks", "spill", "50s", "PanelOpp", kCountdown},
    {"rank", "result_hall_of_fame_panel", "spill", "1,000", "Item0-0", kRewardCount},
    {"rank", "result_grade_panel", "spill", "500", "Item0-0", kRewardCount},
    {"rank", "result_grade_panel", "spill", "99", "Item0-1", kRewardCount},
    // Buttons that meet a piece of another screen, popup or widget.
    {"leagues", "*", "blocked", "Tab0", "TopBack", kTopBar},
    {"leagues", "*", "blocked", "Tab1", "TopBack", kTopBar},
    {"matchflow", "*", "blocked", "BoostIcon", "TopBack", kTopBar},
    {"rank", "ranking_window", "blocked", "CloseButton", "TopBack", kTopBar},
    {"shop", "*", "blocked", "Tab0", "TopBack", kTopBar},
    {"shop", "*", "blocked", "Tab1", "TopBack", kTopBar},
    {"shop", "*", "blocked", "Tab2", "TopBack", kTopBar},
    {"shop", "*", "blocked", "Tab3", "TopBack", kTopBar},
    {"shop", "*", "blocked", "Tab4", "TopBack", kTopBar},
    {"squad", "*", "blocked", "TabButton0", "TopBack", kTopBar},
    {"squad", "*", "blocked", "TabButton1", "TopBack", kTopBar},
    {"squad", "*", "blocked", "TabButton2", "TopBack", kTopBar},
    {"squad", "*", "blocked", "TabButton3", "TopBack", kTopBar},
    {"squad", "*", "blocked", "TabButton4", "TopBack", kTopBar},
    {"home", "*", "blocked", "BallPlus", "Strip", kNoticeStrip},
    {"home", "*", "blocked", "common_up_shadow", "Strip", kNoticeStrip},
    {"leagues", "*", "blocked", "BallPlus", "Strip", kNoticeStrip},
    {"leagues", "*", "blocked", "common_up_shadow", "Strip", kNoticeStrip},
    {"market", "tab1_form", "blocked", "BallPlus", "Strip", kNoticeStrip},
    {"market", "tab1_form", "blocked", "common_up_shadow", "Strip", kNoticeStrip},
    {"home", "*", "blocked", "Attendance", "PanelTop", kHomePanel},
    {"home", "*", "blocked", "FreeTimer", "PanelTop", kHomePanel},
    {"home", "*", "blocked", "Mission", "PanelTop", kHomePanel},
    {"cards", "*", "blocked", "BallPlus", "PopBody", kLockedTopBar},
    {"rank", "top_clubs_list", "blocked", "Back", "pop_body", kRankWindow},
    {"rank", "top_clubs_list", "blocked", "Gift", "pop_body", kRankWindow},
    {"rank", "top_clubs_list", "blocked", "Match", "pop_body", kRankWindow},
    {"market", "picker_season_open", "blocked", "NameBox", "pop_body_mid", kMarketPicker},
    {"market", "picker_season_open", "blocked", "NationBox", "pop_body_mid", kMarketPicker},
    {"market", "picker_season_open", "blocked", "Step0", "pop_body_top", kMarketPicker},
    {"market", "popup_*", "blocked", "Tab1", "PopupBack", kPopupOverScreen},
    {"market", "popup_*", "blocked", "Tab2", "PopupBack", kPopupOverScreen},
    {"market", "popup_*", "blocked", "Tab3", "PopupBack", kPopupOverScreen},
    {"leagues", "legend_season_result", "blocked", "Emblem", "Body", kSeasonResult},
    {"leagues", "legend_season_result", "blocked", "common_up_shadow", "Body", kSeasonResult},
    {"rank", "top_clubs_list", "blocked", "Button0", "pop_body", kRankWindow},
    {"rank", "hall_of_fame_window", "blocked", "Button0", "rm_hof_back", kRankWindow},
    {"rank", "ranking_window", "blocked", "Button0", "rm_window_back", kRankWindow},
    {"rank", "top_clubs_list", "blocked", "Button2", "pop_body", kRankWindow},
    {"rank", "hall_of_fame_window", "blocked", "Button2", "rm_hof_back", kRankWindow},
    {"rank", "ranking_window", "blocked", "Button2", "rm_window_back", kRankWindow},
    {"rank", "top_clubs_list", "blocked", "Emblem", "pop_body", kRankWindow},
    {"rank", "ranking_window", "blocked", "Match", "rm_window_back", kRankWindow},
    {"rank", "top_clubs_list", "blocked", "common_up_shadow", "rm_poptitle", kRankWindow},
    {"result", "levelup_popup", "blocked", "Tab0", "Back", kLevelUpWindow},
    {"squad", "release_popup_ten_cards", "blocked", "Bar", "PopBody", kPopupOverScreen},
    {"squad", "release_popup_ten_cards", "blocked", "CSButton", "PopBody", kPopupOverScreen},
    {"squad", "release_popup_ten_cards", "blocked", "tm_autopoisition_btn", "PopBody", kPopupOverScreen},
    {"cards", "result_popup_*", "blocked", "tr_material_small*", "pop_body_*", kBuildPopup},
    {"cards", "strength_success_popup", "blocked", "tr_material_small*", "pop_body_*", kBuildPopup},
    {"shop", "*", "blocked", "Body4", "BotShadow", kListFrame},
    {"shop", "*", "blocked", "Body5", "BotShadow", kListFrame},
    {"squad", "management_mission_toast", "blocked", "TabButton1", "ms_banner_new.png", kListFrame},
    {"squad", "management_mission_toast", "blocked", "TabButton2", "ms_banner_new.png", kListFrame},
    {"squad", "management_mission_toast", "blocked", "TabButton3", "ms_banner_new.png", kListFrame},
    {"squad", "management_mission_toast", "blocked", "TabButton4", "ms_banner_new.png", kListFrame},
    {"leagues", "road_back_with_stage_opened", "blocked", "Node", "Body", kStageBody},
    {"leagues", "stage_opened_popup", "blocked", "Node", "Body", kStageBody},
    {"squad", "management_preset_panel", "blocked", "CardBody", "FPBack", kCardOnPanel},
    {"squad", "management_formation_list", "blocked", "CardBody", "FormationPanel", kCardOnPanel},
    {"squad", "management_formation_list", "blocked", "CardBody", "UnderLine2", kListFrame},
    {"squad", "management_preset_panel", "blocked", "CardBody", "UnderLine2", kListFrame},
    {"squad", "management_board_auto_button", "blocked", "CardBody", "UnderLine2", kListFrame},
    {"squad", "management_board_hub_tabs", "blocked", "CardBody", "UnderLine2", kListFrame},
    {"squad", "management_mission_toast", "blocked", "CardBody", "ms_banner_new.png", kCardOnPanel},
    {"club", "first_players*", "blocked", "Ground", "Shadow", kPitch},
    {"match", "formation_board_gauges", "blocked", "Ground", "GaugeBack", kPitch},
    {"match", "formation_board_open", "blocked", "Ground", "GaugeBack", kPitch},
    {"squad", "management_preset_panel", "blocked", "Ground", "FPBack", kPitch},
    {"squad", "type2_panel_up", "blocked", "Ground", "GaugeBack", kPitch},
    {"squad", "boost_held", "blocked", "Ground", "SelectLine", kPitch},
    {"squad", "*", "blocked", "Ground", "TabBack", kPitch},
    // Pictures the test means to take while a piece is still on its way: a line crossing its pan, a glow part-way
    // through its fade, an announcement as it opens.
    {"chat", "ticker_*", "entrance", "stage::Node", "",
     "the ticker's line crosses its pan in one 6-second move for as long as it shows: the picture takes it centred, "
     "3.7 s after the pull, as the player reads it"},
    {"shop", "banner_glow_fading", "entrance", "BannerBackFX", "",
     "the picture shows the banner's glow part-way through its 2-second fade, 0.8 s in, as the test reads its "
     "pixels: the glow adds its light to the banner while it fades, and at rest it is gone"},
    {"shop", "banner_glow_fading", "entrance", "Ball0", "",
     "the top bar's first ball icon still plays the pop the shop's entry gave it 0.8 s into the banner glow's fade, "
     "the moment this picture shows"},
    // Popups at rest over their screen's controls, and pictures that mean to show a piece on its way.
    {"market", "popup_*", "blocked", "Tab0", "PopupBack", kPopupOverScreen},
    {"market", "popup_register", "blocked", "Step0", "PopupBack", kPopupOverScreen},
    {"squad", "own_players_release_popup", "blocked", "*", "PopBody", kPopupOverScreen},
    {"start", "logo", "entrance", "Splash_Tornvikquillon.png", "", kEnterSplashLogo},
    {"start", "compact_hash_popup", "entrance", "nb_00.png", "", kEnterDigitPulse},
    {"ui_kit", "top_bar_block", "entrance", "teamwork_lock", "", kEnterBlockLock},
    {"result", "cards_dealt_preview", "entrance", "MAIN_LAYER", "", kEnterDealing},
    {"result", "cards_dealt_preview", "entrance", "stage::Layer", "", kEnterDealing},
    {"result", "reward_counting", "entrance", "stage::ListView", "", kEnterReels},
    {"result", "reward_counting", "entrance", "stage::TextLabel", "", kEnterReels},
    {"match", "goal_panel", "entrance", "goalpanel_streak", "", kEnterStreak},
    {"match", "overlay_goal_panel", "entrance", "goalpanel_streak", "", kEnterStreak},
    {"match", "strategy_panel_mid_change", "entrance", "gp_op_btn_click_1_1", "", kEnterMidChange},
    // Buttons under a piece of their own screen or of a bar, a panel or a popup drawn over them.
    {"friends", "info_popup", "blocked", "*", "ti_pop_panel", kUnderPopupWindow},
    {"cards", "picker_*", "blocked", "*", "PopBody", kLockedTopBar},
    {"cards", "change_list", "blocked", "Back", "ListBack", kChangeList},
    {"cards", "change_list", "blocked", "LeftSelect", "PopBody", kLockedTopBar},
    {"cards", "change_result", "blocked", "LeftSelect", "pop_body_mid_2", kBuildPopup},
    {"cards", "potential_*_popup", "blocked", "*Select", "pop_body_mid_2", kBuildPopup},
    {"cards", "result_popup_*", "blocked", "TR_LeftSelect", "pop_body_mid_2", kBuildPopup},
    {"cards", "strength_success_popup", "blocked", "TR_LeftSelect", "pop_body_mid_2", kBuildPopup},
    {"cards", "condition_scene", "blocked", "StartButton", "pi_pop_btntxt01", kItemStartCaption},
    {"cards", "position_scene", "blocked", "StartButton", "pi_pop_btntxt02", kItemStartCaption},
    {"cards", "condition_bottom_buttons", "blocked", "StartButton", "pi_pop_btntxt01", kItemStartCaption},
    {"cards", "position_bottom_buttons", "blocked", "StartButton", "pi_pop_btntxt02", kItemStartCaption},
    {"cards", "pack_bottom_buttons", "blocked", "StartButton", "iv_cardopen_btntxt", kItemStartCaption},
    {"home", "chat_not_available", "blocked", "Emblem", "Strip", kNoticeStrip},
    {"leagues", "episode_list_locked_toast", "blocked", "Emblem", "Strip", kNoticeStrip},
    {"leagues", "legend_vote_after", "blocked", "Emblem", "Strip", kNoticeStrip},
    {"market", "tab1_form", "blocked", "Emblem", "Strip", kNoticeStrip},
    {"home", "*_panel", "blocked", "chat_minichat", "PanelBody", kHomePanel},
    {"home", "month_vip_effect", "blocked", "OK", "vipicon_03_big.png", kUnderPopupWindow},
    {"leagues", "legend_season_result", "blocked", "BallPlus", "Body", kSeasonResult},
    {"market", "picker_season_open", "blocked", "*", "pop_body_mid", kMarketPicker},
    {"market", "popup_*", "blocked", "button[0-2]", "PopupBack", kPopupOverScreen},
    {"market", "popup_register", "blocked", "SalePriceBox", "PopupBack", kPopupOverScreen},
    {"market", "popup_register", "blocked", "Step1", "PopupBack", kPopupOverScreen},
    {"matchflow", "rank_search*", "blocked", "*Arrow", "Background_Image0.png", kUnderPopupWindow},
    {"matchflow", "item_panel_open", "blocked", "LeftArrow", "Body", kUnderPopupWindow},
    {"rank", "reward_tab_*", "blocked", "*", "pop_back", kRankGiftWindow},
    {"rank", "top_clubs_list", "blocked", "*", "pop_body", kRankWindow},
    {"rank", "hall_of_fame_window", "blocked", "Button1", "rm_hof_back", kRankWindow},
    {"rank", "ranking_window", "blocked", "Button1", "rm_window_back", kRankWindow},
    {"shop", "contract_exchange_*", "blocked", "[01]", "PopupBack", kUnderPopupWindow},
    {"shop", "tab1", "blocked", "Body12", "BotShadow", kRowUnderShadow},
    {"toto", "ticket_shop_rows", "blocked", "Body8", "BotShadow", kRowUnderShadow},
    {"squad", "own_players_preset_panel", "blocked", "*", "FPBack", kCardOnPanel},
    {"squad", "management_preset_panel", "blocked", "CSButton", "FPBack", kCardOnPanel},
    {"squad", "management_formation_list", "blocked", "CSButton", "FormationPanel", kCardOnPanel},
    {"squad", "type[23]_panel_up", "blocked", "CardBody", "gp_playerpanel", kPlayerPanel},
    {"squad", "release_popup_ten_cards", "blocked", "ListButton", "PopBody", kPopupOverScreen},
    {"start", "title_*", "blocked", "*", "Back", kUnderPopupWindow},
    {"start", "title_*", "blocked", "*", "Inspect*.png", kUnderPopupWindow},
    {"start", "title_picker_open", "blocked", "*", "cs_pop_body", kUnderPopupWindow},
    // The host's pictures (by their name without its number, or the name a road gives them before the scene) of
    // what the game peer's data shows.
    {"host", "*CEliteWorldcupScene", "spill", "* [0-9]*", "", kEliteGroupName},
    {"host", "*CEliteWorldcupScene", "spill", "Northgate", "", kEliteGroupName},
    {"host", "*CCardOpenScene", "blocked", "StartButton", "iv_cardopen_btntxt", kItemStartCaption},
    {"host", "*CPopupNoticeTopUI", "blocked", "Emblem", "Strip", kNoticeStrip},
};
// Dividing the table's size by one row's size gives the number of rows, so adding or removing a
// row needs no change here and no closing empty row. It has to be worked out in this file, where
// the table's length is known: sizeof cannot be taken of an array declared without its bound.
// Constants at namespace level are private to their file in C++ unless an earlier declaration
// makes them extern.
const std::size_t kAcceptedFaultCount = sizeof(kAcceptedFaults) / sizeof(kAcceptedFaults[0]);

}  // namespace shots
