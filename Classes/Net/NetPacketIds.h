#pragma once
// Packet ids of the game protocol. A request id is even, its reply id is the request id plus one, and the high
// byte names the feature group. Each group adds its ids here as its packets are built.

enum {
    API_JQ_CS_LOGIN = 256,
    API_JQ_SC_LOGIN = 257,
    API_JQ_CS_REG_USER = 258,
    API_JQ_SC_REG_USER = 259,
    API_JQ_CS_NOTICE = 260,
    API_JQ_SC_NOTICE = 261,
    API_JQ_CS_LOGIN_V2 = 262,
    API_JQ_SC_LOGIN_V2 = 263,
    API_JQ_CS_REG_USER_V2 = 264,
    API_JQ_SC_REG_USER_V2 = 265,
    API_JQ_CS_SET_PUSH = 266,
    API_JQ_SC_SET_PUSH = 267,
    API_JQ_CS_INFO_ADDRESS_LIST = 268,
    API_JQ_SC_INFO_ADDRESS_LIST = 269,
    API_JQ_CS_INFO_SERVER_ADDRESS = 270,
    API_JQ_SC_INFO_SERVER_ADDRESS = 271,
    API_JQ_CS_RECOMMEND_TEAM_NAME = 272,
    API_JQ_SC_RECOMMEND_TEAM_NAME = 273,
    API_JQ_SC_INFO_PLAYER = 521,  // the player page: result -44 is parsed (no line-up saved)
    API_JQ_CS_GET_USER_UIN = 544,
    API_JQ_SC_GET_USER_UIN = 545,
    API_JQ_SC_BUY_ITEM_RESULT = 1803,
    API_JQ_CS_PING = 36864,
    API_JQ_SC_PING = 36865,
    API_JQ_CS_REG_DISPLAY = 36870,
    API_JQ_SC_REG_DISPLAY = 36871,
};
