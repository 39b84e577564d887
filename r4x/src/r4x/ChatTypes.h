// The chat library's value types and its error codes, in the namespace every part of the library shares.
#pragma once

#include <string>

namespace r4x {
namespace client {
namespace ver_01 {

// A message text with its number: the sender's time stamp (seconds since 1970) for chat lines and whispers, the
// time of the failure for a refused send.
struct Msg {
    int number = 0;
    std::string text;
};

// A chat user: `first` is the user's id as text, `second` the display name (the club name).
struct User {
    std::string first;
    std::string second;
};

// The five fields of one received chat message (the wire order is type, first, number, second, body).
struct ChatMsg {
    std::string type;
    std::string first;
    std::string second;
    std::string number;
    std::string body;
};

// Why an operation failed; the code and its text reach the caller through a callback.
enum KErrCode : int {
    ERR_NONE = 0,
    ERR_LIBRARY_INIT = 1,
    ERR_NOT_INIT_STATE = 2,
    ERR_LOGIN_FAIL = 3,
    ERR_NOT_CHATTING_ROOM = 4,
    ERR_NOT_LOBBY = 5,
    ERR_NOT_CONNECTED = 6,
};

struct KErrText {
    KErrCode code;
    const char* text;
};

// The fixed text of every code, in code order.
constexpr KErrText kErrTexts[] = {
    {ERR_NONE, "no error"},
    {ERR_LIBRARY_INIT, "library init fail"},
    {ERR_NOT_INIT_STATE, "not init state"},
    {ERR_LOGIN_FAIL, "login fail in library"},
    {ERR_NOT_CHATTING_ROOM, "not chatting room"},
    {ERR_NOT_LOBBY, "not lobby"},
    {ERR_NOT_CONNECTED, "not connected"},
};

// The text of a code; "" for a number outside the table.
inline const char* ErrText(int code) {
    for (const KErrText& e : kErrTexts)
        if (e.code == code) return e.text;
    return "";
}

}  // namespace ver_01
}  // namespace client
}  // namespace r4x
