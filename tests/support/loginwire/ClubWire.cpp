/*
 * Each builder appends a struct's fields with no tags between them, so the order and width of the
 * calls are the format itself. Literal numbers fill positions the structs have no field for. Page
 * nests PageCard's output behind a count.
 */
#include "ClubWire.h"

using gameserver::Bytes;

Bytes UserRecord(const tagUserWire& u, bool newForm) {
    Bytes b;
    b.s32(u.user_seq).s32(u.level).s64(u.exp).s32(u.dia).s32(u.gp).u8(u.ball_space).s32(u.ball_all);
    b.s64(u.ball_time).u8(u.rank_gift).s32(u.rank_point).u8(u.grade);
    // The new form is 21 bytes longer: push here, then rank_count and four contracts (1 + 4 + 16)
    // after paying.
    if (newForm) b.u8(u.push);
    b.s32(u.review).s8(u.slm_status).u8(u.slm_gift).s32(u.slp).s64(u.first_slm).u8(u.double_chance);
    b.s32(u.buy_dia).s32(u.ticket).u8(u.paying);
    if (newForm) {
        b.s32(u.rank_count);
        for (int32_t c : u.contracts) b.s32(c);
    }
    b.s64(u.block).s32(static_cast<int32_t>(u.purchases.size()));
    for (const auto& p : u.purchases) b.u8(p.first).s32(p.second);
    return b;
}

Bytes ClubRecord(const tagClubWire& c) {
    Bytes b;
    b.text(c.name, 64).s32(c.emblem).s32(c.team_work).s32(1234);
    for (uint8_t s : c.strategy) b.u8(s);
    b.u8(c.rank_emblem).s32(c.vip);
    // With -2 the prefix is the real size, 7 for chat-77; any other value goes out unchanged, even
    // if it disagrees with the bytes that follow.
    b.s64(c.chat_length == -2 ? static_cast<int64_t>(c.chat_id.size()) : c.chat_length).raw(c.chat_id);
    b.s32(c.formation).s32(c.captain);
    return b;
}

Bytes PageCard(const tagPageCardWire& c) {
    Bytes b;
    b.s32(c.serial).s32(c.card_id).s32(c.player_id).u8(c.position).u8(c.key).u8(6).u8(9).u8(2);
    b.s32(c.potential).s32(77).s32(c.re_level).u8(c.grade).s32(c.skills[0]).s32(c.skills[1]).s32(c.re_point);
    b.u8(c.sale_limit).s32(c.xy2).s32(c.xy3).s32(500).s32(600).s32(c.key2).s32(c.key3).s32(c.captain_skill);
    b.s32(c.levels[0]).s32(c.levels[1]).s32(c.levels[2]).s32(c.tries[0]).s32(c.tries[1]);
    return b;
}

Bytes Page(const std::vector<tagPageCardWire>& cards, uint8_t firstNew) {
    Bytes b;
    b.s32(static_cast<int32_t>(cards.size()));
    for (const tagPageCardWire& c : cards) b.raw(PageCard(c));
    b.u8(firstNew);
    return b;
}
