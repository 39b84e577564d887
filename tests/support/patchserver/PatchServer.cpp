/*
 * Serves a folder and a few JSON documents over loopback HTTP, building each document anew for
 * every request, so a change to the zones or the version shows in the next answer. The constructor
 * registers the handlers and start() then opens the server. A request is first recorded, then
 * offered to the suite's hook, and then goes to the server list, the zone state or the file
 * handler. Handlers run on the HTTP server's threads while a suite reads from its own, so the
 * records, the zones and the version are used under m_mutex.
 */
#include "PatchServer.h"

#include <cstdlib>

// Crypto++ offers MD5 in its Weak namespace when this is defined before the header is included.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md5.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    // Binary mode keeps the bytes as they are on disk: the listed size and hash and the served
    // body all come from this function and must agree. A file that can't be opened reads as empty.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Compact(const Json::Value& v) {
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, v);
}

}  // namespace

PatchServer::PatchServer(std::string folder, int threads) : m_folder(std::move(folder)), m_http(threads) {
    routes();
}

PatchServer::~PatchServer() {
    // A file handler may be waiting in the gate, and stopping while it waits could hang, so the
    // gate is opened first. A gate that is set must therefore outlive the server.
    if (fileGate) fileGate->open();
    stop();
}

bool PatchServer::start() {
    return m_http.start();
}

void PatchServer::stop() {
    m_http.stop();
}

std::string PatchServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port());
}

std::vector<PatchServer::Zone> PatchServer::DefaultZones() {
    Zone one;
    one.id = 1;
    one.name = "Zone One";
    one.hot = true;
    Zone two;
    two.id = 2;
    two.name = "Zone Two";
    two.isNew = true;
    two.state = 5;
    two.gameServer = "127.0.0.1:6301";
    return {one, two};
}

std::string PatchServer::Md5Hex(const std::string& bytes) {
    CryptoPP::Weak::MD5 hash;
    unsigned char digest[CryptoPP::Weak::MD5::DIGESTSIZE];
    hash.CalculateDigest(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : digest) {
        // High half of the byte first, so 0x3f becomes "3f" and a byte below 16 keeps its leading
        // zero.
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

Json::Value PatchServer::ResourceList(const std::string& folder) {
    std::vector<fs::path> files;
    const fs::path root = fs::path(folder) / "Resources";
    std::error_code ec;
    // Without a Resources folder the result is an empty array, not null.
    if (fs::is_directory(root, ec))
        for (const auto& e : fs::recursive_directory_iterator(root, ec))
            if (e.is_regular_file()) files.push_back(e.path());
    // Directory iteration has no defined order; sorting makes the list repeatable.
    std::sort(files.begin(), files.end());
    Json::Value list(Json::arrayValue);
    for (const fs::path& p : files) {
        // Relative to the folder and not to root, so the path keeps its leading "Resources/" and
        // can be requested as it stands.
        const std::string rel = fs::relative(p, folder).generic_string();
        const std::string bytes = ReadAll(p);
        const std::string ext = p.extension().string();
        Json::Value e;
        // The comparison is case-sensitive: a ".PNG" file is listed as DATA.
        e["TYPE"] = ext == ".png" || ext == ".jpg" ? "Image" : ext == ".ogg" ? "Sound" : "DATA";
        e["SIZE"] = static_cast<Json::UInt64>(bytes.size());
        // "Resources/img/a.png" is split into PATH "Resources/img" and NAME "a.png". There is
        // always a slash to find, since the files lie below Resources.
        e["PATH"] = rel.substr(0, rel.rfind('/'));
        e["NAME"] = p.filename().string();
        e["HASH"] = Md5Hex(bytes);
        list.append(e);
    }
    return list;
}

// The caller must hold m_mutex: zones, defaultZone and secondHost are read here, and locking again
// would deadlock on a non-recursive mutex.
Json::Value PatchServer::serverList() const {
    Json::Value doc;
    Json::Value patch;
    patch["ServicePlatform"] = "AND";
    patch["item addr"] = base() + "/patch";
    patch["path"] = kMirrorPath;
    doc["patch"].append(patch);
    Json::Value hv = patch;
    hv["ServicePlatform"] = "HV_AND";
    doc["patch"].append(hv);
    if (secondHost != "-") {
        doc["patch hosts"].append(base());
        doc["patch hosts"].append(secondHost.empty() ? base() + kMirrorHost : secondHost);
    }
    Json::Value platform;
    platform["ServicePlatform"] = "AND";
    platform["zones default"] = defaultZone;
    platform["zone list"] = Json::Value(Json::arrayValue);
    for (const Zone& z : zones) {
        Json::Value e;
        e["id"] = z.id;
        e["addr"] = base();  // "http://127.0.0.1:PORT": the port is cut off and comes back as "webport"
        // The list's port is the one the title connects to: the zone's game server port.
        const std::size_t colon = z.gameServer.rfind(':');
        e["port"] = colon == std::string::npos ? 6300 : std::atoi(z.gameServer.c_str() + colon + 1);
        e["enable"] = z.enable;
        e["hot"] = z.hot;
        e["line"] = true;
        e["name"] = z.name;
        e["new"] = z.isNew;
        e["open"] = true;
        e["patch"] = true;
        e["testserver"] = z.testserver;
        e["webport"] = z.webport == -1 ? port() : z.webport;
        platform["zone list"].append(e);
    }
    // Copied after the zones are filled in, so both platforms list the same ones and differ in
    // ServicePlatform alone.
    Json::Value other = platform;
    other["ServicePlatform"] = "IOS";
    doc["server"].append(other);
    doc["server"].append(platform);
    return doc;
}

// False for a path with ".." anywhere in it, a directory or a missing file; the file handler turns
// each into a 404.
bool PatchServer::serveFile(const std::string& rel, httplib::Response& res) const {
    if (rel.find("..") != std::string::npos) return false;
    const fs::path p = fs::path(m_folder) / rel;
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return false;
    res.set_content(ReadAll(p), "application/octet-stream");
    return true;
}

void PatchServer::routes() {
    httplib::Server& s = m_http.server();
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        {
            // The lock ends before the hook is called, so a hook may use count() or requests()
            // itself. Recording comes before routing, so requests that match no route are counted
            // too.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(req.method + " " + req.path);
        }
        if (hook && hook(req, res)) return httplib::Server::HandlerResponse::Handled;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    s.Get("/autopatchTORNVIKcbt/dns_svc_srvlist.json", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(m_mutex);
        res.set_content(Compact(serverList()), "application/json");
    });
    s.Post("/api/server_info.php", [this](const httplib::Request& req, httplib::Response& res) {
        // The form body is read by hand: the client sends it without a form content type.
        int index = -1;
        // The added "&" lets "index=" match at the start of the body as well, but not at the end
        // of a longer name. It also shifts positions by one, hence 6 and not 7 below: in
        // "uid=9&index=2" the match is at 6 and the number is read from body offset 12.
        const std::size_t at = ("&" + req.body).find("&index=");
        if (at != std::string::npos) index = std::atoi(req.body.c_str() + at + 6);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stateBodies.push_back(req.body);  // read only now: the pre-routing handler runs before the body
        Json::Value a;
        a["index"] = index;
        // The index is a position in zones counted from 0, not a Zone::id. A missing or
        // out-of-range index is answered with the index alone.
        if (index >= 0 && index < static_cast<int>(zones.size())) {
            const Zone& z = zones[static_cast<std::size_t>(index)];
            a["state"] = z.state;
            a["team_name"] = z.teamName;
            a["server_name"] = z.gameServer;
            a["coummunity_server_name"] = z.chatServer;
            a["force_update"] = z.forceUpdate;
            a["market_url"] = z.marketUrl;
            a["isHVVersion"] = z.hv;
            a["server_check"] = Json::Value(Json::arrayValue);
        }
        // The hook edits the answer in place and runs with m_mutex held, so it must not call
        // requests(), stateBodies() or count().
        if (stateHook && !stateHook(index, a)) {
            res.status = 500;
            return;
        }
        res.set_content(Compact(a), "application/json");
    });
    // The patch files: the primary path and the mirror serve the same folder.
    auto files = [this](const httplib::Request& req, httplib::Response& res) {
        std::string rel = req.matches[1];
        // The two lists are generated and win over files of the same name in the folder.
        if (rel == "list_info.json") {
            Json::Value v;
            std::lock_guard<std::mutex> lock(m_mutex);
            v["VERSION"] = version;
            res.set_content(Compact(v), "application/json");
            return;
        }
        if (rel == "list_resource.json") {
            // Reads and hashes the whole Resources tree on each request, so files changed while
            // the server runs are listed as they now are.
            res.set_content(Compact(ResourceList(m_folder)), "application/json");
            return;
        }
        // No lock is held while waiting here, so the lists, the zone states and the records stay
        // available during a held transfer.
        if (fileGate) fileGate->hold();
        if (!serveFile(rel, res)) res.status = 404;
    };
    s.Get(R"(/patch/(.+))", files);
    // Becomes "/mirror/files/...", the address that fallback() returns.
    s.Get(std::string(kMirrorHost) + "/" + kMirrorPath + R"(/(.+))", files);
    s.Get(R"(/vl/CHINA_TEST/(.+))", files);
}

std::vector<std::string> PatchServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<std::string> PatchServer::stateBodies() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stateBodies;
}

int PatchServer::count(const std::string& pathPart) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Matches any part of "METHOD /path", so "list_info.json" counts requests to the primary path
    // and the mirror together.
    return static_cast<int>(std::count_if(m_requests.begin(), m_requests.end(),
                                          [&](const std::string& r) { return r.find(pathPart) != std::string::npos; }));
}
