#pragma once
// The game protocol's one object, on top of the socket core: the current receive target, the send queue that
// keeps one request in flight, the packet table's builders and parsers with the members that carry request
// inputs and reply values between the screens and them, the keep-alive ping and the session expiry, the choice of
// the server address, the server clock and the error policy. Every feature group declares the members of its
// packets as a State that this object takes in, so a screen reaches them all the same way:
//
//     CYvNet* net = CYvNet::getInstance();
//     net->recv_target = this;
//     net->play_seq = match.play_seq;
//     net->Send(API_JQ_CS_GET_BATTING_INDEM);
//
// The reply arrives at the target's OnNetReceive(id + 1) before Send returns when the connection was idle, else
// the request waits for the per-frame pump. Engine thread only.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "CYkNetCore.h"
#include "NetPacketIds.h"
#include "PacketsAccount.h"
#include "PacketsClub.h"
#include "PacketsMail.h"
#include "PacketsMission.h"
#include "PacketsManage.h"
#include "PacketsSquad.h"
#include "PacketsGrowth.h"
#include "PacketsTraining.h"
#include "PacketsChallenge.h"
#include "PacketsFriend.h"
#include "PacketsOtherClub.h"
#include "PacketsShop.h"
#include "PacketsPurchase.h"
#include "PacketsItem.h"
#include "PacketsRank.h"
#include "PacketsRanking.h"
#include "PacketsMarket.h"
#include "PacketsLegend.h"
#include "PacketsToto.h"
#include "PacketsElite.h"
#include "tagCMDInfo.h"
#include "tagNoticeInfo.h"
#include "tagPlayerInfo.h"
#include "tagReceivedItem.h"

class CPacketReader;
class CPacketWriter;
class CYkRecvTarget;
struct _serverInfoSt;

class CYvNet : public CYkNetCore,
               public CPacketsAccount::State,
               public CPacketsClub::State,
               public CPacketsMail::State,
               public CPacketsMission::State,
               public CPacketsManage::State,
               public CPacketsSquad::State,
               public CPacketsGrowth::State,
               public CPacketsTraining::State,
               public CPacketsChallenge::State,
               public CPacketsFriend::State,
               public CPacketsOtherClub::State,
               public CPacketsShop::State,
               public CPacketsPurchase::State,
               public CPacketsItem::State,
               public CPacketsRank::State,
               public CPacketsRanking::State,
               public CPacketsMarket::State,
               public CPacketsLegend::State,
               public CPacketsToto::State,
               public CPacketsElite::State {
public:
    static constexpr int kBufferSize = 28000;          // bytes, the largest frame
    static constexpr int64_t kPingIntervalMs = 30000;  // keep-alive after 30 s without a reply
    static constexpr int64_t kSessionMs = 1740000;     // 29 minutes after the last real reply
    static constexpr int kResultPlayerReset = -44;     // reply 521: no line-up saved, parsed as a success
    // The client build's identifier agreed with the server (32 lowercase hex digits, sent NUL-padded to 36).
    static const char kBuildId[];

    static CYvNet* getInstance();
    static void destroyInstance();
    // The instance when one exists (never creates it).
    static CYvNet* Peek() { return s_pInstance; }
    // A screen going away stops being the receive target, when it still is one (never creates the instance).
    static void ForgetRecvTarget(const CYkRecvTarget* target) {
        if (s_pInstance && s_pInstance->recv_target == target) s_pInstance->recv_target = nullptr;
    }

    explicit CYvNet(int bufferSize);
    CYvNet(const CYvNet&) = delete;
    CYvNet& operator=(const CYvNet&) = delete;
    ~CYvNet() override;

    // Session members back to their start values (runs once, from the constructor).
    void Initialize();

    // Sends request `id` now when the connection is idle and sending is allowed, else queues it. The core's
    // result when it went out (true: written and its reply handled), 0 when queued.
    int Send(uint16_t id, bool flag = false);
    // Per-frame pump: one queued request, the keep-alive, the session expiry. 1 when not idle or just expired.
    int updatePing();
    void Connect(EnumNetLinkType linkType);
    void Disconnect(bool keepNetwork) { CYkNetCore::Disconnect(keepNetwork); }
    void SetServerList(const char* gameServer, const char* chatServer, const char* fileServer, int port);
    void SendMain();
    // Empty on purpose, and nothing calls it: the client makes no address check of its own beyond the server list.
    void CheckServerAddress() {}
    // Server clock in ms, 0 before the first login.
    int64_t GetCurrentTimeServerTimeBase() const;
    // Hands delivered purchases to the receive target when the running scene may take them.
    void CheckItemResult();
    void SetUseItemID(int id) { item_id = id; }

    // Socket core part.
    void SendBody(uint16_t id) override;
    void OnConnectDone() override;
    void OnSendDone() override {}
    void OnRecvDone() override;
    void OnError(int cmd, int code) override;
    void OnTimeOut() override {}
    void OnConnectError(int code) override;

    // The receive target's callbacks, skipped while none is set.
    void NotifyReceive(int replyId);
    void NotifyError(int cmd, int code);

    // Received cards and items -------------------------------------------------------------------------------
    // The trace labels of the record's last two fields, the grade and the sale count. The bytes mean the same in
    // every reply; the free draw and the pack opening label the grade "player_re_point", the latent card change
    // labels the sale count "player_sale_limit".
    struct ReceivedCardLabels {
        const char* card_class;
        const char* sale_limit;
    };
    static const ReceivedCardLabels kLabelsAsNamed;       // every other reply
    static const ReceivedCardLabels kLabelsGradeAsPoint;  // the free draw, the pack opening
    static const ReceivedCardLabels kLabelsSaleLimit;     // the latent card change
    // The received card record (31 bytes) into `card`, which holds the parser's defaults.
    static void ReadReceivedCard(CPacketReader& r, tagPlayerInfo& card,
                                 const ReceivedCardLabels& labels = kLabelsAsNamed);
    static constexpr int kReceivedCardBytes = 31;
    // The market card record (43 bytes: the received card's first 30, then both skills, the strengthen points and
    // the sale count) into `card`, which holds the parser's defaults.
    static void ReadMarketCard(CPacketReader& r, tagPlayerInfo& card);
    static constexpr int kMarketCardBytes = 43;
    // Which server values go over a card freshly built from the catalogue.
    enum eServerValues {
        SERVER_VALUES_RECEIVED,    // a received card joining the own squad: skill levels and the captain skill stay
                                   // the catalogue's (the record carries none), the strengthen points and the sale
                                   // count come from the record
        SERVER_VALUES_OTHER_CLUB,  // another club's starter: the three skills with their levels come from the
                                   // record (the strengthen points and the sale count are not sent)
    };
    static void ApplyServerValues(tagPlayerInfo& card, const tagPlayerInfo& rec, eServerValues which);
    static void ReadReceivedItem(CPacketReader& r, tagReceivedItem& item);
    // Queues the card and counts its real player.
    void QueueReceivedCard(const tagPlayerInfo& card);
    // The server's new total replaces the tab's count, or a new entry is appended. A kind outside 0..2 is
    // skipped (false).
    static bool MergeReceivedItem(const tagReceivedItem& item);
    // One card fewer of a real player; the entry goes when it would fall below 1.
    void LowerPlayerIdCount(int32_t playerId);

    // The packet groups' operations that screens call on this object ----------------------------------------------
    // The oldest received card into the own squad: its squad index, -1 when none waits.
    int GetCardOpenPlayer() { return CPacketsItem::GetCardOpenPlayer(*this); }
    void MakeOppClubInfoFromRecvPlayerList() { CPacketsOtherClub::MakeOppClubInfoFromRecvPlayerList(*this); }
    int SetAddFriendName(const std::string& name) { return CPacketsFriend::SetAddFriendName(*this, name); }
    void MakeAllListUPDATE_POSITION_PLAYER() { CPacketsSquad::MakeAllListUPDATE_POSITION_PLAYER(); }
    void MakeListUPDATE_POSITION_PLAYER() { CPacketsSquad::MakeListUPDATE_POSITION_PLAYER(); }
    void MakeAllListUPDATE_POSITION_PLAYER_SlotInfoKeyPos() {
        CPacketsSquad::MakeAllListUPDATE_POSITION_PLAYER_SlotInfoKeyPos();
    }
    int32_t GetBlockTimeTeamwork() const { return CPacketsTraining::GetBlockTimeTeamwork(*this); }
    void SetMakeTeamData(const char* teamName, const char* recommendName, int emblem) {
        CPacketsClub::SetMakeTeamData(teamName, recommendName, emblem);
    }
    bool SetEventCouponID(const char* text) { return CPacketsMail::SetEventCouponID(text); }
    void MakeClubInfoFromRecvPlayerList(int mode) { CPacketsClub::MakeClubInfoFromRecvPlayerList(mode); }
    void MakeAILeagueRankInfo() { CPacketsRank::MakeAILeagueRankInfo(*this); }
    void CheckRankingBefore() { CPacketsRank::CheckRankingBefore(*this); }
    void SetNaraEventChangePlayer(int32_t squadIndex, int32_t cardId) {
        CPacketsGrowth::SetNaraEventChangePlayer(squadIndex, cardId);
    }
    void ChangeNaraEventPlayer() { CPacketsGrowth::ChangeNaraEventPlayer(); }
    void SetLoginData(const char* accountId, const char* passwordHash) {
        CPacketsClub::SetLoginData(accountId, passwordHash);
    }

    // Session (send queue, dispatch, keep-alive, clock) --------------------------------------------------------
    CYkRecvTarget* recv_target;  // current receive target; not owned
    EnumNetLinkType link_type;
    bool send_ready;                    // while false every Send is queued (overlays hold replies back)
    std::vector<tagCMDInfo> cmd_queue;  // oldest first
    static uint16_t last_send_cmd;      // the last request that went out
    int64_t last_recv_time;             // ms on the server clock; 0 while a request is out and before login
    int64_t session_deadline;           // ms on the server clock
    int64_t server_time_base;           // ms, the server's time at the first login, 0 until then
    int64_t local_time_base;            // s, local time when server_time_base was set
    bool mission_flg;
    bool daily_mission_flg;
    uint8_t player_reset_flag;  // reply 521 came with -44
    int32_t item_id;            // item of the next item-opening or free-draw request
    int32_t pay_retry_time;     // s (time()), last hand-over or re-send of purchase results, 0 never
    std::string game_server;    // "host:port" from the server list
    std::string chat_server;
    std::string file_server;                       // primary file-server address, set by the zone manager
    std::string file_server_fallback;              // its fallback for a failed patch request's one retry
    uint8_t force_update = 0;                      // 1 when a zone answer demanded a forced update
    char market_url[200] = {};                     // store page of the force-update popups
    std::string host;                              // "host:port" from the server; wins over game_server when set
    int server_port;                               // -1: the port comes from the address text
    std::vector<_serverInfoSt*> server_info_list;  // zone list; the zone manager owns the records

    // Error policy ---------------------------------------------------------------------------------------------
    static int net_popup_text_id;  // text of the next network popup
    enum { NET_POPUP_GO_TITLE, NET_POPUP_EXIT, NET_POPUP_RECONNECT };
    // A popup step of that kind waits for its time.
    static bool IsPopupStepPending(int which);
    void ShowPopupGoTitle(float dt);
    void ShowPopupExit(float dt);
    void ShowPopupReconnect(float dt);
    void ShowPopupNetError();

    // The names the ranking and strengthen screens use for members of their packets (the same objects).
    std::vector<tagRankLeagueTopClub>& m_vRankLeagueTopClub = top_rankers;
    std::vector<tagRankLeagueFriend>& m_vRankLeagueFriend = friend_rankers;
    std::vector<std::vector<tagRankLeagueLegend>>& m_vRankLeagueLegend = legend_seasons;
    std::vector<std::vector<tagRankGift>>& m_vRankGift = rank_gift_table;
    std::vector<std::vector<tagRankGift>>& m_vRankLegendGift = legend_gift_table;
    uint8_t& m_bStrengthLevelUp = strengthen_success;
    uint8_t& m_bPotentialUp = latent_changed;
    int32_t& m_nNewSkillCode = new_skill_id;

    // Received cards ---------------------------------------------------------------------------------------------
    std::deque<tagPlayerInfo> received_cards;    // waiting to be moved into the squad, wire order
    std::map<int32_t, int32_t> player_id_count;  // real-player id -> cards of the user showing him
    // Cards of the user showing this real player; -1 when the map has no entry.
    int CardCountOf(int32_t playerId) const {
        const auto it = player_id_count.find(playerId);
        return it == player_id_count.end() ? -1 : it->second;
    }

private:
    void SchedulePopupStep(int which, double delay);
    bool HasScene() const;

    static CYvNet* s_pInstance;
};
