#pragma once
// Group 0x01, account and login: the two login forms, registration, banner notices, the push switch, the server
// address and the recommended club name; and the display announcement of group 0x90. The login replies also set
// the packet singleton's server clock; the address reply chooses its next server.

#include <cstdint>
#include <string>
#include <vector>

#include "tagNoticeInfo.h"

class CPacketReader;
class CPacketWriter;
class CYvNet;

class CPacketsAccount {
public:
    // The members of these packets (part of the packet singleton).
    struct State {
        char member_id[64] = {};                 // portal nickname
        char acc_token[64] = {};                 // portal access token (a secret)
        char member_no[134] = {};                // portal member id
        char app_ver[10] = {};                   // version text of API_JQ_CS_LOGIN
        int32_t ping_time = 0;                   // from the login replies, kept
        int32_t matching_re_time = 0;            // from the login replies, kept
        std::vector<tagNoticeInfo> notice_list;  // wire order
        std::string proposed_team_name;
        std::string display_text;  // ticker text of API_JQ_CS_REG_DISPLAY
        std::string game_id;       // old-form account id
        std::string game_pass;     // old-form password hash (a secret)
    };

    // The platform login text of API_JQ_CS_LOGIN_V2 (carries a token).
    static std::string MakeLoginUrl();

    static void API_JQ_CS_LOGIN(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_LOGIN(CYvNet& net, CPacketReader& r, int replyId);  // also 263
    static void API_JQ_CS_REG_USER(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_NOTICE(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_LOGIN_V2(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_SET_PUSH(CYvNet& net, CPacketWriter& w);
    static void API_JQ_CS_INFO_ADDRESS_LIST(CYvNet& net, CPacketWriter& w);
    static void API_JQ_SC_INFO_SERVER_ADDRESS(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_SC_RECOMMEND_TEAM_NAME(CYvNet& net, CPacketReader& r, int replyId);
    static void API_JQ_CS_REG_DISPLAY(CYvNet& net, CPacketWriter& w);
};
