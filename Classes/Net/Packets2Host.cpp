/*
 * Routes the packets of the friend, shop, rank league, legend match, TOTO and elite cup groups to
 * member functions of one shared Packets2Host block. Build and Parse look up the row of an id, and
 * the row's function pointer leads through a small wrapper to the member of the part that owns the
 * packet. What a builder leaves in the block is what the reply handler later finds there, so a
 * request has to be built before its reply is parsed. The block is created on first use and
 * dropped by a stage reset, after which the next access starts with a fresh one.
 */
#include "Packets2Host.h"

#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYvNet.h"
#include "Packets2Links.h"
#include "stage/ResetRegistry.h"

namespace {

using H = Packets2Host;

// A member of one part as a row function over the block.
template <class Part>
void CallBuild(void (Part::*fn)(CPacketWriter&), CPacketWriter& w) {
    // Part is deduced from the member pointer. A function inherited from a base keeps that base's
    // type, so &H::API_JQ_CS_INFO_FRIEND_LIST gives Packets2Friend, and the block converts to that
    // base here. Functions declared in Packets2Host itself give Packets2Host.
    Part& part = Packets2Host::get();
    (part.*fn)(w);
}
template <class Part>
void CallParse(void (Part::*fn)(CPacketReader&, int), CPacketReader& r, int replyId) {
    // The block is fetched at the time of the call and not stored in the table, so rows keep
    // working after a reset has replaced it.
    Part& part = Packets2Host::get();
    (part.*fn)(r, replyId);
}
template <auto Fn>
void B(CYvNet&, CPacketWriter& w) {
    // The member is a template argument, so each one yields its own plain function, whose address
    // fits a constant table. The CYvNet argument is there only to match the row's function type.
    CallBuild(Fn, w);
}
template <auto Fn>
void P(CYvNet&, CPacketReader& r, int replyId) {
    // Passing the reply id on lets two rows share one handler: REFRESH_INFO_GIFT_BALL uses the
    // handler of INFO_GIFT_BALL, and the notification still carries the id that arrived.
    CallParse(Fn, r, replyId);
}

// Every request of these groups, by id.
const tagPacketsRow kRows[] = {
    // 0x06 friends and the other club
    {API_JQ_CS_INFO_FRIEND_LIST, "INFO_FRIEND_LIST", &B<&H::API_JQ_CS_INFO_FRIEND_LIST>,
     &P<&H::API_JQ_SC_INFO_FRIEND_LIST>, kPacketTraced},
    {API_JQ_CS_INVITE_FRIEND, "INVITE_FRIEND", &B<&H::API_JQ_CS_INVITE_FRIEND>, &P<&H::API_JQ_SC_INVITE_FRIEND>,
     kPacketTraced},
    {API_JQ_CS_DELETE_FRIEND, "DELETE_FRIEND", &B<&H::API_JQ_CS_DELETE_FRIEND>, &P<&H::NotifyOnly>, kPacketTraced},
    {API_JQ_CS_RECOMMEND_FRIEND_LIST, "RECOMMEND_FRIEND_LIST", &B<&H::API_JQ_CS_RECOMMEND_FRIEND_LIST>,
     &P<&H::API_JQ_SC_RECOMMEND_FRIEND_LIST>, kPacketTraced},
    {API_JQ_CS_INFO_GIFT_BALL, "INFO_GIFT_BALL", &B<&H::API_JQ_CS_INFO_GIFT_BALL>, &P<&H::API_JQ_SC_INFO_GIFT_BALL>,
     kPacketTraced},
    {API_JQ_CS_SEND_GIFT_BALL, "SEND_GIFT_BALL", &B<&H::API_JQ_CS_SEND_GIFT_BALL>, &P<&H::API_JQ_SC_SEND_GIFT_BALL>,
     kPacketTraced},
    {API_JQ_CS_GET_GIFT_BALL, "GET_GIFT_BALL", nullptr, &P<&H::API_JQ_SC_GET_GIFT_BALL>, kPacketTraced},
    {API_JQ_CS_INFO_OTHER, "INFO_OTHER", &B<&H::API_JQ_CS_INFO_OTHER>, &P<&H::API_JQ_SC_INFO_OTHER>, kPacketTraced},
    {API_JQ_CS_INFO_MATCH_FRIEND_LIST, "INFO_MATCH_FRIEND_LIST", &B<&H::API_JQ_CS_INFO_MATCH_FRIEND_LIST>,
     &P<&H::API_JQ_SC_INFO_MATCH_FRIEND_LIST>, kPacketTraced},
    {API_JQ_CS_START_MATCH_FRIEND, "START_MATCH_FRIEND", &B<&H::API_JQ_CS_START_MATCH_FRIEND>,
     &P<&H::API_JQ_SC_START_MATCH_FRIEND>, kPacketTraced},
    {API_JQ_CS_END_MATCH_FRIEND, "END_MATCH_FRIEND", &B<&H::API_JQ_CS_END_MATCH_FRIEND>,
     &P<&H::API_JQ_SC_END_MATCH_FRIEND>, kPacketTraced},
    {API_JQ_CS_GET_GIFT_MATCH_FRIEND, "GET_GIFT_MATCH_FRIEND", nullptr, &P<&H::API_JQ_SC_GET_GIFT_MATCH_FRIEND>,
     kPacketTraced},
    {API_JQ_CS_REFRESH_INFO_GIFT_BALL, "REFRESH_INFO_GIFT_BALL", &B<&H::API_JQ_CS_INFO_GIFT_BALL>,
     &P<&H::API_JQ_SC_INFO_GIFT_BALL>, kPacketTraced},
    {API_JQ_CS_REFRESH_INFO_MATCH_FRIEND_LIST, "REFRESH_INFO_MATCH_FRIEND_LIST",
     &B<&H::API_JQ_CS_INFO_MATCH_FRIEND_LIST>, &P<&H::API_JQ_SC_INFO_MATCH_FRIEND_LIST>, kPacketTraced},
    // 0x07 shops, purchases and items
    {API_JQ_CS_INFO_SHOP_LIST, "INFO_SHOP_LIST", nullptr, &P<&H::API_JQ_SC_INFO_SHOP_LIST>, kPacketTraced},
    {API_JQ_CS_BUY_SHOP_ITEM, "BUY_SHOP_ITEM", &B<&H::API_JQ_CS_BUY_SHOP_ITEM>, &P<&H::API_JQ_SC_BUY_SHOP_ITEM>,
     kPacketTraced},
    {API_JQ_CS_OPEN_PLAYER_CARD_ITEM, "OPEN_PLAYER_CARD_ITEM", &B<&H::API_JQ_CS_OPEN_PLAYER_CARD_ITEM>,
     &P<&H::API_JQ_SC_OPEN_PLAYER_CARD_ITEM>, kPacketTraced},
    {API_JQ_CS_CHANGE_PLAYER_POSITION, "CHANGE_PLAYER_POSITION", &B<&H::API_JQ_CS_CHANGE_PLAYER_POSITION>,
     &P<&H::API_JQ_SC_CHANGE_PLAYER_POSITION>, kPacketTraced},
    {API_JQ_CS_BUY_ITEM_REQUEST, "BUY_ITEM_REQUEST", &B<&H::API_JQ_CS_BUY_ITEM_REQUEST>,
     &P<&H::API_JQ_SC_BUY_ITEM_REQUEST>, kPacketTraced},
    {API_JQ_CS_BUY_ITEM_RESULT, "BUY_ITEM_RESULT", &B<&H::API_JQ_CS_BUY_ITEM_RESULT>, &P<&H::API_JQ_SC_BUY_ITEM_RESULT>,
     kPacketTraced},
    {API_JQ_CS_INFO_EVENT_SHOP_LIST, "INFO_EVENT_SHOP_LIST", nullptr, &P<&H::API_JQ_SC_INFO_EVENT_SHOP_LIST>,
     kPacketTraced},
    {API_JQ_CS_INFO_SLP_SHOP_LIST, "INFO_SLP_SHOP_LIST", nullptr, &P<&H::API_JQ_SC_INFO_SLP_SHOP_LIST>, kPacketTraced},
    {API_JQ_CS_BUY_SLP_SHOP_ITEM, "BUY_SLP_SHOP_ITEM", &B<&H::API_JQ_CS_BUY_SLP_SHOP_ITEM>,
     &P<&H::API_JQ_SC_BUY_SLP_SHOP_ITEM>, kPacketTraced},
    {API_JQ_CS_INFO_SLP_EVENT_SHOP_LIST, "INFO_SLP_EVENT_SHOP_LIST", nullptr,
     &P<&H::API_JQ_SC_INFO_SLP_EVENT_SHOP_LIST>, kPacketTraced},
    {API_JQ_CS_INFO_VIP_SHOP_LIST, "INFO_VIP_SHOP_LIST", nullptr, &P<&H::API_JQ_SC_INFO_VIP_SHOP_LIST>, kPacketTraced},
    {API_JQ_CS_BUY_MONTH_ITEM_REQUEST, "BUY_MONTH_ITEM_REQUEST", &B<&H::API_JQ_CS_BUY_MONTH_ITEM_REQUEST>,
     &P<&H::API_JQ_SC_BUY_MONTH_ITEM_REQUEST>, kPacketTraced},
    {API_JQ_CS_BUY_MONTH_ITEM_RESULT, "BUY_MONTH_ITEM_RESULT", &B<&H::API_JQ_CS_BUY_MONTH_ITEM_RESULT>,
     &P<&H::API_JQ_SC_BUY_MONTH_ITEM_RESULT>, kPacketTraced},
    {API_JQ_CS_GET_MONTH_ITEM, "GET_MONTH_ITEM", nullptr, &P<&H::API_JQ_SC_GET_MONTH_ITEM>, kPacketTraced},
    {API_JQ_CS_BUY_VIP_SHOP_ITEM, "BUY_VIP_SHOP_ITEM", &B<&H::API_JQ_CS_BUY_VIP_SHOP_ITEM>,
     &P<&H::API_JQ_SC_BUY_VIP_SHOP_ITEM>, kPacketTraced},
    {API_JQ_CS_INFO_TICKET_SHOP_LIST, "INFO_TICKET_SHOP_LIST", nullptr, &P<&H::API_JQ_SC_INFO_TICKET_SHOP_LIST>,
     kPacketTraced},
    {API_JQ_CS_BUY_TICKET_SHOP_ITEM, "BUY_TICKET_SHOP_ITEM", &B<&H::API_JQ_CS_BUY_TICKET_SHOP_ITEM>,
     &P<&H::API_JQ_SC_BUY_TICKET_SHOP_ITEM>, kPacketTraced},
    {API_JQ_CS_BUY_ITEM_CANCEL, "BUY_ITEM_CANCEL", &B<&H::API_JQ_CS_BUY_ITEM_CANCEL>, &P<&H::API_JQ_SC_BUY_ITEM_CANCEL>,
     kPacketTraced},
    {API_JQ_CS_OPEN_PLAYER_CARD_ITEM_V2, "OPEN_PLAYER_CARD_ITEM_V2", &B<&H::API_JQ_CS_OPEN_PLAYER_CARD_ITEM>,
     &P<&H::API_JQ_SC_OPEN_PLAYER_CARD_ITEM_V2>, kPacketTraced},
    {API_JQ_CS_INFO_CONTRACT_SHOP_LIST, "INFO_CONTRACT_SHOP_LIST", nullptr, &P<&H::API_JQ_SC_INFO_CONTRACT_SHOP_LIST>,
     kPacketTraced},
    {API_JQ_CS_BUY_CONTRACT_SHOP_ITEM, "BUY_CONTRACT_SHOP_ITEM", &B<&H::API_JQ_CS_BUY_CONTRACT_SHOP_ITEM>,
     &P<&H::API_JQ_SC_BUY_CONTRACT_SHOP_ITEM>, kPacketTraced},
    {API_JQ_CS_SKILL_RESTORE_ITEM, "SKILL_RESTORE_ITEM", &B<&H::API_JQ_CS_SKILL_RESTORE_ITEM>,
     &P<&H::API_JQ_SC_SKILL_RESTORE_ITEM>, kPacketTraced},
    {API_JQ_CS_CHANGE_SKILL_ITEM, "CHANGE_SKILL_ITEM", &B<&H::API_JQ_CS_CHANGE_SKILL_ITEM>,
     &P<&H::API_JQ_SC_CHANGE_SKILL_ITEM>, kPacketTraced},
    {API_JQ_CS_TEAM_WORK_ITEM, "TEAM_WORK_ITEM", nullptr, &P<&H::API_JQ_SC_TEAM_WORK_ITEM>, kPacketTraced},
    // 0x08 rank league
    {API_JQ_CS_INFO_RANK_LEAGUE_RANKING, "INFO_RANK_LEAGUE_RANKING", nullptr,
     &P<&H::API_JQ_SC_INFO_RANK_LEAGUE_RANKING>, kPacketTraced},
    {API_JQ_CS_INFO_RANK_LEAGUE_LEGEND, "INFO_RANK_LEAGUE_LEGEND", &B<&H::API_JQ_CS_INFO_RANK_LEAGUE_LEGEND>,
     &P<&H::API_JQ_SC_INFO_RANK_LEAGUE_LEGEND>, kPacketTraced},
    {API_JQ_CS_INFO_RANK_LEAGUE_GIFT, "INFO_RANK_LEAGUE_GIFT", &B<&H::API_JQ_CS_INFO_RANK_LEAGUE_GIFT>,
     &P<&H::API_JQ_SC_INFO_RANK_LEAGUE_GIFT>, kPacketTraced},
    {API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT, "INFO_RANK_LEAGUE_LEGEND_GIFT",
     &B<&H::API_JQ_CS_INFO_RANK_LEAGUE_LEGEND_GIFT>, &P<&H::API_JQ_SC_INFO_RANK_LEAGUE_LEGEND_GIFT>, kPacketTraced},
    {API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH, "CANCEL_RANK_LEAGUE_MATCH", &B<&H::API_JQ_CS_CANCEL_RANK_LEAGUE_MATCH>,
     &P<&H::API_JQ_SC_CANCEL_RANK_LEAGUE_MATCH>, kPacketTraced},
    {API_JQ_CS_INFO_RANK_LEAGUE_INDEMN_ITEM, "INFO_RANK_LEAGUE_INDEMN_ITEM",
     &B<&H::API_JQ_CS_INFO_RANK_LEAGUE_INDEMN_ITEM>, &P<&H::API_JQ_SC_INFO_RANK_LEAGUE_INDEMN_ITEM>, kPacketTraced},
    {API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2, "INFO_RANK_LEAGUE_MAIN_DATA_V2",
     &B<&H::API_JQ_CS_INFO_RANK_LEAGUE_MAIN_DATA_V2>, &P<&H::API_JQ_SC_INFO_RANK_LEAGUE_MAIN_DATA_V2>, kPacketTraced},
    {API_JQ_CS_START_RANK_LEAGUE_MATCH_V2, "START_RANK_LEAGUE_MATCH_V2", &B<&H::API_JQ_CS_START_RANK_LEAGUE_MATCH_V2>,
     &P<&H::API_JQ_SC_START_RANK_LEAGUE_MATCH_V2>, kPacketTraced},
    {API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2, "RETRY_START_RANK_LEAGUE_MATCH_V2",
     &B<&H::API_JQ_CS_RETRY_START_RANK_LEAGUE_MATCH_V2>, &P<&H::API_JQ_SC_RETRY_START_RANK_LEAGUE_MATCH_V2>,
     kPacketTraced},
    {API_JQ_CS_END_RANK_LEAGUE_MATCH_V2, "END_RANK_LEAGUE_MATCH_V2", &B<&H::API_JQ_CS_END_RANK_LEAGUE_MATCH_V2>,
     &P<&H::API_JQ_SC_END_RANK_LEAGUE_MATCH_V2>, kPacketTraced},
    {API_JQ_CS_RANK_LEAGUE_TIME_CHECK, "RANK_LEAGUE_TIME_CHECK", &B<&H::API_JQ_CS_RANK_LEAGUE_TIME_CHECK>,
     &P<&H::API_JQ_SC_RANK_LEAGUE_TIME_CHECK>, kPacketTraced},
    {API_JQ_CS_RANK_LEAGUE_DAILY_CHECK, "RANK_LEAGUE_DAILY_CHECK", nullptr, &P<&H::API_JQ_SC_RANK_LEAGUE_DAILY_CHECK>,
     kPacketTraced},
    // 0x0B legend match
    {API_JQ_CS_INFO_SLM_MAIN_DATA, "INFO_SLM_MAIN_DATA", &B<&H::API_JQ_CS_INFO_SLM_MAIN_DATA>,
     &P<&H::API_JQ_SC_INFO_SLM_MAIN_DATA>, kPacketTraced},
    {API_JQ_CS_TAKE_VOTE, "TAKE_VOTE", &B<&H::API_JQ_CS_TAKE_VOTE>, &P<&H::API_JQ_SC_TAKE_VOTE>, kPacketTraced},
    {API_JQ_CS_INPUT_COMMENT, "INPUT_COMMENT", &B<&H::API_JQ_CS_INPUT_COMMENT>, &P<&H::NotifyOnly>, kPacketTraced},
    {API_JQ_CS_INFO_SLM_TEAM_DATA, "INFO_SLM_TEAM_DATA", &B<&H::API_JQ_CS_INFO_SLM_TEAM_DATA>,
     &P<&H::API_JQ_SC_INFO_SLM_TEAM_DATA>, kPacketTraced},
    {API_JQ_CS_START_SLM_LEAGUE_MATCH, "START_SLM_LEAGUE_MATCH", &B<&H::API_JQ_CS_START_SLM_LEAGUE_MATCH>,
     &P<&H::NotifyOnly>, kPacketTraced},
    {API_JQ_CS_END_SLM_LEAGUE_MATCH, "END_SLM_LEAGUE_MATCH", &B<&H::API_JQ_CS_END_SLM_LEAGUE_MATCH>,
     &P<&H::API_JQ_SC_END_SLM_LEAGUE_MATCH>, kPacketTraced},
    {API_JQ_CS_INFO_TOP_RANK, "INFO_TOP_RANK", &B<&H::API_JQ_CS_INFO_TOP_RANK>, &P<&H::API_JQ_SC_INFO_TOP_RANK>,
     kPacketTraced},
    {API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM, "INFO_SLM_LEAGUE_INDEMN_ITEM",
     &B<&H::API_JQ_CS_INFO_SLM_LEAGUE_INDEMN_ITEM>, &P<&H::API_JQ_SC_INFO_SLM_LEAGUE_INDEMN_ITEM>, kPacketTraced},
    {API_JQ_CS_INFO_END_SLM_TEAM_DATA, "INFO_END_SLM_TEAM_DATA", &B<&H::API_JQ_CS_INFO_END_SLM_TEAM_DATA>,
     &P<&H::API_JQ_SC_INFO_END_SLM_TEAM_DATA>, kPacketTraced},
    // 0x0C TOTO
    {API_JQ_CS_INFO_TOTO_MAIN_DATA, "INFO_TOTO_MAIN_DATA", nullptr, &P<&H::API_JQ_SC_INFO_TOTO_MAIN_DATA>,
     kPacketTraced},
    {API_JQ_CS_PROGRESS_BATTING, "PROGRESS_BATTING", &B<&H::API_JQ_CS_PROGRESS_BATTING>, &P<&H::ParseTicketBalance>,
     kPacketTraced},
    {API_JQ_CS_GET_BATTING_INDEM, "GET_BATTING_INDEM", &B<&H::API_JQ_CS_GET_BATTING_INDEM>, &P<&H::ParseTicketBalance>,
     kPacketTraced},
    {API_JQ_CS_BATTING_CANCEL, "BATTING_CANCEL", &B<&H::API_JQ_CS_BATTING_CANCEL>, &P<&H::ParseTicketBalance>,
     kPacketTraced},
    // 0x0E elite cup
    {API_JQ_CS_INFO_ELITE_MAIN, "INFO_ELITE_MAIN", nullptr, &P<&H::API_JQ_SC_INFO_ELITE_MAIN>, kPacketTraced},
    {API_JQ_CS_REG_ELITE_CUP, "REG_ELITE_CUP", &B<&H::API_JQ_CS_REG_ELITE_CUP>, &P<&H::NotifyOnly>, kPacketTraced},
    {API_JQ_CS_INFO_MY_ELITE_TEAM, "INFO_MY_ELITE_TEAM", nullptr, &P<&H::API_JQ_SC_INFO_MY_ELITE_TEAM>, kPacketTraced},
    {API_JQ_CS_INFO_HISTORY_ELITE_CUP, "INFO_HISTORY_ELITE_CUP", &B<&H::API_JQ_CS_INFO_HISTORY_ELITE_CUP>,
     &P<&H::API_JQ_SC_INFO_HISTORY_ELITE_CUP>, kPacketTraced},
    {API_JQ_CS_INFO_MY_HISTORY_ELITE_CUP, "INFO_MY_HISTORY_ELITE_CUP", nullptr,
     &P<&H::API_JQ_SC_INFO_MY_HISTORY_ELITE_CUP>, kPacketTraced},
};
// Computed from the array, so a new row is counted without a second edit.
constexpr std::size_t kRowCount = sizeof(kRows) / sizeof(kRows[0]);

// Returns a reference to the pointer itself, so that get() can fill it and the reset hook can
// clear it. As a function-local static it is ready whenever the first caller comes.
Packets2Host*& Block() {
    static Packets2Host* block = nullptr;
    return block;
}

}  // namespace

// Without extern a const at namespace scope would be private to this source file. The group is how
// the table, itself in an unnamed namespace, can be linked to from elsewhere.
extern const tagPacketsGroup kPacketsGroupPackets2 = {kRows, kRowCount};

namespace {

// Built at the first lookup and reused from then on. Build and Parse both search through it, so
// rows of another group would be found only once that group is listed in kGroups.
const PacketIndex<tagPacketsRow>& Index() {
    static const tagPacketsGroup* const kGroups[] = {&kPacketsGroupPackets2};
    static const PacketIndex<tagPacketsRow> index(kGroups);
    return index;
}

}  // namespace

// Creates the block on the first call and again on the first call after a reset. The reference
// dies with the block, so callers should fetch it anew and not keep it across a reset.
Packets2Host& Packets2Host::get() {
    Packets2Host*& block = Block();
    if (!block) {
        block = new Packets2Host;
        // Kept apart from the block, because the block becomes null again at every reset. The
        // first get() creates and registers; after a reset the next get() creates only, so hooks
        // do not pile up.
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            stage::ResetRegistry::onReset([] {
                // Goes through Block() and captures nothing, so it deletes whichever block is
                // current. With none created since the last reset this deletes null, which does
                // nothing.
                delete Block();
                // Needed because get() tests only the pointer: left as it was, it would hand out
                // the deleted block.
                Block() = nullptr;
            });
        }
    }
    return *block;
}

// Turns a grade counted from 1 on the wire into an index from 0 to kGrades - 1. Wire 1 gives 0,
// wire kGrades gives kGrades - 1, and values outside that range land on the nearer end: 0 gives 0
// and kGrades + 5 gives kGrades - 1.
int Packets2Host::HeldGrade(int64_t wire) {
    const int64_t held = wire - 1;
    // The limits are applied in 64 bits, before the cast. A wire value of 4294967298 is held as
    // 4294967297 and becomes kGrades - 1; cast first, it would wrap to 1.
    return static_cast<int>(held < 0 ? 0 : (held >= kGrades ? kGrades - 1 : held));
}

// Hands out the whole table in its written order, for callers that walk it and do not look up one
// id. The rows are constant and static, so the pointer stays valid and must not be freed.
const tagPacketsRow* Packets2Host::Rows(std::size_t& count) {
    count = kRowCount;
    return kRows;
}

// Null when no row has this request id; Build relies on that.
const tagPacketsRow* Packets2Host::FindRequest(uint16_t id) {
    return Index().FindRequest(id);
}

const tagPacketsRow* Packets2Host::FindReply(uint16_t id) {
    return Index().FindReply(id);
}

// Writes the body of a request. This is more than formatting: several builders also reset the
// state their reply will fill, such as friend_list, so a call made just to obtain the bytes would
// empty that data too.
bool Packets2Host::Build(uint16_t id, CPacketWriter& w) {
    const tagPacketsRow* row = FindRequest(id);
    // The writer has not been touched at this point, so false means only that the id is not in
    // this table.
    if (!row) return false;
    // A null builder is a request with no fields, like GET_GIFT_BALL. It writes nothing and still
    // counts as handled.
    if (row->build) row->build(Packets2Links::Net(), w);
    return true;
}

// True says that a row was found for the reply, not that its fields were complete. The handler has
// finished by then, with its notification included where it sends one.
bool Packets2Host::Parse(uint16_t replyId, CPacketReader& r) {
    const tagPacketsRow* row = FindReply(replyId);
    if (!row) return false;
    // The full reply id goes along because handlers pass it to Notify. A row with a null handler
    // would be accepted in silence, with nobody notified.
    if (row->parse) row->parse(Packets2Links::Net(), r, replyId);
    return true;
}

// For replies whose arrival is the whole message: DELETE_FRIEND, INPUT_COMMENT,
// START_SLM_LEAGUE_MATCH and REG_ELITE_CUP. The reader is not used, so any bytes in the packet
// stay unread. Such rows need this handler and not null, since Parse skips a null one and the
// notification would be lost.
void Packets2Host::NotifyOnly(CPacketReader&, int replyId) {
    Packets2Links::Notify(replyId);
}
