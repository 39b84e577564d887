/*
 * Builds GXL tables from a small text language and checks how GVXLLoader reads, writes and refuses
 * them. GxlTextCompiler turns the text into bytes, block() wraps them in a counted stage::Bytes,
 * and Create checks the header, type list and row data before cells can be reached by column and
 * row. Create returns 0 or an error code, while the accessors return 0 or null on a bad request
 * and leave the code in GetError, where it stays until another error replaces it or Init clears
 * it. The last tests check the compiler itself, since the loader tests depend on its output.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "AssetSandbox.h"
#include "GVXLLoader.h"
#include "GxlTextCompiler.h"
#include "stage/FileUtils.h"

namespace {

// Uses EXPECT because gtest's ASSERT macros cannot return from a function with a result. After a
// failure the caller goes on with whatever bytes were written.
std::vector<std::uint8_t> compile(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(assetbuild::GxlTextCompiler::compile(text, bytes, error)) << error;
    return bytes;
}

// A block of exactly these bytes (so a read past its end is a read past the allocation).
stage::Ref<stage::Bytes> block(const std::vector<std::uint8_t>& bytes) {
    // adopt takes over the reference that new creates, so the count starts at 1; the test of a
    // second Create relies on that.
    return stage::Ref<stage::Bytes>::adopt(new stage::Bytes(bytes));
}

// The local reference ends on return while the tests go on reading cells, so a loaded table must
// not depend on its caller keeping the block.
int load(GVXLLoader& l, const std::vector<std::uint8_t>& bytes) {
    auto b = block(bytes);
    return l.Create(b.get(), static_cast<int>(bytes.size()));
}

// The widths 1 + 1 + 2 + 2 + 4 + 6 give 16 bytes a row. The values sit at the edges of their
// types, and "sixsix" fills its cell with no room for a closing zero.
const char* const kTable = R"(
column a s8
column b u8
column c s16
column d u16
column e s32
column name text6
row -1 255 -2 65535 -3 "abc"
row 0xFF 0x80 0x8000 0x8000 0x7FFFFFFF "sixsix"
row 127 0 32767 1 4294967295 ""
)";

TEST(GVXLLoader, CellsAreExtendedByTheirTypeTable) {
    GVXLLoader l;
    ASSERT_EQ(load(l, compile(std::string("gxl 1\n") + kTable)), 0);
    EXPECT_EQ(l.GetX(), 6);
    EXPECT_EQ(l.GetY(), 3);
    EXPECT_EQ(l.GetBPL(), 16);
    struct Case {
        int column, row, value;
    };
    // The same bits read differently by column type: 0x8000 is -32768 as s16 and 32768 as u16,
    // 0xFF is -1 as s8, and 4294967295 in the s32 column comes back as -1.
    const Case cases[] = {
        {0, 0, -1},  {1, 0, 255}, {2, 0, -2},     {3, 0, 65535}, {4, 0, -3},
        {0, 1, -1},  {1, 1, 128}, {2, 1, -32768}, {3, 1, 32768}, {4, 1, 2147483647},
        {0, 2, 127}, {1, 2, 0},   {2, 2, 32767},  {3, 2, 1},     {4, 2, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(l.GetVal(c.column, c.row), c.value) << c.column << "," << c.row;
    EXPECT_EQ(l.GetError(), 0);
    EXPECT_STREQ(l.GetChar(5, 0), "abc");
    EXPECT_STREQ(l.GetChar(5, 2), "");
    // A text column's type code is 10 plus its width, so text6 is 16.
    EXPECT_EQ(l.GetType(5), 16);
    EXPECT_EQ(l.GetSize(5), 6);
    EXPECT_EQ(l.GetSize(4), 4);
}

TEST(GVXLLoader, VersionTwoLoadsLikeVersionOneWhateverItsExtraField) {
    GVXLLoader one, two;
    ASSERT_EQ(load(one, compile(std::string("gxl 1\n") + kTable)), 0);
    ASSERT_EQ(load(two, compile(std::string("gxl 2\nextra -12345\n") + kTable)), 0);
    EXPECT_EQ(two.GetExtra(), -12345);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(one.GetVal(c, r), two.GetVal(c, r));
    EXPECT_STREQ(two.GetChar(5, 0), "abc");
}

// The four letters fill the cell and are the last bytes of the block, with no zero after them.
// GetChar must still return an ended string without reading further.
TEST(GVXLLoader, AFullWidthTextInTheLastCellEndsInsideTheBlock) {
    GVXLLoader l;
    ASSERT_EQ(load(l, compile("gxl 1\ncolumn t text4\nrow \"abcd\"\n")), 0);
    EXPECT_STREQ(l.GetChar(0, 0), "abcd");
}

TEST(GVXLLoader, BrokenFilesTable) {
    struct Case {
        const char* what;
        std::string text;
        int error;
    };
    // A row here is 1 + 2 = 3 bytes, so bpl 4 and bpl 2 both disagree with the type list. The
    // version 1 file is 10 header bytes, 4 of types and 6 of rows.
    const std::string two = "column a u8\ncolumn b s16\nrow 1 2\nrow 3 4\n";
    // Error 2 is a wrong magic, 3 a wrong version and 4 sizes that do not fit the data; the
    // version is tested before the magic. In the huge case 65535 * 65535 is 4294836225, more than
    // a signed 32-bit int holds. "truncate n" keeps the first n bytes, so 11 cuts a version 2
    // header, which needs 12.
    const Case cases[] = {
        {"widths one byte short of BPL", "gxl 1\nbpl 4\n" + two, 4},
        {"widths one byte over BPL", "gxl 1\nbpl 2\n" + two, 4},
        {"more rows declared than present", "gxl 1\nrows 3\n" + two, 4},
        {"huge counts", "gxl 1\nbpl 65535\nrows 65535\n" + two, 4},
        {"last row cut", "gxl 2\n" + two + "truncate 17\n", 4},
        {"type list cut", "gxl 1\n" + two + "truncate 11\n", 4},
        {"bad magic", "gxl 1\nmagic GXM\n" + two, 2},
        {"bad version", "version 3\n" + two, 3},
        {"bad version wins over bad magic", "version 0\nmagic ABC\n" + two, 3},
        {"version 2 header cut at 10 bytes", "gxl 2\n" + two + "truncate 10\n", 4},
        {"version 2 header cut at 11 bytes", "gxl 2\n" + two + "truncate 11\n", 4},
        {"nine bytes", "gxl 1\n" + two + "truncate 9\n", 4},
    };
    // A refused file must leave the loader empty. The GetVal that follows is then out of range,
    // and its error replaces the one from loading.
    for (const Case& c : cases) {
        GVXLLoader l;
        EXPECT_EQ(load(l, compile(c.text)), c.error) << c.what;
        EXPECT_EQ(l.GetError(), c.error) << c.what;
        EXPECT_EQ(l.GetX(), 0) << c.what;
        EXPECT_EQ(l.GetBuf(), nullptr) << c.what;
        EXPECT_EQ(l.GetVal(0, 0), 0) << c.what;
        EXPECT_EQ(l.GetError(), GVXLLoader::kErrRange) << c.what;
    }
}

// Ten bytes are a complete version 1 header, so this is a valid empty table, whereas nine bytes
// are refused.
TEST(GVXLLoader, TenByteTableHasNoColumns) {
    GVXLLoader l;
    ASSERT_EQ(load(l, compile("gxl 1\n")), 0);
    EXPECT_EQ(l.GetX(), 0);
    EXPECT_EQ(l.GetY(), 0);
    EXPECT_EQ(l.GetVal(0, 0), 0);
    EXPECT_EQ(l.GetError(), 256);
    EXPECT_EQ(l.GetChar(0, 0), nullptr);
}

TEST(GVXLLoader, SizeArgumentNeverReachesPastTheBlock) {
    GVXLLoader l;
    std::vector<std::uint8_t> bytes = compile("gxl 1\ncolumn a s32\nrow 7\nrow 8\n");
    // Removes the second s32 row. The size passed below claims 4096 bytes, so Create has to go by
    // the block's real length to notice the loss.
    bytes.resize(bytes.size() - 4);  // header still says two rows
    auto b = block(bytes);
    EXPECT_EQ(l.Create(b.get(), 4096), 4);
    GVXLLoader none;
    EXPECT_EQ(none.Create(nullptr, 100), 4);
}

TEST(GVXLLoader, AccessErrorsAreStickyUntilInit) {
    GVXLLoader l;
    ASSERT_EQ(load(l, compile(std::string("gxl 1\n") + kTable)), 0);
    struct Case {
        const char* what;
        std::function<void()> access;
        int error;
    };
    // 256 is a column or row out of range, 257 an unknown type code, and 258 a number asked of a
    // text column or the reverse. All cases share one loader, so each starts with the error left
    // by the one before.
    const Case cases[] = {
        {"column past the end", [&] { EXPECT_EQ(l.GetVal(6, 0), 0); }, 256},
        {"negative row", [&] { EXPECT_EQ(l.GetVal(0, -1), 0); }, 256},
        {"row past the end", [&] { EXPECT_EQ(l.GetChar(5, 3), nullptr); }, 256},
        {"number from a text column", [&] { EXPECT_EQ(l.GetVal(5, 0), 0); }, 258},
        {"text from a number column", [&] { EXPECT_EQ(l.GetChar(4, 0), nullptr); }, 258},
        {"type of a missing column", [&] { EXPECT_EQ(l.GetType(-1), 0); }, 256},
        {"size of a missing column", [&] { EXPECT_EQ(l.GetSize(6), 0); }, 256},
        {"width of an invalid code", [&] { EXPECT_EQ(l.GetByte(7), 0); }, 257},
        {"write to a text column", [&] { l.SetVal(5, 0, 1); }, 258},
        {"write out of range", [&] { l.SetVal(0, 9, 1); }, 256},
    };
    for (const Case& c : cases) {
        c.access();
        EXPECT_EQ(l.GetError(), c.error) << c.what;
        EXPECT_EQ(l.GetVal(1, 0), 255) << c.what;    // a good read afterwards ...
        EXPECT_EQ(l.GetError(), c.error) << c.what;  // ... leaves the error as it was
    }
    EXPECT_STREQ(l.GetChar(5, 0), "abc");
    // Release drops the table but keeps the last error; Init is what resets it.
    l.Release();
    EXPECT_EQ(l.GetError(), 256);
    l.Init();
    EXPECT_EQ(l.GetError(), 0);
}

TEST(GVXLLoader, SetValWritesTheLowBytesOfNumericCells) {
    GVXLLoader l;
    ASSERT_EQ(load(l, compile(std::string("gxl 2\n") + kTable)), 0);
    // 0x1FF keeps its low byte 0xFF, which reads as -1 in the s8 column; 0x12345 keeps 0x2345 in
    // the u16 column.
    l.SetVal(0, 0, 0x1FF);
    l.SetVal(3, 1, 0x12345);
    l.SetVal(4, 2, -5);
    EXPECT_EQ(l.GetVal(0, 0), -1);
    EXPECT_EQ(l.GetVal(3, 1), 0x2345);
    EXPECT_EQ(l.GetVal(4, 2), -5);
    EXPECT_EQ(l.GetVal(1, 0), 255);  // the neighbour is untouched
    EXPECT_EQ(l.GetVal(2, 1), -32768);
    EXPECT_EQ(l.GetError(), 0);
}

TEST(GVXLLoader, InvalidTypeCodeHasNoWidth) {
    GVXLLoader l;
    // Loading succeeds although code 7 is unknown, but GetError reports it. The bad column takes
    // up no bytes, so b is found right after a. Reading the bad cell itself gives 258, not 257.
    ASSERT_EQ(load(l, compile("gxl 1\ncolumn a u8\ncolumn bad code7\ncolumn b u8\nrow 1 0 2\n")), 0);
    EXPECT_EQ(l.GetError(), 257);
    EXPECT_EQ(l.GetVal(2, 0), 2);
    EXPECT_EQ(l.GetVal(1, 0), 0);
    EXPECT_EQ(l.GetError(), 258);
}

TEST(GVXLLoader, ALoadedLoaderKeepsItsFirstTable) {
    GVXLLoader l;
    ASSERT_EQ(load(l, compile("gxl 1\ncolumn a u8\nrow 1\n")), 0);
    auto other = block(compile("gxl 1\ncolumn a u8\nrow 2\n"));
    // Create on a loaded loader returns 0 without taking the new block: its count stays 1 and the
    // old value stays readable. Release must come first to load another table.
    EXPECT_EQ(l.Create(other.get(), static_cast<int>(other->size())), 0);
    EXPECT_EQ(other->refCount(), 1);  // left to the caller
    EXPECT_EQ(l.GetVal(0, 0), 1);
    l.Release();
    EXPECT_EQ(l.GetX() + l.GetY() + l.GetBPL(), 0);
    EXPECT_EQ(l.GetVal(0, 0), 0);
    EXPECT_EQ(l.GetError(), 256);
}

TEST(GVXLLoader, CreateFromPathReadsThroughTheSearchPaths) {
    AssetSandbox box(AssetSandbox::Root::Own);
    ASSERT_TRUE(box.addTable("data/XlsFix.dat", "gxl 2\ncolumn a s16\nrow -9\n"));
    GVXLLoader l;
    EXPECT_EQ(l.Create("data/XlsFix.dat", true), 0);
    EXPECT_EQ(l.GetVal(0, 0), -9);
    GVXLLoader missing;
    // A missing file gives the same code as data that is too short.
    EXPECT_EQ(missing.Create("data/Nope.dat", false), 4);
}

TEST(GVXLLoader, SampleTableFiles) {
    // The expected values are tied to the sample tables, so editing those rows means editing them
    // here too.
    AssetSandbox box(AssetSandbox::Root::Sample);
    GVXLLoader condition, boost;
    ASSERT_EQ(condition.Create("data/XlsCondition.dat", true), 0);
    EXPECT_EQ(condition.GetX(), 4);
    EXPECT_EQ(condition.GetVal(3, 0), 3);
    ASSERT_EQ(boost.Create("data/XlsBoost.dat", true), 0);
    EXPECT_EQ(boost.GetVal(0, 9), 90);
    EXPECT_STREQ(boost.GetChar(2, 9), "Defence line");
}

// The messages are matched as parts of the error text. Range checks allow bit patterns such as
// 0xFF for s8, as in kTable, but -129 does not fit in a byte.
TEST(GxlTextCompiler, RejectsMistakesWithTheLineNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"column a u8\nrow 1\n", "missing gxl version"},
        {"gxl 3\n", "line 1"},
        {"gxl 1\ncolumn a u9\n", "line 2: unknown type"},
        {"gxl 1\ncolumn a u8\nrow 256\n", "line 3: value 256 out of range"},
        {"gxl 1\ncolumn a s8\nrow -129\n", "out of range"},
        {"gxl 1\ncolumn a u8\nrow 1 2\n", "row has 2 cells"},
        {"gxl 1\ncolumn t text2\nrow \"abc\"\n", "longer than column"},
        {"gxl 1\ncolumn t text2\nrow ab\n", "quoted text"},
        {"gxl 1\ncolumn a u8\nrow \"1\"\n", "takes a number"},
        {"gxl 1\ncolumn t text2\nrow \"ab\n", "unterminated"},
        {"gxl 1\nrow\ncolumn a u8\n", "before the rows"},
        {"gxl 1\nbogus\n", "unknown directive"},
    };
    for (const auto& [text, message] : cases) {
        std::vector<std::uint8_t> out;
        std::string error;
        EXPECT_FALSE(assetbuild::GxlTextCompiler::compile(text, out, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
    }
}

TEST(GxlTextCompiler, WritesTheDocumentedLayout) {
    std::vector<std::uint8_t> bytes =
        compile("gxl 2 # v2\nextra 0x0102\ncolumn a u16\ncolumn t text3\nrow 0x0304, \"a\\\"\"\n");
    // Numbers are little-endian. After the magic and the version byte come extra (0x0102), bytes
    // per row (2 + 3 = 5), columns (2) and rows (1), then two bytes a type (3 for u16, 13 for
    // text3), then the row: 0x0304 as 04 03, and the text filled up with a zero.
    const std::vector<std::uint8_t> want = {'G', 'X', 'L', 2,  0x02, 0x01, 5,    0,   2,   0, 1,
                                            0,   3,   0,   13, 0,    0x04, 0x03, 'a', '"', 0};
    EXPECT_EQ(bytes, want);
}

}  // namespace
