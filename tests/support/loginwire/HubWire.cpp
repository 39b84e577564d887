#include "HubWire.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "EliteReplies.h"
#include "GLVCrypto.h"
#include "LegendReplies.h"
#include "MarketReplies.h"
#include "PackReplies.h"
#include "SLPShopReplies.h"
#include "TotoReplies.h"

namespace loginwire {

namespace {

using gameserver::Bytes;
using gameserver::Frame;
using gameserver::MakeReply;
using gameserver::S32At;

constexpr std::size_t kNameWidth = 64;
constexpr int32_t kGpItem = 101000;       // the GP as an item of the received-items popup
constexpr int32_t kDiaItem = 100000;      // and the diamonds
constexpr int kFriendLimit = 30;          // friends a club may have
constexpr int kDailyBalls = 10;           // gift balls a club may send a day
constexpr int8_t kFriendMatchesADay = 1;  // friendly matches a club may play against each friend a day
const char* const kEliteClubNames[8] = {"Harbour City", "Valley Athletic", "Eastfield", "Northport",
                                        "Riverside",    "Hillcrest",       "Lakeshore", "Westbrook"};
constexpr int kTrainingSeconds[3] = {300, 1800, 7200};
constexpr int kTrainingGain[3] = {5, 15, 30};
constexpr int32_t kMissionCard = 100103;  // the reward of the sample mission 3102, cleared
// Gifts of the mailbox: items of the sample shop, the sample package 190003 and its contents, a catalogue card, and
// the items that stand for the balls, the legend-match points, the TOTO tickets and a low contract (named in the
// sample shop, so that the mailbox and the received-items popup have a name to show).
constexpr int32_t kTrainingTicket = 480001;
constexpr int32_t kSamplePackage = 190003;
constexpr int32_t kPositionCard = 305001, kGpCoupon = 306001, kGoldScoutTicket = 307001;
constexpr int32_t kTicketItem = 103000, kBallItem = 104000, kLegendPointItem = 105000;
constexpr int32_t kLowContract = 308010;
constexpr int32_t kMailCard = 200105;
// The sample coupon codes, and the mail the redeemed one brings.
constexpr const char* kSampleCouponCode = "LOCALLEAGUE1";
constexpr const char* kExpiredCouponCode = "OLDSEASON001";
constexpr int32_t kCouponMail = 51;
constexpr int8_t kNothingStored = -3;
constexpr int32_t kMostPotential = 5;  // a card's potential stars; the strengthen screen trains none at five

// The TOTO ticket shop: products of the ticket shop's own sample rows (never another shop's, whose texts speak of
// its own price), bought for tickets. What one purchase delivers stands in its own rows: the balls (the ball item's
// code) or items into an inventory tab (the tab of the item's inventory category; an item outside the three lists,
// as the package's fourth, is only announced by the game).
constexpr int32_t kBallsItemCode = 199000;
struct TicketProductRow {
    int32_t seq, id, count, price;
    int8_t tag;
    int32_t limit;  // purchases a run allows, 0 none (the row's restriction count)
};
constexpr TicketProductRow kTicketProducts[] = {
    {281199, kBallsItemCode, 10, 3, -1, 0},  // 10 balls
    {281050, 290002, 3, 2, -1, 0},           // three training items
    {281051, 291001, 1, 4, 1, 0},            // the ticket package
    {281060, 290003, 1, 1, 2, 1},            // sold once
};
struct TicketDeliveryRow {
    int32_t product, item, count;
    uint8_t tab;
};
constexpr TicketDeliveryRow kTicketDeliveries[] = {
    {281050, 290002, 3, 1},
    {281051, 290001, 2, 0},
    {281051, 290002, 3, 1},
    {281060, 290003, 1, 2},
};
constexpr uint8_t kRewardBalls = 2;
constexpr uint8_t kRewardItem = 3;
// The market's search filters: the upgrade filter 0 for any level, 1 to 5 a band of strengthen levels (0-3, 4-6,
// 7-9, 10-12, 13-15); the skill -1 for any.
constexpr int32_t kAnySkill = -1;
constexpr int32_t kLevelBands[][2] = {{0, 3}, {4, 6}, {7, 9}, {10, 12}, {13, 15}};

bool InLevelBand(int32_t level, int32_t band) {
    if (band == 0) return true;
    if (band < 1 || band > 5) return false;
    return level >= kLevelBands[band - 1][0] && level <= kLevelBands[band - 1][1];
}

// The reply to a request: its id + 1.
uint16_t ReplyOf(uint16_t request) {
    return static_cast<uint16_t>(request + 1);
}

int32_t S32Or(const std::string& body, std::size_t at, int32_t otherwise) {
    return body.size() >= at + 4 ? S32At(body, at) : otherwise;
}

std::string TextAt(const std::string& body, std::size_t at, std::size_t width) {
    if (body.size() <= at) return "";
    const std::string field = body.substr(at, std::min(width, body.size() - at));
    return field.substr(0, field.find('\0'));
}

// Everything the player changes on the hub's screens, for the run. One lock: the server answers on its own thread.
struct HubState {
    std::mutex mutex;
    std::vector<tagPageCardWire> squad;
    int32_t nextSerial = 1000;
    bool squadMade = true;  // false until club creation made the players
    struct Friend {
        int32_t seq;
        std::string name;
        int16_t emblem;
        bool ballSent = false;
        int8_t matchesLeft = kFriendMatchesADay;  // friendly matches against this friend still to play today
    };
    std::vector<Friend> friends;
    int32_t nextFriend = 3001;
    std::vector<gameserver::MarketOfferSpec> offers;                    // the market's stock: every offer on sale
    std::vector<int32_t> recommended;                                   // the serials of the offers the first tab lists
    std::map<int32_t, int32_t> ticketBought;                            // purchases in the ticket shop, by product
    std::vector<std::pair<int, gameserver::MarketOfferSpec>> ownSales;  // (status, offer); status 1: sold
    std::map<int32_t, tagPageCardWire> onSale;                          // the squad cards put up, by serial
    std::vector<gameserver::TotoMatchSpec> toto;
    bool attended = false;
    bool eliteJoined = false;
    int8_t trainingKind = -1;  // the slot of the training started, -1 none
    std::chrono::steady_clock::time_point trainingEnd;
    int32_t teamWork = 80;
    int32_t buySeq = 500;
    int32_t packs = 2;  // card packs of the sample catalogue held (item 402001)
    // Items the club was given (by mail), by item id: the server's row, the inventory tab and the count.
    struct Item {
        int32_t dbSeq;
        uint8_t tab;
        int32_t count;
    };
    std::map<int32_t, Item> items;
    int32_t nextItemRow = 60;
    // What a gift mail gives when it is opened, one reward entry each: its kind as the reward list numbers them
    // (0 diamonds, 1 GP, 2 balls, 3 an item, 4 player cards, 5 legend-match points, 6 tickets, 7-10 a contract), the
    // item or card id (kinds 3 and 4), the amount, and an item's inventory tab.
    struct Reward {
        int8_t kind;
        int32_t id;
        int32_t amount;
        uint8_t tab = 0;
    };
    // The mailbox: a notice (read once opened) and gift mails (gone once their attachment is taken).
    struct Mail {
        int8_t postKind = 0;  // 0 notice, 1 gift
        int32_t dbSeq = 0;
        int8_t kind = 0;  // a gift's icon; 0 nothing attached
        std::string sender;
        int32_t itemSeq = -1, itemId = 0, amount = 0, mailId = 0;
        int16_t leftDays = 0;
        int32_t status = 0;  // a notice: 1 read
        std::string title, contents;
        std::vector<Reward> rewards;
    };
    std::vector<Mail> mails;
    bool couponRedeemed = false;  // the sample coupon's gift is in the mailbox (or taken)
    // The missions: id and state (0 open, 1 cleared with its reward waiting); a taken reward ends the mission.
    std::vector<std::pair<int32_t, int8_t>> missions;

    // Whole seconds left of the training started (rounded up), 0 once it is done.
    long long trainingLeft() const {
        const auto left = trainingEnd - std::chrono::steady_clock::now();
        if (trainingKind == -1 || left <= std::chrono::steady_clock::duration::zero()) return 0;
        return std::chrono::ceil<std::chrono::seconds>(left).count();
    }
    tagPageCardWire* card(int32_t serial) {
        for (tagPageCardWire& c : squad)
            if (c.serial == serial) return &c;
        return nullptr;
    }
    // A new card of the catalogue in the squad's reserves (in every formation preset); its serial. The market's
    // and the packs' cards are the catalogue's 2001xx, footballers 5021 on.
    int32_t addCard(int32_t cardId, uint8_t position) {
        tagPageCardWire c;
        c.serial = nextSerial++;
        c.card_id = cardId;
        c.player_id = 5020 + cardId % 100;
        c.position = position;
        c.key = c.key2 = c.key3 = 2;
        c.re_level = 1;
        squad.push_back(c);
        return c.serial;
    }
    // Gives one reward of a gift mail; its entry of the reward list (the totals after it).
    std::string give(const Reward& g, PeerWallet& wallet) {
        Bytes b;
        b.s8(g.kind);
        switch (g.kind) {
            case 0:
                wallet.addDia(g.amount);
                return b.s32(wallet.totals().dia);
            case 1:
                wallet.addGp(g.amount);
                return b.s32(wallet.totals().gp);
            case 2:
                wallet.addBalls(g.amount);
                return b.s32(wallet.totals().balls);
            case 3: {
                auto at = items.find(g.id);
                if (at == items.end()) at = items.emplace(g.id, Item{nextItemRow++, g.tab, 0}).first;
                at->second.count += g.amount;
                return b.s32(at->second.dbSeq).u8(1).u8(0).u8(at->second.tab).s32(g.id).s32(at->second.count);
            }
            case 4: {
                // The mail card record: the received card record and the two skills.
                b.s32(g.amount);
                for (int32_t i = 0; i < g.amount; ++i) {
                    const tagPageCardWire c = *card(addCard(g.id, 2));
                    b.raw(gameserver::PackCardRecord(c.serial, c.card_id, c.player_id, c.grade, 2));
                    b.s32(c.skills[0]).s32(c.skills[1]);
                }
                return b;
            }
            case 5:
                wallet.addSlp(g.amount);
                return b.s32(wallet.slp());
            case 6:
                wallet.addTickets(g.amount);
                return b.s32(wallet.tickets());
            case 7:
            case 8:
            case 9:
            case 10: {
                // The contract's count, and its item in the third inventory tab with that count.
                const int i = g.kind - 7;
                wallet.addContract(i, g.amount);
                const int32_t itemId = kLowContract + 10 * i;
                auto at = items.find(itemId);
                if (at == items.end()) at = items.emplace(itemId, Item{nextItemRow++, 2, 0}).first;
                at->second.count = wallet.contract(i);
                return b.s32(wallet.contract(i));
            }
            default:
                return b;  // nothing, and no fields
        }
    }
    void remove(int32_t serial) {
        squad.erase(
            std::remove_if(squad.begin(), squad.end(), [&](const tagPageCardWire& c) { return c.serial == serial; }),
            squad.end());
    }
};

std::string FriendRecord(const HubState::Friend& f, bool listForm, int32_t rank) {
    Bytes b;
    if (listForm) b.s32(rank);
    b.s32(f.seq).text(f.name, kNameWidth).s16(f.emblem).s8(f.ballSent ? 1 : 0).s8(f.matchesLeft).s32(3).s32(1).s32(2);
    if (listForm) return b.s8(2).s32(1);
    return b.s8(2).s32(1400).u8(0).s8(2).s32(1);
}

void ServeSquad(gameserver::ScriptedGameServer& server, std::shared_ptr<HubState> hub,
                std::shared_ptr<PeerWallet> wallet, const PeerBalance& balance, bool potentialFails) {
    enum : uint16_t {
        kCreatePlayer = 518,
        kInfoPlayer = 520,
        kPlayerCheck = 568,
        kUpdatePositItem = 1030,
        kStrength = 1040,
        kCondition = 1046,
        kOut = 1048,
        kLatent = 1060,
        kStrengthV2 = 1062,
        kCaptain = 1064,
        kSkillUp = 1066,
        kChangePosition = 1798,
        kLatentCheckEvent = 2310,
        kLatentCheck = 2312,
        kLatentChange = 2314,
    };
    server.answering(kCreatePlayer, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        hub->squadMade = true;
        return MakeReply(ReplyOf(kCreatePlayer), 0);
    });
    server.answering(kInfoPlayer, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        if (!hub->squadMade) return MakeReply(ReplyOf(kInfoPlayer), kNothingStored);
        return MakeReply(ReplyOf(kInfoPlayer), 0, Page(hub->squad));
    });
    server.answering(kPlayerCheck, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        return MakeReply(ReplyOf(kPlayerCheck), 0, Bytes().s32(static_cast<int64_t>(hub->squad.size())).s32(1));
    });
    for (uint16_t id : {kUpdatePositItem, kCondition, kCaptain}) server.standing(id, ReplyOf(id), 0);
    // Strengthening: the balance's GP for the card's grade and level and the number of materials is taken, the card
    // goes one level up (to 15 at most), the materials leave the squad. The materials are the serials after the
    // target's (the unused entries -1); at least one, each another card of the squad; short of GP, nothing happens.
    // A target at level 15, or whose level has reached three times its potential, is refused as the strengthen
    // screen refuses to pick it: it has to train its potential first.
    for (uint16_t id : {kStrength, kStrengthV2}) {
        server.answering(id, [hub, wallet, balance, id](const Frame& f) {
            std::lock_guard<std::mutex> lock(hub->mutex);
            const int32_t target = S32Or(f.body, 0, -1);
            tagPageCardWire* c = hub->card(target);
            std::vector<int32_t> materials;
            for (std::size_t at = 4; at + 4 < f.body.size(); at += 4)
                if (S32At(f.body, at) != -1) materials.push_back(S32At(f.body, at));
            const bool known = std::all_of(materials.begin(), materials.end(),
                                           [&](int32_t m) { return m != target && hub->card(m) != nullptr; });
            if (!c || materials.empty() || !known) return MakeReply(ReplyOf(id), kNotServed);
            if (c->re_level > 14 || c->re_level >= 3 * (c->potential & 0xff)) return MakeReply(ReplyOf(id), kNotServed);
            const int cost = balance.strengthenCost(c->grade, c->re_level, static_cast<int>(materials.size()));
            if (!wallet->pay(1, cost)) return MakeReply(ReplyOf(id), kNotServed);
            c->re_level = std::min(c->re_level + 1, 15);
            const tagPageCardWire done = *c;
            for (int32_t m : materials) hub->remove(m);
            const PeerWallet::Totals t = wallet->totals();
            Bytes b;
            b.u8(1)
                .s32(done.re_point)
                .u16(static_cast<uint64_t>(done.re_level))
                .s32(done.skills[0])
                .s32(done.skills[1]);
            b.u8(static_cast<uint64_t>(done.potential & 0xff)).s32(t.gp).s32(t.dia).u8(0);
            if (id == kStrength) b.u8(0).s32(done.captain_skill);
            return MakeReply(ReplyOf(id), 0, b);
        });
    }
    // Potential training: the target and one material of the squad. It costs the GP that the screen shows, the
    // balance's step for the target's grade and level without the materials' factor; the material leaves the squad
    // and the target's potential goes one up. A target with five stars already, or short of GP, nothing happens.
    // On a peer whose trainings fail the GP and the material are spent all the same and the reply says the
    // potential stayed as it was (status 0).
    server.answering(kLatent, [hub, wallet, balance, potentialFails](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t target = S32Or(f.body, 0, -1);
        const int32_t material = S32Or(f.body, 4, -1);
        tagPageCardWire* c = hub->card(target);
        if (!c || material == target || !hub->card(material) || (c->potential & 0xff) >= kMostPotential)
            return MakeReply(ReplyOf(kLatent), kNotServed);
        if (!wallet->pay(1, balance.strengthenCost(c->grade, c->re_level, 1)))
            return MakeReply(ReplyOf(kLatent), kNotServed);
        const int32_t potential = (c->potential & 0xff) + (potentialFails ? 0 : 1);
        c->potential = (c->potential & ~0xff) | potential;
        hub->remove(material);
        const PeerWallet::Totals t = wallet->totals();
        return MakeReply(
            ReplyOf(kLatent), 0,
            Bytes().u8(potentialFails ? 0 : 1).u8(static_cast<uint64_t>(potential)).s32(t.gp).s32(t.dia).u8(0));
    });
    server.answering(kSkillUp, [hub, wallet](const Frame& f) {
        const PeerWallet::Totals t = wallet->totals();
        const int32_t serial = f.body.size() >= 5 ? S32At(f.body, 1) : 0;
        return MakeReply(ReplyOf(kSkillUp), 0, Bytes().s32(t.gp).s32(serial).s32(3).s32(3).s32(1));
    });
    // Releasing: the cards leave the squad; the balance after it.
    server.answering(kOut, [hub, wallet](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t n = S32Or(f.body, 0, 0);
        for (int32_t i = 0; i < n; ++i) hub->remove(S32Or(f.body, 4 + 4 * static_cast<std::size_t>(i), -1));
        return MakeReply(ReplyOf(kOut), 0, Bytes().s32(wallet->totals().gp));
    });
    server.answering(kChangePosition, [hub](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        if (tagPageCardWire* c = hub->card(S32Or(f.body, 0, -1)))
            if (f.body.size() >= 5) c->position = static_cast<uint8_t>(f.body[4]);
        return MakeReply(ReplyOf(kChangePosition), 0, Bytes().u8(0));
    });
    server.standing(kLatentCheckEvent, ReplyOf(kLatentCheckEvent), 0, Bytes().s8(0));
    server.standing(kLatentCheck, ReplyOf(kLatentCheck), 0, Bytes().s32(0));
    server.standing(kLatentChange, ReplyOf(kLatentChange), 0, Bytes().s8(0).u8(0));
}

void ServeClubDays(gameserver::ScriptedGameServer& server, const tagLoginAccount& account,
                   std::shared_ptr<HubState> hub, std::shared_ptr<PeerWallet> wallet, const PeerBalance& balance) {
    enum : uint16_t {
        kLoginOld = 256,
        kRegUserOld = 258,
        kAddressList = 268,
        kInfoUser = 512,
        kInfoPost = 522,
        kReadPost = 524,
        kEndMission = 526,
        kInfoMission = 534,
        kRefreshPost = 540,
        kUserV2 = 536,
        kCoupon = 538,
        kReview = 542,
        kUserUin = 544,
        kEventCoupon = 548,
        kAttend = 558,
        kAttendCheck = 560,
        kEndDaily = 564,
        kManage = 768,
        kManageItem = 770,
        kTrainingStart = 1032,
        kTrainingNow = 1034,
        kTrainingEnd = 1036,
        kTrainingCancel = 1038,
        kTrainingInfo = 1058,
        kChallengeReward = 1282,
        kRegDisplay = 36870,
    };
    const tagUserWire user = account.user;
    server.standing(kLoginOld, ReplyOf(kLoginOld), 0, Bytes().u64(account.server_seconds).s32(30).s32(5));
    for (uint16_t id : {kRegUserOld, kAddressList, kReview, kUserUin, kRegDisplay}) server.standing(id, ReplyOf(id), 0);
    // The user record with the balances as they stand now.
    for (uint16_t id : {kInfoUser, kUserV2}) {
        server.answering(id, [user, wallet, id](const Frame&) {
            tagUserWire now = user;
            const PeerWallet::Totals t = wallet->totals();
            now.dia = t.dia;
            now.gp = t.gp;
            now.ball_all = t.balls;
            now.ticket = wallet->tickets();
            now.slp = wallet->slp();
            for (int i = 0; i < 4; ++i) now.contracts[i] = wallet->contract(i);
            return MakeReply(ReplyOf(id), 0, UserRecord(now, id == kUserV2));
        });
    }
    // Coupons by their code, which the game sends upper-cased under the coupon cipher: the sample account may redeem
    // one once (its gift, 1,000 GP, arrives in the mailbox, which the game refreshes next); the server knows one that
    // has expired; a code redeemed already or one it does not know is refused.
    for (uint16_t id : {kCoupon, kEventCoupon}) {
        server.answering(id, [hub, id](const Frame& f) {
            enum : int8_t { kUnknownCoupon = -33, kExpiredCoupon = -34, kUsedCoupon = -37 };
            const std::string code = GLVCrypto::decryptCoupon(TextAt(f.body, 0, 64));
            std::lock_guard<std::mutex> lock(hub->mutex);
            if (code == kExpiredCouponCode) return MakeReply(ReplyOf(id), kExpiredCoupon);
            if (code != kSampleCouponCode) return MakeReply(ReplyOf(id), kUnknownCoupon);
            if (hub->couponRedeemed) return MakeReply(ReplyOf(id), kUsedCoupon);
            hub->couponRedeemed = true;
            HubState::Mail m;
            m.postKind = 1;
            m.dbSeq = kCouponMail;
            m.kind = 1;
            m.itemSeq = 1;
            m.itemId = kGpItem;
            m.amount = 1000;
            m.mailId = 10;
            m.leftDays = 7;
            m.rewards = {{1, 0, 1000}};
            hub->mails.push_back(m);
            return MakeReply(ReplyOf(id), 0);
        });
    }
    // The mailbox as it stands: opening a notice marks it read; opening a gift mail credits its attachment (GP or
    // diamonds) to the wallet and takes the mail out of the box; a mail not in the box (or a gift taken already) is
    // refused.
    for (uint16_t id : {kInfoPost, kRefreshPost}) {
        server.answering(id, [hub, id](const Frame&) {
            std::lock_guard<std::mutex> lock(hub->mutex);
            Bytes b;
            b.s32(static_cast<int64_t>(hub->mails.size()));
            for (const HubState::Mail& m : hub->mails) {
                b.u8(static_cast<uint64_t>(m.postKind)).s32(m.dbSeq);
                if (m.postKind == 0) {
                    b.s32(m.status).text(m.title, 100).text(m.contents, 500);
                } else {
                    b.u8(static_cast<uint64_t>(m.kind)).text(m.sender, kNameWidth).s32(m.itemSeq).s32(m.itemId);
                    b.s32(m.amount).s32(m.mailId).u16(static_cast<uint64_t>(m.leftDays));
                }
            }
            return MakeReply(ReplyOf(id), 0, b);
        });
    }
    server.answering(kReadPost, [hub, wallet](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int8_t postKind = f.body.empty() ? -1 : static_cast<int8_t>(f.body[0]);
        const int32_t dbSeq = S32Or(f.body, 1, -1);
        auto it = std::find_if(hub->mails.begin(), hub->mails.end(),
                               [&](const HubState::Mail& m) { return m.dbSeq == dbSeq && m.postKind == postKind; });
        if (it == hub->mails.end()) return MakeReply(ReplyOf(kReadPost), kNotServed);
        if (it->postKind == 0) {
            it->status = 1;
            return MakeReply(ReplyOf(kReadPost), 0);
        }
        Bytes rewards;
        for (const HubState::Reward& g : it->rewards) rewards.raw(hub->give(g, *wallet));
        const int64_t entries = static_cast<int64_t>(it->rewards.size());
        hub->mails.erase(it);
        return MakeReply(ReplyOf(kReadPost), 0, Bytes().s32(entries).raw(rewards).u8(0));
    });
    // The missions as they stand; taking a cleared mission's reward (a card of the sample catalogue) puts the card
    // among the received ones and ends the mission; an open or ended mission is refused.
    server.answering(kInfoMission, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        Bytes b;
        b.s32(static_cast<int64_t>(hub->missions.size()));
        for (const auto& m : hub->missions) b.s8(m.second).s32(m.first).s32(m.second == 1 ? 1 : 0);
        return MakeReply(ReplyOf(kInfoMission), 0, b);
    });
    server.answering(kEndMission, [hub](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t mission = S32Or(f.body, 0, -1);
        auto it = std::find_if(hub->missions.begin(), hub->missions.end(),
                               [&](const std::pair<int32_t, int8_t>& m) { return m.first == mission; });
        if (it == hub->missions.end() || it->second != 1) return MakeReply(ReplyOf(kEndMission), kNotServed);
        hub->missions.erase(it);
        const tagPageCardWire c = *hub->card(hub->addCard(kMissionCard, 2));
        return MakeReply(
            ReplyOf(kEndMission), 0,
            Bytes().u8(1).u8(3).raw(gameserver::PackCardRecord(c.serial, c.card_id, c.player_id, c.grade, 2)));
    });
    server.standing(kEndDaily, ReplyOf(kEndDaily), 0, Bytes().u8(0));
    // Today's check-in, once: the board shows it checked afterwards.
    server.answering(kAttend, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int checked = hub->attended ? 1 : 0;
        return MakeReply(ReplyOf(kAttend), 0, Bytes().u8(checked).u16(1 + checked).s32(1).s8(0).s32(500).s32(1));
    });
    server.answering(kAttendCheck, [hub, wallet](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        if (hub->attended) return MakeReply(ReplyOf(kAttendCheck), kNotServed);
        hub->attended = true;
        const PeerWallet::Totals t = wallet->totals();
        return MakeReply(ReplyOf(kAttendCheck), 0, Bytes().s32(t.dia).s32(t.gp).s32(t.balls).u8(0).u8(0));
    });
    server.standing(kManage, ReplyOf(kManage), 0, Bytes().s32(0));
    server.standing(kManageItem, ReplyOf(kManageItem), 0, Bytes().s32(0));
    // Team-work training: one at a time, in slot 0, 1 or 2 (5, 30 or 120 minutes). It runs until its time is up or
    // it is finished at once for the diamonds the balance asks for the time left; then it waits to be collected,
    // which raises the club's team work by the slot's gain (at most 100). A running training can be cancelled.
    server.answering(kTrainingInfo, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        return MakeReply(ReplyOf(kTrainingInfo), 0,
                         Bytes().s8(hub->trainingKind).u64(static_cast<uint64_t>(hub->trainingLeft())));
    });
    server.answering(kTrainingStart, [hub](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int slot = f.body.empty() ? -1 : static_cast<uint8_t>(f.body[0]);
        if (hub->trainingKind != -1 || slot < 0 || slot > 2) return MakeReply(ReplyOf(kTrainingStart), kNotServed);
        hub->trainingKind = static_cast<int8_t>(slot);
        hub->trainingEnd = std::chrono::steady_clock::now() + std::chrono::seconds(kTrainingSeconds[slot]);
        return MakeReply(ReplyOf(kTrainingStart), 0);
    });
    server.answering(kTrainingCancel, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        if (hub->trainingKind == -1 || hub->trainingLeft() == 0) return MakeReply(ReplyOf(kTrainingCancel), kNotServed);
        hub->trainingKind = -1;
        return MakeReply(ReplyOf(kTrainingCancel), 0);
    });
    server.answering(kTrainingNow, [hub, wallet, balance](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const long long left = hub->trainingLeft();
        if (hub->trainingKind == -1 || left == 0 || !wallet->pay(0, balance.finishNowCost(left)))
            return MakeReply(ReplyOf(kTrainingNow), kNotServed);
        hub->trainingEnd = std::chrono::steady_clock::now();
        return MakeReply(ReplyOf(kTrainingNow), 0, Bytes().s32(hub->teamWork).s16(0).s32(wallet->totals().dia).u8(0));
    });
    server.answering(kTrainingEnd, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        if (hub->trainingKind == -1 || hub->trainingLeft() != 0) return MakeReply(ReplyOf(kTrainingEnd), kNotServed);
        const int gain = kTrainingGain[hub->trainingKind];
        const int before = hub->teamWork;
        hub->teamWork = std::min(hub->teamWork + gain, 100);
        hub->trainingKind = -1;
        return MakeReply(ReplyOf(kTrainingEnd), 0, Bytes().s32(hub->teamWork).s16(hub->teamWork - before).u8(0).u8(0));
    });
    server.answering(kChallengeReward, [wallet](const Frame&) {
        const PeerWallet::Totals t = wallet->totals();
        return MakeReply(ReplyOf(kChallengeReward), 0, Bytes().s32(t.dia).s32(t.gp).s32(t.balls).s8(0).u8(0));
    });
}

void ServeFriendsHub(gameserver::ScriptedGameServer& server, const tagLoginAccount& account,
                     std::shared_ptr<HubState> hub, std::shared_ptr<PeerWallet> wallet) {
    enum : uint16_t {
        kList = 1536,
        kInvite = 1538,
        kDelete = 1540,
        kSendBall = 1546,
        kGetBall = 1548,
        kOther = 1550,
        kMatches = 1552,
        kStartMatch = 1554,
        kEndMatch = 1556,
        kMatchGift = 1558,
    };
    const std::string own = account.club.name;
    const int32_t level = account.user.level;
    server.answering(kList, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        Bytes b;
        b.s16(static_cast<int64_t>(hub->friends.size()));
        int32_t rank = 1;
        int sent = 0;
        for (const HubState::Friend& f : hub->friends) {
            b.raw(FriendRecord(f, true, rank++));
            sent += f.ballSent ? 1 : 0;
        }
        return MakeReply(ReplyOf(kList), 0, b.s32(kFriendLimit).s32(kDailyBalls).s32(kDailyBalls - sent));
    });
    // An invitation by name makes that club a friend at once; the own club and a friend already listed are refused.
    server.answering(kInvite, [hub, own](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const std::string name = TextAt(f.body, 0, kNameWidth);
        const bool listed = std::any_of(hub->friends.begin(), hub->friends.end(),
                                        [&](const HubState::Friend& x) { return x.name == name; });
        if (name.empty() || name == own || listed) return MakeReply(ReplyOf(kInvite), kNotServed);
        hub->friends.push_back({hub->nextFriend++, name, static_cast<int16_t>(1 + hub->friends.size() % 6)});
        return MakeReply(ReplyOf(kInvite), 0, FriendRecord(hub->friends.back(), false, 0));
    });
    server.answering(kDelete, [hub](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t seq = S32Or(f.body, 0, -1);
        hub->friends.erase(std::remove_if(hub->friends.begin(), hub->friends.end(),
                                          [&](const HubState::Friend& x) { return x.seq == seq; }),
                           hub->friends.end());
        return MakeReply(ReplyOf(kDelete), 0);
    });
    // A gift ball: one a day to each friend, as many a day as the list says; the reply and the list give the balls
    // still to send today.
    server.answering(kSendBall, [hub](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t seq = S32Or(f.body, 0, -1);
        int sent = 0;
        HubState::Friend* to = nullptr;
        for (HubState::Friend& x : hub->friends) {
            if (x.seq == seq) to = &x;
            sent += x.ballSent ? 1 : 0;
        }
        if (!to || to->ballSent || sent >= kDailyBalls) return MakeReply(ReplyOf(kSendBall), kNotServed);
        to->ballSent = true;
        return MakeReply(ReplyOf(kSendBall), 0, Bytes().u8(0).s32(kDailyBalls - sent - 1).u8(0));
    });
    server.answering(kGetBall, [wallet](const Frame&) {
        return MakeReply(ReplyOf(kGetBall), 0, Bytes().u8(0).s32(wallet->totals().balls).u8(0).s32(0));
    });
    server.answering(kOther, [hub, level](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t seq = S32Or(f.body, 0, -1);
        std::string name = "Harbour City";
        for (const HubState::Friend& x : hub->friends)
            if (x.seq == seq) name = x.name;
        return MakeReply(ReplyOf(kOther), 0, gameserver::SlmOtherClubBody(level, name));
    });
    server.standing(kMatches, ReplyOf(kMatches), 0, Bytes().u8(0));
    // A friendly match: against a friend with a match left today, for a ball.
    server.answering(kStartMatch, [hub, wallet](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t seq = S32Or(f.body, 0, -1);
        HubState::Friend* against = nullptr;
        for (HubState::Friend& x : hub->friends)
            if (x.seq == seq) against = &x;
        if (!against || against->matchesLeft < 1 || !wallet->spendBall())
            return MakeReply(ReplyOf(kStartMatch), kNotServed);
        --against->matchesLeft;
        return MakeReply(ReplyOf(kStartMatch), 0, Bytes().s32(wallet->totals().balls).s64(0));
    });
    server.answering(kEndMatch, [wallet, level](const Frame&) {
        wallet->addGp(300);
        const PeerWallet::Totals t = wallet->totals();
        Bytes b;
        b.s32(0).s32(t.gp).s32(50).s8(0).s32(level).s32(80).s32(t.balls).u8(0).text("", 32).s32(0).s8(0).u16(0).u8(0);
        return MakeReply(ReplyOf(kEndMatch), 0, b);
    });
    server.answering(kMatchGift, [wallet](const Frame&) {
        return MakeReply(ReplyOf(kMatchGift), 0, Bytes().s32(wallet->totals().gp).s32(0));
    });
}

void ServeMarket(gameserver::ScriptedGameServer& server, std::shared_ptr<HubState> hub,
                 std::shared_ptr<PeerWallet> wallet) {
    enum : uint16_t {
        kRecommend = 2560,
        kSearch = 2562,
        kPriceRange = 2564,
        kSell = 2566,
        kOwnSales = 2568,
        kCollect = 2570,
        kTakeBack = 2572,
        kBuy = 2574,
        kUseFreeLot = 3330,
    };
    server.answering(kRecommend, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        std::vector<gameserver::MarketOfferSpec> listed;
        for (const gameserver::MarketOfferSpec& o : hub->offers)
            if (std::find(hub->recommended.begin(), hub->recommended.end(), o.serial) != hub->recommended.end())
                listed.push_back(o);
        return MakeReply(ReplyOf(kRecommend), 0, gameserver::MarketOfferList(listed));
    });
    // The offers of one card, narrowed by the level band and the skill the request carries (a short request
    // narrows by nothing it lacks).
    server.answering(kSearch, [hub](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t cardId = S32Or(f.body, 0, -1);
        const int32_t band = S32Or(f.body, 4, 0);
        const int32_t skill = S32Or(f.body, 8, kAnySkill);
        std::vector<gameserver::MarketOfferSpec> found;
        for (const gameserver::MarketOfferSpec& o : hub->offers) {
            if (o.cardId != cardId || !InLevelBand(o.level, band)) continue;
            if (skill != kAnySkill && o.firstSkill != skill && o.secondSkill != skill) continue;
            found.push_back(o);
        }
        return MakeReply(ReplyOf(kSearch), 0, gameserver::MarketOfferList(found));
    });
    server.standing(kPriceRange, ReplyOf(kPriceRange), 0, gameserver::MarketPriceRange(100, 50000, 500, 3000));
    // A purchase takes the price off the GP and puts the offer's card into the squad as the lists showed it (its
    // grade, position, stars, strengthen level, skills and sales left); the offer is gone. The reply hands over
    // the squad's new card.
    server.answering(kBuy, [hub, wallet](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t serial = S32Or(f.body, 0, -1);
        auto it = std::find_if(hub->offers.begin(), hub->offers.end(),
                               [&](const gameserver::MarketOfferSpec& o) { return o.serial == serial; });
        if (it == hub->offers.end() || !wallet->pay(1, it->price)) return MakeReply(ReplyOf(kBuy), kNotServed);
        const gameserver::MarketOfferSpec offer = *it;
        hub->offers.erase(it);
        tagPageCardWire& c = *hub->card(hub->addCard(offer.cardId, offer.position));
        c.grade = offer.grade;
        c.potential = offer.potential;
        c.re_level = offer.level;
        c.skills[0] = offer.firstSkill;
        c.skills[1] = offer.secondSkill;
        c.sale_limit = static_cast<uint8_t>(offer.saleCount);
        Bytes b;
        b.s32(wallet->totals().gp).s32(c.serial).s32(c.card_id).s32(c.player_id).u8(c.position).u8(c.key);
        b.u8(0).u8(0).u8(2).s32(c.potential).s32(77).s32(c.re_level).u8(c.grade);
        b.s32(c.skills[0]).s32(c.skills[1]).s32(c.re_point).u8(c.sale_limit);
        return MakeReply(ReplyOf(kBuy), 0, b);
    });
    // A sale: the card leaves the squad and waits among the own sales; the next look at them finds it sold.
    server.answering(kSell, [hub, wallet](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t serial = S32Or(f.body, 0, -1);
        tagPageCardWire* c = hub->card(serial);
        if (!c) return MakeReply(ReplyOf(kSell), kNotServed);
        hub->onSale[serial] = *c;
        hub->ownSales.push_back({0, {serial, S32Or(f.body, 4, 1000), c->card_id}});
        hub->remove(serial);
        return MakeReply(ReplyOf(kSell), 0, Bytes().s32(wallet->totals().gp));
    });
    server.answering(kOwnSales, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        return MakeReply(ReplyOf(kOwnSales), 0, gameserver::MarketOwnSaleList(hub->ownSales, 9000, 1000));
    });
    server.answering(kCollect, [hub, wallet](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t serial = S32Or(f.body, 0, -1);
        auto it = std::find_if(
            hub->ownSales.begin(), hub->ownSales.end(),
            [&](const std::pair<int, gameserver::MarketOfferSpec>& s) { return s.second.serial == serial; });
        if (it == hub->ownSales.end()) return MakeReply(ReplyOf(kCollect), kNotServed);
        const int32_t got = it->second.price * 9 / 10;
        hub->ownSales.erase(it);
        hub->onSale.erase(serial);
        wallet->addGp(got);
        return MakeReply(ReplyOf(kCollect), 0, Bytes().s32(wallet->totals().gp).s32(got).s32(it->second.price - got));
    });
    server.answering(kTakeBack, [hub](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t serial = S32Or(f.body, 0, -1);
        auto it = hub->onSale.find(serial);
        if (it == hub->onSale.end()) return MakeReply(ReplyOf(kTakeBack), kNotServed);
        hub->squad.push_back(it->second);
        hub->onSale.erase(it);
        hub->ownSales.erase(std::remove_if(hub->ownSales.begin(), hub->ownSales.end(),
                                           [&](const std::pair<int, gameserver::MarketOfferSpec>& s) {
                                               return s.second.serial == serial;
                                           }),
                            hub->ownSales.end());
        return MakeReply(ReplyOf(kTakeBack), 0, Bytes().u32(static_cast<uint32_t>(serial)).s32(3).u8(2));
    });
    server.standing(kUseFreeLot, ReplyOf(kUseFreeLot), 0, Bytes().u8(0).u8(0));
}

void ServeShops(gameserver::ScriptedGameServer& server, const tagLoginAccount&, std::shared_ptr<HubState> hub,
                std::shared_ptr<PeerWallet> wallet) {
    enum : uint16_t {
        kInventory = 530,
        kOpenPack = 1796,
        kBuyRequest = 1800,
        kBuyResult = 1802,
        kMonthRequest = 1818,
        kMonthResult = 1820,
        kMonthGet = 1822,
        kTicketList = 1826,
        kTicketBuy = 1828,
        kBuyCancel = 1832,
        kOpenPackV2 = 1834,
        kSkillRestore = 1840,
        kSkillChange = 1842,
        kTeamWorkItem = 1844,
    };
    server.standing(kOpenPack, ReplyOf(kOpenPack), 0, Bytes().u8(0).u8(0));
    // The inventory: the login chain's position item and the card packs still held.
    server.answering(kInventory, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        auto record = [](int32_t dbSeq, uint8_t kind, int32_t itemSeq, int32_t count) {
            return Bytes().s32(dbSeq).u8(1).u8(0).u8(kind).s32(itemSeq).s32(count);
        };
        Bytes b;
        b.s32(static_cast<int64_t>((hub->packs > 0 ? 2 : 1) + hub->items.size())).raw(record(31, 2, 302000, 4));
        if (hub->packs > 0) b.raw(record(32, 0, 402001, hub->packs));
        for (const auto& item : hub->items)
            b.raw(record(item.second.dbSeq, item.second.tab, item.first, item.second.count));
        return MakeReply(ReplyOf(kInventory), 0, b);
    });
    // A pack gives one card of the sample catalogue, new in the squad, and is used up.
    server.answering(kOpenPackV2, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        if (hub->packs <= 0) return MakeReply(ReplyOf(kOpenPackV2), kNotServed);
        --hub->packs;
        static const int32_t kCards[] = {200101, 200102, 200103, 200104, 200105, 200106, 200107, 200108};
        const int32_t cardId = kCards[hub->nextSerial % 8];
        const int32_t serial = hub->addCard(cardId, 2);
        return MakeReply(
            ReplyOf(kOpenPackV2), 0,
            gameserver::PackOpenReply({gameserver::PackCardRecord(serial, cardId, 5000 + cardId % 100, 2, 2)}));
    });
    server.answering(kBuyRequest, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        return MakeReply(ReplyOf(kBuyRequest), 0, Bytes().s32(hub->buySeq++));
    });
    server.answering(kBuyResult, [wallet](const Frame&) {
        const PeerWallet::Totals t = wallet->totals();
        return MakeReply(ReplyOf(kBuyResult), 0, Bytes().s32(t.dia).s32(t.gp).u8(0).s32(0).s32(0));
    });
    for (uint16_t id : {kBuyCancel, kTeamWorkItem, kSkillRestore}) server.standing(id, ReplyOf(id), 0);
    server.answering(kMonthRequest, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        return MakeReply(ReplyOf(kMonthRequest), 0, Bytes().s32(hub->buySeq++));
    });
    server.answering(kMonthResult, [wallet](const Frame&) {
        return MakeReply(ReplyOf(kMonthResult), 0, Bytes().s32(wallet->totals().dia).s32(30).u8(0));
    });
    server.answering(kMonthGet, [wallet](const Frame&) {
        return MakeReply(ReplyOf(kMonthGet), 0, Bytes().s32(wallet->totals().dia).u8(0));
    });
    // The ticket shop's products; one sold out for the run is no longer listed.
    server.answering(kTicketList, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        Bytes list;
        int64_t count = 0;
        for (const TicketProductRow& p : kTicketProducts) {
            if (p.limit > 0 && hub->ticketBought[p.seq] >= p.limit) continue;
            list.s32(p.seq).s32(p.id).s32(p.count).s32(p.price).s8(p.tag);
            ++count;
        }
        return MakeReply(ReplyOf(kTicketList), 0, Bytes().u16(static_cast<uint64_t>(count)).raw(list));
    });
    // A purchase takes the price off the tickets and delivers the product: the balances after it, no mission, and
    // one entry per thing delivered (the balls bought, or an item with the club's count of it after the purchase,
    // which the game's inventory tab takes as it stands, as it does a mail gift's).
    server.answering(kTicketBuy, [hub, wallet](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t seq = S32Or(f.body, 0, -1);
        const TicketProductRow* product = nullptr;
        for (const TicketProductRow& p : kTicketProducts)
            if (p.seq == seq) product = &p;
        if (!product || (product->limit > 0 && hub->ticketBought[seq] >= product->limit) ||
            !wallet->spendTickets(product->price))
            return MakeReply(ReplyOf(kTicketBuy), kNotServed);
        ++hub->ticketBought[seq];
        Bytes entries;
        int64_t count = 0;
        if (product->id == kBallsItemCode) {
            wallet->addBalls(product->count);
            entries.u8(kRewardBalls).s32(product->count);
            ++count;
        }
        for (const TicketDeliveryRow& d : kTicketDeliveries) {
            if (d.product != seq) continue;
            auto at = hub->items.find(d.item);
            if (at == hub->items.end())
                at = hub->items.emplace(d.item, HubState::Item{hub->nextItemRow++, d.tab, 0}).first;
            at->second.count += d.count;
            entries.u8(kRewardItem).s32(at->second.dbSeq).u8(1).u8(0).u8(d.tab).s32(d.item).s32(at->second.count);
            ++count;
        }
        const PeerWallet::Totals t = wallet->totals();
        Bytes b;
        b.s32(wallet->tickets()).s32(t.dia).s32(t.gp).s32(t.balls).s8(0).s32(count).raw(entries);
        return MakeReply(ReplyOf(kTicketBuy), 0, b);
    });
    server.answering(kSkillChange, [wallet](const Frame&) {
        const PeerWallet::Totals t = wallet->totals();
        return MakeReply(ReplyOf(kSkillChange), 0, Bytes().s32(t.gp).s32(0).s32(t.dia).s32(1).s32(1).s32(1));
    });
}

void ServeToto(gameserver::ScriptedGameServer& server, const tagLoginAccount& account, std::shared_ptr<HubState> hub,
               std::shared_ptr<PeerWallet> wallet) {
    enum : uint16_t { kMain = 3072, kBet = 3074, kCollect = 3076, kCancel = 3078 };
    (void)account;
    server.answering(kMain, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        return MakeReply(ReplyOf(kMain), 0, gameserver::TotoMatchList(hub->toto));
    });
    // A bet takes the tickets and marks the match; a cancel gives them back; a finished match won pays double.
    server.answering(kBet, [hub, wallet](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t play = S32Or(f.body, 0, -1);
        const int8_t kind = f.body.size() >= 5 ? static_cast<int8_t>(f.body[4]) : 0;
        const int32_t tickets = S32Or(f.body, 5, 0);
        for (gameserver::TotoMatchSpec& m : hub->toto) {
            if (m.playSeq != play || m.betTickets != 0 || m.status != 0) continue;
            if (!wallet->spendTickets(tickets)) break;
            m.betKind = kind;
            m.betTickets = tickets;
            return MakeReply(ReplyOf(kBet), 0, gameserver::TicketBalance(wallet->tickets()));
        }
        return MakeReply(ReplyOf(kBet), kNotServed);
    });
    server.answering(kCancel, [hub, wallet](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t play = S32Or(f.body, 0, -1);
        for (gameserver::TotoMatchSpec& m : hub->toto) {
            if (m.playSeq != play || m.betTickets == 0) continue;
            wallet->addTickets(m.betTickets);
            m.betTickets = 0;
            m.betKind = 0;
            return MakeReply(ReplyOf(kCancel), 0, gameserver::TicketBalance(wallet->tickets()));
        }
        return MakeReply(ReplyOf(kCancel), kNotServed);
    });
    server.answering(kCollect, [hub, wallet](const Frame& f) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        const int32_t play = S32Or(f.body, 0, -1);
        for (gameserver::TotoMatchSpec& m : hub->toto) {
            if (m.playSeq != play || m.betTickets == 0 || m.status == 0) continue;
            wallet->addTickets(m.betTickets * 2);
            m.betTickets = 0;
            m.status = 3;
            return MakeReply(ReplyOf(kCollect), 0, gameserver::TicketBalance(wallet->tickets()));
        }
        return MakeReply(ReplyOf(kCollect), kNotServed);
    });
}

void ServeLeagueRoads(gameserver::ScriptedGameServer& server, const tagLoginAccount& account,
                      std::shared_ptr<HubState> hub, std::shared_ptr<PeerWallet> wallet) {
    enum : uint16_t {
        kRankCancel = 2060,
        kRankStart = 2070,
        kRankRetry = 2072,
        kRankEnd = 2074,
        kRankTime = 2076,
        kRankDaily = 2078,
        kSlmTeam = 2822,
        kSlmEnd = 2826,
        kTopRank = 2828,
        kSlmReward = 2830,
        kSlmEndTeam = 2832,
        kEliteMain = 3584,
        kEliteRegister = 3586,
        kEliteTeam = 3588,
        kEliteHistory = 3590,
    };
    constexpr int32_t kRankComputerClub = 9002;  // "Valley Athletic"
    const tagUserWire user = account.user;
    const std::string club = account.club.name;
    const int64_t now = static_cast<int64_t>(account.server_seconds);
    server.answering(kRankStart, [wallet, user](const Frame&) {
        if (!wallet->spendBall()) return MakeReply(ReplyOf(kRankStart), kNotServed);
        Bytes b;
        b.s32(0).s32(9001).s32(2001).u8(user.grade).s32(user.rank_point).s32(wallet->totals().balls).s64(0);
        return MakeReply(ReplyOf(kRankStart), 0, b.s32(user.rank_count).u8(0));
    });
    // The search goes on after the start; the first retry finds a computer club of the sample catalogue.
    server.standing(kRankRetry, ReplyOf(kRankRetry), 0,
                    Bytes().s32(2).s32(kRankComputerClub).u8(user.grade).s32(user.rank_point));
    server.answering(kRankCancel, [wallet, user](const Frame&) {
        return MakeReply(ReplyOf(kRankCancel), 0, Bytes().s32(wallet->totals().balls).s32(user.rank_count));
    });
    server.answering(kRankEnd, [wallet, user](const Frame&) {
        wallet->addGp(500);
        const PeerWallet::Totals t = wallet->totals();
        Bytes b;
        b.s32(t.gp).s64(user.exp).s8(0).s32(user.level).s32(80).s32(t.balls).u8(user.grade).u8(user.grade);
        b.s32(user.rank_point + 20).s32(user.rank_point + 20).s32(50).s32(1).s32(0).s32(100).s32(1).u8(0).s32(10);
        return MakeReply(ReplyOf(kRankEnd), 0, b.s32(0).u16(0).u8(0));
    });
    // The league is open now: the flag 0 and nothing after it (a closed league adds the seconds until it opens).
    server.standing(kRankTime, ReplyOf(kRankTime), 0, Bytes().s8(0));
    server.standing(kRankDaily, ReplyOf(kRankDaily), 0, Bytes().s32(user.rank_count));

    // The legend-match league's club pages are the sample's (its votes and comments: LeaguesWire.h).
    gameserver::SlmTeamSpec team;
    team.uin = 2001;
    team.teamname = "Harbour City";
    team.win = 4;
    team.draw = 1;
    team.lose = 2;
    team.nowPoint = 13;
    team.fixtures = {{2003, "Valley Athletic", 3, 2, 1, 1, 1}, {user.user_seq, club, 2, 0, 0, -1, 0}};
    server.standing(kSlmTeam, ReplyOf(kSlmTeam), 0, gameserver::SlmTeamBody(team, false));
    server.standing(kSlmEndTeam, ReplyOf(kSlmEndTeam), 0, gameserver::SlmTeamBody(team, true));
    gameserver::SlmTopRankSpec top;
    top.leftTime = 5 * 3600;
    for (int16_t rank = 1; rank <= 3; ++rank) {
        gameserver::SlmRankerSpec r;
        r.uin = rank == 2 ? user.user_seq : 2000 + rank;
        r.rank = rank;
        r.teamname = rank == 2 ? club : (rank == 1 ? "Harbour City" : "Valley Athletic");
        r.nowPoint = static_cast<int16_t>(20 - 3 * rank);
        top.rankers.push_back(r);
    }
    server.standing(kTopRank, ReplyOf(kTopRank), 0, gameserver::SlmTopRankBody(top));
    gameserver::SlmRewardSpec reward;
    reward.teamname = club;
    server.standing(kSlmReward, ReplyOf(kSlmReward), 0, gameserver::SlmRewardBody(reward));
    // A legend match's end: the club's team work as it stands, and nothing else (the result screen shows no
    // reward for it).
    server.answering(kSlmEnd, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        return MakeReply(ReplyOf(kSlmEnd), 0, Bytes().s32(hub->teamWork));
    });

    // The elite cup: open for registration until the account registers, then its registered squad. A peer started
    // at a later stage of the cup lists the stage's clubs (the account's first, registered) and, where the stage
    // names them, the clubs that went through: the first club of each pair (in the final four, the first of each
    // pair for the final and again for the third place).
    const int status = account.elite_status;
    server.answering(kEliteMain, [hub, now, status, club](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        gameserver::EliteMainSpec elite;
        elite.joined = hub->eliteJoined || status != 0 ? 1 : 0;
        elite.status = static_cast<int8_t>(status);
        elite.limitTime = 5 * 3600;
        elite.serverTime = now;
        const std::size_t clubs = status == 3                  ? 32
                                  : status >= 4 && status <= 6 ? 16
                                  : status == 7 || status == 8 ? 4
                                                               : 0;
        for (std::size_t i = 0; i < clubs; ++i)
            elite.teams.push_back(i == 0 ? club : kEliteClubNames[i % 8] + std::string(" ") + std::to_string(i + 1));
        elite.withUin = status >= 5 && status <= 8;
        const std::size_t through = status == 5 ? 8 : status == 6 || status == 8 ? 4 : 0;
        for (std::size_t i = 0; i < through; ++i)
            elite.advanced.push_back(static_cast<int32_t>(1000 + (2 * i) % clubs));
        return MakeReply(ReplyOf(kEliteMain), 0, gameserver::EliteMain(elite));
    });
    server.answering(kEliteRegister, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        hub->eliteJoined = true;
        return MakeReply(ReplyOf(kEliteRegister), 0);
    });
    server.answering(kEliteTeam, [hub](const Frame&) {
        std::lock_guard<std::mutex> lock(hub->mutex);
        std::vector<int32_t> ids, xy;
        for (const tagPageCardWire& c : hub->squad) {
            if (c.key != 0 || ids.size() >= 11) continue;
            ids.push_back(c.player_id);
            xy.push_back(c.xy2 < 0 ? 0 : c.xy2);
        }
        return MakeReply(ReplyOf(kEliteTeam), 0, gameserver::MyEliteTeam(7200, ids, xy));
    });
    server.standing(kEliteHistory, ReplyOf(kEliteHistory), 0, gameserver::EliteDay("Harbour City"));
}

}  // namespace

void ServeHub(gameserver::ScriptedGameServer& server, const tagLoginAccount& account,
              std::shared_ptr<PeerWallet> wallet) {
    auto hub = std::make_shared<HubState>();
    hub->squad = account.cards;
    hub->squadMade = account.has_club;
    hub->teamWork = account.club.team_work;
    // The market's offers: four cards of the sample catalogue recommended, and more of two of them that only a
    // search finds (other strengthen levels, with skills of the sample skill table); and two of the card the
    // market's search form lists on top as it opens (Xander Young), so that its first result has offers.
    hub->offers = {
        {7001, 2500, 200101, 1},           {7002, 4000, 200102, 2},       {7003, 6500, 200103, 3},
        {7004, 12000, 200104, 5},          {7005, 3500, 200101, 5, 1002}, {7006, 9000, 200101, 11, 1001, 1003},
        {7007, 5000, 200102, 8, -1, 1003}, {7008, 4500, 510107, 2},       {7009, 8000, 510107, 7, 1002}};
    hub->recommended = {7001, 7002, 7003, 7004};
    // The TOTO: two matches open for bets, one finished that the account did not bet on.
    gameserver::TotoMatchSpec open1, open2, done;
    open1.playSeq = 11;
    open1.team1 = "Harbour City";
    open1.team2 = "Valley Athletic";
    open2.playSeq = 12;
    open2.team1 = "Eastfield";
    open2.team2 = account.club.name;
    open2.secondsLeft = 7200;
    done.playSeq = 10;
    done.team1 = "Northgate Rovers";
    done.team2 = "Riverside";
    done.score1 = 2;
    done.score2 = 1;
    done.secondsLeft = 0;
    done.status = 2;
    // Their day is the server clock's (a run under a pinned clock shows that day, not the machine's).
    const std::time_t today = static_cast<std::time_t>(account.server_seconds);
    std::tm utc{};
    gmtime_r(&today, &utc);
    for (gameserver::TotoMatchSpec* m : {&open1, &open2, &done}) {
        m->year = static_cast<int16_t>(utc.tm_year + 1900);
        m->month = static_cast<int16_t>(utc.tm_mon + 1);
        m->day = static_cast<int16_t>(utc.tm_mday);
    }
    hub->toto = {open1, open2, done};
    // The mailbox: a notice, then a gift of every kind the reward list knows, the last post (the top row) first:
    // a card of the sample catalogue, a low contract, 3 TOTO tickets, 25 legend-match points, the sample package
    // 190003 (its three items), 2 training tickets, 5 balls, 30 diamonds (template 10) and 5,000 GP from a friend's
    // club (template 20). A gift's type is the reward kind of what it gives, and its item the one of the sample
    // shop that names it: the mailbox's row and the received-items popup show that item's name.
    using Reward = HubState::Reward;
    auto gift = [](int32_t dbSeq, int8_t kind, const std::string& sender, int32_t itemSeq, int32_t itemId,
                   int32_t amount, int32_t mailId, int16_t days, std::vector<Reward> rewards) {
        HubState::Mail m;
        m.postKind = 1;
        m.dbSeq = dbSeq;
        m.kind = kind;
        m.sender = sender;
        m.itemSeq = itemSeq;
        m.itemId = itemId;
        m.amount = amount;
        m.mailId = mailId;
        m.leftDays = days;
        m.rewards = std::move(rewards);
        return m;
    };
    HubState::Mail notice;
    notice.postKind = 0;
    notice.dbSeq = 41;
    notice.title = "Welcome to the local league";
    notice.contents = "Every club of this server plays on sample data.";
    hub->mails = {
        notice,
        gift(42, 1, "Harbour City", 1, kGpItem, 5000, 20, 7, {{1, 0, 5000}}),
        gift(43, 2, "", 0, kDiaItem, 30, 10, 3, {{0, 0, 30}}),
        gift(44, 3, "", 2, kBallItem, 5, 10, 5, {{2, 0, 5}}),
        gift(45, 4, "", 3, kTrainingTicket, 2, 10, 5, {{3, kTrainingTicket, 2}}),
        gift(46, 4, "", 3, kSamplePackage, 1, 10, 6,
             {{3, kPositionCard, 3}, {3, kGpCoupon, 1200}, {3, kGoldScoutTicket, 1}}),
        gift(47, 5, "", 5, kLegendPointItem, 25, 10, 4, {{5, 0, 25}}),
        gift(48, 5, "", 6, kTicketItem, 3, 10, 4, {{6, 0, 3}}),
        gift(49, 3, "", 7, kLowContract, 1, 10, 2, {{7, 0, 1}}),
        gift(50, 1, "", 4, kMailCard, 1, 10, 7, {{4, kMailCard, 1}}),
    };
    // The missions of the sample data: 3102 cleared (its reward is a card), 3001 and 3003 still open.
    hub->missions = {{3001, 0}, {3102, 1}, {3003, 0}};
    ServeSquad(server, hub, wallet, account.balance, account.potential_fails);
    ServeClubDays(server, account, hub, wallet, account.balance);
    ServeFriendsHub(server, account, hub, wallet);
    ServeMarket(server, hub, wallet);
    ServeShops(server, account, hub, wallet);
    ServeToto(server, account, hub, wallet);
    ServeLeagueRoads(server, account, hub, wallet);
}

}  // namespace loginwire
