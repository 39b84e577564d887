// Every struct of the realtime protocol, client-facing and server-to-server, through the same checks:
// default and filled round trips (copy, assignment and swap on the way), every required field
// enforced, wrong type codes skipped, field order and unknown ids ignored.

#include "ThriftBytes.h"
#include "WireStruct.h"

#include "app_to_app_types.h"
#include "client_to_lobby_types.h"
#include "client_to_room_types.h"
#include "client_to_user_gateway_types.h"
#include "client_to_web_gateway_types.h"
#include "common_types.h"
#include "error_types.h"
#include "lobby_to_client_types.h"
#include "lobby_to_user_gateway_types.h"
#include "presence_to_types.h"
#include "room_manager_to_types.h"
#include "room_to_client_types.h"
#include "room_to_user_gateway_types.h"
#include "rossa_logic_types.h"
#include "to_presence_types.h"
#include "to_room_manager_types.h"
#include "to_user_gateway_types.h"
#include "to_web_gateway_types.h"
#include "user_gateway_to_client_types.h"
#include "user_gateway_to_lobby_types.h"
#include "user_gateway_to_room_types.h"
#include "user_gateway_to_types.h"
#include "web_gateway_to_client_types.h"
#include "web_gateway_to_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <functional>
#include <set>
#include <type_traits>

namespace bp = qmo::brx::protocol;
using apache::thrift::protocol::TProtocolException;
using brxtest::WireStruct;

namespace {

// Tells at compile time whether a struct has an __isset member. Thrift generates that member only
// for structs with at least one field that is not required, so its presence stands for "has
// optional fields". This primary template is the fallback answer, no.
template <class S, class = void>
struct HasIsset : std::false_type {};
// Chosen only when the expression naming __isset is well formed for S. Otherwise substitution
// fails quietly and the fallback above applies, so no struct needs registering by hand.
template <class S>
struct HasIsset<S, std::void_t<decltype(std::declval<S>().__isset)>> : std::true_type {};

// One struct type behind a uniform face.
struct Kind {
    // Spelled with the bp alias, as in "bp::error::Error". The coverage test compares this exact
    // text with names it builds from the headers, so both spellings must stay in step. It points
    // at a string literal, so nothing owns or frees it.
    const char* name;
    // Decides which rule for field ids the round trip test applies: strictly rising, or exactly 1,
    // 2, 3 and so on.
    bool hasOptional;
    // The bytes of a default value serve as the struct's field list. The tests parse them to learn
    // ids and types, and derive filled, broken and reordered messages from them, so no test needs
    // to know a struct's members.
    std::function<std::string()> writeDefault;
    // Reads the bytes, passes the value through copy construction, assignment and swap, writes it again.
    std::function<std::string(const std::string&)> echo;
};

// Erases the type: S survives only inside the two lambdas, which capture nothing. That lets
// structs with no useful common interface share one vector and one loop.
template <class S>
Kind kind(const char* name) {
    Kind k;
    k.name = name;
    k.hasOptional = HasIsset<S>::value;
    k.writeDefault = [] { return brxtest::toBytes(S()); };
    // Throws whatever the read throws, before any later check runs; failsAsInvalidData depends on
    // this. The checks inside are EXPECT and not ASSERT because a fatal assertion needs a function
    // returning void, and this one returns the rewritten bytes.
    k.echo = [](const std::string& bytes) {
        S a;
        uint32_t left = 0;
        // The count consumed must match the input and nothing may be left over, so a reader that
        // stops early, or a skip that takes too few bytes, fails here even when the value looks
        // right.
        EXPECT_EQ(brxtest::fromBytes(bytes, a, &left), bytes.size());
        EXPECT_EQ(left, 0u);
        // The value that was read stays untouched from here on, as the reference for the
        // comparison after the swap.
        S b(a);
        S c;
        c = b;
        S d;
        // c holds the value and d is still default, so the two checks below cover both directions:
        // a member forgotten by swap would stay behind in c and be missing from d. Only filled
        // input makes this telling, since with default input both sides are equal anyway.
        swap(c, d);  // found by argument-dependent lookup in the struct's namespace
        EXPECT_TRUE(c == S());
        EXPECT_TRUE(d == a);
        // Starts at zero and receives the size the writer claims, which must agree with the bytes
        // really produced.
        uint32_t reported = 0;
        std::string out = brxtest::toBytes(d, &reported);
        EXPECT_EQ(reported, out.size());
        return out;
    };
    return k;
}

// Builds type and name from the same arguments so that they cannot drift apart:
// BRX_KIND(bp::error, Error) becomes kind<bp::error::Error>("bp::error::Error"). Stringizing keeps
// bp as written, without resolving the alias.
#define BRX_KIND(ns, S) kind<ns::S>(#ns "::" #S)

const std::vector<Kind>& allKinds() {
    // Built once on the first call and then shared by reference. The order has no effect on the
    // checks, but a struct left out fails the coverage test.
    static const std::vector<Kind> kinds = {
        // shared
        BRX_KIND(bp, InternetAddress),
        BRX_KIND(bp, RoomInfo),
        BRX_KIND(bp, RoomInfoWithLocation),
        BRX_KIND(bp, RoomLocation),
        BRX_KIND(bp, UserLocation),
        BRX_KIND(bp::error, Error),
        // client_to_user_gateway
        BRX_KIND(bp::client_to_user_gateway, ReqVersion),
        BRX_KIND(bp::client_to_user_gateway, ReqLogin),
        BRX_KIND(bp::client_to_user_gateway, ReqLogout),
        BRX_KIND(bp::client_to_user_gateway, ForwardMessage),
        BRX_KIND(bp::client_to_user_gateway, Pong),
        BRX_KIND(bp::client_to_user_gateway, ReqCreateAndJoinRoom),
        BRX_KIND(bp::client_to_user_gateway, ReqJoinRoom),
        BRX_KIND(bp::client_to_user_gateway, ReqRandomJoinRoom),
        BRX_KIND(bp::client_to_user_gateway, ReqLeaveRoom),
        BRX_KIND(bp::client_to_user_gateway, Ping),
        // user_gateway_to_client
        BRX_KIND(bp::user_gateway_to_client, AnsVersion),
        BRX_KIND(bp::user_gateway_to_client, AnsLogin),
        BRX_KIND(bp::user_gateway_to_client, AnsLogout),
        BRX_KIND(bp::user_gateway_to_client, ErrorForwardMessage),
        BRX_KIND(bp::user_gateway_to_client, Ping),
        BRX_KIND(bp::user_gateway_to_client, AnsCreateAndJoinRoom),
        BRX_KIND(bp::user_gateway_to_client, AnsJoinRoom),
        BRX_KIND(bp::user_gateway_to_client, AnsRandomJoinRoom),
        BRX_KIND(bp::user_gateway_to_client, AnsLeaveRoom),
        BRX_KIND(bp::user_gateway_to_client, NtfLeaveRoom),
        BRX_KIND(bp::user_gateway_to_client, NtfLogout),
        BRX_KIND(bp::user_gateway_to_client, ForwardMessage),
        BRX_KIND(bp::user_gateway_to_client, NtfLoginComplete),
        BRX_KIND(bp::user_gateway_to_client, NtfNotice),
        BRX_KIND(bp::user_gateway_to_client, NtfClientNetLibConfig),
        BRX_KIND(bp::user_gateway_to_client, Pong),
        // lobby, room and web gateway, client side
        BRX_KIND(bp::client_to_lobby, ReqCategoryList),
        BRX_KIND(bp::client_to_lobby, ReqSearchRoom),
        BRX_KIND(bp::client_to_lobby, ReqRoomInfoList),
        BRX_KIND(bp::client_to_lobby, ForwardToLobbyContents),
        BRX_KIND(bp::lobby_to_client, CategoryInfo),
        BRX_KIND(bp::lobby_to_client, AnsCategoryList),
        BRX_KIND(bp::lobby_to_client, AnsSearchRoom),
        BRX_KIND(bp::lobby_to_client, AnsRoomInfoList),
        BRX_KIND(bp::lobby_to_client, ForwardFromLobbyContents),
        BRX_KIND(bp::client_to_room, ForwardToRoomContents),
        BRX_KIND(bp::room_to_client, ForwardFromRoomContents),
        BRX_KIND(bp::client_to_web_gateway, ReqRossaBusinessContents),
        BRX_KIND(bp::web_gateway_to_client, AnsRossaBusinessContents),
        // user_gateway_to_room
        BRX_KIND(bp::user_gateway_to_room, ReqCreateRoom),
        BRX_KIND(bp::user_gateway_to_room, ReqJoinRoom),
        BRX_KIND(bp::user_gateway_to_room, ReqLeaveRoom),
        BRX_KIND(bp::user_gateway_to_room, ForwardMessage),
        BRX_KIND(bp::user_gateway_to_room, ReqAttached),
        BRX_KIND(bp::user_gateway_to_room, ReqDetached),
        BRX_KIND(bp::user_gateway_to_room, ReqUserState),
        BRX_KIND(bp::user_gateway_to_room, Ping),
        BRX_KIND(bp::user_gateway_to_room, Pong),
        // room_to_user_gateway
        BRX_KIND(bp::room_to_user_gateway, AnsCreateRoom),
        BRX_KIND(bp::room_to_user_gateway, AnsJoinRoom),
        BRX_KIND(bp::room_to_user_gateway, AnsLeaveRoom),
        BRX_KIND(bp::room_to_user_gateway, ForwardToClient),
        BRX_KIND(bp::room_to_user_gateway, NtfLeaveRoom),
        BRX_KIND(bp::room_to_user_gateway, NtfLogout),
        BRX_KIND(bp::room_to_user_gateway, AnsAttached),
        BRX_KIND(bp::room_to_user_gateway, AnsDetached),
        BRX_KIND(bp::room_to_user_gateway, AnsUserState),
        BRX_KIND(bp::room_to_user_gateway, Ping),
        BRX_KIND(bp::room_to_user_gateway, Pong),
        // user_gateway_to_lobby
        BRX_KIND(bp::user_gateway_to_lobby, ReqEnterLobby),
        BRX_KIND(bp::user_gateway_to_lobby, ReqLeaveLobby),
        BRX_KIND(bp::user_gateway_to_lobby, ReqEnterRoomNotify),
        BRX_KIND(bp::user_gateway_to_lobby, ReqLeaveRoomNotify),
        BRX_KIND(bp::user_gateway_to_lobby, ReqRoomCreateInfo),
        BRX_KIND(bp::user_gateway_to_lobby, ReqSearchRoom),
        BRX_KIND(bp::user_gateway_to_lobby, ReqRoomLocation),
        BRX_KIND(bp::user_gateway_to_lobby, ForwardMessage),
        // lobby_to_user_gateway
        BRX_KIND(bp::lobby_to_user_gateway, AnsEnterLobby),
        BRX_KIND(bp::lobby_to_user_gateway, AnsLeaveLobby),
        BRX_KIND(bp::lobby_to_user_gateway, AnsEnterRoomNotify),
        BRX_KIND(bp::lobby_to_user_gateway, AnsLeaveRoomNotify),
        BRX_KIND(bp::lobby_to_user_gateway, AnsRoomCreateInfo),
        BRX_KIND(bp::lobby_to_user_gateway, AnsSearchRoom),
        BRX_KIND(bp::lobby_to_user_gateway, AnsRoomLocation),
        BRX_KIND(bp::lobby_to_user_gateway, ForwardToClient),
        BRX_KIND(bp::lobby_to_user_gateway, NtfLogout),
        // web gateway
        BRX_KIND(bp::to_web_gateway, ReqRossaBusinessLogic),
        BRX_KIND(bp::to_web_gateway, ForwardMessage),
        BRX_KIND(bp::web_gateway_to, AnsRossaBusinessLogic),
        // presence
        BRX_KIND(bp::server_to_presence, ReqInsertUser),
        BRX_KIND(bp::server_to_presence, ReqDeleteUser),
        BRX_KIND(bp::server_to_presence, ReqSelectUser),
        BRX_KIND(bp::presence_to_server, AnsInsertUser),
        BRX_KIND(bp::presence_to_server, AnsDeleteUser),
        BRX_KIND(bp::presence_to_server, AnsSelectUser),
        // room manager
        BRX_KIND(bp::to_room_manager, NtfUpdateRoomInfo),
        BRX_KIND(bp::to_room_manager, NtfUpdateRoomContentsData),
        BRX_KIND(bp::to_room_manager, NtfUpdateSearchData),
        BRX_KIND(bp::to_room_manager, NtfInsertRoom),
        BRX_KIND(bp::to_room_manager, NtfDeleteRoom),
        BRX_KIND(bp::to_room_manager, NtfRegisterRoomServer),
        BRX_KIND(bp::to_room_manager, ReqSearchRoom),
        BRX_KIND(bp::to_room_manager, ReqRoomInfoList),
        BRX_KIND(bp::to_room_manager, ReqRoomCreateInfo),
        BRX_KIND(bp::to_room_manager, ReqUserCount),
        BRX_KIND(bp::room_manager_to, AnsSearchRoom),
        BRX_KIND(bp::room_manager_to, AnsRoomInfoList),
        BRX_KIND(bp::room_manager_to, AnsRoomCreateInfo),
        BRX_KIND(bp::room_manager_to, NtfRoomManagerServerStart),
        BRX_KIND(bp::room_manager_to, AnsUserCount),
        // gateway control, portal logic, app to app
        BRX_KIND(bp::to_user_gateway, ReqUserState),
        BRX_KIND(bp::to_user_gateway, ForwardToClient),
        BRX_KIND(bp::to_user_gateway, ReqDisconnectUser),
        BRX_KIND(bp::user_gateway_to, AnsUserState),
        BRX_KIND(bp::user_gateway_to, AnsDisconnectUser),
        BRX_KIND(bp::rossa_logic, BrxWgMessage),
        BRX_KIND(bp::app_to_app, ObjectId),
        BRX_KIND(bp::app_to_app, ForwardToObject),
        BRX_KIND(bp::app_to_app, ForwardToMessagingChannel),
    };
    return kinds;
}

// True only when reading ends in a protocol exception of type INVALID_DATA, which Thrift's
// generated readers throw for a missing required field. A protocol exception of another type gives
// false, and any other exception passes through and fails the calling test.
bool failsAsInvalidData(const Kind& k, const std::string& bytes) {
    try {
        k.echo(bytes);
    } catch (const TProtocolException& e) {
        return e.getType() == TProtocolException::INVALID_DATA;
    }
    // Reached when the message was accepted, which is a failure for callers that left something
    // out on purpose.
    return false;
}

}  // namespace

// The table above holds every struct the compiler generated, each once.
TEST(ProtocolStructFamily, TableCoversEveryGeneratedStruct) {
    std::set<std::string> generated;
    // Expects the namespaces opened on one line. The inner one is optional: with "namespace error
    // {" at the end, group 1 is "error" and the prefix becomes "bp::error::"; without it the group
    // is unmatched and the prefix is "bp::".
    const std::regex ns("^namespace qmo \\{ namespace brx \\{ namespace protocol \\{(?: namespace (\\w+) \\{)?");
    // The base class part is what tells a struct's definition from a forward declaration such as
    // "class Error;", which must not match.
    const std::regex cls("^class (\\w+) : public virtual ");
    for (const auto& entry : std::filesystem::directory_iterator(BRX_GENERATED_DIR)) {
        std::string file = entry.path().filename().string();
        // 8 is the length of "_types.h". The size is tested first because size() - 8 is unsigned
        // and would wrap for a shorter name. For "error_types.h", 13 characters, the comparison
        // starts at position 5.
        if (file.size() < 8 || file.compare(file.size() - 8, 8, "_types.h") != 0) continue;
        std::ifstream in(entry.path());
        // The prefix is declared inside the loop over files, so a namespace found in one header
        // cannot leak into the next.
        std::string line, prefix;
        std::smatch m;
        while (std::getline(in, line)) {
            // The prefix holds for all classes that follow, until another namespace line replaces
            // it, so this test must come before the class test.
            if (std::regex_search(line, m, ns)) prefix = m[1].matched ? "bp::" + m[1].str() + "::" : "bp::";
            if (std::regex_search(line, m, cls)) generated.insert(prefix + m[1].str());
        }
    }
    std::set<std::string> listed;
    // A set would swallow a duplicate silently, so the result of each insert is checked.
    for (const Kind& k : allKinds()) EXPECT_TRUE(listed.insert(k.name).second) << k.name << " listed twice";
    // Equality works both ways: it catches a generated struct missing from the table and a listed
    // one whose header is not in the directory.
    EXPECT_EQ(listed, generated);
    // A struct added to both the protocol and the table still fails here until the number is
    // raised, so the protocol cannot grow or shrink unnoticed.
    EXPECT_EQ(listed.size(), 115u);  // 45 client-facing and shared, 70 server-to-server
}

TEST(ProtocolStructFamily, DefaultAndFilledValuesRoundTrip) {
    for (const Kind& k : allKinds()) {
        SCOPED_TRACE(k.name);
        std::string def = k.writeDefault();
        WireStruct fields = WireStruct::parse(def);
        // Fatal, because with no fields the loop below would pass without checking anything. It
        // ends the whole test, so later kinds are not visited.
        ASSERT_FALSE(fields.fields.empty());
        // Every field of every struct is required except the two optional ones of BrxWgMessage.
        EXPECT_EQ(k.hasOptional, std::string(k.name) == "bp::rossa_logic::BrxWgMessage");
        // A required field is always written; ids run 1, 2, 3 ... (a struct with optional fields leaves
        // the unset ones out).
        for (size_t i = 0; i < fields.fields.size(); ++i) {
            // Ids 1 and 3 pass here for a struct with optional fields, while any other struct
            // needs id 2 at index 1. Comparing the first id with 0 also demands that it be
            // positive.
            if (k.hasOptional)
                EXPECT_LT(i == 0 ? 0 : fields.fields[i - 1].id, fields.fields[i].id);
            else
                EXPECT_EQ(fields.fields[i].id, static_cast<int16_t>(i + 1));
        }
        // Compared as hex so that a mismatch prints readably.
        EXPECT_EQ(brxtest::hex(k.echo(def)), brxtest::hex(def));

        std::string filled = WireStruct::filled(def);
        // Without a real difference the second round trip would repeat the first, and a reader
        // that dropped every value could still pass.
        EXPECT_NE(filled, def);
        EXPECT_EQ(brxtest::hex(k.echo(filled)), brxtest::hex(filled));
    }
}

TEST(ProtocolStructFamily, EveryRequiredFieldIsEnforced) {
    for (const Kind& k : allKinds()) {
        SCOPED_TRACE(k.name);
        // Starts from the default bytes, where unset optional fields are absent, so every field in
        // this list is a required one and may be expected to fail when removed.
        WireStruct all = WireStruct::parse(WireStruct::filled(k.writeDefault()));
        for (size_t i = 0; i < all.fields.size(); ++i) {
            SCOPED_TRACE("field " + std::to_string(all.fields[i].id));
            // A fresh copy for each field keeps every message down to a single fault, so a
            // rejection can be pinned on that field.
            WireStruct missing = all;
            missing.fields.erase(missing.fields.begin() + static_cast<long>(i));
            EXPECT_TRUE(failsAsInvalidData(k, missing.build()));

            // A known id with another type code is skipped and so counts as missing.
            WireStruct wrongType = all;
            wrongType.fields[i] = WireStruct::retyped(all.fields[i]);
            EXPECT_TRUE(failsAsInvalidData(k, wrongType.build()));
        }
    }
}

TEST(ProtocolStructFamily, FieldOrderUnknownIdsAndRepeatsAreTolerated) {
    using namespace apache::thrift::protocol;
    for (const Kind& k : allKinds()) {
        SCOPED_TRACE(k.name);
        std::string def = k.writeDefault();
        std::string filled = WireStruct::filled(def);
        const WireStruct defaults = WireStruct::parse(def);
        const WireStruct values = WireStruct::parse(filled);

        // Reverse id order, with unknown ids between the known ones (of kinds that need a nested skip).
        WireStruct shuffled = values;
        // The generated writer uses its own order, so the output can match the filled bytes only
        // if the reader goes by id and not by position.
        std::reverse(shuffled.fields.begin(), shuffled.fields.end());
        // Position 1 exists because each struct writes at least one field. With a single field,
        // both unknown ones simply follow it. Ids 99 and 98 must stay beyond the ids any struct
        // uses, or they would no longer be unknown.
        shuffled.fields.insert(
            shuffled.fields.begin() + 1,
            WireStruct::make(T_STRUCT, 99, brxtest::unhex("08 00 01 00 00 00 05 0f 00 02 0b 00 00 00 00 00")));
        shuffled.fields.push_back(
            WireStruct::make(T_MAP, 98, brxtest::unhex("08 0b 00 00 00 01 00 00 00 07 00 00 00 01 7a")));
        // Equality also shows that unknown fields are dropped and not passed on.
        EXPECT_EQ(brxtest::hex(k.echo(shuffled.build())), brxtest::hex(filled));

        // A field that arrives twice keeps the later value; a list or map read twice is refilled, not appended to.
        WireStruct twice = defaults;
        // For ids 1 and 2 the message carries 1 2 1 2 1 2: defaults, then the filled values two
        // times. The first set must override the defaults; the second would double the entries of
        // any container that was appended to.
        twice.fields.insert(twice.fields.end(), values.fields.begin(), values.fields.end());
        twice.fields.insert(twice.fields.end(), values.fields.begin(), values.fields.end());
        EXPECT_EQ(brxtest::hex(k.echo(twice.build())), brxtest::hex(filled));
    }
}
