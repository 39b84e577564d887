#pragma once
// Small enumerations of the match board and its panels. The board keeps them as plain ints; the names document
// the values.

// Game state of the board.
enum eGameState {
    GAME_STOPPED = 0,  // no logic runs
    GAME_KICKOFF = 1,
    GAME_INPLAY = 2,
    GAME_GOAL = 3,
    GAME_GOALKICK = 4,
    GAME_CORNERKICK = 5,
    GAME_THROWIN = 6,
    GAME_FREEKICK = 7,
    GAME_FOUL = 8,
    GAME_OFFSIDE = 9,
    GAME_PENALTYKICK = 10,
    GAME_PSO = 11,  // never entered
    GAME_PERIODEND = 12,
};

// Kind of a side notice of the result layer.
enum eNoticePanelType {
    NOTICE_OFFSIDE = 1,
    NOTICE_FOUL = 2,
    NOTICE_YELLOW = 3,
    NOTICE_RED = 4,
    NOTICE_THROWIN = 5,
    NOTICE_STRATEGY_FIRST = 10,  // 10 + 3 x strategy kind + choice, up to 21
};

// Commentary event codes handed to the play layer.
enum eMsgPanelEvent {
    MSG_GOAL = 0,
    MSG_ASSIST = 1,
    MSG_FOUL = 2,
    MSG_KICK_NEAR = 3,
    MSG_KICK_FAR = 4,
    MSG_HEADER = 5,
    MSG_GK_DIVE = 6,
    MSG_GK_PUNCH = 7,
    MSG_GOALKICK_OUT = 8,
    MSG_SCORE_FIRST = 9,
    MSG_SCORE_EQUAL = 10,
    MSG_SCORE_OTHER = 11,
    MSG_FOUL_NOCARD_A = 13,
    MSG_FOUL_NOCARD_B = 14,
    MSG_FOUL_NOCARD_C = 15,
    MSG_YELLOW = 16,
    MSG_RED = 17,
    MSG_PENALTY = 19,
    MSG_FREEKICK = 20,
    MSG_CORNER = 21,
    MSG_THROWIN = 22,
    MSG_SUBSTITUTION = 27,
    MSG_PASS_THROUGH = 28,
    MSG_PASS = 29,
    MSG_BALL_LOST = 30,
    MSG_CLEARANCE = 31,
    MSG_GOALKICK_TAKEN = 32,
    MSG_KICKOFF = 33,
    MSG_OWN_AREA_KICK = 34,
};

// Name slots of the commentary lines.
enum eNameType {
    NAME_PLAYER = 0,
    NAME_ASSIST = 1,
    NAME_PLAYER_B = 4,
    NAME_PLAYER_C = 5,
    NAME_PLAYER_D = 6,
    NAME_CLUB = 7,
    NAME_CLUB_B = 8,
    NAME_PLAYER_E = 9,
    NAME_RECEIVER = 10,
    NAME_CLUB_C = 11,
    NAME_SLOT_COUNT = 12,
};

// Set-piece kinds of the set-piece record.
enum eSetPieceKind {
    SETPIECE_NONE = 0,
    SETPIECE_THROWIN = 1,
    SETPIECE_FREEKICK = 2,
    SETPIECE_CORNER = 3,
    SETPIECE_PENALTY = 4,
    SETPIECE_GOALKICK = 6,
};
