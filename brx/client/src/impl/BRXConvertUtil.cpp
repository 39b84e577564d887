/*
 * Translates between the library's message classes and the protocol's structs, in both directions.
 * An outgoing request of category 1 becomes one frame; one of category 3, 5 or 7 is first
 * serialized as an inner frame and then wrapped in a ForwardMessage of category 1. An incoming
 * frame is read by the function that a table holds for its kind, which builds the answer on the
 * heap for the caller to own. When a forward is refused, the inner frame comes back inside the
 * answer and is turned into a request object again. Nothing is remembered between calls.
 */
#include "impl/BRXConvertUtil.h"

#include "client_to_lobby_types.h"
#include "client_to_room_types.h"
#include "client_to_web_gateway_types.h"
#include "common_constants.h"
#include "impl/BRXDataConverter.h"
#include "impl/BRXLog.h"
#include "impl/EnumConverter.h"
#include "impl/MessageAssorter.h"
#include "impl/Serializer.h"
#include "impl/linux/BRXClientImpl.h"
#include "lobby_to_client_types.h"
#include "room_to_client_types.h"
#include "user_gateway_to_client_types.h"
#include "web_gateway_to_client_types.h"

namespace qmo {
namespace brx {
namespace client {

namespace proto = ::qmo::brx::protocol;
namespace pug = ::qmo::brx::protocol::client_to_user_gateway;
namespace pgc = ::qmo::brx::protocol::user_gateway_to_client;
namespace pcl = ::qmo::brx::protocol::client_to_lobby;
namespace plc = ::qmo::brx::protocol::lobby_to_client;
namespace pcr = ::qmo::brx::protocol::client_to_room;
namespace prc = ::qmo::brx::protocol::room_to_client;
namespace pcw = ::qmo::brx::protocol::client_to_web_gateway;
namespace pwc = ::qmo::brx::protocol::web_gateway_to_client;

namespace {

constexpr int32_t kBrxClient = 1;  // brx_client of every ReqVersion

// Checked downcast: the result is null when the object is not of the class that its message_type
// led the caller to expect, and the callers then return false instead of reading foreign fields.
template <class C>
const C* As(const Request& r) {
    return dynamic_cast<const C*>(&r);
}

// Callers pass an empty pointer and dereference it only after true, so a successful deserialize
// must have filled it.
template <class P>
bool Read(const std::string& frame, boost::shared_ptr<P>& s) {
    return Serializer::deserialize(frame, s);
}

// An answer with a request key and a result.
template <class A, class P>
A* Begin(const P& s) {
    // Nothing but this raw pointer holds the new answer until the reader returns it. The readers
    // therefore leave on an unreadable frame before they allocate; a new failure exit belongs
    // above the allocation too.
    A* a = new A;
    a->request_key = s.request_key;
    BRXDataConverter::convert_to_brx_error(s.result, &a->error);
    return a;
}

// Shows the pattern of the readers that carry a result: null for an unreadable frame, with the
// caller's error left untouched, otherwise a new answer whose error is also copied to the caller.
// The unnamed client parameter is there only to fit AnswerReader.
Answer* ReadAnsVersion(const std::string& f, Error* e, const BRXClientImpl&) {
    boost::shared_ptr<pgc::AnsVersion> s;
    if (!Read(f, s)) return nullptr;
    AnsVersion* a = Begin<AnsVersion>(*s);
    a->ssn = s->ssn;
    a->brx_protocol = s->brx_protocol;
    a->brx_server = s->brx_server;
    a->contents_protocol = s->contents_protocol;
    a->contents_server = s->contents_server;
    *e = a->error;
    return a;
}

Answer* ReadAnsLogin(const std::string& f, Error* e, const BRXClientImpl&) {
    boost::shared_ptr<pgc::AnsLogin> s;
    if (!Read(f, s)) return nullptr;
    AnsLogin* a = Begin<AnsLogin>(*s);
    a->gsn = s->gsn;
    a->ip = s->ip;
    a->port = s->port;
    a->contents_result = s->contents_result;
    *e = a->error;
    return a;
}

// Serves answers from which nothing but the key and the result is taken. A is the library's class
// and P the protocol's struct of the same message.
template <class A, class P>
Answer* ReadKeyAndResult(const std::string& f, Error* e, const BRXClientImpl&) {
    boost::shared_ptr<P> s;
    if (!Read(f, s)) return nullptr;
    A* a = Begin<A>(*s);
    *e = a->error;
    return a;
}

// Does not go through Begin, which would also copy a request key; the answer's request_key keeps
// the value its constructor gave it.
Answer* ReadErrorForward(const std::string& f, Error* e, const BRXClientImpl&) {
    boost::shared_ptr<pgc::ErrorForwardMessage> s;
    if (!Read(f, s)) return nullptr;
    ErrorForwardMessage* a = new ErrorForwardMessage;
    BRXDataConverter::convert_to_brx_error(s->result, &a->error);
    a->server_type = s->server_type;
    // The enveloped message is a complete inner frame with its own header, so the same parser that
    // knows the three backend categories can rebuild the request. A null result does not fail the
    // read: the answer still goes out with its error and server type.
    a->enveloped_request = BRXConvertUtil::request_deserialize_from_buffer(s->enveloped_message);
    *e = a->error;
    return a;
}

// One body serves the create, join and random join answers, which all report the category and the
// room.
template <class A, class P>
Answer* ReadJoin(const std::string& f, Error* e, const BRXClientImpl&) {
    boost::shared_ptr<P> s;
    if (!Read(f, s)) return nullptr;
    A* a = Begin<A>(*s);
    a->category_id = s->category_id;
    a->room_id = s->room_id;
    *e = a->error;
    return a;
}

// Removal notices carry a reason and no result, so the caller's error is never written here.
// Whoever calls must give it a sensible value beforehand.
template <class A, class P>
Answer* ReadRemoval(const std::string& f, Error*, const BRXClientImpl&) {
    boost::shared_ptr<P> s;
    if (!Read(f, s)) return nullptr;
    A* a = new A;
    // The wire's number is mapped to the library's own enum, so callers do not depend on the
    // protocol's values.
    a->reason = EnumConverter::remove_user_reason(s->reason);
    return a;
}

Answer* ReadCategoryList(const std::string& f, Error* e, const BRXClientImpl&) {
    boost::shared_ptr<plc::AnsCategoryList> s;
    if (!Read(f, s)) return nullptr;
    AnsCategoryList* a = Begin<AnsCategoryList>(*s);
    BRXDataConverter::convert_to_brx_categories(s->categories, &a->categories);
    *e = a->error;
    return a;
}

// Search results and room info lists both hold their rooms in room_infos, so one body converts
// either; only the pair of types differs.
template <class A, class P>
Answer* ReadRooms(const std::string& f, Error* e, const BRXClientImpl&) {
    boost::shared_ptr<P> s;
    if (!Read(f, s)) return nullptr;
    A* a = Begin<A>(*s);
    BRXDataConverter::convert_to_brx_rooms_info(s->room_infos, &a->room_infos);
    *e = a->error;
    return a;
}

// Moves just the text of a forwarded message. Neither the caller's error nor the answer's own
// error is written, so both keep the values they had.
template <class A, class P>
Answer* ReadContents(const std::string& f, Error*, const BRXClientImpl&) {
    boost::shared_ptr<P> s;
    if (!Read(f, s)) return nullptr;
    A* a = new A;
    a->contents_message = s->contents_message;
    return a;
}

Answer* ReadRossa(const std::string& f, Error* e, const BRXClientImpl&) {
    boost::shared_ptr<pwc::AnsRossaBusinessContents> s;
    if (!Read(f, s)) return nullptr;
    AnsRossaBusinessContents* a = Begin<AnsRossaBusinessContents>(*s);
    a->url = s->url;
    a->business_contents_message = s->business_contents_message;
    *e = a->error;
    return a;
}

// The only reader that uses the client, and the reason why AnswerReader passes it to all of them.
Answer* ReadLoginComplete(const std::string& f, Error*, const BRXClientImpl& client) {
    boost::shared_ptr<pgc::NtfLoginComplete> s;
    if (!Read(f, s)) return nullptr;
    NtfLoginComplete* a = new NtfLoginComplete;
    a->is_attached = s->is_attached;
    BRXDataConverter::convert_to_brx_user_location(s->user_location, &a->user_location);
    // The host is not taken from the frame; it is the one the client holds at the moment of
    // conversion.
    a->host = client.host();
    a->session_info = s->session_info;
    return a;
}

// A notice is text alone: no key, no result, and the caller's error stays as it was.
Answer* ReadNotice(const std::string& f, Error*, const BRXClientImpl&) {
    boost::shared_ptr<pgc::NtfNotice> s;
    if (!Read(f, s)) return nullptr;
    NtfNotice* a = new NtfNotice;
    a->notice_message = s->notice_message;
    return a;
}

using AnswerReader = Answer* (*)(const std::string& frame, Error* error, const BRXClientImpl& client);

// Ties a message kind to the function that reads it. The entries are plain function pointers, so a
// reader can keep no state and gets all it needs through its parameters.
struct AnswerConversion {
    AnsMessageType kind;
    const char* name;  // of the struct, for the log line
    AnswerReader read;
};

// A new answer kind needs a row here, or its frames end up as a plain Answer of type kNone. The
// two types of a template reader must belong to the same message: ReadJoin<AnsJoinRoom,
// pgc::AnsRandomJoinRoom> would compile just as well, because the body only needs fields of the
// same names. Each kind stands once; with duplicates the first row would win.
constexpr AnswerConversion kAnswerConversions[] = {
    {kAnsVersion, "AnsVersion", ReadAnsVersion},
    {kAnsLogin, "AnsLogin", ReadAnsLogin},
    {kAnsLogout, "AnsLogout", ReadKeyAndResult<AnsLogout, pgc::AnsLogout>},
    {kErrorForwardMessage, "ErrorForwardMessage", ReadErrorForward},
    {kAnsCreateAndJoinRoom, "AnsCreateAndJoinRoom", ReadJoin<AnsCreateAndJoinRoom, pgc::AnsCreateAndJoinRoom>},
    {kAnsJoinRoom, "AnsJoinRoom", ReadJoin<AnsJoinRoom, pgc::AnsJoinRoom>},
    {kAnsRandomJoinRoom, "AnsRandomJoinRoom", ReadJoin<AnsRandomJoinRoom, pgc::AnsRandomJoinRoom>},
    {kAnsLeaveRoom, "AnsLeaveRoom", ReadKeyAndResult<AnsLeaveRoom, pgc::AnsLeaveRoom>},
    {kNtfLeaveRoom, "NtfLeaveRoom", ReadRemoval<NtfLeaveRoom, pgc::NtfLeaveRoom>},
    {kNtfLogout, "NtfLogout", ReadRemoval<NtfLogout, pgc::NtfLogout>},
    {kAnsCategoryList, "AnsCategoryList", ReadCategoryList},
    {kAnsSearchRoom, "AnsSearchRoom", ReadRooms<AnsSearchRoom, plc::AnsSearchRoom>},
    {kAnsRoomInfoList, "AnsRoomInfoList", ReadRooms<AnsRoomInfoList, plc::AnsRoomInfoList>},
    {kForwardFromLobbyContents, "ForwardFromLobbyContents",
     ReadContents<ForwardFromLobbyContents, plc::ForwardFromLobbyContents>},
    {kForwardFromRoomContents, "ForwardFromRoomContents",
     ReadContents<ForwardFromRoomContents, prc::ForwardFromRoomContents>},
    {kAnsRossaBusinessContents, "AnsRossaBusinessContents", ReadRossa},
    {kNtfLoginComplete, "NtfLoginComplete", ReadLoginComplete},
    {kNtfNotice, "NtfNotice", ReadNotice},
};

}  // namespace

// The category chooses the route and the message type chooses the struct. If the two disagree, for
// example category 1 with kReqSearchRoom, the chosen handler finds no case for the type and
// returns false. An unknown category also gives false, with out left untouched.
bool BRXConvertUtil::request_serialize_to_buffer(const Request& request, std::string* out) {
    int16_t category = MessageAssorter::convert_to_message_category_from_request(request.category);
    int16_t type = MessageAssorter::convert_to_message_type_from_request(request.message_type);
    if (category == 1) {
        BRX_LOG_DEBUG("Serialize Usergateway message");
        return handle_client_to_ug_message(type, request, out);
    }
    // These are the lobby, the room and the web gateway; the user gateway passes such requests on,
    // so they need an envelope.
    if (category == 3 || category == 5 || category == 7) {
        BRX_LOG_DEBUG("Serialize backend message");
        return handle_client_to_backend_message(category, type, request, out);
    }
    return false;
}

// The switch runs on the library's message_type, while type is the wire's number and goes into the
// frame header. The frames are written straight to out under category 1, without an envelope.
bool BRXConvertUtil::handle_client_to_ug_message(int16_t type, const Request& request, std::string* out) {
    switch (request.message_type) {
        case kReqVersion: {
            const ReqVersion* r = As<ReqVersion>(request);
            if (!r) return false;
            BRX_LOG_DEBUG("ReqVersion Serializing");
            pug::ReqVersion s;
            // A Thrift setter also marks an optional field as present; plain assignment does not,
            // and an unmarked optional field is left out of the frame.
            s.__set_request_key(r->request_key);
            s.__set_ssn(r->ssn);
            s.__set_contents_client(r->contents_client);
            s.__set_contents_protocol(r->contents_protocol);
            s.__set_brx_client(kBrxClient);
            return Serializer::serialize(s, 1, type, out);
        }
        case kReqLogin: {
            const ReqLogin* r = As<ReqLogin>(request);
            if (!r) return false;
            BRX_LOG_DEBUG("ReqLogin Serializing");
            pug::ReqLogin s;
            s.__set_request_key(r->request_key);
            s.__set_ssn(r->ssn);
            s.__set_membership_type(r->membership_type);
            s.__set_member_info(r->member_info);
            return Serializer::serialize(s, 1, type, out);
        }
        case kReqLogout: {
            // A logout has no fields of its own, so the cast serves only to check the class; the
            // key is read through the base class.
            if (!As<ReqLogout>(request)) return false;
            BRX_LOG_DEBUG("ReqLogout Serializing");
            pug::ReqLogout s;
            s.__set_request_key(request.request_key);
            return Serializer::serialize(s, 1, type, out);
        }
        case kReqCreateAndJoinRoom: {
            const ReqCreateAndJoinRoom* r = As<ReqCreateAndJoinRoom>(request);
            if (!r) return false;
            BRX_LOG_DEBUG("ReqCreateAndJoinRoom Serializing");
            pug::ReqCreateAndJoinRoom s;
            s.__set_request_key(r->request_key);
            s.__set_category_id(r->category_id);
            s.__set_user_info(r->user_info);
            s.__set_room_option(r->room_option);
            return Serializer::serialize(s, 1, type, out);
        }
        case kReqJoinRoom: {
            const ReqJoinRoom* r = As<ReqJoinRoom>(request);
            if (!r) return false;
            BRX_LOG_DEBUG("ReqJoinRoom Serializing");
            pug::ReqJoinRoom s;
            s.__set_request_key(r->request_key);
            s.__set_room_id(r->room_id);
            s.__set_user_info(r->user_info);
            return Serializer::serialize(s, 1, type, out);
        }
        case kReqRandomJoinRoom: {
            const ReqRandomJoinRoom* r = As<ReqRandomJoinRoom>(request);
            if (!r) return false;
            BRX_LOG_DEBUG("ReqRandomJoinRoom Serializing");
            pug::ReqRandomJoinRoom s;
            s.__set_request_key(r->request_key);
            s.__set_category_id(r->category_id);
            s.__set_search_condition(r->search_condition);
            s.__set_user_info(r->user_info);
            s.__set_room_option(r->room_option);
            return Serializer::serialize(s, 1, type, out);
        }
        case kReqLeaveRoom: {
            // As with the logout, only the class is checked and only the key is sent; the room to
            // leave is not named in the frame.
            if (!As<ReqLeaveRoom>(request)) return false;
            BRX_LOG_DEBUG("ReqLeaveRoom Serializing");
            pug::ReqLeaveRoom s;
            s.__set_request_key(request.request_key);
            return Serializer::serialize(s, 1, type, out);
        }
        default:
            return false;
    }
}

// Works in two steps: the switch fills inner with a complete frame under the backend's own
// category and type, then the wrapper puts that frame into the envelope. A ReqSearchRoom, for
// example, becomes an inner frame of category 3 inside a category 1 ForwardMessage addressed to
// the lobby. A wrong class or an unknown type returns before out is touched.
bool BRXConvertUtil::handle_client_to_backend_message(int16_t category, int16_t type, const Request& request,
                                                      std::string* out) {
    std::string inner;
    switch (request.message_type) {
        case kReqCategoryList: {
            if (!As<ReqCategoryList>(request)) return false;
            BRX_LOG_DEBUG("ReqCategoryList Serializing");
            pcl::ReqCategoryList s;
            s.__set_request_key(request.request_key);
            // The header gets the backend's category, not 1, because
            // request_deserialize_from_buffer chooses its parser by it if the request comes back.
            Serializer::serialize(s, category, type, &inner);
            break;
        }
        case kReqSearchRoom: {
            const ReqSearchRoom* r = As<ReqSearchRoom>(request);
            if (!r) return false;
            BRX_LOG_DEBUG("ReqSearchRoom Serializing");
            pcl::ReqSearchRoom s;
            s.__set_request_key(r->request_key);
            s.__set_category_id(r->category_id);
            s.__set_max_room_count(r->max_room_count);
            s.__set_search_condition(r->search_condition);
            Serializer::serialize(s, category, type, &inner);
            break;
        }
        case kReqRoomInfoList: {
            const ReqRoomInfoList* r = As<ReqRoomInfoList>(request);
            if (!r) return false;
            BRX_LOG_DEBUG("ReqRoomInfoList Serializing");
            pcl::ReqRoomInfoList s;
            s.__set_request_key(r->request_key);
            s.__set_room_ids(r->room_ids);
            Serializer::serialize(s, category, type, &inner);
            break;
        }
        case kForwardToLobbyContents: {
            const ForwardToLobbyContents* r = As<ForwardToLobbyContents>(request);
            if (!r) return false;
            BRX_LOG_DEBUG("ForwardToLobbyContents Serializing");
            pcl::ForwardToLobbyContents s;  // its request key goes out as 0
            s.__set_contents_message(r->contents_message);
            Serializer::serialize(s, category, type, &inner);
            break;
        }
        case kForwardToRoomContents: {
            const ForwardToRoomContents* r = As<ForwardToRoomContents>(request);
            if (!r) return false;
            BRX_LOG_DEBUG("ForwardToRoomContents Serializing");
            // No request key is copied, so a key set on the caller's object has no effect on this
            // frame.
            pcr::ForwardToRoomContents s;
            s.__set_contents_message(r->contents_message);
            Serializer::serialize(s, category, type, &inner);
            break;
        }
        case kReqRossaBusinessContents: {
            const ReqRossaBusinessContents* r = As<ReqRossaBusinessContents>(request);
            if (!r) return false;
            BRX_LOG_DEBUG("ReqRossaBusinessContents Serializing");
            pcw::ReqRossaBusinessContents s;
            s.__set_request_key(r->request_key);
            s.__set_url(r->url);
            s.__set_business_contents_message(r->business_contents_message);
            Serializer::serialize(s, category, type, &inner);
            break;
        }
        default:
            return false;
    }
    // Reached only through a break, that is, after one of the cases has accepted the class and
    // serialized its struct.
    return wrapping_forward_message(out, category, inner);
}

// Derives the receiving server from the inner category. check_server_type_with_category holds the
// same three pairs for the opposite direction, so a new backend has to be added in both places,
// and in the category test of request_serialize_to_buffer.
bool BRXConvertUtil::wrapping_forward_message(std::string* out, int16_t inner_category, const std::string& inner) {
    BRX_LOG_DEBUG("Wrapping the forward message");
    // Has no initial value: each known category assigns it, and the default case returns before it
    // is read.
    int32_t server_type;
    switch (inner_category) {
        case 3:
            server_type = proto::g_common_constants.server_type_lobby;
            break;
        case 5:
            server_type = proto::g_common_constants.server_type_room;
            break;
        case 7:
            server_type = proto::g_common_constants.server_type_web_gateway;
            break;
        default:
            return false;
    }
    pug::ForwardMessage envelope;
    envelope.__set_server_type(server_type);
    // The inner frame goes in whole, header included; without the header the other end of the
    // conversion could not tell which struct it holds.
    envelope.__set_enveloped_message(inner);
    return Serializer::serialize(envelope, 1, pug::MessageType::kForwardMessage, out);
}

// Three outcomes are possible: an answer of the wanted class, null when a known kind cannot be
// read, and a plain Answer for a kind that is not in the table. Apart from null, the caller
// receives an object it must delete.
Answer* BRXConvertUtil::answer_deserialize_from_buffer(const std::string& frame, const AnsMessageType& kind,
                                                       Error* error, const BRXClientImpl& client) {
    for (const AnswerConversion& c : kAnswerConversions) {
        if (c.kind != kind) continue;
        BRX_LOG_DEBUG("%s Deserializing", c.name);
        // A null from the reader is passed on as it is, so null means an unreadable frame and not
        // an unknown kind.
        return c.read(frame, error, client);
    }
    // An unknown kind is no failure. The caller gets an object with type kNone and can skip it,
    // while error keeps its former value.
    return new Answer(kUserGatewayToClient, kNone);
}

Request* BRXConvertUtil::request_deserialize_from_buffer(const std::string& inner) {
    BRX_LOG_DEBUG("Request message is deserializing");
    // The category and type sit in the header, so a string shorter than that must be turned away
    // before they are read. An empty one ends here as well.
    if (inner.size() < Serializer::kHeaderBytes) return nullptr;
    int16_t category, type;
    MessageAssorter::make_message_category_and_type(inner, &category, &type);
    // Only the backend categories appear, because only their requests travel in an envelope. A
    // category 1 request such as a login is sent directly and gives null here.
    switch (category) {
        case 3:
            return handle_client_to_lobby_message(type, inner);
        case 5:
            return handle_client_to_room_message(type, inner);
        case 7:
            return handle_client_to_web_gateway_message(type, inner);
        default:
            return nullptr;
    }
}

// The reverse of the lobby cases in handle_client_to_backend_message: a field added to one of
// these requests must be copied in both places to survive a refusal. The message's own fields are
// copied back; the request key is not, so the rebuilt object has the one from its constructor.
Request* BRXConvertUtil::handle_client_to_lobby_message(int16_t type, const std::string& inner) {
    switch (type) {
        case pcl::MessageType::kReqCategoryList: {
            boost::shared_ptr<pcl::ReqCategoryList> s;
            // Nothing is copied from the struct; parsing serves to reject a damaged frame, which
            // gives null rather than an empty request.
            if (!Read(inner, s)) return nullptr;
            return new ReqCategoryList;
        }
        case pcl::MessageType::kReqSearchRoom: {
            boost::shared_ptr<pcl::ReqSearchRoom> s;
            if (!Read(inner, s)) return nullptr;
            ReqSearchRoom* r = new ReqSearchRoom;
            r->max_room_count = s->max_room_count;
            r->category_id = s->category_id;
            r->search_condition = s->search_condition;
            return r;
        }
        case pcl::MessageType::kReqRoomInfoList: {
            boost::shared_ptr<pcl::ReqRoomInfoList> s;
            if (!Read(inner, s)) return nullptr;
            ReqRoomInfoList* r = new ReqRoomInfoList;
            r->room_ids = s->room_ids;
            return r;
        }
        case pcl::MessageType::kForwardToLobbyContents: {
            boost::shared_ptr<pcl::ForwardToLobbyContents> s;
            if (!Read(inner, s)) return nullptr;
            ForwardToLobbyContents* r = new ForwardToLobbyContents;
            r->contents_message = s->contents_message;
            return r;
        }
        default:
            return nullptr;
    }
}

// The room takes a single kind of request, so a comparison replaces the switch; any other type
// gives null.
Request* BRXConvertUtil::handle_client_to_room_message(int16_t type, const std::string& inner) {
    if (type != pcr::MessageType::kForwardToRoomContents) return nullptr;
    boost::shared_ptr<pcr::ForwardToRoomContents> s;
    if (!Read(inner, s)) return nullptr;
    ForwardToRoomContents* r = new ForwardToRoomContents;
    r->contents_message = s->contents_message;
    return r;
}

// Also knows one kind only. The result is a new object for the caller to own, or null for another
// type or an unreadable frame.
Request* BRXConvertUtil::handle_client_to_web_gateway_message(int16_t type, const std::string& inner) {
    if (type != pcw::MessageType::kReqRossaBusinessContents) return nullptr;
    boost::shared_ptr<pcw::ReqRossaBusinessContents> s;
    if (!Read(inner, s)) return nullptr;
    ReqRossaBusinessContents* r = new ReqRossaBusinessContents;
    r->url = s->url;
    r->business_contents_message = s->business_contents_message;
    return r;
}

// Opens an envelope and hands out the inner frame unparsed, header included. The category and type
// are written before the check, so after a mismatch they already hold the inner header's values
// while out is unchanged.
bool BRXConvertUtil::unwrapping_forward_message(const boost::shared_ptr<pug::ForwardMessage>& envelope,
                                                int16_t* category, int16_t* type, std::string* out) {
    if (!envelope) return false;
    MessageAssorter::make_message_category_and_type(envelope->enveloped_message, category, type);
    // Compares two independent statements of the destination, the envelope's server type and the
    // inner header's category, and refuses the message when they differ.
    if (!check_server_type_with_category(static_cast<int16_t>(envelope->server_type), *category)) return false;
    *out = envelope->enveloped_message;
    return true;
}

// An envelope for the lobby must hold category 3; the same envelope around category 5, a room
// message, gives false. Server types outside the three known ones match nothing.
bool BRXConvertUtil::check_server_type_with_category(int16_t server_type, int16_t category) {
    const auto& c = proto::g_common_constants;
    return (server_type == c.server_type_lobby && category == 3) ||
           (server_type == c.server_type_room && category == 5) ||
           (server_type == c.server_type_web_gateway && category == 7);
}

// Accepts nothing but a ForwardMessage envelope. Category 1 alone is not enough: a login frame has
// it too, but its type differs, so the result is false.
bool BRXConvertUtil::is_valid_buffer(const std::string& frame) {
    return MessageAssorter::message_category_from_buffer(frame) == 1 &&
           MessageAssorter::message_type_from_buffer(frame) == pug::MessageType::kForwardMessage;
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
