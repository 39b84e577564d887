/*
 * Builds the game server's replies to the login and club-creation requests and hands them to a
 * scripted server in one of two ways. ReplyTo turns a request id and an account into a reply id, a
 * result and a body. ScriptRoad lays these out as expected steps in the order of the ids it is
 * given, as from NormalRoad or CreationChain, while ServeAccount registers them as standing
 * answers by id. An account without a club needs replies that change during the run, so
 * ServeAccount then adds handlers sharing one MadeClub, which the creation request writes and the
 * club request reads.
 */
#include "LoginWire.h"

#include <algorithm>
#include <memory>
#include <mutex>

using gameserver::Bytes;

namespace {

// Request ids of the chain as the server knows them; each reply is the request id + 1.
enum : uint16_t {
    kLogin = 262,
    kRegUser = 264,
    kSetPush = 266,
    kRecommendName = 272,
    kCreateTeam = 514,
    kNotice = 260,
    kServerAddress = 270,
    kInfoTeam = 516,
    kCreatePlayer = 518,
    kInfoPlayer = 520,
    kInfoPost = 522,
    kInven = 530,
    kMission = 534,
    kUserV2 = 536,
    kCrash = 546,
    kMonthItem = 556,
    kAttend = 558,
    kDailyMission = 562,
    kSkillUp = 566,
    kPlayerCheck = 568,
    kUpdatePosition = 1024,
    kUpdateFormation = 1026,
    kUpdateBoost = 1028,
    kUpdateKick = 1042,
    kUpdateStrategy = 1054,
    kInfoPosition = 1050,
    kPositItem = 1052,
    kKick = 1056,
    kTeamWork = 1058,
    kChLeague = 1286,
    kFriendList = 1536,
    kGiftBall = 1544,
    kRankGift = 2054,
    kLegendGift = 2056,
    kEliteHistory = 3592,
    kFreeLot = 3328,
    kRefreshPost = 540,
    kRefreshGiftBall = 1560,
    kRefreshFriendMatches = 1562,
    kPing = 36864,
};

// Result for a club or player list that does not exist yet; it goes out without a body.
constexpr int8_t kNothingStored = -3;
// Also the offset of the emblem in the creation request, which fills bytes 64 to 67.
constexpr std::size_t kNameWidth = 64;

// The club that club creation made (thread-safe: the server answers on its own thread).
class MadeClub {
public:
    explicit MadeClub(tagClubWire base) : m_club(std::move(base)) {}
    // The creation request: the name (64 bytes, NUL-padded), then the emblem.
    // The name made.
    std::string create(const std::string& body) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::string field = body.substr(0, std::min(body.size(), kNameWidth));
        // Without a NUL in the field, find gives npos and substr keeps the whole field, so a name
        // of the full 64 bytes survives.
        m_club.name = field.substr(0, field.find('\0'));
        // A body shorter than 68 bytes has no whole emblem; the one from the base club then stays.
        if (body.size() >= kNameWidth + 4) m_club.emblem = gameserver::S32At(body, kNameWidth);
        m_made = true;
        return m_club.name;
    }
    // Fills out even when it returns false, with the base club, so the caller must go by the
    // return value.
    bool club(tagClubWire& out) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        out = m_club;
        return m_made;
    }

private:
    // Mutable so that the const reader club() can lock it too.
    mutable std::mutex m_mutex;
    tagClubWire m_club;
    bool m_made = false;
};

// ServeChallengeMatch in MatchRoadWire.cpp writes the same field order by hand at the end of its
// prize reply; a change of layout has to be made in both.
Bytes ItemRecord(int32_t dbSeq, uint8_t kind, int32_t itemSeq, int32_t count) {
    return Bytes().s32(dbSeq).u8(1).u8(0).u8(kind).s32(itemSeq).s32(count);
}

}  // namespace

// Card 1 is the goalkeeper, 2 to 11 the outfield starters and 12 to 18 the bench. SavedPositions
// names the starters by these serials and repeats these codes, so the two must change together.
std::vector<tagPageCardWire> tagLoginAccount::SampleSquad() {
    // Presets two and three hold the starters on the same spots as the saved positions.
    const int32_t codes[11] = {0, 519, 1018, 1618, 2119, 410, 1011, 1611, 2210, 904, 1704};
    std::vector<tagPageCardWire> cards;
    for (int i = 1; i <= 18; ++i) {
        tagPageCardWire c;
        c.serial = i;
        c.card_id = 100100 + i;
        c.player_id = 5000 + i;
        c.key = i <= 11 ? 0 : 1;
        // Gives one card position 0, four position 1 (2 to 5), four position 2 (6 to 9) and the
        // rest 3, which matches the 4-4-2; the whole bench falls in 3.
        c.position = static_cast<uint8_t>(i == 1 ? 0 : (i <= 5 ? 1 : (i <= 9 ? 2 : 3)));
        c.re_level = 1;
        c.key2 = c.key3 = i <= 11 ? 0 : 1;
        // The test on i also keeps the index within the eleven codes: card 11 takes codes[10],
        // 1704, and card 12 gets -1, on no spot.
        c.xy2 = c.xy3 = i <= 11 ? codes[i - 1] : -1;
        cards.push_back(c);
    }
    return cards;
}

namespace loginwire {

// The order matters to ScriptRoad, which turns it into successive steps. The crash report has to
// stand between the skill data and the month item, hence the separate pushes; without it the road
// has 24 requests.
std::vector<uint16_t> NormalRoad(bool crashReport) {
    std::vector<uint16_t> ids = {kLogin,         kUserV2,   kInfoTeam,     kPlayerCheck, kInfoPlayer, kInfoPosition,
                                 kKick,          kInven,    kChLeague,     kPositItem,   kTeamWork,   kAttend,
                                 kInfoPost,      kRankGift, kLegendGift,   kNotice,      kFriendList, kGiftBall,
                                 kServerAddress, kMission,  kDailyMission, kSkillUp};
    if (crashReport) ids.push_back(kCrash);
    ids.push_back(kMonthItem);
    ids.push_back(kEliteHistory);
    return ids;
}

// Not simply the tail of NormalRoad: the saves come first, kTeamWork stands before kPositItem, and
// the chain ends with the month item, without the elite history. It has 21 requests, or 22 with
// the crash report.
std::vector<uint16_t> CreationChain(bool crashReport) {
    std::vector<uint16_t> ids = {kUpdatePosition, kUpdateKick,    kUpdateStrategy, kUpdateFormation, kUpdateBoost,
                                 kInven,          kChLeague,      kTeamWork,       kPositItem,       kAttend,
                                 kInfoPost,       kRankGift,      kLegendGift,     kNotice,          kFriendList,
                                 kGiftBall,       kServerAddress, kMission,        kDailyMission,    kSkillUp};
    if (crashReport) ids.push_back(kCrash);
    ids.push_back(kMonthItem);
    return ids;
}

// The count comes first, so an empty list is still a valid body holding just a zero.
Bytes NoticeList(const std::vector<tagNoticeWire>& notices) {
    Bytes b;
    b.s32(static_cast<int64_t>(notices.size()));
    for (const tagNoticeWire& n : notices) b.text(n.img_url, 100).text(n.link_url, 100).s64(n.reg_time);
    return b;
}

// Eleven pairs of card serial and position code with no count in front: 1 on 0, 2 on 519, up to 11
// on 1704. The serials are fixed, so they fit an account whose starters keep the serials 1 to 11.
Bytes SavedPositions() {
    const int32_t codes[10] = {519, 1018, 1618, 2119, 410, 1011, 1611, 2210, 904, 1704};
    Bytes b;
    b.s32(1).s32(0);
    for (int k = 0; k < 10; ++k) b.s32(2 + k).s32(codes[k]);
    return b;
}

// The outputs are reset before the switch, so a case sets just what differs from an empty success.
// For an unknown id the reply id is set all the same, and only the return value tells that there
// is no answer.
bool ReplyTo(uint16_t requestId, const tagLoginAccount& a, uint16_t& replyId, int8_t& result, std::string& body) {
    replyId = static_cast<uint16_t>(requestId + 1);
    result = 0;
    body.clear();
    switch (requestId) {
        case kLogin:
            body = Bytes().u64(a.server_seconds).s32(30).s32(5);
            return true;
        case kUserV2:
            body = UserRecord(a.user, true);
            return true;
        case kRegUser:
            return true;
        // This answer is fixed by has_club at the time of the call; ServeAccount needs a handler
        // of its own for a club that appears during the run.
        case kInfoTeam:
            if (!a.has_club)
                result = kNothingStored;
            else
                body = ClubRecord(a.club);
            return true;
        case kCreatePlayer:
        case kCreateTeam:
        case kSetPush:
        case kUpdateFormation:
        case kUpdateKick:
        case kUpdateStrategy:
            return true;
        case kRecommendName:
            body = Bytes().text(a.proposed_name, 64);
            return true;
        case kUpdateBoost:
            body = Bytes().u8(0);
            return true;
        case kPlayerCheck:
            // The number announced here comes from the same list that kInfoPlayer's page is built
            // from, so the two agree.
            body = Bytes().s32(static_cast<int64_t>(a.cards.size())).s32(1);
            return true;
        case kInfoPlayer:
            body = Page(a.cards);
            return true;
        case kUpdatePosition:
            body = Bytes().u8(0);
            return true;
        case kInfoPosition:
            body = SavedPositions();
            return true;
        case kKick:
            body = Bytes().s32(10).s32(9).s32(8).s32(7);
            return true;
        case kInven:
            body = Bytes().s32(1).raw(ItemRecord(31, 2, 302000, 4));
            return true;
        case kChLeague:
            body = Bytes().u16(0);
            return true;
        case kPositItem:
            body = Bytes().u8(1).s32(-1).s32(-1).s32(-1).s32(-1);
            return true;
        case kTeamWork:
            body = Bytes().s8(-1).u64(0);  // no training runs
            return true;
        case kAttend:
            body = Bytes().u8(0).u16(1).s32(1).s8(0).s32(500).s32(1);
            return true;
        case kInfoPost:
        case kRefreshPost:
            body = Bytes().s32(0);  // an empty mailbox
            return true;
        case kRankGift:
        case kLegendGift:
        case kFriendList:
        case kGiftBall:
            body = Bytes().s32(0);
            return true;
        case kNotice:
            body = NoticeList(a.notices);
            return true;
        case kServerAddress:
            body = Bytes().text("", 64);  // no other address: the zone's stays
            return true;
        case kMission:
        case kDailyMission:
            body = Bytes().s32(0);
            return true;
        case kSkillUp:
            body = Bytes().s32(1).u16(1).s32(100).s32(1).s32(0);
            return true;
        case kCrash:
            return true;
        case kMonthItem:
            body = Bytes().u8(0).u8(0).s32(0).s32(0).u16(0).s32(0);
            return true;
        case kEliteHistory:
            body = Bytes().s32(0);
            return true;
        case kRefreshGiftBall:
            body = Bytes().s32(0).s32(7);  // no gift ball waits, seven left to send
            return true;
        case kRefreshFriendMatches:
            body = Bytes().u8(0);
            return true;
        case kFreeLot:
            // one 70-level draw in two hours, one 55-level draw ready now
            body = Bytes().s32(1).s64(7200).s32(1).s64(0);
            return true;
        default:
            return false;
    }
}

void ScriptRoad(gameserver::ScriptedGameServer& server, const tagLoginAccount& account,
                const std::vector<uint16_t>& requests) {
    for (uint16_t id : requests) {
        uint16_t reply = 0;
        int8_t result = 0;
        std::string body;
        // The step is added before the reply is looked up, so an id ReplyTo does not know, such as
        // kPing, still becomes an expected request, but with no reply scripted.
        gameserver::ScriptedGameServer::Step& step = server.expect(id);
        if (ReplyTo(id, account, reply, result, body)) step.reply(reply, result, body);
    }
}

void ServeAccount(gameserver::ScriptedGameServer& server, const tagLoginAccount& account) {
    // The crash report is included because a standing answer does no harm when the request never
    // comes. With the extra ids below, the set also covers all of CreationChain.
    std::vector<uint16_t> ids = NormalRoad(true);
    for (uint16_t extra : {kRegUser, kSetPush, kRecommendName, kCreateTeam, kCreatePlayer, kUpdatePosition,
                           kUpdateFormation, kUpdateBoost, kUpdateKick, kUpdateStrategy,
                           // the home screen's minute refresh (then the elite-cup news and the month item)
                           kRefreshPost, kRefreshGiftBall, kRefreshFriendMatches,
                           // and its free-draw record on entry
                           kFreeLot})
        ids.push_back(extra);
    for (uint16_t id : ids) {
        uint16_t reply = 0;
        int8_t result = 0;
        std::string body;
        if (ReplyTo(id, account, reply, result, body)) server.standing(id, reply, result, body);
    }
    // These registrations come after the loop because they are to replace its fixed answers for
    // the same ids.
    if (!account.has_club) {
        tagLoginAccount created = account;
        created.has_club = true;
        // The club is the one club creation asked for: its name and emblem, kept for the run.
        auto made = std::make_shared<MadeClub>(account.club);
        // The handlers run later on the server's thread, so they hold the shared club and a copy
        // of the callback instead of a reference to account. The callback runs after create() has
        // released its lock and before the reply is returned.
        server.answering(kCreateTeam, [made, named = account.club_named](const gameserver::Frame& f) {
            const std::string name = made->create(f.body);
            if (named) named(name);
            return gameserver::MakeReply(kCreateTeam + 1, 0);
        });
        server.answering(kInfoTeam, [made](const gameserver::Frame&) {
            tagClubWire club;
            // Until the creation request has come the club is refused with -3; from then on the
            // record carries the name and emblem asked for.
            if (!made->club(club)) return gameserver::MakeReply(kInfoTeam + 1, kNothingStored);
            return gameserver::MakeReply(kInfoTeam + 1, 0, ClubRecord(club));
        });
        // The player list waits for kCreatePlayer, not for the club: between the two creation
        // requests the club is already there while the list still answers -3.
        server.standing(kInfoPlayer, kInfoPlayer + 1, kNothingStored);
        server.standingAfter(kCreatePlayer, kInfoPlayer, kInfoPlayer + 1, 0, Page(created.cards));
    }
    StandingPing(server);
}

// The callback is copied into the handler and may be empty. The refusal keeps the usual numbering,
// so request 700 is answered by 701 with the result kNotServed and no body.
void RefuseTheRest(gameserver::ScriptedGameServer& server, std::function<void(uint16_t)> refused) {
    server.fallback([refused](const gameserver::Frame& f) {
        if (refused) refused(f.id);
        return gameserver::MakeReply(static_cast<uint16_t>(f.id + 1), kNotServed);
    });
}

// Kept apart from ReplyTo, so a server set up with ScriptRoad alone has to call this itself;
// ServeAccount already does.
void StandingPing(gameserver::ScriptedGameServer& server) {
    server.standing(kPing, kPing + 1, 0);
}

}  // namespace loginwire
