#pragma once
// The result record of one HTTP request, handed to its handler, which owns it (normally through a
// ScopedDelete<ZKMessagePack>).

#include <cstdint>
#include <string>
#include <vector>

class http_callfunc;

struct ZKMessagePack {
    std::string body;                                         // the response bytes, zero bytes included
    const std::vector<std::uint8_t>* responseData = nullptr;  // the raw response; valid during the handler call only
    http_callfunc* linked = nullptr;                          // the functor's linked functor, or none
    std::string url;                                          // the request URL
    std::string requestData;                                  // the request body up to its first zero byte
    int requestDataSize = 0;                                  // the full request body, bytes
    bool succeed = false;                                     // the transfer completed with status 200
    int responseCode = 0;                                     // HTTP status, 0 when no answer arrived
    std::string errorBuffer;                                  // the transport's error text
};
