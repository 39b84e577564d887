#pragma once
// A request waiting in the send queue of the packet singleton.

#include <cstdint>

struct tagCMDInfo {
    uint16_t id;   // request id
    uint8_t flag;  // the flag given to CYvNet::Send; it travels with the request and changes nothing
};
