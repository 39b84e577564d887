#include "stage/Keypad.h"

#include <algorithm>

#include "stage/Thread.h"

namespace stage {

KeypadHandler::~KeypadHandler() {
    Keypad::shared().remove(this);
}

Keypad& Keypad::shared() {
    static Keypad* instance = new Keypad();
    return *instance;
}

void Keypad::add(KeypadHandler* h) {
    STAGE_ASSERT_ENGINE_THREAD();
    if (!h || isRegistered(h)) return;
    m_entries.push_back(std::make_shared<Entry>(Entry{h, true}));
}

void Keypad::remove(KeypadHandler* h) {
    STAGE_ASSERT_ENGINE_THREAD();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if ((*it)->handler == h) {
            (*it)->alive = false;
            m_entries.erase(it);
            return;
        }
}

bool Keypad::isRegistered(const KeypadHandler* h) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [h](const auto& e) { return e->handler == h; });
}

bool Keypad::backPressed() {
    STAGE_ASSERT_ENGINE_THREAD();
    const auto entries = m_entries;
    bool delivered = false;
    for (const auto& e : entries) {
        if (!e->alive) continue;
        delivered = true;
        e->handler->backPressed();
    }
    return delivered;
}

std::size_t Keypad::count() const {
    return m_entries.size();
}

void Keypad::clear() {
    for (auto& e : m_entries) e->alive = false;
    m_entries.clear();
}

}  // namespace stage
