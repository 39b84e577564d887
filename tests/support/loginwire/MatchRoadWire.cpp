/*
 * Answers the requests around a challenge match, from the start through the score report to the
 * prize draw. ServeChallengeMatch registers one handler for each id in ChallengeMatchRoad, and the
 * handlers share a ChallengeLadder and the wallet. A start spends a ball, a report goes into the
 * ladder and earns GP, and the progress request reads the ladder back. The ladder guards its
 * stages with its own mutex, and a report can open the next stage.
 */
#include "MatchRoadWire.h"

#include <algorithm>

namespace loginwire {

namespace {
using gameserver::Bytes;

enum : uint16_t {
    kReportScore = 1280,
    kStartStage = 1284,
    // The same id as kChLeague in LoginWire.cpp, whose fixed reply is a stage count of zero; here
    // the ladder fills that list.
    kProgress = 1286,
    kChanceTable = 2304,
    kChancePrize = 2306,
    kBuyPositItems = 2308,
};

constexpr int8_t kNoBallLeft = -24;  // the start refused: no ball left
constexpr int kRewardGp = 500;       // GP a report adds to the account's total
constexpr int kTeamwork = 90;        // the club's team work after a match
constexpr int kGpCard = 101000;      // the chance table's GP card
constexpr int kPrizeItem = 140042;   // the chance table's item card, the one drawn
constexpr int kPrizeSeq = 77;        // the prize's inventory record

// The trophies of a score: by the goal difference, as the game counts them.
int TrophiesOf(int own, int opp) {
    const int d = own - opp;
    // A 5-0 gives 3 trophies, 4-1 gives 2, 2-1 gives 1, and a draw or a defeat gives 0.
    return d >= 5 ? 3 : (d >= 3 ? 2 : (d >= 1 ? 1 : 0));
}

}  // namespace

// Out-of-range input is bent into range: a negative club count makes a stage without matches, and
// with two stages an open of 5 becomes 2.
ChallengeLadder::ChallengeLadder(std::vector<int> clubsPerStage, int open) {
    for (int clubs : clubsPerStage) {
        Stage s;
        s.matches.resize(static_cast<std::size_t>(std::max(0, clubs)));
        m_stages.push_back(s);
    }
    m_open = std::clamp(open, 0, static_cast<int>(m_stages.size()));
}

// Lists the open stages only, by zero-based index, each with its match count and rows. The lock
// spans the whole build so that the leading count and the rows belong to the same state. One open
// stage of three clubs takes 2 + 8 + 3 * 6 = 28 bytes.
std::string ChallengeLadder::Progress() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    Bytes b;
    b.u16(static_cast<uint64_t>(m_open));
    for (int s = 0; s < m_open; ++s) {
        const Stage& stage = m_stages[static_cast<std::size_t>(s)];
        b.u16(static_cast<uint64_t>(s)).u8(stage.cleared ? 1 : 0).u8(0).u8(0).u8(0).u16(stage.matches.size());
        for (const Match& m : stage.matches) b.s16(m.own).s16(m.opp).u8(static_cast<uint64_t>(m.trophies)).s8(0);
    }
    return b;
}

// Returns the trophies now held for the match, or -1 when the report is refused, in which case
// nothing has been changed.
int ChallengeLadder::Report(const std::string& body) {
    // Four 32-bit numbers and the cleared byte make 17.
    if (body.size() < 17) return -1;
    const int stage = gameserver::S32At(body, 0);
    // Match ids count from 1 within a hundred per stage: in stage 0, id 101 is place 0; in stage
    // 2, id 304 is 304 - 300 - 1 = 3.
    const int place = gameserver::S32At(body, 4) - (stage + 1) * 100 - 1;
    const int own = gameserver::S32At(body, 8);
    const int opp = gameserver::S32At(body, 12);
    const bool cleared = body[16] != 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checked under the lock because another report may be raising m_open.
    if (stage < 0 || stage >= m_open) return -1;
    Stage& s = m_stages[static_cast<std::size_t>(stage)];
    if (place < 0 || place >= static_cast<int>(s.matches.size())) return -1;
    Match& m = s.matches[static_cast<std::size_t>(place)];
    m.own = own;
    m.opp = opp;
    // The score is the latest one but the trophies are the best so far: a 5-0 followed by a 1-0
    // leaves 1-0 with 3 trophies.
    m.trophies = std::max(m.trophies, TrophiesOf(own, opp));
    if (cleared) {
        s.cleared = true;
        // Only clearing the highest open stage opens another; clearing an earlier one again, or
        // the last of all, leaves m_open as it is.
        if (stage == m_open - 1 && m_open < static_cast<int>(m_stages.size())) ++m_open;
    }
    return m.trophies;
}

std::vector<uint16_t> ChallengeMatchRoad() {
    return {kBuyPositItems, kStartStage, kReportScore, kProgress, kChanceTable, kChancePrize};
}

void ServeChallengeMatch(gameserver::ScriptedGameServer& server, const tagLoginAccount& account,
                         std::shared_ptr<ChallengeLadder> ladder, std::shared_ptr<PeerWallet> wallet) {
    using gameserver::MakeReply;
    // Copied because the handlers outlive this call. Level, experience, ball time and tickets
    // therefore stay as they were at setup, while GP, dia and balls come live from the wallet.
    const tagUserWire u = account.user;
    // Nothing bought: the balances stand, no mission flags.
    server.answering(kBuyPositItems, [wallet](const gameserver::Frame&) {
        const PeerWallet::Totals t = wallet->totals();
        return MakeReply(kBuyPositItems + 1, 0, Bytes().s32(t.dia).s32(t.gp).u8(0).u8(0));
    });
    // One ball spent; none left is refused as the server does.
    server.answering(kStartStage, [wallet, u](const gameserver::Frame&) {
        // The ball is taken first, so the total read for the reply already lacks it.
        if (!wallet->spendBall()) return MakeReply(kStartStage + 1, kNoBallLeft);
        return MakeReply(kStartStage + 1, 0, Bytes().s32(wallet->totals().balls).s64(u.ball_time));
    });
    server.answering(kReportScore, [ladder, wallet, u](const gameserver::Frame& f) {
        const int trophies = ladder->Report(f.body);
        // Refused before the reward, so a bad report earns no GP.
        if (trophies < 0) return MakeReply(kReportScore + 1, -1);
        wallet->addGp(kRewardGp);
        const PeerWallet::Totals t = wallet->totals();
        // The GP total includes the reward just added: 1000 before the report is sent as 1500. The
        // experience is the setup value plus 100 on each report, not a running sum; the cast reads
        // it as unsigned, so a stored negative goes out as a large positive number.
        return MakeReply(kReportScore + 1, 0,
                         Bytes()
                             .u8(1)
                             .u8(static_cast<uint64_t>(trophies))
                             .s32(t.gp)
                             .s64(static_cast<int64_t>(static_cast<uint32_t>(u.exp)) + 100)
                             .u8(0)
                             .s32(u.level)
                             .s32(kTeamwork)
                             .s32(t.balls)
                             .u8(0)
                             .u16(0)
                             .u8(0));
    });
    server.answering(kProgress,
                     [ladder](const gameserver::Frame&) { return MakeReply(kProgress + 1, 0, ladder->Progress()); });
    // Three cards: a player card, 250 GP and an item; the item is the one drawn.
    const int32_t firstCard = account.cards.empty() ? 0 : account.cards.front().card_id;
    server.answering(kChanceTable, [wallet, firstCard](const gameserver::Frame&) {
        Bytes table;
        // The closing 3 is the number of card rows below, each a kind, an id and an amount; it
        // must change with them. An account without cards shows id 0 in the first row.
        table.s32(wallet->totals().dia).s32(20).s32(kPrizeItem).u8(0).s32(3);
        table.s32(1).s32(firstCard).s32(1);
        table.s32(2).s32(kGpCard).s32(250);
        table.s32(2).s32(kPrizeItem).s32(1);
        return MakeReply(kChanceTable + 1, 0, table);
    });
    // The balances after the prize, then the item won: a new inventory record of one.
    server.answering(kChancePrize, [wallet, u](const gameserver::Frame&) {
        // The draw itself changes no balance, since the prize is an item and not GP. Each draw
        // reports the same record, kPrizeSeq.
        const PeerWallet::Totals t = wallet->totals();
        return MakeReply(kChancePrize + 1, 0,
                         Bytes()
                             .s32(t.dia)
                             .s32(t.gp)
                             .s32(t.balls)
                             .s32(u.ticket)
                             .s32(0)
                             .s32(0)
                             .s32(0)
                             .s32(0)
                             .u8(2)
                             .s32(kPrizeSeq)
                             .u8(1)
                             .u8(0)
                             .u8(2)
                             .s32(kPrizeItem)
                             .s32(1));
    });
}

}  // namespace loginwire
