#pragma once
// The picture host of the sample account's notices: the game server names each notice's banner picture (and the
// large picture of a picture notice) by an address on a host of its own, which the title and club creation fetch
// after the notice list. This one serves the pictures of a folder on a free loopback port; the local game peer
// lists its notices with their addresses here.

#include <memory>
#include <string>
#include <vector>

#include "LoginWire.h"

class LoopbackHttp;

namespace loginwire {

class NoticeHost {
public:
    // The sample notices: one banner that opens the TOTO screen.
    static constexpr const char* kTotoBanner = "toto_banner.png";
    static constexpr int64_t kRegTime = 1767225600;  // 2026-01-01 00:00 UTC: the same notice on every run

    explicit NoticeHost(std::string folder);
    ~NoticeHost();
    NoticeHost(const NoticeHost&) = delete;
    NoticeHost& operator=(const NoticeHost&) = delete;

    // Serves "/notice/NAME" from the folder (404 for a file it does not hold); false when no port could be bound.
    bool start();
    std::string address(const std::string& file) const;
    // The notices the peer lists, in the server's order, with their pictures' addresses on this host.
    std::vector<tagNoticeWire> notices() const;
    // The files asked for so far ("GET /notice/NAME" in arrival order).
    std::vector<std::string> requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace loginwire
