// The linear byte buffer of both directions.
#include <gtest/gtest.h>

#include <cstring>

#include "impl/linux/BRXBufferLinux.h"

namespace {

using qmo::brx::client::BRXBufferLinux;

TEST(BRXBuffer, LimitsOfEveryOperation) {
    BRXBufferLinux b(8);
    const uint8_t in[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    uint8_t out[9] = {};
    EXPECT_EQ(b.size(), 0);
    EXPECT_EQ(b.avail(), 8);
    EXPECT_FALSE(b.write(in, 9));
    EXPECT_TRUE(b.write(in, 5));
    EXPECT_FALSE(b.write(in, 4));
    EXPECT_TRUE(b.write(in, 3));
    EXPECT_EQ(b.avail(), 0);
    EXPECT_FALSE(b.peek(out, 9));
    EXPECT_TRUE(b.peek(out, 2));
    EXPECT_EQ(b.size(), 8);
    EXPECT_FALSE(b.read(out, 9));
    EXPECT_TRUE(b.read(out, 2));
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(b.size(), 6);
    EXPECT_FALSE(b.remove(7));
    EXPECT_TRUE(b.remove(1));
    int32_t len = 0;
    const uint8_t* cur = b.current(len);
    ASSERT_EQ(len, 5);
    EXPECT_EQ(cur[0], 4);  // held bytes start at the front
    EXPECT_EQ(cur[2], 1);
    EXPECT_FALSE(b.write(in, -1));
    EXPECT_FALSE(b.remove(-1));
}

TEST(BRXBuffer, PrepareAndExtendReceiveInPlace) {
    BRXBufferLinux b(6);
    const uint8_t in[] = {9, 9};
    b.write(in, 2);
    int32_t room = 0;
    uint8_t* at = b.prepare(room);
    ASSERT_EQ(room, 4);
    std::memcpy(at, "abcd", 4);
    EXPECT_FALSE(b.extend(5));
    EXPECT_TRUE(b.extend(4));
    uint8_t out[6];
    ASSERT_TRUE(b.read(out, 6));
    EXPECT_EQ(std::memcmp(out + 2, "abcd", 4), 0);
    b.write(in, 2);
    b.clear();
    EXPECT_EQ(b.size(), 0);
    b.unsafe_extend(3);
    EXPECT_EQ(b.size(), 3);
    b.unsafe_remove(3);
    EXPECT_EQ(b.size(), 0);
}

}  // namespace
