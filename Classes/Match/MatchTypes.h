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

// Skill codes of a player card as the match uses them; a card carries two. Each name says what the skill
// does in play (when it may be used is the player's own rule table).
enum eSkillType {
    SKILL_NONE = 0,
    SKILL_PENALTY_SHOT = 10,         // penalty: the shot is hard to hold
    SKILL_FREEKICK_SHOT = 20,        // free kick: the shot is hard to hold and deviates less
    SKILL_CORNER_FREEZE = 30,        // corner: the pass holds the defenders in the box
    SKILL_SHOT_UNDER_PRESSURE = 40,  // the shot deviates less with an opponent close in front
    SKILL_STEPOVER = 50,             // a step-over past a near opponent when running
    SKILL_SPRINT_STAMINA = 60,       // sprinting costs less stamina
    SKILL_SHOT_CHANCE = 70,          // shoots more often from close range, deviates less
    SKILL_DUEL_STRENGTH = 80,        // stronger when two players collide
    SKILL_FEWER_CARDS = 90,          // a foul draws fewer cards
    SKILL_WING_FREEZE = 100,         // from the attacking wing: a pass into the box holds the defenders
    SKILL_LONG_SHOT = 110,           // long-range shots: more often, harder, deviate less
    SKILL_CHASE_DASH = 120,          // dash when chasing the ball at close range
    SKILL_MARKING_DASH = 130,        // dash while marking
    SKILL_WIDE_CONTROL = 140,        // controls the ball over a wider height after a free kick
    SKILL_LOFTED_CHASE_DASH = 150,   // dash when chasing a lofted ball
    SKILL_GK_SHOT_SOFTEN = 160,      // goalkeeper: shots at him stay hard to hold for fewer frames
    SKILL_GK_POSITION_DASH = 170,    // goalkeeper: dash when positioning
    SKILL_GK_REACT_FAR = 200,        // goalkeeper: quick reaction to shots from outside his box
    SKILL_GK_REACT_NEAR = 210,       // goalkeeper: quick reaction to shots from inside his box
    SKILL_PASS_ACCURACY = 220,       // smaller pass error
    SKILL_DRIBBLE = 230,             // dribbling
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
