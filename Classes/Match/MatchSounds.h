#pragma once
// The match's sound numbers, named after what they play: the crowd, the whistles and the ball's effects, the
// cut-scenes' effects, and the commentary clips. A clip set of n takes is played as its first number + Rand(n).
// The numbers are the sound files' numbers (JqPlaySound), so they never change.

#include "JqSound.h"
#include "stage/Sound.h"

enum eMatchSound {
    // Crowd, clicks, whistles and the ball (effects, or the ambience channel for the crowd).
    MATCH_SOUND_CROWD = 1002,            // the crowd's loop for the whole match
    MATCH_SOUND_CLICK = 2000,            // a button pressed
    MATCH_SOUND_WHISTLE_KICKOFF = 2010,  // the opening whistle
    MATCH_SOUND_WHISTLE_HALF_TIME = 2011,
    MATCH_SOUND_WHISTLE_FULL_TIME = 2012,
    MATCH_SOUND_CUT_SHOT = 2013,    // the shot cut-scene's strike
    MATCH_SOUND_CUT_SAVE = 2014,    // the keeper cut-scene's save
    MATCH_SOUND_CUT_BALL = 2015,    // the ball cut-scene's flight
    MATCH_SOUND_GOAL_CHEER = 2017,  // the crowd at a goal
    MATCH_SOUND_KICK = 2019,        // a pass, shot or clearance struck
    MATCH_SOUND_PARRY = 2020,       // the keeper pushes the ball away
    MATCH_SOUND_SLIDING = 2021,     // a sliding tackle
    MATCH_SOUND_GOALPOST = 2022,    // the ball off the post
    MATCH_SOUND_WHISTLE = 2023,     // the referee's whistle at a goal, goal kick, foul or offside
    MATCH_SOUND_CUT_GOAL = 2027,    // the keeper cut-scene's goal
    MATCH_SOUND_BANNER = 2029,      // a commentary banner flies in

    // Commentary clips (the voice channel).
    MATCH_CLIP_SUBSTITUTION = 10001,            // 3 takes
    MATCH_CLIP_FIRST_KICKOFF = 10005,           // the match's first kick
    MATCH_CLIP_HALF_TIME_ONE_NIL = 10008,       // half time at 1-0 or 0-1
    MATCH_CLIP_HALF_TIME_LEVEL = 10009,         // half time level with goals
    MATCH_CLIP_HALF_TIME_CLEAR_LEAD = 10010,    // half time with a lead of two or more
    MATCH_CLIP_HALF_TIME_CLOSE = 10011,         // half time goalless or with a lead of one
    MATCH_CLIP_SECOND_HALF_CLEAR_LEAD = 10018,  // the second half's kick with a lead of two or more, 2 takes
    MATCH_CLIP_SECOND_HALF_CLOSE = 10022,       // the second half's kick with the score close, 2 takes
    MATCH_CLIP_FULL_TIME_WIDE = 10027,          // full time won by three or more
    MATCH_CLIP_FULL_TIME_DRAW = 10029,
    MATCH_CLIP_FULL_TIME_CLOSE = 10030,  // full time won by one or two
    MATCH_CLIP_KICKOFF_AFTER_GOAL = 10052,
    MATCH_CLIP_GOAL_OPENER = 10054,      // the user's side scores the first goal, 3 takes
    MATCH_CLIP_GOAL_CLEAR_LEAD = 10057,  // a goal for a lead of two or more, 2 takes
    MATCH_CLIP_GOAL_EQUALISER = 10060,
    MATCH_CLIP_GOAL_AHEAD = 10062,            // a goal that puts the user's side one ahead
    MATCH_CLIP_GOAL_STILL_BEHIND = 10064,     // a goal that leaves the user's side behind, 2 takes
    MATCH_CLIP_GOAL_KICK_AFTER_SHOT = 10072,  // a goal kick after a shot went wide, 2 takes
    MATCH_CLIP_SAVE = 10075,                  // the keeper saves or parries, 3 takes
    MATCH_CLIP_FOUL = 10082,                  // 3 takes
    MATCH_CLIP_FOUL_SERIOUS = 10093,          // after a foul: before every card, some without one, 2 takes
    MATCH_CLIP_YELLOW_CARD = 10097,           // 2 takes
    MATCH_CLIP_RED_CARD = 10100,              // 2 takes
    MATCH_CLIP_NO_CARD = 10102,               // the fouler gets away without a card
    MATCH_CLIP_SECOND_YELLOW = 10103,         // yellow and red together
    MATCH_CLIP_GOAL_KICK = 10104,             // 2 takes
    MATCH_CLIP_OFFSIDE = 10108,               // 2 takes
    MATCH_CLIP_PENALTY = 10113,               // 2 takes
    MATCH_CLIP_FREE_KICK = 10120,
    MATCH_CLIP_CORNER = 10121,
    MATCH_CLIP_THROW_IN = 10123,         // 2 takes
    MATCH_CLIP_SHOT_OFF_TARGET = 10126,  // a shot comment without the keeper cut-scene
    MATCH_CLIP_SHOT_ON_TARGET = 10129,   // 4 takes
    MATCH_CLIP_HEADER_ON_TARGET = 10140,
    MATCH_CLIP_LONG_BALL_FROM_DEEP = 10141,  // a high ball from deep in the own half, 3 takes
    MATCH_CLIP_QUIET_BOX_OTHER = 10146,      // the one-take clip of a quiet moment in the attacked box
    MATCH_CLIP_ADDED_TIME = 10154,           // the period runs into added time, 2 takes
    MATCH_CLIP_PASS_ANY_LANE = 10156,        // a pass in the attacked half, any lane, 3 takes
    MATCH_CLIP_BALL_LOST = 10161,            // the ball lost to the other side, 4 takes
    MATCH_CLIP_CLEARANCE = 10183,            // a defender's or keeper's clearance, 3 takes
    MATCH_CLIP_LATE_GOALLESS = 10190,        // a quiet moment late in a goalless period
    MATCH_CLIP_PASS_CENTRAL = 10196,         // a pass through the central lane, 3 takes
    MATCH_CLIP_PASS_FLANK_A = 10210,         // a pass on the flank at y < 0 attacking +x (y >= 0 attacking -x), 3 takes
    MATCH_CLIP_PASS_FLANK_B = 10223,         // a pass on the other flank, 3 takes
    MATCH_CLIP_PASS_WING = 10233,            // a pass out on the wing, 3 takes
    MATCH_CLIP_QUIET_BOX = 10242,            // a quiet moment with the ball in the attacked box, 3 takes
    MATCH_CLIP_PASS_OWN_HALF = 10246,        // a pass from outside the attacked half, 3 takes
    MATCH_CLIP_OWN_BOX_KICK = 10261,         // a kick or cross out of the own penalty area, 3 takes
    MATCH_CLIP_STEPOVER = 10269,             // a step-over past an opponent, 3 takes
};

// The engine's stop of an effect JqPlaySound started; nothing for -1 (nothing started, or the option was off).
inline void StopMatchEffect(int effect) {
    if (effect >= 0) stage::Sound::shared().stopEffect(static_cast<unsigned>(effect));
}
