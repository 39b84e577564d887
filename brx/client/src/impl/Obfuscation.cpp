#include "impl/Obfuscation.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace qmo {
namespace brx {
namespace util {

namespace {

constexpr uint32_t kHeaderBytes = 4;  // category and type

struct ScrambleTables {
    uint8_t forward[256];
    uint8_t inverse[256];
};

// Kinds whose body is never scrambled: (category, type).
constexpr int16_t kExemptKinds[][2] = {
    {1, 1},   // client_to_user_gateway::ReqVersion
    {2, 1},   // user_gateway_to_client::AnsVersion
    {2, 15},  // user_gateway_to_client::NtfClientNetLibConfig
};

constexpr uint8_t kDefaultFactor = 167;  // odd, so b -> 167 b + 61 is a bijection mod 256
constexpr uint8_t kDefaultOffset = 61;

void FillTables(ScrambleTables& t, const uint8_t table[256]) {
    for (int b = 0; b < 256; ++b) {
        t.forward[b] = table[b];
        t.inverse[table[b]] = static_cast<uint8_t>(b);
    }
}

// The built-in tables live in static storage: they stay valid (and owned) after another table is installed.
const ScrambleTables* DefaultTables() {
    static const ScrambleTables defaults = [] {
        uint8_t table[256];
        default_scramble_table(table);
        ScrambleTables t;
        FillTables(t, table);
        return t;
    }();
    return &defaults;
}

// Installed tables are kept for the life of the process, so a frame being scrambled while another table is
// installed never sees freed memory.
std::mutex g_install_mutex;
std::vector<std::unique_ptr<ScrambleTables>>& Installed() {
    static std::vector<std::unique_ptr<ScrambleTables>> installed;
    return installed;
}

std::atomic<const ScrambleTables*>& Current() {
    static std::atomic<const ScrambleTables*> current{DefaultTables()};
    return current;
}

int16_t ReadWord(const uint8_t* p) {
    return static_cast<int16_t>((p[0] << 8) | p[1]);
}

void Apply(uint8_t* data, uint32_t size, bool forward) {
    if (!data || size <= kHeaderBytes) return;
    if (is_obfuscation_exempt(ReadWord(data), ReadWord(data + 2))) return;
    const ScrambleTables* t = Current().load(std::memory_order_acquire);
    const uint8_t* map = forward ? t->forward : t->inverse;
    for (uint32_t i = kHeaderBytes; i < size; ++i) data[i] = map[data[i]];
}

}  // namespace

bool is_obfuscation_exempt(int16_t category, int16_t type) {
    for (const auto& k : kExemptKinds)
        if (k[0] == category && k[1] == type) return true;
    return false;
}

void default_scramble_table(uint8_t table[256]) {
    for (int b = 0; b < 256; ++b) table[b] = static_cast<uint8_t>(kDefaultFactor * b + kDefaultOffset);
}

bool set_scramble_table(const uint8_t table[256]) {
    bool seen[256] = {};
    for (int b = 0; b < 256; ++b) {
        if (seen[table[b]]) return false;
        seen[table[b]] = true;
    }
    std::lock_guard<std::mutex> lock(g_install_mutex);
    auto tables = std::make_unique<ScrambleTables>();
    FillTables(*tables, table);
    Installed().push_back(std::move(tables));
    Current().store(Installed().back().get(), std::memory_order_release);
    return true;
}

uint8_t scramble_byte(uint8_t b) {
    return Current().load(std::memory_order_acquire)->forward[b];
}
uint8_t unscramble_byte(uint8_t b) {
    return Current().load(std::memory_order_acquire)->inverse[b];
}

void obfuscation(std::string& frame) {
    obfuscation(&frame[0], static_cast<uint32_t>(frame.size()));
}
void obfuscation(char* data, uint32_t size) {
    obfuscation(static_cast<void*>(data), size);
}
void obfuscation(uint8_t* data, uint32_t size) {
    obfuscation(static_cast<void*>(data), size);
}
void obfuscation(void* data, uint32_t size) {
    Apply(static_cast<uint8_t*>(data), size, true);
}

void deobfuscation(std::string& frame) {
    deobfuscation(&frame[0], static_cast<uint32_t>(frame.size()));
}
void deobfuscation(char* data, uint32_t size) {
    deobfuscation(static_cast<void*>(data), size);
}
void deobfuscation(uint8_t* data, uint32_t size) {
    deobfuscation(static_cast<void*>(data), size);
}
void deobfuscation(void* data, uint32_t size) {
    Apply(static_cast<uint8_t*>(data), size, false);
}

}  // namespace util
}  // namespace brx
}  // namespace qmo
