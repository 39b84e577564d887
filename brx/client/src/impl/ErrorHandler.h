// Takes over the one answer the library acts on itself: an AnsLogin with kIncorrectServer, which names the
// user gateway to reconnect to.
#pragma once

#include "impl/Answers.h"

namespace qmo {
namespace brx {
namespace client {

class BRXClientImpl;

class ErrorHandler {
public:
    // True when the library has taken the answer over (the caller then destroys it and queues nothing).
    static bool handle_message(const Answer* answer, const Error& error, BRXClientImpl* client);
    static void handle_login_error(BRXClientImpl* client, const AnsLogin* answer);
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
