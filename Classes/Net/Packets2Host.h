#pragma once
// The shop, purchase, item, TOTO, rank-league, ranking, other-club, friend, legend-match and elite-cup members of
// the packet singleton, joined into one block (get()), and the packet rows of their groups in the form of the
// packet singleton's free-function table (kPacketsGroupPackets2). Screens fill the members a request reads and
// read what a reply stored through get(). Each part reaches its siblings through this block and the rest of the
// game through Packets2Links. Engine thread only.

#include <cstddef>
#include <cstdint>

#include "Packets2Elite.h"
#include "Packets2Friend.h"
#include "Packets2Ids.h"
#include "Packets2Item.h"
#include "Packets2Legend.h"
#include "Packets2Other.h"
#include "Packets2Purchase.h"
#include "Packets2Rank.h"
#include "Packets2Ranking.h"
#include "Packets2Shop.h"
#include "Packets2Toto.h"
#include "PacketsTable.h"

class CPacketReader;
class CPacketWriter;

class Packets2Host : public Packets2Shop,
                     public Packets2Purchase,
                     public Packets2Item,
                     public Packets2Toto,
                     public Packets2Rank,
                     public Packets2Other,
                     public Packets2Ranking,
                     public Packets2Friend,
                     public Packets2Legend,
                     public Packets2Elite {
public:
    // The one block, made on first use (and again after the test driver resets the engine).
    static Packets2Host& get();

    // A 1-based rank-league grade from the wire, held 0-based and limited to the six grades (screens index
    // their grade pictures with it).
    static int HeldGrade(int64_t wire);
    static constexpr int kGrades = 6;

    static const tagPacketsRow* Rows(std::size_t& count);
    static const tagPacketsRow* FindRequest(uint16_t id);
    // The row whose reply this is, null for an even id or an id of another group.
    static const tagPacketsRow* FindReply(uint16_t id);

    // Appends the body of request `id` (without banner lines); false when it is not a request of these groups.
    static bool Build(uint16_t id, CPacketWriter& w);
    // Parses reply `replyId` (its result byte already read); false when it is not a reply of these groups.
    static bool Parse(uint16_t replyId, CPacketReader& r);

    // A reply with nothing to read: notifies the receive target.
    void NotifyOnly(CPacketReader& r, int replyId);
};

// The rows of these groups for the packet singleton's free-function table (CPacketsTable lists it with the
// other groups).
extern const tagPacketsGroup kPacketsGroupPackets2;
