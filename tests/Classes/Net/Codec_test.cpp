// The packet codec on its own: widths and byte order, texts, secrets kept off the trace, short and hostile bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CPacketReader.h"
#include "CPacketWriter.h"
#include "CYkNetBuffer.h"
#include "MC_net.h"
#include "ScriptedGameServer.h"
#include "stage/Log.h"

using gameserver::Bytes;

namespace {

struct TraceCapture {
    TraceCapture() {
        MC_knlSetListener([](const char* line, void* self) { static_cast<TraceCapture*>(self)->lines.push_back(line); },
                          this);
    }
    ~TraceCapture() { MC_knlSetListener(nullptr, nullptr); }
    bool contains(const std::string& part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

std::string Written(const CYkNetBuffer& b) {
    return std::string(reinterpret_cast<const char*>(b.Data()), static_cast<std::size_t>(b.Used()));
}

// The reader keeps a pointer: only named strings may back it.
CPacketReader ReaderOf(const std::string& bytes) {
    return CPacketReader(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}
CPacketReader ReaderOf(std::string&&) = delete;

}  // namespace

TEST(PacketWriter, IntegersAreLittleEndianAndPacked) {
    struct Case {
        const char* what;
        void (*put)(CPacketWriter&);
        std::string want;
    };
    const Case cases[] = {
        {"s8 -1", [](CPacketWriter& w) { w.s8("f", -1); }, Bytes().u8(0xFF)},
        {"u8 300 keeps the low byte", [](CPacketWriter& w) { w.u8("f", 300); }, Bytes().u8(0x2C)},
        {"s16 -2", [](CPacketWriter& w) { w.s16("f", -2); }, std::string("\xFE\xFF", 2)},
        {"u16 0x1234", [](CPacketWriter& w) { w.u16("f", 0x1234); }, std::string("\x34\x12", 2)},
        {"s32 -100", [](CPacketWriter& w) { w.s32("f", -100); }, std::string("\x9C\xFF\xFF\xFF", 4)},
        {"u32 0xA1B2C3D4", [](CPacketWriter& w) { w.u32("f", 0xA1B2C3D4u); }, std::string("\xD4\xC3\xB2\xA1", 4)},
        {"s64 -1", [](CPacketWriter& w) { w.s64("f", -1); }, std::string(8, '\xFF')},
        {"u64", [](CPacketWriter& w) { w.u64("f", 0x0102030405060708ull); },
         std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8)},
        {"flag",
         [](CPacketWriter& w) {
             w.flag("f", true);
             w.flag("g", false);
         },
         std::string("\x01\x00", 2)},
        {"mixed, no padding",
         [](CPacketWriter& w) {
             w.u8("a", 1);
             w.s32("b", 2);
             w.u16("c", 3);
         },
         Bytes().u8(1).s32(2).u16(3)},
    };
    for (const Case& c : cases) {
        CYkNetBuffer b(64);
        CPacketWriter w(b);
        c.put(w);
        EXPECT_EQ(Written(b), c.want) << c.what;
    }
}

TEST(PacketWriter, TextsAreFixedWidthAndNulPadded) {
    struct Case {
        int width;
        const char* value;
        unsigned opt;
        std::string want;
    };
    const Case cases[] = {
        {6, "abc", kFieldPlain, std::string("abc\0\0\0", 6)},
        {4, "abcdef", kFieldPlain, std::string("abc\0", 4)},        // at most width - 1 characters
        {14, "20130707153010", kFieldFillWidth, "20130707153010"},  // fills the field, no terminator
        {4, "", kFieldPlain, std::string(4, '\0')},
        {3, nullptr, kFieldPlain, std::string(3, '\0')},
    };
    for (const Case& c : cases) {
        CYkNetBuffer b(64);
        CPacketWriter w(b);
        w.text("t", c.width, c.value, c.opt);
        EXPECT_EQ(Written(b), c.want) << c.width << " " << (c.value ? c.value : "(null)");
    }
}

TEST(PacketWriter, FieldThatDoesNotFitIsDroppedWhole) {
    stage::LogCapture::shared().clear();
    CYkNetBuffer b(7);
    CPacketWriter w(b);
    w.s32("a", 1);
    w.s32("b", 2);  // 4 more bytes do not fit 3
    w.text("c", 4, "xyz");
    w.u16("d", 0x0303);  // still fits
    EXPECT_TRUE(w.Overflowed());
    EXPECT_EQ(Written(b), Bytes().s32(1).u16(0x0303).str());
    EXPECT_TRUE(stage::LogCapture::shared().contains("buffer overflow"));
}

TEST(PacketWriter, TraceLinesNumberFieldsAndNeverShowSecrets) {
    TraceCapture t;
    CYkNetBuffer b(256);
    CPacketWriter w(b);
    w.Begin("JQ_CS_TEST");
    w.text("member_no", 16, "m-123");
    w.text("acc_token", 16, "tok-SECRET", kFieldSecret);
    w.s32("platform", 1000);
    w.text("display_text", 16, "shown-nowhere", kFieldUntraced);
    w.End();
    EXPECT_TRUE(t.contains("-----------------------SEND------------------------"));
    EXPECT_TRUE(t.contains("[ JQ_CS_TEST ]"));
    EXPECT_TRUE(t.contains("[1] member_no __ m-123"));
    EXPECT_TRUE(t.contains("[3] platform __ 1000"));
    EXPECT_FALSE(t.contains("SECRET"));
    EXPECT_FALSE(t.contains("acc_token"));
    EXPECT_FALSE(t.contains("shown-nowhere"));
    // The secret still went out.
    EXPECT_NE(Written(b).find("tok-SECRET"), std::string::npos);
}

TEST(PacketReader, IntegersSignAndZeroExtend) {
    const std::string body = Bytes().u8(0xFF).u8(0xFF).s16(-3).u16(0xFFFD).s32(-5).u32(0xFFFFFFFBu).s64(-7).str();
    CPacketReader r = ReaderOf(body);
    EXPECT_EQ(r.s8("a").v, -1);
    EXPECT_EQ(r.u8("b").v, 255);
    EXPECT_EQ(r.s16("c").v, -3);
    EXPECT_EQ(r.u16("d").v, 0xFFFD);
    EXPECT_EQ(r.s32("e").v, -5);
    EXPECT_EQ(r.u32("f").v, 0xFFFFFFFBll);
    EXPECT_EQ(r.s64("g").v, -7);
    EXPECT_FALSE(r.ShortRead());
    EXPECT_EQ(r.Remaining(), 0);
}

TEST(PacketReader, StoringRules) {
    struct Case {
        int64_t wire;
        int low8, low16, minus1, minus1KeepZero, clamped;
    };
    const Case cases[] = {
        {0x0105, 5, 0x0105, 0x0104, 0x0104, 100},
        {0, 0, 0, -1, 0, 0},
        {1, 1, 1, 0, 0, 1},
        {-5, 0xFB, 0xFFFB, -6, -6, 0},
        {0x10005, 5, 5, 0x10004, 0x10004, 100},
        {300, 44, 300, 299, 299, 100},
    };
    for (const Case& c : cases) {
        NetWire w{c.wire};
        EXPECT_EQ(w.low8(), c.low8) << c.wire;
        EXPECT_EQ(w.low16(), c.low16) << c.wire;
        EXPECT_EQ(w.minus1(), c.minus1) << c.wire;
        EXPECT_EQ(w.minus1KeepZero(), c.minus1KeepZero) << c.wire;
        EXPECT_EQ(w.clamp(0, 100), c.clamped) << c.wire;
    }
    // Storing into a narrower member keeps the low bits, as the wire rules want.
    int16_t skill = NetWire{0x10005};
    EXPECT_EQ(skill, 5);
}

TEST(PacketReader, ShortBodyReadsZerosAndNeverPastTheEnd) {
    // Exactly three bytes exist beyond the tested range: a guard that must never be read.
    const std::string memory = Bytes().u16(0x0201).u8(0x03).raw("GRD").str();
    CPacketReader r(reinterpret_cast<const uint8_t*>(memory.data()), 3);
    EXPECT_EQ(r.s32("partly there").v, 0x030201);  // the missing high byte reads as 0
    EXPECT_TRUE(r.ShortRead());
    EXPECT_EQ(r.s64("absent").v, 0);
    EXPECT_EQ(r.text("absent text", 10), "");
    EXPECT_EQ(r.Offset(), 4 + 8 + 10);
    EXPECT_EQ(r.Remaining(), 0);
}

TEST(PacketReader, TextsAreAlwaysTerminated) {
    const std::string full(100, 'x');  // a full field: no terminator on the wire
    {
        const std::string body = full + "AFTER";
        CPacketReader r = ReaderOf(body);
        char out[101];
        std::memset(out, 'Z', sizeof(out));
        r.text("img_url", 100, out);
        EXPECT_EQ(std::strlen(out), 100u);
        EXPECT_EQ(r.text("next", 5), "AFTER");
    }
    {
        // Storage smaller than the field keeps what fits, terminated, and consumes the whole field.
        const std::string body = "abcdefghZ";
        CPacketReader r = ReaderOf(body);
        char out[4];
        r.text("t", 8, out);
        EXPECT_STREQ(out, "abc");
        EXPECT_EQ(r.u8("next").v, 'Z');
    }
    {
        // A text field cut by the end of the body.
        const std::string body = "ab";
        CPacketReader r = ReaderOf(body);
        char out[16];
        r.text("t", 10, out);
        EXPECT_STREQ(out, "ab");
        EXPECT_TRUE(r.ShortRead());
    }
    {
        const std::string body("name\0junk", 9);
        CPacketReader r = ReaderOf(body);
        EXPECT_EQ(r.text("t", 9), "name");
    }
}

TEST(PacketReader, CountsAreClampedToTheBodyAndTheTable) {
    struct Case {
        const char* what;
        int64_t wire;
        int bodyBytes, recordBytes, limit;
        int want;
    };
    const Case cases[] = {
        {"as sent", 3, 30, 10, CPacketReader::kNoLimit, 3},
        {"zero", 0, 30, 10, CPacketReader::kNoLimit, 0},
        {"negative", -4, 30, 10, CPacketReader::kNoLimit, 0},
        {"hostile huge", 0x7FFFFFFF, 30, 10, CPacketReader::kNoLimit, 3},
        {"a partly present last record counts", 9, 25, 10, CPacketReader::kNoLimit, 3},
        {"no bytes left", 5, 0, 10, CPacketReader::kNoLimit, 0},
        {"fixed table of 11", 40, 10000, 10, 11, 11},
    };
    for (const Case& c : cases) {
        const std::string body(static_cast<std::size_t>(c.bodyBytes), '\1');
        CPacketReader r = ReaderOf(body);
        EXPECT_EQ(r.count(NetWire{c.wire}, c.recordBytes, c.limit), c.want) << c.what;
    }
}

TEST(PacketReader, TraceLinesAndSecrets) {
    TraceCapture t;
    const std::string body = Bytes().s32(7).text("hidden-key", 16).text("visible", 8).str();
    CPacketReader r = ReaderOf(body);
    r.Begin("JQ_SC_TEST");
    r.s32("count");
    r.text("key", 16, kFieldSecret);
    r.text("name", 8);
    r.End();
    EXPECT_TRUE(t.contains("-----------------------RECV------------------------"));
    EXPECT_TRUE(t.contains("[1] count __ 7"));
    EXPECT_TRUE(t.contains("[3] name __ visible"));
    EXPECT_FALSE(t.contains("hidden-key"));
}

TEST(PacketTrace, NothingIsFormattedWithoutAListener) {
    MC_knlSetListener(nullptr, nullptr);
    EXPECT_FALSE(MC_knlTraceOn());
    MC_knlPrintk("%s", "dropped");  // no listener: nothing to observe, and no crash
}

namespace {

// A record of every integer width (31 bytes), read field by field through the reader or through a record of a
// declared size; the values, the reader's position and counters afterwards, and a trailing field.
constexpr int kMixedRecordBytes = 1 + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 1;

struct MixedRead {
    std::vector<int64_t> values;
    int64_t offset = 0;
    int remaining = 0, fields = 0;
    bool shortRead = false;
};

template <class Fields>
void ReadMixed(Fields& f, std::vector<int64_t>& out) {
    out.push_back(f.s8("a").v);
    out.push_back(f.u8("b").v);
    out.push_back(f.s16("c").v);
    out.push_back(f.u16("d").v);
    out.push_back(f.s32("e").v);
    out.push_back(f.u32("f").v);
    out.push_back(f.s64("g").v);
    out.push_back(f.u64("h").v);
    out.push_back(f.flag("i") ? 1 : 0);
}

// How a record object is opened: it finds its own road; its caller has found it whole inside the body (a loop
// with a road of its own for whole records) and opens it in place; or its caller has counted the records whole
// inside the body before the first one, opens those in place and lets the rest find their road (a record that
// reads no more than its declared size).
enum class Opened { kByItself, kWholeByCaller, kWholeCounted };

// `records` records, then one trailing byte; declared 0: no record objects, the reader's own fields.
MixedRead ReadRecords(const std::string& body, int records, int declared, Opened opened = Opened::kByItself) {
    CPacketReader r = ReaderOf(body);
    MixedRead got;
    const int counted = opened == Opened::kWholeCounted ? r.WholeRecords(declared, records) : 0;
    for (int i = 0; i < records; ++i) {
        if (declared == 0) {
            ReadMixed(r, got.values);
        } else if ((opened == Opened::kWholeByCaller && r.HoldsWhole(declared)) || i < counted) {
            CPacketReader::Record rec(r, declared, CPacketReader::Record::Whole{});
            ReadMixed(rec, got.values);
        } else {
            CPacketReader::Record rec(r, declared);
            ReadMixed(rec, got.values);
        }
    }
    got.values.push_back(r.u8("trailing").v);
    got.offset = r.Offset();
    got.remaining = r.Remaining();
    got.fields = r.Fields();
    got.shortRead = r.ShortRead();
    return got;
}

std::string MixedBody(int records) {
    Bytes b;
    for (int i = 0; i < records; ++i)
        b.s8(-1 - i)
            .u8(200 + i)
            .s16(-300 - i)
            .u16(60000 + i)
            .s32(-70000 - i)
            .u32(0xF0000000u + i)
            .s64(-5 - i)
            .u64(0x8000000000000000ull + i)
            .u8(i % 2);
    return b.u8(0x7E).str();
}

}  // namespace

TEST(PacketReader, RecordsReadAsTheirFieldsOverCutAndMisdeclaredBodies) {
    // Three records and a trailing byte, cut at every length; the records declared at their size, smaller (the
    // last fields go through the reader) and larger (a record needs more bytes to be read in place); with the
    // trace off (in place when the record is present) and on (always through the reader); each record finding its
    // road itself, opened in place by a caller that found it whole (the others through their own road), or by a
    // caller that counted the whole ones first (records not declared smaller than they read).
    const std::string whole = MixedBody(3);
    const int declaredSizes[] = {kMixedRecordBytes, 5, kMixedRecordBytes + 9, 1};
    for (bool trace : {false, true}) {
        std::unique_ptr<TraceCapture> capture;
        if (trace) capture = std::make_unique<TraceCapture>();
        for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
            const std::string body = whole.substr(0, cut);
            const MixedRead want = ReadRecords(body, 3, 0);
            for (int declared : declaredSizes) {
                for (Opened opened : {Opened::kByItself, Opened::kWholeByCaller, Opened::kWholeCounted}) {
                    if (opened == Opened::kWholeCounted && declared < kMixedRecordBytes) continue;
                    const MixedRead got = ReadRecords(body, 3, declared, opened);
                    const std::string what = "trace " + std::to_string(trace) + ", " + std::to_string(cut) +
                                             " bytes, declared " + std::to_string(declared) +
                                             (opened == Opened::kByItself        ? ""
                                              : opened == Opened::kWholeByCaller ? ", whole by the caller"
                                                                                 : ", counted whole by the caller");
                    EXPECT_EQ(got.values, want.values) << what;
                    EXPECT_EQ(got.offset, want.offset) << what;
                    EXPECT_EQ(got.remaining, want.remaining) << what;
                    EXPECT_EQ(got.fields, want.fields) << what;
                    EXPECT_EQ(got.shortRead, want.shortRead) << what;
                }
            }
        }
    }
    // The reference itself: the whole body reads back what was written.
    const MixedRead all = ReadRecords(whole, 3, kMixedRecordBytes);
    ASSERT_EQ(all.values.size(), 28u);
    EXPECT_EQ(all.values[9 + 0], -2);
    EXPECT_EQ(all.values[9 + 5], 0xF0000001ll);
    EXPECT_EQ(static_cast<uint64_t>(all.values[9 + 7]), 0x8000000000000001ull);
    EXPECT_EQ(all.values[27], 0x7E);
    EXPECT_FALSE(all.shortRead);
}

TEST(PacketReader, RecordFieldsKeepTheirTraceLines) {
    const std::string body = MixedBody(1);
    std::vector<std::string> plain, through;
    {
        TraceCapture t;
        ReadRecords(body, 1, 0);
        plain = t.lines;
    }
    {
        TraceCapture t;
        ReadRecords(body, 1, kMixedRecordBytes);
        through = t.lines;
    }
    EXPECT_EQ(through, plain);
    {
        TraceCapture t;
        ReadRecords(body, 1, kMixedRecordBytes, Opened::kWholeCounted);
        through = t.lines;
    }
    EXPECT_EQ(through, plain) << "counted whole by the caller";
    EXPECT_TRUE(std::any_of(plain.begin(), plain.end(),
                            [](const std::string& l) { return l.find("[5] e __ -70000") != std::string::npos; }));
}

namespace {

template <class Fields>
void WriteMixed(Fields& f, int i) {
    f.s8("a", -1 - i);
    f.u8("b", 200 + i);
    f.s16("c", -300 - i);
    f.u16("d", 60000 + i);
    f.s32("e", -70000 - i);
    f.u32("f", 0xF0000000u + i);
    f.s64("g", -5 - i);
    f.u64("h", 0x8000000000000000ull + i);
    f.flag("i", i % 2 != 0);
}

struct MixedWrite {
    std::string bytes;
    int fields = 0;
    bool overflowed = false;
};

// Three records and a trailing byte into a buffer of `capacity`; declared 0: the writer's own fields.
MixedWrite WriteRecords(int capacity, int declared) {
    CYkNetBuffer b(capacity);
    CPacketWriter w(b);
    for (int i = 0; i < 3; ++i) {
        if (declared == 0) {
            WriteMixed(w, i);
        } else {
            CPacketWriter::Record rec(w, declared);
            WriteMixed(rec, i);
        }
    }
    w.u8("trailing", 0x7E);
    return MixedWrite{Written(b), w.Fields(), w.Overflowed()};
}

}  // namespace

TEST(PacketWriter, RecordsWriteTheBytesOfTheirFieldsIntoEveryBufferSize) {
    // The buffer too small at every length (fields that do not fit are dropped and flagged as they would be),
    // the records declared at their size, smaller and larger, with the trace off and on.
    const int total = 3 * kMixedRecordBytes + 1;
    EXPECT_EQ(WriteRecords(total, 0).bytes, MixedBody(3)) << "the reference writes the wire form";
    for (bool trace : {false, true}) {
        std::unique_ptr<TraceCapture> capture;
        if (trace) capture = std::make_unique<TraceCapture>();
        for (int capacity = 0; capacity <= total + 2; ++capacity) {
            const MixedWrite want = WriteRecords(capacity, 0);
            for (int declared : {kMixedRecordBytes, 5, kMixedRecordBytes + 9, 1}) {
                const MixedWrite got = WriteRecords(capacity, declared);
                const std::string what = "trace " + std::to_string(trace) + ", capacity " + std::to_string(capacity) +
                                         ", declared " + std::to_string(declared);
                EXPECT_EQ(got.bytes, want.bytes) << what;
                EXPECT_EQ(got.fields, want.fields) << what;
                EXPECT_EQ(got.overflowed, want.overflowed) << what;
            }
        }
    }
}

TEST(PacketWriter, RecordFieldsKeepTheirTraceLines) {
    std::vector<std::string> plain, through;
    {
        TraceCapture t;
        WriteRecords(200, 0);
        plain = t.lines;
    }
    {
        TraceCapture t;
        WriteRecords(200, kMixedRecordBytes);
        through = t.lines;
    }
    EXPECT_EQ(through, plain);
    EXPECT_TRUE(std::any_of(plain.begin(), plain.end(),
                            [](const std::string& l) { return l.find("[14] e __ -70001") != std::string::npos; }));
}
