/*
 * Serves the banner pictures over loopback HTTP and logs what was asked for. The GET handler works
 * on the shared Impl through a raw pointer, and the mutex guards the request list between it and
 * requests().
 */
#include "NoticeHost.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "LoopbackHttp.h"

namespace loginwire {

namespace fs = std::filesystem;

struct NoticeHost::Impl {
    std::string folder;
    LoopbackHttp http{4};
    mutable std::mutex mutex;
    std::vector<std::string> requests;
};

NoticeHost::NoticeHost(std::string folder) : m_impl(std::make_unique<Impl>()) {
    m_impl->folder = std::move(folder);
}

// The handler uses the mutex and the request list, which are destroyed before http (reverse member
// order), so the server is stopped while both still exist.
NoticeHost::~NoticeHost() {
    m_impl->http.stop();
}

bool NoticeHost::start() {
    Impl* impl = m_impl.get();
    impl->http.server().Get(
        R"(/notice/([A-Za-z0-9_.-]+))", [impl](const httplib::Request& req, httplib::Response& res) {
            const std::string name = req.matches[1];
            {
                std::lock_guard<std::mutex> lock(impl->mutex);
                // Logged before the file lookup, so a name answered with 404 counts too, while a
                // path the pattern rejects leaves no entry.
                impl->requests.push_back("GET " + req.path);
            }
            const fs::path p = fs::path(impl->folder) / name;
            std::error_code ec;
            // The pattern lets dots through, so ".." needs its own check; with the error code, a
            // missing file gives false instead of an exception.
            if (name.find("..") != std::string::npos || !fs::is_regular_file(p, ec)) {
                res.status = 404;
                return;
            }
            std::ifstream in(p, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            res.set_content(bytes, "image/png");
        });
    return impl->http.start();
}

std::string NoticeHost::address(const std::string& file) const {
    return m_impl->http.url("/notice/" + file);
}

std::vector<tagNoticeWire> NoticeHost::notices() const {
    return {{address(kTotoBanner), "TOTO", kRegTime}};
}

std::vector<std::string> NoticeHost::requests() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->requests;
}

}  // namespace loginwire
