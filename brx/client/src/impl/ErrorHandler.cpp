#include "impl/ErrorHandler.h"

#include "impl/linux/BRXClientImpl.h"

namespace qmo {
namespace brx {
namespace client {

bool ErrorHandler::handle_message(const Answer* answer, const Error& error, BRXClientImpl* client) {
    if (!answer || answer->message_type != kAnsLogin || error.error_code != kIncorrectServer) return false;
    const AnsLogin* login = dynamic_cast<const AnsLogin*>(answer);
    if (!login) return false;
    handle_login_error(client, login);
    return true;
}

void ErrorHandler::handle_login_error(BRXClientImpl* client, const AnsLogin* answer) {
    client->try_reconnect(answer->ip, static_cast<uint16_t>(answer->port));
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
