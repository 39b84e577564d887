// Group 0x01, account and login: the two login forms, registration, banner notices, the push switch, the server
// address and the recommended club name; and the display announcement of group 0x90.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "CGameData.h"
#include "CPacketReader.h"
#include "CPacketTable.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "PacketsAccount.h"
#include "MC_net.h"
#include "stage/Log.h"
#include "PlatformBridge.h"
#include "stage/Dict.h"

namespace {

constexpr const char* kAppStartDate = "20130707153010";  // fills its 14 bytes, no terminator
constexpr const char* kAppVersionText = "1.00.0";
constexpr int kAppVersionV2 = 2000;
constexpr int kSaleCode = 14;
constexpr int kLocale = 0;
constexpr int kLoginUrlBytes = 512;

const tagPacketRow kAccountRows[] = {
    {API_JQ_CS_LOGIN, "LOGIN", &CPacketsAccount::API_JQ_CS_LOGIN, &CPacketsAccount::API_JQ_SC_LOGIN, kPacketTraced},
    {API_JQ_CS_REG_USER, "REG_USER", &CPacketsAccount::API_JQ_CS_REG_USER, &CPacketTable::ParseNotify, kPacketTraced},
    {API_JQ_CS_NOTICE, "NOTICE", nullptr, &CPacketsAccount::API_JQ_SC_NOTICE, kPacketTraced},
    {API_JQ_CS_LOGIN_V2, "LOGIN_V2", &CPacketsAccount::API_JQ_CS_LOGIN_V2, &CPacketsAccount::API_JQ_SC_LOGIN,
     kPacketTraced},
    {API_JQ_CS_REG_USER_V2, "REG_USER_V2", nullptr, &CPacketTable::ParseNotify, kPacketTraced},
    {API_JQ_CS_SET_PUSH, "SET_PUSH", &CPacketsAccount::API_JQ_CS_SET_PUSH, &CPacketTable::ParseNotify, kPacketTraced},
    {API_JQ_CS_INFO_ADDRESS_LIST, "INFO_ADDRESS_LIST", &CPacketsAccount::API_JQ_CS_INFO_ADDRESS_LIST,
     &CPacketTable::ParseNotify, kPacketReplyUntraced},
    {API_JQ_CS_INFO_SERVER_ADDRESS, "INFO_SERVER_ADDRESS", nullptr, &CPacketsAccount::API_JQ_SC_INFO_SERVER_ADDRESS,
     kPacketTraced},
    {API_JQ_CS_RECOMMEND_TEAM_NAME, "RECOMMEND_TEAM_NAME", nullptr, &CPacketsAccount::API_JQ_SC_RECOMMEND_TEAM_NAME,
     kPacketTraced},
    {API_JQ_CS_REG_DISPLAY, "REG_DISPLAY", &CPacketsAccount::API_JQ_CS_REG_DISPLAY, &CPacketTable::ParseSilent,
     kPacketTraced},
};

int ChannelId() {
    return CGameData::s_nChannelID;
}

}  // namespace

extern const tagPacketGroup kPacketGroupAccount = {kAccountRows, sizeof(kAccountRows) / sizeof(kAccountRows[0])};

void CPacketsAccount::API_JQ_CS_LOGIN(CYvNet& net, CPacketWriter& w) {
    PlatformBridge* bridge = PlatformBridge::shared();
    w.text("user_key_uuid", 64, bridge->getUUID());
    w.text("user_key_udid", 64, bridge->getUDID());
    w.text("user_key_pnumber", 64, bridge->getPhoneNumber());
    w.text("phone_model", 20, bridge->getDeviceName());
    w.text("app_start_date", 14, kAppStartDate, kFieldFillWidth);
    std::snprintf(net.app_ver, sizeof(net.app_ver), "%s", kAppVersionText);
    w.text("app_ver", 10, net.app_ver);
    w.u8("sale_cd", kSaleCode);
    w.u8("locale", kLocale);
    w.text("build_time", 36, CYvNet::kBuildId, kFieldSecret);
    w.s32("platform", ChannelId());
}

// 257 and 263 share their body. The server clock is set by the first login of the run only.
void CPacketsAccount::API_JQ_SC_LOGIN(CYvNet& net, CPacketReader& r, int replyId) {
    const uint64_t serverSeconds = r.u64("Server_Time").as<uint64_t>();
    if (net.server_time_base == 0) {
        net.server_time_base = static_cast<int64_t>(serverSeconds * 1000u);
        net.local_time_base = PlatformBridge::shared()->getElapsedTime();
    }
    net.ping_time = r.s32("ping_time");
    net.matching_re_time = r.s32("matching_re_time");
    net.month_info_refreshed = 0;  // a new login re-reads the month item once more
    net.NotifyReceive(replyId);
}

void CPacketsAccount::API_JQ_CS_REG_USER(CYvNet& net, CPacketWriter& w) {
    w.text("game_id", 64, net.game_id);
    w.text("game_pass", 64, net.game_pass, kFieldSecret);
}

void CPacketsAccount::API_JQ_SC_NOTICE(CYvNet& net, CPacketReader& r, int replyId) {
    const int count = r.count(r.s32("notice_count"), tagNoticeInfo::kWireBytes);
    net.notice_list.clear();
    for (int i = 0; i < count; ++i) {
        tagNoticeInfo notice{};
        r.text("img_url", tagNoticeInfo::kUrlBytes, notice.img_url);
        r.text("link_url", tagNoticeInfo::kUrlBytes, notice.link_url);
        notice.reg_Time = r.s64("reg_Time");
        net.notice_list.push_back(notice);
    }
    net.NotifyReceive(replyId);
}

void CPacketsAccount::API_JQ_CS_LOGIN_V2(CYvNet& net, CPacketWriter& w) {
    w.text("member_no", static_cast<int>(sizeof(net.member_no)), net.member_no);
    w.text("acc_token", static_cast<int>(sizeof(net.acc_token)), net.acc_token, kFieldSecret);
    w.text("member_id", static_cast<int>(sizeof(net.member_id)), net.member_id);
    w.s32("platform", ChannelId());
    w.s32("app_ver", kAppVersionV2);
    w.u8("sale_cd", kSaleCode);
    w.u8("locale", kLocale);
    w.text("build_time", 36, CYvNet::kBuildId, kFieldSecret);
    w.text("device_key UUID", 64, PlatformBridge::shared()->getUUID());
    w.u8("login_skd_chk", 1);
    std::string url = MakeLoginUrl();
    w.text("login_url", kLoginUrlBytes, url, kFieldSecret);
    // The text carries the portal token: leave no copy behind.
    std::fill(url.begin(), url.end(), '\0');
}

std::string CPacketsAccount::MakeLoginUrl() {
    int channel = 0;
    std::string appId, uid, token;
    const CGameData* data = CGameData::sharedGameData();
    if (data && data->login_data) {
        if (const auto* entry = data->login_data->objectForKey<stage::Dict>("data")) {
            channel = entry->getInt("channelId");
            appId = entry->getString("plAppId");
            uid = entry->getString("uid");
            token = entry->getString("token");
        }
    }
    char text[kLoginUrlBytes] = {};
    std::snprintf(text, sizeof(text), "plchid=%d&plappid=%s&pfuid=%s&token=%s", channel, appId.c_str(), uid.c_str(),
                  token.c_str());
    std::string url(text);
    std::memset(text, 0, sizeof(text));
    std::fill(token.begin(), token.end(), '\0');
    return url;
}

void CPacketsAccount::API_JQ_CS_SET_PUSH(CYvNet&, CPacketWriter& w) {
    const CGameData* data = CGameData::sharedGameData();
    w.u8("PUSH on_off", data && data->push_on ? 1 : 0);
}

void CPacketsAccount::API_JQ_CS_INFO_ADDRESS_LIST(CYvNet& net, CPacketWriter&) {
    // The zone records belong to the server-list manager: they leave the list, they are not destroyed.
    net.server_info_list.clear();
}

namespace {

bool IsHostLabel(const std::string& label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

// "host:port" with a host name, an IPv4 address or a bracketed IPv6 address, and a port 1..65535.
bool IsServerAddress(const std::string& address) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string port = address.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const int number = std::atoi(port.c_str());
    if (number < 1 || number > 65535) return false;
    const std::string hostPart = address.substr(0, colon);
    if (hostPart.front() == '[') {
        if (hostPart.size() < 4 || hostPart.back() != ']') return false;
        for (std::size_t i = 1; i + 1 < hostPart.size(); ++i) {
            const char c = hostPart[i];
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
        }
        return true;
    }
    if (hostPart.size() > 253) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = hostPart.find('.', start);
        if (!IsHostLabel(hostPart.substr(start, dot == std::string::npos ? std::string::npos : dot - start)))
            return false;
        if (dot == std::string::npos) return true;
        start = dot + 1;
    }
}

}  // namespace

void CPacketsAccount::API_JQ_SC_INFO_SERVER_ADDRESS(CYvNet& net, CPacketReader& r, int replyId) {
    // Every later reconnect goes to this address, so only a well-formed one replaces what we have; an empty one
    // means the server list's address is used again.
    const std::string received = r.text("host", 64);
    if (received.empty() || IsServerAddress(received))
        net.host = received;
    else
        stage::log("game server address refused (not host:port), kept %s",
                   net.host.empty() ? net.game_server.c_str() : net.host.c_str());
    MC_knlPrintk("GameServer __ %s\nGameServerPort __ %d\r\n", net.game_server.c_str(), net.server_port);
    net.NotifyReceive(replyId);
}

void CPacketsAccount::API_JQ_SC_RECOMMEND_TEAM_NAME(CYvNet& net, CPacketReader& r, int replyId) {
    net.proposed_team_name = r.text("TEAM_NAME", 64);
    net.NotifyReceive(replyId);
}

void CPacketsAccount::API_JQ_CS_REG_DISPLAY(CYvNet& net, CPacketWriter& w) {
    w.text("display_text", 128, net.display_text, kFieldUntraced);
}
